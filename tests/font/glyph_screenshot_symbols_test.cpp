// The symbols & * ( ) _ - + = { } [ ] | \ : ; " ' < > , . ? / drawn through the render environment
// on the offscreen GL driver, lit from the front as the 3D text lights them, and read back: each
// shows its face, its hole and gaps show the background, and the bevels shade it. Frames are saved
// for a person to look at (/tmp/sk_glyphs_symbols_front.png, /tmp/sk_glyphs_symbols_turned.png).
#include <gtest/gtest.h>

#include <vector>

#include "glyph_render.h"

using namespace font_test;
using sk_test::Rgb;

namespace {

constexpr double kSize = 1.6;
// The underscore ends the last row, where nothing hangs below it.
const char* const kRows[3] = {"&*()-+", "={}[]|\\:;", "\"'<>,.?/_"};
const double kRowY[3] = {3.4, -0.2, -3.6};

// Cyan, so that the symbols' screenshot is told from the letters' at a glance.
const GlyphLook kCyan = {kBackground, {0.35f, 0.8f, 1.0f, 1.0f}, {0.0875f, 0.2f, 0.25f, 1.0f}, {-4, 5, -20}};

}  // namespace

TEST(GlyphScreenshot, SymbolsShowTheirFacesHolesAndGaps) {
    for (const char* const& row : kRows) ASSERT_TRUE(BuildGlyphs(row));
    sk_test::GlDisplay gl{640};
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();

    std::vector<PlacedGlyph> front = LayOutLines(kRows, kRowY, 3, kSize);
    Image img = DrawGlyphs(gl, front, kCyan);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_symbols_front.png", img));

    // The middle of each glyph's largest front-face triangle is lit, the backslash's included.
    for (const PlacedGlyph& p : front) {
        SCOPED_TRACE(static_cast<char>(p.glyph->code));
        D3DVECTOR mid = FaceMiddle(*p.glyph);
        Rgb face = PixelOf(dev, img, p.world, mid.x, mid.y, mid.z);
        EXPECT_GT(face.g, 120);
        EXPECT_GT(face.b, 150);
    }
    // Holes and gaps (x from the glyph's left edge, y above the baseline) show the background.
    const struct {
        char code;
        float x, y;
    } open[] = {{'&', 0.60f, 0.50f}, {'&', 0.60f, 1.30f}, {'=', 0.366f, 0.54f}, {':', 0.106f, 0.27f},
                {';', 0.106f, 0.27f}, {'?', 0.256f, 0.32f}, {'<', 0.70f, 0.57f},
                {'{', 0.55f, 0.98f}, {'\\', 0.80f, 1.20f}};
    for (const auto& o : open) {
        for (const PlacedGlyph& p : front) {
            if (p.glyph->code != o.code) continue;
            float w = *p.glyph->width;
            EXPECT_EQ(PixelOf(dev, img, p.world, o.x - 0.5f * w, o.y - 0.5f, 0), kBackgroundRgb) << o.code;
        }
    }
    // Shaded, not flat: the face, the bevels and their blend give many tones.
    EXPECT_GT(ToneCount(img, kBackgroundRgb, &Rgb::b), 40u);

    // Turned a little, each shows its walls and bevels as a solid; the frame is not blank.
    Image img2 = DrawGlyphs(gl, LayOutLines(kRows, kRowY, 3, kSize, -0.25, 0.35), kCyan);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_symbols_turned.png", img2));
    EXPECT_GT(CountBrighter(img2, &Rgb::b, 150), img2.width * img2.height / 40);
}
