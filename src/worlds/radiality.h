// Radiality's own state: the guard points and counters its interceptors point into, and the fixed
// numbers of table slots that its update, render and clean-up walk.
#pragma once

constexpr int RADIALITY_BOX_SLOTS = 290;
constexpr int RADIALITY_LATTICE_SLOTS = 35;
constexpr int RADIALITY_PYRAMID_SLOTS = 32;
constexpr int RADIALITY_GUARD_POINT_SLOTS = 10000;
constexpr int RADIALITY_COUNTER_SLOTS = 10000;

extern int g_radialityInterceptorCount;
extern double g_radialityGuardPoints[RADIALITY_GUARD_POINT_SLOTS][3];
extern int g_radialityGuardPointIndex;  // the last one written; -1 before the first
extern int* g_radialityCounters[RADIALITY_COUNTER_SLOTS];
extern int g_radialityCounterCount;
