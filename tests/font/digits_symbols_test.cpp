// The digits and the symbols ` ~ ! @ # $ % ^: what their outlines make of the family's rules.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "font/glyph_outlines.h"
#include "font/glyphs.h"
#include "glyph_lookup.h"

using namespace font_test;

namespace {

const GlyphOutline& Outline(char c) { return OutlineFor(c); }

GlyphMesh& Make(char c) { return Generated(Outline(c), c); }

}  // namespace

TEST(DigitsAndSymbols, WidthsCapsLevelsAndTextureOffsetOfEachGlyph) {
    struct Row {
        char c;
        float width;            // the slot, exactly
        std::vector<int> caps;  // triangles of each piece's cap
        float frontZ;           // front cap level as stored
        float tuLeft;           // cap texture tu at the glyph's left edge
    };
    const float d = -0.17072f, s = -0.170708f;
    const Row rows[] = {
        {'0', 0.940941f, {24}, -0.170726f, 0.51575f},
        {'1', 0.419842f, {16}, d, 0.62525f},
        {'2', 0.977982f, {32}, d, 0.51575f},
        {'3', 0.814987f, {30}, d, 0.51575f},
        {'4', 1.047142f, {41}, d, 0.51575f},
        {'5', 0.896484f, {32}, d, 0.51575f},
        {'6', 0.945881f, {37}, d, 0.51575f},
        {'7', 0.881668f, {21}, d, 0.51575f},
        {'8', 0.940933f, {39}, d, 0.51575f},
        {'9', 0.940941f, {32}, d, 0.51575f},
        {'`', 0.377266f, {9}, s, 0.51575f},
        {'~', 0.697071f, {18}, s, 0.5195f},
        {'!', 0.424742f, {15, 6}, s, 0.515f},
        {'@', 1.464107f, {50}, s, 0.5f},
        {'#', 2.193656f, {85}, s, 0.515f},
        {'$', 1.151788f, {92}, s, 0.51575f},
        {'%', 1.481587f, {24, 24, 8}, s, 0.51575f},
        {'^', 0.569647f, {14}, s, 0.51575f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.c);
        const GlyphInfo* g = Glyph_Find(r.c);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->build(g->vertices, g->indices, g->width), 0);
        EXPECT_EQ(*g->width, r.width);
        float lo = g->vertices[0].x, hi = lo;
        for (int i = 0; i < g->vertexCount; ++i) {
            lo = std::fmin(lo, g->vertices[i].x);
            hi = std::fmax(hi, g->vertices[i].x);
        }
        EXPECT_EQ(lo, -0.5f * r.width);
        EXPECT_EQ(hi, 0.5f * r.width);

        // Each piece's cap is triangulated by itself: front and back alike. Contours are listed
        // outer first, each followed by its holes.
        GlyphMesh& m = Make(r.c);
        const GlyphOutline& o = Outline(r.c);
        std::vector<int> pieceOf(o.contourCount);
        int pieces = 0;
        for (int k = 0; k < o.contourCount; ++k)
            pieceOf[k] = Glyph_SignedArea(o.contours[k]) > 0 ? pieces++ : pieces - 1;
        std::vector<int> front(pieces), back(pieces);
        float tuLeft = 9;
        for (int t = 0; t < m.indexCount / 3; ++t) {
            int piece = pieceOf[m.info[m.indices[3 * t]].contour];
            front[piece] += m.section[t] == GLYPH_FRONT_CAP;
            back[piece] += m.section[t] == GLYPH_BACK_CAP;
        }
        EXPECT_EQ(front, r.caps);
        EXPECT_EQ(back, r.caps);
        for (int i = 0; i < m.vertexCount; ++i) {
            if (!m.info[i].cap) continue;
            tuLeft = std::fmin(tuLeft, m.vertices[i].tu);
            if (m.info[i].level == GLYPH_LEVEL_FRONT_CAP) {
                EXPECT_EQ(m.vertices[i].z, r.frontZ);
            }
        }
        EXPECT_NEAR(tuLeft, r.tuLeft, 1e-6);
    }
}

