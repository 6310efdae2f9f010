// Mission 1 on the offscreen GL driver with the generated assets, saved for a person to look at:
// the fly-by circling the cue ball and the intro craft, the fly-by running along the first ring,
// and play from behind the player's craft, the ball ahead in its barrel, a ring pyramid and boxes
// around.
#include <gtest/gtest.h>

#include "mission_screenshot.h"
#include "objects/cue_ball.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "worlds/world.h"

namespace {
using sk_test::Lit;

class Mission1Screenshot : public sk_test::MissionScreenshot {
protected:
    Mission1Screenshot() : MissionScreenshot(1, "WORLDFIVE") {}
};

TEST_F(Mission1Screenshot, TheFlyByCirclesTheBallAndFollowsTheRing) {
    FlyTo(22600);  // below the ball, looking up at it past the intro craft
    const Image ball = Shoot("/tmp/sk_mission1_flyby_ball.png");
    EXPECT_GT(Lit(ball, 220, 140, 420, 340, 600), 30) << "the white cue ball in the middle";
    EXPECT_GT(Lit(ball, 0, 0, 640, 480, 60), 20000) << "the sky";

    FlyTo(50000);  // along ring A
    const Image ring = Shoot("/tmp/sk_mission1_flyby_ring.png");
    EXPECT_GT(Lit(ring, 0, 0, 640, 480, 200), 500) << "the ring's boxes and bumpers";
}

TEST_F(Mission1Screenshot, PlayShowsTheBallAheadOfTheCraftAndTheRings) {
    FlyTo(1000);
    g_introRunning = 0;
    Play(200);  // the craft flies to the ball, takes it and settles behind it
    ASSERT_EQ(g_playerCraft->engaged, 1);
    const Image play = Shoot("/tmp/sk_mission1_play.png");
    // The ball in the middle, seen through the ring of the craft's barrel.
    EXPECT_GT(Lit(play, 280, 200, 360, 280, 450), 40) << "the cue ball ahead";
    EXPECT_GT(Lit(play, 0, 0, 640, 480, 60), 20000) << "the sky";

    // Far above the rings the guide halo shows, pointing down to the nearest ring object.
    g_cueBall->position[1] = g_cueBall->anchor[1] = 6000.0;
    Play(60);
    ASSERT_EQ(g_playerCraft->engaged, 1);
    EXPECT_GT(g_cueBall->haloLevel, 0.99f);
    Shoot("/tmp/sk_mission1_guide.png");
}

}  // namespace
