#include "meshes/world_meshes.h"

int Mesh_BuildBumperBody(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildBumperLatticeFar(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildBumperFragmentB(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildBumperFragmentA(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildBumperSpindle(D3DVERTEX*, uint16_t*) { return 0; }
