// The Kathor's body: the base with its open slot for the barrel, four arms leaving the
// base's cut corners diagonally, an upright six-sided engine at the end of each arm, and
// eleven six-sided nozzles (above and below each engine, and on the base's -x, back and
// +x faces). The base builder first fills the part points that every body part is made of.
//
// Part points: 0 to 3 the ridge and keel of the slot's back wall; 20 + 36g + i point i of
// arm group g (front-left, front-right, back-right, back-left), the reference group below
// turned about the vertical; 176 to 211 the rings of the three base nozzles.
#include <cmath>

#include "meshes/craft_meshes.h"
#include "meshes/hand_built.h"

namespace {

float (*const P)[3] = g_craftPartPoints;

constexpr float kStep30 = 0.5235988f;
constexpr float kStep60 = 1.0471976f;
constexpr float kStep45 = 0.7853982f;

constexpr int kGroupStart = 20;
constexpr int kGroupSize = 36;

const float* GroupPoint(int g, int i) { return P[kGroupStart + kGroupSize * g + i]; }

void SetPoint(int i, double x, double y, double z) {
    P[i][0] = static_cast<float>(x), P[i][1] = static_cast<float>(y), P[i][2] = static_cast<float>(z);
}

// The reference arm group, lying along -x and symmetric in z: the cut-corner face where
// the arm leaves the base, two thin cross-sections of the arm, the engine's top and bottom
// rings, and the outer rings of the nozzles above and below the engine.
void ReferenceGroup(double g[kGroupSize][3]) {
    const double u = 1.0 / std::sqrt(3.0);
    const double sections[12][3] = {
        {-30, 10, -15}, {-30, -10, -15}, {-30, -10, 15}, {-30, 10, 15},  // cut-corner face
        {-40, 8, -1},   {-40, 0, -1},    {-40, 0, 1},    {-40, 8, 1},    // at 40u
        {-60, 11, -1},  {-60, 6, -1},    {-60, 6, 1},    {-60, 11, 1},   // at 60u
    };
    for (int i = 0; i < 12; ++i)
        for (int c = 0; c < 3; ++c) g[i][c] = sections[i][c] * u;
    // Ring corners from 30 degrees in 60-degree steps; corners 2 and 3 face the base.
    struct RingShape {
        int first;
        double radius, y;
    };
    const RingShape rings[4] = {{12, 7, 21}, {18, 7, 2}, {24, 3.5, 33}, {30, 3.5, -10}};
    for (const RingShape& r : rings) {
        for (int j = 0; j < 6; ++j) {
            const double a = kStep30 + static_cast<float>(j) * kStep60;
            g[r.first + j][0] = -(80 * u + r.radius * u * std::cos(a));
            g[r.first + j][1] = r.y * u;
            g[r.first + j][2] = r.radius * u * std::sin(a);
        }
    }
}

void FillPartPoints() {
    const double u = 1.0 / std::sqrt(3.0);
    const double sixth = std::sqrt(6.0);
    const double slotHalf = 2.5 * sixth, face = 7.5 * sixth;
    // The slot's back wall stands three tenths of the way from the back face to the front.
    const double wallZ = 0.7 * -face + 0.3 * face;
    SetPoint(0, slotHalf, 20 * u, wallZ);
    SetPoint(1, -slotHalf, 20 * u, wallZ);
    SetPoint(2, slotHalf, -15 * u, wallZ);
    SetPoint(3, -slotHalf, -15 * u, wallZ);
    // Nothing is built from these.
    for (int i = 4; i < kGroupStart; ++i) SetPoint(i, 0, 0, 0);
    for (int i = kGroupStart + 4 * kGroupSize; i < 176; ++i) SetPoint(i, 0, 0, 0);

    double ref[kGroupSize][3];
    ReferenceGroup(ref);
    for (int g = 0; g < 4; ++g) {
        // 315, 225, 135 and 45 degrees about the vertical.
        const double phi = static_cast<float>(7 - 2 * g) * kStep45;
        const double c = std::cos(phi), s = std::sin(phi);
        for (int i = 0; i < kGroupSize; ++i) {
            const double* q = ref[i];
            SetPoint(kGroupStart + kGroupSize * g + i, q[0] * c - q[2] * s, q[1], q[0] * s + q[2] * c);
        }
    }

    // Base nozzles: a ring on the face and a ring of half the radius standing 10u out.
    const double wide = 10 * u, narrow = 5 * u, outer = face + 10 * u;
    for (int k = 0; k < 6; ++k) {
        const double a = static_cast<float>(k) * kStep60;
        const double c = std::cos(a), s = -std::sin(a);
        SetPoint(176 + k, wide * c, wide * s, -face);
        SetPoint(182 + k, narrow * c, narrow * s, -outer);
        SetPoint(188 + k, -face, wide * s, wide * c);
        SetPoint(194 + k, -outer, narrow * s, narrow * c);
        SetPoint(200 + k, face, wide * s, wide * c);
        SetPoint(206 + k, outer, narrow * s, narrow * c);
    }
}

struct QuadRow {
    int a, b, c, d;
    TexCoord ta, tb, tc, td;
};

// Writes the quads once for each of the four arm groups, group after group.
template <size_t N>
void WriteGroupQuads(D3DVERTEX* vertices, uint16_t* indices, const QuadRow (&quads)[N]) {
    HandBuiltMesh mesh(vertices, indices);
    for (int g = 0; g < 4; ++g)
        for (const QuadRow& q : quads)
            mesh.Quad(GroupPoint(g, q.a), GroupPoint(g, q.b), GroupPoint(g, q.c), GroupPoint(g, q.d), q.ta, q.tb,
                      q.tc, q.td);
}

// Texture columns around a six-sided ring; the step is a little under 1/6, so the closing
// side ends just past 1.
float Column(int j) { return 0.01f + 0.1666f * static_cast<float>(j); }

}  // namespace

