#include <cstdint>

#include "frontend/selection_pages.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/camera_path.h"
#include "worlds/world.h"
#include "worlds/world_objects.h"

CameraPath* g_introEyePath;
CameraPath* g_introTargetPath;
double g_introEye[3];
double g_introTarget[3];
int g_introStartMs;
int g_introElapsedMs;
int g_introVoiceSound = SOUND_NONE;
int g_introMusicSound = SOUND_NONE;
int g_introVoiceVolume;
int g_introMusicVolume;

namespace {
constexpr int kSmoothStepMs = 50;
constexpr int kSmoothSamples = 20;

bool isSound(int handle) { return handle >= 0; }

// The look-at rotation (rows right, up, forward) as a view matrix: the rows become its columns,
// and the eye moves to the origin.
void buildView(const float r[9], const double eye[3], D3DMATRIX* v) {
    v->_11 = r[0]; v->_21 = r[1]; v->_31 = r[2];
    v->_12 = r[3]; v->_22 = r[4]; v->_32 = r[5];
    v->_13 = r[6]; v->_23 = r[7]; v->_33 = r[8];
    v->_41 = static_cast<float>(-(eye[0] * v->_11 + eye[1] * v->_21 + eye[2] * v->_31));
    v->_42 = static_cast<float>(-(eye[0] * v->_12 + eye[1] * v->_22 + eye[2] * v->_32));
    v->_43 = static_cast<float>(-(eye[0] * v->_13 + eye[1] * v->_23 + eye[2] * v->_33));
    v->_14 = v->_24 = v->_34 = 0.0f;
    v->_44 = 1.0f;
}
}  // namespace

int World_UpdateIntroFlyBy() {
    // 1. The first frame: the clock starts, the briefing and the intro music begin, the intro
    // craft takes its place.
    if (g_introStartPending) {
        g_introStartMs = g_frameTimeMs;
        if (isSound(g_introVoiceSound)) Sound_SetVolume(g_introVoiceSound, g_introVoiceVolume);
        if (isSound(g_introMusicSound)) Sound_SetVolume(g_introMusicSound, g_introMusicVolume);
        Sound_Play(g_introVoiceSound, 0);
        Sound_Play(g_introMusicSound, 0);
        WorldObjects_PlaceIntroCraft();
    }

    // 2.-3. The camera on its paths; a path that has run out ends the intro.
    g_introElapsedMs = static_cast<int>(static_cast<uint32_t>(g_frameTimeMs) - static_cast<uint32_t>(g_introStartMs));
    const uint32_t t = static_cast<uint32_t>(g_introElapsedMs);
    g_introTarget[0] = g_introTarget[1] = g_introTarget[2] = 0.0;
    if (g_introEyePath) {
        if (g_introTargetPath)
            g_introTargetPath->SampleSmoothed(t, g_introTarget, &g_introRunning, kSmoothStepMs, kSmoothSamples);
        g_introEyePath->SampleSmoothed(t, g_introEye, &g_introRunning, kSmoothStepMs, kSmoothSamples);
    }

    // 4. The view from the eye toward the target, in the player craft's view matrix.
    // The basis lives on from frame to frame: where the look-at keeps its up vector, it keeps
    // the one it gave last.
    static float basis[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    Camera_BuildLookAt(basis, g_introEye, g_introTarget, 1);
    D3DMATRIX view;
    buildView(basis, g_introEye, &view);
    WorldObjects_SetCraftView(&view);

    // 5.
    g_introStartPending = 0;

    // 6. Over the last two seconds the briefing and the intro music fade to silence.
    const CameraPath* eyePath = g_introEyePath;
    const int endKey = eyePath ? eyePath->keyCount - 2 : -1;
    if (endKey >= 0 && endKey < CAMERA_PATH_KEYS) {
        const double end = eyePath->keyTimes[endKey];
        if (g_introElapsedMs > end - 2000.0 && !g_introSkip) {
            double w = (end - g_introElapsedMs) * 0.0005;
            if (w < 0.0) w = 0.0;
            if (w > 1.0) w = 1.0;
            Sound_SetVolume(g_introVoiceSound, static_cast<int>(w * 100.0));
            Sound_SetVolume(g_introMusicSound, static_cast<int>(w * 50.0));
        }
    }

    // 7. The hand-over: the intro sounds stop and the world's music comes in, at once after a
    // flight that reached its end, faded in over the second half of a skip.
    if (!g_introRunning || g_introSkip) {
        const double b = (eyePath ? eyePath->skipBlend : 0.0) - 0.5;
        double in = 2.0 * b > 0.0 ? 2.0 * b : 0.0;
        double out = -2.0 * b > 0.0 ? -2.0 * b : 0.0;
        const double rise = g_introSkip ? in * in : 1.0;
        const double fall = out * out;
        const float music = g_activeSettings->musicVolume;
        if (g_introSkip) {
            Sound_SetVolume(g_introVoiceSound, static_cast<int>(music * g_introVoiceVolume * fall * fall));
            Sound_SetVolume(g_introMusicSound, 0);
        }
        if (!g_introRunning || fall < 0.0001) {
            Sound_Stop(g_introVoiceSound);
            Sound_Stop(g_introMusicSound);
        }
        if (music >= 0.1 && isSound(g_worldMusicSound)) {
            Sound_SetVolume(g_worldMusicSound, static_cast<int>(music * rise * rise * 100.0));
            if (!(Sound_GetStatus(g_worldMusicSound) & 1) && rise > 0.0001) Sound_Play(g_worldMusicSound, 0);
        }
    }

    // 8.
    return Input_ReadKeyboard();
}
