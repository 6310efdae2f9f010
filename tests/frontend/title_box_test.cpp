// The title ball box: its orbiting camera, its walls, the energy of its balls, what it draws, and
// that the title page moves and draws it only at the higher detail settings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "frontend/menu_resources.h"
#include "frontend/title_ball_box.h"
#include "meshes/world_meshes.h"
#include "page_frame_fixture.h"
#include "platform/gfx.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/render.h"

namespace {

// Used to turn orbit phase into an angle: a phase of p gives p * kPi / 600 radians, so 1200 steps
// make one full turn.
constexpr double kPi = 3.14159265358979323846;

// A box at the origin with no spin. The 2 shows up below as each ball's mass, and the 0 as a frame
// hue that gives green.
std::unique_ptr<TitleBallBox> MakeBox() {
    const double origin[3] = {0, 0, 0};
    const float spin[3] = {0, 0, 0};
    return std::make_unique<TitleBallBox>(origin, spin, 2.0f, 0.0f);
}

// The sum of 0.5 m v² over every ball, per axis. It is compared before and after many updates to
// check that collisions neither add nor lose energy.
double KineticEnergy(const TitleBallBox& b) {
    double e = 0;
    for (int i = 0; i < TITLE_BOX_BALL_COUNT; ++i)
        for (int k = 0; k < 3; ++k) e += 0.5 * b.ballMasses[i] * b.ballVelocities[i][k] * b.ballVelocities[i][k];
    return e;
}

// Where a point lands in the box's view: x right, y up, depth.
void ToView(const D3DMATRIX& m, const double p[3], double out[3]) {
    // Row-vector convention: the point times the matrix, reading column j for output j. There is
    // no divide by w, because the view matrix has no projective part.
    out[0] = p[0] * m._11 + p[1] * m._21 + p[2] * m._31 + m._41;
    out[1] = p[0] * m._12 + p[1] * m._22 + p[2] * m._32 + m._42;
    out[2] = p[0] * m._13 + p[1] * m._23 + p[2] * m._33 + m._43;
}

class TitleBox : public ::testing::Test {
protected:
    // One update advances the box by exactly one frame's step, so a ball moves by exactly its
    // velocity. The wall cases rely on this to predict positions.
    void SetUp() override { g_frameFactor = 1.0f; }
};

TEST_F(TitleBox, StartsWithTheGridBallZeroMovingAndAGreenFrame) {
    auto box = MakeBox();
    EXPECT_DOUBLE_EQ(box->ballPositions[0][0], -45);
    EXPECT_DOUBLE_EQ(box->ballPositions[0][1], -36);
    EXPECT_DOUBLE_EQ(box->ballPositions[0][2], -84);
    // Index = 32 x-step + 8 y-step + z-step.
    EXPECT_DOUBLE_EQ(box->ballPositions[32 * 2 + 8 * 1 + 5][0], 15);
    EXPECT_DOUBLE_EQ(box->ballPositions[32 * 2 + 8 * 1 + 5][1], -12);
    EXPECT_DOUBLE_EQ(box->ballPositions[32 * 2 + 8 * 1 + 5][2], 36);
    EXPECT_DOUBLE_EQ(box->ballPositions[127][2], 84);
    EXPECT_FLOAT_EQ(box->ballVelocities[0][0], 10.1f);
    EXPECT_FLOAT_EQ(box->ballVelocities[0][1], 7.3f);
    EXPECT_FLOAT_EQ(box->ballVelocities[0][2], 6.3f);
    for (int i = 1; i < TITLE_BOX_BALL_COUNT; ++i)
        for (int k = 0; k < 3; ++k) ASSERT_EQ(box->ballVelocities[i][k], 0.0f);
    EXPECT_FLOAT_EQ(box->ballRadius, 7.5f);
    EXPECT_FLOAT_EQ(box->ballMasses[77], 2.0f);
    // Hue 0 + 2: green. A hue of 4 or more wraps: 4 + 2 - 6 = 0, red.
    EXPECT_FLOAT_EQ(box->frameColour[0], 0.0f);
    EXPECT_FLOAT_EQ(box->frameColour[1], 1.0f);
    const double origin[3] = {0, 0, 0};
    const float spin[3] = {0, 0, 0};
    // A hue of 4 would be 6 after adding 2, which wraps back to 0, so this frame is red.
    TitleBallBox red(origin, spin, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(red.frameColour[0], 1.0f);
    EXPECT_FLOAT_EQ(red.frameColour[1], 0.0f);
}

TEST_F(TitleBox, FirstUpdateLooksAlongZAtTheBoxWhichStandsBelowTheMiddle) {
    auto box = MakeBox();
    // After one update the phase is 1, an angle of π/600 (about 0.3°). That keeps the eye within a
    // degree of (0, 0, -200).
    box->Update();
    const double r = std::sqrt(box->eye[0] * box->eye[0] + box->eye[1] * box->eye[1] + box->eye[2] * box->eye[2]);
    EXPECT_NEAR(r, 200.0, 1e-9);
    EXPECT_LT(std::acos(-box->eye[2] / r), kPi / 180.0) << "within a degree of (0, 0, -200)";
    EXPECT_NEAR(box->basis[2][2], 1.0f, 1e-3f);
    EXPECT_NEAR(box->basis[1][1], 1.0f, 1e-3f);
    const double centre[3] = {0, 0, 0};
    double v[3];
    ToView(box->viewMatrix, centre, v);
    EXPECT_GT(v[2], 0.0) << "in front of the eye";
    EXPECT_LT(v[1], 0.0) << "below the middle of the screen";
    // A view-space slope of -tan 20° puts the box's centre 20° below the line of sight.
    EXPECT_NEAR(v[1] / v[2], -std::tan(20.0 * kPi / 180.0), 0.02) << "pitched up by 20 degrees";
}

TEST_F(TitleBox, OrbitPhaseAndTiltWrapAndPlaceTheEye) {
    struct Case {
        float phase, tilt;  // before the update
        float phaseAfter, tiltAfter;
    };
    // The phase gains 1 per update. Only a value above 1200 is pulled back by 1200, so 1199 → 1200
    // stays. The tilt gains about 0.0015708 and wraps past 2π: 6.2830 + 0.0015708 - 6.2831853 ≈
    // 0.0013855.
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f, 0.0015708f},
        {1199.5f, 1.0f, 0.5f, 1.0015708f},  // past 1200: back by 1200
        {1199.0f, 0.0f, 1200.0f, 0.0015708f},  // 1200 itself is kept
        {300.0f, 6.2830f, 301.0f, 6.2830f + 0.0015708f - 6.2831853f},
    };
    for (const Case& c : cases) {
        auto box = MakeBox();
        box->orbitPhase = c.phase;
        box->orbitTilt = c.tilt;
        box->Update();
        EXPECT_NEAR(box->orbitPhase, c.phaseAfter, 1e-4) << c.phase;
        EXPECT_NEAR(box->orbitTilt, c.tiltAfter, 1e-5) << c.phase;
        const double a = box->orbitPhase * kPi / 600.0, b = box->orbitTilt;
        EXPECT_NEAR(box->eye[0], 200 * std::sin(a) * std::cos(b), 1e-6);
        EXPECT_NEAR(box->eye[1], -200 * std::sin(a) * std::sin(b), 1e-6);
        EXPECT_NEAR(box->eye[2], -200 * std::cos(a), 1e-6);
    }
}

