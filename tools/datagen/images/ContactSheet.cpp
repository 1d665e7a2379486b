/*
 * Draws preview sheets as PNG files, one for each group of recipes, with every picture of the
 * group shown as a labelled thumbnail. Recipes are filtered by path, then grouped by the folder at
 * the front of it. A group takes two passes: the first fixes positions and scales, so that the
 * canvas can be created at the right height, and the second paints backing, picture and label.
 * Pictures go through StoredLook first, so a sheet shows what the file format keeps, not the raw
 * drawing.
 */
#include <algorithm>
#include <map>

#include "tools/datagen/images/Canvas.h"
#include "tools/datagen/images/ImageEncoder.h"
#include "tools/datagen/images/ImageGenerator.h"
#include "tools/datagen/images/ImageTable.h"
#include "tools/datagen/images/Painters.h"
#include "tools/datagen/images/Shapes.h"
#include "tools/datagen/images/Text.h"

namespace imagegen {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kMaxThumb = 300;
constexpr int kLabelHeight = 16;
constexpr int kGap = 10;
constexpr double kMaxZoom = 3.0;

// Only the first slash counts: "a/b/c" belongs to "a", and a path without a slash goes to "root".
std::string GroupOf(const std::string& path) {
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? "root" : path.substr(0, slash);
}

// Additive and keyed pictures are shown over black, the others over a
// checkerboard that reveals their transparency.
void Backing(cairo_t* cr, double x, double y, double w, double h, FileFormat format) {
    if (format == FileFormat::BmpAdditive || format == FileFormat::BmpOpaque) {
        cairo_rectangle(cr, x, y, w, h);
        SetColour(cr, Colour::Hex(0x000000));
        cairo_fill(cr);
        return;
    }
    // The parity of column plus row picks the shade. Squares at the right and bottom are cut to
    // fit: a width of 20 gives 8, 8 and 4.
    constexpr double kSquare = 8;
    for (double sy = 0; sy < h; sy += kSquare) {
        for (double sx = 0; sx < w; sx += kSquare) {
            const bool dark = (static_cast<int>(sx / kSquare) + static_cast<int>(sy / kSquare)) % 2;
            cairo_rectangle(cr, x + sx, y + sy, std::min(kSquare, w - sx),
                            std::min(kSquare, h - sy));
            SetColour(cr, dark ? Colour::Hex(0x303038) : Colour::Hex(0x484850));
            cairo_fill(cr);
        }
    }
}

// The recipe is borrowed, so the table's entries must stay in place until the sheet is painted.
struct Placed {
    const ImageRecipe* recipe;
    double x, y, scale;
};

}  // namespace

bool WriteContactSheets(const std::string& folder, std::uint32_t seed,
                        const std::vector<std::string>& only, std::string* error) {
    std::map<std::string, std::vector<const ImageRecipe*>> groups;
    for (const ImageRecipe& recipe : ImageTable()) {
        // An empty list selects everything; otherwise the whole path must match exactly.
        if (!only.empty() && std::find(only.begin(), only.end(), recipe.path) == only.end()) {
            continue;
        }
        groups[GroupOf(recipe.path)].push_back(&recipe);
    }
    for (const auto& [group, recipes] : groups) {
        // Lay the thumbnails out in rows first, to know the sheet's height.
        std::vector<Placed> placed;
        double x = kGap, y = kGap, rowHeight = 0;
        for (const ImageRecipe* recipe : recipes) {
            // Small sprites are enlarged so their detail can be judged.
            const double scale = std::min(
                kMaxZoom, static_cast<double>(kMaxThumb) / std::max(recipe->width, recipe->height));
            const double w = std::max(recipe->width * scale, 120.0);
            const double h = recipe->height * scale + kLabelHeight;
            // No thumbnail is wider than 300, so one moved to a new row always fits there.
            if (x + w > kSheetWidth - kGap) {
                x = kGap;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            placed.push_back({recipe, x, y, scale});
            x += w + kGap;
            rowHeight = std::max(rowHeight, h);
        }
        // The last row was never added to y, so its height is added here.
        Canvas sheet(kSheetWidth, static_cast<int>(y + rowHeight + kGap));
        cairo_t* cr = sheet.Cr();
        SetColour(cr, Colour::Hex(0x202028));
        cairo_paint(cr);
        TextStyle label;
        label.size = 11;
        label.fill = Colour::Hex(0xE0E0E8);
        for (const Placed& p : placed) {
            const Canvas image = StoredLook(DrawImage(*p.recipe, seed), p.recipe->format);
            const double w = p.recipe->width * p.scale, h = p.recipe->height * p.scale;
            Backing(cr, p.x, p.y, w, h, p.recipe->format);
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_scale(cr, p.scale, p.scale);
            cairo_set_source_surface(cr, image.Surface(), 0, 0);
            // The filter belongs to the current source, so it must be set after the surface.
            // Nearest keeps enlarged pixels sharp.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            if (p.recipe->format == FileFormat::BmpAdditive) {
                cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
            }
            cairo_paint(cr);
            // Also ends the additive operator, so the label is drawn normally.
            cairo_restore(cr);
            DrawText(cr, p.recipe->path, TextBox{p.x, p.y + h, std::max(w, 120.0), kLabelHeight},
                     label, Align::Start);
        }
        const std::string path = folder + "/contact_" + group + ".png";
        if (!sheet.SavePng(path)) {
            if (error != nullptr) {
                *error = path;
            }
            return false;
        }
    }
    return true;
}

}  // namespace imagegen
