// The small letters n to z: their counts, widths and extents, the weights of their strokes, the
// telling rows of n, their sharpest corners and the levels they store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "font/glyph_outlines.h"
#include "font/glyphs.h"
#include "glyph_lookup.h"

using namespace font_test;

namespace {

constexpr double kBevel = GLYPH_BEVEL;

const GlyphOutline& Outline(char letter) {
    const GlyphOutlineEntry& e = g_glyphOutlinesLowerNToZ[letter - 'n'];
    EXPECT_EQ(e.code, letter);
    return *e.outline;
}

GlyphMesh& Make(char letter) { return Generated(Outline(letter), letter); }

const GlyphInfo& Build(char letter) { return BuiltGlyph(letter); }

// Where a line across the outline (level at height `at`, or upright at abscissa `at`) enters and
// leaves the material: the lengths of material, gap, material, ... along it.
std::vector<double> Runs(const GlyphOutline& g, bool level, double at) {
    std::vector<double> cuts;
    for (int c = 0; c < g.contourCount; ++c) {
        const GlyphContour& k = g.contours[c];
        for (int j = 0; j < k.count; ++j) {
            GlyphPoint a = k.points[j], b = k.points[(j + 1) % k.count];
            double a0 = level ? a.y : a.x, b0 = level ? b.y : b.x;
            double a1 = level ? a.x : a.y, b1 = level ? b.x : b.y;
            if ((a0 > at) != (b0 > at)) cuts.push_back(a1 + (b1 - a1) * (at - a0) / (b0 - a0));
        }
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<double> runs;
    for (size_t i = 1; i < cuts.size(); ++i) runs.push_back(cuts[i] - cuts[i - 1]);
    return runs;
}

// The turn of the outline at point j, in degrees: positive where the material's corner is convex.
double Turn(const GlyphContour& c, int j) {
    GlyphPoint a = c.points[(j + c.count - 1) % c.count], p = c.points[j], b = c.points[(j + 1) % c.count];
    double t = std::atan2(b.y - p.y, b.x - p.x) - std::atan2(p.y - a.y, p.x - a.x);
    while (t <= -M_PI) t += 2 * M_PI;
    while (t > M_PI) t -= 2 * M_PI;
    return t * 180.0 / M_PI;
}

}  // namespace

TEST(LowerNToZ, CountsWidthsAndExtents) {
    struct Row {
        char letter;
        std::vector<int> points;  // per contour, outer first
        int vertices, indices;
        float width;
        double yLow, yHigh;          // after building
        double faceLow, faceHigh;    // the front face's extent in y above the baseline
    };
    const double kFlat = 1.064911, kCurved = 1.058941, kBase = 0.070711, kDesc = -0.672752;
    const Row rows[] = {
        {'n', {27}, 166, 636, 0.832273f, -0.5, 0.635622, kBase, kFlat},
        {'o', {12, 12}, 152, 576, 1.034782f, -0.5, 0.635622, kBase, kFlat},
        {'p', {18, 12}, 188, 720, 0.903894f, -1.243463, 0.635622, kDesc, kFlat},
        {'q', {22, 12}, 212, 816, 1.084179f, -1.243463, 0.635622, kDesc, kFlat},
        {'r', {26}, 160, 612, 0.701382f, -0.5, 0.635622, kBase, kFlat},
        {'s', {44}, 268, 1044, 0.817455f, -0.5, 0.635622, kBase, kFlat},
        {'t', {37}, 226, 876, 0.681622f, -0.5, 0.837147, kBase, NAN},
        {'u', {27}, 166, 636, 0.817455f, -0.5, 0.635622, kBase, kCurved},
        {'v', {38}, 232, 900, 0.903893f, -0.5, 0.635622, kBase, kFlat},
        {'w', {38}, 232, 900, 1.444748f, -0.5, 0.635622, kBase, kCurved},
        {'x', {54}, 328, 1284, 0.812511f, -0.5, 0.635622, kBase, kFlat},
        {'y', {28}, 172, 660, 0.903893f, -1.243463, 0.635622, kDesc, kCurved},
        {'z', {43}, 262, 1020, 0.903889f, -0.5, 0.635622, kBase, kFlat},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        const GlyphOutline& o = Outline(r.letter);
        ASSERT_EQ(o.contourCount, static_cast<int>(r.points.size()));
        for (int c = 0; c < o.contourCount; ++c) EXPECT_EQ(o.contours[c].count, r.points[c]);
        const GlyphInfo& g = Build(r.letter);
        EXPECT_EQ(g.vertexCount, r.vertices);
        EXPECT_EQ(g.indexCount, r.indices);
        EXPECT_EQ(g.width, &g_glyphWidthLower[r.letter - 'a']);
        float w = *g.width;
        EXPECT_NEAR(w, r.width, 1e-6);
        float xLow = 9, xHigh = -9, yLow = 9, yHigh = -9, faceLow = 9, faceHigh = -9;
        for (int i = 0; i < g.vertexCount; ++i) {
            const D3DVERTEX& v = g.vertices[i];
            xLow = std::fmin(xLow, v.x);
            xHigh = std::fmax(xHigh, v.x);
            yLow = std::fmin(yLow, v.y);
            yHigh = std::fmax(yHigh, v.y);
            if (v.z < -0.15f) {
                faceLow = std::fmin(faceLow, v.y);
                faceHigh = std::fmax(faceHigh, v.y);
            }
        }
        // The centring is exact: the leftmost and rightmost points land on -w/2 and +w/2.
        EXPECT_EQ(xLow, -0.5f * w);
        EXPECT_EQ(xHigh, 0.5f * w);
        EXPECT_NEAR(yLow, r.yLow, 1e-6);
        EXPECT_NEAR(yHigh, r.yHigh, 1e-6);
        EXPECT_NEAR(faceLow + 0.5, r.faceLow, 2e-6);
        if (!std::isnan(r.faceHigh)) {
            EXPECT_NEAR(faceHigh + 0.5, r.faceHigh, 2e-6);
        }
    }
    // The face texture starts at the left edge: 0.51575 across (0.51275 for t), 0.5 on the baseline.
    for (char letter = 'n'; letter <= 'z'; ++letter) {
        GlyphMesh& m = Make(letter);
        float tuLow = 9, tvLow = 9;
        for (int i = 0; i < m.vertexCount; ++i)
            if (m.info[i].cap) {
                tuLow = std::fmin(tuLow, m.vertices[i].tu);
                if (m.info[i].level == GLYPH_LEVEL_FRONT_CAP && m.vertices[i].y < 0.1f) {
                    tvLow = std::fmin(tvLow, m.vertices[i].tv);
                }
            }
        EXPECT_EQ(tuLow, letter == 't' ? 0.51275f : 0.51575f) << letter;
        if (letter != 'p' && letter != 'q' && letter != 'y') {
            EXPECT_EQ(tvLow, 0.5f) << letter;
        }
    }
    // s and u share one width, and so do v and y; p and z differ from v and y in the last digits.
    EXPECT_EQ(g_glyphWidthLower['s' - 'a'], g_glyphWidthLower['u' - 'a']);
    EXPECT_EQ(g_glyphWidthLower['v' - 'a'], g_glyphWidthLower['y' - 'a']);
    EXPECT_NE(g_glyphWidthLower['p' - 'a'], g_glyphWidthLower['v' - 'a']);
    EXPECT_NE(g_glyphWidthLower['z' - 'a'], g_glyphWidthLower['v' - 'a']);
    EXPECT_NEAR(g_glyphWidthLower['p' - 'a'], 0.9039, 0.5e-4);
    EXPECT_NEAR(g_glyphWidthLower['z' - 'a'], 0.9039, 0.5e-4);
}

TEST(LowerNToZ, StrokesAndCountersMeasureAsDrawn) {
    // Lengths of material and gap met along a line across the outline, left to right or bottom to
    // top: single-weight uprights 0.180285, double-weight ones 0.360569, bars 0.185185.
    const double T = 0.180285, K = 0.360569, B = 0.185185;
    struct Row {
        char letter;
        bool level;  // a level line at height `at`, else an upright one at abscissa `at`
        double at;
        std::vector<double> runs;
    };
    const Row rows[] = {
        {'n', true, 0.3, {K, 0.291419, T}},
        {'n', true, 0.85, {T, 0.471703, T}},
        {'n', false, 0.5, {B}},
        {'o', true, 0.5, {T, 0.674212, T}},  // the counter 0.6742 by 0.7653
        {'o', false, 0.5, {B, 0.765252, B}},
        {'p', true, 0.5, {T, 0.543324, T}},  // the counter 0.5433 by 0.7653
        {'p', false, 0.5, {B, 0.765252, B}},
        {'p', true, -0.3, {K}},
        {'q', true, 0.7, {T, 0.543324, T}},
        {'q', true, 0.16, {1.084179}},
        {'q', true, -0.3, {0.36057}},
        {'r', true, 0.3, {K}},
        {'r', true, 0.85, {T, 0.340812, T}},
        {'s', false, 0.3, {B, 0.296822, B, 0.283245, B}},  // counters 0.2968 and 0.2832
        {'s', true, 0.8, {T, 0.456885, T}},
        {'s', true, 0.28, {T, 0.276601, K}},
        {'t', true, 0.5, {T}},
        {'t', false, 0.47, {B, 0.555537, 0.3949}},  // foot, and the right arm 0.3949 deep
        {'t', false, 0.12, {B}},
        {'u', true, 0.3, {K, 0.276601, T}},
        {'u', true, 0.85, {T, 0.456885, T}},
        {'u', false, 0.5, {B}},
        {'v', true, 0.3, {0.180284, 0.182754, T}},
        {'v', true, 0.9, {K, 0.363039, T}},
        {'w', true, 0.85, {T, 0.454393, T, 0.4495, T}},
        {'w', true, 0.3, {K, 0.274109, T, 0.4495, T}},
        {'w', false, 0.5, {B}},
        {'x', true, 1.0, {T, 0.271657, K}},
        {'x', true, 0.16, {K, 0.271657, T}},
        {'y', true, 0.7, {T, 0.543323, T}},
        {'y', true, -0.3, {K}},
        {'y', false, 0.45, {B}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.letter << (r.level ? " at height " : " at abscissa ") << r.at);
        std::vector<double> got = Runs(Outline(r.letter), r.level, r.at);
        ASSERT_EQ(got.size(), r.runs.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], r.runs[i], 2e-6) << "run " << i;
    }
    // The ends of the hooks: the lowest (or highest) outline point within the hook's upright.
    struct Hook {
        char letter;
        double x0, x1;  // the hook's sides
        double y0, y1;  // the heights its end lies between
        bool hanging;   // hangs down from a bar (else rises from one)
        double tip;
    };
    const double kXh = 1.135622;
    const Hook hooks[] = {
        {'r', 0.701382 - T, 0.701382, 0.6, 0.9, true, kXh - 0.3840},
        {'s', 0.817455 - T, 0.817455, 0.7, 0.9, true, kXh - 0.3976},
        {'s', 0.0, T, 0.25, 0.45, false, 0.3894},
        {'z', 0.0, T, 0.7, 0.9, true, kXh - 0.3976},
        {'z', 0.903889 - T, 0.903889, 0.25, 0.45, false, 0.3894},
    };
    for (const Hook& h : hooks) {
        SCOPED_TRACE(h.letter);
        const GlyphContour& c = Outline(h.letter).contours[0];
        double tip = h.hanging ? 9.0 : -9.0;
        for (int j = 0; j < c.count; ++j) {
            const GlyphPoint& p = c.points[j];
            if (p.x < h.x0 - 1e-9 || p.x > h.x1 + 1e-9 || p.y < h.y0 || p.y > h.y1) continue;
            tip = h.hanging ? std::fmin(tip, p.y) : std::fmax(tip, p.y);
        }
        EXPECT_NEAR(tip, h.tip, 1e-6);
    }
}

