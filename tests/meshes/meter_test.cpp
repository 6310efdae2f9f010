// The page quad and the level meter: exact page rectangle, the bar's stated layout and
// smooth side, the frame's surfaces in their stated triangle ranges, and the bar's
// scaled ends against the frame's window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "mesh_checks.h"
#include "meshes/craft_meshes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Ring corner k of radius r about the x axis: y = r cos(22.5 k), z = -r sin(22.5 k).
Vec3 RingCorner(double x, int k, double r) {
    const double a = 22.5 * k * kPi / 180;
    return {x, r * std::cos(a), -r * std::sin(a)};
}

void ExpectAt(const D3DVERTEX& v, Vec3 p, double tol = 1e-6) {
    EXPECT_NEAR(v.x, p.x, tol);
    EXPECT_NEAR(v.y, p.y, tol);
    EXPECT_NEAR(v.z, p.z, tol);
}

double AngleDeg(Vec3 a, Vec3 b) {
    return std::acos(std::clamp(Dot(a, b) / (Length(a) * Length(b)), -1.0, 1.0)) * 180 / kPi;
}

Vec3 Unit(Vec3 a) {
    const double l = Length(a);
    return {a.x / l, a.y / l, a.z / l};
}

std::array<int, 3> Tri(const uint16_t* indices, int t) {
    return {indices[3 * t], indices[3 * t + 1], indices[3 * t + 2]};
}

TEST(PageQuad, IsTheStatedRectangleWithItsTextureCorners) {
    ASSERT_EQ(Mesh_BuildPageQuad(g_pageQuadVertices, g_pageQuadIndices), 0);
    const float rows[4][5] = {
        {-750, -562.5f, 0, 1, 0}, {-750, 562.5f, 0, 1, 1}, {750, 562.5f, 0, 0, 1}, {750, -562.5f, 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const D3DVERTEX& v = g_pageQuadVertices[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(v.x, rows[i][0]);
        EXPECT_EQ(v.y, rows[i][1]);
        EXPECT_EQ(v.z, rows[i][2]);
        EXPECT_EQ(v.nx, 0.0f);
        EXPECT_EQ(v.ny, 0.0f);
        EXPECT_EQ(v.nz, -1.0f);
        EXPECT_EQ(v.tu, rows[i][3]);
        EXPECT_EQ(v.tv, rows[i][4]);
    }
    const uint16_t indices[6] = {2, 0, 1, 3, 0, 2};
    EXPECT_EQ(std::memcmp(g_pageQuadIndices, indices, sizeof indices), 0);
    // Both triangles clockwise seen from -z.
    for (int t = 0; t < 2; ++t) EXPECT_LT(FaceCross(g_pageQuadVertices, Tri(g_pageQuadIndices, t)).z, 0);
}

class Meter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Mesh_BuildMeterBar(g_meterBarVertices, g_meterBarIndices), 0);
        ASSERT_EQ(Mesh_BuildMeterFrame(g_meterFrameVertices, g_meterFrameIndices), 0);
    }
};

TEST_F(Meter, BarSlotsHoldTheRingsSeamAndEndsInTheirOrder) {
    const D3DVERTEX* v = g_meterBarVertices;
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        ExpectAt(v[k], RingCorner(0, k, 0.175));
        ExpectAt(v[16 + k], RingCorner(6, k, 0.175));
        EXPECT_FLOAT_EQ(v[k].tu, k / 16.0f);
        EXPECT_EQ(v[k].tv, 0.0f);
        EXPECT_EQ(v[16 + k].tv, 1.0f);
    }
    // The seam copies: 32 of 16, 33 of 0, with tu = 1.
    for (auto [copy, of] : {std::pair{32, 16}, std::pair{33, 0}}) {
        ExpectAt(v[copy], Pos(v[of]), 0);
        EXPECT_EQ(v[copy].tv, v[of].tv);
        EXPECT_EQ(v[copy].tu, 1.0f);
    }
    const int farEnd[16] = {15, 1, 0, 2, 14, 3, 13, 12, 4, 5, 11, 6, 10, 7, 9, 8};
    const int nearEnd[16] = {1, 15, 0, 14, 2, 13, 3, 12, 4, 11, 5, 10, 6, 9, 7, 8};
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        ExpectAt(v[34 + i], RingCorner(6, farEnd[i], 0.175));
        ExpectAt(v[50 + i], RingCorner(0, nearEnd[i], 0.175));
        EXPECT_EQ(v[34 + i].nx, 1.0f);
        EXPECT_EQ(v[50 + i].nx, -1.0f);
        EXPECT_NEAR(v[34 + i].tu, 0.5 - v[34 + i].y / 0.35, 1e-6);
        EXPECT_NEAR(v[34 + i].tv, 0.5 + v[34 + i].z / 0.35, 1e-6);
        EXPECT_NEAR(v[50 + i].tv, 0.5 - v[50 + i].z / 0.35, 1e-6);
    }
}

