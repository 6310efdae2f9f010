#include "meshes/world_meshes.h"

int Mesh_BuildInterceptorFar(D3DVERTEX*, uint16_t*) { return 0; }
