/*
 * Appends flat-shaded triangles to caller-owned vertex and index arrays, with count_ as the one
 * write cursor shared by all calls; Quad and QuadBack only reorder corners before handing each
 * half to Triangle.
 */
#include "meshes/hand_built.h"

#include "shell/matrix.h"

void HandBuiltMesh::Triangle(const float* p0, const float* p1, const float* p2, TexCoord t0, TexCoord t1,
                             TexCoord t2) {
    const float corners[9] = {p0[0], p0[1], p0[2], p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]};
    float n[3];
    Geometry_FaceNormal(corners, n);
    const TexCoord tex[3] = {t0, t1, t2};
    for (int i = 0; i < 3; ++i) {
        vertices_[count_] = {corners[3 * i], corners[3 * i + 1], corners[3 * i + 2], n[0], n[1], n[2],
                             tex[i].u, tex[i].v};
        indices_[count_] = static_cast<uint16_t>(count_);
        ++count_;
    }
}

void HandBuiltMesh::Quad(const float* a, const float* b, const float* c, const float* d, TexCoord ta,
                         TexCoord tb, TexCoord tc, TexCoord td) {
    // A quad takes six slots: starting from count_ 0, slots 0 to 2 hold A, B, C and slots 3 to 5
    // hold C, D, A.
    Triangle(a, b, c, ta, tb, tc);
    Triangle(c, d, a, tc, td, ta);
}

void HandBuiltMesh::QuadBack(const float* a, const float* b, const float* c, const float* d, TexCoord ta,
                             TexCoord tb, TexCoord tc, TexCoord td) {
    // Reversing the corner order flips the normal Triangle computes and the side the face is seen
    // from.
    Triangle(c, b, a, tc, tb, ta);
    Triangle(a, d, c, ta, td, tc);
}
