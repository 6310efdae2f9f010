#include "platform/input.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iterator>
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
    {SDL_SCANCODE_MINUS, DIK_MINUS},         {SDL_SCANCODE_SEMICOLON, DIK_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, DIK_APOSTROPHE}, {SDL_SCANCODE_GRAVE, DIK_GRAVE},
    {SDL_SCANCODE_BACKSLASH, DIK_BACKSLASH}, {SDL_SCANCODE_COMMA, DIK_COMMA},
    {SDL_SCANCODE_PERIOD, DIK_PERIOD},       {SDL_SCANCODE_SLASH, DIK_SLASH},
    {SDL_SCANCODE_NONUSBACKSLASH, DIK_OEM_102},
};

// A key or button as the game's reads see it. The game looks at its devices once a frame, so a
// press that began and ended between two reads would never be seen. A change is kept until a read
// has shown it: a press shows as down in the next read and, if it was already released, as up in
// the read after; a release and a new press between two reads show as up and then down, so every
// press is an edge of its own.
class Latch {
public:
    // The device reports the state; a report of the state it already has changes nothing.
    void Set(bool down) {
        if (down == down_) return;
        down_ = down;
        // A key hammered faster than the reads drops whole presses rather than falling ever
        // further behind: at most two presses wait to be shown.
        if (++unshown_ > kMaxUnshown) unshown_ -= 2;
    }
    // What this read shows: the oldest change not shown yet, else the state as it stands.
    bool Read() {
        if (unshown_ > 0) {
            shown_ = !shown_;
            --unshown_;
        }
        return shown_;
    }
    void Reset() { *this = Latch{}; }
    // As the device last reported it, shown or not.
    bool Down() const { return down_; }

private:
    static constexpr int kMaxUnshown = 4;
    bool down_ = false;   // as the device last reported it
    bool shown_ = false;  // as the last read showed it
    int unshown_ = 0;     // changes since; flipping shown_ that many times gives down_
};

template <size_t N>
void ResetAll(Latch (&latches)[N]) {
    for (Latch& l : latches) l.Reset();
}

constexpr SDL_JoystickID kNoStick = -1;

// What SDL's events report between reads: keys, mouse motion and buttons, and the buttons of the
// opened joystick. The event watch may run on whichever thread pushes an event, hence the lock.
struct Gathered {
    std::mutex lock;
    Latch keys[256];
    // What each key's last press typed (KEY_TEXT_NONE, KEY_TEXT_FOREIGN or the character), and
    // the key whose press is waiting for its text: SDL reports a key's text just after the key.
    int keyText[256] = {};
    uint8_t awaitingText = 0;
    long dx = 0, dy = 0, wheel = 0;
    Latch mouseButtons[3];
    bool focused = true;
    // The joystick whose buttons are watched (the game opens one), by SDL's instance id; a game
    // controller's events number its buttons in SDL's controller order, a plain stick's raw.
    SDL_JoystickID stick = kNoStick;
    bool stickIsController = false;
    Latch stickButtons[32];

    void DropMouse() {
        dx = dy = wheel = 0;
        ResetAll(mouseButtons);
    }
    void DropKeys() {
        ResetAll(keys);
        std::fill(std::begin(keyText), std::end(keyText), KEY_TEXT_NONE);
        awaitingText = 0;
    }
};
Gathered g_in;

bool Printable(int c) { return c >= 0x20 && c < 0x7F; }

// The text of an injected key press: plain and shifted per scan code.
struct Layout {
    int plain[256] = {};
    int shifted[256] = {};

    explicit Layout(const KeyLayoutRow* rows, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            plain[rows[i].scanCode] = rows[i].plain;
            shifted[rows[i].scanCode] = rows[i].shifted;
        }
    }
};

