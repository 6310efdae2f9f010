// Registry rows of the sky sphere, the balls, the ball boxes, the bumpers and the far
// interceptor.
#include "meshes/mesh_registry.h"
#include "meshes/world_meshes.h"

namespace {
void Bounds(MeshInfo& m, float x0, float y0, float z0, float x1, float y1, float z1) {
    m.hasBounds = true;
    m.lo = {x0, y0, z0};
    m.hi = {x1, y1, z1};
}
// Widens the accepted normal length from the default of 1 to the range lo to hi; passing the same
// value twice demands one exact length.
void Normals(MeshInfo& m, float lo, float hi) {
    m.normalMin = lo;
    m.normalMax = hi;
}
}  // namespace

void MeshRegistry_AddWorld(std::vector<MeshInfo>& rows) {
    // Seen from inside: faces and normals both point inward.
    MeshInfo sky = MeshInfo_List("Mesh_BuildNebulaSphere", g_nebulaSphereVertices, g_nebulaSphereIndices,
                                 Mesh_BuildNebulaSphere);
    // Closed and seen from inside, so its enclosed volume is taken as inward-facing; the bounds
    // are ±80000 across and ±100000 high.
    sky.closed = true;
    sky.seenFromInside = true;
    Bounds(sky, -80000, -100000, -80000, 80000, 100000, 80000);
    rows.push_back(sky);

    const float c = 7.0710678f;
    MeshInfo high = MeshInfo_List("Mesh_BuildBallHigh", g_ballHighVertices, g_ballHighIndices, Mesh_BuildBallHigh);
    // Mesh_Triangles stops at this count instead of indexCount, so index slots past it are never
    // read as triangles.
    high.filledIndexCount = BALL_HIGH_FILLED_COUNT;
    for (int i = BALL_HIGH_FILLED_COUNT; i < BALL_HIGH_VERTEX_COUNT; ++i) high.unusedVertices.push_back(i);
    high.closed = true;
    Bounds(high, -10, -10, -10, 10, 10, 10);
    rows.push_back(high);

    // Strip rows are filled field by field, so indices stay null and indexCount stays 0; each
    // lambda drops the index pointer to fit the build type.
    struct Strip {
        const char* name;
        D3DVERTEX* v;
        int n;
        int (*build)(D3DVERTEX*, uint16_t*);
        float y0, y1;
    };
    // Strips 1 and 2 span y from 0 up to c and from -c up to 0, while strips 3 and 4 have flat y
    // extents at c and at -c.
    const Strip strips[] = {
        {"Mesh_BuildBallLowStrip1", g_ballLowStrip1Vertices, BALL_LOW_STRIP1_VERTEX_COUNT,
         [](D3DVERTEX* v, uint16_t*) { return Mesh_BuildBallLowStrip1(v); }, 0, c},
        {"Mesh_BuildBallLowStrip2", g_ballLowStrip2Vertices, BALL_LOW_STRIP2_VERTEX_COUNT,
         [](D3DVERTEX* v, uint16_t*) { return Mesh_BuildBallLowStrip2(v); }, -c, 0},
        {"Mesh_BuildBallLowStrip3", g_ballLowStrip3Vertices, BALL_LOW_STRIP3_VERTEX_COUNT,
         [](D3DVERTEX* v, uint16_t*) { return Mesh_BuildBallLowStrip3(v); }, c, c},
        {"Mesh_BuildBallLowStrip4", g_ballLowStrip4Vertices, BALL_LOW_STRIP4_VERTEX_COUNT,
         [](D3DVERTEX* v, uint16_t*) { return Mesh_BuildBallLowStrip4(v); }, -c, -c},
    };
    for (const Strip& s : strips) {
        MeshInfo m;
        m.builder = s.name;
        m.form = MeshForm::TriangleStrip;
        m.vertices = s.v;
        m.vertexCount = s.n;
        m.build = s.build;
        m.closed = true;
        // All four strips share this group, so closure is checked over the four of them at once
        // rather than strip by strip.
        m.closedGroup = "low-detail ball";
        Bounds(m, -c, s.y0, -c, c, s.y1, c);
        rows.push_back(m);
    }

    MeshInfo nearFrame = MeshInfo_List("Mesh_BuildBallBoxFrameNear", g_ballBoxFrameNearVertices,
                                       g_ballBoxFrameNearIndices, Mesh_BuildBallBoxFrameNear);
    nearFrame.closed = true;
    Bounds(nearFrame, -84, -64, -104, 84, 64, 104);
    rows.push_back(nearFrame);

    // Double-sided strips: normals are the positions (or their negation), not unit.
    MeshInfo middle = MeshInfo_List("Mesh_BuildBallBoxFrameMiddle", g_ballBoxFrameMiddleVertices,
                                    g_ballBoxFrameMiddleIndices, Mesh_BuildBallBoxFrameMiddle);
    // An open mesh with the same extents as the near frame; its normal lengths must fall inside a
    // band instead of matching one value.
    Normals(middle, 138.16f, 140.46f);
    Bounds(middle, -84, -64, -104, 84, 64, 104);
    rows.push_back(middle);

    MeshInfo farBox = MeshInfo_List("Mesh_BuildBallBoxFar", g_ballBoxFarVertices, g_ballBoxFarIndices,
                                    Mesh_BuildBallBoxFar);
    // 141.4214 is the length of a corner (±80, ±60, ±100) of its bounds: sqrt(6400 + 3600 +
    // 10000).
    Normals(farBox, 141.4214f, 141.4214f);
    farBox.closed = true;
    Bounds(farBox, -80, -60, -100, 80, 60, 100);
    rows.push_back(farBox);

    const float b = 10.606602f;
    MeshInfo body = MeshInfo_List("Mesh_BuildBumperBody", g_bumperBodyVertices, g_bumperBodyIndices,
                                  Mesh_BuildBumperBody);
    body.closed = true;
    Bounds(body, -b, -b, -b, b, b, b);
    rows.push_back(body);

    MeshInfo lattice = MeshInfo_List("Mesh_BuildBumperLatticeFar", g_bumperLatticeFarVertices,
                                     g_bumperLatticeFarIndices, Mesh_BuildBumperLatticeFar);
    // 173.20508 is the length of a corner (±100, ±100, ±100) of its bounds, which is 100 times
    // sqrt(3).
    Normals(lattice, 173.20508f, 173.20508f);
    lattice.closed = true;
    Bounds(lattice, -100, -100, -100, 100, 100, 100);
    rows.push_back(lattice);

    MeshInfo fragB = MeshInfo_List("Mesh_BuildBumperFragmentB", g_bumperFragmentBVertices,
                                   g_bumperFragmentBIndices, Mesh_BuildBumperFragmentB);
    // Both fragments lie in the plane x = 0, with lo and hi x both 0, and neither is marked
    // closed.
    Bounds(fragB, 0, -10, -5.7735027f, 0, 10, 11.547005f);
    rows.push_back(fragB);

    MeshInfo fragA = MeshInfo_List("Mesh_BuildBumperFragmentA", g_bumperFragmentAVertices,
                                   g_bumperFragmentAIndices, Mesh_BuildBumperFragmentA);
    Bounds(fragA, 0, -10, -5.7735027f, 0, 10, 11.547005f);
    rows.push_back(fragA);

    MeshInfo spindle = MeshInfo_List("Mesh_BuildBumperSpindle", g_bumperSpindleVertices,
                                     g_bumperSpindleIndices, Mesh_BuildBumperSpindle);
    // The allowed normal lengths run from 5 to 20, which are the half-widths of its bounds in y
    // and z and in x.
    Normals(spindle, 5, 20);
    spindle.closed = true;
    Bounds(spindle, -20, -5, -5, 20, 5, 5);
    rows.push_back(spindle);

    // Its normals are offsets from the centre and point away from the faces as wound.
    MeshInfo far = MeshInfo_List("Mesh_BuildInterceptorFar", g_interceptorFarVertices, g_interceptorFarIndices,
                                 Mesh_BuildInterceptorFar);
    // Winding -1 requires each triangle's (b - a) x (c - a) to point against its normals, and the
    // closed surface is taken as seen from inside.
    Normals(far, 47.55f, 136.0341f);
    far.winding = -1;
    far.closed = true;
    far.seenFromInside = true;
    Bounds(far, -88.7258f, 28.9f, -163.3887f, 88.7258f, 89.59f, 32.5125f);
    rows.push_back(far);
}
