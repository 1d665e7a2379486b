// The fixed camera of DrawPolygons: placement, perspective, subdivision and the near plane.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/PolygonCamera.h"

using platform::ProjectPoint;
using platform::ProjectTriangles;
using platform::ScreenVertex;

namespace {

PolygonVertex At(float x, float y, float z, float u = 0, float v = 0) {
    return {x, y, z, u, v, 255, 255, 255, 255};
}

constexpr int kPiecesPerTriangle =
    platform::kTriangleSubdivisions * platform::kTriangleSubdivisions;

}  // namespace

TEST(PolygonCamera, ScreenPlanePointsLandOnTheirPixels) {
    const float points[][2] = {{0, 0}, {320, 240}, {639, 479}, {100, 400}};
    for (const auto& p : points) {
        float sx = 0;
        float sy = 0;
        ASSERT_TRUE(ProjectPoint(p[0], 480 - p[1], 0, sx, sy));
        EXPECT_NEAR(sx, p[0], 1e-3);
        EXPECT_NEAR(sy, p[1], 1e-3);
    }
}

TEST(PolygonCamera, FartherPointsCloseInOnTheCentreAndPointsBehindTheEyeVanish) {
    float sx = 0;
    float sy = 0;
    ASSERT_TRUE(ProjectPoint(0, 480, 400, sx, sy));
    EXPECT_GT(sx, 0);
    EXPECT_LT(sx, 320);
    EXPECT_GT(sy, 0);
    EXPECT_LT(sy, 240);
    EXPECT_FALSE(ProjectPoint(320, 240, -1000, sx, sy));
}

TEST(PolygonCamera, TrianglesAreCutIntoPiecesThatFollowThePerspective) {
    // A floor strip tilted away from the eye: its texture midpoint must sit at
    // the projected midpoint in space, not halfway between the projected ends.
    const PolygonVertex triangle[3] = {At(100, 0, 0, 0, 0), At(500, 0, 0, 1, 0),
                                       At(100, 400, 800, 0, 1)};
    std::vector<ScreenVertex> out;
    ProjectTriangles(triangle, 1, out);
    ASSERT_EQ(out.size(), std::size_t(3 * kPiecesPerTriangle));
    float midX = 0;
    float midY = 0;
    ASSERT_TRUE(ProjectPoint(100, 200, 400, midX, midY));
    bool found = false;
    for (const ScreenVertex& v : out) {
        if (std::fabs(v.u) < 1e-4f && std::fabs(v.v - 0.5f) < 1e-4f) {
            found = true;
            EXPECT_NEAR(v.x, midX, 1e-2);
            EXPECT_NEAR(v.y, midY, 1e-2);
        }
    }
    EXPECT_TRUE(found);
}

TEST(PolygonCamera, GeometryBehindTheNearPlaneIsCutAway) {
    std::vector<ScreenVertex> out;
    const PolygonVertex behind[3] = {At(0, 0, -2000), At(100, 0, -2000), At(0, 100, -2000)};
    ProjectTriangles(behind, 1, out);
    EXPECT_TRUE(out.empty());

    // Reaching from the screen plane to far behind the eye, below the eye's
    // height: kept parts in front of the eye all project below the centre row,
    // while anything behind it would come out mirrored above it or at infinity.
    const PolygonVertex crossing[3] = {At(200, 100, 0), At(400, 100, 0), At(300, 100, -2000)};
    ProjectTriangles(crossing, 1, out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.size() % 3, 0u);
    const float limit = 320.0f * 416.0f / platform::kNearDepth;
    for (const ScreenVertex& v : out) {
        EXPECT_GT(v.y, 240);
        EXPECT_LT(std::fabs(v.x - 320), limit);
        EXPECT_LT(v.y - 240, limit);
    }
}
