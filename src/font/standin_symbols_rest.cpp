// Stand-ins until these glyphs have real geometry: each writes its width and leaves its
// arrays zeroed, so layout and the frame loop work before the meshes do.
#include "font/glyphs.h"

int Glyph_BuildAmpersand(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.2717f;
    return 0;
}

int Glyph_BuildAsterisk(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.7695f;
    return 0;
}

int Glyph_BuildLeftParen(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.6371f;
    return 0;
}

int Glyph_BuildRightParen(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.6396f;
    return 0;
}

// At 2.0163, the underscore is the widest glyph in this file, about 9.5 times the 0.2124 shared by
// the bar, colon, semicolon, apostrophe, comma and period.
int Glyph_BuildUnderscore(D3DVERTEX*, uint16_t*, float* width) {
    *width = 2.0163f;
    return 0;
}

// Minus and equals share 0.7320.
int Glyph_BuildMinus(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.7320f;
    return 0;
}

int Glyph_BuildPlus(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9219f;
    return 0;
}

int Glyph_BuildEquals(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.7320f;
    return 0;
}

// The braces share 0.6471. The parentheses (0.6371 and 0.6396) and the brackets (0.4272 and
// 0.4247) differ slightly between their left and right forms.
int Glyph_BuildLeftBrace(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.6471f;
    return 0;
}

int Glyph_BuildRightBrace(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.6471f;
    return 0;
}

int Glyph_BuildLeftBracket(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.4272f;
    return 0;
}

int Glyph_BuildRightBracket(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.4247f;
    return 0;
}

int Glyph_BuildBar(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.2124f;
    return 0;
}

int Glyph_BuildBackslash(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.0843f;
    return 0;
}

int Glyph_BuildColon(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.2124f;
    return 0;
}

int Glyph_BuildSemicolon(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.2124f;
    return 0;
}

int Glyph_BuildDoubleQuote(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.4997f;
    return 0;
}

int Glyph_BuildApostrophe(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.2124f;
    return 0;
}

// Less is 0.8945 and greater is 0.8944, and slash (1.0868) is close to backslash (1.0843).
int Glyph_BuildLess(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8945f;
    return 0;
}

int Glyph_BuildGreater(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8944f;
    return 0;
}

int Glyph_BuildComma(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.2124f;
    return 0;
}

int Glyph_BuildPeriod(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.2124f;
    return 0;
}

int Glyph_BuildQuestion(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8470f;
    return 0;
}

int Glyph_BuildSlash(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.0868f;
    return 0;
}