TEST(LowerNToZ, ShoulderOfQAndNotchesOfX) {
    // q steps out to its descender along one diagonal 0.2508 long, falling at about 51 degrees.
    const GlyphContour& q = Outline('q').contours[0];
    int diagonals = 0;
    for (int j = 0; j < q.count; ++j) {
        GlyphPoint a = q.points[j], b = q.points[(j + 1) % q.count];
        double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len < 0.2 || len > 0.3 || std::fabs(b.x - a.x) < 0.01 || std::fabs(b.y - a.y) < 0.01) continue;
        ++diagonals;
        EXPECT_NEAR(len, 0.2508, 1e-4);
        EXPECT_NEAR(std::atan2(std::fabs(b.y - a.y), std::fabs(b.x - a.x)) * 180 / M_PI, 51.0, 0.5);
    }
    EXPECT_EQ(diagonals, 1);
    // x's notches beside the crossing turn by 75 and 78.2 degrees, with bends of 10 to 15 degrees
    // at the points either side; nothing else in x turns back as sharply.
    const GlyphContour& x = Outline('x').contours[0];
    std::vector<double> notches;
    for (int j = 0; j < x.count; ++j) {
        double t = -Turn(x, j);
        if (t < 60) continue;
        notches.push_back(t);
        for (int side : {-1, 1}) {
            double bend = -Turn(x, (j + side + x.count) % x.count);
            EXPECT_GE(bend, 10.0);
            EXPECT_LE(bend, 15.0);
        }
        // Either side of the crossing, 0.54 up.
        EXPECT_NEAR(x.points[j].y, 0.54, 0.03);
    }
    std::sort(notches.begin(), notches.end());
    ASSERT_EQ(notches.size(), 2u);
    EXPECT_NEAR(notches[0], 75.0, 0.05);
    EXPECT_NEAR(notches[1], 78.2, 0.05);
}

