// The display on SDL2 + OpenGL: one full-screen window with one GL context, an off-screen back
// buffer (colour texture + 24-bit depth) per mode, and a present pass that scales it to the
// window with a small GLSL 1.20 shader doing the gamma lookup.
#define GL_GLEXT_PROTOTYPES 1
#include "platform/display.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Enumeration.
DisplayDriver g_driver{"OpenGL"};
// Index 0 is the accelerated device and index 1 the software one; Display_Enumerate fills both,
// and g_deviceOk[i] records whether confirm accepted g_devices[i].
DisplayDevice g_devices[2];
bool g_deviceOk[2] = {false, false};
// Index into g_devices, or -1 when nothing is selected; Display_GetSelected then hands back null
// pointers and an error.
int g_selected = -1;
// Display_SelectDefaultDevice refuses to pick until this is set; Display_FreeEnumeration clears it
// again.
bool g_enumerated = false;

// Window and context.
SDL_Window* g_window = nullptr;
// The back buffer, the present program, the ramp texture and the device's GL objects all live in
// this one context, so every GL delete in this file first checks that it exists.
SDL_GLContext g_context = nullptr;
// EnsureWindow compares this with the requested kind to decide whether the open window and context
// can be kept.
bool g_contextAccelerated = false;
// Set only after EnsureVideo accepted the video driver; Display_PumpEvents does nothing until
// then.
bool g_sdlVideo = false;
// Tracks the state Display_SuspendFullscreen last set, so a repeated call with the same value
// changes nothing.
bool g_suspended = false;
bool g_relativeBeforeSuspend = false;  // the game's mouse mode, given back with full screen

// Back buffer of the current mode.
GLuint g_fbo = 0, g_colourTex = 0, g_depthRb = 0;

// Present pass.
GLuint g_program = 0, g_gammaTex = 0;
// One compile attempt per context, so a shader that fails is not recompiled every frame;
// DestroyWindow clears it because the program dies with its context.
bool g_programTried = false;
// g_ramp[channel][value]: channel 0 red, 1 green, 2 blue; each entry is a 16-bit output level.
uint16_t g_ramp[3][256];
bool g_rampIdentity = true;  // every entry shows its own value: the present is a plain copy

// Test seams.
int g_limitW = 0, g_limitH = 0;
bool g_headless = false;
// Grows with every Initialize, failures included; only Display_ClearAttempts empties it.
std::vector<DisplayAttempt> g_attempts;
// One-shot target: ShowFrame fills it and clears the pointer in the same call.
Image* g_capture = nullptr;

// SDL falls back on its offscreen driver when no display server answers; a player would then
// see nothing, so that counts as no display unless the offscreen driver was asked for by name
// (SDL_VIDEODRIVER=offscreen: headless test runs).
bool EnsureVideo() {
    if (g_sdlVideo) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // Example: SDL picked "offscreen" and SDL_VIDEODRIVER is unset, so the driver counts as
    // invisible and the check below rejects it; with SDL_VIDEODRIVER=offscreen the
    // case-insensitive substring match accepts it.
    const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !(wanted && SDL_strcasestr(wanted, driver))) {
        // Undoing the init means a later call starts over instead of finding a half-accepted
        // subsystem.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    g_sdlVideo = true;
    return true;
}

void DestroyBackBuffer() {
    // Without a current context no GL call can be made, so the handles are left as they are.
    if (!g_context) return;
    if (g_fbo) glDeleteFramebuffers(1, &g_fbo);
    if (g_colourTex) glDeleteTextures(1, &g_colourTex);
    if (g_depthRb) glDeleteRenderbuffers(1, &g_depthRb);
    // Zeroed handles let DestroyBackBuffer and MakeBackBuffer run again without deleting a name
    // twice.
    g_fbo = g_colourTex = g_depthRb = 0;
}

