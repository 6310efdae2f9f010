// The cue ball: the ball the player drives with the craft's shots. It moves under its own
// velocity with drag, a speed limit the player raises by charging and a damping of its motion
// across the craft's aim; it converts the red balls of ball boxes, bounces off bumpers, is pushed
// by interceptor shots, can be towed away by a retriever and swallowed by a dumpster, after which
// it comes back at the active checkpoint at the cost of a spare ball.
#pragma once
#include "objects/object_common.h"

class GfxDevice;
class BallBox;
class BumperLattice;
class BumperPyramid;
class Interceptor;
class Retriever;

constexpr int CUEBALL_FREE = 0;
constexpr int CUEBALL_TOWED = 1;
constexpr int CUEBALL_DUMPED = 2;

class CueBall : public WorldObject {
public:
    double spinAngles[3];    // angles of the ball mesh, 4 degrees per frame unit each
    float velocity[3];       // units per frame unit
    float acceleration[3];   // this update's acceleration
    float step[3];           // acceleration x frame factor: this update's change of velocity
    float mass;              // 10
    float drag;              // 0.97
    float radius;            // 20
    float topSpeed;          // 22.5 .. 45, raised by charging
    float charge;            // 0..1
    double anchor[3];        // where a towed or dumped ball is drawn; the position while free
    float jawFrame[3][3];    // rows side, up, forward
    float haloFrame[3][3];   // rows side, up, forward
    float haloLevel;         // 0..1, the guide halo's size
    int towState;            // CUEBALL_FREE, CUEBALL_TOWED, CUEBALL_DUMPED
    int previousTowState;
    int justReleased;        // 1 in the update in which a towed ball freed itself
    int* holderFlag;         // the holding retriever's hunting flag (or a dumpster's armed flag)
    float releaseCountdown;  // 30 after a release, counting down while not negative
    float captureCountdown;  // 30 at a capture or dump, counting down while not negative
    float freeFade;          // 0..1, 0.05 per frame unit toward 1 while free, toward 0 otherwise
    float freeFadeEased;
    float slowFreeFade;      // the same at 0.0125 per frame unit
    float slowFreeFadeEased;
    float dumpTimer;         // frame units since the dump
    float jawAxes[3][3];     // the rows of jawFrame as forward, up, side
    float jawOpening;
    float jawPhase;
    double jawPointA[3];     // where the two jaws were drawn last; the craft's crane aims at them
    double jawPointB[3];
    Retriever* holder;       // the retriever that holds the ball, none while free

    explicit CueBall(const double position[3]);
    void Init();
    void Reset();
    void Update();

    void CollideBallBox(BallBox* box);
    void CollideEnemyShots(Interceptor* interceptor);
    void CollideLattice(BumperLattice* lattice);
    void CollidePyramid(BumperPyramid* pyramid);

    // Turns the frame's forward row toward `to` as seen from `from` and rebuilds the frame.
    static void SteerFrame(float frame[3][3], const double from[3], const double to[3], int keepWorldUp, int limit);
    // Puts the ball at the craft's active checkpoint (the origin when there is none).
    void RespawnAtCheckpoint();

    void Render(GfxDevice* device, int guideOn, const double guideTarget[3], double guideNear, double guideFar,
                const double guideScale[3]);
};

// Set when an interceptor shot pushes the cue ball; the tutorial clears and reads it.
extern int g_ballHitByEnemyShot;
