// The tutorial as a player sees it, drawn on the offscreen GL driver with the generated pictures
// and saved for a person to look at: a moment of the fly-by and the scenes of several lessons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gfx_support.h"
#include "meshes/mesh_setup.h"
#include "objects/ball_box.h"
#include "objects/cue_ball.h"
#include "objects/object_common.h"
#include "objects/interceptor.h"
#include "objects/player_craft.h"
#include "platform/input.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "worlds/camera_path.h"
#include "worlds/tutorial.h"
#include "worlds/world.h"
#include "worlds/world_frame.h"
#include "worlds/world_modules.h"

namespace {
using sk_test::PixelAt;
using sk_test::Rgb;

class TutorialScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!data_.ok()) GTEST_SKIP() << "the generated assets are not built";
        ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
        ASSERT_TRUE(gl_.ok());
        Frame_Reset();
        // The same picture however many tests ran before.
        Random_SetState(1);
        g_repeatableRandom.cursor = 0;
        // What the game's start sets up for every draw.
        g_identityMatrix = D3DMATRIX{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        g_displaySettings.SetDefaults();
        g_displaySettings.detailRadius = 3;
        g_activeSettings->SetDefaults();
        g_craftStartPos[0] = g_craftStartPos[1] = 0.0;
        g_craftStartPos[2] = -300.0;
        g_menuMode = 0;
        g_worldId = WORLD_TUTORIAL;
        g_introEyePath = new CameraPath(5);
        g_introTargetPath = new CameraPath(5);
        g_worldSetUpStopped = 0;
        Tutorial_SetUp();  // no sound device here: every sound fails at once and the lessons run silent
        ASSERT_EQ(g_worldSetUpStopped, 0);
    }
    void TearDown() override {
        if (data_.ok()) Tutorial_CleanUp();
        delete g_introEyePath;
        delete g_introTargetPath;
        g_introEyePath = g_introTargetPath = nullptr;
        g_introRunning = 0;
        g_menuMode = 1;
        g_screenState = SCREEN_MAIN_MENU;
        for (uint8_t& k : g_keyState) k = 0;
        g_mouseState = DIMOUSESTATE{};
        g_worldId = 0;
    }
    // One 50 ms frame of the clocks the objects read.
    static void Tick() {
        g_prevFrameTimeMs = g_frameTimeMs;
        g_frameTimeMs += 50;
        g_prevGameClockMs = g_gameClockMs;
        g_gameClockMs += 50;
        g_frameMs = 50;
        g_frameFactor = 1.0f;
    }
    // The script put at a lesson step, which then runs silent (there is no sound device here) for
    // `frames` frames, `each` before every one.
    template <typename Each>
    static void RunLesson(int g, int frames, Each each) {
        g_tutorialLesson = g / 5;
        g_tutorialStep = g % 5;
        g_tutorialPart = 0;
        for (int i = g * 4; i < TUTORIAL_PART_FLAGS; ++i) g_tutorialPartStarted[i] = 0;
        for (int& clip : g_tutorialClips) clip = SOUND_NONE;
        for (int i = 0; i < frames; ++i) {
            each();
            Tick();
            Tutorial_Update();
        }
    }
    // Lit pixels within `radius` of where a world point lands on the screen.
    int LitAround(const Image& img, const double p[3], int radius) {
        float px, py;
        const D3DVECTOR v{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
        if (!sk_test::ProjectToPixel(*gl_.device(), g_identityMatrix, v, &px, &py)) return 0;
        const int x = static_cast<int>(px), y = static_cast<int>(py);
        return Count(img, std::max(0, x - radius), std::max(0, y - radius), std::min(640, x + radius),
                     std::min(480, y + radius)).lit;
    }
    Image Draw(const std::string& png) {
        gl_.BeginFrame(0x000000);
        Tutorial_Render(gl_.device());
        const Image img = gl_.EndFrame();
        EXPECT_TRUE(sk_test::WritePng(png, img));
        return img;
    }
    // Pixels that are lit, and that are clearly of a colour (red may be dark), in a region.
    struct Census {
        int lit = 0, red = 0, blue = 0, green = 0;
    };
    static Census Count(const Image& img, int x0, int y0, int x1, int y1) {
        Census c;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb p = PixelAt(img, x, y);
                c.lit += p.r + p.g + p.b > 90;
                c.red += p.r > 70 && p.r > 2 * p.g && p.r > 2 * p.b;
                c.blue += p.b > 120 && p.b > 2 * p.r && p.b > 2 * p.g;
                c.green += p.g > 120 && p.g > 2 * p.r && p.g > 2 * p.b;
            }
        return c;
    }

    sk_test::InDataFolder data_;
    sk_test::GlDisplay gl_{640};
};

TEST_F(TutorialScreenshot, TheFlyByCirclesTheBoxAndTheBall) {
    g_introRunning = 1;
    g_introStartPending = 1;
    g_introSkip = 0;
    for (int t = 0; t <= 14000; t += 50) {
        Tick();
        Tutorial_UpdateIntro();
        World_UpdateIntroFlyBy();
    }
    ASSERT_EQ(g_introRunning, 1);
    const Image img = Draw("/tmp/sk_tutorial_flyby.png");
    const Census all = Count(img, 0, 0, 640, 480);
    EXPECT_GT(all.lit, 20000) << "the nebula behind the scene";
    EXPECT_GT(all.blue, 200) << "box 0's unconverted balls";
}

}  // namespace

