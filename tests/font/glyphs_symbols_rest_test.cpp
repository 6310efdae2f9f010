// The symbols & * ( ) _ - + and = { } [ ] | \ : ; " ' < > , . ? /: what their outlines make of
// the family's rules, and the backslash's own mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "font/glyph_outlines.h"
#include "font/glyphs.h"
#include "solid_checks.h"
#include "glyph_lookup.h"

using namespace font_test;

namespace {

const GlyphOutline& Outline(int code) { return OutlineFor(code); }

GlyphMesh& Make(int code, const GlyphOutline* outline = nullptr) {
    return Generated(outline ? *outline : Outline(code), code);
}

struct Ref {
    int contour, point;
};

// The outline point at (x, y), as the outline tables list it (four decimals).
Ref PointAt(const GlyphOutline& g, double x, double y) {
    for (int c = 0; c < g.contourCount; ++c)
        for (int j = 0; j < g.contours[c].count; ++j)
            if (std::fabs(g.contours[c].points[j].x - x) < 1e-9 && std::fabs(g.contours[c].points[j].y - y) < 1e-9)
                return {c, j};
    ADD_FAILURE() << "no outline point (" << x << ", " << y << ")";
    return {0, 0};
}

GlyphPoint Inset(const GlyphOutline& g, Ref r) {
    const GlyphContour& c = g.contours[r.contour];
    int n = c.count;
    return Glyph_InsetPoint(c.points[(r.point + n - 1) % n], c.points[r.point], c.points[(r.point + 1) % n],
                            GLYPH_BEVEL);
}

// The inset point nearest (x, y), which must lie within tol of it.
Ref InsetAt(const GlyphOutline& g, double x, double y, double tol) {
    Ref best{0, 0};
    double bestD = 1e9;
    for (int c = 0; c < g.contourCount; ++c)
        for (int j = 0; j < g.contours[c].count; ++j) {
            GlyphPoint p = Inset(g, {c, j});
            double d = std::hypot(p.x - x, p.y - y);
            if (d < bestD) best = {c, j}, bestD = d;
        }
    EXPECT_LT(bestD, tol) << "inset point near (" << x << ", " << y << ")";
    return best;
}

// Cap triangles as sets of (contour, point) numbers.
using Tri = std::array<int, 6>;
std::set<Tri> CapTriangles(const GlyphMesh& m, GlyphSection cap) {
    std::set<Tri> out;
    for (int t = 0; t < m.indexCount / 3; ++t) {
        if (m.section[t] != cap) continue;
        std::array<std::pair<int, int>, 3> p;
        for (int k = 0; k < 3; ++k) {
            const GlyphVertexInfo& in = m.info[m.indices[3 * t + k]];
            p[k] = {in.contour, in.point};
        }
        std::sort(p.begin(), p.end());
        out.insert({p[0].first, p[0].second, p[1].first, p[1].second, p[2].first, p[2].second});
    }
    return out;
}

bool HasEdge(const std::set<Tri>& tris, Ref a, Ref b) {
    for (const Tri& t : tris) {
        int found = 0;
        for (int k = 0; k < 3; ++k)
            found += (t[2 * k] == a.contour && t[2 * k + 1] == a.point) + (t[2 * k] == b.contour && t[2 * k + 1] == b.point);
        if (found == 2) return true;
    }
    return false;
}

int OnlyInFirst(const std::set<Tri>& a, const std::set<Tri>& b) {
    int n = 0;
    for (const Tri& t : a) n += b.count(t) == 0;
    return n;
}

double SegmentDistance(GlyphPoint p, GlyphPoint a, GlyphPoint b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

bool SegmentsCross(GlyphPoint a, GlyphPoint b, GlyphPoint c, GlyphPoint d) {
    auto orient = [](GlyphPoint p, GlyphPoint q, GlyphPoint r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return orient(a, b, c) * orient(a, b, d) < 0 && orient(c, d, a) * orient(c, d, b) < 0;
}

const GlyphInfo& Build(int code) { return BuiltGlyph(code); }

}  // namespace

TEST(SymbolsRest, CountsWidthsAndSections) {
    struct Row {
        char code;
        int vertices, indices;
        std::vector<int> contours;  // K; a negative K is a hole
        int cap, bevel, wall;       // triangles in each cap, each bevel and the wall
        float width;                // as stored; < 0: the outline's extent, given to four decimals
    };
    const Row rows[] = {
        {'&', 356, 1392, {45, -13}, 58, 116, 116, 1.271719f},
        {'*', 196, 756, {32}, 30, 64, 64, 0.7695236f},
        {'(', 202, 780, {33}, 31, 66, 66, 0.6371098f},
        {')', 190, 732, {31}, 29, 62, 62, 0.6396046f},
        {'_', 28, 84, {4}, 2, 8, 8, -2.0163f},
        {'-', 64, 228, {10}, 8, 20, 20, -0.7320f},
        {'+', 196, 756, {32}, 30, 64, 64, -0.9219f},
        {'=', 128, 456, {10, 10}, 16, 40, 40, -0.7320f},
        {'{', 208, 804, {34}, 32, 68, 68, -0.6471f},
        {'}', 208, 804, {34}, 32, 68, 68, -0.6471f},
        {'[', 124, 468, {20}, 18, 40, 40, -0.4272f},
        {']', 124, 468, {20}, 18, 40, 40, -0.4247f},
        {'|', 64, 228, {10}, 8, 20, 20, -0.2124f},
        {'\\', 68, 240, {11}, 8, 21, 22, -1.0843f},
        {':', 104, 360, {8, 8}, 12, 32, 32, -0.2124f},
        {';', 116, 408, {10, 8}, 14, 36, 36, -0.2124f},
        {'"', 128, 456, {10, 10}, 16, 40, 40, -0.4997f},
        {'\'', 64, 228, {10}, 8, 20, 20, -0.2124f},
        {'<', 112, 420, {18}, 16, 36, 36, -0.8945f},
        {'>', 112, 420, {18}, 16, 36, 36, -0.8944f},
        {',', 64, 228, {10}, 8, 20, 20, -0.2124f},
        {'.', 52, 180, {8}, 6, 16, 16, -0.2124f},
        {'?', 230, 864, {29, 8}, 33, 74, 74, -0.8470f},
        {'/', 64, 228, {10}, 8, 20, 20, -1.0868f},
    };
    ASSERT_EQ(std::size(rows), std::size(g_glyphOutlinesSymbolsRest));
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(1, r.code));
        const GlyphOutline& g = Outline(r.code);
        ASSERT_EQ(g.contourCount, static_cast<int>(r.contours.size()));
        double xLow = 1e9, xHigh = -1e9;
        for (int c = 0; c < g.contourCount; ++c) {
            EXPECT_EQ(g.contours[c].count, std::abs(r.contours[c]));
            EXPECT_EQ(Glyph_SignedArea(g.contours[c]) < 0, r.contours[c] < 0);
            for (int j = 0; j < g.contours[c].count; ++j) {
                xLow = std::fmin(xLow, g.contours[c].points[j].x);
                xHigh = std::fmax(xHigh, g.contours[c].points[j].x);
            }
        }
        EXPECT_EQ(xLow, 0.0);  // every outline is measured from its left edge

        GlyphMesh& m = Make(r.code);
        EXPECT_EQ(m.vertexCount, r.vertices);
        EXPECT_EQ(m.indexCount, r.indices);
        int per[5] = {};
        for (int t = 0; t < m.indexCount / 3; ++t) ++per[m.section[t]];
        EXPECT_EQ(per[GLYPH_FRONT_CAP], r.cap);
        EXPECT_EQ(per[GLYPH_BACK_CAP], r.cap);
        EXPECT_EQ(per[GLYPH_FRONT_BEVEL], r.bevel);
        EXPECT_EQ(per[GLYPH_BACK_BEVEL], r.bevel);
        EXPECT_EQ(per[GLYPH_WALL], r.wall);

        const GlyphInfo& info = Build(r.code);
        EXPECT_EQ(info.vertexCount, r.vertices);
        EXPECT_EQ(info.indexCount, r.indices);
        if (r.width > 0) {
            EXPECT_EQ(*info.width, r.width);
        } else {
            EXPECT_NEAR(*info.width, -r.width, 0.5e-4);
            EXPECT_NEAR(*info.width, xHigh, 1e-6);
        }
        float lo = 1e9f, hi = -1e9f, zLo = 1e9f, zHi = -1e9f;
        for (int i = 0; i < info.vertexCount; ++i) {
            lo = std::fmin(lo, info.vertices[i].x);
            hi = std::fmax(hi, info.vertices[i].x);
            zLo = std::fmin(zLo, info.vertices[i].z);
            zHi = std::fmax(zHi, info.vertices[i].z);
        }
        EXPECT_NEAR(lo, -0.5 * *info.width, 1e-6);
        EXPECT_NEAR(hi, 0.5 * *info.width, 1e-6);
        EXPECT_EQ(zLo, -0.17071f);
        EXPECT_EQ(zHi, 0.07071f);
    }
}

