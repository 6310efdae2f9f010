/*
 * Moves and draws a pickup that gives the player a spare ball. Update works only in range of the
 * cue ball: an open pickup cycles its colour and is collected by a touching free ball, while a
 * locked one waits for its unlock list to fire and then fades in. One fade value serves both the
 * appearing and the flight into the ball. Render skips locked and gone pickups and scales the
 * shape by fade.
 */
#include "objects/spare_pickup.h"

#include <climits>

#include "meshes/craft_meshes.h"
#include "objects/color.h"
#include "objects/cue_ball.h"
#include "platform/gfx.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell/matrix.h"
#include "shell/render.h"
#include "shell/sound_handles.h"
#include "worlds/world_shared.h"

namespace {

// With a range factor of 81 the real limits are nine times the distances: 10800 to be seen, 5400
// to unlock.
constexpr double kVisibleDistance2 = 1440000.0;  // 1200 squared, times the range factor
constexpr double kUnlockDistance2 = 360000.0;    // 600 squared, times the range factor

int CappedMiscVolume() {
    const int volume = (int)(g_miscVolumeFactor * 200.0f);
    return volume < 100 ? volume : 100;
}

}  // namespace

SparePickup::SparePickup(const SparePickupParams* params) {
    SetPosition(params->position);
    for (int k = 0; k < 3; ++k) homePosition[k] = params->position[k];
    state = PICKUP_WAITING;
    hue = 0.0f;
    HueToRgb(hue, colour);
    radius = 60.0f;
    rangeFactor = 81.0;
    unlock = params->unlock;
    if (unlock.enabled) {
        lock = PICKUP_LOCKED;
        fade = 1.0f;
    } else {
        lock = PICKUP_OPEN;
        fade = 0.0f;
    }
}

void SparePickup::HueToRgb(float h, float rgb[3]) { Color_HueToRgb(h, rgb); }

void SparePickup::Update() {
    const float f = g_frameFactor;
    CueBall* ball = g_cueBall;
    const double d2 = Geometry_Distance2(ball->position, position);

    if (lock == PICKUP_OPEN && state != PICKUP_GONE && d2 < rangeFactor * kVisibleDistance2) {
        hue += 0.15f * f;
        // The wrap keeps the hue in 0..6; 5.95 plus a step of 0.15 becomes 0.1.
        if (hue >= 6.0f) hue -= 6.0f;
        HueToRgb(hue, colour);
        const double reach = ball->radius + radius;
        // A ball being towed cannot collect; reach is the sum of both radii.
        if (state == PICKUP_WAITING && ball->towState == CUEBALL_FREE && d2 < reach * reach) {
            state = PICKUP_COLLECTED;
            // Counted now, not when the flight ends; a count read from a damaged roster stops at the top.
            if (g_playerRoster.activeBalls < INT_MAX) ++g_playerRoster.activeBalls;
            if (ObjectSound_MiscOn()) ObjectSound_PlayOnce(g_sndSpareCueAcquired, CappedMiscVolume());
        }
        if (state == PICKUP_COLLECTED) {
            fade += 0.05f * f;
            // The position is still moved on the frame the pickup is marked gone.
            if (fade >= 0.9999f) state = PICKUP_GONE;
            for (int k = 0; k < 3; ++k)
                position[k] = fade * (float)ball->position[k] + (1.0f - fade) * (float)homePosition[k];
        }
    }

    if (unlock.enabled && lock != PICKUP_OPEN && d2 < rangeFactor * kUnlockDistance2) {
        if (lock == PICKUP_APPEARING) {
            fade -= 0.05f * f;
            if (fade <= 0.0001f) lock = PICKUP_OPEN;
        } else if (unlock.Fired()) {
            lock = PICKUP_APPEARING;
            if (ObjectSound_MiscOn()) ObjectSound_PlayOnce(g_sndSpareCueAppearing, CappedMiscVolume());
        }
    }
    // A step can overshoot, for example 0.03 minus 0.05 gives -0.02, clamped to 0.
    if (fade < 0.0f) fade = 0.0f;
    if (fade > 1.0f) fade = 1.0f;
}

void SparePickup::Render(GfxDevice* device, const double eye[3], int detailRadius) {
    const double d2 = Geometry_Distance2(eye, position);
    if (lock == PICKUP_LOCKED || state == PICKUP_GONE) return;
    if (d2 >= rangeFactor * kVisibleDistance2 * Detail_Factor(detailRadius) * Detail_Factor(detailRadius)) return;

    Object_SetColour(&g_materialDesc.emissive, colour[0], colour[1], colour[2]);
    g_materialDesc.emissive.a = 0.0f;
    Object_SetColour(&g_materialDesc.diffuse, 0.0f, 0.0f, 0.0f);
    Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
    Object_CommitMaterial();
    // The scale is 6 at a fade of 0. It grows from 0 while appearing and shrinks back to 0 during
    // the flight, turning with the cue ball's spin.
    Matrix_BuildWorld(&g_worldMatrix, position, g_cueBall->spinAngles, (1.0f - fade) * radius * 0.1);
    Object_SetWorld(device);
    Object_SetTexture(device, g_texBrick);
    // The far shape switches by the raw detail setting, not the detail factor.
    if (d2 > rangeFactor * kUnlockDistance2 * detailRadius * detailRadius)
        Object_DrawMesh(device, g_tetrahedronVertices, TETRAHEDRON_VERTEX_COUNT, g_tetrahedronIndices,
                        TETRAHEDRON_INDEX_COUNT);
    else
        Object_DrawBallMesh(device);
}
