#include "shell/input.h"

#include <cstring>

IDirectInput* g_directInput = nullptr;
IDirectInputDevice* g_keyboardDevice = nullptr;
IDirectInputDevice* g_mouseDevice = nullptr;
IDirectInputDevice2* g_joystickDevice = nullptr;
int g_joystickAcquired = 0;
JoystickGuid g_joystickGuid = {};
char g_joystickName[260] = {};
int g_joystickPresent = 0;

uint8_t g_keyState[256] = {};
DIMOUSESTATE g_mouseState = {};
DIJOYSTATE g_joystickState = {};

int Input_Init() {
    if (!g_directInput) g_directInput = InputSystem_Create();
    return g_directInput ? 1 : 0;
}

namespace {
// Keys seen down by a read since the frame step last took its key edges.
uint8_t s_downThisFrame[256];
}  // namespace

int Input_InitKeyboard() {
    std::memset(s_downThisFrame, 0, sizeof(s_downThisFrame));
    g_keyboardDevice = InputSystem_OpenKeyboard(g_directInput);
    return g_keyboardDevice ? 1 : 0;
}

int Input_InitMouse() {
    g_mouseDevice = InputSystem_OpenMouse(g_directInput);
    return g_mouseDevice ? 1 : 0;
}

bool Input_EnumJoystickCallback(const JoystickInfo& info, void*) {
    g_joystickGuid = info.guid;
    std::strncpy(g_joystickName, info.name, sizeof(g_joystickName) - 1);
    g_joystickName[sizeof(g_joystickName) - 1] = '\0';
    return false;  // the first joystick found is the one used
}

int Input_InitJoystick(int xMin, int xMax, int yMin, int yMax, int zMin, int zMax, int rxMin, int rxMax,
                       int ryMin, int ryMax, int rzMin, int rzMax) {
    if (!g_directInput) return 0;
    InputSystem_EnumJoysticks(g_directInput, Input_EnumJoystickCallback, nullptr);
    g_joystickDevice = InputSystem_OpenJoystick(g_directInput, g_joystickGuid);
    if (!g_joystickDevice) return 0;
    const int ranges[JOYAXIS_COUNT][2] = {{xMin, xMax},   {yMin, yMax},   {zMin, zMax},
                                          {rxMin, rxMax}, {ryMin, ryMax}, {rzMin, rzMax}};
    for (int a = 0; a < JOYAXIS_COUNT; ++a)
        InputDevice_SetAxisRange(g_joystickDevice, static_cast<JoystickAxis>(a), ranges[a][0], ranges[a][1]);
    g_joystickAcquired = 1;
    return 1;
}

int Input_PollJoystick() {
    if (!g_joystickAcquired) return 0;
    if (!g_joystickDevice || !InputDevice_PollJoystick(g_joystickDevice, &g_joystickState)) {
        // An unplugged stick must not leave its last deflection or held buttons steering the craft.
        g_joystickState = DIJOYSTATE{};
        return 0;
    }
    return 1;
}

int Input_ReadMouse() {
    if (!g_mouseDevice) {
        g_mouseState = DIMOUSESTATE{};
        return 0;
    }
    return InputDevice_ReadMouse(g_mouseDevice, &g_mouseState) ? 1 : 0;
}

int Input_ReadKeyboard() {
    if (!g_keyboardDevice) {
        std::memset(g_keyState, 0, sizeof(g_keyState));
        return 0;
    }
    if (!InputDevice_ReadKeyboard(g_keyboardDevice, g_keyState)) return 0;
    for (int i = 0; i < 256; ++i) {
        if (g_keyState[i] & 0x80)
            s_downThisFrame[i] = g_keyState[i];
        else if (s_downThisFrame[i])
            g_keyState[i] = s_downThisFrame[i];
    }
    return 1;
}

void Input_KeyEdgesTaken() { std::memset(s_downThisFrame, 0, sizeof(s_downThisFrame)); }

KeyText Input_KeyText(uint8_t scanCode) {
    if (!g_keyboardDevice) return KeyText{KEY_TEXT_NONE, KEY_TEXT_NONE};
    return InputDevice_KeyText(g_keyboardDevice, scanCode);
}

namespace {
// A letter folded to small (Caps Lock makes no capitals), a digit, else 0.
char letterOrDigit(int c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c);
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    if (c >= '0' && c <= '9') return static_cast<char>(c);
    return 0;
}
}  // namespace

char Input_TypedChar(const KeyText& key, bool shift) {
    // No text (Ctrl held, or text input off): the key's own character.
    if (key.typed == KEY_TEXT_NONE) return letterOrDigit(key.own);
    if (const char c = letterOrDigit(key.typed)) return c;
    // Shift with a digit key writes the digit, whatever the layout puts on it with Shift ('!' on
    // a US keyboard, '§' on a German one). Anything else is outside the alphabet: ö, é, & ...
    if (shift && key.own >= '0' && key.own <= '9') return static_cast<char>(key.own);
    return 0;
}

void Input_Shutdown() {
    if (!g_directInput) return;
    // Releasing the service closes its devices; forget them so no later read touches them.
    InputSystem_Release(g_directInput);
    g_directInput = nullptr;
    g_keyboardDevice = nullptr;
    std::memset(s_downThisFrame, 0, sizeof(s_downThisFrame));
    g_mouseDevice = nullptr;
    g_joystickDevice = nullptr;
    g_joystickAcquired = 0;
}
