/*
 * Composes character pictures in layers from back to front, since later drawing covers earlier
 * drawing. PaintPortrait picks a scene function by the recipe's art; the scene paints its
 * surroundings and calls DrawBust for the figures, while the icon grid draws its small faces
 * itself. Colours come from CastStyle, looked up by the recipe's variant or by fixed character
 * ids. FadeBottom edits the canvas pixels directly, so its place in the sequence decides what gets
 * faded. Scenes that scatter details share one generator, so an added or removed random draw
 * changes the details after it.
 */
#include <algorithm>
#include <cmath>

#include "tools/datagen/images/BustPainter.h"
#include "tools/datagen/images/Cast.h"
#include "tools/datagen/images/ChibiPainter.h"
#include "tools/datagen/images/Painters.h"
#include "tools/datagen/images/Scenery.h"
#include "tools/datagen/images/Shapes.h"
#include "tools/datagen/images/SpriteParts.h"

namespace imagegen {
namespace {

// Draws the bust of `id` with its head centre at (x, y) and head radius
// `unit` pixels. The mochi king is a creature and gets its own shape.
void DrawBust(cairo_t* cr, int id, Expression expression, double x, double y, double unit) {
    // The other branch changes the transform; saving it here lets a scene draw several busts in
    // plain canvas coordinates.
    cairo_save(cr);
    if (id == kOmochi) {
        // The body, then a crown on top of it.
        const double top = DrawMochi(cr, x, y + unit * 0.9, unit * 1.6, CastStyle(id).hair,
                                     expression == Expression::Happy ? 0.3 : 0, 0) +
                           unit * 0.2;
        // The crown is measured from the value DrawMochi returned, so the body has to be drawn
        // first. With a unit of 80, the crown's base lies 24 pixels below top and its middle tip
        // 56 above.
        cairo_new_path(cr);
        cairo_move_to(cr, x - unit * 0.8, top + unit * 0.3);
        cairo_line_to(cr, x - unit * 0.9, top - unit * 0.5);
        cairo_line_to(cr, x - unit * 0.4, top - unit * 0.1);
        cairo_line_to(cr, x, top - unit * 0.7);
        cairo_line_to(cr, x + unit * 0.4, top - unit * 0.1);
        cairo_line_to(cr, x + unit * 0.9, top - unit * 0.5);
        cairo_line_to(cr, x + unit * 0.8, top + unit * 0.3);
        cairo_close_path(cr);
        SetColour(cr, palette::kGold);
        // Keeps the path alive so that the darker outline below can follow the same shape.
        cairo_fill_preserve(cr);
        SetColour(cr, palette::kGold.Darker(0.6));
        cairo_set_line_width(cr, unit * 0.05);
        cairo_stroke(cr);
    } else {
        // Moving before scaling keeps x and y in canvas pixels; afterwards a length of 1 equals
        // one head radius.
        cairo_translate(cr, x, y);
        cairo_scale(cr, unit, unit);
        BustPainter(cr, CastStyle(id)).Paint(expression);
    }
    cairo_restore(cr);
}

// Fades the canvas to transparent from `from` (a fraction of its height) down.
void FadeBottom(Canvas& canvas, double from) {
    // Works on a copy of the whole canvas, so whatever was drawn before the call is faded and
    // whatever comes after it is not. With a height of 480 and from = 0.82, the fade starts at
    // 393.6, so row 394 keeps about 99.5% of its alpha and row 479 about 1%. If from is 1 or more,
    // the loop has no rows and the zero divisor is never reached.
    std::vector<Pixel> pixels = canvas.ReadPixels();
    const int h = canvas.Height(), w = canvas.Width();
    const double start = h * from;
    // The first row at or below the start; one above it would get more than full alpha.
    for (int y = static_cast<int>(std::ceil(start)); y < h; ++y) {
        const double keep = std::clamp(1.0 - (y - start) / (h * (1 - from)), 0.0, 1.0);
        for (int x = 0; x < w; ++x) {
            Pixel& p = pixels[static_cast<std::size_t>(y) * w + x];
            // Only alpha is scaled, so existing transparency is kept in proportion and the colour
            // channels stay unchanged.
            p.a = static_cast<std::uint8_t>(p.a * keep);
        }
    }
    canvas.WritePixels(pixels);
}

void PaintDialogue(Canvas& canvas, const ImageRecipe& recipe) {
    // Everything scales with the width: a picture 390 wide gets a head radius of 100 centred at
    // (195, 160). The height is not consulted. variant2 is cast without a check, so it must hold
    // an Expression value.
    const double unit = recipe.width / 3.9;
    DrawBust(canvas.Cr(), recipe.variant, static_cast<Expression>(recipe.variant2),
             recipe.width / 2.0, unit * 1.6, unit);
}

void PaintCutIn(Canvas& canvas, const ImageRecipe& recipe) {
    cairo_t* cr = canvas.Cr();
    const FigureStyle& style = CastStyle(recipe.variant);
    const double cx = recipe.width / 2.0;
    // The glow goes down before the bust so that it shines from behind. Its diameter is 1.1 times
    // the width, so the left and right edges cut it off slightly.
    cairo_arc(cr, cx, recipe.height * 0.4, recipe.width * 0.55, 0, 2 * kPi);
    FillWith(cr,
             RadialPattern(cx, recipe.height * 0.4, recipe.width * 0.55,
                           {{0, style.accent.WithAlpha(0.55)}, {1, style.accent.WithAlpha(0)}}));
    const double unit = recipe.width / 3.6;
    DrawBust(cr, recipe.variant, Expression::Angry, cx, unit * 1.55, unit);
    // Called last so that the glow and the bust fade out together, from 72% of the height down.
    FadeBottom(canvas, 0.72);
}

void CardFrame(cairo_t* cr, double w, double h, const Colour& colour) {
    // A stroke is centred on its path: this one covers 1.5 to 4.5 pixels from the edge, and the
    // thin inner line covers 7.5 to 8.5, leaving a gap between them.
    cairo_rectangle(cr, 3, 3, w - 6, h - 6);
    SetColour(cr, palette::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 8, 8, w - 16, h - 16);
    SetColour(cr, colour.Lighter(0.5).WithAlpha(0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void PaintSelectCard(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    cairo_t* cr = canvas.Cr();
    const FigureStyle& style = CastStyle(recipe.variant);
    const double w = recipe.width, h = recipe.height;
    DrawSky(cr, w, h, style.dress.Darker(0.55), style.dress.Darker(0.15));
    // Diagonal light bands and falling leaves or flakes.
    for (int i = -4; i < 8; ++i) {
        cairo_move_to(cr, i * 40, 0);
        cairo_line_to(cr, i * 40 + 120, h);
        cairo_line_to(cr, i * 40 + 140, h);
        cairo_line_to(cr, i * 40 + 20, 0);
        cairo_close_path(cr);
    }
    SetColour(cr, Colour{1, 1, 1, 0.06});
    cairo_fill(cr);
    DrawPetals(cr, random, w, h, 26, style.accent.Lighter(0.3));
    const double unit = w / 3.3;
    DrawBust(cr, recipe.variant, Expression::Happy, w * 0.43, unit * 1.7, unit);
    // Shades the bottom fifth from clear to 60% black. It follows the bust so that it darkens the
    // figure too, and the frame comes later so that its lines stay bright.
    cairo_rectangle(cr, 0, h * 0.8, w, h * 0.2);
    FillWith(cr, LinearPattern(0, h * 0.8, 0, h,
                               {{0, Colour::Hex(0x000000, 0)}, {1, Colour::Hex(0x000000, 0.6)}}));
    CardFrame(cr, w, h, style.dress);
}

void PaintResult(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    cairo_t* cr = canvas.Cr();
    const FigureStyle& style = CastStyle(recipe.variant);
    // The layout uses fixed coordinates for a 640 by 480 picture; the recipe's width and height
    // are not read here.
    DrawSky(cr, 640, 480, palette::kNightIndigo.Darker(0.3), style.dress.Darker(0.6));
    DrawStars(cr, random, 640, 300, 90);
    DrawRidge(cr, random, 640, 470, 120, palette::kNightIndigo.Mix(style.dress, 0.2).Darker(0.2),
              0.25);
    DrawSnowfall(cr, random, 640, 480, 80);
    const double unit = 80;
    // Drawn after the snowfall, so no flakes cover the figure. Its centre at x = 480 keeps the
    // head clear of the panel, which ends at 325.
    DrawBust(cr, recipe.variant, Expression::Happy, 480, 170, unit);
    // The panel the results are written on.
    RoundedRect(cr, 5, 0, 320, 365, 12);
    // Passing true preserves the rounded path for the gold outline that follows.
    FillWith(cr,
             LinearPattern(0, 0, 0, 365,
                           {{0, Colour::Hex(0x0A0C20, 0.82)}, {1, Colour::Hex(0x181030, 0.88)}}),
             true);
    SetColour(cr, palette::kGold.WithAlpha(0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Inset by 6 on every side, with a smaller radius so that the inner corners follow the outer
    // ones.
    RoundedRect(cr, 11, 6, 308, 353, 9);
    SetColour(cr, style.accent.WithAlpha(0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void PaintTitlePicture(Canvas& canvas, Random& random) {
    cairo_t* cr = canvas.Cr();
    // The four heroines, the first in front. The title's logo runs from the
    // top right to the bottom left and its menu stands at the bottom right,
    // so Akane stands right of the logo's first two pieces, above the menu.
    DrawBust(cr, kShion, Expression::Happy, 250, 135, 46);
    DrawBust(cr, kYuu, Expression::Normal, 60, 150, 46);
    DrawBust(cr, kAkane, Expression::Normal, 574, 178, 56);
    DrawBust(cr, kMidori, Expression::Happy, 150, 235, 72);
    // Must come before the petals: the busts dissolve towards the bottom while the petals keep
    // their full strength all the way down.
    FadeBottom(canvas, 0.82);
    DrawPetals(cr, random, 420, 480, 40, Colour::Hex(0xE86A3A));
}

void PaintChibiIcons(cairo_t* cr) {
    // The order here fixes each face's cell, four to a row: index 5 lands at x = 64, y = 64.
    const int faces[] = {kMidori, kAkane, kShion, kYuu, kKohaku, kKagura, kAmane, kOmochi};
    for (int i = 0; i < 8; ++i) {
        const double x = (i % 4) * 64, y = (i / 4) * 64;
        cairo_save(cr);
        // The clip stops hair or ears from spilling into neighbouring cells. The restore at the
        // end of each pass lifts it; otherwise the next cell's clip would intersect with this one
        // and leave nothing to draw on.
        cairo_rectangle(cr, x, y, 64, 64);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_arc(cr, x + 32, y + 32, 30, 0, 2 * kPi);
        FillWith(cr, RadialPattern(x + 32, y + 32, 30,
                                   {{0, CastStyle(faces[i]).accent.Lighter(0.5)},
                                    {1, CastStyle(faces[i]).accent}}));
        if (faces[i] == kOmochi) {
            DrawMochi(cr, x + 32, y + 30, 22, CastStyle(kOmochi).hair, 0, 0);
        } else {
            ChibiPose pose;
            pose.face = Expression::Happy;
            cairo_translate(cr, x + 32, y + 30);
            cairo_scale(cr, 19, 19);
            ChibiPainter(cr, CastStyle(faces[i])).Paint(pose);
        }
        cairo_restore(cr);
    }
}

void PaintEnding(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    cairo_t* cr = canvas.Cr();
    // Variants from 8 up show the scene without a clear, and the remainder selects the player: 9
    // gives index 1, Akane, by night with a sad face. The remainder must stay in 0..3 because
    // players has four entries.
    const int character = recipe.variant % 8;
    const bool cleared = recipe.variant < 8;
    const int players[] = {kMidori, kAkane, kShion, kYuu};
    if (cleared) {
        DrawSky(cr, 640, 480, Colour::Hex(0x7FB8F0), Colour::Hex(0xFCE8D8));
        // Far to near: each ridge is filled well below its foot, so the nearer ridge, the trees
        // and finally the ground strip from y = 430 cover the lower part of what lies behind them.
        DrawRidge(cr, random, 640, 330, 140, Colour::Hex(0x8AA0C8), 0.3);
        DrawRidge(cr, random, 640, 400, 90, Colour::Hex(0x6A9A70), 0);
        DrawTreeLine(cr, random, 640, 420, 40, Colour::Hex(0x4A7A50));
        cairo_rectangle(cr, 0, 430, 640, 50);
        SetColour(cr, Colour::Hex(0x7AB060));
        cairo_fill(cr);
        DrawPetals(cr, random, 640, 480, 90, Colour::Hex(0xFFB8D0));
    } else {
        DrawSky(cr, 640, 480, Colour::Hex(0x1A1838), Colour::Hex(0x704868));
        DrawMoon(cr, 500, 90, 30, Colour::Hex(0xD8D8F0));
        DrawStars(cr, random, 640, 260, 70);
        DrawRidge(cr, random, 640, 360, 130, Colour::Hex(0x30304A), 0.35);
        DrawTreeLine(cr, random, 640, 420, 45, Colour::Hex(0x1A1A2A));
        cairo_rectangle(cr, 0, 430, 640, 50);
        SetColour(cr, Colour::Hex(0xD8DCEC));
        cairo_fill(cr);
        // The flakes are scattered over the whole scene but before the bust, so they stay behind
        // the heroine.
        DrawSnowfall(cr, random, 640, 480, 160);
    }
    // The dialogue box covers the bottom; the heroine stands right of centre.
    DrawBust(cr, players[character], cleared ? Expression::Happy : Expression::Sad, 430, 150, 70);
    if (cleared) {
        DrawBust(cr, kKagura, Expression::Happy, 170, 190, 52);
    }
}

}  // namespace

void PaintPortrait(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    switch (recipe.art) {
        case Art::DialoguePortrait:
            PaintDialogue(canvas, recipe);
            break;
        case Art::CutIn:
            PaintCutIn(canvas, recipe);
            break;
        case Art::SelectCard:
            PaintSelectCard(canvas, recipe, random);
            break;
        case Art::ResultPicture:
            PaintResult(canvas, recipe, random);
            break;
        case Art::TitlePicture:
            PaintTitlePicture(canvas, random);
            break;
        case Art::ChibiIcons:
            PaintChibiIcons(canvas.Cr());
            break;
        case Art::EndingPicture:
        // An art kind with no case above also falls through to the ending scene, which reads its
        // variant by the ending rules.
        default:
            PaintEnding(canvas, recipe, random);
            break;
    }
}

}  // namespace imagegen
