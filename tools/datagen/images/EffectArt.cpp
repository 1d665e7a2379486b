/*
 * Paints the effect sprites: sparks, explosions, smoke, rings, sigils, clouds, leaves, feathers
 * and bomb frames. PaintEffect picks one painter by the recipe's art value and hands on the
 * canvas's Cairo context; variant and variant2 then choose a colour, a design or a frame,
 * depending on the painter. Animated sheets go through ForEachFrame, which turns a running frame
 * number into a clipped cell with its origin in the middle. Painters that use random numbers draw
 * them from the shared generator, so the number and order of those draws affect whatever is
 * painted with it afterwards. Where a picture must be faint as a whole, it is drawn into a Cairo
 * group first.
 */
#include <cmath>

#include "tools/datagen/images/ImageTable.h"
#include "tools/datagen/images/Painters.h"
#include "tools/datagen/images/Shapes.h"

namespace imagegen {
namespace {

// Applied once to the finished leaf in PaintLeaf, so fill, outline and stem dim together and their
// overlaps do not show.
constexpr double kFallingLeafAlpha = 0.3;

const Colour kWhite{1, 1, 1, 1};

// Calls draw once per square cell with a running frame number that counts along the rows: in an 8
// by 2 sheet, column 3 of row 1 is frame 11. The clip keeps a shape that outgrows its cell from
// spilling into the next frame.
template <typename Draw>
void ForEachFrame(cairo_t* cr, int columns, int rows, double cell, Draw draw) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cairo_save(cr);
            cairo_rectangle(cr, column * cell, row * cell, cell, cell);
            cairo_clip(cr);
            cairo_translate(cr, column * cell + cell / 2, row * cell + cell / 2);
            draw(row * columns + column);
            cairo_restore(cr);
        }
    }
}

// Gathers all the rays in one path and strokes them together. They are placed around the current
// origin, so the caller has to move the origin to the centre first. The angles are in radians, and
// turn shifts the whole set.
void Rays(cairo_t* cr, int count, double inner, double outer, double width, const Colour& colour,
          double turn) {
    for (int i = 0; i < count; ++i) {
        const double a = turn + i * 2 * kPi / count;
        cairo_move_to(cr, std::cos(a) * inner, std::sin(a) * inner);
        cairo_line_to(cr, std::cos(a) * outer, std::sin(a) * outer);
    }
    GlowStroke(cr, colour, width);
}

void PaintSparkSheet(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = NamedColour(recipe.variant);
    ForEachFrame(cr, 8, 1, 24, [&](int frame) {
        const double t = frame / 7.0;
        // Squaring t holds the spark bright early and drops it late: frame 4 of 0 to 7 still has a
        // fade of about 0.67, and the last frame has 0.
        const double fade = 1 - t * t;
        GlowOrb(cr, 0, 0, 4 + 6 * (1 - t), colour.WithAlpha(fade), 0.4);
        cairo_save(cr);
        // The rays are drawn at full strength into a group and then laid down once with the
        // frame's alpha, so overlapping parts fade evenly. The surrounding save and restore drop
        // the group as the source afterwards.
        cairo_push_group(cr);
        Rays(cr, 6, 2 + 6 * t, 5 + 7 * t, 2.4 * fade + 0.4, colour, 0.4 + t);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, fade);
        cairo_restore(cr);
    });
}

void PaintExplosionSheet(cairo_t* cr, const ImageRecipe& recipe, Random& random) {
    const Colour colour = NamedColour(recipe.variant);
    const Colour fire = recipe.variant == 'w' ? Colour::Hex(0xFFC060) : colour;
    double angles[10];
    // The directions are drawn once, before the frames, so each spark keeps to one straight line
    // through all sixteen. Drawing them inside the frame callback would make the sparks jump.
    for (double& a : angles) {
        a = random.Range(0, 2 * kPi);
    }
    ForEachFrame(cr, 8, 2, 64, [&](int frame) {
        const double t = frame / 15.0;
        const double fade = 1 - t;
        // The flash, the widening ring and the flying sparks.
        GlowOrb(cr, 0, 0, 10 + 22 * std::sqrt(t), fire.WithAlpha(fade * fade), 0.5 * fade);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 6 + 24 * t, 0, 2 * kPi);
        SetColour(cr, colour.Lighter(0.4).WithAlpha(fade));
        cairo_set_line_width(cr, 1 + 5 * fade);
        cairo_stroke(cr);
        for (int i = 0; i < 10; ++i) {
            // The factor runs from 0.7 for spark 0 to 1.24 for spark 9, so the sparks spread out
            // in depth instead of forming a ring. The farthest would end at about 35, beyond the
            // half cell of 32, where the clip cuts it off.
            const double d = 8 + 22 * std::sqrt(t) * (0.7 + 0.06 * i);
            cairo_new_path(cr);
            cairo_arc(cr, std::cos(angles[i]) * d, std::sin(angles[i]) * d, 2.5 * fade + 0.4, 0,
                      2 * kPi);
            SetColour(cr, kWhite.WithAlpha(fade));
            cairo_fill(cr);
        }
    });
}

