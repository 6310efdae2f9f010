// What the world runner, the intro fly-by, the countdown clock and the objective groups do to the
// gameplay objects, gathered here so that those services reach the objects through a few plain
// calls. Every call is safe on a world that has none of the objects it names (a world whose set-up
// stopped early, or the time between two worlds).
#pragma once
#include "platform/d3dtypes.h"

// The interceptors' shared frame points back to the origin and the three unit axes.
void WorldObjects_ResetInterceptorFrame();

// Empties every entry of the ball-box, lattice and pyramid tables.
void WorldObjects_ClearTables();

// 1 when every retriever of the world is destroyed or farther than `distance` from the cue ball,
// measured from its magnet (fromMagnet 1) or from the retriever itself (0); 1 when there are none.
int WorldObjects_RetrieversAway(int fromMagnet, double distance);

// The player craft's position histories restart at their current values on its next update.
void WorldObjects_ResetCraftSmoothing();

// The intro craft takes its place (one update with the cue ball) and is drawn see-through.
void WorldObjects_PlaceIntroCraft();

// Writes the player craft's view matrix, which the world's render installs.
void WorldObjects_SetCraftView(const D3DMATRIX* view);

// Sends the cue ball back to the craft's active checkpoint beacon, or the origin.
void WorldObjects_RespawnCueBall();

// The members of a timed objective, by the object table they stand in.
enum ObjectiveKind {
    OBJECTIVE_BOX,          // g_ballBoxes: hits are the converted balls
    OBJECTIVE_LATTICE,      // g_bumperLattices: hits are the exploded elements
    OBJECTIVE_PYRAMID,      // g_bumperPyramids: hits are the exploded elements
    OBJECTIVE_INTERCEPTOR,  // g_interceptors: reset only
    OBJECTIVE_RETRIEVER,    // g_retrievers: reset only
};

// The hits counted on the table entry (0 for an empty entry or a kind that counts none).
int WorldObjects_Hits(ObjectiveKind kind, int index);
// Puts the table entry back to its start state (nothing for an empty entry).
void WorldObjects_Reset(ObjectiveKind kind, int index);
// 1 when the entry's count is full: a box with every ball converted, a lattice or a pyramid with
// every element exploded (0 for an empty entry or a kind that counts none).
int WorldObjects_Finished(ObjectiveKind kind, int index);
// 1 when the entry counts as passed on the way through a mission: a box whose automatic completion
// has run or whose balls are all converted (a chain of conversions can carry a box past its
// threshold to the full count in one update, and then the completion never runs), a lattice or a
// pyramid whose chain reaction has started.
int WorldObjects_Passed(ObjectiveKind kind, int index);
