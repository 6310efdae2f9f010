// The 3D device on OpenGL 2.1 fixed function. Before each draw the device brings GL to its
// recorded state, sending only what differs from a shadow of what it sent last. Whatever else
// touches GL (the 2D text here, the display's present pass and gamma upload, a new context)
// invalidates the shadow, and the next draw sends the whole state again.
#define GL_GLEXT_PROTOTYPES 1
#include "platform/gfx.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

// Bounds of the program image (GNU linker): arrays in static storage lie between them.
extern "C" char __executable_start[];
extern "C" char _end[];

namespace {

// While set, clears, scene markers, draws and text each append an entry to g_trace; turning it on
// or off also empties the record.
bool g_traceOn = false;
// Grows without bound while tracing. Entries keep raw vertex and index pointers, and copy only the
// arrays that lie outside static storage (see TraceDraw).
std::vector<GfxTraceEntry> g_trace;

// A zeroed matrix with its four diagonal fields set to one; the device starts its world, view and
// projection from it.
D3DMATRIX Identity() {
    D3DMATRIX m{};
    m._11 = m._22 = m._33 = m._44 = 1.0f;
    return m;
}

// True when p lies between the image's start and end symbols. That covers globals and string
// literals but not heap or stack memory. Callers treat such arrays as fixed for the program's
// life, so they cache them in buffer objects or keep them by pointer.
bool InStaticStorage(const void* p) {
    auto c = static_cast<const char*>(p);
    return c >= __executable_start && c < _end;
}

}  // namespace

// Maps each of the ten D3DBLEND values to the GL factor with the same meaning. Any other value, 0
// included, gives GL_ONE.
unsigned Gfx_GlBlendFactor(uint32_t b) {
    switch (b) {
        case D3DBLEND_ZERO: return GL_ZERO;
        case D3DBLEND_ONE: return GL_ONE;
        case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
        case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
        case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
        case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
        case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
        case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
        case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
        case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
        default: return GL_ONE;
    }
}

// Any type not listed, triangle lists included, draws as GL_TRIANGLES. A point list can arrive
// only from DrawPrimitive, because DrawIndexedPrimitive refuses it.
unsigned Gfx_GlPrimitive(D3DPRIMITIVETYPE type) {
    switch (type) {
        case D3DPT_POINTLIST: return GL_POINTS;
        case D3DPT_LINELIST: return GL_LINES;
        case D3DPT_LINESTRIP: return GL_LINE_STRIP;
        case D3DPT_TRIANGLESTRIP: return GL_TRIANGLE_STRIP;
        case D3DPT_TRIANGLEFAN: return GL_TRIANGLE_FAN;
        default: return GL_TRIANGLES;
    }
}

