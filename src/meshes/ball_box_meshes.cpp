// The cage of a ball box at three levels of detail: square beams with chamfered corner caps
// near, flat bevel strips seen from both sides in the middle distance, one closed box far.
#include "meshes/world_meshes.h"
#include "shell/matrix.h"

namespace {

struct P3 {
    float x, y, z;
};

// One flat-shaded triangle of the near frame: stored as a, b, c; its normal is the face
// normal of the order in which it is drawn.
void PutTriangle(D3DVERTEX* v, const P3 (&p)[3], const float (&uv)[3][2], bool drawnSwapped) {
    const P3& a = p[0];
    const P3& b = drawnSwapped ? p[2] : p[1];
    const P3& c = drawnSwapped ? p[1] : p[2];
    const float tri[9] = {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z};
    float n[3];
    Geometry_FaceNormal(tri, n);
    for (int i = 0; i < 3; ++i) v[i] = {p[i].x, p[i].y, p[i].z, n[0], n[1], n[2], uv[i][0], uv[i][1]};
}

// The points of a corner cap.
enum CapPoint { Nx, Ny, Nz, Ix, Iy, Iz };

P3 CapPosition(CapPoint which, int sx, int sy, int sz) {
    // The cap is the cube of side 8 on the cage corner with its outermost corner cut off.
    const float ox = 84.0f * sx, oy = 64.0f * sy, oz = 104.0f * sz;
    const float ix = 76.0f * sx, iy = 56.0f * sy, iz = 96.0f * sz;
    switch (which) {
        case Nx: return {ix, oy, oz};
        case Ny: return {ox, iy, oz};
        case Nz: return {ox, oy, iz};
        case Ix: return {ox, iy, iz};
        case Iy: return {ix, oy, iz};
        case Iz: return {ix, iy, oz};
    }
    return {0, 0, 0};
}

struct Cap {
    int sx, sy, sz;
    CapPoint tri[4][3];  // three face triangles (N, I, N), then the chamfer
};

const Cap kCaps[8] = {
    {+1, -1, -1, {{Nz, Iy, Nx}, {Nx, Iz, Ny}, {Ny, Ix, Nz}, {Nx, Ny, Nz}}},
    {+1, +1, -1, {{Nz, Iy, Nx}, {Nx, Iz, Ny}, {Ny, Ix, Nz}, {Nx, Ny, Nz}}},
    {-1, +1, -1, {{Nx, Iy, Nz}, {Nz, Ix, Ny}, {Ny, Iz, Nx}, {Nz, Ny, Nx}}},
    {-1, -1, -1, {{Nx, Iz, Ny}, {Ny, Ix, Nz}, {Nz, Iy, Nx}, {Ny, Nz, Nx}}},
    {-1, +1, +1, {{Nz, Iy, Nx}, {Nx, Iz, Ny}, {Ny, Ix, Nz}, {Nx, Ny, Nz}}},
    {+1, +1, +1, {{Nx, Iy, Nz}, {Nz, Ix, Ny}, {Ny, Iz, Nx}, {Nz, Ny, Nx}}},
    {+1, -1, +1, {{Nx, Iz, Ny}, {Ny, Ix, Nz}, {Nz, Iy, Nx}, {Ny, Nz, Nx}}},
    {-1, -1, +1, {{Ny, Iz, Nx}, {Nx, Iy, Nz}, {Nz, Ix, Ny}, {Nx, Nz, Ny}}},
};

struct BeamSet {
    int axis;                 // 0 x, 1 y, 2 z
    float lines[4][2];        // the two fixed coordinates of each beam, in x, y, z order
    float stations[4];        // axis values in building order
    float halfWidths[4];
    int loop[4][2];           // sign pairs of the corner loop
};

const BeamSet kBeams[3] = {
    {0, {{60, -100}, {-60, -100}, {-60, 100}, {60, 100}}, {-76, -50, 50, 76}, {4, 2, 2, 4},
     {{+1, -1}, {-1, -1}, {-1, +1}, {+1, +1}}},
    {1, {{80, -100}, {-80, -100}, {-80, 100}, {80, 100}}, {56, 37.5f, -37.5f, -56}, {4, 2, 2, 4},
     {{+1, -1}, {-1, -1}, {-1, +1}, {+1, +1}}},
    {2, {{80, 60}, {-80, 60}, {-80, -60}, {80, -60}}, {-96, -37.5f, 37.5f, 96}, {4, 2, 2, 4},
     {{+1, +1}, {+1, -1}, {-1, -1}, {-1, +1}}},
};

// Loop corner j of a beam's cross-section at station s.
P3 SectionPoint(const BeamSet& set, int beam, int s, int j) {
    float fixed[2];
    for (int i = 0; i < 2; ++i) fixed[i] = set.lines[beam][i] + set.halfWidths[s] * set.loop[j][i];
    const float a = set.stations[s];
    switch (set.axis) {
        case 0: return {a, fixed[0], fixed[1]};
        case 1: return {fixed[0], a, fixed[1]};
        default: return {fixed[0], fixed[1], a};
    }
}

}  // namespace