constexpr KeyLayoutRow kUsLayout[] = {
    {DIK_1, '1', '!'},          {DIK_2, '2', '@'},         {DIK_3, '3', '#'},      {DIK_4, '4', '$'},
    {DIK_5, '5', '%'},          {DIK_6, '6', '^'},         {DIK_7, '7', '&'},      {DIK_8, '8', '*'},
    {DIK_9, '9', '('},          {DIK_0, '0', ')'},         {DIK_MINUS, '-', '_'},  {DIK_EQUALS, '=', '+'},
    {DIK_Q, 'q', 'Q'},          {DIK_W, 'w', 'W'},         {DIK_E, 'e', 'E'},      {DIK_R, 'r', 'R'},
    {DIK_T, 't', 'T'},          {DIK_Y, 'y', 'Y'},         {DIK_U, 'u', 'U'},      {DIK_I, 'i', 'I'},
    {DIK_O, 'o', 'O'},          {DIK_P, 'p', 'P'},         {DIK_LBRACKET, '[', '{'}, {DIK_RBRACKET, ']', '}'},
    {DIK_A, 'a', 'A'},          {DIK_S, 's', 'S'},         {DIK_D, 'd', 'D'},      {DIK_F, 'f', 'F'},
    {DIK_G, 'g', 'G'},          {DIK_H, 'h', 'H'},         {DIK_J, 'j', 'J'},      {DIK_K, 'k', 'K'},
    {DIK_L, 'l', 'L'},          {DIK_SEMICOLON, ';', ':'}, {DIK_APOSTROPHE, '\'', '"'}, {DIK_GRAVE, '`', '~'},
    {DIK_BACKSLASH, '\\', '|'}, {DIK_Z, 'z', 'Z'},         {DIK_X, 'x', 'X'},      {DIK_C, 'c', 'C'},
    {DIK_V, 'v', 'V'},          {DIK_B, 'b', 'B'},         {DIK_N, 'n', 'N'},      {DIK_M, 'm', 'M'},
    {DIK_COMMA, ',', '<'},      {DIK_PERIOD, '.', '>'},    {DIK_SLASH, '/', '?'},  {DIK_OEM_102, '\\', '|'},
};

// Injected states of the test seam.
bool g_inject = false;
Layout g_layout(kUsLayout, std::size(kUsLayout));
bool g_failStart = false;
bool g_injectedStick = false;
int16_t g_injectedAxes[JOYAXIS_COUNT] = {};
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

// A key event; code 0 for a key the game never reads. A key going down (not by auto-repeat) is a
// new press, which has typed nothing until its text comes.
void GatherKey(uint8_t code, bool down, bool repeat) {
    std::lock_guard<std::mutex> hold(g_in.lock);
    if (down) {
        g_in.awaitingText = repeat ? 0 : code;
        if (code && !repeat) g_in.keyText[code] = KEY_TEXT_NONE;
    }
    if (code) g_in.keys[code].Set(down);
}

// Text typed: it belongs to the press that came just before it, if any still waits. Text after
// an auto-repeat, or from an input method without a key of ours, belongs to no press.
void GatherText(const char* utf8) {
    std::lock_guard<std::mutex> hold(g_in.lock);
    if (!g_in.awaitingText) return;
    int& text = g_in.keyText[g_in.awaitingText];
    const unsigned char first = static_cast<unsigned char>(utf8[0]);
    if (first == 0)
        text = KEY_TEXT_NONE;
    else if (Printable(first) && utf8[1] == '\0')
        text = first;
    else
        text = KEY_TEXT_FOREIGN;
    g_in.awaitingText = 0;
}

void GatherMotion(int dx, int dy) {
    std::lock_guard<std::mutex> hold(g_in.lock);
    if (!g_in.focused) return;
    g_in.dx += dx;
    g_in.dy += dy;
}

void GatherButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    std::lock_guard<std::mutex> hold(g_in.lock);
    if (!g_in.focused) return;
    g_in.mouseButtons[button].Set(down);
}

void GatherFocus(bool focused) {
    std::lock_guard<std::mutex> hold(g_in.lock);
    g_in.focused = focused;
    g_in.DropMouse();  // nothing gathered across a focus change counts
}

void GatherStickButton(SDL_JoystickID which, bool controller, int button, bool down) {
    if (button < 0 || button >= 32) return;
    std::lock_guard<std::mutex> hold(g_in.lock);
    if (which != g_in.stick || controller != g_in.stickIsController) return;
    g_in.stickButtons[button].Set(down);
}

