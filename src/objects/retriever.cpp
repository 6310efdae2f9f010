/*
 * Hunts the cue ball, or the anchor of a towed ball, while it lies in a hunt area, captures it
 * when the magnet comes within 50, tows it to the drop target, and otherwise returns to the
 * nearest rest point, sleeping there while the ball is far. The constructor stores the parameters
 * and runs Init, which Reset reruns from that copy; Update runs each frame and Render draws the
 * result. The ball and the retriever share capture state through the ball's holder, holderFlag and
 * anchor. Each looping sound comes from a pair of copies handed out by TakeIdleCopy and released
 * by GiveUp.
 */
#include "objects/retriever.h"

#include <cmath>
#include <cstring>

#include "meshes/world_meshes.h"
#include "objects/color.h"
#include "objects/craft_vector.h"
#include "objects/cue_ball.h"
#include "platform/gfx.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/matrix.h"
#include "shell/random.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/world_shared.h"

namespace {

constexpr double kPi = 3.141592653589793;
// A full turn, used to wrap the yaw target to within half a turn of the current yaw.
constexpr float kTurn = 6.2831855f;
constexpr float kBoomCone = 0.9549296498f;  // 3 / pi radians

// Bit 0 of the status is read as playing.
bool Playing(int handle) { return (Sound_GetStatus(handle) & 1u) != 0; }

// Takes the first of the two copies that is not playing; -1 when both play.
int TakeIdleCopy(const int* handles) {
    // Returns index 0 or 1 into the two-handle array; the caller stores it and sets the frequency
    // by it.
    for (int i = 0; i < 2; ++i)
        if (!Playing(handles[i])) return i;
    return -1;
}

void GiveUp(const int* handles, int* copy) {
    // With no copy held it does nothing; otherwise it stops that copy and marks none held.
    if (*copy < 0) return;
    Sound_Stop(handles[*copy]);
    *copy = -1;
}

}  // namespace

// Returns the unit direction from apex to target, swung onto the cone of half-angle `angle` round
// the base-to-apex axis when it lies outside. Example: axis (0, 1, 0), direction (1, 0, 0) and
// angle 0.955 give c = 0, below cos ≈ 0.577, so out ≈ (0.817, 0.577, 0).
void Geometry_LimitToCone(float out[3], float angle, const double target[3], const double apex[3],
                          const double base[3]) {
    double d[3], a[3], t[3];
    vec::Sub(t, target, apex);
    vec::Unit(d, t, 0.000001);
    vec::Sub(t, apex, base);
    vec::Unit(a, t, 0.000001);
    const double c = vec::Dot(d, a);
    const double ca = std::cos(angle), sa = std::sin(angle);
    if (c >= ca) {
        vec::Copy(out, d);
        return;
    }
    // q is the part of the direction perpendicular to the axis; it fixes the plane the result is
    // turned in.
    double q[3] = {d[0] - c * a[0], d[1] - c * a[1], d[2] - c * a[2]};
    double qn[3];
    vec::Unit(qn, q, 0.000001);
    for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(ca * a[i] + sa * qn[i]);
}

void Retriever::SteerFrame(float frame[3][3], const double from[3], const double to[3], int keepUp) {
    // The same turn as the cue ball's frames, always limited to 0.05 per tick.
    CueBall::SteerFrame(frame, from, to, keepUp, 1);
}

// savedParams must be filled before Init, because Init may point restPoints at
// savedParams.position.
Retriever::Retriever(const RetrieverParams* params) {
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    SetPosition(params->position);
    savedParams = *params;
    Init(params);
}

void Retriever::Reset() {
    // Only what Init sets is restored; fields it does not touch, such as captureBlend and the
    // explosion values, keep their last values.
    vec::Copy(position, savedParams.position);
    Init(&savedParams);
}

