// Drawing glyphs for the font's screenshot tests: laying out lines of glyphs as the 3D text spaces
// them, drawing them lit and untextured on the offscreen GL display, and reading the frame back.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "font/glyphs.h"
#include "gfx_support.h"

namespace font_test {

// The dark blue the glyphs are drawn over, as a clear colour and as a read-back pixel.
constexpr uint32_t kBackground = 0x101828;
inline constexpr sk_test::Rgb kBackgroundRgb{0x10, 0x18, 0x28};

struct PlacedGlyph {
    const GlyphInfo* glyph;  // nullptr for a space
    double x, y, size;       // the glyph's origin (its middle, 0.5 above the baseline) and size
    D3DMATRIX world;
};

// Runs the builders of the glyphs of `text` (each character once or more). False, with a test
// failure, when a character has no glyph or its builder fails.
bool BuildGlyphs(const char* text);

// One line centred on x = 0 at height y, spaced as the 3D text spaces strings: each glyph takes
// (width + 0.3) times the size, its origin in the middle of its own width; a space takes
// (spaceWidth + 0.3) times the size. Each glyph is turned by ax, ay about its origin.
std::vector<PlacedGlyph> LayOutLine(const char* text, double y, double size, double ax = 0, double ay = 0,
                                    double spaceWidth = 0.5);
// Several such lines, one after another in the result.
std::vector<PlacedGlyph> LayOutLines(const char* const* lines, const double* y, int count, double size,
                                     double ax = 0, double ay = 0);

// What a frame looks like: the clear colour, the glyphs' material and where the point light is.
struct GlyphLook {
    uint32_t background;
    D3DCOLORVALUE diffuse;
    D3DCOLORVALUE emissive;
    float light[3];
};
// Gold glyphs over the dark blue, lit from the upper left in front.
extern const GlyphLook kGold;

// Sets the light and material, clears to the background, draws every placed glyph (spaces are
// skipped) untextured through its world matrix, expecting each draw to succeed, and reads the
// frame back. The view and projection stay as they are.
Image DrawGlyphs(sk_test::GlDisplay& gl, const std::vector<PlacedGlyph>& placed, const GlyphLook& look = kGold);

// The pixel where the point (x, y, z) of a glyph drawn through `world` lands; a test failure when
// it lies behind the eye.
sk_test::Rgb PixelOf(const GfxDevice* dev, const Image& img, const D3DMATRIX& world, float x, float y, float z);

// The middle of the glyph's largest front-face triangle: a point the light shows well.
D3DVECTOR FaceMiddle(const GlyphInfo& g);

// How many different values the channel takes over the pixels that are not the background.
size_t ToneCount(const Image& img, sk_test::Rgb background, uint8_t sk_test::Rgb::*channel);
// How many pixels have the channel above the threshold.
int CountBrighter(const Image& img, uint8_t sk_test::Rgb::*channel, int threshold);

}  // namespace font_test
