/*
 * Finds glyph outlines by character code across the outline groups, generates or builds glyphs
 * with test expectations attached, and reads a generated mesh's triangle order as runs. OutlineOf
 * does the search and OutlineFor adds a failure when it finds nothing. Generated writes every
 * outline into one static mesh, so the mesh a call returns is overwritten by the next call.
 */
#include "glyph_lookup.h"

#include <gtest/gtest.h>

namespace font_test {

const GlyphOutline* OutlineOf(int code) {
    struct Group {
        const GlyphOutlineEntry* entries;
        int count;
    };
    const Group groups[] = {
        {g_glyphOutlinesUpperAToL, 12},
        {g_glyphOutlinesLowerAToM, 13},
        {g_glyphOutlinesUpperMToZ, 14},
        {g_glyphOutlinesSymbolsRest, 24},
        {g_glyphOutlinesDigits, 10},
        {g_glyphOutlinesSymbolsFirst, 8},
        {g_glyphOutlinesLowerNToZ, 13},
    };
    // Groups are scanned in the listed order with hand-kept counts, and the first entry whose code
    // matches wins, so a code listed in two groups resolves to the earlier group.
    for (const Group& gr : groups)
        for (int i = 0; i < gr.count; ++i)
            if (gr.entries[i].code == code) return gr.entries[i].outline;
    return nullptr;
}

const GlyphOutline& OutlineFor(int code) {
    const GlyphOutline* g = OutlineOf(code);
    if (g) return *g;
    ADD_FAILURE() << "no outline for " << code;
    return *g_glyphOutlinesUpperAToL[0].outline;
}

GlyphMesh& Generated(const GlyphOutline& g, int code) {
    // Shared by every call, so a reference kept from an earlier call then shows the newer glyph.
    static GlyphMesh mesh;
    EXPECT_EQ(Glyph_Generate(g, &mesh), 0) << static_cast<char>(code);
    return mesh;
}

const GlyphInfo& BuiltGlyph(int code) {
    const GlyphInfo* g = Glyph_Find(code);
    EXPECT_NE(g, nullptr) << static_cast<char>(code);
    EXPECT_EQ(g->build(g->vertices, g->indices, g->width), 0);
    return *g;
}

std::vector<Stretch> Stretches(const GlyphMesh& m) {
    std::vector<Stretch> runs;
    for (int t = 0; t < m.indexCount / 3; ++t) {
        auto s = static_cast<GlyphSection>(m.section[t]);
        // Cap triangles get contour -1 and the others take the contour of their first vertex.
        int contour = (s == GLYPH_FRONT_CAP || s == GLYPH_BACK_CAP) ? -1 : m.info[m.indices[3 * t]].contour;
        // A triangle joins the last run only when both its section and its contour match;
        // otherwise it starts a run of one.
        if (!runs.empty() && runs.back().section == s && runs.back().contour == contour)
            ++runs.back().triangles;
        else
            runs.push_back({s, contour, 1});
    }
    return runs;
}

}  // namespace font_test