// The state every draw shares and nothing in the device changes: sent once after the shadow
// was invalidated.
void Gfx_GlFixedState() {
    // The matrix loads in ApplyState target the modelview; Gfx_GlProjection switches back to it
    // after loading the projection.
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_LIGHTING);
    // Renormalises normals after the world matrix, so a scaled world does not brighten or dim the
    // lighting.
    glEnable(GL_NORMALIZE);
    // Specular highlights use the true direction from each vertex to the eye rather than a fixed
    // viewing direction.
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_SCISSOR_TEST);
    glShadeModel(GL_SMOOTH);
    glPointSize(1.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The texture colour is multiplied by the lit vertex colour. DrawText switches to GL_REPLACE
    // and then invalidates the shadow, so this mode is sent again before the next draw.
    glActiveTexture(GL_TEXTURE0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Every draw feeds positions, normals and texture coordinates from D3DVERTEX arrays. No
    // per-vertex colour array is used, so colour comes only from lighting and the material.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
}

// Sends one light's colours and attenuation. The light's own ambient term is always black, because
// scene ambient comes from the light model. Its specular colour equals its diffuse colour only
// while specular is on. A spot cutoff of 180 turns off any cone.
void Gfx_GlLight(unsigned id, const D3DLIGHT& L, bool specular) {
    const float zero[4] = {0, 0, 0, 1};
    const float col[4] = {L.dcvColor.r, L.dcvColor.g, L.dcvColor.b, 1.0f};
    glLightfv(id, GL_AMBIENT, zero);
    glLightfv(id, GL_DIFFUSE, col);
    glLightfv(id, GL_SPECULAR, specular ? col : zero);
    float a0 = L.dvAttenuation0, a1 = L.dvAttenuation1, a2 = L.dvAttenuation2;
    if (a0 <= 0 && a1 <= 0 && a2 <= 0) a0 = 1.0f;  // no attenuation given: full strength
    // Negative terms are clamped to zero, because GL refuses negative attenuation factors. For
    // example, a0 = -1 and a1 = 0.5 send constant 0 and linear 0.5, while three zeros send
    // constant 1.
    glLightf(id, GL_CONSTANT_ATTENUATION, std::max(a0, 0.0f));
    glLightf(id, GL_LINEAR_ATTENUATION, std::max(a1, 0.0f));
    glLightf(id, GL_QUADRATIC_ATTENUATION, std::max(a2, 0.0f));
    glLightf(id, GL_SPOT_CUTOFF, 180.0f);
}

// Placed under the modelview matrix of the moment (the view alone).
void Gfx_GlLightPlace(unsigned id, const D3DLIGHT& L) {
    // A w of 0 makes GL treat the vector as the direction toward the light, so the D3D direction,
    // which is where the light travels, is negated. Every other type is placed as a point at its
    // position with w 1. GL transforms this by the modelview current at the call, which is why
    // ApplyState calls it with only the view loaded.
    if (L.dltType == D3DLIGHT_DIRECTIONAL) {
        const float dir[4] = {-L.dvDirection.x, -L.dvDirection.y, -L.dvDirection.z, 0.0f};
        glLightfv(id, GL_POSITION, dir);
    } else {
        const float pos[4] = {L.dvPosition.x, L.dvPosition.y, L.dvPosition.z, 1.0f};
        glLightfv(id, GL_POSITION, pos);
    }
}

// Sets the same colour on front and back, so faces seen with culling off use the same material.
void Gfx_GlMaterialColour(unsigned what, const D3DCOLORVALUE& c) {
    const float v[4] = {c.r, c.g, c.b, c.a};
    glMaterialfv(GL_FRONT_AND_BACK, what, v);
}

void Gfx_GlProjection(const D3DMATRIX& projection) {
    // The left-handed 0..1 depth of the game's matrices becomes GL's -1..1 (z' = 2z - w), applied
    // after the game's projection.
    D3DMATRIX p = projection;
    float* pf = &p._11;
    // For each row, the third column becomes twice itself minus the fourth, which gives z' = 2z -
    // w. For example, a point at z = 0 with w = 1 maps to -1, and z = w maps to +1. D3D's
    // row-vector, row-major matrices have the same memory layout as GL's column-major ones, so no
    // transpose is needed.
    for (int r = 0; r < 4; ++r) pf[r * 4 + 2] = 2.0f * pf[r * 4 + 2] - pf[r * 4 + 3];
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(&p._11);
    glMatrixMode(GL_MODELVIEW);
}

// The min filter chooses LINEAR or NEAREST within a level, and the mip filter chooses whether
// levels are used and how they are blended. Any mip value other than POINT or LINEAR means no
// mipmaps. For example, min LINEAR with mip POINT gives GL_LINEAR_MIPMAP_NEAREST, and min POINT
// with mip LINEAR gives GL_NEAREST_MIPMAP_LINEAR.
unsigned Gfx_GlMinFilter(uint32_t minFilter, uint32_t mipFilter) {
    const bool linMin = minFilter == D3DTFN_LINEAR;
    GLenum minf = linMin ? GL_LINEAR : GL_NEAREST;
    if (mipFilter == D3DTFP_POINT) minf = linMin ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    if (mipFilter == D3DTFP_LINEAR) minf = linMin ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    return minf;
}

// Only D3DTFG_LINEAR magnifies smoothly; every other value gives nearest sampling.
unsigned Gfx_GlMagFilter(uint32_t magFilter) { return magFilter == D3DTFG_LINEAR ? GL_LINEAR : GL_NEAREST; }

// Uploads every stored level as 8-bit RGB into the texture bound to GL_TEXTURE_2D, so the caller
// must bind it first.
void Gfx_GlTextureLevels(const GfxTexture& texture) {
    // Image rows are width times 3 bytes with no padding; a width of 5 gives 15-byte rows, which
    // the default 4-byte alignment would misread.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < texture.LevelCount(); ++i) {
        const Image& lv = texture.Level(i);
        glTexImage2D(GL_TEXTURE_2D, i, GL_RGB8, lv.width, lv.height, 0, GL_RGB, GL_UNSIGNED_BYTE, lv.rgb.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // Capping the levels at the last stored one makes a chain that stops before 1x1 still complete
    // when mipmapped filters are in use.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.LevelCount() - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

namespace {

// The font of the 2D text line, opened on first use.
TTF_Font* g_font = nullptr;
// Set before the first attempt, so a failed TTF_Init or a missing font is not retried on every
// text call; Font then keeps returning null.
bool g_fontTried = false;

TTF_Font* Font() {
    if (g_fontTried) return g_font;
    g_fontTried = true;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    // SK_FONT is tried first when set. Then common DejaVu Sans locations are tried in order, and
    // the first that opens at 13 points is kept. A null entry is skipped.
    const char* paths[] = {getenv("SK_FONT"), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/TTF/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
    for (const char* p : paths) {
        if (p && (g_font = TTF_OpenFont(p, 13)) != nullptr) break;
    }
    return g_font;
}

}  // namespace

// GL objects that belong to the context the device is bound to.
struct GfxDevice::Impl {
    // One GL buffer object holding a static array. bytes is how much has been uploaded, so a draw
    // that needs more uploads the array again.
    struct Buffer {
        GLuint name = 0;
        size_t bytes = 0;
        uint32_t maxIndex = 0;  // index buffers: largest index held
    };
    // Keyed by the array's address. ForgetBuffers deletes the GL names and empties the map.
    std::unordered_map<const void*, Buffer> vertexBuffers;
    std::unordered_map<const void*, Buffer> indexBuffers;
    unsigned generation = 0;  // changes whenever a new GL context is bound

    // What the device last sent to GL. Meaningful only while valid; a GL name of ~0u, and a
    // blend factor of 0, mean "not known", so the next draw sends them again.
    struct Shadow {
        // Cleared by InvalidateState. ApplyState then sends everything and sets this back to true
        // only after it has finished.
        bool valid = false;
        D3DMATRIX projection{}, view{}, world{};
        int lightCount = 0;
        // Copies of the lights last sent, at most eight, compared byte by byte with the current
        // descriptions.
        D3DLIGHT lights[8]{};
        bool specular = true;  // the specular enable the lights and material were sent with
        uint32_t ambient = 0;
        D3DMATERIAL material{};
        uint32_t cullMode = 0;
        // Clear turns depth writes on and records that here, so the next draw with writes off
        // sends the mask again.
        bool zEnable = false, zWrite = false, blend = false, dither = false;
        uint32_t srcBlend = 0, destBlend = 0;
        bool textureOn = false;
        GLuint textureName = ~0u;
        GLuint arrayBuffer = ~0u, elementBuffer = ~0u;
        const void* arrays = nullptr;  // base of the vertex pointers (offset 0 in a buffer object)
    } shadow;
};

// Shared by all devices and incremented on every BindGL. A texture whose recorded generation
// differs holds a name from an earlier context, so it is uploaded again at its next use.
static unsigned g_glGeneration = 0;

// ---- Trace ----------------------------------------------------------------------------------

void Gfx_TraceEnable(bool on) {
    // Turning tracing on and turning it off both drop any earlier entries.
    g_traceOn = on;
    g_trace.clear();
}
bool Gfx_TraceEnabled() { return g_traceOn; }
const std::vector<GfxTraceEntry>& Gfx_Trace() { return g_trace; }
void Gfx_TraceClear() { g_trace.clear(); }

// ---- Material, light, viewport, texture -----------------------------------------------

HRESULT GfxMaterial::SetMaterial(const D3DMATERIAL* desc) {
    // The material is copied by value. Draws read it through the material handle each time, so a
    // change shows on the next draw.
    if (!desc) return E_INVALIDARG;
    desc_ = *desc;
    return S_OK;
}

HRESULT GfxMaterial::GetMaterial(D3DMATERIAL* desc) const {
    if (!desc) return E_INVALIDARG;
    *desc = desc_;
    return S_OK;
}

// Handles are 1-based positions in the device's material list. A zero handle is still written out,
// but the call returns E_FAIL.
HRESULT GfxMaterial::GetHandle(GfxDevice*, D3DMATERIALHANDLE* handle) const {
    if (!handle) return E_INVALIDARG;
    *handle = handle_;
    return handle_ ? S_OK : E_FAIL;
}

void GfxMaterial::Release() {
    if (device_) {
        auto& v = device_->materials_;
        // The slot is set to null rather than erased, so the handles of later materials, which are
        // list positions, keep naming the right entries.
        if (handle_ >= 1 && handle_ <= v.size()) v[handle_ - 1] = nullptr;
        // If the released material was current, draws fall back to an all-zero material.
        if (device_->materialHandle_ == handle_) device_->materialHandle_ = 0;
    }
    delete this;
}

HRESULT GfxLight::SetLight(const D3DLIGHT* desc) {
    if (!desc) return E_INVALIDARG;
    desc_ = *desc;
    return S_OK;
}

HRESULT GfxLight::GetLight(D3DLIGHT* desc) const {
    if (!desc) return E_INVALIDARG;
    *desc = desc_;
    return S_OK;
}

void GfxLight::Release() {
    if (device_) {
        auto& v = device_->lights_;
        // Removing the light shrinks the active list, so each later light moves down one GL light
        // slot at the next draw.
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    delete this;
}

HRESULT GfxViewport::AddLight(GfxLight* light) {
    if (!light || !device_) return E_INVALIDARG;
    auto& v = device_->lights_;
    // All viewports share one device-wide list, kept in the order lights were added. Adding a
    // light twice keeps a single entry. Only the first eight lights reach GL, and only the first
    // is traced.
    if (std::find(v.begin(), v.end(), light) == v.end()) v.push_back(light);
    light->added_ = true;
    return S_OK;
}

HRESULT GfxViewport::DeleteLight(GfxLight* light) {
    if (!light || !device_) return E_INVALIDARG;
    auto& v = device_->lights_;
    // Deleting a light that is not in the list only clears its flag.
    v.erase(std::remove(v.begin(), v.end(), light), v.end());
    light->added_ = false;
    return S_OK;
}

// Clears each rectangle on its own through the scissor test. Rectangles are in back-buffer pixels
// with y pointing down, are clamped to the buffer, and are skipped when empty. For example, on a
// 640x480 buffer, x 0..640 and y 400..480 become scissor (0, 0, 640, 80). With a count of 0
// nothing is cleared.
HRESULT GfxViewport::Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR colour, float z,
                           uint32_t) {
    if (!device_) return E_FAIL;
    if (count && !rects) return E_INVALIDARG;
    if (g_traceOn) {
        GfxTraceEntry e;
        e.kind = GfxTraceKind::Clear;
        e.clearFlags = flags;
        e.colour = colour;
        g_trace.push_back(e);
    }
    // The trace entry is recorded before this check, so a device with no context still records its
    // clears.
    if (!device_->gl_) return S_OK;
    const int w = device_->width_, h = device_->height_;
    glEnable(GL_SCISSOR_TEST);
    glClearColor(((colour >> 16) & 255) / 255.0f, ((colour >> 8) & 255) / 255.0f, (colour & 255) / 255.0f,
                 ((colour >> 24) & 255) / 255.0f);
    glClearDepth(z);
    // glClear touches depth only while depth writes are on; the shadow is updated so the next draw
    // restores its own mask.
    glDepthMask(GL_TRUE);
    device_->impl_->shadow.zWrite = true;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GLbitfield bits = 0;
    if (flags & D3DCLEAR_TARGET) bits |= GL_COLOR_BUFFER_BIT;
    if (flags & D3DCLEAR_ZBUFFER) bits |= GL_DEPTH_BUFFER_BIT;
    for (uint32_t i = 0; i < count; ++i) {
        int x1 = std::clamp(rects[i].x1, 0, w), x2 = std::clamp(rects[i].x2, 0, w);
        int y1 = std::clamp(rects[i].y1, 0, h), y2 = std::clamp(rects[i].y2, 0, h);
        if (x2 <= x1 || y2 <= y1) continue;
        glScissor(x1, h - y2, x2 - x1, y2 - y1);  // GL rows count from the bottom
        if (bits) glClear(bits);
    }
    // Scissor is left off, which matches the fixed state that every draw assumes.
    glDisable(GL_SCISSOR_TEST);
    return S_OK;
}

void GfxViewport::Release() {
    if (device_) {
        auto& v = device_->viewports_;
        // Removing the viewport does not remove any lights, because lights belong to the device's
        // shared list.
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    delete this;
}

int GfxTexture::Width(int level) const {
    // An out-of-range level reads as 0 instead of failing.
    return level >= 0 && level < LevelCount() ? levels_[static_cast<size_t>(level)].width : 0;
}
int GfxTexture::Height(int level) const {
    return level >= 0 && level < LevelCount() ? levels_[static_cast<size_t>(level)].height : 0;
}

void GfxTexture::Release() {
    if (device_) {
        auto& v = device_->textures_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        // The device keeps a raw pointer to its current texture, so that pointer is cleared before
        // the object is deleted.
        if (device_->texture_ == this) device_->texture_ = nullptr;
        // The name is deleted only while a context is bound and only if it was made under the
        // current generation. A name from an older generation is just forgotten.
        if (device_->gl_ && glName_ && glGeneration_ == g_glGeneration) {
            glDeleteTextures(1, &glName_);
            // GL unbinds a deleted texture, and may give its name to the next one made.
            auto& sh = device_->impl_->shadow;
            if (sh.textureName == glName_) sh.textureName = ~0u;
        }
    }
    delete this;
}

// ---- Device -------------------------------------------------------------------------------

GfxDevice::GfxDevice(int backBufferWidth, int backBufferHeight)
    : width_(backBufferWidth), height_(backBufferHeight) {
    world_ = view_ = projection_ = Identity();
    // The table holds 32 entries, indexed directly by render-state value. Every state not set
    // below starts at 0, so blending and dithering start off.
    std::fill(std::begin(renderState_), std::end(renderState_), 0u);
    // Depth test and depth writes start on, blending factors start as ONE and ZERO,
    // counter-clockwise faces are culled, and specular starts on.
    renderState_[D3DRENDERSTATE_ZENABLE] = 1;
    renderState_[D3DRENDERSTATE_ZWRITEENABLE] = 1;
    renderState_[D3DRENDERSTATE_SRCBLEND] = D3DBLEND_ONE;
    renderState_[D3DRENDERSTATE_DESTBLEND] = D3DBLEND_ZERO;
    renderState_[D3DRENDERSTATE_CULLMODE] = D3DCULL_CCW;
    renderState_[D3DRENDERSTATE_SPECULARENABLE] = 1;
    impl_ = new Impl;
}

GfxDevice::~GfxDevice() {
    // GL objects are freed while impl_ and its buffer maps still exist, because UnbindGL reads
    // them.
    UnbindGL();
    // Objects the game still holds outlive the device: they are detached, never freed here, so a
    // late Release is harmless.
    for (auto* m : materials_)
        if (m) m->device_ = nullptr;
    // Only lights that were added to a viewport are in lights_, so a light that was created but
    // never added keeps its device pointer.
    for (auto* l : lights_) l->device_ = nullptr;
    for (auto* v : viewports_) v->device_ = nullptr;
    for (auto* t : textures_) t->device_ = nullptr;
    delete impl_;
}

// Matrices are only stored here. ApplyState compares them byte by byte with the shadow at the next
// draw.
HRESULT GfxDevice::SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX* m) {
    if (!m) return E_INVALIDARG;
    switch (type) {
        case D3DTRANSFORMSTATE_WORLD: world_ = *m; return S_OK;
        case D3DTRANSFORMSTATE_VIEW: view_ = *m; return S_OK;
        case D3DTRANSFORMSTATE_PROJECTION: projection_ = *m; return S_OK;
    }
    return E_INVALIDARG;
}

HRESULT GfxDevice::GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* m) const {
    if (!m) return E_INVALIDARG;
    switch (type) {
        case D3DTRANSFORMSTATE_WORLD: *m = world_; return S_OK;
        case D3DTRANSFORMSTATE_VIEW: *m = view_; return S_OK;
        case D3DTRANSFORMSTATE_PROJECTION: *m = projection_; return S_OK;
    }
    return E_INVALIDARG;
}

HRESULT GfxDevice::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) {
    // Values of 32 and above are refused. Any accepted value is stored, even for states the device
    // never reads.
    if (static_cast<uint32_t>(state) >= 32) return E_INVALIDARG;
    renderState_[state] = value;
    return S_OK;
}

uint32_t GfxDevice::GetRenderState(D3DRENDERSTATETYPE state) const {
    return static_cast<uint32_t>(state) < 32 ? renderState_[state] : 0;
}

HRESULT GfxDevice::SetLightState(D3DLIGHTSTATETYPE state, uint32_t value) {
    switch (state) {
        // The value is a handle from CreateMaterial, resolved at every draw. An unknown or
        // released handle draws with an all-zero material.
        case D3DLIGHTSTATE_MATERIAL: materialHandle_ = value; return S_OK;
        case D3DLIGHTSTATE_AMBIENT: ambient_ = value; return S_OK;
    }
    return E_INVALIDARG;
}

HRESULT GfxDevice::SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state, uint32_t value) {
    if (stage != 0) return E_INVALIDARG;  // the game uses stage 0 only
    switch (state) {
        case D3DTSS_MAGFILTER: magFilter_ = value; return S_OK;
        case D3DTSS_MINFILTER: minFilter_ = value; return S_OK;
        case D3DTSS_MIPFILTER: mipFilter_ = value; return S_OK;
        case D3DTSS_ADDRESS: return S_OK;  // wrap is the only addressing the game uses
    }
    return E_INVALIDARG;
}

uint32_t GfxDevice::GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state) const {
    if (stage != 0) return 0;
    switch (state) {
        case D3DTSS_MAGFILTER: return magFilter_;
        case D3DTSS_MINFILTER: return minFilter_;
        case D3DTSS_MIPFILTER: return mipFilter_;
        case D3DTSS_ADDRESS: return 1;
    }
    return 0;
}

