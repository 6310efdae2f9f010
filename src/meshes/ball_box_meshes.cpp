#include "meshes/world_meshes.h"

int Mesh_BuildBallBoxFrameNear(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildBallBoxFrameMiddle(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildBallBoxFar(D3DVERTEX*, uint16_t*) { return 0; }
