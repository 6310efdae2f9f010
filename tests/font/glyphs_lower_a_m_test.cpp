// The small letters a to m: what their outlines make of the layout every small letter shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "font/glyph_outlines.h"
#include "font/glyphs.h"
#include "solid_checks.h"
#include "glyph_lookup.h"

using namespace font_test;

namespace {

using PointId = std::pair<int, int>;  // contour, point

const GlyphOutline& Outline(char letter) { return *g_glyphOutlinesLowerAToM[letter - 'a'].outline; }

GlyphMesh& Make(char letter) { return Generated(Outline(letter), letter); }

// The letter's stored arrays, as its builder writes them.
const GlyphInfo& Built(char letter) { return BuiltGlyph(letter); }

GlyphPoint Inset(const GlyphContour& c, int j) {
    int n = c.count;
    return Glyph_InsetPoint(c.points[(j + n - 1) % n], c.points[j], c.points[(j + 1) % n], GLYPH_BEVEL);
}

double InsetDistance(char letter, int contour, int j) {
    const GlyphContour& c = Outline(letter).contours[contour];
    GlyphPoint i = Inset(c, j);
    return std::hypot(i.x - c.points[j].x, i.y - c.points[j].y);
}

bool IsCap(GlyphSection s) { return s == GLYPH_FRONT_CAP || s == GLYPH_BACK_CAP; }

const char kLetters[] = "abcdefghijklm";

}  // namespace