TEST(LowerNToZ, TellingRowsOfN) {
    const GlyphInfo& g = Build('n');
    // Position, texture coordinates and, where the bands alone shade the point, the normal.
    struct Row {
        int vertex;
        float x, y, z;
        float tu, tv;
        bool shaded;
        float nx, ny, nz;
    };
    const Row rows[] = {
        {0, -0.2040f, -0.4293f, -0.1707f, 0.5840f, 0.5f, false, 0, 0, 0},
        {27, -0.2040f, -0.4293f, 0.0707f, 0.5840f, 0.5f, false, 0, 0, 0},
        {54, -0.2828f, -0.5f, -0.1f, 0.9828f, 1.0f, true, -0.1871f, -0.8772f, -0.4421f},
        {55, -0.1914f, -0.5f, -0.1f, 0.0f, 1.0f, true, 0.1523f, -0.9091f, -0.3878f},
        {81, -0.0895f, -0.4626f, 0.0f, 0.0202f, 0.0f, true, 0.6797f, -0.5393f, 0.4972f},
        {82, -0.1914f, -0.5f, 0.0f, 1.0f, 0.0f, true, 0.1841f, -0.8780f, 0.4419f},
        {108, -0.1470f, -0.4083f, -0.1707f, 0.0202f, 1.0f, false, 0, 0, 0},
        {109, -0.2040f, -0.4293f, -0.1707f, 0.0f, 1.0f, false, 0, 0, 0},
        {135, -0.2040f, -0.4293f, -0.1707f, 1.0f, 1.0f, false, 0, 0, 0},
        {136, -0.1914f, -0.5f, -0.1f, 1.0f, 1.0f, true, 0.1523f, -0.9091f, -0.3878f},
        {137, -0.2700f, -0.4293f, 0.0707f, 0.9828f, 0.0f, true, -0.0448f, -0.3754f, 0.9258f},
        {138, -0.2040f, -0.4293f, 0.0707f, 1.0f, 0.0f, false, 0, 0, 0},
        {139, -0.1470f, -0.4083f, 0.0707f, 0.0202f, 0.0f, true, 0.2129f, -0.2800f, 0.9361f},
        {140, -0.2040f, -0.4293f, 0.0707f, 0.0f, 0.0f, false, 0, 0, 0},
        {141, -0.1914f, -0.5f, 0.0f, 0.0f, 0.0f, true, 0.1841f, -0.8780f, 0.4419f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.vertex);
        const D3DVERTEX& v = g.vertices[r.vertex];
        EXPECT_NEAR(v.x, r.x, 5e-5);
        EXPECT_NEAR(v.y, r.y, 5e-5);
        EXPECT_NEAR(v.z, r.z, 5e-5);
        EXPECT_NEAR(v.tu, r.tu, 5e-5);
        EXPECT_EQ(v.tv, r.tv);
        if (r.shaded) {
            // The cap triangulation is the implementer's; these points meet no cap triangle in
            // front or meet the back cap the way the font's mesh does, so their normals agree closely.
            EXPECT_NEAR(v.nx, r.nx, 1e-3);
            EXPECT_NEAR(v.ny, r.ny, 1e-3);
            EXPECT_NEAR(v.nz, r.nz, 1e-3);
        }
    }
    // The seam point's copies are exact: tu 0 and 1 on both bevels.
    EXPECT_EQ(g.vertices[109].tu, 0.0f);
    EXPECT_EQ(g.vertices[135].tu, 1.0f);
    EXPECT_EQ(g.vertices[138].tu, 1.0f);
    EXPECT_EQ(g.vertices[140].tu, 0.0f);
    // The wall on the straight outer side of the left stem (x = -w/2), an upright edge: the
    // triangles (back lower, back upper, front upper) and (front lower, back lower, front upper).
    float left = -0.5f * *g.width;
    int found = 0;
    for (int t = 0; t + 5 < g.indexCount; t += 3) {
        const D3DVERTEX* c[6];
        for (int k = 0; k < 6; ++k) c[k] = &g.vertices[g.indices[t + k]];
        bool wall = true;
        for (int k = 0; k < 6; ++k) wall = wall && c[k]->x == left && c[k]->z > -0.15f && c[k]->z < 0.05f;
        if (!wall) continue;
        ++found;
        EXPECT_GT(c[0]->z, -0.05f);
        EXPECT_GT(c[1]->z, -0.05f);
        EXPECT_LT(c[2]->z, -0.05f);
        EXPECT_LT(c[0]->y, c[1]->y);
        EXPECT_EQ(c[1]->y, c[2]->y);
        EXPECT_LT(c[3]->z, -0.05f);
        EXPECT_GT(c[4]->z, -0.05f);
        EXPECT_LT(c[5]->z, -0.05f);
        EXPECT_EQ(c[3]->y, c[4]->y);
        EXPECT_EQ(c[4]->y, c[0]->y);
        EXPECT_EQ(c[5]->y, c[2]->y);
        break;
    }
    EXPECT_EQ(found, 1);
}

