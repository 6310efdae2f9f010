// The player craft's record, its life cycle, its controls, the engagement rule and the flight of
// the disengaged craft; the rig, camera and shots are in player_craft_rig.cpp, the drawing in
// player_craft_render.cpp.
#include "objects/player_craft.h"

#include <cmath>
#include <cstring>

#include "frontend/skill_page.h"
#include "meshes/craft_meshes.h"
#include "objects/craft_vector.h"
#include "objects/cue_ball.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "worlds/world.h"

double g_craftUpReference[3];
float g_aimOffsetX;
float g_aimOffsetY;
float g_viewSmoothingCount;

namespace {

constexpr double kPi = 3.141592653589793;
// Sideways and vertical motion per unit of input and of distance: sqrt(3) / 3200.
constexpr double kSwingRate = 0.0005412658676505089;

bool KeyDown(uint8_t code) { return (g_keyState[code] & 0x80) != 0; }

// An inversion setting of 0 gives +1, of 1 gives -1.
double Inversion(int setting) { return (setting - 0.5) * -2.0; }

// The swing signal of an alignment angle: t = angle / pi mapped to -100 sqrt(t) on one side and
// 100 sqrt(-t) on the other, so the craft swings hard while far off and eases in.
double SwingSignal(double t) {
    return t >= 0.0 ? -100.0 * std::sqrt(t + 0.0000001) : 100.0 * std::sqrt(0.0000001 - t);
}

// (int)(v x k) with k = (r - deadZone) / r beyond the dead zone, else 0: the input grows from
// zero at the dead zone's edge.
void ApplyDeadZone(double x, double y, double deadZone, int* outX, int* outY) {
    const double r = std::sqrt(x * x + y * y);
    const double k = r > deadZone ? (r - deadZone) / r : 0.0;
    *outX = static_cast<int>(x * k);
    *outY = static_cast<int>(y * k);
}

}  // namespace

PlayerCraft::PlayerCraft(CueBall* cue, int detailRadiusArg, const double start[3], double approachRangeArg) {
    // Every field starts from zero, so that values Init does not set are never garbage.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    SetPosition(start);
    originHistory.Clear();
    targetHistory.Clear();
    eyeHistory.Clear();
    viewRightHistory.Clear();
    viewUpHistory.Clear();
    viewForwardHistory.Clear();
    rigHistory.Clear();
    unusedHistoryA.Clear();
    unusedHistoryB.Clear();
    savedDetailRadius = detailRadiusArg;
    vec::Copy(savedStartPosition, start);
    approachRange = approachRangeArg;
    engageRamp = 0.0;
    Init(cue, detailRadiusArg, start);
}

void PlayerCraft::Reset(CueBall* cue) {
    vec::Copy(position, savedStartPosition);
    Init(cue, savedDetailRadius, savedStartPosition);
}