TEST(LowerAToM, WidthsAndTheOutlinePointsThatReachEachExtent) {
    // The outline points on each extent of the stored mesh; only outline-ring vertices (the wall's
    // two levels, both of them) reach an extent, never a cap or bevel vertex.
    struct Row {
        char letter;
        float width;
        double yLow, yHigh;
        std::set<PointId> left, right, low, high;
    };
    const Row rows[] = {
        {'a', 0.8841362f, -0.5, 0.6356, {{0, 19}}, {{0, 9}}, {{0, 6}, {0, 7}}, {{0, 16}, {0, 17}}},
        {'b', 0.903892f, -0.5, 1.253813, {{0, 13}, {0, 14}}, {{0, 2}, {0, 3}}, {{0, 16}, {0, 0}}, {{0, 11}}},
        {'c',
         0.817454f,
         -0.5,
         0.635621,
         {{0, 6}, {0, 7}},
         {{0, 0}, {0, 1}, {0, 12}, {0, 13}},
         {{0, 9}, {0, 10}},
         {{0, 3}, {0, 4}}},
        {'d', 0.903892f, -0.5, 1.256536, {{0, 14}, {0, 15}}, {{0, 3}, {0, 4}}, {{0, 0}, {0, 1}}, {{0, 6}}},
        {'e',
         0.935996f,
         -0.5,
         0.635621,
         {{0, 9}, {0, 10}},
         {{0, 3}, {0, 4}, {0, 15}, {0, 16}},
         {{0, 12}, {0, 13}},
         {{0, 6}, {0, 7}}},
        {'f', 0.7236080f, -0.5, 1.2565, {{0, 24}}, {{0, 2}}, {{0, 32}, {0, 33}}, {{0, 15}, {0, 16}}},
        {'g', 0.940937f, -1.2435, 0.6356, {{0, 16}, {0, 17}}, {{0, 4}}, {{0, 19}, {0, 20}}, {{0, 6}, {0, 7}}},
        {'h',
         0.9039f,
         -0.5,
         1.2538,
         {{0, 18}, {0, 19}},
         {{0, 7}, {0, 8}},
         {{0, 5}, {0, 21}, {0, 22}},
         {{0, 16}}},
        // i: stem 0, dot 1; j: dot 0, body 1.
        {'i',
         0.3605709f,
         -0.5,
         1.0414,
         {{0, 7}, {0, 8}, {1, 2}},
         {{0, 13}, {0, 14}},
         {{0, 10}, {0, 11}},
         {{1, 0}}},
        {'j',
         0.3605709f,
         -1.2435,
         1.0414,
         {{1, 4}, {1, 15}, {1, 16}},
         {{0, 6}, {1, 9}, {1, 10}},
         {{1, 6}, {1, 7}},
         {{0, 0}}},
        {'k',
         0.9483f,
         -0.5,
         1.2538,
         {{0, 15}, {0, 16}},
         {{0, 32}, {0, 33}},
         {{0, 18}, {0, 19}, {0, 30}},
         {{0, 13}}},
        {'l', 0.3605709f, -0.5, 1.2538, {{0, 7}, {0, 8}}, {{0, 13}, {0, 14}}, {{0, 10}, {0, 11}}, {{0, 5}}},
        {'m',
         1.4447441f,
         -0.5,
         0.6356,
         {{0, 33}, {0, 34}},
         {{0, 27}, {0, 28}},
         {{0, 0}, {0, 14}, {0, 25}, {0, 36}},
         {{0, 30}, {0, 31}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        const GlyphInfo& g = Built(r.letter);
        const GlyphMesh& m = Make(r.letter);
        ASSERT_EQ(m.vertexCount, g.vertexCount);
        EXPECT_NEAR(*g.width, r.width, 2e-7);
        float ext[4] = {g.vertices[0].x, g.vertices[0].x, g.vertices[0].y, g.vertices[0].y};
        for (int v = 0; v < g.vertexCount; ++v) {
            ext[0] = std::min(ext[0], g.vertices[v].x);
            ext[1] = std::max(ext[1], g.vertices[v].x);
            ext[2] = std::min(ext[2], g.vertices[v].y);
            ext[3] = std::max(ext[3], g.vertices[v].y);
        }
        EXPECT_EQ(ext[0], -0.5f * *g.width);
        EXPECT_EQ(ext[1], 0.5f * *g.width);
        EXPECT_NEAR(ext[2], r.yLow, 1e-6);
        EXPECT_NEAR(ext[3], r.yHigh, 1e-6);
        const std::set<PointId>* want[4] = {&r.left, &r.right, &r.low, &r.high};
        for (int e = 0; e < 4; ++e) {
            std::set<PointId> onLevel[4];
            for (int v = 0; v < g.vertexCount; ++v) {
                float value = e < 2 ? g.vertices[v].x : g.vertices[v].y;
                if (value == ext[e]) onLevel[m.info[v].level].insert({m.info[v].contour, m.info[v].point});
            }
            EXPECT_TRUE(onLevel[GLYPH_LEVEL_FRONT_CAP].empty()) << "extent " << e;
            EXPECT_TRUE(onLevel[GLYPH_LEVEL_BACK_CAP].empty()) << "extent " << e;
            EXPECT_EQ(onLevel[GLYPH_LEVEL_WALL_FRONT], *want[e]) << "extent " << e;
            EXPECT_EQ(onLevel[GLYPH_LEVEL_WALL_BACK], *want[e]) << "extent " << e;
        }
    }
    // The first raw position of l and of m holds neither extreme x, so both come from the loop.
    for (char letter : {'l', 'm', 'f'}) {
        const GlyphMesh& m = Make(letter);
        float lo = m.vertices[0].x, hi = m.vertices[0].x;
        for (int v = 1; v < m.vertexCount; ++v) {
            lo = std::min(lo, m.vertices[v].x);
            hi = std::max(hi, m.vertices[v].x);
        }
        EXPECT_LT(lo, m.vertices[0].x) << letter;
        EXPECT_GT(hi, m.vertices[0].x) << letter;
    }
}

TEST(LowerAToM, VertexBlocksFollowTheRingsInEachLettersContourOrder) {
    // Contour order of the front cap ring, back cap ring and the outline rings at z -0.1 and z 0
    // (contour numbers as the outlines list them).
    struct Row {
        char letter;
        std::vector<int> order[4];
    };
    const Row rows[] = {
        {'a', {{0, 1}, {0, 1}, {0, 1}, {0, 1}}},
        {'b', {{0, 1}, {0, 1}, {0, 1}, {0, 1}}},
        {'d', {{0, 1}, {0, 1}, {0, 1}, {0, 1}}},
        {'e', {{0, 1}, {0, 1}, {0, 1}, {0, 1}}},
        // g: outer, loop counter, bowl counter.
        {'g', {{0, 2, 1}, {0, 1, 2}, {0, 1, 2}, {0, 2, 1}}},
        // i: stem, dot.
        {'i', {{1, 0}, {1, 0}, {0, 1}, {0, 1}}},
        // j: dot, body.
        {'j', {{0, 1}, {0, 1}, {0, 1}, {1, 0}}},
        {'c', {{0}, {0}, {0}, {0}}},
        {'f', {{0}, {0}, {0}, {0}}},
        {'h', {{0}, {0}, {0}, {0}}},
        {'k', {{0}, {0}, {0}, {0}}},
        {'l', {{0}, {0}, {0}, {0}}},
        {'m', {{0}, {0}, {0}, {0}}},
    };
    const uint8_t kLevel[4] = {GLYPH_LEVEL_FRONT_CAP, GLYPH_LEVEL_BACK_CAP, GLYPH_LEVEL_WALL_FRONT,
                               GLYPH_LEVEL_WALL_BACK};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        const GlyphOutline& o = Outline(r.letter);
        const GlyphMesh& m = Make(r.letter);
        int P = 0, s = 0;
        for (int c = 0; c < o.contourCount; ++c) {
            P += o.contours[c].count;
            s += o.contours[c].seam == GLYPH_SEAM_POINT ? 1 : 0;
        }
        ASSERT_EQ(m.vertexCount, 6 * P + 4 * s);
        int v = 0;
        for (int b = 0; b < 4; ++b)
            for (int c : r.order[b]) {
                int n = o.contours[c].count;
                bool seamed = o.contours[c].seam == GLYPH_SEAM_POINT;
                for (int k = 0; k < n; ++k, ++v) {
                    // Seamed: q0, qn-1..q1 | q0..qn-1 | qn-1, q0..qn-2 | q1, q0, qn-1..q2.
                    // Without a seam: qn-1..q0 | q0..qn-1 | q0..qn-1 | q0, qn-1..q1.
                    int want = seamed ? (b == 0   ? (n - k) % n
                                         : b == 1 ? k
                                         : b == 2 ? (k + n - 1) % n
                                                  : (n + 1 - k) % n)
                                      : (b == 0   ? n - 1 - k
                                         : b == 3 ? (n - k) % n
                                                  : k);
                    EXPECT_EQ(m.info[v].level, kLevel[b]) << "vertex " << v;
                    EXPECT_EQ(m.info[v].contour, c) << "vertex " << v;
                    EXPECT_EQ(m.info[v].point, want) << "vertex " << v;
                    EXPECT_EQ(m.info[v].cap, b < 2 ? 1 : 0) << "vertex " << v;
                }
            }
        // Then the front bevel ring (front inset points and the front seam copies on the outline),
        // then the back bevel ring, each P + 2s long; a contour holds n + 2 of each if seamed.
        for (int half = 0; half < 2; ++half) {
            std::map<int, int> perContour;
            for (int k = 0; k < P + 2 * s; ++k, ++v) {
                const GlyphVertexInfo& in = m.info[v];
                bool inset = in.level == (half == 0 ? GLYPH_LEVEL_FRONT_CAP : GLYPH_LEVEL_BACK_CAP);
                bool seamCopy =
                    in.point == 0 && in.level == (half == 0 ? GLYPH_LEVEL_WALL_FRONT : GLYPH_LEVEL_WALL_BACK);
                EXPECT_TRUE(inset || seamCopy) << "vertex " << v;
                EXPECT_EQ(in.cap, 0) << "vertex " << v;
                ++perContour[in.contour];
            }
            for (int c = 0; c < o.contourCount; ++c)
                EXPECT_EQ(perContour[c],
                          o.contours[c].count + (o.contours[c].seam == GLYPH_SEAM_POINT ? 2 : 0));
        }
    }
}

namespace {

// The quad that band triangles t and t + 1 make: its outline edge's first point.
int QuadOf(const GlyphMesh& m, int t, int n) {
    std::set<int> pts;
    for (int k = 0; k < 6; ++k) pts.insert(m.info[m.indices[3 * t + k]].point);
    EXPECT_EQ(pts.size(), 2u);
    int a = *pts.begin(), b = *pts.rbegin();
    return (b == a + 1) ? a : b;  // {0, n-1} is the closing quad n-1
}

}  // namespace

TEST(LowerAToM, TrianglesComeInTheLayoutsOrder) {
    const GlyphSection FC = GLYPH_FRONT_CAP, FB = GLYPH_FRONT_BEVEL, BC = GLYPH_BACK_CAP,
                       BB = GLYPH_BACK_BEVEL, W = GLYPH_WALL;
    struct Row {
        char letter;
        std::vector<Stretch> runs;
    };
    const Row rows[] = {
        {'a',
         {{FC, -1, 36},
          {FB, 0, 2},
          {FB, 1, 2},
          {FB, 0, 50},
          {BC, -1, 36},
          {FB, 1, 18},
          {BB, 0, 52},
          {BB, 1, 20},
          {W, 0, 52},
          {W, 1, 20}}},
        {'b',
         {{FC, -1, 29},
          {FB, 0, 2},
          {FB, 1, 2},
          {FB, 0, 32},
          {BC, -1, 29},
          {FB, 1, 22},
          {BB, 0, 34},
          {BB, 1, 24},
          {W, 0, 34},
          {W, 1, 24}}},
        // The counter of d has no seam quad, so none of it leads: its front bevel follows the back cap.
        {'d',
         {{FC, -1, 29},
          {FB, 0, 34},
          {BC, -1, 29},
          {FB, 1, 24},
          {BB, 0, 34},
          {BB, 1, 24},
          {W, 0, 34},
          {W, 1, 24}}},
        {'e',
         {{FC, -1, 39},
          {FB, 0, 2},
          {FB, 1, 2},
          {FB, 0, 56},
          {BC, -1, 39},
          {FB, 1, 18},
          {BB, 0, 58},
          {BB, 1, 20},
          {W, 0, 58},
          {W, 1, 20}}},
        {'g',
         {{FC, -1, 61},
          {FB, 0, 2},
          {FB, 1, 2},
          {FB, 2, 2},
          {FB, 0, 68},
          {BC, -1, 61},
          {FB, 1, 22},
          {FB, 2, 22},
          {BB, 0, 70},
          {BB, 1, 24},
          {BB, 2, 24},
          {W, 0, 70},
          {W, 2, 24},
          {W, 1, 24}}},
        // i: the dot's caps (6) and the stem's (14) each on their own.
        {'i',
         {{FC, -1, 6},
          {FB, 1, 2},
          {FC, -1, 14},
          {FB, 0, 2},
          {FB, 1, 14},
          {BC, -1, 6},
          {FB, 0, 30},
          {BC, -1, 14},
          {BB, 0, 32},
          {BB, 1, 16},
          {W, 0, 32},
          {W, 1, 16}}},
        {'j',
         {{FC, -1, 6},
          {FB, 0, 2},
          {FC, -1, 19},
          {FB, 1, 2},
          {FB, 0, 14},
          {BC, -1, 6},
          {FB, 1, 40},
          {BC, -1, 19},
          {BB, 0, 16},
          {BB, 1, 42},
          {W, 1, 42},
          {W, 0, 16}}},
    };
    for (const Row& r : rows) EXPECT_EQ(Stretches(Make(r.letter)), r.runs) << r.letter;
    for (char letter : {'c', 'f', 'h', 'k', 'l', 'm'}) {
        int n = Outline(letter).contours[0].count;
        EXPECT_EQ(Stretches(Make(letter)),
                  (std::vector<Stretch>{
                      {FC, -1, n - 2}, {FB, 0, 2 * n}, {BC, -1, n - 2}, {BB, 0, 2 * n}, {W, 0, 2 * n}}))
            << letter;
    }
    // Within a strip: the front bevel walks quads 0..n-1, the back bevel n-1, 0..n-2, the wall
    // 0, n-1, ..., 1; d's counter, without a seam, 0..11, 0..11 and 11, 10, ..., 0.
    for (const char* p = kLetters; *p; ++p) {
        SCOPED_TRACE(*p);
        const GlyphOutline& o = Outline(*p);
        const GlyphMesh& m = Make(*p);
        std::map<std::pair<int, int>, std::vector<int>> walked;  // (section, contour) -> quads
        for (int t = 0; t < m.indexCount / 3; ++t) {
            auto s = static_cast<GlyphSection>(m.section[t]);
            if (IsCap(s)) continue;
            int c = m.info[m.indices[3 * t]].contour;
            walked[{s, c}].push_back(QuadOf(m, t, o.contours[c].count));
            ++t;
        }
        for (int c = 0; c < o.contourCount; ++c) {
            int n = o.contours[c].count;
            bool seamed = o.contours[c].seam == GLYPH_SEAM_POINT;
            std::vector<int> fb, bb, w;
            for (int k = 0; k < n; ++k) {
                fb.push_back(k);
                bb.push_back(seamed ? (k + n - 1) % n : k);
                w.push_back(seamed ? (n - k) % n : n - 1 - k);
            }
            EXPECT_EQ((walked[{GLYPH_FRONT_BEVEL, c}]), fb) << "contour " << c;
            EXPECT_EQ((walked[{GLYPH_BACK_BEVEL, c}]), bb) << "contour " << c;
            EXPECT_EQ((walked[{GLYPH_WALL, c}]), w) << "contour " << c;
        }
    }
}

TEST(LowerAToM, SideWallsSplitSteepEdgesFrontToNextBack) {
    // An edge steeper than 45 degrees: diagonal from front q(j) to back q(j+1); any other edge:
    // front q(j+1) to back q(j). The counter of b takes the second on its quads 0 and 1, e on its
    // outer quad 20.
    const std::set<std::tuple<char, int, int>> flatAnyway = {{'b', 1, 0}, {'b', 1, 1}, {'e', 0, 20}};
    for (const char* p = kLetters; *p; ++p) {
        SCOPED_TRACE(*p);
        const GlyphOutline& o = Outline(*p);
        const GlyphMesh& m = Make(*p);
        int quads = 0;
        // The wall comes last, two triangles a quad.
        int firstWall = 0;
        while (m.section[firstWall] != GLYPH_WALL) ++firstWall;
        for (int t = firstWall; t < m.indexCount / 3; t += 2) {
            ASSERT_EQ(m.section[t], GLYPH_WALL);
            int c = m.info[m.indices[3 * t]].contour;
            const GlyphContour& gc = o.contours[c];
            int j = QuadOf(m, t, gc.count);
            int j1 = (j + 1) % gc.count;
            // The diagonal is the edge both triangles have.
            std::set<std::pair<int, int>> first, shared;
            for (int k = 0; k < 3; ++k) {
                const GlyphVertexInfo& a = m.info[m.indices[3 * t + k]];
                first.insert({a.level, a.point});
            }
            for (int k = 0; k < 3; ++k) {
                const GlyphVertexInfo& a = m.info[m.indices[3 * t + 3 + k]];
                if (first.count({a.level, a.point})) shared.insert({a.level, a.point});
            }
            double dx = gc.points[j1].x - gc.points[j].x, dy = gc.points[j1].y - gc.points[j].y;
            bool steep = std::fabs(dy) > std::fabs(dx) && !flatAnyway.count({*p, c, j});
            std::set<std::pair<int, int>> want =
                steep
                    ? std::set<std::pair<int, int>>{{GLYPH_LEVEL_WALL_FRONT, j}, {GLYPH_LEVEL_WALL_BACK, j1}}
                    : std::set<std::pair<int, int>>{{GLYPH_LEVEL_WALL_FRONT, j1}, {GLYPH_LEVEL_WALL_BACK, j}};
            EXPECT_EQ(shared, want) << "contour " << c << " quad " << j;
            ++quads;
        }
        int P = 0;
        for (int c = 0; c < o.contourCount; ++c) P += o.contours[c].count;
        EXPECT_EQ(quads, P);
    }
}

TEST(LowerAToM, RingTextureCoordinatesRunAlongEachContour) {
    // tu of outline points on the four rings (the seam point aside), as the letters list them.
    struct Row {
        char letter;
        int contour;
        std::vector<std::pair<int, double>> tu;
    };
    const Row rows[] = {
        {'b', 0, {{1, 0.0228}, {16, 0.8650}}},
        {'b', 1, {{1, 0.2247}, {11, 0.9476}}},
        {'c', 0, {{1, 0.0239}, {33, 0.9869}}},
        {'d',
         1,
         {{0, 0.1869},
          {1, 0.2336},
          {2, 0.2753},
          {3, 0.3508},
          {4, 0.3974},
          {5, 0.4499},
          {6, 0.6752},
          {7, 0.7284},
          {8, 0.7758},
          {9, 0.8525},
          {10, 0.8967},
          {11, 0.9443}}},
        {'f', 0, {{1, 0.0164}, {16, 0.3626}, {24, 0.5363}, {37, 0.9860}}},
        {'h', 0, {{1, 0.0134},  {2, 0.0246},  {3, 0.1307},  {4, 0.1436},  {5, 0.1552},  {6, 0.1661},
                  {7, 0.1784},  {8, 0.3049},  {9, 0.3220},  {10, 0.3385}, {11, 0.4140}, {12, 0.4296},
                  {13, 0.4447}, {14, 0.5006}, {15, 0.5132}, {16, 0.5243}, {17, 0.5351}, {18, 0.5478},
                  {19, 0.7632}, {20, 0.7802}, {21, 0.7971}, {22, 0.8116}, {23, 0.8287}, {24, 0.8458},
                  {25, 0.9468}, {26, 0.9590}, {27, 0.9709}}},
        {'i',
         0,
         {{1, 0.0476},
          {2, 0.0997},
          {3, 0.1418},
          {4, 0.1730},
          {5, 0.2007},
          {6, 0.2292},
          {7, 0.2606},
          {8, 0.5830},
          {9, 0.6264},
          {10, 0.6692},
          {11, 0.7063},
          {12, 0.7498},
          {13, 0.7934},
          {14, 0.9175},
          {15, 0.9500}}},
        {'i', 1, {{1, 0.1291}, {2, 0.2553}, {3, 0.3791}, {4, 0.5041}, {5, 0.6291}, {6, 0.7512}, {7, 0.8762}}},
        {'l',
         0,
         {{1, 0.0335},
          {2, 0.0684},
          {3, 0.2537},
          {4, 0.2752},
          {5, 0.2943},
          {6, 0.3139},
          {7, 0.3355},
          {8, 0.7138},
          {9, 0.7437},
          {10, 0.7731},
          {11, 0.7986},
          {12, 0.8286},
          {13, 0.8585},
          {14, 0.9440},
          {15, 0.9732}}},
        {'m', 0, {{1, 0.0132},  {2, 0.0264},  {3, 0.0641},  {4, 0.0745},  {5, 0.1031},  {6, 0.1123},
                  {7, 0.1217},  {8, 0.1309},  {9, 0.1646},  {10, 0.1742}, {11, 0.1838}, {12, 0.2664},
                  {13, 0.2759}, {14, 0.2843}, {15, 0.2928}, {16, 0.3028}, {17, 0.3848}, {18, 0.3944},
                  {19, 0.4031}, {20, 0.4371}, {21, 0.4464}, {22, 0.4560}, {23, 0.5379}, {24, 0.5479},
                  {25, 0.5569}, {26, 0.5653}, {27, 0.5748}, {28, 0.6726}, {29, 0.6857}, {30, 0.6987},
                  {31, 0.8433}, {32, 0.8561}, {33, 0.8694}, {34, 0.9626}, {35, 0.9758}, {36, 0.9888}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        const GlyphMesh& m = Make(r.letter);
        for (auto [point, tu] : r.tu) {
            int rings = 0;
            for (int v = 0; v < m.vertexCount; ++v) {
                const GlyphVertexInfo& in = m.info[v];
                if (in.cap || in.contour != r.contour || in.point != point) continue;
                EXPECT_NEAR(m.vertices[v].tu, tu, 1e-4) << "contour " << r.contour << " point " << point;
                ++rings;
            }
            EXPECT_EQ(rings, 4) << "point " << point;
        }
    }
    // Every seamed contour holds its seam point twice on each ring, with tu 0 and tu 1; tv is 1 at
    // the front and 0 at the back. d's counter has no vertex with tu 0 or 1.
    for (const char* p = kLetters; *p; ++p) {
        SCOPED_TRACE(*p);
        const GlyphOutline& o = Outline(*p);
        const GlyphMesh& m = Make(*p);
        for (int c = 0; c < o.contourCount; ++c) {
            bool seamed = o.contours[c].seam == GLYPH_SEAM_POINT;
            std::multiset<std::pair<int, float>> seam;  // (level, tu) at point 0
            int ends = 0;
            for (int v = 0; v < m.vertexCount; ++v) {
                const GlyphVertexInfo& in = m.info[v];
                if (in.cap || in.contour != c) continue;
                EXPECT_EQ(m.vertices[v].tv, in.level <= GLYPH_LEVEL_WALL_FRONT ? 1.0f : 0.0f);
                if (m.vertices[v].tu == 0.0f || m.vertices[v].tu == 1.0f) ++ends;
                if (in.point == 0) seam.insert({in.level, m.vertices[v].tu});
            }
            if (seamed) {
                EXPECT_EQ(ends, 8) << "contour " << c;
                for (int level = 0; level < 4; ++level) {
                    EXPECT_EQ(seam.count({level, 0.0f}), 1u) << "contour " << c << " level " << level;
                    EXPECT_EQ(seam.count({level, 1.0f}), 1u) << "contour " << c << " level " << level;
                }
            } else {
                EXPECT_EQ(ends, 0) << "contour " << c;
            }
        }
    }
    // Contour lengths in the bands' measure (x lengths weighed by 1.1027).
    EXPECT_NEAR(Glyph_TextureLength(Outline('a').contours[0], 1.1027, 1.0), 4.9183, 1e-4);
    EXPECT_NEAR(Glyph_TextureLength(Outline('a').contours[1], 1.1027, 1.0), 0.9951, 1e-4);
    EXPECT_NEAR(Glyph_TextureLength(Outline('f').contours[0], 1.1027, 1.0), 5.293, 1e-3);
    // d's counter owns 72 vertices, six for each of its twelve points; b's outer contour 106.
    std::map<std::pair<char, int>, int> owned;
    for (char letter : {'b', 'd'}) {
        const GlyphMesh& m = Make(letter);
        for (int v = 0; v < m.vertexCount; ++v) ++owned[{letter, m.info[v].contour}];
    }
    EXPECT_EQ((owned[{'b', 0}]), 106);
    EXPECT_EQ((owned[{'b', 1}]), 76);
    EXPECT_EQ((owned[{'d', 0}]), 106);
    EXPECT_EQ((owned[{'d', 1}]), 72);
}

TEST(LowerAToM, CapsMapTheOutlinePointTheirCornerBelongsTo) {
    // Every cap vertex: tu = tu0 + 0.303687 x, tv = 0.5 + 0.2754 y of its outline point, tu0 being
    // 0.51575 but for e (0.5165).
    for (const char* p = kLetters; *p; ++p) {
        SCOPED_TRACE(*p);
        const GlyphOutline& o = Outline(*p);
        const GlyphMesh& m = Make(*p);
        double tu0 = *p == 'e' ? 0.5165 : 0.51575;
        for (int v = 0; v < m.vertexCount; ++v) {
            if (!m.info[v].cap) continue;
            const GlyphPoint& q = o.contours[m.info[v].contour].points[m.info[v].point];
            EXPECT_NEAR(m.vertices[v].tu, tu0 + 0.303687 * q.x, 1e-6) << "vertex " << v;
            EXPECT_NEAR(m.vertices[v].tv, 0.5 + 0.2754 * q.y, 1e-6) << "vertex " << v;
        }
    }
    // Vertex 0, the front cap's vertex of the inset point of q0, where the letters give it.
    struct Row {
        char letter;
        double x, y, tu, tv;
    };
    const Row rows[] = {
        {'f', 0.2385, 0.5177, 0.7048, 0.7617},
        {'l', 0.0286, 0.1313, 0.5960, 0.6860},
        {'m', -0.5102, -0.4293, 0.5840, 0.5000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        const D3DVERTEX& v = Built(r.letter).vertices[0];
        EXPECT_NEAR(v.x, r.x, 1e-4);
        EXPECT_NEAR(v.y, r.y, 1e-4);
        EXPECT_NEAR(v.z, -0.170711, 1e-6);
        EXPECT_NEAR(v.tu, r.tu, 1e-4);
        EXPECT_NEAR(v.tv, r.tv, 1e-4);
    }
}

TEST(LowerAToM, TheInsetIsTheMitreOfEdgesMovedInward) {
    // Every inset edge lies parallel to its outline edge, 0.0707 toward the material.
    for (const char* p = kLetters; *p; ++p) {
        const GlyphOutline& o = Outline(*p);
        for (int c = 0; c < o.contourCount; ++c) {
            const GlyphContour& gc = o.contours[c];
            for (int j = 0; j < gc.count; ++j) {
                GlyphPoint a = gc.points[j], b = gc.points[(j + 1) % gc.count];
                double len = std::hypot(b.x - a.x, b.y - a.y);
                for (GlyphPoint i : {Inset(gc, j), Inset(gc, (j + 1) % gc.count)}) {
                    // Signed distance to the left of a -> b.
                    double d = ((b.x - a.x) * (i.y - a.y) - (b.y - a.y) * (i.x - a.x)) / len;
                    EXPECT_NEAR(d, GLYPH_BEVEL, 1e-9) << *p << " contour " << c << " edge " << j;
                }
            }
        }
    }
    // Distances from outline point to inset point where the letters give them.
    struct Row {
        char letter;
        int contour, point;
        double distance;
    };
    const Row rows[] = {
        {'a', 0, 12, 0.0824}, {'a', 0, 5, 0.0800},  {'a', 1, 2, 0.0795},
        {'h', 0, 1, 0.0843},  {'h', 0, 26, 0.0840}, {'h', 0, 12, 0.0860},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(InsetDistance(r.letter, r.contour, r.point), r.distance, 1e-4)
            << r.letter << " point " << r.point;
    // f: its five fillet points 0.0833 to 0.0865, the rounded ends, shoulder and foot 0.0763 to
    // 0.0790, every other point 0.0708 to 0.0737. The dot of i: 0.0751 to 0.0780 at every corner.
    const std::set<int> fillets = {6, 9, 20, 28, 37};
    int rounded = 0;
    for (int j = 0; j < 38; ++j) {
        double d = InsetDistance('f', 0, j);
        if (fillets.count(j)) {
            EXPECT_GE(d, 0.0833 - 0.5e-4) << j;
            EXPECT_LE(d, 0.0865 + 0.5e-4) << j;
        } else if (d > 0.0737 + 0.5e-4) {
            ++rounded;
            EXPECT_GE(d, 0.0763 - 0.5e-4) << j;
            EXPECT_LE(d, 0.0790 + 0.5e-4) << j;
        } else {
            EXPECT_GE(d, 0.0708 - 0.5e-4) << j;
        }
    }
    EXPECT_GT(rounded, 0);
    for (int j = 0; j < 8; ++j) {
        double d = InsetDistance('i', 1, j);
        EXPECT_GE(d, 0.0751 - 0.5e-4) << j;
        EXPECT_LE(d, 0.0780 + 0.5e-4) << j;
    }
    // Extents of inset outlines (the caps' shapes).
    struct Box {
        char letter;
        int contour;
        std::vector<int> points;  // empty: the whole contour
        double x0, x1, y0, y1;    // < -9: not stated
    };
    const Box boxes[] = {
        {'f', 0, {}, 0.0737, 0.6472, 0.0707, 1.6858},
        {'f', 0, {7, 8, 18, 19}, 0.2510, 0.2899, -10, -10},    // upper stem
        {'f', 0, {29, 30, 35, 36}, 0.2510, 0.4701, -10, -10},  // lower stem
        {'f', 0, {10, 11, 15, 16}, -10, -10, 1.6421, 1.6858},  // top arm
        {'f', 0, {21, 22, 26, 27}, -10, -10, 1.0211, 1.0649},  // left arm of the crossbar
        {'i', 1, {}, 0.0752, 0.1052, 1.4177, 1.4634},          // dot
        {'i', 0, {2, 3, 7}, 0.0707, 0.1096, -10, -10},         // upper stem
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.letter);
        const GlyphContour& gc = Outline(b.letter).contours[b.contour];
        std::vector<int> pts = b.points;
        if (pts.empty())
            for (int j = 0; j < gc.count; ++j) pts.push_back(j);
        double x0 = 9, x1 = -9, y0 = 9, y1 = -9;
        for (int j : pts) {
            GlyphPoint i = Inset(gc, j);
            x0 = std::min(x0, i.x);
            x1 = std::max(x1, i.x);
            y0 = std::min(y0, i.y);
            y1 = std::max(y1, i.y);
        }
        if (b.x0 > -9) {
            EXPECT_NEAR(x0, b.x0, 1e-4);
            EXPECT_NEAR(x1, b.x1, 1e-4);
        }
        if (b.y0 > -9) {
            EXPECT_NEAR(y0, b.y0, 1e-4);
            EXPECT_NEAR(y1, b.y1, 1e-4);
        }
    }
    // d: the inset points of outer points 8 and 9 and counter points 5 and 6 share one x, 0.7943.
    for (PointId id : {PointId{0, 8}, PointId{0, 9}, PointId{1, 5}, PointId{1, 6}})
        EXPECT_EQ(Inset(Outline('d').contours[id.first], id.second).x, 0.7236 + GLYPH_BEVEL);
}

namespace {

// Seen from the front: the cap triangles of one cap that hold (x, y) (raw frame), and their area.
struct CapView {
    int holding[2] = {0, 0};  // front, back
    double area[2] = {0, 0};
};

CapView ViewCaps(const GlyphMesh& m, double x, double y) {
    CapView view;
    for (int t = 0; t < m.indexCount / 3; ++t) {
        if (!IsCap(static_cast<GlyphSection>(m.section[t]))) continue;
        int side = m.section[t] == GLYPH_FRONT_CAP ? 0 : 1;
        const D3DVERTEX& a = m.vertices[m.indices[3 * t]];
        const D3DVERTEX& b = m.vertices[m.indices[3 * t + 1]];
        const D3DVERTEX& c = m.vertices[m.indices[3 * t + 2]];
        double area =
            0.5 * ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x));
        view.area[side] += std::fabs(area);
        auto s = [&](const D3DVERTEX& p, const D3DVERTEX& q) {
            return (double(q.x) - p.x) * (y - p.y) - (double(q.y) - p.y) * (x - p.x);
        };
        double s0 = s(a, b), s1 = s(b, c), s2 = s(c, a);
        if ((s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0)) ++view.holding[side];
    }
    return view;
}

double InsetArea(const GlyphContour& c) {
    double a = 0.0;
    for (int j = 0; j < c.count; ++j) {
        GlyphPoint p = Inset(c, j), q = Inset(c, (j + 1) % c.count);
        a += p.x * q.y - q.x * p.y;
    }
    return 0.5 * a;
}

}  // namespace

TEST(LowerAToM, CapsFillTheInsetOutlineAndLeaveTheCountersOpen) {
    // Each cap covers exactly the inset outline less its inset holes.
    for (const char* p = kLetters; *p; ++p) {
        const GlyphOutline& o = Outline(*p);
        double want = 0.0;
        for (int c = 0; c < o.contourCount; ++c) want += InsetArea(o.contours[c]);
        CapView view = ViewCaps(Make(*p), -9, -9);
        EXPECT_NEAR(view.area[0], want, 1e-6) << *p;
        EXPECT_NEAR(view.area[1], want, 1e-6) << *p;
    }
    EXPECT_NEAR(InsetArea(Outline('a').contours[0]), 0.4160, 1e-4);
    EXPECT_NEAR(-InsetArea(Outline('a').contours[1]), 0.1450, 1e-4);
    EXPECT_NEAR(ViewCaps(Make('a'), -9, -9).area[0], 0.2710, 1e-4);
    // Points in a counter lie in no cap triangle; a point of the material in one of each cap.
    struct Row {
        char letter;
        double x, y;
        int holding;
    };
    const Row rows[] = {
        {'a', 0.4556, 0.38, 0}, {'g', 0.41, 0.75, 0}, {'g', 0.52, -0.37, 0}, {'g', 0.1, -0.4, 1},
        {'b', 0.54, 0.57, 0},   {'d', 0.54, 0.57, 0}, {'e', 0.57, 0.845, 0}, {'e', 0.2, 0.5, 1},
    };
    for (const Row& r : rows) {
        CapView view = ViewCaps(Make(r.letter), r.x, r.y);
        EXPECT_EQ(view.holding[0], r.holding) << r.letter << " (" << r.x << ", " << r.y << ")";
        EXPECT_EQ(view.holding[1], r.holding) << r.letter << " (" << r.x << ", " << r.y << ")";
    }
}

TEST(LowerAToM, DotsStandApartFromTheirStems) {
    // No triangle of i or j joins the dot to the stem; each piece is capped by itself.
    for (char letter : {'i', 'j'}) {
        const GlyphMesh& m = Make(letter);
        for (int t = 0; t < m.indexCount / 3; ++t) {
            int c = m.info[m.indices[3 * t]].contour;
            EXPECT_EQ(m.info[m.indices[3 * t + 1]].contour, c) << letter << " triangle " << t;
            EXPECT_EQ(m.info[m.indices[3 * t + 2]].contour, c) << letter << " triangle " << t;
        }
    }
    // The dot of j is the dot of i moved half the heavy stem (0.1803) to the right: the same cap
    // triangles, the same normals and ring texture coordinates, the cap map following it.
    const double shift = 0.3605709 / 2;
    static GlyphMesh iMesh;
    iMesh = Make('i');
    const GlyphMesh& jMesh = Make('j');
    auto capTriangles = [](const GlyphMesh& m, int contour, GlyphSection s) {
        std::vector<std::vector<int>> tris;
        for (int t = 0; t < m.indexCount / 3; ++t) {
            if (m.section[t] != s || m.info[m.indices[3 * t]].contour != contour) continue;
            tris.push_back({m.info[m.indices[3 * t]].point, m.info[m.indices[3 * t + 1]].point,
                            m.info[m.indices[3 * t + 2]].point});
        }
        return tris;
    };
    EXPECT_EQ(capTriangles(iMesh, 1, GLYPH_FRONT_CAP), capTriangles(jMesh, 0, GLYPH_FRONT_CAP));
    EXPECT_EQ(capTriangles(iMesh, 1, GLYPH_BACK_CAP), capTriangles(jMesh, 0, GLYPH_BACK_CAP));
    EXPECT_EQ(capTriangles(jMesh, 0, GLYPH_FRONT_CAP).size(), 6u);
    // The dot's vertices in both letters, matched by (level, point, cap, tu).
    auto key = [](const GlyphMesh& m, int v) {
        return std::make_tuple(m.info[v].level, m.info[v].point, m.info[v].cap,
                               m.info[v].cap ? 0.0f : m.vertices[v].tu);
    };
    std::map<std::tuple<int, int, int, float>, const D3DVERTEX*> iDot;
    for (int v = 0; v < iMesh.vertexCount; ++v)
        if (iMesh.info[v].contour == 1) iDot[key(iMesh, v)] = &iMesh.vertices[v];
    int matched = 0;
    for (int v = 0; v < jMesh.vertexCount; ++v) {
        if (jMesh.info[v].contour != 0) continue;
        auto it = iDot.find(key(jMesh, v));
        ASSERT_NE(it, iDot.end()) << "j vertex " << v;
        const D3DVERTEX& a = *it->second;
        const D3DVERTEX& b = jMesh.vertices[v];
        EXPECT_NEAR(b.x - a.x, shift, 1e-6);
        EXPECT_EQ(b.y, a.y);
        EXPECT_NEAR(b.nx, a.nx, 1e-6);
        EXPECT_NEAR(b.ny, a.ny, 1e-6);
        EXPECT_NEAR(b.nz, a.nz, 1e-6);
        EXPECT_NEAR(b.tu, a.tu + (jMesh.info[v].cap ? 0.303687 * shift : 0.0), 1e-6);
        EXPECT_EQ(b.tv, a.tv);
        ++matched;
    }
    EXPECT_EQ(matched, 52);  // 6 x 8 + 4 seam copies
}

TEST(LowerAToM, EveryTriangleFacesOutward) {
    // Outward by the corner normals; no triangle of zero area in b, c, e, l and m.
    for (const char* p = kLetters; *p; ++p) {
        const GlyphMesh& m = Make(*p);
        SolidReport s = CheckSolid(m.vertices, m.vertexCount, m.indices, m.indexCount, true);
        EXPECT_EQ(s.problem, "") << *p;
        if (std::string("bcelm").find(*p) != std::string::npos) {
            EXPECT_EQ(s.zeroArea, 0) << *p;
        }
    }
}
