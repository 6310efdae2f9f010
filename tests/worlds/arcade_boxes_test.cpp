// "Boxes" played from its start: the box it builds, the level screens and the timer, game over
// and the initials, a cleared box's bonus, and the runs that a pause or the last frame must not
// cost the player.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "arcade_fixture.h"
#include "frontend/menu_cursor.h"
#include "key_layouts.h"
#include "menu_textures.h"
#include "objects/ball_box.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/player_craft.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "playerdata/highscores.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "worlds/arcade_common.h"
#include "worlds/world.h"

namespace {
using Boxes = sk_test::ArcadeTest;

void ConvertAll(BallBox* box) {
    for (int k = 0; k < BALLBOX_BALLS; ++k)
        if (box->ballColours[k] == BALLBOX_RED) box->Convert(k);
}

// A game of "Boxes" chosen on the title's arcade page and played until its time runs out; with a
// score that reaches the table the initials are typed and filed with Enter. It ends on the arcade
// page, as every arcade game does.
class BoxesFromTheTitle : public sk_test::ArcadeTest {
protected:
    void PlayToItsEnd(bool reachesTheTable) {
        for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) g_highScoreTable.scores[i] = reachesTheTable ? 0 : 5000;
        OnTitle(MAIN_MENU_ARCADE);
        Tap(DIK_RETURN);
        ASSERT_EQ(g_screenState, SCREEN_ARCADE);
        ASSERT_NE(g_arcadeCursor, nullptr);
        ASSERT_EQ(g_arcadeCursor->index, 0);  // "Boxes"
        Tap(DIK_RETURN);
        Frames(1);
        ASSERT_EQ(g_worldLoaded, 1);
        for (int i = 0; i < 100 && !g_arcadeState->playing; ++i) Frames(1);
        g_arcadeState->timeLeft = 0.3f;
        Frames(7 + 62);  // the time runs out; three seconds of "Game Over"
        if (reachesTheTable) {
            ASSERT_EQ(g_enteringInitials, 1);
            TypeLetters("SKA");
            Tap(DIK_RETURN);
            Frames(1);
        }
        ASSERT_EQ(g_worldLoaded, 0);
    }
    // Quit chosen on the title.
    void Quit() {
        OnTitle(MAIN_MENU_QUIT);
        Tap(DIK_RETURN);
        Frames(1);
    }
};

// A new player's name is not saved yet when an arcade game starts. The game's end asks nothing
// (the Enter that files the initials answers no question), but the player page and Quit still
// offer the name, and "Save" keeps it.
TEST_F(BoxesFromTheTitle, ChangesMadeBeforeTheGameAreStillOfferedAfterIt) {
    sk_test::WriteWorldTextures();  // the tutorial's
    for (bool reachesTheTable : {true, false}) {
        SCOPED_TRACE(reachesTheTable ? "initials filed" : "no initials");
        std::remove("save.txt");
        g_quitRequested = 0;
        // A new player typed on the player page, chosen with Enter.
        g_screenState = SCREEN_PLAYER;
        Frames(2);
        g_playerCursor->index = 0;
        g_playerCursor->glide = 0.0f;
        Frames(1);
        TypeLetters("ann");
        ASSERT_STREQ(g_playerRoster.names[0], "ann");
        ASSERT_EQ(g_playerRoster.activeSlot, 0);
        Tap(DIK_RETURN);
        Frames(1);
        ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
        // The tutorial, left through the pause page (which puts the save question aside).
        OnTitle(MAIN_MENU_TUTORIAL);
        Tap(DIK_RETURN);
        Frames(1);
        ASSERT_EQ(g_worldLoaded, 1);
        g_screenState = SCREEN_PAUSE;
        Tap(DIK_ESCAPE);
        ASSERT_EQ(g_worldLoaded, 0);
        ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);

        PlayToItsEnd(reachesTheTable);
        Frames(3);
        EXPECT_EQ(g_screenState, SCREEN_ARCADE);
        EXPECT_FALSE(sk_test::FileExists("save.txt"));

        // The player page opens on "Save Active Player".
        Tap(DIK_ESCAPE);
        OnTitle(MAIN_MENU_PLAYER);
        Tap(DIK_RETURN);
        ASSERT_EQ(g_screenState, SCREEN_PLAYER);
        EXPECT_EQ(g_playerRoster.unsavedChanges, 1);
        EXPECT_EQ(g_playerCursor->index, 4);

        Quit();
        ASSERT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
        EXPECT_EQ(g_quitAfterSave, 1);
        ASSERT_EQ(g_savePromptCursor->index, 0);  // "Save"
        Tap(DIK_RETURN);
        EXPECT_EQ(g_quitRequested, 1);
        const std::vector<uint8_t> file = sk_test::ReadBytes("save.txt");
        ASSERT_GE(file.size(), 4u);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), std::string("ann", 4));

        // The next round starts from an empty roster again.
        g_playerRoster.DeleteSlot(0);
        g_playerRoster.DeleteSlot(0);
        g_quitAfterSave = 0;
        g_screenState = SCREEN_MAIN_MENU;
    }
}

