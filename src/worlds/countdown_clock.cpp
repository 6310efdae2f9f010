/*
 * Runs the countdown of a timed objective as a pendulum clock. Start arms it with a time left on a
 * scale of total minus base, and AddTime extends it. Each Update drains it at a rate set by the
 * skill level, swings the pendulum with a tick and a tock per swing and, when time runs out,
 * stops, respawns the cue ball and raises expired. Draw renders the face, ring, pendulum, track
 * and a time bar whose length and colour follow the share left. Neither Update nor Draw does
 * anything on the pause screen.
 */
#include "worlds/countdown_clock.h"

#include <cmath>

#include "meshes/craft_meshes.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/matrix.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/world_objects.h"
#include "worlds/world_shared.h"

CountdownClock g_countdownClock;

namespace {
// A tick or tock: its pitch and volume are set every time, but a sound still playing is not
// started again.
void tick(int hz, int volume) {
    Sound_SetFrequency(g_sndTocLow, hz);
    Sound_SetVolume(g_sndTocLow, volume);
    if (!(Sound_GetStatus(g_sndTocLow) & 1)) Sound_Play(g_sndTocLow, 0);
}

// Scales the misc volume factor and truncates to an int, capping at 100 but not flooring: a factor
// of 0.4 gives 80 at 200, and 100 (from 120) at 300.
int volumeOf(double factor) {
    const int v = static_cast<int>(g_miscVolumeFactor * factor);
    return v > 100 ? 100 : v;
}

struct ClockPart {
    const D3DVERTEX* vertices;
    int vertexCount;
    const uint16_t* indices;
    int indexCount;
    float diffuse[3];
    float emissive[3];
    bool swings;  // turned by the pendulum angle about z
};
}  // namespace

CountdownClock::CountdownClock()
    : active(0), remaining(10.0f), total(10.0f), base(0.0f), phase(0.0), pendulumAngle(0.0), expired(0) {}

// Arms the clock and clears any pending expiry; the parameter order is remaining, base, total, and
// Update and Draw measure remaining against total minus base.
void CountdownClock::Start(float r, float b, float t) {
    remaining = r;
    base = b;
    total = t;
    active = 1;
    expired = 0;
}

void CountdownClock::AddTime(float seconds) { remaining += seconds; }

void CountdownClock::Update() {
    const float fraction = remaining / (total - base);
    const bool paused = g_screenState == SCREEN_PAUSE;
    if (!active || paused) {
        phase = 0.0;
        // The objective logic that answers an expiry does not run on the pause page: an expiry
        // raised in the frame before the page opened waits there until play resumes.
        if (!paused) expired = 0;
        return;
    }
    double previous = phase;

    // Drains (4 x skill + 1) x g_frameFactor x 0.01 per update: 0.01 at skill 0 with a factor of
    // 1, five times that at skill 1.
    remaining -= (4.0f * g_activeSettings->skillLevel + 1.0f) * (g_frameFactor * 0.05f) * 0.2f;

    // One swing in 2 s; below a tenth of the scale faster, down to 1 s at nothing left.
    const double speed = fraction > 0.1 ? g_frameFactor * 0.025
                                        : g_frameFactor / (20.0 * (1.0 - 10.0 * fraction) + 300.0 * fraction);
    // Below a tenth the step is g_frameFactor over 20(1 - 10f) + 300f: at f = 0.05 that is 1/25,
    // at f = 0 it is 1/20.
    phase += speed;
    // previous drops by the same 1, so a step from 0.98 to 1.03 becomes -0.02 to 0.03 and crosses
    // neither threshold.
    if (phase > 1.0) {
        phase -= 1.0;
        previous -= 1.0;
    }

    const bool soundOn = g_activeSettings->miscVolume > 0.01f;
    if (soundOn) {
        const int v = volumeOf(200.0);
        // One sound as phase passes 0.1 and a higher one as it passes 0.6, two per swing; after a
        // reset to 0 the first comes at 0.1.
        if (phase > 0.1 && !(previous > 0.1)) tick(11025, v);
        if (phase > 0.6 && !(previous > 0.6)) tick(15050, v);
    }

    // One full sine period per phase unit, swinging up to 0.3927 radians either way.
    pendulumAngle = std::sin(phase * 6.2831854) * 0.3926990875;

    // expired stays set until the next unpaused Update, which finds the clock inactive and clears
    // it.
    if (remaining < 0.0f) {
        active = 0;
        WorldObjects_RespawnCueBall();
        expired = 1;
        if (soundOn) {
            Sound_SetVolume(g_sndTimeExpired, volumeOf(300.0));
            Sound_Play(g_sndTimeExpired, 0);
        }
    }
}

