// "Boxes" played from its start: the box it builds, the level screens and the timer, game over
// and the initials, a cleared box's bonus, and the runs that a pause or the last frame must not
// cost the player.
#include <gtest/gtest.h>

#include <cstring>

#include "arcade_fixture.h"
#include "objects/ball_box.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/player_craft.h"
#include "platform/input.h"
#include "playerdata/highscores.h"
#include "shell/frame.h"
#include "worlds/arcade_common.h"
#include "worlds/world.h"

namespace {
using Boxes = sk_test::ArcadeTest;

void ConvertAll(BallBox* box) {
    for (int k = 0; k < BALLBOX_BALLS; ++k)
        if (box->ballColours[k] == BALLBOX_RED) box->Convert(k);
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