void Retriever::Init(const RetrieverParams* params) {
    // A fresh retriever starts hunting with no carry fade.
    hunting = 1;
    carryFade = 0.0f;
    dropTarget = params->dropTarget;
    restPoints = params->restPoints;
    restCount = params->restCount;
    huntPoints = params->huntPoints;
    huntCount = params->huntCount;
    // A retriever given no rest point rests at its spawn.
    if (!restPoints || restCount < 1) {
        // The fallback points into this object's own savedParams, so restPoints stays valid as
        // long as the retriever does.
        restPoints = &savedParams.position;
        restCount = 1;
    }

    for (int a = 0; a < 3; ++a) velocity[a] = acceleration[a] = 0.0f;
    maximumStep = 100.0f;
    // All three frames start as the identity; baseFrame is only read afterwards, as the frame the
    // yaw turns.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) bodyFrame[r][c] = magnetFrame[r][c] = baseFrame[r][c] = r == c ? 1.0f : 0.0f;
    // The boom reaches 200 along z from the body and the magnet 140 further; Update keeps these
    // offsets and only turns the frames.
    vec::Set(boomOffset, 0.0f, 0.0f, 200.0f);
    vec::Set(boomEnd, position[0], position[1], position[2] + 200.0);
    vec::Set(magnetOffset, 0.0f, 0.0f, 140.0f);
    vec::Set(magnet, boomEnd[0], boomEnd[1], boomEnd[2] + 140.0);
    yaw = yawRate = yawTarget = 0.0f;

    speedFactor = params->speedFactor;
    // The first goal is the first rest point.
    vec::Copy(goal, restPoints[0]);
    speedRamp = params->speedRamp;
    rampMinimum = params->rampMinimum;
    rampMaximum = params->rampMaximum;
    destroy = params->destroy;
    // Intensity is clamped to [0, 1] and hue to [0, 6] before conversion to colour.
    intensity = params->intensity < 0.0f ? 0.0f : (params->intensity > 1.0f ? 1.0f : params->intensity);
    lifeState = OBJECT_ACTIVE;
    destroyFraction = 0.0f;
    target = previousTarget = RETRIEVER_TARGET_NONE;

    float hue = params->hue < 0.0f ? 0.0f : (params->hue > 6.0f ? 6.0f : params->hue);
    Color_HueToRgb(hue, colour);

    double h[3];
    // A random direction per retriever, fixed until Init runs again; step 6 offsets the goal along
    // it.
    for (int a = 0; a < 3; ++a) h[a] = (Random_Next() % 2000 - 1000) * 0.001;
    vec::Unit(heading, h, 0.00001);

    // The engine level starts below zero, so the hum needs a few updates near the ball before it
    // rises past the 0.05 start threshold.
    engineLevel = -0.05f;
    // −1 marks no sound copy held.
    engineCopy = -1;
    stolenCopy = -1;
}

