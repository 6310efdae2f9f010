// The regular tetrahedron of circumradius 20 about the origin, apex up: once with four
// shared, smoothly lit corners for distant objects, and once as flat-lit sides and base
// for the fragments of a destroyed ship.
#include <cmath>

#include "meshes/craft_meshes.h"
#include "meshes/hand_built.h"

namespace {

struct Tetra {
    float a[3], b1[3], b2[3], b3[3];
};

Tetra ReferenceTetra() {
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
    const float baseY = static_cast<float>(-20.0 / 3.0);
    const float front = static_cast<float>(20.0 * r2 * 2.0 / 3.0);
    const float side = static_cast<float>(20.0 * r2 / r3);
    const float back = static_cast<float>(-20.0 * r2 / 3.0);
    return {{0.0f, 20.0f, 0.0f}, {0.0f, baseY, front}, {side, baseY, back}, {-side, baseY, back}};
}

// Texture corners of the flat-lit faces; the base corners lie outside 0..1 and repeat.
const float kHalfRoot3 = static_cast<float>(std::sqrt(3.0) / 2.0);
const TexCoord kTexA{0.01f, 0.01f};
const TexCoord kTexB1{0.99f, 0.01f};
const TexCoord kTexB2{0.5f, kHalfRoot3};
const TexCoord kTexB3{0.5f, -kHalfRoot3};

}  // namespace

int Mesh_BuildTetrahedron(D3DVERTEX* vertices, uint16_t* indices) {
    const Tetra t = ReferenceTetra();
    const float* corners[4] = {t.a, t.b1, t.b2, t.b3};
    const TexCoord tex[4] = {{0.01f, 0.01f}, {0.99f, 0.01f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    for (int i = 0; i < 4; ++i) {
        const float* p = corners[i];
        // The normal is the direction from the centre: the position over the radius.
        vertices[i] = {p[0], p[1], p[2], p[0] / 20.0f, p[1] / 20.0f, p[2] / 20.0f, tex[i].u, tex[i].v};
    }
    const uint16_t faces[TETRAHEDRON_INDEX_COUNT] = {0, 1, 2, 0, 3, 1, 0, 2, 3, 3, 2, 1};
    for (int i = 0; i < TETRAHEDRON_INDEX_COUNT; ++i) indices[i] = faces[i];
    return 0;
}

int Mesh_BuildTetraSides(D3DVERTEX* vertices, uint16_t* indices) {
    const Tetra t = ReferenceTetra();
    HandBuiltMesh mesh(vertices, indices);
    mesh.Triangle(t.a, t.b1, t.b2, kTexA, kTexB1, kTexB2);
    mesh.Triangle(t.a, t.b3, t.b1, kTexA, kTexB3, kTexB1);
    mesh.Triangle(t.a, t.b2, t.b3, kTexA, kTexB2, kTexB3);
    return 0;
}

int Mesh_BuildTetraBase(D3DVERTEX* vertices, uint16_t* indices) {
    const Tetra t = ReferenceTetra();
    HandBuiltMesh mesh(vertices, indices);
    mesh.Triangle(t.b3, t.b2, t.b1, kTexB3, kTexB2, kTexB1);
    return 0;
}