int Mesh_BuildBallBoxFrameNear(D3DVERTEX* vertices, uint16_t* indices) {
    int tri = 0;

    // Corner caps: four triangles each; caps 2 to 8 are drawn with their second and third
    // corners swapped.
    const float faceUV[3][2] = {{0.01f, 0.99f}, {0.99f, 0.99f}, {0.99f, 0.01f}};
    const float chamferUV[3][2] = {{0.01f, 0.01f}, {0.99f, 0.99f}, {0.05f, 0.87f}};
    for (int c = 0; c < 8; ++c) {
        const Cap& cap = kCaps[c];
        const bool swapped = c > 0;
        for (int t = 0; t < 4; ++t, ++tri) {
            P3 p[3];
            for (int i = 0; i < 3; ++i) p[i] = CapPosition(cap.tri[t][i], cap.sx, cap.sy, cap.sz);
            PutTriangle(vertices + 3 * tri, p, t == 3 ? chamferUV : faceUV, swapped);
            indices[3 * tri] = static_cast<uint16_t>(3 * tri);
            indices[3 * tri + 1] = static_cast<uint16_t>(3 * tri + (swapped ? 2 : 1));
            indices[3 * tri + 2] = static_cast<uint16_t>(3 * tri + (swapped ? 1 : 2));
        }
    }

    // Beams: three segments of four faces of two triangles, from cap face to cap face.
    const float uvFirst[3][2] = {{0.01f, 0.01f}, {0.99f, 0.01f}, {0.01f, 0.19f}};
    const float uvSecond[3][2] = {{0.01f, 0.19f}, {0.99f, 0.01f}, {0.99f, 0.19f}};
    for (const BeamSet& set : kBeams) {
        for (int beam = 0; beam < 4; ++beam) {
            for (int seg = 0; seg < 3; ++seg) {
                for (int j = 0; j < 4; ++j) {
                    const int j1 = (j + 1) % 4;
                    const P3 s0 = SectionPoint(set, beam, seg, j), s1 = SectionPoint(set, beam, seg, j1);
                    const P3 e0 = SectionPoint(set, beam, seg + 1, j), e1 = SectionPoint(set, beam, seg + 1, j1);
                    const P3 first[3] = {s0, e0, s1};
                    const P3 second[3] = {s1, e0, e1};
                    PutTriangle(vertices + 3 * tri, first, uvFirst, false);
                    for (int i = 0; i < 3; ++i) indices[3 * tri + i] = static_cast<uint16_t>(3 * tri + i);
                    ++tri;
                    PutTriangle(vertices + 3 * tri, second, uvSecond, false);
                    for (int i = 0; i < 3; ++i) indices[3 * tri + i] = static_cast<uint16_t>(3 * tri + i);
                    ++tri;
                }
            }
        }
    }
    return 0;
}

