/*
 * Paints the bullet, laser, blast and related sprites with Cairo. PaintBullet takes the drawing
 * context from the canvas and picks one painter by the recipe's art value; that context, with its
 * current path, transform and dash pattern, is the only state the painters share. Several painters
 * read a colour letter from variant and a shape number from variant2, while others fix their
 * colours. The usual course is to build a path and then fill or stroke it, from the back layer to
 * the front. Sheets go through ForEachCell, so their shapes are drawn around the origin of a
 * clipped cell.
 */
#include <cmath>

#include "tools/datagen/images/ImageTable.h"
#include "tools/datagen/images/Painters.h"
#include "tools/datagen/images/Shapes.h"

namespace imagegen {
namespace {

const Colour kWhite{1, 1, 1, 1};
// Used for the rim of the player shots, mixed with a quarter of the shot's own colour.
const Colour kInk = Colour::Hex(0x120E1A);
// How far out a round bullet stays white: a wide heart keeps it the brightest
// thing on the field whatever colour its rim is.
constexpr double kBulletCore = 0.6;

// Runs `draw` once per cell of a grid, with the origin at the cell centre
// and drawing clipped to the cell.
template <typename Draw>
void ForEachCell(cairo_t* cr, int columns, int rows, double cellW, double cellH, Draw draw) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A Cairo clip can only shrink, so without the restore the second cell would be cut by
            // the first cell's clip and show nothing. The restore also undoes the translation, so
            // the next rectangle is measured from the sheet's corner again.
            cairo_save(cr);
            cairo_rectangle(cr, column * cellW, row * cellH, cellW, cellH);
            cairo_clip(cr);
            // With 48 by 48 cells, column 2 of row 1 starts at (96, 48) and its origin lands at
            // (120, 72), leaving 24 units on every side.
            cairo_translate(cr, column * cellW + cellW / 2, row * cellH + cellH / 2);
            draw(column, row);
            cairo_restore(cr);
        }
    }
}

void RingedOrb(cairo_t* cr, double r, const Colour& colour) {
    GlowOrb(cr, 0, 0, r, colour, kBulletCore);
    // An arc is joined to an existing current point by a straight line, so each circle starts from
    // an empty path.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * 0.62, 0, 2 * kPi);
    SetColour(cr, colour.Lighter(0.4).WithAlpha(0.95));
    cairo_set_line_width(cr, r * 0.22);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * 0.45, 0, 2 * kPi);
    SetColour(cr, kWhite);
    cairo_fill(cr);
}

// Lays out one row of square cells, one per bullet colour, with the cell side taken from the
// recipe's height. The image must be eight times as wide as high to hold them: a height of 16
// needs a width of 128. The variant picks one shape for the whole sheet.
void PaintBulletSheet(cairo_t* cr, const ImageRecipe& recipe) {
    const double cell = recipe.height;
    ForEachCell(cr, kBulletColourCount, 1, cell, cell, [&](int column, int) {
        const Colour colour = BulletColour(column);
        const double r = cell / 2;
        switch (recipe.variant) {
            case 0:
                GlowOrb(cr, 0, 0, r, colour, kBulletCore);
                break;
            case 1:
                RingedOrb(cr, r, colour);
                break;
            case 2:
                // A bubble: bright rim, clear middle.
                cairo_new_path(cr);
                // The disc stops at 0.95 r, before the gradient runs out at r. Alpha falls to 0
                // between the stops at 0.82 and 1, so the edge is cut at about 0.28 of the
                // colour's own alpha.
                cairo_arc(cr, 0, 0, r * 0.95, 0, 2 * kPi);
                FillWith(cr, RadialPattern(0, 0, r,
                                           {{0, colour.Lighter(0.6).WithAlpha(0.6)},
                                            {0.6, colour.Lighter(0.5).WithAlpha(0.75)},
                                            {0.82, colour.Lighter(0.6)},
                                            {1, colour.WithAlpha(0)}}));
                EllipsePath(cr, -r * 0.3, -r * 0.35, r * 0.25, r * 0.18);
                SetColour(cr, Colour{1, 1, 1, 0.9});
                cairo_fill(cr);
                break;
            // Shares its branch with default, so an unknown variant still paints stars instead of
            // leaving the cells empty.
            case 3:
            default:
                StarPath(cr, 0, 0, r, r * 0.28, 4, 0);
                FillWith(
                    cr, RadialPattern(
                            0, 0, r,
                            {{0, kWhite}, {0.4, colour.Lighter(0.4)}, {1, colour.WithAlpha(0.2)}}));
                break;
        }
    });
}

