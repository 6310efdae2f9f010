// The countdown clock's six meshes: the face with its front cap lit from behind, the hour
// marks in front of it, the pendulum's stated tables, the time bar's two x levels and its
// ends at full and at no time, and the track's surfaces, blended right end and groove.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "mesh_checks.h"
#include "meshes/craft_meshes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Cos(double deg) { return std::cos(deg * kPi / 180); }
double Sin(double deg) { return std::sin(deg * kPi / 180); }

Vec3 Unit(Vec3 a) {
    const double l = Length(a);
    return {a.x / l, a.y / l, a.z / l};
}

double AngleDeg(Vec3 a, Vec3 b) {
    return std::acos(std::clamp(Dot(Unit(a), Unit(b)), -1.0, 1.0)) * 180 / kPi;
}

std::array<int, 3> Tri(const uint16_t* indices, int t) {
    return {indices[3 * t], indices[3 * t + 1], indices[3 * t + 2]};
}

void ExpectVec(Vec3 got, Vec3 want, double tol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class Clock : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Mesh_BuildClockBarTrack(g_clockBarTrackVertices, g_clockBarTrackIndices), 0);
        ASSERT_EQ(Mesh_BuildClockTimeBar(g_clockTimeBarVertices, g_clockTimeBarIndices), 0);
        ASSERT_EQ(Mesh_BuildClockFace(g_clockFaceVertices, g_clockFaceIndices), 0);
        ASSERT_EQ(Mesh_BuildClockRing(g_clockRingVertices, g_clockRingIndices), 0);
        ASSERT_EQ(Mesh_BuildClockPendulumRod(g_clockPendulumRodVertices, g_clockPendulumRodIndices), 0);
        ASSERT_EQ(Mesh_BuildClockPendulumBob(g_clockPendulumBobVertices, g_clockPendulumBobIndices), 0);
    }
};

TEST_F(Clock, FaceIsATwelveSidedPrismWithItsCapLitFromBehind) {
    const D3DVERTEX* v = g_clockFaceVertices;
    auto corner = [](int j, double z) { return Vec3{Cos(165 + 30 * j), Sin(165 + 30 * j), z}; };
    for (int j = 0; j < 12; ++j) {
        SCOPED_TRACE(j);
        ExpectVec(Pos(v[j]), corner(j, 0.4), 1e-6);
        ExpectVec(Pos(v[12 + j]), corner(j, -0.4), 1e-6);
        EXPECT_FLOAT_EQ(v[j].tu, j / 12.0f);
    }
    ExpectVec(Pos(v[24]), Pos(v[0]), 0);
    ExpectVec(Pos(v[25]), Pos(v[12]), 0);
    EXPECT_EQ(v[24].tu, 1.0f);
    EXPECT_EQ(v[25].tu, 1.0f);
    const int capOrder[12] = {2, 1, 0, 11, 3, 10, 4, 9, 5, 8, 6, 7};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(26 + i);
        ExpectVec(Pos(v[26 + i]), corner(capOrder[i], -0.4), 1e-6);
        // Exactly as stated: a quarter-length normal pointing away from the viewer.
        EXPECT_EQ(v[26 + i].nx, 0.0f);
        EXPECT_EQ(v[26 + i].ny, 0.0f);
        EXPECT_EQ(v[26 + i].nz, 0.25f);
    }
    // The side: unit normals across z, triangles clockwise seen from outside; quads 0, 1, 5
    // and 11 split from corner j+1 at the back to corner j at the front.
    for (int s = 0; s < 26; ++s) {
        EXPECT_EQ(v[s].nz, 0.0f) << s;
        EXPECT_NEAR(Length(Normal(v[s])), 1, 1e-6) << s;
    }
    for (int j = 0; j < 12; ++j) {
        const bool back = j == 0 || j == 1 || j == 5 || j == 11;
        const int b1 = j == 11 ? 24 : j + 1, f1 = j == 11 ? 25 : 13 + j;
        const int diagonal[2] = {back ? b1 : j, back ? 12 + j : f1};
        for (int t = 2 * j; t < 2 * j + 2; ++t) {
            const auto tri = Tri(g_clockFaceIndices, t);
            for (int end : diagonal) EXPECT_NE(std::find(tri.begin(), tri.end(), end), tri.end()) << "quad " << j;
            const Vec3 n = Normal(v[tri[0]]) + Normal(v[tri[1]]) + Normal(v[tri[2]]);
            EXPECT_GT(Dot(FaceCross(v, tri), n), 0) << "triangle " << t;
        }
    }
    // The cap in corner terms, clockwise seen from -z although its normals face +z.
    const int cap[10][3] = {{2, 1, 0}, {11, 2, 0}, {3, 2, 11}, {10, 3, 11}, {4, 3, 10},
                            {9, 4, 10}, {5, 4, 9},  {8, 5, 9},  {6, 5, 8},   {7, 6, 8}};
    for (int t = 0; t < 10; ++t) {
        const auto tri = Tri(g_clockFaceIndices, 24 + t);
        for (int i = 0; i < 3; ++i) {
            ASSERT_GE(tri[i], 26);
            EXPECT_EQ(capOrder[tri[i] - 26], cap[t][i]) << "cap triangle " << t;
        }
        EXPECT_LT(FaceCross(v, tri).z, 0) << "cap triangle " << t;
    }
}