// The device keeps the pointer without owning it; GfxTexture::Release clears it when that texture
// is the current one.
HRESULT GfxDevice::SetTexture(uint32_t stage, GfxTexture* texture) {
    if (stage != 0) return E_INVALIDARG;
    texture_ = texture;
    return S_OK;
}

GfxTexture* GfxDevice::GetTexture(uint32_t stage) const { return stage == 0 ? texture_ : nullptr; }

HRESULT GfxDevice::BeginScene() {
    // Draws do not check this flag, so drawing outside a scene is not refused.
    inScene_ = true;
    if (g_traceOn) {
        GfxTraceEntry e;
        e.kind = GfxTraceKind::BeginScene;
        g_trace.push_back(e);
    }
    return S_OK;
}

HRESULT GfxDevice::EndScene() {
    inScene_ = false;
    if (g_traceOn) {
        GfxTraceEntry e;
        e.kind = GfxTraceKind::EndScene;
        g_trace.push_back(e);
    }
    return S_OK;
}

HRESULT GfxDevice::CreateMaterial(GfxMaterial** out) {
    if (!out) return E_INVALIDARG;
    auto* m = new GfxMaterial;
    m->device_ = this;
    materials_.push_back(m);
    // The handle is the material's 1-based position in materials_; for example, the third material
    // created gets handle 3. Released slots are never reused, so a handle is never given to two
    // materials of one device.
    m->handle_ = static_cast<D3DMATERIALHANDLE>(materials_.size());
    *out = m;
    return S_OK;
}

