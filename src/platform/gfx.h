// The immediate-mode 3D device every renderer draws through, on OpenGL 2.1 (compatibility
// profile, fixed-function lighting) with the conventions the game's meshes and matrices assume:
// - matrices are row-vector D3DMATRIX (v x M, translation in _41.._43); the 16 floats are the
//   bytes glLoadMatrixf takes for the same transform;
// - view and projection are left-handed and the projection maps depth to 0..1 (converted here);
// - triangles that appear counter-clockwise on screen are culled unless the cull mode says not;
// - z-buffer on by default with less-or-equal test;
// - one material (emissive, ambient, diffuse, specular, power) persists until it is changed;
//   one point light with attenuation 1 / (a0 + a1 d + a2 d^2), positioned in world space;
// - texture stage 0 with wrap addressing, min/mag filter, mip filter none/point/linear; the
//   drawn alpha is texture alpha x material diffuse alpha; SRCALPHA/INVSRCALPHA blending.
//
// A GfxDevice that no display has bound to a GL context only records: every call is traced (when
// the trace is on) and nothing is drawn, so logic tests need no GL at all.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/d3dtypes.h"
#include "platform/files.h"  // Image: the level pictures a texture is made from

// ---- Names of the states and values the game passes -------------------------------------

enum D3DTRANSFORMSTATETYPE : uint32_t {
    D3DTRANSFORMSTATE_WORLD = 1,
    D3DTRANSFORMSTATE_VIEW = 2,
    D3DTRANSFORMSTATE_PROJECTION = 3,
};

enum D3DRENDERSTATETYPE : uint32_t {
    D3DRENDERSTATE_ZENABLE = 7,            // 0 off, 1 on (default 1)
    D3DRENDERSTATE_ZWRITEENABLE = 14,      // default 1
    D3DRENDERSTATE_SRCBLEND = 19,          // D3DBLEND, default D3DBLEND_ONE
    D3DRENDERSTATE_DESTBLEND = 20,         // D3DBLEND, default D3DBLEND_ZERO
    D3DRENDERSTATE_CULLMODE = 22,          // D3DCULL, default D3DCULL_CCW
    D3DRENDERSTATE_DITHERENABLE = 26,      // default 0
    D3DRENDERSTATE_ALPHABLENDENABLE = 27,  // default 0
    D3DRENDERSTATE_SPECULARENABLE = 29,    // default 1
};

enum D3DBLEND : uint32_t {
    D3DBLEND_ZERO = 1,
    D3DBLEND_ONE = 2,
    D3DBLEND_SRCCOLOR = 3,
    D3DBLEND_INVSRCCOLOR = 4,
    D3DBLEND_SRCALPHA = 5,
    D3DBLEND_INVSRCALPHA = 6,
    D3DBLEND_DESTALPHA = 7,
    D3DBLEND_INVDESTALPHA = 8,
    D3DBLEND_DESTCOLOR = 9,
    D3DBLEND_INVDESTCOLOR = 10,
};

enum D3DCULL : uint32_t {
    D3DCULL_NONE = 1,
    D3DCULL_CW = 2,   // clockwise on screen is culled
    D3DCULL_CCW = 3,  // counter-clockwise on screen is culled (the default)
};

enum D3DTEXTURESTAGESTATETYPE : uint32_t {
    D3DTSS_ADDRESS = 12,    // wrap only
    D3DTSS_MAGFILTER = 16,  // D3DTFG_*, default point
    D3DTSS_MINFILTER = 17,  // D3DTFN_*, default point
    D3DTSS_MIPFILTER = 18,  // D3DTFP_*, default none
};

enum D3DTEXTUREMAGFILTER : uint32_t { D3DTFG_POINT = 1, D3DTFG_LINEAR = 2 };
enum D3DTEXTUREMINFILTER : uint32_t { D3DTFN_POINT = 1, D3DTFN_LINEAR = 2 };
enum D3DTEXTUREMIPFILTER : uint32_t { D3DTFP_NONE = 1, D3DTFP_POINT = 2, D3DTFP_LINEAR = 3 };

