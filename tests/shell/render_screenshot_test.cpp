// What a player would see, read back from the pixels of frames drawn through the game's render
// environment on the offscreen GL driver (320 x 240 back buffer, eye at z -6.5 looking along +z).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "gfx_support.h"
#include "platform/display.h"
#include "shell/matrix.h"
#include "shell/game.h"
#include "shell/render.h"

using sk_test::GlDisplay;
using sk_test::PixelAt;
using sk_test::Rgb;

namespace {

// A unit square facing the eye (normal -z), wound clockwise on screen; in static storage, so it
// is drawn from a buffer object.
const D3DVERTEX kSquare[4] = {
    {-1, -1, 0, 0, 0, -1, 0, 1}, {-1, 1, 0, 0, 0, -1, 0, 0}, {1, 1, 0, 0, 0, -1, 1, 0}, {1, -1, 0, 0, 0, -1, 1, 1}};
const uint16_t kSquareIndices[6] = {0, 1, 2, 0, 2, 3};
// Narrower squares, also in static storage: one never drawn before for each frame of a test that
// needs a buffer object made in the middle of a frame.
D3DVERTEX g_freshSquares[3][4];

struct Tri {
    D3DVERTEX v[3];
};

// A triangle in the plane z around (x, y) with half-size s; clockwise on screen unless ccw.
Tri MakeTri(float x, float y, float z, float s, float nz, bool ccw = false) {
    Tri t{{{x - s, y - s, z, 0, 0, nz, 0, 0}, {x, y + s, z, 0, 0, nz, 0, 0}, {x + s, y - s, z, 0, 0, nz, 0, 0}}};
    if (ccw) std::swap(t.v[1], t.v[2]);
    return t;
}

void SetMaterial(D3DCOLORVALUE emissive, D3DCOLORVALUE diffuse) {
    std::memset(&g_materialDesc, 0, sizeof g_materialDesc);
    g_materialDesc.dwSize = sizeof g_materialDesc;
    g_materialDesc.emissive = emissive;
    g_materialDesc.diffuse = diffuse;
    g_material->SetMaterial(&g_materialDesc);
}

void SetWorld(GfxDevice* d, const D3DMATRIX& m) { d->SetTransform(D3DTRANSFORMSTATE_WORLD, &m); }

void DrawTri(GfxDevice* d, const Tri& t) {
    static const uint16_t idx[3] = {0, 1, 2};
    ASSERT_EQ(d->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, t.v, 3, idx, 3), S_OK);
}

// The pixel where a world point lands (identity world).
Rgb At(const GfxDevice* d, const Image& img, float x, float y, float z) {
    float px = 0, py = 0;
    EXPECT_TRUE(sk_test::ProjectToPixel(*d, g_translationMatrix, {x, y, z}, &px, &py));
    return PixelAt(img, static_cast<int>(px), static_cast<int>(py));
}

class RenderScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.ok()) << std::hex << gl_.result();
        dev_ = gl_.device();
        ASSERT_TRUE(dev_->HasGL());
        ASSERT_EQ(dev_->BackBufferWidth(), 320);
        SetWorld(dev_, g_translationMatrix);
    }
    GlDisplay gl_{320};
    GfxDevice* dev_ = nullptr;
};

TEST_F(RenderScreenshot, ClockwiseIsDrawnCounterClockwiseIsCulled) {
    gl_.BeginFrame();
    SetMaterial({1, 1, 1, 1}, {0, 0, 0, 1});
    DrawTri(dev_, MakeTri(-4, 0, 0, 2, -1));
    DrawTri(dev_, MakeTri(4, 0, 0, 2, -1, /*ccw=*/true));
    Image img = gl_.EndFrame();
    EXPECT_EQ(At(dev_, img, -4, -0.5f, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(At(dev_, img, 4, -0.5f, 0), (Rgb{0, 0, 0}));
}

TEST_F(RenderScreenshot, FaceTurnedToTheLightIsLitTurnedAwayShowsOnlyEmissive) {
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, 0, 0, -20);
    g_light->SetLight(&g_lightDesc);
    gl_.BeginFrame();
    SetMaterial({0, 0, 0.2f, 1}, {1, 1, 1, 1});
    DrawTri(dev_, MakeTri(-4, 0, 0, 2, -1));  // normal toward the light
    DrawTri(dev_, MakeTri(4, 0, 0, 2, +1));   // normal away from it
    Image img = gl_.EndFrame();
    Rgb lit = At(dev_, img, -4, -0.5f, 0), away = At(dev_, img, 4, -0.5f, 0);
    EXPECT_GT(lit.r, 200);
    EXPECT_GT(lit.g, 200);
    EXPECT_EQ(away.r, 0);
    EXPECT_EQ(away.g, 0);
    EXPECT_NEAR(away.b, 51, 2);
}

TEST_F(RenderScreenshot, NearerOfTwoOverlappingTrianglesWins) {
    gl_.BeginFrame();
    SetMaterial({1, 0, 0, 1}, {0, 0, 0, 1});
    DrawTri(dev_, MakeTri(0, 0, -1, 2, -1));  // nearer, drawn first
    SetMaterial({0, 1, 0, 1}, {0, 0, 0, 1});
    DrawTri(dev_, MakeTri(0.5f, 0, 1, 3, -1));  // farther, drawn over it
    Image img = gl_.EndFrame();
    EXPECT_EQ(At(dev_, img, 0, -0.5f, -1), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(dev_, img, 3.2f, -2.8f, 1), (Rgb{0, 255, 0}));  // where only the far one is
}

TEST_F(RenderScreenshot, HalfAlphaMaterialShowsTheBackgroundThrough) {
    gl_.BeginFrame(0x0000FF);
    dev_->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    dev_->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    dev_->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    SetMaterial({1, 1, 1, 0.5f}, {0, 0, 0, 0.5f});
    DrawTri(dev_, MakeTri(0, 0, 0, 3, -1));
    dev_->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    Image img = gl_.EndFrame();
    Rgb c = At(dev_, img, 0, -1, 0);
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.g, 128, 2);
    EXPECT_EQ(c.b, 255);
}