// The light is neither tracked nor active until a viewport adds it.
HRESULT GfxDevice::CreateLight(GfxLight** out) {
    if (!out) return E_INVALIDARG;
    auto* l = new GfxLight;
    l->device_ = this;
    *out = l;
    return S_OK;
}

HRESULT GfxDevice::CreateViewport(GfxViewport** out) {
    if (!out) return E_INVALIDARG;
    auto* v = new GfxViewport;
    v->device_ = this;
    // The viewport covers the whole back buffer; BindGL resets every viewport to the new size.
    v->rect_ = {0, 0, width_, height_};
    viewports_.push_back(v);
    *out = v;
    return S_OK;
}

// Builds a mip chain in which level i is level 0's size halved i times, and never smaller than 1.
// Each picture is cropped or padded to its level's size. For example, a 64x16 base gives 64x16,
// 32x8, 16x4, 8x2, 4x1, 2x1 and 1x1. Pictures after the 1x1 level are ignored.
HRESULT GfxDevice::CreateTexture(const Image* levels, int count, GfxTexture** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    // *out is cleared first, so a refused call never leaves an earlier pointer in it.
    if (!levels || count < 1 || levels[0].width < 1 || levels[0].height < 1) return E_INVALIDARG;
    auto* t = new GfxTexture;
    t->device_ = this;
    const int w0 = levels[0].width, h0 = levels[0].height;
    for (int i = 0; i < count; ++i) {
        const int w = std::max(1, w0 >> i), h = std::max(1, h0 >> i);
        const Image& src = levels[i];
        const bool usable = src.width > 0 && src.height > 0 &&
                            src.rgb.size() >= static_cast<size_t>(src.width) * static_cast<size_t>(src.height) * 3;
        if (!usable) break;  // an empty or short picture ends the chain
        Image lv;
        lv.width = w;
        lv.height = h;
        lv.rgb.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
        // Crop what is too large; pad what is too small by repeating the last column and row.
        for (int y = 0; y < h; ++y) {
            // Source coordinates are clamped to the last row and column. A source 3 pixels wide
            // copied into a level 4 wide repeats column 2 at x = 3.
            const int sy = std::min(y, src.height - 1);
            for (int x = 0; x < w; ++x) {
                const int sx = std::min(x, src.width - 1);
                std::memcpy(&lv.rgb[(static_cast<size_t>(y) * w + x) * 3],
                            &src.rgb[(static_cast<size_t>(sy) * src.width + sx) * 3], 3);
            }
        }
        t->levels_.push_back(std::move(lv));
        if (w == 1 && h == 1) break;  // the full chain ends here
    }
    // The GL texture is made later, at the first draw that uses this texture.
    textures_.push_back(t);
    *out = t;
    return S_OK;
}

