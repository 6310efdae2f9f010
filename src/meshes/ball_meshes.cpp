#include "meshes/world_meshes.h"

int Mesh_BuildBallHigh(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildBallLowStrip1(D3DVERTEX*) { return 0; }
int Mesh_BuildBallLowStrip2(D3DVERTEX*) { return 0; }
int Mesh_BuildBallLowStrip3(D3DVERTEX*) { return 0; }
int Mesh_BuildBallLowStrip4(D3DVERTEX*) { return 0; }
