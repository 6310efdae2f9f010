/*
 * Moves, tows, collides and draws the cue ball. Update applies a top speed that charging raises,
 * drag, and skid damping taken from the player craft's aim frame. It also runs the tow states:
 * jaws steered toward the craft's muzzle, release near the anchor, and respawn after a dump. The
 * Collide methods act only on a free ball and test it against ball boxes, interceptor shots and
 * bumper clusters, changing its velocity, the score and the hit flags. Render draws the ball and
 * guide halo, the jaws with the ball at its anchor, and the spare-ball row, then restores the
 * craft's view.
 */
#include "objects/cue_ball.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "meshes/world_meshes.h"
#include "objects/ball_box.h"
#include "objects/bumper_element.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/checkpoint_beacon.h"
#include "objects/craft_vector.h"
#include "objects/interceptor.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"
#include "platform/gfx.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/matrix.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/world.h"
#include "worlds/world_shared.h"

// Set to 1 by any contact with an enemy shot; nothing in this file clears it.
int g_ballHitByEnemyShot;

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
// Half-angle of the cone within which the jaws may turn away from the line to the muzzle.
constexpr float kJawCone = 0.9549296498f;

// The high bit of an input state byte marks a pressed button or key.
bool Down(uint8_t b) { return (b & 0x80) != 0; }

float Ease(float v) { return Fade_Ease(v); }

// The bright white ball at a point.
void DrawBallAt(GfxDevice* device, const double at[3], const double spin[3], double scale) {
    Matrix_BuildWorld(&g_worldMatrix, at, spin, scale);
    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
    Object_SetTexture(device, g_texBrick);
    Object_DrawBallMesh(device);
}

void PlayCueHitsRed() {
    if (g_activeSettings->miscVolume > 0.01f)
        ObjectSound_PlayPooled(g_sndCueHitsRed, 4, static_cast<int>(g_miscVolumeFactor * 150.0f));
}

}  // namespace

// Every field starts at zero, so fields Init leaves alone, such as jawAxes and the jaw points,
// begin cleared. The anchor is then set to the start point.
CueBall::CueBall(const double start[3]) {
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    SetPosition(start);
    Init();
    vec::Copy(anchor, start);
}

void CueBall::Init() {
    for (int a = 0; a < 3; ++a) {
        spinAngles[a] = 0.0;
        velocity[a] = 0.0f;
        acceleration[a] = 0.0f;
    }
    towState = CUEBALL_FREE;
    previousTowState = 0;
    justReleased = 0;
    holderFlag = nullptr;
    holder = nullptr;
    mass = 10.0f;
    drag = 0.97f;
    radius = 20.0f;
    topSpeed = 22.5f;
    charge = 0.0f;
    jawOpening = 0.0f;
    jawPhase = 0.0f;
    // A release countdown of 30 means the jaws are steered and drawn for the first 30 frame units.
    // A capture countdown just below zero stays idle, because the countdowns only tick while they
    // are at or above zero.
    releaseCountdown = 30.0f;
    captureCountdown = -0.00001f;
    dumpTimer = 0.0f;
    freeFade = slowFreeFade = 1.0f;
    freeFadeEased = slowFreeFadeEased = 1.0f;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) jawFrame[r][c] = haloFrame[r][c] = r == c ? 1.0f : 0.0f;
    haloLevel = 0.0f;
}

void CueBall::Reset() {
    vec::Copy(position, startPosition);
    Init();
    // Velocity is zero after Init, so this Update leaves the ball in place but makes the free ball
    // its own anchor again.
    Update();
}

