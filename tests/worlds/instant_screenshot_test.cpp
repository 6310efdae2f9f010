// Orthogonality and the retriever arena in play on the offscreen GL driver, each saved for a person
// to look at, as the craft flies in toward the cue ball at the origin.
#include <gtest/gtest.h>

#include <functional>

#include "gfx_support.h"
#include "meshes/mesh_setup.h"
#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/dumpster.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/render.h"
#include "worlds/world.h"
#include "worlds/world_modules.h"
#include "worlds/world_runner.h"

namespace {
using sk_test::Rgb;

class InstantScreenshot : public sk_test::TempFolderTest {
protected:
    void TearDown() override {
        g_displaySettings = saved_;
        g_gameClockMs = savedClock_;
        g_prevGameClockMs = savedPrevClock_;
    }
    const SettingsRecord saved_ = g_displaySettings;
    const int savedClock_ = g_gameClockMs, savedPrevClock_ = g_prevGameClockMs;
};

// Where a world point lands on the frame just drawn, or false behind the eye or off the frame.
bool OnScreen(sk_test::GlDisplay& gl, const Image& image, const double p[3], int* x, int* y) {
    float px = 0, py = 0;
    const D3DVECTOR v{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
    D3DMATRIX identity{};
    identity._11 = identity._22 = identity._33 = identity._44 = 1.0f;
    if (!sk_test::ProjectToPixel(*gl.device(), identity, v, &px, &py)) return false;
    *x = static_cast<int>(px);
    *y = static_cast<int>(py);
    return *x >= 0 && *y >= 0 && *x < image.width && *y < image.height;
}

// Pixels of the kind within `r` of (x, y).
int Around(const Image& image, int x, int y, int r, bool (*kind)(Rgb)) {
    int n = 0;
    for (int j = y - r; j <= y + r; ++j)
        for (int i = x - r; i <= x + r; ++i)
            if (i >= 0 && j >= 0 && i < image.width && j < image.height && kind(sk_test::PixelAt(image, i, j))) ++n;
    return n;
}

bool Lit(Rgb p) { return p.r + p.g + p.b > 120; }
bool Reddish(Rgb p) { return p.r > 120 && p.r > p.g + 60 && p.r > p.b + 60; }
bool Greenish(Rgb p) { return p.g > 120 && p.g > p.r + 60 && p.g > p.b + 60; }
bool Bluish(Rgb p) { return p.b > 120 && p.b > p.r + 60 && p.b > p.g + 60; }

int Count(const Image& image, bool (*kind)(Rgb)) {
    return Around(image, image.width / 2, image.height / 2, image.width, kind);
}

// Sets the world up with the craft starting at `start`, lets it fly `frames` updates, draws one
// frame, saves it and hands it to `check` while the world and its view still stand.
void Play(sk_test::GlDisplay& gl, int worldId, const double start[3], int frames, const char* png,
          const std::function<void(const Image&)>& check) {
    const char* const names[] = {
        "BRICK", "BackGrounds/Low/BKCLOUDS", "BackGrounds/Low/ROSETTE", "CHEAPERBOX", "BUMPER", "BUMPERB",
        "CHEAPTETBUMPERS", "CHEAPBUMPERS", "CHEAPBUMPERSB", "BARREL", "KATHORBASE", "KATHORARMS", "KATHORENGINES",
        "KATHORNOZZLES", "KATHORJAW", "KATHORCRANE", "ENEMYSOCKET", "ENEMYBARREL", "ENEMYBASE", "ENEMYARMS",
        "ENEMYMOUNT", "ENEMYENGINES", "RETRIEVERTOP", "RETRIEVERSKIRT", "MAGNET", "DUMPSTER"};
    for (const char* n : names) ASSERT_TRUE(sk_test::WriteBmp24(std::string(n) + "0.bmp", 8, 8, Rgb{220, 220, 220}));
    g_displaySettings.nebulaOn = 0;
    g_displaySettings.detailRadius = 3;
    g_displaySettings.backgroundResolution = 0;
    for (int i = 0; i < 3; ++i) g_craftStartPos[i] = start[i];
    g_worldId = worldId;
    g_menuMode = 0;
    const WorldModule* world = World_FindModule(worldId, 0);
    world->setUp();
    ASSERT_NE(g_playerCraft, nullptr);
    g_frameFactor = 1.0f;
    // The once-per-tick steps (the craft's position samples, the guns) need the clock to move.
    for (int i = 0; i < frames; ++i) {
        g_prevGameClockMs = g_gameClockMs;
        g_gameClockMs += 50;
        world->update();
    }
    gl.BeginFrame(0x000000);
    world->render(gl.device());
    const Image image = gl.EndFrame();
    EXPECT_TRUE(sk_test::WritePng(png, image));
    // The scene's view, which the spare-ball row at the end of the frame replaced.
    gl.device()->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_playerCraft->viewMatrix);
    check(image);
    world->cleanUp();
    g_worldId = 0;
}

TEST_F(InstantScreenshot, OrthogonalityAndTheArenaAsTheCraftFliesIn) {
    ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
    sk_test::GlDisplay gl(640);
    ASSERT_TRUE(gl.ok());

    // Orthogonality from above and behind: the cube frame, the rows along the axes, the rings.
    const double orthoStart[3] = {3000.0, 4000.0, -14000.0};
    Play(gl, WORLD_ORTHOGONALITY, orthoStart, 30, "/tmp/sk_orthogonality.png", [&](const Image& image) {
        int x, y, corners = 0;
        for (int i = 0; i < 4; ++i)
            for (const double* p : {g_bumperLattices[i]->position, g_bumperPyramids[i]->position})
                if (OnScreen(gl, image, p, &x, &y)) {
                    ++corners;
                    EXPECT_GT(Around(image, x, y, 6, Lit), 3) << "cube corner at " << x << ", " << y;
                }
        EXPECT_GE(corners, 4);
        // The rings run once round the colour wheel.
        EXPECT_GT(Count(image, Reddish), 20);
        EXPECT_GT(Count(image, Greenish), 20);
        EXPECT_GT(Count(image, Bluish), 20);
    });

    // The arena from below and to the left, with the craft still flying in.
    const double arenaStart[3] = {-3000.0, -1500.0, -5000.0};
    Play(gl, WORLD_ARENA, arenaStart, 20, "/tmp/sk_arena.png", [&](const Image& image) {
        int x, y;
        for (const double* p : {g_bumperLattices[0]->position, g_bumperLattices[1]->position,
                                g_bumperPyramids[0]->position, g_ballBoxes[0]->position}) {
            ASSERT_TRUE(OnScreen(gl, image, p, &x, &y));
            EXPECT_GT(Around(image, x, y, 8, Lit), 5) << x << ", " << y;
        }
        // The retriever under its blue top, and the dumpster below it.
        ASSERT_TRUE(OnScreen(gl, image, g_retrievers[0]->position, &x, &y));
        EXPECT_GT(Around(image, x, y, 10, Bluish), 5) << "retriever at " << x << ", " << y;
        ASSERT_TRUE(OnScreen(gl, image, g_dumpsters[0]->position, &x, &y));
        EXPECT_GT(Around(image, x, y, 8, Lit), 5) << "dumpster at " << x << ", " << y;
    });
}
}  // namespace