TEST(SymbolsRest, SetUpOrderFillsBothWidthTables) {
    // Slots 8 to 14 of the first table, then the second table in slot order.
    for (const char* s = "&*()_-+={}[]|\\:;\"'<>,.?/"; *s; ++s) Build(*s);
    const float first[7] = {1.2717f, 0.7695f, 0.6371f, 0.6396f, 2.0163f, 0.7320f, 0.9219f};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(g_glyphWidthSymbols1[8 + i], first[i], 0.5e-4) << "slot " << 8 + i;
    const float second[17] = {0.7320f, 0.6471f, 0.6471f, 0.4272f, 0.4247f, 0.2124f, 1.0843f, 0.2124f, 0.2124f,
                              0.4997f, 0.2124f, 0.8945f, 0.8944f, 0.2124f, 0.2124f, 0.8470f, 1.0868f};
    for (int i = 0; i < 17; ++i) EXPECT_NEAR(g_glyphWidthSymbols2[i], second[i], 0.5e-4) << "slot " << i;
    EXPECT_GT(g_glyphWidthSymbols2[3], g_glyphWidthSymbols2[4]);    // '[' is 0.0025 wider than ']'
    EXPECT_GT(g_glyphWidthSymbols1[11], g_glyphWidthSymbols1[10]);  // ')' 0.0025 wider than '('
}