enum D3DPRIMITIVETYPE : uint32_t {
    D3DPT_POINTLIST = 1,
    D3DPT_LINELIST = 2,
    D3DPT_LINESTRIP = 3,
    D3DPT_TRIANGLELIST = 4,
    D3DPT_TRIANGLESTRIP = 5,
    D3DPT_TRIANGLEFAN = 6,
};

// The only vertex format: position, normal, one texture coordinate pair (D3DVERTEX).
constexpr uint32_t D3DFVF_VERTEX = 0x112;

enum D3DLIGHTSTATETYPE : uint32_t {
    D3DLIGHTSTATE_MATERIAL = 1,  // the handle of the material that lights the next draws
    D3DLIGHTSTATE_AMBIENT = 2,   // D3DCOLOR of the ambient light, default 0
};

// Clear flags.
constexpr uint32_t D3DCLEAR_TARGET = 1;
constexpr uint32_t D3DCLEAR_ZBUFFER = 2;
constexpr uint32_t D3DCLEAR_STENCIL = 4;

using D3DCOLOR = uint32_t;  // 0xAARRGGBB
using COLORREF = uint32_t;  // 0x00BBGGRR
using D3DMATERIALHANDLE = uint32_t;

constexpr D3DCOLOR D3DRGBA(float r, float g, float b, float a) {
    auto c = [](float v) { return static_cast<uint32_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f); };
    return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

// Rectangle in back-buffer pixels, x2/y2 exclusive.
struct D3DRECT {
    int32_t x1, y1, x2, y2;
};

class GfxDevice;

// ---- Objects the device makes ----------------------------------------------------------

// A material description with a handle; SetMaterial changes what later draws use when this
// material is the device's D3DLIGHTSTATE_MATERIAL.
class GfxMaterial {
public:
    HRESULT SetMaterial(const D3DMATERIAL* desc);
    HRESULT GetMaterial(D3DMATERIAL* desc) const;
    HRESULT GetHandle(GfxDevice* device, D3DMATERIALHANDLE* handle) const;
    void Release();  // deletes the material; its handle then lights nothing

    const D3DMATERIAL& Desc() const { return desc_; }

private:
    friend class GfxDevice;
    GfxMaterial() = default;
    D3DMATERIAL desc_{};
    D3DMATERIALHANDLE handle_ = 0;
    GfxDevice* device_ = nullptr;
};

// The point light. Only D3DLIGHT_POINT is drawn; the range is not enforced.
class GfxLight {
public:
    HRESULT SetLight(const D3DLIGHT* desc);
    HRESULT GetLight(D3DLIGHT* desc) const;
    void Release();  // removes it from its viewport and deletes it

    const D3DLIGHT& Desc() const { return desc_; }

private:
    friend class GfxDevice;
    friend class GfxViewport;
    GfxLight() = default;
    D3DLIGHT desc_{};
    GfxDevice* device_ = nullptr;
    bool added_ = false;
};

// A mipmapped texture made from a chain of level pictures. Level i has the size a mip chain
// gives it (level 0 halved i times, at least 1); a picture that does not have that size is
// cropped at the right and bottom, or padded by repeating its last column and row. A chain
// shorter than the full one is allowed; levels beyond the full chain are dropped.
class GfxTexture {
public:
    void Release();  // deletes the texture (and unbinds it from the device)

    int LevelCount() const { return static_cast<int>(levels_.size()); }
    int Width(int level = 0) const;
    int Height(int level = 0) const;
    // The level as stored (after cropping/padding), RGB rows top to bottom.
    const Image& Level(int level) const { return levels_.at(static_cast<size_t>(level)); }

private:
    friend class GfxDevice;
    GfxTexture() = default;
    std::vector<Image> levels_;
    GfxDevice* device_ = nullptr;
    unsigned glName_ = 0;
    unsigned glGeneration_ = 0;
    unsigned glMinFilter_ = 0, glMagFilter_ = 0;  // as last set on the GL texture (0: not yet)
};

