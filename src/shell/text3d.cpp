/*
 * Lays a string out as fixed glyph records and draws them. SetText walks the string once: it looks
 * up each character's width, advances a pen and stores each record's position, size and hue, then
 * shifts every record left for alignment. Draw replays the records through DrawGlyph. DrawGlyph
 * sets the shared material from the hue and draws the glyph mesh under g_worldMatrix, built from
 * position, rotation and size. The level meter draws its frame, then reuses that same world
 * matrix, scaled, for the bar.
 */
#include "shell/text3d.h"

#include <cstring>

#include "font/glyphs.h"
#include "meshes/craft_meshes.h"
#include "objects/color.h"
#include "platform/gfx.h"
#include "shell/matrix.h"
#include "shell/render.h"

namespace {
// The second symbol group in the order of its width table; the apostrophe's slot (10) is skipped.
constexpr char kSymbols1[] = "`~!@#$%^&*()_-+";
constexpr char kSymbols2[] = "={}[]|\\:;\"'<>,.?/";
// The index of the apostrophe in kSymbols2, so the width lookup refuses it.
constexpr int kApostropheSlot = 10;
}  // namespace

// Letters, digits and the space are found by range. Any other character from 1 to 127 is searched
// for in the two symbol tables, and anything not found has no width.
bool Text3D_GlyphWidth(int c, double* width) {
    if (c == ' ') {
        *width = TEXT3D_SPACE_WIDTH;
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        *width = g_glyphWidthUpper[c - 'A'];
        return true;
    }
    if (c >= 'a' && c <= 'z') {
        *width = g_glyphWidthLower[c - 'a'];
        return true;
    }
    if (c >= '0' && c <= '9') {
        *width = g_glyphWidthDigit[c - '0'];
        return true;
    }
    if (c <= 0 || c > 127) return false;
    for (int i = 0; i < 15; ++i) {
        if (kSymbols1[i] == c) {
            *width = g_glyphWidthSymbols1[i];
            return true;
        }
    }
    for (int i = 0; i < 17; ++i) {
        if (i != kApostropheSlot && kSymbols2[i] == c) {
            *width = g_glyphWidthSymbols2[i];
            return true;
        }
    }
    return false;
}

// The glyphs{} initialiser zeroes all 80 records before the layout.
Text3D::Text3D(const char* text, const double* position, double size, float hue, int alignment) : glyphs{} {
    SetText(text, position, size, hue, alignment);
}

// Each record's x is the centre of its box, and the pen moves from one centre to the next.
// Example, size 1 with widths A 0.7 and B 0.6: the boxes are 1.0 and 0.9, so A sits at 0.5 and B
// at 1.45. The pen ends at 1.9, the total is 1.6, and centring moves A to -0.3 and B to 0.65. A
// character without a width gets a record at the current pen but adds no room.
void Text3D::SetText(const char* text, const double* position, double size, float hue, int alignment) {
    // Callers pass at most 79 characters; anything beyond the 80 records is cut off.
    const int n = static_cast<int>(strnlen(text, TEXT3D_MAX_GLYPHS));
    const double s = size;
    double pen = 0.0;
    double w;
    if (n > 0 && Text3D_GlyphWidth(static_cast<unsigned char>(text[0]), &w)) pen = s * (w + TEXT3D_GLYPH_GAP) / 2;
    for (int i = 0; i < n; ++i) {
        Text3DGlyph& g = glyphs[i];
        g.character = text[i];
        g.size = s;
        g.position[0] = position[0] + pen;
        g.position[1] = position[1];
        g.position[2] = position[2];
        g.rotation[0] = g.rotation[1] = g.rotation[2] = 0.0;
        g.hue = hue;
        if (Text3D_GlyphWidth(static_cast<unsigned char>(text[i]), &w)) pen += s * (w + TEXT3D_GLYPH_GAP) / 2;
        if (i + 1 < n && Text3D_GlyphWidth(static_cast<unsigned char>(text[i + 1]), &w))
            pen += s * (w + TEXT3D_GLYPH_GAP) / 2;
    }
    // The count is kept only in the first record.
    glyphs[0].count = n;
    // The trailing gap of the last box is not part of the text.
    const double total = pen - TEXT3D_GLYPH_GAP * s;
    double shift = 0.0;
    if (alignment == TEXT_ALIGN_CENTRE)
        shift = total / 2;
    else if (alignment == TEXT_ALIGN_RIGHT)
        shift = total;
    if (shift != 0.0)
        for (int i = 0; i < n; ++i) glyphs[i].position[0] -= shift;
}

