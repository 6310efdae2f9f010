// The glyph generator on small outlines whose solids can be reasoned out by hand.
#include "font/glyph_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "solid_checks.h"
#include "glyph_lookup.h"

using namespace font_test;

namespace {

constexpr GlyphPoint kSquare[] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
constexpr GlyphPoint kHoleCw[] = {{0.5, 0.3}, {0.5, 0.7}, {1.5, 0.7}, {1.5, 0.3}};
constexpr GlyphPoint kSquareRight[] = {{3, 0}, {4, 0}, {4, 1}, {3, 1}};

constexpr GlyphContour kOne[] = {{kSquare, 4}};
constexpr GlyphContour kWithHole[] = {{kSquare, 4}, {kHoleCw, 4}};
constexpr GlyphContour kTwoPieces[] = {{kSquare, 4}, {kSquareRight, 4}};
constexpr GlyphContour kSeamless[] = {{kSquare, 4, GLYPH_SEAMLESS_TU, 0.1}};

constexpr GlyphOutline kSquareGlyph = {.family = &g_glyphFamilyCapitals, .contours = kOne, .contourCount = 1};
constexpr GlyphOutline kHoleGlyph = {
    .family = &g_glyphFamilyCapitals, .contours = kWithHole, .contourCount = 2};
constexpr GlyphOutline kPiecesGlyph = {
    .family = &g_glyphFamilyCapitals, .contours = kTwoPieces, .contourCount = 2};
constexpr GlyphOutline kSeamlessGlyph = {
    .family = &g_glyphFamilyCapitals, .contours = kSeamless, .contourCount = 1};

GlyphMesh& Make(const GlyphOutline& g) { return Generated(g); }

std::vector<GlyphSection> Sections(const GlyphMesh& m) {
    std::vector<GlyphSection> s;
    for (int t = 0; t < m.indexCount / 3; ++t)
        if (s.empty() || s.back() != m.section[t]) s.push_back(static_cast<GlyphSection>(m.section[t]));
    return s;
}

double DistanceToLine(GlyphPoint p, GlyphPoint a, GlyphPoint b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::sqrt(dx * dx + dy * dy);
}

}  // namespace

