#include "play/background/FloorTile.h"

#include <cmath>

namespace floortile {
namespace {
// The floor leans back about the x axis and turns slightly about the y axis.
constexpr float kTilt = 0.3f;
constexpr float kTurn = -0.1f;
constexpr std::uint8_t kWhite = 255;

PolygonVertex Corner(int x, int row, float u, float v, std::uint8_t alpha) {
    // The kit's 3-D space points y up.
    const float y = -static_cast<float>(row);
    const float z = 0.0f;
    const float tiltedY = y * std::cos(kTilt) - z * std::sin(kTilt);
    const float tiltedZ = y * std::sin(kTilt) + z * std::cos(kTilt);
    const float fx = static_cast<float>(x);
    const float turnedZ = tiltedZ * std::cos(kTurn) - fx * std::sin(kTurn);
    const float turnedX = tiltedZ * std::sin(kTurn) + fx * std::cos(kTurn);
    return {turnedX, tiltedY, turnedZ, u, v, kWhite, kWhite, kWhite, alpha};
}
}  // namespace

std::array<PolygonVertex, 6> Build(int top, int bottom, std::uint8_t alpha) {
    const PolygonVertex corners[4] = {
        Corner(kLeft, top, 0.0f, 0.0f, alpha),
        Corner(kRight, top, 1.0f, 0.0f, alpha),
        Corner(kRight, bottom, 1.0f, 1.0f, alpha),
        Corner(kLeft, bottom, 0.0f, 1.0f, alpha),
    };
    return {corners[0], corners[1], corners[2], corners[2], corners[3], corners[0]};
}

}  // namespace floortile