// Does nothing without a cue ball. Picks what to chase, tests the areas and drives the engine hum;
// then, unless asleep, chooses a goal, advances an explosion or moves, turns, swings the magnet
// and handles the capture; finally it steps carryFade.
void Retriever::Update() {
    CueBall* ball = g_cueBall;
    if (!ball) return;
    const float f = g_frameFactor;
    const SettingsRecord& settings = *g_activeSettings;
    const bool soundOn = settings.miscVolume > 0.01f;
    const float skill = settings.skillLevel;

    // 1. What the magnet goes for: the free ball, or the anchor of a ball being towed.
    previousTarget = target;
    const double* ballPoint;
    if (ball->towState == CUEBALL_FREE) {
        ballPoint = ball->position;
        target = RETRIEVER_TARGET_BALL;
    } else {
        ballPoint = ball->anchor;
        target = RETRIEVER_TARGET_ANCHOR;
    }

    // 2.
    bool inHuntArea = false;
    // A ball point within 1000 of any hunt point (1000² = 1,000,000) counts as in the hunt area;
    // with no hunt points it never does.
    for (int i = 0; i < huntCount && huntPoints; ++i)
        if (Geometry_Distance2(ballPoint, huntPoints[i]) < 1000000.0) inHuntArea = true;
    bool atRest = false;
    // The magnet, not the body, must be within 200 of a rest point to count as at rest.
    for (int i = 0; i < restCount; ++i)
        if (Geometry_Distance2(magnet, restPoints[i]) < 40000.0) atRest = true;
    const double D2 = Geometry_Distance2(position, ballPoint);

    // 3. The engine hum swells within 2000 of the ball.
    engineLevel += D2 < 4000000.0 ? 0.025f * f : -0.025f * f;
    // The level is clamped to [0, 1]; reaching zero also releases the engine copy.
    if (engineLevel > 1.0f) engineLevel = 1.0f;
    if (engineLevel < 0.0f) {
        engineLevel = 0.0f;
        GiveUp(g_sndRetrieverEngines, &engineCopy);
    }
    if (engineLevel > 0.05f) {
        if (engineCopy < 0) {
            engineCopy = TakeIdleCopy(g_sndRetrieverEngines);
            // Copy 0 runs at 11025 and copy 1 at 11525, so two hums at once differ in pitch.
            if (engineCopy >= 0) engineFrequency = 11025 + 500 * engineCopy;
        }
        if (engineCopy >= 0) {
            const int h = g_sndRetrieverEngines[engineCopy];
            // With sound off the copy is stopped but kept.
            if (!soundOn) {
                if (Playing(h)) Sound_Stop(h);
            } else {
                Sound_SetFrequency(h, engineFrequency);
                const int v = static_cast<int>(g_miscVolumeFactor * engineLevel * 100.0f);
                Sound_SetVolume(h, v > 100 ? 100 : v);
                if (!Playing(h)) Sound_Play(h, SOUND_PLAY_LOOP);
            }
        }
    }

    // 4. Asleep at rest while the ball is far and outside the hunt areas.
    const bool asleep = atRest && !inHuntArea && D2 >= 16000000.0;
    if (!asleep) {
        // 5. The goal.
        if (!hunting) {
            // Carrying heads for the drop target and marks the target as the drop.
            if (dropTarget) {
                vec::Copy(goal, dropTarget->position);
            } else {
                vec::Copy(goal, restPoints[0]);  // nowhere to take it: back to rest
            }
            target = RETRIEVER_TARGET_DROP;
        } else if (inHuntArea && !ball->holder) {
            vec::Copy(goal, ballPoint);
        } else {
            double best = 1e20;
            for (int i = 0; i < restCount; ++i) {
                const double d2 = Geometry_Distance2(position, restPoints[i]);
                if (d2 < best) {
                    best = d2;
                    vec::Copy(goal, restPoints[i]);
                    target = i;
                }
            }
        }

        // 6. Each retriever approaches from its own side.
        const double reach = std::sqrt(Geometry_Distance2(magnet, goal));
        for (int a = 0; a < 3; ++a) goal[a] += reach * heading[a] * 0.5;

        // 7. The explosion.
        bool skip = false;
        if (lifeState == OBJECT_DYING) {
            // Speed decays by 1% per frame unit and loses 0.1: from 20 at f = 1 it becomes 19.7;
            // the distance grows by the speed, and once the speed turns negative the retriever is
            // gone.
            explosionSpeed = explosionSpeed + f * (-0.01) * explosionSpeed - 0.1;
            explosionDistance += f * explosionSpeed;
            explosionPhase += 0.31415927f * f;
            // Alpha is 1 while the speed is at least 10, then fades with it.
            explosionAlpha = static_cast<float>(0.1 * explosionSpeed);
            if (explosionAlpha > 1.0f) explosionAlpha = 1.0f;
            if (explosionSpeed < 0.0) lifeState = OBJECT_GONE;
            skip = true;
        } else if (lifeState == OBJECT_GONE) {
            skip = true;
        }

        if (!skip) {
            // 8. Destroyed when its list fills.
            if (destroy.Ready()) {
                const int sum = destroy.Sum();
                destroyFraction = static_cast<float>(sum) / static_cast<float>(destroy.threshold);
                if (sum >= destroy.threshold) {
                    lifeState = OBJECT_DYING;
                    explosionDistance = 0.0;
                    explosionSpeed = 20.0;
                    explosionDamping = -0.01;
                    if (soundOn) {
                        // The explosion plays at twice the misc volume factor, capped at 100.
                        const int v = static_cast<int>(g_miscVolumeFactor * 200.0f);
                        ObjectSound_PlayOnce(g_sndDroneExplosion, v > 100 ? 100 : v);
                    }
                }
            }

            // 9. Steering toward the goal, at most the last maximum step.
            float s[3];
            // The pull toward the goal is capped at the last update's maximumStep, 100 at first,
            // which step 11 then resets.
            for (int a = 0; a < 3; ++a) s[a] = static_cast<float>(goal[a] - magnet[a]);
            const float sLen = std::sqrt(vec::Dot(s, s));
            if (sLen > maximumStep)
                for (int a = 0; a < 3; ++a) s[a] = s[a] * maximumStep / sLen;

            // 10. The speed ramp and the skill.
            if (speedRamp.Ready()) {
                // Example: rampMinimum 0, rampMaximum 1 and fraction 0.5 give 0.5; skill 1 keeps
                // it, skill 0 gives 0.25 − 0.5 = −0.25, the floor.
                speedFactor = (rampMaximum - rampMinimum) * speedRamp.Fraction() + rampMinimum;
                speedFactor = (skill + 1.0f) * speedFactor * 0.5f - (1.0f - skill) * 0.5f;
                if (speedFactor < -0.25f) speedFactor = -0.25f;
            }

            // 11. Speed rules: quick and damped while hunting, gentle while carrying.
            const float sf = speedFactor;
            float damping, speedScale;
            if (hunting) {
                // sf = 1 gives 80; sf = 0.25 gives 95, then 2 × 0.25 × 95 + 0.5 × 25 = 60; any
                // negative sf gives 25.
                maximumStep = 80.0f * sf + 100.0f * (1.0f - sf);
                if (sf < 0.5f) maximumStep = 2.0f * sf * maximumStep + (1.0f - 2.0f * sf) * 25.0f;
                if (sf < 0.0f) maximumStep = 25.0f;
                // Damping runs from 0.08 at sf = 0 to about 1 at sf = 1, following sf cubed;
                // speedScale at sf = 1 is 1 × 80 × 0.0025 = 0.2.
                const float p = (sf + 0.00001f) * (sf + 0.00001f) * (sf + 0.00001f);
                damping = p + (1.0f - p) * 0.08f;
                speedScale = damping * maximumStep * 0.0025f;
            } else {
                // Carrying blends from a step of 10 at carryFade 0 to 90 × sf + 50 × (1 − sf) at
                // 1, with fixed damping 3.
                maximumStep = (1.0f - carryFade) * 10.0f + (90.0f * sf + 50.0f * (1.0f - sf)) * carryFade;
                damping = 3.0f;
                speedScale = maximumStep * 0.0075f;
            }

            // 12. Motion.
            for (int a = 0; a < 3; ++a) {
                // A damped spring: the acceleration pulls toward the capped offset and against the
                // velocity, and the position moves by the velocity times speedScale.
                acceleration[a] = (s[a] - damping * velocity[a]) * 0.1f;
                velocity[a] += f * acceleration[a];
                position[a] += f * velocity[a] * speedScale;
            }

            // 13. The body turns toward the goal about the vertical; the magnet swings under
            // the boom toward it.
            const double dx = goal[0] - position[0], dz = goal[2] - position[2];
            // Within 100 of the goal horizontally the body keeps the last stored heading instead
            // of chasing atan2 round the goal; it also keeps it while standing still.
            if (std::sqrt(dx * dx + dz * dz) <= 100.0) {
                yawTarget = storedYawTarget;
            } else if (std::sqrt(velocity[0] * velocity[0] + velocity[2] * velocity[2] + 0.000001f) > 0.001f) {
                // The heading toward the goal is wrapped to within half a turn of both the target
                // and the current yaw, so the body turns the short way.
                float t = static_cast<float>(std::atan2(-dx, dz));
                while (t - yawTarget > kPi) t -= kTurn;
                while (t - yawTarget < -kPi) t += kTurn;
                while (t - yaw > kPi) t -= kTurn;
                while (t - yaw < -kPi) t += kTurn;
                yawTarget = t;
                storedYawTarget = t;
            }
            // A damped second-order follow: yawRate eases toward the yaw error and yaw integrates
            // it, both at half the frame factor.
            yawRate = ((yawTarget - yaw) * 0.05f - yawRate * 0.5f) * f * 0.5f + yawRate;
            yaw += yawRate * f * 0.5f;
            // bodyFrame is baseFrame turned by yaw about baseFrame's second axis.
            const float cy = std::cos(yaw), sy = std::sin(yaw);
            for (int a = 0; a < 3; ++a) {
                bodyFrame[0][a] = cy * baseFrame[0][a] + sy * baseFrame[2][a];
                bodyFrame[1][a] = baseFrame[1][a];
                bodyFrame[2][a] = cy * baseFrame[2][a] - sy * baseFrame[0][a];
            }
            // The boom end is the body position plus boomOffset in the body frame: 200 along its
            // third axis.
            for (int a = 0; a < 3; ++a)
                boomEnd[a] = position[a] + boomOffset[0] * bodyFrame[0][a] + boomOffset[1] * bodyFrame[1][a] +
                             boomOffset[2] * bodyFrame[2][a];
            float dir[3];
            // The magnet is aimed from the boom end toward the goal, but no further than kBoomCone
            // from the body-to-boom axis.
            Geometry_LimitToCone(dir, kBoomCone, goal, boomEnd, position);
            const double toward[3] = {boomEnd[0] + dir[0], boomEnd[1] + dir[1], boomEnd[2] + dir[2]};
            SteerFrame(magnetFrame, boomEnd, toward, 1);
            // The magnet hangs 140 along the magnet frame's third axis from the boom end.
            for (int a = 0; a < 3; ++a)
                magnet[a] = boomEnd[a] + magnetOffset[0] * magnetFrame[0][a] + magnetOffset[1] * magnetFrame[1][a] +
                            magnetOffset[2] * magnetFrame[2][a];
            // Measured against the ball point chosen in step 1, so while towing it is the anchor
            // as set by the last update.
            const double M2 = Geometry_Distance2(ballPoint, magnet);

            // 14. The ball: the stolen sound as the magnet closes in, the capture, the tow.
            if (!ball->holder && hunting) {
                // Beyond 200 from the magnet the stolen sound stops.
                if (M2 >= 40000.0) {
                    GiveUp(g_sndCueStolen, &stolenCopy);
                } else {
                    // Approach level: 100 away gives 1, 150 gives 0.5, 200 gives 0.
                    approachLevel = static_cast<float>((200.0 - std::sqrt(M2)) * 0.01);
                    if (approachLevel > 1.0f) approachLevel = 1.0f;
                    if (stolenCopy < 0) {
                        stolenCopy = TakeIdleCopy(g_sndCueStolen);
                        if (stolenCopy >= 0) stolenFrequency = 11025 + 500 * stolenCopy;
                    }
                    if (stolenCopy >= 0) {
                        const int h = g_sndCueStolen[stolenCopy];
                        if (soundOn) {
                            int v = static_cast<int>(g_miscVolumeFactor * approachLevel * 200.0f);
                            if (v > 100) v = 100;
                            // The volume follows the approach only while the ball is free; a start
                            // always sets it.
                            if (ball->towState == CUEBALL_FREE) Sound_SetVolume(h, v);
                            if (!Playing(h)) {
                                Sound_SetFrequency(h, stolenFrequency);
                                Sound_SetVolume(h, v);
                                Sound_Play(h, SOUND_PLAY_LOOP);
                            }
                        } else if (Playing(h)) {
                            Sound_Stop(h);
                        }
                    }
                    // Capture needs the magnet within 50 and the ball fully faded in or already
                    // towed.
                    if (M2 < 2500.0 && (ball->freeFade > 0.99f || ball->towState == CUEBALL_TOWED)) {
                        ball->towState = CUEBALL_TOWED;
                        hunting = 0;
                        // The ball keeps pointers to this retriever and to its hunting flag, which
                        // now reads 0.
                        ball->holderFlag = &hunting;
                        captureBlend = 0.0f;
                        vec::Copy(capturePoint, ballPoint);
                        ball->holder = this;
                    }
                }
            }
            if (!hunting) {
                // At f = 1 the blend reaches 1 after 20 updates, and the stolen sound is then
                // released.
                captureBlend += 0.05f * f;
                if (captureBlend > 1.0f) {
                    captureBlend = 1.0f;
                    GiveUp(g_sndCueStolen, &stolenCopy);
                }
                if (stolenCopy >= 0) {
                    int v = static_cast<int>(g_miscVolumeFactor * approachLevel * 200.0f);
                    if (v > 100) v = 100;
                    // The stolen sound fades out as the blend rises.
                    Sound_SetVolume(g_sndCueStolen[stolenCopy], static_cast<int>((1.0f - captureBlend) * v));
                }
                // The anchor slides from the capture point to the magnet as the blend goes from 0
                // to 1.
                for (int a = 0; a < 3; ++a)
                    ball->anchor[a] = captureBlend * magnet[a] + (1.0f - captureBlend) * capturePoint[a];
                // A magnet more than 200 from the anchor drops the ball: hunting resumes and the
                // ball loses its holder.
                if (M2 > 40000.0) {
                    hunting = 1;
                    ball->holder = nullptr;
                }
            }
        }
    }

    // 15.
    Fade_Step(&carryFade, hunting ? -0.0125f * f : 0.0125f * f);
}

