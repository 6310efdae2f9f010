// World-matrix and face-normal helpers shared by every renderer and mesh builder.
#pragma once
#include "platform/d3dtypes.h"

// The one scratch world matrix that renderers build into before each draw.
extern D3DMATRIX g_worldMatrix;

// Fills out with scale * Rz(az) * Ry(ay) * Rx(ax) and the position in row 4; returns out.
D3DMATRIX* Matrix_BuildWorld(D3DMATRIX* out, const double pos[3], const double angles[3], double scale);

// Applies a further rotation and scale in the matrix's own local frame and adds t to its translation.
void Matrix_ApplyRotation(D3DMATRIX* m, const double t[3], const double angles[3], double scale);

// Unit normal of the triangle (x0,y0,z0, x1,y1,z1, x2,y2,z2); a small term under the root keeps
// degenerate triangles at zero. Returns 1.
int Geometry_FaceNormal(const float tri[9], float out[3]);
