/*
 * Paints the things that lie on a floor tile over whatever ground the context already holds.
 * DrawTileFeature picks one recipe per feature and runs it back to front, as each later shape
 * covers the earlier ones. Scattered objects get their position, size and tone from the shared
 * Random first and then go through Wrapped, which repeats them across the tile's edges. Paths,
 * planks and ropes instead run the whole height of the tile. The sequence of Random calls fixes
 * the picture, so adding, dropping or reordering one changes everything drawn after it.
 */
#include "tools/datagen/images/TileFeatures.h"

#include <cmath>
#include <functional>

#include "tools/datagen/images/Shapes.h"

namespace imagegen {
namespace {

// Draws `draw` at (x, y) and at its copies one tile away, so that an object
// crossing an edge reappears on the other side.
void Wrapped(cairo_t* cr, double x, double y, int size, const std::function<void()>& draw) {
    // Nine copies are painted, and cairo cuts off what falls outside the surface. With size 512,
    // an object of radius 20 at x = 5 loses 15 pixels over the left edge, and its copy at x = 517
    // shows them at the right. The copies must be identical, so `draw` may not take numbers from a
    // shared Random.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // Save and restore confine the shift, and any rotation made by `draw`, to one copy.
            // They do not cover the current path, so `draw` has to end with a fill or stroke that
            // consumes it.
            cairo_save(cr);
            cairo_translate(cr, x + dx * size, y + dy * size);
            draw();
            cairo_restore(cr);
        }
    }
}

// A band running down the tile, wobbling with a whole number of waves so
// that it meets itself at the top and bottom edges.
void WavyBand(cairo_t* cr, int size, double centre, double halfWidth, double wobble) {
    // The outline goes down the left edge and back up the right one. For size 512, centre 256,
    // half width 70 and wobble 40 it spans 186 to 326 at both ends, where the sine is zero, 226 to
    // 366 at y = 128 and 146 to 286 at y = 384. The band is not wrapped sideways, so centre, half
    // width and wobble together must stay within the tile.
    cairo_new_path(cr);
    // The step of 8 has to divide `size`, or the left edge stops short of the bottom and no longer
    // meets the next tile.
    for (int y = 0; y <= size; y += 8) {
        cairo_line_to(cr, centre + wobble * std::sin(2 * kPi * y / size) - halfWidth, y);
    }
    for (int y = size; y >= 0; y -= 8) {
        cairo_line_to(cr, centre + wobble * std::sin(2 * kPi * y / size) + halfWidth, y);
    }
    cairo_close_path(cr);
}

// Fallen leaves lie in the ground's shade: muted and dark, so that the
// bullets flying over them keep the brightest colours of the field.
void Leaves(cairo_t* cr, Random& random, int size, int count, bool maple) {
    // The index drawn below with Below(4) relies on this table having four entries.
    const Colour colours[] = {Colour::Hex(0x7A3224), Colour::Hex(0x8A5226), Colour::Hex(0x86702E),
                              Colour::Hex(0x682822)};
    for (int i = 0; i < count; ++i) {
        // All random values are settled before Wrapped runs, so that the part of a leaf cut off at
        // one edge matches the part shown at the other.
        const double x = random.Range(0, size), y = random.Range(0, size);
        const double angle = random.Range(0, 2 * kPi), s = random.Range(5, 11);
        const Colour c = colours[random.Below(4)];
        Wrapped(cr, x, y, size, [&] {
            cairo_rotate(cr, angle);
            if (maple) {
                StarPath(cr, 0, 0, s, s * 0.45, 5, 0);
            } else {
                LeafPath(cr, s * 1.6, s * 0.5);
            }
            SetColour(cr, c);
            // The path is kept after the fill so that the same outline can be stroked in a darker
            // tone.
            cairo_fill_preserve(cr);
            SetColour(cr, c.Darker(0.4));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        });
    }
}

// Scatters round spots that fade from `colour` at the centre to full transparency at their radius,
// so no rim shows. Radii lie from `minR` up to, but not including, `maxR`.
void Dabs(cairo_t* cr, Random& random, int size, int count, const Colour& colour, double minR,
          double maxR) {
    for (int i = 0; i < count; ++i) {
        const double x = random.Range(0, size), y = random.Range(0, size),
                     r = random.Range(minR, maxR);
        Wrapped(cr, x, y, size, [&] {
            cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
            // The gradient is centred on the origin because Wrapped has already moved it to the
            // spot. It is built anew for each copy, since FillWith destroys the pattern it is
            // given.
            FillWith(cr, RadialPattern(0, 0, r, {{0, colour}, {1, colour.WithAlpha(0)}}));
        });
    }
}

