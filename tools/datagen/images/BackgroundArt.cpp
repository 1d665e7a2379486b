#include <algorithm>
#include <cmath>
#include <vector>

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
constexpr int kEdgeBand = 112;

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
    {4, Colour::Hex(0x78ACE8), Colour::Hex(0xC8E6FF), 12, 0, TileFeature::Sparkles},
    {4, Colour::Hex(0x78ACE8), Colour::Hex(0xC8E6FF), 12, 0.46, TileFeature::Sparkles},
    {4, Colour::Hex(0x78ACE8), Colour::Hex(0xC8E6FF), 12, 0.56, TileFeature::Sparkles},
    {5, Colour::Hex(0x38A048), Colour::Hex(0x78D868), 12, 0.36, TileFeature::Flowers},
    {5, Colour::Hex(0xE070B8), Colour::Hex(0xFFB0E0), 10, 0.5, TileFeature::None},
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

std::vector<Pixel> SharedGround(int group) {
    return Ground(kRecipes[SharedTerrain(group)], 7919u * (group + 1));
}

void PaintFloorTile(Canvas& canvas, const ImageRecipe& image, Random& random) {
    const TerrainRecipe& recipe = kRecipes[image.variant];
    // The ground beyond the floor is the shared ground the tiles fade into.
    if (image.variant2 == 1) {
        canvas.WritePixels(SharedGround(recipe.group));
        return;
    }
    canvas.WritePixels(Ground(recipe, random.Below(1 << 30)));
    DrawTileFeature(canvas.Cr(), recipe.feature, random, kTile);
    // Fade both ends into the stage's shared ground.
    const std::vector<Pixel> sharedGround = SharedGround(recipe.group);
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

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t Encoded(double linear) {
    const double c =
        linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::clamp(c, 0.0, 1.0) * 255 + 0.5);
}

// Bullets are white-hearted and bright; the field behind them stays dim. The
// picture keeps its hues and its texture, but its light is scaled so that its
// bright parts (the 95th percentile of relative luminance) stay at the
// ceiling, and what is brighter still is pressed down toward it.
constexpr double kFieldCeiling = 0.08;
constexpr double kAboveCeiling = 0.25;
// The extra stages are a high sky and a pastel meadow. Their pictures are
// painted in clean, saturated hues, which read bright where pale ones dimmed
// to the ceiling read grey and olive, and are lit a little higher, still
// where every bullet and shot stands out from them.
constexpr double kBrightCeiling = 0.11;
constexpr int kFirstExtraGroup = 4;
constexpr int kSecondExtraGroup = 5;

double GroundCeiling(int group) {
    return group == kFirstExtraGroup || group == kSecondExtraGroup ? kBrightCeiling : kFieldCeiling;
}

double BackdropCeiling(int backdrop) {
    return backdrop == kSkyBelow || backdrop == kMochiSky ? kBrightCeiling : kFieldCeiling;
}

// The scale that brings the bright parts of `pixels` to `ceiling`.
double CeilingScale(const std::vector<Pixel>& pixels, double ceiling) {
    std::vector<double> lights;
    for (const Pixel& p : pixels) {
        if (p.a > 128) {
            lights.push_back(0.2126 * Linear(p.r) + 0.7152 * Linear(p.g) + 0.0722 * Linear(p.b));
        }
    }
    if (lights.empty()) {
        return 1.0;
    }
    const auto high = lights.begin() + static_cast<std::ptrdiff_t>(lights.size() * 95 / 100);
    std::nth_element(lights.begin(), high, lights.end());
    return std::min(1.0, ceiling / std::max(*high, 1e-6));
}

void DimForBullets(Canvas& canvas, double ceiling, double scale) {
    std::vector<Pixel> pixels = canvas.ReadPixels();
    for (Pixel& p : pixels) {
        const double r = Linear(p.r) * scale, g = Linear(p.g) * scale, b = Linear(p.b) * scale;
        const double light = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        const double pressed =
            light > ceiling ? (ceiling + (light - ceiling) * kAboveCeiling) / light : 1.0;
        p = {Encoded(r * pressed), Encoded(g * pressed), Encoded(b * pressed), p.a};
    }
    canvas.WritePixels(pixels);
}

}  // namespace

void PaintBackground(Canvas& canvas, const ImageRecipe& recipe, Random& random) {
    if (recipe.art != Art::FloorTile) {
        PaintBackdrop(canvas, recipe, random);
        const double ceiling = BackdropCeiling(recipe.variant);
        DimForBullets(canvas, ceiling, CeilingScale(canvas.ReadPixels(), ceiling));
        return;
    }
    PaintFloorTile(canvas, recipe, random);
    // The staff roll has no bullets and keeps its spring light. The tiles of
    // a stage share one scale, taken from their shared ground, so they still join.
    const int group = kRecipes[recipe.variant].group;
    if (group != 6) {
        const double ceiling = GroundCeiling(group);
        DimForBullets(canvas, ceiling, CeilingScale(SharedGround(group), ceiling));
    }
}

}  // namespace imagegen
