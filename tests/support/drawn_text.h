// The 3D text lines of a traced frame, read back from the glyph draws: which characters were
// drawn, where each line starts, in which colour and at which size.
#pragma once
#include <string>
#include <vector>

#include "platform/gfx.h"

namespace sk_test {

struct DrawnLine {
    std::string text;  // the drawn characters; spaces draw nothing and do not appear
    float x, y, z;     // the first glyph's place
    float size;        // the first glyph's scale
    D3DCOLORVALUE diffuse;  // the first glyph's colour
    float alpha;       // the first glyph's diffuse alpha
};

// The character whose glyph mesh the draw used, or 0 when it drew no glyph.
char GlyphCharacter(const GfxTraceEntry& entry);

// Consecutive glyph draws at one height and depth that stand as one laid-out text places its
// glyphs (left to right, a glyph gap or some spaces apart) form one line.
std::vector<DrawnLine> DrawnLines(const std::vector<GfxTraceEntry>& trace);

// The first line reading exactly `text` (without spaces), or null.
const DrawnLine* FindLine(const std::vector<DrawnLine>& lines, const std::string& text);

// The texts of all lines, in drawing order.
std::vector<std::string> LineTexts(const std::vector<DrawnLine>& lines);

// The text without its spaces, as a drawn line reads.
std::string Unspaced(const std::string& text);

}  // namespace sk_test