// The radius is half the shorter side, so the orb stays whole and centred in an oblong image: 40
// by 32 gives a centre of (20, 16) and r = 16. The glow is painted first and any details go over
// it.
void PaintOrb(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = NamedColour(recipe.variant);
    const double cx = recipe.width / 2.0, cy = recipe.height / 2.0;
    const double r = std::min(cx, cy);
    switch (recipe.variant2) {
        case kOptionOrb:
            GlowOrb(cr, cx, cy, r, colour.WithAlpha(0.8), 0.3);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r * 0.5, 0, 2 * kPi);
            // The gradient's centre lies 0.15 r up and left of the disc's, so the ball looks lit
            // from that side. The path is kept for the dark outline stroked next.
            FillWith(
                cr,
                RadialPattern(cx - r * 0.15, cy - r * 0.15, r * 0.6,
                              {{0, kWhite}, {0.4, colour.Lighter(0.4)}, {1, colour.Darker(0.2)}}),
                true);
            SetColour(cr, colour.Darker(0.5));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            // Four small marks turn with the option.
            for (int i = 0; i < 4; ++i) {
                // Quarter turns put the marks right, below, left and above. They span 0.62 r to
                // 0.82 r, clear of the ball's edge at 0.5 r.
                const double a = i * kPi / 2;
                cairo_new_path(cr);
                cairo_arc(cr, cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72, r * 0.1, 0,
                          2 * kPi);
                SetColour(cr, kWhite.WithAlpha(0.9));
                cairo_fill(cr);
            }
            break;
        case kIceOrb:
            GlowOrb(cr, cx, cy, r, colour, 0.25);
            for (int i = 0; i < 6; ++i) {
                // Save and restore bring back the transform but not the path, which Cairo keeps
                // apart from the saved state. Each pass therefore adds one spoke, 60 degrees on
                // from the last, and the single stroke after the loop draws all six.
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_rotate(cr, i * kPi / 3);
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, 0, -r * 0.8);
                cairo_restore(cr);
            }
            SetColour(cr, Colour::Hex(0xE8FFFF, 0.9));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            break;
        case kLaserOrb:
            GlowOrb(cr, cx, cy, r, colour, 0.3);
            StarPath(cr, cx, cy, r, r * 0.12, 4, 0);
            FillWith(cr, RadialPattern(
                             cx, cy, r,
                             {{0, kWhite}, {0.5, colour.Lighter(0.5)}, {1, colour.WithAlpha(0)}}));
            break;
        case kBossLight:
            GlowOrb(cr, cx, cy, r * 0.8, colour, 0.35);
            StarPath(cr, cx, cy, r, r * 0.15, 4, kPi / 4);
            FillWith(cr,
                     RadialPattern(
                         cx, cy, r,
                         {{0, kWhite}, {0.5, colour.WithAlpha(0.7)}, {1, colour.WithAlpha(0)}}));
            break;
        case kPlainOrb:
        default:
            GlowOrb(cr, cx, cy, r, colour, kBulletCore);
            break;
    }
}