// Turns the frame's forward row toward the line from from to to, then rebuilds up and side around
// it. Rows are side, up and forward.
void CueBall::SteerFrame(float frame[3][3], const double from[3], const double to[3], int keepWorldUp, int limit) {
    float* s = frame[0];
    float* u = frame[1];
    float* fwd = frame[2];
    const float f = g_frameFactor;
    float d[3] = {static_cast<float>(to[0] - from[0]), static_cast<float>(to[1] - from[1]),
                  static_cast<float>(to[2] - from[2])};
    float dn[3];
    vec::Unit(dn, d, 0.0001f);
    float delta[3];
    vec::Sub(delta, dn, fwd);
    const float deltaLen = std::sqrt(vec::Dot(delta, delta) + 0.0001f);
    // Without limit the step is about half the gap per frame unit, because delta / deltaLen x
    // deltaLen is about delta. With limit it moves at most 0.05 per unit.
    float m = deltaLen;
    if (limit && m > 0.1f) m = 0.1f;
    for (int a = 0; a < 3; ++a) fwd[a] += f * (delta[a] / deltaLen) * m * 0.5f;
    float turned[3] = {fwd[0], fwd[1], fwd[2]};
    vec::Unit(fwd, turned, 0.001f);

    // World up with its part along forward removed. Its length is sqrt(1 - fy^2), which falls
    // below 0.1 once forward is within about 5.7 degrees of vertical. There, or when world up is
    // not wanted, the old up is made orthogonal to forward instead.
    float u1[3] = {-fwd[1] * fwd[0], 1.0f - fwd[1] * fwd[1], -fwd[1] * fwd[2]};
    const float L = std::sqrt(vec::Dot(u1, u1) + 0.00000001f);
    if (L >= 0.1f && keepWorldUp) {
        for (int a = 0; a < 3; ++a) u[a] = u1[a] / L;
    } else {
        float old[3] = {u[0], u[1], u[2]};
        vec::Orthogonalise(u, old, fwd);
    }
    vec::Cross(s, u, fwd);
}

