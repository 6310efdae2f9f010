// One frame of "Boxes" in play on the offscreen GL driver, saved for a person to look at: the
// heads-up line across the top, the box of unconverted balls (blue in the first level's colours)
// ahead of the craft.
#include <gtest/gtest.h>

#include <filesystem>

#include "gfx_support.h"
#include "menu_textures.h"
#include "meshes/mesh_setup.h"
#include "objects/player_craft.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/render.h"
#include "worlds/arcade_common.h"
#include "worlds/world_modules.h"

namespace {
using sk_test::Rgb;

class ArcadeScreenshot : public sk_test::TempFolderTest {};

TEST_F(ArcadeScreenshot, BoxesInPlayShowsTheHeadsUpLineAndTheBox) {
    ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
    sk_test::GlDisplay gl(640);
    ASSERT_TRUE(gl.ok());
    std::filesystem::create_directories("BackGrounds/Low");
    const char* const names[] = {
        "BRICK", "BackGrounds/Low/WORLDTHREE", "BackGrounds/Low/BKCLOUDS", "BackGrounds/Low/BACKGROUND",
        "CHEAPERBOX", "BUMPER", "BUMPERB", "CHEAPTETBUMPERS", "CHEAPBUMPERS", "CHEAPBUMPERSB", "BARREL",
        "KATHORBASE", "KATHORARMS", "KATHORENGINES", "KATHORNOZZLES", "KATHORJAW", "KATHORCRANE", "ENEMYSOCKET",
        "ENEMYBARREL", "ENEMYBASE", "ENEMYARMS", "ENEMYMOUNT", "ENEMYENGINES"};
    for (const char* n : names) ASSERT_TRUE(sk_test::WriteBmp24(sk_test::LevelZero(n), 8, 8, Rgb{220, 220, 220}));
    g_displaySettings.nebulaOn = 0;
    g_displaySettings.detailRadius = 3;
    g_craftStartPos[0] = g_craftStartPos[1] = 0.0;
    g_craftStartPos[2] = -300.0;
    g_menuMode = 0;
    // The updates below do not move the game clock: it must not hold an earlier test's last step.
    g_gameClockMs = g_prevGameClockMs = 0;
    ArcadeBoxes_SetUp();
    ASSERT_NE(g_arcadeState, nullptr);
    // The craft samples its positions once per tick: the clock moves a tick per update, whatever
    // an earlier test left it at.
    const int clock = g_gameClockMs, prevClock = g_prevGameClockMs;
    for (int i = 0; i < 60; ++i) {
        sk_test::GameClockTick();
        ArcadeBoxes_Update();
    }
    g_gameClockMs = clock;
    g_prevGameClockMs = prevClock;
    ASSERT_EQ(g_arcadeState->playing, 1);

    GfxDevice* dev = gl.device();
    gl.BeginFrame(0x000000);
    dev->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    ArcadeBoxes_Render(dev);
    const Image img = gl.EndFrame();
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_arcade_boxes.png", img));
    ArcadeBoxes_CleanUp();

    // Lit pixels along the top (the heads-up line) and in the middle band (the box and the ball).
    auto litIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb p = sk_test::PixelAt(img, x, y);
                if (p.r + p.g + p.b > 120) ++n;
            }
        return n;
    };
    EXPECT_GT(litIn(0, 0, 640, 60), 50) << "heads-up line";
    EXPECT_GT(litIn(240, 180, 400, 300), 50) << "the box ahead";
    auto bluish = [&] {
        int n = 0;
        for (int y = 100; y < 380; ++y)
            for (int x = 120; x < 520; ++x) {
                const Rgb p = sk_test::PixelAt(img, x, y);
                if (p.b > 60 && p.b > p.r + 30 && p.b > p.g + 30) ++n;
            }
        return n;
    };
    EXPECT_GT(bluish(), 100) << "the unconverted balls of the box";
}
}  // namespace
