// The retriever's horseshoe magnet, near (face A on top, rim B around, face C below) and
// far (a plain box of the same length and thickness), and the far body: a frustum on an
// open box. Magnet tables are in units of 30, body tables in units of 50.
#include "meshes/table_kit.h"
#include "meshes/world_meshes.h"

using namespace tablekit;

namespace {

constexpr Transform kMagnetMap = Scaled(30.0f);
constexpr Transform kBodyMap = Scaled(50.0f);

// ---- Horseshoe outline ----
// A half ring about (x 0, z 60), outer radius 60 and inner 30, sampled at 0, +-30, +-60 and
// +-90 degrees from -z, and two straight legs leaning inward by 15 to the poles at z 135.
constexpr double kThick = 15;
const double kRoot3 = std::sqrt(3.0);
struct Xz {
    double x, z;
};

// The 18 outline corners in rim numbering: corners 0..6 are the seven outer corners from
// the +x pole along the bend to the -x pole, leaving out (+-60, 60); corners 7..17 the
// rest (the outer leg roots, then the inner edge from the +x pole round to the -x pole).
Xz Corner(int c) {
    const Xz outer7[7] = {{45, 135}, {30 * kRoot3, 30}, {30, 60 - 30 * kRoot3}, {0, 0},
                          {-30, 60 - 30 * kRoot3}, {-30 * kRoot3, 30}, {-45, 135}};
    const Xz rest[11] = {{60, 60}, {15, 135}, {30, 60}, {15 * kRoot3, 45}, {15, 60 - 15 * kRoot3}, {0, 30},
                         {-15, 60 - 15 * kRoot3}, {-15 * kRoot3, 45}, {-30, 60}, {-15, 135}, {-60, 60}};
    return c < 7 ? outer7[c] : rest[c - 7];
}
// Rim slots of corner c on the +y and on the -y side.
int TopSlot(int c) {
    static const int rest[11] = {14, 16, 18, 20, 22, 24, 26, 29, 30, 32, 35};
    return c < 7 ? c : rest[c - 7];
}
int BottomSlot(int c) {
    static const int rest[11] = {15, 17, 19, 21, 23, 25, 27, 28, 31, 33, 34};
    return c < 7 ? 13 - c : rest[c - 7];
}
V3 At(int c, double y) { return {Corner(c).x, y, Corner(c).z}; }

// Faces: each is the same 15 triangles at y +-15. Below z 30 the bend's outer part is a
// fan from (0, 0); its top edge runs through the inner point (0, 30), which the two legs'
// pieces meet. The two triangles between (+-60, 60), (+-15, 34.02) and (+-25.98, 45) take
// entries of their own with the wider mapping.
struct FaceTri {
    int c[3];
    bool seam;
};
constexpr FaceTri kFaceTris[15] = {
    {{3, 2, 1}, false},   {{3, 1, 5}, false},    {{3, 5, 4}, false},   // bend, below z 30
    {{1, 12, 11}, false}, {{1, 11, 7}, false},   {{7, 11, 10}, true},  // +x leg
    {{7, 10, 9}, false},  {{7, 9, 8}, false},    {{7, 8, 0}, false},   //
    {{5, 13, 12}, false}, {{5, 17, 13}, false},  {{17, 14, 13}, true}, // -x leg
    {{17, 15, 14}, false}, {{17, 16, 15}, false}, {{17, 6, 16}, false},
};

// Face texture: the image laid flat; the seam triangles' entries use a wider mapping.
double FaceU(double x, bool top) { return top ? (x + 60) / 120 : (60 - x) / 120; }
double SeamU(double x, bool top) { return top ? 0.486 + 1.025 * x / 60 : 0.486 - 1.025 * x / 60; }

template <int N, int M>
void BuildFace(bool top, D3DVERTEX* vertices, uint16_t* indices) {
    Table<N, M> t;
    const double y = top ? kThick : -kThick;
    const V3 n{0, top ? 1.0 : -1.0, 0};
    // The 18 corners of this side in their rim slots; the other side's slots hold copies
    // of the same corners, at this face's height.
    for (int c = 0; c < 18; ++c) {
        const V3 p = At(c, y);
        const int own = top ? TopSlot(c) : BottomSlot(c);
        const int other = top ? BottomSlot(c) : TopSlot(c);
        t.Set(own, p, FaceU(p.x, top), p.z / 135, n);
        if (other < N) t[other] = t[own];
    }
    int seam = top ? 36 : 35;
    for (const FaceTri& f : kFaceTris) {
        int s[3];
        for (int i = 0; i < 3; ++i) {
            const int c = f.c[i];
            if (f.seam) {
                const V3 p = At(c, y);
                t.Set(seam, p, SeamU(p.x, top), p.z / 135, n);
                s[i] = seam++;
            } else {
                s[i] = top ? TopSlot(c) : BottomSlot(c);
            }
        }
        t.TriOut(s[0], s[1], s[2], n);
    }
    D3DVERTEX entries[N];
    uint16_t list[M];
    ToTableUnits(t, kMagnetMap, entries, list);
    WriteFromTable(entries, N, list, M, kMagnetMap, vertices, indices);
}

// ---- Far body ----
// The eight corners of the far hull, numbered alike by the far top and the far skirt:
// the skirt's bottom corners are entries 0, 2, 4, 5, the top's roof corners 1, 3, 6, 7.
constexpr double kFarX = 75, kFarBottom = -37.5, kFarBack = -167.5, kFarFront = 192.5;
constexpr double kRoofX = 41.27, kRoofY = 100, kRoofBack = -37.5, kRoofFront = 87.5;
V3 HullCorner(int i) {
    const V3 c[8] = {{-kFarX, kFarBottom, kFarBack},  {-kRoofX, kRoofY, kRoofBack}, {kFarX, kFarBottom, kFarBack},
                     {kRoofX, kRoofY, kRoofBack},     {kFarX, kFarBottom, kFarFront}, {-kFarX, kFarBottom, kFarFront},
                     {-kRoofX, kRoofY, kRoofFront},   {kRoofX, kRoofY, kRoofFront}};
    return c[i];
}
V3 Rim(double sx, double sz) { return {sx * kFarX, 0, sz > 0 ? kFarFront : kFarBack}; }
constexpr int kSkirtOwn[4] = {0, 2, 4, 5};
constexpr int kTopOwn[4] = {1, 3, 6, 7};

using FarTable = Table<RETRIEVER_FAR_TOP_VERTEX_COUNT, RETRIEVER_FAR_TOP_INDEX_COUNT>;

// Texture across a wall: along its bottom edge tu 0..1, up it tv from v0 to v1.
void Wall(FarTable& t, int s, V3 a, V3 b, V3 c, V3 d, double v0, double v1, V3 out) {
    t.Set(s, a, 0, v0);
    t.Set(s + 1, b, 1, v0);
    t.Set(s + 2, c, 1, v1);
    t.Set(s + 3, d, 0, v1);
    t.QuadOut(s, s + 1, s + 2, s + 3, out);
}

void FarHull(FarTable& top, FarTable& skirt) {
    // Far skirt: the bottom face on its own corners, then four walls up to the rim.
    for (int i = 0; i < 8; ++i) {
        const V3 p = HullCorner(i);
        skirt.Set(i, p, (p.x + kFarX) / (2 * kFarX), 0.022 + (p.z - kFarBack) / (kFarFront - kFarBack) * 0.919);
        top.Set(i, p, (p.x + kFarX) / (2 * kFarX), 0.017 + (p.z - kFarBack) / (kFarFront - kFarBack) * 0.984);
    }
    skirt.QuadOut(0, 2, 4, 5, {0, -1, 0});
    const double sides[4][4] = {{-1, -1, 1, -1}, {1, -1, 1, 1}, {1, 1, -1, 1}, {-1, 1, -1, -1}};
    for (int w = 0; w < 4; ++w) {
        const double* q = sides[w];
        const V3 a = Rim(q[0], q[1]), b = Rim(q[2], q[3]);
        const V3 out{(q[0] + q[2]) / 2, 0, (q[1] + q[3]) / 2};
        Wall(skirt, 8 + 4 * w, {a.x, kFarBottom, a.z}, {b.x, kFarBottom, b.z}, b, a, 0.3, 0.022, out);
        // Far top: the same rim edge up to the roof edge above it.
        const V3 ra{q[0] * kRoofX, kRoofY, q[1] > 0 ? kRoofFront : kRoofBack};
        const V3 rb{q[2] * kRoofX, kRoofY, q[3] > 0 ? kRoofFront : kRoofBack};
        Wall(top, 8 + 4 * w, a, b, rb, ra, 1.001, 0.6, V3{out.x, 0.5, out.z});
    }
    top.QuadOut(1, 3, 7, 6, {0, 1, 0});
    // The walls of the top take tu -0.015..1.004 by the width of the image they span.
    for (int s = 8; s < 24; ++s) top[s].tu = -0.015 + top[s].tu * 1.019;
    skirt.SmoothNormals(0, RETRIEVER_FAR_SKIRT_INDEX_COUNT / 3);
    top.SmoothNormals(0, RETRIEVER_FAR_TOP_INDEX_COUNT / 3);
    // Each numbers the other's four corners too, as copies of the other's entries.
    for (int i = 0; i < 4; ++i) {
        skirt[kTopOwn[i]] = top[kTopOwn[i]];
        top[kSkirtOwn[i]] = skirt[kSkirtOwn[i]];
    }
}

void EmitFar(const FarTable& t, D3DVERTEX* vertices, uint16_t* indices) {
    D3DVERTEX entries[RETRIEVER_FAR_TOP_VERTEX_COUNT];
    uint16_t list[RETRIEVER_FAR_TOP_INDEX_COUNT];
    ToTableUnits(t, kBodyMap, entries, list);
    WriteFromTable(entries, RETRIEVER_FAR_TOP_VERTEX_COUNT, list, RETRIEVER_FAR_TOP_INDEX_COUNT, kBodyMap, vertices,
                   indices);
}

static_assert(RETRIEVER_FAR_SKIRT_VERTEX_COUNT == RETRIEVER_FAR_TOP_VERTEX_COUNT &&
              RETRIEVER_FAR_SKIRT_INDEX_COUNT == RETRIEVER_FAR_TOP_INDEX_COUNT);

}  // namespace