TEST(GlyphGenerator, CountsOfTheFixtures) {
    struct Row {
        const char* name;
        const GlyphOutline* g;
        int vertices, indices, capTriangles;
    };
    const Row rows[] = {
        {"square", &kSquareGlyph, 28, 84, 2},  // the underscore's counts
        {"square with a hole", &kHoleGlyph, 56, 192, 8},
        {"two pieces", &kPiecesGlyph, 56, 168, 4},
        {"seamless square", &kSeamlessGlyph, 24, 84, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GlyphMesh& m = Make(*r.g);
        EXPECT_EQ(m.vertexCount, r.vertices);
        EXPECT_EQ(m.indexCount, r.indices);
        EXPECT_EQ(Glyph_VertexCount(*r.g), r.vertices);
        EXPECT_EQ(Glyph_IndexCount(*r.g), r.indices);
        int front = 0, back = 0;
        for (int t = 0; t < m.indexCount / 3; ++t) {
            front += m.section[t] == GLYPH_FRONT_CAP;
            back += m.section[t] == GLYPH_BACK_CAP;
        }
        EXPECT_EQ(front, r.capTriangles);
        EXPECT_EQ(back, r.capTriangles);
        SolidReport s = CheckSolid(m.vertices, m.vertexCount, m.indices, m.indexCount);
        EXPECT_EQ(s.problem, "");
        EXPECT_EQ(s.zeroArea, 0);
        // Every vertex lies on one of the four levels.
        for (int i = 0; i < m.vertexCount; ++i) {
            float z = m.vertices[i].z;
            EXPECT_TRUE(z == -0.170711f || z == -0.1f || z == 0.0f || z == 0.070711f) << i;
        }
    }
}

TEST(GlyphGenerator, ASquareSolidHasTheLayoutOfTheFamily) {
    GlyphMesh& m = Make(kSquareGlyph);
    // Blocks: front cap q0, q3, q2, q1; back cap q0..q3; wall front q3, q0, q1, q2; wall back q1, q0, q3, q2.
    const int expect[4][4] = {{0, 3, 2, 1}, {0, 1, 2, 3}, {3, 0, 1, 2}, {1, 0, 3, 2}};
    for (int b = 0; b < 4; ++b)
        for (int k = 0; k < 4; ++k) {
            const GlyphVertexInfo& in = m.info[4 * b + k];
            EXPECT_EQ(in.level, b == 0 ? 0 : b == 1 ? 3 : b - 1);
            EXPECT_EQ(in.point, expect[b][k]) << "block " << b;
        }
    // The face outline lies GLYPH_BEVEL inside the outline; levels as stored.
    EXPECT_DOUBLE_EQ(m.vertices[0].x, static_cast<float>(GLYPH_BEVEL));
    EXPECT_DOUBLE_EQ(m.vertices[0].y, static_cast<float>(GLYPH_BEVEL));
    EXPECT_EQ(m.vertices[0].z, -0.170711f);
    EXPECT_EQ(m.vertices[4].z, 0.070711f);
    // Front cap, front bevel, back cap, back bevel, wall: each one run.
    EXPECT_EQ(Sections(m), (std::vector<GlyphSection>{GLYPH_FRONT_CAP, GLYPH_FRONT_BEVEL, GLYPH_BACK_CAP,
                                                      GLYPH_BACK_BEVEL, GLYPH_WALL}));
    // The seam point has tu 0 and 1 at each level; the others one tu each.
    for (int level = 0; level < 4; ++level) {
        std::multiset<float> seam;
        for (int i = 16; i < m.vertexCount; ++i)
            if (m.info[i].level == level && m.info[i].point == 0) seam.insert(m.vertices[i].tu);
        if (level == 1 || level == 2)
            for (int i = 0; i < 16; ++i)
                if (m.info[i].level == level && m.info[i].point == 0) seam.insert(m.vertices[i].tu);
        EXPECT_EQ(seam, (std::multiset<float>{0.0f, 1.0f})) << "level " << level;
    }
    // Cap map: tu 0.51575 + 0.302985 x, tv 0.5 + 0.27525 y of the outline point, not the face point.
    for (int i = 0; i < 8; ++i) {
        const GlyphPoint& q = kSquare[m.info[i].point];
        EXPECT_FLOAT_EQ(m.vertices[i].tu, static_cast<float>(0.51575 + 0.302985 * q.x));
        EXPECT_FLOAT_EQ(m.vertices[i].tv, static_cast<float>(0.5 + 0.27525 * q.y));
    }
}

TEST(GlyphGenerator, AHoleStaysOpenAndItsFrontBevelFollowsTheBackCap) {
    GlyphMesh& m = Make(kHoleGlyph);
    Cover inHole = CoverAt(m.vertices, m.indices, m.indexCount, 1.0, 0.5);
    EXPECT_EQ(inHole.front, 0);
    EXPECT_EQ(inHole.back, 0);
    Cover inMaterial = CoverAt(m.vertices, m.indices, m.indexCount, 0.25, 0.5);
    EXPECT_EQ(inMaterial.front, 1);
    EXPECT_EQ(inMaterial.back, 1);
    // Front cap; one front-bevel quad of each contour; the rest of the outer contour's; back
    // cap; the rest of the hole's; back bevels; walls.
    std::vector<std::pair<GlyphSection, int>> runs;
    for (int t = 0; t < m.indexCount / 3; ++t) {
        bool cap = m.section[t] == GLYPH_FRONT_CAP || m.section[t] == GLYPH_BACK_CAP;
        int contour = cap ? -1 : m.info[m.indices[3 * t]].contour;
        if (runs.empty() || runs.back().first != m.section[t] || runs.back().second != contour)
            runs.push_back({static_cast<GlyphSection>(m.section[t]), contour});
    }
    const std::vector<std::pair<GlyphSection, int>> expect = {
        {GLYPH_FRONT_CAP, -1}, {GLYPH_FRONT_BEVEL, 0}, {GLYPH_FRONT_BEVEL, 1}, {GLYPH_FRONT_BEVEL, 0},
        {GLYPH_BACK_CAP, -1},  {GLYPH_FRONT_BEVEL, 1}, {GLYPH_BACK_BEVEL, 0},  {GLYPH_BACK_BEVEL, 1},
        {GLYPH_WALL, 0},       {GLYPH_WALL, 1}};
    ASSERT_EQ(runs.size(), expect.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, expect[i].first) << i;
        EXPECT_EQ(runs[i].second, expect[i].second) << i;
    }
}

