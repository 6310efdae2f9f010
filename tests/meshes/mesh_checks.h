// Geometry helpers shared by the mesh tests.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "meshes/mesh_registry.h"

struct Vec3 {
    double x, y, z;
};
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(Vec3 a);
inline Vec3 Pos(const D3DVERTEX& v) { return {v.x, v.y, v.z}; }
inline Vec3 Normal(const D3DVERTEX& v) { return {v.nx, v.ny, v.nz}; }

// The (b - a) x (c - a) of a triangle of vertex slots.
Vec3 FaceCross(const D3DVERTEX* v, const std::array<int, 3>& t);

// One id per vertex slot; slots whose positions lie within eps of each other share an id.
std::vector<int> WeldPositions(const D3DVERTEX* v, int count, double eps);

// Empty when, with positions welded, every edge of the triangles is used exactly once in
// each direction; otherwise a description of the first edge that is not.
std::string OpenEdge(const std::vector<std::array<int, 3>>& tris, const std::vector<int>& weld);

// Six times the volume the triangles enclose: positive when they face outward.
double SignedVolume6(const D3DVERTEX* v, const std::vector<std::array<int, 3>>& tris);

// The largest absolute coordinate of the mesh's vertices.
double MeshScale(const D3DVERTEX* v, int count);
