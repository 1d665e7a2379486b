/*
 * Draws the sprites that need their own shapes: mochi creatures, dolls, turrets, wings, crows,
 * wisps and a platform. The painters use fixed pixel layouts or the recipe's size, and the
 * animated sheets clip to one cell at a time so that a frame cannot bleed into the next. Within a
 * cell the parts go from back to front, since later paint covers earlier paint. Outlined finishes
 * most shapes from the current path, and DrawMochi is shared by the mochi sheet and the king.
 * Frame angles and offsets are often picked so that the last column leads smoothly back to the
 * first.
 */
#include "tools/datagen/images/SpriteParts.h"

#include <cmath>

#include "tools/datagen/images/Cast.h"
#include "tools/datagen/images/ChibiPainter.h"
#include "tools/datagen/images/Shapes.h"

namespace imagegen {
namespace {

const Colour kInk = Colour::Hex(0x2A2230);
const Colour kWhite{1, 1, 1, 1};

// Expects the shape as the current path. The fill preserves the path so the stroke can reuse it,
// and the stroke then clears it, leaving the next shape an empty path. The line is centred on the
// edge, so half of its width covers the fill.
void Outlined(cairo_t* cr, const Colour& fill, const Colour& line, double width) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, line);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Both doll styles are initialised by position, so the values must stay in the order of
// FigureStyle's fields. They live here because PaintDollSheet uses them directly instead of asking
// CastStyle.
constexpr FigureStyle kRedDoll = {"doll1",
                                  "人形",
                                  "Doll",
                                  Colour::Hex(0x1A1420),
                                  Colour::Hex(0x302030),
                                  Colour::Hex(0xFFF0E8),
                                  Colour::Hex(0xC82838),
                                  Colour::Hex(0xF0D070),
                                  Colour::Hex(0xF0D070),
                                  Colour{0, 0, 0, 0},
                                  HairCut::Bob,
                                  Outfit::Kimono,
                                  Wings::None,
                                  Headwear::None,
                                  Prop::None,
                                  0.2};
constexpr FigureStyle kBlueDoll = {"doll2",
                                   "人形",
                                   "Doll",
                                   Colour::Hex(0xF0D080),
                                   Colour::Hex(0x3050A0),
                                   Colour::Hex(0xFFF0E8),
                                   Colour::Hex(0x3A60B8),
                                   Colour::Hex(0xF8F8FF),
                                   Colour::Hex(0xE05070),
                                   Colour{0, 0, 0, 0},
                                   HairCut::TwinTails,
                                   Outfit::Dress,
                                   Wings::None,
                                   Headwear::Ribbon,
                                   Prop::None,
                                   0.4};

}  // namespace

