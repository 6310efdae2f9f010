// Registry rows of the tetrahedra and the parts of the player craft and the interceptor.
// Still stand-ins: the geometry promises are to be completed with the real builders.
#include "meshes/craft_meshes.h"
#include "meshes/mesh_registry.h"

namespace {
MeshInfo StandIn(MeshInfo m) {
    m.standIn = true;
    return m;
}
}  // namespace

void MeshRegistry_AddCraft(std::vector<MeshInfo>& rows) {
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildTetrahedron", g_tetrahedronVertices, g_tetrahedronIndices,
                                         Mesh_BuildTetrahedron)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildTetraSides", g_tetraSidesVertices, g_tetraSidesIndices,
                                         Mesh_BuildTetraSides)));
    rows.push_back(StandIn(
        MeshInfo_List("Mesh_BuildTetraBase", g_tetraBaseVertices, g_tetraBaseIndices, Mesh_BuildTetraBase)));

    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildCraftBarrel", g_craftBarrelVertices, g_craftBarrelIndices,
                                         Mesh_BuildCraftBarrel)));
    rows.push_back(StandIn(
        MeshInfo_List("Mesh_BuildCraftBase", g_craftBaseVertices, g_craftBaseIndices, Mesh_BuildCraftBase)));
    rows.push_back(StandIn(
        MeshInfo_List("Mesh_BuildCraftArms", g_craftArmsVertices, g_craftArmsIndices, Mesh_BuildCraftArms)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildCraftEngines", g_craftEnginesVertices, g_craftEnginesIndices,
                                         Mesh_BuildCraftEngines)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildCraftNozzles", g_craftNozzlesVertices, g_craftNozzlesIndices,
                                         Mesh_BuildCraftNozzles)));

    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildInterceptorSocket", g_interceptorSocketVertices,
                                         g_interceptorSocketIndices, Mesh_BuildInterceptorSocket)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildInterceptorBarrel", g_interceptorBarrelVertices,
                                         g_interceptorBarrelIndices, Mesh_BuildInterceptorBarrel)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildInterceptorBase", g_interceptorBaseVertices,
                                         g_interceptorBaseIndices, Mesh_BuildInterceptorBase)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildInterceptorArms", g_interceptorArmsVertices,
                                         g_interceptorArmsIndices, Mesh_BuildInterceptorArms)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildInterceptorMount", g_interceptorMountVertices,
                                         g_interceptorMountIndices, Mesh_BuildInterceptorMount)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildInterceptorEngines", g_interceptorEnginesVertices,
                                         g_interceptorEnginesIndices, Mesh_BuildInterceptorEngines)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildInterceptorNozzles", g_interceptorNozzlesVertices,
                                         g_interceptorNozzlesIndices, Mesh_BuildInterceptorNozzles)));
}
