// The checkpoint beacon: a tick cut out of a slab 40 thick. Its outline lies in the yz
// plane and is extruded along x from -20 to 20; the table is in units of 40, tv flipped.
#include "meshes/table_kit.h"
#include "meshes/world_meshes.h"

using namespace tablekit;

namespace {

constexpr Transform kBeaconMap = Scaled(40.0f, true);

// The outline's six points (y, z), in order around it: D, F, E, C, B, A.
struct Yz {
    double y, z;
};
constexpr Yz kD{-148.2843, 0};         // bottom tip
constexpr Yz kF{-40.5937, -102.0337};  // short arm's end, outer corner
constexpr Yz kE{-17.9663, -79.4063};   // short arm's end, inner corner
constexpr Yz kC{-91.7157, 0};          // inner corner between the arms
constexpr Yz kB{177.5646, 195.0233};   // long arm's end, inner corner
constexpr Yz kA{156.9954, 219.5367};   // long arm's end, outer corner
constexpr double kHalf = 20;

V3 At(double x, Yz q) { return {x, q.y, q.z}; }

// Texture: the outline faces run along the image's band tu 0.015..0.983 with the slab's
// depth across it; the sides map the outline itself, scaled into the same band.
constexpr double kU0 = 0.015, kU1 = 0.983, kV0 = 0.609, kV1 = 0.981;
double SideU(Yz q) { return kU0 + (q.z + 102.0337) / (219.5367 + 102.0337) * (kU1 - kU0); }
double SideV(Yz q) { return kV0 + (q.y + 148.2843) / (177.5646 + 148.2843) * (kV1 - kV0); }

}  // namespace

int Mesh_BuildCheckpointBeacon(D3DVERTEX* vertices, uint16_t* indices) {
    Table<CHECKPOINT_BEACON_VERTEX_COUNT, CHECKPOINT_BEACON_INDEX_COUNT> t;
    int next = 0;

    // An outline face: the edge p-q at x = 20 and x = -20, four entries of its own, its
    // normal pointing out of the solid.
    auto edgeFace = [&](Yz p, Yz q) {
        const int s = next;
        next += 4;
        const V3 c[4] = {At(kHalf, p), At(kHalf, q), At(-kHalf, q), At(-kHalf, p)};
        const double uv[4][2] = {{kU0, kV0}, {kU1, kV0}, {kU1, kV1}, {kU0, kV1}};
        for (int i = 0; i < 4; ++i) t.Set(s + i, c[i], uv[i][0], uv[i][1]);
        // Outward: away from the outline's inside, which lies to the right of p -> q when
        // walking D, F, E, C, B, A with x toward the viewer.
        const V3 along = c[1] - c[0];
        t.QuadOut(s, s + 1, s + 2, s + 3, Cross(along, V3{1, 0, 0}));
        t.FlatNormals(t.indexCount / 3 - 2, t.indexCount / 3);
    };
    // A side face: its six outline points shared by the four triangles the diagonals F-C,
    // C-D and C-A cut it into, in the order given as (first, second, third) triples.
    auto side = [&](double x, const Yz (&tris)[4][3]) {
        const int s = next;
        next += 6;
        const Yz order[6] = {kD, kF, kE, kC, kB, kA};
        for (int i = 0; i < 6; ++i) t.Set(s + i, At(x, order[i]), x > 0 ? SideU(order[i]) : kU0 + kU1 - SideU(order[i]),
                                          SideV(order[i]), {x > 0 ? 1.0 : -1.0, 0, 0});
        auto slot = [&](Yz q) {
            for (int i = 0; i < 6; ++i)
                if (order[i].y == q.y && order[i].z == q.z) return s + i;
            return s;
        };
        for (const auto& tri : tris) t.Tri(slot(tri[0]), slot(tri[1]), slot(tri[2]));
    };

    edgeFace(kC, kB);  // long arm, inner side
    edgeFace(kF, kE);  // short arm's cap
    edgeFace(kD, kF);  // short arm, outer side
    edgeFace(kB, kA);  // long arm's cap
    edgeFace(kE, kC);  // short arm, inner side
    side(kHalf, {{kF, kE, kC}, {kF, kC, kD}, {kB, kA, kC}, {kC, kA, kD}});
    edgeFace(kA, kD);  // long arm, outer side
    side(-kHalf, {{kA, kB, kC}, {kA, kC, kD}, {kE, kF, kC}, {kC, kF, kD}});

    D3DVERTEX entries[CHECKPOINT_BEACON_VERTEX_COUNT];
    uint16_t list[CHECKPOINT_BEACON_INDEX_COUNT];
    ToTableUnits(t, kBeaconMap, entries, list);
    WriteFromTable(entries, CHECKPOINT_BEACON_VERTEX_COUNT, list, CHECKPOINT_BEACON_INDEX_COUNT, kBeaconMap, vertices,
                   indices);
    return 0;
}
