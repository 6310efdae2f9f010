#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "font/glyph_outlines.h"
#include "font/glyphs.h"
#include "glyph_lookup.h"
#include "solid_checks.h"

using namespace font_test;

TEST(GlyphTable, EveryPrintableCharacterButSpaceHasOneGlyph) {
    std::set<int> codes;
    for (const GlyphInfo& g : g_glyphTable) EXPECT_TRUE(codes.insert(g.code).second) << g.builder;
    for (int c = 33; c < 127; ++c) EXPECT_EQ(codes.count(c), 1u) << c;
    EXPECT_EQ(Glyph_Find(' '), nullptr);
    EXPECT_EQ(Glyph_Find(200), nullptr);
}

TEST(GlyphTable, BuildersWriteTheirStatedWidths) {
    for (const GlyphInfo& g : g_glyphTable) {
        *g.width = -1.0f;
        EXPECT_EQ(g.build(g.vertices, g.indices, g.width), 0) << g.builder;
        // The stated widths are given to four decimals.
        EXPECT_NEAR(*g.width, g.statedWidth, 0.5e-4 + 1e-6) << g.builder;
    }
}

namespace {

// What is stated of particular glyphs: the y range after building and points (in the
// outline's own coordinates: x from the glyph's middle, or from its left side where fromLeft is
// set; y above the baseline) that lie in an opening or a counter, where no triangle may lie.
struct Expect {
    int code;
    double yLow, yHigh;
    bool fromLeft;
    std::vector<std::pair<double, double>> open;
};

const std::vector<Expect>& Expectations() {
    static const std::vector<Expect> rows = {
        {'A', -0.5136, 1.254769, false, {{0.0, 1.2}, {0.1, 0.3}}},
        {'B', -0.5, 1.254769, false, {{-0.065, 1.27}, {0.105, 0.5}}},
        {'C', -0.5, 1.254769, false, {{0.55, 0.9}}},
        {'D', -0.5, 1.254769, false, {{0.0, 0.9}}},
        {'E', -0.5, 1.254769, true, {{0.6, 0.5}, {0.5, 1.27}}},
        {'F', -0.5, 1.254769, true, {{0.6, 0.4}, {0.5, 1.27}}},
        {'G', -0.5, 1.254769, true, {{0.5, 0.9}, {1.2, 0.9}}},
        {'H', -0.5, 1.254769, true, {{0.7, 0.5}, {0.7, 1.4}}},
        {'I', -0.5, 1.254769, true, {{0.35, 1.2}}},
        {'J', -0.5, 1.254769, true, {{0.2, 0.5}}},
        {'K', -0.5, 1.254769, true, {{0.4, 1.4}, {1.0, 1.4}, {0.7, 0.4}}},
        {'L', -0.5, 1.254769, true, {{0.7, 1.0}, {0.6, 0.5}}},
        {'a', -0.5, 0.6356, true, {{0.4556, 0.38}, {0.25, 0.85}}},
        {'b', -0.5, 1.253813, true, {{0.54, 0.57}, {0.5, 1.4}}},
        {'c', -0.5, 0.635621, true, {{0.5, 0.55}, {0.72, 0.55}}},
        {'d', -0.5, 1.256536, true, {{0.54, 0.57}, {0.4, 1.4}}},
        {'e', -0.5, 0.635621, true, {{0.57, 0.845}, {0.6, 0.36}}},
        {'f', -0.5, 1.2565, true, {{0.5, 1.35}, {0.65, 0.5}, {0.08, 0.5}}},
        {'g', -1.2435, 0.6356, true, {{0.41, 0.75}, {0.52, -0.37}, {0.85, 0.8}}},
        {'h', -0.5, 1.2538, true, {{0.54, 0.5}, {0.5, 1.4}}},
        {'i', -0.5, 1.0414, true, {{0.09, 1.24}, {0.3, 1.0}}},
        {'j', -1.2435, 1.0414, true, {{0.27, 1.24}, {0.08, -0.3}}},
        {'k', -0.5, 1.2538, true, {{0.4, 1.0}, {0.55, 0.3}, {0.4, 1.5}}},
        {'l', -0.5, 1.2538, true, {{0.3, 1.2}}},
        {'m', -0.5, 0.6356, true, {{0.5, 0.5}, {1.04, 0.5}}},
        {'n', -0.5, 0.635622, true, {{0.5, 0.4}}},
        {'o', -0.5, 0.635622, true, {{0.5, 0.55}}},
        {'p', -1.243463, 0.635622, true, {{0.45, 0.55}, {0.7, -0.4}}},
        {'q', -1.243463, 0.635622, true, {{0.45, 0.55}, {0.3, -0.4}}},
        {'r', -0.5, 0.635622, true, {{0.5, 0.5}}},
        {'s', -0.5, 0.635622, true, {{0.45, 0.8}, {0.3, 0.33}}},
        {'t', -0.5, 0.837147, true, {{0.5, 0.4}, {0.1, 0.6}}},
        {'u', -0.5, 0.635622, true, {{0.5, 0.7}}},
        {'v', -0.5, 0.635622, true, {{0.45, 0.8}}},
        {'w', -0.5, 0.635622, true, {{0.4, 0.8}, {1.0, 0.8}}},
        {'x', -0.5, 0.635622, true, {{0.3, 1.0}, {0.5, 0.15}, {0.04, 0.55}, {0.77, 0.5}}},
        {'y', -1.243463, 0.635622, true, {{0.45, 0.7}, {0.2, -0.4}}},
        {'z', -0.5, 0.635622, true, {{0.35, 0.85}, {0.6, 0.35}}},
        {'M', -0.5109, 1.254769, false, {{-0.42, 0.8}, {0.42, 0.8}, {-0.3, 0.05}, {0.42, 0.05}}},
        {'N', -0.5, 1.2575, false, {{-0.1, 0.5}, {0.25, 1.3}}},
        {'O', -0.5, 1.254769, false, {{0.0, 0.9}, {0.5, 0.3}}},
        {'P', -0.5, 1.254769, false, {{0.0, 1.27}, {0.25, 0.5}}},
        {'Q', -0.7316, 1.254769, false, {{0.0, 0.9}, {-0.4, -0.1}}},
        {'R', -0.5109, 1.254769, false, {{-0.09, 1.27}, {0.1, 0.5}, {0.1, 0.1}}},
        {'S', -0.5, 1.254769, false, {{0.0, 1.27}, {-0.1, 0.6}, {0.46, 1.08}, {-0.46, 0.7}}},
        {'T', -0.5109, 1.254769, false, {{-0.4, 1.3}, {0.4, 1.0}}},
        {'U', -0.5, 1.254769, false, {{0.1, 1.0}, {0.0, 1.7}}},
        {'V', -0.5, 1.2684, false, {{0.0, 0.8}, {0.0, 1.7}, {-0.6, 0.3}, {0.6, 0.3}}},
        {'W', -0.5, 1.254769, false, {{-0.3, 1.0}, {0.42, 1.0}, {0.42, 0.3}, {-0.45, 1.7}}},
        {'X', -0.5, 1.254769, false, {{-0.007, 1.4}, {-0.007, 0.3}, {-0.5, 0.877}, {0.5, 0.877}}},
        {'Y', -0.5, 1.254769, false, {{0.0, 1.4}, {-0.4, 0.5}, {0.5, 0.5}}},
        {'Z', -0.5, 1.254769, false, {{-0.1, 1.35}, {0.1, 0.4}}},
        {'&', -0.5, 1.2465, true, {{0.6, 0.5}, {0.6, 1.3}}},
        {'*', 0.4411, 1.2628, true, {{0.38, 0.98}}},
        {'(', -0.5, 1.4716, true, {{0.55, 1.0}}},
        {')', -0.5, 1.4716, true, {{0.1, 1.0}}},
        {'_', -1.2404, -1.0316, true, {}},
        {'-', -0.0959, 0.1129, true, {}},
        {'+', -0.5, 0.4980, true, {{0.15, 0.2}, {0.75, 0.8}}},
        {'=', -0.2369, 0.3217, true, {{0.366, 0.54}}},
        {'{', -0.5, 1.4716, true, {{0.55, 0.98}, {0.1, 0.5}}},
        {'}', -0.5, 1.4716, true, {{0.1, 0.98}, {0.55, 0.5}}},
        {'[', -0.5, 1.4716, true, {{0.33, 1.0}}},
        {']', -0.5, 1.4716, true, {{0.1, 1.0}}},
        {'|', -0.5, 1.2493, true, {}},
        {'\\', -0.5, 1.2493, true, {{0.8, 1.2}, {0.2, 0.4}}},
        {':', -0.5108, 0.0587, true, {{0.1062, 0.27}}},
        {';', -0.7278, 0.0587, true, {{0.1062, 0.27}}},
        {'"', 0.8316, 1.2764, true, {{0.25, 1.55}}},
        {'\'', 0.8316, 1.2764, true, {}},
        {'<', -0.5, 0.6309, true, {{0.7, 0.57}}},
        {'>', -0.5, 0.6309, true, {{0.2, 0.57}}},
        {',', -0.7278, -0.2803, true, {}},
        {'.', -0.5108, -0.2803, true, {}},
        {'?', -0.5, 1.2465, true, {{0.3, 0.3}, {0.3, 1.3}}},
        {'/', -0.5, 1.2493, true, {{0.2, 1.2}, {0.8, 0.4}}},
        {'0', -0.5, 1.2565, false, {{0.0, 0.88}}},
        {'1', -0.5, 1.2525, false, {{0.15, 1.2}}},
        {'2', -0.5, 1.2565, false, {{-0.2, 1.27}, {0.2, 0.5}}},
        {'3', -0.5, 1.2565, false, {{-0.1, 1.27}, {-0.2, 0.5}}},
        {'4', -0.5, 1.2565, false, {{-0.1, 1.17}, {-0.35, 0.3}}},
        {'5', -0.5, 1.2565, false, {{0.1, 1.27}, {-0.2, 0.5}}},
        {'6', -0.5, 1.2565, false, {{0.1, 0.5}, {0.1, 1.25}}},
        {'7', -0.5, 1.2565, false, {{-0.2, 0.9}}},
        {'8', -0.5, 1.2565, false, {{0.0, 1.27}, {0.1, 0.5}}},
        {'9', -0.5, 1.2565, false, {{0.0, 1.27}, {-0.2, 0.4}}},
        {'`', 0.7936, 1.1299, false, {{0.15, 1.55}}},
        {'~', 0.7936, 1.1299, false, {{0.08, 1.6}, {-0.08, 1.33}}},
        {'!', -0.5, 1.2465, false, {{0.0, 0.33}, {0.15, 1.3}}},
        {'@', -0.8715, 0.6336, false, {{-0.46, 0.5}, {0.09, 0.35}, {0.456, 0.6}, {0.0, -0.09}}},
        {'#', -0.5, 1.2465, false, {{0.0, 0.89}, {-0.8, 0.89}}},
        {'$', -0.7658, 1.5096, false, {{-0.25, 1.27}, {0.14, 0.5}, {0.25, 1.2}, {-0.25, 0.6}}},
        {'%', -0.5, 1.2493, false, {{-0.45, 1.31}, {0.45, 0.43}, {-0.5, 0.6}}},
        {'^', 0.7936, 1.1245, false, {{0.0, 1.3}}},
    };
    return rows;
}

const Expect* ExpectationOf(int code) {
    for (const Expect& e : Expectations())
        if (e.code == code) return &e;
    return nullptr;
}

constexpr int kGuard = 8;
constexpr uint16_t kGuardIndex = 0xBEEF;

D3DVERTEX GuardVertex() {
    D3DVERTEX v;
    std::memset(&v, 0xA5, sizeof v);
    return v;
}

struct Built {
    std::vector<D3DVERTEX> vertices;  // N, then guard words
    std::vector<uint16_t> indices;    // M, then guard words
    float width[3];                   // guard, slot, guard
};

Built BuildGuarded(const GlyphInfo& g) {
    Built b;
    b.vertices.assign(g.vertexCount + kGuard, GuardVertex());
    b.indices.assign(g.indexCount + kGuard, kGuardIndex);
    b.width[0] = b.width[2] = 12345.0f;
    b.width[1] = -1.0f;
    EXPECT_EQ(g.build(b.vertices.data(), b.indices.data(), &b.width[1]), 0);
    return b;
}

bool SameBytes(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

}  // namespace

// Every glyph whose builder makes a mesh (a stand-in writes only its width and leaves its arrays
// untouched) is checked here; each font group's glyphs join as their builders become real.
TEST(GlyphTable, EveryBuiltGlyphIsAClosedCentredSolid) {
    const D3DVERTEX guard = GuardVertex();
    int real = 0;
    for (const GlyphInfo& g : g_glyphTable) {
        SCOPED_TRACE(g.builder);
        Built b = BuildGuarded(g);
        // Exactly N vertices, M indices and the one slot are written.
        for (int i = 0; i < kGuard; ++i) {
            EXPECT_TRUE(SameBytes(&b.vertices[g.vertexCount + i], &guard, sizeof guard))
                << "vertex guard " << i;
            EXPECT_EQ(b.indices[g.indexCount + i], kGuardIndex) << "index guard " << i;
        }
        EXPECT_EQ(b.width[0], 12345.0f);
        EXPECT_EQ(b.width[2], 12345.0f);
        bool untouched = true;
        for (int i = 0; i < g.vertexCount && untouched; ++i)
            untouched = SameBytes(&b.vertices[i], &guard, sizeof guard);
        if (untouched) continue;  // a stand-in
        ++real;

        const D3DVERTEX* v = b.vertices.data();
        const uint16_t* idx = b.indices.data();
        float w = b.width[1];
        EXPECT_NEAR(w, g.statedWidth, 0.5e-4 + 1e-6);
        float xLow = v[0].x, xHigh = v[0].x, yLow = v[0].y, yHigh = v[0].y;
        for (int i = 0; i < g.vertexCount; ++i) {
            xLow = std::fmin(xLow, v[i].x);
            xHigh = std::fmax(xHigh, v[i].x);
            yLow = std::fmin(yLow, v[i].y);
            yHigh = std::fmax(yHigh, v[i].y);
            bool onLevel = false;
            for (double z : {-0.170711, -0.1, 0.0, 0.070711})
                onLevel = onLevel || std::fabs(v[i].z - z) < 2e-5;
            EXPECT_TRUE(onLevel) << "vertex " << i << " z " << v[i].z;
        }
        EXPECT_EQ(xLow, static_cast<float>(-0.5 * w));
        EXPECT_NEAR(xHigh, 0.5 * w, 1e-6);

        SolidReport s = CheckSolid(v, g.vertexCount, idx, g.indexCount);
        EXPECT_EQ(s.problem, "");

        Built again = BuildGuarded(g);
        EXPECT_TRUE(SameBytes(again.vertices.data(), v, sizeof(D3DVERTEX) * g.vertexCount));
        EXPECT_TRUE(SameBytes(again.indices.data(), idx, sizeof(uint16_t) * g.indexCount));
        EXPECT_TRUE(SameBytes(&again.width[1], &w, sizeof w));

        const GlyphOutline* outline = OutlineOf(g.code);
        double left = 0.0;
        // The backslash's caps fold over its crossed top edge (a sliver covered three times);
        // its own test checks what it covers.
        if (outline && g.code != '\\') {
            left = outline->contours[0].points[0].x;
            for (int c = 0; c < outline->contourCount; ++c)
                for (int j = 0; j < outline->contours[c].count; ++j)
                    left = std::fmin(left, outline->contours[c].points[j].x);
            EXPECT_EQ(CheckCoverage(v, idx, g.indexCount, *outline, 100, -left - 0.5 * w, -0.5), "");
        }
        if (const Expect* e = ExpectationOf(g.code)) {
            EXPECT_NEAR(yLow, e->yLow, 1e-6);
            EXPECT_NEAR(yHigh, e->yHigh, 1e-6);
            for (auto [x, y] : e->open) {
                double bx = e->fromLeft ? x - 0.5 * w : x;
                Cover c = CoverAt(v, idx, g.indexCount, bx, y - 0.5);
                EXPECT_EQ(c.front, 0) << "(" << x << ", " << y << ")";
                EXPECT_EQ(c.back, 0) << "(" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_GE(real, 94);
}