TEST(GlyphGenerator, TwoPiecesAreCappedApart) {
    GlyphMesh& m = Make(kPiecesGlyph);
    for (int t = 0; t < m.indexCount / 3; ++t) {
        std::set<int> contours;
        for (int k = 0; k < 3; ++k) contours.insert(m.info[m.indices[3 * t + k]].contour);
        EXPECT_EQ(contours.size(), 1u) << "triangle " << t << " joins the pieces";
    }
    EXPECT_EQ(CoverAt(m.vertices, m.indices, m.indexCount, 2.5, 0.5).front, 0);
}

TEST(GlyphGenerator, AContourWithoutASeamWrapsInsideItsClosingEdge) {
    GlyphMesh& m = Make(kSeamlessGlyph);
    // Texture lengths of the edges: 0.60597, 0.27525, 0.60597, 0.27525 (sum 1.76244).
    const double len[4] = {0.60597, 0.27525, 0.60597, 0.27525};
    const double total = 1.76244;
    double tu = 0.1;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < m.vertexCount; ++i) {
            if (m.info[i].cap || m.info[i].point != j) continue;
            EXPECT_NEAR(m.vertices[i].tu, tu, 1e-6) << "point " << j;
            EXPECT_GT(m.vertices[i].tu, 0.0f);
            EXPECT_LT(m.vertices[i].tu, 1.0f);
        }
        tu += len[j] / total;
    }
    // Every point has exactly one vertex per band level and one per cap.
    std::multiset<std::pair<int, int>> seen;
    for (int i = 0; i < m.vertexCount; ++i) seen.insert({m.info[i].level, m.info[i].point});
    for (int level = 0; level < 4; ++level)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(seen.count({level, j}), level == 0 || level == 3 ? 2u : 1u);
}

TEST(GlyphGenerator, TheInsetIsMitred) {
    struct Row {
        GlyphPoint a, p, b;
    };
    const double c = std::cos(0.5), s = std::sin(0.5);
    const Row rows[] = {
        {{0, 0}, {1, 0}, {1, 1}},          // right angle, axis-parallel
        {{0, 0}, {c, s}, {c - s, s + c}},  // right angle, turned
        {{0, 0}, {1, 0}, {0.2, 0.6}},      // sharp convex corner
        {{0, 0}, {1, 0}, {1.5, -0.8}},     // concave corner
    };
    for (const Row& r : rows) {
        GlyphPoint q = Glyph_InsetPoint(r.a, r.p, r.b, GLYPH_BEVEL);
        EXPECT_NEAR(DistanceToLine(q, r.a, r.p), 0.0707107, 1e-7);
        EXPECT_NEAR(DistanceToLine(q, r.p, r.b), 0.0707107, 1e-7);
    }
    GlyphPoint q = Glyph_InsetPoint({0, 0}, {1, 0}, {1, 1}, GLYPH_BEVEL);
    EXPECT_EQ(q.x, 1.0 - GLYPH_BEVEL);
    EXPECT_EQ(q.y, GLYPH_BEVEL);
}

namespace {

// A rectangle with a point in the middle of its bottom edge, capped with the collinear triangle
// (face points 0, 1, 2) kept in, as a glyph whose caps are fixed would have it.
constexpr GlyphPoint kNotched[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}};
constexpr GlyphContour kNotchedContours[] = {{kNotched, 5}};

