#include <gtest/gtest.h>

#include "font/glyphs.h"
#include "mesh_checks.h"
#include "meshes/craft_meshes.h"
#include "meshes/mesh_registry.h"
#include "meshes/mesh_setup.h"
#include "meshes/world_meshes.h"

namespace {

TEST(MeshSetUp, FromColdFillsEveryWidthSlotAndTheDependentMeshes) {
    Mesh_ClearAll();
    for (const GlyphInfo& g : g_glyphTable) *g.width = 0;
    ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
    // Every width slot, the apostrophe's too. The table states the widths to four decimals; a
    // built glyph stores its outline's own extent (the ampersand's 1.271719, say).
    for (const GlyphInfo& g : g_glyphTable) EXPECT_NEAR(*g.width, g.statedWidth, 0.5e-4 + 1e-6) << g.builder;
    // The readers of working tables ran after their writers.
    for (int i = 0; i < BALL_LOW_STRIP4_VERTEX_COUNT; ++i) EXPECT_NEAR(Length(Pos(g_ballLowStrip4Vertices[i])), 10.0, 1e-5);
    EXPECT_NEAR(g_interceptorFarVertices[3].y, 28.9f, 1e-4);
    EXPECT_EQ(g_interceptorPointCount, 52);
}

TEST(MeshSetUp, GlyphTableRunsThroughTheWidthSlotsInOrder) {
    // The set-up walks the glyph table; its order must give each group's slots 0, 1, 2, ...
    const float* groups[] = {g_glyphWidthUpper, g_glyphWidthLower, g_glyphWidthDigit, g_glyphWidthSymbols1,
                             g_glyphWidthSymbols2};
    const int sizes[] = {26, 26, 10, 15, 17};
    int row = 0;
    for (int g = 0; g < 5; ++g)
        for (int slot = 0; slot < sizes[g]; ++slot, ++row) EXPECT_EQ(g_glyphTable[row].width, groups[g] + slot) << row;
    EXPECT_EQ(row, GLYPH_COUNT);
}

}  // namespace
