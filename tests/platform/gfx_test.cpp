// The 3D device without a display: what the frame trace records, what it refuses, and the
// framework's matrix helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "gfx_support.h"
#include "platform/display.h"
#include "platform/gfx.h"
#include "platform/launcher.h"
#include "shell/render.h"

namespace {

const D3DVERTEX kTri[3] = {{0, 0, 0, 0, 0, -1, 0, 0}, {0, 1, 0, 0, 0, -1, 0, 0}, {1, 0, 0, 0, 0, -1, 0, 0}};
const uint16_t kIdx[3] = {0, 1, 2};

class GfxTrace : public ::testing::Test {
protected:
    void SetUp() override { sk_test::ResetDisplaySeams(); }
    void TearDown() override { sk_test::ResetDisplaySeams(); }
    GfxDevice dev_;
};

TEST_F(GfxTrace, EachDrawAndTextIsRecordedWithItsState) {
    GfxMaterial* mat = nullptr;
    ASSERT_EQ(dev_.CreateMaterial(&mat), S_OK);
    D3DMATERIALHANDLE h = 0;
    ASSERT_EQ(mat->GetHandle(&dev_, &h), S_OK);
    dev_.SetLightState(D3DLIGHTSTATE_MATERIAL, h);
    Image level{2, 2, std::vector<uint8_t>(12, 9)};
    GfxTexture* tex = nullptr;
    ASSERT_EQ(dev_.CreateTexture(&level, 1, &tex), S_OK);

    D3DMATRIX world{};
    world._11 = world._22 = world._33 = world._44 = 2;
    world._41 = 5;
    D3DMATERIAL desc{};
    desc.diffuse = {0.5f, 0.25f, 0, 1};

    Gfx_TraceEnable(true);
    dev_.BeginScene();
    dev_.SetTransform(D3DTRANSFORMSTATE_WORLD, &world);
    mat->SetMaterial(&desc);
    dev_.SetTexture(0, tex);
    dev_.SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
    EXPECT_EQ(dev_.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, kTri, 3, kIdx, 3), S_OK);
    desc.diffuse.r = 1;  // the material persists; changing it changes the next draw only
    mat->SetMaterial(&desc);
    dev_.SetTexture(0, nullptr);
    EXPECT_EQ(dev_.DrawPrimitive(D3DPT_POINTLIST, D3DFVF_VERTEX, kTri, 3), S_OK);
    dev_.EndScene();
    EXPECT_EQ(dev_.DrawText(10, 20, "12.50 fps", 0x0000FFFF), S_OK);

    const auto& t = Gfx_Trace();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0].kind, GfxTraceKind::BeginScene);
    EXPECT_EQ(t[1].kind, GfxTraceKind::Draw);
    EXPECT_EQ(t[1].primitive, D3DPT_TRIANGLELIST);
    EXPECT_TRUE(t[1].indexed);
    EXPECT_EQ(t[1].vertices, kTri);
    EXPECT_EQ(t[1].vertexCount, 3u);
    EXPECT_EQ(t[1].indices, kIdx);
    EXPECT_EQ(t[1].indexCount, 3u);
    EXPECT_EQ(t[1].world._41, 5.0f);
    EXPECT_EQ(t[1].material.diffuse.r, 0.5f);
    EXPECT_EQ(t[1].texture, tex);
    EXPECT_EQ(t[1].mipFilter, static_cast<uint32_t>(D3DTFP_LINEAR));
    EXPECT_EQ(t[2].primitive, D3DPT_POINTLIST);
    EXPECT_FALSE(t[2].indexed);
    EXPECT_EQ(t[2].material.diffuse.r, 1.0f);
    EXPECT_EQ(t[2].texture, nullptr);
    EXPECT_EQ(t[3].kind, GfxTraceKind::EndScene);
    EXPECT_EQ(t[4].kind, GfxTraceKind::Text);
    EXPECT_EQ(t[4].text, "12.50 fps");
    EXPECT_EQ(t[4].x, 10);
    EXPECT_EQ(t[4].colour, 0x0000FFFFu);

    // Released objects leave the device: a draw after it has no material and no texture.
    mat->Release();
    tex->Release();
    Gfx_TraceClear();
    dev_.DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_VERTEX, kTri, 3);
    ASSERT_EQ(Gfx_Trace().size(), 1u);
    EXPECT_EQ(Gfx_Trace()[0].material.diffuse.r, 0.0f);

    Gfx_TraceEnable(false);
    dev_.DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_VERTEX, kTri, 3);
    EXPECT_TRUE(Gfx_Trace().empty());
}

TEST_F(GfxTrace, DrawsThatWouldReadPastTheirArraysAreRefused) {
    Gfx_TraceEnable(true);
    const uint16_t past[3] = {0, 1, 3};
    struct Case {
        const D3DVERTEX* v;
        uint32_t vc;
        const uint16_t* i;
        uint32_t fvf;
        HRESULT hr;
    } cases[] = {
        {kTri, 3, past, D3DFVF_VERTEX, E_INVALIDARG},
        {kTri, 2, kIdx, D3DFVF_VERTEX, E_INVALIDARG},
        {nullptr, 3, kIdx, D3DFVF_VERTEX, E_INVALIDARG},
        {kTri, 3, nullptr, D3DFVF_VERTEX, E_INVALIDARG},
        {kTri, 3, kIdx, 0x2, E_INVALIDARG},
        {kTri, 3, kIdx, D3DFVF_VERTEX, S_OK},
    };
    for (const Case& c : cases) EXPECT_EQ(dev_.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, c.fvf, c.v, c.vc, c.i, 3), c.hr);
    EXPECT_EQ(Gfx_Trace().size(), 1u);  // only the good draw
}