int Mesh_BuildCraftBase(D3DVERTEX* vertices, uint16_t* indices) {
    FillPartPoints();
    HandBuiltMesh mesh(vertices, indices);

    // The -x, back and +x faces, then the slot's two side walls and back wall.
    const TexCoord s0{0.01f, 0.01f}, s1{0.49f, 0.01f}, s2{0.49f, 0.49f}, s3{0.01f, 0.49f};
    static const QuadRow kQuads[] = {
        {93, 92, 59, 58, s0, s1, s2, s3},
        {129, 128, 95, 94, s0, s1, s2, s3},
        {21, 20, 131, 130, s0, s1, s2, s3},
        {0, 2, 57, 56, {0.01f, 0.01f}, {0.49f, 0.01f}, {0.49f, 0.99f}, {0.01f, 0.99f}},
        {22, 3, 1, 23, {0.01f, 0.01f}, {0.99f, 0.01f}, {0.99f, 0.49f}, {0.01f, 0.49f}},
        {0, 1, 3, 2, {0.01f, 0.01f}, {0.59f, 0.01f}, {0.59f, 0.99f}, {0.01f, 0.99f}},
    };
    for (const QuadRow& q : kQuads) mesh.Quad(P[q.a], P[q.b], P[q.c], P[q.d], q.ta, q.tb, q.tc, q.td);

    // Floor and roof as fans about the slot wall's corners. The texture square is laid
    // over them from above, mirrored in x between roof and floor; roof and floor corners
    // are distinct points, so one lookup serves both.
    struct Corner {
        int point;
        TexCoord t;
    };
    static const Corner kFanTex[] = {
        {0, {0.66f, 0.70f}},   {1, {0.33f, 0.70f}},   {56, {0.66f, 0.01f}},  {59, {0.99f, 0.33f}},
        {92, {0.99f, 0.66f}},  {95, {0.66f, 0.99f}},  {128, {0.33f, 0.99f}}, {131, {0.01f, 0.66f}},
        {20, {0.01f, 0.33f}},  {23, {0.33f, 0.01f}},  {3, {0.66f, 0.70f}},   {2, {0.33f, 0.70f}},
        {22, {0.66f, 0.01f}},  {21, {0.99f, 0.33f}},  {130, {0.99f, 0.66f}}, {129, {0.66f, 0.99f}},
        {94, {0.33f, 0.99f}},  {93, {0.01f, 0.66f}},  {58, {0.01f, 0.33f}},  {57, {0.33f, 0.01f}},
    };
    auto tex = [](int point) {
        for (const Corner& c : kFanTex)
            if (c.point == point) return c.t;
        return TexCoord{0.0f, 0.0f};
    };
    static const int kFans[][3] = {
        {3, 22, 21}, {3, 21, 130}, {3, 130, 129}, {3, 129, 94}, {3, 94, 2},   // floor, -x half and back
        {2, 94, 93}, {2, 93, 58},  {2, 58, 57},                               // floor, +x half
        {0, 56, 59}, {0, 59, 92},  {0, 92, 95},   {0, 95, 128}, {0, 128, 1},  // roof, +x half and back
        {1, 128, 131}, {1, 131, 20}, {1, 20, 23},                             // roof, -x half
    };
    for (const auto& f : kFans) mesh.Triangle(P[f[0]], P[f[1]], P[f[2]], tex(f[0]), tex(f[1]), tex(f[2]));
    return 0;
}

