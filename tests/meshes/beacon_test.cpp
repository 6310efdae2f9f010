/*
 * SetUp builds the checkpoint beacon before each test. Each range of triangles in its index list
 * must carry one flat normal. The two sides at x = ±20 must be split along stated diagonals
 * between six outline points. The whole mesh must have twelve distinct corners, with texture
 * coordinates inside a fixed band.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "mesh_checks.h"
#include "meshes/world_meshes.h"

namespace {

class Beacon : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Mesh_BuildCheckpointBeacon(g_checkpointBeaconVertices, g_checkpointBeaconIndices), 0);
    }
};

TEST_F(Beacon, FacesCarryTheirNormalsInListOrder) {
    // Triangle ranges of the index list and the flat normal of their face.
    struct Face {
        int first, last;
        float n[3];
    };
    // Triangles 10 to 13 and 16 to 19 are the +x and -x sides; every other range is a two-triangle
    // face. Normals are given to four decimals, hence the 1e-4 tolerance.
    const Face faces[8] = {
        {0, 1, {0, 0.5866f, -0.8099f}},  {2, 3, {0, 0.7071f, -0.7071f}}, {4, 5, {0, -0.6878f, -0.7259f}},
        {6, 7, {0, 0.766f, 0.6428f}},    {8, 9, {0, 0.7327f, 0.6805f}},  {10, 13, {1, 0, 0}},
        {14, 15, {0, -0.5838f, 0.8119f}}, {16, 19, {-1, 0, 0}},
    };
    for (const Face& f : faces) {
        std::set<int> entries;
        for (int k = f.first; k <= f.last; ++k)
            for (int i = 0; i < 3; ++i) {
                const int s = g_checkpointBeaconIndices[3 * k + i];
                entries.insert(s);
                const D3DVERTEX& p = g_checkpointBeaconVertices[s];
                EXPECT_NEAR(p.nx, f.n[0], 1e-4) << "triangle " << k;
                EXPECT_NEAR(p.ny, f.n[1], 1e-4) << "triangle " << k;
                EXPECT_NEAR(p.nz, f.n[2], 1e-4) << "triangle " << k;
            }
        // Outline faces own four entries; each side owns six, one per outline point.
        EXPECT_EQ(entries.size(), f.last - f.first == 3 ? 6u : 4u) << "triangles " << f.first << "..";
    }
}

TEST_F(Beacon, SidesAreCutByTheStatedDiagonals) {
    // (y, z) of the outline points.
    const float D[2] = {-148.2843f, 0}, F[2] = {-40.5937f, -102.0337f}, E[2] = {-17.9663f, -79.4063f},
                C[2] = {-91.7157f, 0}, B[2] = {177.5646f, 195.0233f}, A[2] = {156.9954f, 219.5367f};
    // Each entry lists the (y, z) of the corners of triangle firstTri[s] + k in index order. The
    // -x side lists each triangle with its first two corners swapped (B, A, C against A, B, C),
    // which gives it the opposite winding.
    const float* sides[2][4][3] = {{{F, E, C}, {F, C, D}, {B, A, C}, {C, A, D}},
                                   {{A, B, C}, {A, C, D}, {E, F, C}, {C, F, D}}};
    const int firstTri[2] = {10, 16};
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 3; ++i) {
                const D3DVERTEX& p = g_checkpointBeaconVertices[g_checkpointBeaconIndices[3 * (firstTri[s] + k) + i]];
                EXPECT_NEAR(p.x, s == 0 ? 20 : -20, 1e-4);
                // The 1e-3 tolerance matches outline points stated to four decimals.
                EXPECT_NEAR(p.y, sides[s][k][i][0], 1e-3);
                EXPECT_NEAR(p.z, sides[s][k][i][1], 1e-3);
            }
}

TEST_F(Beacon, TwelveCornersAndTheFlippedTextureBand) {
    std::set<std::tuple<float, float, float>> corners;
    for (const D3DVERTEX& p : g_checkpointBeaconVertices) {
        // Exact positions deduplicate the shared corners: six outline points on each of the two
        // sides give twelve.
        corners.insert({p.x, p.y, p.z});
        EXPECT_TRUE(p.tu >= 0.015f - 1e-6f && p.tu <= 0.983f + 1e-6f) << p.tu;
        EXPECT_TRUE(p.tv >= 0.609f - 1e-6f && p.tv <= 0.981f + 1e-6f) << p.tv;
    }
    EXPECT_EQ(corners.size(), 12u);
}

}  // namespace
