/*
 * Drives the shell's hot-key step one frame at a time and checks its effect on the settings
 * records and on-screen notices. Value keys step a setting and clamp it. Switch keys flip a
 * setting only on a press edge. Brightness rebuilds the gamma ramp, and music volume starts or
 * stops the menu music. Nothing acts on the player page. Every test goes through Step, so each
 * call sees exactly the keys it names and the same frame factor.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <string>

#include "platform/input.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/hotkeys.h"
#include "shell/input.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "shell_harness.h"

namespace {
// Set-up comes from the shell harness, which leaves the screen on the player page, as the last
// test asserts before using full frames.
class HotKeys : public sk_test::ShellTest {
protected:
    // One hot-key step at 50 ms with exactly these keys held.
    void Step(std::initializer_list<uint8_t> keys) {
        // Clearing the whole array makes any key held in the previous Step count as released,
        // which is how an empty Step gives the switch tests a fresh press edge.
        memset(g_keyState, 0, sizeof g_keyState);
        // 0x80 is the value the input reader stores for a key that is down.
        for (uint8_t k : keys) g_keyState[k] = 0x80;
        // The expected step sizes and timer values below assume this fixed factor.
        g_frameFactor = 1.0f;
        HotKeys_Step();
    }
};

// Each case sets a start value, holds one key for one step, then checks the new value, the slider
// notice's name, level and timer, and that the toggle notice was cancelled.
TEST_F(HotKeys, ValueKeysStepClampAndShowTheSlider) {
    SettingsRecord& s = *g_activeSettings;
    SettingsRecord& d = g_displaySettings;
    struct Case {
        uint8_t key;
        float* value;
        float start, expected;
        const char* name;
        float level;
    };
    // The level maps the value onto 0..1. Brightness spans -1..1, so 0.52 shows as (0.52 + 1) / 2
    // = 0.76. Volumes and sensitivities topping out at 2 show half their value, so 1.02 shows as
    // 0.51. Music volume shows as it is. Steps are 0.02, except music's 0.01.
    const Case cases[] = {
        {DIK_EQUALS, &d.brightness, 0.5f, 0.52f, "Brightness", 0.76f},
        {DIK_EQUALS, &d.brightness, 0.99f, 1.0f, "Brightness", 1.0f},
        {DIK_MINUS, &d.brightness, -0.99f, -1.0f, "Brightness", 0.0f},
        {DIK_INSERT, &s.gunShotVolume, 1.0f, 1.02f, "Gun Shot Volume", 0.51f},
        {DIK_DELETE, &s.gunShotVolume, 0.01f, 0.0f, "Gun Shot Volume", 0.0f},
        {DIK_PRIOR, &s.miscVolume, 1.99f, 2.0f, "Misc Volume", 1.0f},
        {DIK_NEXT, &s.miscVolume, 1.0f, 0.98f, "Misc Volume", 0.49f},
        {DIK_HOME, &s.musicVolume, 0.5f, 0.51f, "Music Volume", 0.51f},
        {DIK_END, &s.musicVolume, 0.5f, 0.49f, "Music Volume", 0.49f},
        {DIK_RBRACKET, &s.mouseSensitivity, 1.0f, 1.02f, "Mouse Sensitivity", 0.51f},
        {DIK_LBRACKET, &s.mouseSensitivity, 1.0f, 0.98f, "Mouse Sensitivity", 0.49f},
        {DIK_0, &s.joystickSensitivity, 2.0f, 2.0f, "Joystick Sensitivity", 1.0f},
        {DIK_9, &s.joystickSensitivity, 1.0f, 0.98f, "Joystick Sensitivity", 0.49f},
    };
    for (const Case& c : cases) {
        *c.value = c.start;
        // The toggle notice is armed so the test can see a slider change cancel it to -1.
        g_toggleMessageTimer = 5.0f;
        Step({c.key});
        EXPECT_NEAR(*c.value, c.expected, 1e-6) << c.name;
        EXPECT_STREQ(g_messageSettingName, c.name);
        EXPECT_NEAR(g_sliderMessageLevel, c.level, 1e-6) << c.name;
        EXPECT_EQ(g_sliderMessageTimer, 19.0f);  // 20, less this frame
        EXPECT_EQ(g_toggleMessageTimer, -1.0f);
    }
    // Skid is a double setting.
    double& skid = s.skidWhileTurning;
    // Skid steps by 0.01 and clamps to 0..1, for example 0.005 down to 0 and 0.999 up to 1. Its
    // level is the value itself.
    for (auto [key, start, expected] : {std::tuple{DIK_2, 0.5, 0.51}, {DIK_1, 0.005, 0.0}, {DIK_2, 0.999, 1.0}}) {
        skid = start;
        Step({key});
        EXPECT_NEAR(skid, expected, 1e-9);
        EXPECT_STREQ(g_messageSettingName, "Skid while turning");
        EXPECT_NEAR(g_sliderMessageLevel, expected, 1e-6);
    }
    // Both keys of a pair in one frame: up first, then down, each clamped after its own change.
    s.gunShotVolume = 2.0f;
    // From 2.0, up first gives 2.02, clamped to 2.0, and down then gives 1.98. A single clamp
    // after both changes would have left 2.0.
    Step({DIK_INSERT, DIK_DELETE});
    EXPECT_NEAR(s.gunShotVolume, 1.98f, 1e-6);
}

// At 0.02 a step from 0, brightness is 0.2 after ten steps and 1 after fifty. The other fifty
// steps check that it stays clamped while the ramp is still rebuilt each frame.
TEST_F(HotKeys, BrightnessHeldStopsAtOneWithTheRampFollowingEveryFrame) {
    g_displaySettings.brightness = 0.0f;
    uint16_t expected[256];
    for (int frame = 1; frame <= 100; ++frame) {
        Step({DIK_EQUALS});
        // The expected ramp comes from the same builder at the current brightness, so the check is
        // that the step applies it to the first and third channels every frame.
        Gamma_BuildRamp(g_displaySettings.brightness, expected);
        ASSERT_EQ(memcmp(g_gammaRamp[0], expected, sizeof expected), 0) << frame;
        ASSERT_EQ(memcmp(g_gammaRamp[2], expected, sizeof expected), 0) << frame;
        if (frame == 10) {
            EXPECT_NEAR(g_displaySettings.brightness, 0.2f, 1e-5);
        }
    }
    EXPECT_EQ(g_displaySettings.brightness, 1.0f);
    EXPECT_EQ(g_sliderMessageLevel, 1.0f);
    // Full brightness: exponent 0.1.
    EXPECT_NEAR(g_gammaRamp[1][1], 37654, 1);
}

TEST_F(HotKeys, SwitchKeysFlipOnTheirEdgeAndTheLaterNoticeWins) {
    SettingsRecord& s = *g_activeSettings;
    s.joystickEnabled = 1;
    s.mouseEnabled = 1;
    g_sliderMessageTimer = 10.0f;
    // Both switches flip in one step. The notice shows the one handled later, Mouse, in its off
    // state, and the slider notice is cancelled.
    Step({DIK_J, DIK_M});
    EXPECT_EQ(s.joystickEnabled, 0);
    EXPECT_EQ(s.mouseEnabled, 0);
    EXPECT_STREQ(g_messageSettingName, "Mouse");
    EXPECT_EQ(g_toggleMessageOn, 0);
    EXPECT_EQ(g_toggleMessageTimer, 19.0f);
    EXPECT_EQ(g_sliderMessageTimer, -1.0f);
    // A key still held from the last step is no edge.
    Step({DIK_J, DIK_M});  // held: no second flip
    EXPECT_EQ(s.joystickEnabled, 0);
    // Releasing J here makes the next J a new press.
    Step({});
    Step({DIK_J});
    EXPECT_EQ(s.joystickEnabled, 1);
    EXPECT_EQ(g_toggleMessageOn, 1);

    struct Case {
        uint8_t key;
        int32_t* setting;
        const char* name;
    };
    const Case cases[] = {
        {DIK_H, &s.invertHorizontal, "Horizontal Inversion"},
        {DIK_V, &s.invertVertical, "Vertical Inversion"},
        {DIK_R, &s.invertRoll, "Roll Inversion"},
    };
    for (const Case& c : cases) {
        const int32_t before = *c.setting;
        Step({c.key});
        // The empty step releases the key so the next case starts with nothing held.
        Step({});
        EXPECT_EQ(*c.setting, before ? 0 : 1) << c.name;
        EXPECT_STREQ(g_messageSettingName, c.name);
        // The toggle notice shows the new state, 1 for on and 0 for off.
        EXPECT_EQ(g_toggleMessageOn, *c.setting);
    }

    // The nebula (key or joystick button 5) belongs to the display record.
    g_displaySettings.nebulaOn = 1;
    // Switching the nebula off also sets the off marker to 60; switching it back on returns the
    // marker to 0.
    Step({DIK_N});
    EXPECT_EQ(g_displaySettings.nebulaOn, 0);
    EXPECT_EQ(g_displaySettings.nebulaOffMarker, 60);
    EXPECT_STREQ(g_messageSettingName, "Nebula");
    EXPECT_EQ(g_toggleMessageOn, 0);
    Step({});
    // Joystick button 5 flips the nebula like N. It is cleared at once so no later step sees it
    // held.
    g_joystickState.rgbButtons[5] = 0x80;
    Step({});
    g_joystickState.rgbButtons[5] = 0;
    EXPECT_EQ(g_displaySettings.nebulaOn, 1);
    EXPECT_EQ(g_displaySettings.nebulaOffMarker, 0);
    EXPECT_EQ(g_toggleMessageOn, 1);

    // Caps Lock on the defaults turns rate mode on.
    ASSERT_EQ(s.mouseRateModeOff, 1);
    // Caps Lock is read from the key-edge table, not the key array. While its pressed flag stays
    // set, each step flips the setting, which is why the next step flips it back.
    g_keyEdges[KEY_EDGE_CAPS_LOCK].pressed = 1;
    Step({});
    EXPECT_EQ(s.mouseRateModeOff, 0);
    EXPECT_STREQ(g_messageSettingName, "Mouse Rate Mode");
    EXPECT_EQ(g_toggleMessageOn, 1);
    Step({});
    EXPECT_EQ(s.mouseRateModeOff, 1);
    EXPECT_EQ(g_toggleMessageOn, 0);
    g_keyEdges[KEY_EDGE_CAPS_LOCK].pressed = 0;
}

// From 0.05 at 0.01 a step, the volume passes 0.1 on the fifth or sixth step. On that step the
// menu music must be playing with its looping bit set, and before it, silent.
TEST_F(HotKeys, MusicStartsWhenRaisedPastATenthAndStopsBelowIt) {
    SettingsRecord& s = *g_activeSettings;
    ASSERT_GE(g_menuMusicSound, 0);
    Sound_Stop(g_menuMusicSound);
    s.musicVolume = 0.05f;
    int started = 0;
    for (int frame = 1; frame <= 10; ++frame) {
        const float before = s.musicVolume;
        Step({DIK_HOME});
        const bool playing = Sound_GetStatus(g_menuMusicSound) & 1;
        if (before <= 0.1 && s.musicVolume > 0.1) {
            EXPECT_TRUE(playing) << frame;
            EXPECT_TRUE(Sound_GetStatus(g_menuMusicSound) & 4) << "looping";
            started = frame;
        } else if (!started) {
            EXPECT_FALSE(playing) << frame;
        }
    }
    // Float accumulation decides whether the fifth or the sixth step crosses 0.1.
    EXPECT_TRUE(started == 5 || started == 6) << started;
    EXPECT_TRUE(Sound_GetStatus(g_menuMusicSound) & 1);
    while (s.musicVolume >= 0.1) Step({DIK_END});
    EXPECT_FALSE(Sound_GetStatus(g_menuMusicSound) & 1);
}

// The timer stands at 19 after the step that set it and loses 1 per step, so it reads 0 after 19
// more while still shown. The next step gives -1, where it stays.
TEST_F(HotKeys, TimersFallOnlyWhileTheStepRuns) {
    Step({DIK_INSERT});
    for (int i = 0; i < 19; ++i) Step({});
    EXPECT_EQ(g_sliderMessageTimer, 0.0f);  // still shown
    Step({});
    EXPECT_EQ(g_sliderMessageTimer, -1.0f);
    Step({});
    EXPECT_EQ(g_sliderMessageTimer, -1.0f);
}

// Hold and Frames run whole frames through the harness rather than the hot-key step alone.
TEST_F(HotKeys, NothingActsOnThePlayerPage) {
    ASSERT_EQ(g_screenState, SCREEN_PLAYER);
    SettingsRecord before = *g_activeSettings;
    SettingsRecord displayBefore = g_displaySettings;
    for (uint8_t k : {DIK_EQUALS, DIK_N, DIK_INSERT, DIK_HOME, DIK_J, DIK_M, DIK_1, DIK_0, DIK_H, DIK_V, DIK_R,
                      DIK_CAPITAL, DIK_RBRACKET})
        Hold(k);
    Frames(4);
    // The letters and digits typed a name into the first row, which made that player active with
    // its own record under its own file; the hot keys changed none of the values.
    EXPECT_EQ(g_playerRoster.activeSlot, 0);
    // Typing gave the record a new file name, so the name is copied across and every other byte
    // must match.
    memcpy(before.fileName, g_activeSettings->fileName, sizeof before.fileName);
    EXPECT_EQ(memcmp(&before, g_activeSettings, sizeof before), 0);
    EXPECT_EQ(memcmp(&displayBefore, &g_displaySettings, sizeof displayBefore), 0);
    EXPECT_EQ(g_sliderMessageTimer, -1.0f);
    EXPECT_EQ(g_toggleMessageTimer, -1.0f);
    // The same keys on the title page act.
    g_screenState = SCREEN_MAIN_MENU;
    Frames(1);
    EXPECT_GT(g_displaySettings.brightness, 0.0f);
}
}  // namespace
