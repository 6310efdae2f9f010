// The engaged craft's rig round the cue ball with the aim assist, the body frame rebuilt every
// update to face the ball, the chase camera with the smoothed view transform, and the shots.
#include <cmath>

#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/craft_vector.h"
#include "objects/cue_ball.h"
#include "objects/player_craft.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/sound_handles.h"
#include "worlds/world.h"
#include "worlds/world_shared.h"

namespace {

// Shared by HoldOnRig and PlaceCamera to turn a shaped input into an orbit angle; with the rig's
// scale of 512, a full input of 512 gives 512 × this ≈ 0.815 radians per call.
constexpr double kTurnPerStep = 0.0015915494074072683;  // 1 / (200 pi) radians per input step

// Maps a 0/1 invert setting to a sign: 0 gives (0 − 0.5) × −2 = +1 and 1 gives −1; other values
// scale linearly between them.
double Inversion(int setting) { return (setting - 0.5) * -2.0; }

// A key or button byte counts as pressed when its high bit is set; the result is summed as 0 or 1
// per device when firing.
bool Down(uint8_t b) { return (b & 0x80) != 0; }

// sign(x) |x|^p with x = in / 512, times scale.
double Shape(double in, double p, double scale) {
    // Example: in = 256, p = 0.5, scale = 512 gives x = 0.5, |x|^0.5 ≈ 0.707 and a result of about
    // 362; in = −256 gives about −362, because the power is taken of |x| and the sign is restored
    // after.
    const double x = in / 512.0;
    // A zero input returns zero before pow, whatever p is.
    if (x == 0.0) return 0.0;
    const double m = std::pow(std::fabs(x), p) * scale;
    return x > 0.0 ? m : -m;
}

// The turn inputs of the rig and the camera: joystick and mouse, each with its sensitivity and
// inversion, nothing after the world is complete or while disengaged.
void TurnInputs(const PlayerCraft& c, double f, double* yawIn, double* pitchIn) {
    const SettingsRecord& s = *g_activeSettings;
    const double n = g_worldComplete ? 0.0 : 1.0;
    // The joystick term grows with the frame factor and is switched off by joystickEnabled, while
    // the mouse term is added without f; pitch takes the opposite sign to yaw before its
    // inversion.
    const double joy = 4.0 * f * s.joystickSensitivity * s.joystickEnabled;
    *yawIn = (joy * c.joystickX + s.mouseSensitivity * c.mouseX) * Inversion(s.invertHorizontal) * n * c.engaged;
    *pitchIn = (joy * c.joystickY + s.mouseSensitivity * c.mouseY) * Inversion(s.invertVertical) * (-n) * c.engaged;
}

// A point on the sphere of radius r round S, turned by (pitch, yaw) from the point behind S
// along the frame's forward axis.
void OrbitPoint(double out[3], const double S[3], double pa, double ya, double r, const double up[3],
                const double right[3], const double forward[3]) {
    // With pa = ya = 0 this gives S − r × forward, the point r behind S; yaw swings it along right
    // and pitch along up, keeping it r from S when the three axes are unit and perpendicular.
    for (int a = 0; a < 3; ++a)
        out[a] = S[a] + std::sin(pa) * std::cos(ya) * r * up[a] + std::sin(ya) * r * right[a] -
                 std::cos(pa) * std::cos(ya) * r * forward[a];
}

// Aim-assist candidate test: beyond the ball within the cone round the rig line, nearer than the
// best so far, not yet finished.
void ConsiderTarget(const double X[3], const double T[3], const float u[3], float cone, bool finished, float* best,
                    float bestDir[3]) {
    float v[3];
    for (int a = 0; a < 3; ++a) v[a] = static_cast<float>(X[a] - T[a]);
    const float L = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    float dir[3];
    for (int a = 0; a < 3; ++a) dir[a] = v[a] / L;
    // u points from the ball to the rig point and cone is the cosine of an obtuse angle (about
    // −0.97 with no skid), so only objects whose direction is nearly opposite u, on the far side
    // of the ball from the rig, pass; among them the nearest wins and its unit direction is kept.
    if (vec::Dot(dir, u) < cone && L < *best && !finished) {
        *best = L;
        for (int a = 0; a < 3; ++a) bestDir[a] = dir[a];
    }
}

}  // namespace

