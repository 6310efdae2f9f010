// The display set-up: the chain of modes from the chosen width, the software fall-back, the
// start-up error box, and the shared device objects.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gfx_support.h"
#include "platform/display.h"
#include "platform/launcher.h"
#include "shell/render.h"

namespace {

using Mode = std::pair<int, int>;

// Returns the modes of the recorded display attempts with the given hardware flag, in the order
// they were tried.
std::vector<Mode> Tried(bool hardware) {
    std::vector<Mode> out;
    for (const DisplayAttempt& a : Display_Attempts())
        if (a.hardware == hardware) out.push_back({a.width, a.height});
    return out;
}

// The nine modes, in the order the chain falls back through them.
const std::vector<Mode> kAllModes = {{1600, 1200}, {1280, 1024}, {1152, 864}, {1024, 768}, {800, 600},
                                     {640, 480},   {512, 384},   {400, 300},   {320, 240}};

// A limit of 1024 x 768 is refused at 800 x 600, so 800 x 600 is the next mode and the last one
// tried. A 0 x 0 limit lets the first mode succeed.
TEST(RenderDisplay, ModeChainStartsAtTheChosenWidthAndFallsBackInOrder) {
    struct Case {
        int width, limitW, limitH;
        std::vector<Mode> tried;
    } cases[] = {
        {1024, 800, 600, {{1024, 768}, {800, 600}}},
        {1600, 320, 240, kAllModes},
        {1280, 0, 0, {{1280, 1024}}},  // the height chosen plays no part
        {700, 0, 0, {{640, 480}}},     // none of the nine: starts at 640 x 480
        {320, 0, 0, {{320, 240}}},
    };
    for (const Case& c : cases) {
        // The last argument 0 keeps an SDL_VIDEODRIVER value that is already set.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Seams are reset for every case, so the attempts, boxes and limit from the previous case
        // do not count.
        sk_test::ResetDisplaySeams();
        Display_SetFramebufferLimit(c.limitW, c.limitH);
        ASSERT_EQ(Display_Enumerate(Render_ConfirmDevice), S_OK);
        Render_SetChosenWidth(c.width);
        EXPECT_EQ(Render_Init(nullptr), S_OK) << c.width;
        EXPECT_EQ(Tried(true), c.tried) << c.width;
        EXPECT_TRUE(Tried(false).empty()) << c.width;
        EXPECT_TRUE(Launcher_Boxes().empty()) << c.width;
        int w = 0, h = 0, bpp = 0;
        ASSERT_TRUE(g_framework->GetBackBufferDesc(&w, &h, &bpp));
        // The back buffer must be the last mode tried, which is the one that succeeded.
        EXPECT_EQ(Mode(w, h), c.tried.back());
        EXPECT_TRUE(g_framework->GetD3DDevice()->HasGL());
        // Shutdown must clear g_framework before the next case initialises again.
        Render_Shutdown();
        EXPECT_EQ(g_framework, nullptr);
    }
    sk_test::ResetDisplaySeams();
    // Leaves the chosen width at 640 for the tests that follow.
    Render_SetChosenWidth(640);
}

// No mode at all: the warning, the whole chain again on the software visual, then the start-up
// (as game start does it) shows the fatal box with the last code and closes the launcher.
TEST(RenderDisplay, EveryModeFailingWarnsRetriesInSoftwareThenFatalBox) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    sk_test::ResetDisplaySeams();
    // A 1 x 1 limit refuses every mode, so the hardware chain and the software chain both run to
    // the end.
    Display_SetFramebufferLimit(1, 1);
    int hookCalls = 0;
    // The hook lambda captures nothing, so it reaches the counter through this static pointer.
    static int* calls = nullptr;
    calls = &hookCalls;
    Shell_SetCloseLauncherHook([] { ++*calls; });

    ASSERT_EQ(Display_Enumerate(Render_ConfirmDevice), S_OK);
    Render_SetChosenWidth(1600);
    HRESULT hr = Render_Init(nullptr);
    // The failure is reported as the out-of-video-memory code, and the fatal box later uses that
    // same code.
    EXPECT_EQ(hr, DDERR_OUTOFVIDEOMEMORY);
    EXPECT_EQ(Tried(true), kAllModes);
    EXPECT_EQ(Tried(false), kAllModes);
    // There are nine hardware attempts followed by nine software attempts. The split falls between
    // attempts 8 and 9.
    ASSERT_EQ(Display_Attempts().size(), 18u);
    EXPECT_TRUE(Display_Attempts()[8].hardware);
    EXPECT_FALSE(Display_Attempts()[9].hardware);  // the warning came between the two chains

