// The game's input devices: set up once at game start, read by polling once per frame into the
// global state records that every consumer reads directly.
#pragma once
#include <cstdint>

#include "platform/input.h"

using IDirectInput = InputSystem;
using IDirectInputDevice = InputDevice;
using IDirectInputDevice2 = InputDevice;

extern IDirectInput* g_directInput;
extern IDirectInputDevice* g_keyboardDevice;
extern IDirectInputDevice* g_mouseDevice;
extern IDirectInputDevice2* g_joystickDevice;
extern int g_joystickAcquired;      // 1 once Input_InitJoystick has succeeded
extern JoystickGuid g_joystickGuid;  // all zero when no joystick was found
extern char g_joystickName[260];
extern int g_joystickPresent;  // result of Input_InitJoystick at game start

extern uint8_t g_keyState[256];  // indexed by DIK_* code; 0x80 while down
extern DIMOUSESTATE g_mouseState;
extern DIJOYSTATE g_joystickState;

// Set-up and reads return 1 on success, 0 on failure.
int Input_Init();
int Input_InitKeyboard();
int Input_InitMouse();
int Input_InitJoystick(int xMin, int xMax, int yMin, int yMax, int zMin, int zMax, int rxMin, int rxMax,
                       int ryMin, int ryMax, int rzMin, int rzMax);
int Input_PollJoystick();
int Input_ReadMouse();
// Reads the keyboard into g_keyState. A key seen down by any read since the frame step last took
// its key edges stays down in later reads of the same frame, so that a tap shorter than a frame
// is not lost when a frame reads the keyboard twice (a fly-by reads it once more at its end).
int Input_ReadKeyboard();
// The frame step has taken its key edges: from now on a key reads as it is.
void Input_KeyEdgesTaken();
// What the keyboard's layout writes with the key (nothing typed without a keyboard).
KeyText Input_KeyText(uint8_t scanCode);
// The character a key's press types into a name or initials, whose alphabet is a-z and 0-9: a
// small letter (its case is the Shift keys' where it is written), a digit, or 0 for nothing. The
// layout decides which, so a German or French keyboard types what is printed on its keys; shift
// tells whether a Shift key was held as the key went down.
char Input_TypedChar(const KeyText& key, bool shift);
void Input_Shutdown();
// Enumeration callback of Input_InitJoystick: keeps the first joystick's identity and name.
bool Input_EnumJoystickCallback(const JoystickInfo& info, void* context);
