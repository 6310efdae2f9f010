#include <gtest/gtest.h>

#include <set>

#include "font/glyphs.h"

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
        EXPECT_FLOAT_EQ(*g.width, g.statedWidth) << g.builder;
    }
}