TEST(SymbolsRest, InsetPointsWhereTheOutlinesFixThem) {
    // Known inset points of outline points. Where a sharp corner multiplies the rounding of the
    // four-decimal outline (the brace's notch, the backslash's ends) the known point is met to
    // within 0.00015.
    struct Point {
        char code;
        double x, y, ix, iy, tol;
    };
    const Point points[] = {
        {'_', 0.0, -0.7404, 0.0707, -0.6697, 0.6e-4},      {'_', 2.0163, -0.5316, 1.9456, -0.6023, 0.6e-4},
        {'{', 0.2973, 0.9845, 0.1227, 0.9809, 1.5e-4},     {'}', 0.3498, 0.9845, 0.5299, 0.9845, 1.5e-4},
        {'\\', 0.9781, 0.0, 0.9870, 0.0773, 1.5e-4},       {'\\', 1.0363, 0.0189, 0.9865, 0.0771, 0.6e-4},
        {'\\', 0.1063, 1.7493, 0.0961, 1.6730, 1.5e-4},    {'\\', 0.0481, 1.7330, 0.0980, 1.6735, 0.6e-4},
    };
    for (const Point& p : points) {
        GlyphPoint q = Inset(Outline(p.code), PointAt(Outline(p.code), p.x, p.y));
        EXPECT_NEAR(q.x, p.ix, p.tol) << p.code << " (" << p.x << ", " << p.y << ")";
        EXPECT_NEAR(q.y, p.iy, p.tol) << p.code << " (" << p.x << ", " << p.y << ")";
    }

    // Inset points that share one x exactly, so the cap sweep meets them as ties.
    struct Line {
        char code;
        double x;
        int count;
    };
    const Line lines[] = {{'+', 0.4330, 4}, {'+', 0.4840, 4}, {'&', 0.3540, 4}, {'&', 0.8502, 4},
                          {'&', 0.9212, 4}, {'&', 0.0707, 2}, {'&', 0.2831, 2}, {'*', 0.3480, 2},
                          {'*', 0.4190, 2}, {',', 0.0707, 2}, {',', 0.1417, 2}, {'{', 0.3615, 4},
                          {'}', 0.3540, 4}};
    for (const Line& l : lines) {
        const GlyphOutline& g = Outline(l.code);
        std::vector<double> xs;
        for (int c = 0; c < g.contourCount; ++c)
            for (int j = 0; j < g.contours[c].count; ++j) {
                double x = Inset(g, {c, j}).x;
                if (std::fabs(x - l.x) < 0.6e-4) xs.push_back(x);
            }
        EXPECT_EQ(static_cast<int>(xs.size()), l.count) << l.code << " x " << l.x;
        EXPECT_EQ(std::count(xs.begin(), xs.end(), xs.empty() ? 0.0 : xs[0]), l.count) << l.code << " x " << l.x;
    }

    // Extents of whole inset rings, and how far they lie from their outlines.
    struct Ring {
        char code;
        int contour;
        double x0, x1, y0, y1;
        double near, far;  // < 0: not checked
    };
    const Ring rings[] = {
        {'_', 0, 0.0707, 1.9456, -0.6697, -0.6023, -1, -1},
        {'&', 1, 0.3540, 0.8502, 0.1381, 0.8602, -1, -1},  // the hole's opening is wider at the caps
        {'.', 0, 0.0757, 0.1368, 0.0668, 0.1419, -1, -1},
        {':', 1, 0.0758, 0.1369, 0.4058, 0.4815, -1, -1},
        {',', 0, 0.0707, 0.1417, -0.1512, 0.1434, -1, -1},
        {'(', 0, -1, -1, -1, -1, 0.0707, 0.0802},
        {')', 0, -1, -1, -1, -1, 0.0708, 0.0799},
    };
    for (const Ring& r : rings) {
        SCOPED_TRACE(std::string(1, r.code));
        const GlyphContour& c = Outline(r.code).contours[r.contour];
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9, near = 1e9, far = 0;
        for (int j = 0; j < c.count; ++j) {
            GlyphPoint q = Inset(Outline(r.code), {r.contour, j});
            x0 = std::fmin(x0, q.x), x1 = std::fmax(x1, q.x), y0 = std::fmin(y0, q.y), y1 = std::fmax(y1, q.y);
            double d = std::hypot(q.x - c.points[j].x, q.y - c.points[j].y);
            near = std::fmin(near, d), far = std::fmax(far, d);
        }
        if (r.x0 >= 0) {
            EXPECT_NEAR(x0, r.x0, 1.5e-4);
            EXPECT_NEAR(x1, r.x1, 1.5e-4);
            EXPECT_NEAR(y0, r.y0, 1.5e-4);
            EXPECT_NEAR(y1, r.y1, 1.5e-4);
        }
        if (r.near >= 0) {
            EXPECT_NEAR(near, r.near, 1e-4);
            EXPECT_NEAR(far, r.far, 1e-4);
        }
    }
}

