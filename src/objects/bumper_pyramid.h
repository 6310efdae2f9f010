// A regular tetrahedron of 120 bumper elements in 8 layers at 50-unit spacing, the twin of the
// lattice: the same behaviour with its own layout, its base corner as the reference element and
// a tetrahedron as its far model. Worlds treat an exploded count above 119 as cleared.
#pragma once
#include "objects/bumper_cluster.h"
#include "objects/bumper_element.h"

class GfxDevice;

constexpr int BUMPER_PYRAMID_ELEMENTS = 120;
constexpr int BUMPER_PYRAMID_REFERENCE = 0;  // the base corner

class BumperPyramid : public WorldObject {
public:
    double savedPosition[3];
    int savedFragmentCount, savedHitsToDestroy, savedChainArgument, savedCollapseThreshold;
    double debrisAngles[3];
    int hitsToDestroy;
    int neighbourCount;
    int explosionCounter;    // also counts the collapse step's explosion
    int finishedCounter;
    int chainFlag;
    int explodedCount;
    int elementCount;        // 120
    int activityFlag;
    int hitSum, previousHitSum;
    int hitThisUpdate;
    int collapseThreshold;
    int chainStarted;
    float bounciness;
    BumperElement* elements[BUMPER_PYRAMID_ELEMENTS];
    double rootTwo;    // 1.4142135623730951
    double rootThree;  // 1.7320508075688772

    BumperPyramid(const double position[3], int fragmentCount, int hitsToDestroy, int chainArgument,
                  int collapseThreshold, float bounciness);
    ~BumperPyramid();
    BumperPyramid(const BumperPyramid&) = delete;
    BumperPyramid& operator=(const BumperPyramid&) = delete;
    void Build(const double position[3], int fragmentCount, int hitsToDestroy, int chainArgument,
               int collapseThreshold);
    void Reset();
    void Update(const double viewer[3]);
    void Render(GfxDevice* device, const double eye[3], int detailRadius);
    // Far from the eye Render draws only the far model: true, and how, in that case.
    bool FarCopyOf(const double eye[3], int detailRadius, FarCopy* copy) const;
};
