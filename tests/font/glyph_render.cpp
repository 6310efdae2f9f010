/*
 * Lays out, draws and measures glyphs for the screenshot tests. BuildGlyphs fills each GlyphInfo's
 * vertex and index arrays, and DrawGlyphs draws from those arrays, so glyphs are built before they
 * are drawn. LayOutLine gives each glyph a position and world matrix. DrawGlyphs sets the shared
 * light and material globals, renders into the GL display and returns the frame. PixelOf,
 * FaceMiddle, ToneCount and CountBrighter then read that frame.
 */
#include "glyph_render.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/display.h"
#include "shell/matrix.h"
#include "shell/render.h"

namespace font_test {

// Emissive is a quarter of diffuse in each colour channel (1.0, 0.85, 0.3 become 0.25, 0.2125,
// 0.075).
const GlyphLook kGold = {kBackground, {1.0f, 0.85f, 0.3f, 1.0f}, {0.25f, 0.2125f, 0.075f, 1.0f}, {-4, 5, -20}};

bool BuildGlyphs(const char* text) {
    for (const char* c = text; *c; ++c) {
        const GlyphInfo* g = Glyph_Find(*c);
        if (!g) {
            ADD_FAILURE() << "no glyph for '" << *c << "'";
            return false;
        }
        if (g->build(g->vertices, g->indices, g->width) != 0) {
            ADD_FAILURE() << g->builder << " failed";
            return false;
        }
    }
    return true;
}

std::vector<PlacedGlyph> LayOutLine(const char* text, double y, double size, double ax, double ay,
                                    double spaceWidth) {
    auto advance = [&](char c) {
        const GlyphInfo* g = Glyph_Find(c);
        return size * ((g ? *g->width : spaceWidth) + 0.3);
    };
    // Starting at -0.3 size leaves out the gap after the last glyph, so "AB" with widths 1 and
    // size 1 totals 2.3 and starts at x = -1.15.
    double total = -0.3 * size;
    for (const char* c = text; *c; ++c) total += advance(*c);
    std::vector<PlacedGlyph> out;
    double x = -total / 2;
    for (const char* c = text; *c; ++c) {
        double cell = advance(*c);
        // The origin is x + size * width / 2, the middle of the glyph without its gap; for that A
        // it is -1.15 + 0.65 - 0.15 = -0.65.
        PlacedGlyph p{Glyph_Find(*c), x + cell / 2 - 0.15 * size, y, size, {}};
        const double pos[3] = {p.x, p.y, 0}, ang[3] = {ax, ay, 0};
        Matrix_BuildWorld(&p.world, pos, ang, size);
        out.push_back(p);
        x += cell;
    }
    return out;
}

std::vector<PlacedGlyph> LayOutLines(const char* const* lines, const double* y, int count, double size, double ax,
                                     double ay) {
    std::vector<PlacedGlyph> out;
    for (int i = 0; i < count; ++i) {
        std::vector<PlacedGlyph> line = LayOutLine(lines[i], y[i], size, ax, ay);
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

Image DrawGlyphs(sk_test::GlDisplay& gl, const std::vector<PlacedGlyph>& placed, const GlyphLook& look) {
    GfxDevice* dev = gl.device();
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, look.light[0], look.light[1], look.light[2]);
    g_light->SetLight(&g_lightDesc);
    gl.BeginFrame(look.background);
    // Zeroing first leaves every material field not set below at zero.
    std::memset(&g_materialDesc, 0, sizeof g_materialDesc);
    g_materialDesc.dwSize = sizeof g_materialDesc;
    g_materialDesc.diffuse = look.diffuse;
    g_materialDesc.emissive = look.emissive;
    g_material->SetMaterial(&g_materialDesc);
    dev->SetTexture(0, nullptr);
    for (const PlacedGlyph& p : placed) {
        // A space keeps its cell in the layout but draws nothing.
        if (!p.glyph) continue;
        dev->SetTransform(D3DTRANSFORMSTATE_WORLD, &p.world);
        EXPECT_EQ(dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, p.glyph->vertices,
                                            p.glyph->vertexCount, p.glyph->indices, p.glyph->indexCount),
                  S_OK)
            << p.glyph->builder;
    }
    return gl.EndFrame();
}

sk_test::Rgb PixelOf(const GfxDevice* dev, const Image& img, const D3DMATRIX& world, float x, float y, float z) {
    float px = 0, py = 0;
    EXPECT_TRUE(sk_test::ProjectToPixel(*dev, world, {x, y, z}, &px, &py));
    // Pixel coordinates are truncated toward zero.
    return sk_test::PixelAt(img, static_cast<int>(px), static_cast<int>(py));
}

D3DVECTOR FaceMiddle(const GlyphInfo& g) {
    double best = 0;
    D3DVECTOR mid{};
    for (int t = 0; t < g.indexCount; t += 3) {
        const D3DVERTEX& a = g.vertices[g.indices[t]];
        const D3DVERTEX& b = g.vertices[g.indices[t + 1]];
        const D3DVERTEX& d = g.vertices[g.indices[t + 2]];
        // Only triangles with all three vertices at or in front of z = -0.17 count, which is the
        // front cap level.
        if (a.z > -0.17f || b.z > -0.17f || d.z > -0.17f) continue;
        // This is the negated 2D cross product, twice the area; with best starting at 0, triangles
        // wound the other way never win, and a glyph with none gives the zero vector.
        double area = -((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x));
        if (area > best) {
            best = area;
            mid = {(a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3, a.z};
        }
    }
    return mid;
}

size_t ToneCount(const Image& img, sk_test::Rgb background, uint8_t sk_test::Rgb::*channel) {
    std::set<int> tones;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            sk_test::Rgb p = sk_test::PixelAt(img, x, y);
            // Background pixels are skipped, and the channel member pointer chooses which
            // channel's values are collected.
            if (!(p == background)) tones.insert(p.*channel);
        }
    return tones.size();
}

int CountBrighter(const Image& img, uint8_t sk_test::Rgb::*channel, int threshold) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) n += sk_test::PixelAt(img, x, y).*channel > threshold;
    return n;
}

}  // namespace font_test