TEST(LowerNToZ, SharpestCornersAndTheirInset) {
    // Each face point is the mitre point, d / cos(turn / 2) from its outline point; each face edge
    // runs with its outline edge at the chamfer's width, never reversed. The sharpest corners are a
    // convex one of 58.5 degrees in t (face point 0.0810 in) and the notch of x, concave, 78.2
    // degrees (0.0911 in); every other corner turns less.
    double convex = 0, concave = 0, convexInset = 0, concaveInset = 0;
    char convexLetter = 0, concaveLetter = 0;
    for (char letter = 'n'; letter <= 'z'; ++letter) {
        SCOPED_TRACE(letter);
        const GlyphOutline& o = Outline(letter);
        GlyphMesh& m = Make(letter);
        for (int c = 0; c < o.contourCount; ++c) {
            const GlyphContour& k = o.contours[c];
            std::vector<GlyphPoint> face(k.count);
            for (int i = 0; i < m.vertexCount; ++i) {
                const GlyphVertexInfo& in = m.info[i];
                if (in.cap && in.level == GLYPH_LEVEL_FRONT_CAP && in.contour == c)
                    face[in.point] = {m.vertices[i].x, m.vertices[i].y};
            }
            for (int j = 0; j < k.count; ++j) {
                double turn = Turn(k, j);
                GlyphPoint p = k.points[j];
                double inset = std::hypot(face[j].x - p.x, face[j].y - p.y);
                EXPECT_NEAR(inset, kBevel / std::cos(turn * M_PI / 360.0), 2e-6) << "point " << j;
                if (turn > convex) {
                    convex = turn;
                    convexInset = inset;
                    convexLetter = letter;
                }
                if (-turn > concave) {
                    concave = -turn;
                    concaveInset = inset;
                    concaveLetter = letter;
                }
                GlyphPoint q = k.points[(j + 1) % k.count], fq = face[(j + 1) % k.count];
                double ex = q.x - p.x, ey = q.y - p.y, len = std::hypot(ex, ey);
                double fx = fq.x - face[j].x, fy = fq.y - face[j].y;
                EXPECT_GT(ex * fx + ey * fy, 0.0) << "edge " << j;
                EXPECT_NEAR((ex * (face[j].y - p.y) - ey * (face[j].x - p.x)) / len, kBevel, 1e-5) << "edge " << j;
                EXPECT_NEAR(std::fabs(ex * fy - ey * fx) / (len * std::hypot(fx, fy)), 0.0, 1e-5) << "edge " << j;
            }
        }
    }
    EXPECT_EQ(convexLetter, 't');
    EXPECT_NEAR(convex, 58.5, 0.05);
    EXPECT_NEAR(convexInset, 0.0810, 5e-5);
    EXPECT_EQ(concaveLetter, 'x');
    EXPECT_NEAR(concave, 78.2, 0.05);
    EXPECT_NEAR(concaveInset, 0.0911, 5e-5);
}