TEST_F(TitleBox, CameraCarriesItsUpOverThePole) {
    // Across the top of the orbit (phase 300, the eye beside the z axis) the up vector stays at
    // right angles to the view and turns smoothly: no flip from one frame to the next.
    auto box = MakeBox();
    // This starts at world up, so the first frame's up must already lie close to +y. A dot product
    // above 0.99 allows at most about 8° of turn per frame.
    float prevUp[3] = {0, 1, 0};
    for (int i = 0; i < 330; ++i) {
        box->Update();
        const float* f = box->basis[2];
        const float* u = box->basis[1];
        const float* r = box->basis[0];
        EXPECT_NEAR(f[0] * u[0] + f[1] * u[1] + f[2] * u[2], 0.0f, 1e-4f) << i;
        EXPECT_GT(u[0] * prevUp[0] + u[1] * prevUp[1] + u[2] * prevUp[2], 0.99f) << i;
        EXPECT_NEAR(r[0], u[1] * f[2] - u[2] * f[1], 1e-5f) << "right = up x forward";
        for (int k = 0; k < 3; ++k) prevUp[k] = u[k];
    }
    // After 330 updates the angle is 330π/600, just past π/2, so the eye's z has crossed zero.
    EXPECT_NEAR(box->eye[2], -200 * std::cos(330 * kPi / 600), 1e-6) << "the eye has passed the pole";
}

