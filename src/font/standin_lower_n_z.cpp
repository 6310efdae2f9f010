// Stand-ins until these glyphs have real geometry: each writes its width and leaves its
// arrays zeroed, so layout and the frame loop work before the meshes do.
#include "font/glyphs.h"

int Glyph_BuildLowerN(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8323f;
    return 0;
}

int Glyph_BuildLowerO(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.0348f;
    return 0;
}

int Glyph_BuildLowerP(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9039f;
    return 0;
}

int Glyph_BuildLowerQ(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.0842f;
    return 0;
}

int Glyph_BuildLowerR(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.7014f;
    return 0;
}

int Glyph_BuildLowerS(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8175f;
    return 0;
}

int Glyph_BuildLowerT(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.6816f;
    return 0;
}

int Glyph_BuildLowerU(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8175f;
    return 0;
}

int Glyph_BuildLowerV(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9039f;
    return 0;
}

int Glyph_BuildLowerW(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.4447f;
    return 0;
}

int Glyph_BuildLowerX(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8125f;
    return 0;
}

int Glyph_BuildLowerY(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9039f;
    return 0;
}

int Glyph_BuildLowerZ(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9039f;
    return 0;
}
