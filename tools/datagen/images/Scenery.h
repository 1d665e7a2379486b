// Landscape pieces shared by the title, ending and stage pictures.
#pragma once

#include <cairo.h>

#include "tools/datagen/images/Colour.h"
#include "tools/datagen/images/Random.h"

namespace imagegen {

void DrawSky(cairo_t* cr, double w, double h, const Colour& top, const Colour& bottom);
// A ridge of mountains whose foot is at `baseY` and whose peaks reach about
// `height` above it.
void DrawRidge(cairo_t* cr, Random& random, double w, double baseY, double height,
               const Colour& colour, double snowCap);
void DrawMoon(cairo_t* cr, double cx, double cy, double r, const Colour& glow);
void DrawStars(cairo_t* cr, Random& random, double w, double h, int count);
// Small flakes or petals scattered over the area.
void DrawSnowfall(cairo_t* cr, Random& random, double w, double h, int count);
void DrawPetals(cairo_t* cr, Random& random, double w, double h, int count, const Colour& colour);
// A tree line silhouette along y.
void DrawTreeLine(cairo_t* cr, Random& random, double w, double y, double height,
                  const Colour& colour);

}  // namespace imagegen
