/*
 * Polls held keys each frame to raise, lower or flip values in the active settings record and the
 * display settings record, then posts one notice: a slider level for values, ON/OFF for switches.
 * Value steps scale with g_frameFactor, so HotKeys_Step must run once per frame; switch keys keep
 * their own previous/down pairs so each press flips once however long it is held, while Caps Lock
 * uses the frame step's shared edge table.
 */
#include "shell/hotkeys.h"

#include <cstdio>
#include <cstring>

#include "frontend/pages.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/world.h"

// -1 means hidden; a notice is set to 20 and falls by g_frameFactor each step, so at factor 1 (50
// ms frames) it shows for about 20 frames.
float g_sliderMessageTimer = -1.0f;
float g_toggleMessageTimer = -1.0f;
float g_sliderMessageLevel;
int g_toggleMessageOn;
char g_messageSettingName[64];

namespace {
// The switch keys' own previous/down pairs.
KeyPair g_nebulaKey, g_joystickKey, g_mouseKey, g_horizontalKey, g_verticalKey, g_rollKey;

bool held(int dik) { return g_keyState[dik] != 0; }

// Shifts the pair and is true only on the frame the key goes from up to down; it has to see the
// key every frame, or a key held throughout a gap reads as a fresh press.
bool rising(KeyPair& k, int down) {
    k.previous = k.down;
    k.down = down;
    return k.down && !k.previous;
}

void showSlider(const char* name, float level) {
    g_sliderMessageTimer = 20.0f;
    // Only one notice shows at a time; opening the slider hides the toggle notice.
    g_toggleMessageTimer = -1.0f;
    g_sliderMessageLevel = level;
    snprintf(g_messageSettingName, sizeof g_messageSettingName, "%s", name);
}

void showToggle(const char* name, int on) {
    g_toggleMessageTimer = 20.0f;
    g_sliderMessageTimer = -1.0f;
    g_toggleMessageOn = on;
    snprintf(g_messageSettingName, sizeof g_messageSettingName, "%s", name);
}

template <typename T>
void clampValue(T& v, T lo, T hi) {
    if (v < lo) v = lo;
    if (v > hi) v = hi;
}

// A float setting that a pair of keys raises and lowers by step x f per frame while held.
void valueKeys(int upKey, int downKey, float& v, double step, float hi, const char* name, float levelScale,
               float f) {
    // Holding both keys applies both steps, which cancel, and still shows the slider. Example:
    // step 0.02 at factor 1 takes a volume from 0 to its cap 2.0 in 100 frames, and levelScale 0.5
    // maps that cap to a full meter.
    if (held(upKey)) {
        v = static_cast<float>(v + step * f);
        clampValue(v, 0.0f, hi);
        showSlider(name, v * levelScale);
    }
    if (held(downKey)) {
        v = static_cast<float>(v - step * f);
        clampValue(v, 0.0f, hi);
        showSlider(name, v * levelScale);
    }
}

void flip(KeyPair& k, int dik, int32_t& setting, const char* name) {
    // The held state is passed every frame, so the pair stays current even on frames with no flip.
    if (!rising(k, held(dik))) return;
    setting = setting ? 0 : 1;
    showToggle(name, setting);
}

// The playing music follows the volume at once.
void musicVolumes(float m) {
    Sound_SetVolume(g_worldMusicSound, static_cast<int>(m * 100.0f));
    Sound_SetVolume(g_menuMusicSound, static_cast<int>(g_menuMusicGain * m * 100.0f));
}
}  // namespace