TEST(SymbolsRest, BraceNotchSpikesReachAcrossWithoutCrossingTheRing) {
    // The unlimited mitre at each notch pushes the inset point 0.17 to 0.18 in, nearly cutting the
    // cap where the middle point meets the stem; the ring still never crosses itself.
    struct Row {
        char code;
        double notchX, notchY, reach;
        double closeX, closeY, gap;  // the inset point the spike passes nearest, and how near
    };
    const Row rows[] = {{'{', 0.2973, 0.9845, 0.1746, 0.2641, 1.0474, 0.0003},
                        {'}', 0.3498, 0.9845, 0.1801, 0.3799, 1.0492, 0.0007}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(1, r.code));
        const GlyphOutline& g = Outline(r.code);
        const GlyphContour& c = g.contours[0];
        int n = c.count;
        std::vector<GlyphPoint> ring(n);
        for (int j = 0; j < n; ++j) ring[j] = Inset(g, {0, j});
        Ref notch = PointAt(g, r.notchX, r.notchY);
        EXPECT_EQ(notch.point, 0);  // the seam
        EXPECT_NEAR(std::hypot(ring[0].x - r.notchX, ring[0].y - r.notchY), r.reach, 3e-4);
        Ref close = InsetAt(g, r.closeX, r.closeY, 1.5e-4);
        double gap = std::fmin(SegmentDistance(ring[close.point], ring[n - 1], ring[0]),
                               SegmentDistance(ring[close.point], ring[0], ring[1]));
        EXPECT_GT(gap, 0.0);
        EXPECT_NEAR(gap, r.gap, 1.5e-4);
        for (int a = 0; a < n; ++a)
            for (int b = a + 2; b < n; ++b) {
                if (a == 0 && b == n - 1) continue;
                EXPECT_FALSE(SegmentsCross(ring[a], ring[a + 1], ring[b], ring[(b + 1) % n])) << a << " " << b;
            }
    }
}

