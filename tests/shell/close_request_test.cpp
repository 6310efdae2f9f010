// Closing the game's window or the launcher while the game runs: Quit on the title. A running world
// is left as Escape leaves it; unsaved work brings the save question (the launcher stays), nothing
// unsaved ends the program; a second close ends it at once, so nobody is held.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/menu_cursor.h"
#include "frontend/pages.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "platform/launcher_window.h"
#include "playerdata/highscores.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/menu_frame.h"
#include "shell/winmain.h"
#include "shell_harness.h"
#include "worlds/world.h"

namespace {
using sk_test::EmptyWorlds;

class CloseRequest : public sk_test::ShellTest {
protected:
    void SetUp() override {
        sk_test::ShellTest::SetUp();
        static const LauncherMenuItem items[] = {{"Game", nullptr, "Exit", IDM_EXIT, false}};
        ASSERT_TRUE(LauncherWindow_Create("Solvane Kathor", 200, 200, 320, 60, items, 1));
    }
    void TearDown() override {
        LauncherWindow_Destroy();
        LauncherMessage m;
        while (LauncherWindow_Peek(&m)) {
        }
        sk_test::ShellTest::TearDown();
    }
    // One pass of the message loop, as the program runs it: at most one message, then a frame.
    // False once the loop has ended (the game is then stopped).
    bool Pass(uint32_t ms = sk_test::kFrameMs) {
        clock_.Advance(ms);
        int code = 0;
        if (Launcher_LoopPass(&code)) return true;
        EXPECT_EQ(code, 0);
        g_gameRunning = 0;  // stopped by the loop
        return false;
    }
    // A close, taken `ms` after the pass before it.
    bool Close(uint32_t ms = sk_test::kFrameMs) {
        LauncherWindow_Post(LAUNCHER_MSG_CLOSE, 0);
        return Pass(ms);
    }
    // Half a second: closes closer together than this are one double click.
    static constexpr uint32_t kDoubleClickMs = 500;
    // A new player typed on the player page: unsaved until the roster is saved.
    void NewPlayer() {
        Frames(2);
        Tap(sk_test::DikOf('a'));
        Tap(DIK_RETURN);
        Frames(2);
        ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
    }
    // "Save" chosen on the question that stands (the cursor on it): with the roster written the
    // program ends. Whether it still runs.
    bool AnswerSave() {
        InputTest_SetKey(DIK_RETURN, true);
        bool running = Pass();
        InputTest_SetKey(DIK_RETURN, false);
        for (int i = 0; running && i < 3; ++i) running = Pass();
        return running;
    }
    void EnterAnEmptyWorld() {
        const double start[3] = {0.0, 0.0, -300.0};
        sk_test::RequestWorldAsPage(sk_test::kEmptyInstantWorld, 0, start);
        Frames(3);
        ASSERT_EQ(g_worldLoaded, 1);
        ASSERT_EQ(g_menuMode, 0);
    }
};

TEST_F(CloseRequest, FromTheTitleOrAWorldEndsAtOnceOrAsksAboutUnsavedWork) {
    EmptyWorlds empty;
    struct Case {
        bool unsaved, inWorld;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.unsaved ? "unsaved" : "saved") + (c.inWorld ? " in a world" : " on the title"));
        sk_test::StopGame();
        ASSERT_TRUE(sk_test::StartFreshGame());
        if (c.unsaved) {
            NewPlayer();
        } else {
            g_screenState = SCREEN_MAIN_MENU;
            Frames(1);
        }
        if (c.inWorld) EnterAnEmptyWorld();

        if (!c.unsaved) {
            bool running = Close();
            if (running) running = Pass();  // taken by the frame after the message
            EXPECT_FALSE(running);
            EXPECT_EQ(g_worldLoaded, 0);
            EXPECT_FALSE(sk_test::FileExists("save.txt"));
            continue;
        }
        ASSERT_TRUE(Close());
        EXPECT_EQ(g_worldLoaded, 0);
        EXPECT_EQ(g_menuMode, 1);
        EXPECT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
        EXPECT_EQ(g_quitAfterSave, 1);
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(Pass()) << "the question waits for its answer";
        EXPECT_TRUE(LauncherWindow_Exists());  // the launcher stays while the game runs
        // The second close ends the program at once, without writing anything.
        EXPECT_FALSE(Close());
        EXPECT_FALSE(sk_test::FileExists("save.txt"));
    }
}

TEST_F(CloseRequest, TheQuestionsAnswersSaveOrReturnToTheTitle) {
    EmptyWorlds empty;
    // "Save" keeps the new player and ends the program.
    NewPlayer();
    EnterAnEmptyWorld();
    ASSERT_TRUE(Close());
    ASSERT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
    Pass();
    EXPECT_FALSE(AnswerSave());
    ASSERT_TRUE(sk_test::FileExists("save.txt"));
    g_playerRoster.Load();
    EXPECT_STREQ(g_playerRoster.names[0], "a");

    // "Return to Main Menu" goes back to the title and the game goes on; a later close asks again.
    sk_test::StopGame();
    ASSERT_TRUE(sk_test::StartFreshGame());
    Frames(2);
    Tap(sk_test::DikOf('b'));  // a second player, not saved
    Tap(DIK_RETURN);
    Frames(2);
    ASSERT_TRUE(Close());
    ASSERT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
    g_savePromptCursor->index = 2;
    g_savePromptCursor->glide = 2.0f;
    Tap(DIK_RETURN);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
    EXPECT_EQ(g_quitAfterSave, 0);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Pass());
    ASSERT_TRUE(Close());
    EXPECT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
    EXPECT_FALSE(Close(kDoubleClickMs));
}