int CapWithZeroArea(const GlyphCap& cap, GlyphCapTriangle* out, int) {
    const uint8_t t[3][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}};
    for (int i = 0; i < 3; ++i) out[i] = {{{0, t[i][0]}, {0, t[i][1]}, {0, t[i][2]}}};
    return 3;
}

constexpr GlyphOutline kNotchedGlyph = {.family = &g_glyphFamilyCapitals,
                                        .contours = kNotchedContours,
                                        .contourCount = 1,
                                        .cap = CapWithZeroArea};

}  // namespace

TEST(GlyphGenerator, AZeroAreaCapTriangleLeavesTheNormalsAlone) {
    GlyphMesh& m = Make(kNotchedGlyph);
    ASSERT_EQ(m.vertexCount, 34);
    SolidReport s = CheckSolid(m.vertices, m.vertexCount, m.indices, m.indexCount);
    EXPECT_EQ(s.problem, "");
    EXPECT_EQ(s.zeroArea, 2);  // the collinear triangle, in front and at the back
    // Recompute each normal from the other triangles alone.
    for (int i = 0; i < m.vertexCount; ++i) {
        double sum[3] = {0, 0, 0};
        const D3DVERTEX& p = m.vertices[i];
        for (int t = 0; t < m.indexCount; t += 3) {
            const D3DVERTEX& a = m.vertices[m.indices[t]];
            const D3DVERTEX& b = m.vertices[m.indices[t + 1]];
            const D3DVERTEX& c = m.vertices[m.indices[t + 2]];
            bool touches = false;
            for (const D3DVERTEX* q : {&a, &b, &c}) touches |= q->x == p.x && q->y == p.y && q->z == p.z;
            if (!touches) continue;
            double u[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
            double w[3] = {double(c.x) - a.x, double(c.y) - a.y, double(c.z) - a.z};
            double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
            double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            if (len == 0.0) continue;  // the collinear triangle: exactly zero here
            for (int k = 0; k < 3; ++k) sum[k] += n[k] / len;
        }
        double len = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
        EXPECT_NEAR(p.nx, sum[0] / len, 1e-6) << i;
        EXPECT_NEAR(p.ny, sum[1] / len, 1e-6) << i;
        EXPECT_NEAR(p.nz, sum[2] / len, 1e-6) << i;
    }
    // The middle point's front cap vertex (ring q0, q4, q3, q2, q1) is shaded by its bevel
    // triangles alone: it leans down and toward the viewer, and is defined.
    ASSERT_EQ(m.info[4].point, 1);
    EXPECT_LT(m.vertices[4].ny, -0.5f);
    EXPECT_LT(m.vertices[4].nz, -0.5f);
}

TEST(GlyphGenerator, PlacementCentresAndIgnoresAnOffset) {
    static constexpr GlyphPoint shifted[] = {{17, 0}, {19, 0}, {19, 1}, {17, 1}};
    static constexpr GlyphContour contours[] = {{shifted, 4}};
    constexpr GlyphOutline offsetGlyph = {
        .family = &g_glyphFamilyCapitals, .contours = contours, .contourCount = 1};
    D3DVERTEX a[28], b[28];
    uint16_t ia[84], ib[84];
    float wa = 0, wb = 0;
    ASSERT_EQ(Glyph_Build(kSquareGlyph, a, 28, ia, 84, &wa), 0);
    ASSERT_EQ(Glyph_Build(offsetGlyph, b, 28, ib, 84, &wb), 0);
    EXPECT_EQ(wa, 2.0f);
    EXPECT_EQ(wb, 2.0f);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 28; ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-5);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_NEAR(a[i].nx, b[i].nx, 1e-5);  // normals come from the rounded positions
        lo = std::fmin(lo, a[i].x);
        hi = std::fmax(hi, a[i].x);
    }
    EXPECT_EQ(lo, -1.0f);
    EXPECT_EQ(hi, 1.0f);
    for (int i = 0; i < 84; ++i) EXPECT_EQ(ia[i], ib[i]);
    // Arrays of the wrong size are refused, not overrun.
    EXPECT_EQ(Glyph_Build(kSquareGlyph, a, 27, ia, 84, &wa), -1);
}

