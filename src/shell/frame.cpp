#include "shell/frame.h"

#include <cstdint>
#include <cstring>

#include "frontend/menu_cursor.h"
#include "platform/clock.h"
#include "playerdata/highscores.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/game.h"
#include "shell/hotkeys.h"
#include "shell/input.h"
#include "shell/menu_frame.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "shell/winmain.h"
#include "worlds/world.h"

KeyEdge g_keyEdges[KEY_EDGE_COUNT];
TypedChars g_typedChars;
KeyEdge g_escKey;
KeyEdge g_enterKey;
KeyPair g_menuEnterKey;

int g_frameTimeMs;
int g_prevFrameTimeMs;
int g_gameClockMs;
int g_prevGameClockMs;
int g_frameMs = 50;
float g_frameFactor = 1.0f;

int g_screenState = SCREEN_MAIN_MENU;
int g_menuMode = 1;
int g_startWorldRequest;
int g_gameStartPending;
int g_backRequest;
int g_quitAfterSave;
int g_score;
double g_craftStartPos[3];
int g_playerPageJustOpened = 1;
int g_fixedStepMode;

namespace {
// The keys of g_keyEdges, in index order.
const int kEdgeKeys[KEY_EDGE_COUNT] = {
    DIK_LEFT, DIK_BACK,
    DIK_A, DIK_B, DIK_C, DIK_D, DIK_E, DIK_F, DIK_G, DIK_H, DIK_I, DIK_J, DIK_K, DIK_L, DIK_M,
    DIK_N, DIK_O, DIK_P, DIK_Q, DIK_R, DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X, DIK_Y, DIK_Z,
    DIK_0, DIK_1, DIK_2, DIK_3, DIK_4, DIK_5, DIK_6, DIK_7, DIK_8, DIK_9,
    DIK_DELETE, DIK_INSERT, DIK_CAPITAL,
};

// Every key position that types a character on some layout.
const uint8_t kTypingKeys[] = {
    DIK_1, DIK_2, DIK_3, DIK_4, DIK_5, DIK_6, DIK_7, DIK_8, DIK_9, DIK_0, DIK_MINUS, DIK_EQUALS,
    DIK_Q, DIK_W, DIK_E, DIK_R, DIK_T, DIK_Y, DIK_U, DIK_I, DIK_O, DIK_P, DIK_LBRACKET, DIK_RBRACKET,
    DIK_A, DIK_S, DIK_D, DIK_F, DIK_G, DIK_H, DIK_J, DIK_K, DIK_L, DIK_SEMICOLON, DIK_APOSTROPHE, DIK_GRAVE,
    DIK_BACKSLASH, DIK_OEM_102, DIK_Z, DIK_X, DIK_C, DIK_V, DIK_B, DIK_N, DIK_M, DIK_COMMA, DIK_PERIOD, DIK_SLASH,
};
KeyPair g_typingKeys[sizeof kTypingKeys];

const int kHelpKeys[5] = {DIK_F1, DIK_F2, DIK_F3, DIK_F4, DIK_F5};
KeyPair g_helpKeys[5];

// Set when Escape has left a Game Over page and no world is left behind it, for the player then
// active: the title then stays, so that Quit (and the player page) can be reached whatever count
// the player holds. A world loaded, a spare ball or another player brings Game Over back.
bool g_gameOverLeft;
int g_gameOverLeftSlot;

// A close request waiting for the next frame, and whether the save question on the screen was
// raised (or met) by one, and when that close came.
bool g_closeRequested;
bool g_closeAsked;
uint32_t g_closeMs;

// Closes closer together than a desktop's double click are one close: a double click on the close
// button must not answer the question its first click raised.
constexpr uint32_t kDoubleClickMs = 500;

void updateEdge(KeyEdge& e, int byte) {
    e.previous = e.down;
    e.down = byte;
    e.pressed = (e.previous == 0 && e.down != 0) ? 1 : 0;
}

// What the typing keys that went down this frame typed.
void takeTypedChars() {
    g_typedChars = {};
    const bool shift = g_keyState[DIK_LSHIFT] || g_keyState[DIK_RSHIFT];
    for (size_t i = 0; i < sizeof kTypingKeys; ++i) {
        KeyPair& k = g_typingKeys[i];
        k.previous = k.down;
        k.down = g_keyState[kTypingKeys[i]];
        if (!k.down || k.previous) continue;
        const char c = Input_TypedChar(Input_KeyText(kTypingKeys[i]), shift);
        if (c >= 'a' && c <= 'z') g_typedChars.letters[c - 'a'] = true;
        if (c >= '0' && c <= '9') g_typedChars.digits[c - '0'] = true;
    }
}

bool isModeMarker(int screen) {
    return screen == SCREEN_MAIN_MENU || screen == SCREEN_CAMPAIGN_FLYIN || screen == SCREEN_INSTANT_FLYIN ||
           screen == SCREEN_ARCADE;
}

// Escape has left Game Over for the title: it stays while this player has no spare balls.
void leaveGameOver() {
    g_gameOverLeft = true;
    g_gameOverLeftSlot = g_playerRoster.activeSlot;
}

// The running world is left for the selection page of its mode.
void leaveWorld() {
    g_menuMode = 1;
    World_Unload();
    g_screenState = Frame_SelectionPage(g_worldId);
}

// Quit on the title: with unsaved roster changes the save question, whose answer ends the program;
// otherwise the end at once. True when the question was asked.
bool quitOrAsk() {
    g_playerRoster.CheckUnsaved();
    if (g_playerRoster.unsavedChanges) {
        g_quitAfterSave = 1;
        g_screenState = SCREEN_SAVE_PROMPT;
        return true;
    }
    Sound_StopAll();
    g_quitRequested = 1;
    return false;
}

void handleEscape() {
    const int screen = g_screenState;
    if (g_menuMode) {
        if (screen != SCREEN_MAIN_MENU) {
            if (screen == SCREEN_GAME_OVER) {
                // A Game Over page with no world behind it (a player chosen with no spare balls)
                // has nothing to unload.
                if (g_worldLoaded) World_Unload();
                if (g_escKey.pressed && g_playerRoster.activeBalls <= 0) leaveGameOver();
            }
            if (screen != SCREEN_PLAYER || g_backRequest) {
                g_screenState = SCREEN_MAIN_MENU;
                // Leaving the save prompt that Quit opened means not quitting: a later save
                // prompt of a world's end must not end the program.
                if (screen == SCREEN_SAVE_PROMPT) g_quitAfterSave = 0;
            }
        } else if (g_backRequest) {
            quitOrAsk();
        }
    } else if (screen == SCREEN_PAUSE) {
        leaveWorld();
    } else if (isModeMarker(screen)) {
        if (g_introRunning && !g_introSkip)
            g_introSkip = 1;
        else if (!g_enteringInitials)
            g_screenState = SCREEN_PAUSE;
    } else {
        g_screenState = Frame_ModeMarker(g_worldId);
    }
    g_backRequest = 0;
}

// A close request, taken as Quit on the title is. A world that runs is left as Escape leaves it
// from the pause page; initials being typed are filed as Enter files them, since the score has
// reached the table. A player without spare balls is taken off Game Over as Escape takes them,
// so that the question is not covered by it.
void takeCloseRequest() {
    g_closeRequested = false;
    if (g_worldLoaded) {
        if (g_enteringInitials) {
            g_enteringInitials = 0;
            g_highScoreTable.Insert();
        }
        leaveWorld();
    }
    if (g_playerRoster.activeBalls <= 0) leaveGameOver();
    g_backRequest = 0;
    g_closeAsked = quitOrAsk();
}

void chooseTitleItem() {
    if (!g_mainMenuCursor) return;  // the title page has not been drawn yet
    switch (g_mainMenuCursor->index) {
    case MAIN_MENU_QUIT:
        g_backRequest = 1;
        break;
    case MAIN_MENU_PLAYER:
        g_screenState = SCREEN_PLAYER;
        g_playerPageJustOpened = 1;
        g_playerRoster.CheckUnsaved();
        if (g_playerRoster.unsavedChanges && g_playerCursor) {
            g_playerCursor->index = 4;
            g_playerCursor->glide = 4.0f;
        }
        break;
    case MAIN_MENU_OPTIONS:
        g_screenState = SCREEN_HELP_OPTIONS;
        break;
    case MAIN_MENU_SKILL:
        g_screenState = SCREEN_SKILL;
        break;
    case MAIN_MENU_TUTORIAL:
        g_startWorldRequest = 1;
        g_worldId = WORLD_TUTORIAL;
        g_craftStartPos[0] = 0.0;
        g_craftStartPos[1] = 0.0;
        g_craftStartPos[2] = -300.0;
        break;
    case MAIN_MENU_ARCADE:
        g_screenState = SCREEN_ARCADE;
        g_enterKey.pressed = 0;
        break;
    case MAIN_MENU_CAMPAIGN:
        g_screenState = SCREEN_CAMPAIGN_SELECT;
        g_enterKey.pressed = 0;
        break;
    case MAIN_MENU_INSTANT_ACTION:
        g_screenState = SCREEN_INSTANT_SELECT;
        g_enterKey.pressed = 0;
        break;
    default:
        break;
    }
}
}  // namespace

