#include "platform/input.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct KeyPair {
    SDL_Scancode sdl;
    uint8_t code;
};

// Every key the game reads. Caps Lock is read as a plain held key.
constexpr KeyPair kKeys[] = {
    {SDL_SCANCODE_ESCAPE, DIK_ESCAPE},       {SDL_SCANCODE_RETURN, DIK_RETURN},
    {SDL_SCANCODE_UP, DIK_UP},               {SDL_SCANCODE_DOWN, DIK_DOWN},
    {SDL_SCANCODE_LEFT, DIK_LEFT},           {SDL_SCANCODE_RIGHT, DIK_RIGHT},
    {SDL_SCANCODE_F1, DIK_F1},               {SDL_SCANCODE_F2, DIK_F2},
    {SDL_SCANCODE_F3, DIK_F3},               {SDL_SCANCODE_F4, DIK_F4},
    {SDL_SCANCODE_F5, DIK_F5},               {SDL_SCANCODE_A, DIK_A},
    {SDL_SCANCODE_B, DIK_B},                 {SDL_SCANCODE_C, DIK_C},
    {SDL_SCANCODE_D, DIK_D},                 {SDL_SCANCODE_E, DIK_E},
    {SDL_SCANCODE_F, DIK_F},                 {SDL_SCANCODE_G, DIK_G},
    {SDL_SCANCODE_H, DIK_H},                 {SDL_SCANCODE_I, DIK_I},
    {SDL_SCANCODE_J, DIK_J},                 {SDL_SCANCODE_K, DIK_K},
    {SDL_SCANCODE_L, DIK_L},                 {SDL_SCANCODE_M, DIK_M},
    {SDL_SCANCODE_N, DIK_N},                 {SDL_SCANCODE_O, DIK_O},
    {SDL_SCANCODE_P, DIK_P},                 {SDL_SCANCODE_Q, DIK_Q},
    {SDL_SCANCODE_R, DIK_R},                 {SDL_SCANCODE_S, DIK_S},
    {SDL_SCANCODE_T, DIK_T},                 {SDL_SCANCODE_U, DIK_U},
    {SDL_SCANCODE_V, DIK_V},                 {SDL_SCANCODE_W, DIK_W},
    {SDL_SCANCODE_X, DIK_X},                 {SDL_SCANCODE_Y, DIK_Y},
    {SDL_SCANCODE_Z, DIK_Z},                 {SDL_SCANCODE_0, DIK_0},
    {SDL_SCANCODE_1, DIK_1},                 {SDL_SCANCODE_2, DIK_2},
    {SDL_SCANCODE_3, DIK_3},                 {SDL_SCANCODE_4, DIK_4},
    {SDL_SCANCODE_5, DIK_5},                 {SDL_SCANCODE_6, DIK_6},
    {SDL_SCANCODE_7, DIK_7},                 {SDL_SCANCODE_8, DIK_8},
    {SDL_SCANCODE_9, DIK_9},                 {SDL_SCANCODE_LSHIFT, DIK_LSHIFT},
    {SDL_SCANCODE_RSHIFT, DIK_RSHIFT},       {SDL_SCANCODE_LCTRL, DIK_LCONTROL},
    {SDL_SCANCODE_RCTRL, DIK_RCONTROL},      {SDL_SCANCODE_CAPSLOCK, DIK_CAPITAL},
    {SDL_SCANCODE_HOME, DIK_HOME},           {SDL_SCANCODE_END, DIK_END},
    {SDL_SCANCODE_PAGEUP, DIK_PRIOR},        {SDL_SCANCODE_PAGEDOWN, DIK_NEXT},
    {SDL_SCANCODE_INSERT, DIK_INSERT},       {SDL_SCANCODE_DELETE, DIK_DELETE},
    {SDL_SCANCODE_BACKSPACE, DIK_BACK},      {SDL_SCANCODE_LEFTBRACKET, DIK_LBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, DIK_RBRACKET}, {SDL_SCANCODE_EQUALS, DIK_EQUALS},
    {SDL_SCANCODE_MINUS, DIK_MINUS},
};