void CountdownClock::Draw(GfxDevice* device, const double position[3], double scale) {
    if (!active || g_screenState == SCREEN_PAUSE) return;
    double f = static_cast<double>(remaining) / (static_cast<double>(total) - static_cast<double>(base));
    if (f < 0.0) f = 0.0;
    if (f > 1.0) f = 1.0;

    device->SetTexture(0, nullptr);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);

    // The bar is red by default, green above 0.3 of the scale, and red plus green between 0.1 and
    // 0.3.
    ClockPart bar = {g_clockTimeBarVertices, CLOCK_TIME_BAR_VERTEX_COUNT, g_clockTimeBarIndices,
                     CLOCK_TIME_BAR_INDEX_COUNT, {1, 0, 0}, {0.25f, 0, 0}, false};
    if (f > 0.3) {
        bar.diffuse[1] = 1.0f;
        bar.diffuse[0] = 0.0f;
        bar.emissive[1] = 0.25f;
        bar.emissive[0] = 0.0f;
    } else if (f > 0.1) {
        bar.diffuse[1] = 1.0f;
        bar.emissive[1] = 0.25f;
    }
    const ClockPart parts[6] = {
        {g_clockFaceVertices, CLOCK_FACE_VERTEX_COUNT, g_clockFaceIndices, CLOCK_FACE_INDEX_COUNT, {0.5f, 0, 1},
         {0.125f, 0, 0.25f}, false},
        {g_clockRingVertices, CLOCK_RING_VERTEX_COUNT, g_clockRingIndices, CLOCK_RING_INDEX_COUNT, {1, 0, 0},
         {0.25f, 0, 0}, false},
        {g_clockPendulumRodVertices, CLOCK_PENDULUM_ROD_VERTEX_COUNT, g_clockPendulumRodIndices,
         CLOCK_PENDULUM_ROD_INDEX_COUNT, {0.5f, 0.25f, 0}, {0.125f, 0.0625f, 0}, true},
        {g_clockPendulumBobVertices, CLOCK_PENDULUM_BOB_VERTEX_COUNT, g_clockPendulumBobIndices,
         CLOCK_PENDULUM_BOB_INDEX_COUNT, {1, 0.5f, 0}, {0.25f, 0.125f, 0}, true},
        {g_clockBarTrackVertices, CLOCK_BAR_TRACK_VERTEX_COUNT, g_clockBarTrackIndices, CLOCK_BAR_TRACK_INDEX_COUNT,
         {0, 0, 1}, {0, 0, 0.25f}, false},
        bar,
    };
    for (int i = 0; i < 6; ++i) {
        const ClockPart& p = parts[i];
        D3DMATERIAL& m = g_materialDesc;
        m.diffuse.r = p.diffuse[0];
        m.diffuse.g = p.diffuse[1];
        m.diffuse.b = p.diffuse[2];
        m.emissive.r = p.emissive[0];
        m.emissive.g = p.emissive[1];
        m.emissive.b = p.emissive[2];
        m.ambient.r = m.ambient.g = m.ambient.b = 0.0f;
        m.specular.r = m.specular.g = m.specular.b = 0.0f;
        if (g_material) g_material->SetMaterial(&g_materialDesc);

        const double angles[3] = {0.0, 0.0, p.swings ? pendulumAngle : 0.0};
        if (i == 5) {
            // The time bar from its left end, shortened along x to the share of time left.
            const double at[3] = {position[0] - 0.875, position[1], position[2]};
            Matrix_BuildWorld(&g_worldMatrix, at, angles, scale);
            // From 0.209 of full length at nothing left to 1.0 at full: f = 0.5 gives about 0.605.
            // Scaling the first matrix row stretches the model's x axis only.
            const double length = 0.79085714 * f + 0.20914286;
            g_worldMatrix._11 = static_cast<float>(g_worldMatrix._11 * length);
            g_worldMatrix._12 = static_cast<float>(g_worldMatrix._12 * length);
            g_worldMatrix._13 = static_cast<float>(g_worldMatrix._13 * length);
        } else {
            Matrix_BuildWorld(&g_worldMatrix, position, angles, scale);
        }
        device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
        device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, p.vertices, p.vertexCount, p.indices,
                                     p.indexCount, 0);
    }
}
