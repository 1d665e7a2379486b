/*
 * Draws a head-and-shoulders figure with cairo as stacked vector layers, each painted over the
 * last. Paint sets the order, from wings at the back to headwear at the front, and a style record
 * picks the variant and colours used in each layer. Most parts lay down a path and pass it to
 * FillOutlined or FillShaded, which fill it, stroke its edge and leave the path empty for the next
 * shape. Coordinates are small figure units centred on x = 0 with y growing downwards, so the
 * transform already set on the context decides the final size.
 */
#include <cmath>

#include "tools/datagen/images/BustPainter.h"
#include "tools/datagen/images/Shapes.h"

namespace imagegen {
namespace {

// Stroke width in figure units, not pixels. Cairo applies the current transform to it when
// stroking, so outlines scale with the figure.
constexpr double kLine = 0.045;
// The torso, collars and neck all measure from these heights, so moving one shifts several
// garments together. Some lower points, such as the collar tips at 2.85, are plain numbers and
// will not follow.
constexpr double kNeckY = 1.3;
constexpr double kShoulderY = 1.78;
constexpr double kBottom = 3.8;

// Traces the outline from the left of the neck down to the hem, across, and back up. The right
// side repeats the left curves with x negated and control points in reverse order, so an edit to
// one side needs the same edit on the other. Width is a half-width before flare: 1.3 gives
// shoulders at 1.4 and a hem at 1.6.
void TorsoPath(cairo_t* cr, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.3, kNeckY);
    cairo_curve_to(cr, -0.5, kShoulderY - 0.3, -width, kShoulderY - 0.25, -width - 0.1,
                   kShoulderY + 0.35);
    cairo_curve_to(cr, -width - 0.2, 2.6, -width - 0.25, 3.3, -width - 0.3, kBottom);
    cairo_line_to(cr, width + 0.3, kBottom);
    cairo_curve_to(cr, width + 0.25, 3.3, width + 0.2, 2.6, width + 0.1, kShoulderY + 0.35);
    cairo_curve_to(cr, width, kShoulderY - 0.25, 0.5, kShoulderY - 0.3, 0.3, kNeckY);
    cairo_close_path(cr);
}

// Builds both loops as separate closed subpaths that start and end at the knot (cx, cy), so one
// fill and stroke paints the whole bow. Size is a scale, not a width: at 0.32 the outer anchor of
// each loop lies 1.2 * 0.32 = 0.384 from the knot.
void BowPath(cairo_t* cr, double cx, double cy, double size) {
    cairo_new_path(cr);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * size * 0.6, cy - size * 0.9, cx + side * size * 1.3,
                       cy - size * 0.5, cx + side * size * 1.2, cy + size * 0.1);
        cairo_curve_to(cr, cx + side * size * 1.1, cy + size * 0.6, cx + side * size * 0.5,
                       cy + size * 0.45, cx, cy);
        cairo_close_path(cr);
    }
}

}  // namespace

BustPainter::BustPainter(cairo_t* cr, const FigureStyle& style)
    : cr_(cr), style_(style), line_(kLine) {}

// Very light hair is mixed with a fixed blue-grey, since plain darkening would make white or
// silver hair look dull. HairLine switches at the same 0.75 luma, so keep the two thresholds equal
// or shade and outline will disagree for hair in between.
Colour BustPainter::HairShade() const {
    if (style_.hair.Luma() > 0.75) {
        return style_.hair.Mix(Colour::Hex(0x8C9CC8), 0.45);
    }
    return style_.hair.Darker(0.35);
}

Colour BustPainter::HairLine() const {
    if (style_.hair.Luma() > 0.75) {
        return Colour::Hex(0x5A6088);
    }
    return style_.hair.Darker(0.7);
}

Colour BustPainter::SkinLine() const {
    return Colour::Hex(0x9A5A4A);
}

