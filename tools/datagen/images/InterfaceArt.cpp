/*
 * Paints the flat interface pictures with Cairo: item icons, the in-game frame, bars, boxes,
 * cursors, marks and the scrolling band. PaintInterface at the end is the way in: it picks one
 * painter by recipe.art and hands on the recipe or the random source where that painter takes
 * them. The usual cycle is to build a path, fill it with a gradient while keeping the path, then
 * stroke it as an outline. Coordinates are fixed numbers for one image size, except in
 * PaintPanelBox, which works from the recipe's width and height.
 */
#include <cmath>
#include <string>

#include "tools/datagen/images/Painters.h"
#include "tools/datagen/images/Scenery.h"
#include "tools/datagen/images/Shapes.h"
#include "tools/datagen/images/TitleArt.h"

namespace imagegen {
namespace {

const Colour kInk = Colour::Hex(0x101020);
const Colour kWhite{1, 1, 1, 1};
const Colour kGoldLine = Colour::Hex(0xD8B050);

// The play field's window in the screen frame.
constexpr double kFieldLeft = 44, kFieldTop = 12, kFieldRight = 388, kFieldBottom = 468;

// Draws one lettered tile in a square cell. The one-pixel inset leaves room for the outline: at
// size 15 the plate is 13 x 13 with corners of 3.75, and the text size is 10.8.
void Item(cairo_t* cr, double x, double y, double size, const Colour& colour, const char* text) {
    RoundedRect(cr, x + 1, y + 1, size - 2, size - 2, size * 0.25);
    // The final true keeps the path after the fill, so that the stroke below can outline the same
    // shape.
    FillWith(cr,
             LinearPattern(0, y, 0, y + size, {{0, colour.Lighter(0.5)}, {1, colour.Darker(0.2)}}),
             true);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    TextStyle t;
    t.size = size * 0.72;
    t.bold = true;
    t.fill = kWhite;
    t.outline = colour.Darker(0.6);
    t.outlineWidth = 1;
    DrawText(cr, text, TextBox{x, y, size, size}, t);
}

// Variant 0 is a strip of three 15-pixel cells, so its star sits at x 37.5, the middle of the cell
// from 30 to 45. Any other variant is a strip of four 20-pixel cells. A star's gradient has its
// own centre and must move with it.
void PaintItems(cairo_t* cr, const ImageRecipe& recipe) {
    if (recipe.variant == 0) {
        Item(cr, 0, 0, 15, Colour::Hex(0xE83040), "P");
        Item(cr, 15, 0, 15, Colour::Hex(0x3868E8), "点");
        StarPath(cr, 37.5, 7.8, 6.5, 2.8, 5, 0);
        FillWith(cr, RadialPattern(37.5, 7.5, 7, {{0, kWhite}, {1, Colour::Hex(0x40D060)}}), true);
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        return;
    }
    // Large items: life, bomb, big power, full power.
    StarPath(cr, 10, 10.5, 9.5, 4.2, 5, 0);
    FillWith(cr, RadialPattern(10, 10, 10, {{0, kWhite}, {1, Colour::Hex(0xFF5088)}}), true);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    StarPath(cr, 30, 10.5, 9.5, 4.2, 5, 0);
    FillWith(cr, RadialPattern(30, 10, 10, {{0, kWhite}, {1, Colour::Hex(0x40C860)}}), true);
    SetColour(cr, kInk);
    cairo_stroke(cr);
    Item(cr, 40, 0, 20, Colour::Hex(0xE83040), "P");
    Item(cr, 60, 0, 20, Colour::Hex(0xE8B020), "F");
}

// The hemp-leaf lattice used on the frame and menu backgrounds.
void Asanoha(cairo_t* cr, double x0, double y0, double w, double h, double cell,
             const Colour& colour) {
    // The clip cuts the lattice off at the rectangle's edge. It lasts until the matching restore,
    // which also brings back the caller's colour and line width.
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_clip(cr);
    // This row height and the half-cell shift of every second row put each centre exactly one cell
    // from its six neighbours. With cell 28 the rows are about 24.2 apart.
    const double rowH = cell * std::sqrt(3.0) / 2;
    // Both loops start one step outside and run past the far side, so the shifted rows leave no
    // bare strip. Row -1 is shifted too, because -1 % 2 is -1, which counts as true.
    for (int row = -1; row * rowH < h + rowH; ++row) {
        for (int column = -1; column * cell < w + cell; ++column) {
            const double cx = x0 + column * cell + (row % 2 ? cell / 2 : 0);
            const double cy = y0 + row * rowH;
            // Six spokes of half a cell, and six edges that join their tips into a hexagon. The
            // tips lie midway between centres, so neighbouring hexagons touch there.
            for (int k = 0; k < 6; ++k) {
                const double a = k * kPi / 3;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + std::cos(a) * cell / 2, cy + std::sin(a) * cell / 2);
                cairo_move_to(cr, cx + std::cos(a) * cell / 2, cy + std::sin(a) * cell / 2);
                cairo_line_to(cr, cx + std::cos(a + kPi / 3) * cell / 2,
                              cy + std::sin(a + kPi / 3) * cell / 2);
            }
        }
    }
    // The whole lattice is one path with one stroke. Stroked piece by piece, a translucent colour
    // would build up where lines meet.
    SetColour(cr, colour);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Paints from back to front, with the play field's window last: it erases whatever the background
// and lattice left beneath it.
void PaintHudFrame(cairo_t* cr, Random& random) {
    cairo_rectangle(cr, 0, 0, 640, 480);
    FillWith(cr, LinearPattern(0, 0, 640, 480,
                               {{0, Colour::Hex(0x1A1E40)}, {1, Colour::Hex(0x2A1838)}}));
    Asanoha(cr, 0, 0, 640, 480, 28, Colour::Hex(0xFFFFFF, 0.06));
    // The score panel's plate and a few drifting leaves and flakes at its foot.
    RoundedRect(cr, 394, 26, 236, 226, 8);
    FillWith(cr,
             LinearPattern(0, 26, 0, 252,
                           {{0, Colour::Hex(0x0C0E24, 0.85)}, {1, Colour::Hex(0x181030, 0.85)}}),
             true);
    SetColour(cr, kGoldLine.WithAlpha(0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Dividers fall in the gaps between the rows the game draws (their
    // labels are 24 px high at y 35, 65, 85, 125, 145, 172, 199 and 224).
    for (double y : {61.0, 117.0, 169.0, 223.5}) {
        cairo_move_to(cr, 402, y);
        cairo_line_to(cr, 622, y);
    }
    SetColour(cr, kGoldLine.WithAlpha(0.25));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Each figure takes three random numbers, in the order x, y, angle. Odd ones are red with five
    // points and even ones pale with six, seven of each.
    for (int i = 0; i < 14; ++i) {
        const double x = random.Range(400, 630), y = random.Range(425, 475);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, random.Range(0, 2 * kPi));
        if (i % 2) {
            StarPath(cr, 0, 0, 6, 2.7, 5, 0);
            SetColour(cr, Colour::Hex(0xD8402A, 0.8));
        } else {
            StarPath(cr, 0, 0, 5, 1.2, 6, 0);
            SetColour(cr, Colour::Hex(0xE8F0FF, 0.8));
        }
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The window onto the play field, in the colour key, with a gold rim.
    cairo_rectangle(cr, kFieldLeft - 4, kFieldTop - 4, kFieldRight - kFieldLeft + 8,
                    kFieldBottom - kFieldTop + 8);
    // A stroke is centred on its path, so this one covers 5.5 to 2.5 pixels outside the field. The
    // ink line after it covers 2 to 0 and ends exactly at the field's edge.
    SetColour(cr, kGoldLine);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, kFieldLeft - 1, kFieldTop - 1, kFieldRight - kFieldLeft + 2,
                    kFieldBottom - kFieldTop + 2);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, kFieldLeft, kFieldTop, kFieldRight - kFieldLeft, kFieldBottom - kFieldTop);
    // CLEAR makes the covered pixels fully transparent. The operator stays set on the context, so
    // it must go back to OVER, or later drawing would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Stacks two strips of 271 x 7: the empty bar with its ink frame above, the filled bar below.
void PaintLifeBar(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 271, 7);
    FillWith(cr,
             LinearPattern(0, 0, 0, 7, {{0, Colour::Hex(0x201828)}, {1, Colour::Hex(0x403048)}}));
    // The half-pixel offset puts a line of width 1 on whole pixels, which keeps it sharp: the left
    // side covers x 0 to 1.
    cairo_rectangle(cr, 0.5, 0.5, 270, 6);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, 7, 271, 7);
    FillWith(cr, LinearPattern(0, 7, 0, 14,
                               {{0, Colour::Hex(0xFFE0E8)},
                                {0.4, Colour::Hex(0xFF5070)},
                                {1, Colour::Hex(0xB02040)}}));
}

// The diamond comes after the plate so that it covers the left end. The diamond and the text box
// share the centre (20, 24) and must move together.
void PaintBossBar(cairo_t* cr) {
    RoundedRect(cr, 2, 10, 336, 36, 10);
    FillWith(cr,
             LinearPattern(0, 10, 0, 46,
                           {{0, Colour::Hex(0x100C20, 0.55)}, {1, Colour::Hex(0x281838, 0.75)}}),
             true);
    SetColour(cr, kGoldLine.WithAlpha(0.85));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // An emblem at the left end: a crimson diamond with the mark of an enemy.
    cairo_move_to(cr, 20, 6);
    cairo_line_to(cr, 36, 24);
    cairo_line_to(cr, 20, 42);
    cairo_line_to(cr, 4, 24);
    cairo_close_path(cr);
    FillWith(cr,
             LinearPattern(0, 6, 0, 42, {{0, Colour::Hex(0xF06080)}, {1, Colour::Hex(0x901838)}}),
             true);
    SetColour(cr, kGoldLine);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    TextStyle t;
    t.family = kMincho;
    t.size = 14;
    t.fill = kWhite;
    t.outline = kInk;
    t.outlineWidth = 1.2;
    DrawText(cr, "敵", TextBox{4, 8, 32, 32}, t);
}

void PaintDialogueBox(cairo_t* cr) {
    RoundedRect(cr, 2, 2, 616, 131, 14);
    FillWith(cr,
             LinearPattern(0, 0, 0, 135, {{0, Colour::Hex(0x1C2050)}, {1, Colour::Hex(0x0C0E24)}}),
             true);
    SetColour(cr, kGoldLine);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRect(cr, 9, 9, 602, 117, 9);
    SetColour(cr, Colour::Hex(0x8090D0, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The stars sit on the corners of the inner line, clear of the text, whose
    // first glyph the game draws from (20, 15).
    for (double x : {10.0, 610.0}) {
        for (double y : {10.0, 125.0}) {
            StarPath(cr, x, y, 6, 2.5, 5, 0);
            SetColour(cr, kGoldLine);
            cairo_fill(cr);
        }
    }
}

// Variant 0 is a full background and the only one that uses the random source. Variant 2 and any
// unknown one give a pill whose corner radius is half the inner height, for example 16 for an
// image 36 high.
void PaintPanelBox(cairo_t* cr, const ImageRecipe& recipe, Random& random) {
    const double w = recipe.width, h = recipe.height;
    switch (recipe.variant) {
        case 0:
            cairo_rectangle(cr, 0, 0, w, h);
            FillWith(cr, LinearPattern(0, 0, 0, h,
                                       {{0, Colour::Hex(0x101430)}, {1, Colour::Hex(0x201030)}}));
            Asanoha(cr, 0, 0, w, h, 32, Colour::Hex(0xFFFFFF, 0.07));
            DrawSnowfall(cr, random, w, h, 40);
            break;
        case 1:
            RoundedRect(cr, 2, 2, w - 4, h - 4, 10);
            FillWith(
                cr,
                LinearPattern(0, 0, 0, h,
                              {{0, Colour::Hex(0x1C2050, 0.92)}, {1, Colour::Hex(0x0C0E24, 0.92)}}),
                true);
            SetColour(cr, kGoldLine);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case 2:
        default:
            RoundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
            FillWith(
                cr,
                LinearPattern(0, 0, 0, h,
                              {{0, Colour::Hex(0x283060, 0.9)}, {1, Colour::Hex(0x101430, 0.9)}}),
                true);
            SetColour(cr, kGoldLine);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
    }
}

// Variant 0 is a single picture centred on (16, 16). Any other holds two arrows, up in y 0 to 14
// and down in 14 to 28.
void PaintCursor(cairo_t* cr, const ImageRecipe& recipe) {
    if (recipe.variant == 0) {
        // A maple leaf that points at the entry, on a dark disc with a snow-white
        // rim so that it shows on the heroines' red and orange too.
        cairo_new_path(cr);
        cairo_arc(cr, 16, 16, 14.5, 0, 2 * kPi);
        FillWith(cr, RadialPattern(16, 16, 15,
                                   {{0, Colour::Hex(0x1B1F3B, 0.95)},
                                    {0.8, Colour::Hex(0x1B1F3B, 0.85)},
                                    {1, Colour::Hex(0x1B1F3B, 0)}}));
        cairo_new_path(cr);
        cairo_arc(cr, 16, 16, 12.5, 0, 2 * kPi);
        SetColour(cr, Colour::Hex(0xF4F7FF, 0.9));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_save(cr);
        // Cairo stores path points already transformed, and a restore does not drop the path. The
        // leaf therefore stays turned, while the gradient and outline below use plain image
        // coordinates again.
        cairo_translate(cr, 16, 16);
        cairo_rotate(cr, kPi / 2);
        StarPath(cr, 0, 0, 10, 4.5, 5, 0);
        cairo_restore(cr);
        FillWith(
            cr, RadialPattern(16, 16, 11, {{0, Colour::Hex(0xFFF0A0)}, {1, Colour::Hex(0xF0A030)}}),
            true);
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        return;
    }
    for (int k = 0; k < 2; ++k) {
        const double top = k * 14;
        cairo_new_path(cr);
        if (k == 0) {
            cairo_move_to(cr, 15.5, top + 1);
            cairo_line_to(cr, 29, top + 13);
            cairo_line_to(cr, 2, top + 13);
        } else {
            cairo_move_to(cr, 2, top + 1);
            cairo_line_to(cr, 29, top + 1);
            cairo_line_to(cr, 15.5, top + 13);
        }
        cairo_close_path(cr);
        FillWith(cr, LinearPattern(0, top, 0, top + 14, {{0, kWhite}, {1, Colour::Hex(0x60C8FF)}}),
                 true);
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void PaintMark(cairo_t* cr, const ImageRecipe& recipe) {
    const Colour red = Colour::Hex(0xE02838);
    if (recipe.variant == 0) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 12, 12);
        cairo_line_to(cr, 52, 52);
        cairo_move_to(cr, 52, 12);
        cairo_line_to(cr, 12, 52);
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 12);
        // The path is kept for a second stroke: red 8 wide over ink 12 wide leaves an ink edge of
        // 2 pixels on each side.
        cairo_stroke_preserve(cr);
        SetColour(cr, red);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, 40, 20);
    cairo_rotate(cr, -0.15);
    RoundedRect(cr, -36, -15, 72, 30, 5);
    SetColour(cr, red);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle t;
    t.size = 18;
    t.bold = true;
    t.fill = red;
    DrawText(cr, "CLEAR", TextBox{-36, -15, 72, 30}, t);
    cairo_restore(cr);
}

void PaintScrollBand(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 640, 33);
    // The gradient runs only from top to bottom, so the left and right ends match where the band
    // wraps.
    FillWith(cr, LinearPattern(0, 0, 0, 33,
                               {{0, Colour::Hex(0x0C1030, 0.9)}, {1, Colour::Hex(0x281840, 0.9)}}));
    for (double y : {2.0, 31.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 640, y);
    }
    SetColour(cr, kGoldLine);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Two copies of the words in 640 pixels, so the band repeats when it wraps.
    TextStyle t;
    t.size = 16;
    t.bold = true;
    t.fill = kWhite;
    t.fillBottom = Colour::Hex(0xA0D8FF);
    t.outline = kInk;
    t.outlineWidth = 1.2;
    for (int k = 0; k < 2; ++k) {
        DrawText(cr, "❄ キャラクターとモードを選んでください ❄ SELECT",
                 TextBox{k * 320.0, 0, 320, 33}, t);
    }
}

void PaintSpellBar(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 384, 0);
    cairo_line_to(cr, 360, 40);
    cairo_line_to(cr, 0, 40);
    cairo_close_path(cr);
    FillWith(
        cr,
        LinearPattern(
            0, 0, 384, 0,
            {{0, Colour::Hex(0xA02888)}, {0.6, Colour::Hex(0x502080)}, {1, Colour::Hex(0x201860)}}),
        true);
    SetColour(cr, Colour::Hex(0xFFC0F0));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The slanted end is at x 384 - 24 * 24 / 40 = 369.6 at this height, so the line stops on it
    // at 370.
    cairo_move_to(cr, 0, 24);
    cairo_line_to(cr, 370, 24);
    SetColour(cr, Colour::Hex(0xFFFFFF, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

// Draws one picture on the canvas. An art kind without a case here goes on to PaintTitleArt, so a
// new painter in this group needs its own case.
void PaintInterface(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    cairo_t* cr = canvas.Cr();
    switch (recipe.art) {
        case Art::ItemSheet:
            PaintItems(cr, recipe);
            break;
        case Art::HudFrame:
            PaintHudFrame(cr, random);
            break;
        case Art::LifeBar:
            PaintLifeBar(cr);
            break;
        case Art::BossBarFrame:
            PaintBossBar(cr);
            break;
        case Art::DialogueBox:
            PaintDialogueBox(cr);
            break;
        case Art::PanelBox:
            PaintPanelBox(cr, recipe, random);
            break;
        case Art::Cursor:
            PaintCursor(cr, recipe);
            break;
        case Art::Mark:
            PaintMark(cr, recipe);
            break;
        case Art::ScrollBand:
            PaintScrollBand(cr);
            break;
        case Art::SpellBar:
            PaintSpellBar(cr);
            break;
        default:
            PaintTitleArt(canvas, recipe, random);
            break;
    }
}

}  // namespace imagegen