    Render_Shutdown();
    // A failed initialisation alone does not ask the launcher to close; only the kind-1 error box
    // does.
    EXPECT_FALSE(Shell_CloseLauncherRequested());
    Shell_ShowError(hr, 1);

    const std::string text = "There was insufficient video memory to use the\nhardware device.";
    // The first box is the warning raised between the two chains, and the second is the fatal box
    // from Shell_ShowError.
    ASSERT_EQ(Launcher_Boxes().size(), 2u);
    EXPECT_EQ(Launcher_Boxes()[0].text, text + "\n\nSwitching to software rasterizer.");
    EXPECT_EQ(Launcher_Boxes()[0].caption, "Solvane Kathor");
    EXPECT_EQ(Launcher_Boxes()[0].icon, MB_ICONWARNING);
    EXPECT_EQ(Launcher_Boxes()[1].text, text + "\n\nThis sample will now exit.");
    EXPECT_EQ(Launcher_Boxes()[1].caption, "Solvane Kathor");
    EXPECT_EQ(Launcher_Boxes()[1].icon, MB_ICONERROR);
    EXPECT_TRUE(Shell_CloseLauncherRequested());
    // The close hook runs exactly once for the single fatal box.
    EXPECT_EQ(hookCalls, 1);
    sk_test::ResetDisplaySeams();
    Render_SetChosenWidth(640);
}

TEST(RenderDisplay, ErrorBoxTextsCaptionsAndIcons) {
    sk_test::ResetDisplaySeams();
    const std::string exitEnd = "\n\nThis sample will now exit.", softEnd = "\n\nSwitching to software rasterizer.";
    const std::string generic = "Generic application error.\n\nEnable debug output for detailed information.";
    // The kind selects the ending and the icon. Kind 1 appends the exit line, uses the error icon
    // and requests that the launcher close. Kind 2 appends the software line with a warning icon.
    // Kinds 3 and 0 show the bare text with a warning icon.
    struct Case {
        uint32_t code;
        int kind;
        std::string text;
        uint32_t icon;
    } cases[] = {
        {0x8007000E, 1, "Not enough memory!" + exitEnd, MB_ICONERROR},
        {0x81000001, 1, "Enumeration failed. Your system may be in an\nunstable state and need to be rebooted" + exitEnd,
         MB_ICONERROR},
        {0x81000002, 1,
         "Could not find any compatible devices.\n\nTry enabling the reference rasterizer using\nEnableRefRast.reg." +
             exitEnd,
         MB_ICONERROR},
        {0x81000003, 1, "Could not find any compatible Direct3D\ndevices." + exitEnd, MB_ICONERROR},
        {0x82000000, 1, "Generic initialization error.\n\nEnable debug output for detailed information." + exitEnd,
         MB_ICONERROR},
        {0x82000001, 1, "No DirectDraw" + exitEnd, MB_ICONERROR},
        {0x82000002, 1, "Could not set Cooperative Level" + exitEnd, MB_ICONERROR},
        {0x82000003, 1, "No Direct3D" + exitEnd, MB_ICONERROR},
        {0x82000004, 1, "No 3D Device" + exitEnd, MB_ICONERROR},
        {0x82000005, 1, "No ZBuffer" + exitEnd, MB_ICONERROR},
        {0x82000006, 1, "No Viewport" + exitEnd, MB_ICONERROR},
        {0x82000007, 1, "No primary" + exitEnd, MB_ICONERROR},
        {0x82000008, 1, "No Clipper" + exitEnd, MB_ICONERROR},
        {0x82000009, 1, "Bad display mode" + exitEnd, MB_ICONERROR},
        {0x8200000A, 1, "No backbuffer" + exitEnd, MB_ICONERROR},
        {0x8200000B, 1, "Nonzerorefcount" + exitEnd, MB_ICONERROR},
        {0x8200000C, 1, "No render target" + exitEnd, MB_ICONERROR},
        {0x8200000D, 1,
         "This sample requires a 16-bit (or higher) display mode\nto run in a window.\n\nPlease switch your desktop "
         "settings accordingly." +
             exitEnd,
         MB_ICONERROR},
        {0x8876017C, 2, "There was insufficient video memory to use the\nhardware device." + softEnd, MB_ICONWARNING},
        {0x82000004, 2, "No 3D Device" + softEnd, MB_ICONWARNING},
        {0x82000004, 3, "No 3D Device", MB_ICONWARNING},
        {0x80004005, 1, generic + exitEnd, MB_ICONERROR},  // a code the table does not hold
        {0x12345678, 0, generic, MB_ICONWARNING},
    };
    // Boxes and the close request are cleared for every case, so each case must produce exactly
    // one box of its own.
    for (const Case& c : cases) {
        Launcher_ClearBoxes();
        Shell_ClearCloseLauncherRequest();
        Shell_ShowError(static_cast<HRESULT>(c.code), c.kind);
        ASSERT_EQ(Launcher_Boxes().size(), 1u) << std::hex << c.code;
        EXPECT_EQ(Launcher_Boxes()[0].text, c.text) << std::hex << c.code;
        EXPECT_EQ(Launcher_Boxes()[0].caption, "Solvane Kathor");
        EXPECT_EQ(Launcher_Boxes()[0].icon, c.icon) << std::hex << c.code;
        // Only kind 1 may request that the launcher close.
        EXPECT_EQ(Shell_CloseLauncherRequested(), c.kind == 1) << std::hex << c.code;
    }
    sk_test::ResetDisplaySeams();
}

