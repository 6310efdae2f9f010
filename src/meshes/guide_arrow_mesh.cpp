// The guide arrow: a finned arrow along +z, threefold symmetric about its axis, with one
// fin and one barb pointing straight up. A triangular shaft runs from the tail at z -200
// to the head at z 100; three fins flare from its tail and three barbs sweep back from
// the point at z 200. The table is in units of 20, tv flipped.
#include <numbers>

#include "meshes/table_kit.h"
#include "meshes/world_meshes.h"

using namespace tablekit;

namespace {

constexpr Transform kArrowMap = Scaled(20.0f, true);

constexpr double kShaftRadius = 5;      // shaft corners lie midway between the fins
constexpr double kFinRadius = 42.5;     // fin tip edges
constexpr double kBarbRadius = 42.488;  // barb tips
constexpr double kTail = -200, kFinFront = -100, kHead = 100, kPoint = 200;
constexpr double kFinTipBack = -220, kFinTipFront = -190, kBarbZ = 70;

V3 Radial(double degrees, double r, double z) {
    const double a = degrees * std::numbers::pi / 180;
    return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace

int Mesh_BuildGuideArrow(D3DVERTEX* vertices, uint16_t* indices) {
    Table<GUIDE_ARROW_VERTEX_COUNT, GUIDE_ARROW_INDEX_COUNT> t;
    int next = 0;
    // The skirt artwork, laid along the arrow: tu with z, tv with the distance from the axis.
    auto put = [&](V3 p) {
        t.Set(next, p, 0.033 + (p.z - kFinTipBack) / (kPoint - kFinTipBack) * (0.969 - 0.033),
              0.482 + std::hypot(p.x, p.y) / kFinRadius * (0.987 - 0.482));
        return next++;
    };
    auto tri = [&](V3 a, V3 b, V3 c, V3 out) {
        const int s = put(a);
        put(b);
        put(c);
        t.TriOut(s, s + 1, s + 2, out);
    };
    auto quad = [&](V3 a, V3 b, V3 c, V3 d, V3 out) {
        const int s = put(a);
        put(b);
        put(c);
        put(d);
        t.QuadOut(s, s + 1, s + 2, s + 3, out);
    };
    const V3 back{0, 0, -1}, front{0, 0, 1};

    // Fin k points at 90 + 120 k degrees; the shaft corners that flank it lie 60 degrees
    // to either side.
    for (int k = 0; k < 3; ++k) {
        const double fin = 90 + 120 * k, lo = fin - 60, hi = fin + 60;
        // The shaft's face under this fin, drawn from z -100 to z 100.
        quad(Radial(lo, kShaftRadius, kFinFront), Radial(hi, kShaftRadius, kFinFront),
             Radial(hi, kShaftRadius, kHead), Radial(lo, kShaftRadius, kHead), Radial(fin, 1, 0));
    }
    tri(Radial(30, kShaftRadius, kTail), Radial(150, kShaftRadius, kTail), Radial(270, kShaftRadius, kTail), back);
    for (int k = 0; k < 3; ++k) {
        const double fin = 90 + 120 * k;
        const V3 dir = Radial(fin, 1, 0);
        for (double flank : {fin - 60, fin + 60}) {
            const V3 c = Radial(flank, 1, 0);
            const V3 out = c - Dot(c, dir) * dir;
            quad(Radial(flank, kShaftRadius, kTail), Radial(flank, kShaftRadius, kFinFront),
                 Radial(fin, kFinRadius, kFinTipFront), Radial(fin, kFinRadius, kFinTipBack), out);
        }
        tri(Radial(fin - 60, kShaftRadius, kFinFront), Radial(fin + 60, kShaftRadius, kFinFront),
            Radial(fin, kFinRadius, kFinTipFront), front);
        tri(Radial(fin - 60, kShaftRadius, kTail), Radial(fin + 60, kShaftRadius, kTail),
            Radial(fin, kFinRadius, kFinTipBack), back);
    }
    const V3 point{0, 0, kPoint};
    for (int k = 0; k < 3; ++k) {
        const double barb = 90 + 120 * k;
        const V3 tip = Radial(barb, kBarbRadius, kBarbZ);
        const V3 dir = Radial(barb, 1, 0);
        // The front runs as two vanes, one either side of the barb's own plane.
        for (double flank : {barb - 60, barb + 60}) {
            const V3 side = Radial(flank, 1, 0);
            tri(tip, Radial(flank, kShaftRadius, kHead), point, side - Dot(side, dir) * dir);
        }
        tri(tip, Radial(barb - 60, kShaftRadius, kHead), Radial(barb + 60, kShaftRadius, kHead), back);
    }
    t.FlatNormals(0, GUIDE_ARROW_INDEX_COUNT / 3);

    D3DVERTEX entries[GUIDE_ARROW_VERTEX_COUNT];
    uint16_t list[GUIDE_ARROW_INDEX_COUNT];
    ToTableUnits(t, kArrowMap, entries, list);
    WriteFromTable(entries, GUIDE_ARROW_VERTEX_COUNT, list, GUIDE_ARROW_INDEX_COUNT, kArrowMap, vertices, indices);
    return 0;
}
