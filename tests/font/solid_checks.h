// Checks shared by the generator and glyph tests: is a triangle list a closed, outward,
// smoothly shaded solid, and what does it cover seen from the front.
#pragma once
#include <cstdint>
#include <string>

#include "platform/d3dtypes.h"

struct SolidReport {
    std::string problem;  // empty when the mesh passes
    double volume = 0.0;
    int zeroArea = 0;  // triangles of zero area
};

// Every index in range and every vertex used; unit normals, one per position; every directed
// edge (by position) met by exactly one reverse edge; positive enclosed volume; with facing set,
// also that each triangle of non-zero area faces the way its corners' normals lean.
SolidReport CheckSolid(const D3DVERTEX* v, int vertexCount, const uint16_t* idx, int indexCount,
                       bool facing = false);

// Seen from the front (looking along +z): how many triangles facing the viewer (-z) and how many
// facing away (+z) cover the point (x, y). Points on a projected edge are reported as -1.
struct Cover {
    int front = 0;
    int back = 0;
};
Cover CoverAt(const D3DVERTEX* v, const uint16_t* idx, int indexCount, double x, double y);

struct GlyphOutline;

// Samples a grid over the outline's box (steps across, steps up) in raw outline coordinates:
// every sample inside the outline (even-odd over all contours) must be covered once from the
// front and once from the back, every sample outside not at all. Samples on a projected edge are
// skipped. Returns a description of the first failures, empty when all agree.
std::string CheckCoverage(const D3DVERTEX* v, const uint16_t* idx, int indexCount, const GlyphOutline& g,
                          int steps, double dx = 0.0, double dy = 0.0);