// A saved player's game ends on the arcade page with nothing to ask, and Quit then ends at once.
TEST_F(BoxesFromTheTitle, ASavedPlayersGameAsksNothingAndQuitEndsAtOnce) {
    snprintf(g_playerRoster.names[0], 15, "bo");
    ASSERT_TRUE(g_playerRoster.Save());
    g_playerRoster.SelectSlot(0);
    const std::vector<uint8_t> file = sk_test::ReadBytes("save.txt");
    PlayToItsEnd(true);
    Frames(3);
    EXPECT_EQ(g_screenState, SCREEN_ARCADE);
    Tap(DIK_ESCAPE);
    Quit();
    EXPECT_EQ(g_quitRequested, 1);
    EXPECT_NE(g_screenState, SCREEN_SAVE_PROMPT);
    EXPECT_EQ(sk_test::ReadBytes("save.txt"), file);
}

// A score file that cannot be written: the Enter that files the initials tells the player once,
// with the file's name and the reason, and the game still goes on to the arcade page with the
// score in the table.
TEST_F(BoxesFromTheTitle, AScoreFileThatCannotBeWrittenIsToldAndPlayGoesOn) {
    ASSERT_TRUE(sk_test::MakeFolders("scores.txt"));
    Launcher_ClearBoxes();
    PlayToItsEnd(true);
    ASSERT_EQ(Launcher_Boxes().size(), 1u);
    EXPECT_EQ(Launcher_Boxes()[0].text, "Could not save the high scores to \"scores.txt\": Is a directory.");
    EXPECT_EQ(Launcher_Boxes()[0].caption, "Solvane Kathor");
    EXPECT_EQ(Launcher_Boxes()[0].icon, MB_ICONWARNING);
    Frames(3);
    EXPECT_EQ(g_screenState, SCREEN_ARCADE);
    EXPECT_EQ(Launcher_Boxes().size(), 1u);
    bool filed = false;
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) filed |= std::strcmp(g_highScoreTable.initials[i], "ska") == 0;
    EXPECT_TRUE(filed);
}

TEST_F(Boxes, SetUpBuildsTheBoxItsGuardAndTheFirstLevel) {
    g_score = 77;
    Start(WORLD_ARCADE, ARCADE_BOXES);
    ASSERT_EQ(g_worldLoaded, 1);
    ASSERT_NE(g_arcadeState, nullptr);
    BallBox* box = g_ballBoxes[0];
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->position[2], 200.0);
    EXPECT_EQ(box->ballCount, 128);
    EXPECT_EQ(box->convertedCount, 0);
    ASSERT_NE(g_interceptors[0], nullptr);
    EXPECT_EQ(g_interceptors[0]->position[2], 200.0);
    ASSERT_NE(g_cueBall, nullptr);
    EXPECT_EQ(g_cueBall->position[2], 0.0);
    ASSERT_NE(g_playerCraft, nullptr);
    EXPECT_EQ(g_score, 0);
    EXPECT_EQ(g_arcadeState->level, 1);
    EXPECT_EQ(g_arcadeState->levelIntro, 1);
    EXPECT_FLOAT_EQ(g_arcadeState->timeLeft, 120.0f);
    // The level intro lasts two seconds, then the first level plays on the first sky.
    Frames(40);
    EXPECT_EQ(g_arcadeState->playing, 0);
    Frames(2);
    EXPECT_EQ(g_arcadeState->playing, 1);
    EXPECT_EQ(g_arcadeState->skyIndex, 0);
    const float t0 = g_arcadeState->timeLeft;
    EXPECT_LT(t0, 120.0f);
    Frames(20);
    EXPECT_NEAR(g_arcadeState->timeLeft, t0 - 1.0f, 0.001f);
}