void PlayerCraft::Init(CueBall* /*cue*/, int detailRadiusArg, const double start[3]) {
    rateModeOff = 0;
    engaged = 0;
    readyApproach = readyFacing = readyFacing2 = readyLevel = 0;
    neverEngage = 0;
    shotsAlwaysHit = 0;
    translationEnabled = rotationEnabled = firingEnabled = lowFireEnabled = autoApproach = 1;

    activeBeacon = nullptr;
    vec::Set(engageHeading, 0.0f, 0.0f, 1.0f);

    for (int a = 0; a < 3; ++a) frameOrigin[a] = delayedOrigin[a] = frameAngles[a] = spinAngles[a] = 0.0;
    mouseX = mouseY = mouseAccumX = mouseAccumY = 0;
    joystickX = joystickY = 0;

    for (int p = 0; p < CRAFT_HULL_POINT_COUNT; ++p)
        for (int a = 0; a < 3; ++a) bodyPoints[p][a] = displayPoints[p][a] = g_craftHullPoints[p][a] + start[a];

    detailRadius = detailRadiusArg;

    // The ring starts empty; slot 0 is marked in flight so that it is never fired.
    nextShot = 0;
    currentShot = 0;
    for (int i = 0; i < PLAYER_SHOT_SLOTS; ++i) {
        shotActive[i] = 0;
        shotLife[i] = -0.01f;
    }
    shotActive[0] = 1;
    shotSpeed = 22.5f;
    highShotCounter = 0;

    beamOrigin[0] = beamOrigin[1] = beamOrigin[2] = 0.0f;
    vec::Set(beamSideA, 1.0f, 0.0f, 0.0f);
    vec::Set(beamUpA, 0.0f, 1.0f, 0.0f);
    vec::Set(beamDirA, 0.0f, 0.0f, 1.0f);
    vec::Set(beamSideB, 1.0f, 0.0f, 0.0f);
    vec::Set(beamUpB, 0.0f, 1.0f, 0.0f);
    vec::Set(beamDirB, 0.0f, 0.0f, 1.0f);
    vec::Set(aimForward, 0.0, 0.0, 1.0);
    vec::Set(aimUp, 0.0, 1.0, 0.0);
    vec::Set(aimRight, 1.0, 0.0, 0.0);
    vec::Set(g_craftUpReference, 0.0, 1.0, 0.0);
    // The camera starts where the first free update would put it, behind the craft along the
    // start frame, so that a craft forced onto the rig before it ever flew free still has a view.
    vec::Copy(cameraForward, aimForward);
    vec::Copy(cameraUp, aimUp);
    vec::Copy(cameraRight, aimRight);
    vec::Set(cameraEye, start[0], start[1], start[2] - CRAFT_EYE_OFFSET);

    seeThrough = 1.0f;
    fadeIn = -0.5f;
    resetSmoothing = 1;
    skillExponent = static_cast<double>(g_flyingSkillFactor);
}

void PlayerCraft::Update(CueBall* cue) { Step(cue); }

void PlayerCraft::UpdateDisengaged(CueBall* /*cue*/) {
    engaged = 0;
    readyApproach = readyFacing = readyFacing2 = readyLevel = 0;
    Update(g_cueBall);
    engaged = 0;
    readyApproach = readyFacing = readyFacing2 = readyLevel = 0;
}

void PlayerCraft::ForceEngage(CueBall* /*cue*/) {
    engaged = 1;
    readyApproach = readyFacing = readyFacing2 = readyLevel = 0;
}

void PlayerCraft::ReadControls() {
    SettingsRecord& s = *g_activeSettings;
    if (g_worldComplete) engaged = 0;

    rateModeOff = s.mouseRateModeOff;
    if (KeyDown(DIK_LSHIFT) || KeyDown(DIK_RSHIFT)) rateModeOff = rateModeOff ? 0 : 1;

    if (rateModeOff)
        vec::Set(mouseDelta, g_mouseState.lX * 16.0, g_mouseState.lY * 16.0, 0.0);
    else
        vec::Set(mouseDelta, 0.0, 0.0, 0.0);

    if (engaged && rateModeOff) {
        mouseX = static_cast<int>(mouseDelta[0]);
        mouseY = static_cast<int>(mouseDelta[1]);
        mouseAccumX = mouseAccumY = 0;
    }
    if (engaged && !rateModeOff) {
        // Rate mode: the mouse moves a stick whose deflection stops at 512 either way; movement
        // back toward the centre always counts.
        auto accumulate = [](int previous, int movement, int& accum) {
            if ((previous >= -512 && previous <= 512) || (previous < -512 && movement > 0) ||
                (previous > 512 && movement < 0))
                accum += movement;
        };
        accumulate(mouseX, g_mouseState.lX, mouseAccumX);
        accumulate(mouseY, g_mouseState.lY, mouseAccumY);
        ApplyDeadZone(mouseAccumX, mouseAccumY, 8.0, &mouseX, &mouseY);
    }
    if (!engaged) mouseX = mouseY = mouseAccumX = mouseAccumY = 0;
    if (!s.mouseEnabled) mouseX = mouseY = 0;

    ApplyDeadZone(g_joystickState.lX, g_joystickState.lY, 16.0, &joystickX, &joystickY);
    s.reservedDouble = 16.0;
}

