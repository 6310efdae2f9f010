// The capitals M to Z: their counts, widths and extents, where their seams lie, and the shape
// facts that their outlines are drawn to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "font/glyph_outlines.h"
#include "font/glyphs.h"
#include "solid_checks.h"
#include "glyph_lookup.h"

using namespace font_test;

namespace {

const GlyphOutline& Outline(char letter) { return *g_glyphOutlinesUpperMToZ[letter - 'M'].outline; }

GlyphMesh& Make(char letter) { return Generated(Outline(letter), letter); }

// The middle of the outline's x extent: the x that the builder frame moves to 0.
double MiddleX(const GlyphOutline& g) {
    double lo = 1e9, hi = -1e9;
    for (int c = 0; c < g.contourCount; ++c)
        for (int j = 0; j < g.contours[c].count; ++j) {
            lo = std::fmin(lo, g.contours[c].points[j].x);
            hi = std::fmax(hi, g.contours[c].points[j].x);
        }
    return 0.5 * (lo + hi);
}

double DistanceToSegment(GlyphPoint p, GlyphPoint a, GlyphPoint b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

}  // namespace

TEST(UpperMToZ, CountsWidthsAndExtentsOfEachLetter) {
    struct Contour {
        int points;
        bool hole, seam;
    };
    struct Row {
        char letter;
        int vertices, indices;
        std::vector<Contour> contours;
        double width, widthTolerance;
        double yLow, yHigh;  // after the builder's shift, to four decimals
        int capTriangles;
    };
    constexpr double k4 = 0.5e-4 + 1e-7;  // a value given to four decimals
    const Row rows[] = {
        {'M', 250, 972, {{41, false, true}}, 1.8961353, 1e-7, -0.5109, 1.2548, 39},
        {'N', 232, 900, {{38, false, true}}, 1.4209, k4, -0.5000, 1.2575, 36},
        {'O', 164, 624, {{12, false, true}, {14, true, true}}, 1.5892, k4, -0.5000, 1.2548, 26},
        {'P', 184, 720, {{18, false, true}, {12, true, false}}, 0.9233, k4, -0.5000, 1.2548, 30},
        {'Q', 200, 768, {{18, false, true}, {14, true, true}}, 1.5892, k4, -0.7316, 1.2548, 32},
        {'R', 244, 960, {{28, false, true}, {12, true, false}}, 1.1065, k4, -0.5109, 1.2548, 40},
        {'S', 280, 1092, {{46, false, true}}, 1.1411, k4, -0.5000, 1.2548, 44},
        {'T', 136, 516, {{22, false, true}}, 1.2971, k4, -0.5109, 1.2548, 20},
        {'U', 184, 708, {{30, false, true}}, 1.2897, k4, -0.5000, 1.2548, 28},
        {'V', 244, 948, {{40, false, true}}, 1.3837, k4, -0.5000, 1.2684, 38},
        {'W', 262, 1020, {{43, false, true}}, 1.8937, k4, -0.5000, 1.2548, 41},
        {'X', 352, 1380, {{58, false, true}}, 1.3862, k4, -0.5000, 1.2548, 56},
        {'Y', 220, 852, {{36, false, true}}, 1.2921, k4, -0.5000, 1.2548, 34},
        {'Z', 286, 1116, {{47, false, true}}, 1.2773, k4, -0.5000, 1.2548, 45},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        const GlyphInfo* g = Glyph_Find(r.letter);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->vertexCount, r.vertices);
        EXPECT_EQ(g->indexCount, r.indices);
        EXPECT_EQ(g->width, &g_glyphWidthUpper[r.letter - 'A']);

        const GlyphOutline& o = Outline(r.letter);
        ASSERT_EQ(o.contourCount, static_cast<int>(r.contours.size()));
        int k = 0;
        for (int c = 0; c < o.contourCount; ++c) {
            EXPECT_EQ(o.contours[c].count, r.contours[c].points) << "contour " << c;
            EXPECT_EQ(Glyph_SignedArea(o.contours[c]) < 0.0, r.contours[c].hole) << "contour " << c;
            EXPECT_EQ(o.contours[c].seam == GLYPH_SEAM_POINT, r.contours[c].seam) << "contour " << c;
            k += o.contours[c].count;
        }

        // Built into the glyph's own arrays: the width and the y extent.
        ASSERT_EQ(g->build(g->vertices, g->indices, g->width), 0);
        EXPECT_NEAR(*g->width, r.width, r.widthTolerance);
        float yLow = g->vertices[0].y, yHigh = g->vertices[0].y;
        for (int i = 0; i < g->vertexCount; ++i) {
            yLow = std::fmin(yLow, g->vertices[i].y);
            yHigh = std::fmax(yHigh, g->vertices[i].y);
        }
        EXPECT_NEAR(yLow, r.yLow, k4);
        EXPECT_NEAR(yHigh, r.yHigh, k4);

        // Each cap has K - 2 + 2H triangles and each band 2K; none has zero area, every triangle
        // faces the way its corners' normals lean, and no cap vertex faces straight ahead.
        GlyphMesh& m = Make(r.letter);
        int perSection[5] = {};
        for (int t = 0; t < m.indexCount / 3; ++t) ++perSection[m.section[t]];
        EXPECT_EQ(perSection[GLYPH_FRONT_CAP], r.capTriangles);
        EXPECT_EQ(perSection[GLYPH_BACK_CAP], r.capTriangles);
        for (GlyphSection band : {GLYPH_FRONT_BEVEL, GLYPH_WALL, GLYPH_BACK_BEVEL}) EXPECT_EQ(perSection[band], 2 * k);
        SolidReport s = CheckSolid(m.vertices, m.vertexCount, m.indices, m.indexCount, true);
        EXPECT_EQ(s.problem, "");
        EXPECT_EQ(s.zeroArea, 0);
        for (int i = 0; i < m.vertexCount; ++i)
            if (m.info[i].cap) {
                EXPECT_LT(std::fabs(m.vertices[i].nz), 0.9999f) << "cap vertex " << i;
            }
    }
}

