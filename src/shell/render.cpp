/*
 * Sets up and tears down the display. Meshes are built first, then a full-screen mode is tried,
 * from the chosen width down. For each mode the shared material, transforms and light are created,
 * and any failure releases them before the next mode. Other modules read these objects through
 * globals. Error codes map to message texts shown in a box. Kind 1 also sets a close request and
 * calls an optional hook.
 */
#include "shell/render.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/launcher.h"

#include "meshes/mesh_setup.h"

DisplayFramework* g_framework = nullptr;
GfxMaterial* g_material = nullptr;
D3DMATERIAL g_materialDesc;
GfxLight* g_light = nullptr;
D3DLIGHT g_lightDesc;
D3DMATRIX g_menuViewMatrix;
D3DMATRIX g_translationMatrix;

namespace {

// The width to try first. Set through Render_SetChosenWidth before Render_InitDisplay runs.
int g_chosenWidth = 640;
void (*g_closeLauncherHook)() = nullptr;
// Set only by kind-1 errors; it stays set until Shell_ClearCloseLauncherRequest.
bool g_closeLauncherRequested = false;

// The display modes, largest first; 1280 wide always means 1280 x 1024.
constexpr int kModes[9][2] = {{1600, 1200}, {1280, 1024}, {1152, 864}, {1024, 768}, {800, 600},
                              {640, 480},   {512, 384},   {400, 300},  {320, 240}};

struct ErrorText {
    uint32_t code;
    const char* text;
};

// Codes are matched exactly; any code not listed gets kGenericError.
constexpr ErrorText kErrors[] = {
    {0x8007000Eu, "Not enough memory!"},
    {0x81000001u, "Enumeration failed. Your system may be in an\nunstable state and need to be rebooted"},
    {0x81000002u, "Could not find any compatible devices.\n\nTry enabling the reference rasterizer using\nEnableRefRast.reg."},
    {0x81000003u, "Could not find any compatible Direct3D\ndevices."},
    {0x82000000u, "Generic initialization error.\n\nEnable debug output for detailed information."},
    {0x82000001u, "No DirectDraw"},
    {0x82000002u, "Could not set Cooperative Level"},
    {0x82000003u, "No Direct3D"},
    {0x82000004u, "No 3D Device"},
    {0x82000005u, "No ZBuffer"},
    {0x82000006u, "No Viewport"},
    {0x82000007u, "No primary"},
    {0x82000008u, "No Clipper"},
    {0x82000009u, "Bad display mode"},
    {0x8200000Au, "No backbuffer"},
    {0x8200000Bu, "Nonzerorefcount"},
    {0x8200000Cu, "No render target"},
    {0x8200000Du,
     "This sample requires a 16-bit (or higher) display mode\nto run in a window.\n\nPlease switch your desktop "
     "settings accordingly."},
    {0x8876017Cu, "There was insufficient video memory to use the\nhardware device."},
};
constexpr const char* kGenericError = "Generic application error.\n\nEnable debug output for detailed information.";

}  // namespace

HRESULT Render_Init(void* window) {
    // A negative mesh result stops set-up before the framework is allocated.
    if (Mesh_BuildAll(window) < 0) return E_FAIL;
    g_framework = new (std::nothrow) DisplayFramework;
    if (!g_framework) return E_OUTOFMEMORY;
    return Render_InitDisplay(window);
}

HRESULT Render_InitDisplay(void* window) {
    if (!g_framework) return E_FAIL;
    // Each pass uses whichever device is selected at that point. After a hardware failure the
    // software device is selected and the loop runs again. A software failure, or no software
    // device, ends the loop with the last error.
    for (;;) {
        DisplayDriver* driver = nullptr;
        DisplayDevice* device = nullptr;
        HRESULT hr = Display_GetSelected(&driver, &device);
        if (FAILED(hr)) return hr;
        DisplayMode mode = device->defaultMode;  // its depth stays; width and height come from the chain
        const uint32_t flags = D3DFW_FULLSCREEN | D3DFW_BACKBUFFER | D3DFW_ZBUFFER;

        // A width that is none of the nine (an edited settings file) starts at 640 x 480: the
        // game must not run without a display.
        int first = 5;
        // Widths are unique, so at most one entry matches. A chosen width of 1024 gives first = 3,
        // and the modes tried are 1024 x 768 down to 320 x 240.
        for (int i = 0; i < 9; ++i)
            if (kModes[i][0] == g_chosenWidth) first = i;

        // After the loop this holds the failure from the smallest mode tried.
        HRESULT last = E_FAIL;
        for (int i = first; i < 9; ++i) {
            mode.width = kModes[i][0];
            mode.height = kModes[i][1];
            hr = g_framework->Initialize(window, driver, device, &mode, flags);
            if (SUCCEEDED(hr)) {
                GfxDevice* d = g_framework->GetD3DDevice();
                GfxViewport* v = g_framework->GetViewport();
                hr = Render_CreateDeviceObjects(d, v);
                if (SUCCEEDED(hr)) return S_OK;
                // A mode whose device objects fail is fully released before the next mode, so no
                // material or light from it carries over.
                Render_ReleaseDeviceObjects(d, v);
                g_framework->DestroyObjects();
            }
            last = hr;
        }
        if (!device->hardware) return last;
        Shell_ShowError(last, 2);
        DisplayDevice* software = nullptr;
        if (FAILED(Display_SelectDefaultDevice(true)) || FAILED(Display_GetSelected(nullptr, &software)) ||
            software->hardware)
            return last;  // no software device to fall back on
    }
}

