// Stand-ins until these glyphs have real geometry: each writes its width and leaves its
// arrays zeroed, so layout and the frame loop work before the meshes do.
#include "font/glyphs.h"

int Glyph_BuildUpperA(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.3837f;
    return 0;
}

int Glyph_BuildUpperB(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.0471f;
    return 0;
}

int Glyph_BuildUpperC(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.3070f;
    return 0;
}

int Glyph_BuildUpperD(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.3070f;
    return 0;
}

int Glyph_BuildUpperE(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8590f;
    return 0;
}

int Glyph_BuildUpperF(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8317f;
    return 0;
}

int Glyph_BuildUpperG(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.3070f;
    return 0;
}

int Glyph_BuildUpperH(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.2600f;
    return 0;
}

int Glyph_BuildUpperI(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.4208f;
    return 0;
}

int Glyph_BuildUpperJ(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.5768f;
    return 0;
}

int Glyph_BuildUpperK(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.1486f;
    return 0;
}

int Glyph_BuildUpperL(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.8986f;
    return 0;
}
