// Stand-ins until these glyphs have real geometry: each writes its width and leaves its
// arrays zeroed, so layout and the frame loop work before the meshes do.
#include "font/glyphs.h"

int Glyph_BuildLowerA(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8841f;
    return 0;
}

int Glyph_BuildLowerB(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9039f;
    return 0;
}

int Glyph_BuildLowerC(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8175f;
    return 0;
}

int Glyph_BuildLowerD(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9039f;
    return 0;
}

int Glyph_BuildLowerE(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9360f;
    return 0;
}

int Glyph_BuildLowerF(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.7236f;
    return 0;
}

int Glyph_BuildLowerG(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9409f;
    return 0;
}

int Glyph_BuildLowerH(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9039f;
    return 0;
}

int Glyph_BuildLowerI(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.3606f;
    return 0;
}

int Glyph_BuildLowerJ(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.3606f;
    return 0;
}

int Glyph_BuildLowerK(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9483f;
    return 0;
}

int Glyph_BuildLowerL(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.3606f;
    return 0;
}

int Glyph_BuildLowerM(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.4447f;
    return 0;
}
