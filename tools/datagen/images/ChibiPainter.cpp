/*
 * Paints one figure onto a cairo context as a stack of overlapping shapes, where depth comes
 * purely from the order of the calls in Paint. Each part method traces a path in head units, with
 * y growing downwards, and passes it to Fill or Shade, which paint it, outline it and leave the
 * path empty, or strokes it directly. The parts share the context, the style and one line width,
 * so a colour, width or line cap set in one part stays in force until something replaces it.
 * Moving a call in Paint therefore changes both what covers what and which leftover settings
 * apply.
 */
#include "tools/datagen/images/ChibiPainter.h"

#include <cmath>

#include "tools/datagen/images/Shapes.h"

namespace imagegen {
namespace {

// Outline width in head units. Cairo scales pen widths with the current matrix, so outlines keep
// their proportion at any sprite size.
constexpr double kLine = 0.14;
// The neck height equals the lowest point of the face curve in Head, so chin and bodice meet.
// Moving one means moving the other.
constexpr double kNeckY = 0.95;
constexpr double kWaistY = 1.75;
constexpr double kHemY = 2.55;
constexpr double kShoulderX = 0.55;

// These cuts get the sheet of hair down the back in BackHair and the longer side locks in Fringe.
// Twin tails are tested separately because they share only the side locks.
bool LongHair(HairCut cut) {
    return cut == HairCut::Long || cut == HairCut::Hime || cut == HairCut::Wavy;
}

}  // namespace

// Both the context and the style are borrowed: the style is held by reference, so it must outlive
// the painter, and a temporary must not be passed here.
ChibiPainter::ChibiPainter(cairo_t* cr, const FigureStyle& style)
    : cr_(cr), style_(style), line_(kLine) {}

// Pale hair takes a fixed slate blue outline instead of a darkened version of itself. White has a
// luma of 1.0 and gets the fixed colour; a mid grey of 0.5 is darkened to 0.15.
Colour ChibiPainter::HairLine() const {
    return style_.hair.Luma() > 0.75 ? Colour::Hex(0x5A6088) : style_.hair.Darker(0.7);
}

// Expects a finished path. The fill preserves it so that the stroke can use it again, and the
// stroke then clears it. The stroke is centred on the edge, so half of the width lies outside the
// shape and half covers the fill.
void ChibiPainter::Fill(const Colour& fill, const Colour& line) {
    SetColour(cr_, fill);
    cairo_fill_preserve(cr_);
    SetColour(cr_, line);
    cairo_set_line_width(cr_, line_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
}

// Like Fill, but with a gradient along the local y axis from y0 to y1. Under a rotation the
// gradient turns with the shape, which is how wings are shaded across their width. The path has to
// survive the gradient fill, since the stroke below outlines it.
void ChibiPainter::Shade(const Colour& top, const Colour& bottom, double y0, double y1,
                         const Colour& line) {
    FillWith(cr_, LinearPattern(0, y0, 0, y1, {{0, top}, {1, bottom}}), true);
    SetColour(cr_, line);
    cairo_set_line_width(cr_, line_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
}

// Works from the farthest layer to the nearest. Everything happens between one save and one
// restore, so the lean and all pen settings are gone afterwards and the caller can paint another
// pose on the same context.
void ChibiPainter::Paint(const ChibiPose& pose) {
    cairo_save(cr_);
    // Lean about the hips, so the head swings further than the feet.
    cairo_translate(cr_, 0, kWaistY);
    // The rotation acts about the waist because of the translations around it. With a lean of 0.1
    // the head centre, 1.75 above the pivot, moves about 0.17 to the right, while feet 1.45 below
    // it move about 0.14 to the left.
    cairo_rotate(cr_, pose.lean);
    cairo_translate(cr_, 0, -kWaistY);
    // From the front the wings belong behind the body, so they go down first.
    if (!pose.back) {
        Wings(pose);
    }
    BackHair(pose);
    Legs();
    Dress(pose);
    Arms(pose);
    Head(pose);
    // From behind, the wings are nearest to the viewer and must cover the head and dress. Face and
    // fringe are left out, as the hair mass from Head already hides the face.
    if (pose.back) {
        Headwear(pose);
        Wings(pose);
    } else {
        Face(pose);
        Fringe(pose);
        Headwear(pose);
    }
    // Painted last, so the prop lies over the sleeve and hand, and inside the saved state, so it
    // leans with the figure.
    HeldProp(pose);
    cairo_restore(cr_);
}

void ChibiPainter::Wings(const ChibiPose& pose) {
    if (style_.wings == Wings::None) {
        return;
    }
    const Colour wing = style_.wingColour;
    // The wings narrow as flap grows: 0 gives full width, 1 gives 0.65. The factor must not reach
    // zero, because cairo treats a matrix that cannot be inverted as an error and then stops
    // drawing on the context.
    const double open = 1.0 - 0.35 * pose.flap;
    for (int side : {-1, 1}) {
        cairo_save(cr_);
        cairo_translate(cr_, side * 0.35, 1.25);
        // A negative x scale mirrors the left wing, so each shape below is described once,
        // pointing outwards along positive x.
        cairo_scale(cr_, side * open, 1);
        switch (style_.wings) {
            case Wings::Feather:
            case Wings::Shawl:
                for (int i = 0; i < 4; ++i) {
                    cairo_save(cr_);
                    // Negative angles point upwards. The feathers fan from -0.75 to 0.15 radians
                    // while their length drops from 2.5 to 1.6, so the longest is on top and each
                    // later one overlaps the one before.
                    cairo_rotate(cr_, -0.75 + i * 0.3);
                    LeafPath(cr_, 2.5 - i * 0.3, 0.38);
                    Shade(wing.Lighter(0.3), wing, -0.4, 0.4, wing.Darker(0.45));
                    cairo_restore(cr_);
                }
                break;
            case Wings::Crystal:
                for (int i = 0; i < 3; ++i) {
                    cairo_save(cr_);
                    cairo_rotate(cr_, -0.7 + i * 0.45);
                    // The three shards are 2.2, 1.8 and 1.4 long, each widest at 45 percent of its
                    // length.
                    const double len = 2.2 - i * 0.4;
                    cairo_new_path(cr_);
                    cairo_move_to(cr_, 0, 0);
                    cairo_line_to(cr_, len * 0.45, -0.35);
                    cairo_line_to(cr_, len, 0);
                    cairo_line_to(cr_, len * 0.45, 0.35);
                    cairo_close_path(cr_);
                    Shade(Colour{1, 1, 1, 0.9}, wing, -0.35, 0.35, wing.Darker(0.3));
                    cairo_restore(cr_);
                }
                break;
            // Nothing is drawn per side here; the companion is a single shape, painted once after
            // the loop.
            case Wings::Ghost:
                break;
            case Wings::Leaf:
            case Wings::Firefly:
            // Leaf and firefly wings share a large upper and a smaller lower blade, and a wing
            // kind without a case of its own gets them too.
            default:
                for (int i = 0; i < 2; ++i) {
                    cairo_save(cr_);
                    cairo_rotate(cr_, i == 0 ? -0.6 : 0.2);
                    LeafPath(cr_, i == 0 ? 2.0 : 1.5, i == 0 ? 0.65 : 0.45);
                    Shade(wing.Lighter(0.4), wing, -0.6, 0.6, wing.Darker(0.4));
                    // The glow is added before the restore, so it sits at 1.2 along the blade and
                    // follows its rotation.
                    if (style_.wings == Wings::Firefly) {
                        GlowOrb(cr_, 1.2, 0, 0.35, style_.accent);
                    }
                    cairo_restore(cr_);
                }
                break;
        }
        cairo_restore(cr_);
    }
    if (style_.wings == Wings::Ghost) {
        // The ghost companion bobbing beside her.
        cairo_save(cr_);
        // Outside the mirrored loop, so it appears on the right only. A full flap lifts it from y
        // 0.6 to 0.3.
        cairo_translate(cr_, 1.6, 0.6 - 0.3 * pose.flap);
        cairo_new_path(cr_);
        cairo_move_to(cr_, -0.6, 0);
        cairo_curve_to(cr_, -0.6, -0.9, 0.6, -0.9, 0.6, 0);
        cairo_curve_to(cr_, 0.6, 0.5, 0.3, 0.7, 0.5, 1.0);
        cairo_curve_to(cr_, 0, 0.8, -0.4, 0.6, -0.6, 0);
        Shade(Colour{1, 1, 1, 0.95}, wing, -0.8, 1.0, wing.Darker(0.4));
        cairo_restore(cr_);
    }
}

// Lays down the hair that hangs behind the body, before the other parts cover its upper end.
// Short, bob and bun cuts match none of the branches and add nothing here.
void ChibiPainter::BackHair(const ChibiPose& pose) {
    const Colour hair = style_.hair;
    // Pale hair is shaded towards blue grey, other hair towards black. Head and Fringe repeat this
    // expression, and the three must agree or the pieces of hair will not look like one mass.
    const Colour shade =
        hair.Luma() > 0.75 ? hair.Mix(Colour::Hex(0x8C9CC8), 0.45) : hair.Darker(0.35);
    // The ends trail against the lean: a lean of 0.2 with no flap gives -0.1, a shift to the left.
    // Only the lower points use it, so the roots stay on the head.
    const double sway = 0.25 * pose.flap - 0.5 * pose.lean;
    cairo_new_path(cr_);
    if (LongHair(style_.cut)) {
        // The length is measured down from 1.2. A hairLength of 0.5 ends at 2.0, between waist and
        // hem.
        const double end = 1.2 + 1.6 * style_.hairLength;
        cairo_move_to(cr_, -1.1, -0.3);
        cairo_curve_to(cr_, -1.3, 0.6, -1.3 + sway, end - 0.4, -1.15 + sway, end);
        cairo_line_to(cr_, 1.15 + sway, end);
        cairo_curve_to(cr_, 1.3 + sway, end - 0.4, 1.3, 0.6, 1.1, -0.3);
        cairo_close_path(cr_);
        Shade(hair, shade, -0.3, end, HairLine());
    }
    if (style_.cut == HairCut::TwinTails) {
        for (int side : {-1, 1}) {
            cairo_new_path(cr_);
            cairo_move_to(cr_, side * 0.8, -0.6);
            cairo_curve_to(cr_, side * 1.8, -0.6, side * 1.9 + sway, 1.0, side * 1.4 + sway, 2.0);
            cairo_curve_to(cr_, side * 1.3, 1.0, side * 1.2, 0.2, side * 0.9, -0.1);
            cairo_close_path(cr_);
            Shade(hair, shade, -0.6, 2.0, HairLine());
        }
    }
    if (style_.cut == HairCut::Ponytail) {
        cairo_new_path(cr_);
        // From behind the tail hangs near the middle. From the front its root moves 0.7 to the
        // right, so that it shows past the head painted over it later.
        const double x = pose.back ? 0 : 0.7;
        cairo_move_to(cr_, x - 0.3, -1.0);
        cairo_curve_to(cr_, x + 0.9 + sway, -1.1, x + 0.9 + sway, 0.8, x + 0.4 + sway, 1.6);
        cairo_curve_to(cr_, x + 0.2, 0.8, x + 0.1, -0.3, x - 0.1, -0.6);
        cairo_close_path(cr_);
        Shade(hair, shade, -1.0, 1.6, HairLine());
    }
}

// The legs begin 0.2 above the hem and rely on Dress being called afterwards to hide their upper
// ends under the skirt.
void ChibiPainter::Legs() {
    const Colour sock = style_.outfit == Outfit::Hakama ? Colour::Hex(0xF4F4F4) : style_.skin;
    // A light trim would give pale shoes, so above a luma of 0.7 the darkened dress colour is used
    // instead.
    const Colour shoe =
        style_.trim.Luma() > 0.7 ? style_.dress.Darker(0.4) : style_.trim.Darker(0.2);
    for (int side : {-1, 1}) {
        RoundedRect(cr_, side * 0.32 - 0.17, kHemY - 0.2, 0.34, 0.75, 0.15);
        Fill(sock, Colour::Hex(0x6A4040));
        EllipsePath(cr_, side * 0.34, kHemY + 0.6, 0.24, 0.15);
        Fill(shoe, shoe.Darker(0.5));
    }
}

void ChibiPainter::Dress(const ChibiPose& pose) {
    const Colour dress = style_.dress;
    const Colour line = dress.Darker(0.6);
    // Added to both ends of the hem, so the skirt swings sideways without getting wider. With a
    // flare of 1.1 and a full flap the hem runs from -0.98 to 1.22.
    const double hemSwing = 0.12 * pose.flap;
    // Skirt first, then the bodice over it.
    const bool hakama = style_.outfit == Outfit::Hakama;
    // For a hakama the trim colour becomes the skirt, and the dress colour is left to the bodice
    // and sleeves.
    const Colour skirt = hakama ? style_.trim : dress;
    const double flare =
        style_.outfit == Outfit::Robe || style_.outfit == Outfit::Kimono ? 1.25 : 1.1;
    cairo_new_path(cr_);
    cairo_move_to(cr_, -0.5, kWaistY - 0.25);
    cairo_line_to(cr_, 0.5, kWaistY - 0.25);
    cairo_curve_to(cr_, 0.8, kWaistY + 0.2, flare, kHemY - 0.3, flare + hemSwing, kHemY);
    cairo_curve_to(cr_, 0.4, kHemY + 0.15, -0.4, kHemY + 0.15, -flare + hemSwing, kHemY);
    cairo_curve_to(cr_, -flare, kHemY - 0.3, -0.8, kWaistY + 0.2, -0.5, kWaistY - 0.25);
    cairo_close_path(cr_);
    Shade(skirt.Lighter(0.15), skirt.Darker(0.2), kWaistY - 0.3, kHemY, skirt.Darker(0.6));
    // Hem trim.
    cairo_new_path(cr_);
    // Follows the lower edge of the skirt 0.08 higher and 0.05 in from each end, to keep the band
    // on the cloth.
    cairo_move_to(cr_, -flare + hemSwing + 0.05, kHemY - 0.08);
    cairo_curve_to(cr_, -0.4, kHemY + 0.07, 0.4, kHemY + 0.07, flare + hemSwing - 0.05,
                   kHemY - 0.08);
    // A hakama skirt already has the trim colour, so its band is lightened to remain visible.
    SetColour(cr_, hakama ? skirt.Lighter(0.3) : style_.trim);
    cairo_set_line_width(cr_, 0.16);
    cairo_stroke(cr_);
    // Bodice.
    cairo_new_path(cr_);
    cairo_move_to(cr_, -0.25, kNeckY - 0.05);
    cairo_curve_to(cr_, -0.5, kNeckY, -kShoulderX - 0.05, kNeckY + 0.1, -kShoulderX, kNeckY + 0.35);
    cairo_line_to(cr_, -0.48, kWaistY);
    cairo_line_to(cr_, 0.48, kWaistY);
    cairo_line_to(cr_, kShoulderX, kNeckY + 0.35);
    cairo_curve_to(cr_, kShoulderX + 0.05, kNeckY + 0.1, 0.5, kNeckY, 0.25, kNeckY - 0.05);
    cairo_close_path(cr_);
    Shade(dress.Lighter(0.2), dress.Darker(0.1), kNeckY, kWaistY, line);
    if (!pose.back) {
        // Collar and a bow at the throat, or the crossed kimono collar.
        cairo_new_path(cr_);
        // Dresses and coats get a filled triangle with a bow; every other outfit gets two crossing
        // strokes. Those are open lines, so they are stroked directly and not passed to Fill.
        if (style_.outfit == Outfit::Dress || style_.outfit == Outfit::Coat) {
            cairo_move_to(cr_, -0.35, kNeckY);
            cairo_line_to(cr_, 0.35, kNeckY);
            cairo_line_to(cr_, 0, kNeckY + 0.4);
            cairo_close_path(cr_);
            Fill(style_.trim, style_.trim.Darker(0.5));
            EllipsePath(cr_, 0, kNeckY + 0.2, 0.17, 0.11);
            Fill(style_.accent, style_.accent.Darker(0.5));
        } else {
            cairo_move_to(cr_, -0.3, kNeckY);
            cairo_line_to(cr_, 0.15, kWaistY - 0.2);
            cairo_move_to(cr_, 0.3, kNeckY);
            cairo_line_to(cr_, -0.1, kWaistY - 0.35);
            SetColour(cr_, style_.trim);
            cairo_set_line_width(cr_, 0.18);
            cairo_stroke(cr_);
        }
    }
    // Sash.
    RoundedRect(cr_, -0.52, kWaistY - 0.18, 1.04, 0.22, 0.08);
    Fill(style_.accent, style_.accent.Darker(0.5));
}

// Each sleeve is one thick line from shoulder to hand, stroked twice: first wide and dark, then
// narrower in the dress colour, which leaves the dark rim as an outline.
void ChibiPainter::Arms(const ChibiPose& pose) {
    // Half the width of the sleeve. At 0.17 the strokes are 0.62 and 0.34 wide, leaving a rim of
    // 0.14 on each side.
    const double sleeveWide =
        style_.outfit == Outfit::Robe || style_.outfit == Outfit::Kimono ? 0.24 : 0.17;
    for (int side : {-1, 1}) {
        // The hand moves from beside the hip to above the shoulder.
        const double handX = side * (0.85 + 0.6 * pose.armsWide + 0.2 * pose.armsUp);
        const double handY = 1.65 - 1.5 * pose.armsUp;
        const double shoulderX = side * (kShoulderX - 0.05), shoulderY = kNeckY + 0.2;
        cairo_new_path(cr_);
        cairo_move_to(cr_, shoulderX, shoulderY);
        cairo_line_to(cr_, handX, handY);
        SetColour(cr_, style_.dress.Darker(0.6));
        // Round caps shape the shoulder and cuff. Nothing in this class sets the cap back, so
        // later open strokes such as the eyelids, mouth and goggle strap have round ends too.
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr_, sleeveWide * 2 + line_ * 2);
        cairo_stroke_preserve(cr_);
        SetColour(cr_, style_.dress.Lighter(0.1));
        cairo_set_line_width(cr_, sleeveWide * 2);
        cairo_stroke(cr_);
        // Without a fresh path, cairo_arc would add a line from the current point to the start of
        // the circle.
        cairo_new_path(cr_);
        cairo_arc(cr_, handX, handY, 0.17, 0, 2 * kPi);
        Fill(style_.skin, Colour::Hex(0x9A5A4A));
        if (pose.glowingHands) {
            GlowOrb(cr_, handX, handY, 0.55, style_.accent.Lighter(0.2), 0.35);
        }
    }
}

void ChibiPainter::Head(const ChibiPose& pose) {
    const Colour hair = style_.hair;
    const Colour shade =
        hair.Luma() > 0.75 ? hair.Mix(Colour::Hex(0x8C9CC8), 0.45) : hair.Darker(0.35);
    // The hair mass behind (front view) or covering (back view) the face.
    cairo_new_path(cr_);
    // How far the hair mass reaches down: 0.55 for short hair, 0.9 for a bob, 0.75 for the rest.
    const double bottom = style_.cut == HairCut::Short ? 0.55
                          : style_.cut == HairCut::Bob ? 0.9
                                                       : 0.75;
    cairo_move_to(cr_, -1.15, bottom);
    cairo_curve_to(cr_, -1.35, -0.9, -0.7, -1.4, 0, -1.4);
    cairo_curve_to(cr_, 0.7, -1.4, 1.35, -0.9, 1.15, bottom);
    cairo_curve_to(cr_, 0.6, bottom + 0.2, -0.6, bottom + 0.2, -1.15, bottom);
    cairo_close_path(cr_);
    Shade(hair.Lighter(0.1), shade, -1.4, bottom, HairLine());
    if (pose.back) {
        // Parting line and a shine on the back of the head.
        cairo_new_path(cr_);
        // With y pointing down, angles between pi and 2 pi lie on the upper half of a circle, so
        // this shine arches over the crown.
        cairo_arc(cr_, 0, -0.3, 0.75, kPi * 1.15, kPi * 1.85);
        SetColour(cr_, Colour{1, 1, 1, 0.35});
        cairo_set_line_width(cr_, 0.18);
        cairo_stroke(cr_);
        // Fringe draws the buns in the front view but is not called for the back view, so they are
        // repeated here with the same measurements.
        if (style_.cut == HairCut::Buns) {
            for (int side : {-1, 1}) {
                cairo_new_path(cr_);
                cairo_arc(cr_, side * 0.8, -1.05, 0.38, 0, 2 * kPi);
                Shade(hair.Lighter(0.15), shade, -1.4, -0.7, HairLine());
            }
        }
        return;
    }
    // The skin goes over the hair mass and leaves hair showing around it; Fringe later covers the
    // forehead.
    cairo_new_path(cr_);
    cairo_move_to(cr_, -0.88, -0.25);
    cairo_curve_to(cr_, -0.92, 0.45, -0.5, 0.9, 0, 0.95);
    cairo_curve_to(cr_, 0.5, 0.9, 0.92, 0.45, 0.88, -0.25);
    cairo_curve_to(cr_, 0.88, -1.0, -0.88, -1.0, -0.88, -0.25);
    cairo_close_path(cr_);
    Shade(style_.skin.Lighter(0.15), style_.skin, -0.6, 0.95, Colour::Hex(0x9A5A4A));
}

void ChibiPainter::Face(const ChibiPose& pose) {
    // Light hair would give lashes too faint to read, so above a luma of 0.6 they take a fixed
    // dark violet grey.
    const Colour lash = style_.hair.Luma() > 0.6 ? Colour::Hex(0x504860) : style_.hair.Darker(0.65);
    for (int side : {-1, 1}) {
        const double x = side * 0.38, y = 0.28;
        if (pose.face == Expression::Happy) {
            cairo_new_path(cr_);
            // An upward arch stands for a closed, smiling eye, and the continue skips iris, lid
            // and highlight.
            cairo_arc(cr_, x, y + 0.08, 0.18, kPi * 1.1, kPi * 1.9);
            SetColour(cr_, lash);
            cairo_set_line_width(cr_, 0.12);
            cairo_stroke(cr_);
            continue;
        }
        EllipsePath(cr_, x, y, 0.2, 0.27);
        FillWith(cr_,
                 LinearPattern(0, y - 0.27, 0, y + 0.27,
                               {{0, style_.eyes.Darker(0.6)}, {1, style_.eyes.Lighter(0.3)}}),
                 true);
        SetColour(cr_, lash);
        cairo_set_line_width(cr_, 0.08);
        cairo_stroke(cr_);
        cairo_new_path(cr_);
        // The upper lid is level unless the face is angry. Then side tilts it: the outer end rises
        // to y 0.0 and the inner end drops to 0.16, so both lids slope down towards the nose. The
        // lash colour set above is still in use.
        cairo_move_to(cr_, x - 0.24, y - 0.2 + (pose.face == Expression::Angry ? side * 0.08 : 0));
        cairo_line_to(cr_, x + 0.24, y - 0.2 - (pose.face == Expression::Angry ? side * 0.08 : 0));
        cairo_set_line_width(cr_, 0.13);
        cairo_stroke(cr_);
        // The offset is not multiplied by side, so both highlights sit at the upper left, as if
        // lit from one direction. They come last to stay on top of the iris and lid.
        EllipsePath(cr_, x - 0.06, y - 0.08, 0.07, 0.08);
        SetColour(cr_, Colour{1, 1, 1, 0.95});
        cairo_fill(cr_);
    }
    cairo_new_path(cr_);
    // Surprise and anger share a small open mouth. Other expressions get an arc on the lower half
    // of a circle, which curves as a smile.
    if (pose.face == Expression::Surprised || pose.face == Expression::Angry) {
        EllipsePath(cr_, 0, 0.72, 0.09, 0.1);
        SetColour(cr_, Colour::Hex(0xB04850));
        cairo_fill(cr_);
    } else {
        cairo_arc(cr_, 0, 0.62, 0.12, kPi * 0.2, kPi * 0.8);
        SetColour(cr_, Colour::Hex(0x8A3A3A));
        cairo_set_line_width(cr_, 0.07);
        cairo_stroke(cr_);
    }
    for (int side : {-1, 1}) {
        EllipsePath(cr_, side * 0.55, 0.58, 0.15, 0.07);
        SetColour(cr_, Colour::Hex(0xFF8090, 0.45));
        cairo_fill(cr_);
    }
}

// Adds the hair that falls in front of the face, so it has to follow Head and Face.
void ChibiPainter::Fringe(const ChibiPose& pose) {
    const Colour hair = style_.hair;
    const Colour shade =
        hair.Luma() > 0.75 ? hair.Mix(Colour::Hex(0x8C9CC8), 0.45) : hair.Darker(0.35);
    cairo_new_path(cr_);
    cairo_move_to(cr_, -1.05, 0.3);
    cairo_curve_to(cr_, -1.2, -0.9, -0.7, -1.38, 0, -1.38);
    cairo_curve_to(cr_, 0.7, -1.38, 1.2, -0.9, 1.05, 0.3);
    // Five locks of fringe, right to left.
    const double tips[] = {0.0, -0.05, 0.05, -0.08, 0.02};
    // The crown curve ends on the right, so the zigzag must run back to the left to close without
    // crossing itself. Each step goes up to a notch at -0.45 and down to a tip: the first is at x
    // 0.8, the last at -0.8. The loop count must match the size of tips.
    for (int i = 0; i < 5; ++i) {
        const double x = 0.8 - i * 0.4;
        cairo_line_to(cr_, x + 0.2, -0.45);
        cairo_line_to(cr_, x, tips[i]);
    }
    cairo_line_to(cr_, -1.05, 0.3);
    cairo_close_path(cr_);
    Shade(hair.Lighter(0.12), hair.Mix(shade, 0.4), -1.4, 0.2, HairLine());
    // Side locks.
    const double tip = LongHair(style_.cut) || style_.cut == HairCut::TwinTails ? 1.1 : 0.6;
    for (int side : {-1, 1}) {
        cairo_new_path(cr_);
        cairo_move_to(cr_, side * 0.8, -0.5);
        cairo_curve_to(cr_, side * 1.15, -0.3, side * 1.12, tip - 0.3, side * 1.0, tip);
        cairo_curve_to(cr_, side * 0.85, tip - 0.3, side * 0.82, 0.0, side * 0.8, -0.5);
        cairo_close_path(cr_);
        Shade(hair.Lighter(0.05), shade, -0.5, tip, HairLine());
    }
    cairo_new_path(cr_);
    cairo_arc(cr_, 0, -0.35, 0.72, kPi * 1.2, kPi * 1.45);
    SetColour(cr_, Colour{1, 1, 1, 0.45});
    cairo_set_line_width(cr_, 0.14);
    cairo_stroke(cr_);
    if (style_.cut == HairCut::Buns) {
        for (int side : {-1, 1}) {
            cairo_new_path(cr_);
            cairo_arc(cr_, side * 0.8, -1.05, 0.38, 0, 2 * kPi);
            Shade(hair.Lighter(0.15), shade, -1.4, -0.7, HairLine());
        }
    }
    (void)pose;
}

// Runs after all the head hair in both views, so what it draws rests on top. Veil, Hood and None
// add nothing.
void ChibiPainter::Headwear(const ChibiPose& pose) {
    const Colour accent = style_.accent;
    switch (style_.headwear) {
        case Headwear::Ribbon:
            for (int side : {-1, 1}) {
                cairo_save(cr_);
                // Both loops start from one knot right of centre, and the scale by side mirrors
                // the second loop about that knot, not about the head.
                cairo_translate(cr_, 0.55, -1.2);
                cairo_scale(cr_, side, 1);
                cairo_new_path(cr_);
                cairo_move_to(cr_, 0, 0);
                cairo_curve_to(cr_, 0.3, -0.5, 0.7, -0.3, 0.6, 0.05);
                cairo_curve_to(cr_, 0.55, 0.35, 0.25, 0.25, 0, 0);
                Fill(accent, accent.Darker(0.5));
                cairo_restore(cr_);
            }
            break;
        case Headwear::Goggles:
            cairo_new_path(cr_);
            cairo_move_to(cr_, -1.15, -0.6);
            cairo_curve_to(cr_, -0.5, -1.0, 0.5, -1.0, 1.15, -0.6);
            SetColour(cr_, Colour::Hex(0x5A3A28));
            cairo_set_line_width(cr_, 0.22);
            cairo_stroke(cr_);
            // The strap goes round the head and shows in both views, the lenses only from the
            // front.
            if (!pose.back) {
                for (int side : {-1, 1}) {
                    cairo_new_path(cr_);
                    cairo_arc(cr_, side * 0.4, -0.85, 0.24, 0, 2 * kPi);
                    Fill(Colour::Hex(0x9FE0F0), Colour::Hex(0x3A2818));
                }
            }
            break;
        case Headwear::MapleClip:
            cairo_new_path(cr_);
            StarPath(cr_, -0.8, -0.85, 0.38, 0.17, 5, -0.3);
            Fill(Colour::Hex(0xE84A28), Colour::Hex(0x601810));
            break;
        case Headwear::Crown:
            cairo_new_path(cr_);
            cairo_move_to(cr_, -0.5, -1.25);
            cairo_line_to(cr_, -0.55, -1.7);
            cairo_line_to(cr_, -0.25, -1.45);
            cairo_line_to(cr_, 0, -1.8);
            cairo_line_to(cr_, 0.25, -1.45);
            cairo_line_to(cr_, 0.55, -1.7);
            cairo_line_to(cr_, 0.5, -1.25);
            cairo_close_path(cr_);
            Fill(palette::kGold, palette::kGold.Darker(0.6));
            break;
        case Headwear::Horns:
            for (int side : {-1, 1}) {
                cairo_new_path(cr_);
                cairo_move_to(cr_, side * 0.4, -1.25);
                cairo_line_to(cr_, side * 0.85, -1.9);
                cairo_line_to(cr_, side * 0.75, -1.15);
                cairo_close_path(cr_);
                Fill(palette::kGold.Lighter(0.3), style_.trim.Darker(0.5));
            }
            break;
        case Headwear::Bonnet:
            cairo_new_path(cr_);
            cairo_move_to(cr_, -1.1, -0.75);
            cairo_curve_to(cr_, -1.0, -1.7, 1.0, -1.7, 1.1, -0.75);
            cairo_close_path(cr_);
            Fill(style_.dress, style_.dress.Darker(0.6));
            cairo_new_path(cr_);
            StarPath(cr_, 0.7, -1.15, 0.36, 0.26, 8, 0);
            Fill(style_.trim, style_.trim.Darker(0.6));
            break;
        case Headwear::Ears:
            for (int side : {-1, 1}) {
                cairo_save(cr_);
                cairo_translate(cr_, side * 0.45, -1.2);
                // LeafPath is turned a quarter circle to point up, and the extra 0.3 radians tips
                // each ear outwards.
                cairo_rotate(cr_, side * 0.3 - kPi / 2);
                LeafPath(cr_, 1.3, 0.32);
                Fill(style_.hair.Lighter(0.3), HairLine());
                cairo_restore(cr_);
            }
            break;
        case Headwear::Lantern:
        case Headwear::Snowflake:
            cairo_new_path(cr_);
            cairo_arc(cr_, 0.8, -0.95, 0.25, 0, 2 * kPi);
            // Lantern and snowflake are the same disc and differ only in fill.
            Fill(style_.headwear == Headwear::Lantern ? accent : Colour::Hex(0xF0F8FF),
                 accent.Darker(0.5));
            break;
        case Headwear::Veil:
            break;
        case Headwear::Hood:
        case Headwear::None:
        default:
            break;
    }
}

// Moves the origin to the right hand, using the sums from Arms with side equal to 1, so every prop
// below is drawn relative to the hand.
void ChibiPainter::HeldProp(const ChibiPose& pose) {
    const double x = 0.85 + 0.6 * pose.armsWide + 0.2 * pose.armsUp;
    const double y = 1.65 - 1.5 * pose.armsUp;
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    switch (style_.prop) {
        case Prop::Bow:
            cairo_new_path(cr_);
            cairo_arc(cr_, -0.2, 0, 1.0, -1.2, 1.2);
            SetColour(cr_, Colour::Hex(0x6A3A20));
            cairo_set_line_width(cr_, 0.16);
            cairo_stroke(cr_);
            break;
        case Prop::Lantern:
            RoundedRect(cr_, -0.22, 0.1, 0.44, 0.6, 0.2);
            FillWith(cr_,
                     RadialPattern(0, 0.4, 0.4, {{0, Colour::Hex(0xFFF8C8)}, {1, style_.accent}}),
                     true);
            SetColour(cr_, style_.accent.Darker(0.5));
            cairo_set_line_width(cr_, line_);
            cairo_stroke(cr_);
            break;
        case Prop::Flask:
            cairo_new_path(cr_);
            cairo_move_to(cr_, -0.08, -0.1);
            cairo_line_to(cr_, 0.08, -0.1);
            cairo_line_to(cr_, 0.3, 0.45);
            cairo_line_to(cr_, -0.3, 0.45);
            cairo_close_path(cr_);
            Fill(style_.accent, style_.accent.Darker(0.5));
            break;
        case Prop::Fan:
            cairo_new_path(cr_);
            cairo_move_to(cr_, 0, 0);
            // The arc starts with a line from the hand, the current point, and closing the path
            // returns there, which makes a wedge opening upwards.
            cairo_arc(cr_, 0, 0, 0.8, -kPi * 0.85, -kPi * 0.15);
            cairo_close_path(cr_);
            Fill(Colour::Hex(0xB0C8FF), palette::kGold.Darker(0.3));
            break;
        case Prop::Book:
            RoundedRect(cr_, -0.3, -0.1, 0.6, 0.45, 0.05);
            Fill(Colour::Hex(0xB02A30), Colour::Hex(0x501010));
            break;
        case Prop::Kite:
            cairo_new_path(cr_);
            cairo_move_to(cr_, 0.6, -1.2);
            cairo_line_to(cr_, 1.0, -0.7);
            cairo_line_to(cr_, 0.6, -0.1);
            cairo_line_to(cr_, 0.2, -0.7);
            cairo_close_path(cr_);
            Fill(style_.accent, style_.accent.Darker(0.5));
            // Fill has emptied the path, so the string starts cleanly here. It joins the hand to
            // the kite's lower tip.
            cairo_move_to(cr_, 0, 0);
            cairo_line_to(cr_, 0.6, -0.1);
            SetColour(cr_, Colour::Hex(0xF0F0F0));
            cairo_set_line_width(cr_, 0.05);
            cairo_stroke(cr_);
            break;
        case Prop::Wrench:
            cairo_new_path(cr_);
            cairo_move_to(cr_, 0, 0.1);
            cairo_line_to(cr_, 0.5, -0.6);
            SetColour(cr_, Colour::Hex(0x80808C));
            cairo_set_line_width(cr_, 0.16);
            cairo_stroke(cr_);
            // The stroke above cleared the path, so this circle gets no line joining it to the
            // handle.
            cairo_arc(cr_, 0.55, -0.65, 0.18, 0, 2 * kPi);
            Fill(Colour::Hex(0xA8A8B4), Colour::Hex(0x404048));
            break;
        // Bell and wand share one drawing, a gold rod topped by a ball.
        case Prop::Bell:
        case Prop::Wand:
            cairo_new_path(cr_);
            cairo_move_to(cr_, 0, 0.2);
            cairo_line_to(cr_, 0, -0.8);
            SetColour(cr_, palette::kGold.Darker(0.2));
            cairo_set_line_width(cr_, 0.1);
            cairo_stroke(cr_);
            cairo_arc(cr_, 0, -0.85, 0.2, 0, 2 * kPi);
            Fill(palette::kGold, palette::kGold.Darker(0.6));
            break;
        case Prop::None:
        default:
            break;
    }
    cairo_restore(cr_);
}

}  // namespace imagegen
