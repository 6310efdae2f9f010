// The player craft, the Kathor. Disengaged it flies itself: it approaches the cue ball, swings
// round until it looks along its engage heading, levels itself and always faces the ball. Once
// close, aligned and level it engages: it is held on a rig round the ball that the mouse and the
// joystick turn, the camera follows it, and the fire controls send shots from a ring of 81 slots
// that push the ball along the aim line.
#pragma once
#include "objects/object_common.h"
#include "objects/position_history.h"
#include "platform/d3dtypes.h"

class GfxDevice;

constexpr int PLAYER_SHOT_SLOTS = 81;            // slot 0 never fires
constexpr float PLAYER_SHOT_LIFE = 80.0f;        // frame units
constexpr double AIM_ASSIST_MIN_DISTANCE = 150.0;
constexpr double AIM_ASSIST_MAX_DISTANCE = 1500.0;
// The distance the craft's origin keeps from what it looks at: ballDistance adds it, the eye sits
// this far behind the origin.
constexpr double CRAFT_EYE_OFFSET = 115.47005591040845;

// Shared by every craft (the player's and the intro's).
extern double g_craftUpReference[3];  // the up axis of the last body frame
extern float g_aimOffsetX;            // aim assist offsets, -1..1
extern float g_aimOffsetY;
extern float g_viewSmoothingCount;    // samples of the view-axis smoothing, 10 down to 3

// Moves shot i along the present line from the ball (positions[0]) to the muzzle (body point 4):
// its distance shrinks by speed x frame factor and steps[i] becomes the move to its new place.
// The caller adds the step. Returns 1.
int Shot_AdvanceTowardBall(double positions[PLAYER_SHOT_SLOTS][3], float steps[PLAYER_SHOT_SLOTS][3],
                           float distances[PLAYER_SHOT_SLOTS], int i, float speed, double body[32][3]);

class PlayerCraft : public WorldObject {
public:
    int savedDetailRadius;
    double savedStartPosition[3];
    double approachRange;  // within it the craft aligns and approaches slowly
    double spinAngles[3];  // turn the shots' mesh, 4 degrees per frame unit each
    int rateModeOff;       // this frame's mouse mode (the setting, inverted while Shift is held)
    int engaged;
    int readyApproach, readyFacing, readyFacing2, readyLevel;
    // Gates that only the tutorial changes; Init opens all but neverEngage and shotsAlwaysHit.
    int neverEngage, shotsAlwaysHit, translationEnabled, rotationEnabled, firingEnabled, lowFireEnabled;
    int joystickX, joystickY;  // after the dead zone
    int mouseX, mouseY;        // this frame's mouse inputs
    int mouseAccumX, mouseAccumY;
    int detailRadius;          // the launcher's 1..5, passed to every renderer
    int autoApproach;
    double frameOrigin[3];
    double delayedOrigin[3];
    double frameAngles[3];
    double frameCos[3], frameSin[3];
    double upDirection[3], rightDirection[3], aimDirection[3];
    double cameraEye[3];
    double cameraDistance;
    double cameraUp[3], cameraRight[3], cameraForward[3];
    double rigDistance;
    double displayPoints[32][3];  // the hull after this frame's motion
    double bodyPoints[32][3];     // 0 origin, 1..3 origin + right, up, forward, 4 the muzzle
    double rigTarget[3];
    double ballDistance;          // to the cue ball, plus CRAFT_EYE_OFFSET

    // Shot ring.
    int nextShot;
    int currentShot;
    float shotSpeed;  // 22.5 units per frame unit
    int shotActive[PLAYER_SHOT_SLOTS];
    float shotLife[PLAYER_SHOT_SLOTS];
    float shotStep[PLAYER_SHOT_SLOTS][3];
    double shotPosition[PLAYER_SHOT_SLOTS][3];  // entry 0 holds the ball while the shots move
    float shotPower[PLAYER_SHOT_SLOTS];
    float shotDistance[PLAYER_SHOT_SLOTS];      // left to the ball's centre along the muzzle line

    double levelFramePoints[4][3];  // the body's yaw-only frame
    double levelOrigin[3];
    double levelAngles[3];
    float beamOrigin[3];  // the tow crane's anchor (the muzzle) and its two halves' frames
    float beamSideA[3], beamUpA[3], beamDirA[3];
    float beamSideB[3], beamUpB[3], beamDirB[3];
    int highShotCounter;
    float seeThrough;  // 0.25..1
    float fadeIn;      // -0.5 after Init, rising to 1
    D3DMATRIX viewMatrix;
    D3DMATRIX partMatrix;
    D3DMATRIX levelMatrix;
    PositionHistory originHistory, targetHistory;
    int resetSmoothing;  // restarts every history at its present input in the next update
    double mouseDelta[3];
    PositionHistory eyeHistory, viewRightHistory, viewUpHistory, viewForwardHistory;
    PositionHistory rigHistory;
    PositionHistory unusedHistoryA, unusedHistoryB;
    float engageHeading[3];          // the direction the craft swings to before it engages
    CheckpointBeacon* activeBeacon;  // the cue ball comes back here
    double engageRamp;               // 0..1, never lowered once risen
    double rigBase[3], rigPoint[3], rigAim[3];
    double aimPoint[3], aimForward[3], aimUp[3], aimRight[3];
    double shotContactPosition[PLAYER_SHOT_SLOTS][3];
    float shotVelocity[PLAYER_SHOT_SLOTS][3];
    double aimFrame[5][3];  // aim point, + right, + up, + forward, aim point again
    double skillExponent;

    PlayerCraft(CueBall* cue, int detailRadius, const double start[3], double approachRange);
    void Reset(CueBall* cue);
    void Init(CueBall* cue, int detailRadius, const double start[3]);
    void Update(CueBall* cue);
    void Step(CueBall* cue);
    void UpdateDisengaged(CueBall* cue);
    void ForceEngage(CueBall* cue);
    void Render(GfxDevice* device);

    // The elastic collision of the ball with shot i, the shot's stored per-frame velocity taken
    // per frame unit. Returns 1 on a hit.
    int HitBallWithShot(double ballPosition[][3], float ballVelocity[][3], float ballMass[], int ballIndex,
                        float ballRadius, double shotPositions[][3], float shotVelocities[][3], float shotMasses[],
                        int shotIndex, float shotRadius);

private:
    // The parts of one update, in order.
    void ReadControls();
    void Engage();
    void Fly(CueBall* cue, const double smoothedTarget[3], double targetDistance);
    void HoldOnRig(CueBall* cue, const double smoothedTarget[3]);
    void RebuildBodyFrame(CueBall* cue);
    void PlaceCamera(const double smoothedTarget[3], double eye0[3]);
    void UpdateShots(CueBall* cue);
    void UpdateSeeThrough(CueBall* cue, const double eye0[3]);
    void UpdateCraneFrames(CueBall* cue);
};