TEST_F(TitleBox, WallsTurnOnlyBallsBeyondThemAndStillMovingOut) {
    struct Case {
        double pos[3];
        float vel[3];
        float after[3];
    };
    // Ball 0 alone in a corner of the box, far from every other ball.
    const Case cases[] = {
        {{73.0, -36, -84}, {2, 0, 0}, {-2, 0, 0}},    // beyond +x (80 - 7.5), moving out
        {{73.0, -36, -84}, {-2, 0, 0}, {-2, 0, 0}},   // beyond it, already coming back
        {{72.0, -36, -84}, {2, 0, 0}, {2, 0, 0}},     // not yet beyond
        {{-73.0, 53, -93}, {-1, 3, -4}, {1, -3, 4}},  // beyond -x, +y and -z at once
        {{-73.0, 53, -93}, {1, -3, 4}, {1, -3, 4}},
    };
    // The wall limits are the half-extents (80, 60, 100) minus the 7.5 radius: 72.5, 52.5 and
    // 92.5. A velocity component is negated only when the ball is past a limit and still moving
    // outward. The ball then moves by the turned velocity in the same update.
    for (const Case& c : cases) {
        auto box = MakeBox();
        for (int k = 0; k < 3; ++k) {
            box->ballPositions[0][k] = c.pos[k];
            box->ballVelocities[0][k] = c.vel[k];
        }
        box->Update();
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(box->ballVelocities[0][k], c.after[k]) << c.pos[0] << " axis " << k;
            EXPECT_DOUBLE_EQ(box->ballPositions[0][k], c.pos[k] + c.after[k]) << "moved after the turn";
        }
    }
}

TEST_F(TitleBox, MotionSpreadsFromBallZeroAndKeepsItsEnergy) {
    auto box = MakeBox();
    const double start = KineticEnergy(*box);
    // Ball 0 is the only ball given a starting velocity. If any other ball moved after one update,
    // that would show motion appearing before any contact.
    box->Update();
    for (int i = 1; i < TITLE_BOX_BALL_COUNT; ++i)
        for (int k = 0; k < 3; ++k) ASSERT_EQ(box->ballVelocities[i][k], 0.0f) << "only ball 0 moves at first";
    // After 600 more updates the motion should have passed on through collisions. Energy must stay
    // within 0.1%. The 15-unit margin, twice the radius, allows for one frame's overshoot past a
    // wall.
    for (int i = 0; i < 600; ++i) box->Update();
    int moving = 0;
    for (int i = 0; i < TITLE_BOX_BALL_COUNT; ++i)
        moving += box->ballVelocities[i][0] != 0.0f || box->ballVelocities[i][1] != 0.0f ||
                  box->ballVelocities[i][2] != 0.0f;
    EXPECT_GT(moving, 10);
    EXPECT_NEAR(KineticEnergy(*box) / start, 1.0, 1e-3);
    // Every ball is still inside the box, give or take one frame's step.
    for (int i = 0; i < TITLE_BOX_BALL_COUNT; ++i) {
        EXPECT_LT(std::fabs(box->ballPositions[i][0]), 80.0 + 15.0);
        EXPECT_LT(std::fabs(box->ballPositions[i][1]), 60.0 + 15.0);
        EXPECT_LT(std::fabs(box->ballPositions[i][2]), 100.0 + 15.0);
    }
}

