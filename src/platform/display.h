// The display framework: finds the devices (an accelerated and a software OpenGL visual), opens
// the full-screen window at the desktop size and renders each frame into an off-screen back
// buffer of the chosen mode (e.g. 1024 x 768) with a z-buffer; presenting scales that buffer to
// the screen with its aspect kept and applies the gamma ramp on the way. A mode whose back
// buffer cannot be made fails, so the game's chain of modes runs down to one that works.
// Device lost: the window is minimised or hidden.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/d3dtypes.h"
#include "platform/gfx.h"

// ---- Result codes --------------------------------------------------------------------------

constexpr HRESULT DDERR_OUTOFVIDEOMEMORY = static_cast<HRESULT>(0x8876017Cu);
constexpr HRESULT DDERR_SURFACELOST = static_cast<HRESULT>(0x887601C2u);
constexpr HRESULT DDERR_NOEXCLUSIVEMODE = static_cast<HRESULT>(0x887602E1u);

// Enumeration errors.
constexpr HRESULT D3DFWERR_ENUMERATIONFAILED = static_cast<HRESULT>(0x81000001u);
constexpr HRESULT D3DFWERR_NOCOMPATIBLEDEVICES = static_cast<HRESULT>(0x81000002u);
constexpr HRESULT D3DFWERR_NODIRECT3DDEVICES = static_cast<HRESULT>(0x81000003u);
// Initialisation errors.
constexpr HRESULT D3DFWERR_INITIALIZATIONFAILED = static_cast<HRESULT>(0x82000000u);
constexpr HRESULT D3DFWERR_NODIRECTDRAW = static_cast<HRESULT>(0x82000001u);
constexpr HRESULT D3DFWERR_COULDNTSETCOOPLEVEL = static_cast<HRESULT>(0x82000002u);
constexpr HRESULT D3DFWERR_NODIRECT3D = static_cast<HRESULT>(0x82000003u);
constexpr HRESULT D3DFWERR_NO3DDEVICE = static_cast<HRESULT>(0x82000004u);
constexpr HRESULT D3DFWERR_NOZBUFFER = static_cast<HRESULT>(0x82000005u);
constexpr HRESULT D3DFWERR_NOVIEWPORT = static_cast<HRESULT>(0x82000006u);
constexpr HRESULT D3DFWERR_NOPRIMARY = static_cast<HRESULT>(0x82000007u);
constexpr HRESULT D3DFWERR_NOCLIPPER = static_cast<HRESULT>(0x82000008u);
constexpr HRESULT D3DFWERR_BADDISPLAYMODE = static_cast<HRESULT>(0x82000009u);
constexpr HRESULT D3DFWERR_NOBACKBUFFER = static_cast<HRESULT>(0x8200000Au);
constexpr HRESULT D3DFWERR_NONZEROREFCOUNT = static_cast<HRESULT>(0x8200000Bu);
constexpr HRESULT D3DFWERR_NORENDERTARGET = static_cast<HRESULT>(0x8200000Cu);
constexpr HRESULT D3DFWERR_INVALIDMODE = static_cast<HRESULT>(0x8200000Du);

// Initialize flags.
constexpr uint32_t D3DFW_FULLSCREEN = 1;
constexpr uint32_t D3DFW_BACKBUFFER = 2;
constexpr uint32_t D3DFW_ZBUFFER = 4;

// ---- What enumeration finds ---------------------------------------------------------------

struct DisplayMode {
    int width = 640;
    int height = 480;
    int bitsPerPixel = 32;
};

struct DisplayDevice {
    const char* name = "";
    bool hardware = false;                 // an accelerated GL visual
    bool canRenderWindowed = true;         // usable at the desktop's display mode
    DisplayMode defaultMode;               // 640 x 480 x 32: the device's current mode record
};

struct DisplayDriver {
    const char* name = "";
};

// Finds the display and its two devices (accelerated first, then software); each is offered to
// confirm, which accepts it by returning 0. D3DFWERR_ENUMERATIONFAILED when no display server can
// be reached; D3DFWERR_NOCOMPATIBLEDEVICES when confirm refused every device. Selects the
// default (first confirmed) device.
using DisplayConfirmFn = HRESULT (*)(const DisplayDevice* device);
HRESULT Display_Enumerate(DisplayConfirmFn confirm);
// Selects the first confirmed device, or the first software one.
HRESULT Display_SelectDefaultDevice(bool softwareOnly);
// The selected driver and device (null before enumeration).
HRESULT Display_GetSelected(DisplayDriver** driver, DisplayDevice** device);
void Display_FreeEnumeration();

