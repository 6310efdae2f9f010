// The interceptor's seven parts, its part-point table and its turret point set.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "meshes/craft_meshes.h"
#include "part_checks.h"

namespace {

class Interceptor : public ::testing::Test {
protected:
    // The base builds before the arms, mount, engines and nozzles, which the hand-built reader
    // test shows read the part points the base writes.
    void SetUp() override {
        ASSERT_EQ(Mesh_BuildInterceptorSocket(g_interceptorSocketVertices, g_interceptorSocketIndices), 0);
        ASSERT_EQ(Mesh_BuildInterceptorBarrel(g_interceptorBarrelVertices, g_interceptorBarrelIndices), 0);
        ASSERT_EQ(Mesh_BuildInterceptorBase(g_interceptorBaseVertices, g_interceptorBaseIndices), 0);
        ASSERT_EQ(Mesh_BuildInterceptorArms(g_interceptorArmsVertices, g_interceptorArmsIndices), 0);
        ASSERT_EQ(Mesh_BuildInterceptorMount(g_interceptorMountVertices, g_interceptorMountIndices), 0);
        ASSERT_EQ(Mesh_BuildInterceptorEngines(g_interceptorEnginesVertices, g_interceptorEnginesIndices), 0);
        ASSERT_EQ(Mesh_BuildInterceptorNozzles(g_interceptorNozzlesVertices, g_interceptorNozzlesIndices), 0);
    }
};

Vec3 PartPoint(int i) {
    const float* p = g_interceptorPartPoints[i];
    return {p[0], p[1], p[2]};
}

TEST_F(Interceptor, PartPointTableRowsAndMirrors) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Every point is poisoned and then the base is rebuilt, so each of the
    // INTERCEPTOR_PART_POINT_COUNT points must be written by that one build.
    for (auto& p : g_interceptorPartPoints) p[0] = p[1] = p[2] = nan;
    D3DVERTEX v[INTERCEPTOR_BASE_VERTEX_COUNT];
    uint16_t idx[INTERCEPTOR_BASE_INDEX_COUNT];
    ASSERT_EQ(Mesh_BuildInterceptorBase(v, idx), 0);
    for (int i = 0; i < INTERCEPTOR_PART_POINT_COUNT; ++i)
        for (int c = 0; c < 3; ++c) ASSERT_FALSE(std::isnan(g_interceptorPartPoints[i][c])) << "point " << i;

