// The way every hand-built part mesh is written: each triangle gets three vertices of its
// own carrying its face normal, and index slot k holds k. A quad A, B, C, D becomes the
// triangles (A, B, C) and (C, D, A); its back copy, for surfaces seen from both sides,
// (C, B, A) and (A, D, C).
#pragma once
#include <cstdint>

#include "platform/d3dtypes.h"

struct TexCoord {
    float u, v;
};

class HandBuiltMesh {
public:
    HandBuiltMesh(D3DVERTEX* vertices, uint16_t* indices) : vertices_(vertices), indices_(indices) {}

    // Corners in drawing order: the face is seen from the side where they run clockwise.
    void Triangle(const float* p0, const float* p1, const float* p2, TexCoord t0, TexCoord t1, TexCoord t2);
    void Quad(const float* a, const float* b, const float* c, const float* d, TexCoord ta, TexCoord tb,
              TexCoord tc, TexCoord td);
    // The same quad seen from the other side; each corner keeps its texture coordinates.
    void QuadBack(const float* a, const float* b, const float* c, const float* d, TexCoord ta, TexCoord tb,
                  TexCoord tc, TexCoord td);

    // Vertex (and index) slots written so far.
    int Count() const { return count_; }

private:
    D3DVERTEX* vertices_;
    uint16_t* indices_;
    int count_ = 0;
};