TEST_F(Clock, HourMarksStandInFrontOfTheFaceAsFiveFlatFacesEach) {
    const D3DVERTEX* v = g_clockRingVertices;
    float faceFront = 1e9f;
    for (const D3DVERTEX& p : g_clockFaceVertices) faceFront = std::min(faceFront, p.z);
    // Each mark's box; every slot lies in exactly one, 20 slots each.
    const float boxes[4][4] = {{-0.05f, 0.05f, 0.7f, 0.9f}, {0.7f, 0.9f, -0.05f, 0.05f},
                               {-0.05f, 0.05f, -0.9f, -0.7f}, {-0.9f, -0.7f, -0.05f, 0.05f}};
    int inBox[4] = {0, 0, 0, 0};
    for (int s = 0; s < CLOCK_RING_VERTEX_COUNT; ++s)
        for (int b = 0; b < 4; ++b)
            inBox[b] += v[s].x >= boxes[b][0] && v[s].x <= boxes[b][1] && v[s].y >= boxes[b][2] && v[s].y <= boxes[b][3];
    for (int b = 0; b < 4; ++b) EXPECT_EQ(inBox[b], 20) << "mark " << b;
    int fronts = 0;
    for (int t = 0; t < 40; ++t) {
        const auto tri = Tri(g_clockRingIndices, t);
        const Vec3 face = Unit(FaceCross(v, tri));
        for (int s : tri) ExpectVec(Normal(v[s]), face, 1e-6);  // flat
        EXPECT_LT(face.z, 0.5) << "no back faces";
        if (face.z < -0.5) {
            ++fronts;
            for (int s : tri) EXPECT_NEAR(v[s].z - faceFront, -0.1, 1e-6);
        }
    }
    EXPECT_EQ(fronts, 8);
}

TEST_F(Clock, PendulumRodAndBobAreTheirStatedTables) {
    const double s = 0.08660254, c = 0.8660254;
    const double rod[8][8] = {
        {-s, -3, 0.05, -c, 0, -0.5, 0, 0},        {0, -3, -0.1, -c, 0, -0.5, 1 / 3.0, 0},
        {s, -3, 0.05, c, 0, -0.5, 2 / 3.0, 0},    {-s, 0, 0.05, -c, 0, -0.5, 0, 1},
        {0, 0, -0.1, -c, 0, -0.5, 1 / 3.0, 1},    {s, 0, 0.05, c, 0, -0.5, 2 / 3.0, 1},
        {0, -3, -0.1, c, 0, -0.5, 1 / 3.0, 0},    {0, 0, -0.1, c, 0, -0.5, 1 / 3.0, 1},
    };
    for (int i = 0; i < 8; ++i) {
        const float* got = &g_clockPendulumRodVertices[i].x;
        for (int f = 0; f < 8; ++f) EXPECT_NEAR(got[f], rod[i][f], 2e-6) << "rod slot " << i << " field " << f;
    }
    const uint16_t rodIndices[12] = {0, 3, 4, 1, 0, 4, 6, 7, 5, 2, 6, 5};
    EXPECT_EQ(std::memcmp(g_clockPendulumRodIndices, rodIndices, sizeof rodIndices), 0);

    const double g = 0.40824829, h = -0.81649658;
    const double bob[13][6] = {
        {0, -2.5, 0, -g, g, h},    {0, -3.5, 0, -g, -g, h},  {-0.5, -3, 0, -g, g, h}, {0, -3, -0.25, -g, g, h},
        {0.5, -3, 0, g, g, h},     {0, -2.5, 0, -g, g, h},   {0, -2.5, 0, g, g, h},   {0, -3, -0.25, g, g, h},
        {-0.5, -3, 0, -g, -g, h},  {0, -3, -0.25, -g, -g, h}, {0, -3, -0.25, g, -g, h}, {0.5, -3, 0, g, -g, h},
        {0, -3.5, 0, g, -g, h},
    };
    for (int i = 0; i < 13; ++i) {
        const float* got = &g_clockPendulumBobVertices[i].x;
        for (int f = 0; f < 6; ++f) EXPECT_NEAR(got[f], bob[i][f], 1e-6) << "bob slot " << i << " field " << f;
    }
    EXPECT_EQ(std::memcmp(&g_clockPendulumBobVertices[5], &g_clockPendulumBobVertices[0], sizeof(D3DVERTEX)), 0);
    const uint16_t bobIndices[12] = {0, 3, 2, 6, 4, 7, 8, 9, 1, 10, 11, 12};
    EXPECT_EQ(std::memcmp(g_clockPendulumBobIndices, bobIndices, sizeof bobIndices), 0);
}

