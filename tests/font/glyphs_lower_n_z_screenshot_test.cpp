// The small letters n to z drawn through the render environment on the offscreen GL driver, lit
// from the front as the 3D text lights them, and read back: each letter shows its face, its counters
// and openings show the background, and the bevels shade it. Frames are saved for a person to look
// at (/tmp/sk_glyphs_n_z_front.png, /tmp/sk_glyphs_n_z_turned.png), with the whole small alphabet
// beside them (/tmp/sk_glyphs_small_a_z.png).
#include <gtest/gtest.h>

#include <cstring>
#include <set>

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
const char* const kRowsNToZ[2] = {"nopqrst", "uvwxyz"};
const double kRowYNToZ[2] = {2.2, -1.6};

struct Placed {
    const GlyphInfo* glyph;
    D3DMATRIX world;
};

// Lays the letters out in two rows as the 3D text spaces them: each glyph takes (width + 0.3)
// times the size, its origin in the middle of that cell.
std::vector<Placed> Layout(double ax, double ay, const char* const rows[2] = kRowsNToZ,
                           const double rowY[2] = kRowYNToZ, double size = kSize) {
    std::vector<Placed> out;
    for (int r = 0; r < 2; ++r) {
        double total = -0.3 * size;
        for (const char* c = rows[r]; *c; ++c) total += size * (*Glyph_Find(*c)->width + 0.3);
        double x = -total / 2;
        for (const char* c = rows[r]; *c; ++c) {
            const GlyphInfo* g = Glyph_Find(*c);
            double cell = size * (*g->width + 0.3);
            const double pos[3] = {x + cell / 2 - 0.15 * size, rowY[r], 0}, ang[3] = {ax, ay, 0};
            Placed p{g, {}};
            Matrix_BuildWorld(&p.world, pos, ang, size);
            out.push_back(p);
            x += cell;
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

// The middle of the glyph's largest front-face triangle, which the light shows.
D3DVECTOR FaceMiddle(const GlyphInfo& g) {
    double best = 0;
    D3DVECTOR mid{};
    for (int t = 0; t < g.indexCount; t += 3) {
        const D3DVERTEX& a = g.vertices[g.indices[t]];
        const D3DVERTEX& b = g.vertices[g.indices[t + 1]];
        const D3DVERTEX& d = g.vertices[g.indices[t + 2]];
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

TEST(GlyphScreenshot, SmallLettersNToZReadAsThemselves) {
    for (char c = 'n'; c <= 'z'; ++c) {
        const GlyphInfo* g = Glyph_Find(c);
        g->build(g->vertices, g->indices, g->width);
    }
    GlDisplay gl{640};
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();

    std::vector<Placed> front = Layout(0, 0);
    Image img = DrawLetters(gl, front);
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
        EXPECT_EQ(At(dev, img, front[i].world, open[i].x - 0.5f * *g->width, open[i].y - 0.5f, 0), kBackgroundRgb);
        // The middle of the largest front-face triangle is lit.
        D3DVECTOR mid = FaceMiddle(*g);
        Rgb face = At(dev, img, front[i].world, mid.x, mid.y, mid.z);
        EXPECT_GT(face.r, 150);
        EXPECT_GT(face.g, 120);
    }
    // Shaded, not flat: the face, the bevels and their blend give many tones.
    std::set<int> tones;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Rgb p = PixelAt(img, x, y);
            if (!(p == kBackgroundRgb)) tones.insert(p.r);
        }
    EXPECT_GT(tones.size(), 40u);

    // Turned a little, each letter shows its walls and bevels as a solid; its origin stays on it
    // or in its box, and the frame is not blank.
    std::vector<Placed> turned = Layout(-0.25, 0.35);
    Image img2 = DrawLetters(gl, turned);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_n_z_turned.png", img2));
    int lit = 0;
    for (int y = 0; y < img2.height; ++y)
        for (int x = 0; x < img2.width; ++x) lit += PixelAt(img2, x, y).r > 150;
    EXPECT_GT(lit, img2.width * img2.height / 20);
}

TEST(GlyphScreenshot, SmallAlphabetAToZ) {
    for (char c = 'a'; c <= 'z'; ++c) {
        const GlyphInfo* g = Glyph_Find(c);
        g->build(g->vertices, g->indices, g->width);
    }
    GlDisplay gl{640};
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    const char* const rows[2] = {"abcdefghijklm", "nopqrstuvwxyz"};
    const double rowY[2] = {1.4, -1.2};
    std::vector<Placed> placed = Layout(0, 0, rows, rowY, 0.9);
    Image img = DrawLetters(gl, placed);
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_glyphs_small_a_z.png", img));
    // Every letter's face is lit, in its place along the line.
    for (const Placed& p : placed) {
        SCOPED_TRACE(static_cast<char>(p.glyph->code));
        D3DVECTOR mid = FaceMiddle(*p.glyph);
        Rgb face = At(gl.device(), img, p.world, mid.x, mid.y, mid.z);
        EXPECT_GT(face.r, 150);
        EXPECT_GT(face.g, 120);
    }
}