// Mouse motion and buttons as SDL's events report them, gathered between reads. The event watch
// may run on whichever thread pushes an event, hence the lock.
struct MouseGather {
    std::mutex lock;
    long dx = 0, dy = 0, wheel = 0;
    bool buttons[3] = {};
    bool focused = true;

    void Drop() {
        dx = dy = wheel = 0;
        std::fill(std::begin(buttons), std::end(buttons), false);
    }
};
MouseGather g_mouse;

// Injected states of the test seam.
bool g_inject = false;
bool g_failStart = false;
uint8_t g_injectedKeys[256] = {};
bool g_injectedStick = false;
int16_t g_injectedAxes[JOYAXIS_COUNT] = {};
bool g_injectedButtons[32] = {};
constexpr JoystickGuid kInjectedGuid = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};

enum class DeviceKind { Keyboard, Mouse, Joystick };

int MouseButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void GatherMotion(int dx, int dy) {
    std::lock_guard<std::mutex> hold(g_mouse.lock);
    if (!g_mouse.focused) return;
    g_mouse.dx += dx;
    g_mouse.dy += dy;
}

void GatherButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    std::lock_guard<std::mutex> hold(g_mouse.lock);
    if (!g_mouse.focused) return;
    g_mouse.buttons[button] = down;
}

void GatherFocus(bool focused) {
    std::lock_guard<std::mutex> hold(g_mouse.lock);
    g_mouse.focused = focused;
    g_mouse.Drop();  // nothing gathered across a focus change counts
}

int SDLCALL WatchEvents(void*, SDL_Event* e) {
    switch (e->type) {
        case SDL_MOUSEMOTION:
            GatherMotion(e->motion.xrel, e->motion.yrel);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            GatherButton(MouseButtonIndex(e->button.button), e->type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            std::lock_guard<std::mutex> hold(g_mouse.lock);
            if (g_mouse.focused) {
                int y = e->wheel.y;
                if (e->wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
                g_mouse.wheel += y;
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e->window.event == SDL_WINDOWEVENT_FOCUS_LOST) GatherFocus(false);
            if (e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED) GatherFocus(true);
            break;
        default:
            break;
    }
    return 1;
}

// A raw SDL axis value (-32768..32767) spread linearly over minimum..maximum; the centre of a
// symmetric range reads 0.
int32_t ScaleAxis(int raw, int minimum, int maximum) {
    const int64_t span = static_cast<int64_t>(maximum) - minimum;
    return static_cast<int32_t>(minimum + ((static_cast<int64_t>(raw) + 32768) * span + 32767) / 65535);
}

}  // namespace

struct InputDevice {
    DeviceKind kind;
    SDL_Joystick* joystick = nullptr;
    int range[JOYAXIS_COUNT][2];
};

struct InputSystem {
    bool injected = false;
    bool events = false;
    bool video = false;
    bool joysticks = false;
    bool relativeMouse = false;
    std::vector<std::unique_ptr<InputDevice>> devices;

    InputDevice* Add(DeviceKind kind, SDL_Joystick* joystick = nullptr) {
        auto device = std::make_unique<InputDevice>();
        device->kind = kind;
        device->joystick = joystick;
        for (auto& r : device->range) {
            r[0] = -256;
            r[1] = 256;
        }
        devices.push_back(std::move(device));
        return devices.back().get();
    }

    bool NeedVideo() {
        if (injected) return true;
        if (!video) video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        return video;
    }
};

uint8_t Input_ScanCodeFromSdl(int sdlScancode) {
    for (const KeyPair& k : kKeys)
        if (k.sdl == sdlScancode) return k.code;
    return 0;
}

InputSystem* InputSystem_Create() {
    if (g_failStart) {
        g_failStart = false;
        return nullptr;
    }
    auto system = std::make_unique<InputSystem>();
    system->injected = g_inject;
    if (!system->injected) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return nullptr;
        system->events = true;
        // A stick is optional: without SDL's joystick subsystem the game simply finds none.
        system->joysticks = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
        SDL_AddEventWatch(WatchEvents, nullptr);
    }
    {
        std::lock_guard<std::mutex> hold(g_mouse.lock);
        g_mouse.Drop();
        g_mouse.focused = true;
    }
    return system.release();
}