const D3DMATERIAL* GfxDevice::CurrentMaterial() const {
    // Handle 0, a handle past the list, and a released slot all give null.
    if (materialHandle_ >= 1 && materialHandle_ <= materials_.size()) {
        const GfxMaterial* m = materials_[materialHandle_ - 1];
        if (m) return &m->desc_;
    }
    return nullptr;
}

// Records a snapshot of the state a draw would use. Arrays in static storage are recorded by
// pointer only, because they never change. Other arrays are copied, because the caller may reuse
// that memory after the draw returns.
void GfxDevice::TraceDraw(D3DPRIMITIVETYPE type, bool indexed, const D3DVERTEX* v, uint32_t vc,
                          const uint16_t* idx, uint32_t ic) {
    GfxTraceEntry e;
    e.kind = GfxTraceKind::Draw;
    e.primitive = type;
    e.indexed = indexed;
    e.vertices = v;
    e.vertexCount = vc;
    e.indices = idx;
    e.indexCount = ic;
    e.world = world_;
    e.view = view_;
    e.projection = projection_;
    if (const D3DMATERIAL* m = CurrentMaterial()) e.material = *m;
    e.texture = texture_;
    e.mipFilter = mipFilter_;
    e.alphaBlend = renderState_[D3DRENDERSTATE_ALPHABLENDENABLE] != 0;
    e.zEnable = renderState_[D3DRENDERSTATE_ZENABLE] != 0;
    // Only the first light is recorded.
    if (!lights_.empty()) e.light = lights_.front()->desc_;
    e.ambient = ambient_;
    e.cullMode = renderState_[D3DRENDERSTATE_CULLMODE];
    e.srcBlend = renderState_[D3DRENDERSTATE_SRCBLEND];
    e.destBlend = renderState_[D3DRENDERSTATE_DESTBLEND];
    e.zWrite = renderState_[D3DRENDERSTATE_ZWRITEENABLE] != 0;
    e.specular = renderState_[D3DRENDERSTATE_SPECULARENABLE] != 0;
    e.dither = renderState_[D3DRENDERSTATE_DITHERENABLE] != 0;
    e.minFilter = minFilter_;
    e.magFilter = magFilter_;
    if (!InStaticStorage(v)) e.vertexCopy.assign(v, v + vc);
    if (indexed && !InStaticStorage(idx)) e.indexCopy.assign(idx, idx + ic);
    g_trace.push_back(std::move(e));
}

namespace {

// The comparison is byte by byte, so -0.0 against 0.0, or a NaN against itself, counts as a
// difference; that costs only an extra send.
bool Differs(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) != 0; }

}  // namespace

// Only marks the shadow as stale; the next ApplyState pays the cost by sending the whole state.
void GfxDevice::InvalidateState() { impl_->shadow.valid = false; }

