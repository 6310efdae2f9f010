#include "shell/winmain.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display_events.h"
#include "platform/launcher.h"
#include "platform/launcher_window.h"
#include "playerdata/hooks.h"
#include "playerdata/settings.h"
#include "playerdata/tutorial_marker.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/render.h"
#include "shell/sound_handles.h"

void* g_launcherWindow;
int g_checkedResolutionItem = IDM_RES_768X1024;
int g_checkedDetailRadiusItem = IDM_DETAIL_VERY_LOW;
int g_checkedBackgroundEnableItem = 40043;  // no item: the first "On"/"Off" unchecks nothing
int g_checkedBackgroundResolutionItem = IDM_BACKGROUND_RES_LOW;
int g_checkedBallDetailItem = IDM_BALL_DETAIL_LOW;

namespace {
const LauncherMenuItem kMenu[] = {
    {"Game", nullptr, "Start", IDM_START, false},
    {"Game", nullptr, "Default Settings", IDM_DEFAULT_SETTINGS, false},
    {"Game", nullptr, "Exit", IDM_EXIT, false},
    {"Display Options", "Resolution", "240 x 320", IDM_RES_240X320, true},
    {"Display Options", "Resolution", "300 x 400", IDM_RES_300X400, true},
    {"Display Options", "Resolution", "384 x 512", IDM_RES_384X512, true},
    {"Display Options", "Resolution", "480 x 640", IDM_RES_480X640, true},
    {"Display Options", "Resolution", "600 x 800", IDM_RES_600X800, true},
    {"Display Options", "Resolution", "768 x 1024", IDM_RES_768X1024, true},
    {"Display Options", "Resolution", "864 x 1152", IDM_RES_864X1152, true},
    {"Display Options", "Resolution", "1024 x 1280", IDM_RES_1024X1280, true},
    {"Display Options", "Resolution", "1200 x 1600", IDM_RES_1200X1600, true},
    {"Display Options", "Detail Radius", "Very Low", 40035, true},
    {"Display Options", "Detail Radius", "Low", 40036, true},
    {"Display Options", "Detail Radius", "Medium", 40037, true},
    {"Display Options", "Detail Radius", "High", 40038, true},
    {"Display Options", "Detail Radius", "Very High", 40039, true},
    {"Display Options", "Background Enable", "On", IDM_BACKGROUND_ON, true},
    {"Display Options", "Background Enable", "Off", IDM_BACKGROUND_OFF, true},
    {"Display Options", "Background Resolution", "Low", 40060, true},
    {"Display Options", "Background Resolution", "Medium", 40061, true},
    {"Display Options", "Background Resolution", "High", 40062, true},
    {"Display Options", "Background Resolution", "Very High", 40063, true},
    {"Display Options", "Ball Detail", "Low", IDM_BALL_DETAIL_LOW, true},
    {"Display Options", "Ball Detail", "High", IDM_BALL_DETAIL_HIGH, true},
};
constexpr int kMenuCount = sizeof kMenu / sizeof kMenu[0];

struct Resolution {
    int id, height, width;
};
const Resolution kResolutions[] = {
    {IDM_RES_240X320, 240, 320},   {IDM_RES_300X400, 300, 400},   {IDM_RES_384X512, 384, 512},
    {IDM_RES_480X640, 480, 640},   {IDM_RES_600X800, 600, 800},   {IDM_RES_768X1024, 768, 1024},
    {IDM_RES_864X1152, 864, 1152}, {IDM_RES_1024X1280, 1024, 1280}, {IDM_RES_1200X1600, 1200, 1600},
};

// The resource's own marks, before the settings move them.
void checkInitialItems() {
    for (int id : {IDM_RES_768X1024, IDM_DETAIL_VERY_LOW, IDM_BACKGROUND_RES_LOW, IDM_BALL_DETAIL_LOW})
        LauncherWindow_CheckItem(id, true);
}

void moveCheck(int& remembered, int id) {
    LauncherWindow_CheckItem(remembered, false);
    remembered = id;
    LauncherWindow_CheckItem(id, true);
}

bool command(int id) {
    SettingsRecord& d = g_displaySettings;
    for (const Resolution& r : kResolutions) {
        if (r.id != id) continue;
        moveCheck(g_checkedResolutionItem, id);
        d.screenHeight = r.height;
        d.screenWidth = r.width;
        return true;
    }
    if (id >= 40035 && id <= 40039) {
        moveCheck(g_checkedDetailRadiusItem, id);
        d.detailRadius = id - 40035 + 1;
        return true;
    }
    if (id >= 40060 && id <= 40063) {
        moveCheck(g_checkedBackgroundResolutionItem, id);
        d.backgroundResolution = id - 40060;
        return true;
    }
    switch (id) {
    case IDM_START:
        g_gameRunning = 1;
        LauncherWindow_SetMenusEnabled(false);
        Game_Start();
        return true;
    case IDM_DEFAULT_SETTINGS:
        g_displaySettings.ApplyDefaultSettings();
        g_activeSettings->ApplyDefaultSettings();
        return true;
    case IDM_EXIT:
        Launcher_WindowProc(WM_CLOSE, 0, 0);
        return true;
    case IDM_BACKGROUND_ON:
        moveCheck(g_checkedBackgroundEnableItem, id);
        d.nebulaOffMarker = 0;
        d.nebulaOn = 1;
        return true;
    case IDM_BACKGROUND_OFF:
        moveCheck(g_checkedBackgroundEnableItem, id);
        d.nebulaOffMarker = 60;
        d.nebulaOn = 0;
        return true;
    case IDM_BALL_DETAIL_LOW:
    case IDM_BALL_DETAIL_HIGH:
        moveCheck(g_checkedBallDetailItem, id);
        d.ballDetail = id - IDM_BALL_DETAIL_LOW;
        return true;
    default:
        return false;
    }
}

void dispatch(const LauncherMessage& m) {
    switch (m.type) {
    case LAUNCHER_MSG_COMMAND: Launcher_WindowProc(WM_COMMAND, static_cast<uintptr_t>(m.param), 0); break;
    case LAUNCHER_MSG_CLOSE: Launcher_WindowProc(WM_CLOSE, 0, 0); break;
    case LAUNCHER_MSG_MINIMIZE: Launcher_WindowProc(WM_SYSCOMMAND, SC_MINIMIZE, 0); break;
    default: break;
    }
}

// Test seam: the screen and mode after every frame, rewritten whenever they change.
void dumpState() {
    static const char* path = getenv("SK_STATE_DUMP");
    if (!path || !*path) return;
    static int lastScreen = -1, lastMode = -1;
    if (g_screenState == lastScreen && g_menuMode == lastMode) return;
    lastScreen = g_screenState;
    lastMode = g_menuMode;
    FILE* f = fopen(path, "a");
    if (!f) return;
    fprintf(f, "screen %d menu %d\n", g_screenState, g_menuMode);
    fclose(f);
}

void launcherCommandHook(int id) { Launcher_WindowProc(WM_COMMAND, static_cast<uintptr_t>(id), 0); }
// What has been told since the player's last action began. One action (a Save, a world's end,
// leaving) can write a file twice on its way (the roster writes every player's settings, and the
// stop writes the active player's again): a file that could not be written is told once for it.
std::vector<std::string> g_toldFailures;

void showFailureHook(const char* text) {
    if (std::find(g_toldFailures.begin(), g_toldFailures.end(), text) != g_toldFailures.end()) return;
    g_toldFailures.push_back(text);
    Launcher_MessageBox(nullptr, text, "Solvane Kathor", MB_ICONWARNING);
}
int scoreHook() { return g_score; }
void initialsKeysHook(InitialsKeys& out) {
    for (int i = 0; i < 26; ++i) out.letters[i] = g_typedChars.letters[i];
    for (int i = 0; i < 10; ++i) out.digits[i] = g_typedChars.digits[i];
    out.erase = g_keyEdges[KEY_EDGE_LEFT].pressed || g_keyEdges[KEY_EDGE_BACKSPACE].pressed ||
                g_keyEdges[KEY_EDGE_DELETE].pressed;
    out.shift = g_keyState[DIK_LSHIFT] != 0 || g_keyState[DIK_RSHIFT] != 0;
}
}  // namespace

