/*
 * Checks triangle soups copied from part meshes, where each group of three slots is one triangle.
 * DirectedUses welds positions within kWeld and counts every directed edge between welded ids.
 * EdgeWalkedTwice and OpenEdges read that map, and PointOf turns ids back into positions through
 * the same weld vector. The other helpers compare a builder's face normal, a double-sided back
 * copy and the facing of triangles about a vertical line.
 */
#include "part_checks.h"

#include <cmath>
#include <map>
#include <sstream>
#include <utility>

namespace {
// Positions closer than this count as one point when edges are matched across parts.
constexpr double kWeld = 1e-4;

// Triangle t adds (a, b), (b, c) and (c, a) of its welded ids; ordered keys keep a -> b apart from
// b -> a, and t + 2 < size drops a trailing partial triangle.
std::map<std::pair<int, int>, int> DirectedUses(const PartSoup& soup, std::vector<int>& weld) {
    // Returned through the parameter so callers can map ids back to positions with PointOf.
    weld = WeldPositions(soup.v.data(), static_cast<int>(soup.v.size()), kWeld);
    std::map<std::pair<int, int>, int> uses;
    for (size_t t = 0; t + 2 < soup.v.size(); t += 3)
        for (int e = 0; e < 3; ++e) ++uses[{weld[t + e], weld[t + (e + 1) % 3]}];
    return uses;
}

// A position of each welded id.
Vec3 PointOf(const PartSoup& soup, const std::vector<int>& weld, int id) {
    // Linear scan; the first slot carrying the id gives its position.
    for (size_t i = 0; i < weld.size(); ++i)
        if (weld[i] == id) return Pos(soup.v[i]);
    return {0, 0, 0};
}
}  // namespace

// The caller keeps first .. first + count inside the source array; nothing is checked.
void PartSoup::Add(const D3DVERTEX* vertices, int first, int count) {
    v.insert(v.end(), vertices + first, vertices + first + count);
}

std::string EdgeWalkedTwice(const PartSoup& soup) {
    std::vector<int> weld;
    // The map iterates in ascending (from, to) id order, so the edge reported is the same on every
    // run.
    for (const auto& [edge, n] : DirectedUses(soup, weld)) {
        if (n > 1) {
            const Vec3 a = PointOf(soup, weld, edge.first), b = PointOf(soup, weld, edge.second);
            std::ostringstream s;
            s << "edge (" << a.x << ", " << a.y << ", " << a.z << ") -> (" << b.x << ", " << b.y << ", " << b.z
              << ") walked " << n << " times";
            return s.str();
        }
    }
    return {};
}

std::vector<std::array<Vec3, 2>> OpenEdges(const PartSoup& soup) {
    std::vector<int> weld;
    const auto uses = DirectedUses(soup, weld);
    std::vector<std::array<Vec3, 2>> open;
    for (const auto& [edge, n] : uses)
        if (!uses.count({edge.second, edge.first}))
            open.push_back({PointOf(soup, weld, edge.first), PointOf(soup, weld, edge.second)});
    return open;
}

Vec3 BuilderNormal(const D3DVERTEX& p0, const D3DVERTEX& p1, const D3DVERTEX& p2) {
    // (p1 - p0) x (p2 - p1) equals (p1 - p0) x (p2 - p0), since the extra term crosses a vector
    // with itself.
    const Vec3 n = Cross(Pos(p1) - Pos(p0), Pos(p2) - Pos(p1));
    // The 0.0001 keeps a degenerate triangle from dividing by zero: a zero cross gives (0, 0, 0).
    // For p0 = origin, p1 = (1, 0, 0), p2 = (0, 1, 0) the result is about (0, 0, 0.99995).
    const double len = std::sqrt(Dot(n, n) + 0.0001);
    return {n.x / len, n.y / len, n.z / len};
}

Vec3 Centroid(const D3DVERTEX* v, int t) {
    const Vec3 s = Pos(v[3 * t]) + Pos(v[3 * t + 1]) + Pos(v[3 * t + 2]);
    return {s.x / 3, s.y / 3, s.z / 3};
}

std::string NotReversed(const D3DVERTEX* v, int front, int back, int n) {
    for (int t = 0; t < n; ++t) {
        for (int k = 0; k < 3; ++k) {
            const D3DVERTEX& f = v[front + 3 * t + k];
            // Back corner 2 - k pairs with front corner k, so the back triangle walks the same
            // corners in the opposite order.
            const D3DVERTEX& b = v[back + 3 * t + 2 - k];
            // Exact float equality: the back copy must hold the same bits, apart from the negated
            // normal.
            const bool same = f.x == b.x && f.y == b.y && f.z == b.z && f.nx == -b.nx && f.ny == -b.ny &&
                              f.nz == -b.nz && f.tu == b.tu && f.tv == b.tv;
            if (!same) {
                std::ostringstream s;
                s << "slot " << back + 3 * t + 2 - k << " is not the reverse of slot " << front + 3 * t + k;
                return s.str();
            }
        }
    }
    return {};
}

namespace {
// Only corner 0's normal is used, dotted with the horizontal vector from the line (x, z) to the
// centroid; y is ignored, and positive means facing away.
double Outwardness(const D3DVERTEX* v, int t, double x, double z) {
    const Vec3 c = Centroid(v, t);
    const Vec3 radial{c.x - x, 0, c.z - z};
    return Dot(Normal(v[3 * t]), radial);
}
}  // namespace

bool AllFaceAwayFromVertical(const D3DVERTEX* v, int first, int n, double x, double z) {
    // With n = 0 both checks hold; a triangle at exactly zero outwardness fails both.
    for (int t = 0; t < n; ++t)
        if (Outwardness(v + first, t, x, z) <= 0) return false;
    return true;
}

bool AllFaceTowardVertical(const D3DVERTEX* v, int first, int n, double x, double z) {
    for (int t = 0; t < n; ++t)
        if (Outwardness(v + first, t, x, z) >= 0) return false;
    return true;
}
