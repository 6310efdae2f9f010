// Mission 5 on the offscreen GL driver with the generated assets, saved for a person to look at:
// the fly-by over the three bowls of layer boxes, close past an inner box, and round the retrievers
// and pyramids of the inner structure; play from behind the craft with the guide pointing down to
// the layers, and in front of the inner structure.
#include <gtest/gtest.h>

#include <algorithm>

#include "mission_screenshot.h"
#include "objects/cue_ball.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "worlds/world.h"

namespace {
using sk_test::Rgb;

// Pixels of colours the sky (oranges, browns, blacks) has not: a channel of green or blue well
// above the red, as the boxes, the craft, the guide and the retrievers have them.
int Unlike(const Image& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb p = sk_test::PixelAt(img, x, y);
            if (p.g > p.r + 40 || p.b > p.r + 40) ++n;
        }
    return n;
}

// Light untinted pixels, grey to white: the cue ball (the sky's bright parts are orange).
int White(const Image& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb p = sk_test::PixelAt(img, x, y);
            const int lo = std::min({p.r, p.g, p.b}), hi = std::max({p.r, p.g, p.b});
            if (lo > 130 && hi - lo < 30) ++n;
        }
    return n;
}

class Mission5Screenshot : public sk_test::MissionScreenshot {
protected:
    Mission5Screenshot() : MissionScreenshot(5, "WORLDSEVEN") {}
};

TEST_F(Mission5Screenshot, TheFlyByShowsTheBowlsTheInnerBoxesAndTheGuards) {
    FlyTo(7300);  // key 38: across the bowls, the inner structure far beyond
    const Image bowls = Shoot("/tmp/sk_mission5_flyby_bowls.png");
    EXPECT_GT(sk_test::Lit(bowls, 0, 0, 640, 480, 60), 20000) << "the sky";
    EXPECT_GT(Unlike(bowls, 0, 240, 640, 480), 800) << "the layer boxes below";

    FlyTo(12500);  // orbiting P, close past a corner box of the cube
    const Image cube = Shoot("/tmp/sk_mission5_flyby_cube.png");
    EXPECT_GT(Unlike(cube, 0, 0, 320, 240), 1500) << "the blue frame of an inner box";

    FlyTo(22000);  // round G, the retrievers and their magnets over the pyramids
    const Image guards = Shoot("/tmp/sk_mission5_flyby_guards.png");
    EXPECT_GT(Unlike(guards, 0, 0, 640, 240), 2000) << "retrievers, magnets and boxes";
}

TEST_F(Mission5Screenshot, PlayShowsTheBallTheGuideAndTheInnerStructure) {
    FlyTo(1000);
    g_introRunning = 0;
    Play(200);  // the craft flies to the ball at the origin, takes it and settles behind it
    ASSERT_EQ(g_playerCraft->engaged, 1);
    EXPECT_GT(g_cueBall->haloLevel, 0.99f) << "the nearest layer box lies far from the ball";
    const Image play = Shoot("/tmp/sk_mission5_play.png");
    EXPECT_GT(White(play, 280, 200, 360, 280), 30) << "the cue ball ahead";
    EXPECT_GT(Unlike(play, 0, 0, 640, 480), 3000) << "the guide and the layer boxes ahead";

    // Up level with the inner structure, then along z toward it: the craft follows behind and
    // looks at it past the ball, beyond the reach of its retrievers.
    for (const double z : {-3000.0, 3900.0}) {
        g_cueBall->position[0] = g_cueBall->anchor[0] = 0.0;
        g_cueBall->position[1] = g_cueBall->anchor[1] = 4000.0;
        g_cueBall->position[2] = g_cueBall->anchor[2] = z;
        Play(120);
    }
    ASSERT_EQ(g_playerCraft->engaged, 1);
    const Image structure = Shoot("/tmp/sk_mission5_play_structure.png");
    EXPECT_GT(White(structure, 280, 200, 360, 280), 30) << "the cue ball ahead";
    // The guide still points down to the layers (25 of them come first); around the ball the
    // pyramids, the corner boxes and the lattice.
    EXPECT_GT(g_cueBall->haloLevel, 0.99f);
    EXPECT_GT(Unlike(structure, 0, 0, 640, 480), 4000) << "the guide, the structure's bumpers and boxes";
}

}  // namespace