TEST_F(Boxes, TheTimerRunsOutToGameOverThenTheInitialsOrThePage) {
    struct Case {
        int tenthScore;   // the table's lowest score
        bool asksInitials;
    };
    const Case cases[] = {{0, true}, {5000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tenthScore);
        for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) g_highScoreTable.scores[i] = c.tenthScore;
        StartArcade(ARCADE_BOXES);
        ASSERT_EQ(g_arcadeState->playing, 1);
        g_arcadeState->timeLeft = 0.3f;
        Frames(7);
        EXPECT_EQ(g_arcadeState->gameOver, 1);
        EXPECT_EQ(g_arcadeState->playing, 0);
        Tap(DIK_ESCAPE);  // the pause page opens on "Game Over"
        EXPECT_EQ(g_screenState, SCREEN_PAUSE);
        Hold(DIK_R);
        Frames(1);
        Release(DIK_R);
        Frames(62);  // three seconds of "Game Over"
        if (!c.asksInitials) {
            EXPECT_EQ(g_worldLoaded, 0);
            EXPECT_EQ(g_screenState, SCREEN_ARCADE);
            EXPECT_EQ(g_menuMode, 1);
            EXPECT_EQ(g_enteringInitials, 0);
            continue;
        }
        ASSERT_EQ(g_enteringInitials, 1);
        EXPECT_STREQ(g_highScoreTable.typedInitials, "___");
        Tap(DIK_ESCAPE);  // no pause while the initials are typed
        EXPECT_EQ(g_screenState, SCREEN_ARCADE);
        EXPECT_EQ(g_worldLoaded, 1);
        TypeLetters("SKA");
        EXPECT_STREQ(g_highScoreTable.typedInitials, "ska");
        Tap(DIK_RETURN);
        Frames(1);
        EXPECT_EQ(g_worldLoaded, 0);
        EXPECT_EQ(g_screenState, SCREEN_ARCADE);
        EXPECT_EQ(g_enteringInitials, 0);
        bool filed = false;
        for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) filed |= std::strcmp(g_highScoreTable.initials[i], "ska") == 0;
        EXPECT_TRUE(filed);
    }
}

// The initials are typed as the keyboard's layout labels its keys (named here by where they sit
// on a US keyboard), within a-z and 0-9.
TEST_F(Boxes, TheInitialsFollowTheKeyboardsLayout) {
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) g_highScoreTable.scores[i] = 0;
    struct Key {
        uint8_t key;
        bool shift;
    };
    struct Case {
        const char* what;
        const KeyLayoutRow* layout;  // null: US
        size_t rows;
        std::vector<Key> keys;  // one a frame
        const char* initials;
    } cases[] = {
        {"US", nullptr, 0, {{DIK_Y, false}, {DIK_A, true}, {DIK_1, true}}, "yA1"},
        {"German", sk_test::kGermanLayout, std::size(sk_test::kGermanLayout),
         {{DIK_Y, false}, {DIK_SEMICOLON, false}, {DIK_Z, true}, {DIK_3, false}}, "zY3"},
        {"French", sk_test::kFrenchLayout, std::size(sk_test::kFrenchLayout),
         {{DIK_Q, false}, {DIK_2, false}, {DIK_SEMICOLON, false}, {DIK_1, true}}, "am1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputTest_SetLayout(c.layout, c.rows);
        StartArcade(ARCADE_BOXES);
        g_arcadeState->timeLeft = 0.3f;
        for (int i = 0; i < 100 && !g_enteringInitials; ++i) Frames(1);
        ASSERT_EQ(g_enteringInitials, 1);
        Frames(2);
        for (const Key& k : c.keys) {
            k.shift ? Hold(DIK_LSHIFT) : Release(DIK_LSHIFT);
            Tap(k.key);
        }
        Release(DIK_LSHIFT);
        EXPECT_STREQ(g_highScoreTable.typedInitials, c.initials);
        Tap(DIK_RETURN);
        Frames(1);
        EXPECT_EQ(g_worldLoaded, 0);
        EXPECT_STREQ(g_highScoreTable.initials[0], c.initials);
    }
    InputTest_SetLayout(nullptr, 0);
}