// The viewport: the back-buffer rectangle drawn into, the lights that light it, and clearing.
class GfxViewport {
public:
    HRESULT AddLight(GfxLight* light);
    HRESULT DeleteLight(GfxLight* light);
    // Clears the rectangles (all of them clipped to the back buffer) of the colour target
    // and/or the z-buffer. colour is 0xAARRGGBB, z 0..1.
    HRESULT Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR colour = 0, float z = 1.0f,
                  uint32_t stencil = 0);
    D3DRECT Rect() const { return rect_; }
    void Release();  // deletes the viewport

private:
    friend class GfxDevice;
    GfxViewport() = default;
    GfxDevice* device_ = nullptr;
    D3DRECT rect_{};
};

// ---- The device --------------------------------------------------------------------------

class GfxDevice {
public:
    // A device with no GL context: it records and traces, draws nothing. The display binds
    // its own device to the GL context it opens; tests may make their own.
    GfxDevice(int backBufferWidth = 640, int backBufferHeight = 480);
    ~GfxDevice();
    GfxDevice(const GfxDevice&) = delete;
    GfxDevice& operator=(const GfxDevice&) = delete;

    HRESULT SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX* m);
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* m) const;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value);
    uint32_t GetRenderState(D3DRENDERSTATETYPE state) const;
    HRESULT SetLightState(D3DLIGHTSTATETYPE state, uint32_t value);
    HRESULT SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state, uint32_t value);
    uint32_t GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state) const;
    HRESULT SetTexture(uint32_t stage, GfxTexture* texture);  // null: untextured
    GfxTexture* GetTexture(uint32_t stage) const;

    HRESULT BeginScene();
    HRESULT EndScene();
    bool InScene() const { return inScene_; }

    // Vertex and index arrays in static storage (the built-in meshes) are uploaded once into a
    // buffer object keyed by their address and must not change after their first draw; any other
    // array (stack, heap) is read from memory at every draw.
    //
    // Indexed triangle list (16-bit indices). Counts past the arrays are the caller's fault as
    // on any device, but a draw whose index refers past vertexCount is refused (E_INVALIDARG).
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, uint32_t fvf, const D3DVERTEX* vertices,
                                 uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount,
                                 uint32_t flags = 0);
    // Triangle strip, triangle list or point list without indices.
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t fvf, const D3DVERTEX* vertices, uint32_t vertexCount,
                          uint32_t flags = 0);

    HRESULT CreateMaterial(GfxMaterial** out);
    HRESULT CreateLight(GfxLight** out);
    HRESULT CreateViewport(GfxViewport** out);  // covering the whole back buffer
    // A texture from levels[0..count-1]; E_INVALIDARG for no levels or an empty level 0.
    HRESULT CreateTexture(const Image* levels, int count, GfxTexture** out);

    // The one line of 2D text: DejaVu Sans at 12 pixels, top-left corner at back-buffer pixel
    // (x, y), colour as a COLORREF (0x00BBGGRR), transparent background. Drawn on top of
    // whatever the back buffer holds.
    HRESULT DrawText(int x, int y, const char* text, COLORREF colour);

    int BackBufferWidth() const { return width_; }
    int BackBufferHeight() const { return height_; }
    bool HasGL() const { return gl_; }

    // Reads the back buffer as RGB rows top to bottom; false without GL.
    bool ReadBack(Image& out);

    // ---- Used by the display that owns the device ----
    void BindGL(int width, int height);  // the GL context is current and the back buffer bound
    void UnbindGL();                      // before the GL context goes away
    void ForgetBuffers();                 // drops the buffer objects of static meshes
    // Code outside the device touched GL state (the present pass, a replay): the device forgets
    // what it believes GL holds and sends its whole state again before the next draw.
    void InvalidateState();

    struct Impl;