    const float(*P)[3] = g_interceptorPartPoints;
    // The lower set is the upper one with y negated; the left pod the right one with x negated.
    for (int k = 0; k < 84; ++k) {
        EXPECT_EQ(P[k][0], P[k + 84][0]); EXPECT_EQ(P[k][1], -P[k + 84][1]); EXPECT_EQ(P[k][2], P[k + 84][2]);
    }
    // Points 116..139 mirror 92..115 in x.
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(P[116 + i][0], -P[92 + i][0]); EXPECT_EQ(P[116 + i][1], P[92 + i][1]);
        EXPECT_EQ(P[116 + i][2], P[92 + i][2]);
    }

    struct Row {
        int point;
        float x, y, z;
    };
    const Row rows[] = {
        {84, 23.12f, 28.9f, 28.9f},       {86, -23.12f, 69.36f, 28.9f},      {91, 23.12f, 69.36f, -57.8f},
        {92, 99.98844f, 89.59f, 39.015f}, {94, 84.97157f, 89.59f, 39.015f},  {96, 92.48f, 89.59f, 26.01f},
        {147, 5.78f, 89.59f, -163.38875f}, {148, -5.78f, 89.59f, -163.38875f}, {164, 14.45f, 17.34f, 14.45f},
        {166, -14.45f, 17.34f, -14.45f},  {0, 23.12f, -28.9f, 28.9f},        {3, 23.12f, -69.36f, 28.9f},
        {4, 23.12f, -28.9f, -57.8f},      {10, 84.97157f, -89.59f, 39.015f}, {12, 92.48f, -89.59f, 26.01f},
        {36, -92.48f, -89.59f, 26.01f},   {64, -5.78f, -89.59f, -163.38875f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.point);
        EXPECT_NEAR(P[r.point][0], r.x, 2e-5); EXPECT_NEAR(P[r.point][1], r.y, 2e-5);
        EXPECT_NEAR(P[r.point][2], r.z, 2e-5);
    }

    // Every pod ring: its height, its axis and its radius.
    struct Ring {
        int first;
        float y, axisX, axisZ, radius, firstAngle;
    };
    const Ring rings[] = {
        {92, 89.59f, 92.48f, 34.68f, 8.67f, 30},     {98, 78.03f, 92.48f, 34.68f, 8.67f, 30},
        {104, 109.82f, 92.48f, 34.68f, 5.78f, 30},   {110, 57.8f, 92.48f, 34.68f, 5.78f, 30},
        {116, 89.59f, -92.48f, 34.68f, 8.67f, 150},  {134, 57.8f, -92.48f, 34.68f, 5.78f, 150},
        {140, 109.82f, 0, -173.4f, 5.78f, 0},        {146, 89.59f, 0, -173.4f, 11.56f, 0},
        {152, 78.03f, 0, -173.4f, 11.56f, 0},        {158, 57.8f, 0, -173.4f, 5.78f, 0},
    };
    const double deg = 3.14159265358979 / 180;
    for (const Ring& r : rings) {
        for (int j = 0; j < 6; ++j) {
            SCOPED_TRACE(r.first + j);
            // The left pod's corners run the other way round: 150, 90, 30, ... degrees.
            const double a = (r.first == 116 || r.first == 134 ? r.firstAngle - 60 * j : r.firstAngle + 60 * j) * deg;
            // Height is compared exactly, so all six points of a ring share one stored y.
            EXPECT_EQ(P[r.first + j][1], r.y);
            EXPECT_NEAR(P[r.first + j][0], r.axisX + r.radius * std::cos(a), 3e-5);
            EXPECT_NEAR(P[r.first + j][2], r.axisZ + r.radius * std::sin(a), 3e-5);
        }
    }
}

TEST_F(Interceptor, TurretPointSet) {
    const double(*T)[3] = g_interceptorPoints;
    // The point set holds 52 entries.
    EXPECT_EQ(g_interceptorPointCount, 52);
    // The axes share the length 11.25, the speed of a shot; the update reads point 1's x.
    EXPECT_EQ(T[1][0], 11.25);
    // The length must come out exactly 11.25 in double, for each of points 1, 2 and 3.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(std::sqrt(T[i][0] * T[i][0] + T[i][1] * T[i][1] + T[i][2] * T[i][2]), 11.25);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(T[0][c], 0.0);

    // Each row is a point number followed by its x, y and z.
    const double rows[][4] = {
        {5, 17.34, 8.67, 15.01688}, {29, 5.00563, 2.89, 14.45}, {40, 5.78, 0, 60.69}, {7, 17.34, 17.34, 0},
        {22, -17.34, 0, -17.34},    {34, -5.78, 0, 14.45},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r[0]);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(T[int(r[0])][c], r[c + 1], 1e-5);
    }
    // The 30-degree step is a float, so the quarter turn misses the axis by a hair.
    EXPECT_NE(T[7][2], 0.0);
    EXPECT_NEAR(T[7][2], -0.0000008, 1e-7);
    // The socket's two rings differ only in x, the barrel's only in z.
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(T[4 + k][0], -T[16 + k][0]); EXPECT_EQ(T[4 + k][1], T[16 + k][1]); EXPECT_EQ(T[4 + k][2], T[16 + k][2]);
        EXPECT_EQ(T[28 + k][0], T[40 + k][0]); EXPECT_EQ(T[28 + k][1], T[40 + k][1]);
        // The double table is compared against float literals, so the stored values are exactly
        // the float-rounded 14.45 and 60.69.
        EXPECT_EQ(T[28 + k][2], 14.45f); EXPECT_EQ(T[40 + k][2], 60.69f);
    }
}

