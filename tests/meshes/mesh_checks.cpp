/*
 * Implements the geometry checks that the mesh tests share, all worked in double precision from
 * D3DVERTEX positions.
 */
#include "mesh_checks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }

Vec3 FaceCross(const D3DVERTEX* v, const std::array<int, 3>& t) {
    const Vec3 a = Pos(v[t[0]]), b = Pos(v[t[1]]), c = Pos(v[t[2]]);
    return Cross(b - a, c - a);
}

// Assigns ids greedily. The lowest unassigned slot takes the next id and claims every later
// unassigned slot within eps, so ids follow first appearance and a slot near two groups joins the
// earlier one. It costs count squared distance tests.
std::vector<int> WeldPositions(const D3DVERTEX* v, int count, double eps) {
    std::vector<int> id(count, -1);
    int next = 0;
    for (int i = 0; i < count; ++i) {
        if (id[i] >= 0) continue;
        id[i] = next;
        for (int j = i + 1; j < count; ++j) {
            if (id[j] < 0 && Length(Pos(v[i]) - Pos(v[j])) <= eps) id[j] = next;
        }
        ++next;
    }
    return id;
}

std::string OpenEdge(const std::vector<std::array<int, 3>>& tris, const std::vector<int>& weld) {
    std::map<std::pair<int, int>, int> uses;
    for (const auto& t : tris)
        for (int e = 0; e < 3; ++e) ++uses[{weld[t[e]], weld[t[(e + 1) % 3]]}];
    // The map is sorted by welded id pair, so the edge reported is the lowest failing pair. An
    // edge whose two ends weld together always fails.
    for (const auto& [edge, n] : uses) {
        const auto back = uses.find({edge.second, edge.first});
        const int reverse = back == uses.end() ? 0 : back->second;
        if (edge.first == edge.second || n != 1 || reverse != 1) {
            std::ostringstream s;
            s << "edge between welded points " << edge.first << " and " << edge.second << " used " << n
              << " times one way and " << reverse << " times the other";
            return s.str();
        }
    }
    return {};
}

double MeshScale(const D3DVERTEX* v, int count) {
    double m = 0;
    for (int i = 0; i < count; ++i)
        m = std::max({m, std::fabs(double(v[i].x)), std::fabs(double(v[i].y)), std::fabs(double(v[i].z))});
    return m;
}

double SignedVolume6(const D3DVERTEX* v, const std::vector<std::array<int, 3>>& tris) {
    double sum = 0;
    // Each term is six times the signed volume of the tetrahedron from the origin to the triangle;
    // only for a closed surface is the sum independent of the origin.
    for (const auto& t : tris) sum += Dot(Pos(v[t[0]]), Cross(Pos(v[t[1]]), Pos(v[t[2]])));
    return sum;
}