int Frame_ModeMarker(int worldId) {
    if (worldId >= 51 && worldId <= 80) return SCREEN_CAMPAIGN_FLYIN;
    if (worldId >= 1 && worldId <= 19) return SCREEN_INSTANT_FLYIN;
    if (worldId == WORLD_ARCADE) return SCREEN_ARCADE;
    return SCREEN_MAIN_MENU;
}

int Frame_SelectionPage(int worldId) {
    const int marker = Frame_ModeMarker(worldId);
    if (marker == SCREEN_CAMPAIGN_FLYIN || marker == SCREEN_INSTANT_FLYIN) return marker - 5;
    return marker;
}

void Frame_RequestClose() {
    const uint32_t now = Clock_Milliseconds();
    const bool questionUp = g_screenState == SCREEN_SAVE_PROMPT && g_quitAfterSave;
    if (g_closeRequested || (questionUp && g_closeAsked)) {
        if (now - g_closeMs < kDoubleClickMs) return;  // the same close, clicked twice
        // Nobody is held by the game: a second close ends it whatever it is doing.
        Sound_StopAll();
        g_quitRequested = 1;
    } else if (questionUp) {
        g_closeAsked = true;  // Quit's question already stands; the next close ends the program
        g_closeMs = now;
    } else {
        g_closeRequested = true;
        g_closeMs = now;
    }
}