TEST_F(RenderScreenshot, NearTexturedQuadShowsLevelZero) {
    // Level colours: 0 red, 1 green, 2 blue, 3 white.
    const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    Image levels[4];
    for (int i = 0; i < 4; ++i) {
        levels[i].width = levels[i].height = 8 >> i;
        for (int p = 0; p < (8 >> i) * (8 >> i); ++p)
            levels[i].rgb.insert(levels[i].rgb.end(), colours[i], colours[i] + 3);
    }
    GfxTexture* tex = nullptr;
    ASSERT_EQ(dev_->CreateTexture(levels, 4, &tex), S_OK);
    gl_.BeginFrame();
    SetMaterial({1, 1, 1, 1}, {0, 0, 0, 1});
    dev_->SetTexture(0, tex);
    dev_->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
    D3DMATRIX world;
    const double pos[3] = {0, 0, -2}, ang[3] = {0, 0, 0};
    SetWorld(dev_, *Matrix_BuildWorld(&world, pos, ang, 2.0));
    ASSERT_EQ(dev_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, kSquare, 4, kSquareIndices, 6), S_OK);
    dev_->SetTexture(0, nullptr);
    Image img = gl_.EndFrame();
    EXPECT_EQ(PixelAt(img, 160, 120), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(img, 130, 100), (Rgb{255, 0, 0}));
    tex->Release();
}

TEST_F(RenderScreenshot, MeshPlacedWithBuildWorldLandsWhereTheFormulaSays) {
    struct Case {
        double pos[3], ang[3], scale;
    } cases[] = {{{3, 2, 4}, {0, 0, 0.5}, 0.6}, {{-5, -3, 10}, {0, 0, -1.0}, 1.5}, {{0, 0, 0}, {0, 0, 0}, 1.0}};
    for (const Case& c : cases) {
        D3DMATRIX world;
        Matrix_BuildWorld(&world, c.pos, c.ang, c.scale);
        gl_.BeginFrame();
        SetMaterial({1, 1, 0, 1}, {0, 0, 0, 1});
        SetWorld(dev_, world);
        dev_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, kSquare, 4, kSquareIndices, 6);
        Image img = gl_.EndFrame();
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (PixelAt(img, x, y) == (Rgb{255, 255, 0})) sx += x + 0.5, sy += y + 0.5, n += 1;
        ASSERT_GT(n, 20) << "pos " << c.pos[0];
        float ex = 0, ey = 0, cx = 0, cy = 0;
        ASSERT_TRUE(sk_test::ProjectToPixel(*dev_, world, {0, 0, 0}, &ex, &ey));
        EXPECT_NEAR(sx / n, ex, 0.75) << "pos " << c.pos[0];
        EXPECT_NEAR(sy / n, ey, 0.75) << "pos " << c.pos[0];
        // A corner, a little inside: the rotation and scale are the formula's too.
        ASSERT_TRUE(sk_test::ProjectToPixel(*dev_, world, {0.85f, 0.85f, 0}, &cx, &cy));
        EXPECT_EQ(PixelAt(img, static_cast<int>(cx), static_cast<int>(cy)), (Rgb{255, 255, 0})) << "pos " << c.pos[0];
    }
}