// Brings GL to the device's recorded state before a draw. vertexBuffer is the buffer that vertices
// come from, or 0 for client memory. clientVertices is the base address for the array pointers,
// with null meaning offset 0 in the buffer. On return the modelview holds view times world.
void GfxDevice::ApplyState(unsigned vertexBuffer, const D3DVERTEX* clientVertices) {
    Impl::Shadow& sh = impl_->shadow;
    const bool all = !sh.valid;
    if (all) {
        Gfx_GlFixedState();
        // After an invalidate, the bindings are unknown. ~0u never equals a real binding, so each
        // one is bound again.
        sh.textureName = sh.arrayBuffer = sh.elementBuffer = ~0u;
        sh.srcBlend = sh.destBlend = 0;  // no D3DBLEND is 0: the next blended draw sends its pair
    }

    // Projection: the left-handed 0..1 depth of the game's matrices becomes GL's -1..1
    // (z' = 2z - w), applied after the game's projection.
    if (all || Differs(&sh.projection, &projection_, sizeof projection_)) {
        Gfx_GlProjection(projection_);
        sh.projection = projection_;
    }

    // Lights are given in world space: they are placed under the view alone, then the world is
    // added. Their colours and attenuation go only when they change.
    const bool specular = renderState_[D3DRENDERSTATE_SPECULARENABLE] != 0;
    // GL guarantees at least eight lights, so lights after the eighth in lights_ are ignored.
    const int lightCount = std::min<int>(static_cast<int>(lights_.size()), 8);
    if (all || ambient_ != sh.ambient) {
        const float amb[4] = {((ambient_ >> 16) & 255) / 255.0f, ((ambient_ >> 8) & 255) / 255.0f,
                              (ambient_ & 255) / 255.0f, 1.0f};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, amb);
        sh.ambient = ambient_;
    }
    // A change in the active count forces every light to be placed again, so a newly enabled slot
    // gets its position.
    bool placeLights = all || lightCount != sh.lightCount;
    for (int i = 0; i < 8; ++i) {
        const GLenum id = GL_LIGHT0 + i;
        if (i >= lightCount) {
            // A slot above the new count is switched off only if it was on. For example, going
            // from 3 lights to 1 disables GL_LIGHT1 and GL_LIGHT2.
            if (all || i < sh.lightCount) glDisable(id);
            continue;
        }
        const D3DLIGHT& L = lights_[static_cast<size_t>(i)]->desc_;
        const bool fresh = all || i >= sh.lightCount;
        if (fresh) glEnable(id);
        // A light's colours are sent again when it is newly enabled, when the specular switch
        // flips (its specular colour depends on the switch), or when its description changes.
        if (fresh || specular != sh.specular || Differs(&L, &sh.lights[i], sizeof L)) {
            Gfx_GlLight(id, L, specular);
            placeLights = true;
            sh.lights[i] = L;
        }
    }
    sh.lightCount = lightCount;
    const bool viewChanged = all || Differs(&sh.view, &view_, sizeof view_);
    // Lights are placed with only the view loaded, and then the world is multiplied in for the
    // geometry. A change to the world alone reloads the matrices but does not place the lights
    // again.
    if (viewChanged || placeLights || Differs(&sh.world, &world_, sizeof world_)) {
        glLoadMatrixf(&view_._11);
        if (viewChanged || placeLights)
            for (int i = 0; i < lightCount; ++i) Gfx_GlLightPlace(GL_LIGHT0 + i, lights_[static_cast<size_t>(i)]->desc_);
        glMultMatrixf(&world_._11);
        sh.view = view_;
        sh.world = world_;
    }

    D3DMATERIAL m{};
    if (const D3DMATERIAL* cm = CurrentMaterial()) m = *cm;
    // With specular off, the material's specular colour is also black, so no highlight can appear.
    if (!specular) m.specular = D3DCOLORVALUE{0, 0, 0, 1};
    D3DMATERIAL& sm = sh.material;
    if (all || Differs(&m.emissive, &sm.emissive, sizeof m.emissive)) Gfx_GlMaterialColour(GL_EMISSION, m.emissive);
    if (all || Differs(&m.ambient, &sm.ambient, sizeof m.ambient)) Gfx_GlMaterialColour(GL_AMBIENT, m.ambient);
    if (all || Differs(&m.diffuse, &sm.diffuse, sizeof m.diffuse)) Gfx_GlMaterialColour(GL_DIFFUSE, m.diffuse);  // its alpha is the drawn alpha
    if (all || Differs(&m.specular, &sm.specular, sizeof m.specular)) Gfx_GlMaterialColour(GL_SPECULAR, m.specular);
    if (all || Differs(&m.power, &sm.power, sizeof m.power))
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(m.power, 0.0f, 128.0f));
    // The whole material is stored, even the parts that were not sent, so the next comparison is
    // against exactly what GL holds.
    sm = m;
    sh.specular = specular;

    const uint32_t cull = renderState_[D3DRENDERSTATE_CULLMODE];
    if (all || cull != sh.cullMode) {
        switch (cull) {
            case D3DCULL_NONE: glDisable(GL_CULL_FACE); break;
            // Clockwise triangles are the back faces and are culled.
            case D3DCULL_CW:
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
                glFrontFace(GL_CCW);
                break;
            // The default branch covers D3DCULL_CCW and any unrecognised value.
            default:  // counter-clockwise on screen is the back
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
                glFrontFace(GL_CW);
                break;
        }
        sh.cullMode = cull;
    }
    const bool zEnable = renderState_[D3DRENDERSTATE_ZENABLE] != 0;
    if (all || zEnable != sh.zEnable) {
        if (zEnable) {
            glEnable(GL_DEPTH_TEST);
            // With less-or-equal, a surface drawn again at the same depth still passes.
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        sh.zEnable = zEnable;
    }
    const bool zWrite = renderState_[D3DRENDERSTATE_ZWRITEENABLE] != 0;
    if (all || zWrite != sh.zWrite) {
        glDepthMask(zWrite ? GL_TRUE : GL_FALSE);
        sh.zWrite = zWrite;
    }
    const bool blend = renderState_[D3DRENDERSTATE_ALPHABLENDENABLE] != 0;
    const uint32_t src = renderState_[D3DRENDERSTATE_SRCBLEND], dest = renderState_[D3DRENDERSTATE_DESTBLEND];
    if (all || blend != sh.blend) {
        if (blend)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        sh.blend = blend;
    }
    // The factors are sent only while blending is on. While it is off the shadow keeps the old
    // pair, so a later enable sends factors only if they differ from what GL last received.
    if (blend && (all || src != sh.srcBlend || dest != sh.destBlend)) {
        glBlendFunc(Gfx_GlBlendFactor(src), Gfx_GlBlendFactor(dest));
        sh.srcBlend = src;
        sh.destBlend = dest;
    }
    const bool dither = renderState_[D3DRENDERSTATE_DITHERENABLE] != 0;
    if (all || dither != sh.dither) {
        if (dither)
            glEnable(GL_DITHER);
        else
            glDisable(GL_DITHER);
        sh.dither = dither;
    }

    GfxTexture* t = texture_;
    if (t) {
        // A texture with no name, or with a name from an older context, is created and uploaded
        // here. Its filter record is reset, so the new object is sent its filters.
        if (!t->glName_ || t->glGeneration_ != g_glGeneration) {
            glGenTextures(1, &t->glName_);
            t->glGeneration_ = g_glGeneration;
            t->glMinFilter_ = t->glMagFilter_ = 0;
            glBindTexture(GL_TEXTURE_2D, t->glName_);
            // The binding made for the upload is recorded, so the check below does not bind the
            // texture again.
            sh.textureName = t->glName_;
            Gfx_GlTextureLevels(*t);
        }
        if (all || !sh.textureOn) {
            glEnable(GL_TEXTURE_2D);
            sh.textureOn = true;
        }
        if (sh.textureName != t->glName_) {
            glBindTexture(GL_TEXTURE_2D, t->glName_);
            sh.textureName = t->glName_;
        }
        // The filters belong to the texture object: sent when they differ from its own.
        const GLenum minf = Gfx_GlMinFilter(minFilter_, mipFilter_), magf = Gfx_GlMagFilter(magFilter_);
        // The filters are compared with what this texture object last received rather than with
        // the shadow, because GL keeps filters per texture object.
        if (t->glMinFilter_ != minf) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minf));
            t->glMinFilter_ = minf;
        }
        if (t->glMagFilter_ != magf) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magf));
            t->glMagFilter_ = magf;
        }
    } else if (all || sh.textureOn) {
        glDisable(GL_TEXTURE_2D);
        sh.textureOn = false;
    }

    // Vertex arrays: static meshes from their buffer object, anything else from client memory.
    if (sh.arrayBuffer != vertexBuffer) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        sh.arrayBuffer = vertexBuffer;
        sh.arrays = reinterpret_cast<const void*>(1);  // the pointers must be given again
    }
    if (sh.arrays != clientVertices) {
        const char* base = reinterpret_cast<const char*>(clientVertices);
        // The normal starts 12 bytes into each vertex and the texture coordinates 24 bytes in,
        // after three floats of position and three of normal. Every array steps by
        // sizeof(D3DVERTEX).
        glVertexPointer(3, GL_FLOAT, sizeof(D3DVERTEX), base);
        glNormalPointer(GL_FLOAT, sizeof(D3DVERTEX), base + 12);
        glTexCoordPointer(2, GL_FLOAT, sizeof(D3DVERTEX), base + 24);
        sh.arrays = clientVertices;
    }
    // The shadow becomes valid only here, after every piece of state has been sent.
    sh.valid = true;
}

