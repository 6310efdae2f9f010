#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "shell/input.h"

namespace {

constexpr int kAxes[12] = {-256, 256, -256, 256, -256, 256, -256, 256, -256, 256, -256, 256};

int InitJoystick(const int r[12]) {
    return Input_InitJoystick(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11]);
}

bool AllZero(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i]) return false;
    return true;
}

class InputTest : public ::testing::Test {
protected:
    void TearDown() override {
        Input_Shutdown();
        InputTest_SetInjection(false);
        g_joystickPresent = 0;
        g_joystickGuid = {};
        g_joystickState = {};
        g_mouseState = {};
        std::memset(g_keyState, 0, sizeof(g_keyState));
    }
    void StartInjected() {
        InputTest_SetInjection(true);
        ASSERT_EQ(Input_Init(), 1);
        ASSERT_EQ(Input_InitKeyboard(), 1);
        ASSERT_EQ(Input_InitMouse(), 1);
    }
};

}  // namespace

TEST_F(InputTest, StartThatFailsIsReportedAndReadsGiveZeros) {
    InputTest_FailStart(true);
    EXPECT_EQ(Input_Init(), 0);
    EXPECT_EQ(Input_InitKeyboard(), 0);
    EXPECT_EQ(Input_InitMouse(), 0);
    EXPECT_EQ(InitJoystick(kAxes), 0);
    std::memset(g_keyState, 0x80, sizeof(g_keyState));
    g_mouseState.lX = 5;
    EXPECT_EQ(Input_ReadKeyboard(), 0);
    EXPECT_EQ(Input_ReadMouse(), 0);
    EXPECT_TRUE(AllZero(g_keyState, sizeof(g_keyState)));
    EXPECT_TRUE(AllZero(&g_mouseState, sizeof(g_mouseState)));
}

TEST_F(InputTest, KeysAndMouseReachTheGlobalRecords) {
    StartInjected();
    InputTest_SetKey(DIK_A, true);
    InputTest_SetKey(DIK_RSHIFT, true);
    InputTest_MoveMouse(3, -8);
    InputTest_SetMouseButton(1, true);
    EXPECT_EQ(Input_ReadKeyboard(), 1);
    EXPECT_EQ(Input_ReadMouse(), 1);
    for (int k = 0; k < 256; ++k)
        EXPECT_EQ(g_keyState[k], (k == DIK_A || k == DIK_RSHIFT) ? 0x80 : 0) << k;
    EXPECT_EQ(g_mouseState.lX, 3);
    EXPECT_EQ(g_mouseState.lY, -8);
    EXPECT_EQ(g_mouseState.rgbButtons[0], 0);
    EXPECT_EQ(g_mouseState.rgbButtons[1], 0x80);

    InputTest_MoveMouse(50, 50);
    InputTest_SetFocus(false);
    EXPECT_EQ(Input_ReadMouse(), 1);
    EXPECT_TRUE(AllZero(&g_mouseState, sizeof(g_mouseState))) << "focus lost: the mouse reads nothing";
}

TEST_F(InputTest, NoJoystickLeavesItAbsentAndItsRecordZero) {
    StartInjected();
    g_joystickPresent = InitJoystick(kAxes);
    EXPECT_EQ(g_joystickPresent, 0);
    EXPECT_EQ(g_joystickAcquired, 0);
    EXPECT_TRUE(AllZero(&g_joystickGuid, sizeof(g_joystickGuid)));
    EXPECT_EQ(Input_PollJoystick(), 0);
    EXPECT_TRUE(AllZero(&g_joystickState, sizeof(g_joystickState)));
}

// Each axis spreads over the range given for it at set-up: distinct ranges catch an argument
// pair given to the wrong axis.
TEST_F(InputTest, JoystickAxesScaleToTheirOwnRanges) {
    StartInjected();
    InputTest_AttachJoystick(true);
    const int ranges[12] = {-256, 256, 0, 1000, -9, -9, -9, -9, -9, -9, -100, 300};
    ASSERT_EQ(InitJoystick(ranges), 1);
    EXPECT_EQ(g_joystickAcquired, 1);
    EXPECT_STREQ(g_joystickName, "Test Stick");
    struct Case {
        int16_t raw;
        int32_t x, y, rz;
    } cases[] = {
        {-32768, -256, 0, -100},
        {32767, 256, 1000, 300},
        {0, 0, 500, 100},
        {16384, 128, 750, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        for (JoystickAxis a : {JOYAXIS_X, JOYAXIS_Y, JOYAXIS_RZ}) InputTest_SetJoystickAxis(a, c.raw);
        ASSERT_EQ(Input_PollJoystick(), 1);
        EXPECT_EQ(g_joystickState.lX, c.x);
        EXPECT_EQ(g_joystickState.lY, c.y);
        EXPECT_EQ(g_joystickState.lRz, c.rz);
    }
}

// The real path on SDL's virtual joystick: found, opened, read, and zeroed once it is unplugged,
// so a stick pulled out mid-turn does not keep steering.
TEST_F(InputTest, SdlJoystickIsReadAndZeroedWhenUnplugged) {
    ASSERT_EQ(Input_Init(), 1);
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real joystick is attached";
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 3, 8, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    g_joystickPresent = InitJoystick(kAxes);
    ASSERT_EQ(g_joystickPresent, 1);
    EXPECT_FALSE(AllZero(&g_joystickGuid, sizeof(g_joystickGuid)));
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr);

    ASSERT_EQ(Input_PollJoystick(), 1);
    EXPECT_EQ(g_joystickState.lX, 0) << "a stick at rest reads 0";
    EXPECT_EQ(g_joystickState.lRz, 0);

    SDL_JoystickSetVirtualAxis(stick, 0, 32767);
    SDL_JoystickSetVirtualAxis(stick, 1, -32768);
    SDL_JoystickSetVirtualAxis(stick, 2, 32767);
    SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(stick, 5, SDL_PRESSED);
    ASSERT_EQ(Input_PollJoystick(), 1);
    EXPECT_EQ(g_joystickState.lX, 256);
    EXPECT_EQ(g_joystickState.lY, -256);
    EXPECT_EQ(g_joystickState.lRz, 256);
    EXPECT_EQ(g_joystickState.lZ, 0);
    EXPECT_EQ(g_joystickState.rgbButtons[0], 0x80);
    EXPECT_EQ(g_joystickState.rgbButtons[1], 0);
    EXPECT_EQ(g_joystickState.rgbButtons[5], 0x80);

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    EXPECT_EQ(Input_PollJoystick(), 0);
    EXPECT_TRUE(AllZero(&g_joystickState, sizeof(g_joystickState)));
}
