// What a player sees of the title page and of a help page, drawn through the game's render
// environment on the offscreen GL driver with the generated menu textures, read back from the
// presented frame and saved for a person to look at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "frontend/menu_resources.h"
#include "frontend/pages.h"
#include "frontend/title_ball_box.h"
#include "gfx_support.h"
#include "platform/display.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/menu_frame.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"

using sk_test::PixelAt;
using sk_test::Rgb;

namespace {


// Pixels of a region that are pure black, and that are clearly of one hue.
struct Census {
    int black = 0, blue = 0, green = 0, total = 0;
};
Census Count(const Image& img, int x0, int y0, int x1, int y1) {
    Census c;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb p = PixelAt(img, x, y);
            c.black += p.r + p.g + p.b == 0;
            c.blue += p.b > 120 && p.r < 60 && p.g < 60;
            c.green += p.g > 120 && p.r < 60 && p.b < 60;
            ++c.total;
        }
    return c;
}

class MenuScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!data_.ok()) GTEST_SKIP() << "the generated assets are not built";
        ASSERT_TRUE(gl_.ok()) << std::hex << gl_.result();
        g_menuMusicSound = SOUND_FAILED;  // no sound device here: the menus stay silent
        g_displaySettings.SetDefaults();
        g_frameFactor = 1.0f;
        Menu_LoadAssets();
        ASSERT_EQ(g_menuTexturesLoaded, 1);
    }
    void TearDown() override {
        Menu_FreeObjects();  // textures go before the GL context does
        g_menuMusicSound = SOUND_NONE;
        g_displaySettings.SetDefaults();
    }
    Image Present(int screen) {
        g_screenState = screen;
        g_menuMode = 1;
        Image shown;
        Display_CaptureNextPresent(&shown);
        EXPECT_EQ(Frame_DrawMenu(), 1);
        return shown;
    }
    sk_test::InDataFolder data_{"BRICK0.bmp", "BackGrounds/Low/BKCLOUDS0.bmp"};
    sk_test::GlDisplay gl_{640};
};

TEST_F(MenuScreenshot, TitlePageShowsItsBackgroundTheBallBoxAndTheMenu) {
    g_displaySettings.detailRadius = 5;
    const double origin[3] = {0, 0, 0};
    const float spin[3] = {0, 0, 0};
    g_titleBallBox = new TitleBallBox(origin, spin, 2.0f, 0.0f);
    for (int i = 0; i < 40; ++i) g_titleBallBox->Update();  // the balls spread a little
    const Image img = Present(SCREEN_MAIN_MENU);
    ASSERT_GT(img.width, 0);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_title_page.png", img));
    const int w = img.width, h = img.height;
    // The background fills the screen: no black in the corners.
    for (const Census& c : {Count(img, 0, 0, w / 8, h / 8), Count(img, w - w / 8, h - h / 8, w, h)})
        EXPECT_LT(c.black, c.total / 100);
    // The blue title in the upper third, the green frame of the ball box below it.
    EXPECT_GT(Count(img, 0, 0, w, h / 3).blue, w * h / 500);
    EXPECT_GT(Count(img, 0, h / 3, w, h).green, w * h / 400);
}

TEST_F(MenuScreenshot, HelpPageShowsItsLinesOnTheClouds) {
    const Image img = Present(SCREEN_HELP_CONTROLS);
    ASSERT_GT(img.width, 0);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_help_page.png", img));
    const int w = img.width, h = img.height;
    const Census all = Count(img, 0, 0, w, h);
    EXPECT_LT(all.black, all.total / 100) << "the clouds fill the screen";
    // The blue title at the top, the green rows in the middle.
    EXPECT_GT(Count(img, w / 4, 0, 3 * w / 4, h / 4).blue, 50);
    EXPECT_GT(Count(img, 0, h / 4, w, 3 * h / 4).green, w * h / 400);
}

}  // namespace
