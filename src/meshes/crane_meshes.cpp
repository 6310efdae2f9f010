// The player craft's tow crane: two halves drawn from one shared table. Each half is a
// fork: a crossbar about 104 out along +z held by two arms, each a hub plate beside the
// origin, a beam and a tapering tip. Half A lies above its xz plane; half B is the same
// table turned half a turn about z (not mirrored), so it lies below.
#include <utility>

#include "meshes/table_kit.h"
#include "meshes/world_meshes.h"

using namespace tablekit;

namespace {

// Half A: (10 x, 20 y, -5 z), normal (-nx, -ny, nz); half B: (-10 x, -20 y, -5 z), normal
// unchanged. Both flip tv.
constexpr Transform kHalfAMap{10.0f, 20.0f, -5.0f, false, -1.0f, -1.0f, 1.0f, true};
constexpr Transform kHalfBMap{-10.0f, -20.0f, -5.0f, false, 1.0f, 1.0f, 1.0f, true};

using CraneTable = Table<CRANE_HALF_A_VERTEX_COUNT, CRANE_HALF_A_INDEX_COUNT>;

// Crossbar: a flat box.
constexpr double kBarX = 28.36, kBarY0 = 2, kBarY1 = 10, kBarZ0 = 103.79, kBarZ1 = 104.04;

// Hub plate corners (y, z), in order around it; corners 2 and 5 lie in z = 0.
struct Yz {
    double y, z;
};
constexpr Yz kHub[6] = {{4.33, -2.5}, {13.00, -2.5}, {17.3266, 0}, {10.332, 7.496}, {1.682, 7.496}, {0.0066, 0}};
constexpr double kOuterX = 5.77;      // flat outer face of the arm
constexpr double kInnerX = 4.771;     // inner face at the hub's back and front corners, and the beam
constexpr double kInnerBulge = 3.772; // inner face at the hub's corners in z = 0
constexpr double kBeamZ0 = 7.496, kBeamZ1 = 86.596, kBeamY0 = 1.682, kBeamY1 = 10.332;
constexpr double kTipZ = 103.915, kTipX0 = 5.021, kTipX1 = 5.520, kTipY0 = 3.832, kTipY1 = 8.155;

// Texture regions: the crossbar along the image's top, the arms' long faces below it
// (tu along z), the hub plates in the lower right.
constexpr double kU0 = 0.0018, kU1 = 0.9925;
double ArmU(double z) { return kU0 + (z - kBeamZ0) / (kTipZ - kBeamZ0) * (kU1 - kU0); }
double HubU(double z) { return 0.5 + (z + 2.5) / (kBeamZ0 + 2.5) * (kU1 - 0.5); }
double HubV(double y) { return 0.5 + (y - kHub[5].y) / (kHub[2].y - kHub[5].y) * (0.9268 - 0.5); }

int Box(CraneTable& t, int s) {
    // Six faces of four entries each: corner (sx, sy, sz) of the crossbar.
    auto corner = [](int sx, int sy, int sz) {
        return V3{sx * kBarX, sy > 0 ? kBarY1 : kBarY0, sz > 0 ? kBarZ1 : kBarZ0};
    };
    struct Face {
        V3 out;
        int c[4][3];
    };
    const Face faces[6] = {
        {{0, 0, -1}, {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}},
        {{0, 0, 1}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
        {{0, 1, 0}, {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}},
        {{0, -1, 0}, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
        {{1, 0, 0}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
        {{-1, 0, 0}, {{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}}},
    };
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < 4; ++i) {
            const int* c = faces[f].c[i];
            const V3 p = corner(c[0], c[1], c[2]);
            double tu, tv;
            if (f < 2) {  // long faces: the bar's length along tu, its height down to 0.1
                tu = kU0 + (p.x + kBarX) / (2 * kBarX) * (kU1 - kU0);
                tv = (kBarY1 - p.y) / (kBarY1 - kBarY0) * 0.1;
            } else if (f < 4) {  // top and bottom: a thin band
                tu = kU0 + (p.x + kBarX) / (2 * kBarX) * (kU1 - kU0);
                tv = 0.1 + (p.z - kBarZ0) / (kBarZ1 - kBarZ0) * 0.02;
            } else {  // the ends: a small patch
                tu = kU0 + (p.z - kBarZ0) / (kBarZ1 - kBarZ0) * 0.02;
                tv = (kBarY1 - p.y) / (kBarY1 - kBarY0) * 0.1;
            }
            t.Set(s + 4 * f + i, p, tu, tv);
        }
        t.QuadOut(s + 4 * f, s + 4 * f + 1, s + 4 * f + 2, s + 4 * f + 3, faces[f].out);
    }
    return s + 24;
}

// One arm on the side sx (+1 or -1): hub, beam and tip, 64 entries from slot s.
int Arm(CraneTable& t, int s, double sx) {
    const V3 X{sx, 0, 0};
    auto hubPoint = [&](int i, bool outer) {
        const double ax = outer ? kOuterX : (i == 2 || i == 5 ? kInnerBulge : kInnerX);
        return V3{sx * ax, kHub[i].y, kHub[i].z};
    };

    // Outer and inner plate, six entries each.
    for (int i = 0; i < 6; ++i) {
        t.Set(s + i, hubPoint(i, true), HubU(kHub[i].z), HubV(kHub[i].y));
        t.Set(s + 6 + i, hubPoint(i, false), 0.5 + kU1 - HubU(kHub[i].z), HubV(kHub[i].y));
    }
    for (int k = 1; k < 5; ++k) t.TriOut(s, s + k, s + k + 1, X);
    // The inner face folds along the line between its two corners in z = 0.
    const int in = s + 6;
    t.TriOut(in + 5, in + 0, in + 1, -X);
    t.TriOut(in + 5, in + 1, in + 2, -X);
    t.TriOut(in + 2, in + 3, in + 4, -X);
    t.TriOut(in + 2, in + 4, in + 5, -X);

    // Five sides around the plate (the front one opens into the beam); the two sides that
    // meet at each corner in z = 0 share that corner's entries.
    int e = s + 12;
    auto sideEntry = [&](int i, bool outer, double along) {
        t.Set(e, hubPoint(i, outer), 0.5 + along * 0.45, outer ? 0.46 : 0.49);
        return e++;
    };
    double perimeter = 0;
    double at[6];
    for (int i = 0; i < 6; ++i) {
        at[i] = perimeter;
        const Yz a = kHub[i], b = kHub[(i + 1) % 6];
        perimeter += std::hypot(b.y - a.y, b.z - a.z);
    }
    auto along = [&](int i) { return at[i] / perimeter; };
    auto sideOut = [&](int i) {
        const Yz a = kHub[i], b = kHub[(i + 1) % 6];
        return V3{0, (a.y + b.y) / 2 - 8.0, (a.z + b.z) / 2 - 2.5};
    };
    const int h2o = sideEntry(2, true, along(2)), h2i = sideEntry(2, false, along(2));
    const int h5o = sideEntry(5, true, along(5)), h5i = sideEntry(5, false, along(5));
    {
        const int a = sideEntry(0, true, along(0)), b = sideEntry(1, true, along(1));
        const int c = sideEntry(1, false, along(1)), d = sideEntry(0, false, along(0));
        t.QuadOut(a, b, c, d, sideOut(0));
    }
    {
        const int a = sideEntry(1, true, along(1)), d = sideEntry(1, false, along(1));
        t.QuadOut(a, h2o, h2i, d, sideOut(1));
    }
    {
        const int b = sideEntry(3, true, along(3)), c = sideEntry(3, false, along(3));
        t.QuadOut(h2o, b, c, h2i, sideOut(2));
    }
    {
        const int a = sideEntry(4, true, along(4)), d = sideEntry(4, false, along(4));
        t.QuadOut(a, h5o, h5i, d, sideOut(4));
    }
    {
        const int b = sideEntry(0, true, 1.0), c = sideEntry(0, false, 1.0);
        t.QuadOut(h5o, b, c, h5i, sideOut(5));
    }

    // Beam and tip: four long sides (outer, inner, top, bottom), each a quad of its own
    // along the beam and another along the tapering tip; then the tip's end face.
    struct Section {
        double z, x0, x1, y0, y1;
    };
    const Section beam0{kBeamZ0, kInnerX, kOuterX, kBeamY0, kBeamY1};
    const Section beam1{kBeamZ1, kInnerX, kOuterX, kBeamY0, kBeamY1};
    const Section tip{kTipZ, kTipX0, kTipX1, kTipY0, kTipY1};
    auto ring = [&](const Section& q, int side, int end) {
        // side 0 outer (x1), 1 inner (x0), 2 top (y1), 3 bottom (y0); end 0 or 1 along it.
        switch (side) {
            case 0: return V3{sx * q.x1, end ? q.y1 : q.y0, q.z};
            case 1: return V3{sx * q.x0, end ? q.y1 : q.y0, q.z};
            case 2: return V3{sx * (end ? q.x1 : q.x0), q.y1, q.z};
            default: return V3{sx * (end ? q.x1 : q.x0), q.y0, q.z};
        }
    };
    const V3 outs[4] = {X, -X, {0, 1, 0}, {0, -1, 0}};
    const double bandV[4] = {0.15, 0.25, 0.35, 0.40};
    const double bandW[4] = {0.10, 0.10, 0.05, 0.05};
    for (const auto& span : {std::pair{beam0, beam1}, std::pair{beam1, tip}}) {
        for (int side = 0; side < 4; ++side) {
            const int a = e;
            const Section* ends[2] = {&span.first, &span.second};
            for (int k = 0; k < 4; ++k) {
                const Section& q = *ends[k == 1 || k == 2];
                const int across = k == 2 || k == 3;
                t.Set(e++, ring(q, side, across), ArmU(q.z), bandV[side] + across * bandW[side]);
            }
            t.QuadOut(a, a + 1, a + 2, a + 3, outs[side]);
        }
    }
    const int a = e;
    const V3 endFace[4] = {{sx * kTipX0, kTipY0, kTipZ}, {sx * kTipX1, kTipY0, kTipZ}, {sx * kTipX1, kTipY1, kTipZ},
                           {sx * kTipX0, kTipY1, kTipZ}};
    for (int k = 0; k < 4; ++k)
        t.Set(e++, endFace[k], kU1 - 0.02 + 0.02 * (k == 1 || k == 2), 0.45 + 0.04 * (k >= 2));
    t.QuadOut(a, a + 1, a + 2, a + 3, {0, 0, 1});
    return e;
}

// The shared table in table units: laid out as half A is seen, then inverted through half
// A's map so that either builder's transform writes its own half.
void CraneTableEntries(D3DVERTEX* entries, uint16_t* list) {
    CraneTable t;
    int s = Box(t, 0);
    s = Arm(t, s, 1);
    s = Arm(t, s, -1);
    (void)s;
    // Soft shading: each corner carries the blend of the faces that meet there.
    t.SmoothNormals(0, CRANE_HALF_A_INDEX_COUNT / 3);
    ToTableUnits(t, kHalfAMap, entries, list);
}

void BuildHalf(const Transform& map, D3DVERTEX* vertices, uint16_t* indices) {
    D3DVERTEX entries[CRANE_HALF_A_VERTEX_COUNT];
    uint16_t list[CRANE_HALF_A_INDEX_COUNT];
    CraneTableEntries(entries, list);
    WriteFromTable(entries, CRANE_HALF_A_VERTEX_COUNT, list, CRANE_HALF_A_INDEX_COUNT, map, vertices, indices);
}

}  // namespace

int Mesh_BuildCraneHalfA(D3DVERTEX* vertices, uint16_t* indices) {
    BuildHalf(kHalfAMap, vertices, indices);
    return 0;
}

int Mesh_BuildCraneHalfB(D3DVERTEX* vertices, uint16_t* indices) {
    BuildHalf(kHalfBMap, vertices, indices);
    return 0;
}
