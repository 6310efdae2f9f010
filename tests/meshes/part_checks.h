// Checks on hand-built part meshes, where triangle t owns vertex slots 3t to 3t + 2: how
// the triangles of one or several parts share edges once equal positions are welded.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "mesh_checks.h"

// Triangles gathered from slot ranges of one or more part meshes.
struct PartSoup {
    std::vector<D3DVERTEX> v;
    // Adds the triangles in slots first .. first + count - 1 (count a multiple of 3).
    void Add(const D3DVERTEX* vertices, int first, int count);
    template <int N>
    void Add(const D3DVERTEX (&vertices)[N]) { Add(vertices, 0, N); }
};

// Empty when no directed edge is walked by more than one triangle (the parts are wound
// consistently); otherwise the first edge that is, with its end points.
std::string EdgeWalkedTwice(const PartSoup& soup);

// The edges that no triangle walks the other way: the soup's open border.
std::vector<std::array<Vec3, 2>> OpenEdges(const PartSoup& soup);

// The face normal as the builders compute it: (p1 - p0) x (p2 - p1) over
// sqrt(|N|^2 + 0.0001).
Vec3 BuilderNormal(const D3DVERTEX& p0, const D3DVERTEX& p1, const D3DVERTEX& p2);

// The centroid of triangle t.
Vec3 Centroid(const D3DVERTEX* v, int t);

// Empty when the triangles in slots back .. back + 3n - 1 are those in slots
// front .. front + 3n - 1, each with its corners in reverse order, its normal negated and
// every corner's texture coordinates kept: the other side of a double-sided surface.
std::string NotReversed(const D3DVERTEX* v, int front, int back, int n);

// Whether every triangle of slots first .. first + 3n - 1 has its normal pointing away from
// (or toward) the vertical line through (x, z), seen from the triangle's centroid.
bool AllFaceAwayFromVertical(const D3DVERTEX* v, int first, int n, double x, double z);
bool AllFaceTowardVertical(const D3DVERTEX* v, int first, int n, double x, double z);
