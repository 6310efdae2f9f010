// The interceptor: an enemy gunship that guards a set of points. Every few seconds it flies to a
// point between the guard point nearest the cue ball and the ball; meanwhile it turns its turret
// toward the ball, leading the ball's motion, and fires bursts of shots that push the ball away.
// A trigger list can raise its rate of fire, and another destroys it in a burst of coloured
// tetrahedra.
#pragma once
#include "objects/object_common.h"

class GfxDevice;

constexpr int INTERCEPTOR_SHOT_SLOTS = 81;  // slot 0 never fires

// Life states of interceptors and retrievers.
constexpr int OBJECT_ACTIVE = 0;
constexpr int OBJECT_DYING = 1;
constexpr int OBJECT_GONE = 2;

// The block a world fills for a group of interceptors; each keeps its own copy for the reset.
struct InterceptorParams {
    double position[3];
    float angles[3];            // initial Euler angles of the body
    double (*guardPoints)[3];   // at least one
    int guardCount;
    float wanderScale;          // units per step of the random offset of each destination
    int fireWindow;             // ticks of each fire cycle during which the gun fires
    int fireCycle;              // ticks
    float shotPower;            // the shots' mass against the cue ball
    int predictiveGuarding;     // 1: guard against where the ball will be 60 ticks on
    TriggerList fireRamp;       // its fraction stretches the fire window
    float rampMinimum, rampMaximum;
    TriggerList destroy;        // full: the interceptor explodes
    float intensity;            // size of the explosion, 0..1 (up to 300 pieces)
};

// The turret's own frame, the origin and the three unit axes; reset by every world start.
extern double g_interceptorFramePoints[4][3];
// The last destroy-list fraction of any interceptor: a damaged group spins faster.
extern float g_interceptorDestroyFraction;

class Interceptor : public WorldObject {
public:
    InterceptorParams savedParams;
    int forcedUpdate;  // the next update runs whatever the distances
    int predictiveGuarding;
    int leadAiming;    // 1 after every Init; the arcade clears it on its early levels
    TriggerList fireRamp;
    float rampMinimum, rampMaximum, rampFactor;
    TriggerList destroy;
    int lifeState;     // OBJECT_ACTIVE, OBJECT_DYING, OBJECT_GONE
    float intensity;
    float retargetTimer, retargetPeriod;  // ticks
    double positionCopy[3];  // the live position after the last update
    double bodyAngles[3], bodySpinRates[3];
    double bodyCos[3], bodySin[3];
    double livePosition[3];
    double velocity[3];      // units per tick
    double aimVector[3], aimAngles[3];  // aim angles: pitch, yaw, 0
    double aimCos[3], aimSin[3];
    double destination[3];
    float wanderScale;
    int guardCount;
    double (*guardPoints)[3];
    double shotSpinAngles[3];
    float guardDirection[3];
    float guardDistance;
    double rotationScratch[52][3];
    double transformedPoints[52][3];
    float fireClock, fireCycle, fireWindow;
    int firing;
    float shotPowerScaled;
    float shotRadius;  // 5
    int currentShot, nextShot;
    int shotActive[INTERCEPTOR_SHOT_SLOTS];
    float shotLife[INTERCEPTOR_SHOT_SLOTS];  // ticks
    double shotPosition[INTERCEPTOR_SHOT_SLOTS][3];
    float shotVelocity[INTERCEPTOR_SHOT_SLOTS][3];  // units per tick
    float shotPower[INTERCEPTOR_SHOT_SLOTS];
    double explosionDistance, explosionSpeed, explosionDamping;
    float explosionAlpha;
    float explosionPhase;  // radians

    explicit Interceptor(const InterceptorParams* params);
    void Reset();
    void Init(const InterceptorParams* params);
    void Update(const double ballPosition[3], const float ballVelocity[3], int detailRadius);
    void Render(GfxDevice* device, const double eye[3], int detailRadius);
};

// The explosion of an interceptor or a retriever: n = intensity x 300 translucent tetrahedra in
// the colours of the wheel, spiralling out from the centre. The piece angles go into `angles`.
void Explosion_Draw(GfxDevice* device, const double centre[3], float intensity, double distance, float phase,
                    float alpha, double angles[3]);
