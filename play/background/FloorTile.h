// One tile of the perspective floor under stages 1-4 and the extra modes: a
// 512 x 512 picture lying in the plane z = 0, tilted away from the viewer.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Platform.h"

namespace floortile {

constexpr int kTileSize = 512;
constexpr int kLeft = -42;
constexpr int kRight = kLeft + kTileSize;

// The two triangles of a tile whose picture runs from row `top` (texture
// top) to row `bottom` in screen-like rows, ready for DrawPolygons. A tile
// with top below bottom shows its picture upside down.
std::array<PolygonVertex, 6> Build(int top, int bottom, std::uint8_t alpha);

}  // namespace floortile