// Variant 1 gives four frames of 32, any other value sixteen frames of 64. The puffs are stored as
// fractions of the cell, so both sizes share the same drawing code.
void PaintSmokeSheet(cairo_t* cr, const ImageRecipe& recipe, Random& random) {
    const bool small = recipe.variant == 1;
    const int columns = 4, rows = small ? 1 : 4;
    const double cell = small ? 32 : 64;
    struct Puff {
        double x, y, r;
    } puffs[6];
    for (Puff& p : puffs) {
        // Values in a braced list are evaluated from left to right, so x, y and r take their
        // random numbers in a fixed order and the same generator state gives the same smoke.
        p = {random.Range(-0.2, 0.2), random.Range(-0.2, 0.2), random.Range(0.2, 0.3)};
    }
    ForEachFrame(cr, columns, rows, cell, [&](int frame) {
        const double t = frame / static_cast<double>(columns * rows - 1);
        const double fade = (1 - t) * 0.85;
        // Offsets and radii share this factor, from 0.9 to 1.6, so the cloud swells as a whole
        // with its puffs keeping their arrangement.
        const double grow = 0.9 + 0.7 * t;
        for (const Puff& p : puffs) {
            const double r = cell * p.r * grow;
            const double x = cell * p.x * grow, y = cell * p.y * grow;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            FillWith(cr, RadialPattern(
                             x, y, r,
                             {{0, Colour::Hex(0xE8EEFF, fade)}, {1, Colour::Hex(0x8898C0, 0)}}));
        }
    });
}

// Half the width is the centre on both axes, so a square image is expected. Where a design strokes
// several arcs in turn, each stroke must leave the path empty, or the next arc would be joined to
// the last by a line.
void PaintRing(cairo_t* cr, const ImageRecipe& recipe) {
    const double c = recipe.width / 2.0;
    switch (recipe.variant) {
        case kShockRing:
            // Centred at 0.8 c with a width of 0.3 c, the stroke covers 0.65 c to 0.95 c and stays
            // inside the image.
            cairo_arc(cr, c, c, c * 0.8, 0, 2 * kPi);
            GlowStroke(cr, Colour::Hex(0x9FD8FF), c * 0.3);
            break;
        case kSoftRing:
            cairo_arc(cr, c, c, c, 0, 2 * kPi);
            FillWith(cr, RadialPattern(c, c, c,
                                       {{0, Colour::Hex(0xFFFFFF, 0)},
                                        {0.55, Colour::Hex(0xFFF0C0, 0.2)},
                                        {0.78, Colour::Hex(0xFFF8E0, 0.9)},
                                        {1, Colour::Hex(0xFFD080, 0)}}));
            break;
        case kDarkRing:
            cairo_arc(cr, c, c, c, 0, 2 * kPi);
            FillWith(cr, RadialPattern(c, c, c,
                                       {{0, Colour::Hex(0x301040, 0)},
                                        {0.6, Colour::Hex(0x401060, 0.4)},
                                        {0.8, Colour::Hex(0x200830, 0.95)},
                                        {0.9, Colour::Hex(0xA050E0, 0.8)},
                                        {1, Colour::Hex(0x200830, 0)}}));
            break;
        case kRuneRing:
            cairo_arc(cr, c, c, c * 0.86, 0, 2 * kPi);
            GlowStroke(cr, Colour::Hex(0xA0E0FF), 5);
            cairo_arc(cr, c, c, c * 0.68, 0, 2 * kPi);
            GlowStroke(cr, Colour::Hex(0xA0E0FF), 3);
            // Sixteen ticks, 22.5 degrees apart, run from 0.7 c to 0.84 c and so just fill the
            // band between the circles at 0.68 c and 0.86 c.
            for (int i = 0; i < 16; ++i) {
                const double a = i * kPi / 8;
                cairo_move_to(cr, c + std::cos(a) * c * 0.7, c + std::sin(a) * c * 0.7);
                cairo_line_to(cr, c + std::cos(a) * c * 0.84, c + std::sin(a) * c * 0.84);
            }
            GlowStroke(cr, Colour::Hex(0xD0F0FF), 2.5);
            break;
        case kPetalRing:
        default:
            for (int i = 0; i < 12; ++i) {
                cairo_save(cr);
                cairo_translate(cr, c, c);
                cairo_rotate(cr, i * kPi / 6);
                // Moved out along the turned axis, each petal runs from 0.45 c to 0.95 c, starting
                // just outside the inner circle. It is filled before the restore because its
                // gradient is laid along that same axis.
                cairo_translate(cr, c * 0.45, 0);
                LeafPath(cr, c * 0.5, c * 0.16);
                FillWith(cr, LinearPattern(0, 0, c * 0.5, 0,
                                           {{0, Colour::Hex(0xFFFFFF, 0.95)},
                                            {1, Colour::Hex(0xFFB0D0, 0.5)}}));
                cairo_restore(cr);
            }
            cairo_arc(cr, c, c, c * 0.42, 0, 2 * kPi);
            GlowStroke(cr, Colour::Hex(0xFFD0E8), 4);
            break;
    }
}

