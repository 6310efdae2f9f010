// The digits and the symbols ` ~ ! @ # $ % ^ drawn through the render environment on the offscreen GL
// driver, lit from the front as the 3D text lights them, and read back, together with a score line
// spaced as the 3D text spaces strings (each glyph takes its width + 0.3, times the size). Each glyph
// shows its lit face, its counters and openings show the background, and in the score line the gap
// between neighbouring digits stays clear. The frame is saved for a person to look at
// (/tmp/sk_glyphs_digits_symbols.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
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
constexpr double kSpaceWidth = 0.5;  // a space takes this much (plus the gap) in these lines

struct Placed {
    const GlyphInfo* glyph;  // nullptr for a space
    double x, y, size;       // origin of the glyph (its middle, 0.5 above the baseline)
    D3DMATRIX world;
};

// One centred line of text at height y.
std::vector<Placed> Line(const char* text, double y, double size) {
    auto advance = [&](char c) {
        const GlyphInfo* g = Glyph_Find(c);
        return size * ((g ? *g->width : kSpaceWidth) + 0.3);
    };
    double total = -0.3 * size;
    for (const char* c = text; *c; ++c) total += advance(*c);
    std::vector<Placed> out;
    double x = -total / 2;
    for (const char* c = text; *c; ++c) {
        double cell = advance(*c);
        Placed p{Glyph_Find(*c), x + cell / 2 - 0.15 * size, y, size, {}};
        const double pos[3] = {p.x, p.y, 0}, ang[3] = {0, 0, 0};
        Matrix_BuildWorld(&p.world, pos, ang, size);
        out.push_back(p);
        x += cell;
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
    g_materialDesc.diffuse = {1.0f, 0.85f, 0.3f, 1.0f};
    g_materialDesc.emissive = {0.25f, 0.2125f, 0.075f, 1.0f};
    g_material->SetMaterial(&g_materialDesc);
    dev->SetTexture(0, nullptr);
    for (const Placed& p : placed) {
        if (!p.glyph) continue;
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

// The middle of the glyph's largest front-face triangle.
D3DVECTOR FaceMiddle(const GlyphInfo* g) {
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
    return mid;
}

}  // namespace

TEST(GlyphScreenshot, DigitsAndSymbolsReadAsThemselves) {
    for (const GlyphInfo& g : g_glyphTable) g.build(g.vertices, g.indices, g.width);
    GlDisplay gl{1024};
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();

    std::vector<Placed> digits = Line("0123456789", 4.0, 1.0);
    std::vector<Placed> symbols = Line("`~!@#$%^", 1.1, 1.0);
    std::vector<Placed> score = Line("score 1234567890", -2.0, 0.7);
    std::vector<Placed> ones = Line("1111 4444", -4.8, 0.8);
    std::vector<Placed> all;
    for (const auto* line : {&digits, &symbols, &score, &ones})
        all.insert(all.end(), line->begin(), line->end());
    Image img = Draw(gl, all);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_digits_symbols.png", img));

    // A point in a counter or opening of each glyph (x from the glyph's middle, y above the
    // baseline), where the background shows; and the face is lit. (The notches of the ~ are too
    // shallow to see into past the walls of a glyph seen off-axis; the glyph table test covers them.)
    const struct {
        char c;
        float x, y;
    } open[] = {{'0', 0.0f, 0.88f},  {'1', 0.15f, 1.2f},  {'2', -0.2f, 1.27f}, {'3', -0.2f, 0.5f},
                {'4', -0.1f, 1.17f}, {'5', -0.2f, 0.5f},  {'6', 0.1f, 0.5f},   {'7', -0.2f, 0.9f},
                {'8', 0.1f, 0.5f},   {'9', 0.0f, 1.27f},  {'`', 0.15f, 1.55f}, {'~', NAN, NAN},
                {'!', 0.0f, 0.33f},  {'@', 0.09f, 0.35f}, {'#', 0.0f, 0.89f},  {'$', -0.25f, 1.27f},
                {'%', 0.45f, 0.43f}, {'^', 0.0f, 1.3f}};
    for (const auto* line : {&digits, &symbols}) {
        for (const Placed& p : *line) {
            SCOPED_TRACE(static_cast<char>(p.glyph->code));
            const auto* o = std::find_if(std::begin(open), std::end(open),
                                         [&](const auto& e) { return e.c == p.glyph->code; });
            ASSERT_NE(o, std::end(open));
            if (!std::isnan(o->x)) {
                EXPECT_EQ(At(dev, img, p.world, o->x, o->y - 0.5f, 0), kBackgroundRgb);
            }
            D3DVECTOR mid = FaceMiddle(p.glyph);
            Rgb face = At(dev, img, p.world, mid.x, mid.y, mid.z);
            EXPECT_GT(face.r, 150);
            EXPECT_GT(face.g, 120);
        }
    }

    // Spaced by their widths, neighbouring digits of a score never touch: the middle of each gap,
    // looked at through the middle of the glyphs' depth (where a sight line from off-axis strays
    // least within the slab), shows the background all the way up the line.
    for (const auto* line : {&score, &ones}) {
        for (size_t i = 0; i + 1 < line->size(); ++i) {
            const Placed& a = (*line)[i];
            const Placed& b = (*line)[i + 1];
            if (!a.glyph || !b.glyph || a.glyph->code < '0' || a.glyph->code > '9' || b.glyph->code < '0' ||
                b.glyph->code > '9')
                continue;
            SCOPED_TRACE(std::string(1, static_cast<char>(a.glyph->code)) + static_cast<char>(b.glyph->code));
            double gapX = (a.x + 0.5 * a.size * *a.glyph->width + b.x - 0.5 * b.size * *b.glyph->width) / 2;
            D3DMATRIX at = a.world;
            at._41 = static_cast<float>(gapX);
            for (float y = -0.45f; y < 1.25f; y += 0.1f)
                EXPECT_EQ(At(dev, img, at, 0, y, -0.05f), kBackgroundRgb) << y;
        }
    }
    // Four ones take less room than four fours.
    EXPECT_LT(ones[3].x - ones[0].x, ones[8].x - ones[5].x);
}
