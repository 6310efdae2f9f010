#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"

// One row per key the game reads: SDL's scan code, our constant, and the number the game's
// tables and saved habits expect for it.
TEST(InputKeys, EveryKeyTheGameReadsHasItsScanCode) {
    struct Row {
        const char* key;
        int sdl;
        uint8_t constant;
        uint8_t code;
    } rows[] = {
        {"Escape", SDL_SCANCODE_ESCAPE, DIK_ESCAPE, 0x01},
        {"Enter", SDL_SCANCODE_RETURN, DIK_RETURN, 0x1C},
        {"Up", SDL_SCANCODE_UP, DIK_UP, 0xC8},
        {"Down", SDL_SCANCODE_DOWN, DIK_DOWN, 0xD0},
        {"Left", SDL_SCANCODE_LEFT, DIK_LEFT, 0xCB},
        {"Right", SDL_SCANCODE_RIGHT, DIK_RIGHT, 0xCD},
        {"F1", SDL_SCANCODE_F1, DIK_F1, 0x3B},
        {"F2", SDL_SCANCODE_F2, DIK_F2, 0x3C},
        {"F3", SDL_SCANCODE_F3, DIK_F3, 0x3D},
        {"F4", SDL_SCANCODE_F4, DIK_F4, 0x3E},
        {"F5", SDL_SCANCODE_F5, DIK_F5, 0x3F},
        {"A", SDL_SCANCODE_A, DIK_A, 0x1E},
        {"B", SDL_SCANCODE_B, DIK_B, 0x30},
        {"C", SDL_SCANCODE_C, DIK_C, 0x2E},
        {"D", SDL_SCANCODE_D, DIK_D, 0x20},
        {"E", SDL_SCANCODE_E, DIK_E, 0x12},
        {"F", SDL_SCANCODE_F, DIK_F, 0x21},
        {"G", SDL_SCANCODE_G, DIK_G, 0x22},
        {"H", SDL_SCANCODE_H, DIK_H, 0x23},
        {"I", SDL_SCANCODE_I, DIK_I, 0x17},
        {"J", SDL_SCANCODE_J, DIK_J, 0x24},
        {"K", SDL_SCANCODE_K, DIK_K, 0x25},
        {"L", SDL_SCANCODE_L, DIK_L, 0x26},
        {"M", SDL_SCANCODE_M, DIK_M, 0x32},
        {"N", SDL_SCANCODE_N, DIK_N, 0x31},
        {"O", SDL_SCANCODE_O, DIK_O, 0x18},
        {"P", SDL_SCANCODE_P, DIK_P, 0x19},
        {"Q", SDL_SCANCODE_Q, DIK_Q, 0x10},
        {"R", SDL_SCANCODE_R, DIK_R, 0x13},
        {"S", SDL_SCANCODE_S, DIK_S, 0x1F},
        {"T", SDL_SCANCODE_T, DIK_T, 0x14},
        {"U", SDL_SCANCODE_U, DIK_U, 0x16},
        {"V", SDL_SCANCODE_V, DIK_V, 0x2F},
        {"W", SDL_SCANCODE_W, DIK_W, 0x11},
        {"X", SDL_SCANCODE_X, DIK_X, 0x2D},
        {"Y", SDL_SCANCODE_Y, DIK_Y, 0x15},
        {"Z", SDL_SCANCODE_Z, DIK_Z, 0x2C},
        {"0", SDL_SCANCODE_0, DIK_0, 0x0B},
        {"1", SDL_SCANCODE_1, DIK_1, 0x02},
        {"2", SDL_SCANCODE_2, DIK_2, 0x03},
        {"3", SDL_SCANCODE_3, DIK_3, 0x04},
        {"4", SDL_SCANCODE_4, DIK_4, 0x05},
        {"5", SDL_SCANCODE_5, DIK_5, 0x06},
        {"6", SDL_SCANCODE_6, DIK_6, 0x07},
        {"7", SDL_SCANCODE_7, DIK_7, 0x08},
        {"8", SDL_SCANCODE_8, DIK_8, 0x09},
        {"9", SDL_SCANCODE_9, DIK_9, 0x0A},
        {"Left Shift", SDL_SCANCODE_LSHIFT, DIK_LSHIFT, 0x2A},
        {"Right Shift", SDL_SCANCODE_RSHIFT, DIK_RSHIFT, 0x36},
        {"Left Ctrl", SDL_SCANCODE_LCTRL, DIK_LCONTROL, 0x1D},
        {"Right Ctrl", SDL_SCANCODE_RCTRL, DIK_RCONTROL, 0x9D},
        {"Caps Lock", SDL_SCANCODE_CAPSLOCK, DIK_CAPITAL, 0x3A},
        {"Home", SDL_SCANCODE_HOME, DIK_HOME, 0xC7},
        {"End", SDL_SCANCODE_END, DIK_END, 0xCF},
        {"Page Up", SDL_SCANCODE_PAGEUP, DIK_PRIOR, 0xC9},
        {"Page Down", SDL_SCANCODE_PAGEDOWN, DIK_NEXT, 0xD1},
        {"Insert", SDL_SCANCODE_INSERT, DIK_INSERT, 0xD2},
        {"Delete", SDL_SCANCODE_DELETE, DIK_DELETE, 0xD3},
        {"Backspace", SDL_SCANCODE_BACKSPACE, DIK_BACK, 0x0E},
        {"[", SDL_SCANCODE_LEFTBRACKET, DIK_LBRACKET, 0x1A},
        {"]", SDL_SCANCODE_RIGHTBRACKET, DIK_RBRACKET, 0x1B},
        {"=", SDL_SCANCODE_EQUALS, DIK_EQUALS, 0x0D},
        {"-", SDL_SCANCODE_MINUS, DIK_MINUS, 0x0C},
        {";", SDL_SCANCODE_SEMICOLON, DIK_SEMICOLON, 0x27},
        {"'", SDL_SCANCODE_APOSTROPHE, DIK_APOSTROPHE, 0x28},
        {"`", SDL_SCANCODE_GRAVE, DIK_GRAVE, 0x29},
        {"\\", SDL_SCANCODE_BACKSLASH, DIK_BACKSLASH, 0x2B},
        {",", SDL_SCANCODE_COMMA, DIK_COMMA, 0x33},
        {".", SDL_SCANCODE_PERIOD, DIK_PERIOD, 0x34},
        {"/", SDL_SCANCODE_SLASH, DIK_SLASH, 0x35},
        {"ISO key by left Shift", SDL_SCANCODE_NONUSBACKSLASH, DIK_OEM_102, 0x56},
    };
    bool seen[256] = {};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(r.constant, r.code);
        EXPECT_EQ(Input_ScanCodeFromSdl(r.sdl), r.code);
        EXPECT_FALSE(seen[r.code]) << "two keys share a code";
        seen[r.code] = true;
    }
    // Keys the game never reads stay out of the state.
    for (int other : {SDL_SCANCODE_SPACE, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_F6, SDL_SCANCODE_LALT})
        EXPECT_EQ(Input_ScanCodeFromSdl(other), 0) << other;
}