// Draws along the x axis from the origin, root first, so callers place and turn it with the
// transform. The vane is filled and outlined from one path; the shaft goes on top and stops at
// 0.95 of the length, short of the tip.
void Feather(cairo_t* cr, double length, double width, const Colour& colour) {
    LeafPath(cr, length, width);
    FillWith(
        cr,
        LinearPattern(0, 0, length, 0, {{0, colour.WithAlpha(0.3)}, {0.5, colour}, {1, kWhite}}),
        true);
    SetColour(cr, colour.Darker(0.3).WithAlpha(0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, length * 0.95, 0);
    SetColour(cr, kWhite.WithAlpha(0.8));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void PaintWingBurst(cairo_t* cr, const ImageRecipe& recipe) {
    const double c = recipe.width / 2.0;
    const Colour gold = Colour::Hex(0xFFE8A0);
    GlowOrb(cr, c, c, c * 0.35, gold, 0.3);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 7; ++i) {
            cairo_save(cr);
            cairo_translate(cr, c, c);
            // The mirroring comes before the rotation, so the left wing is a true reflection of
            // the right and both fan from 0.9 radians above the horizontal to 0.42 below it. With
            // the two swapped, the left wing would tilt the opposite way.
            cairo_scale(cr, side, 1);
            cairo_rotate(cr, -0.9 + i * 0.22);
            // The middle feather is the longest at 0.95 c, and the lengths fall by 0.05 c a step
            // to 0.8 c at either end.
            Feather(cr, c * (0.95 - 0.05 * std::abs(i - 3)), c * 0.13, gold);
            cairo_restore(cr);
        }
    }
}

void PaintEyeSigil(cairo_t* cr, const ImageRecipe& recipe) {
    const double c = recipe.width / 2.0;
    const Colour blue = Colour::Hex(0x60A8FF);
    for (double r : {0.96, 0.88, 0.6}) {
        cairo_arc(cr, c, c, c * r, 0, 2 * kPi);
        // Only the outermost circle, at 0.96, passes the test and gets the wider line.
        GlowStroke(cr, blue, r > 0.9 ? 6 : 4);
    }
    for (int i = 0; i < 24; ++i) {
        const double a = i * kPi / 12;
        cairo_save(cr);
        cairo_translate(cr, c + std::cos(a) * c * 0.74, c + std::sin(a) * c * 0.74);
        cairo_rotate(cr, a);
        StarPath(cr, 0, 0, 9, 3, 4, 0);
        cairo_restore(cr);
    }
    SetColour(cr, blue.Lighter(0.5).WithAlpha(0.9));
    cairo_fill(cr);
    cairo_move_to(cr, c - c * 0.55, c);
    // The upper and lower lids are single curves between the corners at 0.55 c on either side.
    // Control points 0.4 c away pull each curve only three quarters as far, to 0.3 c, so the
    // pupil's glow of 0.2 c fits inside.
    cairo_curve_to(cr, c - c * 0.2, c - c * 0.4, c + c * 0.2, c - c * 0.4, c + c * 0.55, c);
    cairo_curve_to(cr, c + c * 0.2, c + c * 0.4, c - c * 0.2, c + c * 0.4, c - c * 0.55, c);
    cairo_close_path(cr);
    GlowStroke(cr, blue, 7);
    GlowOrb(cr, c, c, c * 0.2, blue, 0.35);
}