void DestroyWindow() {
    if (g_context) {
        // GL objects go first, while the context still exists; then the context, then the window.
        DestroyBackBuffer();
        if (g_program) glDeleteProgram(g_program);
        if (g_gammaTex) glDeleteTextures(1, &g_gammaTex);
        g_program = g_gammaTex = 0;
        g_programTried = false;
        SDL_GL_DeleteContext(g_context);
        g_context = nullptr;
    }
    if (g_window) SDL_DestroyWindow(g_window);
    g_window = nullptr;
}

// Opens the window and a GL 2.1 context of the wanted kind (accelerated or not).
HRESULT EnsureWindow(bool accelerated, bool fullscreen) {
    // A mode change with the same device kind keeps the window and context; switching between
    // accelerated and software reopens both, because the visual is fixed when the context is made.
    // The fullscreen argument is not looked at when the window is kept.
    if (g_window && g_context && g_contextAccelerated == accelerated) return S_OK;
    DestroyWindow();
    if (!EnsureVideo()) return D3DFWERR_NODIRECTDRAW;
    // Clears attributes set by an earlier attempt, such as the accelerated-visual request.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, accelerated ? 1 : 0);
    SDL_DisplayMode desk{};
    // Used only when the desktop mode cannot be read; the window otherwise takes the desktop size,
    // which is independent of the back buffer's size.
    int w = 1024, h = 768;
    if (SDL_GetDesktopDisplayMode(0, &desk) == 0 && desk.w > 0 && desk.h > 0) {
        w = desk.w;
        h = desk.h;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    g_window = SDL_CreateWindow("Solvane Kathor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    // A failed context also tears down the window just created, so no window without a context is
    // left behind.
    if (!g_window) return D3DFWERR_NOPRIMARY;
    g_context = SDL_GL_CreateContext(g_window);
    if (!g_context) {
        DestroyWindow();
        return D3DFWERR_NO3DDEVICE;
    }
    g_contextAccelerated = accelerated;
    // The following GL calls, including MakeBackBuffer's, go to the current context.
    SDL_GL_MakeCurrent(g_window, g_context);
    // An interval of 1 makes SDL_GL_SwapWindow wait for the vertical refresh where the driver
    // supports it.
    SDL_GL_SetSwapInterval(1);
    return S_OK;
}

HRESULT MakeBackBuffer(int w, int h) {
    DestroyBackBuffer();
    GLint maxRb = 0, maxTex = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRb);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTex);
    // Colour is a texture and depth a renderbuffer, so both limits apply. Example: texture limit
    // 8192 and renderbuffer limit 16384 give 8192; a 10000-wide mode fails here before anything is
    // allocated.
    const int maxSide = std::min(maxRb, maxTex);
    if (w > maxSide || h > maxSide) return DDERR_OUTOFVIDEOMEMORY;
    glGenTextures(1, &g_colourTex);
    glBindTexture(GL_TEXTURE_2D, g_colourTex);
    // Null data allocates storage only; the clear at the end gives it defined contents.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // With a single level and MAX_LEVEL 0 the texture is complete without mipmaps, so it can be
    // sampled with a linear minification filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &g_depthRb);
    glBindRenderbuffer(GL_RENDERBUFFER, g_depthRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &g_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, g_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g_colourTex, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g_depthRb);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // glGetError also catches allocation failures from glTexImage2D or glRenderbufferStorage that
    // the completeness check does not show.
    if (!complete || glGetError() != GL_NO_ERROR) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        DestroyBackBuffer();
        // Drains every pending error so later glGetError checks do not see this attempt's errors.
        while (glGetError() != GL_NO_ERROR) {
        }
        return DDERR_OUTOFVIDEOMEMORY;
    }
    // g_fbo stays bound: the game draws into the back buffer from here on, and ShowFrame binds it
    // again after each present.
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return S_OK;
}

