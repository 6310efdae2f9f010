#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "mesh_checks.h"
#include "meshes/world_meshes.h"

namespace {

class Crane : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Mesh_BuildCraneHalfA(g_craneHalfAVertices, g_craneHalfAIndices), 0);
        ASSERT_EQ(Mesh_BuildCraneHalfB(g_craneHalfBVertices, g_craneHalfBIndices), 0);
    }
};

TEST_F(Crane, HalfBIsHalfATurnedHalfATurnAboutZ) {
    for (int i = 0; i < CRANE_HALF_A_INDEX_COUNT; ++i) EXPECT_EQ(g_craneHalfAIndices[i], g_craneHalfBIndices[i]);
    for (int i = 0; i < CRANE_HALF_A_VERTEX_COUNT; ++i) {
        const D3DVERTEX& a = g_craneHalfAVertices[i];
        const D3DVERTEX& b = g_craneHalfBVertices[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(b.x, -a.x); EXPECT_EQ(b.y, -a.y); EXPECT_EQ(b.z, a.z);
        EXPECT_EQ(b.nx, -a.nx); EXPECT_EQ(b.ny, -a.ny); EXPECT_EQ(b.nz, a.nz);
        EXPECT_EQ(b.tu, a.tu); EXPECT_EQ(b.tv, a.tv);
        // A stays above its xz plane and B below it, both within the fork's length.
        EXPECT_GT(a.y, 0.006f);
        EXPECT_LT(b.y, -0.006f);
        EXPECT_TRUE(a.z >= -2.5001f && a.z <= 104.0401f) << a.z;
        EXPECT_TRUE(a.tu >= 0.0018f - 1e-6f && a.tu <= 0.9925f + 1e-6f) << a.tu;
        EXPECT_TRUE(a.tv >= -1e-6f && a.tv <= 0.9268f + 1e-6f) << a.tv;
    }
}

TEST_F(Crane, CrossbarCornersCarryTheBlendOfTheirThreeFaces) {
    int crossbar = 0;
    for (const D3DVERTEX& p : g_craneHalfAVertices) {
        if (p.z < 103.7f) continue;
        const bool barCorner = std::fabs(std::fabs(p.x) - 28.36f) < 1e-4f;
        if (!barCorner) continue;
        ++crossbar;
        const float r = 0.57735027f;
        EXPECT_NEAR(p.nx, std::copysign(r, p.x), 1e-5);
        EXPECT_NEAR(p.ny, p.y > 6 ? r : -r, 1e-5);
        EXPECT_NEAR(p.nz, p.z > 103.9f ? r : -r, 1e-5);
    }
    EXPECT_EQ(crossbar, 24);
}

TEST_F(Crane, ArmsAreMirrorImagesAndOnlyTheHubCornersInZeroAreShared) {
    // Count the entries at each point: the hub corners in z = 0 serve the two side faces
    // that meet there and the plate, with one entry fewer than their faces.
    std::map<std::tuple<float, float, float>, int> entries;
    for (const D3DVERTEX& p : g_craneHalfAVertices) ++entries[{p.x, p.y, p.z}];
    int sharedCorners = 0;
    for (const auto& [pt, n] : entries) {
        const auto [x, y, z] = pt;
        // The mirror point across x = 0 has as many entries.
        const auto mirror = entries.find({-x, y, z});
        ASSERT_NE(mirror, entries.end()) << x << " " << y << " " << z;
        EXPECT_EQ(mirror->second, n);
        if (z == 0) {
            ++sharedCorners;
            EXPECT_EQ(n, 2) << "plate entry and one shared side entry at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(sharedCorners, 8);
    // Hub extremes in y: the plates' corners (0.0066, 0) and (17.3266, 0).
    float lo = 1e9f, hi = -1e9f;
    for (const D3DVERTEX& p : g_craneHalfAVertices) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    EXPECT_NEAR(lo, 0.0066f, 1e-5);
    EXPECT_NEAR(hi, 17.3266f, 1e-4);
}

TEST_F(Crane, EveryCornerShadesAsABlend) {
    // At least two faces of different facing meet at every corner, so no entry's normal
    // is a single face's axis: two of its components at least are non-zero.
    for (const D3DVERTEX& p : g_craneHalfAVertices) {
        const int nonZero = (std::fabs(p.nx) > 1e-3f) + (std::fabs(p.ny) > 1e-3f) + (std::fabs(p.nz) > 1e-3f);
        EXPECT_GE(nonZero, 2) << p.x << " " << p.y << " " << p.z;
    }
}

}  // namespace
