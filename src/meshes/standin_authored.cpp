// Stand-ins until the dumpster, checkpoint beacon, tow crane, tow jaws, guide arrow and
// retriever have real geometry: each leaves its arrays zeroed, which draws nothing.
#include "meshes/world_meshes.h"

int Mesh_BuildCraneHalfA(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildCraneHalfB(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildTowJawA(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildTowJawB(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildRetrieverTop(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildRetrieverSkirt(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildRetrieverMagnetA(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildRetrieverMagnetB(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildRetrieverMagnetC(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildRetrieverFarTop(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildRetrieverFarSkirt(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildRetrieverFarMagnet(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildDumpsterBody(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildDumpsterLid(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildDumpsterFarBody(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildDumpsterFarLid(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildCheckpointBeacon(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildGuideArrow(D3DVERTEX*, uint16_t*) { return 0; }
