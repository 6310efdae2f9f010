// Drawing the player craft, checked through the frame trace.
#include "craft_fixture.h"
#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"

namespace {
using craft_test::CraftWorld;
using obj_test::CountDraws;

class CraftRender : public CraftWorld {
protected:
    void SetUp() override {
        CraftWorld::SetUp();
        MakeWorld();
        ASSERT_TRUE(FlyUntilEngaged());
        Play(40);
    }
    std::vector<GfxTraceEntry> Render() {
        ClearTrace();
        craft_->Render(device());
        return Draws();
    }
    static const GfxTraceEntry* Find(const std::vector<GfxTraceEntry>& draws, const D3DVERTEX* mesh) {
        for (const GfxTraceEntry& e : draws)
            if (e.vertices == mesh) return &e;
        return nullptr;
    }
    static double RowLength(const D3DMATRIX& m, int row) {
        const float* r = &m._11 + 4 * row;
        return std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    }
};

TEST_F(CraftRender, TheBallsStateDecidesBetweenShotsAndBarrelOrTheCrane) {
    struct Case {
        int towState;
        float releaseCountdown;
        bool crane, shotsAndBarrel;
    } cases[] = {{CUEBALL_FREE, -1.0f, false, true},
                 {CUEBALL_FREE, 10.0f, true, true},
                 {CUEBALL_TOWED, -1.0f, true, false},
                 {CUEBALL_DUMPED, -1.0f, true, false}};
    craft_->shotActive[3] = craft_->shotActive[4] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tow state " << c.towState << ", release " << c.releaseCountdown);
        ball_->towState = c.towState;
        ball_->releaseCountdown = c.releaseCountdown;
        const auto draws = Render();
        EXPECT_EQ(CountDraws(draws, g_craneHalfAVertices), c.crane ? 1 : 0);
        EXPECT_EQ(CountDraws(draws, g_craneHalfBVertices), c.crane ? 1 : 0);
        EXPECT_EQ(CountDraws(draws, g_ballLowStrip1Vertices), c.shotsAndBarrel ? 2 : 0);
        EXPECT_EQ(CountDraws(draws, g_craftBarrelVertices), c.shotsAndBarrel ? 1 : 0);
        for (const D3DVERTEX* part : {g_craftBaseVertices, g_craftArmsVertices, g_craftEnginesVertices,
                                      g_craftNozzlesVertices})
            EXPECT_EQ(CountDraws(draws, part), 1) << "the body is always drawn";
        if (c.crane) {
            const GfxTraceEntry* crane = Find(draws, g_craneHalfAVertices);
            EXPECT_EQ(crane->texture, Tex(g_texCraftCrane));
            EXPECT_FLOAT_EQ(crane->material.emissive.r, 0.2f);
        }
    }
}

TEST_F(CraftRender, ShotsAreMagentaAndEveryFourthDarkBlue) {
    ball_->towState = CUEBALL_FREE;
    for (int i = 1; i < PLAYER_SHOT_SLOTS; ++i) craft_->shotActive[i] = 0;
    craft_->shotActive[3] = craft_->shotActive[4] = craft_->shotActive[80] = 1;
    for (int a = 0; a < 3; ++a) craft_->shotPosition[3][a] = 10 + a, craft_->shotPosition[4][a] = 20 + a,
                                craft_->shotPosition[80][a] = 30 + a;
    const auto draws = Render();
    std::vector<const GfxTraceEntry*> shots;
    for (const GfxTraceEntry& e : draws)
        if (e.vertices == g_ballLowStrip1Vertices) shots.push_back(&e);
    ASSERT_EQ(shots.size(), 3u);
    // Slot 3 first (magenta), then 4 and 80 (dark blue); each at its own position.
    const float expect[3][4] = {{1, 0, 1, 10}, {0, 0, 0.5f, 20}, {0, 0, 0.5f, 30}};
    for (int s = 0; s < 3; ++s) {
        EXPECT_FLOAT_EQ(shots[s]->material.emissive.r, expect[s][0]) << s;
        EXPECT_FLOAT_EQ(shots[s]->material.emissive.g, expect[s][1]) << s;
        EXPECT_FLOAT_EQ(shots[s]->material.emissive.b, expect[s][2]) << s;
        EXPECT_FLOAT_EQ(shots[s]->material.diffuse.r, 0.0f) << s;
        EXPECT_FLOAT_EQ(shots[s]->world._41, expect[s][3]) << s;
        EXPECT_EQ(shots[s]->texture, Tex(g_texBrick));
        EXPECT_EQ(shots[s]->primitive, D3DPT_TRIANGLELIST);  // the low ball in one draw
    }
}