// With variant2 at 1 a translucent glow lies behind the star, which shrinks from 0.98 r to 0.78 r
// so that the glow shows around it.
void PaintStar(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = NamedColour(recipe.variant);
    const double cx = recipe.width / 2.0, cy = recipe.height / 2.0, r = std::min(cx, cy);
    if (recipe.variant2 == 1) {
        GlowOrb(cr, cx, cy, r, colour.WithAlpha(0.6), 0.15);
    }
    const double outer = recipe.variant2 == 1 ? r * 0.78 : r * 0.98;
    StarPath(cr, cx, cy, outer, outer * 0.45, 5, 0);
    FillWith(
        cr,
        RadialPattern(
            cx, cy, outer,
            {{0, kWhite}, {0.45, colour.Lighter(0.6)}, {0.85, colour.Lighter(0.3)}, {1, colour}}),
        true);
    SetColour(cr, colour.Lighter(0.6));
    // The outline grows with the star but never falls below 1: r = 10 would give 0.8 and is raised
    // to 1, while r = 20 gives 1.6.
    cairo_set_line_width(cr, std::max(1.0, r * 0.08));
    cairo_stroke(cr);
}

void PaintChip(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = NamedColour(recipe.variant);
    const double w = recipe.width, h = recipe.height;
    if (recipe.variant2 == 1) {
        cairo_move_to(cr, 0.5, h / 2);
        cairo_line_to(cr, w * 0.35, 1);
        cairo_line_to(cr, w - 0.5, h / 2);
        cairo_line_to(cr, w * 0.35, h - 1);
        cairo_close_path(cr);
        FillWith(cr,
                 LinearPattern(0, 0, 0, h,
                               {{0, kWhite}, {0.5, colour.Lighter(0.3)}, {1, colour.Darker(0.2)}}),
                 true);
        SetColour(cr, Colour::Hex(0xFFFFFF, 0.9));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        return;
    }
    EllipsePath(cr, w / 2, h / 2, w / 2 - 0.3, h / 2 - 0.3);
    // The gradient is a circle sized by the width, so in a chip wider than high the fade is all
    // but complete at the left and right ends and less far along at the top and bottom.
    FillWith(cr, RadialPattern(w / 2, h / 2, w / 2,
                               {{0, colour.Lighter(0.4).WithAlpha(0.9)},
                                {0.7, colour.Lighter(0.2).WithAlpha(0.6)},
                                {1, colour.WithAlpha(0)}}));
    EllipsePath(cr, w / 2 + 0.5, h / 2, w * 0.36, h * 0.28);
    FillWith(cr, RadialPattern(w / 2, h / 2, w * 0.36,
                               {{0, kWhite}, {0.6, kWhite}, {1, colour.Lighter(0.5)}}));
}

// Draws a blade pointing right over a soft oval glow. Its thickness is fixed and only its length
// follows the width, from x = 6 to w - 1, so w must exceed 7 for the tip to lie right of the base.
void PaintKnife(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = NamedColour(recipe.variant);
    const double w = recipe.width, h = recipe.height, cy = h / 2;
    EllipsePath(cr, w / 2, cy, w / 2, cy);
    FillWith(cr, RadialPattern(w / 2, cy, w / 2,
                               {{0, colour.Lighter(0.5).WithAlpha(0.7)},
                                {0.6, colour.WithAlpha(0.45)},
                                {1, colour.WithAlpha(0)}}));
    cairo_move_to(cr, 6, cy - 2.5);
    cairo_line_to(cr, w - 1, cy);
    cairo_line_to(cr, 6, cy + 2.5);
    cairo_close_path(cr);
    FillWith(
        cr, LinearPattern(0, cy - 2.5, 0, cy + 2.5,
                          {{0, kWhite}, {0.5, Colour::Hex(0xD8E0F0)}, {1, Colour::Hex(0x8890A8)}}));
    // The grip runs from x = 1 to 6.5 and is painted after the blade, which starts at 6, so the
    // overlap hides the joint.
    RoundedRect(cr, 1, cy - 2, 5.5, 4, 1.5);
    FillWith(cr, LinearPattern(0, cy - 2, 0, cy + 2,
                               {{0, colour.Lighter(0.7)}, {1, colour.Lighter(0.2)}}));
}