// Orbits the rig point round S by the turn inputs at a distance pulled toward 200, bends the aim
// toward the nearest unfinished target beyond the ball, rebuilds the aim frame and moves the
// displayed body to the delayed rig point. The assist reads aimRight and aimUp before this call
// rewrites them, so it works in the previous call's aim frame.
void PlayerCraft::HoldOnRig(CueBall* cue, const double S[3]) {
    const SettingsRecord& s = *g_activeSettings;
    const double f = g_frameFactor;
    const double* T = cue->position;
    const double* P0 = bodyPoints[0];

    // 4a: the rig distance is pulled toward 200 and the rig point orbits the smoothed target.
    double yawIn, pitchIn;
    TurnInputs(*this, f, &yawIn, &pitchIn);
    // Rate mode off takes the square root of the input fraction, which answers more strongly to
    // small deflections; otherwise the response is linear.
    const double p = rateModeOff ? 0.5 : 1.0;
    const double ya = Shape(yawIn, p, 512.0) * kTurnPerStep;
    const double pa = Shape(pitchIn, p, 512.0) * kTurnPerStep;
    double d3[3];
    vec::Sub(d3, P0, S);
    // The added 0.00001 keeps d above zero when the craft sits on S.
    const double d = std::sqrt(vec::Dot(d3, d3) + 0.00001);
    // The pull grows with the square of the error: d = 250 at f = 1 gives 0.004 × 50² = 10, so
    // rigDistance = 240; d = 150 gives 160.
    const double pull = 0.004 * f * (d - 200.0) * (d - 200.0);
    rigDistance = d >= 200.0 ? d - pull : d + pull;
    // rigBase is the unturned point behind S along the camera's forward axis; rigHistory delays it
    // into rigPoint at the end.
    for (int a = 0; a < 3; ++a) rigBase[a] = S[a] - cameraForward[a] * rigDistance;
    double N[3];
    // N is the turned rig point; it stands as the aim point until the assist offsets it below.
    OrbitPoint(N, S, pa, ya, rigDistance, cameraUp, cameraRight, cameraForward);
    vec::Copy(rigAim, N);
    vec::Copy(rigTarget, N);

    // 4b: the aim assist bends the aim toward the nearest unfinished target behind the ball.
    float u[3];
    // u is the unit direction from the ball to the rig point, the axis ConsiderTarget tests
    // against.
    for (int a = 0; a < 3; ++a) u[a] = static_cast<float>(N[a] - T[a]);
    const float uLen = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (int a = 0; a < 3; ++a) u[a] /= uLen;
    const double skid = s.skidWhileTurning;
    // Skid raises the angle, pushing its cosine toward −1, so fewer directions pass the test in
    // ConsiderTarget.
    const float cone = static_cast<float>(std::cos((165.0 + 5.0 * skid) * 0.01745329277777778));
    // best starts at 1e8, so any passing candidate nearer than that is taken.
    float best = 100000000.0f;
    float bestDir[3] = {0.0f, 0.0f, 0.0f};
    // Each table is scanned until its first null slot; slots after a null are not tested.
    for (int i = 0; i < OBJECT_TABLE_SLOTS && g_ballBoxes[i]; ++i)
        ConsiderTarget(g_ballBoxes[i]->position, T, u, cone, g_ballBoxes[i]->autoCompleted != 0, &best, bestDir);
    for (int i = 0; i < OBJECT_TABLE_SLOTS && g_bumperLattices[i]; ++i)
        ConsiderTarget(g_bumperLattices[i]->position, T, u, cone, g_bumperLattices[i]->chainStarted != 0, &best,
                       bestDir);
    for (int i = 0; i < OBJECT_TABLE_SLOTS && g_bumperPyramids[i]; ++i)
        ConsiderTarget(g_bumperPyramids[i]->position, T, u, cone, g_bumperPyramids[i]->chainStarted != 0, &best,
                       bestDir);
    // Outside the distance window the offsets drop straight back to zero instead of decaying.
    if (best >= AIM_ASSIST_MIN_DISTANCE && best <= AIM_ASSIST_MAX_DISTANCE) {
        // The gain falls with distance: best = 300 at f = 1 gives 1.25, while best = 100 gives
        // 3.75 and is capped at 2.5.
        double gain = 375.0 / best * f;
        if (gain > 2.5) gain = 2.5;
        // Skid 0 halves the gain, skid 1 keeps it whole.
        gain *= (skid + 1.0) * 0.5;
        const double bd[3] = {bestDir[0], bestDir[1], bestDir[2]};
        // The offsets build up across calls and are clamped to [−1, 1] just below.
        g_aimOffsetX += static_cast<float>(gain * vec::Dot(bd, aimRight));
        g_aimOffsetY += static_cast<float>(gain * vec::Dot(bd, aimUp));
        if (g_aimOffsetX < -1.0f) g_aimOffsetX = -1.0f;
        if (g_aimOffsetX > 1.0f) g_aimOffsetX = 1.0f;
        if (g_aimOffsetY < -1.0f) g_aimOffsetY = -1.0f;
        if (g_aimOffsetY > 1.0f) g_aimOffsetY = 1.0f;
    } else {
        g_aimOffsetX = g_aimOffsetY = 0.0f;
    }
    // A unit frame of the craft facing the ball, built from body points 0 and 2; its right and up
    // axes carry the aim offsets.
    double toBall[3], up0[3];
    vec::Sub(toBall, T, P0);
    vec::Unit(aimDirection, toBall, 0.00000001);
    vec::Sub(up0, bodyPoints[2], P0);
    vec::Orthogonalise(upDirection, up0, aimDirection);
    vec::Cross(rightDirection, upDirection, aimDirection);
    // The aim point moves against the offsets by up to 50 units, so the line from it through the
    // ball swings, beyond the ball, toward the side the offset points to: offset X = 1 shifts it
    // 50 along −right.
    for (int a = 0; a < 3; ++a)
        rigTarget[a] = N[a] - 50.0 * (g_aimOffsetX * rightDirection[a] + g_aimOffsetY * upDirection[a]);

    // 4c: the aim frame at the aim point, and the hull at the delayed rig point.
    vec::Copy(aimPoint, rigTarget);
    double fwd[3];
    vec::Sub(fwd, T, aimPoint);
    vec::Unit(aimForward, fwd, 0.00000001);
    // aimUp is taken from g_craftUpReference, which RebuildBodyFrame sets each update, so the aim
    // frame shares the body's roll.
    vec::Orthogonalise(aimUp, g_craftUpReference, aimForward);
    vec::Cross(aimRight, aimUp, aimForward);
    // Five points in the same layout as bodyPoints: the origin, the origin plus right, up and
    // forward, and the origin again.
    for (int a = 0; a < 3; ++a) {
        aimFrame[0][a] = aimPoint[a];
        aimFrame[1][a] = aimPoint[a] + aimRight[a];
        aimFrame[2][a] = aimPoint[a] + aimUp[a];
        aimFrame[3][a] = aimPoint[a] + aimForward[a];
        aimFrame[4][a] = aimPoint[a];
    }
    // With a count of 3 the history answers with the single value 50 ms back, so the hull trails
    // the rig by one tick.
    rigHistory.SampleDelayed(rigBase, rigPoint, 3, resetSmoothing);
    // All 32 body points move rigidly so that point 0 lands on rigPoint; RebuildBodyFrame reads
    // its origin and up from these display points.
    for (int i = 0; i < 32; ++i)
        for (int a = 0; a < 3; ++a) displayPoints[i][a] = bodyPoints[i][a] - bodyPoints[0][a] + rigPoint[a];
}