void CueBall::Update() {
    const float f = g_frameFactor;
    PlayerCraft* C = g_playerCraft;

    // 1. Spin.
    for (int a = 0; a < 3; ++a) {
        // 4 degrees per frame unit on each axis, wrapped below 2 pi.
        spinAngles[a] += 0.06981316953897476 * f;
        if (spinAngles[a] >= kTwoPi) spinAngles[a] -= kTwoPi;
    }

    // 2. Charging: both fire controls of one device raise the top speed.
    const bool charging = (Down(g_joystickState.rgbButtons[0]) && Down(g_joystickState.rgbButtons[1])) ||
                          (Down(g_mouseState.rgbButtons[0]) && Down(g_mouseState.rgbButtons[1])) ||
                          (Down(g_keyState[DIK_X]) && Down(g_keyState[DIK_Z]));
    // A full charge takes 20 frame units. Charge 0.5 gives a top speed of 33.75.
    charge += charging ? 0.05f * f : -0.05f * f;
    if (charge < 0.0f) charge = 0.0f;
    if (charge > 1.0f) charge = 1.0f;
    topSpeed = 22.5f * (1.0f - charge) + 45.0f * charge;

    // 3. Speed limit, direction kept.
    const float s = std::sqrt(vec::Dot(velocity, velocity) + 0.001f);
    if (s > topSpeed)
        for (int a = 0; a < 3; ++a) velocity[a] = velocity[a] * topSpeed / s;

    // 4. Drag.
    for (int a = 0; a < 3; ++a) acceleration[a] = (drag - 1.0f) * velocity[a];

    // 5. Skid damping: motion across the craft's aim dies away, and motion back toward the aim
    // point is braked.
    const double skid = g_activeSettings->skidWhileTurning;
    // Full skid (1) gives no damping and no skid (0) gives a factor of 1/45.
    const float k = static_cast<float>((1.0 - skid) * (1.0 - skid) / 45.0);
    const float V = std::sqrt(vec::Dot(velocity, velocity));
    if (V > 0.0f && C) {
        float n[3], R[3], U[3], F[3];
        for (int a = 0; a < 3; ++a) {
            n[a] = velocity[a] / V;
            // The aim frame's axes are its points 1, 2 and 3 minus point 0.
            R[a] = static_cast<float>(C->aimFrame[1][a] - C->aimFrame[0][a]);
            U[a] = static_cast<float>(C->aimFrame[2][a] - C->aimFrame[0][a]);
            F[a] = static_cast<float>(C->aimFrame[3][a] - C->aimFrame[0][a]);
        }
        const float aR = vec::Dot(n, R), aU = vec::Dot(n, U), aF = vec::Dot(n, F);
        float Rp[3], Up[3];
        for (int a = 0; a < 3; ++a) {
            // Rp and Up are the aim axes with their part along the motion removed, so the damping
            // pushes across the motion, scaled by V squared and by how much the motion lies along
            // that axis.
            Rp[a] = R[a] - aR * n[a];
            Up[a] = U[a] - aU * n[a];
        }
        const float rLen = std::sqrt(vec::Dot(Rp, Rp) + 0.00001f);
        const float uLen = std::sqrt(vec::Dot(Up, Up) + 0.00001f);
        if (rLen > 0.0f)
            for (int a = 0; a < 3; ++a) acceleration[a] -= k * aR * V * V * Rp[a] / rLen;
        if (uLen > 0.0f)
            for (int a = 0; a < 3; ++a) acceleration[a] -= k * aU * V * V * Up[a] / uLen;
        // Motion more than 120 degrees from F, when F has unit length, is braked. For example,
        // moving straight back at speed 10 adds -0.5 x velocity.
        if (aF < -0.5f)
            for (int a = 0; a < 3; ++a) acceleration[a] += 0.1f * (aF + 0.5f) * V * velocity[a];
    }

    // 6. Motion.
    for (int a = 0; a < 3; ++a) {
        // Velocity is updated before position, so the position moves by the new velocity.
        step[a] = acceleration[a] * f;
        velocity[a] += step[a];
        position[a] += velocity[a] * f;
    }

    // 7. A capture starts the stolen sound's fade.
    if (towState != CUEBALL_FREE && previousTowState == CUEBALL_FREE) captureCountdown = 30.0f;

    // 8. The jaws turn toward the muzzle (or the anchor) and open with the distance to the anchor.
    double gap[3];
    // D is taken before a free ball's anchor is reset below, so the release test uses the distance
    // from this update.
    vec::Sub(gap, anchor, position);
    const double D = std::sqrt(vec::Dot(gap, gap) + 0.00000001);
    if (towState != CUEBALL_FREE || releaseCountdown >= 0.0f) {
        // The craft's body point 4 serves as the muzzle; with no craft the ball's own position is
        // used.
        const double* M = C ? C->bodyPoints[4] : position;
        float dir[3];
        double from[3];
        if (releaseCountdown >= 0.0f) {
            Geometry_LimitToCone(dir, kJawCone, position, M, M);
            vec::Copy(from, M);
        } else {
            Geometry_LimitToCone(dir, kJawCone, anchor, position, M);
            vec::Copy(from, position);
        }
        const double to[3] = {from[0] + dir[0], from[1] + dir[1], from[2] + dir[2]};
        SteerFrame(jawFrame, from, to, 1, 0);
        // The jaw axes hold the frame rows reversed (forward, up, side), and Render reads them as
        // Z, Y and X.
        for (int a = 0; a < 3; ++a) {
            jawAxes[0][a] = jawFrame[2][a];
            jawAxes[1][a] = jawFrame[1][a];
            jawAxes[2][a] = jawFrame[0][a];
        }
        double j1, j2;
        // j1 is 0 at 20, rises to 1 + 0.25 = 1.25 at 120, and falls back to exactly 0.5 at 220, so
        // it joins the constant beyond.
        if (D < 20.0)
            j1 = 0.0;
        else if (D < 220.0)
            j1 = (0.5 - 0.5 * std::cos(kPi * (D - 20.0) / 100.0)) + 0.0025 * (D - 20.0);
        else
            j1 = 0.5;
        jawPhase += f;
        // w swings between 0 and 1 with a period of 8 pi, about 25 frame units.
        const double w = 0.5 - 0.5 * std::cos(0.25 * jawPhase);
        // j2 blends from the distance-shaped opening j1 to the pulsing w between 120 and 220; for
        // example, at 170 it is 0.5.
        if (D < 120.0)
            j2 = 0.0;
        else if (D < 220.0)
            j2 = 0.5 - 0.5 * std::cos(kPi * (D - 120.0) / 100.0);
        else
            j2 = 1.0;
        // The factor (1 - freeFade) closes the jaws as the free fade rises.
        jawOpening = static_cast<float>(((1.0 - j2) * j1 + j2 * w) * (1.0f - freeFade));
    }

    // 9. A free ball is its own anchor.
    if (towState == CUEBALL_FREE) {
        jawOpening = 0.0f;
        vec::Copy(anchor, position);
    }

    // 10. Release: a towed ball that has caught up with its anchor frees itself.
    justReleased = 0;
    // A towed ball is freed once it is within 4 radii (80 at radius 20) of its anchor and the free
    // fade has dropped below 0.01.
    if (D < 4.0 * radius && towState == CUEBALL_TOWED && freeFade < 0.01f) {
        releaseCountdown = 30.0f;
        towState = CUEBALL_FREE;
        // The holder's flag is raised and the holder pointer cleared, but holderFlag itself is
        // kept until a respawn.
        if (holderFlag) *holderFlag = 1;
        holder = nullptr;
        justReleased = 1;
        if (g_activeSettings->miscVolume > 0.01f) {
            int v = static_cast<int>(g_miscVolumeFactor * 200.0f);
            ObjectSound_PlayOnce(g_sndCueReacquired, v > 100 ? 100 : v);
        }
    }

    // 11. Countdowns.
    if (releaseCountdown >= 0.0f) releaseCountdown -= f;
    if (captureCountdown >= 0.0f) captureCountdown -= f;

    // 12. Fades.
    const bool free = towState == CUEBALL_FREE;
    // Both fades move toward 1 while free and toward 0 otherwise: the fast one at 0.05 per unit
    // (20 units) and the slow one at 0.0125 (80 units).
    Fade_Step(&freeFade, free ? 0.05f * f : -0.05f * f);
    freeFadeEased = Ease(freeFade);
    Fade_Step(&slowFreeFade, free ? 0.0125f * f : -0.0125f * f);
    slowFreeFadeEased = Ease(slowFreeFade);

    // 13. A dumped ball comes back at the checkpoint a second later, and a spare ball is lost.
    if (towState == CUEBALL_DUMPED)
        dumpTimer += f;
    else
        dumpTimer = 0.0f;
    // After the respawn the ball is free, so the next update zeroes the timer. The check against
    // INT_MIN keeps the decrement from wrapping.
    if (dumpTimer >= 20.0f) {
        RespawnAtCheckpoint();
        if (g_playerRoster.activeBalls > INT_MIN) g_playerRoster.activeBalls -= 1;
    }

    // 14. The stolen sound fades out over the capture countdown.
    if (towState != CUEBALL_FREE) {
        for (int i = 0; i < 4; ++i) {
            // Only copies whose status has bit 1 set are faded.
            if (!(Sound_GetStatus(g_sndCueStolen[i]) & 1u)) continue;
            // Volume is captureCountdown / 30 x 100, falling from 100 at capture; a copy is
            // stopped once the countdown drops under 0.06.
            Sound_SetVolume(g_sndCueStolen[i], static_cast<int>(captureCountdown * 0.0333333351f * 100.0f));
            if (captureCountdown < 0.06f) Sound_Stop(g_sndCueStolen[i]);
        }
    }

    // 15.
    previousTowState = towState;
}