// Returns 0 on failure, with the shader already deleted; callers treat 0 as missing.
GLuint Compile(GLenum kind, const char* src) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Only ever reached once SetGammaRamp has filled g_ramp: until then the ramp is the identity
// and the present copies without a lookup.
void UploadRamp() {
    // No texture exists until EnsurePresentProgram has linked the program; the ramp waits in
    // g_ramp and is uploaded then.
    if (!g_gammaTex) return;
    uint16_t rgb[256 * 3];
    // Interleaved so texel i holds red[i], green[i] and blue[i] as one RGB texel.
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = g_ramp[c][i];
    glBindTexture(GL_TEXTURE_2D, g_gammaTex);
    // The 16-bit entries are packed two bytes apart; this unpack setting stays in effect for later
    // uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB16, 256, 1, 0, GL_RGB, GL_UNSIGNED_SHORT, rgb);
    // Nearest filtering makes each lookup return exactly one entry, never a blend of two
    // neighbours.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// The scaling pass: each channel of the scene looked up in the 256-entry ramp.
void EnsurePresentProgram() {
    if (g_programTried) return;
    g_programTried = true;
    const char* vs =
        "#version 120\n"
        "varying vec2 uv;\n"
        "void main() { uv = gl_MultiTexCoord0.xy; gl_Position = gl_Vertex; }\n";
    // The shader rounds each channel to its 8-bit value k and samples the centre of texel k: (k +
    // 0.5) / 256. Example: c = 1.0 gives k = 255 and 255.5 / 256, the middle of the last entry.
    const char* fs =
        "#version 120\n"
        "uniform sampler2D scene;\n"
        "uniform sampler2D ramp;\n"
        "varying vec2 uv;\n"
        "void main() {\n"
        "  vec3 c = texture2D(scene, uv).rgb;\n"
        "  vec3 i = (floor(c * 255.0 + 0.5) + 0.5) / 256.0;\n"
        "  gl_FragColor = vec4(texture2D(ramp, vec2(i.r, 0.5)).r, texture2D(ramp, vec2(i.g, 0.5)).g,\n"
        "                      texture2D(ramp, vec2(i.b, 0.5)).b, 1.0);\n"
        "}\n";
    // If either shader fails to compile or the link fails, g_program stays 0 and ShowFrame falls
    // back to a plain copy without the ramp.
    GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    if (v && f) {
        g_program = glCreateProgram();
        glAttachShader(g_program, v);
        glAttachShader(g_program, f);
        glLinkProgram(g_program);
        GLint ok = 0;
        glGetProgramiv(g_program, GL_LINK_STATUS, &ok);
        if (!ok) {
            glDeleteProgram(g_program);
            g_program = 0;
        }
    }
    // The shaders can be deleted once linked; the program keeps its compiled code.
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    // The ramp texture exists only alongside a working program.
    if (g_program) {
        glGenTextures(1, &g_gammaTex);
        UploadRamp();
    }
}

}  // namespace

// ---- Enumeration ------------------------------------------------------------------------------

HRESULT Display_Enumerate(DisplayConfirmFn confirm) {
    // Headless runs skip SDL completely, so enumeration works with no display server.
    if (!g_headless && !EnsureVideo()) return D3DFWERR_ENUMERATIONFAILED;
    g_devices[0] = DisplayDevice{"OpenGL (accelerated)", true, true, DisplayMode{}};
    g_devices[1] = DisplayDevice{"OpenGL (software)", false, true, DisplayMode{}};
    // A null confirm accepts both devices; any non-negative return accepts, a negative one
    // refuses.
    for (int i = 0; i < 2; ++i) g_deviceOk[i] = !confirm || confirm(&g_devices[i]) >= 0;
    g_enumerated = true;
    g_selected = -1;
    if (!g_deviceOk[0] && !g_deviceOk[1]) return D3DFWERR_NOCOMPATIBLEDEVICES;
    // Picks the accelerated device if it was confirmed, else the software one.
    return Display_SelectDefaultDevice(false);
}

HRESULT Display_SelectDefaultDevice(bool softwareOnly) {
    if (!g_enumerated) return D3DFWERR_NODIRECT3DDEVICES;
    for (int i = 0; i < 2; ++i) {
        // Example: only device 0 confirmed and softwareOnly true: both are skipped, the error is
        // returned and g_selected keeps its previous value.
        if (!g_deviceOk[i] || (softwareOnly && g_devices[i].hardware)) continue;
        g_selected = i;
        return S_OK;
    }
    return D3DFWERR_NODIRECT3DDEVICES;
}