int SDLCALL WatchEvents(void*, SDL_Event* e) {
    switch (e->type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            GatherKey(Input_ScanCodeFromSdl(e->key.keysym.scancode), e->type == SDL_KEYDOWN, e->key.repeat != 0);
            break;
        case SDL_TEXTINPUT:
            GatherText(e->text.text);
            break;
        case SDL_MOUSEMOTION:
            GatherMotion(e->motion.xrel, e->motion.yrel);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            GatherButton(MouseButtonIndex(e->button.button), e->type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            std::lock_guard<std::mutex> hold(g_in.lock);
            if (g_in.focused) {
                int y = e->wheel.y;
                if (e->wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
                g_in.wheel += y;
            }
            break;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            GatherStickButton(e->jbutton.which, false, e->jbutton.button, e->type == SDL_JOYBUTTONDOWN);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            GatherStickButton(e->cbutton.which, true, e->cbutton.button, e->type == SDL_CONTROLLERBUTTONDOWN);
            break;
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
    SDL_Joystick* joystick = nullptr;          // null for the injected stick
    SDL_GameController* controller = nullptr;  // set when SDL knows the stick as a game controller
    int range[JOYAXIS_COUNT][2];
};

struct InputSystem {
    bool injected = false;
    bool events = false;
    bool video = false;
    bool controllers = false;
    bool relativeMouse = false;
    std::vector<std::unique_ptr<InputDevice>> devices;

    InputDevice* Add(DeviceKind kind) {
        auto device = std::make_unique<InputDevice>();
        device->kind = kind;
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

namespace {

// From now on the buttons of this stick are the ones watched; none are down yet.
void WatchStick(SDL_JoystickID stick, bool controller) {
    std::lock_guard<std::mutex> hold(g_in.lock);
    g_in.stick = stick;
    g_in.stickIsController = controller;
    ResetAll(g_in.stickButtons);
}

void CloseStick(InputDevice& d) {
    if (!d.joystick) return;
    {
        std::lock_guard<std::mutex> hold(g_in.lock);
        if (g_in.stick == SDL_JoystickInstanceID(d.joystick)) g_in.stick = kNoStick;
    }
    if (d.controller)
        SDL_GameControllerClose(d.controller);  // closes its joystick too
    else
        SDL_JoystickClose(d.joystick);
    d.joystick = nullptr;
    d.controller = nullptr;
}

// One poll of a stick before scaling: X, Y and the twist as raw SDL values, and its buttons.
struct RawStick {
    int axes[3] = {};
    int buttonCount = 0;
    bool buttons[32] = {};
};

// A pad SDL knows as a game controller is read through its mapping, whatever its raw numbering:
// left stick X and Y, right stick X as the twist; its triggers, which rest at one end of their
// range, move nothing. Its buttons in SDL's controller order: A, B, X, Y, then the others.
void ReadController(SDL_GameController* c, RawStick& raw) {
    raw.axes[0] = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    raw.axes[1] = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    raw.axes[2] = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX);
    raw.buttonCount = std::min<int>(SDL_CONTROLLER_BUTTON_MAX, 32);
    for (int b = 0; b < raw.buttonCount; ++b)
        raw.buttons[b] = SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b)) != 0;
}

// Any other stick by its raw numbering: axes 0 and 1 as X and Y, axis 2 as the twist.
void ReadJoystick(SDL_Joystick* j, RawStick& raw) {
    const int axes = std::min(SDL_JoystickNumAxes(j), 3);
    for (int i = 0; i < axes; ++i) raw.axes[i] = SDL_JoystickGetAxis(j, i);
    raw.buttonCount = std::clamp(SDL_JoystickNumButtons(j), 0, 32);
    for (int b = 0; b < raw.buttonCount; ++b) raw.buttons[b] = SDL_JoystickGetButton(j, b) != 0;
}

}  // namespace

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
        // A stick is optional: without SDL's joystick subsystem the game simply finds none. The
        // game-controller subsystem brings the joysticks with it and SDL's pad mappings.
        system->controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        SDL_AddEventWatch(WatchEvents, nullptr);
    }
    {
        std::lock_guard<std::mutex> hold(g_in.lock);
        g_in.DropKeys();
        g_in.DropMouse();
        g_in.focused = true;
        g_in.stick = kNoStick;
    }
    return system.release();
}

