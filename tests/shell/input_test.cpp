#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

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

// A fly-by frame reads the keyboard twice; a tap shorter than a frame must still reach the next
// frame step's key edges, and only that frame's.
TEST_F(InputTest, ATapSeenByOneReadOfAFrameStaysDownForItsLaterReads) {
    StartInjected();
    Input_KeyEdgesTaken();
    InputTest_SetKey(DIK_RETURN, true);
    InputTest_SetKey(DIK_RETURN, false);
    ASSERT_EQ(Input_ReadKeyboard(), 1);
    EXPECT_EQ(g_keyState[DIK_RETURN], 0x80);
    ASSERT_EQ(Input_ReadKeyboard(), 1);
    EXPECT_EQ(g_keyState[DIK_RETURN], 0x80) << "the second read of the frame lost the tap";
    Input_KeyEdgesTaken();
    ASSERT_EQ(Input_ReadKeyboard(), 1);
    EXPECT_EQ(g_keyState[DIK_RETURN], 0) << "the tap outlived the frame that saw it";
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

// The real path on SDL's virtual joystick: found, opened, read by its raw axes 0, 1 and 2 as SDL
// has no mapping for it, and zeroed once it is unplugged, so a stick pulled out mid-turn does not
// keep steering.
TEST_F(InputTest, SdlJoystickIsReadAndZeroedWhenUnplugged) {
    ASSERT_EQ(Input_Init(), 1);
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real joystick is attached";
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 3, 8, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_FALSE(SDL_IsGameController(index)) << "SDL has no mapping for it: its raw axes are read";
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

namespace {
// The layout most pads have on Linux, as SDL's database maps them: raw axis 2 is the left trigger
// (resting at -32768), the right stick is axes 3 and 4, the right trigger axis 5; the shoulders
// are raw buttons 4 and 5, Back, Start and Guide 6, 7 and 8.
constexpr char kPadMapping[] =
    ",Test Pad,a:b0,b:b1,x:b2,y:b3,back:b6,guide:b8,start:b7,leftstick:b9,rightstick:b10,"
    "leftshoulder:b4,rightshoulder:b5,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
    "leftx:a0,lefty:a1,lefttrigger:a2,rightx:a3,righty:a4,righttrigger:a5";

// A virtual pad with that layout, given the mapping by its GUID as SDL's database gives a real
// pad its own, opened as the game opens its stick. (A virtual device of SDL's game-controller
// type would come with a mapping of SDL's making instead, so it is made as a plain device.)
SDL_Joystick* AttachMappedPad(int* index) {
    *index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 6, 15, 0);
    EXPECT_GE(*index, 0) << SDL_GetError();
    if (*index < 0) return nullptr;
    EXPECT_FALSE(SDL_IsGameController(*index));
    SDL_JoystickGUID id = SDL_JoystickGetDeviceGUID(*index);
    id.data[2] = id.data[3] = 0;  // SDL matches mappings with the GUID's name checksum left out
    char guid[33];
    SDL_JoystickGetGUIDString(id, guid, sizeof guid);
    EXPECT_GE(SDL_GameControllerAddMapping((std::string(guid) + kPadMapping).c_str()), 0) << SDL_GetError();
    EXPECT_TRUE(SDL_IsGameController(*index));
    g_joystickPresent = InitJoystick(kAxes);
    EXPECT_EQ(g_joystickPresent, 1);
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(*index));
}
}  // namespace

