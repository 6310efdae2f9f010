// Stand-ins until these glyphs have real geometry: each writes its width and leaves its
// arrays zeroed, so layout and the frame loop work before the meshes do.
#include "font/glyphs.h"

// width is written without a null check, so it must point to writable storage; the unnamed vertex
// and index pointers are never read or written, so they may be null here.
int Glyph_BuildDigit0(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9409f;
    // Every function in this file returns 0, whatever width it wrote.
    return 0;
}

int Glyph_BuildDigit1(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.4198f;
    return 0;
}

int Glyph_BuildDigit2(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9780f;
    return 0;
}

int Glyph_BuildDigit3(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8150f;
    return 0;
}

int Glyph_BuildDigit4(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.0471f;
    return 0;
}

int Glyph_BuildDigit5(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8965f;
    return 0;
}

int Glyph_BuildDigit6(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9459f;
    return 0;
}

int Glyph_BuildDigit7(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8817f;
    return 0;
}

// Digits 0, 8 and 9 all report the same width, 0.9409, while 6 differs from them by only 0.0050.
int Glyph_BuildDigit8(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9409f;
    return 0;
}

int Glyph_BuildDigit9(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9409f;
    return 0;
}

// At 0.3773, backquote is the narrowest width in this file, just below digit 1 at 0.4198.
int Glyph_BuildBackquote(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.3773f;
    return 0;
}

int Glyph_BuildTilde(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.6971f;
    return 0;
}

int Glyph_BuildExclamation(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.4247f;
    return 0;
}

int Glyph_BuildAt(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.4641f;
    return 0;
}

// At 2.1937, hash is the widest entry here, about 5.2 times digit 1's 0.4198.
int Glyph_BuildHash(D3DVERTEX*, uint16_t*, float* width) {
    *width = 2.1937f;
    return 0;
}

int Glyph_BuildDollar(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.1518f;
    return 0;
}

int Glyph_BuildPercent(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.4816f;
    return 0;
}

// Caret returns 0 like the rest, so width is the only result that varies between these functions.
int Glyph_BuildCaret(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.5696f;
    return 0;
}