// Where the framework's view and projection put points: the target on the centre, the near
// plane at depth 0 and the far plane at depth 1, left-handed (+x right, +z away).
TEST(GfxMatrices, ViewAndProjectionHelpers) {
    D3DMATRIX view, proj;
    ASSERT_EQ(Display_SetViewMatrix(&view, {0, 0, -6.5f}, {0, 0, 0}, {0, 1, 0}), S_OK);
    ASSERT_EQ(Display_SetProjectionMatrix(&proj, 1.57f, 0.75f, 1.0f, 1000.0f), S_OK);
    auto project = [&](float x, float y, float z, float out[3]) {
        float v[4] = {x, y, z, 1}, a[4], b[4];
        const float* m = &view._11;
        for (int c = 0; c < 4; ++c) a[c] = v[0] * m[c] + v[1] * m[4 + c] + v[2] * m[8 + c] + v[3] * m[12 + c];
        m = &proj._11;
        for (int c = 0; c < 4; ++c) b[c] = a[0] * m[c] + a[1] * m[4 + c] + a[2] * m[8 + c] + a[3] * m[12 + c];
        for (int c = 0; c < 3; ++c) out[c] = b[c] / b[3];
    };
    struct Case {
        float x, y, z, ex, ey, ez;
    } cases[] = {
        {0, 0, 0, 0, 0, NAN},                     // the target: centre of the screen
        {0, 0, -5.5f, 0, 0, 0},                   // on the near plane
        {0, 0, 993.5f, 0, 0, 1},                  // on the far plane
        {1, 1, -5.5f, 0.75f / std::tan(0.785f), 1 / std::tan(0.785f), 0},  // +x right, +y up
    };
    for (const Case& c : cases) {
        float p[3];
        project(c.x, c.y, c.z, p);
        EXPECT_NEAR(p[0], c.ex, 1e-3);
        EXPECT_NEAR(p[1], c.ey, 1e-3);
        if (!std::isnan(c.ez)) {
            EXPECT_NEAR(p[2], c.ez, 1e-4);
        }
    }
    EXPECT_EQ(Display_SetViewMatrix(&view, {1, 1, 1}, {1, 1, 1}, {0, 1, 0}), E_INVALIDARG);
    EXPECT_EQ(Display_SetViewMatrix(&view, {0, 0, 0}, {0, 1, 0}, {0, 1, 0}), E_INVALIDARG);
    EXPECT_EQ(Display_SetProjectionMatrix(&proj, 1.57f, 0.75f, 1.0f, 1.0f), E_INVALIDARG);
}

// The 2D text sets a blend function of its own behind the device's back. A blended draw after
// it must still blend as its own render states say, also when an unblended draw came between
// (which sends no blend function) and the pair is the one the device last sent before the text.
TEST(GfxOnScreen, BlendFunctionAfterTextAndAnUnblendedDrawIsTheDrawsOwn) {
    sk_test::GlDisplay gl(320);
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();
    ASSERT_TRUE(dev->HasGL());
    dev->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_translationMatrix);
    std::memset(&g_materialDesc, 0, sizeof g_materialDesc);
    g_materialDesc.dwSize = sizeof g_materialDesc;
    g_materialDesc.emissive = {1, 0, 0, 0.5f};
    g_materialDesc.diffuse = {0, 0, 0, 0.5f};
    g_material->SetMaterial(&g_materialDesc);
    // A triangle around (x, -1) in the plane z 0, clockwise on screen; centre pixel returned.
    auto tri = [&](float x) {
        const D3DVERTEX v[3] = {{x - 2, -3, 0, 0, 0, -1, 0, 0}, {x, 1, 0, 0, 0, -1, 0, 0}, {x + 2, -3, 0, 0, 0, -1, 0, 0}};
        EXPECT_EQ(dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, v, 3, kIdx, 3), S_OK);
        float px = 0, py = 0;
        EXPECT_TRUE(sk_test::ProjectToPixel(*dev, g_translationMatrix, {x, -1.5f, 0}, &px, &py));
        return std::pair<int, int>(static_cast<int>(px), static_cast<int>(py));
    };
    auto blend = [&](bool on) {
        dev->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, on);
        dev->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_ONE);
        dev->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_ONE);
    };
    gl.BeginFrame(0x0000FF);
    blend(true);
    const auto added = tri(-4.5f);
    EXPECT_EQ(dev->DrawText(10, 10, "text", 0x0000FFFF), S_OK);
    blend(false);
    const auto plain = tri(0);
    blend(true);
    const auto addedAfter = tri(4.5f);
    blend(false);
    const Image img = gl.EndFrame();
    // Added red over blue is magenta; the text's alpha blend would have given half of each.
    EXPECT_EQ(sk_test::PixelAt(img, added.first, added.second), (sk_test::Rgb{255, 0, 255}));
    EXPECT_EQ(sk_test::PixelAt(img, plain.first, plain.second), (sk_test::Rgb{255, 0, 0}));
    EXPECT_EQ(sk_test::PixelAt(img, addedAfter.first, addedAfter.second), (sk_test::Rgb{255, 0, 255}));
}

TEST(LauncherBox, RecordedWithTextCaptionAndIcon) {
    Launcher_SetBoxMode(LauncherBoxMode::RecordOnly);
    Launcher_ClearBoxes();
    EXPECT_EQ(Launcher_MessageBox(nullptr, "line one\nline two", "Title", MB_ICONERROR), IDOK);
    ASSERT_EQ(Launcher_Boxes().size(), 1u);
    EXPECT_EQ(Launcher_Boxes()[0].text, "line one\nline two");
    EXPECT_EQ(Launcher_Boxes()[0].caption, "Title");
    EXPECT_EQ(Launcher_Boxes()[0].icon, MB_ICONERROR);
    Launcher_ClearBoxes();
}

}  // namespace