TEST(RenderDisplay, DeviceObjectsAndTheirRelease) {
    sk_test::ResetDisplaySeams();
    // Headless mode records device calls without needing GL, so the state checks below read
    // recorded values.
    Display_SetHeadless(true);  // a device that only records: no GL needed
    ASSERT_EQ(Display_Enumerate(Render_ConfirmDevice), S_OK);
    Render_SetChosenWidth(1024);
    ASSERT_EQ(Render_Init(nullptr), S_OK);
    GfxDevice* d = g_framework->GetD3DDevice();
    // A null device or a null viewport is refused with E_INVALIDARG.
    EXPECT_EQ(Render_CreateDeviceObjects(nullptr, g_framework->GetViewport()), E_INVALIDARG);
    EXPECT_EQ(Render_CreateDeviceObjects(d, nullptr), E_INVALIDARG);

    ASSERT_NE(g_material, nullptr);
    ASSERT_NE(g_light, nullptr);
    EXPECT_EQ(g_materialDesc.dwSize, 80u);
    EXPECT_EQ(g_lightDesc.dltType, D3DLIGHT_POINT);
    // The shared light is a point light at x = 12 with constant attenuation 1.
    EXPECT_EQ(g_lightDesc.dvPosition.x, 12.0f);
    EXPECT_EQ(g_lightDesc.dvAttenuation0, 1.0f);
    EXPECT_EQ(g_menuViewMatrix._33, 0.5f);
    EXPECT_EQ(g_menuViewMatrix._11, 1.0f);
    EXPECT_EQ(g_translationMatrix._44, 1.0f);
    EXPECT_EQ(d->GetRenderState(D3DRENDERSTATE_ZENABLE), 1u);
    EXPECT_EQ(d->GetRenderState(D3DRENDERSTATE_SPECULARENABLE), 0u);
    // Depth testing is on, specular is off, faces are culled counter-clockwise and minification is
    // linear.
    EXPECT_EQ(d->GetRenderState(D3DRENDERSTATE_CULLMODE), static_cast<uint32_t>(D3DCULL_CCW));
    EXPECT_EQ(d->GetTextureStageState(0, D3DTSS_MINFILTER), static_cast<uint32_t>(D3DTFN_LINEAR));
    D3DMATRIX view;
    d->GetTransform(D3DTRANSFORMSTATE_VIEW, &view);
    EXPECT_FLOAT_EQ(view._43, 6.5f);  // the eye 6.5 in front of the origin

    // A draw is lit by the shared material, whatever it holds at the time of the draw.
    Gfx_TraceEnable(true);
    // The material is changed after device set-up and just before the draw, so the trace must show
    // the value set last.
    g_materialDesc.emissive = {0.25f, 0.5f, 0.75f, 1};
    g_material->SetMaterial(&g_materialDesc);
    static const D3DVERTEX v[3] = {};
    static const uint16_t i[3] = {0, 1, 2};
    d->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, v, 3, i, 3);
    ASSERT_EQ(Gfx_Trace().size(), 1u);
    EXPECT_EQ(Gfx_Trace()[0].material.emissive.g, 0.5f);
    // The draw also records the shared light as it was at draw time.
    EXPECT_EQ(Gfx_Trace()[0].light.dvPosition.x, 12.0f);

    Render_Shutdown();
    // Shutdown releases the framework, the material and the light, leaving all three null.
    EXPECT_EQ(g_framework, nullptr);
    EXPECT_EQ(g_material, nullptr);
    EXPECT_EQ(g_light, nullptr);
    Render_Shutdown();  // nothing left: harmless
    sk_test::ResetDisplaySeams();
    Render_SetChosenWidth(640);
}

}  // namespace
