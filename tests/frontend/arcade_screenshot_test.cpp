// The arcade page drawn through the game's render environment on the offscreen GL driver (640 x 480)
// over a cloud picture, with a few scores in the table; saved for a person to look at:
// /tmp/sk_arcade_page.png.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "frontend/arcade_page.h"
#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "frontend/page_frame.h"
#include "frontend/pages.h"
#include "gfx_support.h"
#include "playerdata/highscores.h"
#include "shell/miptexture.h"
#include "shell/render.h"

using sk_test::GlDisplay;
using sk_test::PixelAt;
using sk_test::Rgb;

namespace {

// Soft grey-blue clouds.
MipTexture* CloudTexture(GfxDevice* device) {
    MipTexture* t = new MipTexture;
    Image& level = t->levels[0];
    level.width = level.height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int v = 60 + ((x * 7 + y * 13) % 23) + ((x / 8 + y / 8) % 2) * 20;
            level.rgb.push_back(static_cast<uint8_t>(v));
            level.rgb.push_back(static_cast<uint8_t>(v + 10));
            level.rgb.push_back(static_cast<uint8_t>(v + 60));
        }
    t->levelCount = 1;
    EXPECT_EQ(MipTexture::Restore(t, device), S_OK);
    return t;
}

template <class F>
int CountNear(const GfxDevice& device, const Image& image, float x, float y, int r, F test) {
    D3DMATRIX identity{};
    identity._11 = identity._22 = identity._33 = identity._44 = 1.0f;
    float px = 0, py = 0;
    EXPECT_TRUE(sk_test::ProjectToPixel(device, identity, {x, y, 20.0f}, &px, &py));
    int n = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (test(PixelAt(image, static_cast<int>(px) + dx, static_cast<int>(py) + dy))) ++n;
    return n;
}

TEST(ArcadeScreenshot, TitleChoicesAndScoreTableOverTheClouds) {
    GlDisplay gl(640);
    ASSERT_TRUE(gl.ok());
    GfxDevice* device = gl.device();
    MipTexture* clouds = CloudTexture(device);
    g_texMenuClouds = clouds;
    const struct {
        const char* initials;
        int score;
    } entries[3] = {{"ACE", 48200}, {"BOB", 31050}, {"CAT", 9800}};
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) {
        std::memcpy(g_highScoreTable.initials[i], i < 3 ? entries[i].initials : "___", 4);
        g_highScoreTable.scores[i] = i < 3 ? entries[i].score : 0;
    }

    ASSERT_EQ(Page_RunArcade(), 1);
    Image image;
    ASSERT_TRUE(device->ReadBack(image));
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_arcade_page.png", image));

    // The clouds fill the screen.
    for (auto [x, y] : {std::pair{4, 4}, std::pair{635, 475}, std::pair{4, 475}}) {
        const Rgb c = PixelAt(image, x, y);
        EXPECT_GT(c.b, 90) << x << "," << y;
        EXPECT_GT(c.b, c.r + 30) << x << "," << y;
    }
    // Text is lit in fully saturated hues, so one of its channels stays low; every cloud pixel has
    // all three at 60 or more. (The light circles the screen, so brightness varies from frame to
    // frame: the tests look at which channels dominate.)
    auto green = [](Rgb c) { return c.g > 60 && c.r < 40 && c.b < 40; };
    auto red = [](Rgb c) { return c.r > 60 && c.g < 40 && c.b < 40; };
    auto blue = [](Rgb c) { return c.b > 60 && c.r < 40 && c.g < 40; };
    auto text = [](Rgb c) { return c.r < 40 || c.g < 40 || c.b < 40; };
    EXPECT_GT(CountNear(*device, image, 0.0f, 8.0f, 20, green), 30);   // "Arcade Mode"
    EXPECT_GT(CountNear(*device, image, -1.5f, 4.0f, 10, red), 10);    // "Boxes"
    EXPECT_GT(CountNear(*device, image, 0.0f, 2.5f, 12, red), 10);     // "Boxes and Bumpers"
    EXPECT_GT(CountNear(*device, image, 0.0f, -1.25f, 12, blue), 10);  // "High Scores"
    // The initials of the three scores, each row a step further round the colour wheel.
    const float rowY[3] = {-2.25f, -2.9f, -3.55f};
    double mean[3][3] = {};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(CountNear(*device, image, -2.5f, rowY[i], 8, text), 5) << entries[i].initials;
        int n = 0;
        CountNear(*device, image, -2.5f, rowY[i], 8, [&](Rgb c) {
            if (!text(c)) return false;
            mean[i][0] += c.r, mean[i][1] += c.g, mean[i][2] += c.b, ++n;
            return true;
        });
        for (double& m : mean[i]) m /= n > 0 ? n : 1;
    }
    EXPECT_GT(std::fabs(mean[0][0] - mean[2][0]) + std::fabs(mean[0][1] - mean[2][1]) +
                  std::fabs(mean[0][2] - mean[2][2]),
              40.0);

    g_texMenuClouds = nullptr;
    MipTexture::ReleaseSurface(clouds);
    delete clouds;
    delete g_arcadeCursor;
    g_arcadeCursor = nullptr;
}

}  // namespace