TEST_F(TitleBox, DrawsTheFrameThenEveryBallRoundTheColourWheel) {
    // The brick texture is cleared and ball detail 1 is chosen, so every ball draws with the
    // high-detail mesh. Ball detail is set back to 0 once the trace is read, so other tests see
    // the default.
    g_texMenuBrick = nullptr;
    g_displaySettings.ballDetail = 1;
    auto box = MakeBox();
    box->Update();
    GfxDevice device;
    sk_test::BoundMaterial material(device);
    Gfx_TraceEnable(true);
    box->Render(&device);
    std::vector<GfxTraceEntry> draws;
    for (const GfxTraceEntry& e : Gfx_Trace())
        if (e.kind == GfxTraceKind::Draw) draws.push_back(e);
    Gfx_TraceEnable(false);
    g_displaySettings.ballDetail = 0;
    // The frame comes first and then one draw per ball, in ball order. That order is why ball k is
    // read at index 1 + k.
    ASSERT_EQ(draws.size(), 1u + TITLE_BOX_BALL_COUNT);
    EXPECT_FLOAT_EQ(draws[0].material.diffuse.g, 1.0f);
    EXPECT_FLOAT_EQ(draws[0].material.emissive.g, 0.01f);
    EXPECT_EQ(draws[0].vertices, g_ballBoxFrameNearVertices);
    EXPECT_EQ(draws[0].indexCount, 960u);
    EXPECT_EQ(std::memcmp(&draws[0].view, &box->viewMatrix, sizeof(D3DMATRIX)), 0);
    struct Case {
        int ball;
        float r, g, b;
    };
    // Ball k has hue 3 + (k + 1) / 32.
    for (const Case& c : {Case{0, 0, 1 - 1 / 32.0f, 1}, Case{31, 0, 0, 1}, Case{63, 1, 0, 1}, Case{95, 1, 0, 0},
                          Case{127, 1, 1, 0}}) {
        const GfxTraceEntry& d = draws[1 + c.ball];
        EXPECT_EQ(d.vertices, g_ballHighVertices);
        EXPECT_NEAR(d.material.diffuse.r, c.r, 1e-6) << c.ball;
        EXPECT_NEAR(d.material.diffuse.g, c.g, 1e-6) << c.ball;
        EXPECT_NEAR(d.material.diffuse.b, c.b, 1e-6) << c.ball;
        EXPECT_FLOAT_EQ(d.world._41, static_cast<float>(box->ballPositions[c.ball][0]));
        EXPECT_FLOAT_EQ(d.world._43, static_cast<float>(box->ballPositions[c.ball][2]));
        const float len = std::sqrt(d.world._11 * d.world._11 + d.world._12 * d.world._12 + d.world._13 * d.world._13);
        // The length of the world matrix's first row is the scale. At 0.75 it turns a mesh of
        // radius 10 into the 7.5 radius used for collisions.
        EXPECT_NEAR(len, 0.75f, 1e-6f) << "radius 10 x 0.75 = the colliding radius";
    }
}

class TitlePage : public sk_test::PageTest {};

TEST_F(TitlePage, MovesAndDrawsTheBoxOnlyAtDetailRadiusFourOrMore) {
    ASSERT_NE(g_titleBallBox, nullptr);
    g_screenState = SCREEN_MAIN_MENU;
    g_menuMode = 1;
    // Below detail radius 4 the box is neither updated nor drawn, so the phase must stay
    // unchanged. From 4 upward the box frame is drawn exactly once per frame and the phase
    // advances.
    for (int radius = 1; radius <= 5; ++radius) {
        g_displaySettings.detailRadius = radius;
        const float phase = g_titleBallBox->orbitPhase;
        const auto draws = FrameTrace(GfxTraceKind::Draw);
        int frames = 0;
        for (const GfxTraceEntry& e : draws) frames += e.vertices == g_ballBoxFrameNearVertices;
        EXPECT_EQ(frames, radius >= 4 ? 1 : 0) << radius;
        EXPECT_EQ(g_titleBallBox->orbitPhase != phase, radius >= 4) << radius;
    }
}

}  // namespace