HRESULT Display_GetSelected(DisplayDriver** driver, DisplayDevice** device) {
    // Either out pointer may be null.
    if (driver) *driver = g_selected >= 0 ? &g_driver : nullptr;
    if (device) *device = g_selected >= 0 ? &g_devices[g_selected] : nullptr;
    return g_selected >= 0 ? S_OK : D3DFWERR_NODIRECT3DDEVICES;
}

void Display_FreeEnumeration() {
    // g_devices keeps its contents; only the flags and the selection are cleared.
    g_enumerated = false;
    g_selected = -1;
    g_deviceOk[0] = g_deviceOk[1] = false;
}

// ---- Framework ------------------------------------------------------------------------------

DisplayFramework::DisplayFramework() = default;

DisplayFramework::~DisplayFramework() {
    // DestroyObjects must run first: it makes the context current so the device can release its GL
    // objects.
    DestroyObjects();
    DestroyWindow();
}

HRESULT DisplayFramework::Initialize(void*, const DisplayDriver* driver, const DisplayDevice* device,
                                     const DisplayMode* mode, uint32_t flags) {
    if (!driver || !device || !mode) return E_INVALIDARG;
    // The previous mode's objects go first, so an attempt that fails leaves no device behind.
    DestroyObjects();
    HRESULT hr = S_OK;
    const int w = mode->width, h = mode->height;
    // A limit of 0 leaves that side unchecked.
    const bool overLimit = (g_limitW > 0 && w > g_limitW) || (g_limitH > 0 && h > g_limitH);
    // Each step runs only if all before it succeeded; headless runs skip the window and back
    // buffer, so only the size and limit checks decide.
    if (w < 1 || h < 1) hr = D3DFWERR_BADDISPLAYMODE;
    if (hr == S_OK && !g_headless) hr = EnsureWindow(device->hardware, (flags & D3DFW_FULLSCREEN) != 0);
    // Checked after the window is open, so the window stays up for the next mode in the chain.
    if (hr == S_OK && overLimit) hr = DDERR_OUTOFVIDEOMEMORY;  // as if the GL could not make it
    if (hr == S_OK && !g_headless) hr = MakeBackBuffer(w, h);
    g_attempts.push_back({w, h, device->hardware, hr});
    if (hr != S_OK) return hr;

    width_ = w;
    height_ = h;
    // A mode with no positive bit depth is recorded as 32.
    bpp_ = mode->bitsPerPixel > 0 ? mode->bitsPerPixel : 32;
    // Owned here and deleted in DestroyObjects.
    device_ = new GfxDevice(w, h);
    if (!g_headless) device_->BindGL(w, h);
    device_->CreateViewport(&viewport_);
    viewportRect_ = {0, 0, w, h};
    lost_ = false;
    return S_OK;
}

HRESULT DisplayFramework::DestroyObjects() {
    // Releasing the viewport and device may issue GL calls, which need the context current.
    if (g_context && !g_headless) SDL_GL_MakeCurrent(g_window, g_context);
    if (viewport_) viewport_->Release();
    viewport_ = nullptr;
    delete device_;
    device_ = nullptr;
    if (!g_headless) DestroyBackBuffer();
    width_ = height_ = 0;
    return S_OK;
}

// Answers false whenever no device exists, whatever width_ and height_ hold.
bool DisplayFramework::GetBackBufferDesc(int* width, int* height, int* bitsPerPixel) const {
    if (!device_) return false;
    if (width) *width = width_;
    if (height) *height = height_;
    if (bitsPerPixel) *bitsPerPixel = bpp_;
    return true;
}

HRESULT DisplayFramework::TestCooperativeLevel() {
    if (!device_) return DDERR_NOEXCLUSIVEMODE;
    // Headless runs, or a framework with no window, never lose the device.
    if (g_headless || !g_window) return S_OK;
    const Uint32 f = SDL_GetWindowFlags(g_window);
    // Minimised or hidden marks the device lost; ShowFrame reports that once as DDERR_SURFACELOST.
    if (f & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) {
        lost_ = true;
        return DDERR_NOEXCLUSIVEMODE;
    }
    return S_OK;
}

