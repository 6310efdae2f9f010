// A cube of 125 bumper elements on a 5 x 5 x 5 grid at 50-unit spacing. The cue ball bounces off
// its elements and explodes them; an explosion can light the fuses of the nearest elements, so
// that explosions run through the lattice. Worlds read its exploded count (above 124 it is
// cleared) and point trigger lists at it.
#pragma once
#include "objects/bumper_cluster.h"
#include "objects/bumper_element.h"

class GfxDevice;

constexpr int BUMPER_LATTICE_ELEMENTS = 125;
constexpr int BUMPER_LATTICE_CENTRE = 62;  // the reference element of every distance test

class BumperLattice : public WorldObject {
public:
    double savedPosition[3];
    int savedFragmentCount, savedHitsToDestroy, savedChainArgument, savedCollapseThreshold;
    double debrisAngles[3];  // passed to the elements' renders; the third grows while updating
    int hitsToDestroy;       // an element explodes when its hits reach this (read by the cue ball)
    int neighbourCount;      // 14
    int explosionCounter;    // one per explosion by a hit or a burnt-out fuse
    int finishedCounter;     // elements whose debris has finished
    int chainFlag;           // the chain argument was nonzero
    int explodedCount;       // recounted by every update; what worlds and trigger lists read
    int elementCount;        // 125
    int activityFlag;        // an element has exploded or a fuse has been lit
    int hitSum, previousHitSum;
    int hitThisUpdate;       // the hit sum changed in this update
    int collapseThreshold;
    int chainStarted;
    float bounciness;        // above 0.9 the cue ball is thrown off at 7.5, else slowed by 7.5 x this
    BumperElement* elements[BUMPER_LATTICE_ELEMENTS];

    BumperLattice(const double position[3], int fragmentCount, int hitsToDestroy, int chainArgument,
                  int collapseThreshold, float bounciness);
    ~BumperLattice();
    BumperLattice(const BumperLattice&) = delete;
    BumperLattice& operator=(const BumperLattice&) = delete;
    void Build(const double position[3], int fragmentCount, int hitsToDestroy, int chainArgument,
               int collapseThreshold);
    void Reset();
    void Update(const double viewer[3]);
    void Render(GfxDevice* device, const double eye[3], int detailRadius);
    // Far from the eye Render draws only the far model: true, and how, in that case.
    bool FarCopyOf(const double eye[3], int detailRadius, FarCopy* copy) const;
};
