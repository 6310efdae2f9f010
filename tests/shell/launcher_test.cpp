/*
 * Runs the launcher with no real window, display, input or audio device and checks its effects.
 * Commands reach it through its window procedure or posted messages. The tests check the two
 * settings records, the menu's radio marks, the saved files and the message boxes it would show.
 * SetUp puts each subsystem into its headless or injected mode and builds a menu of Start, Exit
 * and every id in kGroups. TearDown stops a started game, destroys the window and drains its queue
 * before leaving those modes. Boxes are recorded rather than shown, so tests read their text,
 * caption and icon.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "platform/launcher_window.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/menu_frame.h"
#include "shell/winmain.h"

namespace {
// Five radio groups of menu ids, zero-padded to the longest row. Zeros are skipped wherever the
// groups are read, and Marks reports the groups in this order.
const int kGroups[5][9] = {
    {40029, 40030, 40031, 40032, 40033, 40034, 40045, 40046, 40047},
    {40035, 40036, 40037, 40038, 40039},
    {40040, 40041},
    {40060, 40061, 40062, 40063},
    {40049, 40050},
};

// The launcher without a window: its menu is kept as ids and check marks.
class Launcher : public sk_test::TempFolderTest {
protected:
    void SetUp() override {
        LauncherWindow_SetHeadless(true);
        // Boxes go into a list instead of on screen, and the list starts empty for each test.
        Launcher_SetBoxMode(LauncherBoxMode::RecordOnly);
        Launcher_ClearBoxes();
        Display_SetHeadless(true);
        InputTest_SetInjection(true);
        Audio_UseManualDevice(true);
        g_displaySettings.SetDefaults();
        g_activeSettings->SetDefaults();
        // Starting with no game marked running or ready keeps TearDown from stopping a game this
        // test did not start.
        g_gameRunning = g_gameReady = g_quitRequested = 0;
        Launcher_InstallHooks();
        Launcher_ResetMenuState();
        static const LauncherMenuItem items[] = {
            {"Game", nullptr, "Start", IDM_START, false},
            {"Game", nullptr, "Exit", IDM_EXIT, false},
        };
        // The real table comes with WinMain; here only the radio ids matter, so add them all.
        std::vector<LauncherMenuItem> rows(items, items + 2);
        // Every radio id becomes a checkable row, since only its check state is read.
        for (const auto& g : kGroups)
            for (int id : g)
                if (id) rows.push_back({"Display Options", "x", "x", id, true});
        ASSERT_TRUE(LauncherWindow_Create("Solvane Kathor", 200, 200, 320, 60, rows.data(), (int)rows.size()));
        // These four checks give a fresh window the marks the tests expect, with the third group
        // left unmarked.
        for (int id : {IDM_RES_768X1024, IDM_DETAIL_VERY_LOW, IDM_BACKGROUND_RES_LOW, IDM_BALL_DETAIL_LOW})
            LauncherWindow_CheckItem(id, true);
    }
    void TearDown() override {
        // The game is stopped only when it both runs and finished starting, as a failed start
        // leaves ready at 0.
        if (g_gameRunning && g_gameReady) Game_Stop();
        g_gameRunning = g_gameReady = 0;
        LauncherWindow_Destroy();
        LauncherMessage m;
        // Draining the queue drops messages left by the destroy or by unhandled posts, so none
        // reach the next test.
        while (LauncherWindow_Peek(&m)) {
        }
        InputTest_FailStart(false);
        InputTest_SetInjection(false);
        Audio_UseManualDevice(false);
        Display_SetHeadless(false);
        LauncherWindow_SetHeadless(false);
    }
    // The checked ids of every group.
    std::vector<std::vector<int>> Marks() {
        std::vector<std::vector<int>> out;
        for (const auto& g : kGroups) {
            std::vector<int> checked;
            for (int id : g)
                if (id && LauncherWindow_IsChecked(id)) checked.push_back(id);
            out.push_back(checked);
        }
        return out;
    }
    // Calls the window procedure directly with the id as the first parameter, so the command is
    // handled at once without the message loop.
    void Command(int id) { Launcher_WindowProc(WM_COMMAND, static_cast<uintptr_t>(id), 0); }
};

TEST_F(Launcher, DisplayCommandsWriteTheRecordAndMoveTheirMark) {
    struct Case {
        int id;
        int32_t SettingsRecord::*field;
        int32_t value;
        int32_t SettingsRecord::*field2;
        int32_t value2;
    };
    // Resolution ids write height and width together. 40041 turns the nebula off with marker 60,
    // and 40040 turns it on with marker 0.
    const Case cases[] = {
        {40029, &SettingsRecord::screenHeight, 240, &SettingsRecord::screenWidth, 320},
        {40033, &SettingsRecord::screenHeight, 600, &SettingsRecord::screenWidth, 800},
        {40045, &SettingsRecord::screenHeight, 864, &SettingsRecord::screenWidth, 1152},
        {40046, &SettingsRecord::screenHeight, 1024, &SettingsRecord::screenWidth, 1280},
        {40047, &SettingsRecord::screenHeight, 1200, &SettingsRecord::screenWidth, 1600},
        {40037, &SettingsRecord::detailRadius, 3, nullptr, 0},
        {40039, &SettingsRecord::detailRadius, 5, nullptr, 0},
        {40041, &SettingsRecord::nebulaOn, 0, &SettingsRecord::nebulaOffMarker, 60},
        {40040, &SettingsRecord::nebulaOn, 1, &SettingsRecord::nebulaOffMarker, 0},
        {40063, &SettingsRecord::backgroundResolution, 3, nullptr, 0},
        {40061, &SettingsRecord::backgroundResolution, 1, nullptr, 0},
        {40050, &SettingsRecord::ballDetail, 1, nullptr, 0},
        {40049, &SettingsRecord::ballDetail, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        Command(c.id);
        EXPECT_EQ(g_displaySettings.*c.field, c.value) << c.id;
        if (c.field2) {
            EXPECT_EQ(g_displaySettings.*c.field2, c.value2) << c.id;
        }
        EXPECT_TRUE(LauncherWindow_IsChecked(c.id)) << c.id;
        // Every group keeps at most one mark, so checking an id must uncheck the old one in its
        // group.
        for (const auto& group : Marks()) EXPECT_LE(group.size(), 1u) << c.id;
    }
    // A display command changes only the display record.
    EXPECT_EQ(g_activeSettings->screenWidth, 640);
    // An unknown id is ignored.
    const SettingsRecord before = g_displaySettings;
    Command(40042);
    // The whole record is compared byte for byte, so no field may move.
    EXPECT_EQ(memcmp(&before, &g_displaySettings, sizeof before), 0);
}

TEST_F(Launcher, MarksFollowTheSettingsFileAndTheDefaults) {
    // Fresh window: the resource's own marks, none under "Background Enable".
    EXPECT_EQ(Marks(), (std::vector<std::vector<int>>{{40034}, {40035}, {}, {40060}, {40049}}));

    // A settings100.txt with 1024 x 768, detail 4, background off, resolution High, ball detail High.
    g_displaySettings.screenWidth = 1024;
    g_displaySettings.screenHeight = 768;
    g_displaySettings.detailRadius = 4;
    g_displaySettings.nebulaOffMarker = 60;
    g_displaySettings.nebulaOn = 1;  // the record's own switch is kept by the synchronisation
    g_displaySettings.backgroundResolution = 2;
    g_displaySettings.ballDetail = 1;
    // Save, reset and load round-trip the values through settings100.txt before the marks are
    // synchronised.
    g_displaySettings.Save();
    g_displaySettings.SetDefaults();
    g_displaySettings.Load();
    // The nebula mark moves to 40041 from the marker 60 while nebulaOn stays 1, so the mark
    // follows the marker, not the switch.
    g_displaySettings.SyncLauncherMenu();
    EXPECT_EQ(Marks(), (std::vector<std::vector<int>>{{40034}, {40038}, {40041}, {40062}, {40050}}));
    EXPECT_EQ(g_displaySettings.nebulaOn, 1);

    // A width that is none of the nine leaves the resolution mark alone.
    g_displaySettings.screenWidth = 700;
    g_displaySettings.SyncLauncherMenu();
    EXPECT_EQ(Marks()[0], std::vector<int>{40034});

    // "Default Settings": both records, every mark to the defaults.
    g_activeSettings->musicVolume = 0.2f;
    g_activeSettings->invertRoll = 1;
    // Default Settings resets both the display and the active record and moves every mark to its
    // default.
    Command(IDM_DEFAULT_SETTINGS);
    EXPECT_EQ(Marks(), (std::vector<std::vector<int>>{{40032}, {40035}, {40040}, {40060}, {40049}}));
    EXPECT_EQ(g_displaySettings.screenWidth, 640);
    EXPECT_EQ(g_activeSettings->musicVolume, 0.5f);
    EXPECT_EQ(g_activeSettings->invertRoll, 0);
}

TEST_F(Launcher, ExitSavesBothRecordsAndEndsTheLoop) {
    Command(40046);
    Command(IDM_EXIT);
    EXPECT_FALSE(LauncherWindow_Exists());
    // The display record is 100 bytes. The height's low two bytes sit at offset 0 and the width's
    // at 4, least significant first.
    std::vector<uint8_t> display = sk_test::ReadBytes("settings100.txt");
    ASSERT_EQ(display.size(), 100u);
    EXPECT_EQ(display[0] | display[1] << 8, 1024);  // height first
    EXPECT_EQ(display[4] | display[5] << 8, 1280);
    EXPECT_TRUE(sk_test::FileExists("settings0.txt"));
    // With the window gone, the loop returns 0 at once.
    EXPECT_EQ(Launcher_MessageLoop(), 0);
}

// Settings files that cannot be written when Quit stops the game: each is told once, and the
// stop and the program's end still come.
TEST_F(Launcher, AStopThatCannotWriteTheSettingsTellsEachFileOnceAndStillEnds) {
    // A folder at each settings path makes writing it fail with "Is a directory".
    ASSERT_TRUE(sk_test::MakeFolders("settings0.txt"));
    ASSERT_TRUE(sk_test::MakeFolders("settings100.txt"));
    // One loop pass handles the posted Start, and the game must be ready before Quit is set.
    LauncherWindow_Post(LAUNCHER_MSG_COMMAND, IDM_START);
    int exitCode = -1;
    ASSERT_TRUE(Launcher_LoopPass(&exitCode));
    ASSERT_EQ(g_gameReady, 1);
    Launcher_ClearBoxes();
    g_quitRequested = 1;  // Quit chosen on the title
    // The pass that sees Quit stops the game and returns false with exit code 0. The boxes come in
    // the order the stop writes the files, the display record first.
    EXPECT_FALSE(Launcher_LoopPass(&exitCode));
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(g_gameReady, 0);  // the stop went through
    std::vector<std::string> texts;
    for (const LauncherBox& box : Launcher_Boxes()) {
        texts.push_back(box.text);
        EXPECT_EQ(box.icon, MB_ICONWARNING);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Could not save the settings to \"settings100.txt\": Is a directory.",
                         "Could not save the settings to \"settings0.txt\": Is a directory."}));
    // Clearing the running flag keeps TearDown from treating the game as still running.
    g_gameRunning = 0;
}

TEST_F(Launcher, MinimiseIsRefused) {
    EXPECT_EQ(Launcher_WindowProc(WM_SYSCOMMAND, SC_MINIMIZE, 0), 0);
    EXPECT_TRUE(LauncherWindow_Exists());
}

// Input that cannot start leaves the game running but never ready. It gives one error box, closes
// the window and still saves the display record.
TEST_F(Launcher, InputThatCannotStartIsAFatalBoxAndNoFrameRuns) {
    InputTest_FailStart(true);
    LauncherWindow_Post(LAUNCHER_MSG_COMMAND, IDM_START);
    const int frames = g_fpsCounter.frames;
    EXPECT_EQ(Launcher_MessageLoop(), 0);
    EXPECT_EQ(g_gameRunning, 1);
    EXPECT_EQ(g_gameReady, 0);
    EXPECT_EQ(g_fpsCounter.frames, frames);  // no frame ran on the parts that were never made
    ASSERT_EQ(Launcher_Boxes().size(), 1u);
    EXPECT_EQ(Launcher_Boxes()[0].caption, "Solvane Kathor");
    EXPECT_EQ(Launcher_Boxes()[0].icon, MB_ICONERROR);
    const std::string& text = Launcher_Boxes()[0].text;
    // 28 is the two newlines plus the 26-character sentence.
    EXPECT_EQ(text.substr(text.size() - 28), "\n\nThis sample will now exit.");
    EXPECT_FALSE(LauncherWindow_Exists());
    EXPECT_TRUE(sk_test::FileExists("settings100.txt"));
    g_gameRunning = 0;
}

// While the game runs, each loop pass handles one message and then runs one frame. Three messages
// before the quit therefore give three frames.
TEST_F(Launcher, OneMessageBetweenTwoFramesWhileTheGameRuns) {
    LauncherWindow_Post(LAUNCHER_MSG_COMMAND, IDM_START);
    LauncherWindow_Post(LAUNCHER_MSG_COMMAND, 40030);
    LauncherWindow_Post(LAUNCHER_MSG_COMMAND, 40031);
    LauncherWindow_Post(LAUNCHER_MSG_QUIT, 7);
    const int frames = g_fpsCounter.frames;
    // The quit message's parameter, 7, becomes the loop's return value.
    EXPECT_EQ(Launcher_MessageLoop(), 7);
    // Start, then a frame; a command, a frame; a command, a frame; the quit ends it.
    EXPECT_EQ(g_fpsCounter.frames - frames, 3);
    // The later of the two resolution commands is the one left in the record.
    EXPECT_EQ(g_displaySettings.screenWidth, 512);
    EXPECT_TRUE(sk_test::FileExists("settings100.txt"));  // the stop saved it
    g_gameRunning = 0;
    g_gameReady = 0;
}
}  // namespace
