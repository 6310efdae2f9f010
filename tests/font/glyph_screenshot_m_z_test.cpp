// The whole alphabet of capitals drawn through the render environment on the offscreen GL
// driver, lit from the front as the 3D text lights them, and read back: each of M to Z shows a
// lit face, and its counters and openings show the background. Frames are saved for a person to
// look at (/tmp/sk_glyphs_a_z_front.png, /tmp/sk_glyphs_a_z_turned.png).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "font/glyphs.h"
#include "gfx_support.h"
#include "platform/display.h"
#include "shell/matrix.h"
#include "shell/render.h"

using sk_test::GlDisplay;
using sk_test::PixelAt;
using sk_test::Rgb;

namespace {

constexpr uint32_t kBackground = 0x101828;
const Rgb kBackgroundRgb{0x10, 0x18, 0x28};
constexpr double kSize = 1.1;

struct Placed {
    const GlyphInfo* glyph;
    D3DMATRIX world;
};

// Three rows spaced as the 3D text spaces letters: each glyph takes (width + 0.3) times the size,
// its origin in the middle of its width.
std::vector<Placed> Layout(double ax, double ay) {
    std::vector<Placed> out;
    const char* rows[3] = {"ABCDEFGHI", "JKLMNOPQR", "STUVWXYZ"};
    const double rowY[3] = {3.2, -0.1, -3.4};
    for (int r = 0; r < 3; ++r) {
        double total = -0.3 * kSize;
        for (const char* c = rows[r]; *c; ++c) total += kSize * (*Glyph_Find(*c)->width + 0.3);
        double x = -total / 2;
        for (const char* c = rows[r]; *c; ++c) {
            const GlyphInfo* g = Glyph_Find(*c);
            double w = kSize * *g->width;
            const double pos[3] = {x + w / 2, rowY[r], 0}, ang[3] = {ax, ay, 0};
            Placed p{g, {}};
            Matrix_BuildWorld(&p.world, pos, ang, kSize);
            out.push_back(p);
            x += w + 0.3 * kSize;
        }
    }
    return out;
}

Image DrawLetters(GlDisplay& gl, const std::vector<Placed>& placed) {
    GfxDevice* dev = gl.device();
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, -4, 5, -20);
    g_light->SetLight(&g_lightDesc);
    gl.BeginFrame(kBackground);
    std::memset(&g_materialDesc, 0, sizeof g_materialDesc);
    g_materialDesc.dwSize = sizeof g_materialDesc;
    g_materialDesc.diffuse = {1.0f, 0.85f, 0.3f, 1.0f};
    g_materialDesc.emissive = {0.25f, 0.2125f, 0.075f, 1.0f};
    g_material->SetMaterial(&g_materialDesc);
    dev->SetTexture(0, nullptr);
    for (const Placed& p : placed) {
        dev->SetTransform(D3DTRANSFORMSTATE_WORLD, &p.world);
        EXPECT_EQ(dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, p.glyph->vertices,
                                            p.glyph->vertexCount, p.glyph->indices, p.glyph->indexCount),
                  S_OK);
    }
    return gl.EndFrame();
}

Rgb At(const GfxDevice* dev, const Image& img, const D3DMATRIX& world, float x, float y, float z) {
    float px = 0, py = 0;
    EXPECT_TRUE(sk_test::ProjectToPixel(*dev, world, {x, y, z}, &px, &py));
    return PixelAt(img, static_cast<int>(px), static_cast<int>(py));
}

}  // namespace

TEST(GlyphScreenshot, CapitalsMToZReadAsThemselvesBesideAToL) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        const GlyphInfo* g = Glyph_Find(c);
        g->build(g->vertices, g->indices, g->width);
    }
    GlDisplay gl{1024};
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();

    std::vector<Placed> front = Layout(0, 0);
    Image img = DrawLetters(gl, front);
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
        const Placed* p = nullptr;
        for (const Placed& q : front)
            if (q.glyph->code == r.letter) p = &q;
        ASSERT_NE(p, nullptr);
        const GlyphInfo* g = p->glyph;
        for (auto [x, y] : r.open) EXPECT_EQ(At(dev, img, p->world, x, y - 0.5f, 0), kBackgroundRgb) << x << ", " << y;
        // The middle of the largest front-face triangle is lit.
        double best = 0;
        D3DVECTOR mid{};
        for (int t = 0; t < g->indexCount; t += 3) {
            const D3DVERTEX& a = g->vertices[g->indices[t]];
            const D3DVERTEX& b = g->vertices[g->indices[t + 1]];
            const D3DVERTEX& d = g->vertices[g->indices[t + 2]];
            if (a.z > -0.17f || b.z > -0.17f || d.z > -0.17f) continue;
            double area = -((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x));
            if (area > best) {
                best = area;
                mid = {(a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3, a.z};
            }
        }
        Rgb face = At(dev, img, p->world, mid.x, mid.y, mid.z);
        EXPECT_GT(face.r, 150);
        EXPECT_GT(face.g, 120);
    }

    // Turned a little, every letter shows its walls and bevels as a solid.
    Image img2 = DrawLetters(gl, Layout(-0.25, 0.35));
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_a_z_turned.png", img2));
    int lit = 0;
    for (int y = 0; y < img2.height; ++y)
        for (int x = 0; x < img2.width; ++x) lit += PixelAt(img2, x, y).r > 150;
    EXPECT_GT(lit, img2.width * img2.height / 20);
}