TEST(SymbolsRest, CapDiagonalsWhereTheOutlinesFixThem) {
    // The quad of inset points where the order of equal x decides the diagonal: the front cap
    // takes the lower point first, the back cap the upper.
    struct Quad {
        char code;
        double front[2][2], back[2][2];  // the diagonal each cap uses (inset points)
    };
    const Quad quads[] = {
        {'(', {{0.3037, 1.8794}, {0.3515, 0.2653}}, {{0.3076, 0.0947}, {0.3515, 1.7049}}},
        {')', {{0.5578, 1.3507}, {0.5689, 0.7623}}, {{0.5558, 0.6048}, {0.5689, 1.1935}}},
    };
    for (const Quad& q : quads) {
        SCOPED_TRACE(std::string(1, q.code));
        const GlyphOutline& g = Outline(q.code);
        Ref f0 = InsetAt(g, q.front[0][0], q.front[0][1], 1e-4), f1 = InsetAt(g, q.front[1][0], q.front[1][1], 1e-4);
        Ref b0 = InsetAt(g, q.back[0][0], q.back[0][1], 1e-4), b1 = InsetAt(g, q.back[1][0], q.back[1][1], 1e-4);
        GlyphMesh& m = Make(q.code);
        std::set<Tri> front = CapTriangles(m, GLYPH_FRONT_CAP), back = CapTriangles(m, GLYPH_BACK_CAP);
        EXPECT_TRUE(HasEdge(front, f0, f1));
        EXPECT_FALSE(HasEdge(front, b0, b1));
        EXPECT_TRUE(HasEdge(back, b0, b1));
        EXPECT_FALSE(HasEdge(back, f0, f1));
    }

    // How many of the front cap's triangles the back cap lacks: one diagonal (two triangles) where
    // the order decides it, none where both caps are one triangulation.
    const std::pair<char, int> differ[] = {{'(', 2}, {')', 2}, {'{', 0}, {'}', 0}, {'.', 2}, {',', 2}};
    for (auto [code, n] : differ) {
        GlyphMesh& m = Make(code);
        EXPECT_EQ(OnlyInFirst(CapTriangles(m, GLYPH_FRONT_CAP), CapTriangles(m, GLYPH_BACK_CAP)), n) << code;
    }
    GlyphMesh& amp = Make('&');
    EXPECT_GT(OnlyInFirst(CapTriangles(amp, GLYPH_FRONT_CAP), CapTriangles(amp, GLYPH_BACK_CAP)), 0);
    // The colon's lower dot is capped like the period, its raised dot the same on both caps.
    for (GlyphSection cap : {GLYPH_FRONT_CAP, GLYPH_BACK_CAP}) {
        std::set<Tri> lower, raised;
        for (const Tri& t : CapTriangles(Make(':'), cap)) (t[0] == 0 ? lower : raised).insert(t);
        EXPECT_EQ(lower, CapTriangles(Make('.'), cap));
        std::set<Tri> raisedFront;
        for (const Tri& t : CapTriangles(Make(':'), GLYPH_FRONT_CAP))
            if (t[0] == 1) raisedFront.insert(t);
        EXPECT_EQ(raised, raisedFront);
    }
}

