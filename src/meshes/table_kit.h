// The kit the table-driven world-object builders share: each builder lays out its table
// from a compact description (faces, fans, rings) in model units, turns it into table
// units with the inverse of its transform, and then writes entry i as vertex i through the
// transform itself. Everything lives in fixed-size arrays on the stack: nothing allocates.
#pragma once
#include <cassert>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "platform/d3dtypes.h"

namespace tablekit {

struct V3 {
    double x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline V3 operator-(V3 a) { return {-a.x, -a.y, -a.z}; }
inline double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Len(V3 a) { return std::sqrt(Dot(a, a)); }
inline V3 Unit(V3 a) {
    const double l = Len(a);
    return l > 0 ? (1.0 / l) * a : a;
}
inline bool SamePoint(V3 a, V3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// One entry of a table under construction, in model units.
struct Row {
    V3 p, n;
    double tu = 0, tv = 0;
};

// A table of N entries and M indices, filled in index-list order.
template <int N, int M>
struct Table {
    Row rows[N];
    uint16_t idx[M] = {};
    int indexCount = 0;

    Row& operator[](int i) { return rows[i]; }
    void Set(int slot, V3 p, double tu, double tv, V3 n = {}) { rows[slot] = {p, n, tu, tv}; }
    // A triangle as given: (b - a) x (c - a) must point to the side its normals face.
    void Tri(int a, int b, int c) {
        assert(indexCount + 3 <= M && a < N && b < N && c < N);
        idx[indexCount++] = static_cast<uint16_t>(a);
        idx[indexCount++] = static_cast<uint16_t>(b);
        idx[indexCount++] = static_cast<uint16_t>(c);
    }
    // A triangle turned so that (b - a) x (c - a) points along `out`.
    void TriOut(int a, int b, int c, V3 out) {
        if (Dot(Cross(rows[b].p - rows[a].p, rows[c].p - rows[a].p), out) < 0)
            Tri(a, c, b);
        else
            Tri(a, b, c);
    }
    // Quad a b c d around its edge: triangles (a, b, c) and (a, c, d).
    void Quad(int a, int b, int c, int d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    // The same quad, turned to face `out` (judged on its first triangle).
    void QuadOut(int a, int b, int c, int d, V3 out) {
        if (Dot(Cross(rows[b].p - rows[a].p, rows[c].p - rows[a].p), out) < 0)
            Quad(a, d, c, b);
        else
            Quad(a, b, c, d);
    }
    V3 FaceCross(int k) const {
        const V3 a = rows[idx[3 * k]].p, b = rows[idx[3 * k + 1]].p, c = rows[idx[3 * k + 2]].p;
        return Cross(b - a, c - a);
    }
    // Every entry a triangle of [firstTri, lastTri) names takes that triangle's own normal.
    void FlatNormals(int firstTri, int lastTri) {
        for (int k = firstTri; k < lastTri; ++k) {
            const V3 n = Unit(FaceCross(k));
            for (int i = 0; i < 3; ++i) rows[idx[3 * k + i]].n = n;
        }
    }
    // Smooth shading: every entry that a triangle of [firstTri, lastTri) names takes the
    // blend of the face normals that meet at its point, each weighted by the triangle's
    // angle there; entries at one point all carry the same normal.
    void SmoothNormals(int firstTri, int lastTri) {
        // The sums are kept per point, under the first entry at it.
        int first[N];
        for (int t = 0; t < N; ++t) {
            first[t] = t;
            for (int u = 0; u < t; ++u)
                if (SamePoint(rows[u].p, rows[t].p)) {
                    first[t] = first[u];
                    break;
                }
        }
        V3 sum[N];
        bool named[N] = {};
        for (int k = firstTri; k < lastTri; ++k) {
            const V3 cr = FaceCross(k);
            if (Len(cr) == 0) continue;
            const V3 n = Unit(cr);
            for (int i = 0; i < 3; ++i) {
                const int s = idx[3 * k + i];
                const V3 e1 = rows[idx[3 * k + (i + 1) % 3]].p - rows[s].p;
                const V3 e2 = rows[idx[3 * k + (i + 2) % 3]].p - rows[s].p;
                const double angle = std::atan2(Len(Cross(e1, e2)), Dot(e1, e2));
                sum[first[s]] = sum[first[s]] + angle * n;
            }
            for (int i = 0; i < 3; ++i) named[idx[3 * k + i]] = true;
        }
        for (int s = 0; s < N; ++s)
            if (named[s]) rows[s].n = Unit(sum[first[s]]);
    }
    void CheckFull() const { assert(indexCount == M); }
};

// Entry i becomes vertex i as position (sx x, sy y', sz z'), normal (fx nx, fy ny', fz nz')
// and (tu, tv or 1 - tv), where y' and z' are y and z, or z and y when swapYZ is set.
// Products and differences are single-precision floats.
struct Transform {
    float sx, sy, sz;
    bool swapYZ;
    float fx, fy, fz;
    bool flipV;

    D3DVERTEX Apply(const D3DVERTEX& r) const {
        const float y = swapYZ ? r.z : r.y, z = swapYZ ? r.y : r.z;
        const float ny = swapYZ ? r.nz : r.ny, nz = swapYZ ? r.ny : r.nz;
        return {sx * r.x, sy * y, sz * z, fx * r.nx, fy * ny, fz * nz, r.tu, flipV ? 1.0f - r.tv : r.tv};
    }
    // The table entry that this transform turns into the model-unit row.
    D3DVERTEX Invert(const Row& m) const {
        D3DVERTEX r{};
        const double y = m.p.y / sy, z = m.p.z / sz, ny = m.n.y / fy, nz = m.n.z / fz;
        r.x = static_cast<float>(m.p.x / sx);
        r.y = static_cast<float>(swapYZ ? z : y);
        r.z = static_cast<float>(swapYZ ? y : z);
        r.nx = static_cast<float>(m.n.x / fx);
        r.ny = static_cast<float>(swapYZ ? nz : ny);
        r.nz = static_cast<float>(swapYZ ? ny : nz);
        r.tu = static_cast<float>(m.tu);
        r.tv = static_cast<float>(flipV ? 1.0 - m.tv : m.tv);
        return r;
    }
};

inline constexpr Transform Scaled(float s, bool flipV = false) { return {s, s, s, false, 1, 1, 1, flipV}; }

// Turns a laid-out table into table units.
template <int N, int M>
void ToTableUnits(const Table<N, M>& t, const Transform& tr, D3DVERTEX* entries, uint16_t* indices) {
    t.CheckFull();
    for (int i = 0; i < N; ++i) entries[i] = tr.Invert(t.rows[i]);
    for (int i = 0; i < M; ++i) indices[i] = t.idx[i];
}

// The table-driven step itself: the indices in list order, then entry i as vertex i.
inline void WriteFromTable(const D3DVERTEX* entries, int n, const uint16_t* list, int m, const Transform& tr,
                           D3DVERTEX* vertices, uint16_t* indices) {
    for (int i = 0; i < m; ++i) indices[i] = list[i];
    for (int i = 0; i < n; ++i) vertices[i] = tr.Apply(entries[i]);
}

}  // namespace tablekit