TEST_F(Clock, TimeBarSpansItsTwoLevelsAndEndsWhereTheClockNeedsIt) {
    const D3DVERTEX* v = g_clockTimeBarVertices;
    for (int s = 0; s < CLOCK_TIME_BAR_VERTEX_COUNT; ++s) EXPECT_TRUE(v[s].x == 0.0f || v[s].x == 8.75f) << s;
    for (int s = 9; s <= 15; ++s) EXPECT_EQ(std::memcmp(&v[s], &v[0], sizeof(D3DVERTEX)), 0) << s;
    auto corner = [](double x, int k) { return Vec3{x, 0.2 * Cos(22.5 * k), -0.125 - 0.2 * Sin(22.5 * k)}; };
    for (int k = 0; k <= 8; ++k) {
        ExpectVec(Pos(v[k]), corner(0, k), 1e-6);
        ExpectVec(Pos(v[16 + k]), corner(8.75, k), 1e-6);
        EXPECT_FLOAT_EQ(v[k].tu, k / 16.0f);
    }
    const int endOrder[16] = {9, 10, 11, 12, 13, 14, 15, 1, 0, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 16; ++i) {
        ExpectVec(Pos(v[25 + i]), corner(8.75, endOrder[i]), 1e-6);
        ExpectVec(Normal(v[25 + i]), {1, 0, 0}, 0);
    }
    // The side's edge corners carry the face normal of their one quad.
    for (int s : {0, 16}) ExpectVec(Normal(v[s]), {0, 0.98079, -0.19509}, 1e-5);
    for (int s : {8, 24}) ExpectVec(Normal(v[s]), {0, -0.98079, -0.19509}, 1e-5);

    // Drawn 0.875 left of the clock, x scaled by 0.20914286 + 0.79085714 x the time left:
    // at full time it meets the groove's end wall, when the time is out it stays inside the
    // face's flat sides.
    float barEnd = 0, grooveWall = 0, faceSide = 0;
    for (const D3DVERTEX& p : g_clockTimeBarVertices) barEnd = std::max(barEnd, p.x);
    for (int t = 39; t <= 45; ++t)
        for (int s : Tri(g_clockBarTrackIndices, t)) grooveWall = g_clockBarTrackVertices[s].x;
    for (const D3DVERTEX& p : g_clockFaceVertices) faceSide = std::max(faceSide, p.x);
    struct Case {
        double fraction, end;
    };
    for (const Case& c : {Case{1, 7.875}, Case{0, 0.955}}) {
        const double end = barEnd * (0.20914286 + 0.79085714 * c.fraction) - 0.875;
        EXPECT_NEAR(end, c.end, 1e-6) << "fraction " << c.fraction;
    }
    EXPECT_EQ(grooveWall, 7.875f);
    EXPECT_NEAR(faceSide, 0.96593, 1e-5);
    EXPECT_LT(0.955, faceSide);
}