void CueBall::RespawnAtCheckpoint() {
    PlayerCraft* C = g_playerCraft;
    towState = CUEBALL_FREE;
    holder = nullptr;
    double P[3] = {0.0, 0.0, 0.0};
    // With no craft or no active beacon the ball goes to the origin.
    if (C && C->activeBeacon) vec::Copy(P, C->activeBeacon->position);
    vec::Copy(position, P);
    vec::Copy(anchor, P);
    // The old holder's flag is raised, then the pointer is dropped so no later release raises it
    // again.
    if (holderFlag) {
        *holderFlag = 1;
        holderFlag = nullptr;
    }
    if (C) {
        C->engaged = 0;
        C->readyApproach = C->readyFacing = C->readyFacing2 = C->readyLevel = 0;
        // The ball has jumped: the craft's smoothed target must start from where it is now. Left
        // on the old place, it reads as an approach already settled, and a craft still facing its
        // engage heading (as it does flying on from a beacon) engages at once however far away,
        // where the rig's pull toward its distance of 200 overshoots and runs away.
        C->resetSmoothing = 1;
    }
}

void CueBall::CollideBallBox(BallBox* box) {
    if (towState != CUEBALL_FREE) return;
    double d[3];
    vec::Sub(d, box->position, position);
    if (vec::Dot(d, d) >= 200.0 * 200.0) return;
    // The flag is cleared on every call that gets this far and is set again only when a red ball
    // is converted.
    box->hitFlag = 0;
    for (int j = 0; j < BALLBOX_BALLS; ++j) {
        if (!Physics_CollideSpheres(&position, &velocity, &mass, 0, radius, box->ballPositions, box->ballVelocities,
                                    box->ballMasses, j, box->ballRadius))
            continue;
        // Only a red ball scores and turns blue; a hit on a blue ball still plays the sound.
        if (box->ballColours[j] == BALLBOX_RED) {
            box->ballColours[j] = BALLBOX_BLUE;
            box->convertedCount += 1;
            g_score += 1;
            g_ballsConverted += 1;
            box->hitFlag = 1;
        }
        PlayCueHitsRed();
    }
}