// Draws in the caller's coordinates without clipping, so the caller sets the clip. Parts are sized
// from r, which lets one routine serve a radius of 19 and one of 36. An accessory outside 1 to 5
// adds nothing.
double DrawMochi(cairo_t* cr, double cx, double cy, double r, const Colour& body, double squash,
                 int accessory) {
    // Width and height change in opposite directions, so the body seems to keep its volume. At
    // squash 0.6 rx is 1.01 r and ry is 0.86 r; at -0.4 they are 0.86 r and 1.01 r.
    const double rx = r * (0.92 + 0.15 * squash), ry = r * (0.95 - 0.15 * squash);
    // The base ignores squash, so the creature stays on the ground while only its sides and top
    // move.
    const double base = cy + r * 0.82;
    // Shadow, body, shine.
    EllipsePath(cr, cx, base, rx * 0.9, r * 0.14);
    SetColour(cr, Colour::Hex(0x000000, 0.18));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, base - r * 0.1);
    // One curve forms both sides and the crown. A cubic stops short of its control points, so the
    // crest lies about 1.2 ry above the base although the controls sit at 1.6 ry. The second curve
    // closes the slightly rounded underside.
    cairo_curve_to(cr, cx - rx * 1.05, base - ry * 1.6, cx + rx * 1.05, base - ry * 1.6, cx + rx,
                   base - r * 0.1);
    cairo_curve_to(cr, cx + rx * 0.8, base + r * 0.06, cx - rx * 0.8, base + r * 0.06, cx - rx,
                   base - r * 0.1);
    cairo_close_path(cr);
    FillWith(cr,
             RadialPattern(cx - rx * 0.3, base - ry * 1.1, rx * 1.6,
                           {{0, kWhite}, {0.35, body.Lighter(0.3)}, {1, body.Darker(0.15)}}),
             true);
    SetColour(cr, body.Darker(0.55));
    // The lower limit keeps the outline visible on small bodies: it applies below a radius of
    // about 14, while a radius of 19 gives 1.33.
    cairo_set_line_width(cr, std::max(1.0, r * 0.07));
    cairo_stroke(cr);
    const double faceY = base - ry * 0.75;
    // Eyes and cheeks are mirrored through side, but the eye highlight moves left on both, so the
    // light seems to come from one direction.
    for (int side : {-1, 1}) {
        EllipsePath(cr, cx + side * rx * 0.32, faceY, r * 0.09, r * 0.13);
        SetColour(cr, Colour::Hex(0x2A1E24));
        cairo_fill(cr);
        EllipsePath(cr, cx + side * rx * 0.32 - r * 0.03, faceY - r * 0.05, r * 0.035, r * 0.04);
        SetColour(cr, kWhite);
        cairo_fill(cr);
        EllipsePath(cr, cx + side * rx * 0.55, faceY + r * 0.18, r * 0.12, r * 0.06);
        SetColour(cr, Colour::Hex(0xFF7F90, 0.5));
        cairo_fill(cr);
    }
    // A small 'w' mouth.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.12, faceY + r * 0.16);
    cairo_curve_to(cr, cx - r * 0.1, faceY + r * 0.26, cx, faceY + r * 0.26, cx, faceY + r * 0.17);
    cairo_curve_to(cr, cx, faceY + r * 0.26, cx + r * 0.1, faceY + r * 0.26, cx + r * 0.12,
                   faceY + r * 0.16);
    SetColour(cr, Colour::Hex(0x6A3030));
    cairo_set_line_width(cr, std::max(0.8, r * 0.05));
    cairo_stroke(cr);
    // An anchor line tied to ry, so accessories here and the king's crown follow the squash. With
    // cy = 50 and r = 36 it is about 29.9 at squash 0 and 32.7 at squash 0.35.
    const double top = base - ry * 1.45;
    cairo_new_path(cr);
    switch (accessory) {
        case 1:  // a cherry petal
            cairo_save(cr);
            cairo_translate(cr, cx + rx * 0.4, top + r * 0.15);
            cairo_rotate(cr, -0.6);
            LeafPath(cr, r * 0.45, r * 0.18);
            Outlined(cr, Colour::Hex(0xFF9AB8), Colour::Hex(0xA04060), std::max(0.8, r * 0.04));
            cairo_restore(cr);
            break;
        case 2:  // a sprout
            for (int side : {-1, 1}) {
                cairo_save(cr);
                cairo_translate(cr, cx, top + r * 0.1);
                // Turning by -pi/2 points the x axis straight up, and the 0.6 radians either way
                // spread the two leaves into a V.
                cairo_rotate(cr, -kPi / 2 + side * 0.6);
                LeafPath(cr, r * 0.45, r * 0.16);
                Outlined(cr, Colour::Hex(0x70C050), Colour::Hex(0x306020), std::max(0.8, r * 0.04));
                cairo_restore(cr);
            }
            break;
        case 3:  // a ribbon
            for (int side : {-1, 1}) {
                EllipsePath(cr, cx + rx * 0.35 + side * r * 0.18, top + r * 0.15, r * 0.17,
                            r * 0.1);
                Outlined(cr, Colour::Hex(0xE05070), Colour::Hex(0x802030), std::max(0.8, r * 0.04));
            }
            break;
        case 4:  // a sesame seed
            EllipsePath(cr, cx - rx * 0.3, top + r * 0.3, r * 0.07, r * 0.04);
            SetColour(cr, Colour::Hex(0x302018));
            cairo_fill(cr);
            break;
        case 5:  // a little star
            StarPath(cr, cx + rx * 0.35, top + r * 0.1, r * 0.2, r * 0.09, 5, 0);
            Outlined(cr, Colour::Hex(0xFFE060), Colour::Hex(0x806020), std::max(0.8, r * 0.04));
            break;
        default:
            break;
    }
    return top;
}

