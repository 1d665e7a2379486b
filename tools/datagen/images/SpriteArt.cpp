/*
 * Paints the character sprite sheets with cairo and routes a recipe to the painter for its kind of
 * art. PaintSprite is the entry point: it switches on recipe.art and calls either a sheet painter
 * from this file or one declared in SpriteParts.h. Figure sheets are grids in which the row picks
 * a pose and the column an animation frame; BossPose builds the pose, then FigureInCell clips,
 * scales and paints it. The meaning of recipe.variant depends on the art: a cast member, a choice
 * of sheet, a cell size or a colour.
 */
#include <cmath>

#include "tools/datagen/images/Cast.h"
#include "tools/datagen/images/ChibiPainter.h"
#include "tools/datagen/images/ImageTable.h"
#include "tools/datagen/images/Painters.h"
#include "tools/datagen/images/Shapes.h"
#include "tools/datagen/images/SpriteParts.h"

namespace imagegen {
namespace {

constexpr int kFramesPerCycle = 4;

// The pose of sheet row `row` (0 idle, 1 right, 2 left, 3 casting,
// 4 spreading) at animation column `frame`.
ChibiPose BossPose(int row, int frame, int frames) {
    ChibiPose pose;
    // A raised cosine starts at 0 and peaks half way, so the last column leads back into the
    // first. Four frames give 0, 0.5, 1, 0.5; three give 0, 0.75, 0.75. frames must not be zero.
    pose.flap = 0.5 - 0.5 * std::cos(2 * kPi * frame / frames);
    switch (row) {
        case 1:
            pose.lean = 0.24;
            pose.armsWide = 0.2;
            break;
        case 2:
            pose.lean = -0.24;
            pose.armsWide = 0.2;
            break;
        case 3:
            pose.armsUp = 0.75;
            pose.armsWide = 0.45;
            pose.glowingHands = true;
            pose.face = Expression::Angry;
            break;
        case 4:
            pose.armsUp = 0.3;
            pose.armsWide = 1.0;
            pose.glowingHands = true;
            pose.face = Expression::Surprised;
            break;
        // Row 0 lands here, and so does a number outside 1 to 4; the arms then sway slightly with
        // the flap.
        default:
            pose.armsWide = 0.1 * pose.flap;
            break;
    }
    return pose;
}

// Draws a figure filling the cell at (x, y), its feet near the bottom.
void FigureInCell(cairo_t* cr, const FigureStyle& style, const ChibiPose& pose, double x, double y,
                  double w, double h, double fill = 0.9, double bob = 0) {
    // Pixels per figure unit, chosen so that the span from kChibiTop to kChibiBottom covers the
    // fraction fill of the cell height. With h = 60 and fill = 0.9 the figure is 54 pixels tall
    // with 3 pixels free above and below.
    const double unit = h * fill / (kChibiBottom - kChibiTop);
    cairo_save(cr);
    // The clip is set before the transform, so it is in sheet pixels. It stops wings, props or a
    // bobbing figure from spilling into the neighbouring cells.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x + w / 2, y + h * (1 - fill) / 2 - kChibiTop * unit + bob * unit);
    cairo_scale(cr, unit, unit);
    ChibiPainter painter(cr, style);
    painter.Paint(pose);
    cairo_restore(cr);
}

// Fills a grid of columns by rows cells, starting at the sheet's origin. rowPoses maps a sheet row
// to a BossPose row and needs at least rows entries; with a null pointer the sheet row is itself
// the pose number.
void PaintFigureSheet(cairo_t* cr, const FigureStyle& style, int columns, int rows, double cellW,
                      double cellH, bool back, double fill, const int* rowPoses) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            ChibiPose pose = BossPose(rowPoses != nullptr ? rowPoses[row] : row, column, columns);
            pose.back = back;
            // Measured in figure units, so the bob grows with the cell. Four columns give 0, 0.12,
            // 0, -0.12, where positive values move the figure down.
            const double bob = 0.12 * std::sin(2 * kPi * column / columns);
            FigureInCell(cr, style, pose, column * cellW, row * cellH, cellW, cellH, fill, bob);
        }
    }
}

// Three rows without a table give the idle, right and left poses.
void PaintShipSheet(cairo_t* cr, const ImageRecipe& recipe) {
    PaintFigureSheet(cr, CastStyle(recipe.variant), kFramesPerCycle, 3, 64, 64, true, 0.82,
                     nullptr);
}

// Cell size and grid depend on the boss, so they have to agree with the size of the canvas the
// recipe asks for. For kShiori and kRei the row count comes from the height by whole division: 192
// gives three rows.
void PaintBossSheet(cairo_t* cr, const ImageRecipe& recipe) {
    const FigureStyle& style = CastStyle(recipe.variant);
    switch (recipe.variant) {
        case kKagura: {
            // Rows by the boss's own row number: idle, moving, casting, final form.
            static constexpr int kRows[] = {0, 1, 3, 4};
            PaintFigureSheet(cr, style, 4, 4, 120, 96, false, 0.92, kRows);
            break;
        }
        case kAmane:
            PaintFigureSheet(cr, style, 4, 5, 130, 120, false, 0.92, nullptr);
            break;
        case kShiori:
        case kRei:
            // The bosses met on the way: three frames of 64, a row a pose.
            PaintFigureSheet(cr, style, 3, recipe.height / 64, 64, 64, false, 0.92, nullptr);
            break;
        default:
            PaintFigureSheet(cr, style, 4, 5, 96, 96, false, 0.92, nullptr);
            break;
    }
}

