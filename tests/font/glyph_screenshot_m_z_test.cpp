// The whole alphabet of capitals drawn through the render environment on the offscreen GL
// driver, lit from the front as the 3D text lights them, and read back: each of M to Z shows a
// lit face, and its counters and openings show the background. Frames are saved for a person to
// look at (/tmp/sk_glyphs_a_z_front.png, /tmp/sk_glyphs_a_z_turned.png).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "glyph_render.h"

using namespace font_test;
using sk_test::Rgb;

namespace {

const char* const kRows[3] = {"ABCDEFGHI", "JKLMNOPQR", "STUVWXYZ"};
const double kRowY[3] = {3.2, -0.1, -3.4};
constexpr double kSize = 1.1;

}  // namespace

TEST(GlyphScreenshot, CapitalsMToZReadAsThemselvesBesideAToL) {
    ASSERT_TRUE(BuildGlyphs("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    sk_test::GlDisplay gl{1024};
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();

    std::vector<PlacedGlyph> front = LayOutLines(kRows, kRowY, 3, kSize);
    Image img = DrawGlyphs(gl, front);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_a_z_front.png", img));

    // Points in counters and openings of M to Z (x from the glyph's middle, y above the
    // baseline): the background shows there.
    const struct {
        char letter;
        std::vector<std::pair<float, float>> open;
    } rows[] = {
        {'M', {{-0.42f, 0.8f}, {0.42f, 0.8f}}}, {'N', {{-0.1f, 0.5f}, {0.25f, 1.3f}}},
        {'O', {{0.0f, 0.9f}}},                  {'P', {{0.0f, 1.27f}, {0.25f, 0.5f}}},
        {'Q', {{0.0f, 0.9f}}},                  {'R', {{-0.09f, 1.27f}, {0.1f, 0.5f}}},
        {'S', {{0.0f, 1.27f}, {-0.1f, 0.6f}}},  {'T', {{-0.4f, 1.3f}, {0.4f, 1.0f}}},
        {'U', {{0.1f, 1.0f}}},                  {'V', {{0.0f, 0.8f}, {-0.6f, 0.3f}}},
        {'W', {{-0.3f, 1.0f}, {0.42f, 1.0f}}},  {'X', {{-0.007f, 1.4f}, {-0.5f, 0.877f}}},
        {'Y', {{0.0f, 1.4f}, {0.5f, 0.5f}}},    {'Z', {{-0.1f, 1.35f}, {0.1f, 0.4f}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.letter);
        const PlacedGlyph* p = nullptr;
        for (const PlacedGlyph& q : front)
            if (q.glyph->code == r.letter) p = &q;
        ASSERT_NE(p, nullptr);
        for (auto [x, y] : r.open)
            EXPECT_EQ(PixelOf(dev, img, p->world, x, y - 0.5f, 0), kBackgroundRgb) << x << ", " << y;
        // The middle of the largest front-face triangle is lit.
        D3DVECTOR mid = FaceMiddle(*p->glyph);
        Rgb face = PixelOf(dev, img, p->world, mid.x, mid.y, mid.z);
        EXPECT_GT(face.r, 150);
        EXPECT_GT(face.g, 120);
    }

    // Turned a little, every letter shows its walls and bevels as a solid.
    Image img2 = DrawGlyphs(gl, LayOutLines(kRows, kRowY, 3, kSize, -0.25, 0.35));
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_a_z_turned.png", img2));
    EXPECT_GT(CountBrighter(img2, &Rgb::r, 150), img2.width * img2.height / 20);
}
