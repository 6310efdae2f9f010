// One bumper of a lattice or pyramid. Intact it spins and pulses and flashes when the cue ball
// strikes it; after enough hits, or when a fuse lit by an exploded neighbour burns out, it
// explodes into a burst of coloured triangles and a cloud of debris that drifts out and shrinks
// away. Its container makes it, links it to its neighbours, updates and draws it; the cue ball's
// collision step registers the hits.
#pragma once
#include "objects/object_common.h"

class GfxDevice;

constexpr int BUMPER_MAX_NEIGHBOURS = 15;
constexpr int BUMPER_MAX_FRAGMENTS = 300;

class BumperElement : public WorldObject {
public:
    double localOrigin[3];         // (0, 0, 0), the translation of the second matrix step
    double baseOrientationA[3];    // (0, 0, 0)
    double baseOrientationB[3];    // (0, 0, pi/2)
    double baseOrientationC[3];    // (0, pi/2, 0)
    double spinA[3], spinB[3], spinC[3];
    double scale;                  // pulse scale while intact, shrinking debris scale after
    double flash;                  // 4 on a cue-ball contact, one less per update
    int previousContact;           // written only by the cue ball's collision step
    int currentContact;
    int hits;
    int exploded;
    int finished;                  // the debris has shrunk to nothing
    int neighbours[BUMPER_MAX_NEIGHBOURS];  // nearest first, -1 where none
    float fuseDelays[BUMPER_MAX_NEIGHBOURS];
    int fuseLit;
    float fuse;
    int fragmentCount;             // 1..300 debris spindles
    float debrisDistance, debrisSpeed;
    int debrisStart;               // first point of g_randomPoints the debris uses
    float burstDistance, burstSpeed;
    int burstStart;                // a multiple of 6
    int burstLimited;              // 1: the burst fades out after burstDuration; 0: it never ends
    float burstDuration;           // seconds, at least 1
    float burstTimer;              // seconds of rendered burst

    BumperElement(const double position[3], int fragmentCount, int burstLimited, float burstDuration);
    // One frame: adds 1 to *explosionCounter when the fuse makes it explode and 1 to
    // *finishedCounter when its debris finishes.
    void Update(int* explosionCounter, int* finishedCounter);
    // containerAngles: the container's debris angles; chainFlag picks the colours and far texture.
    void Render(GfxDevice* device, const double eye[3], const double containerAngles[3], int chainFlag,
                int detailRadius);
};

// The explosion sound: the first copy of g_sndBumperExplode up to g_sndBumperExplodeLast that is
// not playing, each copy a little higher than the one before; nothing when all play.
void Bumper_PlayExplosionSound();
