/*
 * Tests the high-detail ball, which is a list of triangles on a sphere of radius 10, and the
 * low-detail ball, which is four strips built from the shared g_ballDirections table. The combined
 * low index list must repeat the strips' triangles in order and with their facing. Building
 * Mesh_BuildBallLowStrip1 fills g_ballDirections, which Mesh_BuildBallLowStrip2 reads, so strip 1
 * must be built first. The low-ball tests rely on that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include <algorithm>
#include <array>
#include <vector>

#include "mesh_checks.h"
#include "meshes/mesh_registry.h"
#include "meshes/world_meshes.h"

namespace {

// c is a coordinate of a radius-10 point along a 45-degree direction (10/sqrt(2)), and s is the
// matching unit-vector component (1/sqrt(2)).
const float c = 7.0710678f;
const float s = 0.70710678f;

TEST(BallHigh, BuildsThirtyTwoTrianglesOnTheSphereAndLeavesTheTailZero) {
    // Filling both arrays with a nonzero byte pattern first shows that the builder itself writes
    // zeros into the unused tail.
    std::memset(g_ballHighVertices, 0x7f, sizeof g_ballHighVertices);
    std::memset(g_ballHighIndices, 0x7f, sizeof g_ballHighIndices);
    ASSERT_EQ(Mesh_BuildBallHigh(g_ballHighVertices, g_ballHighIndices), 0);
    // Filled slots lie at radius 10, carry the unit normal position/10, and index list entry i
    // names slot i.
    for (int i = 0; i < BALL_HIGH_FILLED_COUNT; ++i) {
        const D3DVERTEX& p = g_ballHighVertices[i];
        EXPECT_NEAR(Length(Pos(p)), 10.0, 1e-5) << i;
        EXPECT_FLOAT_EQ(p.nx, p.x / 10); EXPECT_FLOAT_EQ(p.ny, p.y / 10); EXPECT_FLOAT_EQ(p.nz, p.z / 10);
        EXPECT_EQ(g_ballHighIndices[i], i);
    }
    // Slots past BALL_HIGH_FILLED_COUNT must end with index 0 and a position at the origin.
    for (int i = BALL_HIGH_FILLED_COUNT; i < BALL_HIGH_VERTEX_COUNT; ++i) {
        EXPECT_EQ(g_ballHighIndices[i], 0);
        EXPECT_EQ(Length(Pos(g_ballHighVertices[i])), 0.0);
    }
    // Telling rows: position, texture coordinates.
    struct Row {
        int slot;
        float x, y, z, tu, tv;
    };
    const Row rows[] = {
        {0, 0, 0, 10, 0.5f, 0.5f},        {1, c, 0, c, 0.01f, 0.99f},      {2, 0, c, c, 0.99f, 0.99f},
        {11, c, 0, c, 0.01f, 0.99f},      {48, 0, 10, 0, 0.5f, 0.5f},      {60, 0, -10, 0, 0.5f, 0.5f},      {72, c, c, 0, 0.01f, 0.01f},
        {73, 0, c, c, 0.5f, 0.8660254f}, {74, c, 0, c, 0.99f, 0.01f},     {95, -c, 0, c, 0.99f, 0.01f},
    };
    for (const Row& r : rows) {
        const D3DVERTEX& p = g_ballHighVertices[r.slot];
        SCOPED_TRACE(r.slot);
        EXPECT_NEAR(p.x, r.x, 1e-5); EXPECT_NEAR(p.y, r.y, 1e-5); EXPECT_NEAR(p.z, r.z, 1e-5);
        EXPECT_FLOAT_EQ(p.tu, r.tu); EXPECT_FLOAT_EQ(p.tv, r.tv);
    }
}

class BallLow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Mesh_BuildBallLowStrip1(g_ballLowStrip1Vertices), 0);
        ASSERT_EQ(Mesh_BuildBallLowStrip2(g_ballLowStrip2Vertices), 0);
        ASSERT_EQ(Mesh_BuildBallLowStrip3(g_ballLowStrip3Vertices), 0);
        ASSERT_EQ(Mesh_BuildBallLowStrip4(g_ballLowStrip4Vertices), 0);
    }
};

TEST_F(BallLow, DirectionsAreTheCuboctahedronsCorners) {
    // Each of the twelve directions has two components of ±s and one zero, in the order the strips
    // refer to them.
    const float d[12][3] = {{0, s, s},  {s, s, 0},  {0, s, -s},  {-s, s, 0},  {s, 0, s},   {s, 0, -s},
                            {-s, 0, -s}, {-s, 0, s}, {0, -s, s}, {s, -s, 0}, {0, -s, -s}, {-s, -s, 0}};
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(g_ballDirections[i][j], d[i][j], 1e-7) << i << "," << j;
}

TEST_F(BallLow, StripsFollowTheirDirectionsAndTextureRows) {
    struct Strip {
        const D3DVERTEX* v;
        int n;
        int dirs[10];
        float tu[10];
        float tv[10];
    };
    // Strip 1 alternates upper directions 0 to 3 with middle directions 4 to 7 and repeats 0, 4 at
    // the end to close the band. Strip 2 alternates lower directions 8 to 11 with the middle ones,
    // with tu running backwards. Strips 3 and 4 are four-vertex quads over directions 0 to 3 and 8
    // to 11.
    const Strip strips[] = {
        {g_ballLowStrip1Vertices, 10, {0, 4, 1, 5, 2, 6, 3, 7, 0, 4},
         {0.01f, 0.11f, 0.22f, 0.33f, 0.44f, 0.55f, 0.66f, 0.77f, 0.88f, 0.99f},
         {0.51f, 0, 0.51f, 0, 0.51f, 0, 0.51f, 0, 0.51f, 0}},
        {g_ballLowStrip2Vertices, 10, {8, 7, 11, 6, 10, 5, 9, 4, 8, 7},
         {0.99f, 0.88f, 0.77f, 0.66f, 0.55f, 0.44f, 0.33f, 0.22f, 0.11f, 0.01f},
         {0.51f, 0.99f, 0.51f, 0.99f, 0.51f, 0.99f, 0.51f, 0.99f, 0.51f, 0.99f}},
        {g_ballLowStrip3Vertices, 4, {0, 1, 3, 2}, {0.01f, 0.39f, 0.01f, 0.39f}, {0.01f, 0.01f, 0.39f, 0.39f}},
        {g_ballLowStrip4Vertices, 4, {9, 8, 10, 11}, {0.01f, 0.39f, 0.01f, 0.39f}, {0.01f, 0.01f, 0.39f, 0.39f}},
    };
    for (const Strip& st : strips) {
        for (int i = 0; i < st.n; ++i) {
            const D3DVERTEX& p = st.v[i];
            const float* d = g_ballDirections[st.dirs[i]];
            // Exact equality requires the builder to take positions as 10 times the
            // g_ballDirections entries and normals as the entries themselves.
            EXPECT_EQ(p.x, 10 * d[0]); EXPECT_EQ(p.y, 10 * d[1]); EXPECT_EQ(p.z, 10 * d[2]);
            EXPECT_EQ(p.nx, d[0]); EXPECT_EQ(p.ny, d[1]); EXPECT_EQ(p.nz, d[2]);
            EXPECT_FLOAT_EQ(p.tu, st.tu[i]); EXPECT_FLOAT_EQ(p.tv, st.tv[i]);
        }
    }
}

// The whole ball in one draw: the list names the strips' triangles, in the strips' order, each
// with its facing, over the strips laid one after the other.
TEST(BallLowList, IsTheFourStripsTrianglesInOrder) {
    auto rotated = [](std::array<int, 3> t) {  // the same triangle, smallest slot first
        // Rotating keeps the winding, so the comparison ignores which corner comes first but still
        // catches a flipped triangle; for example, {5, 2, 9} becomes {2, 9, 5}.
        std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
        return t;
    };
    std::vector<std::array<int, 3>> fromStrips;
    const D3DVERTEX* const starts[4] = {g_ballLowStrip1Vertices, g_ballLowStrip2Vertices, g_ballLowStrip3Vertices,
                                        g_ballLowStrip4Vertices};
    const char* const builders[4] = {"Mesh_BuildBallLowStrip1", "Mesh_BuildBallLowStrip2", "Mesh_BuildBallLowStrip3",
                                     "Mesh_BuildBallLowStrip4"};
    for (int k = 0; k < 4; ++k) {
        // Each strip's registry entry, found by builder name, must point at that strip's global
        // vertex array.
        const MeshInfo* strip = Mesh_FindInRegistry(builders[k]);
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->vertices, starts[k]);
        // Each strip's offset is its start within g_ballLowVertices, so its strip-local triangle
        // slots can be shifted into slots of the combined array.
        const int offset = static_cast<int>(starts[k] - g_ballLowVertices);
        for (auto t : Mesh_Triangles(*strip)) fromStrips.push_back(rotated({t[0] + offset, t[1] + offset, t[2] + offset}));
    }
    // The last strip must end exactly at the end of the combined array, leaving no vertices after
    // it.
    ASSERT_EQ(g_ballLowStrip4Vertices + BALL_LOW_STRIP4_VERTEX_COUNT, g_ballLowVertices + BALL_LOW_VERTEX_COUNT);
    // The combined list holds three indices per strip triangle and nothing more.
    ASSERT_EQ(fromStrips.size() * 3, static_cast<size_t>(BALL_LOW_INDEX_COUNT));
    for (size_t t = 0; t < fromStrips.size(); ++t) {
        const uint16_t* i = &g_ballLowIndices[3 * t];
        EXPECT_EQ(rotated({i[0], i[1], i[2]}), fromStrips[t]) << "triangle " << t;
    }
}

TEST(BallLowOrder, StripsBuiltBeforeTheDirectionsCollapseToTheCentre) {
    // With the directions zeroed, strip 2 collapses to the origin, which shows it reads the table.
    // After strip 1 is rebuilt, strip 2 reaches radius 10, which shows strip 1 fills the table.
    std::memset(g_ballDirections, 0, sizeof g_ballDirections);
    D3DVERTEX strip[BALL_LOW_STRIP2_VERTEX_COUNT];
    ASSERT_EQ(Mesh_BuildBallLowStrip2(strip), 0);
    for (const D3DVERTEX& p : strip) EXPECT_EQ(Length(Pos(p)), 0.0);
    ASSERT_EQ(Mesh_BuildBallLowStrip1(g_ballLowStrip1Vertices), 0);
    ASSERT_EQ(Mesh_BuildBallLowStrip2(strip), 0);
    for (const D3DVERTEX& p : strip) EXPECT_NEAR(Length(Pos(p)), 10.0, 1e-5);
}

}  // namespace
