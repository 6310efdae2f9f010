// Edge bookkeeping for the open shells and the meshes that close only together.
#pragma once
#include <array>
#include <utility>
#include <vector>

#include "mesh_checks.h"

// A directed edge between two welded points, by their positions.
struct EdgeEnds {
    Vec3 from, to;
};

// The directed edges of the triangles (with positions welded within eps) that have no
// partner running the other way; triangles without area are skipped unless keepSlivers.
std::vector<EdgeEnds> BorderEdges(const D3DVERTEX* v, int count, const std::vector<std::array<int, 3>>& tris,
                                  double eps, bool keepSlivers = false);

// The number of directed edges (welded) that two or more triangles run the same way.
int RepeatedEdges(const D3DVERTEX* v, int count, const std::vector<std::array<int, 3>>& tris, double eps);

// True when the point lies on the segment a-b within tol.
bool OnSegment(Vec3 p, Vec3 a, Vec3 b, double tol);
