// Scratch Pad's ring: the place and the counter of every ring step, into which the trigger lists,
// guard points and hunt points of its groups point, and the number of objects in each table.
#pragma once

constexpr int SCRATCH_PAD_RING_STEPS = 300;

// The object at ring step k (for a beacon step, the ball box placed last before it); steps
// 59, 119, 179, 239 and 299 place nothing and stay unset.
extern double g_scratchPadRingPositions[SCRATCH_PAD_RING_STEPS][3];
// A box's converted count or a lattice's or pyramid's exploded count, as for the positions.
extern int* g_scratchPadRingCounters[SCRATCH_PAD_RING_STEPS];

#include "worlds/world_frame.h"

// Used entries of the tables the world filled (retrievers: g_retrieverCount).
extern WorldObjectCounts g_scratchPadCounts;
