// Sprites that are not ordinary figures: creatures, machines, wisps.
#pragma once

#include <cairo.h>

#include "tools/datagen/images/Colour.h"
#include "tools/datagen/images/ImageRecipe.h"
#include "tools/datagen/images/Random.h"

namespace imagegen {

// A round mochi creature centred at (cx, cy); squash > 0 flattens it.
// Returns the y of the top of its head.
double DrawMochi(cairo_t* cr, double cx, double cy, double radius, const Colour& body,
                 double squash, int accessory);

void PaintDollSheet(cairo_t* cr);
void PaintMochiSheet(cairo_t* cr);
void PaintMochiKing(cairo_t* cr);
void PaintTurretSheet(cairo_t* cr, int cell);
void PaintBossWings(cairo_t* cr, const ImageRecipe& recipe);
void PaintCrowSheet(cairo_t* cr);
void PaintSpinner(cairo_t* cr, const Colour& colour);
void PaintWispSheet(cairo_t* cr, const Colour& colour);
void PaintSpiritSphere(cairo_t* cr, const Colour& colour);
void PaintPlatform(cairo_t* cr, Random& random);

}  // namespace imagegen
