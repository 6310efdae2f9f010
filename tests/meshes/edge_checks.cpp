/*
 * Finds open and repeated edges in a triangle list. Positions are first welded within eps, then
 * every triangle's three directed edges are counted by welded ids in an ordered map. An edge is
 * open when no triangle runs it the other way.
 */
#include "edge_checks.h"

#include <map>

namespace {
using Directed = std::map<std::pair<int, int>, int>;

Directed Count(const D3DVERTEX* v, const std::vector<std::array<int, 3>>& tris, const std::vector<int>& weld,
               bool keepSlivers) {
    Directed uses;
    for (const auto& t : tris) {
        // A triangle whose face cross product has zero length has no area and is skipped unless
        // keepSlivers is set.
        if (!keepSlivers && Length(FaceCross(v, t)) == 0) continue;
        for (int e = 0; e < 3; ++e) ++uses[{weld[t[e]], weld[t[(e + 1) % 3]]}];
    }
    return uses;
}
}  // namespace

std::vector<EdgeEnds> BorderEdges(const D3DVERTEX* v, int count, const std::vector<std::array<int, 3>>& tris,
                                  double eps, bool keepSlivers) {
    const std::vector<int> weld = WeldPositions(v, count, eps);
    std::vector<int> first(count, -1);
    // Walking downward leaves first[id] at the lowest slot carrying that weld id. Its position
    // then stands for the whole welded group in the output.
    for (int s = count - 1; s >= 0; --s) first[weld[s]] = s;
    const Directed uses = Count(v, tris, weld, keepSlivers);
    std::vector<EdgeEnds> out;
    for (const auto& [e, n] : uses)
        if (!uses.count({e.second, e.first})) out.push_back({Pos(v[first[e.first]]), Pos(v[first[e.second]])});
    return out;
}

int RepeatedEdges(const D3DVERTEX* v, int count, const std::vector<std::array<int, 3>>& tris, double eps) {
    int repeated = 0;
    // Slivers are kept here, and the bool n > 1 adds one for each directed edge used more than
    // once.
    for (const auto& [e, n] : Count(v, tris, WeldPositions(v, count, eps), true)) repeated += n > 1;
    return repeated;
}

bool OnSegment(Vec3 p, Vec3 a, Vec3 b, double tol) {
    const Vec3 ab = b - a;
    const double len2 = Dot(ab, ab);
    // A zero-length segment gives t = 0, so the test becomes the distance from a. For a = (0,0,0),
    // b = (2,0,0) and p = (1,0.05,0), t = 0.5, q = (1,0,0) and the distance is 0.05.
    double t = len2 > 0 ? Dot(p - a, ab) / len2 : 0;
    if (t < -1e-9 || t > 1 + 1e-9) return false;
    const Vec3 q{a.x + t * ab.x, a.y + t * ab.y, a.z + t * ab.z};
    return Length(p - q) <= tol;
}
