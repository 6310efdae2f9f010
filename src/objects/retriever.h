// The retriever: the ball thief. A hovering body with a boom from which a magnet hangs. It rests
// near its rest points until the cue ball (or the anchor of a ball already being towed) comes
// within 1000 of one of its hunt points; then it flies its magnet to the ball, captures a free
// ball within 50 of the magnet and tows it to its drop target, a dumpster, letting go when the
// ball is more than 200 from the magnet. An engine hum follows its distance from the ball and a
// looping "stolen" sound rises as the magnet closes in.
#pragma once
#include "objects/interceptor.h"  // the life states and the explosion
#include "objects/object_common.h"

class GfxDevice;

// What a retriever steers its magnet to, besides the index of a rest point.
constexpr int RETRIEVER_TARGET_NONE = 29999;
constexpr int RETRIEVER_TARGET_BALL = 30000;
constexpr int RETRIEVER_TARGET_ANCHOR = 30001;
constexpr int RETRIEVER_TARGET_DROP = 30002;

// The block a world fills for a group of retrievers; each keeps its own copy for the reset.
struct RetrieverParams {
    double position[3];
    WorldObject* dropTarget;  // where a captured ball goes; its position is read every frame
    double (*restPoints)[3];  // at least one
    int restCount;
    double (*huntPoints)[3];  // the ball is hunted while within 1000 of one of them
    int huntCount;
    float hue;                // body colour on the colour wheel, 0..6
    float speedFactor;        // used as it is while the speed ramp is disabled
    TriggerList speedRamp;
    float rampMinimum, rampMaximum;
    TriggerList destroy;
    float intensity;          // size of the explosion, 0..1
};

class Retriever : public WorldObject {
public:
    RetrieverParams savedParams;
    int hunting;     // 1 hunting or resting, 0 carrying; the cue ball sets it back when it frees itself
    float carryFade; // 0..1
    float velocity[3], acceleration[3];  // units per tick
    float maximumStep;  // the clamp of the steering vector
    WorldObject* dropTarget;
    double (*restPoints)[3];
    int restCount;
    double (*huntPoints)[3];
    int huntCount;
    float bodyFrame[3][3];   // rows X, Y, Z: the base frame turned by the yaw
    float boomOffset[3];     // (0, 0, 200) in the body frame
    double boomEnd[3];
    float magnetFrame[3][3];
    float magnetOffset[3];   // (0, 0, 140) in the magnet frame
    double magnet[3];
    float speedFactor;
    float baseFrame[3][3];   // identity
    double heading[3];       // each retriever approaches from its own side
    float yaw, yawRate, yawTarget, storedYawTarget;
    float captureBlend;      // 0 at capture, 1 once the ball sits on the magnet
    double goal[3];
    int target;              // RETRIEVER_TARGET_* or a rest point's index
    int previousTarget;
    float colour[3];
    TriggerList speedRamp;
    float rampMinimum, rampMaximum;
    TriggerList destroy;
    float intensity;
    int lifeState;           // OBJECT_ACTIVE, OBJECT_DYING, OBJECT_GONE
    float destroyFraction;
    double explosionDistance, explosionSpeed, explosionDamping;
    float explosionAlpha, explosionPhase;
    double explosionAngles[3];  // the piece angles of the explosion drawing
    double capturePoint[3];
    float engineLevel;       // -0.05 at Init, 0..1 afterwards
    int engineCopy;          // the g_sndRetrieverEngines copy in use (0 or 1), -1 none
    int engineFrequency;
    float approachLevel;
    int stolenCopy;          // the g_sndCueStolen copy in use (0 or 1), -1 none
    int stolenFrequency;

    explicit Retriever(const RetrieverParams* params);
    void Reset();
    void Init(const RetrieverParams* params);
    void Update();
    void Render(GfxDevice* device, const double eye[3], int detailRadius);

    // Turns the frame's Z row toward `to` as seen from `from` by at most 0.05 per tick, keeping Y
    // as near the world's up as it can when keepUp is set.
    static void SteerFrame(float frame[3][3], const double from[3], const double to[3], int keepUp);
};

// The unit direction from apex toward target, bent onto the cone of the given half-angle round the
// direction from base to apex when it lies outside it.
void Geometry_LimitToCone(float out[3], float angle, const double target[3], const double apex[3],
                          const double base[3]);