TEST_F(Meter, BarSideIsSplitAsStatedAndSmoothWithinFourDegrees) {
    // Quads 0, 1, 6 to 9, 14 and 15 share the diagonal from corner k at x = 6 to corner
    // k+1 at x = 0; the others the one from corner k+1 at x = 6 to corner k at x = 0.
    for (int k = 0; k < 16; ++k) {
        const bool first = k <= 1 || (k >= 6 && k <= 9) || k >= 14;
        const int a1 = k == 15 ? 33 : k + 1, b0 = 16 + k, b1 = k == 15 ? 32 : 17 + k;
        const int diagonal[2] = {first ? b0 : b1, first ? a1 : k};
        for (int t = 2 * k; t < 2 * k + 2; ++t) {
            const auto tri = Tri(g_meterBarIndices, t);
            for (int end : diagonal) EXPECT_NE(std::find(tri.begin(), tri.end(), end), tri.end()) << "quad " << k;
        }
    }
    // Normals follow the triangulation: off the radial direction by up to about 3.8 degrees,
    // never along x, and the seam copies agree with their originals.
    double worst = 0;
    for (int s = 0; s < 34; ++s) {
        const D3DVERTEX& v = g_meterBarVertices[s];
        EXPECT_EQ(v.nx, 0.0f) << s;
        worst = std::max(worst, AngleDeg(Normal(v), {0, v.y, v.z}));
    }
    EXPECT_GT(worst, 3.7);
    EXPECT_LT(worst, 3.85);
    EXPECT_EQ(std::memcmp(&g_meterBarVertices[32].nx, &g_meterBarVertices[16].nx, 3 * sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(&g_meterBarVertices[33].nx, &g_meterBarVertices[0].nx, 3 * sizeof(float)), 0);
}

TEST_F(Meter, FrameSurfacesLieInTheirStatedTriangleRanges) {
    const D3DVERTEX* v = g_meterFrameVertices;
    auto radius = [](const D3DVERTEX& p) { return std::hypot(double(p.y), double(p.z)); };
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-5; };
    // Each surface as a test on one vertex of its triangles.
    const std::function<bool(const D3DVERTEX&)> outerCylinder = [&](const D3DVERTEX& p) {
        return near(radius(p), 0.25) && p.x >= 0 && p.x <= 6;
    };
    const std::function<bool(const D3DVERTEX&)> rimTop = [&](const D3DVERTEX& p) {
        return p.z == 0 && p.y >= 0.175f && p.y <= 0.25f && p.nz == -1.0f;
    };
    const std::function<bool(const D3DVERTEX&)> rimBottom = [&](const D3DVERTEX& p) {
        return p.z == 0 && p.y <= -0.175f && p.y >= -0.25f && p.nz == -1.0f;
    };
    const std::function<bool(const D3DVERTEX&)> backWall = [&](const D3DVERTEX& p) {
        return near(radius(p), 0.175) && p.z >= 0 && p.x >= 0.75f && p.x <= 5.25f && Dot(Normal(p), {0, p.y, p.z}) < 0;
    };
    const std::function<bool(const D3DVERTEX&)> wallA = [&](const D3DVERTEX& p) { return p.x == 0.75f && p.nx == 1.0f; };
    const std::function<bool(const D3DVERTEX&)> wallB = [&](const D3DVERTEX& p) { return p.x == 5.25f && p.nx == -1.0f; };
    const std::function<bool(const D3DVERTEX&)> capLeft = [&](const D3DVERTEX& p) {
        return p.x <= 0 && near(Length(Pos(p)), 0.25);
    };
    const std::function<bool(const D3DVERTEX&)> capRight = [&](const D3DVERTEX& p) {
        return p.x >= 6 && near(Length(Pos(p) - Vec3{6, 0, 0}), 0.25);
    };
    struct Range {
        int first, last;
        const std::function<bool(const D3DVERTEX&)>* surface;
    };
    const Range ranges[] = {
        {0, 43, &outerCylinder}, {44, 45, &rimTop},   {46, 47, &outerCylinder}, {48, 49, &rimBottom},
        {50, 65, &backWall},     {66, 81, &wallA},    {82, 97, &wallB},         {98, 209, &capLeft},
        {210, 211, &outerCylinder}, {212, 323, &capRight}, {325, 327, &outerCylinder},
    };
    for (const Range& r : ranges) {
        for (int t = r.first; t <= r.last; ++t) {
            const auto tri = Tri(g_meterFrameIndices, t);
            for (int s : tri) EXPECT_TRUE((*r.surface)(v[s])) << "triangle " << t << " slot " << s;
            // Nothing of the outer surface covers the window.
            if (r.surface == &outerCylinder) {
                const Vec3 c = (Pos(v[tri[0]]) + Pos(v[tri[1]])) + Pos(v[tri[2]]);
                EXPECT_FALSE(c.z < 0 && c.x > 3 * 0.75 && c.x < 3 * 5.25) << "triangle " << t << " in the window";
            }
        }
    }
    // The hemispheres' pole triangles: the last 16 of the left cap, the first 16 of the right.
    auto touches = [&](int t, float x) {
        const auto tri = Tri(g_meterFrameIndices, t);
        return std::any_of(tri.begin(), tri.end(), [&](int s) { return v[s].x == x; });
    };
    for (int t = 98; t <= 209; ++t) EXPECT_EQ(touches(t, -0.25f), t >= 194) << t;
    for (int t = 212; t <= 323; ++t) EXPECT_EQ(touches(t, 6.25f), t < 228) << t;
    // Each cap: rings at 22.5, 45 and 67.5 degrees of latitude and its pole once per segment.
    const double levels[5] = {0, 0.0956709, 0.1767767, 0.2309699, 0.25};
    int poles[2] = {0, 0};
    for (int t = 98; t <= 323; ++t) {
        if (t >= 210 && t <= 211) continue;
        for (int s : Tri(g_meterFrameIndices, t)) {
            const double beyond = t < 210 ? -v[s].x : v[s].x - 6;
            EXPECT_TRUE(std::any_of(levels, levels + 5, [&](double l) { return std::fabs(beyond - l) < 1e-6; }))
                << "slot " << s;
        }
    }
    for (int s = 0; s < METER_FRAME_VERTEX_COUNT; ++s) {
        poles[0] += v[s].x == -0.25f;
        poles[1] += v[s].x == 6.25f;
    }
    EXPECT_EQ(poles[0], 16);
    EXPECT_EQ(poles[1], 16);

    // Triangle 324: x = 0.75, 6 and 5.25 on the line y = 0.25, z = 0, covering nothing.
    const auto flat = Tri(g_meterFrameIndices, 324);
    const float xs[3] = {0.75f, 6.0f, 5.25f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v[flat[i]].x, xs[i]);
        EXPECT_NEAR(v[flat[i]].y, 0.25, 1e-7);
        EXPECT_NEAR(v[flat[i]].z, 0, 1e-7);
    }
    EXPECT_LT(Length(FaceCross(v, flat)), 1e-9);
}