int Mesh_BuildRetrieverMagnetA(D3DVERTEX* vertices, uint16_t* indices) {
    BuildFace<RETRIEVER_MAGNET_A_VERTEX_COUNT, RETRIEVER_MAGNET_A_INDEX_COUNT>(true, vertices, indices);
    return 0;
}

int Mesh_BuildRetrieverMagnetC(D3DVERTEX* vertices, uint16_t* indices) {
    BuildFace<RETRIEVER_MAGNET_C_VERTEX_COUNT, RETRIEVER_MAGNET_C_INDEX_COUNT>(false, vertices, indices);
    return 0;
}

int Mesh_BuildRetrieverMagnetB(D3DVERTEX* vertices, uint16_t* indices) {
    // Rim B: 18 quads round the outline between y 15 and y -15, on the 36 corners and 16
    // copies where its texture splits: the outer edge at the bend's ends (+-60, 60), the
    // inner edge at (+-30, 60), and the two pole faces, which map on their own.
    Table<RETRIEVER_MAGNET_B_VERTEX_COUNT, RETRIEVER_MAGNET_B_INDEX_COUNT> t;
    for (int c = 0; c < 18; ++c) {
        t.Set(TopSlot(c), At(c, kThick), 0.125, 0);
        t.Set(BottomSlot(c), At(c, -kThick), 0.875, 0);
    }
    int copy = 36;
    // A run of the outline, mapped along its length from tv 0.021 to 1.0; `fresh` asks for
    // copies at its first and last corners instead of the corners' own entries.
    auto run = [&](const int* loop, int count, bool freshFirst, bool freshLast) {
        int top[9], bottom[9];
        double along[9] = {0};
        for (int k = 1; k < count; ++k) {
            const Xz a = Corner(loop[k - 1]), b = Corner(loop[k]);
            along[k] = along[k - 1] + std::hypot(b.x - a.x, b.z - a.z);
        }
        for (int k = 0; k < count; ++k) {
            const bool fresh = (k == 0 && freshFirst) || (k == count - 1 && freshLast);
            top[k] = fresh ? copy++ : TopSlot(loop[k]);
            bottom[k] = fresh ? copy++ : BottomSlot(loop[k]);
            const double tv = 0.021 + along[k] / along[count - 1] * (1.0 - 0.021);
            t.Set(top[k], At(loop[k], kThick), 0.125, tv);
            t.Set(bottom[k], At(loop[k], -kThick), 0.875, tv);
        }
        for (int k = 0; k + 1 < count; ++k) {
            const Xz a = Corner(loop[k]), b = Corner(loop[k + 1]);
            // Outward: the outline runs clockwise in (x, z), so the outside is on its left.
            t.QuadOut(top[k], top[k + 1], bottom[k + 1], bottom[k], {a.z - b.z, 0, b.x - a.x});
        }
    };
    const int outerRightLeg[2] = {0, 7};
    const int outerBend[7] = {7, 1, 2, 3, 4, 5, 17};
    const int outerLeftLeg[2] = {17, 6};
    const int poleLeft[2] = {6, 16};
    const int innerLeftLeg[2] = {16, 15};
    const int innerBend[7] = {15, 14, 13, 12, 11, 10, 9};
    const int innerRightLeg[2] = {9, 8};
    const int poleRight[2] = {8, 0};
    run(outerRightLeg, 2, false, true);
    run(outerBend, 7, false, false);
    run(outerLeftLeg, 2, true, false);
    run(poleLeft, 2, true, true);
    run(innerLeftLeg, 2, false, true);
    run(innerBend, 7, false, false);
    run(innerRightLeg, 2, true, false);
    run(poleRight, 2, true, true);
    // Smooth round the outline: every normal horizontal.
    t.SmoothNormals(0, RETRIEVER_MAGNET_B_INDEX_COUNT / 3);

    D3DVERTEX entries[RETRIEVER_MAGNET_B_VERTEX_COUNT];
    uint16_t list[RETRIEVER_MAGNET_B_INDEX_COUNT];
    ToTableUnits(t, kMagnetMap, entries, list);
    WriteFromTable(entries, RETRIEVER_MAGNET_B_VERTEX_COUNT, list, RETRIEVER_MAGNET_B_INDEX_COUNT, kMagnetMap, vertices,
                   indices);
    return 0;
}