int Mesh_BuildBallBoxFrameMiddle(D3DVERTEX* vertices, uint16_t* indices) {
    // At each corner three points, each pushed out by 4 along one axis and in by 4 along
    // the others; the normal of each is its own position.
    const float rows[24][5] = {
        {84, 56, -96, 0.01f, 0.01f},    {76, 64, -96, 0.2f, 0.01f},    {84, 56, 96, 0.01f, 0.99f},
        {76, 64, 96, 0.2f, 0.99f},      {84, -56, -96, 0.99f, 0.01f},  {76, -64, -96, 0.99f, 0.2f},
        {84, -56, 96, 0.01f, 0.01f},    {76, -64, 96, 0.01f, 0.2f},    {-84, 56, -96, 0.01f, 0.99f},
        {-76, 64, -96, 0.2f, 0.99f},    {-84, 56, 96, 0.01f, 0.01f},   {-76, 64, 96, 0.2f, 0.01f},
        {-84, -56, -96, 0.01f, 0.01f},  {-76, -64, -96, 0.01f, 0.2f},  {-84, -56, 96, 0.99f, 0.01f},
        {-76, -64, 96, 0.99f, 0.2f},    {76, 56, -104, 0.1f, 0.01f},   {76, -56, -104, 0.99f, 0.1f},
        {-76, 56, -104, 0.1f, 0.99f},   {-76, -56, -104, 0.01f, 0.1f}, {76, 56, 104, 0.1f, 0.99f},
        {76, -56, 104, 0.01f, 0.1f},    {-76, 56, 104, 0.1f, 0.01f},   {-76, -56, 104, 0.99f, 0.1f},
    };
    for (int i = 0; i < 24; ++i) {
        const float* r = rows[i];
        vertices[i] = {r[0], r[1], r[2], r[0], r[1], r[2], r[3], r[4]};
        // The inward copy, for the side seen from inside the cage.
        vertices[24 + i] = {r[0], r[1], r[2], -r[0], -r[1], -r[2], r[3], r[4]};
    }
    const uint16_t outside[96] = {
        // strips along z
        0, 1, 3, 3, 2, 0, 7, 5, 4, 4, 6, 7, 11, 9, 8, 8, 10, 11, 12, 13, 15, 15, 14, 12,
        // strips at z = -100
        0, 4, 17, 17, 16, 0, 1, 16, 18, 18, 9, 1, 17, 5, 13, 13, 19, 17, 19, 12, 8, 8, 18, 19,
        // strips at z = 100
        6, 2, 20, 20, 21, 6, 20, 3, 11, 11, 22, 20, 22, 10, 14, 14, 23, 22, 23, 15, 7, 7, 21, 23,
        // corner triangles
        1, 0, 16, 8, 9, 18, 13, 12, 19, 4, 5, 17, 2, 3, 20, 22, 11, 10, 14, 15, 23, 7, 6, 21,
    };
    for (int t = 0; t < 32; ++t) {
        const uint16_t a = outside[3 * t], b = outside[3 * t + 1], c = outside[3 * t + 2];
        indices[3 * t] = a;
        indices[3 * t + 1] = b;
        indices[3 * t + 2] = c;
        // The same triangle reversed on the inward copies.
        indices[96 + 3 * t] = static_cast<uint16_t>(c + 24);
        indices[96 + 3 * t + 1] = static_cast<uint16_t>(b + 24);
        indices[96 + 3 * t + 2] = static_cast<uint16_t>(a + 24);
    }
    return 0;
}

int Mesh_BuildBallBoxFar(D3DVERTEX* vertices, uint16_t* indices) {
    // The cage as one closed box; corners stored twice so that the end faces (0 to 7) and
    // the side faces (8 to 15) each show the whole texture once.
    const float rows[16][5] = {
        {80, 60, -100, 0.01f, 0.01f},  {80, -60, -100, 0.99f, 0.01f}, {-80, -60, -100, 0.99f, 0.99f},
        {-80, 60, -100, 0.01f, 0.99f}, {80, 60, 100, 0.01f, 0.01f},   {80, -60, 100, 0.99f, 0.01f},
        {-80, -60, 100, 0.99f, 0.99f}, {-80, 60, 100, 0.01f, 0.99f},  {80, 60, -100, 0.01f, 0.01f},
        {80, -60, -100, 0.99f, 0.01f}, {-80, -60, -100, 0.01f, 0.01f}, {-80, 60, -100, 0.99f, 0.01f},
        {80, 60, 100, 0.01f, 0.99f},   {80, -60, 100, 0.99f, 0.99f},  {-80, -60, 100, 0.01f, 0.99f},
        {-80, 60, 100, 0.99f, 0.99f},
    };
    for (int i = 0; i < 16; ++i) {
        const float* r = rows[i];
        vertices[i] = {r[0], r[1], r[2], r[0], r[1], r[2], r[3], r[4]};
    }
    const uint16_t list[36] = {0,  1,  2,  2,  3,  0,  6,  5,  4,  4,  7,  6,  9,  8,  12, 12, 13, 9,
                               8,  11, 15, 15, 12, 8,  11, 10, 14, 14, 15, 11, 9,  13, 14, 14, 10, 9};
    for (int i = 0; i < BALL_BOX_FAR_INDEX_COUNT; ++i) indices[i] = list[i];
    return 0;
}
