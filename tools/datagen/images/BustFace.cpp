/*
 * Paints the face of a bust in head units, with y growing downward: skin, eyes, brows, mouth with
 * nose, and blush. The parts paint straight onto one shared cairo context, so later paint covers
 * earlier paint and Face, which fills the whole skin area, has to run before the rest. The
 * Expression passed in selects lid slopes, brow heights, mouth shape and blush strength. Clips,
 * transforms and pen settings stay between cairo_save and cairo_restore, but those calls do not
 * cover the current path, hence the cairo_new_path calls.
 */
#include <cmath>

#include "tools/datagen/images/BustPainter.h"
#include "tools/datagen/images/Shapes.h"

namespace imagegen {
namespace {

// Eye centres lie at x = ±kEyeX and kEyeRx is half the width, so an eye runs from 0.18 to 0.68.
// Brows draws from 0.2 to 0.68 with numbers of its own, so moving the eyes means changing those
// too.
constexpr double kEyeY = 0.30;
constexpr double kEyeX = 0.43;
constexpr double kEyeRx = 0.25;
constexpr double kEyeRy = 0.29;
constexpr double kMouthY = 0.78;

}  // namespace

void BustPainter::Face() {
    cairo_new_path(cr_);
    // Runs from the left temple down to the chin at y = 1.04, up to the right temple and back over
    // the skull. The clip below repeats these curves and must match them, or the shade would spill
    // past the skin's edge.
    cairo_move_to(cr_, -0.95, -0.25);
    cairo_curve_to(cr_, -0.98, 0.35, -0.62, 0.82, 0, 1.04);
    cairo_curve_to(cr_, 0.62, 0.82, 0.98, 0.35, 0.95, -0.25);
    cairo_curve_to(cr_, 0.95, -1.15, -0.95, -1.15, -0.95, -0.25);
    cairo_close_path(cr_);
    FillShaded(style_.skin.Lighter(0.2), style_.skin.Mix(Colour::Hex(0xF0B8A8), 0.35), -0.6, 1.0,
               SkinLine());
    // Shade under the fringe.
    cairo_save(cr_);
    cairo_move_to(cr_, -0.95, -0.25);
    cairo_curve_to(cr_, -0.98, 0.35, -0.62, 0.82, 0, 1.04);
    cairo_curve_to(cr_, 0.62, 0.82, 0.98, 0.35, 0.95, -0.25);
    cairo_curve_to(cr_, 0.95, -1.15, -0.95, -1.15, -0.95, -0.25);
    cairo_clip(cr_);
    // The rectangle ends at y = 0.2 but the gradient reaches alpha 0 at 0.12, so the shade fades
    // out before the edge and leaves no hard line across the face.
    cairo_rectangle(cr_, -1.2, -1.2, 2.4, 1.4);
    FillWith(cr_, LinearPattern(0, -0.1, 0, 0.12,
                                {{0, Colour::Hex(0xC07060, 0.35)}, {1, Colour::Hex(0xC07060, 0)}}));
    cairo_restore(cr_);
}

// Draws one eye around a local origin at its centre. A side of -1 flips x, so one set of numbers
// serves both eyes. The outer save holds this transform and the inner one the clip, so the early
// return for Happy has just one restore to make.
void BustPainter::Eye(double cx, double side, Expression expression) {
    const Colour lash = style_.hair.Luma() > 0.6 ? Colour::Hex(0x504860) : style_.hair.Darker(0.65);
    cairo_save(cr_);
    cairo_translate(cr_, cx, kEyeY);
    cairo_scale(cr_, side, 1);  // +x points away from the nose
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    if (expression == Expression::Happy) {
        // Closed, smiling eye.
        cairo_new_path(cr_);
        cairo_move_to(cr_, -kEyeRx, 0.06);
        cairo_curve_to(cr_, -kEyeRx * 0.5, -0.16, kEyeRx * 0.6, -0.16, kEyeRx * 1.05, 0.05);
        SetColour(cr_, lash);
        cairo_set_line_width(cr_, 0.07);
        cairo_stroke(cr_);
        cairo_restore(cr_);
        return;
    }
    // Surprised enlarges the white to about 0.28 by 0.325 while the iris shrinks to 0.78 of its
    // size. The iris then spans y = -0.165 to 0.225, leaving white all round it.
    const double scale = expression == Expression::Surprised ? 1.12 : 1.0;
    const double rx = kEyeRx * scale;
    const double ry = kEyeRy * scale;
    // The eye white, clipped by the upper lid for angry and sad looks.
    cairo_save(cr_);
    cairo_new_path(cr_);
    // The clip keeps what lies below a slanted lid line. For Angry it rises from -0.35 ry near the
    // nose to -0.75 ry outside; for Sad it drops from -0.85 ry to -0.2 ry.
    if (expression == Expression::Angry) {
        cairo_move_to(cr_, -rx * 1.2, -ry * 0.35);
        cairo_line_to(cr_, rx * 1.3, -ry * 0.75);
        cairo_line_to(cr_, rx * 1.3, ry * 1.3);
        cairo_line_to(cr_, -rx * 1.2, ry * 1.3);
        cairo_close_path(cr_);
        cairo_clip(cr_);
    } else if (expression == Expression::Sad) {
        cairo_move_to(cr_, -rx * 1.2, -ry * 0.85);
        cairo_line_to(cr_, rx * 1.3, -ry * 0.2);
        cairo_line_to(cr_, rx * 1.3, ry * 1.3);
        cairo_line_to(cr_, -rx * 1.2, ry * 1.3);
        cairo_close_path(cr_);
        cairo_clip(cr_);
    }
    EllipsePath(cr_, 0, 0, rx, ry);
    SetColour(cr_, Colour::Hex(0xFFFFFF));
    cairo_fill_preserve(cr_);
    // Adds the white's ellipse to the lid clip, so iris, lid shadow and catch lights cannot run
    // outside the visible part of the eye.
    cairo_clip(cr_);
    // Iris and pupil.
    const double irisScale = expression == Expression::Surprised ? 0.78 : 1.0;
    const double irx = 0.185 * irisScale;
    const double iry = 0.25 * irisScale;
    EllipsePath(cr_, -0.02, 0.03, irx, iry);
    FillWith(
        cr_,
        LinearPattern(
            0, -iry, 0, iry,
            {{0, style_.eyes.Darker(0.55)}, {0.45, style_.eyes}, {1, style_.eyes.Lighter(0.5)}}),
        true);
    SetColour(cr_, style_.eyes.Darker(0.6));
    cairo_set_line_width(cr_, 0.025);
    cairo_stroke(cr_);
    EllipsePath(cr_, -0.02, 0.0, irx * 0.45, iry * 0.5);
    SetColour(cr_, style_.eyes.Darker(0.75));
    cairo_fill(cr_);
    // Shadow of the lid and the catch lights.
    cairo_rectangle(cr_, -rx, -ry, 2 * rx, ry * 0.55);
    SetColour(cr_, Colour::Hex(0x403050, 0.22));
    cairo_fill(cr_);
    // The catch lights follow the lid shadow so that it does not dull them.
    EllipsePath(cr_, -0.08, -0.09, 0.07, 0.075);
    SetColour(cr_, Colour{1, 1, 1, 0.95});
    cairo_fill(cr_);
    EllipsePath(cr_, 0.06, 0.12, 0.035, 0.035);
    cairo_fill(cr_);
    cairo_restore(cr_);
    // Lashes: a heavy upper line with a flick at the outer corner.
    double lidInner = -ry * 0.95;
    double lidOuter = -ry * 0.95;
    // These heights sit slightly above the lid clip, such as -0.38 ry against -0.35 ry for Angry,
    // so the thick lash covers the cut edge of the white. Change both sets together.
    if (expression == Expression::Angry) {
        lidInner = -ry * 0.38;
        lidOuter = -ry * 0.78;
    } else if (expression == Expression::Sad) {
        lidInner = -ry * 0.86;
        lidOuter = -ry * 0.24;
    }
    cairo_new_path(cr_);
    cairo_move_to(cr_, -rx * 1.05, lidInner + ry * 0.35);
    cairo_curve_to(cr_, -rx * 0.6, lidInner - ry * 0.02, rx * 0.5, lidOuter - ry * 0.08, rx * 1.08,
                   lidOuter + ry * 0.3);
    cairo_line_to(cr_, rx * 1.3, lidOuter + ry * 0.12);
    SetColour(cr_, lash);
    cairo_set_line_width(cr_, 0.085);
    cairo_stroke(cr_);
    cairo_new_path(cr_);
    cairo_move_to(cr_, -rx * 0.3, ry * 1.0);
    cairo_curve_to(cr_, 0, ry * 1.06, rx * 0.5, ry * 1.0, rx * 0.75, ry * 0.85);
    cairo_set_line_width(cr_, 0.03);
    cairo_stroke(cr_);
    if (expression == Expression::Sad) {
        // A tear at the outer corner.
        cairo_new_path(cr_);
        cairo_move_to(cr_, rx * 0.9, ry * 0.8);
        cairo_curve_to(cr_, rx * 0.7, ry * 1.25, rx * 1.2, ry * 1.35, rx * 0.95, ry * 0.8);
        SetColour(cr_, Colour::Hex(0xA8D8FF, 0.9));
        cairo_fill(cr_);
    }
    cairo_restore(cr_);
}

void BustPainter::Eyes(Expression expression) {
    Eye(-kEyeX, -1, expression);
    Eye(kEyeX, 1, expression);
}

void BustPainter::Brows(Expression expression) {
    // Heights of the brow ends, where a larger y is lower: Angry puts the inner ends at 0.02,
    // below the outer ends at -0.2, for a frown. Happy and Normal keep these starting values.
    double inner = -0.12;
    double outer = -0.14;
    switch (expression) {
        case Expression::Angry:
            inner = 0.02;
            outer = -0.2;
            break;
        case Expression::Sad:
            inner = -0.22;
            outer = -0.07;
            break;
        case Expression::Surprised:
            inner = -0.27;
            outer = -0.26;
            break;
        default:
            break;
    }
    const Colour brow = style_.hair.Luma() > 0.6 ? Colour::Hex(0x807890) : style_.hair.Darker(0.45);
    cairo_save(cr_);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    SetColour(cr_, brow);
    cairo_set_line_width(cr_, 0.05);
    for (int side : {-1, 1}) {
        cairo_new_path(cr_);
        cairo_move_to(cr_, side * 0.2, inner);
        cairo_curve_to(cr_, side * 0.35, inner - 0.06, side * 0.5, outer - 0.06, side * 0.68,
                       outer);
        cairo_stroke(cr_);
    }
    cairo_restore(cr_);
}

void BustPainter::Mouth(Expression expression) {
    const Colour line = Colour::Hex(0x7A3A3A);
    const Colour inside = Colour::Hex(0xB84850);
    cairo_save(cr_);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr_, 0.035);
    cairo_new_path(cr_);
    switch (expression) {
        case Expression::Happy:
            cairo_move_to(cr_, -0.16, kMouthY - 0.03);
            cairo_curve_to(cr_, -0.1, kMouthY + 0.2, 0.1, kMouthY + 0.2, 0.16, kMouthY - 0.03);
            cairo_close_path(cr_);
            SetColour(cr_, inside);
            cairo_fill_preserve(cr_);
            SetColour(cr_, line);
            cairo_stroke(cr_);
            // The tongue goes on after the outline and has to fit inside the mouth: its lower edge
            // is at y = 0.905, while the mouth's curve bottoms out at about 0.92.
            EllipsePath(cr_, 0, kMouthY + 0.09, 0.07, 0.035);
            SetColour(cr_, Colour::Hex(0xF08C98));
            cairo_fill(cr_);
            break;
        case Expression::Surprised:
            EllipsePath(cr_, 0, kMouthY + 0.03, 0.07, 0.09);
            SetColour(cr_, inside);
            cairo_fill_preserve(cr_);
            SetColour(cr_, line);
            cairo_stroke(cr_);
            break;
        case Expression::Angry:
            cairo_move_to(cr_, -0.13, kMouthY + 0.05);
            cairo_curve_to(cr_, -0.05, kMouthY - 0.04, 0.05, kMouthY - 0.04, 0.13, kMouthY + 0.05);
            cairo_line_to(cr_, -0.13, kMouthY + 0.05);
            SetColour(cr_, inside);
            cairo_fill_preserve(cr_);
            SetColour(cr_, line);
            cairo_stroke(cr_);
            break;
        case Expression::Sad:
            cairo_move_to(cr_, -0.09, kMouthY + 0.04);
            cairo_curve_to(cr_, -0.04, kMouthY - 0.01, 0.04, kMouthY - 0.01, 0.09, kMouthY + 0.04);
            SetColour(cr_, line);
            cairo_stroke(cr_);
            break;
        // Only a line is drawn here, as for Sad, but its middle bends down instead of up.
        case Expression::Normal:
        default:
            cairo_move_to(cr_, -0.09, kMouthY);
            cairo_curve_to(cr_, -0.04, kMouthY + 0.05, 0.04, kMouthY + 0.05, 0.09, kMouthY);
            SetColour(cr_, line);
            cairo_stroke(cr_);
            break;
    }
    // The nose: a soft tick.
    cairo_new_path(cr_);
    cairo_move_to(cr_, 0.02, 0.56);
    cairo_line_to(cr_, -0.01, 0.6);
    SetColour(cr_, Colour::Hex(0xC08070, 0.8));
    cairo_set_line_width(cr_, 0.03);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void BustPainter::Blush(Expression expression) {
    const double strength = expression == Expression::Happy   ? 0.45
                            : expression == Expression::Angry ? 0.32
                                                              : 0.22;
    for (int side : {-1, 1}) {
        cairo_new_path(cr_);
        EllipsePath(cr_, side * 0.55, 0.6, 0.2, 0.09);
        FillWith(cr_, RadialPattern(
                          side * 0.55, 0.6, 0.2,
                          {{0, Colour::Hex(0xFF7F8F, strength)}, {1, Colour::Hex(0xFF7F8F, 0)}}));
    }
    if (expression == Expression::Happy || expression == Expression::Angry) {
        cairo_save(cr_);
        SetColour(cr_, Colour::Hex(0xE06070, 0.5));
        cairo_set_line_width(cr_, 0.02);
        for (int side : {-1, 1}) {
            for (int i = 0; i < 3; ++i) {
                // Puts three strokes on each cheek, at 0.45, 0.52 and 0.59 from the middle. Only
                // the position is mirrored: the offsets +0.03 and -0.01 ignore side, so all
                // strokes slant the same way.
                const double x = side * (0.45 + i * 0.07);
                cairo_move_to(cr_, x + 0.03, 0.56);
                cairo_line_to(cr_, x - 0.01, 0.64);
            }
        }
        cairo_stroke(cr_);
        cairo_restore(cr_);
    }
}

}  // namespace imagegen
