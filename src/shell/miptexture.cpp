/*
 * Loads a mipmapped texture from numbered bitmap files into level images and makes a device
 * texture from them. The images and the device texture are kept apart: ReleaseSurface drops only
 * the device side, so Restore can rebuild it from the images still held. DeleteBitmaps frees the
 * images while keeping the record.
 */
#include "shell/miptexture.h"

#include <cstdio>
#include <new>

#include "platform/launcher.h"

HRESULT MipTexture::Load(const char* name, MipTexture** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (!name) return E_FAIL;
    auto* t = new (std::nothrow) MipTexture;
    if (!t) return E_OUTOFMEMORY;
    // Loading stops at the first missing level. With levels 0 to 3 present, levelCount is 4.
    for (unsigned i = 0; i < 10; ++i) {
        char file[512];
        std::snprintf(file, sizeof file, "%s%u.bmp", name, i);
        if (!Files_LoadBmp(file, t->levels[i])) {  // resolves the name case-insensitively
            if (i == 0) {
                delete t;
                return E_FAIL;
            }
            t->levelCount = i;
            *out = t;
            return S_OK;
        }
    }
    t->levelCount = 10;
    *out = t;
    return S_OK;
}

HRESULT MipTexture::Restore(MipTexture* t, GfxDevice* device) {
    if (!t || !device) return E_INVALIDARG;
    // Any earlier device texture is released first, so calling Restore again does not keep the old
    // one.
    ReleaseSurface(t);
    if (t->levelCount < 1) return E_FAIL;
    if (FAILED(device->CreateTexture(t->levels, static_cast<int>(t->levelCount), &t->texture))) {
        t->texture = nullptr;
        return E_FAIL;
    }
    return S_OK;
}

void MipTexture::ReleaseSurface(MipTexture* t) {
    if (!t) return;
    if (t->texture) t->texture->Release();
    t->texture = nullptr;
}

void MipTexture::DeleteBitmaps(MipTexture* t) {
    if (!t) return;
    for (Image& level : t->levels) level = Image{};
    t->levelCount = 0;
}

HRESULT MipTexture_LoadOrWarn(const char* name, MipTexture** out, void* window) {
    HRESULT hr = MipTexture::Load(name, out);
    if (FAILED(hr)) Launcher_MessageBox(window, "Could not load bitmap images", "Mipmap", MB_ICONEXCLAMATION);
    return hr;
}