// The device sends only the state that changed since its last draw. A frame of draws that each
// change something (material, light, view, culling, depth, blending, texture and its filters,
// client arrays, buffer objects old and new), with the 2D text and a present between them, must
// come out exactly as when the whole state is sent before every draw.
TEST_F(RenderScreenshot, SendingOnlyChangedStateDrawsWhatSendingAllStateDraws) {
    Image levels[2];
    for (int i = 0; i < 2; ++i) {
        levels[i].width = levels[i].height = 4 >> i;
        for (int p = 0; p < (4 >> i) * (4 >> i); ++p)
            levels[i].rgb.insert(levels[i].rgb.end(), {uint8_t(p * 40), uint8_t(200 - p * 10), uint8_t(90 * i)});
    }
    GfxTexture *texA = nullptr, *texB = nullptr;
    ASSERT_EQ(dev_->CreateTexture(levels, 2, &texA), S_OK);
    ASSERT_EQ(dev_->CreateTexture(levels + 1, 1, &texB), S_OK);
    D3DMATRIX view0, view1;
    dev_->GetTransform(D3DTRANSFORMSTATE_VIEW, &view0);
    view1 = view0;
    view1._41 = 0.7f;

    for (auto& copy : g_freshSquares) {
        std::memcpy(copy, kSquare, sizeof kSquare);
        for (D3DVERTEX& v : copy) v.x *= 0.5f;  // a narrower square
    }
    int frames = 0;
    auto frame = [&](bool sendAll) -> Image {
        const D3DVERTEX* fresh = g_freshSquares[frames++];
        auto draw = [&](const Tri& t) {
            if (sendAll) dev_->InvalidateState();
            DrawTri(dev_, t);
        };
        auto square = [&](double x, double y, double angle, const D3DVERTEX* vertices = kSquare) {
            D3DMATRIX world;
            const double pos[3] = {x, y, 0}, ang[3] = {0.2, 0.3, angle};
            SetWorld(dev_, *Matrix_BuildWorld(&world, pos, ang, 1.2));
            if (sendAll) dev_->InvalidateState();
            EXPECT_EQ(dev_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, vertices, 4, kSquareIndices, 6),
                      S_OK);
            SetWorld(dev_, g_translationMatrix);
        };
        Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, 0, 0, -20);
        g_light->SetLight(&g_lightDesc);
        dev_->SetTransform(D3DTRANSFORMSTATE_VIEW, &view0);
        gl_.BeginFrame(0x203040);
        SetMaterial({0.1f, 0, 0, 1}, {1, 0.5f, 0.2f, 1});
        draw(MakeTri(-5, 2, 0, 1.5f, -1));
        dev_->SetTexture(0, texA);
        dev_->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
        square(-2, 2, 0.1);
        dev_->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_LINEAR);
        dev_->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_LINEAR);
        square(1, 2, 0.4);
        dev_->SetTexture(0, texB);
        dev_->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
        draw(MakeTri(4, 2, 0, 1.5f, -1, /*ccw=*/true));
        dev_->SetTexture(0, nullptr);
        EXPECT_EQ(dev_->DrawText(10, 10, "text between draws", 0x0000FFFF), S_OK);
        SetMaterial({0, 0.3f, 0, 1}, {0.2f, 0.9f, 0.2f, 1});
        g_lightDesc.dvPosition = {6, 4, -10};
        g_light->SetLight(&g_lightDesc);
        draw(MakeTri(-4, -1, 0, 1.5f, -1));
        square(-1, -2.5, 0.2);
        square(1, -4, 0.3, fresh);  // its buffer object is made between two draws from another
        square(-1, -5, 0.4);
        dev_->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_CCW);
        dev_->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
        dev_->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
        dev_->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
        SetMaterial({0.5f, 0.5f, 1, 0.5f}, {0, 0, 0, 0.5f});
        draw(MakeTri(-3.5f, -1.5f, -1, 1.5f, -1));
        dev_->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
        dev_->EndScene();
        EXPECT_EQ(g_framework->ShowFrame(), S_OK);
        dev_->BeginScene();
        dev_->SetTransform(D3DTRANSFORMSTATE_VIEW, &view1);
        dev_->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
        dev_->SetRenderState(D3DRENDERSTATE_SPECULARENABLE, 0);
        SetMaterial({0, 0, 0.4f, 1}, {0.6f, 0.6f, 0.6f, 1});
        draw(MakeTri(1, -1, 2, 2, -1));
        dev_->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
        dev_->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, 0);
        dev_->SetTexture(0, texA);
        square(4, -2, -0.3);
        dev_->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, 1);
        dev_->SetRenderState(D3DRENDERSTATE_SPECULARENABLE, 1);
        dev_->SetTexture(0, nullptr);
        dev_->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_POINT);
        dev_->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_POINT);
        return gl_.EndFrame();
    };
    // A first frame uploads the textures: the software rasteriser samples a texture in the scene
    // that first uses it with the filters it was last given in that scene, which is not what this
    // test compares.
    frame(false);
    const Image changed = frame(false), all = frame(true);
    ASSERT_EQ(changed.rgb.size(), all.rgb.size());
    EXPECT_TRUE(changed.rgb == all.rgb);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_render_changed_state.png", changed));
    int background = 0;
    for (int y = 0; y < changed.height; ++y)
        for (int x = 0; x < changed.width; ++x) background += PixelAt(changed, x, y) == (Rgb{0x20, 0x30, 0x40});
    EXPECT_LT(background, changed.width * changed.height * 9 / 10) << "the draws show";
    texA->Release();
    texB->Release();
}

