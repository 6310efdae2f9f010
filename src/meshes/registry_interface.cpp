// Registry rows of the space dust, the page quad, the level meter and the countdown clock.
// Still stand-ins: the geometry promises are to be completed with the real builders.
#include "meshes/craft_meshes.h"
#include "meshes/mesh_registry.h"

namespace {
// Takes the row by value and returns it with standIn set; every row in this part passes through
// it.
MeshInfo StandIn(MeshInfo m) {
    m.standIn = true;
    return m;
}
}  // namespace

void MeshRegistry_AddInterface(std::vector<MeshInfo>& rows) {
    // The dust builder takes only vertices, so a captureless lambda adapts it to the two-pointer
    // build type and drops the index pointer. The row keeps indices null, so Mesh_ClearAll skips
    // its index clear and Mesh_Triangles returns no triangles for a point list.
    MeshInfo dust = StandIn(MeshInfo_Unindexed("Mesh_BuildSpaceDust", MeshForm::PointList, g_spaceDustVertices,
                                               [](D3DVERTEX* v, uint16_t*) { return Mesh_BuildSpaceDust(v); }));
    // This clears the default of true, since a second run of the dust builder draws further values
    // of the random sequence.
    dust.sameEveryRun = false;
    rows.push_back(dust);
    // The remaining rows are indexed lists whose counts come from their arrays, with the default
    // geometry promises.
    rows.push_back(
        StandIn(MeshInfo_List("Mesh_BuildPageQuad", g_pageQuadVertices, g_pageQuadIndices, Mesh_BuildPageQuad)));
    rows.push_back(StandIn(
        MeshInfo_List("Mesh_BuildMeterFrame", g_meterFrameVertices, g_meterFrameIndices, Mesh_BuildMeterFrame)));
    rows.push_back(
        StandIn(MeshInfo_List("Mesh_BuildMeterBar", g_meterBarVertices, g_meterBarIndices, Mesh_BuildMeterBar)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildClockBarTrack", g_clockBarTrackVertices, g_clockBarTrackIndices,
                                         Mesh_BuildClockBarTrack)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildClockTimeBar", g_clockTimeBarVertices, g_clockTimeBarIndices,
                                         Mesh_BuildClockTimeBar)));
    rows.push_back(
        StandIn(MeshInfo_List("Mesh_BuildClockFace", g_clockFaceVertices, g_clockFaceIndices, Mesh_BuildClockFace)));
    rows.push_back(
        StandIn(MeshInfo_List("Mesh_BuildClockRing", g_clockRingVertices, g_clockRingIndices, Mesh_BuildClockRing)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildClockPendulumRod", g_clockPendulumRodVertices,
                                         g_clockPendulumRodIndices, Mesh_BuildClockPendulumRod)));
    rows.push_back(StandIn(MeshInfo_List("Mesh_BuildClockPendulumBob", g_clockPendulumBobVertices,
                                         g_clockPendulumBobIndices, Mesh_BuildClockPendulumBob)));
}
