/*
 * Checks the three tetrahedron meshes: a smooth one whose four shared corners carry radial
 * normals, and a flat-lit one built from three side triangles and a separate base triangle. The
 * fixture runs all three builders before each test, so every test reads globals that were just
 * filled. The tests compare corners, normals and texture coordinates with fixed values. A winding
 * test stands in for back-face culling to show that no face is visible from inside and that both
 * versions show the same faces from outside. A final test checks that sides plus base close one
 * solid whose sides are open only along the base.
 */
#include <gtest/gtest.h>

#include <array>

#include "meshes/craft_meshes.h"
#include "part_checks.h"

namespace {

class Tetrahedra : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT_EQ inside SetUp stops the test body from running if any builder returns nonzero.
        ASSERT_EQ(Mesh_BuildTetrahedron(g_tetrahedronVertices, g_tetrahedronIndices), 0);
        ASSERT_EQ(Mesh_BuildTetraSides(g_tetraSidesVertices, g_tetraSidesIndices), 0);
        ASSERT_EQ(Mesh_BuildTetraBase(g_tetraBaseVertices, g_tetraBaseIndices), 0);
    }
};

// For a regular tetrahedron centred on the origin, the base lies a third of the circumradius below
// the centre: 20 / 3.
constexpr float kB = -6.6666665f;  // the base plane, -20/3 as a float
const float A[3] = {0, 20, 0};
// The base corners lie 18.85618 = sqrt(20² - (20/3)²) from the base's centre. B2 and B3 sit at
// ±120 degrees from B1: x = ±18.85618·sin 60° = ±16.32993 and z = -18.85618 / 2.
const float B1[3] = {0, kB, 18.85618f};
const float B2[3] = {16.32993f, kB, -9.42809f};
const float B3[3] = {-16.32993f, kB, -9.42809f};

// Uses exact float equality for y, because the apex and the base plane should come out exactly.
// Positions in x and z and the normals get 1e-5 of tolerance, and texture coordinates must match
// exactly.
void ExpectVertex(const D3DVERTEX& v, const float* p, std::array<float, 3> n, float tu, float tv) {
    EXPECT_NEAR(v.x, p[0], 1e-5); EXPECT_NEAR(v.z, p[2], 1e-5);
    EXPECT_FLOAT_EQ(v.y, p[1]);  // the apex and the base plane exactly
    EXPECT_NEAR(v.nx, n[0], 1e-5); EXPECT_NEAR(v.ny, n[1], 1e-5); EXPECT_NEAR(v.nz, n[2], 1e-5);
    EXPECT_EQ(v.tu, tu); EXPECT_EQ(v.tv, tv);
}

TEST_F(Tetrahedra, SharedCornersCarryRadialNormals) {
    const D3DVERTEX* v = g_tetrahedronVertices;
    // Each corner's normal is its position divided by the circumradius 20, e.g. B1 gives (0,
    // -6.667/20, 18.856/20) = (0, -0.33333, 0.94281).
    ExpectVertex(v[0], A, {0, 1, 0}, 0.01f, 0.01f);
    ExpectVertex(v[1], B1, {0, -0.33333f, 0.94281f}, 0.99f, 0.01f);
    ExpectVertex(v[2], B2, {0.81650f, -0.33333f, -0.47140f}, 0.5f, 0.5f);
    ExpectVertex(v[3], B3, {-0.81650f, -0.33333f, -0.47140f}, 0.5f, -0.5f);
    // Four faces of three indices each; the last is the base, made only of corners 1 to 3.
    const uint16_t faces[12] = {0, 1, 2, 0, 3, 1, 0, 2, 3, 3, 2, 1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(g_tetrahedronIndices[i], faces[i]);
    // The edge length of a regular tetrahedron of circumradius 20.
    EXPECT_NEAR(Length(Pos(v[1]) - Pos(v[2])), 32.65986, 1e-4);
    EXPECT_NEAR(Length(Pos(v[2]) - Pos(v[3])), 32.65986, 1e-4);
}

TEST_F(Tetrahedra, SidesAndBaseAreFlatLit) {
    // sqrt(3)/2, used as the ±tv of the two base corners B2 and B3.
    const float h = 0.8660254f;
    struct Row {
        const float* p;
        float tu, tv;
    };
    const Row side[9] = {{A, 0.01f, 0.01f}, {B1, 0.99f, 0.01f}, {B2, 0.5f, h},  {A, 0.01f, 0.01f}, {B3, 0.5f, -h},
                         {B1, 0.99f, 0.01f}, {A, 0.01f, 0.01f}, {B2, 0.5f, h}, {B3, 0.5f, -h}};
    // Each side faces away from the corner it does not touch.
    const std::array<float, 3> sideNormal[3] = {
        {0.81650f, 0.33333f, 0.47140f}, {-0.81650f, 0.33333f, 0.47140f}, {0, 0.33333f, -0.94281f}};
    // Side vertices are unindexed triples: s / 3 picks the side, and each index equals its own
    // position.
    for (int s = 0; s < 9; ++s) {
        SCOPED_TRACE(s);
        ExpectVertex(g_tetraSidesVertices[s], side[s].p, sideNormal[s / 3], side[s].tu, side[s].tv);
        EXPECT_EQ(g_tetraSidesIndices[s], s);
    }
    // The base runs B3, B2, B1, the reverse of the smooth mesh's base face, and faces straight
    // down.
    const Row base[3] = {{B3, 0.5f, -h}, {B2, 0.5f, h}, {B1, 0.99f, 0.01f}};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        ExpectVertex(g_tetraBaseVertices[s], base[s].p, {0, -1, 0}, base[s].tu, base[s].tv);
        EXPECT_EQ(g_tetraBaseIndices[s], s);
    }
}

