// What every world shares: the space dust fading with the distance from the origin, the sky
// sphere, and the effect sounds every set-up loads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "platform/gfx.h"
#include "shell/game.h"
#include "shell/miptexture.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "world_fixture.h"
#include "worlds/world_frame.h"
#include "worlds/world_shared.h"

namespace {
using WorldFrame = sk_test::WorldTest;

// Collects only the draw calls that one call of `draw` makes: tracing is on just around that call,
// and other trace kinds are dropped.
std::vector<GfxTraceEntry> DrawsOf(void (*draw)(GfxDevice*, const double*), const double* viewer) {
    Gfx_TraceEnable(true);
    draw(g_framework->GetD3DDevice(), viewer);
    std::vector<GfxTraceEntry> out;
    for (const GfxTraceEntry& e : Gfx_Trace())
        if (e.kind == GfxTraceKind::Draw) out.push_back(e);
    Gfx_TraceEnable(false);
    return out;
}

TEST_F(WorldFrame, SpaceDustFadesOutByFiftyThousandFromTheOrigin) {
    // Level 0 of the BRICK texture is a 4x4 file. The list is cleared first so the load adds only
    // this texture.
    ASSERT_TRUE(sk_test::WriteBmp24("BRICK0.bmp", 4, 4, sk_test::Rgb{1, 2, 3}));
    World_ClearTextureList();
    ASSERT_EQ(World_LoadTexture("BRICK", &g_texBrick), 1);
    struct Case {
        double x, y, z;
        float alpha;
    };
    // The third viewer is exactly 50000 from the origin (legs of 30000 and 40000) and the fourth
    // is beyond that. At 25000, half the distance, the alpha is 0.875 rather than 0.5.
    const Case cases[] = {
        {0, 0, 0, 1.0f}, {25000, 0, 0, 0.875f}, {0, -30000, 40000, 0.0f}, {0, 0, 90000, 0.0f},
    };
    for (const Case& c : cases) {
        const double viewer[3] = {c.x, c.y, c.z};
        const std::vector<GfxTraceEntry> d = DrawsOf(SpaceDust_Draw, viewer);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].primitive, D3DPT_POINTLIST);
        EXPECT_FALSE(d[0].indexed);
        EXPECT_EQ(d[0].vertices, g_spaceDustVertices);
        EXPECT_EQ(d[0].vertexCount, 6000u);
        EXPECT_TRUE(d[0].alphaBlend);
        EXPECT_EQ(d[0].texture, g_texBrick->texture);
        // The streamed coordinates name the failing case.
        EXPECT_NEAR(d[0].material.diffuse.a, c.alpha, 1e-5) << c.x << " " << c.z;
        EXPECT_NEAR(d[0].material.emissive.a, c.alpha, 1e-5);
        EXPECT_EQ(d[0].material.emissive.r, 1.0f);
        EXPECT_EQ(d[0].world._11, 1.0f);
        EXPECT_EQ(d[0].world._41, 0.0f);
        // Blending off and the alphas back to 0 for whatever draws next.
        EXPECT_EQ(g_framework->GetD3DDevice()->GetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE), 0u);
        EXPECT_EQ(g_materialDesc.diffuse.a, 0.0f);
        EXPECT_EQ(g_materialDesc.emissive.a, 0.0f);
    }
    World_ReleaseTextures();
}

TEST_F(WorldFrame, TheSkySphereIsDrawnWhiteInTheSkyTexture) {
    ASSERT_TRUE(sk_test::WriteBmp24("BackGrounds/Low/BKCLOUDS0.bmp", 8, 8, sk_test::Rgb{9, 9, 9}));
    World_ClearTextureList();
    ASSERT_EQ(World_LoadTexture("BackGrounds/Low/BKCLOUDS", &g_texSky), 1);
    const std::vector<GfxTraceEntry> d =
        DrawsOf([](GfxDevice* device, const double*) { World_DrawSky(device); }, nullptr);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(d[0].indexed);
    EXPECT_EQ(d[0].vertices, g_nebulaSphereVertices);
    EXPECT_EQ(d[0].vertexCount, 168u);
    EXPECT_EQ(d[0].indices, g_nebulaSphereIndices);
    EXPECT_EQ(d[0].indexCount, 768u);
    EXPECT_EQ(d[0].texture, g_texSky->texture);
    EXPECT_EQ(d[0].mipFilter, static_cast<uint32_t>(D3DTFP_LINEAR));
    // White: red, green and blue sum to 3 in each of the three colours.
    for (const D3DCOLORVALUE* c : {&d[0].material.diffuse, &d[0].material.ambient, &d[0].material.emissive})
        EXPECT_EQ(c->r + c->g + c->b, 3.0f);
    // The sphere is drawn with the identity world matrix, compared byte for byte.
    EXPECT_EQ(0, memcmp(&d[0].world, &g_identityMatrix, sizeof g_identityMatrix));
    World_ReleaseTextures();
}

TEST_F(WorldFrame, EffectSoundsAreFivePoolsOfFourAndEightCollisions) {
    const char* const pools[] = {"que2red1", "kathorshot", "kathorshot2", "enemyshot", "kathor2que"};
    for (const char* f : pools) WriteSound(std::string(f) + ".voc", 40);
    for (int i = 1; i <= 8; ++i) WriteSound("red2red" + std::to_string(i) + ".voc", 40);
    // Emptying the manager first makes the handles start at slot 0.
    Sound_ReleaseAll();
    World_LoadEffectSounds();
    // The five pools of four take slots 0 to 19 in this order, and the eight collisions take 20 to
    // 27.
    int* const handles[] = {g_sndCueHitsRed, g_sndCraftShot, g_sndCraftShot2, g_sndEnemyShot, g_sndCraftHitsCue};
    int slot = 0;
    for (int* pool : handles)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pool[i], slot++);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(g_sndRedToRed[i], slot++);
    // The copies share their sound: a copy plays on its own.
    Sound_Play(g_sndCraftShot[2], 0);
    EXPECT_TRUE(Playing(g_sndCraftShot[2]));
    EXPECT_FALSE(Playing(g_sndCraftShot[0]));
}
}  // namespace
