// The symbols & * ( ) _ - + = { } [ ] | \ : ; " ' < > , . ? / drawn through the render environment
// on the offscreen GL driver, lit from the front as the 3D text lights them, and read back: each
// shows its face, its hole and gaps show the background, and the bevels shade it. Frames are saved
// for a person to look at (/tmp/sk_glyphs_symbols_front.png, /tmp/sk_glyphs_symbols_turned.png).
#include <gtest/gtest.h>

#include <cstring>
#include <set>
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
constexpr double kSize = 1.6;
// The underscore ends the last row, where nothing hangs below it.
const char* const kRows[3] = {"&*()-+", "={}[]|\\:;", "\"'<>,.?/_"};
const double kRowY[3] = {3.4, -0.2, -3.6};

struct Placed {
    const GlyphInfo* glyph;
    D3DMATRIX world;
};

// Lays the symbols out in rows as the 3D text spaces them: each glyph takes (width + 0.3) times
// the size, its origin in the middle of its own width.
std::vector<Placed> Layout(double ax, double ay) {
    std::vector<Placed> out;
    for (int r = 0; r < 3; ++r) {
        double total = -0.3 * kSize;
        for (const char* c = kRows[r]; *c; ++c) total += kSize * (*Glyph_Find(*c)->width + 0.3);
        double x = -total / 2;
        for (const char* c = kRows[r]; *c; ++c) {
            const GlyphInfo* g = Glyph_Find(*c);
            double cell = kSize * (*g->width + 0.3);
            const double pos[3] = {x + cell / 2 - 0.15 * kSize, kRowY[r], 0}, ang[3] = {ax, ay, 0};
            Placed p{g, {}};
            Matrix_BuildWorld(&p.world, pos, ang, kSize);
            out.push_back(p);
            x += cell;
        }
    }
    return out;
}

Image Draw(GlDisplay& gl, const std::vector<Placed>& placed) {
    GfxDevice* dev = gl.device();
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, -4, 5, -20);
    g_light->SetLight(&g_lightDesc);
    gl.BeginFrame(kBackground);
    std::memset(&g_materialDesc, 0, sizeof g_materialDesc);
    g_materialDesc.dwSize = sizeof g_materialDesc;
    g_materialDesc.diffuse = {0.35f, 0.8f, 1.0f, 1.0f};
    g_materialDesc.emissive = {0.0875f, 0.2f, 0.25f, 1.0f};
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

TEST(GlyphScreenshot, SymbolsShowTheirFacesHolesAndGaps) {
    for (const char* const& row : kRows)
        for (const char* c = row; *c; ++c) {
            const GlyphInfo* g = Glyph_Find(*c);
            g->build(g->vertices, g->indices, g->width);
        }
    GlDisplay gl{640};
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();

    std::vector<Placed> front = Layout(0, 0);
    Image img = Draw(gl, front);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_symbols_front.png", img));

    // The middle of each glyph's largest front-face triangle is lit, the backslash's included.
    for (const Placed& p : front) {
        const GlyphInfo* g = p.glyph;
        SCOPED_TRACE(static_cast<char>(g->code));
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
        Rgb face = At(dev, img, p.world, mid.x, mid.y, mid.z);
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
        for (const Placed& p : front) {
            if (p.glyph->code != o.code) continue;
            float w = *p.glyph->width;
            EXPECT_EQ(At(dev, img, p.world, o.x - 0.5f * w, o.y - 0.5f, 0), kBackgroundRgb) << o.code;
        }
    }
    // Shaded, not flat: the face, the bevels and their blend give many tones.
    std::set<int> tones;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Rgb p = PixelAt(img, x, y);
            if (!(p == kBackgroundRgb)) tones.insert(p.b);
        }
    EXPECT_GT(tones.size(), 40u);

    // Turned a little, each shows its walls and bevels as a solid; the frame is not blank.
    Image img2 = Draw(gl, Layout(-0.25, 0.35));
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_symbols_turned.png", img2));
    int lit = 0;
    for (int y = 0; y < img2.height; ++y)
        for (int x = 0; x < img2.width; ++x) lit += PixelAt(img2, x, y).b > 150;
    EXPECT_GT(lit, img2.width * img2.height / 40);
}
