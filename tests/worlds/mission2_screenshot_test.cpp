// Mission 2 on the offscreen GL driver with the generated assets, saved for a person to look at:
// the fly-by along the box chain and down at the dumpster, play behind the craft with the square
// ahead, and a thief towing the ball away from the junction.
#include <gtest/gtest.h>

#include "mission_screenshot.h"
#include "objects/bumper_lattice.h"
#include "objects/cue_ball.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"
#include "worlds/world.h"
#include "worlds/world_modules.h"

namespace {
using sk_test::Lit;

class Mission2Screenshot : public sk_test::MissionScreenshot {
protected:
    Mission2Screenshot() : MissionScreenshot(2, "WORLDSIX") {}
};

TEST_F(Mission2Screenshot, TheFlyByFollowsTheChainAndVisitsTheDumpster) {
    FlyTo(41500);  // along the box chain, from box 7 toward box 8
    const Image chain = Shoot("/tmp/sk_mission2_flyby_chain.png");
    EXPECT_GT(Lit(chain, 0, 0, 640, 480, 200), 500) << "the chain's boxes";

    FlyTo(64000);  // circling close to the dumpster
    const Image dumpster = Shoot("/tmp/sk_mission2_flyby_dumpster.png");
    EXPECT_GT(Lit(dumpster, 160, 120, 480, 360, 150), 2000) << "the dumpster in the middle";

    FlyTo(90000);  // around the cube
    const Image cube = Shoot("/tmp/sk_mission2_flyby_cube.png");
    EXPECT_GT(Lit(cube, 0, 0, 640, 480, 200), 500) << "the cube's boxes and bumpers";
}

TEST_F(Mission2Screenshot, PlayShowsTheSquareAheadAndAThiefTowingTheBall) {
    FlyTo(1000);
    g_introRunning = 0;
    Play(200);
    ASSERT_EQ(g_playerCraft->engaged, 1);
    const Image play = Shoot("/tmp/sk_mission2_play.png");
    EXPECT_GT(Lit(play, 280, 200, 360, 280, 450), 40) << "the cue ball ahead";
    EXPECT_GT(Lit(play, 0, 0, 640, 480, 60), 20000) << "the sky";

    // The ball left by a junction lattice: the craft comes after it (its histories of the ball
    // start afresh there), and a thief takes it.
    const double* lattice = g_bumperLattices[1]->position;
    for (int i = 0; i < 3; ++i) {
        g_cueBall->position[i] = g_cueBall->anchor[i] = lattice[i] + (i == 1 ? 150.0 : 0.0);
        g_cueBall->velocity[i] = 0.0f;
    }
    g_playerCraft->engaged = 0;
    g_playerCraft->readyApproach = g_playerCraft->readyFacing = g_playerCraft->readyFacing2 = 0;
    g_playerCraft->readyLevel = 0;
    g_playerCraft->resetSmoothing = 1;
    int frames = 0;
    while (g_cueBall->towState != CUEBALL_TOWED && frames < 1500) {
        Tick();
        Mission2_Update();
        ++frames;
    }
    ASSERT_EQ(g_cueBall->towState, CUEBALL_TOWED);
    Play(150);
    const Image towed = Shoot("/tmp/sk_mission2_towed.png");
    EXPECT_GT(Lit(towed, 0, 0, 640, 480, 60), 20000) << "the sky";
    EXPECT_GT(Lit(towed, 0, 0, 640, 480, 200), 300) << "the thief and the ball";
}

}  // namespace