private:
    friend class GfxMaterial;
    friend class GfxLight;
    friend class GfxViewport;
    friend class GfxTexture;
    // Brings GL to the device's state for a draw from the vertex buffer object (0: none) or the
    // client array, sending only what differs from what was sent last.
    void ApplyState(unsigned vertexBuffer, const D3DVERTEX* clientVertices);
    void TraceDraw(D3DPRIMITIVETYPE type, bool indexed, const D3DVERTEX* v, uint32_t vc, const uint16_t* idx,
                   uint32_t ic);
    const D3DMATERIAL* CurrentMaterial() const;

    int width_, height_;
    bool gl_ = false;
    bool inScene_ = false;
    D3DMATRIX world_, view_, projection_;
    uint32_t renderState_[32];
    uint32_t ambient_ = 0;
    D3DMATERIALHANDLE materialHandle_ = 0;
    uint32_t magFilter_ = D3DTFG_POINT, minFilter_ = D3DTFN_POINT, mipFilter_ = D3DTFP_NONE;
    GfxTexture* texture_ = nullptr;
    std::vector<GfxMaterial*> materials_;  // index = handle - 1
    std::vector<GfxLight*> lights_;
    std::vector<GfxViewport*> viewports_;
    std::vector<GfxTexture*> textures_;
    Impl* impl_ = nullptr;
};

// How the device puts its state into GL, for a replay of a traced frame to send the same: the GL
// enum values (GLenum) of a blend factor and a primitive type; the fixed state every draw shares;
// a light's colours and attenuation for light `id` (GL_LIGHT0 + n), and its place under the
// modelview matrix of the moment; a material colour (GL_EMISSION, GL_AMBIENT, ...); the projection
// with the game's 0..1 depth made GL's -1..1 (the matrix mode is left at GL_MODELVIEW); the GL
// minification filter of a D3DTFN_* and D3DTFP_* pair and the magnification filter of a
// D3DTFG_*; a texture's levels loaded into the bound GL texture, with its level range and
// repeating wrap.
unsigned Gfx_GlBlendFactor(uint32_t d3dBlend);
unsigned Gfx_GlPrimitive(D3DPRIMITIVETYPE type);
unsigned Gfx_GlMinFilter(uint32_t minFilter, uint32_t mipFilter);
unsigned Gfx_GlMagFilter(uint32_t magFilter);
void Gfx_GlTextureLevels(const GfxTexture& texture);
void Gfx_GlFixedState();
void Gfx_GlLight(unsigned id, const D3DLIGHT& light, bool specular);
void Gfx_GlLightPlace(unsigned id, const D3DLIGHT& light);
void Gfx_GlMaterialColour(unsigned what, const D3DCOLORVALUE& colour);
void Gfx_GlProjection(const D3DMATRIX& projection);

// ---- Frame trace (test seam) ----------------------------------------------------------------

enum class GfxTraceKind { Draw, Text, Clear, BeginScene, EndScene };

struct GfxTraceEntry {
    GfxTraceKind kind = GfxTraceKind::Draw;
    // Draw
    D3DPRIMITIVETYPE primitive = D3DPT_TRIANGLELIST;
    bool indexed = false;
    const D3DVERTEX* vertices = nullptr;
    uint32_t vertexCount = 0;
    const uint16_t* indices = nullptr;
    uint32_t indexCount = 0;
    D3DMATRIX world{}, view{}, projection{};
    D3DMATERIAL material{};  // the bound material's description at the draw (zero when none)
    const GfxTexture* texture = nullptr;
    uint32_t mipFilter = 0;
    bool alphaBlend = false;
    bool zEnable = true;
    D3DLIGHT light{};  // the first light added to a viewport (zero when none)
    uint32_t ambient = 0;  // D3DLIGHTSTATE_AMBIENT
    uint32_t cullMode = D3DCULL_CCW, srcBlend = D3DBLEND_ONE, destBlend = D3DBLEND_ZERO;
    bool zWrite = true, specular = true, dither = false;
    uint32_t minFilter = 0, magFilter = 0;
    // Copies of arrays that do not lie in static storage (filled per frame, overwritten later).
    std::vector<D3DVERTEX> vertexCopy;
    std::vector<uint16_t> indexCopy;
    // Text
    int x = 0, y = 0;
    std::string text;
    COLORREF colour = 0;
    // Clear
    uint32_t clearFlags = 0;
};

void Gfx_TraceEnable(bool on);  // also clears the trace
bool Gfx_TraceEnabled();
const std::vector<GfxTraceEntry>& Gfx_Trace();
void Gfx_TraceClear();
