// The capitals A to L: what their outlines make of the family's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "font/glyph_outlines.h"
#include "font/glyphs.h"
#include "solid_checks.h"
#include "glyph_lookup.h"

using namespace font_test;

namespace {

// Tests the capitals A to L by building each glyph and reading its vertices, index order, texture
// coordinates and back-level z against listed values. Outline indexes the A-to-L table by letter
// minus 'A', so it only takes 'A' to 'L'. Make passes that outline and the letter to Generated.
// The meshes it returns carry per-vertex info (point, contour, level, cap) and a per-triangle
// section, which the tests use to find vertices and triangles by outline point. PointAt turns
// listed three-decimal coordinates into point indices, so the tests can name points by position
// instead of by index.
const GlyphOutline& Outline(char letter) { return *g_glyphOutlinesUpperAToL[letter - 'A'].outline; }

GlyphMesh& Make(char letter) { return Generated(Outline(letter), letter); }

// The outline point nearest (x, y) in the listed three-decimal coordinates.
int PointAt(const GlyphContour& c, double x, double y) {
    // Starts from point 0 and replaces the best only on a strictly smaller distance, so ties keep
    // the lower index.
    int best = 0;
    for (int j = 1; j < c.count; ++j)
        if (std::hypot(c.points[j].x - x, c.points[j].y - y) <
            std::hypot(c.points[best].x - x, c.points[best].y - y))
            best = j;
    // A listed coordinate with no point within 0.002 fails the calling test without stopping it;
    // the nearest index is still returned.
    EXPECT_LT(std::hypot(c.points[best].x - x, c.points[best].y - y), 0.002);
    return best;
}

}  // namespace

TEST(UpperAToL, WidthsFacesAndLevelsOfEachLetter) {
    struct Row {
        char letter;
        float width;       // the slot
        double faceWidth;  // the extent of the front face alone
        int front, wall;   // vertices on the front level and on the wall's front level
    };
    const Row rows[] = {
        {'A', 1.3837f, 1.242279, 99, 50},   {'B', 1.0471f, 0.905679, 88, 45},
        {'C', 1.306995f, 1.165574, 73, 37}, {'D', 1.306995f, 1.165574, 66, 34},
        {'E', 0.858953f, 0.713576, 67, 34}, {'F', 0.831724f, 0.686375, 57, 29},
        {'G', 1.306995f, 1.165574, 81, 41}, {'H', 1.259963f, 1.118542, 67, 34},
        {'I', 0.420814f, 0.279392, 35, 18}, {'J', 0.576763f, 0.431442, 49, 25},
        {'K', 1.148575f, 1.007149, 79, 40}, {'L', 0.898560f, 0.753399, 45, 23},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        const GlyphInfo* g = Glyph_Find(r.letter);
        ASSERT_NE(g, nullptr);
        // Fills the glyph's own vertex and index arrays and sets *width; the loop below reads
        // those arrays, so the build must come first.
        g->build(g->vertices, g->indices, g->width);
        EXPECT_NEAR(*g->width, r.width, 1e-6);
        float lo = 1e9f, hi = -1e9f;
        int perLevel[4] = {};
        for (int i = 0; i < g->vertexCount; ++i) {
            const D3DVERTEX& v = g->vertices[i];
            // Sorts each vertex into a level by z: below -0.15 is the front face, -0.15 to -0.05
            // the wall's front edge, -0.05 to 0.05 the wall's back edge, and 0.05 or more the back
            // (a z of 0.070711 lands there).
            int level = v.z < -0.15f ? 0 : v.z < -0.05f ? 1 : v.z < 0.05f ? 2 : 3;
            ++perLevel[level];
            if (level == 0) {
                lo = std::fmin(lo, v.x);
                hi = std::fmax(hi, v.x);
                // The front face leans out toward its chamfer; the wall's front edge between the two.
                EXPECT_LE(v.nz, -0.80f);
            } else if (level == 1) {
                EXPECT_LE(v.nz, -0.30f);
                EXPECT_GE(v.nz, -0.55f);
            }
        }
        EXPECT_NEAR(double(hi) - lo, r.faceWidth, 1e-4);
        // Every vertex falls in exactly one level, so these checks also fix the vertex count: A
        // has 2 * 99 + 2 * 50 = 298.
        EXPECT_EQ(perLevel[0], r.front);
        EXPECT_EQ(perLevel[1], r.wall);
        EXPECT_EQ(perLevel[2], r.wall);
        EXPECT_EQ(perLevel[3], r.front);
        GlyphMesh& m = Make(r.letter);
        EXPECT_EQ(CheckSolid(m.vertices, m.vertexCount, m.indices, m.indexCount, true).problem, "");
    }
}