// The turned copy of the point set, as the update makes it each frame.
std::array<Vec3, INTERCEPTOR_POINT_COUNT> Turned(double yaw, double pitch, double roll, Vec3 at) {
    const double cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch),
                 cr = std::cos(roll), sr = std::sin(roll);
    std::array<Vec3, INTERCEPTOR_POINT_COUNT> out;
    // Each point is turned by roll about x, then pitch about y, then yaw about z, and finally
    // moved to at.
    for (int i = 0; i < INTERCEPTOR_POINT_COUNT; ++i) {
        const double* p = g_interceptorPoints[i];
        Vec3 q{p[0], p[1] * cr - p[2] * sr, p[1] * sr + p[2] * cr};          // about x
        q = {q.x * cp + q.z * sp, q.y, -q.x * sp + q.z * cp};                 // about y
        q = {q.x * cy - q.y * sy, q.x * sy + q.y * cy, q.z};                  // about z
        out[i] = q + at;
    }
    return out;
}

TEST_F(Interceptor, ShotsLeaveJustInsideTheMuzzleWhateverTheAim) {
    const double angles[][3] = {{0, 0, 0}, {1.2, 0, 0}, {0, -0.7, 0}, {0, 0, 2.5}, {-2.1, 0.4, 1.3}, {3.0, 1.5, -0.9}};
    const Vec3 at{120.5, -40.25, 3000};
    for (const auto& a : angles) {
        SCOPED_TRACE(a[0] + 10 * a[1] + 100 * a[2]);
        const auto t = Turned(a[0], a[1], a[2], at);
        // Rotation keeps lengths, so the turned axis from point 0 to point 3 still measures 11.25
        // for every aim.
        const Vec3 axis = t[3] - t[0];
        EXPECT_NEAR(Length(axis), 11.25, 1e-9);  // the shot's step per tick
        // f = 5.7735… / 11.25 × 10.5, so the start lies 11.25 × f = 5.7735… × 10.5 ≈ 60.6218 along
        // the axis from point 0.
        const double f = 5.773502795520423 / g_interceptorPoints[1][0] * 10.5;
        const Vec3 start{t[0].x + axis.x * f, t[0].y + axis.y * f, t[0].z + axis.z * f};
        EXPECT_NEAR(Length(start - t[0]), 60.62, 0.005);
        // On the barrel's axis, 0.07 short of the muzzle ring's centre.
        Vec3 muzzle{0, 0, 0};
        // Points 40..51 are the ring at z 60.69. They are averaged relative to at and then at is
        // added back, so the large offset does not enter the sum twelve times.
        for (int k = 0; k < 12; ++k) muzzle = muzzle + t[40 + k] - at;
        muzzle = {muzzle.x / 12 + at.x, muzzle.y / 12 + at.y, muzzle.z / 12 + at.z};
        // 60.69 − 60.6218 = 0.0682, the gap between the shot's start and the ring centre.
        EXPECT_NEAR(Length(muzzle - start), 60.69 - 60.6218, 1e-4);
        EXPECT_NEAR(Length(muzzle - t[0]), 60.69, 1e-4);
    }
}

