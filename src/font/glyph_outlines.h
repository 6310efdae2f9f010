// The outlines from which the glyph builders make their meshes, by character code: for tests and
// tools that check a mesh against the outline it came from. Each group of glyphs adds its table.
#pragma once
#include "font/glyph_generator.h"

struct GlyphOutlineEntry {
    int code;
    const GlyphOutline* outline;
};

extern const GlyphOutlineEntry g_glyphOutlinesUpperAToL[12];
extern const GlyphOutlineEntry g_glyphOutlinesLowerAToM[13];
extern const GlyphOutlineEntry g_glyphOutlinesUpperMToZ[14];
// & * ( ) _ - + = { } [ ] | \ : ; " ' < > , . ? /
extern const GlyphOutlineEntry g_glyphOutlinesSymbolsRest[24];
extern const GlyphOutlineEntry g_glyphOutlinesDigits[10];
extern const GlyphOutlineEntry g_glyphOutlinesSymbolsFirst[8];
extern const GlyphOutlineEntry g_glyphOutlinesLowerNToZ[13];

// The small letters' constants (g_glyphFamilySmall) with the band split n to z use.
extern const GlyphFamily g_glyphFamilySmallNZ;
