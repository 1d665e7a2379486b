// What lies on a floor tile besides its ground: paths, water plants,
// bridges, fallen leaves. Everything is drawn so that the tile still
// repeats seamlessly.
#pragma once

#include <cairo.h>

#include "tools/datagen/images/Random.h"

namespace imagegen {

enum class TileFeature {
    None,
    MaplePath,
    Reeds,
    Lilies,
    Boardwalk,
    Stones,
    CartRoad,
    Bridge,
    Plaza,
    Moss,
    Sparkles,
    Flowers,
    ThawPath,
    Blossoms,
};

void DrawTileFeature(cairo_t* cr, TileFeature feature, Random& random, int size);

}  // namespace imagegen
