// Stand-ins until these glyphs have real geometry: each writes its width and leaves its
// arrays zeroed, so layout and the frame loop work before the meshes do.
#include "font/glyphs.h"

// At 1.8961, M is the widest capital in this file, just above W at 1.8937.
int Glyph_BuildUpperM(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.8961f;
    return 0;
}

int Glyph_BuildUpperN(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.4209f;
    return 0;
}

// O and Q share 1.5892.
int Glyph_BuildUpperO(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.5892f;
    return 0;
}

// At 0.9233, P is the narrowest capital in this file.
int Glyph_BuildUpperP(D3DVERTEX*, uint16_t*, float* width) {
    *width = 0.9233f;
    return 0;
}

int Glyph_BuildUpperQ(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.5892f;
    return 0;
}

int Glyph_BuildUpperR(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.1065f;
    return 0;
}

int Glyph_BuildUpperS(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.1411f;
    return 0;
}

int Glyph_BuildUpperT(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.2971f;
    return 0;
}

int Glyph_BuildUpperU(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.2897f;
    return 0;
}

// V's 1.3837 equals UpperA's width; X is slightly wider at 1.3862.
int Glyph_BuildUpperV(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.3837f;
    return 0;
}

int Glyph_BuildUpperW(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.8937f;
    return 0;
}

int Glyph_BuildUpperX(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.3862f;
    return 0;
}

int Glyph_BuildUpperY(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.2921f;
    return 0;
}

int Glyph_BuildUpperZ(D3DVERTEX*, uint16_t*, float* width) {
    *width = 1.2773f;
    return 0;
}
