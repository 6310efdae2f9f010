// Registry rows of the space dust, the page quad, the level meter and the countdown clock.
#include "meshes/craft_meshes.h"
#include "meshes/mesh_registry.h"

namespace {
void Bounds(MeshInfo& m, float x0, float y0, float z0, float x1, float y1, float z1) {
    m.hasBounds = true;
    m.lo = {x0, y0, z0};
    m.hi = {x1, y1, z1};
}
void Unused(MeshInfo& m, int first, int last) {
    for (int s = first; s <= last; ++s) m.unusedVertices.push_back(s);
}
}  // namespace

void MeshRegistry_AddInterface(std::vector<MeshInfo>& rows) {
    // Each set-up draws new points from the program's one random sequence.
    MeshInfo dust = MeshInfo_Unindexed("Mesh_BuildSpaceDust", MeshForm::PointList, g_spaceDustVertices,
                                       [](D3DVERTEX* v, uint16_t*) { return Mesh_BuildSpaceDust(v); });
    dust.sameEveryRun = false;
    Bounds(dust, -50000, -50000, -50000, 50000, 50000, 50000);
    rows.push_back(dust);

    MeshInfo page = MeshInfo_List("Mesh_BuildPageQuad", g_pageQuadVertices, g_pageQuadIndices, Mesh_BuildPageQuad);
    Bounds(page, -750, -562.5f, 0, 750, 562.5f, 0);
    rows.push_back(page);

    // Closed: the window's rims, end walls and back wall seal the capsule's cut.
    MeshInfo frame = MeshInfo_List("Mesh_BuildMeterFrame", g_meterFrameVertices, g_meterFrameIndices,
                                   Mesh_BuildMeterFrame);
    Unused(frame, 166, 181);
    frame.closed = true;
    Bounds(frame, -0.25f, -0.25f, -0.25f, 6.25f, 0.25f, 0.25f);
    rows.push_back(frame);

    MeshInfo bar = MeshInfo_List("Mesh_BuildMeterBar", g_meterBarVertices, g_meterBarIndices, Mesh_BuildMeterBar);
    bar.closed = true;
    Bounds(bar, 0, -0.175f, -0.175f, 6, 0.175f, 0.175f);
    rows.push_back(bar);

    MeshInfo track = MeshInfo_List("Mesh_BuildClockBarTrack", g_clockBarTrackVertices, g_clockBarTrackIndices,
                                   Mesh_BuildClockBarTrack);
    track.unusedVertices = {2, 5, 8, 12, 13, 14, 20, 21, 37, 38};
    Bounds(track, -0.125f, -0.375f, -0.125f, 8.125f, 0.375f, 0.25033f);
    rows.push_back(track);

    MeshInfo timeBar = MeshInfo_List("Mesh_BuildClockTimeBar", g_clockTimeBarVertices, g_clockTimeBarIndices,
                                     Mesh_BuildClockTimeBar);
    Unused(timeBar, 9, 15);
    Bounds(timeBar, 0, -0.2f, -0.325f, 8.75f, 0.2f, 0.075f);
    rows.push_back(timeBar);

    // The front cap's normals are (0, 0, 0.25), against its winding: the face's own test
    // checks the winding of the side and the cap apart.
    MeshInfo face = MeshInfo_List("Mesh_BuildClockFace", g_clockFaceVertices, g_clockFaceIndices, Mesh_BuildClockFace);
    face.normalMin = 0.25f;
    face.winding = 0;
    Bounds(face, -0.96592583f, -0.96592583f, -0.4f, 0.96592583f, 0.96592583f, 0.4f);
    rows.push_back(face);

    MeshInfo ring = MeshInfo_List("Mesh_BuildClockRing", g_clockRingVertices, g_clockRingIndices, Mesh_BuildClockRing);
    Bounds(ring, -0.9f, -0.9f, -0.5f, 0.9f, 0.9f, -0.35f);
    rows.push_back(ring);

    MeshInfo rod = MeshInfo_List("Mesh_BuildClockPendulumRod", g_clockPendulumRodVertices, g_clockPendulumRodIndices,
                                 Mesh_BuildClockPendulumRod);
    Bounds(rod, -0.08660254f, -3, -0.1f, 0.08660254f, 0, 0.05f);
    rows.push_back(rod);

    MeshInfo bob = MeshInfo_List("Mesh_BuildClockPendulumBob", g_clockPendulumBobVertices, g_clockPendulumBobIndices,
                                 Mesh_BuildClockPendulumBob);
    bob.unusedVertices = {5};
    Bounds(bob, -0.5f, -3.5f, -0.25f, 0.5f, -2.5f, 0);
    rows.push_back(bob);
}