// A player still firing as the clock runs out, or pressing Enter then, types and files nothing:
// a key counts in the initials only once it went down while the entry stood on the screen. The
// frame step acts on the keys read in the frame before, and a world frame reads them before it
// draws, so the keys of the entry's first two frames went down under "Game Over".
TEST_F(Boxes, OnlyKeysPressedWhileTheEntryShowsTypeOrFileTheInitials) {
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) g_highScoreTable.scores[i] = 0;
    struct Case {
        const char* what;
        uint8_t key;
        bool held;          // down from play on, until the entry's third frame has run
        int downBefore;     // else tapped: down before this frame, counted from the one that first draws the entry
        const char* typed;  // the initials then
        const char* filed;  // after a, b, c and Enter
    };
    const Case cases[] = {
        {"X held from play on", DIK_X, true, 0, "___", "abc"},
        {"X down in the last frame of Game Over", DIK_X, false, -1, "___", "abc"},
        {"X down after the last frame of Game Over", DIK_X, false, 0, "___", "abc"},
        {"Enter down in the last frame of Game Over", DIK_RETURN, false, -1, "___", "abc"},
        {"Enter down after the last frame of Game Over", DIK_RETURN, false, 0, "___", "abc"},
        {"A down after the entry's first frame", DIK_A, false, 1, "a", "aac"},
    };
    // The frame that first draws the entry, counted from the last second of play.
    int entry = 0;
    StartArcade(ARCADE_BOXES);
    g_arcadeState->timeLeft = 0.3f;
    while (!g_enteringInitials && entry < 100) {
        Frames(1);
        ++entry;
    }
    ASSERT_EQ(g_enteringInitials, 1);
    World_Unload();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartArcade(ARCADE_BOXES);
        ASSERT_EQ(g_arcadeState->playing, 1);
        g_arcadeState->timeLeft = 0.3f;
        const int downAt = c.held ? 1 : entry + c.downBefore;
        for (int f = 1; f <= entry + 2; ++f) {
            if (f == downAt) Hold(c.key);
            Frames(1);
            if (f == downAt && !c.held) Release(c.key);
        }
        Release(c.key);
        if (!g_enteringInitials) {
            ADD_FAILURE() << "the entry was filed or never shown";
            continue;
        }
        EXPECT_STREQ(g_highScoreTable.typedInitials, c.typed);
        TypeLetters("abc");
        Tap(DIK_RETURN);
        Frames(1);
        EXPECT_EQ(g_worldLoaded, 0);
        EXPECT_STREQ(g_highScoreTable.initials[0], c.filed);
    }
}

TEST_F(Boxes, AClearedBoxScoresWaitsFiveSecondsAndGivesTheLevelsBonus) {
    StartArcade(ARCADE_BOXES);
    BallBox* box = g_ballBoxes[0];
    box->Convert(0);
    EXPECT_GT(g_score, 0);
    const int scored = g_score;
    g_arcadeState->timeLeft = 0.4f;
    ConvertAll(box);
    EXPECT_GT(g_score, scored);
    const int frames = sk_test::ArcadeTest::FramesUntilBonus(200);
    EXPECT_GE(frames, 100);  // five seconds with the timer stopped
    EXPECT_LE(frames, 103);
    ASSERT_EQ(g_arcadeState->betweenLevels, 1);
    EXPECT_EQ(g_arcadeState->level, 2);
    EXPECT_EQ(g_arcadeState->bonusGiven, 90);
    EXPECT_NEAR(g_arcadeState->timeLeft, 90.35f, 0.06f);
    EXPECT_EQ(g_ballBoxes[0]->convertedCount, 0);  // rebuilt in its next colour
    EXPECT_FLOAT_EQ(g_ballBoxes[0]->savedHue, 2.51f);
    // Bonus screen three seconds, the level intro two, then level 2 with its interceptor.
    Frames(105);
    EXPECT_EQ(g_arcadeState->playing, 1);
    EXPECT_EQ(g_arcadeState->skyIndex, 1);
    EXPECT_EQ(g_interceptors[0]->fireWindow, 10.0f);
    EXPECT_EQ(g_interceptors[0]->leadAiming, 0);
}

// A run is won when the box clears in the frame its time runs out, and a pause during the wait
// after a cleared box does not end it.
TEST_F(Boxes, ALevelClearedOnTheLastFrameOrPausedInItsWaitIsKept) {
    struct Case {
        const char* name;
        float timeLeft;
        int pauseFrames;
    };
    const Case cases[] = {{"last frame", 0.04f, 0}, {"pause in the wait", 60.0f, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartArcade(ARCADE_BOXES);
        g_arcadeState->timeLeft = c.timeLeft;
        ConvertAll(g_ballBoxes[0]);
        Frames(1);
        EXPECT_EQ(g_arcadeState->gameOver, 0);
        EXPECT_EQ(g_worldComplete, 1);
        if (c.pauseFrames) {
            Tap(DIK_ESCAPE);
            ASSERT_EQ(g_screenState, SCREEN_PAUSE);
            Frames(c.pauseFrames);  // ten seconds on the pause page
            EXPECT_EQ(g_worldLoaded, 1);
            Hold(DIK_R);
            Frames(1);
            Release(DIK_R);
        }
        EXPECT_LE(FramesUntilBonus(120), 101);
        ASSERT_EQ(g_worldLoaded, 1);
        EXPECT_EQ(g_arcadeState->level, 2);
        EXPECT_EQ(g_arcadeState->gameOver, 0);
        World_Unload();
    }
}

}  // namespace