// Expects a finished path and consumes it. The fill must preserve the path because the stroke
// needs it, and the stroke goes second so the fill does not cover the inner half of the line.
void BustPainter::FillOutlined(const Colour& fill, const Colour& outline) {
    SetColour(cr_, fill);
    cairo_fill_preserve(cr_);
    SetColour(cr_, outline);
    cairo_set_line_width(cr_, line_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
}

// Same contract as FillOutlined, but with a vertical gradient from y0 to y1. These are coordinates
// in the current user space, not fractions of the shape, so a shape that moves needs its gradient
// range moved too.
void BustPainter::FillShaded(const Colour& top, const Colour& bottom, double y0, double y1,
                             const Colour& outline) {
    FillWith(cr_, LinearPattern(0, y0, 0, y1, {{0, top}, {1, bottom}}), true);
    SetColour(cr_, outline);
    cairo_set_line_width(cr_, line_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
}

// The call order is the depth order, so moving a line changes what hides what. Expression goes
// just to the facial features, while clothes, hair and headwear look the same for every mood.
void BustPainter::Paint(Expression expression) {
    Wings();
    HeadwearBehind();
    BackHair();
    Body();
    // Comes after Body because the neck reaches below the torso's top edge: its curved base dips
    // to about 1.56 while the torso starts at 1.3. Painted first, that overlap would vanish under
    // the dress.
    Neck();
    Face();
    Blush(expression);
    Eyes(expression);
    Brows(expression);
    Mouth(expression);
    SideLocks();
    FrontHair();
    Headwear();
}

// Both sides share one set of shapes drawn towards positive x, and the transform mirrors them for
// the left. Wings here names both this method and a type; before :: the compiler looks up types
// and namespaces, not functions, so the case labels still resolve.
void BustPainter::Wings() {
    const Colour wing = style_.wingColour;
    const Colour edge = wing.Darker(0.35).WithAlpha(0.9);
    cairo_save(cr_);
    for (int side : {-1, 1}) {
        cairo_save(cr_);
        // Translate has to come before the mirroring scale. With the order swapped, the left
        // offset of -0.9 would itself be flipped to +0.9 and both wings would sprout on the right.
        cairo_translate(cr_, side * 0.9, 1.9);
        cairo_scale(cr_, side, 1);
        switch (style_.wings) {
            case Wings::Leaf:
            case Wings::Firefly:
                for (int i = 0; i < 2; ++i) {
                    cairo_save(cr_);
                    // Negative angles lift the tip, as y points down. The first, longer leaf rises
                    // and the second droops slightly.
                    cairo_rotate(cr_, i == 0 ? -0.65 : 0.15);
                    LeafPath(cr_, i == 0 ? 2.3 : 1.7, i == 0 ? 0.7 : 0.5);
                    // The gradient length stays 2.3 for both leaves, so the 1.7 leaf shows roughly
                    // the first three quarters of the blend.
                    FillWith(cr_, LinearPattern(0, 0, 2.3, 0, {{0, wing.Lighter(0.3)}, {1, wing}}),
                             true);
                    SetColour(cr_, edge);
                    cairo_set_line_width(cr_, line_ * 0.8);
                    cairo_stroke(cr_);
                    // The previous stroke emptied the path, so this starts a fresh centre vein. It
                    // ends 0.2 short of the leaf length and reuses the line width set above.
                    cairo_move_to(cr_, 0.1, 0);
                    cairo_line_to(cr_, i == 0 ? 2.1 : 1.5, 0);
                    SetColour(cr_, edge.WithAlpha(0.5));
                    cairo_stroke(cr_);
                    if (style_.wings == Wings::Firefly) {
                        for (int k = 0; k < 4; ++k) {
                            // Places orbs at x = 0.5, 0.9, 1.3 and 1.7, alternating above and
                            // below the vein. This runs per leaf and per side, giving 16 in total.
                            GlowOrb(cr_, 0.5 + k * 0.4, (k % 2 ? 0.15 : -0.18), 0.14,
                                    style_.accent.WithAlpha(0.9));
                        }
                    }
                    cairo_restore(cr_);
                }
                break;
            case Wings::Feather:
                for (int i = 0; i < 5; ++i) {
                    cairo_save(cr_);
                    // Fans five feathers from -0.9 to 0.22 radians while their length falls from
                    // 2.9 to 1.7. Later, shorter feathers overlap the earlier ones.
                    cairo_rotate(cr_, -0.9 + i * 0.28);
                    LeafPath(cr_, 2.9 - i * 0.3, 0.32);
                    FillWith(
                        cr_,
                        LinearPattern(0, 0, 3, 0, {{0, wing.Darker(0.1)}, {1, wing.Lighter(0.4)}}),
                        true);
                    SetColour(cr_, edge);
                    cairo_set_line_width(cr_, line_ * 0.7);
                    cairo_stroke(cr_);
                    cairo_restore(cr_);
                }
                break;
            case Wings::Crystal:
                for (int i = 0; i < 3; ++i) {
                    cairo_save(cr_);
                    cairo_rotate(cr_, -0.8 + i * 0.45);
                    // Shards measure 2.4, 1.95 and 1.5. Their widest point sits at 40% of the
                    // length, so a longer shard keeps the same proportions along its axis.
                    const double len = 2.4 - i * 0.45;
                    cairo_new_path(cr_);
                    cairo_move_to(cr_, 0, 0);
                    cairo_line_to(cr_, len * 0.4, -0.3);
                    cairo_line_to(cr_, len, 0);
                    cairo_line_to(cr_, len * 0.4, 0.3);
                    cairo_close_path(cr_);
                    // This gradient runs across the shard rather than along it, giving a bright
                    // upper facet and a darker lower one.
                    FillWith(cr_,
                             LinearPattern(
                                 0, -0.3, 0, 0.3,
                                 {{0, Colour{1, 1, 1, 0.85}}, {0.5, wing}, {1, wing.Darker(0.2)}}),
                             true);
                    SetColour(cr_, Colour{1, 1, 1, 0.9});
                    cairo_set_line_width(cr_, line_ * 0.7);
                    cairo_stroke(cr_);
                    cairo_restore(cr_);
                }
                break;
            case Wings::Ghost:
                // Unlike the other styles this one is not mirrored, so the left pass draws
                // nothing.
                if (side == 1) {
                    // The ghost companion that floats at her shoulder.
                    cairo_new_path(cr_);
                    // Adds to the shoulder offset, putting the local origin at (0.45, 2.2) in
                    // figure units. The restore at the end of the pass undoes it.
                    cairo_translate(cr_, -0.45, 0.3);
                    cairo_move_to(cr_, 0.6, -0.9);
                    cairo_curve_to(cr_, 0.6, -1.9, 2.0, -1.9, 2.0, -0.9);
                    cairo_curve_to(cr_, 2.0, -0.2, 1.7, 0.2, 1.9, 0.6);
                    cairo_curve_to(cr_, 1.4, 0.4, 1.0, 0.1, 0.6, -0.9);
                    FillWith(cr_,
                             RadialPattern(1.3, -1.0, 1.3, {{0, Colour{1, 1, 1, 0.95}}, {1, wing}}),
                             true);
                    SetColour(cr_, edge);
                    cairo_set_line_width(cr_, line_ * 0.8);
                    cairo_stroke(cr_);
                    for (double ex : {1.05, 1.5}) {
                        EllipsePath(cr_, ex, -1.05, 0.07, 0.11);
                        SetColour(cr_, Colour::Hex(0x303860));
                        cairo_fill(cr_);
                    }
                }
                break;
            case Wings::Shawl:
                // One closed ribbon: the first two curves form the outer edge down to the tip at
                // (2.4, 2.4), and the next two return along the inner edge.
                cairo_new_path(cr_);
                cairo_move_to(cr_, -0.2, -0.5);
                cairo_curve_to(cr_, 1.2, -2.6, 3.2, -1.2, 2.2, 0.8);
                cairo_curve_to(cr_, 1.8, 1.6, 2.6, 2.0, 2.4, 2.4);
                cairo_curve_to(cr_, 1.8, 1.8, 1.2, 1.6, 1.6, 0.6);
                cairo_curve_to(cr_, 2.2, -0.6, 1.2, -1.6, 0.0, -0.1);
                cairo_close_path(cr_);
                FillWith(cr_,
                         LinearPattern(0, -2, 2, 2,
                                       {{0, wing.WithAlpha(0.9)}, {1, style_.trim.WithAlpha(0.6)}}),
                         true);
                SetColour(cr_, style_.trim.Darker(0.2));
                cairo_set_line_width(cr_, line_ * 0.7);
                cairo_stroke(cr_);
                break;
            case Wings::None:
            default:
                break;
        }
        // A break leaves just the switch, so this restore pairs with its save for every style,
        // including None. It drops the offset and mirroring before the next side.
        cairo_restore(cr_);
    }
    cairo_restore(cr_);
}

void BustPainter::Neck() {
    cairo_new_path(cr_);
    cairo_move_to(cr_, -0.26, 0.7);
    cairo_line_to(cr_, -0.28, kNeckY + 0.15);
    cairo_curve_to(cr_, -0.1, kNeckY + 0.3, 0.1, kNeckY + 0.3, 0.28, kNeckY + 0.15);
    cairo_line_to(cr_, 0.26, 0.7);
    cairo_close_path(cr_);
    // Darker at the top, so the skin reads as shaded beneath the chin and reaches its plain colour
    // at the neckline.
    FillShaded(style_.skin.Darker(0.12), style_.skin, 0.8, kNeckY, SkinLine());
}

// Robe and Kimono get a broader torso, while Hakama keeps 1.3 although it shares their collar.
// Outfit details go on afterwards so that they sit over the torso fill.
void BustPainter::Body() {
    const double width =
        style_.outfit == Outfit::Robe || style_.outfit == Outfit::Kimono ? 1.45 : 1.3;
    TorsoPath(cr_, width);
    FillShaded(style_.dress.Lighter(0.1), style_.dress.Darker(0.25), kShoulderY, kBottom,
               style_.dress.Darker(0.65));
    Outfit();
}

// Details are painted from the bottom layer up within each case. There is no default, so an outfit
// without a case shows the plain torso from Body.
void BustPainter::Outfit() {
    const Colour trim = style_.trim;
    const Colour trimLine = trim.Darker(0.55);
    const Colour accent = style_.accent;
    switch (style_.outfit) {
        case Outfit::Dress: {
            for (int side : {-1, 1}) {
                EllipsePath(cr_, side * 1.3, kShoulderY + 0.25, 0.42, 0.36);
                FillShaded(style_.dress.Lighter(0.3), style_.dress, kShoulderY - 0.1,
                           kShoulderY + 0.6, style_.dress.Darker(0.6));
                cairo_new_path(cr_);
                cairo_move_to(cr_, side * 0.05, kNeckY + 0.22);
                cairo_curve_to(cr_, side * 0.5, kNeckY + 0.1, side * 0.95, kNeckY + 0.45,
                               side * 0.85, kNeckY + 0.85);
                cairo_curve_to(cr_, side * 0.5, kNeckY + 0.95, side * 0.2, kNeckY + 0.7,
                               side * 0.05, kNeckY + 0.22);
                FillOutlined(trim, trimLine);
            }
            // Drawn after both collar halves so the loops lie over their inner edges and cover the
            // space between them.
            BowPath(cr_, 0, kNeckY + 0.45, 0.32);
            FillOutlined(accent, accent.Darker(0.55));
            break;
        }
        case Outfit::Kimono:
        case Outfit::Robe:
        case Outfit::Hakama: {
            // Two collar bands meeting in a V, the wearer's left over her right.
            const Colour band = trim;
            for (int side : {1, -1}) {
                cairo_new_path(cr_);
                cairo_move_to(cr_, side * 0.3, kNeckY - 0.05);
                cairo_line_to(cr_, side * 0.6, kNeckY + 0.08);
                // This works out to -0.08 * side, and the next point is -0.28 * side. Both lie
                // past the centre line, so each band crosses to the opposite side and the two form
                // the V. Their ends at 2.85 are then covered by the waist piece.
                cairo_line_to(cr_, side * 0.22 - side * 0.3, 2.85);
                cairo_line_to(cr_, -side * 0.28, 2.85);
                cairo_close_path(cr_);
                FillOutlined(band, band.Darker(0.55));
            }
            if (style_.outfit == Outfit::Hakama) {
                cairo_new_path(cr_);
                // Starts wider than the torso hem, 1.7 against 1.6, and runs 0.1 below kBottom, so
                // the torso does not show around the skirt.
                cairo_move_to(cr_, -1.7, 2.9);
                cairo_curve_to(cr_, -0.6, 2.8, 0.6, 2.8, 1.7, 2.9);
                cairo_line_to(cr_, 1.9, kBottom + 0.1);
                cairo_line_to(cr_, -1.9, kBottom + 0.1);
                cairo_close_path(cr_);
                FillShaded(trim, trim.Darker(0.3), 3.0, kBottom, trim.Darker(0.65));
                BowPath(cr_, 0.0, 2.93, 0.2);
                FillOutlined(accent, accent.Darker(0.5));
            } else {
                cairo_new_path(cr_);
                // The sash ends reach 1.75 to 1.8, matching or passing the hem half-width of 1.45
                // + 0.3 = 1.75, so the band spans the full silhouette.
                cairo_move_to(cr_, -1.75, 2.8);
                cairo_curve_to(cr_, -0.6, 2.7, 0.6, 2.7, 1.75, 2.8);
                cairo_line_to(cr_, 1.8, 3.25);
                cairo_curve_to(cr_, 0.6, 3.15, -0.6, 3.15, -1.8, 3.25);
                cairo_close_path(cr_);
                FillOutlined(accent, accent.Darker(0.5));
            }
            break;
        }
        case Outfit::Coat: {
            // The pale shirt front goes first; the lapels then overlap its slanted edges and leave
            // a narrowing wedge visible.
            cairo_new_path(cr_);
            cairo_move_to(cr_, -0.3, kNeckY + 0.05);
            cairo_line_to(cr_, 0.3, kNeckY + 0.05);
            cairo_line_to(cr_, 0, 2.7);
            cairo_close_path(cr_);
            FillOutlined(Colour::Hex(0xF8F8F4), Colour::Hex(0x807870));
            for (int side : {-1, 1}) {
                cairo_new_path(cr_);
                cairo_move_to(cr_, side * 0.3, kNeckY);
                cairo_line_to(cr_, side * 0.75, kNeckY + 0.15);
                // Stepping in to 0.5 and back out to 0.62 cuts the notch in the lapel.
                cairo_line_to(cr_, side * 0.5, kNeckY + 0.7);
                cairo_line_to(cr_, side * 0.62, kNeckY + 0.85);
                cairo_line_to(cr_, side * 0.02, 2.75);
                cairo_close_path(cr_);
                FillOutlined(trim, trimLine);
                cairo_new_path(cr_);
                cairo_arc(cr_, side * 0.35, 3.05, 0.07, 0, 2 * kPi);
                FillOutlined(accent, accent.Darker(0.5));
            }
            BowPath(cr_, 0, kNeckY + 0.3, 0.2);
            FillOutlined(accent, accent.Darker(0.5));
            break;
        }
    }
}

// The veil is split from Headwear because it must lie behind hair and body. It widens to 2.2 at
// the bottom, beyond the broadest torso hem of 1.75, so it stays visible on both sides. The fill
// is translucent, letting wings painted earlier show through.
void BustPainter::HeadwearBehind() {
    if (style_.headwear == Headwear::Veil) {
        cairo_new_path(cr_);
        cairo_move_to(cr_, -1.3, -0.8);
        cairo_curve_to(cr_, -1.0, -1.8, 1.0, -1.8, 1.3, -0.8);
        cairo_curve_to(cr_, 1.9, 0.8, 2.1, 2.6, 2.2, kBottom);
        cairo_line_to(cr_, -2.2, kBottom);
        cairo_curve_to(cr_, -2.1, 2.6, -1.9, 0.8, -1.3, -0.8);
        cairo_close_path(cr_);
        FillShaded(Colour{1, 1, 1, 0.55}, style_.dress.WithAlpha(0.35), -1.5, kBottom,
                   style_.trim.Darker(0.4).WithAlpha(0.5));
    }
}

// Paints what sits on top of the hair. Veil is an empty case here since HeadwearBehind has already
// drawn it.
void BustPainter::Headwear() {
    const Colour accent = style_.accent;
    const Colour trim = style_.trim;
    switch (style_.headwear) {
        case Headwear::Ribbon:
            BowPath(cr_, 0.55, -1.15, 0.42);
            FillOutlined(accent, accent.Darker(0.55));
            cairo_new_path(cr_);
            // The knot shares the bow's centre and comes second, hiding the point where the loops
            // meet.
            cairo_arc(cr_, 0.55, -1.15, 0.1, 0, 2 * kPi);
            FillOutlined(accent.Lighter(0.2), accent.Darker(0.55));
            break;
        case Headwear::Goggles:
            cairo_new_path(cr_);
            cairo_move_to(cr_, -1.15, -0.55);
            cairo_curve_to(cr_, -0.6, -0.92, 0.6, -0.92, 1.15, -0.55);
            cairo_line_to(cr_, 1.15, -0.35);
            cairo_curve_to(cr_, 0.6, -0.72, -0.6, -0.72, -1.15, -0.35);
            cairo_close_path(cr_);
            FillOutlined(Colour::Hex(0x6A4A30), Colour::Hex(0x302018));
            for (int side : {-1, 1}) {
                // cairo_arc draws a line from any current point to the start of the arc, so each
                // circle begins with an empty path.
                cairo_new_path(cr_);
                cairo_arc(cr_, side * 0.42, -0.78, 0.26, 0, 2 * kPi);
                FillOutlined(accent, Colour::Hex(0x403020));
                cairo_new_path(cr_);
                // The lens radius is 0.17 inside a 0.26 disc, leaving a 0.09 ring of accent colour
                // as the rim.
                cairo_arc(cr_, side * 0.42, -0.78, 0.17, 0, 2 * kPi);
                FillWith(cr_,
                         LinearPattern(0, -1.0, 0, -0.6,
                                       {{0, Colour::Hex(0xD8F8FF)}, {1, Colour::Hex(0x4AA0B0)}}));
                cairo_new_path(cr_);
                // The -0.06 shift is not multiplied by side, so both glints fall on the left of
                // their lens as if lit from one direction.
                cairo_arc(cr_, side * 0.42 - 0.06, -0.85, 0.05, 0, 2 * kPi);
                SetColour(cr_, Colour{1, 1, 1, 0.9});
                cairo_fill(cr_);
            }
            break;
        case Headwear::MapleClip:
            cairo_save(cr_);
            cairo_translate(cr_, -0.78, -0.78);
            // Rotating after the translate tilts the clip about its own centre; the other way
            // round it would swing around the figure's origin.
            cairo_rotate(cr_, -0.3);
            cairo_new_path(cr_);
            StarPath(cr_, 0, 0, 0.36, 0.16, 5, 0);
            FillOutlined(accent.Mix(Colour::Hex(0xE03020), 0.5), Colour::Hex(0x601810));
            cairo_restore(cr_);
            break;
        case Headwear::Crown:
            cairo_new_path(cr_);
            cairo_move_to(cr_, -0.55, -1.2);
            cairo_line_to(cr_, -0.6, -1.6);
            cairo_line_to(cr_, -0.3, -1.38);
            cairo_line_to(cr_, 0, -1.72);
            cairo_line_to(cr_, 0.3, -1.38);
            cairo_line_to(cr_, 0.6, -1.6);
            cairo_line_to(cr_, 0.55, -1.2);
            // Closes the crown with a slightly raised base curve, so it appears to wrap around the
            // head.
            cairo_curve_to(cr_, 0.2, -1.28, -0.2, -1.28, -0.55, -1.2);
            cairo_close_path(cr_);
            FillShaded(palette::kGold.Lighter(0.4), palette::kGold.Darker(0.2), -1.7, -1.2,
                       palette::kGold.Darker(0.6));
            cairo_new_path(cr_);
            cairo_arc(cr_, 0, -1.38, 0.09, 0, 2 * kPi);
            FillOutlined(style_.trim, style_.trim.Darker(0.5));
            break;
        case Headwear::Horns:
            for (int side : {-1, 1}) {
                cairo_new_path(cr_);
                cairo_move_to(cr_, side * 0.45, -1.25);
                cairo_curve_to(cr_, side * 0.55, -1.6, side * 0.75, -1.75, side * 0.9, -1.8);
                cairo_curve_to(cr_, side * 0.85, -1.55, side * 0.8, -1.35, side * 0.75, -1.15);
                cairo_close_path(cr_);
                FillShaded(palette::kGold.Lighter(0.5), trim, -1.8, -1.15, trim.Darker(0.6));
            }
            break;
        case Headwear::Bonnet: {
            cairo_new_path(cr_);
            cairo_move_to(cr_, -1.1, -0.7);
            // Two curves share the end points at (1.1, -0.7) and (-1.1, -0.7). The outer peaks
            // near -1.38 and the inner near -0.93, which leaves a crescent about 0.45 thick in the
            // middle.
            cairo_curve_to(cr_, -1.0, -1.6, 1.0, -1.6, 1.1, -0.7);
            cairo_curve_to(cr_, 0.6, -1.0, -0.6, -1.0, -1.1, -0.7);
            cairo_close_path(cr_);
            FillShaded(style_.dress.Lighter(0.2), style_.dress.Darker(0.2), -1.5, -0.8,
                       style_.dress.Darker(0.6));
            // A brass gear on the side.
            cairo_new_path(cr_);
            // The two radii, 0.34 and 0.26, are close together, so the star shape reads as short
            // gear teeth rather than spikes.
            StarPath(cr_, 0.75, -1.1, 0.34, 0.26, 8, 0.2);
            FillOutlined(trim, trim.Darker(0.6));
            cairo_new_path(cr_);
            cairo_arc(cr_, 0.75, -1.1, 0.12, 0, 2 * kPi);
            FillOutlined(style_.accent, trim.Darker(0.6));
            break;
        }
        case Headwear::Ears:
            for (int side : {-1, 1}) {
                cairo_save(cr_);
                cairo_translate(cr_, side * 0.45, -1.2);
                // The quarter turn points the leaf's x axis upwards, and 0.25 * side leans each
                // ear outwards. The inner ear reuses this transform, so it stays aligned with the
                // outer one.
                cairo_rotate(cr_, side * 0.25 - kPi / 2);
                LeafPath(cr_, 1.4, 0.32);
                FillOutlined(style_.hair.Lighter(0.3), HairLine());
                LeafPath(cr_, 1.1, 0.14);
                SetColour(cr_, Colour::Hex(0xF8C8D8));
                cairo_fill(cr_);
                cairo_restore(cr_);
            }
            break;
        case Headwear::Snowflake:
        case Headwear::Lantern: {
            cairo_save(cr_);
            cairo_translate(cr_, 0.82, -0.9);
            if (style_.headwear == Headwear::Snowflake) {
                cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
                for (int i = 0; i < 6; ++i) {
                    // Cairo fixes path points under the transform active when they are added, and
                    // restore does not discard the path. The six arms therefore collect into one
                    // path, 60 degrees apart, ready to be stroked together.
                    cairo_save(cr_);
                    cairo_rotate(cr_, i * kPi / 3);
                    cairo_move_to(cr_, 0, 0);
                    cairo_line_to(cr_, 0, -0.36);
                    cairo_move_to(cr_, 0, -0.2);
                    cairo_line_to(cr_, 0.1, -0.3);
                    cairo_move_to(cr_, 0, -0.2);
                    cairo_line_to(cr_, -0.1, -0.3);
                    cairo_restore(cr_);
                }
                SetColour(cr_, trim.Darker(0.3));
                cairo_set_line_width(cr_, 0.11);
                // The same path is stroked twice: 0.11 wide in the dark colour, then 0.06 in the
                // pale one, leaving a rim of 0.025 on each side. The first stroke must preserve
                // the path or the second would draw nothing.
                cairo_stroke_preserve(cr_);
                SetColour(cr_, Colour::Hex(0xF0F8FF));
                cairo_set_line_width(cr_, 0.06);
                cairo_stroke(cr_);
            } else {
                RoundedRect(cr_, -0.2, -0.3, 0.4, 0.55, 0.18);
                FillWith(cr_, RadialPattern(0, 0, 0.4, {{0, Colour::Hex(0xFFF4C0)}, {1, accent}}),
                         true);
                SetColour(cr_, accent.Darker(0.55));
                cairo_set_line_width(cr_, line_ * 0.8);
                cairo_stroke(cr_);
            }
            cairo_restore(cr_);
            break;
        }
        case Headwear::Hood:
        case Headwear::Veil:
        case Headwear::None:
        default:
            break;
    }
}

}  // namespace imagegen