// Paints six kinds by three frames in 48-pixel cells, 144 by 288 in all. The row serves as both
// body colour and accessory number, so reordering bodies also changes which colour wears which
// accessory; row 0 has none.
void PaintMochiSheet(cairo_t* cr) {
    const Colour bodies[] = {Colour::Hex(0xFFFBF4), Colour::Hex(0xFFC8D8), Colour::Hex(0x9ED080),
                             Colour::Hex(0xF2D890), Colour::Hex(0xB88060), Colour::Hex(0xD8C8F0)};
    // Resting, flattened, then stretched, which reads as a bounce when the columns play in order.
    const double squash[] = {0.0, 0.6, -0.4};
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 3; ++column) {
            cairo_save(cr);
            cairo_rectangle(cr, column * 48, row * 48, 48, 48);
            cairo_clip(cr);
            DrawMochi(cr, column * 48 + 24, row * 48 + 22, 19, bodies[row], squash[column], row);
            cairo_restore(cr);
        }
    }
}

// Paints three 96-pixel frames in one row. The cape comes first so the body covers its middle, and
// the crown comes last because its height depends on what DrawMochi returns.
void PaintMochiKing(cairo_t* cr) {
    const double squash[] = {0.0, 0.35, -0.25};
    for (int column = 0; column < 3; ++column) {
        const double cx = column * 96 + 48;
        cairo_save(cr);
        cairo_rectangle(cr, column * 96, 0, 96, 96);
        cairo_clip(cr);
        // A royal cape behind the body.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 30, 40);
        cairo_curve_to(cr, cx - 46, 60, cx - 44, 84, cx - 36, 90);
        cairo_line_to(cr, cx + 36, 90);
        cairo_curve_to(cr, cx + 44, 84, cx + 46, 60, cx + 30, 40);
        cairo_close_path(cr);
        Outlined(cr, Colour::Hex(0xC02838), Colour::Hex(0x501018), 1.5);
        // Accessory 0 leaves the head free for the crown. The extra 4 lowers the crown onto the
        // head, and since top follows the squash, the crown rides up and down with the body.
        const double top = DrawMochi(cr, cx, 50, 36, Colour::Hex(0xFFF8F0), squash[column], 0) + 4;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 16, top + 6);
        cairo_line_to(cr, cx - 18, top - 10);
        cairo_line_to(cr, cx - 8, top - 2);
        cairo_line_to(cr, cx, top - 14);
        cairo_line_to(cr, cx + 8, top - 2);
        cairo_line_to(cr, cx + 18, top - 10);
        cairo_line_to(cr, cx + 16, top + 6);
        cairo_close_path(cr);
        Outlined(cr, palette::kGold, palette::kGold.Darker(0.6), 1.5);
        cairo_new_path(cr);
        cairo_arc(cr, cx, top - 1, 2.5, 0, 2 * kPi);
        SetColour(cr, Colour::Hex(0x40C0E0));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Two dolls, one a row, with three 50-pixel frames each. The key is painted before the figure so
// the doll hides its centre and only the two lobes show at the sides.
void PaintDollSheet(cairo_t* cr) {
    const FigureStyle* dolls[] = {&kRedDoll, &kBlueDoll};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double x = column * 50, y = row * 50;
            cairo_save(cr);
            cairo_rectangle(cr, x, y, 50, 50);
            cairo_clip(cr);
            // The wind-up key behind the doll turns with the frames.
            cairo_save(cr);
            cairo_translate(cr, x + 25, y + 30);
            // Steps of 60 degrees. The two lobes look the same after half a turn, so a fourth step
            // would match the first frame and the loop has no jump. The inner save and restore
            // keep this rotation away from the doll.
            cairo_rotate(cr, column * kPi / 3);
            for (int side : {-1, 1}) {
                EllipsePath(cr, side * 9, 0, 6, 4);
                Outlined(cr, palette::kGold, palette::kGold.Darker(0.6), 1.2);
            }
            cairo_restore(cr);
            ChibiPose pose;
            pose.lean = 0.08 * (column - 1);
            pose.armsWide = 0.4;
            // The same fit as FigureInCell with a fill of 0.85: the doll is 42.5 pixels tall, and
            // the 0.075 below leaves 3.75 pixels above it.
            const double unit = 50 * 0.85 / (kChibiBottom - kChibiTop);
            cairo_translate(cr, x + 25, y + 50 * 0.075 - kChibiTop * unit);
            cairo_scale(cr, unit, unit);
            ChibiPainter(cr, *dolls[row]).Paint(pose);
            cairo_restore(cr);
        }
    }
}

