// Mipmapped textures: one picture file per level, named "%s%d.bmp" after the texture (BRICK0.bmp,
// BRICK1.bmp, ...), loaded into level images and made into a device texture.
#pragma once
#include "platform/d3dtypes.h"
#include "platform/files.h"
#include "platform/gfx.h"

struct MipTexture {
    Image levels[10];             // the level pictures as loaded; the first levelCount are valid
    unsigned int levelCount = 0;  // 1 to 10
    GfxTexture* texture = nullptr;  // the device texture, none until restored; renderers pass it to SetTexture

    // Loads levels 0.. until one is missing (names resolved case-insensitively). S_OK with the new
    // record in *out; E_FAIL and *out null when level 0 is missing.
    static HRESULT Load(const char* name, MipTexture** out);
    // Makes (or makes again) the device texture from the levels: S_OK, E_INVALIDARG for a null
    // record or device, E_FAIL when the device refuses.
    static HRESULT Restore(MipTexture* texture, GfxDevice* device);
    // Releases the device texture (null record ignored).
    static void ReleaseSurface(MipTexture* texture);
    // Frees the level pictures (null record ignored); the record itself stays.
    static void DeleteBitmaps(MipTexture* texture);
};

// The callers' load step: MipTexture::Load, and when it fails the "Could not load bitmap images"
// box (caption "Mipmap", exclamation icon) on the launcher window. Returns Load's result; the
// caller stops its set-up on a negative one.
HRESULT MipTexture_LoadOrWarn(const char* name, MipTexture** out, void* window);
