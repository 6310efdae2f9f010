/*
 * Runs interceptor drones that guard points near the cue ball, drift to new destinations, turn a
 * turret that leads the ball, fire shots in timed cycles and explode once their destroy list
 * fills. The constructor zeroes the object, keeps its parameters and calls Init, which sets every
 * field and runs one forced Update; Reset restores the spawn and repeats Init. Update works
 * through numbered steps in a fixed order: the activity gate, the explosion, the destroy check,
 * retargeting, movement, aiming, the body's spin, the turret points, the fire ramp, the fire
 * cycle, shot spawning and shot motion. Render draws the result: the explosion, a far or near
 * body, then the shots. g_interceptorDestroyFraction is shared by all interceptors.
 */
#include "objects/interceptor.h"

#include <cmath>
#include <cstring>

#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "objects/color.h"
#include "objects/craft_vector.h"
#include "objects/cue_ball.h"
#include "objects/player_craft.h"
#include "platform/gfx.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/matrix.h"
#include "shell/render.h"
#include "shell/sound_handles.h"
#include "worlds/world.h"
#include "worlds/world_shared.h"

// The origin and three unit axis tips. Turned by the aim, their differences from point 0 become
// the rows of the near turret's world matrix, and point 0 becomes its translation.
double g_interceptorFramePoints[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
// Written by any interceptor whose destroy list is ready, as its sum over its threshold. Any
// interceptor's retarget reads it to scale its spin, so the value last written is the one shared.
float g_interceptorDestroyFraction;

namespace {

bool InArcade() { return g_worldId == WORLD_ARCADE; }

}  // namespace

Interceptor::Interceptor(const InterceptorParams* params) {
    // Every field Init does not set, such as shotSpinAngles and the explosion values, starts at
    // zero.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    SetPosition(params->position);
    // The saved copy lets Reset rebuild the interceptor, and it gives Update its fallback guard
    // point at the spawn.
    savedParams = *params;
    Init(params);
}

void Interceptor::Reset() {
    vec::Copy(position, savedParams.position);
    Init(&savedParams);
}

void Interceptor::Init(const InterceptorParams* params) {
    const float skill = g_activeSettings->skillLevel;
    // Skill scaling of wander and shot power applies only in worlds with an id below 200.
    const bool scaled = g_worldId < 200;

    vec::Copy(livePosition, params->position);
    vec::Copy(bodyAngles, params->angles);
    guardPoints = params->guardPoints;
    guardCount = params->guardCount;
    predictiveGuarding = params->predictiveGuarding;

    wanderScale = params->wanderScale;
    // The wander divides by (skill + 1) / 2. Skill 1 leaves it unchanged, skill 0 doubles it and
    // skill 3 halves it.
    if (scaled) wanderScale = wanderScale / ((skill + 1.0f) * 0.5f);

    retargetPeriod = 60.0f;
    retargetTimer = 0.0f;

    fireWindow = static_cast<float>(params->fireWindow);
    // The clock starts at the window, so firing begins with the first positive step.
    fireClock = static_cast<float>(params->fireWindow);
    fireCycle = static_cast<float>(params->fireCycle);
    firing = 0;
    currentShot = nextShot = 0;
    for (int i = 0; i < INTERCEPTOR_SHOT_SLOTS; ++i) shotActive[i] = 0;
    shotRadius = 5.0f;

    shotPowerScaled = params->shotPower;
    // At skill 1 the factor is 1.05 × 0.952381 ≈ 1, so the shot power is used as given.
    if (scaled) shotPowerScaled = (skill + 0.05f) * params->shotPower * 0.952381f;

    predictiveGuarding = params->predictiveGuarding;
    leadAiming = 1;
    fireRamp = params->fireRamp;
    rampMinimum = params->rampMinimum;
    rampMaximum = params->rampMaximum;
    destroy = params->destroy;
    // Clamped to 0..1; it sets the explosion's piece count, up to 300.
    intensity = params->intensity < 0.0f ? 0.0f : (params->intensity > 1.0f ? 1.0f : params->intensity);
    lifeState = OBJECT_ACTIVE;
    explosionPhase = 0.0f;

    // The first update retargets at once, wherever the ball is.
    forcedUpdate = 1;
    // With the spawn as the only guard, this ball lies 50 from it along +Z. guardDistance then
    // comes to 50 − 300 = −250, which sets the first destination 250 below the spawn on Z, plus
    // wander.
    const double ball[3] = {params->position[0], params->position[1], params->position[2] + 50.0};
    const float still[3] = {0.0f, 0.0f, 0.0f};
    Update(ball, still, 1);
}

void Interceptor::Update(const double ballPosition[3], const float ballVelocity[3], int detailRadius) {
    const float f = g_frameFactor;
    const float skill = g_activeSettings->skillLevel;
    // k scales the 3000 activity radius around the interceptor itself.
    const double k = Detail_Factor(detailRadius);

    // With no guard point given, the interceptor guards its spawn.
    double (*guards)[3] = guardPoints;
    int guardsCount = guardCount;
    // With no guard points given, the spawn is the only guard.
    if (!guards || guardsCount < 1) {
        guards = &savedParams.position;
        guardsCount = 1;
    }

    // 1. Activity: only near the ball and while the craft is near it, but always in the arcade.
    bool near = Geometry_Distance2(ballPosition, livePosition) < 3000.0 * k * 3000.0 * k;
    for (int g = 0; g < guardsCount && !near; ++g)
        if (Geometry_Distance2(ballPosition, guards[g]) < 9000000.0) near = true;
    const bool craftNear = g_playerCraft && g_playerCraft->ballDistance <= 4000.0;
    // A skipped update freezes everything, shots included: they neither move nor age until the
    // interceptor is active again.
    if (!((near && craftNear) || g_worldId == WORLD_ARCADE || forcedUpdate)) {
        forcedUpdate = 0;
        return;
    }

    // 2. The explosion runs on its own; nothing else moves.
    if (lifeState == OBJECT_DYING) {
        // From speed 20 with damping −0.01 and f = 1, the speed falls to 20 − 0.2 − 0.1 = 19.7.
        // The alpha stays at 1 until the speed drops below 10, and the interceptor is gone once
        // the speed turns negative.
        explosionSpeed = explosionSpeed + f * explosionDamping * explosionSpeed - 0.1;
        explosionDistance += f * explosionSpeed;
        explosionPhase += 0.31415927f * f;
        explosionAlpha = static_cast<float>(0.1 * explosionSpeed);
        if (explosionAlpha > 1.0f) explosionAlpha = 1.0f;
        if (explosionSpeed < 0.0) lifeState = OBJECT_GONE;
        return;
    }
    if (lifeState == OBJECT_GONE) return;

    // 3. Destroyed when its list fills.
    if (destroy.Ready()) {
        const int sum = destroy.Sum();
        g_interceptorDestroyFraction = static_cast<float>(sum) / static_cast<float>(destroy.threshold);
        if (sum >= destroy.threshold) {
            lifeState = OBJECT_DYING;
            explosionDistance = 0.0;
            explosionSpeed = 20.0;
            explosionDamping = -0.01;
            if (g_activeSettings->miscVolume > 0.01f) {
                const int v = static_cast<int>(g_miscVolumeFactor * 200.0f);
                ObjectSound_PlayOnce(g_sndDroneExplosion, v > 100 ? 100 : v);
            }
        }
    }

    // 4. Retarget: a new destination between the guard point nearest the ball and the ball.
    retargetTimer -= f;
    if (retargetTimer <= 0.0f) {
        const int useTable = g_fixedStepMode;
        // For a non-negative draw, the next retarget comes 60 to just under 80 frame units later.
        retargetTimer = (g_repeatableRandom.Next(useTable) % 2000) * 0.01f + retargetPeriod;
        double ref[3];
        for (int a = 0; a < 3; ++a)
            ref[a] = predictiveGuarding ? static_cast<float>(ballPosition[a] + ballVelocity[a] * 60.0f) : ballPosition[a];
        // Starting from 1e12, a guard point farther than 10^6 from the reference can never be
        // chosen, so chosen stays at 0.
        int chosen = 0;
        double best = 1e12;
        for (int g = 0; g < guardsCount; ++g) {
            const double d2 = Geometry_Distance2(ref, guards[g]);
            if (d2 < best) {
                best = d2;
                chosen = g;
            }
        }
        const double* guard = guards[chosen];
        float dir[3];
        for (int a = 0; a < 3; ++a) dir[a] = static_cast<float>(ref[a] - guard[a]);
        const float len = std::sqrt(vec::Dot(dir, dir));
        // A ball sitting exactly on its guard point gives no direction; the interceptor then
        // settles on the point itself (less the wander) rather than on a point at no place.
        for (int a = 0; a < 3; ++a) guardDirection[a] = len > 0.0f ? dir[a] / len : 0.0f;
        // The destination stops 300 short of the reference. A reference 1500 away gives 1200,
        // capped at 800 outside the arcade; one 100 away gives −200, which puts the destination on
        // the far side of the guard.
        guardDistance = len - 300.0f;
        if (guardDistance > 800.0f && g_worldId != WORLD_ARCADE) guardDistance = 800.0f;
        for (int a = 0; a < 3; ++a) {
            const int r = g_repeatableRandom.Next(useTable);
            // The wander adds (r % 200 − 100) × wanderScale on each axis, from −100 to 99 times
            // the scale for a non-negative r.
            destination[a] = guard[a] + guardDirection[a] * guardDistance + ((r % 200) - 100) * wanderScale;
        }
        // The interceptor reaches the destination in 60 frame units and keeps this velocity until
        // the next retarget. It can therefore run past the destination by up to a third of the
        // trip.
        for (int a = 0; a < 3; ++a) velocity[a] = (destination[a] - livePosition[a]) / retargetPeriod;
        const int r = g_repeatableRandom.Next(useTable);
        bodySpinRates[0] = 0.0;
        // 0.0062831854 is 2π/1000. With no destroy progress and r % 2000 = 1500, the rate is
        // (0.5/60) × 500 × 0.00628 ≈ 0.026 rad per frame unit. A full list spins six times faster.
        bodySpinRates[1] = (0.5f / retargetPeriod) * (g_interceptorDestroyFraction * 5.0f + 1.0f) *
                           ((r % 2000) - 1000) * 0.0062831854f;
        bodySpinRates[2] = 0.0;
    }

    // 5. Move.
    for (int a = 0; a < 3; ++a) livePosition[a] += f * velocity[a];

    // 6. Aim, leading the ball by the time a shot at 11.25 per tick needs to meet it.
    if (!leadAiming || !g_cueBall) {
        // Without the cue ball, or with leadAiming off, the turret aims straight at the ball.
        vec::Sub(aimVector, ballPosition, livePosition);
    } else {
        double d[3];
        vec::Sub(d, ballPosition, livePosition);
        // With u = 1/t, |d + v·t| = 11.25·t becomes D·u² + b·u + (v·v − 126.5625) = 0, and the
        // larger root is taken. For a still ball 450 away, u = 11.25/450 = 0.025, so t = 40.
        const double D = vec::Dot(d, d);
        const double v[3] = {g_cueBall->velocity[0], g_cueBall->velocity[1], g_cueBall->velocity[2]};
        const double b = 2.0 * vec::Dot(v, d);
        const double disc = b * b - 4.0 * (vec::Dot(v, v) - 126.5625) * D;
        double u = disc < 0.0 ? 0.0 : (std::sqrt(disc) - b) / (2.0 * D);
        // When no lead solution exists, u is pinned so the aim runs 10000 ticks along the ball's
        // velocity. A ball at the centre gives 0/0, whose NaN fails the test and is caught here.
        if (disc < 0.0 || !(u >= 0.0001)) u = 0.0001;  // also a ball at the very centre
        for (int a = 0; a < 3; ++a) aimVector[a] = ballPosition[a] + v[a] / u - livePosition[a];
    }

    // 7. Aim angles.
    aimAngles[0] = -std::atan2(aimVector[1], std::sqrt(aimVector[2] * aimVector[2] + aimVector[0] * aimVector[0]));
    aimAngles[1] = std::atan2(aimVector[0], aimVector[2]);
    aimAngles[2] = 0.0;
    for (int a = 0; a < 3; ++a) {
        aimCos[a] = std::cos(aimAngles[a]);
        aimSin[a] = std::sin(aimAngles[a]);
    }

    // 8. Body.
    vec::Copy(positionCopy, livePosition);
    for (int a = 0; a < 3; ++a) {
        // The body angles grow without wrapping.
        bodyAngles[a] += f * bodySpinRates[a];
        bodyCos[a] = std::cos(bodyAngles[a]);
        bodySin[a] = std::sin(bodyAngles[a]);
    }

    // 9. The turret's points, turned by the aim.
    Geometry_RotatePoints(g_interceptorPointCount, g_interceptorPoints, rotationScratch, transformedPoints,
                          livePosition, aimCos, aimSin);

    // 10. The fire ramp stretches the window as the list fills.
    if (fireRamp.Ready()) {
        // The ramp runs from rampMinimum at an empty list to (skill + 0.25) × 0.8 × rampMaximum at
        // a full one; skill 1 reaches rampMaximum. With a factor of 0.5 and a cycle of 100, the
        // interceptor fires for the last 50 frame units of each cycle.
        rampFactor = ((skill + 0.25f) * 0.8f * rampMaximum - rampMinimum) * fireRamp.Fraction() + rampMinimum;
        fireWindow = rampFactor * fireCycle;
    }

    // 11. The fire cycle; no firing at a ball beyond 1000 outside the arcade.
    fireClock -= f;
    if (fireClock < 0.0f) fireClock = fireCycle;
    firing = fireClock < fireWindow ? 1 : 0;
    // 1000000 is 1000 squared. Holding the clock at the window makes firing resume at once when
    // the ball comes back within range.
    if (Geometry_Distance2(ballPosition, livePosition) > 1000000.0 && g_worldId != WORLD_ARCADE) {
        firing = 0;
        fireClock = fireWindow;
    }

    // 12. One shot per 50 ms tick while firing.
    if (firing && Tick_ThisFrame()) {
        // Shots use slots 1 to SLOTS − 1 in turn; slot 0 is never filled. If the next slot is
        // still live, this tick fires nothing and currentShot stays put.
        nextShot = currentShot + 1;
        if (nextShot == INTERCEPTOR_SHOT_SLOTS) nextShot = 1;
        if (!shotActive[nextShot]) {
            if (g_activeSettings->gunShotVolume > 0.01f)
                ObjectSound_PlayPooled(g_sndEnemyShot, 4, static_cast<int>(g_enemyShotVolumeFactor * 100.0f));
            currentShot = nextShot;
            const int i = currentShot;
            shotActive[i] = 1;
            shotLife[i] = 80.0f;
            shotPower[i] = shotPowerScaled;
            const double* p0 = transformedPoints[0];
            const double* p3 = transformedPoints[3];
            const double axisLength = g_interceptorPoints[1][0];
            // The share of the 50 ms tick already gone, from 0 to 0.98, advances the new shot by
            // that part of a step. At 1234 ms it is 34 × 0.02 = 0.68.
            const double tickPart = (g_gameClockMs % 50) * 0.02;
            for (int a = 0; a < 3; ++a) {
                // The shot's speed per frame unit is the length of the turned vector from point 0
                // to point 3. The shot starts ahead of point 0 along that vector.
                shotVelocity[i][a] = static_cast<float>(p3[a] - p0[a]);
                shotPosition[i][a] = p0[a] + (p3[a] - p0[a]) * (5.773502795520423 / axisLength) * 10.5;
                shotPosition[i][a] += tickPart * shotVelocity[i][a];
            }
        }
    }

    // 13, 14. Shot life and motion.
    for (int i = 1; i < INTERCEPTOR_SHOT_SLOTS; ++i) {
        // Life ages only in the slots that firing fills.
        if (!shotActive[i]) continue;
        shotLife[i] -= f;
        if (shotLife[i] <= 0.0f) shotActive[i] = 0;
    }
    for (int i = 0; i < INTERCEPTOR_SHOT_SLOTS; ++i)
        if (shotActive[i])
            for (int a = 0; a < 3; ++a) shotPosition[i][a] += f * shotVelocity[i][a];

    // 15. The shots' spin.
    for (int a = 0; a < 3; ++a) {
        // All shots share one spin, wrapped at 2π.
        shotSpinAngles[a] += 0.06981317f * f;
        if (shotSpinAngles[a] >= 6.2831854820251465) shotSpinAngles[a] -= 6.2831854820251465;
    }

    // 16.
    forcedUpdate = 0;
}

// Draws up to 300 pieces from rows 0 to n − 1 of g_randomVectors. angles is also written: each
// piece's angles are stored in it, so Render's call overwrites the interceptor's bodyAngles.
void Explosion_Draw(GfxDevice* device, const double centre[3], float intensity, double distance, float phase,
                    float alpha, double angles[3]) {
    device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    Object_SetColour(&g_materialDesc.ambient, 0.0f, 0.0f, 0.0f);
    Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
    device->SetTexture(0, nullptr);
    const int n = static_cast<int>(intensity * 300.0f);
    for (int i = 0; i < n; ++i) {
        // Hues spread evenly from 0 up to below 6 across the pieces; with n = 0 nothing is drawn.
        float hue = 6.0f * i / n;
        while (hue >= 6.0f) hue -= 6.0f;
        float colour[3];
        Color_HueToRgb(hue, colour);
        Object_SetColour(&g_materialDesc.emissive, colour[0] * 0.05f, colour[1] * 0.05f, colour[2] * 0.05f);
        g_materialDesc.emissive.a = alpha;
        Object_SetColour(&g_materialDesc.diffuse, colour[0], colour[1], colour[2]);
        g_materialDesc.diffuse.a = alpha;
        Object_CommitMaterial();

        const double X = g_randomVectors[i][0] * distance;
        const double Y = g_randomVectors[i][1] * distance;
        const double Z = g_randomVectors[i][2] * distance;
        // The swirl angle runs from −phase/4 at the first piece to nearly +phase/4 at the last, so
        // the two ends turn the most, in opposite directions.
        const double a = (i - n / 2.0) * 4.0 / n * phase * 0.125;
        // The horizontal spread is tripled, and the height oscillates with the horizontal distance
        // and the phase.
        const double piece[3] = {centre[0] + 3.0 * (X * std::cos(a) + Z * std::sin(a)),
                                 centre[1] + Y * std::sin(0.01 * std::sqrt(X * X + Z * Z) + 0.25 * phase),
                                 centre[2] + 3.0 * (Z * std::cos(a) - X * std::sin(a))};
        angles[0] = (static_cast<int>(1000.0 * i / n) % 20) * phase * 0.078125;
        angles[1] = (static_cast<int>(2000.0 * i / n) % 20) * phase * 0.078125;
        angles[2] = (static_cast<int>(3000.0 * i / n) % 20) * phase * 0.078125;
        Matrix_BuildWorld(&g_worldMatrix, piece, angles, 2.0);
        Object_SetWorld(device);
        Object_DrawMesh(device, g_tetraSidesVertices, TETRA_SIDES_VERTEX_COUNT, g_tetraSidesIndices,
                        TETRA_SIDES_INDEX_COUNT);
        // The base is drawn black with the same matrix as the coloured sides.
        Object_SetColour(&g_materialDesc.emissive, 0.0f, 0.0f, 0.0f);
        Object_SetColour(&g_materialDesc.diffuse, 0.0f, 0.0f, 0.0f);
        Object_CommitMaterial();
        Object_DrawMesh(device, g_tetraBaseVertices, TETRA_BASE_VERTEX_COUNT, g_tetraBaseIndices,
                        TETRA_BASE_INDEX_COUNT);
    }
    // Only the blend switch is reset; the blend factors are left as set.
    device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
}

void Interceptor::Render(GfxDevice* device, const double eye[3], int detailRadius) {
    const double d2 = Geometry_Distance2(eye, livePosition);
    // A gone interceptor draws nothing, and a dying one draws only its explosion within the 3000
    // limit.
    if (lifeState == OBJECT_GONE) return;
    if (lifeState == OBJECT_DYING) {
        if (d2 < Detail_Limit2(3000.0, detailRadius))
            Explosion_Draw(device, livePosition, intensity, explosionDistance, explosionPhase, explosionAlpha,
                           bodyAngles);
        return;
    }
    // Beyond 3000 the interceptor and its shots are not drawn, except in the arcade.
    if (!(d2 < Detail_Limit2(3000.0, detailRadius) || InArcade())) return;

    Object_SetColour(&g_materialDesc.ambient, 0.0f, 0.0f, 0.0f);
    Object_SetColour(&g_materialDesc.emissive, 0.2f, 0.2f, 0.2f);
    Object_SetColour(&g_materialDesc.diffuse, 1.0f, 1.0f, 1.0f);
    Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
    Object_CommitMaterial();

    if (d2 > Detail_Limit2(1500.0, detailRadius) && !InArcade()) {
        // Far: one tetrahedron.
        Matrix_BuildWorld(&g_worldMatrix, positionCopy, bodyAngles, 1.0);
        Object_SetWorld(device);
        Object_SetTexture(device, g_texEnemyBase);
        Object_DrawMesh(device, g_interceptorFarVertices, INTERCEPTOR_FAR_VERTEX_COUNT, g_interceptorFarIndices,
                        INTERCEPTOR_FAR_INDEX_COUNT);
    } else {
        // Near: the turret in the aim frame, the body in its own spinning frame.
        double scratch[4][3], turned[4][3];
        // The unit frame, turned by the aim, gives the turret's axes directly without a call to
        // Matrix_BuildWorld.
        Geometry_RotatePoints(4, g_interceptorFramePoints, scratch, turned, livePosition, aimCos, aimSin);
        D3DMATRIX& m = g_worldMatrix;
        m._11 = static_cast<float>(turned[1][0] - turned[0][0]);
        m._12 = static_cast<float>(turned[1][1] - turned[0][1]);
        m._13 = static_cast<float>(turned[1][2] - turned[0][2]);
        m._21 = static_cast<float>(turned[2][0] - turned[0][0]);
        m._22 = static_cast<float>(turned[2][1] - turned[0][1]);
        m._23 = static_cast<float>(turned[2][2] - turned[0][2]);
        m._31 = static_cast<float>(turned[3][0] - turned[0][0]);
        m._32 = static_cast<float>(turned[3][1] - turned[0][1]);
        m._33 = static_cast<float>(turned[3][2] - turned[0][2]);
        m._41 = static_cast<float>(turned[0][0]);
        m._42 = static_cast<float>(turned[0][1]);
        m._43 = static_cast<float>(turned[0][2]);
        m._14 = m._24 = m._34 = 0.0f;
        m._44 = 1.0f;
        Object_SetWorld(device);
        Object_SetTexture(device, g_texEnemySocket);
        Object_DrawMesh(device, g_interceptorSocketVertices, INTERCEPTOR_SOCKET_VERTEX_COUNT,
                        g_interceptorSocketIndices, INTERCEPTOR_SOCKET_INDEX_COUNT);
        Object_SetTexture(device, g_texEnemyBarrel);
        Object_DrawMesh(device, g_interceptorBarrelVertices, INTERCEPTOR_BARREL_VERTEX_COUNT,
                        g_interceptorBarrelIndices, INTERCEPTOR_BARREL_INDEX_COUNT);

        Matrix_BuildWorld(&g_worldMatrix, positionCopy, bodyAngles, 1.0);
        Object_SetWorld(device);
        Object_SetTexture(device, g_texEnemyBase);
        Object_DrawMesh(device, g_interceptorBaseVertices, INTERCEPTOR_BASE_VERTEX_COUNT, g_interceptorBaseIndices,
                        INTERCEPTOR_BASE_INDEX_COUNT);
        Object_SetTexture(device, g_texEnemyArms);
        Object_DrawMesh(device, g_interceptorArmsVertices, INTERCEPTOR_ARMS_VERTEX_COUNT, g_interceptorArmsIndices,
                        INTERCEPTOR_ARMS_INDEX_COUNT);
        Object_SetTexture(device, g_texEnemyMount);
        Object_DrawMesh(device, g_interceptorMountVertices, INTERCEPTOR_MOUNT_VERTEX_COUNT, g_interceptorMountIndices,
                        INTERCEPTOR_MOUNT_INDEX_COUNT);
        Object_SetTexture(device, g_texEnemyEngines);
        Object_DrawMesh(device, g_interceptorEnginesVertices, INTERCEPTOR_ENGINES_VERTEX_COUNT,
                        g_interceptorEnginesIndices, INTERCEPTOR_ENGINES_INDEX_COUNT);
        Object_SetTexture(device, g_texCraftNozzles);
        Object_DrawMesh(device, g_interceptorNozzlesVertices, INTERCEPTOR_NOZZLES_VERTEX_COUNT,
                        g_interceptorNozzlesIndices, INTERCEPTOR_NOZZLES_INDEX_COUNT);
    }

    // Shots: green, every fourth dark yellow; near ones as balls, far ones as tetrahedra.
    Matrix_BuildWorld(&g_worldMatrix, positionCopy, shotSpinAngles, 0.5);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) {
            Object_SetColour(&g_materialDesc.emissive, 0.0f, 0.25f, 0.0f);
            Object_SetColour(&g_materialDesc.diffuse, 0.0f, 1.0f, 0.0f);
        } else {
            Object_SetColour(&g_materialDesc.emissive, 0.05f, 0.05f, 0.0f);
            Object_SetColour(&g_materialDesc.diffuse, 0.25f, 0.25f, 0.0f);
        }
        Object_CommitMaterial();
        for (int i = 0; i < INTERCEPTOR_SHOT_SLOTS; ++i) {
            // Pass 0 draws the slots not divisible by 4 and pass 1 the others, so the material is
            // committed only twice.
            if (!shotActive[i] || ((i % 4 == 0) != (pass == 1))) continue;
            g_worldMatrix._41 = static_cast<float>(shotPosition[i][0]);
            g_worldMatrix._42 = static_cast<float>(shotPosition[i][1]);
            g_worldMatrix._43 = static_cast<float>(shotPosition[i][2]);
            Object_SetWorld(device);
            Object_SetTexture(device, g_texBrick);
            // Within 600, or in the arcade, a shot is drawn as a low ball.
            if (Geometry_Distance2(eye, shotPosition[i]) <= Detail_Limit2(600.0, detailRadius) || InArcade())
                Object_DrawLowBall(device);
            else
                Object_DrawMesh(device, g_tetrahedronVertices, TETRAHEDRON_VERTEX_COUNT, g_tetrahedronIndices,
                                TETRAHEDRON_INDEX_COUNT);
        }
    }
}
