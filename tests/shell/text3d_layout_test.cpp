#include <gtest/gtest.h>

#include <string>

#include "font/glyphs.h"
#include "shell/text3d.h"

namespace {
void fillWidths() {
    for (const GlyphInfo& g : g_glyphTable) *g.width = g.statedWidth;
}
double widthOf(char c) {
    double w = -1;
    EXPECT_TRUE(Text3D_GlyphWidth(c, &w)) << c;
    return w;
}
}  // namespace

TEST(Text3DLayout, WidthsComeFromTheFiveTablesAndTheSpace) {
    fillWidths();
    struct Case {
        char c;
        float expected;
    };
    const Case cases[] = {
        {'A', g_glyphWidthUpper[0]},       {'Z', g_glyphWidthUpper[25]},     {'a', g_glyphWidthLower[0]},
        {'z', g_glyphWidthLower[25]},      {'0', g_glyphWidthDigit[0]},      {'9', g_glyphWidthDigit[9]},
        {'`', g_glyphWidthSymbols1[0]},    {'+', g_glyphWidthSymbols1[14]},  {'=', g_glyphWidthSymbols2[0]},
        {'"', g_glyphWidthSymbols2[9]},    {'<', g_glyphWidthSymbols2[11]},  {'/', g_glyphWidthSymbols2[16]},
    };
    for (const Case& c : cases) EXPECT_EQ(widthOf(c.c), (double)c.expected) << c.c;
    EXPECT_EQ(widthOf(' '), 0.33126);
    double w = 0;
    for (int c : {(int)'\'', (int)'\n', 0x7F, 0xC4}) EXPECT_FALSE(Text3D_GlyphWidth(c, &w)) << c;
    // Every printable character but the apostrophe has a width.
    for (int c = 32; c < 127; ++c) EXPECT_EQ(Text3D_GlyphWidth(c, &w), c != '\'') << c;
}

TEST(Text3DLayout, PositionsAndAlignment) {
    fillWidths();
    const double wA = g_glyphWidthUpper[0], wB = g_glyphWidthUpper[1], wX = g_glyphWidthUpper[23];
    const double boxA = wA + 0.3, boxB = wB + 0.3, space = 0.33126 + 0.3;
    struct Case {
        const char* text;
        double size;
        int align;
        std::vector<double> x;  // expected centre of each record, relative to the position's x
    };
    const Case cases[] = {
        // Left: each centre in the middle of its box, the space a box of 0.63126.
        {"A B", 1.0, TEXT_ALIGN_LEFT, {boxA / 2, boxA + space / 2, boxA + space + boxB / 2}},
        {"A B", 2.0, TEXT_ALIGN_LEFT, {boxA, 2 * boxA + space, 2 * (boxA + space) + boxB}},
        // One glyph centred ends 0.15 size right of the position; right-aligned one gap left of it.
        {"X", 1.0, TEXT_ALIGN_CENTRE, {0.15}},
        {"X", 2.0, TEXT_ALIGN_CENTRE, {0.3}},
        {"X", 1.0, TEXT_ALIGN_RIGHT, {(wX + 0.3) / 2 - wX}},
        // Centre: the visible extent is centred on 0.15 size.
        {"AB", 1.0, TEXT_ALIGN_CENTRE, {boxA / 2 - (boxA + boxB - 0.3) / 2, boxA + boxB / 2 - (boxA + boxB - 0.3) / 2}},
        // The apostrophe sits where the next box begins and takes no room.
        {"A'B", 1.0, TEXT_ALIGN_LEFT, {boxA / 2, boxA, boxA + boxB / 2}},
        {"'A", 1.0, TEXT_ALIGN_LEFT, {0.0, boxA / 2}},
        // Any other alignment value acts as left.
        {"AB", 1.0, 7, {boxA / 2, boxA + boxB / 2}},
    };
    const double pos[3] = {10.0, -2.0, 20.0};
    for (const Case& c : cases) {
        Text3D t(c.text, pos, c.size, 3.5f, c.align);
        ASSERT_EQ(t.Count(), (int)c.x.size()) << c.text;
        for (size_t i = 0; i < c.x.size(); ++i) {
            const Text3DGlyph& g = t.glyphs[i];
            EXPECT_NEAR(g.position[0], 10.0 + c.x[i], 1e-9) << c.text << " #" << i << " align " << c.align;
            EXPECT_EQ(g.position[1], -2.0);
            EXPECT_EQ(g.position[2], 20.0);
            EXPECT_EQ(g.character, c.text[i]);
            EXPECT_EQ(g.size, c.size);
            EXPECT_EQ(g.hue, 3.5f);
            EXPECT_EQ(g.rotation[0], 0.0); EXPECT_EQ(g.rotation[1], 0.0); EXPECT_EQ(g.rotation[2], 0.0);
        }
    }
}

TEST(Text3DLayout, EmptyShorterAndOverlongTexts) {
    fillWidths();
    const double pos[3] = {0, 0, 0};
    Text3D t("", pos, 1.0, 0.0f, TEXT_ALIGN_CENTRE);
    EXPECT_EQ(t.Count(), 0);

    t.SetText("Hello", pos, 1.0, 0.0f, TEXT_ALIGN_LEFT);
    EXPECT_EQ(t.Count(), 5);
    const double oldSecond = t.glyphs[1].position[0];
    t.SetText("Hi", pos, 1.0, 2.0f, TEXT_ALIGN_LEFT);
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.glyphs[1].character, 'i');
    EXPECT_NE(t.glyphs[1].position[0], oldSecond);
    EXPECT_EQ(t.glyphs[0].hue, 2.0f);

    // More than 80 characters: the first 80 are laid out, nothing is written past the records.
    const std::string longText(200, 'W');
    t.SetText(longText.c_str(), pos, 0.5, 0.0f, TEXT_ALIGN_RIGHT);
    EXPECT_EQ(t.Count(), 80);
    const double box = 0.5 * (g_glyphWidthUpper['W' - 'A'] + 0.3);
    // Right-aligned: the last glyph's visible right edge ends 0.15 size right of x.
    EXPECT_NEAR(t.glyphs[79].position[0] + 0.5 * g_glyphWidthUpper['W' - 'A'] / 2, 0.075, 1e-9);
    EXPECT_NEAR(t.glyphs[1].position[0] - t.glyphs[0].position[0], box, 1e-9);
}