HRESULT DisplayFramework::ShowFrame() {
    if (!device_) return E_FAIL;
    if (g_headless || !g_window) return S_OK;
    // The lost frame is not shown; the flag clears so the following frame presents normally.
    if (lost_) {
        lost_ = false;
        return DDERR_SURFACELOST;
    }
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(g_window, &dw, &dh);
    // Largest rectangle of the back buffer's aspect that fits, centred.
    const double sx = static_cast<double>(dw) / width_, sy = static_cast<double>(dh) / height_;
    // Example: drawable 1920 x 1080, back buffer 1024 x 768: sx 1.875, sy 1.40625, so s = 1.40625,
    // giving 1440 x 1080 at x 240, y 0, with black bars left and right.
    const double s = std::min(sx, sy);
    const int vw = static_cast<int>(width_ * s), vh = static_cast<int>(height_ * s);
    const int vx = (dw - vw) / 2, vy = (dh - vh) / 2;
    // Framebuffer 0 is the window, so the quad lands on screen rather than in the back buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A scissor rectangle left by the game's drawing would otherwise clip the quad.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    // A ramp that shows every value as itself needs no lookup: the back buffer is drawn on the
    // screen as it is. (A framebuffer blit would copy it as well, but on the software rasteriser
    // the blit waits for the frame to be drawn, where the textured quad is queued behind it.)
    const bool lookUp = !g_rampIdentity;
    if (lookUp) EnsurePresentProgram();
    // The whole drawable is cleared black first, making the bars; then the viewport narrows to the
    // scaled rectangle.
    glViewport(0, 0, dw, dh);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(vx, vy, vw, vh);

    // Identity matrices make the quad's corners at -1 and 1 cover the viewport exactly.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // The quad is sent with glBegin/glEnd, so any vertex arrays the game left enabled must be off.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // Unit 1 holds the ramp for the shader's "ramp" sampler; with no lookup it is unbound.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, lookUp ? g_gammaTex : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g_colourTex);
    // A lookup was wanted but no program linked: the fixed-function copy runs and the ramp is not
    // applied.
    const bool program = lookUp && g_program;
    if (program) {
        glUseProgram(g_program);
        glUniform1i(glGetUniformLocation(g_program, "scene"), 0);
        glUniform1i(glGetUniformLocation(g_program, "ramp"), 1);
    } else {
        glEnable(GL_TEXTURE_2D);
        // REPLACE makes the fragment exactly the texel, untouched by the current colour.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    }
    glBegin(GL_QUADS);
    // Texture coordinate (0,0) at the bottom-left matches GL's bottom-up rows, so the picture is
    // not flipped.
    glTexCoord2f(0, 0); glVertex2f(-1, -1);
    glTexCoord2f(1, 0); glVertex2f(1, -1);
    glTexCoord2f(1, 1); glVertex2f(1, 1);
    glTexCoord2f(0, 1); glVertex2f(-1, 1);
    glEnd();
    if (program) glUseProgram(0);
    glDisable(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);

    // Read before the swap, while the window's back buffer still holds the frame just drawn.
    if (g_capture) {
        Image& out = *g_capture;
        g_capture = nullptr;
        out.width = dw;
        out.height = dh;
        out.rgb.assign(static_cast<size_t>(dw) * static_cast<size_t>(dh) * 3, 0);
        std::vector<uint8_t> rows(out.rgb.size());
        // Alignment 1 packs rows at exactly dw * 3 bytes, even when that is not a multiple of 4.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, dw, dh, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
        const size_t stride = static_cast<size_t>(dw) * 3;
        // glReadPixels returns the bottom row first; copying row dh-1-y to row y makes the image
        // top-down. Example: dh = 2 copies row 1 into row 0.
        for (int y = 0; y < dh; ++y)
            std::memcpy(&out.rgb[static_cast<size_t>(y) * stride], &rows[static_cast<size_t>(dh - 1 - y) * stride],
                        stride);
    }
    SDL_GL_SwapWindow(g_window);
    // The back buffer and its viewport are restored, so the next frame draws there.
    glBindFramebuffer(GL_FRAMEBUFFER, g_fbo);
    glViewport(0, 0, width_, height_);
    device_->InvalidateState();  // the pass above changed what the device sent
    return S_OK;
}

HRESULT DisplayFramework::RestoreSurfaces() {
    // The back buffer is a GL object that survives minimising; nothing to rebuild.
    return device_ ? S_OK : E_FAIL;
}

HRESULT DisplayFramework::SetGammaRamp(const uint16_t red[256], const uint16_t green[256], const uint16_t blue[256]) {
    // Nothing is copied when any channel is missing.
    if (!red || !green || !blue) return E_INVALIDARG;
    std::memcpy(g_ramp[0], red, sizeof g_ramp[0]);
    std::memcpy(g_ramp[1], green, sizeof g_ramp[1]);
    std::memcpy(g_ramp[2], blue, sizeof g_ramp[2]);
    // An entry shows as the 8-bit value nearest to it (its 16 bits / 257): identity when that is
    // the entry's own index everywhere.
    g_rampIdentity = true;
    // Example: the identity ramp holds i * 257; at i = 255, (65535 + 128) / 257 = 255. A ramp with
    // 65535 at index 128 gives 255, not 128, so it is not the identity.
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 256; ++i)
            if ((g_ramp[c][i] + 128) / 257 != i) g_rampIdentity = false;
    // Without a context the ramp is only stored; EnsurePresentProgram uploads it when the first
    // lookup is needed. An identity ramp needs no upload because ShowFrame then skips the lookup.
    if (g_context && !g_headless && !g_rampIdentity) {
        EnsurePresentProgram();
        UploadRamp();
        // Keeps the back buffer the draw target after the upload.
        glBindFramebuffer(GL_FRAMEBUFFER, g_fbo);
        if (device_) device_->InvalidateState();  // the upload bound textures of its own
    }
    return S_OK;
}