namespace {

// Returns the buffer object holding bytes at p (uploading it on first use), or 0 to use client
// memory. Only arrays in static storage are kept: they never change after start-up.
// bound is the device's shadow of the target's binding: an upload changes the binding, so the
// draw binds again (and, for vertices, gives its pointers again).
GLuint StaticBuffer(std::unordered_map<const void*, GfxDevice::Impl::Buffer>& cache, GLenum target,
                    GLuint& bound, const void* p, size_t bytes, uint32_t maxIndex = 0) {
    if (!InStaticStorage(p)) return 0;
    auto& b = cache[p];
    if (!b.name) glGenBuffers(1, &b.name);
    // The array is uploaded again when a draw needs more bytes than were stored; for example, a
    // static array first drawn with 10 vertices and later with 20.
    if (b.bytes < bytes) {
        glBindBuffer(target, b.name);
        // The upload changed the binding without the shadow knowing, so the binding is marked
        // unknown and the draw binds its own buffer again.
        bound = ~0u;
        glBufferData(target, static_cast<GLsizeiptr>(bytes), p, GL_STATIC_DRAW);
        b.bytes = bytes;
        b.maxIndex = maxIndex;
    }
    return b.name;
}

// Returns the largest of the first n indices, or 0 when n is 0.
uint32_t MaxIndex(const uint16_t* idx, uint32_t n) {
    uint32_t m = 0;
    for (uint32_t i = 0; i < n; ++i) m = std::max<uint32_t>(m, idx[i]);
    return m;
}

}  // namespace

HRESULT GfxDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, uint32_t fvf, const D3DVERTEX* vertices,
                                        uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount,
                                        uint32_t) {
    // Null arrays, any vertex format other than D3DFVF_VERTEX, and point lists are refused.
    if (!vertices || !indices || fvf != D3DFVF_VERTEX) return E_INVALIDARG;
    if (type == D3DPT_POINTLIST) return E_INVALIDARG;
    // An index past the vertex count would read beyond the array: refuse the draw.
    uint32_t maxIndex;
    auto cached = impl_->indexBuffers.find(indices);
    // A static index array that was already uploaded with at least this many indices reuses its
    // stored maximum instead of scanning the indices on every draw.
    if (gl_ && cached != impl_->indexBuffers.end() && cached->second.bytes >= indexCount * 2u && InStaticStorage(indices))
        maxIndex = cached->second.maxIndex;
    else
        maxIndex = MaxIndex(indices, indexCount);
    // For example, with 4 vertices any index of 4 or more refuses the draw.
    if (indexCount && maxIndex >= vertexCount) return E_INVALIDARG;
    if (g_traceOn) TraceDraw(type, true, vertices, vertexCount, indices, indexCount);
    // Tracing comes before the context check, so a device with no context still records draws. An
    // empty index list draws nothing.
    if (!gl_ || indexCount == 0) return S_OK;

    Impl::Shadow& sh = impl_->shadow;
    GLuint vb = StaticBuffer(impl_->vertexBuffers, GL_ARRAY_BUFFER, sh.arrayBuffer, vertices,
                             vertexCount * sizeof(D3DVERTEX));
    GLuint ib = StaticBuffer(impl_->indexBuffers, GL_ELEMENT_ARRAY_BUFFER, sh.elementBuffer, indices,
                             indexCount * 2u, maxIndex);
    // ApplyState does not touch the element buffer, so it is bound afterwards. That binding also
    // recovers from any upload in StaticBuffer, which marked it unknown.
    ApplyState(vb, vb ? nullptr : vertices);
    if (sh.elementBuffer != ib) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ib);
        sh.elementBuffer = ib;
    }
    // GL is told every index lies in 0..maxIndex. With an element buffer the last argument is
    // offset 0; otherwise it is the client array.
    glDrawRangeElements(Gfx_GlPrimitive(type), 0, maxIndex, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT,
                        ib ? nullptr : indices);
    return S_OK;
}

