/*
 * Builds a one-level test texture from a per-pixel colour rule and counts the pixels of a captured
 * image near where a point projects on screen.
 */
#include "page_pixels.h"

#include <gtest/gtest.h>

#include "shell/miptexture.h"

namespace sk_test {

MipTexture* PictureTexture(GfxDevice* device, int size, const PixelFn& colour) {
    MipTexture* t = new MipTexture;
    Image& level = t->levels[0];
    level.width = level.height = size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Rgb c = colour(x, y);
            level.rgb.push_back(c.r);
            level.rgb.push_back(c.g);
            level.rgb.push_back(c.b);
        }
    t->levelCount = 1;
    EXPECT_EQ(MipTexture::Restore(t, device), S_OK);
    return t;
}

int CountNear(const GfxDevice& device, const Image& image, float x, float y, float z, int r,
              const std::function<bool(Rgb)>& test) {
    // An identity world matrix projects the point exactly as given.
    D3DMATRIX identity{};
    identity._11 = identity._22 = identity._33 = identity._44 = 1.0f;
    float px = 0, py = 0;
    EXPECT_TRUE(ProjectToPixel(device, identity, {x, y, z}, &px, &py));
    int n = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (test(PixelAt(image, static_cast<int>(px) + dx, static_cast<int>(py) + dy))) ++n;
    return n;
}

}  // namespace sk_test
