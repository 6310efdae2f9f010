// The page quad, the level meter and the countdown clock drawn through the game's render
// environment on the offscreen GL driver, in the page view, the way their draw sites place
// them; the pixels a player would see are checked and the frame is saved for a person.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx_support.h"
#include "meshes/craft_meshes.h"
#include "meshes/mesh_setup.h"
#include "platform/display.h"
#include "shell/matrix.h"
#include "shell/render.h"

using sk_test::PixelAt;
using sk_test::Rgb;

namespace {

struct Colour {
    float r, g, b;
};

// Half the colour glows, half is lit: shapes keep their colour and still show their form.
void UseColour(Colour c) {
    std::memset(&g_materialDesc, 0, sizeof g_materialDesc);
    g_materialDesc.dwSize = sizeof g_materialDesc;
    g_materialDesc.emissive = {0.45f * c.r, 0.45f * c.g, 0.45f * c.b, 1};
    g_materialDesc.diffuse = {0.6f * c.r, 0.6f * c.g, 0.6f * c.b, 1};
    g_material->SetMaterial(&g_materialDesc);
}

D3DMATRIX World(double x, double y, double z, double scale, double turn = 0) {
    D3DMATRIX m;
    const double pos[3] = {x, y, z}, ang[3] = {0, 0, turn};
    Matrix_BuildWorld(&m, pos, ang, scale);
    return m;
}

template <int N, int M>
void Draw(GfxDevice* d, const D3DMATRIX& world, D3DVERTEX (&v)[N], uint16_t (&i)[M]) {
    d->SetTransform(D3DTRANSFORMSTATE_WORLD, &world);
    ASSERT_EQ(d->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, v, N, i, M), S_OK);
}

// Four quadrants, as the picture is stored (rows top to bottom): red, green / blue, white.
Image QuadrantPicture() {
    Image img;
    img.width = img.height = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint8_t c[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
            const uint8_t* p = c[(y >= 4) * 2 + (x >= 4)];
            img.rgb.insert(img.rgb.end(), p, p + 3);
        }
    return img;
}

bool Mostly(Rgb p, char channel) {
    const int r = p.r, g = p.g, b = p.b;
    switch (channel) {
        case 'r': return r > 90 && r > g + 60 && r > b + 60;
        case 'g': return g > 90 && g > r + 60 && g > b + 60;
        case 'b': return b > 90 && b > r + 60 && b > g + 60;
        case 'v': return b > 60 && r > g + 25 && b > g + 50;  // violet
        case 'o': return r > 90 && g > 25 && r > g + 30 && g > b + 20;  // orange or brown
    }
    return false;
}

class InterfaceScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
        ASSERT_TRUE(gl_.ok()) << std::hex << gl_.result();
        dev_ = gl_.device();
        ASSERT_TRUE(dev_->HasGL());
        dev_->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
        Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, -4, 6, -12);
        g_light->SetLight(&g_lightDesc);
    }
    Rgb At(const Image& img, const D3DMATRIX& world, float x, float y, float z) const {
        float px = 0, py = 0;
        EXPECT_TRUE(sk_test::ProjectToPixel(*dev_, world, {x, y, z}, &px, &py));
        return PixelAt(img, static_cast<int>(px), static_cast<int>(py));
    }
    sk_test::GlDisplay gl_{640};
    GfxDevice* dev_ = nullptr;
};