// Rebuilds body points 0 to 4 and position from the display points so the craft faces the ball,
// levelling it while free or after completion and rolling it by the joystick twist while engaged;
// the up axis it ends with becomes g_craftUpReference for HoldOnRig's aim frame.
void PlayerCraft::RebuildBodyFrame(CueBall* cue) {
    const SettingsRecord& s = *g_activeSettings;
    const double f = g_frameFactor;
    const double* T = cue->position;
    const double* Q0 = displayPoints[0];

    double toBall[3];
    vec::Sub(toBall, T, Q0);
    const double L = std::sqrt(vec::Dot(toBall, toBall) + 0.00000001);
    for (int a = 0; a < 3; ++a) aimDirection[a] = toBall[a] / L;
    // While free, the rig distance follows the actual distance to the ball.
    if (!engaged) rigDistance = L;

    double up0[3];
    vec::Sub(up0, displayPoints[2], Q0);
    vec::Orthogonalise(upDirection, up0, aimDirection);
    vec::Cross(rightDirection, upDirection, aimDirection);

    // The free craft rolls itself level.
    if (!engaged || g_worldComplete) vec::TurnPair(rightDirection, upDirection, -f * rightDirection[1] * 0.1);

    // Level enough to engage: the right axis nearly horizontal and the top up (previous frame).
    if (!engaged) {
        // uy and fy are the vertical parts of the up and forward axes of the last frame built,
        // from points 2 and 3.
        const double uy = bodyPoints[2][1] - bodyPoints[0][1];
        const double fy = bodyPoints[3][1] - bodyPoints[0][1];
        // For unit perpendicular axes uy² + fy² + ry² = 1, so the test passes when the right
        // axis's vertical part is below about 0.045 (0.999² ≈ 0.998) and up does not point down.
        readyLevel = (uy >= 0.0 && std::sqrt(uy * uy + fy * fy + 0.00001) > 0.999) ? 1 : 0;
    }

    // The joystick's twist rolls the engaged craft beyond a dead zone of 64.
    const int z = g_joystickState.lRz;
    // Example: z = 100 gives 36, z = −100 gives −36, and any |z| ≤ 64 gives 0, so the roll starts
    // from zero at the zone's edge.
    const int zd = z > 64 ? z - 64 : (z < -64 ? z + 64 : 0);
    // The twist only rolls an engaged craft with the joystick enabled, and scales with the frame
    // factor and the invert setting.
    const double roll = zd * engaged * Inversion(s.invertRoll) * s.joystickEnabled * f * -0.07853981852531433 *
                        0.00390625;
    vec::TurnPair(rightDirection, upDirection, roll);

    // HoldOnRig builds its aim frame's up from this axis.
    vec::Copy(g_craftUpReference, upDirection);
    double origin[3];
    vec::Copy(origin, Q0);
    // Only points 0 to 4 are rewritten; the origin stays where HoldOnRig put the display points.
    for (int a = 0; a < 3; ++a) {
        bodyPoints[0][a] = origin[a];
        bodyPoints[1][a] = origin[a] + rightDirection[a];
        bodyPoints[2][a] = origin[a] + upDirection[a];
        bodyPoints[3][a] = origin[a] + aimDirection[a];
        bodyPoints[4][a] = origin[a];
        position[a] = origin[a];
    }
}