namespace {
// The colour goes into diffuse and a quarter of it into emissive, so even an unlit side shows some
// colour. Ambient and specular are zeroed. The shared description is always rewritten, but it is
// pushed to the device only when g_material exists.
void setColourMaterial(float r, float g, float b) {
    g_materialDesc.diffuse.r = r;
    g_materialDesc.diffuse.g = g;
    g_materialDesc.diffuse.b = b;
    g_materialDesc.ambient.r = g_materialDesc.ambient.g = g_materialDesc.ambient.b = 0.0f;
    g_materialDesc.specular.r = g_materialDesc.specular.g = g_materialDesc.specular.b = 0.0f;
    g_materialDesc.emissive.r = 0.25f * r;
    g_materialDesc.emissive.g = 0.25f * g;
    g_materialDesc.emissive.b = 0.25f * b;
    if (g_material) g_material->SetMaterial(&g_materialDesc);
}

void untextured(GfxDevice* device) {
    device->SetTexture(0, nullptr);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
}
}  // namespace

// The loop is bounded by both the stored count and the array size.
void Text3D::Draw(GfxDevice* device) {
    untextured(device);
    const int n = glyphs[0].count;
    for (int i = 0; i < n && i < TEXT3D_MAX_GLYPHS; ++i) {
        const Text3DGlyph& g = glyphs[i];
        DrawGlyph(device, static_cast<unsigned char>(g.character), g.position, g.rotation, g.size, g.hue);
    }
}

int Text3D::DrawGlyph(GfxDevice* device, int character, const double position[3], const double rotation[3],
                      double size, float hue) {
    float rgb[3];
    Color_HueToRgb(hue, rgb);
    // The material is set before the early returns, so a skipped character still changes it.
    setColourMaterial(rgb[0], rgb[1], rgb[2]);
    // The apostrophe has a mesh but the text never shows it.
    if (character == '\'') return 1;
    const GlyphInfo* glyph = Glyph_Find(character);
    if (!glyph) return 1;
    // g_worldMatrix is shared, and each glyph overwrites it.
    Matrix_BuildWorld(&g_worldMatrix, position, rotation, size);
    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, glyph->vertices,
                                 static_cast<uint32_t>(glyph->vertexCount), glyph->indices,
                                 static_cast<uint32_t>(glyph->indexCount), 0);
    return 1;
}

void Text3D::DrawLevelMeter(GfxDevice* device, double* position, double fraction, double size) {
    position[0] -= 3.0 * size;
    const double rotation[3] = {0.0, 0.0, 0.0};
    double f = fraction;
    if (f > 1.0) f = 1.0;
    // A NaN fails every comparison, so it falls through to 0.
    if (!(f >= 0.0)) f = 0.0;  // below 0 or not a number
    untextured(device);

    setColourMaterial(0.0f, 1.0f, 0.0f);
    Matrix_BuildWorld(&g_worldMatrix, position, rotation, size);
    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, g_meterFrameVertices, 302, g_meterFrameIndices,
                                 984, 0);

    setColourMaterial(1.0f, 0.0f, 0.0f);
    device->SetTexture(0, nullptr);
    // The bar scale runs from 0.1233 at fraction 0 to 0.8733 at fraction 1; 0.5 gives 0.4983. Only
    // the first row of the frame's matrix is scaled, so the bar stretches along its own x axis
    // while keeping the frame's position and the other axes.
    const double g = 0.75 * f + 0.12333333333333334;
    g_worldMatrix._11 = static_cast<float>(g_worldMatrix._11 * g);
    g_worldMatrix._12 = static_cast<float>(g_worldMatrix._12 * g);
    g_worldMatrix._13 = static_cast<float>(g_worldMatrix._13 * g);
    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, g_meterBarVertices, 66, g_meterBarIndices, 180, 0);
}
