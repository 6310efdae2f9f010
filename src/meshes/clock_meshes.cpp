// The countdown clock: a twelve-sided face with four hour marks, a pendulum (rod and bob)
// that swings from the face's centre, and to the right a track whose groove holds the
// time bar. The face's centre is the origin, the clock is seen from -z, the track runs
// along +x.
#include "meshes/craft_meshes.h"
#include "meshes/table_mesh.h"

#include "meshes/clock_tables.inc"

#define CLOCK_TABLE_SIZES(rows, indices, vertexCount, indexCount)                 \
    static_assert(sizeof rows / sizeof rows[0] == (vertexCount), #rows);         \
    static_assert(sizeof indices / sizeof indices[0] == (indexCount), #indices)

CLOCK_TABLE_SIZES(kClockFaceRows, kClockFaceIndices, CLOCK_FACE_VERTEX_COUNT, CLOCK_FACE_INDEX_COUNT);
CLOCK_TABLE_SIZES(kClockRingRows, kClockRingIndices, CLOCK_RING_VERTEX_COUNT, CLOCK_RING_INDEX_COUNT);
CLOCK_TABLE_SIZES(kClockPendulumRodRows, kClockPendulumRodIndices, CLOCK_PENDULUM_ROD_VERTEX_COUNT,
                  CLOCK_PENDULUM_ROD_INDEX_COUNT);
CLOCK_TABLE_SIZES(kClockPendulumBobRows, kClockPendulumBobIndices, CLOCK_PENDULUM_BOB_VERTEX_COUNT,
                  CLOCK_PENDULUM_BOB_INDEX_COUNT);
CLOCK_TABLE_SIZES(kClockBarTrackRows, kClockBarTrackIndices, CLOCK_BAR_TRACK_VERTEX_COUNT,
                  CLOCK_BAR_TRACK_INDEX_COUNT);
CLOCK_TABLE_SIZES(kClockTimeBarRows, kClockTimeBarIndices, CLOCK_TIME_BAR_VERTEX_COUNT, CLOCK_TIME_BAR_INDEX_COUNT);

// A twelve-sided prism from z = 0.4 (open back) to z = -0.4, corners on a circle of
// radius 1 at 15 degrees off the axes. The front cap's normals are (0, 0, 0.25): it is
// wound to be drawn from -z but lit as if it faced +z, which keeps the face dim.
int Mesh_BuildClockFace(D3DVERTEX* vertices, uint16_t* indices) {
    return MeshTable_Write(kClockFaceRows, kClockFaceIndices, vertices, indices, MeshTable_PlainCopy);
}

// Blocks at 12, 3, 6 and 9 o'clock, 0.7 to 0.9 from the centre, standing 0.1 in front of
// the face: each a front and four sides, no back.
int Mesh_BuildClockRing(D3DVERTEX* vertices, uint16_t* indices) {
    return MeshTable_Write(kClockRingRows, kClockRingIndices, vertices, indices, MeshTable_PlainCopy);
}

// The two front faces of a thin three-sided prism from the pivot (y = 0) down to y = -3.
int Mesh_BuildClockPendulumRod(D3DVERTEX* vertices, uint16_t* indices) {
    return MeshTable_Write(kClockPendulumRodRows, kClockPendulumRodIndices, vertices, indices, MeshTable_PlainCopy);
}

// A flat four-sided pyramid on the rod's lower end, apex toward the viewer. Slot 5
// repeats slot 0 and is named by no triangle.
int Mesh_BuildClockPendulumBob(D3DVERTEX* vertices, uint16_t* indices) {
    return MeshTable_Write(kClockPendulumBobRows, kClockPendulumBobIndices, vertices, indices, MeshTable_PlainCopy);
}

// A bevelled bar from x = 0 to 8.125 with a groove of radius 0.2 in its front that ends
// in a wall at x = 7.875. Slots 2, 5, 8, 12, 13, 14, 20, 21, 37 and 38 repeat slot 0 and
// are named by no triangle.
int Mesh_BuildClockBarTrack(D3DVERTEX* vertices, uint16_t* indices) {
    return MeshTable_Write(kClockBarTrackRows, kClockBarTrackIndices, vertices, indices, MeshTable_PlainCopy);
}

// The front half of a cylinder of radius 0.2 in the track's groove, capped at its far end.
// The table holds it from x = -0.875 to 7.875; moved to start at x = 0, the bar's left end
// sits at the mesh origin, so that scaling x shortens it toward that end. Slots 9 to 15
// repeat slot 0 and are named by no triangle.
int Mesh_BuildClockTimeBar(D3DVERTEX* vertices, uint16_t* indices) {
    return MeshTable_Write(kClockTimeBarRows, kClockTimeBarIndices, vertices, indices,
                           [](D3DVERTEX& v) { v.x += 0.875f; });
}
