/*
 * Builds a world's objects one at a time. Each add helper allocates its object with new, stores it
 * in its global table at the caller's count, post-increments that count and returns the pointer so
 * the caller can wire it further. The parameter helpers return value blocks filled with fixed
 * defaults, which the caller amends before passing them on. The two list helpers write into arrays
 * the caller owns and hand back the address of the entry written. On entry each count must be
 * below its table's size; no helper compares them.
 */
#include "worlds/world_build.h"

#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/checkpoint_beacon.h"
#include "objects/dumpster.h"
#include "objects/interceptor.h"
#include "objects/retriever.h"
#include "objects/spare_pickup.h"

BallBox* World_AddBox(int& count, const double at[3], float ballMass, float hue, int conversionLimit,
                      int autoComplete) {
    const float spin[3] = {0.0f, 0.0f, 0.0f};
    // The box gets zero spin. The count indexes the slot before it is incremented, so a count of 3
    // stores at [3] and leaves 4.
    BallBox* box = new BallBox(at, spin, ballMass, hue, conversionLimit, autoComplete);
    g_ballBoxes[count++] = box;
    return box;
}

BumperLattice* World_AddLattice(int& count, const double at[3], int fragments, int hitsToDestroy, int chain,
                                int collapseThreshold, float bounciness) {
    BumperLattice* l = new BumperLattice(at, fragments, hitsToDestroy, chain, collapseThreshold, bounciness);
    g_bumperLattices[count++] = l;
    return l;
}

BumperPyramid* World_AddPyramid(int& count, const double at[3], int fragments, int hitsToDestroy, int chain,
                                int collapseThreshold, float bounciness) {
    BumperPyramid* p = new BumperPyramid(at, fragments, hitsToDestroy, chain, collapseThreshold, bounciness);
    g_bumperPyramids[count++] = p;
    return p;
}

Interceptor* World_AddInterceptor(int& count, const InterceptorParams& params) {
    Interceptor* i = new Interceptor(&params);
    g_interceptors[count++] = i;
    return i;
}

Dumpster* World_AddDumpster(int& count, const double at[3]) {
    Dumpster* d = new Dumpster(at);
    g_dumpsters[count++] = d;
    return d;
}

CheckpointBeacon* World_AddCheckpoint(int& count, const double at[3]) {
    CheckpointBeacon* b = new CheckpointBeacon(at);
    g_checkpoints[count++] = b;
    return b;
}

SparePickup* World_AddPickup(int& count, const double at[3], const TriggerList& unlock) {
    // Zero-initialised, so every field but position and unlock keeps its zero value.
    SparePickupParams p{};
    for (int i = 0; i < 3; ++i) p.position[i] = at[i];
    p.unlock = unlock;
    SparePickup* pickup = new SparePickup(&p);
    g_sparePickups[count++] = pickup;
    return pickup;
}

Retriever* World_AddRetriever(const double start[3], Dumpster* drop, double (*rest)[3], int restCount,
                              double (*hunt)[3], int huntCount, const TriggerList& list, float intensity, float hue) {
    // The block builder takes hue before intensity, the reverse of this function's parameter
    // order. The same list then drives both the speed ramp, spanning 0 to 1, and the destruction.
    RetrieverParams p = World_RetrieverParams(start, drop, rest, restCount, hunt, huntCount, hue, intensity);
    p.speedRamp = list;
    p.rampMinimum = 0.0f;
    p.rampMaximum = 1.0f;
    p.destroy = list;
    return World_AddRetriever(p);
}

Retriever* World_AddRetriever(const RetrieverParams& params) {
    Retriever* r = new Retriever(&params);
    // This adder always appends at the shared g_retrieverCount rather than a caller's count, so a
    // world's retrievers form one run starting at index 0.
    g_retrievers[g_retrieverCount++] = r;
    return r;
}

InterceptorParams World_GuardParams(const double at[3], double (*guard)[3], int guardCount, float wanderScale) {
    // Zero-initialised. Fire ramp, destruction and explosion size stay zero until the caller sets
    // them.
    InterceptorParams p{};
    for (int i = 0; i < 3; ++i) p.position[i] = at[i];
    p.guardPoints = guard;
    p.guardCount = guardCount;
    p.wanderScale = wanderScale;
    p.fireWindow = 81;
    p.fireCycle = 80;
    p.shotPower = 10.0f;
    p.predictiveGuarding = 1;
    return p;
}

RetrieverParams World_RetrieverParams(const double start[3], WorldObject* drop, double (*rest)[3], int restCount,
                                      double (*hunt)[3], int huntCount, float hue, float intensity) {
    RetrieverParams p{};
    for (int i = 0; i < 3; ++i) p.position[i] = start[i];
    p.dropTarget = drop;
    p.restPoints = rest;
    p.restCount = restCount;
    p.huntPoints = hunt;
    p.huntCount = huntCount;
    p.hue = hue;
    p.intensity = intensity;
    return p;
}

double (*World_NewGuardPoint(double (*points)[3], int slots, int& index, const double p[3]))[3] {
    // Pre-increments with wrap-around: with index 4 and 5 slots the point lands in slot 0. A
    // starting index of slots-1 therefore makes the first write go to slot 0, and once the ring is
    // full, older entries are overwritten.
    if (++index >= slots) index = 0;
    for (int i = 0; i < 3; ++i) points[index][i] = p[i];
    return &points[index];
}

int** World_NewCounter(int** list, int& count, int* counter) {
    // Stores and then post-increments, returning the stored entry's address so callers can refer
    // to that entry later.
    list[count] = counter;
    return &list[count++];
}