TEST(UpperAToL, IndexOrderRunsFaceChamferFaceChamferWall) {
    // Each Stretch names a section, a contour (-1 for caps) and a triangle count; bands give 2n
    // triangles for a contour of n points.
    const GlyphSection FC = GLYPH_FRONT_CAP, FB = GLYPH_FRONT_BEVEL, BC = GLYPH_BACK_CAP,
                       BB = GLYPH_BACK_BEVEL, W = GLYPH_WALL;
    // Letters with counters lead the front chamfer with one quad of each contour and finish the
    // counters' after the back face; B's wall takes its lower counter first.
    EXPECT_EQ(Stretches(Make('A')), (std::vector<Stretch>{{FC, -1, 49},
                                                          {FB, 0, 2},
                                                          {FB, 1, 2},
                                                          {FB, 0, 68},
                                                          {BC, -1, 49},
                                                          {FB, 1, 26},
                                                          {BB, 0, 70},
                                                          {BB, 1, 28},
                                                          {W, 0, 70},
                                                          {W, 1, 28}}));
    // B's contours have 19, 12 and 12 points (from the 38, 24, 24 back-bevel counts), so each cap
    // has 43 - 2 + 2 * 2 = 45 triangles.
    EXPECT_EQ(Stretches(Make('B')), (std::vector<Stretch>{{FC, -1, 45},
                                                          {FB, 0, 2},
                                                          {FB, 1, 2},
                                                          {FB, 2, 2},
                                                          {FB, 0, 36},
                                                          {BC, -1, 45},
                                                          {FB, 1, 22},
                                                          {FB, 2, 22},
                                                          {BB, 0, 38},
                                                          {BB, 1, 24},
                                                          {BB, 2, 24},
                                                          {W, 0, 38},
                                                          {W, 2, 24},
                                                          {W, 1, 24}}));
    // D's contours have 12 and 20 points, so each cap has 32 - 2 + 2 * 1 = 32 triangles, and its
    // counter's front bevel is finished after the back face in one run of 38.
    EXPECT_EQ(Stretches(Make('D')), (std::vector<Stretch>{{FC, -1, 32},
                                                          {FB, 0, 2},
                                                          {FB, 1, 2},
                                                          {FB, 0, 22},
                                                          {BC, -1, 32},
                                                          {FB, 1, 38},
                                                          {BB, 0, 24},
                                                          {BB, 1, 40},
                                                          {W, 0, 24},
                                                          {W, 1, 40}}));
    // Single-contour letters have no counter to interleave: a contour of 20 points would give caps
    // of 18 triangles and three bands of 40.
    for (char letter : {'C', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'}) {
        int n = Outline(letter).contours[0].count;
        EXPECT_EQ(Stretches(Make(letter)),
                  (std::vector<Stretch>{
                      {FC, -1, n - 2}, {FB, 0, 2 * n}, {BC, -1, n - 2}, {BB, 0, 2 * n}, {W, 0, 2 * n}}))
            << letter;
    }
}

TEST(UpperAToL, TextureCoordinatesFollowTheOutline) {
    // Face map at the left and right sides; the face point of the seam point carries its outline
    // point's values; the contour's texture length.
    struct Row {
        char letter;
        double tuLeft, tuRight;
        // Negative values in these two fields skip the matching checks below.
        double seamTu, seamTv;  // < 0: not stated
        double length;          // < 0: not stated
    };
    const Row rows[] = {
        {'E', 0.51575, 0.77600, -1, -1, -1},
        {'F', 0.51575, 0.76775, -1, -1, -1},
        {'G', 0.51575, 0.91175, -1, -1, -1},
        {'H', 0.51575, 0.89750, 0.602516, 0.5, 2.426451},
        {'I', 0.51575, 0.64325, -1, -1, 1.116250},
        {'J', 0.49925, 0.67400, -1, -1, 1.308861},
        {'K', 0.515, 0.863, 0.667250, 0.775250, 2.3307},
        {'L', 0.51575, 0.788, 0.556250, 0.5, 1.3883},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        GlyphMesh& m = Make(r.letter);
        // 9 and -9 lie outside any texture range listed, so the first cap vertex always replaces
        // both.
        float lo = 9, hi = -9;
        for (int i = 0; i < m.vertexCount; ++i)
            if (m.info[i].cap) {
                lo = std::fmin(lo, m.vertices[i].tu);
                hi = std::fmax(hi, m.vertices[i].tu);
                // Every cap vertex's tv must stay between 0.5 and 0.983.
                EXPECT_GE(m.vertices[i].tv, 0.5f);
                EXPECT_LE(m.vertices[i].tv, 0.983f + 1e-6f);
            }
        EXPECT_NEAR(lo, r.tuLeft, 1e-5);
        EXPECT_NEAR(hi, r.tuRight, 1e-4);
        // Fatal, since the seam checks below read vertex 0 and would compare the wrong vertex if
        // the ring started elsewhere.
        ASSERT_EQ(m.info[0].point, 0);  // the front face ring starts at the seam point's face point
        if (r.seamTu >= 0) {
            EXPECT_NEAR(m.vertices[0].tu, r.seamTu, 1e-6);
            EXPECT_NEAR(m.vertices[0].tv, r.seamTv, 1e-6);
        }
        if (r.length >= 0) {
            // The same two factors are passed for every letter, so the listed lengths differ only
            // by outline.
            EXPECT_NEAR(Glyph_TextureLength(Outline(r.letter).contours[0], 0.302985, 0.27525), r.length,
                        5e-4);
        }
    }
    // Counters without a seam: A's and B's upper counter start above 0 and stay below 1.
    struct Seamless {
        char letter;
        int contour;
        double first, last;
    };
    for (const Seamless& s : {Seamless{'A', 1, 0.1553, 0.9591}, Seamless{'B', 1, 0.0994, 0.9457}}) {
        GlyphMesh& m = Make(s.letter);
        int n = Outline(s.letter).contours[s.contour].count;
        for (int i = 0; i < m.vertexCount; ++i) {
            const GlyphVertexInfo& in = m.info[i];
            // Point 0 and the last point appear on several rings; each copy is checked, not just
            // the first.
            if (in.cap || in.contour != s.contour) continue;
            if (in.point == 0) {
                EXPECT_NEAR(m.vertices[i].tu, s.first, 1e-6) << s.letter;
            }
            if (in.point == n - 1) {
                EXPECT_NEAR(m.vertices[i].tu, s.last, 5e-4) << s.letter;
            }
        }
    }
}

TEST(UpperAToL, BackFacesTakeTheUpperPointFirstWhereFacePointsShareAnX) {
    // The quad of four face points that each letter names is split along its second and fourth
    // point in front and along its first and third at the back.
    struct Row {
        char letter;
        double q[4][2];
    };
    const Row rows[] = {
        {'H', {{1.229, 0.029}, {1.260, 0.106}, {1.260, 1.646}, {1.229, 1.726}}},
        {'I', {{0.387, 0.037}, {0.421, 0.150}, {0.421, 0.540}, {0.411, 0.715}}},
        {'J', {{0.543, 0.037}, {0.577, 0.150}, {0.577, 1.605}, {0.534, 1.711}}},
        {'K', {{1.118, 0.029}, {1.149, 0.106}, {1.149, 0.875}, {1.115, 0.966}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        const GlyphContour& c = Outline(r.letter).contours[0];
        int p[4];
        // Maps the four listed corners to outline point indices, which the mesh info refers to.
        for (int k = 0; k < 4; ++k) p[k] = PointAt(c, r.q[k][0], r.q[k][1]);
        GlyphMesh& m = Make(r.letter);
        // Triangles are compared as sets of outline points, so vertex order within a triangle and
        // which ring a vertex came from do not matter.
        std::set<std::set<int>> front, back;
        for (int t = 0; t < m.indexCount / 3; ++t) {
            std::set<int> pts;
            for (int k = 0; k < 3; ++k) pts.insert(m.info[m.indices[3 * t + k]].point);
            if (m.section[t] == GLYPH_FRONT_CAP) front.insert(pts);
            if (m.section[t] == GLYPH_BACK_CAP) back.insert(pts);
        }
        // Front: the diagonal runs from p1 to p3.
        EXPECT_TRUE(front.count({p[0], p[1], p[3]}) && front.count({p[1], p[2], p[3]}));
        // Back: the diagonal runs from p0 to p2.
        EXPECT_TRUE(back.count({p[0], p[1], p[2]}) && back.count({p[0], p[2], p[3]}));
    }
}

TEST(UpperAToL, BackLevelAsStored) {
    // K keeps 0.070711 on the back points around the stem's foot and the leg's foot, 0.070710
    // elsewhere; I around its foot; H and L 0.070710 throughout; A to G 0.070711.
    struct Row {
        char letter;
        // Entries come in pairs: an even entry starts a 0.070711 run and the next ends it.
        std::vector<std::pair<double, double>> first;  // first and last point of each 0.070711 run
        float elsewhere;
    };
    const Row rows[] = {
        {'K', {{0.000, 0.150}, {0.421, 0.150}, {0.938, 0.109}, {1.149, 0.106}}, 0.070710f},
        {'I', {{0.000, 0.150}, {0.421, 0.150}}, 0.070710f},
        {'H', {}, 0.070710f},
        {'L', {}, 0.070710f},
        {'A', {}, 0.070711f},
        {'G', {}, 0.070711f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        const GlyphContour& c = Outline(r.letter).contours[0];
        std::vector<bool> high(c.count, false);
        // Stops before a lone unpaired entry; H, L, A and G list none, so all their back points
        // take the elsewhere value.
        for (size_t k = 0; k + 1 < r.first.size(); k += 2) {
            int a = PointAt(c, r.first[k].first, r.first[k].second);
            int b = PointAt(c, r.first[k + 1].first, r.first[k + 1].second);
            // Walks forward modulo the count, so a run may wrap past point 0; a run whose ends are
            // the same point marks only that point.
            for (int j = a;; j = (j + 1) % c.count) {
                high[j] = true;
                if (j == b) break;
            }
        }
        GlyphMesh& m = Make(r.letter);
        for (int i = 0; i < m.vertexCount; ++i) {
            const GlyphVertexInfo& in = m.info[i];
            if (in.level != GLYPH_LEVEL_BACK_CAP || in.contour != 0) continue;
            // Exact float equality: the stored back z must equal the chosen constant once
            // converted to float.
            EXPECT_EQ(m.vertices[i].z, high[in.point] ? 0.070711f : r.elsewhere) << "point " << int(in.point);
        }
    }
}
