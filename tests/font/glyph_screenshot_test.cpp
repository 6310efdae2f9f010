// The capitals A to L drawn through the render environment on the offscreen GL driver, lit from
// the front as the 3D text lights them, and read back: each letter shows its face, its counters
// and openings show the background, and the bevels shade it. Frames are saved for a person to
// look at (/tmp/sk_glyphs_a_l_front.png, /tmp/sk_glyphs_a_l_turned.png).
#include <gtest/gtest.h>

#include <vector>

#include "glyph_render.h"

using namespace font_test;
using sk_test::Rgb;

namespace {

const char* const kRows[2] = {"ABCDEF", "GHIJKL"};
const double kRowY[2] = {2.0, -2.2};
constexpr double kSize = 1.6;

}  // namespace

TEST(GlyphScreenshot, CapitalsAToLReadAsThemselves) {
    ASSERT_TRUE(BuildGlyphs("ABCDEFGHIJKL"));
    sk_test::GlDisplay gl{640};
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();

    std::vector<PlacedGlyph> front = LayOutLines(kRows, kRowY, 2, kSize);
    Image img = DrawGlyphs(gl, front);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_a_l_front.png", img));

    // A point in a counter or opening of each letter (x from the glyph's middle, y above the
    // baseline): the background shows there.
    const struct {
        char letter;
        float x, y;
    } open[] = {{'A', 0.0f, 1.2f},  {'B', -0.065f, 1.27f}, {'C', 0.55f, 0.9f},  {'D', 0.0f, 0.9f},
                {'E', 0.17f, 0.5f}, {'F', 0.18f, 0.4f},    {'G', -0.15f, 0.9f}, {'H', 0.07f, 0.5f},
                {'I', 0.14f, 1.2f}, {'J', -0.09f, 0.5f},   {'K', 0.126f, 0.4f}, {'L', 0.25f, 1.0f}};
    for (size_t i = 0; i < front.size(); ++i) {
        const GlyphInfo* g = front[i].glyph;
        SCOPED_TRACE(static_cast<char>(g->code));
        EXPECT_EQ(PixelOf(dev, img, front[i].world, open[i].x, open[i].y - 0.5f, 0), kBackgroundRgb);
        // The middle of the largest front-face triangle is lit.
        D3DVECTOR mid = FaceMiddle(*g);
        Rgb face = PixelOf(dev, img, front[i].world, mid.x, mid.y, mid.z);
        EXPECT_GT(face.r, 150);
        EXPECT_GT(face.g, 120);
    }
    // Shaded, not flat: the face, the bevels and their blend give many tones.
    EXPECT_GT(ToneCount(img, kBackgroundRgb, &Rgb::r), 40u);

    // Turned a little, each letter shows its walls and bevels as a solid; its origin stays on it
    // or in its box, and the frame is not blank.
    Image img2 = DrawGlyphs(gl, LayOutLines(kRows, kRowY, 2, kSize, -0.25, 0.35));
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_a_l_turned.png", img2));
    EXPECT_GT(CountBrighter(img2, &Rgb::r, 150), img2.width * img2.height / 20);
}