void InputSystem_Release(InputSystem* system) {
    if (!system) return;
    for (auto& d : system->devices) CloseStick(*d);
    system->devices.clear();
    if (system->relativeMouse) SDL_SetRelativeMouseMode(SDL_FALSE);
    if (system->events) SDL_DelEventWatch(WatchEvents, nullptr);
    if (system->controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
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
    std::lock_guard<std::mutex> hold(g_in.lock);
    g_in.DropMouse();
    return system->Add(DeviceKind::Mouse);
}

void InputSystem_EnumJoysticks(InputSystem* system, JoystickEnumCallback callback, void* context) {
    if (!system || !callback) return;
    if (system->injected) {
        if (g_injectedStick) callback(JoystickInfo{kInjectedGuid, "Test Stick"}, context);
        return;
    }
    if (!system->controllers) return;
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
        WatchStick(kNoStick, false);
        return system->Add(DeviceKind::Joystick);
    }
    if (!system->controllers) return nullptr;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        const SDL_JoystickGUID g = SDL_JoystickGetDeviceGUID(i);
        if (std::memcmp(g.data, guid.bytes, sizeof(guid.bytes)) != 0) continue;
        SDL_GameController* controller = SDL_IsGameController(i) ? SDL_GameControllerOpen(i) : nullptr;
        SDL_Joystick* joystick = controller ? SDL_GameControllerGetJoystick(controller) : SDL_JoystickOpen(i);
        if (!joystick) return nullptr;
        InputDevice* device = system->Add(DeviceKind::Joystick);
        device->joystick = joystick;
        device->controller = controller;
        WatchStick(SDL_JoystickInstanceID(joystick), controller != nullptr);
        return device;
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
    int count = 0;
    const Uint8* sdlState = nullptr;
    if (!g_inject) {
        SDL_PumpEvents();  // the watch sees every key event on the way
        sdlState = SDL_GetKeyboardState(&count);
    }
    std::lock_guard<std::mutex> hold(g_in.lock);
    // A key SDL holds down without our having seen it go down (held since before the watch
    // began) is down as well; its release comes as an event like any other.
    if (sdlState)
        for (const KeyPair& k : kKeys)
            if (k.sdl < count && sdlState[k.sdl]) g_in.keys[k.code].Set(true);
    for (int i = 0; i < 256; ++i) keys[i] = g_in.keys[i].Read() ? 0x80 : 0;
    return true;
}

bool InputDevice_ReadMouse(InputDevice* mouse, DIMOUSESTATE* state) {
    if (!mouse || mouse->kind != DeviceKind::Mouse) return false;
    if (!g_inject) SDL_PumpEvents();
    std::lock_guard<std::mutex> hold(g_in.lock);
    *state = DIMOUSESTATE{};
    if (g_in.focused) {
        state->lX = static_cast<int32_t>(std::clamp<long>(g_in.dx, INT32_MIN, INT32_MAX));
        state->lY = static_cast<int32_t>(std::clamp<long>(g_in.dy, INT32_MIN, INT32_MAX));
        state->lZ = static_cast<int32_t>(std::clamp<long>(g_in.wheel * 120, INT32_MIN, INT32_MAX));
        for (int b = 0; b < 3; ++b) state->rgbButtons[b] = g_in.mouseButtons[b].Read() ? 0x80 : 0;
    }
    g_in.dx = g_in.dy = g_in.wheel = 0;
    return true;
}

