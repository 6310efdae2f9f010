#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "frontend/menu_cursor.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/menu_frame.h"
#include "menu_textures.h"
#include "shell_harness.h"
#include "worlds/countdown_clock.h"
#include "worlds/world.h"
#include "worlds/world_modules.h"

namespace {
using FrameStep = sk_test::ShellTest;

using sk_test::EmptyWorlds;

TEST_F(FrameStep, TimingCapsStallsAndSurvivesTheTimerWrap) {
    struct Case {
        uint32_t advance;
        int clockGain, frameMs;
        float factor;
    };
    const Case cases[] = {
        {50, 50, 50, 1.0f},   {200, 50, 50, 1.0f},   // a stall counts as one 50 ms frame
        {20, 20, 20, 0.4f},   {0, 0, 1, 0.02f},      // a 0 ms frame moves nothing but counts as 1 ms
        {1, 1, 1, 0.02f},     {51, 50, 50, 1.0f},
    };
    for (const Case& c : cases) {
        const int before = g_gameClockMs;
        clock_.Advance(c.advance);
        Frame_Step();
        EXPECT_EQ(g_gameClockMs - before, c.clockGain) << c.advance;
        EXPECT_EQ(g_prevGameClockMs, before);
        EXPECT_EQ(g_frameMs, c.frameMs) << c.advance;
        EXPECT_FLOAT_EQ(g_frameFactor, c.factor) << c.advance;
    }
    // The 32-bit millisecond timer wraps: the frame across the wrap is 30 ms, not a huge stall.
    clock_.Advance(0xFFFFFFFFu - clock_.Now() - 9);
    Frame_Step();
    const int before = g_gameClockMs;
    clock_.Advance(30);
    ASSERT_LT(clock_.Now(), 100u);
    Frame_Step();
    EXPECT_EQ(g_gameClockMs - before, 30);
    EXPECT_EQ(g_frameMs, 30);
}

// Escape (or a page's back request) by mode, screen, intro and world.
TEST_F(FrameStep, EscapeTable) {
    EmptyWorlds empty;
    struct Case {
        const char* what;
        int menuMode, screen, worldId;
        int back;             // a back request instead of Escape
        int introRunning, introSkip, initials, unsaved, quitAfterSave;
        int screenAfter, menuAfter, loadedAfter, skipAfter, quitAfter, quitAfterSaveAfter;
    };
    const Case cases[] = {
        {"help page in menus", 1, 3, 0, 0, 0, 0, 0, 0, 0, SCREEN_MAIN_MENU, 1, 0, 0, 0, 0},
        {"skill page", 1, SCREEN_SKILL, 0, 0, 0, 0, 0, 0, 0, SCREEN_MAIN_MENU, 1, 0, 0, 0, 0},
        {"player page keeps Escape", 1, SCREEN_PLAYER, 0, 0, 0, 0, 0, 0, 0, SCREEN_PLAYER, 1, 0, 0, 0, 0},
        {"player page back request", 1, SCREEN_PLAYER, 0, 1, 0, 0, 0, 0, 0, SCREEN_MAIN_MENU, 1, 0, 0, 0, 0},
        {"Escape alone on the title", 1, SCREEN_MAIN_MENU, 0, 0, 0, 0, 0, 0, 0, SCREEN_MAIN_MENU, 1, 0, 0, 0, 0},
        {"Quit, nothing unsaved", 1, SCREEN_MAIN_MENU, 0, 1, 0, 0, 0, 0, 0, SCREEN_MAIN_MENU, 1, 0, 0, 1, 0},
        {"Quit with unsaved changes", 1, SCREEN_MAIN_MENU, 0, 1, 0, 0, 0, 1, 0, SCREEN_SAVE_PROMPT, 1, 0, 0, 0, 1},
        {"Escape from the quit's save prompt", 1, SCREEN_SAVE_PROMPT, 0, 0, 0, 0, 0, 1, 1, SCREEN_MAIN_MENU, 1, 0, 0, 0,
         0},
        {"pause, mission", 0, SCREEN_PAUSE, 52, 0, 0, 0, 0, 0, 0, SCREEN_CAMPAIGN_SELECT, 1, 0, 0, 0, 0},
        {"pause, tutorial", 0, SCREEN_PAUSE, 20, 0, 0, 0, 0, 0, 0, SCREEN_MAIN_MENU, 1, 0, 0, 0, 0},
        {"pause, instant action", 0, SCREEN_PAUSE, 2, 0, 0, 0, 0, 0, 0, SCREEN_INSTANT_SELECT, 1, 0, 0, 0, 0},
        {"pause, arena", 0, SCREEN_PAUSE, 3, 0, 0, 0, 0, 0, 0, SCREEN_INSTANT_SELECT, 1, 0, 0, 0, 0},
        {"pause, arcade", 0, SCREEN_PAUSE, 200, 0, 0, 0, 0, 0, 0, SCREEN_ARCADE, 1, 0, 0, 0, 0},
        {"pause, unknown world", 0, SCREEN_PAUSE, 99, 0, 0, 0, 0, 0, 0, SCREEN_MAIN_MENU, 1, 0, 0, 0, 0},
        {"pause, unload opens the save prompt", 0, SCREEN_PAUSE, 51, 0, 0, 0, 0, 1, 0, SCREEN_CAMPAIGN_SELECT, 1, 0,
         0, 0, 0},
        {"intro running: skip", 0, SCREEN_CAMPAIGN_FLYIN, 51, 0, 1, 0, 0, 0, 0, SCREEN_CAMPAIGN_FLYIN, 0, 1, 1, 0, 0},
        {"intro already skipped: pause", 0, SCREEN_CAMPAIGN_FLYIN, 51, 0, 1, 1, 0, 0, 0, SCREEN_PAUSE, 0, 1, 1, 0, 0},
        {"playing: pause", 0, SCREEN_INSTANT_FLYIN, 3, 0, 0, 0, 0, 0, 0, SCREEN_PAUSE, 0, 1, 0, 0, 0},
        {"tutorial marker 0: pause", 0, SCREEN_MAIN_MENU, 20, 0, 0, 0, 0, 0, 0, SCREEN_PAUSE, 0, 1, 0, 0, 0},
        {"typing initials", 0, SCREEN_ARCADE, 200, 0, 0, 0, 1, 0, 0, SCREEN_ARCADE, 0, 1, 0, 0, 0},
        {"help page over a mission", 0, 4, 53, 0, 0, 0, 0, 0, 0, SCREEN_CAMPAIGN_FLYIN, 0, 1, 0, 0, 0},
        {"help page over the arcade", 0, 2, 200, 0, 0, 0, 0, 0, 0, SCREEN_ARCADE, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_worldId = c.worldId;
        if (c.menuMode) {
            g_menuMode = 1;
            if (g_worldLoaded) World_Unload();
        } else {
            g_menuMode = 0;
            World_Load();
        }
        g_introRunning = c.introRunning;
        g_introSkip = c.introSkip;
        g_enteringInitials = c.initials;
        g_quitAfterSave = c.quitAfterSave;
        g_quitRequested = 0;
        g_playerRoster.names[0][0] = c.unsaved ? 'X' : g_playerRoster.savedNames[0][0];
        g_screenState = c.screen;
        g_backRequest = c.back;
        g_escKey = {};
        g_keyState[DIK_ESCAPE] = c.back ? 0 : 0x80;
        clock_.Advance(50);
        Frame_Step();
        EXPECT_EQ(g_screenState, c.screenAfter);
        EXPECT_EQ(g_menuMode, c.menuAfter);
        EXPECT_EQ(g_worldLoaded, c.loadedAfter);
        EXPECT_EQ(g_introSkip, c.skipAfter);
        EXPECT_EQ(g_quitRequested, c.quitAfter);
        EXPECT_EQ(g_quitAfterSave, c.quitAfterSaveAfter);
        EXPECT_EQ(g_backRequest, 0);
        g_enteringInitials = 0;
    }
}

TEST_F(FrameStep, WorldRequestedInOneFrameStartsInTheNext) {
    sk_test::WriteWorldTextures();  // the tutorial's pictures
    OnTitle(MAIN_MENU_TUTORIAL);
    Hold(DIK_RETURN);
    Frames(1);  // Enter read
    Release(DIK_RETURN);
    Frames(1);  // frame N: the title item asks for the tutorial; the menu frame still runs
    EXPECT_EQ(g_worldId, WORLD_TUTORIAL);
    EXPECT_EQ(g_craftStartPos[2], -300.0);
    EXPECT_EQ(g_menuMode, 0);
    EXPECT_EQ(g_gameStartPending, 1);
    EXPECT_EQ(g_worldLoaded, 0);
    g_score = 5;
    Frames(1);  // frame N + 1: the world starts
    EXPECT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(g_gameStartPending, 0);
    EXPECT_EQ(g_startWorldRequest, 0);
    EXPECT_EQ(g_enterKey.pressed, 0);
    Frames(2);  // world frames
    EXPECT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(g_menuMode, 0);

    // The same through a page: the arcade page asks, the world follows a frame later, and the
    // score starts at 0. The arcade's pictures are not in this folder: an empty world stands in,
    // once the tutorial has been left through its own clean-up.
    g_screenState = SCREEN_PAUSE;
    Tap(DIK_ESCAPE);
    ASSERT_EQ(g_menuMode, 1);
    EmptyWorlds empty;
    g_screenState = SCREEN_ARCADE;
    Hold(DIK_RETURN);
    Frames(1);
    Release(DIK_RETURN);
    g_score = 7;
    Frames(1);
    EXPECT_EQ(g_worldId, WORLD_ARCADE);
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_score, 0);
    Frames(1);
    EXPECT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(g_screenState, SCREEN_ARCADE);
}

TEST_F(FrameStep, EnterHeldAcrossAReturnToTheTitleDoesNothing) {
    OnTitle(MAIN_MENU_OPTIONS);
    Hold(DIK_RETURN);
    Frames(2);
    ASSERT_EQ(g_screenState, SCREEN_HELP_OPTIONS);
    Tap(DIK_ESCAPE);  // back to the title with Enter still held
    ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
    Frames(5);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
    Release(DIK_RETURN);
    Frames(1);
    Tap(DIK_RETURN);
    EXPECT_EQ(g_screenState, SCREEN_HELP_OPTIONS);
}

TEST_F(FrameStep, TitleItems) {
    struct Case {
        int item;
        int screen;
        int request, back;
    };
    const Case cases[] = {
        {MAIN_MENU_QUIT, SCREEN_MAIN_MENU, 0, 1},      {MAIN_MENU_PLAYER, SCREEN_PLAYER, 0, 0},
        {MAIN_MENU_OPTIONS, SCREEN_HELP_OPTIONS, 0, 0}, {MAIN_MENU_SKILL, SCREEN_SKILL, 0, 0},
        {MAIN_MENU_ARCADE, SCREEN_ARCADE, 0, 0},       {MAIN_MENU_CAMPAIGN, SCREEN_CAMPAIGN_SELECT, 0, 0},
        {MAIN_MENU_INSTANT_ACTION, SCREEN_INSTANT_SELECT, 0, 0},
    };
    for (const Case& c : cases) {
        OnTitle(c.item);
        g_keyState[DIK_RETURN] = 0x80;
        g_menuEnterKey = {};
        g_enterKey = {};
        clock_.Advance(50);
        Frame_Step();
        EXPECT_EQ(g_screenState, c.screen) << c.item;
        EXPECT_EQ(g_backRequest, c.back) << c.item;
        if (c.item >= MAIN_MENU_ARCADE) {
            EXPECT_EQ(g_enterKey.pressed, 0) << c.item;
        }
        g_backRequest = 0;
    }
    // Enter on the selection pages starts the fly-in before the page runs.
    for (int page : {SCREEN_CAMPAIGN_SELECT, SCREEN_INSTANT_SELECT}) {
        g_screenState = page;
        Frames(1);
        g_keyState[DIK_RETURN] = 0x80;
        g_menuEnterKey = {};
        clock_.Advance(50);
        Frame_Step();
        EXPECT_EQ(g_screenState, page + 5);
        EXPECT_EQ(g_menuMode, 1);  // the fly-in takes about a second, then requests the world
        for (int i = 0; i < 25 && g_menuMode; ++i) Frames(1);
        EXPECT_EQ(g_menuMode, 0);
        g_menuMode = 1;
        g_gameStartPending = 0;
    }
}

TEST_F(FrameStep, GameOverIsForcedAndEscapeGivesTheBallsBack) {
    sk_test::WriteWorldTextures();  // the tutorial's pictures
    OnTitle(MAIN_MENU_TUTORIAL);
    Tap(DIK_RETURN);
    Frames(1);
    ASSERT_EQ(g_worldLoaded, 1);
    g_playerRoster.activeBalls = 0;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        EXPECT_EQ(g_screenState, SCREEN_GAME_OVER);
        EXPECT_EQ(g_menuMode, 1);
        EXPECT_EQ(g_worldLoaded, 1);  // stays loaded, no longer updated
        g_screenState = SCREEN_MAIN_MENU;
    }
    // Enter does nothing without spare balls.
    Hold(DIK_RETURN);
    Frames(2);
    Release(DIK_RETURN);
    EXPECT_EQ(g_screenState, SCREEN_GAME_OVER);
    Tap(DIK_ESCAPE);
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_playerRoster.activeBalls, 3);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);

    // With no world behind the page Escape unloads nothing; the title stays, and its Enter works.
    g_playerRoster.activeBalls = 0;
    Frames(1);
    ASSERT_EQ(g_screenState, SCREEN_GAME_OVER);
    Tap(DIK_ESCAPE);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
    EXPECT_EQ(g_playerRoster.activeBalls, 0);
    Frames(5);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
    g_mainMenuCursor->index = MAIN_MENU_SKILL;
    Tap(DIK_RETURN);
    EXPECT_EQ(g_screenState, SCREEN_SKILL);
    Tap(DIK_ESCAPE);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);

    // A selection page starts no fly-in without balls; a world started from the title (the
    // tutorial) ends in Game Over at once, and Escape from it leaves the title free again.
    g_screenState = SCREEN_CAMPAIGN_SELECT;
    Tap(DIK_RETURN);
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_SELECT);
    OnTitle(MAIN_MENU_TUTORIAL);
    Tap(DIK_RETURN);
    Frames(2);
    EXPECT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(g_screenState, SCREEN_GAME_OVER);
    Tap(DIK_ESCAPE);
    EXPECT_EQ(g_worldLoaded, 0);
    Frames(5);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
    // A spare ball, then none again: Game Over is back.
    g_playerRoster.activeBalls = 1;
    Frames(1);
    g_playerRoster.activeBalls = 0;
    Frames(1);
    EXPECT_EQ(g_screenState, SCREEN_GAME_OVER);
}

