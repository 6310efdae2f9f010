/*
 * Checks the glyph table that builds a mesh for each printable character. Each code from 33 to 126
 * must have exactly one entry, and each builder must write its stated width. Meshes that builders
 * really produce must be closed solids, centred on x, lying on four z levels, with no triangle at
 * the stated opening points. Builders are called through each entry's build pointer, either into
 * the entry's own arrays or into guarded copies sized from its vertex and index counts. The last
 * test hashes each glyph's output against a stored fingerprint, first from direct calls and then
 * from what the entries' own arrays hold after Mesh_BuildAll.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "font/glyph_outlines.h"
#include "font/glyphs.h"
#include "meshes/mesh_setup.h"
#include "glyph_lookup.h"
#include "solid_checks.h"

using namespace font_test;

// Inserting each code into a set catches duplicates, since insert reports false on a repeat. The
// count check then shows that all 94 codes from 33 to 126 are present. Glyph_Find returns null for
// space and for 200.
TEST(GlyphTable, EveryPrintableCharacterButSpaceHasOneGlyph) {
    std::set<int> codes;
    for (const GlyphInfo& g : g_glyphTable) EXPECT_TRUE(codes.insert(g.code).second) << g.builder;
    for (int c = 33; c < 127; ++c) EXPECT_EQ(codes.count(c), 1u) << c;
    EXPECT_EQ(Glyph_Find(' '), nullptr);
    EXPECT_EQ(Glyph_Find(200), nullptr);
}

// Each builder writes into the entry's own arrays. Presetting the width to -1 makes a builder that
// never writes it fail. The tolerance is half a unit in the fourth decimal plus 1e-6 for float
// rounding, so a stated 0.8841 accepts 0.884049 to 0.884151.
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
    // The exact lowest and highest vertex y of the built mesh, compared within 1e-6 in the mesh
    // frame, where outline y is lowered by 0.5.
    double yLow, yHigh;
    // When set, an open point's x is measured from the glyph's left side, and the check subtracts
    // half the built width to reach the centred frame.
    bool fromLeft;
    // May be empty, as for '_' or '-', and then only the y range is checked.
    std::vector<std::pair<double, double>> open;
};

// The rows are built once, on the first call, as a function-local static. Order does not matter
// because lookups match by code.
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

// Linear scan by code that returns the first matching row. Null means the glyph has no stated
// expectation, and its y-range and opening checks are skipped.
const Expect* ExpectationOf(int code) {
    for (const Expect& e : Expectations())
        if (e.code == code) return &e;
    return nullptr;
}

// Eight spare vertices and indices past each array's declared count. A builder writing beyond its
// count alters one of them.
constexpr int kGuard = 8;
// Every index slot starts with this value; only the slots at M and beyond are checked for it.
constexpr uint16_t kGuardIndex = 0xBEEF;

// Sets every byte, padding included, to one pattern, so checks compare with memcmp rather than
// float equality. A vertex whose bytes still match was never written.
D3DVERTEX GuardVertex() {
    D3DVERTEX v;
    std::memset(&v, 0xA5, sizeof v);
    return v;
}

// Arrays one guard block longer than the glyph's counts, plus a width slot flanked by two guard
// floats.
struct Built {
    std::vector<D3DVERTEX> vertices;  // N, then guard words
    std::vector<uint16_t> indices;    // M, then guard words
    float width[3];                   // guard, slot, guard
};

// The width slot starts at -1 and its neighbours at 12345, so a missing write or a write to the
// wrong float shows. The build must return 0, but the arrays are returned either way.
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
        // Reaching here means some vertex differed from the guard, so vertexCount is at least 1
        // and v[0] is a built vertex.
        float xLow = v[0].x, xHigh = v[0].x, yLow = v[0].y, yHigh = v[0].y;
        for (int i = 0; i < g.vertexCount; ++i) {
            xLow = std::fmin(xLow, v[i].x);
            xHigh = std::fmax(xHigh, v[i].x);
            yLow = std::fmin(yLow, v[i].y);
            yHigh = std::fmax(yHigh, v[i].y);
            bool onLevel = false;
            // Every vertex must lie within 2e-5 of one of four depths. The lower-case tests put
            // the front cap at -0.170711 and the outline rings at -0.1 and 0.
            for (double z : {-0.170711, -0.1, 0.0, 0.070711})
                onLevel = onLevel || std::fabs(v[i].z - z) < 2e-5;
            EXPECT_TRUE(onLevel) << "vertex " << i << " z " << v[i].z;
        }
        // The left extent must equal -0.5 w rounded to float exactly, while the right one only
        // needs to be within 1e-6. With w 0.903892 the left must be the float nearest -0.451946.
        EXPECT_EQ(xLow, static_cast<float>(-0.5 * w));
        EXPECT_NEAR(xHigh, 0.5 * w, 1e-6);

        // An empty problem string means CheckSolid found nothing wrong with the triangle set.
        SolidReport s = CheckSolid(v, g.vertexCount, idx, g.indexCount);
        EXPECT_EQ(s.problem, "");

        // A second build into fresh guarded arrays must match byte for byte, so the output cannot
        // depend on earlier calls. The width is compared by bytes too, which also tells 0 from -0.
        Built again = BuildGuarded(g);
        EXPECT_TRUE(SameBytes(again.vertices.data(), v, sizeof(D3DVERTEX) * g.vertexCount));
        EXPECT_TRUE(SameBytes(again.indices.data(), idx, sizeof(uint16_t) * g.indexCount));
        EXPECT_TRUE(SameBytes(&again.width[1], &w, sizeof w));

        // Only glyphs with an outline get the coverage check; a null outline skips it.
        const GlyphOutline* outline = OutlineOf(g.code);
        double left = 0.0;
        // The backslash's caps fold over its crossed top edge (a sliver covered three times);
        // its own test checks what it covers.
        if (outline && g.code != '\\') {
            // This is the smallest x over every contour point. The x shift -left - 0.5 w passed to
            // CheckCoverage is the one that takes that x to -0.5 w, the mesh's left extent; for
            // example, left 0.1 and w 0.9 give -0.55. The -0.5 is the matching y shift.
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
                // For example, b (fromLeft, built width 0.903892 in the lower-case tests) turns
                // open point (0.54, 0.57) into (0.088054, 0.07): x less half the width, y less
                // 0.5.
                double bx = e->fromLeft ? x - 0.5 * w : x;
                Cover c = CoverAt(v, idx, g.indexCount, bx, y - 0.5);
                // An opening must be free of triangles in both counts that CoverAt returns.
                EXPECT_EQ(c.front, 0) << "(" << x << ", " << y << ")";
                EXPECT_EQ(c.back, 0) << "(" << x << ", " << y << ")";
            }
        }
    }
    // At least 94 glyphs must build real meshes, the number of printable codes 33 to 126 that the
    // first test requires.
    EXPECT_GE(real, 94);
}

namespace {

// FNV-1a over bytes.
uint64_t Fnv(const void* p, size_t n, uint64_t h = 1469598103934665603ull) {
    // Each byte is xor-ed in before multiplying by the 64-bit FNV prime. Passing an earlier result
    // as h continues one hash across several buffers, so vertices, indices and width chain into
    // one value.
    const auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

// The fingerprint of every glyph's arrays and width as its builder writes them.
struct GlyphPrint {
    int code;
    uint64_t hash;
};
// One hash per code, found by code, so row order does not matter. Because the hashes cover raw
// bytes, a change to any float bit, to vertex or index order, or to the vertex struct's layout
// changes them.
const GlyphPrint kGlyphPrints[] = {
    {65, 0x1bb1480168d955f8ull}, {66, 0x81952baf3ff3ca4eull}, {67, 0x091950cbc31f1ef5ull},
    {68, 0x219d83b494bdca29ull}, {69, 0x9ef584c4b550be2eull}, {70, 0x2e805263b4afb328ull},
    {71, 0x210a894bf6410ac4ull}, {72, 0x8ec95783562d1c0aull}, {73, 0xc8a23ce9ba76575cull},
    {74, 0xf25e436690969814ull}, {75, 0x4d1a87b189d29651ull}, {76, 0xed21f006856f1fadull},
    {77, 0x67ffa28995ab2a9aull}, {78, 0x32265c89372afc78ull}, {79, 0xf9890e0b2226d2b1ull},
    {80, 0x68bab151e8b88d24ull}, {81, 0xccf0225f50f1f305ull}, {82, 0x0f40bd072fb53552ull},
    {83, 0xc816d798aba96ee1ull}, {84, 0x1973ff28f8849741ull}, {85, 0x4bdfc582e0f7586eull},
    {86, 0xb028e4b40960d6bdull}, {87, 0xda6dd6f4bb151916ull}, {88, 0x9d2007a3854e4d9aull},
    {89, 0x981ef76b9d048e58ull}, {90, 0x5dbbcf35b1b3ec39ull}, {97, 0xbf76968ae79e0d63ull},
    {98, 0x384eaa5450023792ull}, {99, 0x185e8b6d3ba844d7ull}, {100, 0xe04106863e80a880ull},
    {101, 0x61019a97d81e9bdbull}, {102, 0x071147dd495e839dull}, {103, 0x2bad95c4725a86f3ull},
    {104, 0xa87d2daff4e3b7faull}, {105, 0xd4cb6cd77a60d991ull}, {106, 0x0e77ccc7ff7049ccull},
    {107, 0x309722212d2215cbull}, {108, 0x01570c8a1eba68caull}, {109, 0x232a23847ad510feull},
    {110, 0xc61997dbe40dbf72ull}, {111, 0xe6dec78829e78f89ull}, {112, 0x70a5eb08f8419fb2ull},
    {113, 0xd7abd3ec73c3d0caull}, {114, 0xb233727cf7c21c47ull}, {115, 0x79201eb9c2f9005eull},
    {116, 0x978a9de4bc6c35d0ull}, {117, 0x6ef897a690632a96ull}, {118, 0x5423efad2a91eb6cull},
    {119, 0x328dde043a28d049ull}, {120, 0x326d041d12cb91acull}, {121, 0x1ae8a2600f336945ull},
    {122, 0x36481c124f100d56ull}, {48, 0x9d07451f82d8f5f9ull}, {49, 0x371c6e23466877a5ull},
    {50, 0x671f8fb4c742b068ull}, {51, 0x4b438894a3e7c2abull}, {52, 0x3b30a69c7718ace1ull},
    {53, 0xdb43c5100439fa36ull}, {54, 0xf9c244bbdd97898dull}, {55, 0xe860b77813384855ull},
    {56, 0xc81753d87f784e33ull}, {57, 0xaf3b568ebeb40022ull}, {96, 0x49a0c33043b78bbbull},
    {126, 0x1374d857b6216c50ull}, {33, 0xd621de70defb2268ull}, {64, 0xe7922576a453701full},
    {35, 0x7ecb1223deae320bull}, {36, 0xeb03584038f75019ull}, {37, 0x2f10001e28013ef5ull},
    {94, 0x7f32402da9a13ae1ull}, {38, 0xa50ad28b2577e1d9ull}, {42, 0xbf2ddd0fcb98e9eeull},
    {40, 0x777cfdc42fadceecull}, {41, 0x8b3aeaf09266f182ull}, {95, 0xcd7190f7381e5939ull},
    {45, 0xbac564d7ad576441ull}, {43, 0x04f12d58a90d732aull}, {61, 0xa2425481908cd74cull},
    {123, 0x92306e4ea5a9db2eull}, {125, 0x9e8462a6530780ffull}, {91, 0x520e9cce22d1e144ull},
    {93, 0x7bdb5954c672dd59ull}, {124, 0xfdf71759422c8432ull}, {92, 0xcb281156d2473269ull},
    {58, 0x288a2ca07a599536ull}, {59, 0x271c55eef95e0f71ull}, {34, 0x0fe5a641fef76855ull},
    {39, 0x527efc440fbb7408ull}, {60, 0x799deefee67371afull}, {62, 0xd5371a3e7c2b8279ull},
    {44, 0xfdf555f8cd9f653eull}, {46, 0x8a950101ca4bd075ull}, {63, 0xcc703e2390475f59ull},
    {47, 0x1d76a7a415e57608ull},
};

}  // namespace

// The generator is free to change how it works but not what it makes: every glyph's vertices,
// indices and width, byte for byte.
TEST(GlyphTable, EveryGlyphKeepsItsBytes) {
    // Gathers each glyph's current fingerprint as a line in the same form as kGlyphPrints. The
    // whole table is printed when this test has any failure, so it can be copied from the output.
    std::string table;
    for (const GlyphInfo& g : g_glyphTable) {
        // These vectors are sized exactly to the counts with no guards, since the guarded test
        // already checks the bounds.
        std::vector<D3DVERTEX> v(static_cast<size_t>(g.vertexCount));
        std::vector<uint16_t> idx(static_cast<size_t>(g.indexCount));
        float width = 0.0f;
        ASSERT_EQ(g.build(v.data(), idx.data(), &width), 0) << g.builder;
        // The chaining order is vertices, then indices, then width; the stored hashes depend on
        // it.
        uint64_t h = Fnv(v.data(), v.size() * sizeof(D3DVERTEX));
        h = Fnv(idx.data(), idx.size() * sizeof(uint16_t), h);
        h = Fnv(&width, sizeof width, h);
        char line[64];
        // %016llx pads each hash to 16 hex digits like the stored rows, and 64 characters are
        // enough for the longest line.
        snprintf(line, sizeof line, "    {%d, 0x%016llxull},\n", g.code, static_cast<unsigned long long>(h));
        table += line;
        const GlyphPrint* print = nullptr;
        // There is no break, so if a code were listed twice the last row would be the one
        // compared.
        for (const GlyphPrint& p : kGlyphPrints)
            if (p.code == g.code) print = &p;
        // A glyph with no stored row fails rather than passing unchecked.
        if (!print) {
            ADD_FAILURE() << g.builder << " has no fingerprint";
            continue;
        }
        EXPECT_EQ(print->hash, h) << g.builder;
    }
    if (HasFailure()) printf("The fingerprints now:\n%s", table.c_str());

    // The game's own set-up builds the glyphs on several threads into their arrays: the same bytes.
    ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
    for (const GlyphInfo& g : g_glyphTable) {
        // Hashes in the same order as the first loop: vertices, indices, then width.
        uint64_t h = Fnv(g.vertices, static_cast<size_t>(g.vertexCount) * sizeof(D3DVERTEX));
        h = Fnv(g.indices, static_cast<size_t>(g.indexCount) * sizeof(uint16_t), h);
        h = Fnv(g.width, sizeof *g.width, h);
        // Every row with the code is compared; a glyph without a row was already reported above.
        for (const GlyphPrint& p : kGlyphPrints) {
            if (p.code != g.code) continue;
            EXPECT_EQ(p.hash, h) << g.builder << " as the set-up built it";
        }
    }
}
