// The program's entry and outer life cycle: the launcher window with its menu (which holds the
// display settings), its window procedure, and the message loop that drives the game one frame
// at a time once "Start" was chosen.
#pragma once
#include <cstdint>

// Window messages the launcher's procedure handles.
constexpr unsigned WM_CREATE = 0x0001;
constexpr unsigned WM_DESTROY = 0x0002;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_QUIT = 0x0012;
constexpr unsigned WM_COMMAND = 0x0111;
constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned SC_MINIMIZE = 0xF020;

// Menu command ids.
constexpr int IDM_START = 40028;
constexpr int IDM_DEFAULT_SETTINGS = 40048;
constexpr int IDM_EXIT = 40001;
constexpr int IDM_RES_240X320 = 40029;
constexpr int IDM_RES_300X400 = 40030;
constexpr int IDM_RES_384X512 = 40031;
constexpr int IDM_RES_480X640 = 40032;
constexpr int IDM_RES_600X800 = 40033;
constexpr int IDM_RES_768X1024 = 40034;
constexpr int IDM_RES_864X1152 = 40045;
constexpr int IDM_RES_1024X1280 = 40046;
constexpr int IDM_RES_1200X1600 = 40047;
constexpr int IDM_DETAIL_VERY_LOW = 40035;  // .. 40039 "Very High"
constexpr int IDM_BACKGROUND_ON = 40040;
constexpr int IDM_BACKGROUND_OFF = 40041;
constexpr int IDM_BACKGROUND_RES_LOW = 40060;  // .. 40063 "Very High"
constexpr int IDM_BALL_DETAIL_LOW = 40049;
constexpr int IDM_BALL_DETAIL_HIGH = 40050;

extern void* g_launcherWindow;  // the launcher's handle, for the devices' cooperative levels
extern int g_checkedResolutionItem;
extern int g_checkedDetailRadiusItem;
extern int g_checkedBackgroundEnableItem;
extern int g_checkedBackgroundResolutionItem;
extern int g_checkedBallDetailItem;

long Launcher_WindowProc(unsigned message, uintptr_t wParam, intptr_t lParam);

// Creates the launcher, loads the settings, presets the sounds, fills the random tables and
// runs the message loop; returns the exit code (1 when the window cannot be made).
int WinMain();
// WinMain's start alone, up to its message loop; false when the window cannot be made.
bool Launcher_Open();

// Sends the window a close request as "Exit" and the fatal error box do.
void Launcher_Close();

// Begins the player's next action (each frame is at most one; the stop that a frame's Quit asks
// for belongs to it). Within one action a file that could not be written is told once, however
// often it was written.
void Launcher_NewPlayerAction();

// Hands the player data and the render environment the shell's services (launcher commands, the
// world id, the score, the initials keys, closing the launcher).
void Launcher_InstallHooks();

// The message loop alone (tests run it after setting the launcher up themselves).
int Launcher_MessageLoop();
// One pass of the message loop: at most one launcher message, then one frame while the game
// runs (waiting for a message while it does not). False once the loop has ended, with the exit
// code in *exitCode.
bool Launcher_LoopPass(int* exitCode);

// The menu's check marks and remembered items back to those of a fresh start (tests).
void Launcher_ResetMenuState();
