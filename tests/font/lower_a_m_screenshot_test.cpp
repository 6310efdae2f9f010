// The small letters a to m drawn as the 3D text draws them (one mesh per letter, untextured, in
// one colour, laid out by their widths with 0.3 between neighbours) on the offscreen GL driver,
// lit from the front; saved for a person to look at: /tmp/sk_lower_a_m.png (facing the viewer)
// and /tmp/sk_lower_a_m_turned.png (turned to show bevels and walls).
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "glyph_render.h"
#include "platform/display.h"
#include "shell/matrix.h"

using namespace font_test;
using sk_test::PixelAt;
using sk_test::Rgb;

namespace {

// Two lines, each centred on x = 0 at its own y, as a centred 3D text of size 1 lays them out:
// here each glyph's origin is the middle of its whole cell (width + 0.3), and the line's extent
// leaves out the last cell's 0.3, so the glyphs stand 0.15 right of LayOutLine's.
std::vector<PlacedGlyph> Layout(double ax, double ay) {
    std::vector<PlacedGlyph> out;
    const std::pair<const char*, double> lines[] = {{"abcdefg", 1.5}, {"hijklm", -1.9}};
    for (auto [text, y] : lines) {
        std::vector<PlacedGlyph> line;
        double x = 0.0, previous = 0.0;
        for (const char* p = text; *p; ++p) {
            const GlyphInfo* g = Glyph_Find(*p);
            const double advance = *g->width + 0.3;
            x += p == text ? advance / 2 : previous / 2 + advance / 2;
            previous = advance;
            line.push_back({g, x, y, 1.0, {}});
        }
        const double total = x + previous / 2 - 0.3;
        for (PlacedGlyph& q : line) {
            q.x -= total / 2;
            const double centre[3] = {q.x, q.y, 0.0}, angles[3] = {ax, ay, 0};
            Matrix_BuildWorld(&q.world, centre, angles, 1.0);
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

// A warmer gold over a greyer blue, the light further back and higher than the other screenshots'.
const GlyphLook kLook = {0x182028, {1.0f, 0.8f, 0.3f, 1.0f}, {0.25f, 0.2f, 0.075f, 1.0f}, {-4, 6, -30}};

}  // namespace

TEST(LowerAToMScreenshot, LettersShowTheirStrokesAndTheirCountersStayOpen) {
    ASSERT_TRUE(BuildGlyphs("abcdefghijklm"));
    sk_test::GlDisplay gl(640);
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();
    ASSERT_TRUE(dev->HasGL());

    D3DMATRIX view, projection;
    const float distance = 20;
    ASSERT_EQ(Display_SetViewMatrix(&view, {0, 0, -distance}, {0, 0, 0}, {0, 1, 0}), S_OK);
    ASSERT_EQ(Display_SetProjectionMatrix(&projection, 2 * std::atan(3.7f / distance), 0.75f, 1, 100), S_OK);
    dev->SetTransform(D3DTRANSFORMSTATE_VIEW, &view);
    dev->SetTransform(D3DTRANSFORMSTATE_PROJECTION, &projection);

    const Rgb back{0x18, 0x20, 0x28};
    const std::vector<PlacedGlyph> placed = Layout(0, 0);
    const Image frame = DrawGlyphs(gl, placed, kLook);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_lower_a_m.png", frame));

    // Points in each letter's own frame (x from its left side, y above the baseline): in a stroke,
    // where the front face shows, lit; in a counter or a gap, where the background shows.
    struct Spot {
        char letter;
        double x, y;
        bool stroke;
    };
    const Spot spots[] = {
        {'a', 0.18, 0.40, true},   {'a', 0.4556, 0.38, false}, {'a', 0.25, 0.85, false},
        {'b', 0.09, 1.40, true},   {'b', 0.54, 0.57, false},   {'c', 0.09, 0.55, true},
        {'c', 0.50, 0.55, false},  {'d', 0.81, 1.40, true},    {'d', 0.54, 0.57, false},
        {'e', 0.19, 0.55, true},   {'e', 0.57, 0.845, false},  {'f', 0.36, 0.50, true},
        {'f', 0.50, 1.35, false},  {'g', 0.15, -0.40, true},   {'g', 0.41, 0.75, false},
        {'g', 0.52, -0.37, false}, {'h', 0.81, 0.50, true},    {'h', 0.54, 0.50, false},
        {'i', 0.09, 1.44, true},   {'i', 0.18, 0.30, true},    {'i', 0.09, 1.24, false},
        {'j', 0.27, 1.44, true},   {'j', 0.27, 0.00, true},    {'j', 0.27, 1.24, false},
        {'k', 0.68, 0.95, true},   {'k', 0.86, 0.30, true},    {'k', 0.55, 0.30, false},
        {'l', 0.09, 1.40, true},   {'l', 0.30, 1.20, false},   {'m', 0.72, 0.50, true},
        {'m', 0.50, 0.50, false},  {'m', 1.04, 0.50, false},
    };
    for (const Spot& s : spots) {
        const PlacedGlyph* q = nullptr;
        for (const PlacedGlyph& c : placed)
            if (c.glyph->code == s.letter) q = &c;
        ASSERT_NE(q, nullptr);
        const float w = *q->glyph->width;
        const D3DVECTOR local = {static_cast<float>(s.x - 0.5 * w), static_cast<float>(s.y - 0.5),
                                 -0.170711f};
        float px = 0, py = 0;
        ASSERT_TRUE(sk_test::ProjectToPixel(*dev, q->world, local, &px, &py));
        const Rgb pixel = PixelAt(frame, static_cast<int>(px), static_cast<int>(py));
        if (s.stroke) {
            // The front face, turned to the light: well lit, in the letters' warm colour.
            EXPECT_GT(pixel.r, 150) << s.letter << " (" << s.x << ", " << s.y << ")";
            EXPECT_GT(pixel.r, pixel.b + 60) << s.letter << " (" << s.x << ", " << s.y << ")";
        } else {
            EXPECT_EQ(pixel, back) << s.letter << " (" << s.x << ", " << s.y << ")";
        }
    }

    // Turned, the bevels and walls catch the light at other angles: the letters show a range of
    // shades, not one flat colour.
    const Image side = DrawGlyphs(gl, Layout(-0.35, 0.55), kLook);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_lower_a_m_turned.png", side));
    std::vector<int> shades(16, 0);
    for (int y = 0; y < side.height; ++y)
        for (int x = 0; x < side.width; ++x) {
            const Rgb p = PixelAt(side, x, y);
            if (!(p == back)) ++shades[p.r / 16];
        }
    int used = 0;
    for (int n : shades) used += n > 50 ? 1 : 0;
    EXPECT_GE(used, 5);
}
