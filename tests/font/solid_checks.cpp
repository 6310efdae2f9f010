/*
 * Checks triangle-list meshes as solids and compares what they cover with a glyph outline.
 * CheckSolid runs every test in turn and gathers each problem into one message; only an
 * out-of-range index stops it early. CoverAt and CheckCoverage both project the triangles onto the
 * xy plane through AddCover, which counts front- and back-facing cover at a point. CheckCoverage
 * first narrows each sample column to the triangles that XRangeHolds accepts. It then compares the
 * cover with an even-odd inside test on the outline.
 */
#include "solid_checks.h"

#include <cmath>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

using Pos = std::tuple<float, float, float>;

// Positions compare as exact floats, so vertices split for other attributes still share edges and
// normal checks.
Pos PosOf(const D3DVERTEX& v) { return {v.x, v.y, v.z}; }

// Writes (b-a)×(c-a) in doubles: its length is twice the triangle's area, and its direction
// follows the winding.
void Cross(const D3DVERTEX& a, const D3DVERTEX& b, const D3DVERTEX& c, double n[3]) {
    double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
    double wx = double(c.x) - a.x, wy = double(c.y) - a.y, wz = double(c.z) - a.z;
    n[0] = uy * wz - uz * wy;
    n[1] = uz * wx - ux * wz;
    n[2] = ux * wy - uy * wx;
}

}  // namespace

SolidReport CheckSolid(const D3DVERTEX* v, int vertexCount, const uint16_t* idx, int indexCount,
                       bool facing) {
    SolidReport r;
    std::ostringstream why;
    if (indexCount % 3 != 0) why << "index count not a multiple of 3; ";
    std::vector<int> uses(vertexCount, 0);
    for (int i = 0; i < indexCount; ++i) {
        // Returning here keeps the later loops from reading v through a bad index.
        if (idx[i] >= vertexCount) {
            why << "index " << i << " out of range; ";
            r.problem = why.str();
            return r;
        }
        ++uses[idx[i]];
    }
    for (int i = 0; i < vertexCount; ++i)
        if (uses[i] == 0) why << "vertex " << i << " unused; ";

    // Holds the first normal seen at each position; later vertices at that position must match it
    // exactly.
    std::map<Pos, std::tuple<float, float, float>> normalAt;
    for (int i = 0; i < vertexCount; ++i) {
        double len =
            std::sqrt(double(v[i].nx) * v[i].nx + double(v[i].ny) * v[i].ny + double(v[i].nz) * v[i].nz);
        // Written as a negated test so that a NaN length also fails.
        if (!(std::fabs(len - 1.0) < 1e-5)) why << "vertex " << i << " normal length " << len << "; ";
        auto [it, fresh] = normalAt.try_emplace(PosOf(v[i]), v[i].nx, v[i].ny, v[i].nz);
        if (!fresh && it->second != std::make_tuple(v[i].nx, v[i].ny, v[i].nz))
            why << "vertex " << i << " normal differs from another at its position; ";
    }

    std::map<std::pair<Pos, Pos>, int> edges;
    // Leftover indices past the last whole triangle are skipped; that count was already reported.
    for (int t = 0; t + 2 < indexCount; t += 3) {
        const D3DVERTEX& a = v[idx[t]];
        const D3DVERTEX& b = v[idx[t + 1]];
        const D3DVERTEX& c = v[idx[t + 2]];
        double n[3];
        Cross(a, b, c, n);
        double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        // Adds the signed volume of the tetrahedron from the origin, a·(b×c)/6. For a=(1,0,0),
        // b=(0,1,0), c=(0,0,1) this is 1/6, with (b-a)×(c-a)=(1,1,1) pointing away from the
        // origin, so outward winding sums positive.
        r.volume += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
                     double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
                     double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
                    6.0;
        // Near-zero area gives no usable direction, so those triangles skip the facing check.
        if (len < 1e-6) {
            ++r.zeroArea;
        } else if (facing) {
            for (const D3DVERTEX* p : {&a, &b, &c})
                if (n[0] * p->nx + n[1] * p->ny + n[2] * p->nz <= 0.0)
                    why << "triangle " << t / 3 << " faces against a corner normal; ";
        }
        if (PosOf(a) == PosOf(b) || PosOf(b) == PosOf(c) || PosOf(a) == PosOf(c))
            why << "triangle " << t / 3 << " repeats a position; ";
        // In a closed, consistently wound mesh each directed edge appears once and its reverse
        // once.
        ++edges[{PosOf(a), PosOf(b)}];
        ++edges[{PosOf(b), PosOf(c)}];
        ++edges[{PosOf(c), PosOf(a)}];
    }
    for (const auto& [e, count] : edges) {
        auto back = edges.find({e.second, e.first});
        if (count != 1 || back == edges.end() || back->second != 1) {
            why << "edge met " << count << " times, reverse " << (back == edges.end() ? 0 : back->second)
                << " times; ";
            // Only the first mismatched edge is described.
            break;
        }
    }
    // The negated test also flags a NaN volume.
    if (!(r.volume > 0.0)) why << "volume " << r.volume << " not positive; ";
    r.problem = why.str();
    return r;
}

