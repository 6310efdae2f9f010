// The player page drawn through the game's render environment on the offscreen GL driver: with two
// players, one of them active with unsaved progress (640 x 480, saved for a person to look at:
// /tmp/sk_player_page.png), and with four players whose ball counts stand at the page's right edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "frontend/page_frame.h"
#include "frontend/pages.h"
#include "gfx_support.h"
#include "harness.h"
#include "page_pixels.h"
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
    return sk_test::PictureTexture(device, 64, [](int x, int y) {
        const bool light = (x % 8 == 3) && (y % 8 == 5);
        return light ? Rgb{255, 200, 120} : Rgb{10, 20, static_cast<uint8_t>(90 - y)};
    });
}

using sk_test::CountNear;

void SetMissionNames() {
    const char* missions[5] = {"The Origin", "The Chain", "The Toroidal Helix", "The Dipole", "The Pyramid"};
    for (int i = 0; i < 5; ++i) snprintf(g_missionNames[i], 40, "%s", missions[i]);
}

// Two frames of the page (its heap lines show from the second) over a cleared screen, read back.
Image RunPage(GfxDevice* device) {
    Image image;
    for (int frame = 0; frame < 2; ++frame) {
        Screen_Clear(device, g_framework->GetViewport(), g_framework->GetViewportRect());
        EXPECT_EQ(Page_RunPlayer(), 1);
    }
    EXPECT_TRUE(device->ReadBack(image));
    return image;
}

// The page's lines, its cursor and the picture go with the display they were made on.
void ForgetPage(MipTexture* picture) {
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
    MipTexture::ReleaseSurface(picture);
    delete picture;
}

TEST(PlayerScreenshot, TitleSlotsActivePlayerAndCommandsOverTheNightPicture) {
    // The page may save the roster (a prompt answer left by an earlier test): never into the build.
    sk_test::TempFolder folder;
    GlDisplay gl(640);
    ASSERT_TRUE(gl.ok());
    GfxDevice* device = gl.device();
    ASSERT_EQ(device->BackBufferWidth(), 640);

    SetMissionNames();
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

    const Image image = RunPage(device);
    ASSERT_EQ(image.width, 640);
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

    ForgetPage(night);
}

// Where the page point (x, y) at the text depth lands on the screen.
std::pair<float, float> ScreenOf(const GfxDevice& device, double x, double y) {
    D3DMATRIX identity{};
    identity._11 = identity._22 = identity._33 = identity._44 = 1.0f;
    float px = 0, py = 0;
    EXPECT_TRUE(sk_test::ProjectToPixel(device, identity, {static_cast<float>(x), static_cast<float>(y), 20.0f},
                                        &px, &py));
    return {px, py};
}

// The balls column stands at the right edge of the page, which lies at the same place in every
// display mode: the 4:3 modes and the 5:4 one (1280 x 1024) only scale it differently. The heading
// and the counts show whole (play adds only the campaign's few spare balls to the three a player
// starts with; counts of three digits come from edited roster files), and a count stands at least
// a word space from the longest mission name.
TEST(PlayerScreenshot, BallsHeadingAndCountsShowWholeBesideTheMissionColumn) {
    sk_test::TempFolder folder;
    for (const int width : {640, 1280}) {
        SCOPED_TRACE(width);
        GlDisplay gl(width);
        ASSERT_TRUE(gl.ok());
        GfxDevice* device = gl.device();
        ASSERT_EQ(device->BackBufferWidth(), width);

        SetMissionNames();
        PlayerRoster& roster = g_playerRoster;
        const char* names[4] = {"Ann", "Bob", "Cid", "Dee"};
        const int counts[4] = {199, 44, 7, 100};
        for (int s = 0; s < 4; ++s) {
            snprintf(roster.names[s], 15, "%s", names[s]);
            roster.missions[s] = 2;  // "The Toroidal Helix", the longest mission name
            roster.balls[s] = counts[s];
        }
        roster.Snapshot();
        roster.activeSlot = -1;  // every row shows its stored count, in red
        roster.unsavedChanges = 0;
        roster.switchPending = roster.deletePending = roster.deleteDirtyPending = roster.copyDirtyPending = 0;
        MipTexture* night = NightTexture(device);
        g_texEarthLights = night;
        const Image image = RunPage(device);

        auto red = [](Rgb c) { return c.r > 60 && c.g < 40 && c.b < 40; };
        auto purple = [](Rgb c) { return c.b > 60 && c.r > 25 && c.g < 40; };  // the column heads
        // Which screen columns of the band round page height y hold a pixel of the colour.
        auto inkedColumns = [&](double y, const std::function<bool(Rgb)>& ink) {
            const int top = static_cast<int>(ScreenOf(*device, 0.0, y + 0.3).second);
            const int bottom = static_cast<int>(ScreenOf(*device, 0.0, y - 0.3).second);
            std::vector<bool> inked(image.width, false);
            for (int x = 0; x < image.width; ++x)
                for (int row = top; row <= bottom && !inked[x]; ++row) inked[x] = ink(PixelAt(image, x, row));
            return inked;
        };
        // Every glyph of a line has its colour round the place its centre lands.
        auto glyphsShow = [&](const Text3D& line, const std::function<bool(Rgb)>& ink) {
            for (int i = 0; i < line.Count(); ++i) {
                const Text3DGlyph& g = line.glyphs[i];
                EXPECT_GT(CountNear(*device, image, static_cast<float>(g.position[0]),
                                    static_cast<float>(g.position[1]), PAGE_TEXT_DEPTH, width / 320, ink),
                          0)
                    << "'" << g.character << "' at x " << g.position[0];
            }
        };

        // The heading: every letter of "balls" shows, and nothing of it reaches the screen's edge.
        ASSERT_NE(g_playerPageTexts[3], nullptr);
        glyphsShow(*g_playerPageTexts[3], purple);
        EXPECT_FALSE(inkedColumns(2.0, purple).back());

        // The gap a space leaves between two words of a row (size 0.3), in pixels.
        const double wordSpace = static_cast<double>(0.3f) * (TEXT3D_SPACE_WIDTH + 2 * TEXT3D_GLYPH_GAP);
        const float spacePixels = ScreenOf(*device, wordSpace, 0.0).first - ScreenOf(*device, 0.0, 0.0).first;
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(counts[r]);
            ASSERT_NE(g_playerRowTexts[0][r], nullptr);
            ASSERT_NE(g_playerRowTexts[1][r], nullptr);
            const Text3D& count = *g_playerRowTexts[0][r];
            const Text3D& mission = *g_playerRowTexts[1][r];
            glyphsShow(count, red);
            // Read from the right, the row ends in background, the count, a gap at least a word
            // space wide, and the mission name.
            const std::vector<bool> inked = inkedColumns(1.0 - r, red);
            EXPECT_FALSE(inked.back());
            const double missionEnd = mission.glyphs[mission.Count() - 1].position[0];
            const int from = std::max(0, static_cast<int>(ScreenOf(*device, missionEnd, 0.0).first));
            const int to =
                std::min(image.width - 1, static_cast<int>(ScreenOf(*device, count.glyphs[0].position[0], 0.0).first));
            int widestGap = 0;
            for (int x = from, gap = 0; x <= to; ++x) {
                gap = inked[x] ? 0 : gap + 1;
                widestGap = std::max(widestGap, gap);
            }
            EXPECT_GE(widestGap, spacePixels) << "the count runs into the mission name";
        }
        ForgetPage(night);
    }
}

}  // namespace
