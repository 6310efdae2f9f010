// The sky sphere: a closed shell seen from inside, 160000 wide and 200000 high around the
// world origin, built from constant tables in units of 200000.
#include "meshes/world_meshes.h"

#include "meshes/nebula_sphere_tables.inc"

int Mesh_BuildNebulaSphere(D3DVERTEX* vertices, uint16_t* indices) {
    for (int i = 0; i < NEBULA_SPHERE_INDEX_COUNT; ++i) indices[i] = kNebulaIndices[i];
    for (int i = 0; i < NEBULA_SPHERE_VERTEX_COUNT; ++i) {
        const float* r = kNebulaRows[i];
        D3DVERTEX& v = vertices[i];
        v.x = 200000.0f * r[0];
        v.y = 200000.0f * r[1];
        v.z = 200000.0f * r[2];
        v.nx = r[3];
        v.ny = r[4];
        v.nz = r[5];
        v.tu = r[6];
        v.tv = r[7];
    }
    return 0;
}