// Builds one of five upright outlines, then gives them all the same rim and body. The switch only
// leaves a path behind and paints nothing, so a new shape has to end with its path still current.
void PaintPlayerShot(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = NamedColour(recipe.variant);
    const double cx = recipe.width / 2.0, h = recipe.height;
    cairo_new_path(cr);
    switch (recipe.variant2) {
        case 0:  // an arrow of light
            cairo_move_to(cr, cx, 1);
            cairo_line_to(cr, cx + 6, 11);
            cairo_line_to(cr, cx + 2.5, 10);
            cairo_line_to(cr, cx + 2, h - 2);
            cairo_line_to(cr, cx - 2, h - 2);
            cairo_line_to(cr, cx - 2.5, 10);
            cairo_line_to(cr, cx - 6, 11);
            cairo_close_path(cr);
            break;
        case 1:  // a flask bolt
            RoundedRect(cr, cx - 4.5, 3, 9, h - 8, 4.5);
            break;
        case 2:  // a wind card
            RoundedRect(cr, cx - 5, 2, 10, h - 4, 2);
            break;
        case 3:  // a teardrop of energy
            cairo_move_to(cr, cx, 1);
            cairo_curve_to(cr, cx + 7, 12, cx + 6, h - 3, cx, h - 2);
            cairo_curve_to(cr, cx - 6, h - 3, cx - 7, 12, cx, 1);
            break;
        default:  // a leaf
            cairo_save(cr);
            // The leaf is laid out along the x axis, so the origin moves to the bottom and the
            // axis turns to point up; with h = 32 it runs from y = 30 to y = 2. The restore keeps
            // the path, and the gradient below is again measured in image coordinates.
            cairo_translate(cr, cx, h - 2);
            cairo_rotate(cr, -kPi / 2);
            LeafPath(cr, h - 4, 5.5);
            cairo_restore(cr);
            break;
    }
    // Shots are drawn a fifth to a third opaque, so they only nudge the field:
    // a solid white body lifts it most, and a faint dark rim round it (under
    // half opaque, so it stays a rim) presses the field beside it down. The
    // ship's colour tints the rim and the tail.
    SetColour(cr, kInk.Mix(colour, 0.25).WithAlpha(0.49));
    // The line is centred on the outline, so 3 of its 6 units fall inside. The body is filled
    // afterwards from the preserved path and covers that inner half; in the other order the rim
    // would darken the body.
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    FillWith(cr, LinearPattern(0, 0, 0, h, {{0, kWhite}, {0.7, kWhite}, {1, colour.Lighter(0.8)}}));
}