namespace {
SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}
SDL_Event Motion(int dx, int dy) {
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}
SDL_Event Button(uint8_t button, bool down) {
    SDL_Event e = {};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    return e;
}
}  // namespace

// The mouse is gathered from SDL's events as they are pushed, whoever drains the queue: motion
// sums up between reads, buttons hold, and losing the focus drops everything until it returns.
TEST(InputMouse, GathersSdlEventsAndGoesQuietWithoutFocus) {
    InputSystem* system = InputSystem_Create();
    ASSERT_NE(system, nullptr);
    InputDevice* mouse = InputSystem_OpenMouse(system);
    ASSERT_NE(mouse, nullptr);
    auto push = [](SDL_Event e) { ASSERT_GE(SDL_PushEvent(&e), 0); };

    push(Motion(5, -3));
    push(Motion(7, 1));
    push(Button(SDL_BUTTON_LEFT, true));
    push(Button(SDL_BUTTON_RIGHT, true));
    DIMOUSESTATE m;
    ASSERT_TRUE(InputDevice_ReadMouse(mouse, &m));
    EXPECT_EQ(m.lX, 12);
    EXPECT_EQ(m.lY, -2);
    EXPECT_EQ(m.rgbButtons[0], 0x80);
    EXPECT_EQ(m.rgbButtons[1], 0x80);

    push(Button(SDL_BUTTON_LEFT, false));
    ASSERT_TRUE(InputDevice_ReadMouse(mouse, &m));
    EXPECT_EQ(m.lX, 0) << "motion counts once";
    EXPECT_EQ(m.lY, 0);
    EXPECT_EQ(m.rgbButtons[0], 0);
    EXPECT_EQ(m.rgbButtons[1], 0x80) << "a held button stays held";

    push(Motion(40, 40));
    push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    push(Motion(9, 9));
    push(Button(SDL_BUTTON_LEFT, true));
    ASSERT_TRUE(InputDevice_ReadMouse(mouse, &m));
    EXPECT_EQ(m.lX, 0);
    EXPECT_EQ(m.lY, 0);
    EXPECT_EQ(m.rgbButtons[0], 0);
    EXPECT_EQ(m.rgbButtons[1], 0) << "a button held when the focus went is let go";

    push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    push(Motion(-4, 6));
    ASSERT_TRUE(InputDevice_ReadMouse(mouse, &m));
    EXPECT_EQ(m.lX, -4);
    EXPECT_EQ(m.lY, 6);
    InputSystem_Release(system);
}