TEST_F(InterfaceScreenshot, PageMeterAndClockShowTheirPartsWhereTheyBelong) {
    GfxTexture* picture = nullptr;
    const Image pic = QuadrantPicture();
    ASSERT_EQ(dev_->CreateTexture(&pic, 1, &picture), S_OK);

    gl_.BeginFrame(0x000000);
    // The page's background: at (0, 0, 1000), unrotated, scale 1, glowing white under its picture.
    std::memset(&g_materialDesc, 0, sizeof g_materialDesc);
    g_materialDesc.emissive = {1, 1, 1, 1};
    g_materialDesc.diffuse = {0, 0, 0, 1};
    g_material->SetMaterial(&g_materialDesc);
    dev_->SetTexture(0, picture);
    const D3DMATRIX page = World(0, 0, 1000, 1);
    Draw(dev_, page, g_pageQuadVertices, g_pageQuadIndices);
    dev_->SetTexture(0, nullptr);

    // Two meters, full and empty: the frame's middle (its x = 3) at the position, the bar's
    // x axis scaled by 0.12333... + 0.75 x level.
    const double meterScale = 0.8;
    const double levels[2] = {1.0, 0.0}, meterY[2] = {3.4, 2.2};
    D3DMATRIX frames[2], bars[2];
    for (int m = 0; m < 2; ++m) {
        frames[m] = World(-3 - 3 * meterScale, meterY[m], 10, meterScale);
        bars[m] = frames[m];
        const float stretch = static_cast<float>(0.12333333333333334 + 0.75 * levels[m]);
        bars[m]._11 *= stretch;
        bars[m]._12 *= stretch;
        bars[m]._13 *= stretch;
        UseColour({0, 1, 0});
        Draw(dev_, frames[m], g_meterFrameVertices, g_meterFrameIndices);
        UseColour({1, 0, 0});
        Draw(dev_, bars[m], g_meterBarVertices, g_meterBarIndices);
    }

    // The clock at half its time, pendulum swung: face violet, marks red, track blue, rod
    // brown, bob orange; the time bar (green) starts 0.875 left of the clock's position.
    const double cx = -2.5, cy = -0.4, size = 0.7, swing = 0.3;
    const D3DMATRIX clock = World(cx, cy, 10, size), pendulum = World(cx, cy, 10, size, swing);
    D3DMATRIX timeBar = World(cx - 0.875 * size, cy, 10, size);
    const float timeScale = static_cast<float>(0.20914286 + 0.79085714 * 0.5);
    timeBar._11 *= timeScale;
    UseColour({0.55f, 0, 1});
    Draw(dev_, clock, g_clockFaceVertices, g_clockFaceIndices);
    UseColour({1, 0, 0});
    Draw(dev_, clock, g_clockRingVertices, g_clockRingIndices);
    UseColour({0, 0, 1});
    Draw(dev_, clock, g_clockBarTrackVertices, g_clockBarTrackIndices);
    UseColour({0.7f, 0.35f, 0.1f});
    Draw(dev_, pendulum, g_clockPendulumRodVertices, g_clockPendulumRodIndices);
    UseColour({1, 0.55f, 0});
    Draw(dev_, pendulum, g_clockPendulumBobVertices, g_clockPendulumBobIndices);
    UseColour({0, 1, 0});
    Draw(dev_, timeBar, g_clockTimeBarVertices, g_clockTimeBarIndices);
    const Image img = gl_.EndFrame();
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_interface_meshes.png", img));
    picture->Release();

    // The page quad fills the page; seen from -z, tu runs 1 to 0 from left to right and tv
    // 0 to 1 from bottom to top, so the stored picture shows turned half a turn.
    EXPECT_EQ(PixelAt(img, 40, 30), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(img, 600, 30), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAt(img, 600, 450), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(img, 40, 450), (Rgb{0, 255, 0}));

    // Full meter: the bar fills the window; empty: the window shows the frame's back wall.
    for (float x : {1.0f, 3.0f, 5.0f}) {
        EXPECT_TRUE(Mostly(At(img, frames[0], x, 0, -0.2f), 'r')) << "full meter at " << x;
        EXPECT_TRUE(Mostly(At(img, frames[1], x, 0, -0.2f), 'g')) << "empty meter at " << x;
    }
    for (int m = 0; m < 2; ++m) {
        EXPECT_TRUE(Mostly(At(img, frames[m], 0.3f, 0, -0.25f), 'g')) << "meter " << m << " left of its window";
        EXPECT_TRUE(Mostly(At(img, frames[m], -0.2f, 0, -0.1f), 'g')) << "meter " << m << " left cap";
    }

    EXPECT_TRUE(Mostly(At(img, clock, -0.5f, 0.35f, -0.4f), 'v')) << "face";
    EXPECT_TRUE(Mostly(At(img, clock, 0, 0.8f, -0.5f), 'r')) << "12 o'clock mark";
    EXPECT_TRUE(Mostly(At(img, clock, -0.8f, 0, -0.5f), 'r')) << "9 o'clock mark";
    EXPECT_TRUE(Mostly(At(img, clock, 3, 0, -0.3f), 'g')) << "time bar in the groove";
    EXPECT_TRUE(Mostly(At(img, clock, 6.5f, 0, 0.07f), 'b')) << "empty groove beyond the bar's end";
    EXPECT_TRUE(Mostly(At(img, clock, 4, 0.32f, -0.06f), 'b')) << "track's upper bevel";
    EXPECT_TRUE(Mostly(At(img, pendulum, 0, -3, -0.2f), 'o')) << "bob";
    EXPECT_TRUE(Mostly(At(img, pendulum, 0, -1.8f, -0.09f), 'o')) << "rod below the face";
    EXPECT_EQ(At(img, pendulum, 0, -4, 0), (Rgb{0, 255, 0})) << "page background below the bob";
}

}  // namespace