// A save.txt whose player has no spare balls (0 or fewer, as an edited file or the game itself
// may leave): choosing that player gives Game Over; Escape leaves it for the title, from which
// Quit ends the game. The file's other players are left as they were.
TEST_F(FrameStep, APlayerWithNoSpareBallsFromTheFileCanStillQuit) {
    for (int balls : {0, -2}) {
        SCOPED_TRACE(balls);
        const char* names[3] = {"ann", "zero", "cyd"};
        for (int s = 0; s < 3; ++s) {
            snprintf(g_playerRoster.names[s], 15, "%s", names[s]);
            g_playerRoster.missions[s] = s + 1;
            g_playerRoster.balls[s] = s == 1 ? balls : 3;
        }
        ASSERT_TRUE(g_playerRoster.Save());
        const std::vector<uint8_t> file = sk_test::ReadBytes("save.txt");
        sk_test::StopGame();
        ASSERT_TRUE(sk_test::StartFreshGame());  // reads save.txt; the player page first
        ASSERT_EQ(g_screenState, SCREEN_PLAYER);
        ASSERT_STREQ(g_playerRoster.names[1], "zero");
        Frames(2);
        ASSERT_NE(g_playerCursor, nullptr);
        Tap(DIK_DOWN);  // on "zero"
        Frames(5);
        ASSERT_EQ(g_playerCursor->index, 1);
        Tap(DIK_RETURN);
        Frames(2);
        ASSERT_EQ(g_playerRoster.activeSlot, 1);
        EXPECT_EQ(g_screenState, SCREEN_GAME_OVER);
        Tap(DIK_RETURN);  // the page takes no Enter
        EXPECT_EQ(g_screenState, SCREEN_GAME_OVER);
        Tap(DIK_ESCAPE);
        Frames(5);
        ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
        ASSERT_NE(g_mainMenuCursor, nullptr);
        g_mainMenuCursor->index = MAIN_MENU_QUIT;
        g_mainMenuCursor->glide = 0.0f;
        Tap(DIK_RETURN);
        Frames(1);
        EXPECT_EQ(g_quitRequested, 1);  // nothing unsaved: at once
        EXPECT_EQ(sk_test::ReadBytes("save.txt"), file);
    }
}