void Launcher_InstallHooks() {
    g_playerDataHooks.launcherCommand = launcherCommandHook;
    g_playerDataHooks.showFailure = showFailureHook;
    g_playerDataHooks.score = scoreHook;
    g_playerDataHooks.initialsKeys = initialsKeysHook;
    Shell_SetCloseLauncherHook(Launcher_Close);
}

long Launcher_WindowProc(unsigned message, uintptr_t wParam, intptr_t) {
    switch (message) {
    case WM_CREATE:
        return 0;
    case WM_DESTROY:
        // A started game saves both records as it stops, right after this.
        if (!g_gameRunning) {
            g_displaySettings.Save();
            g_activeSettings->Save();
        }
        LauncherWindow_Post(LAUNCHER_MSG_QUIT, 0);
        return 0;
    case WM_CLOSE:
        // The window goes, and with it the program.
        if (!LauncherWindow_Exists()) return 0;
        LauncherWindow_Destroy();
        return Launcher_WindowProc(WM_DESTROY, 0, 0);
    case WM_COMMAND:
        if (command(static_cast<int>(wParam & 0xFFFF))) return 0;
        return 0;
    case WM_SYSCOMMAND:
        // The launcher cannot be minimised.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            LauncherWindow_Restore();
            return 0;
        }
        return 0;
    default:
        return 0;
    }
}

