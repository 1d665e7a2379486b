/*
 * Paints the title screen, the logo pieces and the stage names, picked first by the recipe's `art`
 * and then by its `variant`. PaintTitleArt is the way in and hands each kind to one painter. Most
 * layouts are fixed pixel positions that assume one canvas size; only the logo pieces scale their
 * boxes to the recipe's width and height. Just the backgrounds draw from Random, so the order of
 * their calls fixes the picture for a given seed. Text styles are filled in step by step and often
 * copied or reused for the next line.
 */
#include "tools/datagen/images/TitleArt.h"

#include <cmath>

#include "tools/datagen/images/Scenery.h"
#include "tools/datagen/images/Shapes.h"
#include "tools/datagen/images/Text.h"

namespace imagegen {
namespace {

const Colour kInk = Colour::Hex(0x101020);
const Colour kWhite{1, 1, 1, 1};

struct StageName {
    const char* label;
    const char* name;
    const char* subtitle;
};

// Indexed directly by the recipe's variant, so the order of the rows matters, and the clamp in
// PaintStageTitle must follow their number.
constexpr StageName kStages[] = {
    {"STAGE 1", "紅葉の坂道", "秋の終わりに雪が降る"},
    {"STAGE 2", "霧の沼", "白鷺の住まう霞の中"},
    {"STAGE 3", "峡谷の山道", "からくり仕掛けの大舞台"},
    {"STAGE 4", "蛍火の杉森", "夜霧に浮かぶ四つの灯"},
    {"STAGE 5", "白雪の参道", "初雪の神が待つ社へ"},
    {"EXTRA", "風花の空", "天女の舞う雪の高み"},
    {"EXTRA+", "おもち野原", "ふわふわ、もちもち"},
};

// Logo pieces: four great characters on the diagonal, then the name.
constexpr const char* kLogoCharacters[] = {"全", "天", "風", "花"};
// Matched by position with the four characters above.
constexpr Colour kLogoGlows[] = {Colour::Hex(0x60B0FF), Colour::Hex(0x9A70FF),
                                 Colour::Hex(0x60D890), Colour::Hex(0xFF7090)};

// Variants 1 to 4 paint one great character each, and 5 paints the name with its subtitle. The
// variant must lie in that range, because it indexes the characters without a clamp. A variant2 of
// 1 paints the piece's shadow with the same boxes and sizes, so that it keeps the same layout.
void PaintLogoPiece(Canvas& canvas, const ImageRecipe& recipe) {
    cairo_t* cr = canvas.Cr();
    const bool shadow = recipe.variant2 == 1;
    const double w = recipe.width, h = recipe.height;
    TextStyle t;
    t.family = kMincho;
    if (recipe.variant == 5) {
        t.size = 44;
        t.letterSpacing = 4;
    } else {
        t.size = 128;
    }
    if (shadow) {
        // Fill and outline share one dark colour, giving a plain silhouette; gradient and glow
        // keep their default alpha of 0.
        t.fill = Colour::Hex(0x000010, 0.85);
        t.outline = Colour::Hex(0x000010, 0.85);
        t.outlineWidth = 4;
    } else {
        t.fill = kWhite;
        // The remainder lets variant 5 reuse the first glow: (5 - 1) % 4 is 0.
        t.fillBottom = kLogoGlows[(recipe.variant - 1) % 4].Lighter(0.5);
        t.outline = kInk;
        t.outlineWidth = 3;
        t.glow = kLogoGlows[(recipe.variant - 1) % 4];
        t.glowWidth = 6;
    }
    if (recipe.variant == 5) {
        DrawText(cr, "ZENTARI", TextBox{0, 4, w, h * 0.62}, t);
        // The copy carries over the fill and outline chosen above, so the subtitle follows the
        // piece or its shadow without a second branch.
        TextStyle sub = t;
        sub.family = kGothic;
        sub.size = 15;
        sub.letterSpacing = 1;
        sub.glowWidth = shadow ? 0 : 3;
        DrawText(cr, "〜 風花全天録 〜", TextBox{0, h * 0.62, w, h * 0.34}, sub);
    } else {
        DrawText(cr, kLogoCharacters[recipe.variant - 1], TextBox{0, 0, w, h}, t);
    }
    // Has to come last, since it softens what is already on the canvas.
    if (shadow) {
        canvas.Blur(4);
    }
}

// Laid out around (240, 240), which suits a picture 480 pixels square: the largest circle leaves
// 12 pixels for its glow.
void PaintTitleRing(cairo_t* cr) {
    const double c = 240;
    const Colour colour = Colour::Hex(0x70A0FF);
    for (double r : {228.0, 212.0, 150.0}) {
        cairo_arc(cr, c, c, r, 0, 2 * kPi);
        GlowStroke(cr, colour, r > 200 ? 6 : 4);
    }
    TextStyle t;
    t.family = kMincho;
    t.size = 16;
    t.fill = colour.Lighter(0.5);
    const char* runes[] = {"春", "夏", "秋", "冬", "風", "雪", "月", "花"};
    for (int i = 0; i < 24; ++i) {
        // Steps of 15 degrees round the circle. The radius 181 used below lies midway between the
        // rings at 150 and 212.
        const double a = i * kPi / 12;
        cairo_save(cr);
        cairo_translate(cr, c + std::cos(a) * 181, c + std::sin(a) * 181);
        // Turns each sign so that its foot points at the centre. At the top, i = 18, the angle is
        // 3/2 pi and the turn a full circle, so the sign stands upright.
        cairo_rotate(cr, a + kPi / 2);
        // Every third place holds a character: i = 0, 3, up to 21 pick entries 0 to 7, and small
        // stars fill the places between.
        if (i % 3 == 0) {
            DrawText(cr, runes[i / 3], TextBox{-12, -12, 24, 24}, t);
        } else {
            StarPath(cr, 0, 0, 6, 2, 4, 0);
            SetColour(cr, colour.Lighter(0.4));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // Two triangles with their corners on the inner ring, the second turned by 60 degrees, form a
    // six-pointed star.
    for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        for (int i = 0; i < 3; ++i) {
            const double a = -kPi / 2 + k * kPi / 3 + i * 2 * kPi / 3;
            cairo_line_to(cr, c + std::cos(a) * 150, c + std::sin(a) * 150);
        }
        cairo_close_path(cr);
        GlowStroke(cr, colour, 3);
    }
}

// Painted from far to near: sky, stars and moon, then ridges, trees and the pale ground strip in
// the last 40 rows. Leaves and snow come at the end so that they fall in front of everything.
void AutumnToWinter(cairo_t* cr, Random& random) {
    DrawSky(cr, 640, 480, Colour::Hex(0x202058), Colour::Hex(0xF09870));
    DrawStars(cr, random, 640, 200, 80);
    DrawMoon(cr, 470, 110, 44, Colour::Hex(0xFFE8C8));
    DrawRidge(cr, random, 640, 330, 150, Colour::Hex(0x503860), 0.35);
    DrawRidge(cr, random, 640, 400, 90, Colour::Hex(0x3A2848), 0.2);
    DrawTreeLine(cr, random, 640, 430, 50, Colour::Hex(0x2A1830));
    cairo_rectangle(cr, 0, 440, 640, 40);
    SetColour(cr, Colour::Hex(0xD8D0E8));
    cairo_fill(cr);
    DrawPetals(cr, random, 640, 480, 60, Colour::Hex(0xE85A30));
    DrawSnowfall(cr, random, 640, 480, 140);
}

void PaintTitleBackground(cairo_t* cr, const ImageRecipe& recipe, Random& random) {
    switch (recipe.variant) {
        case 0:
            AutumnToWinter(cr, random);
            break;
        case 1: {
            DrawSky(cr, 640, 480, Colour::Hex(0x050610), Colour::Hex(0x181838));
            DrawSnowfall(cr, random, 640, 480, 120);
            TextStyle t;
            t.family = kMincho;
            t.size = 96;
            t.fill = kWhite;
            t.fillBottom = Colour::Hex(0xB0C8FF);
            t.glow = Colour::Hex(0x6080FF);
            t.glowWidth = 6;
            DrawText(cr, "風花", TextBox{0, 120, 640, 140}, t);
            TextStyle small;
            small.size = 18;
            small.fill = Colour::Hex(0xC8D0F0);
            DrawText(cr, "zentari  —  風花全天録", TextBox{0, 270, 640, 30}, small);
            // The same style serves the last line; text already drawn is not affected by the
            // change.
            small.size = 13;
            small.fill = Colour::Hex(0x8890B8);
            DrawText(cr, "このゲームはフィクションです。ショットキーでスキップ",
                     TextBox{0, 420, 640, 24}, small);
            break;
        }
        case 2:
        default:
            DrawSky(cr, 640, 480, Colour::Hex(0x141838), Colour::Hex(0x301838));
            for (int i = 0; i < 10; ++i) {
                cairo_arc(cr, random.Range(0, 640), random.Range(0, 480), random.Range(60, 160), 0,
                          2 * kPi);
                // At an alpha of 0.03 a single disc barely shows, and overlapping discs slowly
                // build up a haze.
                SetColour(cr, Colour::Hex(0xFFFFFF, 0.03));
                cairo_fill(cr);
            }
            DrawPetals(cr, random, 640, 480, 50, Colour::Hex(0xE86A3A, 0.8));
            DrawSnowfall(cr, random, 640, 480, 90);
            break;
    }
}

void PaintPanelLogo(Canvas& canvas, const ImageRecipe& recipe) {
    cairo_t* cr = canvas.Cr();
    TextStyle t;
    t.family = kMincho;
    t.fill = kWhite;
    t.outline = kInk;
    t.outlineWidth = 2.5;
    if (recipe.variant == 1) {
        // The emblem: a moon ring with a maple leaf and a snowflake.
        cairo_arc(cr, 115, 70, 58, 0, 2 * kPi);
        GlowStroke(cr, Colour::Hex(0x90B0FF), 5);
        // Cairo keeps path points as already transformed, so the leaf stays tilted after the
        // restore, while the gradient below can use plain canvas coordinates.
        cairo_save(cr);
        cairo_translate(cr, 92, 62);
        cairo_rotate(cr, -0.3);
        StarPath(cr, 0, 0, 30, 13, 5, 0);
        cairo_restore(cr);
        FillWith(
            cr, RadialPattern(92, 62, 30, {{0, Colour::Hex(0xFFC060)}, {1, Colour::Hex(0xD83A20)}}),
            true);
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Six arms, 60 degrees apart, run 22 pixels from (142, 84); the first ends at (164, 84).
        // They form one path, so the glow is stroked once for the whole snowflake.
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3;
            cairo_move_to(cr, 142, 84);
            cairo_line_to(cr, 142 + std::cos(a) * 22, 84 + std::sin(a) * 22);
        }
        GlowStroke(cr, Colour::Hex(0xC8E8FF), 5);
    } else {
        t.size = 44;
        t.fillBottom = Colour::Hex(0xB8D0FF);
        t.glow = Colour::Hex(0x5070E0);
        t.glowWidth = 4;
        DrawText(cr, "全天風花", TextBox{0, 110, 230, 40}, t);
        TextStyle sub;
        sub.size = 14;
        sub.bold = true;
        sub.fill = Colour::Hex(0xE8ECFF);
        sub.outline = kInk;
        sub.outlineWidth = 1.5;
        sub.letterSpacing = 3;
        DrawText(cr, "ZENTARI", TextBox{0, 148, 230, 20}, sub);
    }
}

void PaintStageTitle(cairo_t* cr, const ImageRecipe& recipe) {
    // Out-of-range variants fall back to the nearest row: -1 gives the first stage, 9 the last.
    const StageName& stage = kStages[std::clamp(recipe.variant, 0, 6)];
    TextStyle label;
    label.size = 11;
    label.bold = true;
    label.fill = kWhite;
    label.fillBottom = Colour::Hex(0xFFD880);
    label.outline = kInk;
    label.outlineWidth = 1.4;
    DrawText(cr, stage.label, TextBox{0, 0, 58, 15}, label);
    // The game lays the subtitle column 15 px right of the name column's left
    // edge, over the name column's right half: the name keeps to the left
    // 24 px of its column and the subtitle to the right 15 px of its own, both
    // with thin outlines so that the glyphs keep their size in so narrow a column.
    TextStyle name;
    name.family = kMincho;
    name.size = 20;
    name.fill = kWhite;
    name.fillBottom = Colour::Hex(0xC8D8FF);
    name.outline = kInk;
    name.outlineWidth = 1.2;
    // The column starts under the 15-pixel label and ends at y = 238.
    DrawVerticalText(cr, stage.name, TextBox{0, 15, 24, 223}, name);
    TextStyle sub;
    sub.size = 12;
    sub.fill = Colour::Hex(0xF0F0FF);
    sub.outline = kInk;
    sub.outlineWidth = 1.2;
    DrawVerticalText(cr, stage.subtitle, TextBox{43, 15, 15, 223}, sub);
}

}  // namespace

// Any `art` without a case of its own is painted as a stage title.
void PaintTitleArt(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    cairo_t* cr = canvas.Cr();
    switch (recipe.art) {
        case Art::TitleLogoPiece:
            PaintLogoPiece(canvas, recipe);
            break;
        case Art::TitleRing:
            PaintTitleRing(cr);
            break;
        case Art::TitleBackground:
            PaintTitleBackground(cr, recipe, random);
            break;
        case Art::PanelLogo:
            PaintPanelLogo(canvas, recipe);
            break;
        case Art::StageTitle:
        default:
            PaintStageTitle(cr, recipe);
            break;
    }
}

}  // namespace imagegen