void PaintMagicCircle(cairo_t* cr, const ImageRecipe& recipe) {
    const double c = recipe.width / 2.0;
    const bool large = recipe.variant == 0;
    const Colour colour = large ? Colour::Hex(0xFFD070) : Colour::Hex(0x90E0FF);
    cairo_arc(cr, c, c, c * 0.95, 0, 2 * kPi);
    GlowStroke(cr, colour, 4);
    cairo_arc(cr, c, c, c * 0.8, 0, 2 * kPi);
    GlowStroke(cr, colour, 2.5);
    // Two interlaced polygons: a hexagram for the boss, an octagram else.
    const int corners = large ? 3 : 4;
    for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        for (int i = 0; i < corners; ++i) {
            // Starts at the top, and the second polygon is turned by half a corner step: 60
            // degrees for the triangles and 45 for the squares, which puts its corners midway
            // between those of the first.
            const double a = -kPi / 2 + k * kPi / corners + i * 2 * kPi / corners;
            cairo_line_to(cr, c + std::cos(a) * c * 0.78, c + std::sin(a) * c * 0.78);
        }
        cairo_close_path(cr);
        GlowStroke(cr, colour, 2.5);
    }
    for (int i = 0; i < (large ? 24 : 16); ++i) {
        const double a = i * 2 * kPi / (large ? 24 : 16);
        cairo_new_path(cr);
        // The dots sit at 0.875 c, midway between the circles at 0.8 c and 0.95 c.
        cairo_arc(cr, c + std::cos(a) * c * 0.875, c + std::sin(a) * c * 0.875, large ? 2.6 : 2, 0,
                  2 * kPi);
        SetColour(cr, colour.Lighter(0.6));
        cairo_fill(cr);
    }
    cairo_arc(cr, c, c, c * 0.3, 0, 2 * kPi);
    GlowStroke(cr, colour, 2);
}

// Variant 0 is a dark glow, nearly opaque in the middle, and any other value a golden one. The
// same diagonal star crosses both, tinted violet on the dark one and white on the light one.
void PaintChargeGlow(cairo_t* cr, const ImageRecipe& recipe) {
    const double c = recipe.width / 2.0;
    if (recipe.variant == 0) {
        cairo_arc(cr, c, c, c, 0, 2 * kPi);
        FillWith(cr, RadialPattern(c, c, c,
                                   {{0, Colour::Hex(0x100818, 0.95)},
                                    {0.5, Colour::Hex(0x502070, 0.7)},
                                    {0.8, Colour::Hex(0xA040E0, 0.35)},
                                    {1, Colour::Hex(0x6020A0, 0)}}));
    } else {
        GlowOrb(cr, c, c, c, Colour::Hex(0xFFE8A0), 0.3);
    }
    StarPath(cr, c, c, c * 0.95, c * 0.12, 4, kPi / 4);
    SetColour(cr, recipe.variant == 0 ? Colour::Hex(0xD090FF, 0.7) : Colour{1, 1, 1, 0.85});
    cairo_fill(cr);
}

