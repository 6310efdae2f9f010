// Pixel helpers of the page screenshots: a one-level picture made from a colour rule, and how many
// pixels round the screen place of a page point pass a colour test.
#pragma once
#include <functional>

#include "gfx_support.h"

struct MipTexture;

namespace sk_test {

// A square picture of one level, `size` pixels a side, coloured pixel by pixel and restored on the
// device (the test fails when it cannot be). The caller releases and deletes it.
MipTexture* PictureTexture(GfxDevice* device, int size, const PixelFn& colour);

// How many pixels of the square of half-size r round the place where the page point (x, y, z)
// lands (no world transform) pass the test.
int CountNear(const GfxDevice& device, const Image& image, float x, float y, float z, int r,
              const std::function<bool(Rgb)>& test);

}  // namespace sk_test