TEST_F(Interceptor, StatedNormals) {
    struct Row {
        const char* part;
        const D3DVERTEX* v;
        int triangle;
        float n[3];
    };
    const D3DVERTEX *base = g_interceptorBaseVertices, *arms = g_interceptorArmsVertices,
                    *mount = g_interceptorMountVertices, *eng = g_interceptorEnginesVertices,
                    *noz = g_interceptorNozzlesVertices, *socket = g_interceptorSocketVertices,
                    *barrel = g_interceptorBarrelVertices;
    const Row rows[] = {
        {"box top", base, 0, {0, 1, 0}},
        {"box front", base, 2, {0, 0, 1}},
        {"right beam top", base, 4, {-0.2800f, 0.9600f, 0}},
        {"right beam top", base, 5, {-0.2825f, 0.9453f, -0.1631f}},
        {"left beam top", base, 6, {0.2800f, 0.9600f, 0}},
        {"left beam top", base, 7, {0.2825f, 0.9453f, -0.1631f}},
        {"right beam front", arms, 0, {-0.1614f, 0, 0.9869f}},
        {"left beam front", arms, 3, {0.1614f, 0, 0.9869f}},
        {"right beam back", arms, 4, {0.7704f, 0, -0.6376f}},
        {"left beam back", arms, 7, {-0.7704f, 0, -0.6376f}},
        {"right beam bottom", arms, 8, {0.6220f, -0.7830f, 0}},
        {"right beam bottom", arms, 9, {0.3759f, -0.9009f, 0.2170f}},
        {"left beam bottom", arms, 10, {-0.6220f, -0.7830f, 0}},
        {"left beam bottom", arms, 11, {-0.3759f, -0.9009f, 0.2170f}},
        {"mount back", mount, 1, {0, -0.9662f, -0.2577f}},
        {"mount front", mount, 2, {0, -0.7809f, 0.6247f}},
        {"mount right", mount, 4, {0.8f, -0.6f, 0}},
        {"mount left", mount, 7, {-0.8f, -0.6f, 0}},
        {"mount foot", mount, 9, {0, -1, 0}},
        {"right engine side 0", eng, 0, {0.5f, 0, 0.8660f}},
        {"rear engine side 0", eng, 2, {0.8660f, 0, 0.5f}},
        {"left engine side 0", eng, 5, {-0.5f, 0, 0.8660f}},
        {"right top nozzle side 0", noz, 0, {0.4962f, 0.1228f, 0.8595f}},
        {"rear top nozzle side 0", noz, 8, {0.8407f, 0.2402f, 0.4854f}},
        {"socket side 0", socket, 0, {0, 0.25882f, 0.96593f}},
        {"socket +x cap", socket, 24, {1, 0, 0}},
        {"socket -x cap", socket, 25, {-1, 0, 0}},
        {"barrel side 0 outside", barrel, 1, {0.96593f, 0.25882f, 0}},
        {"barrel side 0 inside", barrel, 2, {-0.96593f, -0.25882f, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.part);
        // Only corner 0 of each listed triangle is checked.
        const D3DVERTEX& p = r.v[3 * r.triangle];
        EXPECT_NEAR(p.nx, r.n[0], 1e-4); EXPECT_NEAR(p.ny, r.n[1], 1e-4); EXPECT_NEAR(p.nz, r.n[2], 1e-4);
    }
}

TEST_F(Interceptor, BodyIsWoundOutwardAndOpenOnlyAtTheBeamEnds) {
    PartSoup body;
    body.Add(g_interceptorBaseVertices);
    body.Add(g_interceptorArmsVertices);
    body.Add(g_interceptorMountVertices);
    // An empty string from EdgeWalkedTwice is the passing result for base, arms and mount taken
    // together.
    EXPECT_EQ(EdgeWalkedTwice(body), "");
    // Box top seen from above is drawn; consistency carries the outward facing to the rest.
    EXPECT_GT(g_interceptorBaseVertices[0].ny, 0);
    auto onPodRing = [](Vec3 p) {
        // Points 92..163 are the pod rings checked in PartPointTableRowsAndMirrors, so each open
        // edge must join two ring points.
        for (int i = 92; i < 164; ++i)
            if (Length(p - PartPoint(i)) < 1e-4) return true;
        return false;
    };
    const auto open = OpenEdges(body);
    EXPECT_EQ(open.size(), 12u);  // four edges round each beam's end
    for (const auto& e : open) EXPECT_TRUE(onPodRing(e[0]) && onPodRing(e[1]));
}

TEST_F(Interceptor, PodsAreWoundOutwardAndOpenOnlyAtTheNozzleTips) {
    const D3DVERTEX* noz = g_interceptorNozzlesVertices;
    const double axis[3][2] = {{92.48, 34.68}, {0, -173.4}, {-92.48, 34.68}};  // right, rear, left
    for (int j = 0; j < 6; ++j) {
        for (int p = 0; p < 3; ++p)
            EXPECT_TRUE(AllFaceAwayFromVertical(g_interceptorEnginesVertices, 18 * j + 6 * p, 2, axis[p][0], axis[p][1]))
                << "side " << j << " pod " << p;
        for (int n = 0; n < 6; ++n) {
            // Each side holds 72 nozzle slots, 12 per nozzle, as two 6-slot layers. Nozzle n
            // belongs to pod n / 2: right, rear, left.
            const int first = 72 * j + 12 * n;
            // The second 6-slot layer of each nozzle is checked against the first with
            // NotReversed, which must return an empty string.
            EXPECT_EQ(NotReversed(noz, first, first + 6, 2), "") << "side " << j << " nozzle " << n;
            // The rear bottom and left top nozzles store their inside first.
            const bool insideFirst = n == 3 || n == 4;
            const double* a = axis[n / 2];
            EXPECT_TRUE(AllFaceAwayFromVertical(noz, first + (insideFirst ? 6 : 0), 2, a[0], a[1]));
            EXPECT_TRUE(AllFaceTowardVertical(noz, first + (insideFirst ? 0 : 6), 2, a[0], a[1]));
        }
    }
    // Engine walls and the outsides of the nozzles meet edge to edge at the body rings.
    PartSoup pods;
    pods.Add(g_interceptorEnginesVertices);
    for (int j = 0; j < 6; ++j)
        for (int n = 0; n < 6; ++n) pods.Add(noz, 72 * j + 12 * n + ((n == 3 || n == 4) ? 6 : 0), 6);
    EXPECT_EQ(EdgeWalkedTwice(pods), "");
    const auto open = OpenEdges(pods);
    // Three pods with two nozzle tips each, six edges per tip, make 36. Every tip lies at the ring
    // height 109.82 or 57.8.
    EXPECT_EQ(open.size(), 36u);
    for (const auto& e : open) {
        EXPECT_TRUE(e[0].y == e[1].y && (std::fabs(e[0].y - 109.82) < 1e-4 || std::fabs(e[0].y - 57.8) < 1e-4))
            << e[0].y;
    }
}

TEST_F(Interceptor, TurretBarrelIsBothSidesOfAnOpenTube) {
    const D3DVERTEX* v = g_interceptorBarrelVertices;
    PartSoup outside;
    for (int k = 0; k < 12; ++k) {
        // Side k takes 12 slots: the first 6 are its outside, and the last 6 are checked against
        // them by NotReversed.
        EXPECT_EQ(NotReversed(v, 12 * k, 12 * k + 6, 2), "") << "side " << k;
        outside.Add(v, 12 * k, 6);
        // Side k spans tu 0.0833 k + 0.01 to 0.0833 (k + 1), tv 0.01 inside to 0.99 at the muzzle.
        EXPECT_FLOAT_EQ(v[12 * k].tu, 0.0833f * k + 0.01f);
        EXPECT_FLOAT_EQ(v[12 * k + 1].tu, 0.0833f * (k + 1));
        EXPECT_EQ(v[12 * k].tv, 0.01f);
        EXPECT_EQ(v[12 * k + 2].tv, 0.99f);
    }
    // Side 11 ends at 0.0833 × 12 = 0.9996 rather than at 1.
    EXPECT_FLOAT_EQ(v[12 * 11 + 1].tu, 0.9996f);
    EXPECT_EQ(EdgeWalkedTwice(outside), "");
    const auto open = OpenEdges(outside);
    // Only the outside layer is in the soup, so both tube ends stay open, giving 24 open edges.
    EXPECT_EQ(open.size(), 24u);
    // Each open edge runs at a single z.
    for (const auto& e : open) EXPECT_EQ(e[0].z, e[1].z);
}

TEST_F(Interceptor, SocketCapsShareTheirTexturePerRingCorner) {
    const D3DVERTEX* v = g_interceptorSocketVertices;
    // Cap triangles alternate +x and -x from slot 72; corner 0 of each is ring 0.
    for (int m = 1; m <= 10; ++m) {
        // Cap pair m takes 6 slots from 72 + 6(m − 1): p is the +x triangle and q the −x triangle
        // right after it.
        const D3DVERTEX* p = &v[72 + 6 * (m - 1)];
        const D3DVERTEX* q = p + 3;
        EXPECT_EQ(p[0].tu, 1.0f); EXPECT_EQ(p[0].tv, 0.5f);
        // The +x cap names rings m + 1, m; the -x cap rings m, m + 1.
        EXPECT_EQ(p[1].tu, q[2].tu); EXPECT_EQ(p[1].tv, q[2].tv);
        EXPECT_EQ(p[2].tu, q[1].tu); EXPECT_EQ(p[2].tv, q[1].tv);
        EXPECT_EQ(p[1].x, 17.34f); EXPECT_EQ(q[1].x, -17.34f);
        EXPECT_EQ(p[1].y, q[2].y); EXPECT_EQ(p[1].z, q[2].z);
    }
    // Ring 3 is the top of the drum: (0.5, 1.0).
    EXPECT_NEAR(v[72 + 6 * 2 + 2].tu, 0.5f, 1e-6);
    EXPECT_EQ(v[72 + 6 * 2 + 2].tv, 1.0f);
}

TEST_F(Interceptor, BeamsCarryTheTextureMirrored) {
    // Every corner of the beams' faces has a twin mirrored in x with the same texture.
    auto expectMirrored = [](const D3DVERTEX* v, int first, int count) {
        for (int s = first; s < first + count; ++s) {
            int twins = 0;
            // The search is a plain pairwise scan within the range, and both position and texture
            // must match exactly.
            for (int o = first; o < first + count; ++o)
                if (v[o].x == -v[s].x && v[o].y == v[s].y && v[o].z == v[s].z && v[o].tu == v[s].tu &&
                    v[o].tv == v[s].tv)
                    ++twins;
            EXPECT_GT(twins, 0) << "slot " << s;
        }
    };
    expectMirrored(g_interceptorBaseVertices, 12, 12);  // the side beams' tops
    expectMirrored(g_interceptorArmsVertices, 0, INTERCEPTOR_ARMS_VERTEX_COUNT);
    // The right top's corners 96 and 94.
    const D3DVERTEX* top = &g_interceptorBaseVertices[12];
    // The z value 26.01 matches part point 96.
    EXPECT_EQ(top[0].tu, 0.1343f); EXPECT_EQ(top[0].tv, 0.01f); EXPECT_EQ(top[0].z, 26.01f);
    EXPECT_EQ(top[4].tu, 0.01f); EXPECT_EQ(top[4].tv, 0.1083f);
}

TEST_F(Interceptor, PodSidesCloseOntoRingCornerZeroAtTuOne) {
    // Side 5 ends on ring corner 0 with tu 1; side 0 starts there with 0.01.
    auto cornerZeroTu = [](const D3DVERTEX* v, int first, int count, float expect) {
        int seen = 0;
        for (int s = first; s < first + count; ++s) {
            // These are the first points of the twelve rings, each ring's corner 0.
            for (int i : {92, 98, 104, 110, 116, 122, 128, 134, 140, 146, 152, 158}) {
                if (Length(Pos(v[s]) - PartPoint(i)) < 1e-5) {
                    EXPECT_EQ(v[s].tu, expect) << "slot " << s;
                    ++seen;
                }
            }
        }
        EXPECT_GT(seen, 0);
    };
    // Engine side 5 starts at slot 18 × 5 = 90, and nozzle side 5 at 72 × 5 = 360.
    cornerZeroTu(g_interceptorEnginesVertices, 90, 18, 1.0f);
    cornerZeroTu(g_interceptorEnginesVertices, 0, 18, 0.01f);
    cornerZeroTu(g_interceptorNozzlesVertices, 360, 72, 1.0f);
    cornerZeroTu(g_interceptorNozzlesVertices, 0, 72, 0.01f);
    // Columns step 0.165 round the pod; body rings tv 0.01, nozzle rings 0.99.
    const D3DVERTEX* e = g_interceptorEnginesVertices;
    // The comparison is exact, so the builder must produce the same float as 0.01f + 0.165f.
    EXPECT_EQ(e[0].tu, 0.01f + 0.165f); EXPECT_EQ(e[0].tv, 0.99f);  // right pod side 0: L(1)
    EXPECT_EQ(e[2].tu, 0.01f); EXPECT_EQ(e[2].tv, 0.01f);           // U(0)
    const D3DVERTEX* n = g_interceptorNozzlesVertices;
    EXPECT_EQ(n[0].tv, 0.01f); EXPECT_EQ(n[1].tv, 0.99f);            // right top nozzle: U(0), T(0)
    EXPECT_EQ(n[12 + 2].tv, 0.01f); EXPECT_EQ(n[12 + 0].tv, 0.99f);  // right bottom: L(0), Bt(1)
}

}  // namespace
