/*
 * Paints sheets of text labels, keys, buttons and small icons. PaintLabels walks the recipe's
 * cells and clips to each one in turn, then sends it to Keycap, PadButton, Icon or one of the text
 * calls. For the text calls StyleFor turns the cell's style number, its height and the sheet's
 * glow colour into a TextStyle. The cell's position serves both as the place in the image and as
 * the limit of what it may paint.
 */
#include <cmath>

#include "tools/datagen/images/LabelTables.h"
#include "tools/datagen/images/Painters.h"
#include "tools/datagen/images/Shapes.h"

namespace imagegen {
namespace {

const Colour kInk = Colour::Hex(0x101020);
const Colour kWhite{1, 1, 1, 1};

// Sets an ink outline of 1.5 first, and a case overrides only what differs. Sizes are mostly a
// share of the cell's height, so a menu label in a 35-pixel cell gets 35 * 0.72 = 25.2. Unknown
// styles are treated as small labels. The glyph styles take fixed colours and ignore the glow that
// is passed in.
TextStyle StyleFor(int style, const Colour& glow, double height) {
    TextStyle t;
    t.outline = kInk;
    t.outlineWidth = 1.5;
    switch (style) {
        case kMenuLabel:
            t.family = kMincho;
            t.size = height * 0.72;
            t.fill = kWhite;
            t.fillBottom = glow.Lighter(0.6);
            t.outlineWidth = 2;
            t.glow = glow;
            t.glowWidth = 4;
            break;
        case kPanelLabel:
            t.size = height * 0.62;
            t.bold = true;
            t.fill = Colour::Hex(0xFFFFFF);
            t.fillBottom = glow.Lighter(0.5);
            break;
        case kHeadline:
            t.family = kMincho;
            t.size = height * 0.82;
            t.fill = Colour::Hex(0xFFF8D8);
            t.fillBottom = Colour::Hex(0xE8A830);
            t.outlineWidth = 2;
            t.glow = glow;
            t.glowWidth = 3;
            break;
        case kVerticalName:
            t.family = kMincho;
            // Fixed, because the height of this cell is the length of the whole column of letters
            // and says nothing about the size of one.
            t.size = 34;
            t.fill = kWhite;
            t.fillBottom = glow.Lighter(0.5);
            t.outlineWidth = 2.5;
            t.glow = glow;
            t.glowWidth = 4;
            break;
        case kSubtitle:
            // Fixed as well: a subtitle cell holds two lines of text, so a share of its full
            // height would be too large.
            t.size = 13;
            t.bold = true;
            t.fill = kWhite;
            t.outlineWidth = 2;
            break;
        case kBigDigit:
            t.size = height * 0.95;
            t.bold = true;
            t.fill = kWhite;
            t.fillBottom = glow.Lighter(0.4);
            t.outlineWidth = 1.5;
            break;
        case kSmallDigit:
            t.size = height * 0.85;
            t.bold = true;
            t.fill = kWhite;
            t.outlineWidth = 1.2;
            break;
        case kMusicTitle:
            t.size = height * 0.78;
            t.fill = kWhite;
            t.outlineWidth = 1.4;
            break;
        case kBossName:
            t.family = kMincho;
            t.size = height * 0.8;
            t.fill = kWhite;
            t.fillBottom = Colour::Hex(0xFFD8E8);
            t.outlineWidth = 1.6;
            break;
        case kModeName:
            t.family = kMincho;
            t.size = height * 0.72;
            t.fill = kWhite;
            t.fillBottom = glow;
            t.outlineWidth = 2;
            // The fill already ends in the glow colour, so the halo is a darker shade of it to
            // keep the letters apart from it.
            t.glow = glow.Darker(0.2);
            t.glowWidth = 3;
            break;
        case kGlyph:
        case kRoleGlyph:
            t.family = style == kGlyph ? kGothic : kMincho;
            t.size = height * 0.82;
            t.bold = true;
            t.fill = kWhite;
            t.fillBottom = Colour::Hex(0xB8D8FF);
            t.outlineWidth = 2;
            t.glow = Colour::Hex(0x6080FF);
            t.glowWidth = 2;
            break;
        case kBigGlyph:
            t.family = kMincho;
            t.size = height * 0.84;
            t.fill = Colour::Hex(0xFFF0F6);
            t.fillBottom = Colour::Hex(0xFF90B8);
            t.outlineWidth = 2.5;
            t.glow = Colour::Hex(0xFF60A0);
            t.glowWidth = 3;
            break;
        case kCreditBar:
            t.size = height * 0.72;
            t.bold = true;
            t.fill = kWhite;
            t.outlineWidth = 1.5;
            break;
        case kSettingLabel:
            t.size = height * 0.68;
            t.bold = true;
            t.fill = kWhite;
            t.fillBottom = glow.Lighter(0.5);
            t.outlineWidth = 1.8;
            break;
        case kSmallLabel:
        default:
            t.size = height * 0.78;
            t.bold = true;
            t.fill = kWhite;
            t.outlineWidth = 1.5;
            break;
    }
    return t;
}

// Draws a pale key with dark lettering, in the same colours whatever the sheet's glow.
void Keycap(cairo_t* cr, const LabelCell& cell, const Colour& glow) {
    RoundedRect(cr, cell.x + 1.5, cell.y + 2.5, cell.w - 3, cell.h - 5, 4);
    FillWith(cr,
             LinearPattern(0, cell.y, 0, cell.y + cell.h,
                           {{0, Colour::Hex(0xF0F0F8)}, {1, Colour::Hex(0xA0A8C0)}}),
             true);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    TextStyle t;
    // Text of one byte, such as "Z", gets size 14, and anything longer, such as "Shift", gets 9 to
    // fit the key. The text must not be null or empty, since its second byte is read.
    t.size = cell.text[1] == '\0' ? 14 : 9;
    t.bold = true;
    t.fill = Colour::Hex(0x202040);
    DrawText(cr, cell.text, TextBox{double(cell.x), double(cell.y), double(cell.w), double(cell.h)},
             t);
    (void)glow;
}

// Draws a round button tinted with the sheet's glow. The arc needs an empty path, or Cairo would
// join a line to it; the clip in PaintLabels has just cleared the path. In a 30 x 25 cell the
// radius is 11.
void PadButton(cairo_t* cr, const LabelCell& cell, const Colour& glow) {
    const double cx = cell.x + cell.w / 2.0, cy = cell.y + cell.h / 2.0;
    cairo_arc(cr, cx, cy, cell.h / 2.0 - 1.5, 0, 2 * kPi);
    // The gradient's centre is moved up and to the left, which makes the button look lit from
    // there.
    FillWith(cr,
             RadialPattern(cx - 3, cy - 3, cell.h / 2.0,
                           {{0, glow.Lighter(0.7)}, {1, glow.Darker(0.3)}}),
             true);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    TextStyle t;
    t.size = 12;
    t.bold = true;
    t.fill = kWhite;
    t.outline = kInk;
    t.outlineWidth = 1.2;
    DrawText(cr, cell.text, TextBox{double(cell.x), double(cell.y), double(cell.w), double(cell.h)},
             t);
}

// Draws cells that have no text. Each case leaves its path in place for the shared outline at the
// end, and any style other than life or bomb becomes a pointer to the right.
void Icon(cairo_t* cr, const LabelCell& cell) {
    const double cx = cell.x + cell.w / 2.0, cy = cell.y + cell.h / 2.0, r = cell.h / 2.0 - 0.5;
    cairo_new_path(cr);
    switch (cell.style) {
        case kLifeIcon:
            StarPath(cr, cx, cy + 0.5, r, r * 0.45, 5, 0);
            FillWith(cr, RadialPattern(cx, cy, r, {{0, kWhite}, {1, Colour::Hex(0xFF6090)}}), true);
            break;
        case kBombIcon:
            StarPath(cr, cx, cy + 0.5, r, r * 0.45, 5, 0);
            FillWith(cr, RadialPattern(cx, cy, r, {{0, kWhite}, {1, Colour::Hex(0x50D070)}}), true);
            break;
        case kPointer:
        default:
            cairo_move_to(cr, cell.x + 1, cell.y + 1);
            cairo_line_to(cr, cell.x + cell.w - 1, cy);
            cairo_line_to(cr, cell.x + 1, cell.y + cell.h - 1);
            cairo_close_path(cr);
            FillWith(cr,
                     LinearPattern(0, cell.y, 0, cell.y + cell.h,
                                   {{0, kWhite}, {1, Colour::Hex(0xFFC040)}}),
                     true);
            break;
    }
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

void PaintLabels(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    (void)random;
    cairo_t* cr = canvas.Cr();
    const Colour glow = NamedColour(recipe.variant);
    for (const LabelCell& cell : recipe.labels) {
        // Save and restore must enclose each cell. Clips only ever shrink, so without the restore
        // the second cell would be cut by the first one's clip as well.
        cairo_save(cr);
        cairo_rectangle(cr, cell.x, cell.y, cell.w, cell.h);
        cairo_clip(cr);
        const TextBox box{double(cell.x), double(cell.y), double(cell.w), double(cell.h)};
        // Keys and buttons are tested before the null text check, so their cells must carry text.
        if (cell.style == kKeycap) {
            Keycap(cr, cell, glow);
        } else if (cell.style == kPadButton) {
            PadButton(cr, cell, glow);
        } else if (cell.text == nullptr) {
            Icon(cr, cell);
        } else if (cell.style == kVerticalName) {
            // Keeps 6 pixels free at the top and bottom: a 265-pixel column leaves 253 for the
            // name.
            DrawVerticalText(cr, cell.text, TextBox{box.x, box.y + 6, box.w, box.h - 12},
                             StyleFor(cell.style, glow, cell.h));
        } else if (cell.style == kCreditBar) {
            // The radius is half the height of the inset bar, so its ends are full half circles.
            RoundedRect(cr, box.x + 1, box.y + 1, box.w - 2, box.h - 2, box.h / 2 - 1);
            FillWith(cr, LinearPattern(
                             box.x, 0, box.x + box.w, 0,
                             {{0, Colour::Hex(0xFF70A8, 0.85)}, {1, Colour::Hex(0x7090FF, 0.85)}}));
            DrawText(cr, cell.text, box, StyleFor(cell.style, glow, cell.h));
        } else {
            const Align align =
                cell.style == kMusicTitle || cell.style == kBossName ? Align::Start : Align::Centre;
            // The height that sets the text size is capped at 40. A big glyph in a 50-pixel cell
            // gets 40 * 0.84 = 33.6 rather than 42. Music titles and boss names start at the left
            // edge, and the other styles here are centred.
            DrawText(cr, cell.text, box, StyleFor(cell.style, glow, std::min(cell.h, 40)), align);
        }
        cairo_restore(cr);
    }
}

}  // namespace imagegen