// cell is the side of a square cell in pixels, so the sheet measures 3 by 2 cells. Row 0 is the
// small turret with one barrel, row 1 the larger one with two. Dividing by 2.0 keeps the centre
// exact for odd sizes.
void PaintTurretSheet(cairo_t* cr, int cell) {
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double cx = column * cell + cell / 2.0, cy = row * cell + cell / 2.0;
            const double r = cell * (row == 0 ? 0.36 : 0.44);
            cairo_save(cr);
            cairo_rectangle(cr, column * cell, row * cell, cell, cell);
            cairo_clip(cr);
            // Each column turns the ten-pointed rim by 12 degrees. Three columns make 36 degrees,
            // exactly one point, so the rotation repeats without a jump.
            StarPath(cr, cx, cy, r, r * 0.82, 10, column * kPi / 15);
            Outlined(cr, Colour::Hex(0xB08840), Colour::Hex(0x403018), 1.2);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * kPi);
            FillWith(cr,
                     RadialPattern(cx - r * 0.2, cy - r * 0.2, r,
                                   {{0, Colour::Hex(0xF0D8A0)}, {1, Colour::Hex(0x8A3A30)}}),
                     true);
            SetColour(cr, Colour::Hex(0x402018));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            const int barrels = row == 0 ? 1 : 2;
            for (int b = 0; b < barrels; ++b) {
                const double bx = cx + (barrels == 1 ? 0 : (b == 0 ? -r * 0.3 : r * 0.3));
                RoundedRect(cr, bx - r * 0.16, cy, r * 0.32, r * 1.05, r * 0.1);
                Outlined(cr, Colour::Hex(0x505060), Colour::Hex(0x202028), 1.0);
                // The muzzle glow swells with the column, from 0.2 r through 0.32 r to 0.44 r.
                // With a 40-pixel cell the large turret's last glow reaches about 25 pixels below
                // the centre, past the edge at 20, so the clip trims it.
                GlowOrb(cr, bx, cy + r * 1.0, r * (0.2 + 0.12 * column), Colour::Hex(0xFF9040));
            }
            cairo_restore(cr);
        }
    }
}

// Paints one still image, sized by the recipe, with six blades on each side. kKagura gets
// straight-edged crystals and the others get leaves. The colour comes from the cast style, but its
// alpha is replaced so the gradient alone sets the transparency.
void PaintBossWings(cairo_t* cr, const ImageRecipe& recipe) {
    const double cx = recipe.width / 2.0, cy = recipe.height * 0.45;
    const bool crystal = recipe.variant == kKagura;
    const Colour colour = CastStyle(recipe.variant).wingColour.WithAlpha(1);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 6; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx + side * 10, cy);
            // The mirror is applied outside the rotation, so both sides can use the same angles
            // and still come out symmetrical. Swapping the two calls would break that.
            cairo_scale(cr, side, 1);
            cairo_rotate(cr, -0.85 + i * 0.3);
            // The third blade is the longest and the others shorten by 0.035 of the width a step.
            // A width of 400 gives 160, 174, 188, 174, 160 and 146.
            const double len = recipe.width * (0.47 - 0.035 * std::abs(i - 2));
            cairo_new_path(cr);
            if (crystal) {
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, len * 0.5, -len * 0.1);
                cairo_line_to(cr, len, 0);
                cairo_line_to(cr, len * 0.5, len * 0.1);
                cairo_close_path(cr);
            } else {
                LeafPath(cr, len, len * 0.12);
            }
            FillWith(cr,
                     LinearPattern(
                         0, 0, len, 0,
                         {{0, colour.WithAlpha(0.2)}, {0.5, colour.WithAlpha(0.7)}, {1, kWhite}}),
                     true);
            SetColour(cr, kWhite.WithAlpha(0.8));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    // Painted last so that the glow covers the roots where the blades meet.
    GlowOrb(cr, cx, cy, recipe.height * 0.2, colour.WithAlpha(0.6), 0.2);
}

