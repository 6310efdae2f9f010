#include "shell_harness.h"

#include <cstdio>

#include "frontend/menu_cursor.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "platform/launcher_window.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/hotkeys.h"
#include "shell/menu_frame.h"
#include "shell/random.h"
#include "shell/sound.h"
#include "world_start.h"
#include "shell/sound_handles.h"
#include "shell/winmain.h"
#include "worlds/countdown_clock.h"
#include "worlds/world.h"
#include "worlds/world_modules.h"
#include "worlds/world_runner.h"

namespace sk_test {

uint8_t DikOf(char c) {
    static const uint8_t kLetters[26] = {DIK_A, DIK_B, DIK_C, DIK_D, DIK_E, DIK_F, DIK_G, DIK_H, DIK_I,
                                         DIK_J, DIK_K, DIK_L, DIK_M, DIK_N, DIK_O, DIK_P, DIK_Q, DIK_R,
                                         DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X, DIK_Y, DIK_Z};
    if (c >= 'a' && c <= 'z') return kLetters[c - 'a'];
    if (c >= 'A' && c <= 'Z') return kLetters[c - 'A'];
    if (c == '0') return DIK_0;
    if (c >= '1' && c <= '9') return static_cast<uint8_t>(DIK_1 + (c - '1'));
    return 0;
}

std::vector<uint8_t> VocBytes(const std::vector<uint8_t>& samples) {
    std::vector<uint8_t> f(0x1A, 0x20);
    f[0x14] = 0x1A;
    f[0x15] = 0;
    const size_t length = samples.size() + 2;
    for (uint8_t b : {uint8_t{1}, uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t{0xA5},
                      uint8_t{0}})
        f.push_back(b);
    f.insert(f.end(), samples.begin(), samples.end());
    f.push_back(0);
    return f;
}

namespace {
// A fresh roster: every slot empty, no player active, no prompt open, and the active record
// under its own file again (choosing a player gives it the player's file).
void ResetRoster() {
    PlayerRoster& roster = g_playerRoster;
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        snprintf(roster.names[s], sizeof roster.names[s], "__________");
        snprintf(roster.savedNames[s], sizeof roster.savedNames[s], "__________");
        roster.missions[s] = roster.savedMissions[s] = 0;
        roster.balls[s] = roster.savedBalls[s] = 3;
        roster.slotSettings[s]->SetDefaults();
    }
    snprintf(g_activeSettings->fileName, sizeof g_activeSettings->fileName, "settings%d.txt", SETTINGS_FILE_ACTIVE);
    roster.activeBalls = 3;
    roster.activeMission = 5;
    roster.activeSlot = -1;
    roster.unsavedChanges = 0;
    roster.editRow = -1;
    roster.editColumn = 0;
    roster.switchAnswer = roster.deleteDirtyAnswer = roster.deleteAnswer = roster.copyDirtyAnswer = ROSTER_ANSWER_NONE;
    roster.switchPending = roster.deleteDirtyPending = roster.deletePending = roster.copyDirtyPending = 0;
}
}  // namespace

EmptyWorlds::EmptyWorlds() {
    static const WorldModule kEmptyWorld = {[] {}, [] {}, [] {}, nullptr, [](GfxDevice*) {}};
    WorldTest_ReplaceModules(&kEmptyWorld);
}

EmptyWorlds::~EmptyWorlds() { WorldTest_ReplaceModules(nullptr); }

void HeadlessGameSeams(bool on) {
    Display_SetHeadless(on);
    Launcher_SetBoxMode(LauncherBoxMode::RecordOnly);
    Launcher_ClearBoxes();
    LauncherWindow_SetHeadless(on);
    InputTest_ClearKeys();
    InputTest_SetInjection(on);
    Audio_UseManualDevice(on);
}

bool StartFreshGame() {
    Launcher_InstallHooks();
    Launcher_ResetMenuState();
    g_displaySettings.SetDefaults();
    g_activeSettings->SetDefaults();
    ResetRoster();
    g_worldId = 0;
    g_worldLoaded = 0;
    g_worldComplete = 0;
    g_worldCompleteSeconds = 0.0f;
    g_introRunning = g_introSkip = g_enteringInitials = 0;
    g_countdownClock = CountdownClock();
    g_quitRequested = 0;
    SoundHandles_Reset();
    Frame_Reset();
    HotKeys_Reset();
    g_gameRunning = 1;
    return Game_Start() == 1;
}

void StopGame() {
    Gfx_TraceEnable(false);
    // A test may end inside a world; the next one starts afresh, so the world goes with the game.
    if (g_worldLoaded) World_Unload();
    if (g_gameRunning) Game_Stop();
    g_gameRunning = 0;
    ResetRoster();
}

bool StartSeededGame() {
    HeadlessGameSeams(true);
    Random_SetState(1);
    Game_FillRandomTables();
    return StartFreshGame();
}

void StopSeededGame() {
    if (g_worldLoaded) World_Unload();
    StopGame();
    HeadlessGameSeams(false);
}

void RequestWorldAsPage(int id, int arcadeVariant, const double craftStart[3]) {
    for (int i = 0; i < 3; ++i) g_craftStartPos[i] = craftStart[i];
    RequestWorldStart(id, arcadeVariant);
}

void ShellTest::SetUp() {
    // The one random generator as a fresh program has it, so that what a test draws does not
    // depend on what the tests before it in the same process drew.
    Random_SetState(1);
    HeadlessGameSeams(true);
    // The menu music, so that the music keys have something to start and stop.
    ASSERT_TRUE(WriteBytes("megopolis.voc", VocBytes(std::vector<uint8_t>(200, 128))));
    ASSERT_TRUE(StartFreshGame());
    ASSERT_EQ(g_screenState, SCREEN_PLAYER);
}

void ShellTest::TearDown() {
    StopGame();
    HeadlessGameSeams(false);
}

void ShellTest::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        clock_.Advance(kFrameMs);
        Frame_Step();
    }
}

void ShellTest::Hold(uint8_t dik) { InputTest_SetKey(dik, true); }
void ShellTest::Release(uint8_t dik) { InputTest_SetKey(dik, false); }

void ShellTest::Tap(uint8_t dik) {
    Hold(dik);
    Frames(1);  // read at the end of this frame
    Release(dik);
    Frames(1);  // its edge acted on here
}

void ShellTest::OnTitle(int item) {
    g_screenState = SCREEN_MAIN_MENU;
    g_menuMode = 1;
    Frames(1);
    ASSERT_NE(g_mainMenuCursor, nullptr);
    g_mainMenuCursor->index = item;
    g_mainMenuCursor->glide = static_cast<float>(item);
}

}  // namespace sk_test
