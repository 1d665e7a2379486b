#include "tools/datagen/images/Backdrops.h"

#include <cmath>
#include <functional>

#include "tools/datagen/images/ImageTable.h"
#include "tools/datagen/images/Scenery.h"
#include "tools/datagen/images/Shapes.h"

namespace imagegen {
namespace {

// The torii's top in the road strip, between two pairs of lanterns.
constexpr double kGateTop = 230;

// Draws at y and one strip height above and below, for strips that scroll.
void WrappedY(cairo_t* cr, double y, double height, const std::function<void()>& draw) {
    // The callback draws around y = 0 and runs three times, so it must not take random numbers
    // itself or the copies would differ. With a height of 640, a blob of radius 12 at y = 5 loses
    // its top 7 pixels; the copy at 645 puts them at the strip's bottom edge.
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 0, y + k * height);
        draw();
        cairo_restore(cr);
    }
}

// Grey stone near the snow's own light, with a dim window: the lanterns stand
// beside the field's edges, where shots and bullets pass over them, so they
// draw no hard dark edge there.
void StoneLantern(cairo_t* cr, double x, double y, double s) {
    auto block = [&](double w, double h, double top) {
        RoundedRect(cr, x - w / 2, y + top, w, h, 1.5);
        FillWith(cr,
                 LinearPattern(x - w / 2, 0, x + w / 2, 0,
                               {{0, Colour::Hex(0xC0C4CC)}, {1, Colour::Hex(0xA0A4AE)}}),
                 true);
        SetColour(cr, Colour::Hex(0x8A8E98));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    };
    block(s * 1.4, s * 0.3, -s * 1.6);
    block(s * 0.9, s * 0.7, -s * 1.3);
    block(s * 0.4, s * 0.9, -s * 0.6);
    block(s * 1.0, s * 0.3, s * 0.3);
    RoundedRect(cr, x - s * 0.3, y - s * 1.15, s * 0.6, s * 0.4, 1);
    SetColour(cr, Colour::Hex(0x8A6A3A));
    cairo_fill(cr);
    // Snow on the cap.
    EllipsePath(cr, x, y - s * 1.62, s * 0.75, s * 0.14);
    SetColour(cr, Colour::Hex(0x9AA2B4));
    cairo_fill(cr);
}

void PaintShrineSky(cairo_t* cr, Random& random, double w, double h) {
    DrawSky(cr, w, h, Colour::Hex(0x0E1030), Colour::Hex(0x3A3060));
    DrawStars(cr, random, w, h * 0.6, 120);
    DrawRidge(cr, random, w, h * 0.6, 120, Colour::Hex(0x24284A), 0.3);
    DrawTreeLine(cr, random, w, h * 0.72, 60, Colour::Hex(0x141A2A));
    // The snowy ground starts at the same 0.72 of the height as the tree line and covers whatever
    // the trees and the ridge leave below it.
    cairo_rectangle(cr, 0, h * 0.72, w, h * 0.28);
    FillWith(cr, LinearPattern(0, h * 0.72, 0, h,
                               {{0, Colour::Hex(0xA8B0D0)}, {1, Colour::Hex(0xE0E6F4)}}));
    DrawSnowfall(cr, random, w, h, 120);
}

// The torii, `w` by `h` from the origin.
void ShrineGate(cairo_t* cr, double w, double h) {
    const Colour vermilion = Colour::Hex(0xD8402A);
    // Charcoal, not black: the gate crosses the whole field, and a black beam
    // beside the snow would be an edge no faint shot shows over.
    const Colour ink = Colour::Hex(0x5A4440);
    const Colour charcoal = Colour::Hex(0x6A5C64);
    auto beam = [&](double x, double y, double bw, double bh, const Colour& c) {
        cairo_rectangle(cr, x, y, bw, bh);
        FillWith(cr, LinearPattern(0, y, 0, y + bh, {{0, c.Lighter(0.2)}, {1, c.Darker(0.25)}}),
                 true);
        SetColour(cr, ink);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    };
    // Top beam with upturned ends, the tie beam, the pillars.
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 10);
    cairo_curve_to(cr, w * 0.3, 26, w * 0.7, 26, w - 2, 10);
    cairo_line_to(cr, w - 10, 32);
    cairo_curve_to(cr, w * 0.7, 40, w * 0.3, 40, 10, 32);
    cairo_close_path(cr);
    SetColour(cr, charcoal);
    cairo_fill_preserve(cr);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    beam(18, 36, w - 36, 14, vermilion);
    beam(30, 70, w - 60, 12, vermilion);
    beam(w / 2 - 14, 48, 28, 24, charcoal.Lighter(0.1));
    for (double x : {44.0, w - 44.0 - 22}) {
        beam(x, 48, 22, h - 48, vermilion);
        beam(x - 4, h - 14, 30, 14, charcoal);
    }
    // Snow along the beams.
    for (double y : {34.0, 68.0}) {
        EllipsePath(cr, w / 2, y, w * 0.4, 3.5);
        SetColour(cr, Colour::Hex(0xF4F8FF));
        cairo_fill(cr);
    }
}