// ---- Helpers --------------------------------------------------------------------------------

void Display_InitLight(D3DLIGHT* light, D3DLIGHTTYPE type, float x, float y, float z) {
    if (!light) return;
    // Zeroing leaves falloff, theta, phi and the other attenuations at 0, and the direction at 0
    // when the position is the origin.
    std::memset(light, 0, sizeof *light);
    light->dwSize = sizeof *light;
    light->dltType = type;
    light->dcvColor = {1.0f, 1.0f, 1.0f, 1.0f};
    light->dvPosition = {x, y, z};
    const float len = std::sqrt(x * x + y * y + z * z);
    // The direction points from the origin toward the position; example: (0, 3, 4) gives (0, 0.6,
    // 0.8).
    if (len > 0) light->dvDirection = {x / len, y / len, z / len};
    // The square root of the largest float, about 1.8e19: the largest range whose square still
    // fits in a float.
    light->dvRange = std::sqrt(3.402823466e+38f);
    // Constant attenuation 1 with the others 0: the light does not weaken with distance.
    light->dvAttenuation0 = 1.0f;
}

HRESULT Display_SetViewMatrix(D3DMATRIX* m, const D3DVECTOR& eye, const D3DVECTOR& target, const D3DVECTOR& up) {
    if (!m) return E_INVALIDARG;
    float zx = target.x - eye.x, zy = target.y - eye.y, zz = target.z - eye.z;
    const float zl = std::sqrt(zx * zx + zy * zy + zz * zz);
    // Eye and target at the same point leave no view direction.
    if (zl < 1e-6f) return E_INVALIDARG;
    zx /= zl, zy /= zl, zz /= zl;
    // x = up x z, y = z x x.
    float xx = up.y * zz - up.z * zy, xy = up.z * zx - up.x * zz, xz = up.x * zy - up.y * zx;
    const float xl = std::sqrt(xx * xx + xy * xy + xz * xz);
    // An up vector parallel to the view direction gives a zero cross product.
    if (xl < 1e-6f) return E_INVALIDARG;
    xx /= xl, xy /= xl, xz /= xl;
    // z and x are unit and perpendicular, so y needs no normalising. The matrix puts x, y, z in
    // columns so v x M gives a point's coordinates along each axis, and the last row subtracts the
    // eye's coordinates, mapping the eye to the origin.
    const float yx = zy * xz - zz * xy, yy = zz * xx - zx * xz, yz = zx * xy - zy * xx;
    *m = D3DMATRIX{xx, yx, zx, 0, xy, yy, zy, 0, xz, yz, zz, 0,
                   -(xx * eye.x + xy * eye.y + xz * eye.z), -(yx * eye.x + yy * eye.y + yz * eye.z),
                   -(zx * eye.x + zy * eye.y + zz * eye.z), 1};
    return S_OK;
}

