// Mission 3 on the offscreen GL driver with the generated assets, saved for a person to look at:
// the fly-by showing the whole helix round the torus, running along the helix through the boxes,
// and play from behind the craft with the ball and the first box of the helix ahead.
#include <gtest/gtest.h>

#include "mission_screenshot.h"
#include "objects/cue_ball.h"
#include "objects/player_craft.h"
#include "worlds/world.h"

namespace {
using sk_test::Lit;

class Mission3Screenshot : public sk_test::MissionScreenshot {
protected:
    Mission3Screenshot() : MissionScreenshot(3, "EARTHLIGHTS") {}
};

TEST_F(Mission3Screenshot, TheFlyByShowsTheHelixAndRunsAlongIt) {
    FlyTo(6000);  // beside the torus, looking at its centre
    const Image torus = Shoot("/tmp/sk_mission3_flyby_torus.png");
    EXPECT_GT(Lit(torus, 0, 0, 640, 480, 200), 300) << "the boxes of the helix";

    FlyTo(15000);  // along the helix, from box to box
    const Image helix = Shoot("/tmp/sk_mission3_flyby_helix.png");
    EXPECT_GT(Lit(helix, 0, 0, 640, 480, 200), 500) << "the boxes close by";

    FlyTo(23000);  // spiralling in on pyramid 4
    Shoot("/tmp/sk_mission3_flyby_pyramid.png");
}

TEST_F(Mission3Screenshot, PlayShowsTheBallAheadOfTheCraft) {
    FlyTo(1000);
    g_introRunning = 0;
    Play(200);
    ASSERT_EQ(g_playerCraft->engaged, 1);
    const Image play = Shoot("/tmp/sk_mission3_play.png");
    EXPECT_GT(Lit(play, 280, 200, 360, 280, 450), 40) << "the cue ball ahead";
    EXPECT_GT(Lit(play, 0, 0, 640, 480, 60), 20000) << "the sky";
}

}  // namespace