void HotKeys_Step() {
    const float f = g_frameFactor;
    SettingsRecord& s = *g_activeSettings;

    // Brightness belongs to the display record; the ramp follows every step.
    for (int k = 0; k < 2; ++k) {
        const int key = k == 0 ? DIK_EQUALS : DIK_MINUS;
        if (!held(key)) continue;
        float& b = g_displaySettings.brightness;
        b = static_cast<float>(k == 0 ? b + 0.02 * f : b - 0.02 * f);
        clampValue(b, -1.0f, 1.0f);
        // Maps -1..1 onto the 0..1 meter, so brightness 0 shows half.
        showSlider("Brightness", (b + 1.0f) / 2.0f);
        // Runs on every frame the key is held, so the picture changes while the key is down.
        Gamma_Apply();
    }

    // The nebula switch, also on joystick button 5; it too belongs to the display record.
    if (rising(g_nebulaKey, held(DIK_N) || g_joystickState.rgbButtons[5] != 0)) {
        if (g_displaySettings.nebulaOn) {
            g_displaySettings.nebulaOn = 0;
            g_displaySettings.nebulaOffMarker = 60;
            showToggle("Nebula", 0);
        } else {
            g_displaySettings.nebulaOn = 1;
            g_displaySettings.nebulaOffMarker = 0;
            showToggle("Nebula", 1);
        }
    }

    valueKeys(DIK_INSERT, DIK_DELETE, s.gunShotVolume, 0.02, 2.0f, "Gun Shot Volume", 0.5f, f);
    valueKeys(DIK_PRIOR, DIK_NEXT, s.miscVolume, 0.02, 2.0f, "Misc Volume", 0.5f, f);

    // Music volume: the playing music follows at once; crossing 0.1 upward starts it, below 0.1
    // it stops.
    if (held(DIK_HOME)) {
        const float before = s.musicVolume;
        s.musicVolume = static_cast<float>(s.musicVolume + 0.01 * f);
        clampValue(s.musicVolume, 0.0f, 1.0f);
        showSlider("Music Volume", s.musicVolume);
        musicVolumes(s.musicVolume);
        // Music starts only on the frame the volume passes 0.1 upward; the menu music loops, the
        // world music plays once and not while the intro runs.
        if (before <= 0.1 && s.musicVolume > 0.1) {
            if (g_menuMode)
                Sound_Play(g_menuMusicSound, SOUND_PLAY_LOOP);
            else if (!g_introRunning)
                Sound_Play(g_worldMusicSound, 0);
        }
    }
    if (held(DIK_END)) {
        s.musicVolume = static_cast<float>(s.musicVolume - 0.01 * f);
        clampValue(s.musicVolume, 0.0f, 1.0f);
        showSlider("Music Volume", s.musicVolume);
        musicVolumes(s.musicVolume);
    }
    // Checked every frame, not only while End is held, so either music found playing (status bit
    // 0) with the volume under 0.1 is stopped.
    if (s.musicVolume < 0.1) {
        if (Sound_GetStatus(g_worldMusicSound) & 1) Sound_Stop(g_worldMusicSound);
        if (Sound_GetStatus(g_menuMusicSound) & 1) Sound_Stop(g_menuMusicSound);
    }

    flip(g_joystickKey, DIK_J, s.joystickEnabled, "Joystick");
    flip(g_mouseKey, DIK_M, s.mouseEnabled, "Mouse");

    if (g_keyEdges[KEY_EDGE_CAPS_LOCK].pressed) {
        // The stored field is inverted: the notice shows ON when mouseRateModeOff is 0.
        s.mouseRateModeOff = s.mouseRateModeOff ? 0 : 1;
        showToggle("Mouse Rate Mode", s.mouseRateModeOff ? 0 : 1);
    }

    valueKeys(DIK_RBRACKET, DIK_LBRACKET, s.mouseSensitivity, 0.02, 2.0f, "Mouse Sensitivity", 0.5f, f);

    // Skid is a double setting.
    for (int k = 0; k < 2; ++k) {
        const int key = k == 0 ? DIK_2 : DIK_1;
        if (!held(key)) continue;
        double& v = s.skidWhileTurning;
        v = k == 0 ? v + 0.01 * f : v - 0.01 * f;
        clampValue(v, 0.0, 1.0);
        // Skid already runs 0..1, so the meter takes it unscaled.
        showSlider("Skid while turning", static_cast<float>(v));
    }

    valueKeys(DIK_0, DIK_9, s.joystickSensitivity, 0.02, 2.0f, "Joystick Sensitivity", 0.5f, f);

    flip(g_horizontalKey, DIK_H, s.invertHorizontal, "Horizontal Inversion");
    flip(g_verticalKey, DIK_V, s.invertVertical, "Vertical Inversion");
    // The R that resumes play from the pause page must go up and down again before it flips
    // the roll inversion.
    if (g_screenState == SCREEN_PAUSE) {
        // Marking R as already down keeps rising() false after play resumes until R is released
        // and pressed again.
        g_rollKey.previous = 1;
        g_rollKey.down = 1;
    } else {
        flip(g_rollKey, DIK_R, s.invertRoll, "Roll Inversion");
    }

    g_sliderMessageTimer -= f;
    // Clamped so the timers rest at the hidden value instead of falling without end.
    if (g_sliderMessageTimer < -1.0f) g_sliderMessageTimer = -1.0f;
    g_toggleMessageTimer -= f;
    if (g_toggleMessageTimer < -1.0f) g_toggleMessageTimer = -1.0f;
}

void HotKeys_Reset() {
    g_sliderMessageTimer = -1.0f;
    g_toggleMessageTimer = -1.0f;
    g_sliderMessageLevel = 0.0f;
    g_toggleMessageOn = 0;
    g_messageSettingName[0] = '\0';
    // Zeroed pairs make a key that is held at reset read as a fresh press.
    g_nebulaKey = g_joystickKey = g_mouseKey = g_horizontalKey = g_verticalKey = g_rollKey = KeyPair{};
}
