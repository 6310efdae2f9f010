#include "shell/text3d.h"

#include <cstring>

#include "font/glyphs.h"

namespace {
// The second symbol group in the order of its width table; the apostrophe's slot (10) is skipped.
constexpr char kSymbols1[] = "`~!@#$%^&*()_-+";
constexpr char kSymbols2[] = "={}[]|\\:;\"'<>,.?/";
constexpr int kApostropheSlot = 10;
}  // namespace

bool Text3D_GlyphWidth(int c, double* width) {
    if (c == ' ') {
        *width = TEXT3D_SPACE_WIDTH;
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        *width = g_glyphWidthUpper[c - 'A'];
        return true;
    }
    if (c >= 'a' && c <= 'z') {
        *width = g_glyphWidthLower[c - 'a'];
        return true;
    }
    if (c >= '0' && c <= '9') {
        *width = g_glyphWidthDigit[c - '0'];
        return true;
    }
    if (c <= 0 || c > 127) return false;
    for (int i = 0; i < 15; ++i) {
        if (kSymbols1[i] == c) {
            *width = g_glyphWidthSymbols1[i];
            return true;
        }
    }
    for (int i = 0; i < 17; ++i) {
        if (i != kApostropheSlot && kSymbols2[i] == c) {
            *width = g_glyphWidthSymbols2[i];
            return true;
        }
    }
    return false;
}

Text3D::Text3D(const char* text, const double* position, double size, float hue, int alignment) : glyphs{} {
    SetText(text, position, size, hue, alignment);
}

void Text3D::SetText(const char* text, const double* position, double size, float hue, int alignment) {
    // Callers pass at most 79 characters; anything beyond the 80 records is cut off.
    const int n = static_cast<int>(strnlen(text, TEXT3D_MAX_GLYPHS));
    const double s = size;
    double pen = 0.0;
    double w;
    if (n > 0 && Text3D_GlyphWidth(static_cast<unsigned char>(text[0]), &w)) pen = s * (w + TEXT3D_GLYPH_GAP) / 2;
    for (int i = 0; i < n; ++i) {
        Text3DGlyph& g = glyphs[i];
        g.character = text[i];
        g.size = s;
        g.position[0] = position[0] + pen;
        g.position[1] = position[1];
        g.position[2] = position[2];
        g.rotation[0] = g.rotation[1] = g.rotation[2] = 0.0;
        g.hue = hue;
        if (Text3D_GlyphWidth(static_cast<unsigned char>(text[i]), &w)) pen += s * (w + TEXT3D_GLYPH_GAP) / 2;
        if (i + 1 < n && Text3D_GlyphWidth(static_cast<unsigned char>(text[i + 1]), &w))
            pen += s * (w + TEXT3D_GLYPH_GAP) / 2;
    }
    glyphs[0].count = n;
    // The trailing gap of the last box is not part of the text.
    const double total = pen - TEXT3D_GLYPH_GAP * s;
    double shift = 0.0;
    if (alignment == TEXT_ALIGN_CENTRE)
        shift = total / 2;
    else if (alignment == TEXT_ALIGN_RIGHT)
        shift = total;
    if (shift != 0.0)
        for (int i = 0; i < n; ++i) glyphs[i].position[0] -= shift;
}