HRESULT Display_SetProjectionMatrix(D3DMATRIX* m, float fov, float aspect, float nearPlane, float farPlane) {
    if (!m) return E_INVALIDARG;
    // Near equal to far would divide by zero below; a sine of half the field of view near 0 would
    // make the cotangent huge.
    if (std::fabs(farPlane - nearPlane) < 0.01f || std::fabs(std::sin(fov / 2)) < 0.01f) return E_INVALIDARG;
    const float cot = std::cos(fov / 2) / std::sin(fov / 2);
    // Example: near 1, far 100: q = 100/99. A point at z = 1 gets depth (q - q) / 1 = 0; at z =
    // 100, (100q - q) / 100 = 1, because _34 = 1 puts z into w.
    const float q = farPlane / (farPlane - nearPlane);
    *m = D3DMATRIX{};
    m->_11 = aspect * cot;
    m->_22 = cot;
    m->_33 = q;
    m->_34 = 1.0f;
    m->_43 = -q * nearPlane;
    return S_OK;
}

bool Display_PumpEvents() {
    // Nothing to pump until the video subsystem is up; the answer is then "keep going".
    if (!g_sdlVideo) return true;
    SDL_PumpEvents();
    // Peeks without removing; the flush below clears the quit along with everything else.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return false;
    }
    // Nobody else polls the queue here (the input layer watches events as they arrive): keep it
    // from filling up.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // SDL_PumpEvents updated the keyboard state, so Escape held counts even though its events were
    // flushed.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    return !(keys && keys[SDL_SCANCODE_ESCAPE]);
}

void Display_SuspendFullscreen(bool suspend) {
    // No window or no change in state: nothing happens.
    if (!g_window || suspend == g_suspended) return;
    g_suspended = suspend;
    // The game reads the mouse in relative mode, which holds the pointer in its window: a box
    // over the game could not be clicked. The pointer is free while the box is up.
    if (suspend) {
        // The mouse mode is remembered only on the way into suspension, so the way out restores
        // what the game had.
        g_relativeBeforeSuspend = SDL_GetRelativeMouseMode() == SDL_TRUE;
        if (g_relativeBeforeSuspend) SDL_SetRelativeMouseMode(SDL_FALSE);
    }
    // 0 makes the window windowed; leaving suspension restores desktop full screen whatever flag
    // the window was opened with.
    SDL_SetWindowFullscreen(g_window, suspend ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!suspend && g_relativeBeforeSuspend) SDL_SetRelativeMouseMode(SDL_TRUE);
}

// ---- Test seams --------------------------------------------------------------------------------

void Display_SetFramebufferLimit(int maxWidth, int maxHeight) {
    // 0 on a side leaves only GL's own limits on that side.
    g_limitW = maxWidth;
    g_limitH = maxHeight;
}
void Display_SetHeadless(bool headless) { g_headless = headless; }
bool Display_IsHeadless() { return g_headless; }
const std::vector<DisplayAttempt>& Display_Attempts() { return g_attempts; }
void Display_ClearAttempts() { g_attempts.clear(); }
// Only the pointer is stored: out must stay valid until the next ShowFrame fills it.
void Display_CaptureNextPresent(Image* out) { g_capture = out; }