// A pad SDL knows as a game controller flies by its sticks: at rest nothing moves, whatever its
// triggers do; left stick X and Y and right stick X reach the full range of X, Y and the twist.
TEST_F(InputTest, GameControllerSticksMoveTheAxesAndItsTriggersMoveNothing) {
    ASSERT_EQ(Input_Init(), 1);
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real joystick is attached";
    int index;
    SDL_Joystick* pad = AttachMappedPad(&index);
    ASSERT_NE(pad, nullptr);
    auto allAxesAtRest = [] {
        const DIJOYSTATE& s = g_joystickState;
        return s.lX == 0 && s.lY == 0 && s.lZ == 0 && s.lRx == 0 && s.lRy == 0 && s.lRz == 0;
    };
    for (int16_t trigger : {int16_t{-32768}, int16_t{0}, int16_t{32767}}) {
        SCOPED_TRACE(trigger);
        SDL_JoystickSetVirtualAxis(pad, 2, trigger);
        SDL_JoystickSetVirtualAxis(pad, 5, trigger);
        ASSERT_EQ(Input_PollJoystick(), 1);
        EXPECT_TRUE(allAxesAtRest());
    }
    SDL_JoystickSetVirtualAxis(pad, 2, -32768);
    SDL_JoystickSetVirtualAxis(pad, 5, -32768);

    struct Case {
        int axis;
        int16_t raw;
        int32_t x, y, rz;
    } cases[] = {
        {0, 32767, 256, 0, 0},  {0, -32768, -256, 0, 0}, {1, 32767, 0, 256, 0},
        {1, -32768, 0, -256, 0}, {3, 32767, 0, 0, 256},  {3, -32768, 0, 0, -256},
        {4, 32767, 0, 0, 0},  // right stick Y is not read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " at " << c.raw);
        SDL_JoystickSetVirtualAxis(pad, c.axis, c.raw);
        ASSERT_EQ(Input_PollJoystick(), 1);
        EXPECT_EQ(g_joystickState.lX, c.x);
        EXPECT_EQ(g_joystickState.lY, c.y);
        EXPECT_EQ(g_joystickState.lRz, c.rz);
        EXPECT_EQ(g_joystickState.lZ, 0);
        SDL_JoystickSetVirtualAxis(pad, c.axis, 0);
    }
    SDL_JoystickDetachVirtual(index);
    EXPECT_EQ(Input_PollJoystick(), 0);
    EXPECT_TRUE(AllZero(&g_joystickState, sizeof(g_joystickState)));
}

// Its buttons fill the record in SDL's controller order: A fires low (0), B high (1), then X, Y,
// Back, Guide (5, the nebula switch), Start, the stick clicks, the shoulders, the pad's
// directions. A tap between two polls is still seen.
TEST_F(InputTest, GameControllerButtonsLandInSdlsControllerOrder) {
    ASSERT_EQ(Input_Init(), 1);
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real joystick is attached";
    int index;
    SDL_Joystick* pad = AttachMappedPad(&index);
    ASSERT_NE(pad, nullptr);
    struct Case {
        const char* name;
        int raw, record;
    } cases[] = {{"A", 0, 0},    {"B", 1, 1},     {"X", 2, 2},          {"Y", 3, 3},
                 {"Back", 6, 4}, {"Guide", 8, 5}, {"Start", 7, 6},      {"left shoulder", 4, 9},
                 {"right shoulder", 5, 10},       {"pad down", 12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_JoystickSetVirtualButton(pad, c.raw, SDL_PRESSED);
        ASSERT_EQ(Input_PollJoystick(), 1);
        for (int b = 0; b < 32; ++b) EXPECT_EQ(g_joystickState.rgbButtons[b], b == c.record ? 0x80 : 0) << b;
        SDL_JoystickSetVirtualButton(pad, c.raw, SDL_RELEASED);
        ASSERT_EQ(Input_PollJoystick(), 1);
        EXPECT_EQ(g_joystickState.rgbButtons[c.record], 0);
    }
    // B pressed and let go while SDL pumped its events for something else.
    SDL_JoystickSetVirtualButton(pad, 1, SDL_PRESSED);
    SDL_JoystickUpdate();
    SDL_JoystickSetVirtualButton(pad, 1, SDL_RELEASED);
    SDL_JoystickUpdate();
    ASSERT_EQ(Input_PollJoystick(), 1);
    EXPECT_EQ(g_joystickState.rgbButtons[1], 0x80);
    ASSERT_EQ(Input_PollJoystick(), 1);
    EXPECT_EQ(g_joystickState.rgbButtons[1], 0);
    SDL_JoystickDetachVirtual(index);
}
