// Registry rows of the tow crane, the tow jaws, the guide arrow, the retriever, the
// dumpster and the checkpoint beacon.
#include "meshes/mesh_registry.h"
#include "meshes/world_meshes.h"

namespace {

// Marks the row as stating exact extents, with lo and hi holding the expected smallest and largest
// x, y and z.
void Bounds(MeshInfo& m, float x0, float y0, float z0, float x1, float y1, float z1) {
    m.hasBounds = true;
    m.lo = {x0, y0, z0};
    m.hi = {x1, y1, z1};
}

// Inclusive at both ends: Range(0, 6) gives the seven slots 0 to 6, and a from greater than to
// gives an empty list.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// Takes a by value, so the copy is extended and returned; the result holds a's entries and then
// b's.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

void MeshRegistry_AddAuthored(std::vector<MeshInfo>& rows) {
    // Each half: a crossbar and two arms, three closed solids.
    MeshInfo craneA = MeshInfo_List("Mesh_BuildCraneHalfA", g_craneHalfAVertices, g_craneHalfAIndices,
                                    Mesh_BuildCraneHalfA);
    craneA.closed = true;
    // Half A lies just above y = 0 and half B mirrors it just below; both keep the default unit
    // normals and the default winding of +1.
    Bounds(craneA, -28.36f, 0.0066f, -2.5f, 28.36f, 17.3266f, 104.04f);
    rows.push_back(craneA);
    MeshInfo craneB = MeshInfo_List("Mesh_BuildCraneHalfB", g_craneHalfBVertices, g_craneHalfBIndices,
                                    Mesh_BuildCraneHalfB);
    craneB.closed = true;
    Bounds(craneB, -28.36f, -17.3266f, -2.5f, 28.36f, -0.0066f, 104.04f);
    rows.push_back(craneB);

    // The jaws are open double-sided shells; their lip slivers have no area.
    MeshInfo jawA = MeshInfo_List("Mesh_BuildTowJawA", g_towJawAVertices, g_towJawAIndices, Mesh_BuildTowJawA);
    Bounds(jawA, -20.561f, -8.0f, -20.021f, 20.560f, 20.711f, 21.979f);
    rows.push_back(jawA);
    MeshInfo jawB = MeshInfo_List("Mesh_BuildTowJawB", g_towJawBVertices, g_towJawBIndices, Mesh_BuildTowJawB);
    // Slots 18, 19, 68 and 69 of jaw B are named by no triangle; jaw A lists no such slots, so
    // every one of its vertices must be named.
    jawB.unusedVertices = {18, 19, 68, 69};
    Bounds(jawB, -20.559f, -20.53f, -20.020f, 20.559f, 8.181f, 21.978f);
    rows.push_back(jawB);
    MeshInfo arrow = MeshInfo_List("Mesh_BuildGuideArrow", g_guideArrowVertices, g_guideArrowIndices,
                                   Mesh_BuildGuideArrow);
    arrow.closed = true;
    // The integer ends -220 and 200 convert to float, so the arrow runs 420 units along z.
    Bounds(arrow, -36.80607f, -21.25f, -220, 36.80607f, 42.5f, 200);
    rows.push_back(arrow);

    MeshInfo top = MeshInfo_List("Mesh_BuildRetrieverTop", g_retrieverTopVertices, g_retrieverTopIndices,
                                 Mesh_BuildRetrieverTop);
    Bounds(top, -58.26f, 0.78f, -111.5f, 59.21f, 99.52f, 158.51f);
    rows.push_back(top);
    MeshInfo skirt = MeshInfo_List("Mesh_BuildRetrieverSkirt", g_retrieverSkirtVertices, g_retrieverSkirtIndices,
                                   Mesh_BuildRetrieverSkirt);
    Bounds(skirt, -74.52f, -35.71f, -169.08f, 75.48f, 2.55f, 192.62f);
    rows.push_back(skirt);
    // The magnet's faces keep their side's corners in the rim's slots; the other side's
    // slots hold copies.
    const std::vector<int> bottomCorners = {7, 8, 9, 10, 11, 12, 13, 15, 17, 19, 21, 23, 25, 27, 28, 31, 33, 34};
    // Range(0, 6) plus ten more slots gives seventeen; together with the eighteen bottom corners,
    // the two lists cover slots 0 to 34 once each.
    const std::vector<int> topCornersButSeam = Join(Range(0, 6), {14, 16, 18, 20, 22, 24, 26, 29, 30, 32});
    MeshInfo magnetA = MeshInfo_List("Mesh_BuildRetrieverMagnetA", g_retrieverMagnetAVertices,
                                     g_retrieverMagnetAIndices, Mesh_BuildRetrieverMagnetA);
    // Magnet A's bounds fix y at 15 and magnet C's at -15, and each leaves the other face's corner
    // slots unnamed; magnet B spans both faces and lists no unused slots.
    magnetA.unusedVertices = bottomCorners;
    Bounds(magnetA, -60, 15, 0, 60, 15, 135);
    rows.push_back(magnetA);
    MeshInfo magnetB = MeshInfo_List("Mesh_BuildRetrieverMagnetB", g_retrieverMagnetBVertices,
                                     g_retrieverMagnetBIndices, Mesh_BuildRetrieverMagnetB);
    Bounds(magnetB, -60, -15, 0, 60, 15, 135);
    rows.push_back(magnetB);
    MeshInfo magnetC = MeshInfo_List("Mesh_BuildRetrieverMagnetC", g_retrieverMagnetCVertices,
                                     g_retrieverMagnetCIndices, Mesh_BuildRetrieverMagnetC);
    magnetC.unusedVertices = topCornersButSeam;
    Bounds(magnetC, -60, -15, 0, 60, -15, 135);
    rows.push_back(magnetC);
    // The far top and far skirt close the far hull together along their shared rim.
    MeshInfo farTop = MeshInfo_List("Mesh_BuildRetrieverFarTop", g_retrieverFarTopVertices,
                                    g_retrieverFarTopIndices, Mesh_BuildRetrieverFarTop);
    // Both far rows carry the same closedGroup string, so the closed check takes them as one
    // surface; each row leaves four of slots 0 to 7 unnamed.
    farTop.unusedVertices = {0, 2, 4, 5};
    farTop.closed = true;
    farTop.closedGroup = "far retriever hull";
    Bounds(farTop, -75, 0, -167.5f, 75, 100, 192.5f);
    rows.push_back(farTop);
    MeshInfo farSkirt = MeshInfo_List("Mesh_BuildRetrieverFarSkirt", g_retrieverFarSkirtVertices,
                                      g_retrieverFarSkirtIndices, Mesh_BuildRetrieverFarSkirt);
    farSkirt.unusedVertices = {1, 3, 6, 7};
    farSkirt.closed = true;
    farSkirt.closedGroup = "far retriever hull";
    Bounds(farSkirt, -75, -37.5f, -167.5f, 75, 0, 192.5f);
    rows.push_back(farSkirt);
    MeshInfo farMagnet = MeshInfo_List("Mesh_BuildRetrieverFarMagnet", g_retrieverFarMagnetVertices,
                                       g_retrieverFarMagnetIndices, Mesh_BuildRetrieverFarMagnet);
    // Unlike the near magnet pieces, the far magnet is a single closed row with no unused slots,
    // and it is narrower, at x = ±52.5.
    farMagnet.closed = true;
    Bounds(farMagnet, -52.5f, -15, 0, 52.5f, 15, 135);
    rows.push_back(farMagnet);

    MeshInfo body = MeshInfo_List("Mesh_BuildDumpsterBody", g_dumpsterBodyVertices, g_dumpsterBodyIndices,
                                  Mesh_BuildDumpsterBody);
    body.closed = true;
    Bounds(body, -69, -45, -60, 69, 75, 60);
    rows.push_back(body);
    MeshInfo lid = MeshInfo_List("Mesh_BuildDumpsterLid", g_dumpsterLidVertices, g_dumpsterLidIndices,
                                 Mesh_BuildDumpsterLid);
    lid.closed = true;
    // The lid's extents are offset from the body's and reach from z = -124.5 at the back to 1.5 at
    // the front.
    Bounds(lid, -68.9965f, -41.6252f, -124.5f, 69.0035f, 3.3748f, 1.5f);
    rows.push_back(lid);
    // The far body is open at the top.
    MeshInfo farBody = MeshInfo_List("Mesh_BuildDumpsterFarBody", g_dumpsterFarBodyVertices,
                                     g_dumpsterFarBodyIndices, Mesh_BuildDumpsterFarBody);
    farBody.unusedVertices = {1, 3, 6, 7, 12, 13, 14, 15};
    // These are the same extents as the near body; slots 1, 3, 6, 7 and 12 to 15 are left unnamed,
    // and the row is not marked closed.
    Bounds(farBody, -69, -45, -60, 69, 75, 60);
    rows.push_back(farBody);
    MeshInfo farLid = MeshInfo_List("Mesh_BuildDumpsterFarLid", g_dumpsterFarLidVertices, g_dumpsterFarLidIndices,
                                    Mesh_BuildDumpsterFarLid);
    farLid.unusedVertices = {0, 2, 4, 5};
    // The far lid leaves the same four slots unnamed as the far top, and its front tops out at z =
    // 0.5491 instead of the near lid's 1.5.
    Bounds(farLid, -68.9965f, -38.763f, -124.5f, 69.0035f, 3.3748f, 0.5491f);
    rows.push_back(farLid);

    MeshInfo beacon = MeshInfo_List("Mesh_BuildCheckpointBeacon", g_checkpointBeaconVertices,
                                    g_checkpointBeaconIndices, Mesh_BuildCheckpointBeacon);
    beacon.closed = true;
    // The beacon is closed with the default winding and seenFromInside false, so its surface must
    // face outward.
    Bounds(beacon, -20, -148.2843f, -102.0337f, 20, 177.5646f, 219.5367f);
    rows.push_back(beacon);
}
