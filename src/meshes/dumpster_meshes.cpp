// The dumpster: an open bin with walls of some thickness and its hinged lid, and the
// coarse pair drawn from afar (the bin's outer shell, open at the top, and the lid's top
// face). Tables are in units of 30; every face is a quad that owns its four corners.
#include "meshes/table_kit.h"
#include "meshes/world_meshes.h"

using namespace tablekit;

namespace {

constexpr Transform kDumpsterMap = Scaled(30.0f);

// Texture rectangle of a face: corner (u0, v0) to (u1, v1).
struct Region {
    double u0, v0, u1, v1;
};

// The bin's 16 points: outer shell (x +-69, bottom -45, top 75 at the front, 36 at the
// back) and inner shell (x +-65.55, z +-57, floor -42, the same top heights).
constexpr double kOx = 69, kOz = 60, kOb = -45;
constexpr double kIx = 65.55, kIz = 57, kIb = -42;
constexpr double kFrontTop = 75, kBackTop = 36;

V3 Outer(double sx, double yTop, double sz) { return {sx * kOx, yTop, sz * kOz}; }
V3 Inner(double sx, double yTop, double sz) { return {sx * kIx, yTop, sz * kIz}; }

// A quad of four owned entries at slots s..s+3 whose texture spans the region over the
// face's own extents along two axes (0 = x, 1 = y, 2 = z), with a given normal.
template <int N, int M>
void PlanarQuad(Table<N, M>& t, int s, const V3 (&p)[4], V3 n, int uAxis, int vAxis, Region r, bool flipU,
                bool flipV) {
    auto axis = [](V3 q, int a) { return a == 0 ? q.x : a == 1 ? q.y : q.z; };
    double lo[2] = {1e30, 1e30}, hi[2] = {-1e30, -1e30};
    for (const V3& q : p) {
        const double c[2] = {axis(q, uAxis), axis(q, vAxis)};
        for (int k = 0; k < 2; ++k) lo[k] = std::fmin(lo[k], c[k]), hi[k] = std::fmax(hi[k], c[k]);
    }
    for (int i = 0; i < 4; ++i) {
        double fu = (axis(p[i], uAxis) - lo[0]) / (hi[0] - lo[0]);
        double fv = (axis(p[i], vAxis) - lo[1]) / (hi[1] - lo[1]);
        if (flipU) fu = 1 - fu;
        if (flipV) fv = 1 - fv;
        t.Set(s + i, p[i], r.u0 + fu * (r.u1 - r.u0), r.v0 + fv * (r.v1 - r.v0), n);
    }
    t.QuadOut(s, s + 1, s + 2, s + 3, n);
}

// The near body in index-list order: 14 quads, quad k owning entries 4k..4k+3.
Table<DUMPSTER_BODY_VERTEX_COUNT, DUMPSTER_BODY_INDEX_COUNT> BodyLayout() {
    Table<DUMPSTER_BODY_VERTEX_COUNT, DUMPSTER_BODY_INDEX_COUNT> t;
    const Region inside{0.52, 0.09, 0.98, 0.51};
    const Region endWall{0.003, 0.01, 0.487, 0.50};
    // Side walls: tv grows with height, 0.52 at the bottom; the high front corner
    // reaches 1.10, past the image's edge, which the wrap repeats.
    const double sideV = 0.58 / (kFrontTop - kOb);
    const double sideTvBack = 0.52 + (kBackTop - kOb) * sideV;
    const Region sideWall{0.007, 0.52, 0.454, 1.10};
    const V3 nx{1, 0, 0}, ny{0, 1, 0}, nz{0, 0, 1};

    // 1: inner front wall, facing into the bin.
    PlanarQuad(t, 0, {Inner(-1, kIb, 1), Inner(1, kIb, 1), Inner(1, kFrontTop, 1), Inner(-1, kFrontTop, 1)}, -nz, 0,
               1, inside, false, true);
    // 2: outer bottom; its first entry is the corner (69, -45, 60).
    PlanarQuad(t, 4, {Outer(1, kOb, 1), Outer(-1, kOb, 1), Outer(-1, kOb, -1), Outer(1, kOb, -1)}, -ny, 0, 2, inside,
               false, false);
    // 3: inner left wall, 4: floor, 5: inner back wall, 6: inner right wall.
    PlanarQuad(t, 8, {Inner(-1, kIb, -1), Inner(-1, kIb, 1), Inner(-1, kFrontTop, 1), Inner(-1, kBackTop, -1)}, nx, 2,
               1, inside, false, true);
    PlanarQuad(t, 12, {Inner(-1, kIb, -1), Inner(1, kIb, -1), Inner(1, kIb, 1), Inner(-1, kIb, 1)}, ny, 0, 2, inside,
               false, false);
    PlanarQuad(t, 16, {Inner(-1, kIb, -1), Inner(1, kIb, -1), Inner(1, kBackTop, -1), Inner(-1, kBackTop, -1)}, nz, 0,
               1, inside, true, true);
    PlanarQuad(t, 20, {Inner(1, kIb, -1), Inner(1, kIb, 1), Inner(1, kFrontTop, 1), Inner(1, kBackTop, -1)}, -nx, 2,
               1, inside, true, true);
    // 7: outer back wall, 8: outer right wall, 9: outer front wall, 10: outer left wall.
    PlanarQuad(t, 24, {Outer(-1, kOb, -1), Outer(1, kOb, -1), Outer(1, kBackTop, -1), Outer(-1, kBackTop, -1)}, -nz,
               0, 1, endWall, true, true);
    // Side walls are trapezoids: along z they map 0.007 at the back to 0.454 at the front
    // (mirrored on the left so that the artwork reads the same way from outside).
    auto sideWallQuad = [&](int s, double sx) {
        const V3 p[4] = {Outer(sx, kOb, -1), Outer(sx, kOb, 1), Outer(sx, kFrontTop, 1), Outer(sx, kBackTop, -1)};
        const double tv[4] = {0.52, 0.52, 0.52 + (kFrontTop - kOb) * sideV, sideTvBack};
        for (int i = 0; i < 4; ++i) {
            double fu = (p[i].z + kOz) / (2 * kOz);
            if (sx < 0) fu = 1 - fu;
            t.Set(s + i, p[i], sideWall.u0 + fu * (sideWall.u1 - sideWall.u0), tv[i], sx * nx);
        }
        t.QuadOut(s, s + 1, s + 2, s + 3, sx * nx);
    };
    sideWallQuad(28, 1);
    PlanarQuad(t, 32, {Outer(-1, kOb, 1), Outer(1, kOb, 1), Outer(1, kFrontTop, 1), Outer(-1, kFrontTop, 1)}, nz, 0,
               1, endWall, false, true);
    sideWallQuad(36, -1);

    // 11 to 14: rim strips left, back, right, front. Each rim point carries one normal,
    // mostly upward and leaning back, shared by the two strips that meet there.
    struct RimPoint {
        V3 p, n;
    };
    const RimPoint innerFrontL{Inner(-1, kFrontTop, 1), {0.0029, 0.9875, -0.1573}};
    const RimPoint outerFrontL{Outer(-1, kFrontTop, 1), {-0.1325, 0.9794, -0.1524}};
    const RimPoint innerBackL{Inner(-1, kBackTop, -1), {0.1386, 0.9774, -0.1594}};
    const RimPoint outerBackL{Outer(-1, kBackTop, -1), {0.0029, 0.9875, -0.1573}};
    const RimPoint innerBackR{Inner(1, kBackTop, -1), {-0.0922, 0.9901, -0.106}};
    const RimPoint outerBackR{Outer(1, kBackTop, -1), {-0.0039, 0.9775, -0.2108}};
    const RimPoint innerFrontR{Inner(1, kFrontTop, 1), {-0.0039, 0.9775, -0.2108}};
    const RimPoint outerFrontR{Outer(1, kFrontTop, 1), {0.0881, 0.9909, -0.1014}};
    const RimPoint strips[4][4] = {
        {innerBackL, innerFrontL, outerFrontL, outerBackL},
        {innerBackR, innerBackL, outerBackL, outerBackR},
        {innerFrontR, innerBackR, outerBackR, outerFrontR},
        {innerFrontL, innerFrontR, outerFrontR, outerFrontL},
    };
    // The rim band: inner edge at tv 0.27, outer at 0.30, along the strip tu 0.49..0.99.
    for (int k = 0; k < 4; ++k) {
        const int s = 40 + 4 * k;
        const double tu[4] = {0.49, 0.99, 0.99, 0.49};
        const double tv[4] = {0.27, 0.27, 0.30, 0.30};
        for (int i = 0; i < 4; ++i) t.Set(s + i, strips[k][i].p, tu[i], tv[i], Unit(strips[k][i].n));
        t.QuadOut(s, s + 1, s + 2, s + 3, {0, 1, 0});
    }
    return t;
}

// The lid's corners in its own frame (hinge at the origin): x at the two sides, (y, z) of
// the top and bottom edges at the hinge end and at the far end.
constexpr double kLidX0 = -68.9965, kLidX1 = 69.0035;
constexpr double kHingeTop[2] = {3.3748, 0.5491}, kHingeBottom[2] = {0.5126, 1.5};
constexpr double kFarTop[2] = {-38.763, -124.5}, kFarBottom[2] = {-41.6252, -123.549};
V3 LidPoint(double x, const double (&yz)[2]) { return {x, yz[0], yz[1]}; }

// The near lid: hinge end, bottom, left side, top, far end, right side; quad k owns
// entries 4k..4k+3. The top's entries (12 to 15) are the hinge corner at x 69.0035, the
// hinge corner at x -68.9965, the far corner at x -68.9965 and the far corner at x 69.0035.
Table<DUMPSTER_LID_VERTEX_COUNT, DUMPSTER_LID_INDEX_COUNT> LidLayout() {
    Table<DUMPSTER_LID_VERTEX_COUNT, DUMPSTER_LID_INDEX_COUNT> t;
    const V3 hT0 = LidPoint(kLidX0, kHingeTop), hT1 = LidPoint(kLidX1, kHingeTop);
    const V3 hB0 = LidPoint(kLidX0, kHingeBottom), hB1 = LidPoint(kLidX1, kHingeBottom);
    const V3 fT0 = LidPoint(kLidX0, kFarTop), fT1 = LidPoint(kLidX1, kFarTop);
    const V3 fB0 = LidPoint(kLidX0, kFarBottom), fB1 = LidPoint(kLidX1, kFarBottom);
    struct Face {
        V3 p[4];
        V3 n;
        double uv[4][2];
    };
    // Top and bottom map the image's lower right quarter; the narrow faces thin bands.
    const double big[4][2] = {{0.997, 0.503}, {0.497, 0.503}, {0.497, 1.0}, {0.997, 1.0}};
    const double band[4][2] = {{0.99, 0.017}, {0.51, 0.017}, {0.51, 0.036}, {0.99, 0.036}};
    const Face faces[6] = {
        {{hT1, hT0, hB0, hB1}, {0, 0.3153, 0.949}, {}},
        {{hB1, hB0, fB0, fB1}, {0, -0.9476, 0.3193}, {}},
        {{hT0, fT0, fB0, hB0}, {-1, 0, 0}, {}},
        {{hT1, hT0, fT0, fT1}, {0, 0.9476, -0.3193}, {}},
        {{fT1, fT0, fB0, fB1}, {0, -0.3153, -0.949}, {}},
        {{hT1, fT1, fB1, hB1}, {1, 0, 0}, {}},
    };
    for (int k = 0; k < 6; ++k) {
        const bool wide = k == 1 || k == 3;
        for (int i = 0; i < 4; ++i) {
            const double* uv = wide ? big[i] : band[i];
            t.Set(4 * k + i, faces[k].p[i], uv[0], uv[1], Unit(faces[k].n));
        }
        t.QuadOut(4 * k, 4 * k + 1, 4 * k + 2, 4 * k + 3, faces[k].n);
    }
    return t;
}

template <int N, int M>
void Emit(const Table<N, M>& t, D3DVERTEX* vertices, uint16_t* indices) {
    D3DVERTEX entries[N];
    uint16_t list[M];
    ToTableUnits(t, kDumpsterMap, entries, list);
    WriteFromTable(entries, N, list, M, kDumpsterMap, vertices, indices);
}

}  // namespace

