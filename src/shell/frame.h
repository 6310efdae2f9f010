// The frame step: one call per pass of the message loop while the game runs. It measures the
// frame time, ends completed worlds, forces Game Over, turns the keyboard into key edges, handles
// Escape, Enter on the menus, the help keys and the settings hot keys, then runs exactly one of:
// the menu frame, the start of a requested world, or one world frame.
#pragma once

// Screens (g_screenState).
constexpr int SCREEN_MAIN_MENU = 0;
constexpr int SCREEN_HELP_OPTIONS = 1;
constexpr int SCREEN_HELP_VIDEO = 2;
constexpr int SCREEN_HELP_AUDIO = 3;
constexpr int SCREEN_HELP_CONTROLS = 4;
constexpr int SCREEN_HELP_ASSIGNMENTS = 5;
constexpr int SCREEN_UNDER_CONSTRUCTION = 20;
constexpr int SCREEN_CAMPAIGN_SELECT = 21;
constexpr int SCREEN_INSTANT_SELECT = 22;
constexpr int SCREEN_CAMPAIGN_FLYIN = 26;
constexpr int SCREEN_INSTANT_FLYIN = 27;
constexpr int SCREEN_TUTORIAL_FIRST_ARCADE = 70;
constexpr int SCREEN_TUTORIAL_FIRST_CAMPAIGN = 71;
constexpr int SCREEN_TUTORIAL_FIRST_INSTANT = 72;
constexpr int SCREEN_PLAYER = 80;
constexpr int SCREEN_SKILL = 81;
constexpr int SCREEN_MODE_CHOICE = 96;
constexpr int SCREEN_SAVE_PROMPT = 97;
constexpr int SCREEN_GAME_OVER = 98;
constexpr int SCREEN_PAUSE = 99;
constexpr int SCREEN_ARCADE = 200;

// Items of the title menu (the title cursor's index).
constexpr int MAIN_MENU_QUIT = 0;
constexpr int MAIN_MENU_PLAYER = 1;
constexpr int MAIN_MENU_OPTIONS = 2;
constexpr int MAIN_MENU_SKILL = 3;
constexpr int MAIN_MENU_TUTORIAL = 4;
constexpr int MAIN_MENU_ARCADE = 5;
constexpr int MAIN_MENU_CAMPAIGN = 6;
constexpr int MAIN_MENU_INSTANT_ACTION = 7;

// A key's byte in the frame before and in this frame, and 1 only in the frame it went down.
struct KeyEdge {
    int previous;
    int down;
    int pressed;
};

// A previous/down pair for keys whose edge is taken where it is used.
struct KeyPair {
    int previous;
    int down;
};

constexpr int KEY_EDGE_LEFT = 0;
constexpr int KEY_EDGE_BACKSPACE = 1;
constexpr int KEY_EDGE_A = 2;        // A .. Z: 2 .. 27
constexpr int KEY_EDGE_DIGIT0 = 28;  // 0 .. 9: 28 .. 37
constexpr int KEY_EDGE_DELETE = 38;
constexpr int KEY_EDGE_INSERT = 39;
constexpr int KEY_EDGE_CAPS_LOCK = 40;
constexpr int KEY_EDGE_COUNT = 41;

extern KeyEdge g_keyEdges[KEY_EDGE_COUNT];
extern KeyEdge g_escKey;
extern KeyEdge g_enterKey;
extern KeyPair g_menuEnterKey;

// The letters and digits typed this frame, by character, from the keys that went down as the
// player's keyboard layout labels them. Names and initials are written from these; controls and
// hot keys stay on key positions.
struct TypedChars {
    bool letters[26];  // a to z
    bool digits[10];   // 0 to 9
};
extern TypedChars g_typedChars;

// Timing.
extern int g_frameTimeMs;
extern int g_prevFrameTimeMs;
extern int g_gameClockMs;
extern int g_prevGameClockMs;
extern int g_frameMs;         // 1 .. 50
extern float g_frameFactor;   // g_frameMs x 0.02

// Screen state and mode.
extern int g_screenState;
extern int g_menuMode;
extern int g_startWorldRequest;
extern int g_gameStartPending;
extern int g_backRequest;
extern int g_quitAfterSave;
extern int g_score;
extern double g_craftStartPos[3];
extern int g_playerPageJustOpened;
extern int g_fixedStepMode;

int Frame_Step();

// The game's window or the launcher was asked to close while the game runs. It is taken at the
// next frame as Quit on the title is: a running world is left as Escape leaves it, then with
// unsaved roster changes the save question is asked, else the program ends. Asked again before
// the first was answered, or while the question it raised stands, the program ends at once;
// unless it came within half a second of that first close (a double click), which is one close.
void Frame_RequestClose();

// The mode marker the screen holds while the world runs: 26 campaign, 27 instant action and the
// arena, 200 arcade, 0 tutorial and anything else.
int Frame_ModeMarker(int worldId);
// The selection page of the world's mode, where leaving it returns to.
int Frame_SelectionPage(int worldId);

// Back to the state of a fresh program start (tests).
void Frame_Reset();
