#include "drawn_text.h"

#include <cmath>

#include "font/glyphs.h"
#include "shell/text3d.h"

namespace sk_test {

namespace {
double GlyphWidth(char c) {
    for (const GlyphInfo& g : g_glyphTable)
        if (g.code == static_cast<unsigned char>(c)) return g.statedWidth;
    return 0.0;
}

// Whether glyph c at x stands where one laid-out text puts the glyph after prev at lastX: half of
// each glyph's box apart, plus the advance of any number of spaces. Two texts side by side on one
// row meet that only by chance, however close their columns stand.
bool FollowsInText(char prev, float lastX, char c, float x, float size) {
    const double adjacent = size * ((GlyphWidth(prev) + GlyphWidth(c)) / 2 + TEXT3D_GLYPH_GAP);
    const double space = size * (TEXT3D_SPACE_WIDTH + TEXT3D_GLYPH_GAP);
    const double spaces = (static_cast<double>(x) - lastX - adjacent) / space;
    const double whole = std::round(spaces);
    return whole >= 0 && std::fabs(spaces - whole) * space < 1e-3;
}
}  // namespace

char GlyphCharacter(const GfxTraceEntry& entry) {
    if (entry.kind != GfxTraceKind::Draw) return 0;
    for (const GlyphInfo& g : g_glyphTable)
        if (g.vertices == entry.vertices) return static_cast<char>(g.code);
    return 0;
}

std::vector<DrawnLine> DrawnLines(const std::vector<GfxTraceEntry>& trace) {
    std::vector<DrawnLine> lines;
    bool open = false;
    float lastX = 0.0f;
    char lastChar = 0;
    for (const GfxTraceEntry& e : trace) {
        if (e.kind != GfxTraceKind::Draw) continue;
        const char c = GlyphCharacter(e);
        if (!c) {
            open = false;
            continue;
        }
        const float x = e.world._41, y = e.world._42, z = e.world._43;
        const float size = std::sqrt(e.world._11 * e.world._11 + e.world._12 * e.world._12 + e.world._13 * e.world._13);
        if (open) {
            DrawnLine& l = lines.back();
            if (l.y == y && l.z == z && x > lastX && FollowsInText(lastChar, lastX, c, x, size)) {
                l.text += c;
                lastX = x;
                lastChar = c;
                continue;
            }
        }
        lines.push_back({std::string(1, c), x, y, z, size, e.material.diffuse, e.material.diffuse.a});
        lastX = x;
        lastChar = c;
        open = true;
    }
    return lines;
}

const DrawnLine* FindLine(const std::vector<DrawnLine>& lines, const std::string& text) {
    for (const DrawnLine& l : lines)
        if (l.text == text) return &l;
    return nullptr;
}

std::vector<std::string> LineTexts(const std::vector<DrawnLine>& lines) {
    std::vector<std::string> out;
    for (const DrawnLine& l : lines) out.push_back(l.text);
    return out;
}

std::string Unspaced(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

}  // namespace sk_test
