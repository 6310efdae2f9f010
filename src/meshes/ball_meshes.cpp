// The two balls of radius 10: a 32-triangle polyhedral sphere drawn as an indexed list, and
// a 20-triangle cuboctahedron drawn as four strips. Every vertex lies on the sphere and
// carries its own direction as the normal.
#include <cmath>

#include "meshes/world_meshes.h"

namespace {

struct Point {
    float x, y, z;
};

void Put(D3DVERTEX& v, const Point& p, float radius, float tu, float tv) {
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
    v.nx = p.x / radius;
    v.ny = p.y / radius;
    v.nz = p.z / radius;
    v.tu = tu;
    v.tv = tv;
}

}  // namespace

int Mesh_BuildBallHigh(D3DVERTEX* vertices, uint16_t* indices) {
    const float R = 10.0f;
    const float c = static_cast<float>(10.0 / std::sqrt(2.0));

    // Pyramids over the six square faces of the cuboctahedron: apex P on an axis, the
    // square's corners in order around it.
    const Point pyramids[6][5] = {
        {{0, 0, R}, {c, 0, c}, {0, c, c}, {-c, 0, c}, {0, -c, c}},
        {{0, 0, -R}, {-c, 0, -c}, {0, c, -c}, {c, 0, -c}, {0, -c, -c}},
        {{R, 0, 0}, {c, c, 0}, {c, 0, c}, {c, -c, 0}, {c, 0, -c}},
        {{-R, 0, 0}, {-c, c, 0}, {-c, 0, -c}, {-c, -c, 0}, {-c, 0, c}},
        {{0, R, 0}, {0, c, c}, {c, c, 0}, {0, c, -c}, {-c, c, 0}},
        {{0, -R, 0}, {0, -c, -c}, {c, -c, 0}, {0, -c, c}, {-c, -c, 0}},
    };
    const float cornerUV[4][2] = {{0.01f, 0.99f}, {0.99f, 0.99f}, {0.99f, 0.01f}, {0.01f, 0.01f}};

    int n = 0;
    for (const auto& pyr : pyramids) {
        for (int k = 0; k < 4; ++k) {
            const int k1 = (k + 1) % 4;
            Put(vertices[n++], pyr[0], R, 0.5f, 0.5f);
            Put(vertices[n++], pyr[1 + k], R, cornerUV[k][0], cornerUV[k][1]);
            Put(vertices[n++], pyr[1 + k1], R, cornerUV[k1][0], cornerUV[k1][1]);
        }
    }

    // The eight triangular faces, one per octant.
    const Point faces[8][3] = {
        {{c, c, 0}, {0, c, c}, {c, 0, c}},      {{c, c, 0}, {c, 0, -c}, {0, c, -c}},
        {{c, -c, 0}, {0, -c, -c}, {c, 0, -c}},  {{c, -c, 0}, {c, 0, c}, {0, -c, c}},
        {{-c, c, 0}, {-c, 0, c}, {0, c, c}},    {{-c, c, 0}, {0, c, -c}, {-c, 0, -c}},
        {{-c, -c, 0}, {-c, 0, -c}, {0, -c, -c}}, {{-c, -c, 0}, {0, -c, c}, {-c, 0, c}},
    };
    const float faceUV[3][2] = {{0.01f, 0.01f}, {0.5f, 0.8660254f}, {0.99f, 0.01f}};
    for (const auto& f : faces)
        for (int j = 0; j < 3; ++j) Put(vertices[n++], f[j], R, faceUV[j][0], faceUV[j][1]);

    for (int i = 0; i < BALL_HIGH_FILLED_COUNT; ++i) indices[i] = static_cast<uint16_t>(i);
    // The tail of both arrays stays zero: the draw passes the full counts, and the tail
    // then makes eight empty triangles at the origin that draw nothing.
    for (int i = BALL_HIGH_FILLED_COUNT; i < BALL_HIGH_VERTEX_COUNT; ++i) vertices[i] = D3DVERTEX{};
    for (int i = BALL_HIGH_FILLED_COUNT; i < BALL_HIGH_INDEX_COUNT; ++i) indices[i] = 0;
    return 0;
}