int Frame_Step() {
    Launcher_NewPlayerAction();

    // 1. Timing: a stall counts as 50 ms; a 0 ms frame moves the clock by nothing but still
    // counts as 1 ms for the motion factor.
    g_prevFrameTimeMs = g_frameTimeMs;
    g_frameTimeMs = static_cast<int>(Clock_Milliseconds());
    uint32_t dt = static_cast<uint32_t>(g_frameTimeMs) - static_cast<uint32_t>(g_prevFrameTimeMs);
    if (dt > 50) dt = 50;
    g_prevGameClockMs = g_gameClockMs;
    g_gameClockMs += static_cast<int>(dt);
    g_frameMs = dt < 1 ? 1 : static_cast<int>(dt);
    g_frameFactor = static_cast<float>(g_frameMs) * 0.02f;

    // 2. Escape, from the keyboard state read at the end of the previous frame.
    updateEdge(g_escKey, g_keyState[DIK_ESCAPE]);

    // 3. A completed world ends 7.5 seconds after its completion. An arcade game goes on to its
    // next level by itself once play resumes, however long the pause page outlasted the wait.
    const bool arcadePaused = g_worldId == WORLD_ARCADE && g_screenState == SCREEN_PAUSE;
    if (g_worldCompleteSeconds > 7.5f && !arcadePaused) {
        g_menuMode = 1;
        g_worldCompleteSeconds = 0.0f;
        g_screenState = Frame_SelectionPage(g_worldId);
        g_worldComplete = 0;
        World_Unload();
    }

    // 4. No spare balls: Game Over, every frame, until the player leaves it with Escape.
    if (g_gameOverLeft && (g_playerRoster.activeBalls > 0 || g_worldLoaded ||
                           g_playerRoster.activeSlot != g_gameOverLeftSlot)) {
        g_gameOverLeft = false;
    }
    if (g_playerRoster.activeBalls <= 0 && !g_gameOverLeft) {
        g_menuMode = 1;
        g_screenState = SCREEN_GAME_OVER;
    }

    // 5. A close request (once a world asked for is loaded), then Escape or a page's back request.
    if (!(g_screenState == SCREEN_SAVE_PROMPT && g_quitAfterSave)) g_closeAsked = false;
    if (g_closeRequested && !g_gameStartPending) takeCloseRequest();
    if (g_escKey.pressed || g_backRequest) handleEscape();

    // 6. R held on the pause page resumes play.
    if (g_screenState == SCREEN_PAUSE && g_keyState[DIK_R]) g_screenState = Frame_ModeMarker(g_worldId);

    // 7. Key edges.
    for (int i = 0; i < KEY_EDGE_COUNT; ++i) updateEdge(g_keyEdges[i], g_keyState[kEdgeKeys[i]]);
    updateEdge(g_enterKey, g_keyState[DIK_RETURN]);
    takeTypedChars();

    // 8. Enter on the menus. A press counts on the page where it went down: an Enter still held
    // when its page gave way to another (or play to the menus) must go down again. Without spare
    // balls only the title takes it (Quit and the player page stay within reach); the selection
    // pages start no fly-in.
    g_menuEnterKey.previous = g_menuEnterKey.down;
    g_menuEnterKey.down = (g_keyState[DIK_RETURN] != 0 && g_screenState != SCREEN_PAUSE && g_menuMode) ? 1 : 0;
    const bool enterTaken = g_playerRoster.activeBalls > 0 || g_screenState == SCREEN_MAIN_MENU;
    if (g_menuEnterKey.down && g_enterKey.pressed && enterTaken) {
        if (g_screenState == SCREEN_CAMPAIGN_SELECT)
            g_screenState = SCREEN_CAMPAIGN_FLYIN;
        else if (g_screenState == SCREEN_INSTANT_SELECT)
            g_screenState = SCREEN_INSTANT_FLYIN;
        else if (g_screenState == SCREEN_MAIN_MENU)
            chooseTitleItem();
    } else {
        g_startWorldRequest = 0;
    }

    // 9. Help pages F1 .. F5.
    if (g_screenState != SCREEN_PAUSE && g_screenState != SCREEN_GAME_OVER && g_screenState != SCREEN_PLAYER) {
        for (int n = 1; n <= 5; ++n) {
            KeyPair& k = g_helpKeys[n - 1];
            k.previous = k.down;
            k.down = g_keyState[kHelpKeys[n - 1]];
            if (!k.down || k.previous) continue;
            if (g_screenState != n)
                g_screenState = n;
            else
                g_screenState = g_menuMode ? SCREEN_MAIN_MENU : Frame_ModeMarker(g_worldId);
        }
    }

    // 10. Settings hot keys (not while a name or initials are typed).
    if (g_screenState != SCREEN_PLAYER && !g_enteringInitials) HotKeys_Step();

    Input_KeyEdgesTaken();

    // 11. The menu frame, the start of a world, or a world frame.
    if (g_menuMode) {
        if (g_joystickPresent && !Input_PollJoystick()) {
            // A joystick that cannot be read counts as centred with no button down; the menus
            // go on with the keyboard.
            memset(&g_joystickState, 0, sizeof g_joystickState);
        }
        if (!Input_ReadKeyboard()) return 0;
        Frame_DrawMenu();
        if (g_startWorldRequest) {
            g_gameStartPending = 1;
            g_menuMode = 0;
            Sound_Release(&g_menuMusicSound);
        }
        if (!g_menuMode) g_score = 0;
    } else if (g_gameStartPending) {
        g_gameStartPending = 0;
        if (!World_Start()) {
            // The display was away: nothing was loaded. Try again next frame rather than run
            // frames of a world that does not exist.
            g_gameStartPending = 1;
            return 1;
        }
        const float music = g_activeSettings->musicVolume;
        if (music >= 0.1 && (g_worldId < 50 || g_worldId >= 200))
            Sound_SetVolume(g_worldMusicSound, static_cast<int>(music * 100.0));
        g_enterKey.pressed = 0;
    } else {
        World_RunFrame();
    }
    return 1;
}

void Frame_Reset() {
    memset(g_keyEdges, 0, sizeof g_keyEdges);
    memset(g_typingKeys, 0, sizeof g_typingKeys);
    g_typedChars = {};
    g_escKey = {};
    g_enterKey = {};
    g_menuEnterKey = {};
    memset(g_helpKeys, 0, sizeof g_helpKeys);
    g_frameTimeMs = static_cast<int>(Clock_Milliseconds());
    g_prevFrameTimeMs = g_frameTimeMs;
    g_gameClockMs = g_prevGameClockMs = 0;
    g_frameMs = 50;
    g_frameFactor = 1.0f;
    g_screenState = SCREEN_MAIN_MENU;
    g_menuMode = 1;
    g_startWorldRequest = g_gameStartPending = g_backRequest = g_quitAfterSave = 0;
    g_score = 0;
    g_craftStartPos[0] = g_craftStartPos[1] = g_craftStartPos[2] = 0.0;
    g_playerPageJustOpened = 1;
    g_fixedStepMode = 0;
    g_gameOverLeft = false;
    g_gameOverLeftSlot = 0;
    g_closeRequested = g_closeAsked = false;
    g_closeMs = 0;
}