TEST(LowerNToZ, LevelsAsStored) {
    // Each group keeps its four levels a few millionths lower; p, q and r hold their front face at
    // -0.170716 below 0.8 up and -0.170717 above.
    struct Row {
        const char* letters;
        float level[4];
    };
    const Row rows[] = {
        {"no", {-0.170715f, -0.100004f, -0.000004f, 0.070707f}},
        {"pqr", {-0.170716f, -0.100006f, -0.000006f, 0.070705f}},
        {"stu", {-0.170718f, -0.100008f, -0.000008f, 0.070703f}},
        {"vwxyz", {-0.170720f, -0.100010f, -0.000010f, 0.070701f}},
    };
    for (const Row& r : rows)
        for (const char* c = r.letters; *c; ++c) {
            SCOPED_TRACE(*c);
            GlyphMesh& m = Make(*c);
            int high = 0;
            for (int i = 0; i < m.vertexCount; ++i) {
                const D3DVERTEX& v = m.vertices[i];
                int level = m.info[i].level;
                float want = r.level[level];
                if (level == GLYPH_LEVEL_FRONT_CAP && r.level[1] == -0.100006f && v.y > 0.8f) {
                    want = -0.170717f;
                    ++high;
                }
                EXPECT_EQ(v.z, want) << "vertex " << i;
            }
            if (r.level[1] == -0.100006f) {
                EXPECT_GT(high, 0);
            }
        }
}