// Scatters thin, faint rings flattened to 0.45 of their width. They are stroked and never filled,
// so the ground shows through.
void Ripples(cairo_t* cr, Random& random, int size, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = random.Range(0, size), y = random.Range(0, size), r = random.Range(6, 20);
        Wrapped(cr, x, y, size, [&] {
            EllipsePath(cr, 0, 0, r, r * 0.45);
            SetColour(cr, Colour::Hex(0xB8E8E0, 0.25));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        });
    }
}

// Draws nine blades fanning up from the origin, as one stroke. It takes numbers from `random`
// while drawing, so a caller that repeats a clump must hand over an equally seeded generator each
// time.
void ReedClump(cairo_t* cr, Random& random) {
    for (int k = 0; k < 9; ++k) {
        // Cairo's y axis points down, so -kPi / 2 is straight up; the blades lean at most 0.7
        // radians, about 40 degrees, to either side.
        const double a = -kPi / 2 + random.Range(-0.7, 0.7);
        const double len = random.Range(12, 26);
        cairo_move_to(cr, random.Range(-4, 4), 0);
        cairo_line_to(cr, std::cos(a) * len, std::sin(a) * len);
    }
    SetColour(cr, Colour::Hex(0x8AA858));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Lays a column of boards from x0 to x1 down the whole tile, with one random tone per board.
// `size` should be a multiple of the pitch, so that the last board ends at the edge: 512 gives 32
// boards of 16.
void Planks(cairo_t* cr, int size, double x0, double x1, bool across, Random& random) {
    const double pitch = 16;
    for (double y = 0; y < size; y += pitch) {
        const Colour wood = Colour::Hex(0x8A6038).Mix(Colour::Hex(0xB08050), random.Unit());
        if (across) {
            // A board across the walk is 13 high and starts 1 below its slot, which leaves a gap
            // of 3 pixels before the next one, less what the outline covers.
            cairo_rectangle(cr, x0, y + 1, x1 - x0, pitch - 3);
        } else {
            cairo_rectangle(cr, x0, y, x1 - x0, pitch);
        }
        SetColour(cr, wood);
        cairo_fill_preserve(cr);
        SetColour(cr, Colour::Hex(0x3A2414));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

}  // namespace

// Expects the ground to be painted already, and coordinates in which the tile runs from 0 to
// `size` both ways.
void DrawTileFeature(cairo_t* cr, TileFeature feature, Random& random, int size) {
    const double mid = size / 2.0;
    switch (feature) {
        case TileFeature::MaplePath:
            // The band goes down first, so that the leaves and the pale dabs lie on top of it.
            WavyBand(cr, size, mid, 70, 40);
            SetColour(cr, Colour::Hex(0xB88A58, 0.75));
            cairo_fill(cr);
            Leaves(cr, random, size, 110, true);
            // The first dusting of snow: wide and faint, never a pellet's bright dot.
            Dabs(cr, random, size, 40, Colour::Hex(0xD8DEE8, 0.22), 10, 22);
            break;
        case TileFeature::Reeds:
            Ripples(cr, random, size, 60);
            for (int i = 0; i < 22; ++i) {
                const double x = random.Range(0, size), y = random.Range(0, size);
                // One seed is drawn per clump and the generator is rebuilt from it inside the
                // lambda, so all nine copies grow the same blades. Passing `random` itself would
                // give each copy different reeds, and clumps on an edge would not join up. Below(1
                // << 30) is never negative, so the cast keeps its value.
                const std::uint32_t seed = static_cast<std::uint32_t>(random.Below(1 << 30));
                Wrapped(cr, x, y, size, [&] {
                    Random clump(seed);
                    ReedClump(cr, clump);
                });
            }
            break;
        case TileFeature::Lilies:
            Ripples(cr, random, size, 40);
            for (int i = 0; i < 45; ++i) {
                const double x = random.Range(0, size), y = random.Range(0, size),
                             r = random.Range(8, 18);
                const double notch = random.Range(0, 2 * kPi);
                const bool flower = random.Unit() < 0.25;
                Wrapped(cr, x, y, size, [&] {
                    cairo_move_to(cr, 0, 0);
                    // The arc stops 0.35 radians short of the notch direction on both sides.
                    // Closed through the centre, it leaves a wedge of 0.7 radians, about 40
                    // degrees, cut out of the leaf.
                    cairo_arc(cr, 0, 0, r, notch + 0.35, notch + 2 * kPi - 0.35);
                    cairo_close_path(cr);
                    // The gradient's centre sits up and to the left of the leaf's, which puts the
                    // light there. The last argument keeps the path for the outline stroke below.
                    FillWith(
                        cr,
                        RadialPattern(-r * 0.3, -r * 0.3, r * 1.3,
                                      {{0, Colour::Hex(0x8AC860)}, {1, Colour::Hex(0x3A7A38)}}),
                        true);
                    SetColour(cr, Colour::Hex(0x1E4A20));
                    cairo_set_line_width(cr, 1);
                    cairo_stroke(cr);
                    if (flower) {
                        StarPath(cr, 0, 0, r * 0.55, r * 0.25, 6, 0);
                        SetColour(cr, Colour::Hex(0xF8B8D0));
                        cairo_fill(cr);
                    }
                });
            }
            break;
        case TileFeature::Boardwalk:
            Ripples(cr, random, size, 50);
            Planks(cr, size, mid - 60, mid + 60, true, random);
            // Posts of radius 6 sit 66 from the middle, just touching the plank ends at 60.
            // Starting at y = 8 keeps them clear of the top edge, so they need no wrapping, and a
            // `size` that is a multiple of 64 carries their spacing over into the next tile.
            for (double y = 8; y < size; y += 64) {
                for (double x : {mid - 66, mid + 66}) {
                    cairo_arc(cr, x, y, 6, 0, 2 * kPi);
                    SetColour(cr, Colour::Hex(0x4A3020));
                    cairo_fill(cr);
                }
            }
            break;
        case TileFeature::Stones:
            Ripples(cr, random, size, 40);
            for (int i = 0; i < 30; ++i) {
                const double x = random.Range(0, size), y = random.Range(0, size),
                             r = random.Range(10, 26);
                Wrapped(cr, x, y, size, [&] {
                    // The same shading as on the lily pads, on an ellipse squashed to 0.7 of its
                    // width.
                    EllipsePath(cr, 0, 0, r, r * 0.7);
                    FillWith(
                        cr,
                        RadialPattern(-r * 0.3, -r * 0.3, r * 1.4,
                                      {{0, Colour::Hex(0xB8B8B0)}, {1, Colour::Hex(0x505850)}}),
                        true);
                    SetColour(cr, Colour::Hex(0x202820));
                    cairo_set_line_width(cr, 1.2);
                    cairo_stroke(cr);
                });
            }
            break;
        case TileFeature::CartRoad:
            // With no wobble the band is a straight strip 180 wide; the two ruts are then laid 45
            // to each side of its middle.
            WavyBand(cr, size, mid, 90, 0);
            SetColour(cr, Colour::Hex(0x9A8A70, 0.7));
            cairo_fill(cr);
            for (double x : {mid - 45, mid + 45}) {
                cairo_rectangle(cr, x - 6, 0, 12, size);
                SetColour(cr, Colour::Hex(0x5A4A38, 0.8));
                cairo_fill(cr);
            }
            Dabs(cr, random, size, 90, Colour::Hex(0x3A3430, 0.6), 2, 5);
            Leaves(cr, random, size, 60, false);
            break;
        case TileFeature::Bridge: {
            // A chasm with mist, crossed by a plank bridge on ropes.
            cairo_rectangle(cr, 0, mid - 150, size, 300);
            // Its lips fade into the rock, so no hard dark edge crosses the field.
            FillWith(cr, LinearPattern(0, mid - 150, 0, mid + 150,
                                       {{0, Colour::Hex(0x1A2030, 0)},
                                        {0.12, Colour::Hex(0x1A2030)},
                                        {0.5, Colour::Hex(0x405068)},
                                        {0.88, Colour::Hex(0x1A2030)},
                                        {1, Colour::Hex(0x1A2030, 0)}}));
            // The mist has to come before the planks, or it would veil the bridge too.
            Dabs(cr, random, size, 30, Colour::Hex(0xD0D8E8, 0.25), 20, 50);
            cairo_save(cr);
            // Planks fills the whole height of the tile, so this clip cuts the deck down to the
            // chasm plus 10 pixels at either lip: y from 96 to 416 for size 512. A cairo clip can
            // only shrink, hence the save and restore around it.
            cairo_rectangle(cr, 0, mid - 160, size, 320);
            cairo_clip(cr);
            Planks(cr, size, mid - 50, mid + 50, true, random);
            cairo_restore(cr);
            for (double x : {mid - 56, mid + 56}) {
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x, size);
                // Hemp in shadow: a bright line the length of the field would
                // outshine a faint shot laid along it.
                SetColour(cr, Colour::Hex(0x8A7A5A));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            break;
        }
        case TileFeature::Plaza:
            for (double y = 0; y < size; y += 32) {
                for (double x = 0; x < size; x += 32) {
                    // Odd rows shift by half a slab: the row at y = 32 has its first slab at x =
                    // 17, the one at y = 0 at x = 1. Each slab is 30 wide in a cell of 32, which
                    // leaves joints of 2 pixels. The alternation continues into the tile below
                    // when `size` is a multiple of 64.
                    const double offset = (static_cast<int>(y / 32) % 2) * 16;
                    cairo_rectangle(cr, x + offset + 1, y + 1, 30, 30);
                    SetColour(cr, Colour::Hex(0x9A9488)
                                      .Mix(Colour::Hex(0x6A6458), random.Unit() * 0.6)
                                      .WithAlpha(0.75));
                    cairo_fill(cr);
                }
            }
            for (double x : {mid - 40, mid + 40}) {
                cairo_rectangle(cr, x - 3, 0, 6, size);
                SetColour(cr, Colour::Hex(0x707880));
                cairo_fill(cr);
            }
            break;
        case TileFeature::Moss:
            Dabs(cr, random, size, 140, Colour::Hex(0x3A7050, 0.5), 6, 16);
            // Fireflies over the moss: soft wide glows with no bright heart, so
            // that none of them passes for a green pellet.
            Dabs(cr, random, size, 45, Colour::Hex(0x7AA850, 0.3), 7, 13);
            break;
        case TileFeature::Sparkles:
            Dabs(cr, random, size, 60, Colour::Hex(0x9AB0D8, 0.35), 10, 30);
            for (int i = 0; i < 80; ++i) {
                const double x = random.Range(0, size), y = random.Range(0, size);
                Wrapped(cr, x, y, size, [&] {
                    StarPath(cr, 0, 0, 3, 0.8, 4, 0);
                    SetColour(cr, Colour::Hex(0xFFFFFF, 0.9));
                    cairo_fill(cr);
                });
            }
            break;
        case TileFeature::Flowers: {
            const Colour petals[] = {Colour::Hex(0xFFB8D0), Colour::Hex(0xFFF0A0),
                                     Colour::Hex(0xF8F8FF), Colour::Hex(0xC8A8F0)};
            for (int i = 0; i < 160; ++i) {
                const double x = random.Range(0, size), y = random.Range(0, size),
                             r = random.Range(2.5, 5);
                const Colour c = petals[random.Below(4)];
                Wrapped(cr, x, y, size, [&] {
                    StarPath(cr, 0, 0, r, r * 0.5, 5, 0);
                    SetColour(cr, c);
                    cairo_fill(cr);
                    // The fill above has emptied the path, so this arc starts afresh with no line
                    // joining it to the petals. It comes second to lie on top of them.
                    cairo_arc(cr, 0, 0, r * 0.3, 0, 2 * kPi);
                    SetColour(cr, Colour::Hex(0xF0C040));
                    cairo_fill(cr);
                });
            }
            break;
        }
        case TileFeature::ThawPath:
            WavyBand(cr, size, mid, 60, 30);
            SetColour(cr, Colour::Hex(0x9A7A58, 0.8));
            cairo_fill(cr);
            Dabs(cr, random, size, 40, Colour::Hex(0xF4F8FF, 0.8), 12, 30);
            break;
        case TileFeature::Blossoms:
            WavyBand(cr, size, mid, 60, 30);
            SetColour(cr, Colour::Hex(0xB89870, 0.8));
            cairo_fill(cr);
            for (int i = 0; i < 300; ++i) {
                const double x = random.Range(0, size), y = random.Range(0, size),
                             a = random.Range(0, 2 * kPi);
                Wrapped(cr, x, y, size, [&] {
                    // The petal lies along +x from the origin, so it turns about its base and not
                    // its middle.
                    cairo_rotate(cr, a);
                    LeafPath(cr, 6, 2.6);
                    SetColour(cr, Colour::Hex(0xFFC0D8, 0.9));
                    cairo_fill(cr);
                });
            }
            break;
        // Nothing is drawn and no random number is taken, so the generator stays where the caller
        // left it.
        case TileFeature::None:
        default:
            break;
    }
}

}  // namespace imagegen