bool InputDevice_PollJoystick(InputDevice* joystick, DIJOYSTATE* state) {
    if (!joystick || joystick->kind != DeviceKind::Joystick) return false;
    *state = DIJOYSTATE{};
    RawStick raw;
    if (!joystick->joystick) {  // the injected stick: its buttons are set on the latches directly
        if (!g_injectedStick) return false;
        raw.axes[0] = g_injectedAxes[JOYAXIS_X];
        raw.axes[1] = g_injectedAxes[JOYAXIS_Y];
        raw.axes[2] = g_injectedAxes[JOYAXIS_RZ];
    } else {
        SDL_JoystickUpdate();  // the watch sees every button event on the way
        SDL_Joystick* j = joystick->joystick;
        if (!SDL_JoystickGetAttached(j)) return false;
        if (joystick->controller)
            ReadController(joystick->controller, raw);
        else
            ReadJoystick(j, raw);
    }
    // The record's axes: X and Y, then the twist.
    constexpr JoystickAxis kRecordAxis[] = {JOYAXIS_X, JOYAXIS_Y, JOYAXIS_RZ};
    int32_t* fields[JOYAXIS_COUNT] = {&state->lX, &state->lY, &state->lZ, &state->lRx, &state->lRy, &state->lRz};
    for (int i = 0; i < 3; ++i) {
        const JoystickAxis a = kRecordAxis[i];
        *fields[a] = ScaleAxis(raw.axes[i], joystick->range[a][0], joystick->range[a][1]);
    }
    // The buttons through the watch's latches (the service's one stick is the one watched), with
    // the polled state as well, should SDL's button events have been turned off.
    std::lock_guard<std::mutex> hold(g_in.lock);
    for (int b = 0; b < raw.buttonCount; ++b) g_in.stickButtons[b].Set(raw.buttons[b]);
    for (int b = 0; b < 32; ++b) state->rgbButtons[b] = g_in.stickButtons[b].Read() ? 0x80 : 0;
    return true;
}

KeyText InputDevice_KeyText(InputDevice* keyboard, uint8_t scanCode) {
    KeyText t{KEY_TEXT_NONE, KEY_TEXT_NONE};
    if (!keyboard || keyboard->kind != DeviceKind::Keyboard) return t;
    if (g_inject) {
        if (Printable(g_layout.plain[scanCode])) t.own = g_layout.plain[scanCode];
    } else {
        for (const KeyPair& k : kKeys) {
            if (k.code != scanCode) continue;
            const SDL_Keycode own = SDL_GetKeyFromScancode(k.sdl);
            if (Printable(own)) t.own = own;
            break;
        }
    }
    std::lock_guard<std::mutex> hold(g_in.lock);
    t.typed = g_in.keyText[scanCode];
    return t;
}

void InputTest_SetInjection(bool on) {
    g_inject = on;
    if (!on) {
        InputTest_ClearKeys();
        InputTest_SetLayout(nullptr, 0);
        g_injectedStick = false;
    }
}

void InputTest_SetLayout(const KeyLayoutRow* rows, size_t count) {
    g_layout = rows ? Layout(rows, count) : Layout(kUsLayout, std::size(kUsLayout));
}

void InputTest_FailStart(bool fail) { g_failStart = fail; }

void InputTest_SetKey(uint8_t scanCode, bool down) {
    std::lock_guard<std::mutex> hold(g_in.lock);
    Latch& key = g_in.keys[scanCode];
    // A new press types what the layout gives at the Shift keys' state; none with Ctrl, as SDL
    // gives no text then.
    if (down && !key.Down()) {
        const auto held = [](uint8_t k) { return g_in.keys[k].Down(); };
        const bool shift = held(DIK_LSHIFT) || held(DIK_RSHIFT);
        g_in.keyText[scanCode] = (held(DIK_LCONTROL) || held(DIK_RCONTROL)) ? KEY_TEXT_NONE
                                 : shift                                     ? g_layout.shifted[scanCode]
                                                                             : g_layout.plain[scanCode];
    }
    key.Set(down);
}

void InputTest_ClearKeys() {
    std::lock_guard<std::mutex> hold(g_in.lock);
    g_in.DropKeys();
}

void InputTest_MoveMouse(int dx, int dy) { GatherMotion(dx, dy); }

void InputTest_SetMouseButton(int button, bool down) { GatherButton(button, down); }

void InputTest_SetFocus(bool focused) { GatherFocus(focused); }

void InputTest_AttachJoystick(bool attached) {
    g_injectedStick = attached;
    if (attached) std::fill(std::begin(g_injectedAxes), std::end(g_injectedAxes), int16_t{0});
    std::lock_guard<std::mutex> hold(g_in.lock);
    ResetAll(g_in.stickButtons);
}

void InputTest_SetJoystickAxis(JoystickAxis axis, int16_t raw) {
    if (axis >= 0 && axis < JOYAXIS_COUNT) g_injectedAxes[axis] = raw;
}

void InputTest_SetJoystickButton(int button, bool down) {
    if (button < 0 || button >= 32) return;
    std::lock_guard<std::mutex> hold(g_in.lock);
    g_in.stickButtons[button].Set(down);
}
