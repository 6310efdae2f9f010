// The interceptor's body: a box with a beam to each side and one to the rear, each beam
// ending in an engine pod (a six-sided engine body with a nozzle above and below it), and
// a tapered mount under the box. The base builder first fills the part points that every
// body part is made from.
//
// Part points 84 to 167 are the body as drawn (y up); points 0 to 83 are the same points
// with y negated, the frame the far model reads.
#include <cmath>
#include <initializer_list>

#include "meshes/craft_meshes.h"
#include "meshes/hand_built.h"

namespace {

constexpr float kPi = 3.1415927f;

float (*const P)[3] = g_interceptorPartPoints;

void SetPoint(int i, float x, float y, float z) {
    P[i][0] = x, P[i][1] = y, P[i][2] = z;
}

struct QuadRow {
    int a, b, c, d;  // part point numbers
    TexCoord ta, tb, tc, td;
};

template <int N>
void EmitQuads(HandBuiltMesh& mesh, const QuadRow (&rows)[N]) {
    for (const QuadRow& q : rows) mesh.Quad(P[q.a], P[q.b], P[q.c], P[q.d], q.ta, q.tb, q.tc, q.td);
}

// The rings of the three engine pods: upper and lower body ring, top and bottom nozzle ring.
enum Ring { kUpper, kLower, kTop, kBottom };
enum Pod { kRight, kRear, kLeft };
constexpr int kRingStart[3][4] = {
    {92, 98, 104, 110},   // right
    {146, 152, 140, 158},  // rear
    {116, 122, 128, 134},  // left
};

// A corner of side j of a pod: ring corner j, or j + 1 when next is set.
struct RingCorner {
    Ring ring;
    bool next;
};

const float* CornerPoint(Pod pod, RingCorner c, int j) {
    return P[kRingStart[pod][c.ring] + (j + (c.next ? 1 : 0)) % 6];
}

// Texture columns around a pod; the side that closes back onto corner 0 ends at 1.
float PodColumn(int j, bool next) {
    if (next && j == 5) return 1.0f;
    return 0.01f + 0.165f * static_cast<float>(j + (next ? 1 : 0));
}

// On the nozzles the texture runs from the body ring (tv 0.01) to the tip ring (0.99);
// on the engine walls from the upper ring (0.01) down to the lower one (0.99).
TexCoord NozzleTex(RingCorner c, int j) {
    const bool bodyRing = c.ring == kUpper || c.ring == kLower;
    return {PodColumn(j, c.next), bodyRing ? 0.01f : 0.99f};
}
TexCoord WallTex(RingCorner c, int j) { return {PodColumn(j, c.next), c.ring == kUpper ? 0.01f : 0.99f}; }

}  // namespace

