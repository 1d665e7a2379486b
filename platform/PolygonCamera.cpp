/*
 * Takes triangles from the kit's 3-D space to screen pixels. Each one is moved into camera space,
 * cut into a grid of smaller triangles, clipped at the near plane and only then divided by depth.
 * Texture coordinates and colours are blended before that division, which is what makes the small
 * pieces follow the perspective. The projection relies on the clipping, or on the check in
 * ProjectPoint, to keep depths well above zero.
 */
#include "platform/PolygonCamera.h"

#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kCentreX = 320.0f;
constexpr float kCentreY = 240.0f;
constexpr double kHalfFieldOfView = 30.0 * std::numbers::pi / 180.0;
// About 415.7: from there, half the view angle spans exactly the 240 rows above or below the
// centre.
const float kEyeDistance = float(kCentreY / std::tan(kHalfFieldOfView));

// A vertex in camera space: x right, y up, depth along the view, attributes as floats.
struct CameraVertex {
    float x, y, depth;
    float u, v;
    float r, g, b, a;
};

CameraVertex ToCamera(const PolygonVertex& v) {
    return {v.x - kCentreX, v.y - kCentreY, v.z + kEyeDistance, v.u,       v.v,
            float(v.r),     float(v.g),     float(v.b),         float(v.a)};
}

// The weighted sum a (1 - wb - wc) + b wb + c wc of every field.
CameraVertex Blend(const CameraVertex& a, const CameraVertex& b, const CameraVertex& c, float wb,
                   float wc) {
    const float wa = 1.0f - wb - wc;
    auto mix = [&](float CameraVertex::*field) {
        return a.*field * wa + b.*field * wb + c.*field * wc;
    };
    return {mix(&CameraVertex::x), mix(&CameraVertex::y), mix(&CameraVertex::depth),
            mix(&CameraVertex::u), mix(&CameraVertex::v), mix(&CameraVertex::r),
            mix(&CameraVertex::g), mix(&CameraVertex::b), mix(&CameraVertex::a)};
}

// Passing q twice with a zero second weight reduces Blend to p (1 - t) + q t.
CameraVertex Lerp(const CameraVertex& p, const CameraVertex& q, float t) {
    return Blend(p, q, q, t, 0.0f);
}

// Clamped before the cast, since rounding in the blend weights can push a value slightly outside
// 0-255 and the cast would wrap it.
std::uint8_t Channel(float value) {
    return std::uint8_t(std::lround(std::fmin(std::fmax(value, 0.0f), 255.0f)));
}

// The depth must not be zero. At z = 0 it equals kEyeDistance, so the scale is 1 and (100, 50, 0)
// lands on (100, 430).
ScreenVertex Project(const CameraVertex& v) {
    const float scale = kEyeDistance / v.depth;
    return {kCentreX + v.x * scale, kCentreY - v.y * scale, v.u,          v.v,
            Channel(v.r),           Channel(v.g),           Channel(v.b), Channel(v.a)};
}

// Walks the edges in order, keeping corners in front of the plane and adding a point wherever an
// edge crosses it, so the winding survives.
void EmitClipped(const CameraVertex& a, const CameraVertex& b, const CameraVertex& c,
                 std::vector<ScreenVertex>& out) {
    const std::array<CameraVertex, 3> corners{a, b, c};
    // Cutting a triangle by one plane leaves at most four corners.
    std::array<CameraVertex, 4> kept{};
    int keptCount = 0;
    for (int i = 0; i < 3; ++i) {
        const CameraVertex& p = corners[i];
        const CameraVertex& q = corners[(i + 1) % 3];
        const bool pIn = p.depth >= kNearDepth;
        const bool qIn = q.depth >= kNearDepth;
        if (pIn) {
            kept[keptCount++] = p;
        }
        if (pIn != qIn) {
            // The ends lie on different sides, so the divisor is never zero. Depths 4 and 16 give
            // (10 - 4) / 12 = 0.5.
            kept[keptCount++] = Lerp(p, q, (kNearDepth - p.depth) / (q.depth - p.depth));
        }
    }
    // A fan from the first corner: three corners give one triangle, four give two, and none, for a
    // piece wholly cut away, gives nothing.
    for (int i = 1; i + 1 < keptCount; ++i) {
        out.push_back(Project(kept[0]));
        out.push_back(Project(kept[i]));
        out.push_back(Project(kept[i + 1]));
    }
}

void EmitSubdivided(const CameraVertex& a, const CameraVertex& b, const CameraVertex& c,
                    std::vector<ScreenVertex>& out) {
    constexpr int n = kTriangleSubdivisions;
    // Neighbouring pieces compute a shared corner from the same i and j, so they meet without
    // gaps.
    auto at = [&](int i, int j) { return Blend(a, b, c, float(i) / n, float(j) / n); };
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i + j < n; ++i) {
            EmitClipped(at(i, j), at(i + 1, j), at(i, j + 1), out);
            // The upside-down piece beside the upright one; the last cell of a row has no room for
            // it. With n = 8 that makes 36 + 28 = 64 pieces.
            if (i + j + 1 < n) {
                EmitClipped(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), out);
            }
        }
    }
}

}  // namespace

// On false the two outputs keep their earlier values.
bool ProjectPoint(float x, float y, float z, float& screenX, float& screenY) {
    const CameraVertex v = ToCamera({x, y, z, 0, 0, 0, 0, 0, 0});
    if (v.depth < kNearDepth) {
        return false;
    }
    const ScreenVertex s = Project(v);
    screenX = s.x;
    screenY = s.y;
    return true;
}

// `out` is not cleared first. A triangle that needs no clipping adds 64 * 3 = 192 vertices.
void ProjectTriangles(const PolygonVertex* vertices, int triangleCount,
                      std::vector<ScreenVertex>& out) {
    for (int t = 0; t < triangleCount; ++t) {
        EmitSubdivided(ToCamera(vertices[3 * t]), ToCamera(vertices[3 * t + 1]),
                       ToCamera(vertices[3 * t + 2]), out);
    }
}

}  // namespace platform