// Piles up 7 + variant soft puffs at random places, so a higher variant gives a denser cloud. The
// canvas is passed along with its context because the final blur works on the whole picture.
void PaintCloud(cairo_t* cr, const ImageRecipe& recipe, Random& random, Canvas& canvas) {
    const double c = recipe.width / 2.0;
    const int puffs = 7 + recipe.variant;
    // The stages' fog and their front clouds: a dusky mist that veils the
    // floor without lighting the field behind the bullets. Thin, because a
    // boss drifts dozens of them over the play at full strength at once, and
    // the player must still see through the pile.
    const bool grey = recipe.variant % 3 == 2;
    const Colour heart = grey ? Colour::Hex(0x444A58, 0.25) : Colour::Hex(0x3A4252, 0.25);
    const Colour body = grey ? Colour::Hex(0x3A404C, 0.14) : Colour::Hex(0x343C4C, 0.14);
    for (int i = 0; i < puffs; ++i) {
        const double a = random.Range(0, 2 * kPi);
        const double d = random.Range(0, c * 0.38);
        // Offsets reach 0.38 c and radii 0.4 c, so a puff ends at most 0.78 c from the centre and
        // leaves a margin for the blur. The factor 0.7 flattens the cloud.
        const double x = c + std::cos(a) * d, y = c + std::sin(a) * d * 0.7;
        const double r = random.Range(c * 0.22, c * 0.4);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        // The gradient's centre lies 0.3 r above the circle's. At the bottom it has faded out
        // before the edge, while the top edge is cut where the colour is still at body strength.
        FillWith(cr, RadialPattern(x, y - r * 0.3, r,
                                   {{0, heart}, {0.7, body}, {1, body.WithAlpha(0)}}));
    }
    // Has to come last: it softens the pixels already painted, including the cut upper edges of
    // the puffs.
    canvas.Blur(6);
}

void PaintSnowflake(cairo_t* cr, const ImageRecipe& recipe) {
    const double c = recipe.width / 2.0;
    // Drawn added over the play: faint thin arms and no bright heart, so that
    // a flake never reads as a white bullet.
    cairo_push_group(cr);
    // The cap and line width set inside the group end with it, because Cairo saves its state when
    // a group begins and restores it when the group is popped.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, i * kPi / 3);
        // The arm starts at 0.25 c, not at the centre, which keeps the middle of the flake empty.
        // Two short side branches leave it at 0.5 c.
        cairo_move_to(cr, 0, -c * 0.25);
        cairo_line_to(cr, 0, -c * 0.9);
        cairo_move_to(cr, 0, -c * 0.5);
        cairo_line_to(cr, c * 0.22, -c * 0.72);
        cairo_move_to(cr, 0, -c * 0.5);
        cairo_line_to(cr, -c * 0.22, -c * 0.72);
        cairo_restore(cr);
    }
    SetColour(cr, Colour::Hex(0xA8C0E0));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.35);
}

// Builds a five-pointed star of ten corners, 36 degrees apart, beginning at the top: even corners
// lie at r, odd ones at 0.45 r. The value c serves as both x and y of the centre.
void MaplePath(cairo_t* cr, double c, double r) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double d = (i % 2 == 0) ? r : r * 0.45;
        cairo_line_to(cr, c + std::cos(a) * d, c + std::sin(a) * d);
    }
    cairo_close_path(cr);
}