namespace {

// One strip vertex: position radius x direction d, normal d.
void PutDirection(D3DVERTEX& v, int d, float tu, float tv) {
    const float* dir = g_ballDirections[d];
    v.x = g_ballLowRadius * dir[0];
    v.y = g_ballLowRadius * dir[1];
    v.z = g_ballLowRadius * dir[2];
    v.nx = dir[0];
    v.ny = dir[1];
    v.nz = dir[2];
    v.tu = tu;
    v.tv = tv;
}

void BuildStrip(D3DVERTEX* vertices, const int* dirs, const float* tu, const float* tv, int count) {
    for (int i = 0; i < count; ++i) PutDirection(vertices[i], dirs[i], tu[i], tv[i]);
}

}  // namespace

int Mesh_BuildBallLowStrip1(D3DVERTEX* vertices) {
    const float s = static_cast<float>(1.0 / std::sqrt(2.0));
    // Upper square d0..d3, middle ring d4..d7, lower square d8..d11.
    const float dirs[BALL_DIRECTION_COUNT][3] = {
        {0, s, s},   {s, s, 0},   {0, s, -s},  {-s, s, 0},  {s, 0, s},   {s, 0, -s},
        {-s, 0, -s}, {-s, 0, s},  {0, -s, s},  {s, -s, 0},  {0, -s, -s}, {-s, -s, 0},
    };
    for (int d = 0; d < BALL_DIRECTION_COUNT; ++d)
        for (int i = 0; i < 3; ++i) g_ballDirections[d][i] = dirs[d][i];

    // The upper band, closed by repeating its first two directions.
    const int order[10] = {0, 4, 1, 5, 2, 6, 3, 7, 0, 4};
    const float tu[10] = {0.01f, 0.11f, 0.22f, 0.33f, 0.44f, 0.55f, 0.66f, 0.77f, 0.88f, 0.99f};
    const float tv[10] = {0.51f, 0.0f, 0.51f, 0.0f, 0.51f, 0.0f, 0.51f, 0.0f, 0.51f, 0.0f};
    BuildStrip(vertices, order, tu, tv, BALL_LOW_STRIP1_VERTEX_COUNT);
    return 0;
}

int Mesh_BuildBallLowStrip2(D3DVERTEX* vertices) {
    // The lower band, its texture running the other way round.
    const int order[10] = {8, 7, 11, 6, 10, 5, 9, 4, 8, 7};
    const float tu[10] = {0.99f, 0.88f, 0.77f, 0.66f, 0.55f, 0.44f, 0.33f, 0.22f, 0.11f, 0.01f};
    const float tv[10] = {0.51f, 0.99f, 0.51f, 0.99f, 0.51f, 0.99f, 0.51f, 0.99f, 0.51f, 0.99f};
    BuildStrip(vertices, order, tu, tv, BALL_LOW_STRIP2_VERTEX_COUNT);
    return 0;
}

int Mesh_BuildBallLowStrip3(D3DVERTEX* vertices) {
    // The top square.
    const int order[4] = {0, 1, 3, 2};
    const float tu[4] = {0.01f, 0.39f, 0.01f, 0.39f};
    const float tv[4] = {0.01f, 0.01f, 0.39f, 0.39f};
    BuildStrip(vertices, order, tu, tv, BALL_LOW_STRIP3_VERTEX_COUNT);
    return 0;
}

int Mesh_BuildBallLowStrip4(D3DVERTEX* vertices) {
    // The bottom square.
    const int order[4] = {9, 8, 10, 11};
    const float tu[4] = {0.01f, 0.39f, 0.01f, 0.39f};
    const float tv[4] = {0.01f, 0.01f, 0.39f, 0.39f};
    BuildStrip(vertices, order, tu, tv, BALL_LOW_STRIP4_VERTEX_COUNT);
    return 0;
}