void PaintShrineRoad(cairo_t* cr, Random& random, double w, double h) {
    // Snow banks either side, the paved approach in the middle.
    cairo_rectangle(cr, 0, 0, w, h);
    FillWith(cr, LinearPattern(0, 0, w, 0,
                               {{0, Colour::Hex(0xE0E6F4, 0)},
                                {0.08, Colour::Hex(0xE0E6F4)},
                                {0.92, Colour::Hex(0xE0E6F4)},
                                {1, Colour::Hex(0xE0E6F4, 0)}}));
    const double roadL = w * 0.25, roadR = w * 0.75;
    // The snow thins onto the paving over a shot's width, not at a hard line.
    constexpr double kVerge = 24;
    const Colour paving = Colour::Hex(0x6A6670);
    cairo_rectangle(cr, roadL - kVerge, 0, roadR - roadL + 2 * kVerge, h);
    const double verge = kVerge / (roadR - roadL + 2 * kVerge);
    FillWith(cr, LinearPattern(roadL - kVerge, 0, roadR + kVerge, 0,
                               {{0, paving.WithAlpha(0)},
                                {verge, paving},
                                {1 - verge, paving},
                                {1, paving.WithAlpha(0)}}));
    for (double y = 0; y < h; y += 30) {
        for (double x = roadL; x < roadR - 1; x += 34) {
            const double offset = (static_cast<int>(y / 30) % 2) * 17;
            RoundedRect(cr, std::min(x + offset, roadR - 34) + 1, y + 1, 32, 28, 3);
            SetColour(cr, Colour::Hex(0x8A8690).Mix(Colour::Hex(0x5A5660), random.Unit() * 0.7));
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 30; ++i) {
        const double x = random.Range(roadL, roadR), y = random.Range(0, h),
                     r = random.Range(4, 12);
        WrappedY(cr, y, h, [&] {
            cairo_arc(cr, x, 0, r, 0, 2 * kPi);
            FillWith(
                cr, RadialPattern(
                        x, 0, r, {{0, Colour::Hex(0xF0F4FF, 0.8)}, {1, Colour::Hex(0xF0F4FF, 0)}}));
        });
    }
    for (double y = 60; y < h; y += 160) {
        WrappedY(cr, y, h, [&] {
            StoneLantern(cr, roadL - 28, 0, 18);
            StoneLantern(cr, roadR + 28, 0, 18);
        });
    }
    // The torii stands on the road among the lanterns, so it scrolls with them.
    constexpr double kGateWidth = 272, kGateHeight = 170;
    // Its beams reach just past the paving, not far out over the snow.
    constexpr double kGateOverhang = 20;
    const double scale = (roadR - roadL + 2 * kGateOverhang) / kGateWidth;
    WrappedY(cr, kGateTop, h, [&] {
        cairo_translate(cr, roadL - kGateOverhang, 0);
        cairo_scale(cr, scale, scale);
        ShrineGate(cr, kGateWidth, kGateHeight);
    });
}

// Where the approach meets the sky: the snow haze the road runs into, which
// stays put while the road scrolls under it.
void PaintRoadHaze(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillWith(cr, LinearPattern(0, 0, 0, h,
                               {{0, Colour::Hex(0x9AA4C0, 0.55)},
                                {0.5, Colour::Hex(0x8A94B0, 0.25)},
                                {1, Colour::Hex(0x8A94B0, 0)}}));
    // The second pass darkens only the outer fifth on each side and leaves the middle as the first
    // pass made it.
    cairo_rectangle(cr, 0, 0, w, h);
    FillWith(cr, LinearPattern(0, 0, w, 0,
                               {{0, Colour::Hex(0x0E1030, 0.5)},
                                {0.2, Colour::Hex(0x0E1030, 0)},
                                {0.8, Colour::Hex(0x0E1030, 0)},
                                {1, Colour::Hex(0x0E1030, 0.5)}}));
}

void PaintLanternGlow(cairo_t* cr, Random& random, double w, double h) {
    // The glow of the lanterns on the road (the strip sits 83 px inside the
    // road strip, so their lights fall at its sides), and drifting sparks too
    // faint and soft to pass for bullets.
    for (double y = 60; y < h; y += 160) {
        WrappedY(cr, y, h, [&] {
            for (double x : {w * 0.02, w * 0.98}) {
                cairo_arc(cr, x, -20, 60, 0, 2 * kPi);
                FillWith(cr, RadialPattern(x, -20, 60,
                                           {{0, Colour::Hex(0xFFC870, 0.25)},
                                            {1, Colour::Hex(0xFF9040, 0)}}));
            }
        });
    }
    for (int i = 0; i < 50; ++i) {
        const double x = random.Range(0, w), y = random.Range(0, h), r = random.Range(1.5, 3.5);
        WrappedY(cr, y, h, [&] {
            cairo_arc(cr, x, 0, r * 2, 0, 2 * kPi);
            FillWith(cr, RadialPattern(
                             x, 0, r * 2,
                             {{0, Colour::Hex(0xFFC880, 0.3)}, {1, Colour::Hex(0xFFC880, 0)}}));
        });
    }
}

void PaintSkyBelow(cairo_t* cr, Random& random, double w, double h) {
    DrawSky(cr, w, h, Colour::Hex(0x1A50C8), Colour::Hex(0x4A98F8));
    for (int i = 0; i < 40; ++i) {
        const double x = random.Range(0, w), y = random.Range(0, h), r = random.Range(20, 60);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        FillWith(cr,
                 RadialPattern(x, y, r,
                               {{0, Colour::Hex(0xB8E0FF, 0.45)}, {1, Colour::Hex(0xB8E0FF, 0)}}));
    }
    DrawSnowfall(cr, random, w, h, 80);
}

void PaintAurora(cairo_t* cr, Random& random, double w, double h) {
    DrawSky(cr, w, h, Colour::Hex(0x060818), Colour::Hex(0x201840));
    DrawStars(cr, random, w, h, 200);
    for (int band = 0; band < 4; ++band) {
        const double base = h * (0.2 + 0.15 * band);
        const Colour c = band % 2 ? Colour::Hex(0x60F0B0) : Colour::Hex(0xB070F0);
        for (double x = 0; x < w; x += 3) {
            // The columns of a band gather in one path and are filled together below. The gradient
            // stays fixed at base while y swings by 40, so the wave moves the band's edges through
            // the light. The fade reaches zero 80 from base, though a column can reach as far as
            // 100.
            const double y = base + 40 * std::sin(x / 90 + band * 1.7);
            cairo_rectangle(cr, x, y - 60, 3, 120);
        }
        FillWith(cr, LinearPattern(
                         0, base - 80, 0, base + 80,
                         {{0, c.WithAlpha(0)}, {0.5, c.WithAlpha(0.25)}, {1, c.WithAlpha(0)}}));
    }
}

void PaintPetalStream(cairo_t* cr, Random& random, double w, double h) {
    for (int stream = 0; stream < 5; ++stream) {
        const double x0 = w * (0.1 + 0.2 * stream);
        const double phase = random.Range(0, 2 * kPi);
        cairo_new_path(cr);
        for (double y = 0; y <= h; y += 6) {
            // The sine makes exactly one turn over the height, so the stream has the same x at 0
            // and at h and joins itself. The first call on the empty path only sets the starting
            // point.
            cairo_line_to(cr, x0 + 40 * std::sin(2 * kPi * y / h + phase), y);
        }
        SetColour(cr, Colour::Hex(0xE8D8FF, 0.18));
        cairo_set_line_width(cr, 26);
        cairo_stroke(cr);
        for (int i = 0; i < 30; ++i) {
            const double y = random.Range(0, h);
            // Petals follow the same curve as the ribbon; a scatter of 14 either way roughly
            // matches its half width of 13.
            const double x = x0 + 40 * std::sin(2 * kPi * y / h + phase) + random.Range(-14, 14);
            const double a = random.Range(0, 2 * kPi);
            WrappedY(cr, y, h, [&] {
                cairo_translate(cr, x, 0);
                cairo_rotate(cr, a);
                LeafPath(cr, 8, 3.5);
                SetColour(cr, Colour::Hex(0xFFE8F4, 0.9));
                cairo_fill(cr);
            });
        }
    }
}

void PaintMochiSky(cairo_t* cr, Random& random, double w, double h) {
    DrawSky(cr, w, h, Colour::Hex(0x4C9CF8), Colour::Hex(0xFF90C8));
    for (int i = 0; i < 14; ++i) {
        const double x = random.Range(0, w), y = random.Range(0, h), r = random.Range(30, 70);
        for (int k = 0; k < 4; ++k) {
            const double px = x + (k - 1.5) * r * 0.6, py = y + ((k % 2) ? -r * 0.2 : 0);
            cairo_arc(cr, px, py, r * 0.55, 0, 2 * kPi);
            FillWith(cr, RadialPattern(
                             px, py - r * 0.2, r * 0.6,
                             {{0, Colour::Hex(0xFFC8EC, 0.9)}, {1, Colour::Hex(0xFFA0D8, 0.5)}}));
        }
    }
    DrawPetals(cr, random, w, h, 50, Colour::Hex(0xFFB0C8));
}

}  // namespace

void PaintBackdrop(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    cairo_t* cr = canvas.Cr();
    const double w = recipe.width, h = recipe.height;
    switch (recipe.variant) {
        case kShrineSky:
            PaintShrineSky(cr, random, w, h);
            break;
        case kShrineRoad:
            PaintShrineRoad(cr, random, w, h);
            break;
        case kShrineLanterns:
            PaintLanternGlow(cr, random, w, h);
            break;
        case kRoadHaze:
            PaintRoadHaze(cr, w, h);
            break;
        case kSkyBelow:
            PaintSkyBelow(cr, random, w, h);
            break;
        case kAurora:
            PaintAurora(cr, random, w, h);
            break;
        case kPetalStream:
            PaintPetalStream(cr, random, w, h);
            break;
        case kMochiSky:
        // An unknown variant falls through to this sky instead of leaving the canvas unpainted.
        default:
            PaintMochiSky(cr, random, w, h);
            break;
    }
}

}  // namespace imagegen
