// Orthogonality's own state: the filled slots of its four tables, and the guard points and counter
// lists its interceptors' guard lists and trigger lists point into.
#pragma once

constexpr int ORTHOGONALITY_GUARD_POINT_SLOTS = 10000;
constexpr int ORTHOGONALITY_COUNTER_SLOTS = 10000;

// Filled slots of g_ballBoxes, g_bumperLattices, g_bumperPyramids and g_interceptors; the update,
// the render and the clean-up walk these many.
extern int g_orthogonalityBoxCount;
extern int g_orthogonalityLatticeCount;
extern int g_orthogonalityPyramidCount;
extern int g_orthogonalityInterceptorCount;

extern double g_orthogonalityGuardPoints[ORTHOGONALITY_GUARD_POINT_SLOTS][3];
extern int g_orthogonalityGuardPointIndex;  // the last one written; -1 before the first

// Converted counts of boxes and exploded counts of bumpers, group after group.
extern int* g_orthogonalityCounters[ORTHOGONALITY_COUNTER_SLOTS];
extern int g_orthogonalityCounterCount;

// The exploded counts of the top group's pyramids, in a list of their own.
extern int* g_orthogonalityBumperCounters[ORTHOGONALITY_COUNTER_SLOTS];
extern int g_orthogonalityBumperCounterCount;
