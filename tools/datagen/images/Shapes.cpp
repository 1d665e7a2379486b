/*
 * Small wrappers over cairo in two groups: some only add a shape to the current path, others paint
 * it. Callers build a path, then colour it with SetColour and a cairo fill, or with FillWith and a
 * gradient made by RadialPattern or LinearPattern. The path helpers start a new sub-path instead
 * of clearing the old one, so shapes can be combined, and a caller wanting only one shape must
 * begin with an empty path.
 */
#include "tools/datagen/images/Shapes.h"

#include <cmath>

namespace imagegen {

void SetColour(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side, so that opposite corners cannot overlap: a 40 by
    // 10 box asked for 12 gets 5.
    const double r = std::min(radius, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // Angles run clockwise because y points down. Cairo joins each arc to the next with a straight
    // line, which forms the sides.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A scale of zero would put the cairo context into an error state, so a flat ellipse gets a
    // tiny size instead. Points are transformed as they are added, so after the restore a stroke
    // has an even width.
    cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate, so five points give ten corners 36 degrees apart,
        // starting straight up.
        const double angle = rotation - kPi / 2 + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + std::cos(angle) * r, cy + std::sin(angle) * r);
    }
    cairo_close_path(cr);
}

void LeafPath(cairo_t* cr, double length, double width) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    // The second curve mirrors the first. A curve does not reach its control points, so the leaf
    // is slimmer than they suggest: a width of 4 gives about 5.4 across in total.
    cairo_curve_to(cr, length * 0.3, -width, length * 0.75, -width * 0.8, length, 0);
    cairo_curve_to(cr, length * 0.75, width * 0.8, length * 0.3, width, 0, 0);
    cairo_close_path(cr);
}

namespace {
void AddStops(cairo_pattern_t* pattern, std::initializer_list<ColourStop> stops) {
    for (const auto& [offset, c] : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
    }
}
}  // namespace

cairo_pattern_t* RadialPattern(double cx, double cy, double radius,
                               std::initializer_list<ColourStop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    AddStops(pattern, stops);
    return pattern;
}

cairo_pattern_t* LinearPattern(double x0, double y0, double x1, double y1,
                               std::initializer_list<ColourStop> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(pattern, stops);
    return pattern;
}

void FillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve) {
    cairo_set_source(cr, pattern);
    if (preserve) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
    // FillWith takes over the caller's reference, so the pattern must not be used or destroyed
    // afterwards. Cairo holds its own reference while the pattern is the current source.
    cairo_pattern_destroy(pattern);
}

void GlowOrb(cairo_t* cr, double cx, double cy, double radius, const Colour& colour,
             double coreFraction) {
    const Colour white{1, 1, 1, 1};
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    // Offsets must rise, so coreFraction belongs between 0 and 1; the default 0.35 puts the stops
    // at 0, 0.245, 0.35, 0.5775, 0.805 and 1.
    FillWith(cr, RadialPattern(cx, cy, radius,
                               {{0.0, white},
                                {coreFraction * 0.7, white},
                                {coreFraction, colour.Lighter(0.45)},
                                {coreFraction + (1 - coreFraction) * 0.35, colour},
                                {coreFraction + (1 - coreFraction) * 0.7, colour.WithAlpha(0.45)},
                                {1.0, colour.WithAlpha(0.0)}}));
}

void GlowStroke(cairo_t* cr, const Colour& colour, double width) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    constexpr int kLayers = 6;
    // For a width of 10 the layers shrink from 10 to 2. The first four are translucent and add up
    // towards the middle; the last two use the lightened colour. Each stroke preserves the path
    // for the next.
    for (int i = 0; i < kLayers; ++i) {
        const double t = static_cast<double>(i) / (kLayers - 1);
        const double w = width * (1.0 - 0.8 * t);
        const Colour layer = (t < 0.7) ? colour.WithAlpha(0.12 + 0.25 * t) : colour.Lighter(0.8);
        SetColour(cr, layer);
        cairo_set_line_width(cr, w);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, Colour{1, 1, 1, 0.95});
    cairo_set_line_width(cr, width * 0.12);
    // This last stroke consumes the path. The restore then returns the caller's colour, line
    // width, caps and joins, but not the path, which is not part of the saved state.
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace imagegen
