// The countdown clock drawn by its own Draw on the offscreen GL driver where the overlay puts it,
// in the page view: what a player sees in the top left corner, saved for a person to look at.
#include <gtest/gtest.h>

#include "gfx_support.h"
#include "meshes/mesh_setup.h"
#include "platform/display.h"
#include "shell/frame.h"
#include "shell/matrix.h"
#include "shell/render.h"
#include "worlds/countdown_clock.h"

namespace {
using sk_test::Rgb;

// Each colour test needs its channel strong and ahead of the others by a margin, so lit and shaded
// pixels still sort; Greenish, for instance, needs green above 80 and at least 50 over both red
// and blue.
bool Greenish(Rgb p) { return p.g > 80 && p.g > p.r + 50 && p.g > p.b + 50; }
bool Reddish(Rgb p) { return p.r > 80 && p.r > p.g + 50 && p.r > p.b + 50; }
bool Violet(Rgb p) { return p.b > 50 && p.r > p.g + 20 && p.b > p.g + 40; }
bool Orange(Rgb p) { return p.r > 80 && p.r > p.g + 25 && p.g > p.b + 15; }

TEST(ClockScreenshot, FaceBarAndPendulumInTheTopLeftCorner) {
    ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
    sk_test::GlDisplay gl(640);
    ASSERT_TRUE(gl.ok());
    GfxDevice* dev = gl.device();
    dev->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, -300, 400, -350);
    g_light->SetLight(&g_lightDesc);
    g_screenState = SCREEN_CAMPAIGN_FLYIN;
    const double at[3] = {-11.5, 8.75, 20.0};

    struct Case {
        float remaining;
        bool (*bar)(Rgb);
        const char* file;
    };
    // 37.5 of 75 seconds leaves half the time, so the bar is green; 5 of 75 leaves about 0.067, so
    // it is red.
    const Case cases[] = {{37.5f, Greenish, "/tmp/sk_countdown_clock_half.png"},
                          {5.0f, Reddish, "/tmp/sk_countdown_clock_low.png"}};
    for (const Case& c : cases) {
        // A fresh clock for each case, so nothing from the case before carries over.
        g_countdownClock = CountdownClock();
        g_countdownClock.Start(c.remaining, 0.0f, 75.0f);
        // Set after Start so the bob hangs at 0.25, the same angle as the swung matrix below.
        g_countdownClock.pendulumAngle = 0.25;
        gl.BeginFrame(0x000000);
        g_countdownClock.Draw(dev, at, 1.0);
        const Image img = gl.EndFrame();
        EXPECT_TRUE(sk_test::WritePng(c.file, img));

        D3DMATRIX clock, pendulum;
        const double still[3] = {0, 0, 0}, swung[3] = {0, 0, 0.25};
        Matrix_BuildWorld(&clock, at, still, 1.0);
        Matrix_BuildWorld(&pendulum, at, swung, 1.0);
        // Projects a model-space point to its pixel, checks it falls in the top left quarter of
        // the frame, and returns that pixel's colour.
        auto pixel = [&](const D3DMATRIX& w, float x, float y, float z) {
            float px = 0, py = 0;
            EXPECT_TRUE(sk_test::ProjectToPixel(*dev, w, {x, y, z}, &px, &py));
            EXPECT_LT(px, 320.0f);  // left half
            EXPECT_LT(py, 240.0f);  // top half
            return sk_test::PixelAt(img, static_cast<int>(px), static_cast<int>(py));
        };
        SCOPED_TRACE(c.remaining);
        EXPECT_TRUE(Violet(pixel(clock, -0.5f, 0.35f, -0.4f))) << "face";
        EXPECT_TRUE(c.bar(pixel(clock, 1.2f, 0.0f, -0.3f))) << "the bar beside the face";
        EXPECT_TRUE(Orange(pixel(pendulum, 0.0f, -3.0f, -0.2f))) << "bob";
        // Far right of the track the clear colour, black, must show through.
        EXPECT_EQ(pixel(clock, 9.5f, 0.0f, 0.0f), (Rgb{0, 0, 0})) << "nothing beyond the track";
    }
    // Stopped clock and main menu again, so later tests start from neither.
    g_countdownClock = CountdownClock();
    g_screenState = SCREEN_MAIN_MENU;
}
}  // namespace