TEST_F(Tetrahedra, NothingShowsFromInside) {
    // The default cull mode draws a triangle only when the eye is on the side its corners
    // run clockwise from, i.e. in front of (b - a) x (c - a).
    auto shown = [](const D3DVERTEX& a, const D3DVERTEX& b, const D3DVERTEX& c, Vec3 eye) {
        // Returns true when the eye is strictly in front of the plane; an eye lying in the plane
        // counts as not shown.
        return Dot(Cross(Pos(b) - Pos(a), Pos(c) - Pos(a)), eye - Pos(a)) > 0;
    };
    const Vec3 inside[] = {{0, 0, 0}, {0, 15, 0}, {3, -5, 2}, {-10, -6, -4}};
    const Vec3 outside[] = {{0, 60, 0}, {0, -60, 0}, {50, 0, 30}, {-50, 5, 30}, {0, 0, -60}};
    for (const Vec3& eye : inside) {
        for (int t = 0; t < 4; ++t) {
            const uint16_t* f = &g_tetrahedronIndices[3 * t];
            EXPECT_FALSE(shown(g_tetrahedronVertices[f[0]], g_tetrahedronVertices[f[1]], g_tetrahedronVertices[f[2]], eye));
        }
        for (int t = 0; t < 3; ++t)
            EXPECT_FALSE(shown(g_tetraSidesVertices[3 * t], g_tetraSidesVertices[3 * t + 1], g_tetraSidesVertices[3 * t + 2], eye));
        EXPECT_FALSE(shown(g_tetraBaseVertices[0], g_tetraBaseVertices[1], g_tetraBaseVertices[2], eye));
    }
    // From outside some face shows, and the flat and smooth versions show the same faces.
    for (const Vec3& eye : outside) {
        // Counts the visible faces of each version. Matching counts show that the flat pieces wind
        // the same way as the smooth faces.
        int smooth = 0, flat = 0;
        for (int t = 0; t < 4; ++t) {
            const uint16_t* f = &g_tetrahedronIndices[3 * t];
            smooth += shown(g_tetrahedronVertices[f[0]], g_tetrahedronVertices[f[1]], g_tetrahedronVertices[f[2]], eye);
        }
        for (int t = 0; t < 3; ++t)
            flat += shown(g_tetraSidesVertices[3 * t], g_tetraSidesVertices[3 * t + 1], g_tetraSidesVertices[3 * t + 2], eye);
        flat += shown(g_tetraBaseVertices[0], g_tetraBaseVertices[1], g_tetraBaseVertices[2], eye);
        EXPECT_GT(smooth, 0);
        EXPECT_EQ(smooth, flat);
    }
}

TEST_F(Tetrahedra, SidesAndBaseCloseOneSolid) {
    PartSoup solid;
    solid.Add(g_tetraSidesVertices);
    solid.Add(g_tetraBaseVertices);
    // An empty report means that no edge is walked twice in the same direction, so the faces wind
    // consistently.
    EXPECT_EQ(EdgeWalkedTwice(solid), "");
    EXPECT_TRUE(OpenEdges(solid).empty());
    PartSoup sides;
    sides.Add(g_tetraSidesVertices);
    // Open only along the base.
    const auto open = OpenEdges(sides);
    EXPECT_EQ(open.size(), 3u);
    // Both ends of each open edge lie on the base plane, so their y values add up to 2·kB.
    for (const auto& e : open) EXPECT_NEAR(e[0].y + e[1].y, 2 * kB, 1e-5);
}

}  // namespace
