/*
 * Builds the mesh table once, on the first call, in the order world, authored, craft, interface,
 * and never changes it afterwards, so pointers into it stay valid. The other functions walk that
 * table to find a row by builder name, to expand a row into vertex-slot triangles, and to zero
 * every array and shared point table.
 */
#include "meshes/mesh_registry.h"

#include <cstring>

#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"

const std::vector<MeshInfo>& Mesh_Registry() {
    static const std::vector<MeshInfo> rows = [] {
        std::vector<MeshInfo> r;
        MeshRegistry_AddWorld(r);
        MeshRegistry_AddAuthored(r);
        MeshRegistry_AddCraft(r);
        MeshRegistry_AddInterface(r);
        return r;
    }();
    return rows;
}

const MeshInfo* Mesh_FindInRegistry(const char* builder) {
    for (const MeshInfo& m : Mesh_Registry())
        if (std::strcmp(m.builder, builder) == 0) return &m;
    return nullptr;
}

std::vector<std::array<int, 3>> Mesh_Triangles(const MeshInfo& mesh) {
    std::vector<std::array<int, 3>> tris;
    if (mesh.form == MeshForm::TriangleList) {
        // Only whole triples count: a filledIndexCount of 7 gives triangles starting at 0 and 3,
        // and index 6 is left out.
        for (int i = 0; i + 2 < mesh.filledIndexCount; i += 3)
            tris.push_back({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
    } else if (mesh.form == MeshForm::TriangleStrip) {
        for (int k = 0; k + 2 < mesh.vertexCount; ++k) {
            // Odd triangles swap their last two slots so every triangle keeps the same facing: 5
            // vertices give (0,1,2), (1,3,2), (2,3,4), and point lists give no triangles.
            if (k % 2 == 0)
                tris.push_back({k, k + 1, k + 2});
            else
                tris.push_back({k, k + 2, k + 1});
        }
    }
    return tris;
}

void Mesh_ClearAll() {
    for (const MeshInfo& m : Mesh_Registry()) {
        std::memset(m.vertices, 0, sizeof(D3DVERTEX) * m.vertexCount);
        if (m.indices) std::memset(m.indices, 0, sizeof(uint16_t) * m.indexCount);
    }
    std::memset(g_ballDirections, 0, sizeof g_ballDirections);
    std::memset(g_craftHullPoints, 0, sizeof g_craftHullPoints);
    std::memset(g_craftPartPoints, 0, sizeof g_craftPartPoints);
    std::memset(g_interceptorPoints, 0, sizeof g_interceptorPoints);
    std::memset(g_interceptorPartPoints, 0, sizeof g_interceptorPartPoints);
}
