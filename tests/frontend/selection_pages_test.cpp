// The world selections: the look-at helper, the row of planets and its limits, the fly-in and the
// world it requests with the craft's start position.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawn_text.h"
#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "frontend/page_frame.h"
#include "frontend/pages.h"
#include "frontend/selection_pages.h"
#include "meshes/world_meshes.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell/miptexture.h"
#include "shell/render.h"
#include "shell_harness.h"
#include "worlds/world.h"

using sk_test::DrawnLine;
using sk_test::FindLine;

namespace {

struct Basis {
    float v[9];
};

TEST(CameraLookAt, Bases) {
    struct Case {
        double eye[3], target[3];
        int useWorldUp;
        Basis before, after;
    } cases[] = {
        // Looking along +z from the selection's viewing point: the identity.
        {{0, 0, -500000}, {0, 0, 0}, 1, {{1, 0, 0, 0, 1, 0, 0, 0, 1}}, {{1, 0, 0, 0, 1, 0, 0, 0, 1}}},
        // Straight down from above: the previous up (+z) is kept, made perpendicular.
        {{0, 500000, 0}, {0, 0, 0}, 1, {{1, 0, 0, 0, 0.6f, 0.8f, 0, 0, 1}}, {{1, 0, 0, 0, 0, 1, 0, -1, 0}}},
        // From the left, looking along +x.
        {{-500000, 0, 0}, {0, 0, 0}, 1, {{1, 0, 0, 0, 1, 0, 0, 0, 1}}, {{0, 0, -1, 0, 1, 0, 1, 0, 0}}},
        // Eye and target at one point: up (0, 1, 0), no right and no forward.
        {{5, 5, 5}, {5, 5, 5}, 1, {{1, 0, 0, 0, 1, 0, 0, 0, 1}}, {{0, 0, 0, 0, 1, 0, 0, 0, 0}}},
        // Without the world's up the caller's up is kept: here tilted toward the view.
        {{0, 0, -1000}, {0, 0, 0}, 0, {{1, 0, 0, 0, 0.6f, 0.8f, 0, 0, 1}}, {{1, 0, 0, 0, 1, 0, 0, 0, 1}}},
    };
    for (const Case& k : cases) {
        Basis b = k.before;
        EXPECT_EQ(Camera_BuildLookAt(b.v, k.eye, k.target, k.useWorldUp), 0);
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(b.v[i], k.after.v[i], 1e-3) << "eye " << k.eye[0] << ", " << k.eye[1]
                                                                           << " element " << i;
    }
}

TEST(CameraLookAt, AnyViewGivesARightHandedUnitBasisFacingTheTarget) {
    // Far enough for the small term that keeps a zero distance away to vanish.
    const double eyes[][3] = {{3000, 4000, -5000}, {-2e5, 1e5, 4e5}, {1000, -7000, 2000}};
    for (const auto& eye : eyes) {
        float b[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        const double target[3] = {10, 20, 30};
        Camera_BuildLookAt(b, eye, target, 1);
        const float* r = b;
        const float* u = b + 3;
        const float* f = b + 6;
        auto dot = [](const float* a, const float* c) { return a[0] * c[0] + a[1] * c[1] + a[2] * c[2]; };
        EXPECT_NEAR(dot(r, r), 1.0, 1e-5);
        EXPECT_NEAR(dot(u, u), 1.0, 1e-5);
        EXPECT_NEAR(dot(r, u), 0.0, 1e-5);
        EXPECT_NEAR(dot(f, u), 0.0, 1e-5);
        EXPECT_GT(u[1], 0.0f);  // up stays on the world's upper side
        // right x up = forward, and forward points at the target.
        EXPECT_NEAR(r[1] * u[2] - r[2] * u[1], f[0], 1e-5);
        EXPECT_NEAR(r[2] * u[0] - r[0] * u[2], f[1], 1e-5);
        EXPECT_NEAR(r[0] * u[1] - r[1] * u[0], f[2], 1e-5);
        const double d[3] = {target[0] - eye[0], target[1] - eye[1], target[2] - eye[2]};
        const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(f[i], d[i] / len, 1e-3);
    }
}

class Selection : public sk_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Each planet's texture told apart in the trace.
        GfxDevice* device = g_framework->GetD3DDevice();
        Image level;
        level.width = level.height = 1;
        level.rgb = {10, 20, 30};
        for (int i = 0; i < 9; ++i) {
            ASSERT_EQ(device->CreateTexture(&level, 1, &textures_[i].texture), S_OK);
            *kSlots[i] = &textures_[i];
        }
        g_playerRoster.activeMission = 4;
    }
    void TearDown() override {
        for (int i = 0; i < 9; ++i) {
            *kSlots[i] = nullptr;
            if (textures_[i].texture) textures_[i].texture->Release();
        }
        ShellTest::TearDown();
        // The cursors live for the run; every test starts as a run does.
        delete g_campaignCursor;
        delete g_instantCursor;
        g_campaignCursor = g_instantCursor = nullptr;
    }
    void Open(int screen) {
        g_screenState = screen;
        g_menuMode = 1;
        Frames(1);
    }
    MenuCursor* Cursor() const {
        return g_screenState == SCREEN_INSTANT_SELECT || g_screenState == SCREEN_INSTANT_FLYIN ? g_instantCursor
                                                                                               : g_campaignCursor;
    }
    void CursorTo(int index) {
        Cursor()->index = index;
        Cursor()->glide = static_cast<float>(index);
    }
    void Right(int n) {
        for (int i = 0; i < n; ++i) {
            Tap(DIK_RIGHT);
            Frames(5);
        }
    }
    struct Traced {
        std::vector<const GfxTraceEntry*> planets;
        std::vector<DrawnLine> lines;
        std::vector<GfxTraceEntry> all;
    };
    Traced Frame() {
        Traced out;
        Gfx_TraceEnable(true);
        Frames(1);
        out.all = Gfx_Trace();
        Gfx_TraceEnable(false);
        for (const GfxTraceEntry& e : out.all)
            if (e.kind == GfxTraceKind::Draw && e.vertices == g_nebulaSphereVertices) out.planets.push_back(&e);
        out.lines = sk_test::DrawnLines(out.all);
        return out;
    }
    int TextureIndex(const GfxTraceEntry* e) const {
        for (int i = 0; i < 9; ++i)
            if (e->texture == textures_[i].texture) return i;
        return -1;
    }
    // Runs the fly-in from the selection screen until the world is requested; the traced frame of
    // the request.
    Traced FlyIn(int maxFrames = 40) {
        Hold(DIK_RETURN);
        Frames(1);
        Release(DIK_RETURN);
        for (int i = 0; i < maxFrames; ++i) {
            Traced t = Frame();
            if (!g_menuMode) return t;
        }
        ADD_FAILURE() << "no world was requested";
        return {};
    }
    // The slots in the order: brick, background, clouds, world three, four, five, six, earth lights,
    // seven.
    static inline MipTexture** const kSlots[9] = {&g_texMenuBrick,  &g_texMenuBackground, &g_texMenuClouds,
                                                  &g_texMenuWorldThree, &g_texWorldFour, &g_texWorldFive,
                                                  &g_texWorldSix,   &g_texEarthLights,    &g_texWorldSeven};
    MipTexture textures_[9];
};