void CueBall::CollideEnemyShots(Interceptor* interceptor) {
    if (towState != CUEBALL_FREE) return;
    if (interceptor->lifeState != OBJECT_ACTIVE) return;
    double d[3];
    vec::Sub(d, interceptor->positionCopy, position);
    // Shots are tested only while the ball is within 4000 of the interceptor's position copy. Shot
    // power is passed in the mass slot.
    if (vec::Dot(d, d) >= 4000.0 * 4000.0) return;
    for (int j = 0; j < INTERCEPTOR_SHOT_SLOTS; ++j) {
        if (!interceptor->shotActive[j]) continue;
        if (!Physics_CollideSpheres(&position, &velocity, &mass, 0, radius, interceptor->shotPosition,
                                    interceptor->shotVelocity, interceptor->shotPower, j, interceptor->shotRadius))
            continue;
        g_ballHitByEnemyShot = 1;
        if (g_shotHitVolumeFactor > 0.01f)
            ObjectSound_PlayPooled(g_sndCraftHitsCue, 4, static_cast<int>(g_shotHitVolumeFactor * 100.0f));
    }
}

namespace {

// The bumper step shared by lattices and pyramids: each intact element registers the contacts
// that begin in this update; the ball bounces, the element flashes, counts the hit and may
// explode, and every new contact scores.
template <typename Cluster>
void CollideCluster(CueBall& ball, Cluster* cluster, int referenceElement, int elementCount) {
    if (ball.towState != CUEBALL_FREE) return;
    double d[3];
    vec::Sub(d, cluster->elements[referenceElement]->position, ball.position);
    // Elements are tested only while the ball is within 1000 of the reference element: the centre
    // of the lattice, or the base corner of the pyramid.
    if (vec::Dot(d, d) >= 1000.0 * 1000.0) return;
    for (int i = 0; i < elementCount; ++i) {
        BumperElement* e = cluster->elements[i];
        if (!e || e->exploded) continue;
        e->previousContact = e->currentContact;
        vec::Sub(d, e->position, ball.position);
        // A contact is the ball's centre within 30 of the element's centre. Because both contact
        // values are written on each pass, an element scores only on the update its contact
        // begins.
        e->currentContact = vec::Dot(d, d) < 30.0 * 30.0 ? 1 : 0;
        if (e->previousContact || !e->currentContact) continue;
        const double len = std::sqrt(vec::Dot(d, d));
        const float b = cluster->bounciness;
        for (int a = 0; a < 3; ++a) {
            // d points from the ball to the element. Above 0.9 bounciness the ball leaves straight
            // away from it at 7.5; otherwise 7.5 x b is taken off along that line, so 0.5 takes
            // off 3.75.
            if (b > 0.9f)
                ball.velocity[a] = static_cast<float>(-7.5 * d[a] / len);
            else
                ball.velocity[a] -= static_cast<float>(7.5 * b * d[a] / len);
        }
        e->flash = 4.0;
        e->hits += 1;
        // Once exploded, the element is skipped on every later pass.
        if (e->hits >= cluster->hitsToDestroy) {  // 0: the first contact explodes it
            e->exploded = 1;
            cluster->explosionCounter += 1;
            Bumper_PlayExplosionSound();
        }
        PlayCueHitsRed();
        g_score += 1;
    }
}

}  // namespace

void CueBall::CollideLattice(BumperLattice* lattice) { CollideCluster(*this, lattice, BUMPER_LATTICE_CENTRE, BUMPER_LATTICE_ELEMENTS); }

void CueBall::CollidePyramid(BumperPyramid* pyramid) { CollideCluster(*this, pyramid, BUMPER_PYRAMID_REFERENCE, BUMPER_PYRAMID_ELEMENTS); }

