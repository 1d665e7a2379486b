// Path and paint helpers shared by every painter.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "tools/datagen/images/Colour.h"

namespace imagegen {

inline constexpr double kPi = 3.14159265358979323846;

void SetColour(cairo_t* cr, const Colour& colour);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star of `points` tips; rotation 0 puts a tip straight up.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation);
// A leaf or petal lying along +x from the origin.
void LeafPath(cairo_t* cr, double length, double width);

using ColourStop = std::pair<double, Colour>;
// Gradient sources; each returns a pattern the caller must destroy, or use
// the Fill* helpers below that do it.
cairo_pattern_t* RadialPattern(double cx, double cy, double radius,
                               std::initializer_list<ColourStop> stops);
cairo_pattern_t* LinearPattern(double x0, double y0, double x1, double y1,
                               std::initializer_list<ColourStop> stops);
void FillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve = false);

// A soft round light: white core, coloured rim, fading to nothing, so that
// it reads well both alpha-blended and added.
void GlowOrb(cairo_t* cr, double cx, double cy, double radius, const Colour& colour,
             double coreFraction = 0.35);
// Fills the current path with a soft coloured halo around a white-hot
// centre line (strokes of decreasing width).
void GlowStroke(cairo_t* cr, const Colour& colour, double width);

}  // namespace imagegen