constexpr int kBackground = 1, kClouds = 2, kWorldThree = 3, kFour = 4, kFive = 5, kSix = 6, kEarth = 7, kSeven = 8;

TEST_F(Selection, CampaignRowAtRestOnTheMiddlePlanet) {
    Open(SCREEN_CAMPAIGN_SELECT);
    CursorTo(2);
    const Traced t = Frame();
    ASSERT_EQ(t.planets.size(), 5u);
    // Drawn in the order 4, 3, 0, 1, 2, each with its world's sky; the middle one at the origin.
    const int order[5] = {4, 3, 0, 1, 2};
    const int texture[5] = {kFive, kSix, kEarth, kFour, kSeven};
    // One planet off the middle stands deeper by dz, two off by dz2.
    const double dz = 1600000.0 * (1.0 - std::cos(300000.0 * 9.8174771875e-7));
    const double dz2 = 1600000.0 * (1.0 - std::cos(600000.0 * 9.8174771875e-7));
    for (int i = 0; i < 5; ++i) {
        const int k = order[i];
        const GfxTraceEntry& p = *t.planets[i];
        EXPECT_EQ(TextureIndex(&p), texture[k]) << k;
        EXPECT_EQ(p.indexCount, 768u);
        EXPECT_FLOAT_EQ(p.world._41, 300000.0f * (k - 2)) << k;
        EXPECT_EQ(p.world._42, 0.0f);
        EXPECT_NEAR(p.world._43, k == 2 ? 0.0 : (k == 1 || k == 3 ? dz : dz2), 0.5) << k;
        EXPECT_FLOAT_EQ(p.world._11, 1.0f);  // unscaled
        EXPECT_FLOAT_EQ(p.material.diffuse.a, 1.0f);
        EXPECT_FLOAT_EQ(p.material.emissive.r, 1.0f);
        EXPECT_FLOAT_EQ(p.material.diffuse.r, 0.0f);
        EXPECT_TRUE(p.alphaBlend);
        // The camera at (0, 0, -500000) looking along +z.
        EXPECT_FLOAT_EQ(p.view._43, 500000.0f);
        EXPECT_FLOAT_EQ(p.view._11, 1.0f);
    }
    EXPECT_EQ(sk_test::LineTexts(t.lines), (std::vector<std::string>{"Useleftandrightarrowstoselectaworld",
                                                                     "TheToroidalHelix"}));
    EXPECT_FLOAT_EQ(t.lines[1].y, -4.0f);
    EXPECT_FLOAT_EQ(g_materialDesc.diffuse.a, 0.0f);  // the page leaves the fade at 0, blending off
}