void CueBall::Render(GfxDevice* device, int guideOn, const double guideTarget[3], double guideNear, double guideFar,
                     const double guideScale[3]) {
    const float f = g_frameFactor;
    PlayerCraft* C = g_playerCraft;

    if (towState == CUEBALL_FREE) {
        // 1. The ball.
        Object_SetColour(&g_materialDesc.diffuse, 1.0f, 1.0f, 1.0f);
        Object_SetColour(&g_materialDesc.ambient, 0.0f, 0.0f, 0.0f);
        Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
        Object_SetColour(&g_materialDesc.emissive, 1.0f, 1.0f, 1.0f);
        Object_CommitMaterial();
        // Radius 20 gives a draw scale of 2.
        DrawBallAt(device, position, spinAngles, radius * 0.1);

        // The guide halo grows as the ball moves away from the world's target.
        if (guideOn) {
            // The target stays near zero unless the craft is engaged and no intro is running.
            double target = 0.001;
            if (C && C->engaged && !g_introRunning) {
                double h2 = 0.0;
                for (int a = 0; a < 3; ++a) {
                    // Each axis of the distance is divided by guideScale first. With near 100 and
                    // far 600, h = 350 gives (250 x 0.999 / 500) + 0.001, about 0.5.
                    const double q = (guideTarget[a] - position[a]) / guideScale[a];
                    h2 += q * q;
                }
                const double h = std::sqrt(h2);
                if (h > guideFar)
                    target = 1.0;
                else if (h > guideNear)
                    target = (h - guideNear) * 0.999 / (guideFar - guideNear) + 0.001;
            }
            // The halo closes half the gap per frame unit, with each step clamped to 0.05 x f, so
            // it takes at least 20 units to go from 0 to 1.
            float c = static_cast<float>((target - haloLevel) * 0.5);
            if (c < -0.05f) c = -0.05f;
            if (c > 0.05f) c = 0.05f;
            haloLevel += f * c;
            // The halo turns toward the target at the limited rate, with no preference for world
            // up.
            SteerFrame(haloFrame, position, guideTarget, 0, 1);
            // Only the 3 x 3 part is written. The translation row left by DrawBallAt above keeps
            // the halo on the ball, so that draw must come first.
            g_worldMatrix._11 = haloFrame[0][0] * haloLevel;
            g_worldMatrix._12 = haloFrame[0][1] * haloLevel;
            g_worldMatrix._13 = haloFrame[0][2] * haloLevel;
            g_worldMatrix._21 = haloFrame[1][0] * haloLevel;
            g_worldMatrix._22 = haloFrame[1][1] * haloLevel;
            g_worldMatrix._23 = haloFrame[1][2] * haloLevel;
            g_worldMatrix._31 = haloFrame[2][0] * haloLevel;
            g_worldMatrix._32 = haloFrame[2][1] * haloLevel;
            g_worldMatrix._33 = haloFrame[2][2] * haloLevel;
            device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
            Object_SetColour(&g_materialDesc.emissive, 0.5f, 0.5f, 1.0f);
            Object_SetColour(&g_materialDesc.diffuse, 0.0f, 0.0f, 0.0f);
            Object_SetColour(&g_materialDesc.ambient, 0.0f, 0.0f, 0.0f);
            Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
            Object_CommitMaterial();
            if (g_texRetrieverSkirt) Object_SetTexture(device, g_texRetrieverSkirt);
            Object_DrawMesh(device, g_guideArrowVertices, GUIDE_ARROW_VERTEX_COUNT, g_guideArrowIndices, GUIDE_ARROW_INDEX_COUNT);
        }
    }

    // 2. The tow jaws, and the ball at its anchor.
    if (towState != CUEBALL_FREE || releaseCountdown > 0.0f) {
        Object_SetColour(&g_materialDesc.diffuse, 1.0f, 1.0f, 1.0f);
        Object_SetColour(&g_materialDesc.ambient, 0.0f, 0.0f, 0.0f);
        Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
        Object_SetColour(&g_materialDesc.emissive, 0.3f, 0.3f, 0.3f);
        Material_EmissiveHook(0.3f, 0.3f, 0.3f);
        Object_CommitMaterial();
        Object_SetTexture(device, g_texCraftJaw);
        // The jaws shrink to nothing as freeFade reaches 1 and are drawn at scale 2 when it is 0.
        const float k = radius * 0.1f * (1.0f - freeFade);
        // Each jaw turns by jawOpening x pi / 4 about the side axis X, one jaw each way.
        const float t = jawOpening * 0.785398175f;
        const float* Z = jawAxes[0];
        const float* Y = jawAxes[1];
        const float* X = jawAxes[2];
        for (int jaw = 0; jaw < 2; ++jaw) {
            const float tt = jaw == 0 ? -t : t;
            const float sn = std::sin(tt), cs = std::cos(tt);
            D3DMATRIX m;
            m._11 = X[0] * k, m._12 = X[1] * k, m._13 = X[2] * k, m._14 = 0.0f;
            m._21 = (sn * Z[0] + cs * Y[0]) * k, m._22 = (sn * Z[1] + cs * Y[1]) * k, m._23 = (sn * Z[2] + cs * Y[2]) * k;
            m._24 = 0.0f;
            m._31 = (cs * Z[0] - sn * Y[0]) * k, m._32 = (cs * Z[1] - sn * Y[1]) * k, m._33 = (cs * Z[2] - sn * Y[2]) * k;
            m._34 = 0.0f;
            double* point = jaw == 0 ? jawPointA : jawPointB;
            const double sign = jaw == 0 ? 1.0 : -1.0;
            // The jaws spread apart along Y by jawOpening x 60 on each side of the ball, and these
            // points are kept in jawPointA and jawPointB.
            for (int a = 0; a < 3; ++a) point[a] = position[a] + sign * Y[a] * jawOpening * 60.0;
            m._41 = static_cast<float>(point[0]), m._42 = static_cast<float>(point[1]);
            m._43 = static_cast<float>(point[2]), m._44 = 1.0f;
            g_worldMatrix = m;
            device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
            if (jaw == 0)
                Object_DrawMesh(device, g_towJawAVertices, TOW_JAW_A_VERTEX_COUNT, g_towJawAIndices, TOW_JAW_A_INDEX_COUNT);
            else
                Object_DrawMesh(device, g_towJawBVertices, TOW_JAW_B_VERTEX_COUNT, g_towJawBIndices, TOW_JAW_B_INDEX_COUNT);
        }
        Object_SetColour(&g_materialDesc.diffuse, 1.0f, 1.0f, 1.0f);
        Object_SetColour(&g_materialDesc.emissive, 1.0f, 1.0f, 1.0f);
        Object_SetColour(&g_materialDesc.ambient, 0.0f, 0.0f, 0.0f);
        Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
        Object_CommitMaterial();
        // While towed, the bright ball is drawn at the anchor.
        DrawBallAt(device, anchor, spinAngles, radius * 0.1);
    }

    // 3. The row of spare balls in the page view, in the worlds that count them.
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    Object_SetColour(&g_materialDesc.emissive, 1.0f, 1.0f, 1.0f);
    Object_SetColour(&g_materialDesc.diffuse, 0.0f, 0.0f, 0.0f);
    Object_SetColour(&g_materialDesc.ambient, 0.0f, 0.0f, 0.0f);
    Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
    Object_CommitMaterial();
    Object_SetTexture(device, g_texBrick);
    if (g_worldId != WORLD_ARCADE && g_worldId != WORLD_TUTORIAL) {
        // The row leaves the screen after about twenty balls; a count read from a damaged roster
        // (up to 2^31) must not cost a draw per ball.
        constexpr int kMostSpareBallsDrawn = 64;
        const long long balls = g_playerRoster.activeBalls;
        // Balls minus one are drawn, capped at 65 (i = 0..64); the long long keeps balls - 2 from
        // overflowing. For example, 3 balls draw two, at x 12.33 and 11.08; 1 ball or fewer draws
        // none.
        const int last = static_cast<int>(balls - 2 < kMostSpareBallsDrawn ? balls - 2 : kMostSpareBallsDrawn);
        for (int i = 0; i <= last; ++i) {
            const double at[3] = {(246.67 - 25.0 * i) * 0.05, 9.25, 20.0};
            DrawBallAt(device, at, spinAngles, radius * 0.0025);
        }
    }

    // 4. Back to the craft's view.
    if (C) device->SetTransform(D3DTRANSFORMSTATE_VIEW, &C->viewMatrix);
}