int Mesh_BuildCraftArms(D3DVERTEX* vertices, uint16_t* indices) {
    // Three segments per arm: cut-corner face to the 40u section, to the 60u section, to the
    // engine's inner side. The texture runs along the arm.
    static const QuadRow kQuads[] = {
        {0, 1, 5, 4, {0.01f, 0.01f}, {0.01f, 0.99f}, {0.19f, 0.99f}, {0.19f, 0.01f}},
        {1, 2, 6, 5, {0.01f, 0.71f}, {0.01f, 0.99f}, {0.19f, 0.99f}, {0.19f, 0.71f}},
        {6, 2, 3, 7, {0.19f, 0.99f}, {0.01f, 0.99f}, {0.01f, 0.01f}, {0.19f, 0.01f}},
        {3, 0, 4, 7, {0.01f, 0.01f}, {0.01f, 0.49f}, {0.19f, 0.49f}, {0.19f, 0.01f}},
        {4, 5, 9, 8, {0.19f, 0.01f}, {0.19f, 0.99f}, {0.69f, 0.99f}, {0.69f, 0.01f}},
        {5, 6, 10, 9, {0.19f, 0.71f}, {0.19f, 0.99f}, {0.69f, 0.99f}, {0.69f, 0.71f}},
        {10, 6, 7, 11, {0.69f, 0.99f}, {0.19f, 0.99f}, {0.19f, 0.01f}, {0.69f, 0.01f}},
        {7, 4, 8, 11, {0.19f, 0.01f}, {0.19f, 0.49f}, {0.69f, 0.49f}, {0.69f, 0.01f}},
        {8, 9, 21, 15, {0.69f, 0.01f}, {0.69f, 0.99f}, {0.99f, 0.99f}, {0.99f, 0.01f}},
        {9, 10, 20, 21, {0.69f, 0.71f}, {0.69f, 0.99f}, {0.99f, 0.99f}, {0.99f, 0.71f}},
        {20, 10, 11, 14, {0.99f, 0.99f}, {0.69f, 0.99f}, {0.69f, 0.01f}, {0.99f, 0.01f}},
        // The top of the last segment repeats the middle segment's columns.
        {11, 8, 15, 14, {0.19f, 0.01f}, {0.19f, 0.49f}, {0.69f, 0.49f}, {0.69f, 0.01f}},
    };
    WriteGroupQuads(vertices, indices, kQuads);
    return 0;
}

int Mesh_BuildCraftEngines(D3DVERTEX* vertices, uint16_t* indices) {
    // Five walls of each six-sided engine; the wall facing the base is where the arm ends.
    static const QuadRow kQuads[] = {
        {19, 13, 12, 18, {0.79f, 0.01f}, {0.79f, 0.99f}, {0.59f, 0.99f}, {0.59f, 0.01f}},
        {20, 14, 13, 19, {0.99f, 0.01f}, {0.99f, 0.99f}, {0.79f, 0.99f}, {0.79f, 0.01f}},
        {22, 16, 15, 21, {0.19f, 0.01f}, {0.19f, 0.99f}, {0.01f, 0.99f}, {0.01f, 0.01f}},
        {23, 17, 16, 22, {0.39f, 0.01f}, {0.39f, 0.99f}, {0.19f, 0.99f}, {0.19f, 0.01f}},
        {18, 12, 17, 23, {0.59f, 0.01f}, {0.59f, 0.99f}, {0.39f, 0.99f}, {0.39f, 0.01f}},
    };
    WriteGroupQuads(vertices, indices, kQuads);
    return 0;
}

int Mesh_BuildCraftNozzles(D3DVERTEX* vertices, uint16_t* indices) {
    // Every nozzle is an open frustum stored for both sides: outward copies first.
    HandBuiltMesh mesh(vertices, indices);
    struct Q {
        const float *a, *b, *c, *d;
        TexCoord ta, tb, tc, td;
    };
    auto front = [&](const Q& q) { mesh.Quad(q.a, q.b, q.c, q.d, q.ta, q.tb, q.tc, q.td); };
    auto back = [&](const Q& q) { mesh.QuadBack(q.a, q.b, q.c, q.d, q.ta, q.tb, q.tc, q.td); };

    // Above and below each engine, from its rings out to rings of half the radius.
    for (int g = 0; g < 4; ++g) {
        for (int j = 0; j < 6; ++j) {
            const int n = (j + 1) % 6;
            const float t0 = Column(j), t1 = Column(j + 1);
            const Q lower{GroupPoint(g, 30 + n), GroupPoint(g, 18 + n), GroupPoint(g, 18 + j), GroupPoint(g, 30 + j),
                          {t1, 0.01f}, {t1, 0.99f}, {t0, 0.99f}, {t0, 0.01f}};
            const Q upper{GroupPoint(g, 12 + j), GroupPoint(g, 12 + n), GroupPoint(g, 24 + n), GroupPoint(g, 24 + j),
                          {t0, 0.99f}, {t1, 0.99f}, {t1, 0.01f}, {t0, 0.01f}};
            front(lower), front(upper), back(lower), back(upper);
        }
    }

    // On the base's -x, back and +x faces. The -x ring runs the other way round, so its
    // quads start on the outer ring to face out.
    for (int j = 0; j < 6; ++j) {
        const int n = (j + 1) % 6;
        const float t0 = Column(j), t1 = Column(j + 1);
        const Q left{P[194 + n], P[188 + n], P[188 + j], P[194 + j], {t1, 0.01f}, {t1, 0.99f}, {t0, 0.99f}, {t0, 0.01f}};
        const Q rear{P[176 + j], P[176 + n], P[182 + n], P[182 + j], {t0, 0.99f}, {t1, 0.99f}, {t1, 0.01f}, {t0, 0.01f}};
        const Q right{P[200 + j], P[200 + n], P[206 + n], P[206 + j], {t0, 0.99f}, {t1, 0.99f}, {t1, 0.01f}, {t0, 0.01f}};
        front(left), front(rear), front(right), back(left), back(rear), back(right);
    }
    return 0;
}