// While free the camera looks along the body frame turned toward S; while engaged it orbits S at a
// distance pulled toward 300 by the turn inputs. Both cases feed delayed histories of the view
// axes and eye, from which the view matrix is built; eye0 returns the undelayed eye behind
// delayedOrigin.
void PlayerCraft::PlaceCamera(const double S[3], double eye0[3]) {
    const double f = g_frameFactor;
    const double* P0 = bodyPoints[0];
    // The forward axis of the frame RebuildBodyFrame just wrote; the engaged branch keeps it.
    for (int a = 0; a < 3; ++a) aimDirection[a] = bodyPoints[3][a] - P0[a];

    // While free the camera axes copy the body frame turned to face S, so an engaged orbit starts
    // from the body's own view.
    if (!engaged) {
        double toTarget[3], up0[3];
        vec::Sub(toTarget, S, P0);
        vec::Unit(aimDirection, toTarget, 0.00000001);
        vec::Sub(up0, bodyPoints[2], P0);
        vec::Orthogonalise(upDirection, up0, aimDirection);
        vec::Cross(rightDirection, upDirection, aimDirection);
        vec::Copy(cameraForward, aimDirection);
        vec::Copy(cameraUp, upDirection);
        vec::Copy(cameraRight, rightDirection);
    } else {
        double toTarget[3], up0[3];
        // The camera is aimed from its last eye at S and its distance pulled toward 300: L = 400
        // at f = 1 gives 0.001 × 100² = 10, so 390.
        vec::Sub(toTarget, S, cameraEye);
        vec::Unit(cameraForward, toTarget, 0.00000001);
        const double L = std::sqrt(vec::Dot(toTarget, toTarget) + 0.00000001);
        const double pull = 0.001 * f * (L - 300.0) * (L - 300.0);
        cameraDistance = L >= 300.0 ? L - pull : L + pull;
        vec::Copy(up0, cameraUp);
        vec::Orthogonalise(cameraUp, up0, cameraForward);
        vec::Cross(cameraRight, cameraUp, cameraForward);

        double yawIn, pitchIn;
        TurnInputs(*this, f, &yawIn, &pitchIn);
        // The camera uses skillExponent and a scale of 128, a quarter of the rig's, so full
        // deflection gives 128 × kTurnPerStep ≈ 0.204 radians.
        double yawShaped = Shape(yawIn, skillExponent, 128.0);
        double pitchShaped = Shape(pitchIn, skillExponent, 128.0);
        // With rate mode on, the turn per call also scales with the frame factor.
        if (!rateModeOff) {
            yawShaped *= f;
            pitchShaped *= f;
        }
        const double ya = yawShaped * kTurnPerStep;
        const double pa = pitchShaped * kTurnPerStep;
        double eye[3];
        // The new eye lies on the sphere of radius cameraDistance round S, turned from the point
        // behind S; the axes are then rebuilt to look from it at S.
        OrbitPoint(eye, S, pa, ya, cameraDistance, cameraUp, cameraRight, cameraForward);
        vec::Copy(cameraEye, eye);

        vec::Sub(toTarget, S, cameraEye);
        vec::Unit(cameraForward, toTarget, 0.00000001);
        vec::Copy(up0, cameraUp);
        vec::Orthogonalise(cameraUp, up0, cameraForward);
        vec::Cross(cameraRight, cameraUp, cameraForward);
        // The same self-levelling roll as the free craft, ten times weaker.
        vec::TurnPair(cameraRight, cameraUp, -f * cameraRight[1] * 0.01);
    }

    // View axes, smoothed over a number of samples that shrinks from 10 to 3 once engaged.
    const double *viewRight, *viewUp, *viewForward;
    if (!engaged) {
        viewRight = rightDirection;
        viewUp = upDirection;
        viewForward = aimDirection;
        // A free craft resets the smoothing length to 10 samples on every call.
        g_viewSmoothingCount = 10.0f;
    } else {
        // A craft engaged before any craft flew free since the program started (the tutorial can
        // force it) finds no smoothing count yet; it starts where a free flight would leave it.
        if (g_viewSmoothingCount <= 0.0f) g_viewSmoothingCount = 10.0f;
        viewRight = cameraRight;
        viewUp = cameraUp;
        viewForward = cameraForward;
        // At f = 1 it shrinks by about 0.117 per call, so going from 10 to the 3.45 floor takes
        // about 57 calls.
        if (g_viewSmoothingCount > 3.45f) g_viewSmoothingCount -= static_cast<float>(0.05 * f * 2.3333333);
    }
    // Truncated to a whole count: 10 averages the delays 50 to 400 ms, 3 only 50 ms.
    const int count = static_cast<int>(g_viewSmoothingCount);
    double sr[3], su[3], sf[3], F[3], U[3], R[3];
    viewRightHistory.SampleDelayed(viewRight, sr, count, resetSmoothing);
    viewUpHistory.SampleDelayed(viewUp, su, count, resetSmoothing);
    viewForwardHistory.SampleDelayed(viewForward, sf, count, resetSmoothing);
    (void)sr;
    // Averaged axes are neither unit nor perpendicular, so forward is renormalised, up made
    // perpendicular to it and right rebuilt from both.
    vec::Unit(F, sf, 0.00000001);
    vec::Orthogonalise(U, su, F);
    vec::Cross(R, U, F);

    // eye0 sits CRAFT_EYE_OFFSET behind delayedOrigin, along the camera's forward when engaged and
    // the body's when free.
    const double* back = engaged ? cameraForward : aimDirection;
    for (int a = 0; a < 3; ++a) eye0[a] = delayedOrigin[a] - CRAFT_EYE_OFFSET * back[a];
    // While free the camera eye and distance follow eye0, so the engaged branch on a later call
    // starts from where the free camera was.
    if (!engaged) {
        vec::Copy(cameraEye, eye0);
        double d[3];
        vec::Sub(d, eye0, S);
        cameraDistance = std::sqrt(vec::Dot(d, d) + 0.00000001);
    }
    double E[3];
    // Engaged, the orbit eye is smoothed; free, eye0 is; both over a count of 10.
    eyeHistory.SampleDelayed(engaged ? cameraEye : eye0, E, 10, resetSmoothing);

    // R, U and F fill the first three columns and the last row holds −E·R, −E·U and −E·F, so a row
    // vector p maps to ((p − E)·R, (p − E)·U, (p − E)·F).
    viewMatrix._11 = static_cast<float>(R[0]);
    viewMatrix._21 = static_cast<float>(R[1]);
    viewMatrix._31 = static_cast<float>(R[2]);
    viewMatrix._12 = static_cast<float>(U[0]);
    viewMatrix._22 = static_cast<float>(U[1]);
    viewMatrix._32 = static_cast<float>(U[2]);
    viewMatrix._13 = static_cast<float>(F[0]);
    viewMatrix._23 = static_cast<float>(F[1]);
    viewMatrix._33 = static_cast<float>(F[2]);
    viewMatrix._41 = static_cast<float>(-vec::Dot(E, R));
    viewMatrix._42 = static_cast<float>(-vec::Dot(E, U));
    viewMatrix._43 = static_cast<float>(-vec::Dot(E, F));
    viewMatrix._14 = viewMatrix._24 = viewMatrix._34 = 0.0f;
    viewMatrix._44 = 1.0f;
}