void PaintCrowSheet(cairo_t* cr) {
    // Wing angles in radians, one a frame. The y axis points down, so -0.5 raises the tips, 0
    // holds them level and 0.45 lowers them.
    const double wingLift[] = {-0.5, 0.0, 0.45};
    for (int column = 0; column < 3; ++column) {
        const double cx = column * 32 + 16, cy = 16;
        cairo_save(cr);
        cairo_rectangle(cr, column * 32, 0, 32, 32);
        cairo_clip(cr);
        // Wings go first so the body hides their roots. As in PaintBossWings, mirroring before
        // rotating makes one angle serve both sides.
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, cx + side * 3, cy - 2);
            cairo_scale(cr, side, 1);
            cairo_rotate(cr, wingLift[column]);
            LeafPath(cr, 13, 5);
            Outlined(cr, Colour::Hex(0x2A2838), Colour::Hex(0x0A0810), 1.0);
            cairo_restore(cr);
        }
        EllipsePath(cr, cx, cy, 5.5, 8);
        Outlined(cr, Colour::Hex(0x363448), Colour::Hex(0x0A0810), 1.0);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 5, cy - 1);
        cairo_line_to(cr, cx + 5, cy - 1);
        SetColour(cr, Colour::Hex(0xD83040));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 2, cy + 5);
        cairo_line_to(cr, cx + 2, cy + 5);
        cairo_line_to(cr, cx, cy + 10);
        cairo_close_path(cr);
        Outlined(cr, Colour::Hex(0xF0C040), Colour::Hex(0x604010), 0.8);
        for (int side : {-1, 1}) {
            GlowOrb(cr, cx + side * 2.5, cy + 3, 1.8, Colour::Hex(0xFFE060), 0.4);
        }
        cairo_restore(cr);
    }
}

// Paints a single image centred on (16, 16), with no frames and no clip. The blades reach 14 units
// out, which leaves a small margin inside a 32-pixel square.
void PaintSpinner(cairo_t* cr, const Colour& colour) {
    const double c = 16;
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        // Quarter turns repeat one lopsided blade, straight on one edge and curved on the other,
        // which gives the pinwheel its sense of direction. The hub drawn afterwards hides the
        // point where the blades meet.
        cairo_rotate(cr, i * kPi / 2);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -14);
        cairo_curve_to(cr, 7, -12, 11, -6, 12, -1);
        cairo_close_path(cr);
        FillWith(cr,
                 LinearPattern(0, -14, 0, 0, {{0, colour.Lighter(0.4)}, {1, colour.Darker(0.2)}}),
                 true);
        SetColour(cr, colour.Darker(0.6));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 4.5, 0, 2 * kPi);
    Outlined(cr, Colour::Hex(0xF8F0E0), kInk, 1);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 2, 0, 2 * kPi);
    SetColour(cr, Colour::Hex(0xD83040));
    cairo_fill(cr);
}