// ---- The framework object -----------------------------------------------------------------

class DisplayFramework {
public:
    DisplayFramework();
    ~DisplayFramework();  // destroys its objects and closes the window
    DisplayFramework(const DisplayFramework&) = delete;
    DisplayFramework& operator=(const DisplayFramework&) = delete;

    // Opens (or keeps) the window with a GL context of the device's kind and makes the back
    // buffer, z-buffer, device and viewport of the mode. 0 on success; DDERR_OUTOFVIDEOMEMORY
    // when the back buffer of that size cannot be made; D3DFWERR_* otherwise. window is the
    // launcher's handle (the display's window is its own).
    HRESULT Initialize(void* window, const DisplayDriver* driver, const DisplayDevice* device,
                       const DisplayMode* mode, uint32_t flags);
    // Releases the device, viewport and back buffer (the window stays until the object goes).
    HRESULT DestroyObjects();

    GfxDevice* GetD3DDevice() const { return device_; }
    GfxViewport* GetViewport() const { return viewport_; }
    D3DRECT* GetViewportRect() { return &viewportRect_; }
    // The back buffer's width, height and bits per pixel; false before Initialize.
    bool GetBackBufferDesc(int* width, int* height, int* bitsPerPixel) const;

    // 0 while the display can be drawn; DDERR_NOEXCLUSIVEMODE while the window is minimised or
    // hidden (the device is lost).
    HRESULT TestCooperativeLevel();
    // Scales the back buffer to the screen (aspect kept, gamma applied) and shows it. Under a
    // ramp that shows every value as itself the back buffer is drawn plainly, with no lookup.
    // DDERR_SURFACELOST once after the display was lost, so the caller restores.
    HRESULT ShowFrame();
    HRESULT RestoreSurfaces();
    // Textures live with their own level pictures and are re-uploaded on demand: nothing to do.
    void InvalidateTextureList() {}

    // The gamma ramp: 256 words per channel, 0..65535; applied when presenting.
    HRESULT SetGammaRamp(const uint16_t red[256], const uint16_t green[256], const uint16_t blue[256]);

private:
    GfxDevice* device_ = nullptr;
    GfxViewport* viewport_ = nullptr;
    D3DRECT viewportRect_{};
    int width_ = 0, height_ = 0, bpp_ = 32;
    bool lost_ = false;
};

// ---- Helpers the renderers use ----------------------------------------------------------------

// A white light of the type at the position, attenuation (1, 0, 0), unlimited range.
void Display_InitLight(D3DLIGHT* light, D3DLIGHTTYPE type, float x, float y, float z);
// Left-handed look-at view matrix; E_INVALIDARG when eye and target meet or up is parallel.
HRESULT Display_SetViewMatrix(D3DMATRIX* m, const D3DVECTOR& eye, const D3DVECTOR& target, const D3DVECTOR& up);
// Left-handed perspective with depth 0..1; aspect is height / width (0.75 for 4:3): x is
// scaled by aspect x cot(fov/2), y by cot(fov/2). E_INVALIDARG for degenerate arguments.
HRESULT Display_SetProjectionMatrix(D3DMATRIX* m, float fov, float aspect, float nearPlane, float farPlane);

// Lets the window system deliver its events (key states, window state) and tells whether the
// player still wants the display: false once the window was closed or Escape is held. Only the
// bare program entry uses the answer; the input layer reads keys itself.
bool Display_PumpEvents();

// Steps out of full screen while a modal box is up, and back.
void Display_SuspendFullscreen(bool suspend);

// ---- Test seams --------------------------------------------------------------------------------

// Back buffers wider or taller than this cannot be made (0 = only GL's own limits).
void Display_SetFramebufferLimit(int maxWidth, int maxHeight);
// Headless: no window and no GL; Initialize gives a device that only traces. Enumeration then
// needs no display server.
void Display_SetHeadless(bool headless);
bool Display_IsHeadless();

struct DisplayAttempt {
    int width, height;
    bool hardware;
    HRESULT result;
};
// Every Initialize since the last clear, in order.
const std::vector<DisplayAttempt>& Display_Attempts();
void Display_ClearAttempts();

// The next ShowFrame also reads what it put on the screen (after scaling and gamma) into out.
void Display_CaptureNextPresent(Image* out);
