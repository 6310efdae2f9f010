// The bumper meshes: the hourglass body of an intact bumper, the two faces of a spark
// triangle, the debris spindle and the cube that stands in for a distant lattice.
#include <cmath>

#include "meshes/world_meshes.h"
#include "shell/matrix.h"

namespace {

struct Corner {
    float x, y, z;
    float tu, tv;
};

// One flat-shaded triangle in stored order: its normal from its own three corners.
void PutFlat(D3DVERTEX* v, const Corner& a, const Corner& b, const Corner& c) {
    const float tri[9] = {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z};
    float n[3];
    Geometry_FaceNormal(tri, n);
    const Corner* corners[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        v[i] = {corners[i]->x, corners[i]->y, corners[i]->z, n[0], n[1], n[2], corners[i]->tu, corners[i]->tv};
    }
}

// A vertex whose normal is its own position.
D3DVERTEX Radial(float x, float y, float z, float tu, float tv) { return {x, y, z, x, y, z, tu, tv}; }

}  // namespace

int Mesh_BuildBumperBody(D3DVERTEX* vertices, uint16_t* indices) {
    // Two square pyramids tip to tip at the origin, bases standing on their corners at
    // x = +-c.
    const float theta = 0.785398175f;
    const float edge = 15.0f;
    const float c = edge * std::cos(theta);
    const float s = edge * std::sin(theta);
    struct P {
        float x, y, z;
    };
    const P O{0, 0, 0};
    const P Rpy{c, s, 0}, Rmz{c, 0, -s}, Rmy{c, -s, 0}, Rpz{c, 0, s};
    const P Lpy{-c, s, 0}, Lmz{-c, 0, -s}, Lmy{-c, -s, 0}, Lpz{-c, 0, s};

    // The point (0.01, 0.99) turned by theta toward (0.99, 0.01).
    const float qu = 0.99f * std::sin(theta) + 0.01f * std::cos(theta);
    const float qv = 0.99f * std::cos(theta) - 0.01f * std::sin(theta);
    struct UV {
        float u, v;
    };
    const UV tip{0.01f, 0.01f}, top{0.01f, 0.99f}, side{0.99f, 0.01f}, Q{qu, qv};
    const UV b0{0.01f, 0.01f}, b1{0.01f, 0.49f}, b2{0.49f, 0.49f}, b3{0.49f, 0.01f};

    struct Tri {
        P p[3];
        UV t[3];
    };
    const Tri tris[12] = {
        {{O, Rpy, Rmz}, {tip, top, Q}},     {{O, Rmz, Rmy}, {tip, Q, side}},
        {{O, Rmy, Rpz}, {tip, side, Q}},    {{O, Rpz, Rpy}, {tip, Q, top}},
        {{O, Lpz, Lmy}, {tip, top, Q}},     {{O, Lmy, Lmz}, {tip, Q, side}},
        {{O, Lmz, Lpy}, {tip, side, Q}},    {{O, Lpy, Lpz}, {tip, Q, top}},
        {{Rpz, Rmy, Rmz}, {b0, b1, b2}},    {{Rmz, Rpy, Rpz}, {b2, b3, b0}},
        {{Lpy, Lmz, Lmy}, {b2, b3, b0}},    {{Lmy, Lpz, Lpy}, {b0, b1, b2}},
    };
    for (int k = 0; k < 12; ++k) {
        const Tri& t = tris[k];
        Corner cs[3];
        for (int i = 0; i < 3; ++i) cs[i] = {t.p[i].x, t.p[i].y, t.p[i].z, t.t[i].u, t.t[i].v};
        PutFlat(vertices + 3 * k, cs[0], cs[1], cs[2]);
    }
    for (int i = 0; i < BUMPER_BODY_INDEX_COUNT; ++i) indices[i] = static_cast<uint16_t>(i);
    return 0;
}