int Mesh_BuildDumpsterBody(D3DVERTEX* vertices, uint16_t* indices) {
    Emit(BodyLayout(), vertices, indices);
    return 0;
}

int Mesh_BuildDumpsterLid(D3DVERTEX* vertices, uint16_t* indices) {
    Emit(LidLayout(), vertices, indices);
    return 0;
}

int Mesh_BuildDumpsterFarBody(D3DVERTEX* vertices, uint16_t* indices) {
    // The outer shell alone, open at the top: bottom, back, right, front and left walls,
    // each exactly the near body's quad. The entries no index names repeat entry 0.
    const auto body = BodyLayout();
    Table<DUMPSTER_FAR_BODY_VERTEX_COUNT, DUMPSTER_FAR_BODY_INDEX_COUNT> t;
    struct Copy {
        int nearFirst;
        int farSlots[4];
    };
    const Copy quads[5] = {
        {4, {0, 2, 4, 5}}, {24, {8, 9, 10, 11}}, {28, {16, 17, 18, 19}}, {32, {20, 21, 22, 23}}, {36, {24, 25, 26, 27}},
    };
    for (const Copy& q : quads) {
        for (int i = 0; i < 4; ++i) t[q.farSlots[i]] = body.rows[q.nearFirst + i];
        // The near quad's own two triangles, renumbered.
        for (int k = 0; k < 6; ++k) {
            const int s = body.idx[q.nearFirst / 4 * 6 + k] - q.nearFirst;
            t.idx[t.indexCount++] = static_cast<uint16_t>(q.farSlots[s]);
        }
    }
    for (int s : {1, 3, 6, 7, 12, 13, 14, 15}) t[s] = t[0];
    Emit(t, vertices, indices);
    return 0;
}

int Mesh_BuildDumpsterFarLid(D3DVERTEX* vertices, uint16_t* indices) {
    // The lid's top face alone over entries 1, 3, 6 and 7; entries 0, 2, 4 and 5 repeat
    // entry 1.
    const auto lid = LidLayout();
    Table<DUMPSTER_FAR_LID_VERTEX_COUNT, DUMPSTER_FAR_LID_INDEX_COUNT> t;
    t[1] = lid.rows[12];  // hinge corner, x 69.0035
    t[3] = lid.rows[13];  // hinge corner, x -68.9965
    t[6] = lid.rows[14];  // far corner, x -68.9965
    t[7] = lid.rows[15];  // far corner, x 69.0035
    for (int s : {0, 2, 4, 5}) t[s] = t[1];
    t.Tri(1, 7, 6);
    t.Tri(3, 1, 6);
    Emit(t, vertices, indices);
    return 0;
}