// Draws nothing once gone, only the explosion while dying and within the 3000 detail limit, and
// otherwise the body within 4000; within 2500 it uses the detailed meshes.
void Retriever::Render(GfxDevice* device, const double eye[3], int detailRadius) {
    const double d2 = Geometry_Distance2(eye, position);
    if (lifeState == OBJECT_GONE) return;
    if (lifeState == OBJECT_DYING) {
        if (d2 < Detail_Limit2(3000.0, detailRadius))
            Explosion_Draw(device, position, intensity, explosionDistance, explosionPhase, explosionAlpha,
                           explosionAngles);
        return;
    }
    if (!(d2 < Detail_Limit2(4000.0, detailRadius))) return;
    const bool near = d2 < Detail_Limit2(2500.0, detailRadius);

    // Body top: colour from the hue, a 30% emissive glow, zero alpha and no specular.
    Object_FrameMatrix(bodyFrame, position);
    Object_SetWorld(device);
    Object_SetColour(&g_materialDesc.emissive, colour[0] * 0.3f, colour[1] * 0.3f, colour[2] * 0.3f);
    Object_SetColour(&g_materialDesc.diffuse, colour[0], colour[1], colour[2]);
    g_materialDesc.emissive.a = 0.0f;
    g_materialDesc.diffuse.a = 0.0f;
    Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
    Object_CommitMaterial();
    Object_SetTexture(device, g_texRetrieverTop);
    if (near)
        Object_DrawMesh(device, g_retrieverTopVertices, RETRIEVER_TOP_VERTEX_COUNT, g_retrieverTopIndices,
                        RETRIEVER_TOP_INDEX_COUNT);
    else
        Object_DrawMesh(device, g_retrieverFarTopVertices, RETRIEVER_FAR_TOP_VERTEX_COUNT, g_retrieverFarTopIndices,
                        RETRIEVER_FAR_TOP_INDEX_COUNT);

    // The skirt is drawn in the same body frame in white; the specular setting carries over.
    Object_SetColour(&g_materialDesc.emissive, 0.3f, 0.3f, 0.3f);
    Object_SetColour(&g_materialDesc.diffuse, 1.0f, 1.0f, 1.0f);
    Object_CommitMaterial();
    Object_SetTexture(device, g_texRetrieverSkirt);
    if (near)
        Object_DrawMesh(device, g_retrieverSkirtVertices, RETRIEVER_SKIRT_VERTEX_COUNT, g_retrieverSkirtIndices,
                        RETRIEVER_SKIRT_INDEX_COUNT);
    else
        Object_DrawMesh(device, g_retrieverFarSkirtVertices, RETRIEVER_FAR_SKIRT_VERTEX_COUNT,
                        g_retrieverFarSkirtIndices, RETRIEVER_FAR_SKIRT_INDEX_COUNT);

    // The magnet parts are drawn in the magnet frame with the boom end as origin, keeping the
    // skirt's material.
    Object_FrameMatrix(magnetFrame, boomEnd);
    Object_SetWorld(device);
    Object_SetTexture(device, g_texMagnet);
    if (near) {
        Object_DrawMesh(device, g_retrieverMagnetAVertices, RETRIEVER_MAGNET_A_VERTEX_COUNT,
                        g_retrieverMagnetAIndices, RETRIEVER_MAGNET_A_INDEX_COUNT);
        Object_DrawMesh(device, g_retrieverMagnetBVertices, RETRIEVER_MAGNET_B_VERTEX_COUNT,
                        g_retrieverMagnetBIndices, RETRIEVER_MAGNET_B_INDEX_COUNT);
        Object_DrawMesh(device, g_retrieverMagnetCVertices, RETRIEVER_MAGNET_C_VERTEX_COUNT,
                        g_retrieverMagnetCIndices, RETRIEVER_MAGNET_C_INDEX_COUNT);
    } else {
        Object_DrawMesh(device, g_retrieverFarMagnetVertices, RETRIEVER_FAR_MAGNET_VERTEX_COUNT,
                        g_retrieverFarMagnetIndices, RETRIEVER_FAR_MAGNET_INDEX_COUNT);
    }
}
