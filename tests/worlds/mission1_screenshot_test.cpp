// Mission 1 on the offscreen GL driver with the generated assets, saved for a person to look at:
// the fly-by circling the cue ball and the intro craft, the fly-by running along the first ring,
// and play from behind the player's craft, the ball ahead in its barrel, a ring pyramid and boxes
// around.
#include <gtest/gtest.h>

#include "gfx_support.h"
#include "meshes/mesh_setup.h"
#include "objects/cue_ball.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "worlds/camera_path.h"
#include "worlds/mission_frame.h"
#include "worlds/world.h"
#include "worlds/world_modules.h"

namespace {
using sk_test::Rgb;

// Pixels of a region brighter than `level` (sum of the three channels).
int Lit(const Image& img, int x0, int y0, int x1, int y1, int level) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb p = sk_test::PixelAt(img, x, y);
            if (p.r + p.g + p.b > level) ++n;
        }
    return n;
}

class Mission1Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!data_.ok()) GTEST_SKIP() << "the generated assets are not built";
        ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
        ASSERT_TRUE(gl_.ok());
        g_displaySettings.SetDefaults();
        g_displaySettings.detailRadius = 3;
        g_activeSettings->SetDefaults();
        // What the game's start sets up for every world.
        g_identityMatrix = D3DMATRIX{};
        g_identityMatrix._11 = g_identityMatrix._22 = g_identityMatrix._33 = g_identityMatrix._44 = 1.0f;
        g_worldId = WORLD_MISSION1;
        g_introRunning = g_introStartPending = 1;
        g_introSkip = 0;
        g_menuMode = 0;
        g_screenState = SCREEN_CAMPAIGN_FLYIN;
        g_frameFactor = 1.0f;
        g_frameTimeMs = 100000;
        g_craftStartPos[0] = -1000.0;
        g_craftStartPos[1] = 499000.0;
        g_craftStartPos[2] = 50000.0;
        Mission1_SetUp();
        ASSERT_NE(g_cueBall, nullptr);
    }
    void TearDown() override {
        if (g_cueBall) Mission1_CleanUp();
        delete g_introEyePath;
        delete g_introTargetPath;
        g_introEyePath = g_introTargetPath = nullptr;
        g_introRunning = 0;
        g_worldId = 0;
    }
    // The game clock moves on by one 50 ms frame, as the frame step moves it.
    static void Tick() {
        g_prevFrameTimeMs = g_frameTimeMs;
        g_frameTimeMs += 50;
        g_prevGameClockMs = g_gameClockMs;
        g_gameClockMs += 50;
        g_frameMs = 50;
    }
    // One frame drawn without reading it back: the crafts fade in over their first renders.
    void Draw() {
        gl_.BeginFrame(0x000000);
        Mission1_Render(gl_.device());
        gl_.device()->EndScene();
    }
    // The fly-by moved on to `ms` after its start, drawn over its last five seconds.
    void FlyTo(int ms) {
        do {
            Tick();
            Mission1_UpdateIntro();
            World_UpdateIntroFlyBy();
            if (g_introElapsedMs > ms - 5000) Draw();
        } while (g_introElapsedMs < ms && g_introRunning);
    }
    // n frames of play, the last hundred drawn.
    void Play(int n) {
        for (int i = 0; i < n; ++i) {
            Tick();
            Mission1_Update();
            if (i >= n - 100) Draw();
        }
    }
    Image Shoot(const char* file) {
        gl_.BeginFrame(0x000000);
        Mission1_Render(gl_.device());
        const Image img = gl_.EndFrame();
        EXPECT_TRUE(sk_test::WritePng(file, img));
        return img;
    }

    sk_test::InDataFolder data_{"BRICK0.bmp", "BackGrounds/Low/WORLDFIVE0.bmp"};
    sk_test::GlDisplay gl_{640};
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