TEST_F(Selection, InstantRowOnItsFirstPlanetStandsThirtyUnitsOff) {
    Open(SCREEN_INSTANT_SELECT);
    const Traced t = Frame();
    ASSERT_EQ(t.planets.size(), 3u);
    const int texture[3] = {kBackground, kClouds, kWorldThree};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(TextureIndex(t.planets[k]), texture[k]);
        EXPECT_NEAR(t.planets[k]->world._41, 300000.0f * k - 30.0f, 0.1) << k;
    }
    EXPECT_NE(FindLine(t.lines, "Radiality"), nullptr);
}

TEST_F(Selection, RightReachesOnlyTheMissionsUpToTheProgress) {
    struct Case {
        int screen, progress, rights, index;
        const char* name;
    } cases[] = {
        {SCREEN_CAMPAIGN_SELECT, 0, 3, 0, "TheOrigin"},
        {SCREEN_CAMPAIGN_SELECT, 2, 4, 2, "TheToroidalHelix"},
        {SCREEN_CAMPAIGN_SELECT, 5, 6, 4, "ThePyramid"},     // nobody chosen yet: all five
        {SCREEN_CAMPAIGN_SELECT, -3, 2, 0, "TheOrigin"},     // an edited file: held to the first
        {SCREEN_INSTANT_SELECT, 0, 4, 2, "ScratchPad"},      // every world, whatever the progress
    };
    for (const Case& k : cases) {
        g_playerRoster.activeMission = k.progress;
        Open(k.screen);
        CursorTo(0);
        Right(k.rights);
        EXPECT_EQ(Cursor()->index, k.index) << k.progress;
        EXPECT_NE(FindLine(Frame().lines, k.name), nullptr) << k.name;
        Tap(DIK_LEFT);
        Frames(5);
        EXPECT_EQ(Cursor()->index, k.index > 0 ? k.index - 1 : 0);
    }
}

TEST_F(Selection, ACursorBeyondTheProgressIsPulledBack) {
    Open(SCREEN_CAMPAIGN_SELECT);
    CursorTo(4);
    g_playerRoster.activeMission = 2;  // another player with less progress
    Frames(1);
    EXPECT_EQ(g_campaignCursor->index, 2);
    EXPECT_NEAR(g_campaignCursor->glide, 2.0f, 1e-6);
}

TEST_F(Selection, FlyInFadesTheRestAndRequestsTheWorld) {
    Open(SCREEN_CAMPAIGN_SELECT);
    CursorTo(1);
    Hold(DIK_RETURN);
    Frames(1);
    Release(DIK_RETURN);
    Frames(9);  // Enter turned the page into its fly-in in the first of these
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_FLYIN);
    const Traced half = Frame();  // t = 0.5
    ASSERT_EQ(half.planets.size(), 5u);
    for (const GfxTraceEntry* p : half.planets)
        EXPECT_NEAR(p->material.diffuse.a, p == half.planets[3] ? 1.0f : 0.5f, 1e-4);
    EXPECT_NEAR(half.lines[0].alpha, 0.5f, 1e-4);  // the hint
    EXPECT_NEAR(half.lines[1].alpha, 0.5f, 1e-4);  // the name
    // The camera has turned on its way: the view is no longer the selection's.
    EXPECT_LT(half.planets[0]->view._11, 0.99f);

    Traced last;
    for (int i = 0; i < 20 && g_menuMode; ++i) last = Frame();
    ASSERT_EQ(g_menuMode, 0);
    EXPECT_EQ(g_worldId, WORLD_MISSION2);
    EXPECT_EQ(g_fixedStepMode, 0);
    // "The Chain" is reached from its left, without ease: exactly (-500000, 0, 0).
    EXPECT_NEAR(g_craftStartPos[0], -500000.0, 0.001);
    EXPECT_NEAR(g_craftStartPos[1], 0.0, 0.001);
    EXPECT_NEAR(g_craftStartPos[2], 0.0, 0.001);
    // "  Loading..." unfaded; the other planets and the texts at alpha 0; the chosen one opaque.
    const DrawnLine* loading = FindLine(last.lines, "Loading...");
    ASSERT_NE(loading, nullptr);
    EXPECT_FLOAT_EQ(loading->y, -4.0f);
    EXPECT_FALSE(last.all.empty());
    for (const GfxTraceEntry* p : last.planets) EXPECT_FLOAT_EQ(p->material.diffuse.a, p == last.planets[3] ? 1.0f : 0.0f);
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_FLYIN);  // the mode marker while the world runs
}