void InputSystem_Release(InputSystem* system) {
    if (!system) return;
    for (auto& d : system->devices)
        if (d->joystick) SDL_JoystickClose(d->joystick);
    system->devices.clear();
    if (system->relativeMouse) SDL_SetRelativeMouseMode(SDL_FALSE);
    if (system->events) SDL_DelEventWatch(WatchEvents, nullptr);
    if (system->joysticks) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    if (system->video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (system->events) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    delete system;
}

InputDevice* InputSystem_OpenKeyboard(InputSystem* system) {
    if (!system || !system->NeedVideo()) return nullptr;
    return system->Add(DeviceKind::Keyboard);
}

InputDevice* InputSystem_OpenMouse(InputSystem* system) {
    if (!system || !system->NeedVideo()) return nullptr;
    if (!system->injected) {
        // Where the video driver has no relative mode the motion still arrives, only bounded
        // by the screen's edges.
        system->relativeMouse = SDL_SetRelativeMouseMode(SDL_TRUE) == 0;
    }
    std::lock_guard<std::mutex> hold(g_mouse.lock);
    g_mouse.Drop();
    return system->Add(DeviceKind::Mouse);
}

void InputSystem_EnumJoysticks(InputSystem* system, JoystickEnumCallback callback, void* context) {
    if (!system || !callback) return;
    if (system->injected) {
        if (g_injectedStick) callback(JoystickInfo{kInjectedGuid, "Test Stick"}, context);
        return;
    }
    if (!system->joysticks) return;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        JoystickInfo info;
        const SDL_JoystickGUID guid = SDL_JoystickGetDeviceGUID(i);
        static_assert(sizeof(guid.data) == sizeof(info.guid.bytes), "GUIDs are 16 bytes");
        std::memcpy(info.guid.bytes, guid.data, sizeof(info.guid.bytes));
        const char* name = SDL_JoystickNameForIndex(i);
        info.name = name ? name : "";
        if (!callback(info, context)) return;
    }
}

InputDevice* InputSystem_OpenJoystick(InputSystem* system, const JoystickGuid& guid) {
    if (!system) return nullptr;
    static constexpr JoystickGuid kNone = {};
    if (std::memcmp(guid.bytes, kNone.bytes, sizeof(guid.bytes)) == 0) return nullptr;
    if (system->injected) {
        if (!g_injectedStick || std::memcmp(guid.bytes, kInjectedGuid.bytes, sizeof(guid.bytes)) != 0)
            return nullptr;
        return system->Add(DeviceKind::Joystick);
    }
    if (!system->joysticks) return nullptr;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        const SDL_JoystickGUID g = SDL_JoystickGetDeviceGUID(i);
        if (std::memcmp(g.data, guid.bytes, sizeof(guid.bytes)) != 0) continue;
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        return joystick ? system->Add(DeviceKind::Joystick, joystick) : nullptr;
    }
    return nullptr;
}

void InputDevice_SetAxisRange(InputDevice* joystick, JoystickAxis axis, int minimum, int maximum) {
    if (!joystick || axis < 0 || axis >= JOYAXIS_COUNT) return;
    joystick->range[axis][0] = minimum;
    joystick->range[axis][1] = maximum;
}

bool InputDevice_ReadKeyboard(InputDevice* keyboard, uint8_t keys[256]) {
    if (!keyboard || keyboard->kind != DeviceKind::Keyboard) return false;
    if (g_inject) {
        std::memcpy(keys, g_injectedKeys, 256);
        return true;
    }
    SDL_PumpEvents();
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    std::memset(keys, 0, 256);
    for (const KeyPair& k : kKeys)
        if (k.sdl < count && state[k.sdl]) keys[k.code] = 0x80;
    return true;
}

