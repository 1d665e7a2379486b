#include <cmath>

#include "tools/datagen/images/Backdrops.h"
#include "tools/datagen/images/ImageTable.h"
#include "tools/datagen/images/Noise.h"
#include "tools/datagen/images/Painters.h"
#include "tools/datagen/images/Scenery.h"
#include "tools/datagen/images/Shapes.h"
#include "tools/datagen/images/TileFeatures.h"

namespace imagegen {
namespace {

constexpr int kTile = 512;
// Rows at the top and bottom of a tile that fade into the stage's shared
// ground, so that any two tiles of a stage join, flipped or not.
constexpr int kEdgeBand = 48;

struct TerrainRecipe {
    int group;         // the stage whose tiles must join each other
    Colour low, high;  // ground colours at the noise's low and high ends
    int cells;         // noise lattice cells across the tile
    double holes;      // noise level below which the tile is see-through (0 = none)
    TileFeature feature;
};

constexpr TerrainRecipe kRecipes[kTerrainCount] = {
    {0, Colour::Hex(0x5A3A24), Colour::Hex(0x9A6A3A), 16, 0, TileFeature::MaplePath},
    {1, Colour::Hex(0x173A40), Colour::Hex(0x3E7A78), 10, 0, TileFeature::Reeds},
    {1, Colour::Hex(0x173A40), Colour::Hex(0x3E7A78), 10, 0, TileFeature::Lilies},
    {1, Colour::Hex(0x173A40), Colour::Hex(0x3E7A78), 10, 0, TileFeature::Boardwalk},
    {1, Colour::Hex(0x1E4A48), Colour::Hex(0x5A9A90), 10, 0, TileFeature::Stones},
    {2, Colour::Hex(0x4A4440), Colour::Hex(0x8A8070), 20, 0, TileFeature::CartRoad},
    {2, Colour::Hex(0x4A4440), Colour::Hex(0x8A8070), 20, 0, TileFeature::Bridge},
    {2, Colour::Hex(0x4A4440), Colour::Hex(0x8A8070), 20, 0, TileFeature::Plaza},
    {3, Colour::Hex(0x0C1A1C), Colour::Hex(0x28443A), 14, 0, TileFeature::Moss},
    {7, Colour::Hex(0x8090A8, 0.0), Colour::Hex(0xC8D4E8, 0.55), 8, 0, TileFeature::None},
    {4, Colour::Hex(0xB8C8E8), Colour::Hex(0xF8FAFF), 12, 0, TileFeature::Sparkles},
    {4, Colour::Hex(0xB8C8E8), Colour::Hex(0xF8FAFF), 12, 0.46, TileFeature::Sparkles},
    {4, Colour::Hex(0xB8C8E8), Colour::Hex(0xF8FAFF), 12, 0.56, TileFeature::Sparkles},
    {5, Colour::Hex(0x88C870), Colour::Hex(0xC8EC98), 12, 0.36, TileFeature::Flowers},
    {5, Colour::Hex(0xF0D8F0), Colour::Hex(0xFFF8FF), 10, 0.5, TileFeature::None},
    {6, Colour::Hex(0x6A7A4A), Colour::Hex(0xA8B078), 16, 0, TileFeature::ThawPath},
    {6, Colour::Hex(0x5A8A3A), Colour::Hex(0x98C060), 16, 0, TileFeature::Flowers},
    {6, Colour::Hex(0x6A7A4A), Colour::Hex(0xA8B078), 16, 0, TileFeature::Blossoms},
};

Pixel ToPixel(const Colour& c) {
    auto byte = [](double v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Pixel MixPixels(const Pixel& a, const Pixel& b, double t) {
    auto mix = [t](int x, int y) { return static_cast<std::uint8_t>(x + (y - x) * t + 0.5); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// The ground of a recipe: noise mapped between its colours, alpha holes
// cut where the noise is low.
std::vector<Pixel> Ground(const TerrainRecipe& recipe, std::uint32_t seed) {
    Random random(seed);
    TileNoise coarse(random, kTile, recipe.cells);
    TileNoise fine(random, kTile, recipe.cells * 4);
    std::vector<Pixel> pixels(static_cast<std::size_t>(kTile) * kTile);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const double n = coarse.Fractal(x, y, 4);
            const double grain = fine.At(x, y);
            Colour c = recipe.low.Mix(recipe.high,
                                      std::clamp(n * 1.4 - 0.2 + (grain - 0.5) * 0.25, 0.0, 1.0));
            if (recipe.holes > 0) {
                const double edge = (n - recipe.holes) / 0.01;
                const double rim = std::clamp((n - recipe.holes) / 0.04, 0.0, 1.0);
                // A shaded rim just inside each island's edge.
                c = c.Mix(recipe.low.Darker(0.2), 0.5 * (1 - rim));
                c.a = std::clamp(edge, 0.0, 1.0);
            }
            pixels[static_cast<std::size_t>(y) * kTile + x] = ToPixel(c);
        }
    }
    return pixels;
}

// The first terrain of a stage's group gives the ground its tiles share.
int SharedTerrain(int group) {
    for (int t = 0; t < kTerrainCount; ++t) {
        if (kRecipes[t].group == group) {
            return t;
        }
    }
    return 0;
}

void PaintFloorTile(Canvas& canvas, const ImageRecipe& image, Random& random) {
    const TerrainRecipe& recipe = kRecipes[image.variant];
    canvas.WritePixels(Ground(recipe, random.Below(1 << 30)));
    DrawTileFeature(canvas.Cr(), recipe.feature, random, kTile);
    // Fade both ends into the stage's shared ground.
    const TerrainRecipe& shared = kRecipes[SharedTerrain(recipe.group)];
    const std::vector<Pixel> sharedGround = Ground(shared, 7919u * (recipe.group + 1));
    std::vector<Pixel> pixels = canvas.ReadPixels();
    for (int y = 0; y < kTile; ++y) {
        const int distance = std::min(y, kTile - 1 - y);
        if (distance >= kEdgeBand) {
            continue;
        }
        const double t = 1.0 - static_cast<double>(distance) / kEdgeBand;
        const double weight = t * t * (3 - 2 * t);
        for (int x = 0; x < kTile; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * kTile + x;
            pixels[i] = MixPixels(pixels[i], sharedGround[i], weight);
        }
    }
    canvas.WritePixels(pixels);
}

}  // namespace

void PaintBackground(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    if (recipe.art == Art::FloorTile) {
        PaintFloorTile(canvas, recipe, random);
        return;
    }
    PaintBackdrop(canvas, recipe, random);
}

}  // namespace imagegen
