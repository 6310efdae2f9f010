// Keyboard, mouse and joystick on SDL2, read by polling into the plain state records the game
// keeps: a 256-byte keyboard state indexed by scan code, the mouse's motion since the last read
// with its buttons, and the first joystick's axes and buttons. Keys and buttons are latched
// between reads, so that a press shorter than the time between two reads is still seen.
#pragma once
#include <cstddef>
#include <cstdint>

// Scan codes of the keys the game reads (the PC keyboard's set 1 numbering, extended keys at
// 0x80 + code). A key's byte in the keyboard state is 0x80 while it is down, 0 while it is up.
constexpr uint8_t DIK_ESCAPE = 0x01;
constexpr uint8_t DIK_1 = 0x02;
constexpr uint8_t DIK_2 = 0x03;
constexpr uint8_t DIK_3 = 0x04;
constexpr uint8_t DIK_4 = 0x05;
constexpr uint8_t DIK_5 = 0x06;
constexpr uint8_t DIK_6 = 0x07;
constexpr uint8_t DIK_7 = 0x08;
constexpr uint8_t DIK_8 = 0x09;
constexpr uint8_t DIK_9 = 0x0A;
constexpr uint8_t DIK_0 = 0x0B;
constexpr uint8_t DIK_MINUS = 0x0C;
constexpr uint8_t DIK_EQUALS = 0x0D;
constexpr uint8_t DIK_BACK = 0x0E;
constexpr uint8_t DIK_Q = 0x10;
constexpr uint8_t DIK_W = 0x11;
constexpr uint8_t DIK_E = 0x12;
constexpr uint8_t DIK_R = 0x13;
constexpr uint8_t DIK_T = 0x14;
constexpr uint8_t DIK_Y = 0x15;
constexpr uint8_t DIK_U = 0x16;
constexpr uint8_t DIK_I = 0x17;
constexpr uint8_t DIK_O = 0x18;
constexpr uint8_t DIK_P = 0x19;
constexpr uint8_t DIK_LBRACKET = 0x1A;
constexpr uint8_t DIK_RBRACKET = 0x1B;
constexpr uint8_t DIK_RETURN = 0x1C;
constexpr uint8_t DIK_LCONTROL = 0x1D;
constexpr uint8_t DIK_A = 0x1E;
constexpr uint8_t DIK_S = 0x1F;
constexpr uint8_t DIK_D = 0x20;
constexpr uint8_t DIK_F = 0x21;
constexpr uint8_t DIK_G = 0x22;
constexpr uint8_t DIK_H = 0x23;
constexpr uint8_t DIK_J = 0x24;
constexpr uint8_t DIK_K = 0x25;
constexpr uint8_t DIK_L = 0x26;
constexpr uint8_t DIK_SEMICOLON = 0x27;
constexpr uint8_t DIK_APOSTROPHE = 0x28;
constexpr uint8_t DIK_GRAVE = 0x29;
constexpr uint8_t DIK_LSHIFT = 0x2A;
constexpr uint8_t DIK_BACKSLASH = 0x2B;
constexpr uint8_t DIK_Z = 0x2C;
constexpr uint8_t DIK_X = 0x2D;
constexpr uint8_t DIK_C = 0x2E;
constexpr uint8_t DIK_V = 0x2F;
constexpr uint8_t DIK_B = 0x30;
constexpr uint8_t DIK_N = 0x31;
constexpr uint8_t DIK_M = 0x32;
constexpr uint8_t DIK_COMMA = 0x33;
constexpr uint8_t DIK_PERIOD = 0x34;
constexpr uint8_t DIK_SLASH = 0x35;
constexpr uint8_t DIK_RSHIFT = 0x36;
constexpr uint8_t DIK_CAPITAL = 0x3A;
constexpr uint8_t DIK_F1 = 0x3B;
constexpr uint8_t DIK_F2 = 0x3C;
constexpr uint8_t DIK_F3 = 0x3D;
constexpr uint8_t DIK_F4 = 0x3E;
constexpr uint8_t DIK_F5 = 0x3F;
constexpr uint8_t DIK_OEM_102 = 0x56;  // the key between left Shift and Z on ISO keyboards
constexpr uint8_t DIK_RCONTROL = 0x9D;
constexpr uint8_t DIK_HOME = 0xC7;
constexpr uint8_t DIK_UP = 0xC8;
constexpr uint8_t DIK_PRIOR = 0xC9;  // Page Up
constexpr uint8_t DIK_LEFT = 0xCB;
constexpr uint8_t DIK_RIGHT = 0xCD;
constexpr uint8_t DIK_END = 0xCF;
constexpr uint8_t DIK_DOWN = 0xD0;
constexpr uint8_t DIK_NEXT = 0xD1;  // Page Down
constexpr uint8_t DIK_INSERT = 0xD2;
constexpr uint8_t DIK_DELETE = 0xD3;

// The scan code of an SDL scan code (SDL_Scancode value), or 0 for a key the game never reads.
uint8_t Input_ScanCodeFromSdl(int sdlScancode);

// Mouse record, 16 bytes: motion since the last read, wheel, buttons (0 left, 1 right), each
// 0x80 while held.
struct DIMOUSESTATE {
    int32_t lX;
    int32_t lY;
    int32_t lZ;
    uint8_t rgbButtons[4];
};
static_assert(sizeof(DIMOUSESTATE) == 16, "mouse record is 16 bytes");