int Mesh_BuildInterceptorBase(D3DVERTEX* vertices, uint16_t* indices) {
    // Lower set: box corners, front (z = 28.9) then back (z = -57.8), and the mount's foot.
    const float box[4][2] = {{23.12f, -28.9f}, {-23.12f, -28.9f}, {-23.12f, -69.36f}, {23.12f, -69.36f}};
    for (int i = 0; i < 4; ++i) {
        SetPoint(i, box[i][0], box[i][1], 28.9f);
        SetPoint(4 + i, box[i][0], box[i][1], -57.8f);
    }
    SetPoint(80, 14.45f, -17.34f, 14.45f);
    SetPoint(81, -14.45f, -17.34f, 14.45f);
    SetPoint(82, -14.45f, -17.34f, -14.45f);
    SetPoint(83, 14.45f, -17.34f, -14.45f);

    for (int j = 0; j < 6; ++j) {
        // Side pod on x = 92.48, z = 34.68, corners from 30 degrees in 60-degree steps.
        const float t = (static_cast<float>(j) / 3.0f + 1.0f / 6.0f) * kPi;
        const float ct = std::cos(t), st = std::sin(t);
        const float bodyX = 92.48f + 8.67f * ct, bodyZ = 34.68f + 8.67f * st;
        const float tipX = 92.48f + 5.78f * ct, tipZ = 34.68f + 5.78f * st;
        SetPoint(8 + j, bodyX, -89.59f, bodyZ);
        SetPoint(14 + j, bodyX, -78.03f, bodyZ);
        SetPoint(20 + j, tipX, -109.82f, tipZ);
        SetPoint(26 + j, tipX, -57.8f, tipZ);
        // Rear pod on x = 0, z = -173.4, corners from 0 degrees.
        const float f = static_cast<float>(j) * kPi / 3.0f;
        const float cf = std::cos(f), sf = std::sin(f);
        SetPoint(56 + j, 5.78f * cf, -109.82f, 5.78f * sf - 173.4f);
        SetPoint(62 + j, 11.56f * cf, -89.59f, 11.56f * sf - 173.4f);
        SetPoint(68 + j, 11.56f * cf, -78.03f, 11.56f * sf - 173.4f);
        SetPoint(74 + j, 5.78f * cf, -57.8f, 5.78f * sf - 173.4f);
    }
    for (int i = 0; i < 24; ++i) SetPoint(32 + i, -P[8 + i][0], P[8 + i][1], P[8 + i][2]);
    for (int k = 0; k < 84; ++k) SetPoint(84 + k, P[k][0], -P[k][1], P[k][2]);

    // Top and front of the box, the tops of the side beams, the rear beam all round.
    static const QuadRow kQuads[] = {
        {86, 87, 91, 90, {0.01f, 0.01f}, {0.99f, 0.01f}, {0.99f, 0.99f}, {0.01f, 0.99f}},
        {86, 85, 84, 87, {0.99f, 0.99f}, {0.01f, 0.99f}, {0.01f, 0.01f}, {0.99f, 0.01f}},
        {96, 91, 87, 94, {0.1343f, 0.01f}, {0.99f, 0.99f}, {0.1045f, 0.99f}, {0.01f, 0.1083f}},
        {86, 90, 120, 118, {0.1045f, 0.99f}, {0.99f, 0.99f}, {0.1343f, 0.01f}, {0.01f, 0.1083f}},
        {90, 91, 147, 148, {0.01f, 0.01f}, {0.99f, 0.01f}, {0.625f, 0.99f}, {0.375f, 0.99f}},
        {147, 91, 88, 153, {0.01f, 0.01f}, {0.99f, 0.3333f}, {0.99f, 0.99f}, {0.01f, 0.1905f}},
        {89, 90, 148, 154, {0.99f, 0.99f}, {0.99f, 0.3333f}, {0.01f, 0.01f}, {0.01f, 0.1905f}},
        {88, 89, 154, 153, {0.01f, 0.01f}, {0.01f, 0.99f}, {0.99f, 0.625f}, {0.99f, 0.375f}},
    };
    HandBuiltMesh mesh(vertices, indices);
    EmitQuads(mesh, kQuads);
    return 0;
}

int Mesh_BuildInterceptorArms(D3DVERTEX* vertices, uint16_t* indices) {
    // Front, back and bottom of the two side beams; the bottoms use the texture's lower half.
    static const QuadRow kQuads[] = {
        {100, 94, 87, 84, {0.01f, 0.1905f}, {0.01f, 0.01f}, {0.99f, 0.3333f}, {0.99f, 0.99f}},
        {86, 118, 124, 85, {0.99f, 0.3333f}, {0.01f, 0.01f}, {0.01f, 0.1905f}, {0.99f, 0.99f}},
        {88, 91, 96, 102, {0.99f, 0.99f}, {0.99f, 0.3333f}, {0.01f, 0.01f}, {0.01f, 0.1905f}},
        {120, 90, 89, 126, {0.01f, 0.01f}, {0.99f, 0.3333f}, {0.99f, 0.99f}, {0.01f, 0.1905f}},
        {100, 84, 88, 102, {0.1083f, 0.505f}, {0.99f, 0.5522f}, {0.99f, 0.995f}, {0.01f, 0.5672f}},
        {89, 85, 124, 126, {0.99f, 0.995f}, {0.99f, 0.5522f}, {0.1083f, 0.505f}, {0.01f, 0.5672f}},
    };
    HandBuiltMesh mesh(vertices, indices);
    EmitQuads(mesh, kQuads);
    return 0;
}

