/*
 * Checks, through the tracing device's recorded draws, what Text3D::Draw and
 * Text3D::DrawLevelMeter send to the device. Each drawn glyph must be one indexed triangle list
 * that uses its glyph's own vertex and index arrays and counts. Its world matrix must carry the
 * laid-out x, the text's y and z, and its size. Its material must come from the hue, with alpha
 * left as found. Spaces, apostrophes and codes without a glyph draw nothing, and the level meter
 * draws a frame and then a bar whose width follows the clamped fraction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "font/glyphs.h"
#include "meshes/craft_meshes.h"
#include "objects/color.h"
#include "platform/gfx.h"
#include "shell/render.h"
#include "shell/text3d.h"

namespace {
// A tracing device with the shared material bound, as the render environment leaves it.
class Text3DDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // Each glyph's width slot gets its stated width first, because the x positions compared
        // below come from the layout, which reads those widths.
        for (const GlyphInfo& g : g_glyphTable) *g.width = g.statedWidth;
        ASSERT_EQ(device_.CreateMaterial(&g_material), S_OK);
        D3DMATERIALHANDLE h = 0;
        g_material->GetHandle(&device_, &h);
        device_.SetLightState(D3DLIGHTSTATE_MATERIAL, h);
        g_materialDesc = D3DMATERIAL{};
        g_materialDesc.dwSize = sizeof g_materialDesc;
        g_materialDesc.diffuse.a = 0.5f;  // the texts leave alpha alone
        Gfx_TraceEnable(true);
    }
    // The shared material is released and nulled so the next test's SetUp creates and binds a
    // fresh one.
    void TearDown() override {
        Gfx_TraceEnable(false);
        g_material->Release();
        g_material = nullptr;
    }
    // Only Draw entries are kept, in recorded order, so the tests can index them as the sequence
    // of draw calls.
    std::vector<GfxTraceEntry> Draws() const {
        std::vector<GfxTraceEntry> out;
        for (const GfxTraceEntry& e : Gfx_Trace())
            if (e.kind == GfxTraceKind::Draw) out.push_back(e);
        return out;
    }
    GfxDevice device_;
};

TEST_F(Text3DDraw, OneDrawPerGlyphWithItsOwnCounts) {
    // Every character of the font, one text per group so no text passes 80 characters.
    for (int first = 0; first < GLYPH_COUNT; first += 40) {
        std::string text;
        for (int i = first; i < first + 40 && i < GLYPH_COUNT; ++i) text += static_cast<char>(g_glyphTable[i].code);
        const double pos[3] = {1.0, 2.0, 20.0};
        Text3D t(text.c_str(), pos, 0.5, 1.5f, TEXT_ALIGN_LEFT);
        // Clearing after the text is built leaves only the entries made by this Draw call.
        Gfx_TraceClear();
        t.Draw(&device_);
        const std::vector<GfxTraceEntry> draws = Draws();
        // The draw index d advances apart from the character index i, because apostrophes use up a
        // record but no draw; the check after the loop then rules out extra draws.
        size_t d = 0;
        for (int i = 0; i < t.Count(); ++i) {
            const GlyphInfo* g = Glyph_Find(static_cast<unsigned char>(text[i]));
            ASSERT_NE(g, nullptr);
            if (g->code == '\'') continue;  // has a mesh, never drawn
            ASSERT_LT(d, draws.size());
            const GfxTraceEntry& e = draws[d++];
            EXPECT_EQ(e.primitive, D3DPT_TRIANGLELIST) << g->builder;
            EXPECT_TRUE(e.indexed);
            EXPECT_EQ(e.vertices, g->vertices) << g->builder;
            EXPECT_EQ(e.vertexCount, static_cast<uint32_t>(g->vertexCount)) << g->builder;
            EXPECT_EQ(e.indices, g->indices) << g->builder;
            EXPECT_EQ(e.indexCount, static_cast<uint32_t>(g->indexCount)) << g->builder;
            // Only x comes from the laid-out record; y and z are the text's position unchanged,
            // and _11 is the text size 0.5 used as the scale.
            EXPECT_FLOAT_EQ(e.world._41, static_cast<float>(t.glyphs[i].position[0]));
            EXPECT_FLOAT_EQ(e.world._42, 2.0f);
            EXPECT_FLOAT_EQ(e.world._43, 20.0f);
            EXPECT_FLOAT_EQ(e.world._11, 0.5f);
            EXPECT_EQ(e.texture, nullptr);
            EXPECT_EQ(e.mipFilter, static_cast<uint32_t>(D3DTFP_LINEAR));
            // Hue 1.5: (0.5, 1, 0); emissive a quarter of it; alpha untouched.
            EXPECT_FLOAT_EQ(e.material.diffuse.r, 0.5f);
            EXPECT_FLOAT_EQ(e.material.diffuse.g, 1.0f);
            EXPECT_FLOAT_EQ(e.material.diffuse.b, 0.0f);
            EXPECT_FLOAT_EQ(e.material.emissive.r, 0.125f);
            EXPECT_FLOAT_EQ(e.material.emissive.g, 0.25f);
            EXPECT_FLOAT_EQ(e.material.diffuse.a, 0.5f);
        }
        EXPECT_EQ(d, draws.size());
    }
}

TEST_F(Text3DDraw, SpacesApostrophesAndOtherCodesDrawNothing) {
    const double pos[3] = {0, 0, 0};
    // These seven characters are a, space, b, apostrophe, two codes without glyphs, and z, so only
    // a, b and z should draw.
    Text3D t("a b'\x01\xC4z", pos, 1.0, 0.0f, TEXT_ALIGN_CENTRE);
    EXPECT_EQ(t.Count(), 7);
    t.Draw(&device_);
    const std::vector<GfxTraceEntry> draws = Draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].vertices, g_glyphLowerAVertices);
    EXPECT_EQ(draws[1].vertices, g_glyphLowerBVertices);
    EXPECT_EQ(draws[2].vertices, g_glyphLowerZVertices);

    // A shorter second text draws only its own characters.
    t.SetText("Hi", pos, 1.0, 0.0f, TEXT_ALIGN_LEFT);
    Gfx_TraceClear();
    t.Draw(&device_);
    EXPECT_EQ(Draws().size(), 2u);
    t.SetText("", pos, 1.0, 0.0f, TEXT_ALIGN_LEFT);
    Gfx_TraceClear();
    t.Draw(&device_);
    EXPECT_EQ(Draws().size(), 0u);
}

TEST_F(Text3DDraw, LevelMeter) {
    struct Case {
        double fraction;
        double stretch;
    };
    // The bar's stretch is 0.12333 + 0.75 × fraction, with the fraction clamped to [0, 1] and NaN
    // treated as 0. For example, 0.5 gives 0.12333 + 0.375 = 0.49833, and 3.0 clamps to 0.87333.
    const Case cases[] = {
        {0.0, 0.12333333333333334}, {0.5, 0.49833333333333335}, {1.0, 0.87333333333333334},
        {3.0, 0.87333333333333334}, {-1.0, 0.12333333333333334}, {std::nan(""), 0.12333333333333334},
    };
    for (const Case& c : cases) {
        double pos[3] = {2.0, -9.0, 20.0};
        Gfx_TraceClear();
        Text3D::DrawLevelMeter(&device_, pos, c.fraction, 1.5);
        // With size 1.5, the caller's x moves from 2.0 to −2.5, and the frame's world x is that
        // moved value.
        EXPECT_EQ(pos[0], 2.0 - 4.5);  // the caller's x moves left by 3 x size
        const std::vector<GfxTraceEntry> draws = Draws();
        ASSERT_EQ(draws.size(), 2u);
        const GfxTraceEntry& frame = draws[0];
        EXPECT_EQ(frame.vertices, g_meterFrameVertices);
        EXPECT_EQ(frame.vertexCount, 302u);
        EXPECT_EQ(frame.indexCount, 984u);
        EXPECT_FLOAT_EQ(frame.material.diffuse.g, 1.0f);
        EXPECT_FLOAT_EQ(frame.material.diffuse.r, 0.0f);
        EXPECT_FLOAT_EQ(frame.material.emissive.g, 0.25f);
        EXPECT_FLOAT_EQ(frame.world._11, 1.5f);
        EXPECT_FLOAT_EQ(frame.world._41, -2.5f);
        const GfxTraceEntry& bar = draws[1];
        EXPECT_EQ(bar.vertices, g_meterBarVertices);
        EXPECT_EQ(bar.vertexCount, 66u);
        EXPECT_EQ(bar.indexCount, 180u);
        EXPECT_FLOAT_EQ(bar.material.diffuse.r, 1.0f);
        EXPECT_FLOAT_EQ(bar.material.emissive.r, 0.25f);
        // The bar width is size × stretch, so at fraction 0.5 it is 1.5 × 0.49833 ≈ 0.7475.
        EXPECT_FLOAT_EQ(bar.world._11, static_cast<float>(1.5 * c.stretch)) << c.fraction;
        EXPECT_FLOAT_EQ(bar.world._22, 1.5f);  // only the first row stretches
        EXPECT_EQ(bar.texture, nullptr);
    }
    // A second call moves the position again.
    double pos[3] = {0.0, 0.0, 0.0};
    Text3D::DrawLevelMeter(&device_, pos, 0.5, 1.0);
    Text3D::DrawLevelMeter(&device_, pos, 0.5, 1.0);
    // Each call with size 1 moves x left by 3, so two calls take it from 0 to −6.
    EXPECT_EQ(pos[0], -6.0);
}
}  // namespace
