/*
 * Checks the four dumpster meshes that the fixture builds into the global vertex and index arrays
 * before each test. The body's first ten quads must lie on fixed planes with fixed normals. Its
 * next four quads form rim strips whose corners share normals. The tests also pin texture regions.
 * The far body must be byte-for-byte copies of five near-body quads, open only along the four wall
 * tops, and the far lid must reuse corners of the lid's top face.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "edge_checks.h"
#include "mesh_checks.h"
#include "meshes/mesh_registry.h"
#include "meshes/world_meshes.h"

namespace {

class Dumpster : public ::testing::Test {
protected:
    // Each builder is expected to return 0, and ASSERT_EQ ends SetUp on any other value. Every
    // test therefore runs on freshly written arrays rather than on whatever an earlier test left
    // in them.
    void SetUp() override {
        ASSERT_EQ(Mesh_BuildDumpsterBody(g_dumpsterBodyVertices, g_dumpsterBodyIndices), 0);
        ASSERT_EQ(Mesh_BuildDumpsterLid(g_dumpsterLidVertices, g_dumpsterLidIndices), 0);
        ASSERT_EQ(Mesh_BuildDumpsterFarBody(g_dumpsterFarBodyVertices, g_dumpsterFarBodyIndices), 0);
        ASSERT_EQ(Mesh_BuildDumpsterFarLid(g_dumpsterFarLidVertices, g_dumpsterFarLidIndices), 0);
    }
};

// Quad k of a mesh owns entries 4k..4k+3 and draws them with indices 6k..6k+5.
void ExpectOwnedQuad(const uint16_t* indices, int k) {
    // Quad k must draw only its own four vertices: for k = 2, index slots 12..17 must all lie in
    // 8..11.
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(indices[6 * k + i], 4 * k) << "quad " << k;
        EXPECT_LT(indices[6 * k + i], 4 * k + 4) << "quad " << k;
    }
}

TEST_F(Dumpster, BodyQuadsLieOnTheirPlanesWithTheirNormalsInListOrder) {
    // axis 0 = x, 1 = y, 2 = z; the quad's four corners lie on axis = value.
    struct Quad {
        int axis;
        float value;
        float n[3];
    };
    // Each row gives the plane and the normal of one quad. Row 0 says all four corners of quad 0
    // have z = 57 and carry the normal (0, 0, -1).
    const Quad quads[10] = {
        {2, 57, {0, 0, -1}},   {1, -45, {0, -1, 0}}, {0, -65.55f, {1, 0, 0}}, {1, -42, {0, 1, 0}},
        {2, -57, {0, 0, 1}},   {0, 65.55f, {-1, 0, 0}}, {2, -60, {0, 0, -1}}, {0, 69, {1, 0, 0}},
        {2, 60, {0, 0, 1}},    {0, -69, {-1, 0, 0}},
    };
    for (int k = 0; k < 10; ++k) {
        ExpectOwnedQuad(g_dumpsterBodyIndices, k);
        for (int i = 0; i < 4; ++i) {
            const D3DVERTEX& p = g_dumpsterBodyVertices[4 * k + i];
            // The coordinates are copied into an array so that quads[k].axis can pick the one
            // coordinate that must match the plane value.
            const float c[3] = {p.x, p.y, p.z};
            SCOPED_TRACE(4 * k + i);
            EXPECT_NEAR(c[quads[k].axis], quads[k].value, 1e-4);
            EXPECT_NEAR(p.nx, quads[k].n[0], 1e-6); EXPECT_NEAR(p.ny, quads[k].n[1], 1e-6);
            EXPECT_NEAR(p.nz, quads[k].n[2], 1e-6);
        }
    }
    // The walls reach 75 at the front and 36 at the back.
    for (int k : {0, 2, 4, 5, 6, 7, 8, 9}) {
        float top = -1e9f;
        for (int i = 0; i < 4; ++i) top = std::max(top, g_dumpsterBodyVertices[4 * k + i].y);
        const bool back = k == 4 || k == 6;
        EXPECT_NEAR(top, back ? 36 : 75, 1e-4) << "quad " << k;
    }
}

TEST_F(Dumpster, RimStripsShareOneNormalPerCorner) {
    struct Corner {
        float p[3], n[3];
    };
    // The rim corners pair an inner point (±65.55, ±57) with an outer point (±69, ±60), at the
    // front height 75 or the back height 36. Their normals are not axis-aligned because the strips
    // slope.
    const Corner corners[8] = {
        {{-65.55f, 75, 57}, {0.0029f, 0.9875f, -0.1573f}}, {{-69, 75, 60}, {-0.1325f, 0.9794f, -0.1524f}},
        {{-65.55f, 36, -57}, {0.1386f, 0.9774f, -0.1594f}}, {{-69, 36, -60}, {0.0029f, 0.9875f, -0.1573f}},
        {{65.55f, 36, -57}, {-0.0922f, 0.9901f, -0.106f}}, {{69, 36, -60}, {-0.0039f, 0.9775f, -0.2108f}},
        {{65.55f, 75, 57}, {-0.0039f, 0.9775f, -0.2108f}}, {{69, 75, 60}, {0.0881f, 0.9909f, -0.1014f}},
    };
    for (const Corner& c : corners) {
        int found = 0;
        // Slots 40..55 are quads 10..13, the four rim strips that follow the ten plane quads.
        for (int s = 40; s < 56; ++s) {
            const D3DVERTEX& p = g_dumpsterBodyVertices[s];
            // Corners are matched by position within 1e-3, so the matching is done by the stored
            // coordinates and not by the slot order.
            if (Length(Pos(p) - Vec3{c.p[0], c.p[1], c.p[2]}) > 1e-3) continue;
            ++found;
            EXPECT_NEAR(p.nx, c.n[0], 2e-4); EXPECT_NEAR(p.ny, c.n[1], 2e-4); EXPECT_NEAR(p.nz, c.n[2], 2e-4);
            // The rim band of the artwork.
            EXPECT_TRUE(p.tu >= 0.49f && p.tu <= 0.99f && p.tv >= 0.27f && p.tv <= 0.30f) << s;
        }
        EXPECT_EQ(found, 2) << "each rim corner belongs to two strips";
    }
    for (int k = 10; k < 14; ++k) ExpectOwnedQuad(g_dumpsterBodyIndices, k);
}

TEST_F(Dumpster, TextureRegionsOfTheBody) {
    struct Region {
        int firstQuad, lastQuad;
        float u0, u1, v0, v1;
    };
    const Region regions[] = {
        {6, 6, 0.003f, 0.487f, 0.01f, 0.50f},  {8, 8, 0.003f, 0.487f, 0.01f, 0.50f},   // front and back walls
        {7, 7, 0.007f, 0.454f, 0.52f, 1.10f},  {9, 9, 0.007f, 0.454f, 0.52f, 1.10f},   // side walls
        {0, 5, 0.52f, 0.98f, 0.09f, 0.51f},                                            // bottom, floor, inside
    };
    // A region spans slots 4*firstQuad through 4*lastQuad + 3. The last row covers slots 0..23.
    for (const Region& r : regions)
        for (int s = 4 * r.firstQuad; s < 4 * r.lastQuad + 4; ++s) {
            const D3DVERTEX& p = g_dumpsterBodyVertices[s];
            EXPECT_TRUE(p.tu >= r.u0 - 1e-6f && p.tu <= r.u1 + 1e-6f && p.tv >= r.v0 - 1e-6f && p.tv <= r.v1 + 1e-6f)
                << "entry " << s << " at (" << p.tu << ", " << p.tv << ")";
        }
    // Only the side walls' high front corners reach past 1.
    int past = 0;
    // The bool converts to 0 or 1, so past counts every body entry with tv above 1, including the
    // rim strips.
    for (const D3DVERTEX& p : g_dumpsterBodyVertices) past += p.tv > 1;
    EXPECT_EQ(past, 2);
}

TEST_F(Dumpster, FarBodyIsTheOuterShellOpenAtTheTop) {
    // Far quads (bottom, back, right, front, left) are the near quads 2, 7, 8, 9, 10.
    const int nearQuad[5] = {1, 6, 7, 8, 9};
    const int farSlots[5][4] = {{0, 2, 4, 5}, {8, 9, 10, 11}, {16, 17, 18, 19}, {20, 21, 22, 23}, {24, 25, 26, 27}};
    for (int q = 0; q < 5; ++q) {
        // memcmp demands identical bytes, so position, normal and texture must all match the
        // near-body corner.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(0, std::memcmp(&g_dumpsterFarBodyVertices[farSlots[q][i]],
                                     &g_dumpsterBodyVertices[4 * nearQuad[q] + i], sizeof(D3DVERTEX)))
                << "far quad " << q << " corner " << i;
        for (int i = 0; i < 6; ++i) {
            const int far = g_dumpsterFarBodyIndices[6 * q + i];
            // Subtracting 4 * nearQuad turns a near index into a corner number 0..3. For near quad
            // 6, index 26 becomes corner 2, which farSlots maps to far slot 10.
            const int near = g_dumpsterBodyIndices[6 * nearQuad[q] + i] - 4 * nearQuad[q];
            EXPECT_EQ(far, farSlots[q][near]) << "far quad " << q;
        }
    }
    EXPECT_NEAR(g_dumpsterFarBodyVertices[0].x, 69, 1e-4);
    EXPECT_NEAR(g_dumpsterFarBodyVertices[0].y, -45, 1e-4);
    EXPECT_NEAR(g_dumpsterFarBodyVertices[0].z, 60, 1e-4);
    // The unused slots hold exact copies of slot 0, the corner (69, -45, 60) checked just above.
    for (int s : {1, 3, 6, 7, 12, 13, 14, 15})
        EXPECT_EQ(0, std::memcmp(&g_dumpsterFarBodyVertices[s], &g_dumpsterFarBodyVertices[0], sizeof(D3DVERTEX)));

    // Exactly the four top edges of the walls are open.
    const MeshInfo* m = Mesh_FindInRegistry("Mesh_BuildDumpsterFarBody");
    ASSERT_NE(m, nullptr);
    // Positions are welded within 1e-4 and keepSlivers takes its default, so triangles with zero
    // area are not counted.
    const auto open = BorderEdges(m->vertices, m->vertexCount, Mesh_Triangles(*m), 1e-4);
    ASSERT_EQ(open.size(), 4u);
    for (const EdgeEnds& e : open) {
        // The front top is compared with == against 75, while the back top allows a 1e-4 tolerance
        // around 36.
        const bool frontTop = e.from.y == 75 && e.to.y == 75;
        const bool backTop = std::fabs(e.from.y - 36) < 1e-4 && std::fabs(e.to.y - 36) < 1e-4;
        // A side wall's top runs at x = ±69 from height 75 down to 36, a rise of 39, which is why
        // the test asks for more than 38.
        const bool sideTop = std::fabs(std::fabs(e.from.x) - 69) < 1e-4 && e.from.x == e.to.x &&
                             std::fabs(e.from.y - e.to.y) > 38;
        EXPECT_TRUE(frontTop || backTop || sideTop)
            << "open edge (" << e.from.x << ", " << e.from.y << ", " << e.from.z << ") - (" << e.to.x << ", "
            << e.to.y << ", " << e.to.z << ")";
    }
}

TEST_F(Dumpster, LidFacesAndTheFarLidOnItsTop) {
    const float normals[6][3] = {{0, 0.3153f, 0.949f}, {0, -0.9476f, 0.3193f}, {-1, 0, 0},
                                 {0, 0.9476f, -0.3193f}, {0, -0.3153f, -0.949f}, {1, 0, 0}};
    for (int k = 0; k < 6; ++k) {
        ExpectOwnedQuad(g_dumpsterLidIndices, k);
        for (int i = 0; i < 4; ++i) {
            const D3DVERTEX& p = g_dumpsterLidVertices[4 * k + i];
            EXPECT_NEAR(p.nx, normals[k][0], 1e-4); EXPECT_NEAR(p.ny, normals[k][1], 1e-4);
            EXPECT_NEAR(p.nz, normals[k][2], 1e-4);
            // Faces 1 and 3 take the large texture block. The other four faces take the thin band
            // near tv 0.02.
            const bool wide = k == 1 || k == 3;
            if (wide) {
                EXPECT_TRUE(p.tu >= 0.497f && p.tu <= 0.997f && p.tv >= 0.503f && p.tv <= 1.0f);
            } else {
                EXPECT_TRUE(p.tu >= 0.51f && p.tu <= 0.99f && p.tv >= 0.017f && p.tv <= 0.036f);
            }
            // The bottom face's plane passes within 0.01 of the hinge origin.
            if (k == 1) {
                // Dot(position, normal) with a unit normal is the plane's signed distance from the
                // origin.
                EXPECT_LT(std::fabs(Dot(Pos(p), Normal(p))), 0.01);
            }
        }
    }
    // Far lid: entries 1, 3, 6 and 7 are the near top's hinge corner at x 69.0035, hinge
    // corner at x -68.9965, far corner at x -68.9965 and far corner at x 69.0035.
    const uint16_t list[6] = {1, 7, 6, 3, 1, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g_dumpsterFarLidIndices[i], list[i]);
    const struct {
        int slot;
        float x, y, z;
    } corners[4] = {{1, 69.0035f, 3.3748f, 0.5491f},
                    {3, -68.9965f, 3.3748f, 0.5491f},
                    {6, -68.9965f, -38.763f, -124.5f},
                    {7, 69.0035f, -38.763f, -124.5f}};
    for (const auto& c : corners) {
        const D3DVERTEX& p = g_dumpsterFarLidVertices[c.slot];
        SCOPED_TRACE(c.slot);
        EXPECT_NEAR(p.x, c.x, 1e-4); EXPECT_NEAR(p.y, c.y, 1e-4); EXPECT_NEAR(p.z, c.z, 1e-4);
        bool onNearTop = false;
        // Lid slots 12..15 are quad 3. Each far-lid corner must equal one of them byte for byte.
        for (int s = 12; s < 16; ++s)
            onNearTop |= std::memcmp(&p, &g_dumpsterLidVertices[s], sizeof(D3DVERTEX)) == 0;
        EXPECT_TRUE(onNearTop);
    }
}

}  // namespace