// One frame of everything, with the frame-rate line, presented through the gamma pass and saved
// for a person to look at.
TEST_F(RenderScreenshot, PresentedFrameKeepsAspectAppliesGammaAndIsSaved) {
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, -6, 6, -12);
    g_light->SetLight(&g_lightDesc);
    gl_.BeginFrame(0x102040);
    SetMaterial({0.1f, 0, 0, 1}, {1, 0.2f, 0.2f, 1});
    D3DMATRIX world;
    for (int i = 0; i < 3; ++i) {
        const double pos[3] = {-5.0 + 5 * i, 1, 2}, ang[3] = {0.3 * i, 0.5 * i, 0.4};
        SetWorld(dev_, *Matrix_BuildWorld(&world, pos, ang, 1.5));
        dev_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, kSquare, 4, kSquareIndices, 6);
    }
    SetWorld(dev_, g_translationMatrix);
    SetMaterial({0, 0.6f, 0, 1}, {0, 0, 0, 1});
    DrawTri(dev_, MakeTri(0, -3, 0, 2, -1));
    dev_->EndScene();
    ASSERT_EQ(dev_->DrawText(320 - 190, 240 - 20, "  60.00 fps (320x240x32)", 0x0000FFFF), S_OK);
    Image frame;
    ASSERT_TRUE(dev_->ReadBack(frame));
    int yellow = 0;
    for (int y = 220; y < 240; ++y)
        for (int x = 130; x < 320; ++x) {
            Rgb p = PixelAt(frame, x, y);
            if (p.r > 200 && p.g > 200 && p.b < 100) ++yellow;
        }
    EXPECT_GT(yellow, 30) << "the frame-rate line is drawn in yellow";
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_render_frame.png", frame));

    // Present with a ramp that halves every channel; the 4:3 frame fills the 4:3 screen.
    uint16_t ramp[256];
    for (int i = 0; i < 256; ++i) ramp[i] = static_cast<uint16_t>(i * 257 / 2);
    ASSERT_EQ(g_framework->SetGammaRamp(ramp, ramp, ramp), S_OK);
    Image screen;
    Display_CaptureNextPresent(&screen);
    ASSERT_EQ(g_framework->ShowFrame(), S_OK);
    ASSERT_GT(screen.width, 0);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_render_screen.png", screen));
    const Rgb back = PixelAt(frame, 2, 2), shown = PixelAt(screen, screen.width / 2, 3);
    EXPECT_EQ(back, (Rgb{0x10, 0x20, 0x40}));
    EXPECT_NEAR(shown.r, back.r / 2, 1);
    EXPECT_NEAR(shown.g, back.g / 2, 1);
    EXPECT_NEAR(shown.b, back.b / 2, 1);
}

// The present pass copies the frame when the ramp shows every value as itself (the ramp of
// brightness 0, or one whose entries lie within half a step of i x 257), and looks every pixel
// up in any other ramp, even one that moves a single value of one channel by one step.
TEST_F(RenderScreenshot, PresentCopiesUnderAnIdentityRampAndLooksUpUnderAnyOther) {
    uint16_t same[256], near[256], moved[256];
    Gamma_BuildRamp(0.0f, same);
    for (int i = 0; i < 256; ++i) near[i] = static_cast<uint16_t>(i * 257 - (i ? 100 : 0));
    std::memcpy(moved, same, sizeof moved);
    moved[0x40] = 0x41 * 257;
    struct Case {
        const uint16_t* blue;
        Rgb shown;
    } cases[] = {{same, {0x10, 0x20, 0x40}}, {moved, {0x10, 0x20, 0x41}}, {near, {0x10, 0x20, 0x40}}};
    for (const Case& c : cases) {
        gl_.BeginFrame(0x102040);
        gl_.EndFrame();
        ASSERT_EQ(g_framework->SetGammaRamp(same, same, c.blue), S_OK);
        Image screen;
        Display_CaptureNextPresent(&screen);
        ASSERT_EQ(g_framework->ShowFrame(), S_OK);
        ASSERT_GT(screen.width, 0);
        EXPECT_EQ(PixelAt(screen, screen.width / 2, screen.height / 2), c.shown);
    }
}

}  // namespace