namespace {

// A triangle whose box misses the point by more than this (well beyond the edge tolerance below)
// cannot cover it.
constexpr double kBoxMargin = 1e-3;

bool XRangeHolds(const D3DVERTEX* v, const uint16_t* idx, int t, double x) {
    const float a = v[idx[t]].x, b = v[idx[t + 1]].x, d = v[idx[t + 2]].x;
    return x >= std::fmin(a, std::fmin(b, d)) - kBoxMargin && x <= std::fmax(a, std::fmax(b, d)) + kBoxMargin;
}

// Adds what the triangle from index t covers at (x, y) to c; false when the point lies on its
// projected edge.
bool AddCover(const D3DVERTEX* v, const uint16_t* idx, int t, double x, double y, Cover& c) {
    const D3DVERTEX& a = v[idx[t]];
    const D3DVERTEX& b = v[idx[t + 1]];
    const D3DVERTEX& d = v[idx[t + 2]];
    if (y < std::fmin(a.y, std::fmin(b.y, d.y)) - kBoxMargin || y > std::fmax(a.y, std::fmax(b.y, d.y)) + kBoxMargin ||
        !XRangeHolds(v, idx, t, x))
        return true;
    // Twice the signed projected area; its sign gives the on-screen winding.
    double area = (double(b.x) - a.x) * (double(d.y) - a.y) - (double(b.y) - a.y) * (double(d.x) - a.x);
    if (std::fabs(area) < 1e-9) return true;  // seen edge-on: a wall or a zero-area triangle
    auto side = [&](const D3DVERTEX& p, const D3DVERTEX& q) {
        return (double(q.x) - p.x) * (y - p.y) - (double(q.y) - p.y) * (x - p.x);
    };
    double s0 = side(a, b), s1 = side(b, d), s2 = side(d, a);
    // A near-zero side means the point lies on an edge's line: on the triangle's edge if the other
    // sides agree (false), otherwise outside it (true, no count).
    if (std::fabs(s0) < 1e-9 || std::fabs(s1) < 1e-9 || std::fabs(s2) < 1e-9)
        return !((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0));
    // Inside needs all three sides to share the area's sign.
    bool inside = area > 0 ? (s0 > 0 && s1 > 0 && s2 > 0) : (s0 < 0 && s1 < 0 && s2 < 0);
    if (!inside) return true;
    // Clockwise on screen (x right, y up) faces the viewer at -z.
    if (area < 0)
        ++c.front;
    else
        ++c.back;
    return true;
}

}  // namespace

Cover CoverAt(const D3DVERTEX* v, const uint16_t* idx, int indexCount, double x, double y) {
    Cover c;
    for (int t = 0; t + 2 < indexCount; t += 3)
        if (!AddCover(v, idx, t, x, y, c)) return {-1, -1};
    return c;
}

#include "font/glyph_generator.h"

std::string CheckCoverage(const D3DVERTEX* v, const uint16_t* idx, int indexCount, const GlyphOutline& g,
                          int steps, double dx, double dy) {
    // The bounding box spans the points of every contour.
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (int c = 0; c < g.contourCount; ++c)
        for (int j = 0; j < g.contours[c].count; ++j) {
            x0 = std::fmin(x0, g.contours[c].points[j].x);
            x1 = std::fmax(x1, g.contours[c].points[j].x);
            y0 = std::fmin(y0, g.contours[c].points[j].y);
            y1 = std::fmax(y1, g.contours[c].points[j].y);
        }
    std::ostringstream why;
    int failures = 0;
    std::vector<int> column;  // the triangles that reach the column of samples
    for (int i = 0; i <= steps; ++i) {
        // Slightly irrational offsets keep samples off the outline's round coordinates.
        double x = x0 - 0.05 + (x1 - x0 + 0.1) * (i + 0.3183) / (steps + 1);
        column.clear();
        // The mesh is sampled at the shifted point (x+dx, y+dy), while the outline test below uses
        // the raw point.
        for (int t = 0; t + 2 < indexCount; t += 3)
            if (XRangeHolds(v, idx, t, x + dx)) column.push_back(t);
        for (int k = 0; k <= steps; ++k) {
            double y = y0 - 0.05 + (y1 - y0 + 0.1) * (k + 0.2718) / (steps + 1);
            bool inside = false;
            for (int c = 0; c < g.contourCount; ++c) {
                const GlyphContour& gc = g.contours[c];
                // Even-odd ray cast toward +x: b trails a, so the closing edge of each contour is
                // included, and each crossing toggles inside.
                for (int a = 0, b = gc.count - 1; a < gc.count; b = a++) {
                    const GlyphPoint& p = gc.points[a];
                    const GlyphPoint& q = gc.points[b];
                    if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x)
                        inside = !inside;
                }
            }
            Cover c;
            bool onEdge = false;
            for (int t : column)
                if (!AddCover(v, idx, t, x + dx, y + dy, c)) {
                    onEdge = true;
                    break;
                }
            if (onEdge) continue;
            int want = inside ? 1 : 0;
            // A point inside must be covered once by the front face and once by the back face; a
            // point outside, not at all.
            if (c.front != want || c.back != want) {
                if (++failures <= 5)
                    why << "(" << x << ", " << y << ") " << (inside ? "inside" : "outside") << " covered "
                        << c.front << " front, " << c.back << " back; ";
            }
        }
    }
    // Only the first five failures are described; the total follows.
    if (failures > 5) why << failures << " samples in all";
    return why.str();
}
