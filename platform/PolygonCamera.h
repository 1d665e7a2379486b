// The fixed camera of DrawPolygons. The eye sits in front of the screen plane
// z = 0 looking along +z with y up, placed so that the point (x, y, 0) lands
// on screen pixel (x, 480 - y): a 60 degree vertical field of view over the
// 480 rows of the 640x480 screen.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Platform.h"

namespace platform {

constexpr int kTriangleSubdivisions = 8;
// Camera depth below which geometry is cut away.
constexpr float kNearDepth = 10.0f;

struct ScreenVertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
};

// Screen position of a point; false when it lies behind the near plane.
bool ProjectPoint(float x, float y, float z, float& screenX, float& screenY);

// Appends three screen vertices per visible triangle. Each triangle is cut
// into kTriangleSubdivisions^2 pieces so the affine texturing of the
// rasteriser follows the perspective, and pieces are clipped at the near plane.
void ProjectTriangles(const PolygonVertex* vertices, int triangleCount,
                      std::vector<ScreenVertex>& out);

}  // namespace platform
