// The save question after a world and on Quit: its lines, where its cursor may go, and what each
// answer does to the roster file and to the program's end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "drawn_text.h"
#include "frontend/menu_cursor.h"
#include "harness.h"
#include "meshes/craft_meshes.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "page_frame_fixture.h"

using sk_test::DrawnLine;

namespace {

class SavePrompt : public sk_test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // "ann" is active with progress not saved yet.
        snprintf(g_playerRoster.names[0], 15, "ann");
        g_playerRoster.missions[0] = 1;
        g_playerRoster.Snapshot();
        g_playerRoster.activeSlot = 0;
        g_playerRoster.activeMission = 2;
        g_playerRoster.activeBalls = 3;
    }
    // As a world's end opens it: cursor on its first line, not quitting.
    void AfterAWorld() {
        g_screenState = SCREEN_SAVE_PROMPT;
        g_quitAfterSave = 0;
        Frames(1);
        PutCursor(g_savePromptCursor, 0);
    }
    // Quit on the title with unsaved changes.
    void Quit() {
        OnTitle(MAIN_MENU_QUIT);
        Tap(DIK_RETURN);
        Frames(1);
        ASSERT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
        ASSERT_EQ(g_quitAfterSave, 1);
        ASSERT_NE(g_savePromptCursor, nullptr);
    }
    void Down(int n) {
        for (int i = 0; i < n; ++i) {
            Tap(DIK_DOWN);
            Frames(5);
        }
    }
    std::vector<DrawnLine> Lines(bool* background) { return FrameLines(background); }
    bool MusicPlaying() const { return Sound_GetStatus(g_menuMusicSound) & 1; }
};

TEST_F(SavePrompt, AfterAWorldOnlySaveAndDoNotSaveAreOffered) {
    AfterAWorld();
    bool background = true;
    const std::vector<DrawnLine> lines = Lines(&background);
    EXPECT_FALSE(background);
    ASSERT_EQ(sk_test::LineTexts(lines), (std::vector<std::string>{"Save", "DoNotSave"}));
    EXPECT_FLOAT_EQ(lines[0].y, 0.5f);
    EXPECT_FLOAT_EQ(lines[1].y, -0.5f);
    EXPECT_GT(lines[0].x, -2.0f);
    EXPECT_FLOAT_EQ(lines[0].diffuse.r, 1.0f);  // red
    EXPECT_EQ(g_savePromptCursor->stopCount, 3);
    Down(3);
    EXPECT_EQ(g_savePromptCursor->index, 1);
}

TEST_F(SavePrompt, AnswersAfterAWorld) {
    struct Case {
        int line;
        bool written;
    } cases[] = {{0, true}, {1, false}};
    for (const Case& k : cases) {
        std::remove("save.txt");
        g_playerRoster.activeMission += 1;  // progress made in the world
        AfterAWorld();
        Down(k.line);
        Tap(DIK_RETURN);
        EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
        EXPECT_EQ(g_quitRequested, 0);
        EXPECT_EQ(sk_test::FileExists("save.txt"), k.written);
        // Not saving keeps the changes unsaved, so the next world's end or Quit asks again.
        g_playerRoster.CheckUnsaved();
        EXPECT_EQ(g_playerRoster.unsavedChanges, k.written ? 0 : 1);
    }
}

TEST_F(SavePrompt, AnswersWhileQuitting) {
    struct Case {
        int line;
        bool written, quits;
    } cases[] = {{0, true, true}, {1, false, true}, {2, false, false}};
    for (const Case& k : cases) {
        std::remove("save.txt");
        g_quitRequested = 0;
        g_playerRoster.activeMission += 1;  // progress not saved yet
        Quit();
        bool background = true;
        EXPECT_EQ(sk_test::LineTexts(Lines(&background)),
                  (std::vector<std::string>{"Save", "DoNotSave", "ReturntoMainMenu"}));
        PutCursor(g_savePromptCursor, 0);
        Down(k.line);
        ASSERT_EQ(g_savePromptCursor->index, k.line);
        Sound_Play(g_menuMusicSound, SOUND_PLAY_LOOP);  // stopped by the quit of the case before
        Tap(DIK_RETURN);
        EXPECT_EQ(sk_test::FileExists("save.txt"), k.written) << k.line;
        EXPECT_EQ(g_quitRequested, k.quits ? 1 : 0) << k.line;
        EXPECT_EQ(MusicPlaying(), !k.quits) << k.line;
        EXPECT_EQ(g_quitAfterSave, k.quits ? 1 : 0) << k.line;
        EXPECT_EQ(g_screenState, k.quits ? SCREEN_SAVE_PROMPT : SCREEN_MAIN_MENU) << k.line;
    }
    // "Return to Main Menu" left the changes unsaved: the next Quit asks again, on the same line.
    g_quitRequested = 0;
    Quit();
    EXPECT_EQ(g_savePromptCursor->index, 2);
}

// A roster file that cannot be written: "Save" says so in a box naming the file and the reason,
// and keeps the question with the changes unsaved, after a world and while quitting alike; "Do
// Not Save" then still leaves (and quits).
TEST_F(SavePrompt, ASaveThatFailsSaysSoAndKeepsTheQuestion) {
    ASSERT_TRUE(sk_test::MakeFolders("save.txt"));  // the roster file cannot be written
    for (bool quitting : {false, true}) {
        SCOPED_TRACE(quitting ? "quitting" : "after a world");
        Launcher_ClearBoxes();
        g_quitRequested = 0;
        if (quitting) {
            Quit();
        } else {
            g_playerRoster.CheckUnsaved();  // as the world's end found it
            AfterAWorld();
        }
        PutCursor(g_savePromptCursor, 0);
        Tap(DIK_RETURN);
        ASSERT_EQ(Launcher_Boxes().size(), 1u);
        EXPECT_EQ(Launcher_Boxes()[0].text, "Could not save the players to \"save.txt\": Is a directory.");
        EXPECT_EQ(Launcher_Boxes()[0].caption, "Solvane Kathor");
        EXPECT_EQ(Launcher_Boxes()[0].icon, MB_ICONWARNING);
        EXPECT_EQ(g_quitRequested, 0);
        EXPECT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
        EXPECT_EQ(g_playerRoster.unsavedChanges, 1);
        EXPECT_TRUE(MusicPlaying());
        Frames(3);
        EXPECT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
        // Choosing to lose the changes still leaves, and while quitting ends the program.
        Down(1);
        Tap(DIK_RETURN);
        EXPECT_EQ(g_quitRequested, quitting ? 1 : 0);
        EXPECT_EQ(g_screenState, quitting ? SCREEN_SAVE_PROMPT : SCREEN_MAIN_MENU);
        EXPECT_EQ(Launcher_Boxes().size(), 1u);
    }
}

TEST_F(SavePrompt, EscapeFromTheQuitQuestionCancelsTheQuit) {
    Quit();
    Tap(DIK_ESCAPE);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
    EXPECT_EQ(g_quitAfterSave, 0);
    // A world's end then asks without quitting.
    AfterAWorld();
    Tap(DIK_RETURN);
    EXPECT_EQ(g_quitRequested, 0);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
}

}  // namespace