void PlayerCraft::Engage() {
    // The flags are those of the previous update, so the craft engages one update after the
    // last of them came on. Once the world is complete the free craft sets all four flags as it
    // backs away; it stays free all the same, rather than snapping onto the rig every other frame.
    if (!engaged && readyApproach && readyFacing && readyFacing2 && readyLevel && !g_worldComplete) engaged = 1;
    if (neverEngage) engaged = 0;
    if (engaged) readyApproach = readyFacing = readyFacing2 = readyLevel = 0;
}

void PlayerCraft::Fly(CueBall* cue, const double S[3], double targetDistance) {
    const SettingsRecord& s = *g_activeSettings;
    const double f = g_frameFactor;
    const double* P0 = bodyPoints[0];
    double R[3], U[3], A[3];
    vec::Sub(R, bodyPoints[1], P0);
    vec::Sub(U, bodyPoints[2], P0);
    vec::Sub(A, bodyPoints[3], P0);

    // Alignment with the engage heading.
    const double eh[3] = {engageHeading[0], engageHeading[1], engageHeading[2]};
    double u[3];
    vec::Unit(u, eh, 0.000001);
    const double a1 = vec::Dot(A, u);  // forward
    const double a2 = vec::Dot(U, u);  // up
    const double a3 = vec::Dot(R, u);  // right
    double sideSignal = 0.0, verticalSignal = 0.0;
    if (std::sqrt(a3 * a3 + a1 * a1 + 0.00001) > 0.001) sideSignal = SwingSignal(std::atan2(a3, a1) / kPi);
    if (std::sqrt(a1 * a1 + a2 * a2 + 0.00001) > 0.001) verticalSignal = SwingSignal(-std::atan2(a2, a1) / kPi);

    // The automatic swing fades in over a second once the craft is within range.
    if (approachRange > ballDistance && !g_introRunning) engageRamp += 0.05 * f;
    if (engageRamp < 0.0) engageRamp = 0.0;
    if (engageRamp > 1.0) engageRamp = 1.0;
    const double E = 0.5 - 0.5 * std::cos(kPi * engageRamp);

    const double n = g_worldComplete ? 0.0 : 1.0;
    const double F = (!engaged && ballDistance < approachRange) ? 1.0 : 0.0;
    const double eng = engaged;
    const double mouseScale = rateModeOff ? 1.0 : f;
    const double h = s.joystickEnabled * s.joystickSensitivity * joystickX * f + s.mouseSensitivity * mouseX * mouseScale;
    const double v = s.joystickEnabled * s.joystickSensitivity * joystickY * f + s.mouseSensitivity * mouseY * mouseScale;
    const double invH = Inversion(s.invertHorizontal);
    const double invV = Inversion(s.invertVertical);

    const double side = ballDistance * kSwingRate *
                        (h * invH * n * eng + E * F * n * f * sideSignal + 64.0 * (1.0 - n) * invH * f);
    const double vertical = ballDistance * kSwingRate * (-v * invV * n * eng - E * F * n * f * verticalSignal);

    if (translationEnabled != 0 && translationEnabled != 1) translationEnabled = 1;
    if (rotationEnabled != 0 && rotationEnabled != 1) rotationEnabled = 1;
    double H[3], V[3];
    for (int a = 0; a < 3; ++a) {
        H[a] = R[a] * side * translationEnabled;
        V[a] = U[a] * vertical * rotationEnabled;
    }

    readyFacing = a1 > 0.999 ? 1 : 0;
    readyFacing2 = a1 > 0.999 ? 1 : 0;

    // Approach along the forward axis.
    const double aLen = std::sqrt(vec::Dot(A, A) + 0.00001);
    double speed = 0.0;
    bool capped = false;
    if (autoApproach) {
        const double w = 32.0 * n * eng + 8.0 * (1.0 - eng) - 10.0 * (1.0 - n);
        if (w <= 0.0) {
            speed = 10.0 * w;  // backs away once the world is complete
        } else {
            const double g = cue->freeFadeEased;
            const double g2 = cue->slowFreeFadeEased;
            const double e = (targetDistance - 115.47005 * g2 - 230.94011 * (1.0 - g2)) *
                             (0.05 * (1.0 - g) + 0.00568450314 * g);
            double p = 2.0 * g + 1.0;
            if (p < 0.0) p = 0.0;
            speed = e >= 0.0 ? std::pow(e, p) * w : -std::pow(-e, p) * w;
            if (ballDistance > 200000.0 || ballDistance > approachRange) {
                if (speed > 6000.0) {
                    speed = 6000.0;
                    capped = true;
                }
            } else if (speed > 300.0) {
                speed = 300.0;
                capped = true;
            }
        }
    }
    if (!capped && speed < 10.0 && !engaged) readyApproach = 1;
    for (int a = 0; a < 3; ++a) A[a] = A[a] * speed * f / aLen;

    for (int a = 0; a < 3; ++a) rigTarget[a] = H[a] + V[a] + A[a];
}