// The player page's "Main Menu" chosen with Enter held as a person holds it, for several frames:
// the Enter that leaves the page is no press on the title, whose cursor stands on "Select/Save
// Player". The title is reached and stays, with or without spare balls, and Quit ends the game.
TEST_F(FrameStep, EnterHeldOnThePlayerPagesMainMenuLeavesItForTheTitle) {
    for (int balls : {0, 3}) {
        SCOPED_TRACE(balls);
        sk_test::StopGame();  // an empty roster
        ASSERT_TRUE(sk_test::StartFreshGame());
        snprintf(g_playerRoster.names[0], 15, "solo");
        g_playerRoster.balls[0] = balls;
        ASSERT_TRUE(g_playerRoster.Save());
        const std::vector<uint8_t> file = sk_test::ReadBytes("save.txt");
        sk_test::StopGame();
        ASSERT_TRUE(sk_test::StartFreshGame());
        ASSERT_EQ(g_screenState, SCREEN_PLAYER);
        Frames(2);
        Tap(DIK_RETURN);  // "solo" chosen
        Frames(2);
        ASSERT_EQ(g_playerRoster.activeSlot, 0);
        if (balls == 0) {
            ASSERT_EQ(g_screenState, SCREEN_GAME_OVER);
            Tap(DIK_ESCAPE);
            Frames(2);
        }
        ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
        ASSERT_EQ(g_mainMenuCursor->index, MAIN_MENU_PLAYER);
        Tap(DIK_RETURN);
        Frames(2);
        ASSERT_EQ(g_screenState, SCREEN_PLAYER);
        for (int i = 0; i < 4; ++i) {
            Tap(DIK_DOWN);
            Frames(4);
        }
        ASSERT_EQ(g_playerCursor->index, 4);  // "Main Menu", the page's last line

        Hold(DIK_RETURN);
        Frames(3);
        EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
        for (int i = 0; i < 6; ++i) {
            Frames(1);
            EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU) << "frame " << i;
        }
        Release(DIK_RETURN);
        Frames(3);
        EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);

        g_mainMenuCursor->index = MAIN_MENU_QUIT;
        g_mainMenuCursor->glide = 0.0f;
        Tap(DIK_RETURN);
        Frames(1);
        EXPECT_EQ(g_quitRequested, 1);
        EXPECT_EQ(sk_test::ReadBytes("save.txt"), file);
        g_quitRequested = 0;
    }
}