TEST_F(Clock, TrackSurfacesFaceTheirStatedWays) {
    const D3DVERTEX* v = g_clockBarTrackVertices;
    const double r = 0.70710678, q = 0.57735027;
    struct Group {
        int first, last;
        Vec3 face;
    };
    const Group flat[] = {
        {0, 1, {0, 1, 0}},   {2, 3, {r, r, 0}},   {4, 5, {1, 0, 0}},     {6, 11, {0, 0, -1}},
        {12, 13, {r, -r, 0}}, {14, 15, {0, -1, 0}}, {16, 17, {r, 0, -r}}, {18, 18, {q, -q, -q}},
        {19, 20, {0, -r, -r}}, {21, 22, {0, r, -r}}, {23, 23, {q, q, -q}}, {39, 45, {-1, 0, 0}},
    };
    for (const Group& g : flat)
        for (int t = g.first; t <= g.last; ++t) ExpectVec(Unit(FaceCross(v, Tri(g_clockBarTrackIndices, t))), g.face, 1e-5);
    // The groove: on the 16-sided channel of radius 0.2 (its facets come within
    // 0.2 cos 11.25 of the axis), behind its mouth, facing its axis.
    auto toAxis = [](Vec3 p) { return Vec3{0, -p.y, -(p.z + 0.125)}; };
    for (int t = 24; t <= 48; ++t) {
        if (t >= 39 && t <= 45) continue;
        const auto tri = Tri(g_clockBarTrackIndices, t);
        for (int s : tri) {
            EXPECT_LE(Length(toAxis(Pos(v[s]))), 0.2 + 1e-6) << t;
            EXPECT_GE(Length(toAxis(Pos(v[s]))), 0.2 * Cos(11.25) - 1e-6) << t;
            EXPECT_GE(v[s].z, -0.125f - 1e-7f) << t;
            // The left end: the slanted cut in front of z = 0, the plane x = -0.125 behind.
            if (v[s].x < 1) {
                EXPECT_NEAR(v[s].x, v[s].z <= 0 ? -(v[s].z + 0.125) : -0.125, 1e-6) << t;
            }
        }
        const Vec3 c = Pos(v[tri[0]]) + Pos(v[tri[1]]) + Pos(v[tri[2]]);
        EXPECT_GT(Dot(FaceCross(v, tri), toAxis({c.x / 3, c.y / 3, c.z / 3})), 0) << t;
    }
    // The flat faces away from the right end carry their face normals, the top and front
    // among them; at the right end the chamfers, bevel and corners blend.
    ExpectVec(Normal(v[Tri(g_clockBarTrackIndices, 0)[0]]), {0, 1, 0}, 0);
    ExpectVec(Normal(v[Tri(g_clockBarTrackIndices, 6)[0]]), {0, 0, -1}, 0);
    bool example = false;
    for (int t : {2, 3, 12, 13, 16, 17, 18, 23})
        for (int s : Tri(g_clockBarTrackIndices, t)) {
            EXPECT_NEAR(Length(Normal(v[s])), 1, 1e-6);
            if (v[s].x == 8.125f && v[s].y == 0.25f && v[s].z == 0.0f &&
                Length(Normal(v[s]) - Vec3{0.6739, 0.6739, -0.3029}) < 1e-4)
                example = true;
        }
    EXPECT_TRUE(example) << "no vertex at (8.125, 0.25, 0) with the normal (0.6739, 0.6739, -0.3029)";
}

TEST_F(Clock, GrooveNormalsPointToItsAxisBarTheMouthEdges) {
    const D3DVERTEX* v = g_clockBarTrackVertices;
    int mouth = 0;
    for (int t = 24; t <= 48; ++t) {
        if (t >= 39 && t <= 45) continue;
        for (int s : Tri(g_clockBarTrackIndices, t)) {
            const Vec3 p = Pos(v[s]);
            if (p.z < -0.1249 && std::fabs(std::fabs(p.y) - 0.2) < 1e-6) {
                ++mouth;  // the edges of the mouth lean 11.25 degrees toward -z
                ExpectVec(Normal(v[s]), {0, p.y > 0 ? -0.98079 : 0.98079, -0.19509}, 1e-5);
            } else {
                EXPECT_LT(AngleDeg(Normal(v[s]), {0, -p.y, -(p.z + 0.125)}), 6.0) << "slot " << s;
            }
        }
    }
    EXPECT_GT(mouth, 0);
}

}  // namespace
