/*
 * Checks the three ball-box meshes after SetUp builds each one into its global arrays. The near
 * frame is checked through a few sample vertices, the index order of its caps, and the normals of
 * its tapered beam faces. The middle frame's second half must mirror its first half with reversed
 * winding and negated normals. Each face of the far box must span the texture from 0.01 to 0.99.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mesh_checks.h"
#include "meshes/world_meshes.h"

namespace {

// One expected vertex: the slot it is read from, then position, normal and texture coordinates in
// D3DVERTEX field order.
struct Row {
    int slot;
    float x, y, z, nx, ny, nz, tu, tv;
};

// Positions are compared within 1e-4, normals within 1e-5 and texture coordinates to float
// precision; r.slot must lie inside the array passed as v.
void ExpectRow(const D3DVERTEX* v, const Row& r) {
    const D3DVERTEX& p = v[r.slot];
    SCOPED_TRACE(r.slot);
    EXPECT_NEAR(p.x, r.x, 1e-4); EXPECT_NEAR(p.y, r.y, 1e-4); EXPECT_NEAR(p.z, r.z, 1e-4);
    EXPECT_NEAR(p.nx, r.nx, 1e-5); EXPECT_NEAR(p.ny, r.ny, 1e-5); EXPECT_NEAR(p.nz, r.nz, 1e-5);
    EXPECT_FLOAT_EQ(p.tu, r.tu); EXPECT_FLOAT_EQ(p.tv, r.tv);
}

class BallBox : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before every test, so each test sees freshly built arrays; an ASSERT stops the test
        // as soon as a builder returns nonzero.
        ASSERT_EQ(Mesh_BuildBallBoxFrameNear(g_ballBoxFrameNearVertices, g_ballBoxFrameNearIndices), 0);
        ASSERT_EQ(Mesh_BuildBallBoxFrameMiddle(g_ballBoxFrameMiddleVertices, g_ballBoxFrameMiddleIndices), 0);
        ASSERT_EQ(Mesh_BuildBallBoxFar(g_ballBoxFarVertices, g_ballBoxFarIndices), 0);
    }
};

TEST_F(BallBox, NearFrameTellingVertices) {
    // This is 1/sqrt(3), the component size of the unit diagonal normal (r3, -r3, -r3) carried by
    // slots 9 to 11.
    const float r3 = 0.57735027f;
    const Row rows[] = {
        {0, 84, -64, -96, 0, -1, 0, 0.01f, 0.99f},
        {1, 76, -64, -96, 0, -1, 0, 0.99f, 0.99f},
        {2, 76, -64, -104, 0, -1, 0, 0.99f, 0.01f},
        {9, 76, -64, -104, r3, -r3, -r3, 0.01f, 0.01f},
        {10, 84, -56, -104, r3, -r3, -r3, 0.99f, 0.99f},
        {11, 84, -64, -96, r3, -r3, -r3, 0.05f, 0.87f},
        {96, -76, 64, -104, 0.0766965f, 0, -0.997054f, 0.01f, 0.01f},
        {97, -50, 62, -102, 0.0766965f, 0, -0.997054f, 0.99f, 0.01f},
        {98, -76, 56, -104, 0.0766965f, 0, -0.997054f, 0.01f, 0.19f},
        {959, 84, -56, 96, 0, 0.999416f, -0.0341681f, 0.99f, 0.19f},
    };
    for (const Row& r : rows) ExpectRow(g_ballBoxFrameNearVertices, r);
    // Caps 2 to 8 are drawn with their second and third corners swapped.
    EXPECT_EQ(g_ballBoxFrameNearIndices[10], 10);
    // The triangle at indices 12 to 14 lists slots 12, 14, 13, while slot 10 keeps its own index.
    EXPECT_EQ(g_ballBoxFrameNearIndices[12], 12);
    EXPECT_EQ(g_ballBoxFrameNearIndices[13], 14);
    EXPECT_EQ(g_ballBoxFrameNearIndices[14], 13);
    // From index 96 on, where the beam faces begin, the indices follow slot order again.
    EXPECT_EQ(g_ballBoxFrameNearIndices[96], 96);
    EXPECT_EQ(g_ballBoxFrameNearIndices[97], 97);
}

TEST_F(BallBox, NearFrameCapsAndTaperedBeamFaces) {
    const D3DVERTEX* v = g_ballBoxFrameNearVertices;
    // The first 96 slots are the caps; each coordinate's magnitude must be one of exactly two
    // values per axis.
    for (int i = 0; i < 96; ++i) {
        EXPECT_TRUE(std::fabs(v[i].x) == 76 || std::fabs(v[i].x) == 84) << i;
        EXPECT_TRUE(std::fabs(v[i].y) == 56 || std::fabs(v[i].y) == 64) << i;
        EXPECT_TRUE(std::fabs(v[i].z) == 96 || std::fabs(v[i].z) == 104) << i;
    }
    // Each beam face's two triangles share one normal; a tapered face leans 2 units over
    // its taper: (along, across) components per beam axis.
    const double lean[3][2] = {{0.0766965, 0.997054}, {0.107482, 0.994207}, {0.0341681, 0.999416}};
    for (int b = 0; b < 12; ++b) {
        for (int seg = 0; seg < 3; ++seg) {
            for (int j = 0; j < 4; ++j) {
                // There are 12 beams, each with 3 segments of 4 faces of 6 vertices, which fill
                // slots 96 to 959; for example, b=5, seg=2, j=1 gives 96+360+48+6 = 510. a and c
                // are the first vertices of the face's two triangles.
                const int first = 96 + 72 * b + 24 * seg + 6 * j;
                const D3DVERTEX& a = v[first];
                const D3DVERTEX& c = v[first + 3];
                EXPECT_EQ(a.nx, c.nx); EXPECT_EQ(a.ny, c.ny); EXPECT_EQ(a.nz, c.nz);
                // Beams 0 to 3 run along x, 4 to 7 along y and 8 to 11 along z.
                const int axis = b / 4;
                const double n[3] = {a.nx, a.ny, a.nz};
                const double along = std::fabs(n[axis]);
                // This assumes a unit normal; for x beams, sqrt(1 - 0.0766965^2) = 0.997054, which
                // matches the table's second entry.
                const double across = std::sqrt(1 - n[axis] * n[axis]);
                // The middle segment is untapered, so its normal has no component along the beam.
                EXPECT_NEAR(along, seg == 1 ? 0.0 : lean[axis][0], 1e-5) << "beam " << b << " seg " << seg;
                EXPECT_NEAR(across, seg == 1 ? 1.0 : lean[axis][1], 1e-5);
            }
        }
    }
}

TEST_F(BallBox, MiddleFrameHalvesAreTwins) {
    const uint16_t* idx = g_ballBoxFrameMiddleIndices;
    const D3DVERTEX* v = g_ballBoxFrameMiddleVertices;
    EXPECT_EQ(idx[96], 27); EXPECT_EQ(idx[97], 25); EXPECT_EQ(idx[98], 24);
    // Triangles 0 to 31 use only slots below 24 and triangles 32 to 63 only slots from 24. Reading
    // the inner triangle's corners backwards (2 - i) must give the outer triangle's positions with
    // negated normals, so each inner triangle faces the opposite way.
    for (int t = 0; t < 32; ++t) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_LT(idx[3 * t + i], 24);
            EXPECT_GE(idx[96 + 3 * t + i], 24);
            const D3DVERTEX& out = v[idx[3 * t + i]];
            const D3DVERTEX& in = v[idx[96 + 3 * t + 2 - i]];
            EXPECT_EQ(out.x, in.x); EXPECT_EQ(out.y, in.y); EXPECT_EQ(out.z, in.z);
            EXPECT_EQ(out.nx, -in.nx); EXPECT_EQ(out.ny, -in.ny); EXPECT_EQ(out.nz, -in.nz);
        }
    }
    // Slot 17's normal fields hold its own position, and its twin slot 41 = 17 + 24 holds the
    // negation at the same position.
    ExpectRow(v, {17, 76, -56, -104, 76, -56, -104, 0.99f, 0.1f});
    ExpectRow(v, {41, 76, -56, -104, -76, 56, 104, 0.99f, 0.1f});
}

TEST_F(BallBox, FarBoxFacesShowTheWholeTexture) {
    // Each step takes two triangles, one box face, which gives six faces; lo starts at 1 and hi at
    // 0 so that the first corner replaces both.
    for (int t = 0; t < 12; t += 2) {
        float lo[2] = {1, 1}, hi[2] = {0, 0};
        for (int i = 0; i < 6; ++i) {
            const D3DVERTEX& p = g_ballBoxFarVertices[g_ballBoxFarIndices[3 * t + i]];
            lo[0] = std::fmin(lo[0], p.tu), hi[0] = std::fmax(hi[0], p.tu);
            lo[1] = std::fmin(lo[1], p.tv), hi[1] = std::fmax(hi[1], p.tv);
        }
        EXPECT_FLOAT_EQ(lo[0], 0.01f) << "face " << t / 2;
        EXPECT_FLOAT_EQ(lo[1], 0.01f) << "face " << t / 2;
        EXPECT_FLOAT_EQ(hi[0], 0.99f) << "face " << t / 2;
        EXPECT_FLOAT_EQ(hi[1], 0.99f) << "face " << t / 2;
    }
    // The far box's normal fields are not unit length; every vertex's normal has length 141.42136,
    // that is 100 times sqrt(2).
    for (const D3DVERTEX& p : g_ballBoxFarVertices) EXPECT_NEAR(Length(Normal(p)), 141.42136, 1e-3);
}

}  // namespace