void PaintLeaf(cairo_t* cr, const ImageRecipe& recipe) {
    const double c = recipe.width / 2.0;
    // Falling leaves are added over the play: dim enough that even a large one
    // stays a tint behind the bullets rather than a shape among them.
    cairo_push_group(cr);
    switch (recipe.variant) {
        case 'r': {
            const Colour red = Colour::Hex(0xE8402A);
            MaplePath(cr, c, c * 0.92);
            FillWith(cr,
                     RadialPattern(c, c, c,
                                   {{0, Colour::Hex(0xFFB040)}, {0.6, red}, {1, red.Darker(0.3)}}),
                     true);
            SetColour(cr, red.Darker(0.5));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            cairo_move_to(cr, c, c);
            // The stem is stroked with the dark colour and thin line still set from the outline.
            cairo_line_to(cr, c, recipe.height - 1);
            cairo_stroke(cr);
            break;
        }
        case 'y': {
            const Colour gold = Colour::Hex(0xF0C030);
            cairo_move_to(cr, c, c + c * 0.7);
            cairo_line_to(cr, c - c * 0.85, c - c * 0.35);
            cairo_curve_to(cr, c - c * 0.5, c - c * 0.95, c + c * 0.5, c - c * 0.95, c + c * 0.85,
                           c - c * 0.35);
            cairo_close_path(cr);
            FillWith(cr,
                     LinearPattern(0, 0, 0, recipe.height,
                                   {{0, gold.Lighter(0.3)}, {1, gold.Darker(0.25)}}),
                     true);
            SetColour(cr, gold.Darker(0.5));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            break;
        }
        default: {
            const Colour green = Colour::Hex(0x58B040);
            cairo_save(cr);
            // The origin moves near the bottom left corner and the x axis turns to the upper
            // right, so the leaf lies along the diagonal. At a width of 24 its length is 30, which
            // is about 21 along each side. The gradient from -5 to 5 then runs across the leaf.
            cairo_translate(cr, 2, recipe.height - 2);
            cairo_rotate(cr, -kPi / 4);
            LeafPath(cr, recipe.width * 1.25, c * 0.5);
            FillWith(cr,
                     LinearPattern(0, -5, 0, 5, {{0, green.Lighter(0.3)}, {1, green.Darker(0.3)}}),
                     true);
            SetColour(cr, green.Darker(0.5));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            cairo_restore(cr);
            break;
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, kFallingLeafAlpha);
}

// Lays the feather along the diagonal with its root near the bottom left corner; variant 0 is
// nearly white, any other value grey.
void PaintFeather(cairo_t* cr, const ImageRecipe& recipe) {
    cairo_save(cr);
    cairo_translate(cr, 3, recipe.height - 3);
    cairo_rotate(cr, -kPi / 4);
    Feather(cr, recipe.width * 1.2, 5,
            recipe.variant == 0 ? Colour::Hex(0xF0F4FF) : Colour::Hex(0xA0A8B8));
    cairo_restore(cr);
}

void PaintBombFrame(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = NamedColour(recipe.variant);
    const double c = recipe.width / 2.0;
    // Each step of variant2 turns the blades by 22.5 degrees, half the spacing between them, so
    // frame 1 puts them in the gaps of frame 0.
    const double phase = recipe.variant2 * kPi / 8;
    cairo_arc(cr, c, c, c, 0, 2 * kPi);
    FillWith(cr, RadialPattern(c, c, c,
                               {{0, colour.WithAlpha(0.5)},
                                {0.5, colour.WithAlpha(0.25)},
                                {1, colour.WithAlpha(0)}}));
    // Eight blades of light, a ring and the ship's own emblem.
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, phase + i * kPi / 4);
        // Long and short blades alternate, 0.95 c and 0.85 c, and swap with each step of variant2.
        // With the turning, the blades repeat after four steps, while the ring below goes on
        // widening by 0.05 c a step.
        LeafPath(cr, c * (0.85 + 0.1 * ((i + recipe.variant2) % 2)), c * 0.16);
        FillWith(cr, LinearPattern(
                         0, 0, c, 0,
                         {{0, kWhite}, {0.5, colour.Lighter(0.35)}, {1, colour.WithAlpha(0)}}));
        cairo_restore(cr);
    }
    cairo_arc(cr, c, c, c * (0.55 + 0.05 * recipe.variant2), 0, 2 * kPi);
    GlowStroke(cr, colour, 8);
    GlowOrb(cr, c, c, c * 0.3, colour, 0.4);
}

// The pivot lies 8 above the bottom edge and the radius is the height less 14, so the top of the
// fan stays 6 below the upper edge.
void PaintFan(cairo_t* cr, const ImageRecipe& recipe) {
    const double cx = recipe.width / 2.0, cy = recipe.height - 8;
    const double r = recipe.height - 14;
    const int ribs = 12;
    for (int i = 0; i < ribs; ++i) {
        const double a0 = kPi + i * kPi / ribs, a1 = a0 + kPi / ribs;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, a0, a1);
        // Running the inner arc backwards from a1 to a0 closes the panel as a ring segment; Cairo
        // adds the straight sides by joining the arcs. The gradient's first stop at 0.35 matches
        // this inner radius.
        cairo_arc_negative(cr, cx, cy, r * 0.35, a1, a0);
        cairo_close_path(cr);
        const Colour panel = (i % 2) ? Colour::Hex(0x8FC8FF) : Colour::Hex(0xB8A0F0);
        FillWith(cr, RadialPattern(cx, cy, r, {{0.35, panel.Lighter(0.5)}, {1, panel}}), true);
        SetColour(cr, Colour::Hex(0x4A3A80));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, kPi, 2 * kPi);
    SetColour(cr, palette::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = kPi * (1.15 + 0.17 * i);
        StarPath(cr, cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7, 7, 3, 6, 0);
        SetColour(cr, kWhite.WithAlpha(0.9));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, 5, 0, 2 * kPi);
    SetColour(cr, palette::kGold.Darker(0.2));
    cairo_fill(cr);
}