TEST(UpperMToZ, EachSeamLiesWhereTheLetterPutsIt) {
    // Point 0 of each contour, in centred coordinates (x from the glyph's middle, y from -0.5 on
    // the baseline), given to three decimals.
    struct Row {
        char letter;
        int contour;
        double x, y;
    };
    const Row rows[] = {
        {'M', 0, -0.661, -0.500}, {'N', 0, -0.290, -0.350}, {'O', 0, 0.795, 1.105},  {'O', 1, -0.461, 1.045},
        {'P', 0, -0.041, -0.351}, {'Q', 0, 0.795, -0.582},  {'Q', 1, -0.460, 1.045}, {'R', 0, -0.132, -0.351},
        {'S', 0, -0.571, 0.440},  {'T', 0, 0.512, 1.255},   {'U', 0, -0.645, -0.350}, {'V', 0, -0.481, -0.350},
        {'W', 0, -0.947, -0.350}, {'X', 0, 0.262, 1.105},   {'Y', 0, 0.510, 0.290},  {'Z', 0, 0.163, 0.830},
    };
    for (const Row& r : rows) {
        const GlyphOutline& o = Outline(r.letter);
        GlyphPoint p = o.contours[r.contour].points[0];
        EXPECT_NEAR(p.x - MiddleX(o), r.x, 0.001) << r.letter << " contour " << r.contour;
        EXPECT_NEAR(p.y - 0.5, r.y, 0.001) << r.letter << " contour " << r.contour;
    }

    // R's hole has no seam: its tu starts at 0.102 on the left end of its floor and reaches about
    // 0.946 at the floor's right end.
    GlyphMesh& m = Make('R');
    const int last = Outline('R').contours[1].count - 1;
    int seen = 0;
    for (int i = 0; i < m.vertexCount; ++i) {
        const GlyphVertexInfo& in = m.info[i];
        if (in.cap || in.contour != 1) continue;
        if (in.point == 0) {
            EXPECT_NEAR(m.vertices[i].tu, 0.102f, 1e-6);
        }
        if (in.point == last) {
            EXPECT_NEAR(m.vertices[i].tu, 0.946f, 0.01);
        }
        seen += in.point == 0 || in.point == last;
    }
    EXPECT_EQ(seen, 8);  // both points on all four rings, no copies
}

TEST(UpperMToZ, XTurnedHalfWayRoundItsCrossingNearlyMatchesItself) {
    // Turned by 180 degrees about (-0.006, 0.381) in centred coordinates, every outline point
    // of X lies within 0.017 of the outline.
    const GlyphContour& c = Outline('X').contours[0];
    double mid = MiddleX(Outline('X'));
    double worst = 0.0;
    for (int j = 0; j < c.count; ++j) {
        GlyphPoint turned = {2.0 * (mid - 0.006) - c.points[j].x, 2.0 * (0.381 + 0.5) - c.points[j].y};
        double nearest = 1e9;
        for (int e = 0; e < c.count; ++e)
            nearest = std::fmin(nearest, DistanceToSegment(turned, c.points[e], c.points[(e + 1) % c.count]));
        worst = std::fmax(worst, nearest);
    }
    EXPECT_LE(worst, 0.017);
}