bool InputDevice_ReadMouse(InputDevice* mouse, DIMOUSESTATE* state) {
    if (!mouse || mouse->kind != DeviceKind::Mouse) return false;
    if (!g_inject) SDL_PumpEvents();
    std::lock_guard<std::mutex> hold(g_mouse.lock);
    *state = DIMOUSESTATE{};
    if (g_mouse.focused) {
        state->lX = static_cast<int32_t>(std::clamp<long>(g_mouse.dx, INT32_MIN, INT32_MAX));
        state->lY = static_cast<int32_t>(std::clamp<long>(g_mouse.dy, INT32_MIN, INT32_MAX));
        state->lZ = static_cast<int32_t>(std::clamp<long>(g_mouse.wheel * 120, INT32_MIN, INT32_MAX));
        for (int b = 0; b < 3; ++b) state->rgbButtons[b] = g_mouse.buttons[b] ? 0x80 : 0;
    }
    g_mouse.dx = g_mouse.dy = g_mouse.wheel = 0;
    return true;
}

bool InputDevice_PollJoystick(InputDevice* joystick, DIJOYSTATE* state) {
    if (!joystick || joystick->kind != DeviceKind::Joystick) return false;
    *state = DIJOYSTATE{};
    // The record's axes as the stick's raw axes: X and Y, then the twist, which SDL numbers third.
    constexpr JoystickAxis kRecordAxis[] = {JOYAXIS_X, JOYAXIS_Y, JOYAXIS_RZ};
    int32_t* fields[JOYAXIS_COUNT] = {&state->lX, &state->lY, &state->lZ, &state->lRx, &state->lRy, &state->lRz};
    if (!joystick->joystick) {  // the injected stick
        if (!g_injectedStick) return false;
        for (JoystickAxis a : kRecordAxis)
            *fields[a] = ScaleAxis(g_injectedAxes[a], joystick->range[a][0], joystick->range[a][1]);
        for (int b = 0; b < 32; ++b) state->rgbButtons[b] = g_injectedButtons[b] ? 0x80 : 0;
        return true;
    }
    SDL_JoystickUpdate();
    SDL_Joystick* j = joystick->joystick;
    if (!SDL_JoystickGetAttached(j)) return false;
    const int axes = SDL_JoystickNumAxes(j);
    for (int i = 0; i < 3 && i < axes; ++i) {
        const JoystickAxis a = kRecordAxis[i];
        *fields[a] = ScaleAxis(SDL_JoystickGetAxis(j, i), joystick->range[a][0], joystick->range[a][1]);
    }
    const int buttons = std::min(SDL_JoystickNumButtons(j), 32);
    for (int b = 0; b < buttons; ++b) state->rgbButtons[b] = SDL_JoystickGetButton(j, b) ? 0x80 : 0;
    return true;
}

void InputTest_SetInjection(bool on) {
    g_inject = on;
    if (!on) {
        std::memset(g_injectedKeys, 0, sizeof(g_injectedKeys));
        g_injectedStick = false;
    }
}

void InputTest_FailStart(bool fail) { g_failStart = fail; }

void InputTest_SetKey(uint8_t scanCode, bool down) { g_injectedKeys[scanCode] = down ? 0x80 : 0; }

void InputTest_ClearKeys() { std::memset(g_injectedKeys, 0, sizeof(g_injectedKeys)); }

void InputTest_MoveMouse(int dx, int dy) { GatherMotion(dx, dy); }

void InputTest_SetMouseButton(int button, bool down) { GatherButton(button, down); }

void InputTest_SetFocus(bool focused) { GatherFocus(focused); }

void InputTest_AttachJoystick(bool attached) {
    g_injectedStick = attached;
    if (attached) {
        std::fill(std::begin(g_injectedAxes), std::end(g_injectedAxes), int16_t{0});
        std::fill(std::begin(g_injectedButtons), std::end(g_injectedButtons), false);
    }
}

void InputTest_SetJoystickAxis(JoystickAxis axis, int16_t raw) {
    if (axis >= 0 && axis < JOYAXIS_COUNT) g_injectedAxes[axis] = raw;
}

void InputTest_SetJoystickButton(int button, bool down) {
    if (button >= 0 && button < 32) g_injectedButtons[button] = down;
}
