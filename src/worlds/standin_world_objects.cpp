// The gameplay objects are not part of the game yet: no world has any, so there is nothing to
// clear, place, reset or count, and no retriever is ever near the ball.
#include "worlds/world_objects.h"

void WorldObjects_ResetInterceptorFrame() {}
void WorldObjects_ClearTables() {}
int WorldObjects_RetrieversAway(int, double) { return 1; }
void WorldObjects_ResetCraftSmoothing() {}
void WorldObjects_PlaceIntroCraft() {}
void WorldObjects_SetCraftView(const D3DMATRIX*) {}
void WorldObjects_RespawnCueBall() {}
int WorldObjects_Hits(ObjectiveKind, int) { return 0; }
void WorldObjects_Reset(ObjectiveKind, int) {}
