#include "meshes/world_meshes.h"

int Mesh_BuildNebulaSphere(D3DVERTEX*, uint16_t*) { return 0; }