void PaintLightSheet(cairo_t* cr) {
    ForEachFrame(cr, 4, 1, 32, [&](int frame) {
        // Gives 0.75, 1, 0.75 and 0.5 for the four frames, so the glow swells and shrinks in a
        // closed loop with radii from 7.5 to 15.
        const double pulse = 0.75 + 0.25 * std::sin(frame * kPi / 2);
        GlowOrb(cr, 0, 0, 15 * pulse, Colour::Hex(0xFFE890), 0.3);
        // Turns 22.5 degrees a frame. After four frames that makes 90, at which a four-pointed
        // star looks the same, so the animation joins up with its start.
        StarPath(cr, 0, 0, 16, 1.5, 4, frame * kPi / 8);
        SetColour(cr, kWhite.WithAlpha(0.8));
        cairo_fill(cr);
    });
}

void PaintSpark(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour colour = NamedColour(recipe.variant);
    const double c = recipe.width / 2.0;
    // Moves the origin to the centre for the whole picture, as Rays needs. It is not undone, so
    // anything drawn on this context later would be shifted too.
    cairo_translate(cr, c, c);
    switch (recipe.variant2) {
        case 0:
            GlowOrb(cr, 0, 0, c * 0.6, colour, 0.3);
            StarPath(cr, 0, 0, c, c * 0.25, 5, 0);
            FillWith(
                cr, RadialPattern(0, 0, c, {{0, kWhite}, {0.5, colour.Lighter(0.3)}, {1, colour}}));
            break;
        case 1:
            GlowOrb(cr, 0, 0, c * 0.8, colour, 0.35);
            Rays(cr, 4, c * 0.2, c * 0.95, 3, colour, kPi / 4);
            break;
        default:
            GlowOrb(cr, 0, 0, c * 0.8, colour.WithAlpha(0.7), 0.2);
            Rays(cr, 8, c * 0.15, c * 0.9, 4, colour, 0);
            break;
    }
}

}  // namespace

// The generator goes only to explosions, smoke and clouds; the other pictures depend on the recipe
// alone or are fixed. Spark shares the default branch, so an art value without a case here is
// painted as a spark.
void PaintEffect(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    cairo_t* cr = canvas.Cr();
    switch (recipe.art) {
        case Art::SparkSheet:
            PaintSparkSheet(cr, recipe);
            break;
        case Art::ExplosionSheet:
            PaintExplosionSheet(cr, recipe, random);
            break;
        case Art::SmokeSheet:
            PaintSmokeSheet(cr, recipe, random);
            break;
        case Art::Ring:
            PaintRing(cr, recipe);
            break;
        case Art::WingBurst:
            PaintWingBurst(cr, recipe);
            break;
        case Art::EyeSigil:
            PaintEyeSigil(cr, recipe);
            break;
        case Art::MagicCircle:
            PaintMagicCircle(cr, recipe);
            break;
        case Art::ChargeGlow:
            PaintChargeGlow(cr, recipe);
            break;
        case Art::Cloud:
            PaintCloud(cr, recipe, random, canvas);
            break;
        case Art::Snowflake:
            PaintSnowflake(cr, recipe);
            break;
        case Art::Leaf:
            PaintLeaf(cr, recipe);
            break;
        case Art::Feather:
            PaintFeather(cr, recipe);
            break;
        case Art::BombFrame:
            PaintBombFrame(cr, recipe);
            break;
        case Art::Fan:
            PaintFan(cr, recipe);
            break;
        case Art::LightSheet:
            PaintLightSheet(cr);
            break;
        case Art::Spark:
        default:
            PaintSpark(cr, recipe);
            break;
    }
}

}  // namespace imagegen