// Eight frames fill two rows of four 32-pixel cells, read left to right and then down.
void PaintWispSheet(cairo_t* cr, const Colour& colour) {
    for (int frame = 0; frame < 8; ++frame) {
        const double cx = (frame % 4) * 32 + 16, cy = (frame / 4) * 32 + 18;
        // One full sine wave over the eight frames, so frame 7 leads back to frame 0. It shifts
        // the flame's tip by up to 4 pixels and the curve beneath it by up to 3, while the lower
        // body and eyes stay still.
        const double flicker = std::sin(frame * kPi / 4);
        cairo_save(cr);
        cairo_rectangle(cr, (frame % 4) * 32, (frame / 4) * 32, 32, 32);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 8, cy);
        cairo_curve_to(cr, cx - 9, cy - 8, cx - 2 + flicker * 3, cy - 10, cx + flicker * 4,
                       cy - 15);
        cairo_curve_to(cr, cx + 2, cy - 9, cx + 10, cy - 7, cx + 8, cy);
        cairo_curve_to(cr, cx + 8, cy + 11, cx - 8, cy + 11, cx - 8, cy);
        cairo_close_path(cr);
        FillWith(cr,
                 RadialPattern(cx, cy + 2, 13,
                               {{0, kWhite},
                                {0.45, colour.Lighter(0.5).WithAlpha(0.95)},
                                {1, colour.WithAlpha(0.35)}}),
                 true);
        SetColour(cr, colour.Darker(0.3).WithAlpha(0.7));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int side : {-1, 1}) {
            EllipsePath(cr, cx + side * 3, cy + 2, 1.3, 2);
            SetColour(cr, Colour::Hex(0x283048));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

// Paints a single image centred on 22.5, so it fills a 45-pixel square: glow first, then the flame
// tongues, then the white core over their roots.
void PaintSpiritSphere(cairo_t* cr, const Colour& colour) {
    const double c = 22.5;
    GlowOrb(cr, c, c, c, colour, 0.25);
    for (int i = 0; i < 5; ++i) {
        // Fans five tongues around straight up, 0.45 radians apart. Each root spans 0.6 radians,
        // so neighbours overlap and the translucent fill builds up there. The paths are left open
        // because cairo closes them when filling.
        const double a = -kPi / 2 + (i - 2) * 0.45;
        cairo_new_path(cr);
        cairo_move_to(cr, c + std::cos(a - 0.3) * 9, c + std::sin(a - 0.3) * 9);
        cairo_curve_to(cr, c + std::cos(a) * 16, c + std::sin(a) * 16, c + std::cos(a) * 18,
                       c + std::sin(a) * 18, c + std::cos(a) * 21, c + std::sin(a) * 21);
        cairo_curve_to(cr, c + std::cos(a) * 14, c + std::sin(a) * 14, c + std::cos(a + 0.3) * 12,
                       c + std::sin(a + 0.3) * 12, c + std::cos(a + 0.3) * 9,
                       c + std::sin(a + 0.3) * 9);
        SetColour(cr, colour.Lighter(0.4).WithAlpha(0.7));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, c, c + 2, 7, 0, 2 * kPi);
    SetColour(cr, kWhite);
    cairo_fill(cr);
}

// The layout is fixed at 336 by 116. Wheels are painted before the deck, whose left edge at x = 26
// covers the inner part of wheels that reach from 8 to 36.
void PaintPlatform(cairo_t* cr, Random& random) {
    const double w = 336, h = 116;
    // Wheels at both ends, then the deck, the curtain valance and lanterns.
    for (double x : {22.0, w - 22.0}) {
        for (double y : {30.0, 86.0}) {
            EllipsePath(cr, x, y, 14, 20);
            Outlined(cr, Colour::Hex(0x6A4428), Colour::Hex(0x2A1810), 2);
            EllipsePath(cr, x, y, 5, 7);
            Outlined(cr, palette::kGold, Colour::Hex(0x2A1810), 1.5);
        }
    }
    RoundedRect(cr, 26, 8, w - 52, h - 16, 8);
    Outlined(cr, Colour::Hex(0xA8744A), Colour::Hex(0x2A1810), 2.5);
    // Plank lines at y = 20, 32 and so on to 92, seven in all, each end with its own small offset.
    // That takes 14 values from random, so changing the count shifts whatever is drawn later from
    // the same generator. The lines gather in one path and are stroked together.
    for (double y = 20; y < h - 20; y += 12) {
        cairo_move_to(cr, 32, y + random.Range(-0.5, 0.5));
        cairo_line_to(cr, w - 32, y + random.Range(-0.5, 0.5));
    }
    SetColour(cr, Colour::Hex(0x6A4428, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 26, h - 30);
    // Scallops about 20.3 wide along the curtain's lower edge. The last ends at x = 310, which
    // equals w - 26, so the side drawn next runs straight up the deck's right edge.
    for (int i = 0; i <= 14; ++i) {
        const double x = 26 + (w - 52) * i / 14.0;
        cairo_curve_to(cr, x - 8, h - 14, x - 4, h - 14, x, h - 30);
    }
    cairo_line_to(cr, w - 26, h - 36);
    cairo_line_to(cr, 26, h - 36);
    cairo_close_path(cr);
    Outlined(cr, Colour::Hex(0xC02838), Colour::Hex(0x501018), 2);
    // The gold rail spans h - 40 to h - 34 and so hides the curtain's straight upper edge at h -
    // 36.
    RoundedRect(cr, 26, h - 40, w - 52, 6, 3);
    Outlined(cr, palette::kGold, palette::kGold.Darker(0.6), 1.2);
    for (double x : {40.0, w - 40.0}) {
        RoundedRect(cr, x - 7, 14, 14, 20, 6);
        Outlined(cr, Colour::Hex(0xFFE8A0), Colour::Hex(0x804020), 1.5);
    }
}

}  // namespace imagegen