namespace {
SDL_Event Key(SDL_Scancode key, bool down, bool repeat = false) {
    SDL_Event e = {};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
SDL_Event Text(const char* utf8) {
    SDL_Event e = {};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}
}  // namespace

// A key's text is what the layout typed with its last press: SDL reports it as a text event just
// after the key goes down. Auto-repeats are no new press, a key with no text event typed nothing,
// and a key's own character is the layout's for its position (SDL's US keymap here).
TEST(InputKeyText, EachPressKeepsTheTextSdlTypedWithIt) {
    InputSystem* system = InputSystem_Create();
    ASSERT_NE(system, nullptr);
    InputDevice* keyboard = InputSystem_OpenKeyboard(system);
    ASSERT_NE(keyboard, nullptr);
    auto push = [](SDL_Event e) { ASSERT_GE(SDL_PushEvent(&e), 0); };
    uint8_t keys[256];

    push(Key(SDL_SCANCODE_Y, true));
    push(Text("z"));  // a German keyboard
    push(Key(SDL_SCANCODE_Y, true, true));
    push(Text("x"));  // a repeat's text belongs to no press
    push(Key(SDL_SCANCODE_Y, false));
    push(Key(SDL_SCANCODE_SEMICOLON, true));
    push(Text("\xc3\xb6"));  // ö
    push(Key(SDL_SCANCODE_SEMICOLON, false));
    push(Key(SDL_SCANCODE_A, true));  // with Ctrl held SDL types nothing
    push(Key(SDL_SCANCODE_SPACE, true));
    push(Text(" "));  // a key the game does not read gives its text to no other
    push(Key(SDL_SCANCODE_A, false));
    push(Key(SDL_SCANCODE_SPACE, false));
    InputDevice_ReadKeyboard(keyboard, keys);
    struct Row {
        const char* key;
        uint8_t code;
        int own, typed;
    } rows[] = {
        {"Y", DIK_Y, 'y', 'z'},
        {";", DIK_SEMICOLON, ';', KEY_TEXT_FOREIGN},
        {"A", DIK_A, 'a', KEY_TEXT_NONE},
        {"1", DIK_1, '1', KEY_TEXT_NONE},  // never pressed
        {"Escape", DIK_ESCAPE, KEY_TEXT_NONE, KEY_TEXT_NONE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        const KeyText t = InputDevice_KeyText(keyboard, r.code);
        EXPECT_EQ(t.own, r.own);
        EXPECT_EQ(t.typed, r.typed);
    }

    // A new press types anew: without its text it typed nothing.
    push(Key(SDL_SCANCODE_Y, true));
    push(Key(SDL_SCANCODE_Y, false));
    EXPECT_EQ(InputDevice_KeyText(keyboard, DIK_Y).typed, KEY_TEXT_NONE);
    InputDevice_ReadKeyboard(keyboard, keys);
    InputSystem_Release(system);
}

// The game reads its devices once a frame. A key, mouse button or stick button that went down and
// up between two reads is seen once: down in the next read, up in the one after; every further
// change waits for a read of its own, so each press is an edge. The keyboard and the mouse come
// from SDL's events, the stick from SDL's virtual joystick.
TEST(InputLatch, EveryPressBetweenTwoReadsIsSeenOnce) {
    InputSystem* system = InputSystem_Create();
    ASSERT_NE(system, nullptr);
    InputDevice* keyboard = InputSystem_OpenKeyboard(system);
    InputDevice* mouse = InputSystem_OpenMouse(system);
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(mouse, nullptr);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 3, 4, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    JoystickGuid guid;
    const SDL_JoystickGUID g = SDL_JoystickGetDeviceGUID(index);
    std::memcpy(guid.bytes, g.data, sizeof guid.bytes);
    InputDevice* stick = InputSystem_OpenJoystick(system, guid);
    ASSERT_NE(stick, nullptr);
    SDL_Joystick* virtualStick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(virtualStick, nullptr);

    auto push = [](SDL_Event e) { ASSERT_GE(SDL_PushEvent(&e), 0); };
    struct Source {
        const char* name;
        std::function<void(bool)> set;
        std::function<bool()> read;
    } sources[] = {
        {"key",
         [&](bool down) { push(Key(SDL_SCANCODE_A, down)); },
         [&] {
             uint8_t keys[256];
             EXPECT_TRUE(InputDevice_ReadKeyboard(keyboard, keys));
             return keys[DIK_A] == 0x80;
         }},
        {"mouse button",
         [&](bool down) { push(Button(SDL_BUTTON_LEFT, down)); },
         [&] {
             DIMOUSESTATE m;
             EXPECT_TRUE(InputDevice_ReadMouse(mouse, &m));
             return m.rgbButtons[0] == 0x80;
         }},
        {"stick button",
         [&](bool down) {
             SDL_JoystickSetVirtualButton(virtualStick, 2, down ? SDL_PRESSED : SDL_RELEASED);
             SDL_JoystickUpdate();  // SDL takes the change in, as any pump of its events would
         },
         [&] {
             DIJOYSTATE j;
             EXPECT_TRUE(InputDevice_PollJoystick(stick, &j));
             return j.rgbButtons[2] == 0x80;
         }},
    };
    struct Case {
        const char* what;
        std::vector<bool> changes;  // what happens between the first two reads
        std::vector<bool> reads;    // what the reads then show
    } cases[] = {
        {"pressed and released", {true, false}, {true, false}},
        {"pressed and held", {true}, {true, true}},
        {"nothing", {}, {false, false}},
        {"pressed twice", {true, false, true, false}, {true, false, true, false, false}},
        {"pressed three times: the third is dropped", {true, false, true, false, true, false},
         {true, false, true, false, false}},
        {"pressed twice and held", {true, false, true}, {true, false, true, true}},
    };
    for (const Source& s : sources) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.what);
            ASSERT_FALSE(s.read()) << "up before the case";
            for (bool down : c.changes) s.set(down);
            for (size_t r = 0; r < c.reads.size(); ++r) EXPECT_EQ(s.read(), c.reads[r]) << "read " << r;
            s.set(false);
            s.read();
            s.read();
        }
    }

    // A held key let go and pressed again before the next read shows the release first.
    push(Key(SDL_SCANCODE_B, true));
    uint8_t keys[256];
    InputDevice_ReadKeyboard(keyboard, keys);
    ASSERT_EQ(keys[DIK_B], 0x80);
    push(Key(SDL_SCANCODE_B, false));
    push(Key(SDL_SCANCODE_B, true));
    InputDevice_ReadKeyboard(keyboard, keys);
    EXPECT_EQ(keys[DIK_B], 0);
    InputDevice_ReadKeyboard(keyboard, keys);
    EXPECT_EQ(keys[DIK_B], 0x80);
    push(Key(SDL_SCANCODE_B, false));
    InputDevice_ReadKeyboard(keyboard, keys);

    // Two keys tapped between the same two reads are both down in the first and up in the next;
    // keys the game never reads stay out.
    for (SDL_Scancode k : {SDL_SCANCODE_N, SDL_SCANCODE_E, SDL_SCANCODE_SPACE}) {
        push(Key(k, true));
        push(Key(k, false));
    }
    InputDevice_ReadKeyboard(keyboard, keys);
    for (int k = 0; k < 256; ++k) EXPECT_EQ(keys[k], (k == DIK_N || k == DIK_E) ? 0x80 : 0) << k;
    InputDevice_ReadKeyboard(keyboard, keys);
    for (int k = 0; k < 256; ++k) EXPECT_EQ(keys[k], 0) << k;

    SDL_JoystickDetachVirtual(index);
    InputSystem_Release(system);
}