int Mesh_BuildBumperLatticeFar(D3DVERTEX* vertices, uint16_t* indices) {
    // A closed box of +-100 whose corners are stored twice, so that the end faces and the
    // side faces each map the whole texture once.
    const float C[8][3] = {{100, 100, -100}, {100, -100, -100}, {-100, -100, -100}, {-100, 100, -100},
                           {100, 100, 100},  {100, -100, 100},  {-100, -100, 100},  {-100, 100, 100}};
    const float uv[16][2] = {{0.01f, 0.01f}, {0.99f, 0.01f}, {0.99f, 0.99f}, {0.01f, 0.99f},
                             {0.01f, 0.01f}, {0.99f, 0.01f}, {0.99f, 0.99f}, {0.01f, 0.99f},
                             {0.01f, 0.01f}, {0.99f, 0.01f}, {0.01f, 0.01f}, {0.99f, 0.01f},
                             {0.01f, 0.99f}, {0.99f, 0.99f}, {0.01f, 0.99f}, {0.99f, 0.99f}};
    for (int i = 0; i < 16; ++i) {
        const float* p = C[i % 8];
        vertices[i] = Radial(p[0], p[1], p[2], uv[i][0], uv[i][1]);
    }
    const uint16_t list[36] = {0,  1,  2,  2,  3,  0,  6,  5,  4,  4,  7,  6,  9,  8,  12, 12, 13, 9,
                               8,  11, 15, 15, 12, 8,  11, 10, 14, 14, 15, 11, 9,  13, 14, 14, 10, 9};
    for (int i = 0; i < BUMPER_LATTICE_FAR_INDEX_COUNT; ++i) indices[i] = list[i];
    return 0;
}

namespace {

// The spark triangle: side 20 in the plane x = 0, centred on the origin, one corner on +z.
void SparkCorners(Corner& p0, Corner& p1, Corner& p2) {
    const float third = static_cast<float>(10.0 / std::sqrt(3.0));
    p0 = {0, -10, -third, 0, 0};
    p1 = {0, 0, 2 * third, 0, 0};
    p2 = {0, 10, -third, 0, 0};
}

void BuildSpark(D3DVERTEX* vertices, uint16_t* indices, bool facingPlusX) {
    Corner p0, p1, p2;
    SparkCorners(p0, p1, p2);
    // Stored texture coordinates, in stored order.
    Corner a = p0, b = facingPlusX ? p2 : p1, c = facingPlusX ? p1 : p2;
    a.tu = 0.01f, a.tv = 0.01f;
    b.tu = 0.99f, b.tv = 0.01f;
    c.tu = 0.51f, c.tv = 0.87f;
    PutFlat(vertices, a, b, c);
    for (int i = 0; i < 3; ++i) indices[i] = static_cast<uint16_t>(i);
}

}  // namespace

int Mesh_BuildBumperFragmentB(D3DVERTEX* vertices, uint16_t* indices) {
    // Seen from +x: the primary colour of a spark.
    BuildSpark(vertices, indices, true);
    return 0;
}

int Mesh_BuildBumperFragmentA(D3DVERTEX* vertices, uint16_t* indices) {
    // Seen from -x: the complementary colour of the same spark.
    BuildSpark(vertices, indices, false);
    return 0;
}

int Mesh_BuildBumperSpindle(D3DVERTEX* vertices, uint16_t* indices) {
    // An octahedron drawn out along x: two tips and a square waist of radius 5.
    vertices[0] = Radial(20, 0, 0, 0.51f, 0.51f);
    vertices[1] = Radial(0, 5, 0, 0.01f, 0.01f);
    vertices[2] = Radial(0, 0, 5, 0.99f, 0.01f);
    vertices[3] = Radial(0, -5, 0, 0.99f, 0.99f);
    vertices[4] = Radial(0, 0, -5, 0.01f, 0.99f);
    vertices[5] = Radial(-20, 0, 0, 0.51f, 0.51f);
    const uint16_t list[24] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1, 5, 2, 1, 5, 3, 2, 5, 4, 3, 5, 1, 4};
    for (int i = 0; i < BUMPER_SPINDLE_INDEX_COUNT; ++i) indices[i] = list[i];
    return 0;
}