namespace {

TEST_F(TutorialScreenshot, TheFirstSceneShowsTheBallAndBoxZeroAheadOfTheCraft) {
    g_introRunning = 0;
    for (int i = 0; i < 60; ++i) {
        Tick();
        Tutorial_Update();
    }
    const Image img = Draw("/tmp/sk_tutorial_scene0.png");
    const Census middle = Count(img, 200, 140, 440, 340);
    EXPECT_GT(middle.blue, 200) << "box 0 straight ahead, its balls unconverted";
    EXPECT_GT(middle.lit, 1000);
}

}  // namespace


namespace {

// The first shots: box 0's blue balls turn red where the cue ball strikes them, as the first
// lesson says.
TEST_F(TutorialScreenshot, FirstShotsTurnBoxZerosBlueBallsRed) {
    g_introRunning = 0;
    int frame = 0;
    RunLesson(0, 100, [&] { g_keyState[DIK_X] = ++frame > 40 && frame <= 90 ? 0x80 : 0; });
    ASSERT_GT(g_ballBoxes[0]->convertedCount, 9);
    const Image img = Draw("/tmp/sk_tutorial_first_shots.png");
    const Census box = Count(img, 120, 60, 520, 420);
    EXPECT_GT(box.red, 100) << "converted balls";
    EXPECT_GT(box.blue, 100) << "unconverted balls";
}

// Lesson 1's aiming drill: box 0 has jumped to a point of the star, off the line.
TEST_F(TutorialScreenshot, TheAimingDrillMovesTheBoxOffTheLine) {
    g_introRunning = 0;
    BallBox* box = g_ballBoxes[0];
    int frame = 0;
    RunLesson(5, 86, [&] {
        // Lined up once, by hand, after the craft has settled.
        if (++frame == 80)
            for (int k = 0; k < 3; ++k)
                box->position[k] = g_cueBall->position[k] + 200.0 * g_playerCraft->aimDirection[k];
    });
    ASSERT_GE(g_tutorialDrillIndex, 1);
    const double* target = g_tutorialDrillTargets[g_tutorialDrillIndex - 1];
    ASSERT_EQ(box->savedPosition[0], target[0]);
    ASSERT_EQ(box->savedPosition[1], target[1]);
    const Image img = Draw("/tmp/sk_tutorial_drill.png");
    EXPECT_GT(LitAround(img, box->position, 40), 100) << "the box at its new place";
}

// Lesson 2's row: six boxes of six hues, one behind the other down the line.
TEST_F(TutorialScreenshot, TheRowOfBoxesStretchesAwayAhead) {
    g_introRunning = 0;
    RunLesson(13, 80, [] {});
    ASSERT_EQ(g_tutorialLastBox, 6);
    const Image img = Draw("/tmp/sk_tutorial_row.png");
    for (int k = 1; k <= 3; ++k) EXPECT_GT(LitAround(img, g_ballBoxes[k]->position, 12), 10) << k;
}

// Lesson 3's zig-zag, with a few shots on their way and the ball moving.
TEST_F(TutorialScreenshot, TheZigZagAndTheShotsInFlight) {
    g_introRunning = 0;
    int frame = 0;
    RunLesson(15, 132, [&] { g_keyState[DIK_Z] = ++frame > 120 ? 0x80 : 0; });
    g_keyState[DIK_Z] = 0;
    ASSERT_EQ(g_ballBoxes[1]->position[0], 100.0);
    ASSERT_EQ(g_ballBoxes[2]->position[0], -100.0);
    const Image img = Draw("/tmp/sk_tutorial_zigzag.png");
    EXPECT_GT(Count(img, 0, 0, 640, 480).lit, 20000);
}

// Lesson 3's interceptor over box 0, firing.
TEST_F(TutorialScreenshot, TheInterceptorGuardsBoxZero) {
    g_introRunning = 0;
    RunLesson(18, 150, [] {});
    ASSERT_EQ(g_tutorialActiveInterceptors, 1);
    // On until the interceptor swings into the view.
    auto inView = [&] {
        gl_.device()->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_playerCraft->viewMatrix);
        const double* p = g_interceptors[0]->livePosition;
        const D3DVECTOR v{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
        float x, y;
        return sk_test::ProjectToPixel(*gl_.device(), g_identityMatrix, v, &x, &y) && x > 100 && x < 540 &&
               y > 80 && y < 400;
    };
    for (int i = 0; i < 400 && !inView(); ++i) {
        Tick();
        Tutorial_Update();
    }
    ASSERT_TRUE(inView());
    const Image img = Draw("/tmp/sk_tutorial_interceptor.png");
    EXPECT_GT(LitAround(img, g_interceptors[0]->livePosition, 30), 50) << "the interceptor";
    EXPECT_GT(LitAround(img, g_ballBoxes[0]->position, 40), 100) << "box 0";
}

}  // namespace