int Shot_AdvanceTowardBall(double positions[PLAYER_SHOT_SLOTS][3], float steps[PLAYER_SHOT_SLOTS][3],
                           float distances[PLAYER_SHOT_SLOTS], int i, float speed, double body[32][3]) {
    distances[i] -= g_frameFactor * speed;
    const double* M = body[4];
    const double* C = positions[0];
    double mc[3];
    vec::Sub(mc, M, C);
    // The added 0.01 keeps the division defined when the muzzle sits on the ball.
    const double len = std::sqrt(vec::Dot(mc, mc)) + 0.01;
    for (int a = 0; a < 3; ++a) {
        // A negative distance puts the point beyond C on the side away from the muzzle;
        // UpdateShots expires shots past −5 − 2 × radius.
        const double p = C[a] + mc[a] * distances[i] / len;
        steps[i][a] = static_cast<float>(p - positions[i][a]);
    }
    return 1;
}

// Runs the sphere collision between ball ballIndex and shot shotIndex, the shot copied into
// one-element arrays so it is index 0 on its side; when they do not touch it returns 0 and leaves
// the shot's velocity alone, otherwise it writes the collided velocity back in per-frame-unit form
// and returns 1.
int PlayerCraft::HitBallWithShot(double ballPosition[][3], float ballVelocity[][3], float ballMass[], int ballIndex,
                                 float ballRadius, double shotPositions[][3], float shotVelocities[][3],
                                 float shotMasses[], int shotIndex, float shotRadius) {
    // The stored velocity is this frame's step; the collision works per frame unit.
    const float f = g_frameFactor;
    float perUnit[1][3];
    for (int a = 0; a < 3; ++a) perUnit[0][a] = shotVelocities[shotIndex][a] / f;
    const double shotAt[1][3] = {{shotPositions[shotIndex][0], shotPositions[shotIndex][1], shotPositions[shotIndex][2]}};
    const float shotMass[1] = {shotMasses[shotIndex]};
    if (!Physics_CollideSpheres(ballPosition, ballVelocity, ballMass, ballIndex, ballRadius, shotAt, perUnit, shotMass,
                                0, shotRadius))
        return 0;
    for (int a = 0; a < 3; ++a) shotVelocities[shotIndex][a] = perUnit[0][a];
    return 1;
}

