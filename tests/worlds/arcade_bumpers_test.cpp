// "Boxes and Bumpers" played from its start: the nine stages it builds, the ring they are played
// in with the interceptor schedule and its own bonus table, and the spoken hints of level 2.
#include <gtest/gtest.h>

#include "arcade_fixture.h"
#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "worlds/arcade_common.h"
#include "worlds/voice_queue.h"
#include "worlds/world.h"

namespace {
using BoxesBumpers = sk_test::ArcadeTest;

void ClearBox(int stage) {
    BallBox* box = g_ballBoxes[stage];
    ASSERT_NE(box, nullptr);
    for (int k = 0; k < BALLBOX_BALLS; ++k)
        if (box->ballColours[k] == BALLBOX_RED) box->Convert(k);
}

TEST_F(BoxesBumpers, SetUpBuildsNineStagesEachWithItsInterceptor) {
    StartArcade(ARCADE_BOXES_AND_BUMPERS);
    ASSERT_NE(g_arcadeState, nullptr);
    const char kinds[] = "bpbbblbpb";  // box, pyramid, lattice by stage
    const int limits[] = {0, -1, 0, 4, 0, -1, 0, -1, 4};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_ballBoxes[i] != nullptr, kinds[i] == 'b');
        EXPECT_EQ(g_bumperPyramids[i] != nullptr, kinds[i] == 'p');
        EXPECT_EQ(g_bumperLattices[i] != nullptr, kinds[i] == 'l');
        ASSERT_NE(g_interceptors[i], nullptr);
        EXPECT_EQ(g_interceptors[i]->position[2], 200.0);
        if (g_ballBoxes[i]) {
            EXPECT_EQ(g_ballBoxes[i]->conversionLimit, limits[i]);
        }
    }
    EXPECT_EQ(g_ballBoxes[9], nullptr);
    EXPECT_EQ(g_interceptors[9], nullptr);
    EXPECT_EQ(ArcadeBoxesBumpers_CurrentStage(), 0);
}

TEST_F(BoxesBumpers, AClearedStageMovesOnTheRingWithItsBonusAndSchedule) {
    StartArcade(ARCADE_BOXES_AND_BUMPERS);
    struct Case {
        int level;       // the level being cleared
        int bonus;       // seconds given for it
        int interceptorsOn;  // on the next level
    };
    // Level 1 gives entry 0; level 4 the short 5 of entry 3; from level 20 on, entry 19.
    const Case cases[] = {{1, 90, 1}, {4, 5, 0}, {19, 5, 1}, {20, 10, 1}, {25, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Every case starts a new game and clears the box of stage 0 on the level it names.
        ASSERT_EQ(ArcadeBoxesBumpers_CurrentStage(), 0);
        ASSERT_EQ(g_arcadeState->playing, 1);
        g_arcadeState->level = c.level;
        const float before = g_arcadeState->timeLeft;
        ClearBox(0);
        ASSERT_LE(FramesUntilBonus(120), 101);
        EXPECT_EQ(g_arcadeState->level, c.level + 1);
        EXPECT_EQ(g_arcadeState->bonusGiven, c.bonus);
        EXPECT_NEAR(g_arcadeState->timeLeft, before + static_cast<float>(c.bonus), 0.06f);  // less the clearing frame
        EXPECT_EQ(ArcadeBoxesBumpers_CurrentStage(), 1);  // the first pyramid
        Frames(105);  // bonus screen, level intro
        ASSERT_EQ(g_arcadeState->playing, 1);
        EXPECT_EQ(ArcadeBoxesBumpers_InterceptorsOn(), c.interceptorsOn);
        World_Unload();
        StartArcade(ARCADE_BOXES_AND_BUMPERS);
    }
}

TEST_F(BoxesBumpers, LevelTwoSpeaksItsHintsOnceTheBallPassesFifty) {
    StartArcade(ARCADE_BOXES_AND_BUMPERS);
    ClearBox(0);
    ASSERT_LE(FramesUntilBonus(120), 101);
    Frames(105);
    ASSERT_EQ(g_arcadeState->level, 2);
    ASSERT_EQ(g_arcadeState->playing, 1);
    EXPECT_EQ(g_voiceRequested[0] + g_voiceRequested[1] + g_voiceRequested[2], 0);  // the ball stays at the start
    g_cueBall->position[2] = 400.0;
    Frames(1);
    EXPECT_EQ(g_voiceRequested[0], 1);
    EXPECT_EQ(g_voiceRequested[1], 1);
    EXPECT_EQ(g_voiceRequested[2], 0);
}

}  // namespace
