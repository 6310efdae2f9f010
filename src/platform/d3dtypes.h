// Plain data types shared by every drawing module: the 32-byte vertex of the built-in
// meshes, the row-vector 4x4 matrix, colours, the material and the point light, and the
// result codes of the start-up calls. Layouts match what the meshes and renderers assume.
#pragma once
#include <cstdint>

using HRESULT = int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

inline bool FAILED(HRESULT hr) { return hr < 0; }
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }

// Position, normal and one texture coordinate pair: 8 floats, 32 bytes.
struct D3DVERTEX {
    float x, y, z;
    float nx, ny, nz;
    float tu, tv;
};
static_assert(sizeof(D3DVERTEX) == 32, "vertex layout is 32 bytes");

struct D3DVECTOR {
    float x, y, z;
};

// Row-vector convention: a point v is transformed as v x M, translation in _41.._43.
// The 16 floats are in the order glLoadMatrixf expects for the same transform.
struct D3DMATRIX {
    float _11, _12, _13, _14;
    float _21, _22, _23, _24;
    float _31, _32, _33, _34;
    float _41, _42, _43, _44;
};
static_assert(sizeof(D3DMATRIX) == 64, "matrix is 16 floats");

struct D3DCOLORVALUE {
    float r, g, b, a;
};

struct D3DMATERIAL {
    uint32_t dwSize;
    D3DCOLORVALUE diffuse;
    D3DCOLORVALUE ambient;
    D3DCOLORVALUE specular;
    D3DCOLORVALUE emissive;
    float power;
    uint32_t hTexture;
    uint32_t dwRampSize;
};
static_assert(sizeof(D3DMATERIAL) == 80, "material description is 80 bytes");

enum D3DLIGHTTYPE : uint32_t {
    D3DLIGHT_POINT = 1,
    D3DLIGHT_SPOT = 2,
    D3DLIGHT_DIRECTIONAL = 3,
};

struct D3DLIGHT {
    uint32_t dwSize;
    D3DLIGHTTYPE dltType;
    D3DCOLORVALUE dcvColor;
    D3DVECTOR dvPosition;
    D3DVECTOR dvDirection;
    float dvRange;
    float dvFalloff;
    float dvAttenuation0;
    float dvAttenuation1;
    float dvAttenuation2;
    float dvTheta;
    float dvPhi;
};