// A score that reached the table is kept when the window closes while its initials are typed.
TEST_F(CloseRequest, InitialsBeingTypedAreFiled) {
    EmptyWorlds empty;
    g_screenState = SCREEN_MAIN_MENU;
    Frames(1);
    EnterAnEmptyWorld();
    g_highScoreTable.WriteTestFile();  // an empty table
    g_score = 4321;
    g_enteringInitials = 1;
    snprintf(g_highScoreTable.typedInitials, sizeof g_highScoreTable.typedInitials, "ab");
    bool running = Close();
    if (running) running = Pass();
    EXPECT_FALSE(running);
    EXPECT_EQ(g_enteringInitials, 0);
    EXPECT_STREQ(g_highScoreTable.initials[0], "ab");
    EXPECT_EQ(g_highScoreTable.scores[0], 4321);
    HighScoreTable stored;
    EXPECT_EQ(stored.scores[0], 4321);  // read back from scores.txt
    g_highScoreTable.WriteTestFile();
}

// The title's own Quit has put the question up: a close does not end the program while it could
// still keep the work; the next one does.
TEST_F(CloseRequest, WhileQuitsQuestionStandsTheSecondCloseEnds) {
    NewPlayer();
    g_mainMenuCursor->index = MAIN_MENU_QUIT;
    g_mainMenuCursor->glide = 0.0f;
    Tap(DIK_RETURN);
    Frames(1);
    ASSERT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
    ASSERT_TRUE(Close());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Pass());
    EXPECT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
    ASSERT_TRUE(Close(50)) << "within a double click of the first: the same close";
    EXPECT_FALSE(Close(kDoubleClickMs - 200));
    EXPECT_FALSE(sk_test::FileExists("save.txt"));
}

// A player's settings file that cannot be written, when the player leaves with "Save": the roster
// writes every player's settings and the stop writes the active player's again, yet the player
// is told once, whether Quit or a close asked the question.
TEST_F(CloseRequest, LeavingWithASettingsFileThatCannotBeWrittenTellsItOnce) {
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "a close" : "Quit on the title");
        sk_test::StopGame();
        ASSERT_TRUE(sk_test::StartFreshGame());
        ASSERT_TRUE(sk_test::MakeFolders("settings1.txt"));  // the first row's player's settings
        NewPlayer();
        if (byClose) {
            ASSERT_TRUE(Close());
        } else {
            g_mainMenuCursor->index = MAIN_MENU_QUIT;
            g_mainMenuCursor->glide = 0.0f;
            Tap(DIK_RETURN);
            Frames(1);
        }
        ASSERT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
        g_savePromptCursor->index = 0;  // "Save"
        g_savePromptCursor->glide = 0.0f;
        Launcher_ClearBoxes();
        EXPECT_FALSE(AnswerSave());
        std::vector<std::string> told;
        for (const LauncherBox& box : Launcher_Boxes()) told.push_back(box.text);
        EXPECT_EQ(told, std::vector<std::string>{
                            "Could not save the settings to \"settings1.txt\": Is a directory."});
        EXPECT_TRUE(sk_test::FileExists("save.txt"));
        std::filesystem::remove_all("settings1.txt");
        remove("save.txt");
    }
}

// A double click on the close button is one close: the question its first click raised stays for
// the player to answer. A close half a second or more after the first ends the program at once.
TEST_F(CloseRequest, ADoubleClickIsOneCloseAndALaterCloseEnds) {
    struct Case {
        uint32_t gapMs;
        bool ends;
    };
    for (const Case c : {Case{30, false}, Case{250, false}, Case{499, false}, Case{500, true}, Case{600, true}}) {
        SCOPED_TRACE(std::to_string(c.gapMs) + " ms apart");
        sk_test::StopGame();
        ASSERT_TRUE(sk_test::StartFreshGame());
        NewPlayer();
        ASSERT_TRUE(Close());
        ASSERT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
        if (c.ends) {
            EXPECT_FALSE(Close(c.gapMs));
            EXPECT_FALSE(sk_test::FileExists("save.txt"));
            continue;
        }
        ASSERT_TRUE(Close(c.gapMs));
        ASSERT_TRUE(Pass());
        EXPECT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
        EXPECT_EQ(g_quitAfterSave, 1);
        EXPECT_FALSE(AnswerSave());  // "Save" keeps the new player and ends the program
        ASSERT_TRUE(sk_test::FileExists("save.txt"));
        g_playerRoster.Load();
        EXPECT_STREQ(g_playerRoster.names[0], "a");
        remove("save.txt");
    }
}
}  // namespace
