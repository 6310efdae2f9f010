// The digits and the symbols ` ~ ! @ # $ % ^ drawn through the render environment on the offscreen GL
// driver, lit from the front as the 3D text lights them, and read back, together with a score line
// spaced as the 3D text spaces strings (each glyph takes its width + 0.3, times the size). Each glyph
// shows its lit face, its counters and openings show the background, and in the score line the gap
// between neighbouring digits stays clear. The frame is saved for a person to look at
// (/tmp/sk_glyphs_digits_symbols.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "glyph_render.h"

using namespace font_test;
using sk_test::Rgb;

TEST(GlyphScreenshot, DigitsAndSymbolsReadAsThemselves) {
    for (const GlyphInfo& g : g_glyphTable) g.build(g.vertices, g.indices, g.width);
    sk_test::GlDisplay gl{1024};
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();

    std::vector<PlacedGlyph> digits = LayOutLine("0123456789", 4.0, 1.0);
    std::vector<PlacedGlyph> symbols = LayOutLine("`~!@#$%^", 1.1, 1.0);
    std::vector<PlacedGlyph> score = LayOutLine("score 1234567890", -2.0, 0.7);
    std::vector<PlacedGlyph> ones = LayOutLine("1111 4444", -4.8, 0.8);
    std::vector<PlacedGlyph> all;
    for (const auto* line : {&digits, &symbols, &score, &ones})
        all.insert(all.end(), line->begin(), line->end());
    Image img = DrawGlyphs(gl, all);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_digits_symbols.png", img));

    // A point in a counter or opening of each glyph (x from the glyph's middle, y above the
    // baseline), where the background shows; and the face is lit. (The notches of the ~ are too
    // shallow to see into past the walls of a glyph seen off-axis; the glyph table test covers them.)
    const struct {
        char c;
        float x, y;
    } open[] = {{'0', 0.0f, 0.88f},  {'1', 0.15f, 1.2f},  {'2', -0.2f, 1.27f}, {'3', -0.2f, 0.5f},
                {'4', -0.1f, 1.17f}, {'5', -0.2f, 0.5f},  {'6', 0.1f, 0.5f},   {'7', -0.2f, 0.9f},
                {'8', 0.1f, 0.5f},   {'9', 0.0f, 1.27f},  {'`', 0.15f, 1.55f}, {'~', NAN, NAN},
                {'!', 0.0f, 0.33f},  {'@', 0.09f, 0.35f}, {'#', 0.0f, 0.89f},  {'$', -0.25f, 1.27f},
                {'%', 0.45f, 0.43f}, {'^', 0.0f, 1.3f}};
    for (const auto* line : {&digits, &symbols}) {
        for (const PlacedGlyph& p : *line) {
            SCOPED_TRACE(static_cast<char>(p.glyph->code));
            const auto* o = std::find_if(std::begin(open), std::end(open),
                                         [&](const auto& e) { return e.c == p.glyph->code; });
            ASSERT_NE(o, std::end(open));
            if (!std::isnan(o->x)) {
                EXPECT_EQ(PixelOf(dev, img, p.world, o->x, o->y - 0.5f, 0), kBackgroundRgb);
            }
            D3DVECTOR mid = FaceMiddle(*p.glyph);
            Rgb face = PixelOf(dev, img, p.world, mid.x, mid.y, mid.z);
            EXPECT_GT(face.r, 150);
            EXPECT_GT(face.g, 120);
        }
    }

    // Spaced by their widths, neighbouring digits of a score never touch: the middle of each gap,
    // looked at through the middle of the glyphs' depth (where a sight line from off-axis strays
    // least within the slab), shows the background all the way up the line.
    for (const auto* line : {&score, &ones}) {
        for (size_t i = 0; i + 1 < line->size(); ++i) {
            const PlacedGlyph& a = (*line)[i];
            const PlacedGlyph& b = (*line)[i + 1];
            if (!a.glyph || !b.glyph || a.glyph->code < '0' || a.glyph->code > '9' || b.glyph->code < '0' ||
                b.glyph->code > '9')
                continue;
            SCOPED_TRACE(std::string(1, static_cast<char>(a.glyph->code)) + static_cast<char>(b.glyph->code));
            double gapX = (a.x + 0.5 * a.size * *a.glyph->width + b.x - 0.5 * b.size * *b.glyph->width) / 2;
            D3DMATRIX at = a.world;
            at._41 = static_cast<float>(gapX);
            for (float y = -0.45f; y < 1.25f; y += 0.1f)
                EXPECT_EQ(PixelOf(dev, img, at, 0, y, -0.05f), kBackgroundRgb) << y;
        }
    }
    // Four ones take less room than four fours.
    EXPECT_LT(ones[3].x - ones[0].x, ones[8].x - ones[5].x);
}
