/*
 * Landscape layers that callers stack from back to front, starting with the sky, which fills its
 * area. Shapes are built as cairo paths and filled at once, with gradients going through FillWith,
 * which also releases them. Positions and sizes of the scattered pieces come from the caller's
 * generator, so the order of calls and the counts passed influence every later random detail.
 * Coordinates are in the caller's current transform.
 */
#include "tools/datagen/images/Scenery.h"

#include <cmath>

#include "tools/datagen/images/Shapes.h"

namespace imagegen {

void DrawSky(cairo_t* cr, double w, double h, const Colour& top, const Colour& bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillWith(cr, LinearPattern(0, 0, 0, h, {{0, top}, {1, bottom}}));
}

void DrawRidge(cairo_t* cr, Random& random, double w, double baseY, double height,
               const Colour& colour, double snowCap) {
    constexpr int kPoints = 14;
    double xs[kPoints + 1], ys[kPoints + 1];
    // Odd points are peaks at 60 to 100% of the height, even ones are valleys at 15 to 45%. The
    // sideways shift is at most 0.3 of the spacing, so neighbours cannot swap places: at a width
    // of 640 the spacing is about 45.7 and the smallest gap about 18.3.
    for (int i = 0; i <= kPoints; ++i) {
        xs[i] = w * i / kPoints + random.Range(-w / kPoints * 0.3, w / kPoints * 0.3);
        ys[i] = baseY - height * ((i % 2) ? random.Range(0.6, 1.0) : random.Range(0.15, 0.45));
    }
    // The end points are pushed outside the picture so that no slanted side edge shows.
    xs[0] = -10;
    xs[kPoints] = w + 10;
    cairo_new_path(cr);
    // The shape reaches 400 below the foot, so it also hides whatever was painted behind it
    // further down.
    cairo_move_to(cr, -10, baseY + 400);
    for (int i = 0; i <= kPoints; ++i) {
        cairo_line_to(cr, xs[i], ys[i]);
    }
    cairo_line_to(cr, w + 10, baseY + 400);
    cairo_close_path(cr);
    FillWith(cr,
             LinearPattern(0, baseY - height, 0, baseY, {{0, colour.Lighter(0.12)}, {1, colour}}));
    if (snowCap <= 0) {
        return;
    }
    // Snow on the peaks: a band below each high point.
    for (int i = 1; i < kPoints; i += 2) {
        const double depth = height * snowCap;
        cairo_new_path(cr);
        cairo_move_to(cr, xs[i], ys[i]);
        cairo_line_to(cr, xs[i] + (xs[i + 1] - xs[i]) * snowCap * 1.2, ys[i] + depth);
        cairo_line_to(cr, xs[i] + (xs[i + 1] - xs[i]) * snowCap * 0.4, ys[i] + depth * 0.7);
        cairo_line_to(cr, xs[i], ys[i] + depth);
        cairo_line_to(cr, xs[i] - (xs[i] - xs[i - 1]) * snowCap * 0.5, ys[i] + depth * 0.65);
        cairo_line_to(cr, xs[i] - (xs[i] - xs[i - 1]) * snowCap * 1.2, ys[i] + depth);
        cairo_close_path(cr);
        SetColour(cr, Colour::Hex(0xF0F4FF, 0.85));
        cairo_fill(cr);
    }
}

void DrawMoon(cairo_t* cr, double cx, double cy, double r, const Colour& glow) {
    cairo_new_path(cr);
    // The halo is three times the disc's radius and is painted first, so the disc covers its
    // bright middle.
    cairo_arc(cr, cx, cy, r * 3, 0, 2 * kPi);
    FillWith(cr, RadialPattern(cx, cy, r * 3, {{0, glow.WithAlpha(0.45)}, {1, glow.WithAlpha(0)}}));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The highlight sits up and to the left of the centre, which makes the disc look round; beyond
    // 1.3 r the glow colour simply continues.
    FillWith(cr, RadialPattern(cx - r * 0.3, cy - r * 0.3, r * 1.3,
                               {{0, Colour::Hex(0xFFFFF4)}, {1, glow}}));
}

void DrawStars(cairo_t* cr, Random& random, double w, double h, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = random.Range(0, w), y = random.Range(0, h);
        const double r = random.Range(0.4, 1.4);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        SetColour(cr, Colour{1, 1, 1, random.Range(0.3, 0.9)});
        cairo_fill(cr);
    }
}

void DrawSnowfall(cairo_t* cr, Random& random, double w, double h, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = random.Range(0, w), y = random.Range(0, h);
        const double r = random.Range(0.8, 3.0);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        // Faint, so that the painted snow stays behind the bullets.
        FillWith(cr, RadialPattern(x, y, r, {{0, Colour{1, 1, 1, 0.4}}, {1, Colour{1, 1, 1, 0}}}));
    }
}

void DrawPetals(cairo_t* cr, Random& random, double w, double h, int count, const Colour& colour) {
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        // Each leaf is drawn from its own origin along its own axis, so the transform must be
        // saved and restored or the shifts would pile up from one petal to the next.
        cairo_translate(cr, random.Range(0, w), random.Range(0, h));
        cairo_rotate(cr, random.Range(0, 2 * kPi));
        const double size = random.Range(4, 9);
        LeafPath(cr, size, size * 0.45);
        SetColour(cr, colour.WithAlpha(random.Range(0.6, 0.95)));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void DrawTreeLine(cairo_t* cr, Random& random, double w, double y, double height,
                  const Colour& colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, -10, y + height);
    // Each tree is a tooth 12 wide, while the step varies from 8 to 16, so trees overlap or leave
    // small gaps. Overlaps stay solid under cairo's default winding rule; an even-odd fill would
    // cut holes in them.
    for (double x = -10; x < w + 20; x += random.Range(8, 16)) {
        const double top = y - random.Range(0.3, 1.0) * height;
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + 6, top);
        cairo_line_to(cr, x + 12, y);
    }
    cairo_line_to(cr, w + 20, y + height);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

}  // namespace imagegen