TEST(DigitsAndSymbols, TheZeroLaysOutItsBlocksAndItsCounterHasNoSeam) {
    GlyphMesh& m = Make('0');
    ASSERT_EQ(m.vertexCount, 148);
    ASSERT_EQ(m.indexCount, 576);
    // Blocks of twelve: front cap, back cap, front rim, back rim; outer contour before counter.
    const uint8_t levels[4] = {GLYPH_LEVEL_FRONT_CAP, GLYPH_LEVEL_BACK_CAP, GLYPH_LEVEL_WALL_FRONT,
                               GLYPH_LEVEL_WALL_BACK};
    for (int i = 0; i < 96; ++i) {
        EXPECT_EQ(m.info[i].level, levels[i / 24]) << i;
        EXPECT_EQ(m.info[i].contour, (i / 12) % 2) << i;
    }
    // Band copies: 13 front cap, 1 front rim, 13 back cap, 1 back rim for the outer contour (its
    // seam); 12 and 12 for the counter.
    int copies[2][4] = {};
    for (int i = 96; i < 148; ++i) ++copies[m.info[i].contour][m.info[i].level];
    EXPECT_EQ(std::vector<int>(copies[0], copies[0] + 4), (std::vector<int>{13, 1, 1, 13}));
    EXPECT_EQ(std::vector<int>(copies[1], copies[1] + 4), (std::vector<int>{12, 0, 0, 12}));

    int sections[5] = {};
    for (int t = 0; t < 192; ++t) ++sections[m.section[t]];
    EXPECT_EQ(std::vector<int>(sections, sections + 5), (std::vector<int>{24, 48, 24, 48, 48}));

    // The outer contour's start point stands twice on the front rim, with tu 0 and 1. The
    // counter's rim points stand once each, their tu inside (0, 1): it starts inside the bottom
    // edge, so tu runs back from its last point to its first across that edge.
    std::vector<float> seamTu, counterFirst, counterLast;
    int counterRim = 0;
    for (int i = 0; i < m.vertexCount; ++i) {
        const GlyphVertexInfo& in = m.info[i];
        if (in.level != GLYPH_LEVEL_WALL_FRONT) continue;
        if (in.contour == 0 && in.point == 0) seamTu.push_back(m.vertices[i].tu);
        if (in.contour == 1) {
            ++counterRim;
            EXPECT_GT(m.vertices[i].tu, 0.0f);
            EXPECT_LT(m.vertices[i].tu, 1.0f);
            if (in.point == 0) counterFirst.push_back(m.vertices[i].tu);
            if (in.point == 11) counterLast.push_back(m.vertices[i].tu);
        }
    }
    EXPECT_EQ(seamTu, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(counterRim, 12);
    ASSERT_EQ(counterFirst.size(), 1u);
    ASSERT_EQ(counterLast.size(), 1u);
    EXPECT_LT(counterFirst[0], 0.1f);
    EXPECT_GT(counterLast[0], 0.9f);

    // Built: the outline spans the width, the caps only the width less two bevels.
    const GlyphInfo* g = Glyph_Find('0');
    g->build(g->vertices, g->indices, g->width);
    float capLo = 9, capHi = -9, yLo = 9;
    for (int i = 0; i < g->vertexCount; ++i) {
        yLo = std::fmin(yLo, g->vertices[i].y);
        if (g->vertices[i].z > -0.17f) continue;
        capLo = std::fmin(capLo, g->vertices[i].x);
        capHi = std::fmax(capHi, g->vertices[i].x);
    }
    EXPECT_NEAR(double(capHi) - capLo, 0.940941 - 2 * GLYPH_BEVEL, 1e-5);
    EXPECT_NEAR(yLo, -0.5f, 1e-6);
}

TEST(DigitsAndSymbols, DigitsShareTheirOutlines) {
    auto near = [](const GlyphPoint& a, const GlyphPoint& b) {
        return std::fabs(a.x - b.x) <= 0.006 && std::fabs(a.y - b.y) <= 0.006;
    };
    // The 8's outer contour is the 0's, point for point.
    const GlyphContour& zero = Outline('0').contours[0];
    const GlyphContour& eight = Outline('8').contours[0];
    ASSERT_EQ(eight.count, zero.count);
    for (int j = 0; j < zero.count; ++j) EXPECT_TRUE(near(eight.points[j], zero.points[j])) << j;
    // The 9's counter is the 8's upper counter; nine of its outer points are the 0's.
    const GlyphContour& upper8 = Outline('8').contours[2];
    const GlyphContour& counter9 = Outline('9').contours[1];
    ASSERT_EQ(counter9.count, upper8.count);
    for (int j = 0; j < upper8.count; ++j) EXPECT_TRUE(near(counter9.points[j], upper8.points[j])) << j;
    const GlyphContour& nine = Outline('9').contours[0];
    int shared = 0;
    for (int j = 0; j < nine.count; ++j)
        for (int k = 0; k < zero.count; ++k) shared += near(nine.points[j], zero.points[k]);
    EXPECT_EQ(shared, 9);
}