namespace {

// Outlines that make the sweep split, merge and meet ties: a comb with teeth both ways, a block
// with a bar ending on the line of its stem's side (three collinear points), two holes one above
// the other on one x, and a saw-toothed hole.
constexpr GlyphPoint kComb[] = {{0, 0},     {1, 0},     {1, 2},     {0.8, 2},   {0.8, 0.6}, {0.6, 0.6},
                                {0.6, 2.2}, {0.4, 2.2}, {0.4, 0.6}, {0.2, 1.0}, {0.2, 2},   {0, 2}};
constexpr GlyphPoint kRake[] = {{0, 0},     {0.3, 0},   {0.3, 1.2}, {0.5, 1.2}, {0.5, -0.5}, {0.7, -0.5},
                                {0.7, 1.2}, {1.0, 1.2}, {1.0, 0.2}, {1.2, 0.2}, {1.2, 1.5},  {0, 1.5}};
constexpr GlyphPoint kStem[] = {{1, 0}, {1.3, 0}, {1.3, 3}, {1, 3}, {1, 2}, {0, 2}, {0, 1}, {1, 1}};
constexpr GlyphPoint kTall[] = {{0, 0}, {1, 0}, {1, 3}, {0, 3}};
constexpr GlyphPoint kHoleLow[] = {{0.3, 0.3}, {0.3, 1.2}, {0.7, 1.2}, {0.7, 0.3}};
constexpr GlyphPoint kHoleHigh[] = {{0.3, 1.6}, {0.3, 2.7}, {0.7, 2.7}, {0.7, 1.6}};
constexpr GlyphPoint kWide[] = {{0, 0}, {3, 0}, {3, 1.4}, {0, 1.4}};
constexpr GlyphPoint kSawHole[] = {{0.3, 0.3}, {0.3, 1.1}, {0.8, 0.8}, {1.2, 1.1}, {1.6, 0.7}, {2.0, 1.1},
                                   {2.7, 1.1}, {2.7, 0.3}, {2.0, 0.6}, {1.5, 0.3}, {1.0, 0.5}};

constexpr GlyphContour kCombC[] = {{kComb, 12}};
constexpr GlyphContour kRakeC[] = {{kRake, 12}};
constexpr GlyphContour kStemC[] = {{kStem, 8}};
constexpr GlyphContour kTallC[] = {{kTall, 4}, {kHoleLow, 4}, {kHoleHigh, 4}};
constexpr GlyphContour kSawC[] = {{kWide, 4}, {kSawHole, 11, GLYPH_SEAMLESS_ORIGIN, 0.5}};

}  // namespace

TEST(GlyphGenerator, TheSweepCapsAwkwardOutlines) {
    struct Row {
        const char* name;
        GlyphOutline g;
    };
    const Row rows[] = {
        {"comb", {.family = &g_glyphFamilyCapitals, .contours = kCombC, .contourCount = 1}},
        {"rake", {.family = &g_glyphFamilyCapitals, .contours = kRakeC, .contourCount = 1}},
        {"stem and bar", {.family = &g_glyphFamilyCapitals, .contours = kStemC, .contourCount = 1}},
        {"stacked holes", {.family = &g_glyphFamilyCapitals, .contours = kTallC, .contourCount = 3}},
        {"saw-toothed hole", {.family = &g_glyphFamilyCapitals, .contours = kSawC, .contourCount = 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GlyphMesh& m = Make(r.g);
        EXPECT_EQ(m.vertexCount, Glyph_VertexCount(r.g));
        EXPECT_EQ(m.indexCount, Glyph_IndexCount(r.g));
        SolidReport s = CheckSolid(m.vertices, m.vertexCount, m.indices, m.indexCount);
        EXPECT_EQ(s.problem, "");
        EXPECT_EQ(CheckCoverage(m.vertices, m.indices, m.indexCount, r.g, 80), "");
    }
}
