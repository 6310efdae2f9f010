// The retriever arena's own state: the filled slots of its tables (the retriever in the shared
// g_retrieverCount), and the places and counters its retriever and locked pickup point into.
#pragma once
#include "worlds/world_frame.h"

constexpr int ARENA_TARGET_SLOTS = 4;

extern WorldObjectCounts g_arenaCounts;

// The box, the pyramid and the two lattices in placing order: their positions, and their
// converted or exploded counts. The retriever hunts near the first two and rests at the others.
extern double g_arenaTargets[ARENA_TARGET_SLOTS][3];
extern int g_arenaTargetCount;
extern int* g_arenaCounters[ARENA_TARGET_SLOTS];
extern int g_arenaCounterCount;
