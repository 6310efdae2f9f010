// The page quad that carries the pages' background picture, and the level meter's frame
// and bar. All three face -z, toward the viewer of the page view.
#include "meshes/craft_meshes.h"
#include "meshes/table_mesh.h"

#include "meshes/meter_tables.inc"

namespace {

// A 2 x 1.5 rectangle in table units; the builder scales x and y by 750. Seen from -z,
// tu runs from 1 at the left edge to 0 at the right, tv from 0 at the bottom to 1 at the top.
const float kPageQuadRows[PAGE_QUAD_VERTEX_COUNT][8] = {
    {-1.0f, -0.75f, 0.0f, 0.0f, 0.0f, -1.0f, 1.0f, 0.0f},
    {-1.0f, 0.75f, 0.0f, 0.0f, 0.0f, -1.0f, 1.0f, 1.0f},
    {1.0f, 0.75f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 1.0f},
    {1.0f, -0.75f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f},
};
const uint16_t kPageQuadIndices[PAGE_QUAD_INDEX_COUNT] = {2, 0, 1, 3, 0, 2};

}  // namespace

int Mesh_BuildPageQuad(D3DVERTEX* vertices, uint16_t* indices) {
    return MeshTable_Write(kPageQuadRows, kPageQuadIndices, vertices, indices, [](D3DVERTEX& v) {
        v.x *= 750.0f;
        v.y *= 750.0f;
    });
}

// A closed 16-sided cylinder of radius 0.175 from x = 0 to x = 6, smooth along its side.
int Mesh_BuildMeterBar(D3DVERTEX* vertices, uint16_t* indices) {
    static_assert(sizeof kMeterBarRows / sizeof kMeterBarRows[0] == METER_BAR_VERTEX_COUNT);
    static_assert(sizeof kMeterBarIndices / sizeof kMeterBarIndices[0] == METER_BAR_INDEX_COUNT);
    return MeshTable_Write(kMeterBarRows, kMeterBarIndices, vertices, indices, MeshTable_PlainCopy);
}

// A capsule of radius 0.25 from x = -0.25 to 6.25 with a window in its front between
// x = 0.75 and 5.25, through which the inner face of its back wall (radius 0.175, the
// bar's radius) shows. Slots 166 to 181 repeat slot 0 and are named by no triangle;
// triangle 324 has no area: it closes the seam along the top edge of the window.
int Mesh_BuildMeterFrame(D3DVERTEX* vertices, uint16_t* indices) {
    static_assert(sizeof kMeterFrameRows / sizeof kMeterFrameRows[0] == METER_FRAME_VERTEX_COUNT);
    static_assert(sizeof kMeterFrameIndices / sizeof kMeterFrameIndices[0] == METER_FRAME_INDEX_COUNT);
    return MeshTable_Write(kMeterFrameRows, kMeterFrameIndices, vertices, indices, MeshTable_PlainCopy);
}