TEST_F(FrameStep, PauseResumesOnRToTheModeMarker) {
    EmptyWorlds empty;
    OnTitle(MAIN_MENU_TUTORIAL);
    g_worldId = WORLD_MISSION1;
    g_menuMode = 0;
    g_gameStartPending = 1;
    g_screenState = SCREEN_CAMPAIGN_FLYIN;
    Frames(2);
    g_introRunning = 0;
    const int roll = g_activeSettings->invertRoll;
    Tap(DIK_ESCAPE);
    ASSERT_EQ(g_screenState, SCREEN_PAUSE);
    Hold(DIK_R);
    Frames(2);
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_FLYIN);
    Frames(2);
    EXPECT_EQ(g_activeSettings->invertRoll, roll);  // the resuming R flips nothing
    Release(DIK_R);
    Frames(1);
    Tap(DIK_R);
    EXPECT_NE(g_activeSettings->invertRoll, roll);
}

TEST_F(FrameStep, HelpKeysOpenAndCloseTheirPages) {
    OnTitle(MAIN_MENU_PLAYER);
    Tap(DIK_F3);
    EXPECT_EQ(g_screenState, SCREEN_HELP_AUDIO);
    Tap(DIK_F5);
    EXPECT_EQ(g_screenState, SCREEN_HELP_ASSIGNMENTS);
    Tap(DIK_F5);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
    // Over a running world the page closes to the world's mode marker.
    g_worldId = sk_test::kEmptyInstantWorld;
    g_menuMode = 0;
    World_Load();
    g_screenState = SCREEN_INSTANT_FLYIN;
    Tap(DIK_F1);
    EXPECT_EQ(g_screenState, SCREEN_HELP_OPTIONS);
    Tap(DIK_F1);
    EXPECT_EQ(g_screenState, SCREEN_INSTANT_FLYIN);
    // Not on the pause page.
    g_screenState = SCREEN_PAUSE;
    Tap(DIK_F2);
    EXPECT_EQ(g_screenState, SCREEN_PAUSE);
}

