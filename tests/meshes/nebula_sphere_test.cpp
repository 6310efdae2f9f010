/*
 * Checks the nebula sphere that Mesh_BuildNebulaSphere writes into the global vertex and index
 * arrays, rebuilt by the fixture before each test. Ring slots are compared with each of eight
 * rings' height, radius and tv, scaled by 200000. Pole and seam copies are compared slot by slot.
 * Every triangle and normal must face the origin.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mesh_checks.h"
#include "meshes/world_meshes.h"

namespace {

class NebulaSphere : public ::testing::Test {
protected:
    // A failed build aborts the test before any slot is read.
    void SetUp() override { ASSERT_EQ(Mesh_BuildNebulaSphere(g_nebulaSphereVertices, g_nebulaSphereIndices), 0); }
    const D3DVERTEX* v = g_nebulaSphereVertices;
};

TEST_F(NebulaSphere, RingsSitAtTheirLevelsWithTheirLatitude) {
    // First slot of each ring, its height and radius in table units and its tv.
    struct Level {
        int first;
        double y, r, tv;
    };
    // Rows run from bottom to top, not in slot order; mirrored rings have tv values that sum to 1,
    // e.g. 0.295167 + 0.704833.
    const Level levels[] = {
        {65, -0.484776, 0.153073, 0.097356}, {49, -0.441421, 0.282843, 0.181388},
        {33, -0.376537, 0.369552, 0.247020}, {0, -0.3, 0.4, 0.295167},
        {16, 0.3, 0.4, 0.704833},            {114, 0.376537, 0.369552, 0.752980},
        {98, 0.441421, 0.282843, 0.818612},  {82, 0.484776, 0.153073, 0.902644},
    };
    for (const Level& l : levels) {
        for (int k = 0; k < 16; ++k) {
            const D3DVERTEX& p = v[l.first + k];
            SCOPED_TRACE(l.first + k);
            // Sixteen steps of 22.5 degrees: for the ring at slot 0, k = 0 gives (-80000, -60000,
            // 0) and k = 4 gives x near 0, z = -80000.
            const double a = k * M_PI / 8;
            EXPECT_NEAR(p.x, -l.r * std::cos(a) * 200000, 0.2);
            EXPECT_NEAR(p.y, l.y * 200000, 0.2);
            EXPECT_NEAR(p.z, -l.r * std::sin(a) * 200000, 0.2);
            // Each ring holds k = 0 .. 15 only, so tu stops at 15/16 and the next slot already
            // belongs to another ring.
            EXPECT_FLOAT_EQ(p.tu, k / 16.0f);
            EXPECT_NEAR(p.tv, l.tv, 1e-6);
        }
    }
}

TEST_F(NebulaSphere, PolesAndSeamCopies) {
    // Pole copies: slot, pole y, tu.
    struct Pole {
        int slot;
        float y, tu, tv;
    };
    // The tu values are segment middles, 1/32 being half of 1/16; bottom copies sit at y -100000
    // with tv 0, top copies at y 100000 with tv 1.
    const Pole poles[] = {{32, -100000, 1 / 32.0f, 0},        {134, -100000, 1.5f / 16, 0},
                          {147, -100000, 14.5f / 16, 0},      {148, -100000, -1 / 32.0f, 0},
                          {81, 100000, 1 / 32.0f, 1},         {149, 100000, 1.5f / 16, 1},
                          {163, 100000, -1 / 32.0f, 1}};
    for (const Pole& p : poles) {
        SCOPED_TRACE(p.slot);
        EXPECT_EQ(v[p.slot].x, 0.0f);
        EXPECT_EQ(v[p.slot].y, p.y);
        EXPECT_EQ(v[p.slot].z, 0.0f);
        EXPECT_FLOAT_EQ(v[p.slot].tu, p.tu);
        EXPECT_FLOAT_EQ(v[p.slot].tv, p.tv);
    }
    // The seam copies repeat segment 15 of their ring, with tu = -1/16.
    const int copies[][2] = {{130, 15}, {131, 48}, {132, 64}, {133, 80},
                             {164, 97}, {165, 113}, {166, 129}, {167, 31}};
    // Each pair is (copy, source): 15, 48, 64 and so on are k = 15 of the rings starting at 0, 33,
    // 49 and so on, and the copy's tu lies one segment below 0.
    for (const auto& c : copies) {
        SCOPED_TRACE(c[0]);
        const D3DVERTEX& a = v[c[0]];
        const D3DVERTEX& b = v[c[1]];
        EXPECT_EQ(a.x, b.x); EXPECT_EQ(a.y, b.y); EXPECT_EQ(a.z, b.z);
        EXPECT_EQ(a.nx, b.nx); EXPECT_EQ(a.ny, b.ny); EXPECT_EQ(a.nz, b.nz);
        EXPECT_EQ(a.tv, b.tv);
        EXPECT_FLOAT_EQ(a.tu, -1 / 16.0f);
    }
}

TEST_F(NebulaSphere, EveryTriangleFacesTheOriginAndNormalsPointInward) {
    for (int t = 0; t < NEBULA_SPHERE_INDEX_COUNT / 3; ++t) {
        const std::array<int, 3> tri{g_nebulaSphereIndices[3 * t], g_nebulaSphereIndices[3 * t + 1],
                                     g_nebulaSphereIndices[3 * t + 2]};
        const Vec3 toCentre = Vec3{0, 0, 0} - Pos(v[tri[0]]);
        // A positive dot means the winding's cross product points toward the centre, so every
        // triangle is wound to face inward.
        EXPECT_GT(Dot(FaceCross(v, tri), toCentre), 0) << "triangle " << t;
    }
    // The normals lean from the inward direction by no more than about 30 degrees.
    for (int i = 0; i < NEBULA_SPHERE_VERTEX_COUNT; ++i) {
        const Vec3 in = Vec3{0, 0, 0} - Pos(v[i]);
        const double cosine = Dot(in, Normal(v[i])) / Length(in);
        // The bound is cos 32 degrees, so a normal may lean up to 32 degrees from the direction to
        // the origin.
        EXPECT_GT(cosine, std::cos(32 * M_PI / 180)) << "slot " << i;
    }
}

}  // namespace