TEST_F(Meter, FrameSpareSlotsRepeatSlotZeroAndTheCapsuleIsOneSmoothSurface) {
    const D3DVERTEX* v = g_meterFrameVertices;
    ExpectAt(v[0], {0, 0.25, 0}, 0);
    for (int s = 166; s <= 181; ++s) EXPECT_EQ(std::memcmp(&v[s], &v[0], sizeof(D3DVERTEX)), 0) << s;
    // Every slot at one place of the outer capsule carries the same normal, whichever part
    // (cylinder, cap, seam copy) it belongs to; and that normal points outward.
    std::vector<int> outer;
    for (int s = 0; s < METER_FRAME_VERTEX_COUNT; ++s) {
        if (s >= 166 && s <= 181) continue;
        const Vec3 p = Pos(v[s]);
        const Vec3 centre{std::clamp(p.x, 0.0, 6.0), 0, 0};
        if (std::fabs(Length(p - centre) - 0.25) < 1e-5 && Dot(Normal(v[s]), Unit(p - centre)) > 0.9)
            outer.push_back(s);
    }
    EXPECT_GT(outer.size(), 200u);
    int shared = 0;
    for (size_t i = 0; i < outer.size(); ++i) {
        for (size_t j = i + 1; j < outer.size(); ++j) {
            if (Length(Pos(v[outer[i]]) - Pos(v[outer[j]])) > 1e-6) continue;
            ++shared;
            EXPECT_EQ(std::memcmp(&v[outer[i]].nx, &v[outer[j]].nx, 3 * sizeof(float)), 0)
                << outer[i] << " and " << outer[j];
        }
    }
    EXPECT_GT(shared, 100);  // the cylinder's ends meet the caps' rings, the poles repeat
}

TEST_F(Meter, BarStaysJustInsideTheWindowAtBothEndsOfTheLevel) {
    // The window's ends are the frame's end walls; the bar is drawn with its x axis scaled
    // by 0.12333... + 0.75 x level.
    float windowStart = 1e9f, windowEnd = -1e9f, barEnd = 0;
    for (int t = 66; t <= 97; ++t)
        for (int s : Tri(g_meterFrameIndices, t)) {
            windowStart = std::min(windowStart, g_meterFrameVertices[s].x);
            windowEnd = std::max(windowEnd, g_meterFrameVertices[s].x);
        }
    for (const D3DVERTEX& p : g_meterBarVertices) barEnd = std::max(barEnd, p.x);
    struct Case {
        double level, end, windowEdge;
    };
    const Case cases[] = {{0, 0.74, windowStart}, {1, 5.24, windowEnd}};
    for (const Case& c : cases) {
        const double end = barEnd * (0.12333333333333334 + 0.75 * c.level);
        EXPECT_NEAR(end, c.end, 1e-6) << "level " << c.level;
        EXPECT_LT(end, c.windowEdge);
        EXPECT_GT(end, c.windowEdge - 0.011);
    }
    EXPECT_EQ(windowStart, 0.75f);
    EXPECT_EQ(windowEnd, 5.25f);
    // The bar lies in the trough: its radius is the back wall's.
    for (int t = 50; t <= 65; ++t)
        for (int s : Tri(g_meterFrameIndices, t))
            EXPECT_NEAR(std::hypot(g_meterFrameVertices[s].y, g_meterFrameVertices[s].z), 0.175, 1e-6);
}

}  // namespace