int Mesh_BuildInterceptorMount(D3DVERTEX* vertices, uint16_t* indices) {
    // From the box's bottom face down to the foot square on top of the socket drum.
    static const QuadRow kQuads[] = {
        {166, 89, 88, 167, {0.8125f, 0.99f}, {0.99f, 0.01f}, {0.01f, 0.01f}, {0.1875f, 0.99f}},
        {164, 84, 85, 165, {0.8125f, 0.99f}, {0.99f, 0.01f}, {0.01f, 0.01f}, {0.1875f, 0.99f}},
        {88, 84, 164, 167, {0.01f, 0.01f}, {0.99f, 0.01f}, {0.5f, 0.99f}, {0.1667f, 0.99f}},
        {85, 89, 166, 165, {0.01f, 0.01f}, {0.99f, 0.01f}, {0.5f, 0.99f}, {0.1667f, 0.99f}},
        {164, 165, 166, 167, {0.01f, 0.01f}, {0.99f, 0.01f}, {0.99f, 0.99f}, {0.01f, 0.99f}},
    };
    HandBuiltMesh mesh(vertices, indices);
    EmitQuads(mesh, kQuads);
    return 0;
}

int Mesh_BuildInterceptorEngines(D3DVERTEX* vertices, uint16_t* indices) {
    // The walls of the three engine bodies; the left pod is the right one mirrored, so its
    // corners run the other way round to keep the walls facing out.
    const RingCorner kMirrored[4] = {{kUpper, false}, {kLower, false}, {kLower, true}, {kUpper, true}};
    const RingCorner kPlain[4] = {{kLower, true}, {kLower, false}, {kUpper, false}, {kUpper, true}};
    HandBuiltMesh mesh(vertices, indices);
    for (int j = 0; j < 6; ++j) {
        for (Pod pod : {kRight, kRear, kLeft}) {
            const RingCorner* c = pod == kLeft ? kMirrored : kPlain;
            mesh.Quad(CornerPoint(pod, c[0], j), CornerPoint(pod, c[1], j), CornerPoint(pod, c[2], j),
                      CornerPoint(pod, c[3], j), WallTex(c[0], j), WallTex(c[1], j), WallTex(c[2], j),
                      WallTex(c[3], j));
        }
    }
    return 0;
}

int Mesh_BuildInterceptorNozzles(D3DVERTEX* vertices, uint16_t* indices) {
    // Six open frustums from the body rings out to the nozzle rings, each quad stored for
    // both sides so that the inside shows through the open tip.
    struct Nozzle {
        Pod pod;
        RingCorner c[4];
    };
    const Nozzle kNozzles[6] = {
        {kRight, {{kUpper, false}, {kTop, false}, {kTop, true}, {kUpper, true}}},
        {kRight, {{kBottom, true}, {kBottom, false}, {kLower, false}, {kLower, true}}},
        {kRear, {{kUpper, true}, {kUpper, false}, {kTop, false}, {kTop, true}}},
        {kRear, {{kLower, true}, {kLower, false}, {kBottom, false}, {kBottom, true}}},
        {kLeft, {{kUpper, false}, {kTop, false}, {kTop, true}, {kUpper, true}}},
        {kLeft, {{kLower, false}, {kBottom, false}, {kBottom, true}, {kLower, true}}},
    };
    HandBuiltMesh mesh(vertices, indices);
    for (int j = 0; j < 6; ++j) {
        for (const Nozzle& n : kNozzles) {
            const float* p[4];
            TexCoord t[4];
            for (int i = 0; i < 4; ++i) {
                p[i] = CornerPoint(n.pod, n.c[i], j);
                t[i] = NozzleTex(n.c[i], j);
            }
            mesh.Quad(p[0], p[1], p[2], p[3], t[0], t[1], t[2], t[3]);
            mesh.QuadBack(p[0], p[1], p[2], p[3], t[0], t[1], t[2], t[3]);
        }
    }
    return 0;
}