// Fires a new shot into the next free slot on a tick with a fire button down, expires shots, moves
// each along the line from the ball to the muzzle, projects them onto the aim line for the hit
// test and lets them strike the ball. Slot 0 of the position and contact arrays holds the ball, so
// shots use slots 1 to PLAYER_SHOT_SLOTS − 1.
void PlayerCraft::UpdateShots(CueBall* cue) {
    const SettingsRecord& s = *g_activeSettings;
    const float f = g_frameFactor;
    const double* T = cue->position;
    const double* P4 = bodyPoints[4];

    // Firing, once per 50 ms tick.
    if (Tick_ThisFrame() && firingEnabled) {
        // Each count runs from 0 to 3, one for each of the joystick, mouse and key that is down.
        const int lowDown = Down(g_joystickState.rgbButtons[0]) + Down(g_mouseState.rgbButtons[0]) + Down(g_keyState[DIK_X]);
        const int highDown =
            Down(g_joystickState.rgbButtons[1]) + Down(g_mouseState.rgbButtons[1]) + Down(g_keyState[DIK_Z]);
        // Low fire needs lowFireEnabled; high fire does not.
        if ((lowDown > 0 && lowFireEnabled) || highDown > 0) {
            if (lowDown > 0 && s.gunShotVolume > 0.01f)
                ObjectSound_PlayPooled(g_sndCraftShot, 4, static_cast<int>(g_lowShotVolumeFactor * 100.0f));
            if (highDown > 0 && s.gunShotVolume > 0.01f) {
                // The high shot sound plays on every second firing tick: counter 1 stays silent,
                // counter 2 plays and resets to 0.
                highShotCounter += 1;
                if (highShotCounter >= 2) {
                    highShotCounter = 0;
                    ObjectSound_PlayPooled(g_sndCraftShot2, 4, static_cast<int>(g_highShotVolumeFactor * 100.0f));
                }
            }
            // Slot 0 is skipped on wrapping; if the next slot is still active, no shot is fired
            // and currentShot stays.
            nextShot = currentShot + 1;
            if (nextShot == PLAYER_SHOT_SLOTS) nextShot = 1;
            if (!shotActive[nextShot]) {
                currentShot = nextShot;
                const int i = currentShot;
                shotActive[i] = 1;
                shotLife[i] = PLAYER_SHOT_LIFE;
                // Power adds per device: one low button gives 0.2, one high 5, both 5.2; it serves
                // as the shot's mass in the collision.
                shotPower[i] = 5.0f * highDown + 0.2f * lowDown;
                vec::Copy(shotPosition[i], P4);
                double d[3];
                vec::Sub(d, P4, T);
                // The part of the tick that has passed already counts as flown.
                const double t = g_gameClockMs;
                // Example: a clock of 1030 ms is 30 ms into its tick, so 30 × 0.02 = 0.6 of
                // shotSpeed is taken off the distance to the ball.
                shotDistance[i] = static_cast<float>(std::sqrt(vec::Dot(d, d) + 0.01) -
                                                     (t - 50.0 * std::floor(t / 50.0)) * shotSpeed * 0.02);
            }
        }
    }

    // Expiry: past the ball's far side, or out of life.
    const float beyond = -5.0f - 2.0f * cue->radius;
    // A ball of radius 10 puts the expiry at −25, 25 units past the ball's centre.
    for (int i = 1; i < PLAYER_SHOT_SLOTS; ++i) {
        if (shotDistance[i] < beyond) shotActive[i] = 0;
        if (shotActive[i]) {
            shotLife[i] -= f;
            if (shotLife[i] <= 0.0f) shotActive[i] = 0;
        }
    }

    // Flight along the present line from the ball to the muzzle.
    for (int i = 1; i < PLAYER_SHOT_SLOTS; ++i) {
        if (!shotActive[i]) continue;
        // Shot_AdvanceTowardBall reads slot 0 as the ball, and the line follows the muzzle each
        // update, so shots stay on it as the craft moves.
        vec::Copy(shotPosition[0], T);
        Shot_AdvanceTowardBall(shotPosition, shotStep, shotDistance, i, shotSpeed, bodyPoints);
        for (int a = 0; a < 3; ++a) shotPosition[i][a] += shotStep[i][a];
    }

    // For the hit test the shots arrive along the aim line, from the aim point's side.
    double a3[3], dir[3];
    // dir points from the ball to the aim point.
    vec::Sub(a3, aimPoint, T);
    vec::Unit(dir, a3, 0.00001);
    vec::Copy(shotContactPosition[0], T);
    for (int i = 1; i < PLAYER_SHOT_SLOTS; ++i) {
        if (!shotActive[i]) continue;
        double d[3];
        vec::Sub(d, shotPosition[i], T);
        const double dist = std::sqrt(vec::Dot(d, d)) + 0.0001;
        const float stepLen =
            std::sqrt(shotStep[i][0] * shotStep[i][0] + shotStep[i][1] * shotStep[i][1] + shotStep[i][2] * shotStep[i][2]) +
            0.0001f;
        for (int a = 0; a < 3; ++a) {
            // Each contact point keeps the shot's distance from the ball but lies on the aim line,
            // moving toward the ball at the length of its last step.
            shotContactPosition[i][a] = T[a] + dist * dir[a];
            shotVelocity[i][a] = static_cast<float>(-stepLen * dir[a]);
        }
    }

    // Hits.
    if ((cue->towState != CUEBALL_DUMPED && engaged) || shotsAlwaysHit) {
        for (int i = 1; i < PLAYER_SHOT_SLOTS; ++i) {
            if (!shotActive[i]) continue;
            // The ball is tested with twice its radius and the shot with 5; a hit removes the
            // shot.
            if (HitBallWithShot(&cue->position, &cue->velocity, &cue->mass, 0, 2.0f * cue->radius, shotContactPosition,
                                shotVelocity, shotPower, i, 5.0f)) {
                shotActive[i] = 0;
                if (s.gunShotVolume > 0.01f)
                    ObjectSound_PlayPooled(g_sndCraftHitsCue, 4, static_cast<int>(g_shotHitVolumeFactor * 100.0f));
            }
        }
    }
}
