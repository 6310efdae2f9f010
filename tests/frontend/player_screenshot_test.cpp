// The player page drawn through the game's render environment on the offscreen GL driver (640 x 480),
// with two players, one of them active with unsaved progress; saved for a person to look at:
// /tmp/sk_player_page.png.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <utility>

#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "frontend/page_frame.h"
#include "frontend/pages.h"
#include "gfx_support.h"
#include "playerdata/roster.h"
#include "shell/game.h"
#include "shell/menu_frame.h"
#include "shell/miptexture.h"
#include "shell/render.h"
#include "shell/text3d.h"

using sk_test::GlDisplay;
using sk_test::PixelAt;
using sk_test::Rgb;

namespace {

// A night picture: deep blue fading to black, with a grid of warm lights.
MipTexture* NightTexture(GfxDevice* device) {
    MipTexture* t = new MipTexture;
    Image& level = t->levels[0];
    level.width = level.height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool light = (x % 8 == 3) && (y % 8 == 5);
            level.rgb.push_back(light ? 255 : 10);
            level.rgb.push_back(light ? 200 : 20);
            level.rgb.push_back(light ? 120 : static_cast<uint8_t>(90 - y));
        }
    t->levelCount = 1;
    EXPECT_EQ(MipTexture::Restore(t, device), S_OK);
    return t;
}

// How many pixels in the square of half-size r around the point's place show the colour test.
template <class F>
int CountNear(const GfxDevice& device, const Image& image, float x, float y, float z, int r, F test) {
    D3DMATRIX identity{};
    identity._11 = identity._22 = identity._33 = identity._44 = 1.0f;
    float px = 0, py = 0;
    EXPECT_TRUE(sk_test::ProjectToPixel(device, identity, {x, y, z}, &px, &py));
    int n = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const Rgb c = PixelAt(image, static_cast<int>(px) + dx, static_cast<int>(py) + dy);
            if (test(c)) ++n;
        }
    return n;
}

TEST(PlayerScreenshot, TitleSlotsActivePlayerAndCommandsOverTheNightPicture) {
    GlDisplay gl(640);
    ASSERT_TRUE(gl.ok());
    GfxDevice* device = gl.device();
    ASSERT_EQ(device->BackBufferWidth(), 640);

    const char* missions[5] = {"The Origin", "The Chain", "The Toroidal Helix", "The Dipole", "The Pyramid"};
    for (int i = 0; i < 5; ++i) snprintf(g_missionNames[i], 40, "%s", missions[i]);
    PlayerRoster& roster = g_playerRoster;
    const char* names[4] = {"Ann", "Bob", "__________", "__________"};
    for (int s = 0; s < 4; ++s) {
        snprintf(roster.names[s], 15, "%s", names[s]);
        roster.missions[s] = s == 0 ? 2 : 0;
        roster.balls[s] = 3;
    }
    roster.Snapshot();
    roster.activeSlot = 0;
    roster.activeMission = 3;
    roster.activeBalls = 5;
    roster.unsavedChanges = 1;
    MipTexture* night = NightTexture(device);
    g_texEarthLights = night;

    Image image;
    for (int frame = 0; frame < 2; ++frame) {  // the heap lines show from the page's second frame
        Screen_Clear(device, g_framework->GetViewport(), g_framework->GetViewportRect());
        ASSERT_EQ(Page_RunPlayer(), 1);
    }
    ASSERT_TRUE(device->ReadBack(image));
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_player_page.png", image));

    // The picture fills the screen: its blues at the corners, far from any text.
    for (auto [x, y] : {std::pair{4, 4}, std::pair{635, 475}}) {
        const Rgb corner = PixelAt(image, x, y);
        EXPECT_GT(corner.b, 20) << x;
        EXPECT_GT(corner.b, corner.r + 10) << x;
    }
    // Blue letters of the title, green ones of the active row, red ones of the other rows. Text is
    // lit in fully saturated hues; the light circles the screen, so the tests look at which
    // channels dominate (the picture's blue stays below 100, its lights are nearly white).
    auto blue = [](Rgb c) { return c.b > 100 && c.r < 40 && c.g < 40; };
    auto green = [](Rgb c) { return c.g > 60 && c.r < 40 && c.b < 40; };
    auto red = [](Rgb c) { return c.r > 60 && c.g < 40 && c.b < 40; };
    EXPECT_GT(CountNear(*device, image, 0.0f, 7.5f, 20.0f, 12, blue), 20);      // "Solvane Kathor"
    EXPECT_GT(CountNear(*device, image, -2.0f, 1.0f, 20.0f, 8, green), 10);     // "Ann"
    EXPECT_GT(CountNear(*device, image, 9.0f, 1.0f, 20.0f, 12, green), 10);     // "The Dipole"
    EXPECT_GT(CountNear(*device, image, -2.0f, 0.0f, 20.0f, 8, red), 10);       // "Bob"
    EXPECT_GT(CountNear(*device, image, 0.0f, -3.0f, 20.0f, 10, green), 10);    // "Save Active Player"

    for (Text3D*& t : g_playerPageTexts) {
        delete t;
        t = nullptr;
    }
    for (auto& column : g_playerRowTexts)
        for (Text3D*& t : column) {
            delete t;
            t = nullptr;
        }
    delete g_playerCursor;
    g_playerCursor = nullptr;
    g_texEarthLights = nullptr;
    MipTexture::ReleaseSurface(night);
    delete night;
}

}  // namespace
