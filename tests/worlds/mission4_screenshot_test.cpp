// Mission 4 on the offscreen GL driver with the generated assets, saved for a person to look at:
// the fly-by circling hub 1, climbing the spiral and circling hub 2, and play from behind the craft
// with hub 1 ahead.
#include <gtest/gtest.h>

#include "mission_screenshot.h"
#include "objects/cue_ball.h"
#include "objects/player_craft.h"
#include "worlds/world.h"

namespace {
using sk_test::Lit;

class Mission4Screenshot : public sk_test::MissionScreenshot {
protected:
    Mission4Screenshot() : MissionScreenshot(4, "WORLDFOUR") {}
};

TEST_F(Mission4Screenshot, TheFlyByCirclesHubOneClimbsTheSpiralAndCirclesHubTwo) {
    FlyTo(7500);  // round hub 1
    const Image hubOne = Shoot("/tmp/sk_mission4_flyby_hub1.png");
    EXPECT_GT(Lit(hubOne, 0, 0, 640, 480, 200), 500) << "hub 1's boxes and bumpers";

    FlyTo(11000);  // up the spiral's first arm
    const Image spiral = Shoot("/tmp/sk_mission4_flyby_spiral.png");
    EXPECT_GT(Lit(spiral, 0, 0, 640, 480, 200), 300) << "the spiral's boxes";

    FlyTo(17000);  // round hub 2
    const Image hubTwo = Shoot("/tmp/sk_mission4_flyby_hub2.png");
    EXPECT_GT(Lit(hubTwo, 0, 0, 640, 480, 200), 300) << "hub 2's box and clusters";
}

TEST_F(Mission4Screenshot, PlayShowsTheBallAheadOfTheCraft) {
    FlyTo(1000);
    g_introRunning = 0;
    Play(300);
    ASSERT_EQ(g_playerCraft->engaged, 1);
    const Image play = Shoot("/tmp/sk_mission4_play.png");
    EXPECT_GT(Lit(play, 280, 200, 360, 280, 450), 40) << "the cue ball ahead";
    EXPECT_GT(Lit(play, 0, 0, 640, 480, 60), 20000) << "the sky";
}

}  // namespace