HRESULT Render_CreateDeviceObjects(GfxDevice* device, GfxViewport* viewport) {
    if (!device || !viewport) return E_INVALIDARG;

    // Each step that fails returns E_FAIL and leaves the objects already made. Render_InitDisplay
    // releases them.
    if (FAILED(device->CreateMaterial(&g_material))) return E_FAIL;
    std::memset(&g_materialDesc, 0, sizeof g_materialDesc);
    g_materialDesc.dwSize = sizeof g_materialDesc;
    D3DMATERIALHANDLE handle = 0;
    if (FAILED(g_material->GetHandle(device, &handle))) return E_FAIL;
    if (FAILED(device->SetLightState(D3DLIGHTSTATE_MATERIAL, handle))) return E_FAIL;

    if (FAILED(device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_LINEAR))) return E_FAIL;
    if (FAILED(device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_LINEAR))) return E_FAIL;
    if (FAILED(device->SetRenderState(D3DRENDERSTATE_DITHERENABLE, 0))) return E_FAIL;
    if (FAILED(device->SetRenderState(D3DRENDERSTATE_SPECULARENABLE, 0))) return E_FAIL;

    // The identity with depth halved; the menu pages use it as their view.
    g_menuViewMatrix = D3DMATRIX{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1};
    g_translationMatrix = D3DMATRIX{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    D3DMATRIX view, projection;
    // The view and projection are built locally and handed only to the device.
    // g_translationMatrix, the identity, becomes the starting world transform.
    if (FAILED(Display_SetViewMatrix(&view, {0, 0, -6.5f}, {0, 0, 0}, {0, 1, 0}))) return E_FAIL;
    if (FAILED(Display_SetProjectionMatrix(&projection, 1.57f, 0.75f, 1.0f, 1e7f))) return E_FAIL;
    if (FAILED(device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_translationMatrix))) return E_FAIL;
    if (FAILED(device->SetTransform(D3DTRANSFORMSTATE_VIEW, &view))) return E_FAIL;
    if (FAILED(device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, &projection))) return E_FAIL;
    if (FAILED(device->SetRenderState(D3DRENDERSTATE_ZENABLE, 1))) return E_FAIL;

    if (FAILED(device->CreateLight(&g_light))) return E_FAIL;
    // A white point light at (12, 0, 0) with constant attenuation 1. The menu pages move it each
    // frame through g_lightDesc.
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, 12.0f, 0.0f, 0.0f);
    g_lightDesc.dcvColor.r = g_lightDesc.dcvColor.g = g_lightDesc.dcvColor.b = 1.0f;
    g_lightDesc.dvAttenuation0 = 1.0f;
    if (FAILED(g_light->SetLight(&g_lightDesc))) return E_FAIL;
    if (FAILED(viewport->AddLight(g_light))) return E_FAIL;
    return S_OK;
}

void Render_ReleaseDeviceObjects(GfxDevice*, GfxViewport*) {
    // Both pointers are nulled after release, so a second call does nothing to the device.
    if (g_framework) g_framework->InvalidateTextureList();
    if (g_light) g_light->Release();
    g_light = nullptr;
    if (g_material) g_material->Release();
    g_material = nullptr;
}

HRESULT Render_FinalCleanup(GfxDevice* device, GfxViewport* viewport) {
    Render_ReleaseDeviceObjects(device, viewport);
    return S_OK;
}

HRESULT Render_ConfirmDevice(const DisplayDevice*) { return S_OK; }

// A second call finds no framework and only frees the enumeration.
void Render_Shutdown() {
    if (g_framework) {
        Render_FinalCleanup(g_framework->GetD3DDevice(), g_framework->GetViewport());
        g_framework->DestroyObjects();
        delete g_framework;
        g_framework = nullptr;
    }
    Display_FreeEnumeration();
}

void Render_SetChosenWidth(int width) { g_chosenWidth = width; }
int Render_ChosenWidth() { return g_chosenWidth; }

const char* Shell_ErrorText(HRESULT code) {
    for (const ErrorText& e : kErrors)
        if (static_cast<uint32_t>(code) == e.code) return e.text;
    return kGenericError;
}

void Shell_ShowError(HRESULT code, int kind) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%s", Shell_ErrorText(code));
    if (kind == 1) {
        // The strncat limit keeps the added text and its terminator inside the 512-byte buffer.
        std::strncat(buf, "\n\nThis sample will now exit.", sizeof buf - std::strlen(buf) - 1);
        Launcher_MessageBox(nullptr, buf, "Solvane Kathor", MB_ICONERROR);
        // The flag is set before the hook runs, so the hook can already see it.
        g_closeLauncherRequested = true;
        if (g_closeLauncherHook) g_closeLauncherHook();
    } else if (kind == 2) {
        std::strncat(buf, "\n\nSwitching to software rasterizer.", sizeof buf - std::strlen(buf) - 1);
        Launcher_MessageBox(nullptr, buf, "Solvane Kathor", MB_ICONWARNING);
    } else {
        Launcher_MessageBox(nullptr, buf, "Solvane Kathor", MB_ICONWARNING);
    }
}

void Shell_SetCloseLauncherHook(void (*hook)()) { g_closeLauncherHook = hook; }
bool Shell_CloseLauncherRequested() { return g_closeLauncherRequested; }
void Shell_ClearCloseLauncherRequest() { g_closeLauncherRequested = false; }