HRESULT GfxDevice::DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t fvf, const D3DVERTEX* vertices,
                                 uint32_t vertexCount, uint32_t) {
    if (!vertices || fvf != D3DFVF_VERTEX) return E_INVALIDARG;
    if (g_traceOn) TraceDraw(type, false, vertices, vertexCount, nullptr, 0);
    // GL reads exactly vertexCount vertices, so no index check is needed; a count of 0 draws
    // nothing.
    if (!gl_ || vertexCount == 0) return S_OK;
    GLuint vb = StaticBuffer(impl_->vertexBuffers, GL_ARRAY_BUFFER, impl_->shadow.arrayBuffer, vertices,
                             vertexCount * sizeof(D3DVERTEX));
    ApplyState(vb, vb ? nullptr : vertices);
    glDrawArrays(Gfx_GlPrimitive(type), 0, static_cast<GLsizei>(vertexCount));
    return S_OK;
}

// Renders the text into a temporary texture and draws it as a quad whose top-left corner is at (x,
// y) in back-buffer pixels. colour holds red in its low byte, then green, then blue. GL is left in
// a state the shadow does not describe.
HRESULT GfxDevice::DrawText(int x, int y, const char* text, COLORREF colour) {
    if (!text) return E_INVALIDARG;
    if (g_traceOn) {
        GfxTraceEntry e;
        e.kind = GfxTraceKind::Text;
        e.x = x;
        e.y = y;
        e.text = text;
        e.colour = colour;
        g_trace.push_back(std::move(e));
    }
    // An empty string draws nothing, but it is still traced.
    if (!gl_ || !*text) return S_OK;
    TTF_Font* font = Font();
    // Returns E_FAIL when no font could be opened. After the first failure, every later call fails
    // the same way.
    if (!font) return E_FAIL;
    SDL_Color c{static_cast<Uint8>(colour & 255), static_cast<Uint8>((colour >> 8) & 255),
                static_cast<Uint8>((colour >> 16) & 255), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, c);
    if (!s) return E_FAIL;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes r, g, b, a
    SDL_FreeSurface(s);
    if (!rgba) return E_FAIL;

    GLuint tex = 0;
    glGenTextures(1, &tex);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The row length, in pixels, lets GL skip the surface's row padding; it is pitch divided by 4
    // because each pixel is four bytes. It is reset after the upload so other uploads are not
    // affected.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);

    // Pixel coordinates of the back buffer, y down.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The top edge is 0 and the bottom is height_, so y grows downward as in the caller's
    // coordinates.
    glOrtho(0, width_, height_, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    const float x0 = static_cast<float>(x), y0 = static_cast<float>(y);
    const float x1 = x0 + static_cast<float>(rgba->w), y1 = y0 + static_cast<float>(rgba->h);
    glBegin(GL_QUADS);
    // Texture row 0 is the surface's top row, so t = 0 along the top edge keeps the text upright.
    glTexCoord2f(0, 0); glVertex2f(x0, y0);
    glTexCoord2f(1, 0); glVertex2f(x1, y0);
    glTexCoord2f(1, 1); glVertex2f(x1, y1);
    glTexCoord2f(0, 1); glVertex2f(x0, y1);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &tex);
    SDL_FreeSurface(rgba);
    // Because the shadow is invalidated, the next draw also resends Gfx_GlFixedState, which
    // restores GL_MODULATE.
    InvalidateState();  // matrices, lighting, depth, culling, blending and texture all changed
    return S_OK;
}

// Reads the whole back buffer into an image with rows from top to bottom. Returns false without
// touching out when no context is bound. For example, at height 480 GL row 479 becomes image row
// 0.
bool GfxDevice::ReadBack(Image& out) {
    if (!gl_) return false;
    out.width = width_;
    out.height = height_;
    out.rgb.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3, 0);
    std::vector<uint8_t> rows(out.rgb.size());
    // Packed rows of width times 3 bytes, matching the Image layout.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    const size_t stride = static_cast<size_t>(width_) * 3;
    for (int y = 0; y < height_; ++y)  // GL rows count from the bottom
        std::memcpy(&out.rgb[static_cast<size_t>(y) * stride], &rows[static_cast<size_t>(height_ - 1 - y) * stride],
                    stride);
    return true;
}

void GfxDevice::BindGL(int width, int height) {
    // A device that is already bound is unbound first, which deletes its buffers and textures.
    if (gl_) UnbindGL();
    width_ = width;
    height_ = height;
    gl_ = true;
    // Every texture's stored generation is now out of date, so each one is uploaded again at its
    // next use.
    impl_->generation = ++g_glGeneration;
    InvalidateState();  // a new context holds none of what was sent
    // Every viewport is reset to cover the new back buffer.
    for (auto* v : viewports_) v->rect_ = {0, 0, width_, height_};
    glViewport(0, 0, width_, height_);
}

void GfxDevice::UnbindGL() {
    if (!gl_) return;
    // Textures keep their pixel levels, so clearing their names is enough for them to be uploaded
    // again after the next BindGL.
    ForgetBuffers();
    for (auto* t : textures_) {
        // A name from an older generation was not made in the current context, so it is only
        // forgotten.
        if (t->glName_ && t->glGeneration_ == g_glGeneration) glDeleteTextures(1, &t->glName_);
        t->glName_ = 0;
    }
    InvalidateState();
    gl_ = false;
}

// Deletes every cached buffer object and empties both caches. The next draw of a static array
// uploads it again and scans its indices again.
void GfxDevice::ForgetBuffers() {
    // Deleted buffers are unbound, and their names may come back for other arrays.
    InvalidateState();
    if (gl_) {
        for (auto& [p, b] : impl_->vertexBuffers) glDeleteBuffers(1, &b.name);
        for (auto& [p, b] : impl_->indexBuffers) glDeleteBuffers(1, &b.name);
    }
    // The caches are emptied even when no context is bound, so no name can be reused in a later
    // context.
    impl_->vertexBuffers.clear();
    impl_->indexBuffers.clear();
}