// Variant 1 is a tall, narrow diamond, any other a nearly square one. Both have fixed sizes, so
// the image size only decides the centre.
void PaintDiamond(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = Colour::Hex(0x80C8FF);
    const double cx = recipe.width / 2.0, cy = recipe.height / 2.0;
    const double rx = recipe.variant == 1 ? 5.5 : 8, ry = recipe.variant == 1 ? 15 : 9;
    // Only a breath of glow: added over the field round the body, more would
    // light its surroundings as much as the body.
    GlowOrb(cr, cx, cy, std::max(rx, ry) + 1, colour.WithAlpha(0.15), 0.1);
    // The body's gradient has radius ry. In the tall diamond the side corners lie at 5.5 / 15 =
    // 0.37 of it, well inside the white part, so only the top and bottom tips take the tint.
    cairo_move_to(cr, cx, cy - ry);
    cairo_line_to(cr, cx + rx, cy);
    cairo_line_to(cr, cx, cy + ry);
    cairo_line_to(cr, cx - rx, cy);
    cairo_close_path(cr);
    // Added faintly over the field, so a white heart brings the most light.
    FillWith(cr, RadialPattern(cx, cy, ry, {{0, kWhite}, {0.7, kWhite}, {1, colour.Lighter(0.6)}}),
             true);
    SetColour(cr, kWhite);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void PaintNeedle(cairo_t* cr, const ImageRecipe& recipe) {
    const double w = recipe.width, cy = recipe.height / 2.0;
    const Colour colour = Colour::Hex(0xFF70B0);
    cairo_move_to(cr, 1, cy);
    cairo_line_to(cr, w - 1, cy);
    GlowStroke(cr, colour, recipe.height - 1);
    // A white shaft down the middle: added faintly, it is what the needle brings.
    cairo_move_to(cr, 2, cy);
    cairo_line_to(cr, w - 2, cy);
    SetColour(cr, kWhite);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The shaft is drawn first and ends past the notch of the head, so no gap opens between them. With
// w = 100 and h = 20 the shaft ends at 88, the notch lies at 85, the barbs at 82 and the tip at
// 99.
void PaintSpear(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = NamedColour(recipe.variant);
    const double w = recipe.width, h = recipe.height, cy = h / 2.0;
    cairo_move_to(cr, 2, cy);
    cairo_line_to(cr, w - h * 0.6, cy);
    GlowStroke(cr, colour, h * 0.45);
    cairo_move_to(cr, w - 1, cy);
    cairo_line_to(cr, w - h * 0.9, cy - h * 0.4);
    cairo_line_to(cr, w - h * 0.75, cy);
    cairo_line_to(cr, w - h * 0.9, cy + h * 0.4);
    cairo_close_path(cr);
    FillWith(cr, LinearPattern(w - h, 0, w, 0, {{0, colour.Lighter(0.3)}, {1, kWhite}}));
}

void PaintLaserSheet(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = Colour::Hex(0x40C8FF);
    // Needs one entry per column of the grid below, each under the cell width of 48, or the clip
    // would trim the beam's sides.
    const double widths[] = {3, 10, 22, 40};
    ForEachCell(cr, 4, 1, 48, recipe.height, [&](int column, int) {
        const double half = widths[column] / 2;
        // The body is as tall as the cell but starts 14 units below its top edge, so the upper end
        // shows its rounded cap under a margin, while the lowest 14 units fall outside the cell
        // and are clipped.
        const double top = -recipe.height / 2.0 + 14;
        RoundedRect(cr, -half, top, half * 2, recipe.height, half);
        FillWith(cr, LinearPattern(-half, 0, half, 0,
                                   {{0, colour.Darker(0.2)},
                                    {0.3, colour.Lighter(0.3)},
                                    {0.5, kWhite},
                                    {0.7, colour.Lighter(0.3)},
                                    {1, colour.Darker(0.2)}}));
    });
}

void PaintLaserGuide(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = Colour::Hex(0x60E0FF);
    const double cy = recipe.height / 2.0;
    cairo_move_to(cr, 1, cy);
    cairo_line_to(cr, recipe.width - 2, cy);
    SetColour(cr, colour.WithAlpha(0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Arrowheads pointing right, 40 units apart. The limit keeps the last tip, at x + 7, clear of
    // the right end: a width of 128 gives arrowheads at 24, 64 and 104.
    for (double x = 24; x < recipe.width - 16; x += 40) {
        cairo_move_to(cr, x, cy - 6);
        cairo_line_to(cr, x + 7, cy);
        cairo_line_to(cr, x, cy + 6);
        GlowStroke(cr, colour, 3);
    }
}

// The beam runs from top to bottom and its shading goes across it. Nothing varies along the
// height, so the picture can be stretched or repeated that way without a seam.
void PaintThickLaser(cairo_t* cr, const ImageRecipe& recipe) {
    const double w = recipe.width, h = recipe.height;
    const Colour colour = Colour::Hex(0xFF60C0);
    cairo_rectangle(cr, 0, 0, w, h);
    FillWith(cr, LinearPattern(0, 0, w, 0,
                               {{0, colour.WithAlpha(0)},
                                {0.15, colour.WithAlpha(0.45)},
                                {0.32, colour.Lighter(0.3)},
                                {0.42, kWhite},
                                {0.58, kWhite},
                                {0.68, colour.Lighter(0.3)},
                                {0.85, colour.WithAlpha(0.45)},
                                {1, colour.WithAlpha(0)}}));
    // Faint streaks flowing along the beam.
    for (int i = 0; i < 9; ++i) {
        const double x = w * (0.2 + 0.075 * i);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    SetColour(cr, Colour{1, 1, 1, 0.18});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The inset of 4 leaves room for the outer half of the 6 wide stroke, and it means both sides of
// the image must be longer than 8.
void PaintChainLink(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = Colour::Hex(0xC080FF);
    EllipsePath(cr, recipe.width / 2.0, recipe.height / 2.0, recipe.width / 2.0 - 4,
                recipe.height / 2.0 - 4);
    GlowStroke(cr, colour, 6);
}

// Half the width serves as the centre on both axes, so a square image is expected. The star is
// turned by 0.3 radians, about 17 degrees.
void PaintMine(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = Colour::Hex(0xFF5060);
    const double c = recipe.width / 2.0;
    GlowOrb(cr, c, c, c, colour.WithAlpha(0.5), 0.1);
    StarPath(cr, c, c, c * 0.95, c * 0.3, 4, 0.3);
    FillWith(
        cr,
        RadialPattern(c, c, c, {{0, kWhite}, {0.35, colour.Lighter(0.3)}, {1, colour.Darker(0.3)}}),
        true);
    SetColour(cr, kWhite.WithAlpha(0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void PaintBurstSheet(cairo_t* cr) {
    const Colour colour = Colour::Hex(0xFF8050);
    ForEachCell(cr, 4, 4, 48, 48, [&](int column, int row) {
        // Frames run row by row, and t goes from 0 in the first to 1 in the last: row 1, column 2
        // is frame 6, with t = 0.4 and fade = 0.6. Radii grow with t while alpha and line width
        // shrink with fade.
        const double t = (row * 4 + column) / 15.0;
        const double fade = 1 - t;
        GlowOrb(cr, 0, 0, 6 + 14 * t, colour.WithAlpha(fade), 0.5 * fade);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 6 + 17 * t, 0, 2 * kPi);
        SetColour(cr, colour.Lighter(0.5).WithAlpha(fade));
        // The added 0.5 keeps the width above zero when fade reaches 0. By then the ring's outer
        // edge is at 23.25, still inside the half cell of 24.
        cairo_set_line_width(cr, 3 * fade + 0.5);
        cairo_stroke(cr);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4 + t;
            cairo_new_path(cr);
            cairo_arc(cr, std::cos(a) * (8 + 14 * t), std::sin(a) * (8 + 14 * t), 2.2 * fade + 0.3,
                      0, 2 * kPi);
            SetColour(cr, kWhite.WithAlpha(fade));
            cairo_fill(cr);
        }
    });
}

// The gradient reaches full transparency exactly at the rim of the disc, so no edge shows where
// the blast meets the image's sides.
void PaintBlast(cairo_t* cr, const ImageRecipe& recipe) {
    const double c = recipe.width / 2.0;
    cairo_arc(cr, c, c, c, 0, 2 * kPi);
    FillWith(cr, RadialPattern(c, c, c,
                               {{0, kWhite},
                                {0.3, Colour::Hex(0xFFF0B0)},
                                {0.6, Colour::Hex(0xFF9040, 0.8)},
                                {0.85, Colour::Hex(0xE03020, 0.4)},
                                {1, Colour::Hex(0xE03020, 0)}}));
}

void PaintWarningRing(cairo_t* cr, const ImageRecipe& recipe) {
    const double c = recipe.width / 2.0;
    const Colour red = Colour::Hex(0xFF3040);
    // Cairo copies the dash array during the call, so it is enough that the temporary list lives
    // until the end of this statement.
    cairo_set_dash(cr, std::initializer_list<double>{6.0, 4.0}.begin(), 2, 0);
    cairo_arc(cr, c, c, c - 4, 0, 2 * kPi);
    GlowStroke(cr, red, 5);
    // A count of 0 turns dashing off again; the pattern belongs to the context and would otherwise
    // break up later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
    GlowOrb(cr, c, c, 7, red, 0.4);
}

void PaintGhostSheet(cairo_t* cr) {
    const Colour colour = Colour::Hex(0x80B8FF);
    ForEachCell(cr, 4, 1, 32, 32, [&](int column, int) {
        // Gives 0, 3, 0 and -3 for the four columns, so the tail swings right, back, left and
        // back, and the frames loop. The points of the head leave it out and stay still.
        const double sway = std::sin(column * kPi / 2) * 3;
        cairo_new_path(cr);
        cairo_move_to(cr, -8, -1);
        cairo_curve_to(cr, -8, -13, 8, -13, 8, -1);
        cairo_curve_to(cr, 8, 6, 4 + sway, 9, 6 + sway, 14);
        cairo_curve_to(cr, 0 + sway, 12, -6, 8, -8, -1);
        FillWith(
            cr,
            RadialPattern(-1, -5, 14,
                          {{0, kWhite}, {0.5, colour.Lighter(0.3)}, {1, colour.WithAlpha(0.3)}}),
            true);
        SetColour(cr, colour.Darker(0.3).WithAlpha(0.8));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (double ex : {-3.0, 3.0}) {
            EllipsePath(cr, ex, -4, 1.2, 1.8);
            SetColour(cr, Colour::Hex(0x28304A));
            cairo_fill(cr);
        }
    });
}

// The text box takes the image's width for both its sides, so the character is placed as in a
// square image.
void PaintSeal(cairo_t* cr, const ImageRecipe& recipe) {
    const double c = recipe.width / 2.0;
    const Colour red = Colour::Hex(0xD02830);
    RoundedRect(cr, 3, 3, recipe.width - 6, recipe.height - 6, 4);
    SetColour(cr, red.WithAlpha(0.9));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    TextStyle style;
    style.family = kMincho;
    style.size = 18;
    style.fill = red;
    DrawText(cr, "印", TextBox{0, 0, c * 2, c * 2}, style);
}

}  // namespace

// Expects a context in its initial state with no path, because several painters begin with a bare
// move or arc. Seal shares the default branch, so an art value without a case here is painted as a
// seal. The burst and ghost sheets have fixed layouts and take no recipe.
void PaintBullet(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    (void)random;
    cairo_t* cr = canvas.Cr();
    switch (recipe.art) {
        case Art::BulletSheet:
            PaintBulletSheet(cr, recipe);
            break;
        case Art::Orb:
            PaintOrb(cr, recipe);
            break;
        case Art::Star:
            PaintStar(cr, recipe);
            break;
        case Art::Chip:
            PaintChip(cr, recipe);
            break;
        case Art::Knife:
            PaintKnife(cr, recipe);
            break;
        case Art::PlayerShot:
            PaintPlayerShot(cr, recipe);
            break;
        case Art::Diamond:
            PaintDiamond(cr, recipe);
            break;
        case Art::Needle:
            PaintNeedle(cr, recipe);
            break;
        case Art::Spear:
            PaintSpear(cr, recipe);
            break;
        case Art::LaserSheet:
            PaintLaserSheet(cr, recipe);
            break;
        case Art::LaserGuide:
            PaintLaserGuide(cr, recipe);
            break;
        case Art::ThickLaser:
            PaintThickLaser(cr, recipe);
            break;
        case Art::ChainLink:
            PaintChainLink(cr, recipe);
            break;
        case Art::Mine:
            PaintMine(cr, recipe);
            break;
        case Art::BurstSheet:
            PaintBurstSheet(cr);
            break;
        case Art::Blast:
            PaintBlast(cr, recipe);
            break;
        case Art::WarningRing:
            PaintWarningRing(cr, recipe);
            break;
        case Art::GhostOrbSheet:
            PaintGhostSheet(cr);
            break;
        case Art::Seal:
        default:
            PaintSeal(cr, recipe);
            break;
    }
}

}  // namespace imagegen
