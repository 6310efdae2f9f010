// Stand-ins until the page quad, level meter, countdown clock and space dust have real
// geometry: each leaves its arrays zeroed, which draws nothing.
#include "meshes/craft_meshes.h"

int Mesh_BuildPageQuad(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildMeterFrame(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildMeterBar(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildClockBarTrack(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildClockTimeBar(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildClockFace(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildClockRing(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildClockPendulumRod(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildClockPendulumBob(D3DVERTEX*, uint16_t*) { return 0; }

int Mesh_BuildSpaceDust(D3DVERTEX*) { return 0; }