void PlayerCraft::Step(CueBall* cue) {
    const float f = g_frameFactor;

    // 1. Controls and engagement.
    ReadControls();
    Engage();

    // 2. Target, smoothed target and distances.
    const double* T = cue->position;
    double delayed[3];
    targetHistory.SampleDelayed(T, delayed, 10, resetSmoothing);
    const float g = cue->freeFadeEased;
    double S[3];
    for (int a = 0; a < 3; ++a) S[a] = (1.0f - g) * T[a] + g * delayed[a];
    double d[3];
    vec::Sub(d, T, bodyPoints[0]);
    ballDistance = std::sqrt(vec::Dot(d, d) + 0.0001) + CRAFT_EYE_OFFSET;
    vec::Sub(d, S, bodyPoints[0]);
    const double targetDistance = std::sqrt(vec::Dot(d, d) + 0.0001);

    // 3. Swing, approach and the readiness flags; the displacement goes into rigTarget.
    Fly(cue, S, targetDistance);

    // 4. Engaged: the rig places the hull. Disengaged: the hull moves by the displacement.
    if (engaged) {
        HoldOnRig(cue, S);
    } else {
        static const double kNoTurnCos[3] = {1.0, 1.0, 1.0};
        static const double kNoTurnSin[3] = {0.0, 0.0, 0.0};
        double scratch[CRAFT_HULL_POINT_COUNT][3];
        Geometry_RotatePoints(CRAFT_HULL_POINT_COUNT, bodyPoints, scratch, displayPoints, rigTarget, kNoTurnCos,
                              kNoTurnSin);
    }

    // 5. The body frame, facing the ball.
    RebuildBodyFrame(cue);

    // 6. Its angles and the delayed origin.
    Geometry_AnglesFromFrame(bodyPoints, frameOrigin, frameAngles);
    for (int a = 0; a < 3; ++a) {
        frameCos[a] = std::cos(frameAngles[a]);
        frameSin[a] = std::sin(frameAngles[a]);
    }
    originHistory.SampleDelayed(frameOrigin, delayedOrigin, 10, resetSmoothing);

    // 7. Camera and view.
    double eye0[3];
    PlaceCamera(S, eye0);

    // 8. Shots.
    UpdateShots(cue);

    // 9. The shots' spin, the see-through factor and the crane frames for the render.
    for (int a = 0; a < 3; ++a) {
        spinAngles[a] += 0.06981316953897476 * f;
        if (spinAngles[a] >= 2.0 * kPi) spinAngles[a] -= 2.0 * kPi;
    }
    UpdateSeeThrough(cue, eye0);
    UpdateCraneFrames(cue);

    // 10.
    resetSmoothing = 0;
}
