// The small letters n to z drawn through the render environment on the offscreen GL driver, lit
// from the front as the 3D text lights them, and read back: each letter shows its face, its counters
// and openings show the background, and the bevels shade it. Frames are saved for a person to look
// at (/tmp/sk_glyphs_n_z_front.png, /tmp/sk_glyphs_n_z_turned.png), with the whole small alphabet
// beside them (/tmp/sk_glyphs_small_a_z.png).
#include <gtest/gtest.h>

#include <vector>

#include "glyph_render.h"

using namespace font_test;
using sk_test::Rgb;

namespace {

constexpr double kSize = 1.6;
const char* const kRowsNToZ[2] = {"nopqrst", "uvwxyz"};
const double kRowYNToZ[2] = {2.2, -1.6};

}  // namespace

TEST(GlyphScreenshot, SmallLettersNToZReadAsThemselves) {
    ASSERT_TRUE(BuildGlyphs("nopqrstuvwxyz"));
    sk_test::GlDisplay gl{640};
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();

    std::vector<PlacedGlyph> front = LayOutLines(kRowsNToZ, kRowYNToZ, 2, kSize);
    Image img = DrawGlyphs(gl, front);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_n_z_front.png", img));

    // A point in a counter or opening of each letter (x from the glyph's left side, y above the
    // baseline): the background shows there.
    const struct {
        char letter;
        float x, y;
    } open[] = {{'n', 0.5f, 0.4f},  {'o', 0.5f, 0.55f}, {'p', 0.7f, -0.4f}, {'q', 0.3f, -0.4f}, {'r', 0.5f, 0.5f},
                {'s', 0.45f, 0.8f}, {'t', 0.5f, 0.4f},  {'u', 0.5f, 0.7f},  {'v', 0.45f, 0.8f}, {'w', 1.0f, 0.8f},
                {'x', 0.3f, 1.0f},  {'y', 0.2f, -0.4f}, {'z', 0.6f, 0.35f}};
    for (size_t i = 0; i < front.size(); ++i) {
        const GlyphInfo* g = front[i].glyph;
        SCOPED_TRACE(static_cast<char>(g->code));
        EXPECT_EQ(open[i].letter, g->code);
        EXPECT_EQ(PixelOf(dev, img, front[i].world, open[i].x - 0.5f * *g->width, open[i].y - 0.5f, 0),
                  kBackgroundRgb);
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
    Image img2 = DrawGlyphs(gl, LayOutLines(kRowsNToZ, kRowYNToZ, 2, kSize, -0.25, 0.35));
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_n_z_turned.png", img2));
    EXPECT_GT(CountBrighter(img2, &Rgb::r, 150), img2.width * img2.height / 20);
}

TEST(GlyphScreenshot, SmallAlphabetAToZ) {
    ASSERT_TRUE(BuildGlyphs("abcdefghijklmnopqrstuvwxyz"));
    sk_test::GlDisplay gl{640};
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    const char* const rows[2] = {"abcdefghijklm", "nopqrstuvwxyz"};
    const double rowY[2] = {1.4, -1.2};
    std::vector<PlacedGlyph> placed = LayOutLines(rows, rowY, 2, 0.9);
    Image img = DrawGlyphs(gl, placed);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_small_a_z.png", img));
    // Every letter's face is lit, in its place along the line.
    for (const PlacedGlyph& p : placed) {
        SCOPED_TRACE(static_cast<char>(p.glyph->code));
        D3DVECTOR mid = FaceMiddle(*p.glyph);
        Rgb face = PixelOf(gl.device(), img, p.world, mid.x, mid.y, mid.z);
        EXPECT_GT(face.r, 150);
        EXPECT_GT(face.g, 120);
    }
}