// Works on finished pixels, so the boss sheet has to be painted before ReadPixels is called, and
// the tinted result replaces it.
void PaintAfterImages(Canvas& canvas, const ImageRecipe& recipe) {
    PaintBossSheet(canvas.Cr(), recipe);
    // A pale, see-through copy of every frame, drawn additively by the game.
    std::vector<Pixel> pixels = canvas.ReadPixels();
    for (Pixel& p : pixels) {
        // Weighted brightness from 0 to 255. The divisors below keep the sums inside a byte: at
        // 255 they give 205, 251 and 251. Alpha 255 becomes 178, and fully transparent pixels keep
        // alpha 0.
        const int luma = (p.r * 3 + p.g * 6 + p.b) / 10;
        p = {static_cast<std::uint8_t>(120 + luma / 3), static_cast<std::uint8_t>(200 + luma / 5),
             static_cast<std::uint8_t>(220 + luma / 8), static_cast<std::uint8_t>(p.a * 0.7)};
    }
    canvas.WritePixels(pixels);
}

void PaintSubBossSheet(cairo_t* cr, const ImageRecipe& recipe) {
    static constexpr int kRows[] = {0, 1, 2};
    PaintFigureSheet(cr, CastStyle(recipe.variant), 3, 3, 55, 60, false, 0.9, kRows);
}

// These cells pass no bob, so the figures move only through the flap in their pose. An unlisted
// variant gets the doll sheet.
void PaintFairySheet(cairo_t* cr, const ImageRecipe& recipe) {
    switch (recipe.variant) {
        case kSmallFairies: {
            const int fairies[] = {kLeafFairy, kMapleFairy, kSnowFairy, kMistFairy};
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 3; ++column) {
                    ChibiPose pose = BossPose(0, column, 3);
                    FigureInCell(cr, CastStyle(fairies[row]), pose, column * 32, row * 32, 32, 32,
                                 0.95);
                }
            }
            break;
        }
        case kBigFairies: {
            const int fairies[] = {kMomiji, kSagi};
            for (int row = 0; row < 2; ++row) {
                for (int column = 0; column < 3; ++column) {
                    FigureInCell(cr, CastStyle(fairies[row]), BossPose(0, column, 3), column * 50,
                                 row * 50, 50, 50, 0.92);
                }
            }
            break;
        }
        case kTwinLeft:
        case kTwinRight: {
            // Rows: arriving, firing, crossing the field, firing again.
            const bool left = recipe.variant == kTwinLeft;
            // Values are BossPose rows. The twins share a layout but cross in opposite directions,
            // so the left one uses pose 2 and the right one pose 1.
            const int rows[] = {0, 3, left ? 2 : 1, 4};
            const FigureStyle& style = CastStyle(left ? kUkon : kSakon);
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 3; ++column) {
                    FigureInCell(cr, style, BossPose(rows[row], column, 3), column * 60, row * 60,
                                 60, 60, 0.9);
                }
            }
            break;
        }
        case kDolls:
        default:
            PaintDollSheet(cr);
            break;
    }
}

}  // namespace

// The after-images take the whole canvas because they read pixels back; the other painters need
// only the cairo context. Only the platform draws from random, so painting other art leaves the
// generator where it was. An unlisted art kind also paints the platform.
void PaintSprite(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    cairo_t* cr = canvas.Cr();
    switch (recipe.art) {
        case Art::ShipSheet:
            PaintShipSheet(cr, recipe);
            break;
        case Art::BossSheet:
            PaintBossSheet(cr, recipe);
            break;
        case Art::AfterImageSheet:
            PaintAfterImages(canvas, recipe);
            break;
        case Art::SubBossSheet:
            PaintSubBossSheet(cr, recipe);
            break;
        case Art::FairySheet:
            PaintFairySheet(cr, recipe);
            break;
        case Art::MochiBossSheet:
            PaintMochiKing(cr);
            break;
        case Art::MochiSheet:
            PaintMochiSheet(cr);
            break;
        case Art::TurretSheet:
            PaintTurretSheet(cr, recipe.variant);
            break;
        case Art::BossWings:
            PaintBossWings(cr, recipe);
            break;
        case Art::CrowSheet:
            PaintCrowSheet(cr);
            break;
        case Art::Spinner:
            PaintSpinner(cr, NamedColour(recipe.variant));
            break;
        case Art::WispSheet:
            PaintWispSheet(cr, NamedColour(recipe.variant));
            break;
        case Art::SpiritSphere:
            PaintSpiritSphere(cr, NamedColour(recipe.variant));
            break;
        case Art::Platform:
        default:
            PaintPlatform(cr, random);
            break;
    }
}

}  // namespace imagegen
