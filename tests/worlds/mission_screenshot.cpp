/*
 * Runs a campaign mission through its world module on an offscreen GL display so frames can be
 * saved as pictures. SetUp sets the globals a world expects, makes fresh intro camera paths and
 * calls the module's set-up. FlyTo and Play then advance a manual 50 ms clock, and Shoot reads
 * back and saves one frame. TearDown undoes SetUp.
 */
#include "mission_screenshot.h"

#include <string>

#include "meshes/mesh_setup.h"
#include "objects/cue_ball.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "worlds/camera_path.h"
#include "worlds/world.h"

namespace sk_test {

// Counts pixels in the half-open box [x0,x1) × [y0,y1) whose channel sum exceeds level; at level
// 30, (10,10,11) counts but (10,10,10) does not.
int Lit(const Image& img, int x0, int y0, int x1, int y1, int level) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb p = PixelAt(img, x, y);
            if (p.r + p.g + p.b > level) ++n;
        }
    return n;
}

MissionScreenshot::MissionScreenshot(int number, const char* sky)
    : number_(number), data_{"BRICK0.bmp", (std::string("BackGrounds/Low/") + sky + "0.bmp").c_str()} {}

void MissionScreenshot::SetUp() {
    if (!data_.ok()) GTEST_SKIP() << "the generated assets are not built";
    ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
    ASSERT_TRUE(gl_.ok());
    g_displaySettings.SetDefaults();
    g_displaySettings.detailRadius = 3;
    g_activeSettings->SetDefaults();
    // What the game's start sets up for every world.
    g_identityMatrix = D3DMATRIX{};
    g_identityMatrix._11 = g_identityMatrix._22 = g_identityMatrix._33 = g_identityMatrix._44 = 1.0f;
    // Missions are numbered from 1, so mission 1 maps to WORLD_MISSION1 and mission 5 to
    // WORLD_MISSION1 + 4.
    g_worldId = WORLD_MISSION1 + number_ - 1;
    module_ = World_FindModule(g_worldId, 1);
    ASSERT_NE(module_, nullptr);
    g_introRunning = g_introStartPending = 1;
    g_introSkip = 0;
    g_menuMode = 0;
    g_screenState = SCREEN_CAMPAIGN_FLYIN;
    g_frameFactor = 1.0f;
    g_frameTimeMs = 100000;
    g_craftStartPos[0] = -1000.0;
    g_craftStartPos[1] = 499000.0;
    g_craftStartPos[2] = 50000.0;
    // The fresh pair of intro paths the world's load makes before every set-up.
    g_introEyePath = new CameraPath(5);
    g_introTargetPath = new CameraPath(5);
    module_->setUp();
    ASSERT_NE(g_cueBall, nullptr);
}

void MissionScreenshot::TearDown() {
    // The module's clean-up runs only when set-up got as far as making a cue ball, so a set-up
    // stopped by a failed assertion is not cleaned up.
    if (g_cueBall && module_) module_->cleanUp();
    delete g_introEyePath;
    delete g_introTargetPath;
    g_introEyePath = g_introTargetPath = nullptr;
    g_introRunning = 0;
    g_worldId = 0;
}

void MissionScreenshot::Tick() {
    // Each previous value is saved before it advances, so every frame's step is exactly 50 ms.
    g_prevFrameTimeMs = g_frameTimeMs;
    g_frameTimeMs += 50;
    g_prevGameClockMs = g_gameClockMs;
    g_gameClockMs += 50;
    g_frameMs = 50;
}

void MissionScreenshot::Draw() {
    gl_.BeginFrame(0x000000);
    module_->render(gl_.device());
    gl_.device()->EndScene();
}

void MissionScreenshot::FlyTo(int ms) {
    do {
        Tick();
        module_->updateIntro();
        World_UpdateIntroFlyBy();
        // Frames are drawn only in the last five seconds: FlyTo(12000) draws once the elapsed time
        // passes 7000 ms. The loop also stops early if the intro ends.
        if (g_introElapsedMs > ms - 5000) Draw();
    } while (g_introElapsedMs < ms && g_introRunning);
}

void MissionScreenshot::Play(int n) {
    for (int i = 0; i < n; ++i) {
        Tick();
        module_->update();
        // Only the last hundred frames are drawn: Play(300) draws i = 200 to 299.
        if (i >= n - 100) Draw();
    }
}

Image MissionScreenshot::Shoot(const char* file) {
    gl_.BeginFrame(0x000000);
    module_->render(gl_.device());
    const Image img = gl_.EndFrame();
    EXPECT_TRUE(WritePng(file, img));
    return img;
}

}  // namespace sk_test
