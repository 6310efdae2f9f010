// The table-driven way of the interface meshes: a mesh is held as constant rows of
// (x, y, z, nx, ny, nz, tu, tv) and a constant triangle list. Its builder writes the
// indices in table order, then every row as a vertex whose position passes through the
// mesh's own transform; normals and texture coordinates are copied unchanged.
#pragma once
#include <cstdint>

#include "platform/d3dtypes.h"

// The transform of a mesh that is a plain copy of its table.
inline void MeshTable_PlainCopy(D3DVERTEX&) {}

template <int N, int M, class Transform>
int MeshTable_Write(const float (&rows)[N][8], const uint16_t (&table)[M], D3DVERTEX* vertices, uint16_t* indices,
                    Transform transform) {
    for (int i = 0; i < M; ++i) indices[i] = table[i];
    for (int i = 0; i < N; ++i) {
        const float* r = rows[i];
        D3DVERTEX& v = vertices[i];
        v.x = r[0];
        v.y = r[1];
        v.z = r[2];
        transform(v);
        v.nx = r[3];
        v.ny = r[4];
        v.nz = r[5];
        v.tu = r[6];
        v.tv = r[7];
    }
    return 0;
}
