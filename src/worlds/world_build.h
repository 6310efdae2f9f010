// How a world's set-up builds its objects: each helper makes one object with new and appends it to
// its table, counting it in the count the world keeps for that table (the retrievers in the shared
// g_retrieverCount). The guard-point and counter lists are arrays of the world's own into which its
// objects' guard lists and trigger lists point; entries never move once written.
#pragma once
#include "objects/object_common.h"
#include "objects/retriever.h"  // RetrieverParams, and InterceptorParams with it

// A box with spin (0, 0, 0).
BallBox* World_AddBox(int& count, const double at[3], float ballMass, float hue, int conversionLimit,
                      int autoComplete);
BumperLattice* World_AddLattice(int& count, const double at[3], int fragments, int hitsToDestroy, int chain,
                                int collapseThreshold, float bounciness);
BumperPyramid* World_AddPyramid(int& count, const double at[3], int fragments, int hitsToDestroy, int chain,
                                int collapseThreshold, float bounciness);
Interceptor* World_AddInterceptor(int& count, const InterceptorParams& params);
Dumpster* World_AddDumpster(int& count, const double at[3]);
CheckpointBeacon* World_AddCheckpoint(int& count, const double at[3]);
// A pickup that starts locked when `unlock` is enabled.
SparePickup* World_AddPickup(int& count, const double at[3], const TriggerList& unlock);
// A retriever starting at `start` that rests at one of `rest`, hunts the ball near `hunt` and
// carries it to `drop`. Its speed ramp (speed factor 0, ramp 0 to 1) and its destruction both
// follow `list`.
Retriever* World_AddRetriever(const double start[3], Dumpster* drop, double (*rest)[3], int restCount,
                              double (*hunt)[3], int huntCount, const TriggerList& list, float intensity, float hue);
// A retriever from a block the world filled itself (its speed ramp and destruction on lists of
// their own).
Retriever* World_AddRetriever(const RetrieverParams& params);

// The guard block the campaign missions build their interceptors from: at `at`, angles 0, guarding
// `guardCount` points from `guard`, wandering by `wanderScale`, firing 81 ticks of every 80 with
// shots of power 10 aimed where the ball will be; no fire ramp, no destruction, no explosion size
// (the caller adds what its interceptors have).
InterceptorParams World_GuardParams(const double at[3], double (*guard)[3], int guardCount, float wanderScale);
// The retriever block to the same pattern: at `start`, resting at one of `rest`, hunting the ball
// near `hunt`, carrying it to `drop`, coloured `hue`, exploding at size `intensity`; speed factor 0,
// no speed ramp, no destruction (the caller adds what its retrievers have).
RetrieverParams World_RetrieverParams(const double start[3], WorldObject* drop, double (*rest)[3], int restCount,
                                      double (*hunt)[3], int huntCount, float hue, float intensity);

// Advances `index` (back to 0 at `slots`) and stores p there: the entry written.
double (*World_NewGuardPoint(double (*points)[3], int slots, int& index, const double p[3]))[3];
// Appends `counter` to the list: the entry written.
int** World_NewCounter(int** list, int& count, int* counter);