void Launcher_Close() { Launcher_WindowProc(WM_CLOSE, 0, 0); }

void Launcher_NewPlayerAction() { g_toldFailures.clear(); }

void Launcher_ResetMenuState() {
    g_checkedResolutionItem = IDM_RES_768X1024;
    g_checkedDetailRadiusItem = IDM_DETAIL_VERY_LOW;
    g_checkedBackgroundEnableItem = 40043;
    g_checkedBackgroundResolutionItem = IDM_BACKGROUND_RES_LOW;
    g_checkedBallDetailItem = IDM_BALL_DETAIL_LOW;
}

bool Launcher_LoopPass(int* exitCode) {
    LauncherMessage m;
    bool got;
    if (g_gameRunning) {
        got = LauncherWindow_Peek(&m);
    } else {
        LauncherWindow_Wait(&m);
        got = true;
    }
    // Closing the full-screen display is closing the launcher.
    if (g_gameRunning && !got && Display_TakeQuitRequest()) {
        m = LauncherMessage{LAUNCHER_MSG_CLOSE, 0};
        got = true;
    }
    if (got && m.type == LAUNCHER_MSG_CLOSE && g_gameRunning && g_gameReady) {
        // While the game runs a close is Quit on the title: unsaved work is asked about first,
        // and the launcher stays until the game ends.
        Frame_RequestClose();
    } else if (got && m.type != LAUNCHER_MSG_QUIT) {
        dispatch(m);
    }
    const bool quit = got && m.type == LAUNCHER_MSG_QUIT;
    if (g_quitRequested || quit) {
        if (g_gameRunning) Game_Stop();
        *exitCode = quit ? m.param : 0;
        return false;
    }
    // A game whose start failed runs no frames: the fatal box has closed the launcher and
    // the quit is on its way.
    if (g_gameRunning && g_gameReady) {
        Frame_Step();
        dumpState();
    }
    return true;
}

int Launcher_MessageLoop() {
    int exitCode = 0;
    while (Launcher_LoopPass(&exitCode)) {
    }
    return exitCode;
}

bool Launcher_Open() {
    Launcher_InstallHooks();
    Launcher_NewPlayerAction();
    Launcher_ResetMenuState();
    if (!LauncherWindow_Create("Solvane Kathor", 200, 200, 320, 60, kMenu, kMenuCount)) return false;
    static int launcherHandle;
    g_launcherWindow = &launcherHandle;  // the devices only pass the handle on
    Launcher_WindowProc(WM_CREATE, 0, 0);
    checkInitialItems();
    TutorialMarker_Read();
    g_displaySettings.Load();
    g_displaySettings.SyncLauncherMenu();
    g_activeSettings->Load();
    SoundHandles_Reset();
    Game_FillRandomTables();
    return true;
}

// A launcher that cannot open (no display to show it on) is a failure the caller must see: the
// program's status is then 1, not the 0 of a normal end.
int WinMain() { return Launcher_Open() ? Launcher_MessageLoop() : 1; }