// Outside the arcade the barrel and body stay invisible for 30 frame units after Init and fade
// in over 60 more (in the arcade they are opaque from the render after Init on); the body takes
// a quarter of that alpha while it hides the ball from the eye.
TEST_F(CraftRender, BarrelAndBodyFadeInAndTheBodyTurnsSeeThrough) {
    struct Case {
        int world, renders;
        float fade;
    } cases[] = {{WORLD_RADIALITY, 1, 0.0f}, {WORLD_RADIALITY, 31, 0.0f},  {WORLD_RADIALITY, 61, 0.5f},
                 {WORLD_RADIALITY, 100, 1.0f}, {WORLD_ARCADE, 1, 0.0f}, {WORLD_ARCADE, 2, 1.0f}};
    ball_->towState = CUEBALL_FREE;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << ", render " << c.renders);
        g_worldId = c.world;
        craft_->fadeIn = -0.5f;
        std::vector<GfxTraceEntry> draws;
        for (int i = 0; i < c.renders; ++i) draws = Render();
        const GfxTraceEntry* barrel = Find(draws, g_craftBarrelVertices);
        const GfxTraceEntry* base = Find(draws, g_craftBaseVertices);
        ASSERT_TRUE(barrel && base);
        EXPECT_NEAR(barrel->material.diffuse.a, c.fade, 1e-4);
        EXPECT_NEAR(barrel->material.emissive.a, c.fade, 1e-4);
        EXPECT_TRUE(barrel->alphaBlend);
        // The engaged craft sits on the line from the eye to the ball: a quarter.
        EXPECT_EQ(craft_->seeThrough, 0.25f);
        EXPECT_NEAR(base->material.diffuse.a, 0.25f * c.fade, 1e-4);
    }
    // Blending is off again afterwards, with the alphas back to 0.
    EXPECT_EQ(device()->GetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(g_materialDesc.diffuse.a, 0.0f);
}

// While the free craft swings round the ball the eye lags behind it, the ball is no longer hidden
// and the body is drawn solid; settled on the rig it hides the ball again.
TEST_F(CraftRender, TheBodyIsSolidWhileItDoesNotHideTheBall) {
    const double ball[3] = {0, 0, 0}, start[3] = {1500, 600, 800};
    MakeWorld(ball, start);
    float most = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Play(1);
        most = std::max(most, craft_->seeThrough);
    }
    EXPECT_EQ(most, 1.0f);
    ASSERT_TRUE(FlyUntilEngaged());
    Play(40);
    EXPECT_EQ(craft_->seeThrough, 0.25f);
}

// The crane halves reach from the muzzle toward the ball and shrink with 1 - the ball's free fade.
TEST_F(CraftRender, CraneHalvesShrinkAsTheReleasedBallSettles) {
    ball_->towState = CUEBALL_TOWED;
    Play(1);
    ball_->towState = CUEBALL_FREE;
    ball_->releaseCountdown = 30.0f;
    for (float fade : {0.0f, 0.25f, 0.9f}) {
        ball_->freeFade = fade;
        const auto draws = Render();
        const GfxTraceEntry* a = Find(draws, g_craneHalfAVertices);
        ASSERT_TRUE(a);
        for (int row = 0; row < 3; ++row) EXPECT_NEAR(RowLength(a->world, row), 1.0 - fade, 1e-5) << row;
        EXPECT_FLOAT_EQ(a->world._41, static_cast<float>(craft_->bodyPoints[4][0]));
        EXPECT_FLOAT_EQ(a->world._43, static_cast<float>(craft_->bodyPoints[4][2]));
        // Forward row toward the ball.
        double toBall[3], len = 0, dot = 0;
        for (int k = 0; k < 3; ++k) toBall[k] = ball_->position[k] - craft_->bodyPoints[4][k];
        for (double v : toBall) len += v * v;
        len = std::sqrt(len);
        const float* fwd = &a->world._31;
        for (int k = 0; k < 3; ++k) dot += fwd[k] * toBall[k] / len;
        if (fade < 0.5f) {
            EXPECT_GT(dot / (1.0 - fade), 0.9);
        }
    }
}

// A craft that looks straight up keeps the level heading its body had.
TEST_F(CraftRender, ACraftLookingStraightUpStillHasABodyFrame) {
    const D3DMATRIX before = Find(Render(), g_craftBaseVertices)->world;
    for (int a = 0; a < 3; ++a) {
        const double o = craft_->bodyPoints[0][a];
        craft_->bodyPoints[1][a] = o + (a == 0);
        craft_->bodyPoints[2][a] = o - (a == 2);
        craft_->bodyPoints[3][a] = o + (a == 1);
    }
    const auto draws = Render();
    const GfxTraceEntry* base = Find(draws, g_craftBaseVertices);
    ASSERT_TRUE(base);
    const float* m = &base->world._11;
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(std::isfinite(m[i])) << i;
    EXPECT_NEAR(RowLength(base->world, 1), 1.0, 1e-5);
    EXPECT_NEAR(base->world._22, 1.0f, 1e-5) << "the body's up stays the world's up";
    EXPECT_FLOAT_EQ(base->world._11, before._11);
    EXPECT_FLOAT_EQ(base->world._33, before._33);
}
}  // namespace