TEST_F(FrameStep, CompletedWorldEndsAfterSevenAndAHalfSeconds) {
    EmptyWorlds empty;
    g_worldId = WORLD_MISSION2;
    g_menuMode = 0;
    g_gameStartPending = 1;
    g_screenState = SCREEN_CAMPAIGN_FLYIN;
    Frames(1);
    ASSERT_EQ(g_worldLoaded, 1);
    g_worldComplete = 1;
    // 7.5 s = 150 frames of 50 ms; the count runs in the world update, the end in the next step.
    int frames = 0;
    while (g_worldLoaded && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 151);  // 150 frames of counting, then the step that ends it
    EXPECT_LE(frames, 152);
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_SELECT);
    EXPECT_EQ(g_menuMode, 1);
}

TEST_F(FrameStep, CountdownExpiryOutlastsThePausePageOpening) {
    EmptyWorlds empty;
    g_worldId = WORLD_MISSION1;
    g_menuMode = 0;
    g_gameStartPending = 1;
    g_screenState = SCREEN_CAMPAIGN_FLYIN;
    Frames(1);
    g_introRunning = 0;
    g_countdownClock.Start(0.01f, 0.0f, 10.0f);
    Hold(DIK_ESCAPE);
    Frames(1);  // the clock runs out at the end of this frame; Escape is read
    ASSERT_EQ(g_countdownClock.expired, 1);
    Release(DIK_ESCAPE);
    Frames(1);  // the pause page opens before the objectives could see the expiry
    ASSERT_EQ(g_screenState, SCREEN_PAUSE);
    EXPECT_EQ(g_countdownClock.expired, 1);
    Frames(3);
    EXPECT_EQ(g_countdownClock.expired, 1);
    Hold(DIK_R);
    Frames(1);  // R read
    EXPECT_EQ(g_countdownClock.expired, 1);
    Frames(1);  // resumed: this frame's objectives see it, the clock clears it
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_FLYIN);
    EXPECT_EQ(g_countdownClock.expired, 0);
}

TEST_F(FrameStep, AJoystickThatCannotBeReadIsZeroedAndTheMenusGoOn) {
    g_joystickPresent = 1;  // a stick was found at start but can no longer be polled
    memset(&g_joystickState, 0x55, sizeof g_joystickState);
    g_screenState = SCREEN_MAIN_MENU;
    Hold(DIK_DOWN);
    Frames(2);
    DIJOYSTATE zero{};
    EXPECT_EQ(memcmp(&g_joystickState, &zero, sizeof zero), 0);
    ASSERT_NE(g_mainMenuCursor, nullptr);
    EXPECT_EQ(g_mainMenuCursor->index, MAIN_MENU_OPTIONS);  // the menu frame ran and read the keys
    g_joystickPresent = 0;
}
}  // namespace