TEST_F(Selection, EveryPlanetRequestsItsWorldFromAPointOnItsSphere) {
    const double a = 0.26179939166666666, b = 0.5235987833333333, c = 1.0471975666666666;
    const double norm4 = std::sqrt(std::pow(500000 * std::cos(c), 2) + 156250.0 * 156250.0 +
                                   std::pow(500000 * std::sin(c), 2));
    struct Case {
        int screen, index, world;
        bool exact;
        double end[3];
    } cases[] = {
        {SCREEN_CAMPAIGN_SELECT, 0, WORLD_MISSION1, false, {}},
        {SCREEN_CAMPAIGN_SELECT, 1, WORLD_MISSION2, true, {-500000, 0, 0}},
        {SCREEN_CAMPAIGN_SELECT, 2, WORLD_MISSION3, false, {}},
        {SCREEN_CAMPAIGN_SELECT, 3, WORLD_MISSION4, true,
         {500000 * std::sin(a) * std::cos(b), 500000 * std::sin(b), 500000 * std::cos(a) * std::cos(b)}},
        {SCREEN_CAMPAIGN_SELECT, 4, WORLD_MISSION5, true,
         {500000 * std::cos(c) * 500000 / norm4, 156250.0 * 500000 / norm4, 500000 * std::sin(c) * 500000 / norm4}},
        {SCREEN_INSTANT_SELECT, 0, WORLD_RADIALITY, false, {}},
        {SCREEN_INSTANT_SELECT, 1, WORLD_ORTHOGONALITY, false, {}},
        {SCREEN_INSTANT_SELECT, 2, WORLD_SCRATCH_PAD, false, {}},
    };
    for (const Case& k : cases) {
        Open(k.screen);
        CursorTo(k.index);
        FlyIn();
        EXPECT_EQ(g_worldId, k.world);
        const double* p = g_craftStartPos;
        EXPECT_NEAR(std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]), 500000.0, 0.01) << k.world;
        if (k.exact) {
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], k.end[i], 0.01) << k.world << " axis " << i;
        }
        // Above the planet for the paths that climb, behind it (z > 0) for the others.
        if (k.world == WORLD_MISSION1 || k.world == WORLD_MISSION3 || k.world == WORLD_ORTHOGONALITY) {
            EXPECT_GT(p[1], 400000.0) << k.world;
        }
        if (k.world == WORLD_RADIALITY || k.world == WORLD_SCRATCH_PAD) {
            EXPECT_GT(p[2], 400000.0) << k.world;
        }
        // Back to the menus for the next case.
        g_gameStartPending = 0;
        g_startWorldRequest = 0;
    }
}

TEST_F(Selection, RightDuringTheFlyInChangesTheWorld) {
    Open(SCREEN_INSTANT_SELECT);
    CursorTo(0);
    Hold(DIK_RETURN);
    Frames(1);
    Release(DIK_RETURN);
    Frames(2);
    Tap(DIK_RIGHT);
    for (int i = 0; i < 30 && g_menuMode; ++i) Frames(1);
    EXPECT_EQ(g_worldId, WORLD_ORTHOGONALITY);
}

TEST_F(Selection, BackOnTheSelectionScreenTheViewAndFadeAreReset) {
    Open(SCREEN_CAMPAIGN_SELECT);
    CursorTo(1);
    FlyIn();
    // A completed mission brings the shell back to the selection screen.
    g_gameStartPending = 0;
    g_startWorldRequest = 0;
    Open(SCREEN_CAMPAIGN_SELECT);
    const Traced t = Frame();
    for (const GfxTraceEntry* p : t.planets) {
        EXPECT_FLOAT_EQ(p->material.diffuse.a, 1.0f);
        EXPECT_FLOAT_EQ(p->view._43, 500000.0f);
        EXPECT_FLOAT_EQ(p->view._11, 1.0f);
    }
    EXPECT_FLOAT_EQ(t.lines[0].alpha, 1.0f);
}

}  // namespace
