// One row per built-in mesh of the mesh library (the glyphs have their own table in
// font/glyphs.h): its arrays and counts and what its geometry promises. Tests walk it to
// check every mesh alike; the benchmark and the contact sheet use it to reach every array.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/d3dtypes.h"

enum class MeshForm : uint8_t {
    TriangleList,   // indexed, three indices per triangle
    TriangleStrip,  // no indices; triangle k is k, k+1, k+2 (even k) or k, k+2, k+1 (odd k)
    PointList,      // no indices, no triangles
};

struct MeshInfo {
    const char* builder;  // the builder's name, e.g. "Mesh_BuildNebulaSphere"
    MeshForm form = MeshForm::TriangleList;
    D3DVERTEX* vertices = nullptr;
    int vertexCount = 0;
    uint16_t* indices = nullptr;  // nullptr for strips and point lists
    int indexCount = 0;
    // Runs the builder on the mesh's own arrays (vertex-only builders ignore the indices).
    int (*build)(D3DVERTEX*, uint16_t*) = nullptr;

    // The builder is still a stand-in that leaves the arrays zero: only the counts are
    // checked until the real geometry lands.
    bool standIn = false;
    // A further set-up writes the same values (the space dust alone draws new points).
    bool sameEveryRun = true;

    // Indices that form the built triangles; the slots after them must stay 0. Equal to
    // indexCount except for the high-detail ball.
    int filledIndexCount = 0;
    // Vertex slots that no built triangle names (all others must be named).
    std::vector<int> unusedVertices;

    // Length range of the normals of the named vertices: 1 for unit normals, wider where
    // the normal is the position itself or an offset.
    float normalMin = 1.0f;
    float normalMax = 1.0f;
    // +1: (b - a) x (c - a) of every triangle points to the side its vertex normals face;
    // -1: against them; 0: not checked.
    int winding = 1;
    // With positions welded, every edge is used exactly once in each direction. When a
    // group is named, the check runs over all meshes of the group together.
    bool closed = false;
    const char* closedGroup = nullptr;
    // A closed surface faces outward (positive enclosed volume) unless it is seen from inside.
    bool seenFromInside = false;
    // Exact extents of the named vertices, when the mesh states them.
    bool hasBounds = false;
    std::array<float, 3> lo{};
    std::array<float, 3> hi{};
};

// Every mesh, grouped by the part of the library that builds it.
const std::vector<MeshInfo>& Mesh_Registry();
// The row of a builder, or nullptr.
const MeshInfo* Mesh_FindInRegistry(const char* builder);

// The triangles the mesh draws, as vertex slots: every three indices of a list (up to
// filledIndexCount), or the strip's triangles in the order that keeps their facing.
std::vector<std::array<int, 3>> Mesh_Triangles(const MeshInfo& mesh);

// Sets every array and point table of the mesh library to zero, as before the first set-up.
void Mesh_ClearAll();

// A row for an indexed triangle list with its counts taken from the arrays; the caller sets
// the geometry promises.
template <int N, int M>
MeshInfo MeshInfo_List(const char* builder, D3DVERTEX (&vertices)[N], uint16_t (&indices)[M],
                       int (*build)(D3DVERTEX*, uint16_t*)) {
    MeshInfo m;
    m.builder = builder;
    m.vertices = vertices;
    m.vertexCount = N;
    m.indices = indices;
    m.indexCount = M;
    m.filledIndexCount = M;
    m.build = build;
    return m;
}

// A row for a mesh without indices (strip or point list).
template <int N>
MeshInfo MeshInfo_Unindexed(const char* builder, MeshForm form, D3DVERTEX (&vertices)[N],
                            int (*build)(D3DVERTEX*, uint16_t*)) {
    MeshInfo m;
    m.builder = builder;
    m.form = form;
    m.vertices = vertices;
    m.vertexCount = N;
    m.build = build;
    return m;
}

// Rows contributed by each part of the mesh library.
void MeshRegistry_AddWorld(std::vector<MeshInfo>& rows);      // sky, balls, ball boxes, bumpers, far interceptor
void MeshRegistry_AddAuthored(std::vector<MeshInfo>& rows);   // crane, jaws, arrow, retriever, dumpster, beacon
void MeshRegistry_AddCraft(std::vector<MeshInfo>& rows);      // tetrahedra, craft and interceptor parts
void MeshRegistry_AddInterface(std::vector<MeshInfo>& rows);  // space dust, page quad, meter, clock
