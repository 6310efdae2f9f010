// Registry rows of the tow crane, the tow jaws, the guide arrow, the retriever, the
// dumpster and the checkpoint beacon. Still stand-ins: the geometry promises below are the
// ones known so far, to be completed with the real builders.
#include "meshes/mesh_registry.h"
#include "meshes/world_meshes.h"

namespace {
MeshInfo StandIn(MeshInfo m) {
    m.standIn = true;
    return m;
}
}  // namespace

void MeshRegistry_AddAuthored(std::vector<MeshInfo>& rows) {
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildCraneHalfA", g_craneHalfAVertices, g_craneHalfAIndices,
                                         Mesh_BuildCraneHalfA)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildCraneHalfB", g_craneHalfBVertices, g_craneHalfBIndices,
                                         Mesh_BuildCraneHalfB)));
    rows.push_back(
        StandIn(MeshInfo_List("Mesh_BuildTowJawA", g_towJawAVertices, g_towJawAIndices, Mesh_BuildTowJawA)));
    MeshInfo jawB = StandIn(MeshInfo_List("Mesh_BuildTowJawB", g_towJawBVertices, g_towJawBIndices, Mesh_BuildTowJawB));
    jawB.unusedVertices = {18, 19, 68, 69};
    rows.push_back(jawB);
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildGuideArrow", g_guideArrowVertices, g_guideArrowIndices,
                                         Mesh_BuildGuideArrow)));

    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildRetrieverTop", g_retrieverTopVertices, g_retrieverTopIndices,
                                         Mesh_BuildRetrieverTop)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildRetrieverSkirt", g_retrieverSkirtVertices,
                                         g_retrieverSkirtIndices, Mesh_BuildRetrieverSkirt)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildRetrieverMagnetA", g_retrieverMagnetAVertices,
                                         g_retrieverMagnetAIndices, Mesh_BuildRetrieverMagnetA)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildRetrieverMagnetB", g_retrieverMagnetBVertices,
                                         g_retrieverMagnetBIndices, Mesh_BuildRetrieverMagnetB)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildRetrieverMagnetC", g_retrieverMagnetCVertices,
                                         g_retrieverMagnetCIndices, Mesh_BuildRetrieverMagnetC)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildRetrieverFarTop", g_retrieverFarTopVertices,
                                         g_retrieverFarTopIndices, Mesh_BuildRetrieverFarTop)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildRetrieverFarSkirt", g_retrieverFarSkirtVertices,
                                         g_retrieverFarSkirtIndices, Mesh_BuildRetrieverFarSkirt)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildRetrieverFarMagnet", g_retrieverFarMagnetVertices,
                                         g_retrieverFarMagnetIndices, Mesh_BuildRetrieverFarMagnet)));

    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildDumpsterBody", g_dumpsterBodyVertices, g_dumpsterBodyIndices,
                                         Mesh_BuildDumpsterBody)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildDumpsterLid", g_dumpsterLidVertices, g_dumpsterLidIndices,
                                         Mesh_BuildDumpsterLid)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildDumpsterFarBody", g_dumpsterFarBodyVertices,
                                         g_dumpsterFarBodyIndices, Mesh_BuildDumpsterFarBody)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildDumpsterFarLid", g_dumpsterFarLidVertices,
                                         g_dumpsterFarLidIndices, Mesh_BuildDumpsterFarLid)));

    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildCheckpointBeacon", g_checkpointBeaconVertices,
                                         g_checkpointBeaconIndices, Mesh_BuildCheckpointBeacon)));
}
