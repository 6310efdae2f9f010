// A distant interceptor: one tetrahedron whose corners are midpoints of the interceptor's
// own part points, so that it lies where the parts it stands for lie.
#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"

int Mesh_BuildInterceptorFar(D3DVERTEX* vertices, uint16_t* indices) {
    const float (*P)[3] = g_interceptorPartPoints;
    float m[4][3];
    for (int i = 0; i < 3; ++i) {
        m[0][i] = (P[10][i] + P[12][i]) * 0.5f;  // right ring
        m[1][i] = (P[34][i] + P[36][i]) * 0.5f;  // left ring
        m[2][i] = (P[63][i] + P[64][i]) * 0.5f;  // rear ring
    }
    // The middle of the hull box's face at y = P1.y.
    m[3][0] = (P[0][0] + P[1][0]) * 0.5f;
    m[3][1] = P[1][1];
    m[3][2] = (P[3][2] + P[4][2]) * 0.5f;

    float c[3];
    for (int i = 0; i < 3; ++i) c[i] = 0.25f * m[0][i] + 0.25f * m[1][i] + 0.25f * m[2][i] + 0.25f * m[3][i];

    // y is negated into the frame the parts are built in; the normal is the offset from
    // the centre, not unit length.
    const float uv[4][2] = {{0.5f, 0.8660254f}, {0.5f, -0.8660254f}, {0.01f, 0.01f}, {0.01f, 0.99f}};
    for (int k = 0; k < 4; ++k) {
        vertices[k] = {m[k][0], -m[k][1], m[k][2], m[k][0] - c[0], -(m[k][1] - c[1]), m[k][2] - c[2],
                       uv[k][0], uv[k][1]};
    }
    const uint16_t list[12] = {0, 1, 2, 0, 3, 1, 0, 2, 3, 3, 2, 1};
    for (int i = 0; i < INTERCEPTOR_FAR_INDEX_COUNT; ++i) indices[i] = list[i];
    return 0;
}