int Mesh_BuildRetrieverFarMagnet(D3DVERTEX* vertices, uint16_t* indices) {
    // A closed box with the horseshoe's length and thickness, 105 wide.
    Table<RETRIEVER_FAR_MAGNET_VERTEX_COUNT, RETRIEVER_FAR_MAGNET_INDEX_COUNT> t;
    const double hx = 52.5, z0 = 0, z1 = 135;
    auto corner = [&](int sx, int sy, int sz) { return V3{sx * hx, sy * kThick, sz > 0 ? z1 : z0}; };
    auto u = [&](double x) { return (x + 67.5) / 135; };
    struct Face {
        V3 out;
        int c[4][3];
    };
    const Face faces[6] = {
        {{0, 1, 0}, {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}},
        {{0, -1, 0}, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
        {{1, 0, 0}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
        {{-1, 0, 0}, {{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}}},
        {{0, 0, 1}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
        {{0, 0, -1}, {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}},
    };
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < 4; ++i) {
            const int* c = faces[f].c[i];
            const V3 p = corner(c[0], c[1], c[2]);
            double tu, tv;
            if (f < 2) {  // flat faces: the image laid over them
                tu = u(f == 0 ? p.x : -p.x), tv = p.z / 135;
            } else if (f < 4) {  // sides: across the thickness, along the length
                tu = u(-hx + (p.y + kThick) / (2 * kThick) * 2 * hx), tv = p.z / 135;
            } else {  // ends
                tu = u(p.x), tv = (p.y + kThick) / (2 * kThick);
            }
            t.Set(4 * f + i, p, tu, tv);
        }
        t.QuadOut(4 * f, 4 * f + 1, 4 * f + 2, 4 * f + 3, faces[f].out);
    }
    t.SmoothNormals(0, RETRIEVER_FAR_MAGNET_INDEX_COUNT / 3);

    D3DVERTEX entries[RETRIEVER_FAR_MAGNET_VERTEX_COUNT];
    uint16_t list[RETRIEVER_FAR_MAGNET_INDEX_COUNT];
    ToTableUnits(t, kMagnetMap, entries, list);
    WriteFromTable(entries, RETRIEVER_FAR_MAGNET_VERTEX_COUNT, list, RETRIEVER_FAR_MAGNET_INDEX_COUNT, kMagnetMap,
                   vertices, indices);
    return 0;
}

int Mesh_BuildRetrieverFarTop(D3DVERTEX* vertices, uint16_t* indices) {
    FarTable top, skirt;
    FarHull(top, skirt);
    EmitFar(top, vertices, indices);
    return 0;
}

int Mesh_BuildRetrieverFarSkirt(D3DVERTEX* vertices, uint16_t* indices) {
    FarTable top, skirt;
    FarHull(top, skirt);
    EmitFar(skirt, vertices, indices);
    return 0;
}
