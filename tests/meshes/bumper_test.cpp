/*
 * SetUp builds five bumper meshes before each test. The body's twelve triangles are checked corner
 * by corner for normal, texture and distance from the origin. Fragments A and B must be one
 * triangle stored with opposite winding and opposite normals. The spindle and the far lattice must
 * carry their positions in their normal fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "mesh_checks.h"
#include "meshes/world_meshes.h"

namespace {

class Bumper : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Mesh_BuildBumperBody(g_bumperBodyVertices, g_bumperBodyIndices), 0);
        ASSERT_EQ(Mesh_BuildBumperLatticeFar(g_bumperLatticeFarVertices, g_bumperLatticeFarIndices), 0);
        ASSERT_EQ(Mesh_BuildBumperFragmentB(g_bumperFragmentBVertices, g_bumperFragmentBIndices), 0);
        ASSERT_EQ(Mesh_BuildBumperFragmentA(g_bumperFragmentAVertices, g_bumperFragmentAIndices), 0);
        ASSERT_EQ(Mesh_BuildBumperSpindle(g_bumperSpindleVertices, g_bumperSpindleIndices), 0);
    }
};

TEST_F(Bumper, BodyTrianglesCarryTheirFaceNormalsAndTexture) {
    // r = 1/sqrt(3) is the component size of the eight diagonal face normals; (qu, qv) is the
    // texture coordinate of one corner of each of those triangles.
    const float r = 0.57735027f, qu = 0.7071068f, qv = 0.6929646f;
    struct Tri {
        float n[3];
        float uv[3][2];
    };
    const Tri tris[12] = {
        {{-r, r, -r}, {{0.01f, 0.01f}, {0.01f, 0.99f}, {qu, qv}}},
        {{-r, -r, -r}, {{0.01f, 0.01f}, {qu, qv}, {0.99f, 0.01f}}},
        {{-r, -r, r}, {{0.01f, 0.01f}, {0.99f, 0.01f}, {qu, qv}}},
        {{-r, r, r}, {{0.01f, 0.01f}, {qu, qv}, {0.01f, 0.99f}}},
        {{r, -r, r}, {{0.01f, 0.01f}, {0.01f, 0.99f}, {qu, qv}}},
        {{r, -r, -r}, {{0.01f, 0.01f}, {qu, qv}, {0.99f, 0.01f}}},
        {{r, r, -r}, {{0.01f, 0.01f}, {0.99f, 0.01f}, {qu, qv}}},
        {{r, r, r}, {{0.01f, 0.01f}, {qu, qv}, {0.01f, 0.99f}}},
        {{1, 0, 0}, {{0.01f, 0.01f}, {0.01f, 0.49f}, {0.49f, 0.49f}}},
        {{1, 0, 0}, {{0.49f, 0.49f}, {0.49f, 0.01f}, {0.01f, 0.01f}}},
        {{-1, 0, 0}, {{0.49f, 0.49f}, {0.49f, 0.01f}, {0.01f, 0.01f}}},
        {{-1, 0, 0}, {{0.01f, 0.01f}, {0.01f, 0.49f}, {0.49f, 0.49f}}},
    };
    std::set<std::tuple<float, float, float>> points;
    int apexCorners = 0;
    for (int k = 0; k < 12; ++k) {
        for (int i = 0; i < 3; ++i) {
            // The body's vertices are read as 3k + i, so triangle k must occupy slots 3k to 3k + 2
            // regardless of the index list.
            const D3DVERTEX& p = g_bumperBodyVertices[3 * k + i];
            SCOPED_TRACE(3 * k + i);
            EXPECT_NEAR(p.nx, tris[k].n[0], 1e-5); EXPECT_NEAR(p.ny, tris[k].n[1], 1e-5);
            EXPECT_NEAR(p.nz, tris[k].n[2], 1e-5);
            EXPECT_NEAR(p.tu, tris[k].uv[i][0], 1e-6); EXPECT_NEAR(p.tv, tris[k].uv[i][1], 1e-6);
            // In the first eight triangles the first corner is the apex at the origin and the
            // other corners lie at radius 15; triangles 8 to 11 lie entirely at radius 15.
            EXPECT_NEAR(Length(Pos(p)), (k < 8 && i == 0) ? 0.0 : 15.0, 1e-5);
            points.insert({p.x, p.y, p.z});
            apexCorners += (p.x == 0 && p.y == 0 && p.z == 0);
        }
    }
    // There are nine distinct points: the apex and eight at radius 15. The origin appears once in
    // each of the first eight triangles.
    EXPECT_EQ(points.size(), 9u);
    EXPECT_EQ(apexCorners, 8);
}

TEST_F(Bumper, FragmentsAreTheTwoFacesOfOneTriangle) {
    const D3DVERTEX* a = g_bumperFragmentAVertices;
    const D3DVERTEX* b = g_bumperFragmentBVertices;
    const float t = 5.7735027f;
    // A stores P0, P1, P2; B stores P0, P2, P1; both with the same texture rows.
    const float pa[3][3] = {{0, -10, -t}, {0, 0, 2 * t}, {0, 10, -t}};
    // B's slot i holds A's point inB[i], so B's slot 1 holds P2 and its slot 2 holds P1.
    const int inB[3] = {0, 2, 1};
    const float uv[3][2] = {{0.01f, 0.01f}, {0.99f, 0.01f}, {0.51f, 0.87f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(a[i].x, pa[i][0], 1e-5); EXPECT_NEAR(a[i].y, pa[i][1], 1e-5); EXPECT_NEAR(a[i].z, pa[i][2], 1e-5);
        const float* q = pa[inB[i]];
        EXPECT_NEAR(b[i].x, q[0], 1e-5); EXPECT_NEAR(b[i].y, q[1], 1e-5); EXPECT_NEAR(b[i].z, q[2], 1e-5);
        EXPECT_EQ(a[i].tu, uv[i][0]); EXPECT_EQ(a[i].tv, uv[i][1]);
        EXPECT_EQ(b[i].tu, uv[i][0]); EXPECT_EQ(b[i].tv, uv[i][1]);
        EXPECT_NEAR(a[i].nx, -1, 1e-6); EXPECT_NEAR(b[i].nx, 1, 1e-6);
    }
    // The sign of each face cross product on x agrees with the stored normal, -x for A and +x for
    // B, so the winding and the normals face the same way.
    EXPECT_LT(FaceCross(a, {0, 1, 2}).x, 0);
    EXPECT_GT(FaceCross(b, {0, 1, 2}).x, 0);
}

TEST_F(Bumper, SpindleAndCubeNormalsAreTheirPositions) {
    for (const D3DVERTEX& p : g_bumperSpindleVertices) {
        // Normals equal positions exactly, so they are not unit length: their length is 20 or 5.
        EXPECT_EQ(p.nx, p.x); EXPECT_EQ(p.ny, p.y); EXPECT_EQ(p.nz, p.z);
        const double len = Length(Normal(p));
        EXPECT_TRUE(len == 20.0 || len == 5.0) << len;
    }
    for (const D3DVERTEX& p : g_bumperLatticeFarVertices) {
        EXPECT_EQ(p.nx, p.x); EXPECT_EQ(p.ny, p.y); EXPECT_EQ(p.nz, p.z);
        // Each lattice normal has length 173.205, that is 100 times sqrt(3).
        EXPECT_NEAR(Length(Normal(p)), 173.205, 1e-3);
    }
}

}  // namespace
