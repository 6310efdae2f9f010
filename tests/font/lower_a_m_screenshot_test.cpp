// The small letters a to m drawn as the 3D text draws them (one mesh per letter, untextured, in
// one colour, laid out by their widths with 0.3 between neighbours) on the offscreen GL driver,
// lit from the front; saved for a person to look at: /tmp/sk_lower_a_m.png (facing the viewer)
// and /tmp/sk_lower_a_m_turned.png (turned to show bevels and walls).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "font/glyphs.h"
#include "gfx_support.h"
#include "shell/matrix.h"
#include "shell/render.h"

using sk_test::GlDisplay;
using sk_test::PixelAt;
using sk_test::Rgb;

namespace {

struct Placed {
    const GlyphInfo* glyph;
    double centre[3];
};

// Two lines, each centred on x = 0 at its own y, as a centred 3D text of size 1 lays them out.
std::vector<Placed> Layout() {
    std::vector<Placed> out;
    const std::pair<const char*, double> lines[] = {{"abcdefg", 1.5}, {"hijklm", -1.9}};
    for (auto [text, y] : lines) {
        std::vector<Placed> line;
        double x = 0.0, previous = 0.0;
        for (const char* p = text; *p; ++p) {
            const GlyphInfo* g = Glyph_Find(*p);
            const double advance = *g->width + 0.3;
            x += p == text ? advance / 2 : previous / 2 + advance / 2;
            previous = advance;
            line.push_back({g, {x, y, 0.0}});
        }
        const double total = x + previous / 2 - 0.3;
        for (Placed& q : line) q.centre[0] -= total / 2;
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

Image Draw(GlDisplay& gl, const std::vector<Placed>& placed, const double angles[3], uint32_t background) {
    GfxDevice* dev = gl.device();
    gl.BeginFrame(background);
    std::memset(&g_materialDesc, 0, sizeof g_materialDesc);
    g_materialDesc.dwSize = sizeof g_materialDesc;
    g_materialDesc.diffuse = {1.0f, 0.8f, 0.3f, 1.0f};
    g_materialDesc.emissive = {0.25f, 0.2f, 0.075f, 1.0f};
    g_material->SetMaterial(&g_materialDesc);
    dev->SetTexture(0, nullptr);
    for (const Placed& q : placed) {
        Matrix_BuildWorld(&g_worldMatrix, q.centre, angles, 1.0);
        dev->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
        EXPECT_EQ(dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, q.glyph->vertices,
                                            q.glyph->vertexCount, q.glyph->indices, q.glyph->indexCount),
                  S_OK)
            << q.glyph->builder;
    }
    return gl.EndFrame();
}

}  // namespace

TEST(LowerAToMScreenshot, LettersShowTheirStrokesAndTheirCountersStayOpen) {
    for (const char* p = "abcdefghijklm"; *p; ++p) {
        const GlyphInfo* g = Glyph_Find(*p);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->build(g->vertices, g->indices, g->width), 0);
    }
    GlDisplay gl(640);
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();
    ASSERT_TRUE(dev->HasGL());

    D3DMATRIX view, projection;
    const float distance = 20;
    ASSERT_EQ(Display_SetViewMatrix(&view, {0, 0, -distance}, {0, 0, 0}, {0, 1, 0}), S_OK);
    ASSERT_EQ(Display_SetProjectionMatrix(&projection, 2 * std::atan(3.7f / distance), 0.75f, 1, 100), S_OK);
    dev->SetTransform(D3DTRANSFORMSTATE_VIEW, &view);
    dev->SetTransform(D3DTRANSFORMSTATE_PROJECTION, &projection);
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, -4, 6, -30);
    g_light->SetLight(&g_lightDesc);

    const uint32_t background = 0x182028;
    const Rgb back{0x18, 0x20, 0x28};
    const std::vector<Placed> placed = Layout();
    const double facing[3] = {0, 0, 0};
    const Image frame = Draw(gl, placed, facing, background);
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
        const Placed* q = nullptr;
        for (const Placed& c : placed)
            if (c.glyph->code == s.letter) q = &c;
        ASSERT_NE(q, nullptr);
        D3DMATRIX world;
        Matrix_BuildWorld(&world, q->centre, facing, 1.0);
        const float w = *q->glyph->width;
        const D3DVECTOR local = {static_cast<float>(s.x - 0.5 * w), static_cast<float>(s.y - 0.5),
                                 -0.170711f};
        float px = 0, py = 0;
        ASSERT_TRUE(sk_test::ProjectToPixel(*dev, world, local, &px, &py));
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
    const double turned[3] = {-0.35, 0.55, 0};
    const Image side = Draw(gl, placed, turned, background);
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