TEST(SymbolsRest, NamedTieOrdersChangeOnlyTheirOwnTriangles) {
    // Without its own order each of these glyphs would be capped otherwise: the braces' two caps
    // would differ, the period's would agree, and the question mark's back cap would take the upper
    // of the stem block's two right-hand inset points first.
    struct Row {
        char code;
        GlyphSection cap;
        std::vector<std::pair<double, double>> points;  // outline points every changed triangle touches
    };
    const Row rows[] = {
        {'{', GLYPH_FRONT_CAP, {{0.4322, 0.3494}, {0.4322, 0.8440}, {0.4322, 1.1250}, {0.4322, 1.6277}}},
        {'}', GLYPH_FRONT_CAP, {{0.4247, 0.1492}, {0.4247, 0.7187}, {0.4247, 1.2317}, {0.4247, 1.8220}}},
        {'.', GLYPH_FRONT_CAP, {{0.1820, 0.0240}, {0.1820, 0.1848}}},
        {'?', GLYPH_BACK_CAP, {{0.4822, 0.5668}, {0.4822, 0.6563}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(1, r.code));
        GlyphOutline plain = Outline(r.code);
        plain.cap = nullptr;
        std::set<Tri> own = CapTriangles(Make(r.code), r.cap);
        std::set<Tri> swept = CapTriangles(Make(r.code, &plain), r.cap);
        EXPECT_GT(OnlyInFirst(own, swept), 0);
        std::vector<Ref> touched;
        for (auto [x, y] : r.points) touched.push_back(PointAt(plain, x, y));
        for (const Tri& t : own) {
            if (swept.count(t)) continue;
            bool touches = false;
            for (const Ref& p : touched)
                for (int k = 0; k < 3; ++k) touches = touches || (t[2 * k] == p.contour && t[2 * k + 1] == p.point);
            EXPECT_TRUE(touches) << t[1] << " " << t[3] << " " << t[5];
        }
    }
}

TEST(SymbolsRest, BackslashMergesItsFootAndFoldsAtItsTop) {
    const GlyphOutline& g = Outline('\\');
    // The listed outline points 1 to 11.
    const double listed[11][2] = {{0.9781, 0.0000}, {1.0363, 0.0189}, {1.0843, 0.1137}, {1.0669, 0.1760},
                                  {0.1974, 1.6951}, {0.1063, 1.7493}, {0.0481, 1.7330}, {0.0000, 1.6328},
                                  {0.0025, 1.6003}, {0.0125, 1.5706}, {0.8845, 0.0569}};
    int num[11];
    for (int k = 0; k < 11; ++k) num[k] = PointAt(g, listed[k][0], listed[k][1]).point;
    GlyphMesh& m = Make('\\');
    ASSERT_EQ(m.vertexCount, 68);
    ASSERT_EQ(m.indexCount, 240);

    // Each cap keeps one of the foot's two inset points: 2 in front, 1 at the back.
    const GlyphPoint inset1 = Inset(g, {0, num[0]}), inset2 = Inset(g, {0, num[1]});
    for (int level : {GLYPH_LEVEL_FRONT_CAP, GLYPH_LEVEL_BACK_CAP}) {
        const GlyphPoint& kept = level == GLYPH_LEVEL_FRONT_CAP ? inset2 : inset1;
        const GlyphPoint& gone = level == GLYPH_LEVEL_FRONT_CAP ? inset1 : inset2;
        std::set<std::pair<float, float>> capPositions, levelPositions;
        for (int i = 0; i < m.vertexCount; ++i) {
            if (m.info[i].level != level) continue;
            levelPositions.insert({m.vertices[i].x, m.vertices[i].y});
            if (m.info[i].cap) capPositions.insert({m.vertices[i].x, m.vertices[i].y});
        }
        EXPECT_EQ(capPositions.size(), 10u) << level;
        // 10 cap vertices and 12 bevel copies, two of them at the kept point: one for each of the
        // outline points 1 and 2, with its own texture coordinates.
        int onLevel = 0, copiesAtKept = 0;
        std::set<int> keptFor;
        for (int i = 0; i < m.vertexCount; ++i) {
            if (m.info[i].level != level) continue;
            ++onLevel;
            if (!m.info[i].cap && m.vertices[i].x == float(kept.x) && m.vertices[i].y == float(kept.y)) {
                ++copiesAtKept;
                keptFor.insert(m.info[i].point);
            }
        }
        EXPECT_EQ(onLevel, 22) << level;
        EXPECT_EQ(copiesAtKept, 2) << level;
        EXPECT_EQ(keptFor, (std::set<int>{num[0], num[1]})) << level;
        EXPECT_EQ(levelPositions, capPositions) << level;  // the bevel copies stand on the cap's points
        EXPECT_EQ(capPositions.count({float(kept.x), float(kept.y)}), 1u) << level;
        EXPECT_EQ(levelPositions.count({float(gone.x), float(gone.y)}), 0u) << level;
    }

    // Facing of every triangle against its nominal outward direction: the caps toward -z or +z,
    // the bands away from the solid across their edge.
    int inward[5] = {}, footBevel[5] = {};
    std::set<std::set<int>> inwardCaps;
    for (int t = 0; t < m.indexCount / 3; ++t) {
        const D3DVERTEX* v[3];
        const GlyphVertexInfo* in[3];
        for (int k = 0; k < 3; ++k) {
            v[k] = &m.vertices[m.indices[3 * t + k]];
            in[k] = &m.info[m.indices[3 * t + k]];
        }
        double ux = v[1]->x - v[0]->x, uy = v[1]->y - v[0]->y, uz = v[1]->z - v[0]->z;
        double wx = v[2]->x - v[0]->x, wy = v[2]->y - v[0]->y, wz = v[2]->z - v[0]->z;
        double n[3] = {uy * wz - uz * wy, uz * wx - ux * wz, ux * wy - uy * wx};
        int s = m.section[t];
        double out[3] = {0, 0, s == GLYPH_FRONT_CAP ? -1.0 : s == GLYPH_BACK_CAP ? 1.0 : 0.0};
        std::set<int> pts;
        for (auto* i : in) pts.insert(i->point);
        if (s != GLYPH_FRONT_CAP && s != GLYPH_BACK_CAP) {
            // The band's edge: the two outline points it joins (j and j + 1 round the ring).
            int j = -1;
            for (int p : pts)
                if (pts.count((p + 1) % 11)) j = p;
            ASSERT_GE(j, 0);
            const GlyphPoint& a = g.contours[0].points[j];
            const GlyphPoint& b = g.contours[0].points[(j + 1) % 11];
            out[0] = b.y - a.y, out[1] = a.x - b.x;
            if (j == num[0] && (s == GLYPH_FRONT_BEVEL || s == GLYPH_BACK_BEVEL)) ++footBevel[s];
        }
        if (n[0] * out[0] + n[1] * out[1] + n[2] * out[2] < 0) {
            ++inward[s];
            if (s == GLYPH_FRONT_CAP || s == GLYPH_BACK_CAP) inwardCaps.insert(pts);
            if (s == GLYPH_FRONT_BEVEL || s == GLYPH_BACK_BEVEL) {
                // The sliver holds the top edge's reversed inset edge, points 6 and 7.
                EXPECT_TRUE(pts.count(num[5]) && pts.count(num[6]));
            }
        }
    }
    EXPECT_EQ(footBevel[GLYPH_FRONT_BEVEL], 1);
    EXPECT_EQ(footBevel[GLYPH_BACK_BEVEL], 1);
    EXPECT_EQ(inward[GLYPH_FRONT_CAP], 1);
    EXPECT_EQ(inward[GLYPH_BACK_CAP], 1);
    EXPECT_EQ(inward[GLYPH_FRONT_BEVEL], 1);
    EXPECT_EQ(inward[GLYPH_BACK_BEVEL], 1);
    EXPECT_EQ(inward[GLYPH_WALL], 0);
    EXPECT_EQ(inwardCaps, (std::set<std::set<int>>{{num[5], num[6], num[10]}}));

    // The caps are the fixed triangles, by listed point numbers.
    auto capOf = [&](GlyphSection s) {
        std::set<std::set<int>> out;
        for (const Tri& t : CapTriangles(m, s)) {
            std::set<int> listedNumbers;
            for (int k = 0; k < 3; ++k)
                for (int l = 0; l < 11; ++l)
                    if (num[l] == t[2 * k + 1]) listedNumbers.insert(l + 1);
            out.insert(listedNumbers);
        }
        return out;
    };
    // The front cap names no point 1 and the back cap no point 2: each names the point it keeps.
    EXPECT_EQ(capOf(GLYPH_FRONT_CAP), (std::set<std::set<int>>{{8, 9, 10}, {7, 8, 10}, {7, 10, 11}, {6, 7, 11},
                                                             {2, 6, 11}, {2, 3, 6}, {4, 5, 6}, {3, 4, 6}}));
    EXPECT_EQ(capOf(GLYPH_BACK_CAP), (std::set<std::set<int>>{{8, 9, 10}, {7, 8, 10}, {7, 10, 11}, {6, 7, 11},
                                                            {5, 6, 11}, {1, 5, 11}, {1, 4, 5}, {1, 3, 4}}));

    // Closed all the same: every edge run once each way; one normal per position.
    const GlyphInfo& built = Build('\\');
    EXPECT_EQ(CheckSolid(built.vertices, built.vertexCount, built.indices, built.indexCount).problem, "");
    // Seen from the front every point of the bar is covered by as many faces toward the viewer as
    // away; the fold covers a sliver three times over.
    double w = *built.width;
    for (double y = 0.02; y < 1.74; y += 0.0173)
        for (double x = 0.005; x < 1.08; x += 0.0117) {
            Cover c = CoverAt(built.vertices, built.indices, built.indexCount, x - 0.5 * w, y - 0.5);
            if (c.front < 0) continue;
            EXPECT_EQ(c.front, c.back) << x << ", " << y;
            EXPECT_TRUE(c.front == 0 || c.front == 1 || c.front == 3) << x << ", " << y;
        }
}

TEST(SymbolsRest, OutlinesThatRepeatOrMirrorEachOther) {
    // The upper bar of '=' is the lower moved up by 0.3499; '>' is '<' mirrored (point j against
    // point 18 - j); both to the four decimals of the tables.
    const GlyphContour& lower = Outline('=').contours[0];
    const GlyphContour& upper = Outline('=').contours[1];
    for (int j = 0; j < 10; ++j) {
        EXPECT_NEAR(upper.points[j].x, lower.points[j].x, 1e-9) << j;
        EXPECT_NEAR(upper.points[j].y, lower.points[j].y + 0.3499, 1.01e-4) << j;
    }
    const GlyphContour& less = Outline('<').contours[0];
    const GlyphContour& greater = Outline('>').contours[0];
    for (int j = 0; j < 18; ++j) {
        const GlyphPoint& p = greater.points[j];
        const GlyphPoint& q = less.points[(18 - j) % 18];
        EXPECT_NEAR(p.x, 0.8945 - q.x, 1.01e-4) << j;
        EXPECT_EQ(p.y, q.y) << j;
    }

    // Built and centred: the colon's lower dot lies where the period lies, the semicolon's capsule
    // where the comma lies, and the double quote's left tick 0.14365 left of the apostrophe.
    struct Within {
        char whole, part;
        double dx;
    };
    for (const Within& r : {Within{':', '.', 0.0}, Within{';', ',', 0.0}, Within{'"', '\'', -0.14365}}) {
        std::set<std::array<float, 3>> whole;
        const GlyphInfo& a = Build(r.whole);
        for (int i = 0; i < a.vertexCount; ++i) whole.insert({a.vertices[i].x, a.vertices[i].y, a.vertices[i].z});
        const GlyphInfo& b = Build(r.part);
        int missing = 0;
        for (int i = 0; i < b.vertexCount; ++i) {
            const D3DVERTEX& v = b.vertices[i];
            auto it = whole.lower_bound({static_cast<float>(v.x + r.dx - 2e-6), -1e9f, -1e9f});
            bool found = false;
            for (; it != whole.end() && (*it)[0] < v.x + r.dx + 2e-6; ++it)
                found = found || ((*it)[1] == v.y && (*it)[2] == v.z);
            missing += !found;
        }
        EXPECT_EQ(missing, 0) << r.whole << " " << r.part;
    }
}

TEST(SymbolsRest, TextureMapsFromTheBearingAndTheSeam) {
    // Cap tu = 0.5 + 0.30018 (x + b) from the left edge, tv = 0.5 + 0.27655 y; every contour's
    // band map wraps from 1 to 0 at its seam point.
    struct Row {
        char code;
        double bearing;
        std::vector<std::pair<double, double>> seams;  // per contour
    };
    const Row rows[] = {
        {'&', 0.0525, {{0.9919, 0.1492}, {0.7026, 0.2088}}},
        {'*', 0.0550, {{0.2149, 1.2692}}},
        {'(', 0.0525, {{0.4222, 0.2793}}},
        {')', 0.0550, {{0.2149, 0.2793}}},
        {'_', 0.0, {{0.0, -0.7404}}},
        {'{', 0.0525, {{0.2973, 0.9845}}},
        {'}', 0.0500, {{0.3498, 0.9845}}},
        {'.', 0.0525, {{0.1062, 0.2197}}},
        {',', 0.0525, {{0.2124, -0.1085}}},
        {':', 0.0525, {{0.1062, 0.2197}, {0.1062, 0.5587}}},
        {'"', 0.0525, {{0.1062, 1.3316}, {0.3948, 1.3316}}},
        {'?', 0.0550, {{0.1342, 0.4149}, {0.2573, 0.0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(1, r.code));
        const GlyphOutline& g = Outline(r.code);
        GlyphMesh& m = Make(r.code);
        double tuLow = 9;
        for (int i = 0; i < m.vertexCount; ++i) {
            const GlyphVertexInfo& in = m.info[i];
            const GlyphPoint& p = g.contours[in.contour].points[in.point];
            if (in.cap) {
                tuLow = std::fmin(tuLow, m.vertices[i].tu);
                EXPECT_NEAR(m.vertices[i].tv, 0.5 + 0.27655 * p.y, 1e-6);
            } else if (p.x == r.seams[in.contour].first && p.y == r.seams[in.contour].second) {
                EXPECT_TRUE(m.vertices[i].tu == 0.0f || m.vertices[i].tu == 1.0f);
            } else {
                EXPECT_GT(m.vertices[i].tu, 0.0f);
                EXPECT_LT(m.vertices[i].tu, 1.0f);
            }
        }
        EXPECT_NEAR(tuLow, 0.5 + 0.30018 * r.bearing, 1e-6);
    }
}

TEST(SymbolsRest, AMergeMustJoinNeighboursOnACapLevelOfAGlyphThatGivesItsCaps) {
    // The backslash's outline with one thing wrong at a time: generation refuses it.
    const GlyphOutline& good = Outline('\\');
    GlyphMesh* mesh = new GlyphMesh;
    ASSERT_EQ(Glyph_Generate(good, mesh), 0);
    const GlyphFaceMerge& m0 = good.merges[0];
    const GlyphFaceMerge notNeighbours[] = {{m0.level, 0, m0.from, static_cast<uint8_t>((m0.from + 5) % 11)}};
    const GlyphFaceMerge onAWall[] = {{GLYPH_LEVEL_WALL_FRONT, 0, m0.from, m0.to}};
    const GlyphFaceMerge twice[] = {m0, m0};
    const GlyphFaceMerge pastTheEnd[] = {{m0.level, 0, 11, 10}};
    struct Bad {
        const char* what;
        const GlyphFaceMerge* merges;
        int count;
        bool ownCaps;
    };
    for (const Bad& b : {Bad{"not neighbours", notNeighbours, 1, true}, Bad{"on a wall level", onAWall, 1, true},
                         Bad{"the same point twice", twice, 2, true}, Bad{"past the end", pastTheEnd, 1, true},
                         Bad{"swept caps", good.merges, good.mergeCount, false}}) {
        GlyphOutline g = good;
        g.merges = b.merges;
        g.mergeCount = b.count;
        if (!b.ownCaps) g.cap = nullptr;
        EXPECT_EQ(Glyph_Generate(g, mesh), -1) << b.what;
    }
    delete mesh;
}
