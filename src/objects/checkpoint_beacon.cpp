/*
 * Makes a beacon the player craft's respawn checkpoint when the free cue ball comes near, and
 * spins and draws it. Update claims the craft's checkpoint slot, clearing the previous holder's
 * active flag. It also advances the spin, which Render applies through the rotation rows. Every
 * distance here is measured from the cue ball, not from the eye.
 */
#include "objects/checkpoint_beacon.h"

#include <cmath>

#include "meshes/world_meshes.h"
#include "objects/cue_ball.h"
#include "objects/player_craft.h"
#include "platform/gfx.h"
#include "shell/frame.h"
#include "shell/render.h"
#include "shell/sound_handles.h"
#include "worlds/world_shared.h"

namespace {

// Both are squared, so they compare directly with Geometry_Distance2 without taking a root.
constexpr double kActivateDistance2 = 200.0 * 200.0;
constexpr double kSpinDistance2 = 15000.0 * 15000.0;

double BallDistance2(const double p[3]) { return Geometry_Distance2(g_cueBall->position, p); }

}  // namespace

CheckpointBeacon::CheckpointBeacon(const double pos[3]) {
    SetPosition(pos);
    active = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) rotation[r][c] = r == c ? 1.0f : 0.0f;
    spinAngle = 0.0f;
}

void CheckpointBeacon::Update() {
    const double d2 = BallDistance2(position);
    if (!active && g_cueBall->towState == CUEBALL_FREE && d2 < kActivateDistance2) {
        PlayerCraft* craft = g_playerCraft;
        // The craft comes back looking the way it looks now.
        for (int k = 0; k < 3; ++k) craft->engageHeading[k] = (float)(craft->bodyPoints[3][k] - craft->bodyPoints[0][k]);
        if (craft->activeBeacon) craft->activeBeacon->active = 0;
        active = 1;
        craft->activeBeacon = this;
        if (ObjectSound_MiscOn()) {
            // The volume is twice the misc volume factor, capped at 100.
            const int volume = (int)(g_miscVolumeFactor * 200.0f);
            ObjectSound_PlayOnce(g_sndTocLow, volume < 100 ? volume : 100);
        }
    }
    if (d2 < kSpinDistance2) {
        // Pi / 20 per frame-factor unit, a full turn every 40 units. It runs only while the ball
        // is within 15,000, so a far beacon keeps its last angle.
        spinAngle += 0.15707964f * g_frameFactor;
        if (spinAngle > 6.2831855f) spinAngle -= 6.2831855f;
        const float c = std::cos(spinAngle), s = std::sin(spinAngle);
        const float rows[3][3] = {{c, 0.0f, s}, {0.0f, 1.0f, 0.0f}, {-s, 0.0f, c}};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) rotation[r][k] = rows[r][k];
    }
}

void CheckpointBeacon::Render(GfxDevice* device, const double*, int detailRadius) {
    // Drawn only while the ball is inside the squared limit Detail_Limit2 gives for 15,000 at this
    // detail radius.
    if (!(BallDistance2(position) < Detail_Limit2(15000.0, detailRadius))) return;
    Object_FrameMatrix(rotation, position);
    // Only the emissive colour shows the state; diffuse and specular are zeroed.
    if (active) Object_SetColour(&g_materialDesc.emissive, 0.0f, 1.0f, 0.0f);
    else Object_SetColour(&g_materialDesc.emissive, 1.0f, 0.0f, 0.0f);
    Object_SetColour(&g_materialDesc.diffuse, 0.0f, 0.0f, 0.0f);
    Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
    Object_CommitMaterial();
    Object_SetWorld(device);
    Object_SetTexture(device, g_texRetrieverSkirt);
    Object_DrawMesh(device, g_checkpointBeaconVertices, CHECKPOINT_BEACON_VERTEX_COUNT, g_checkpointBeaconIndices,
                    CHECKPOINT_BEACON_INDEX_COUNT);
}