// Joystick record, 80 bytes: axes scaled to the ranges set when the stick was opened, two
// sliders, four hats, 32 buttons (0x80 while held). Only X, Y, Rz (the twist) and the buttons
// are filled; the other axes, the sliders and the hats read 0.
struct DIJOYSTATE {
    int32_t lX;
    int32_t lY;
    int32_t lZ;
    int32_t lRx;
    int32_t lRy;
    int32_t lRz;
    int32_t rglSlider[2];
    uint32_t rgdwPOV[4];
    uint8_t rgbButtons[32];
};
static_assert(sizeof(DIJOYSTATE) == 80, "joystick record is 80 bytes");

// Axis numbers for InputDevice_SetAxisRange, in the order of the record's first six fields.
enum JoystickAxis { JOYAXIS_X, JOYAXIS_Y, JOYAXIS_Z, JOYAXIS_RX, JOYAXIS_RY, JOYAXIS_RZ, JOYAXIS_COUNT };

// Identity of a joystick: SDL's 16-byte device GUID. All zero names no joystick.
struct JoystickGuid {
    uint8_t bytes[16];
};

struct JoystickInfo {
    JoystickGuid guid;
    const char* name;
};

// The started input service and the devices opened on it. Devices live until the service is
// released, which closes them.
struct InputSystem;
struct InputDevice;

// Starts SDL's event handling and watches focus, mouse motion and mouse buttons whoever pumps
// the event queue. Null when SDL's event subsystem cannot start.
InputSystem* InputSystem_Create();
void InputSystem_Release(InputSystem* system);

// The keyboard and the mouse need SDL's video subsystem (started here when nobody has). The mouse
// is put in relative mode so its motion does not stop at the screen's edge. Null on failure.
InputDevice* InputSystem_OpenKeyboard(InputSystem* system);
InputDevice* InputSystem_OpenMouse(InputSystem* system);

// Calls back once per attached joystick, in SDL's order, until the callback returns false.
using JoystickEnumCallback = bool (*)(const JoystickInfo& info, void* context);
void InputSystem_EnumJoysticks(InputSystem* system, JoystickEnumCallback callback, void* context);
// Opens the attached joystick with that GUID; null when none has it (an all-zero GUID never
// matches). Its axes start in the range -256..256. A pad that SDL knows as a game controller is
// read through SDL's mapping: left stick X and Y as X and Y, right stick X as the twist, the
// triggers on no axis, and its buttons in SDL's controller order (A, B, X, Y, Back, Guide,
// Start, the stick clicks, the shoulders, the pad's four directions, then the rest). Any other
// stick is read by its raw numbering: axes 0, 1 and 2 as X, Y and the twist. A service reads one
// stick: its buttons are latched for the stick opened last.
InputDevice* InputSystem_OpenJoystick(InputSystem* system, const JoystickGuid& guid);
void InputDevice_SetAxisRange(InputDevice* joystick, JoystickAxis axis, int minimum, int maximum);

// Reads: true when the record was filled from the device. A key or button reads as it stands,
// except that every change since the previous read is shown in turn: one that went down and up
// again since reads down now and up in the next read; one let go and pressed again reads up now
// and down in the next (at most two such presses wait; more are dropped). The mouse record holds
// the motion since the previous read, and reads zero motion and no buttons while the game's
// window does not have the focus (losing it drops what had gathered). A joystick poll fails once
// the stick is unplugged.
bool InputDevice_ReadKeyboard(InputDevice* keyboard, uint8_t keys[256]);
bool InputDevice_ReadMouse(InputDevice* mouse, DIMOUSESTATE* state);
bool InputDevice_PollJoystick(InputDevice* joystick, DIJOYSTATE* state);

// What the keyboard's layout writes with a key, for typing text: the scan codes above name key
// positions, which a German or French layout labels differently from a US one.
constexpr int KEY_TEXT_NONE = 0;      // no text
constexpr int KEY_TEXT_FOREIGN = -1;  // text outside printable ASCII
struct KeyText {
    // The layout's own character for the key (as it is labelled, without Shift): printable
    // ASCII, else KEY_TEXT_NONE.
    int own;
    // The text the key's last press typed (an auto-repeat is no new press): one printable ASCII
    // character, KEY_TEXT_FOREIGN, or KEY_TEXT_NONE when it typed none (with Ctrl held, say).
    int typed;
};
KeyText InputDevice_KeyText(InputDevice* keyboard, uint8_t scanCode);

// Test seam. While injection is on, the service starts without SDL, the keyboard reads the
// injected keys, the enumeration finds only the injected joystick and its poll reads the
// injected raw values through the same scaling as a real stick. Injected keys and buttons are
// latched as SDL's events are; mouse motion and focus changes go through the same path as SDL's
// events, with or without injection.
void InputTest_SetInjection(bool on);
void InputTest_FailStart(bool fail);  // the next InputSystem_Create returns null
// An injected key that goes down types what the layout set here gives at the injected Shift
// state, or nothing while a Ctrl key is injected down; its own character is its plain text.
struct KeyLayoutRow {
    uint8_t scanCode;
    int plain;    // printable ASCII, KEY_TEXT_NONE or KEY_TEXT_FOREIGN
    int shifted;  // the same with Shift
};
// The rows are copied; keys without a row type nothing. Null (and at the start, and whenever
// injection goes off) is a US layout.
void InputTest_SetLayout(const KeyLayoutRow* rows, size_t count);
void InputTest_SetKey(uint8_t scanCode, bool down);
void InputTest_ClearKeys();  // every key up at once, nothing left to show
void InputTest_MoveMouse(int dx, int dy);
void InputTest_SetMouseButton(int button, bool down);  // 0 left, 1 right, 2 middle
void InputTest_SetFocus(bool focused);
void InputTest_AttachJoystick(bool attached);  // "Test Stick", GUID bytes 1..16
void InputTest_SetJoystickAxis(JoystickAxis axis, int16_t raw);  // raw SDL value -32768..32767
void InputTest_SetJoystickButton(int button, bool down);
