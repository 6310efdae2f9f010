// The interceptor: guarding, aiming, firing in bursts, its destruction and its drawing.
#include "craft_fixture.h"
#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "objects/interceptor.h"

namespace {
using craft_test::CraftWorld;
using obj_test::CountDraws;

class InterceptorTest : public CraftWorld {
protected:
    void SetUp() override {
        CraftWorld::SetUp();
        UsePool(g_sndEnemyShot, 4);
        UsePool(&g_sndDroneExplosion, 1);
        MakeWorld();
        params_ = {};
        params_.position[0] = 0, params_.position[1] = 0, params_.position[2] = 400;
        params_.guardPoints = guards_;
        params_.guardCount = 2;
        params_.wanderScale = 4.0f;
        params_.fireWindow = 10;
        params_.fireCycle = 80;
        params_.shotPower = 10.0f;
        params_.rampMaximum = 1.0f;
        params_.intensity = 1.0f;
        savedFraction_ = g_interceptorDestroyFraction;
    }
    void TearDown() override {
        g_interceptorDestroyFraction = savedFraction_;
        CraftWorld::TearDown();
    }
    // n ticks of the interceptor's update with the ball where it is; returns the shots fired.
    int Run(Interceptor& e, int n) {
        int fired = 0;
        for (int i = 0; i < n; ++i) {
            const int before = e.currentShot;
            Tick();
            e.Update(ball_->position, ball_->velocity, 3);
            fired += e.currentShot != before;
        }
        return fired;
    }
    double guards_[2][3] = {{0, 0, 600}, {2000, 0, 0}};
    InterceptorParams params_{};
    float savedFraction_ = 0;
};

// The first update after Init runs wherever the ball is and picks a destination at once: near
// the guard point nearest the ball, 300 short of it toward the ball, within the wander.
TEST_F(InterceptorTest, TheFirstUpdatePicksADestinationAtOnce) {
    ball_->position[2] = 50000;  // far from everything
    Interceptor e(&params_);
    EXPECT_GE(e.retargetTimer, 60.0f - 1.0f);
    EXPECT_LT(e.retargetTimer, 80.0f);
    // The first update's ball stands 50 above the spawn: guard point 0 is nearest, and the ball
    // is within 300 of it, so the destination lies beyond the guard point, away from the ball.
    const double wander = 100 * e.wanderScale;
    EXPECT_NEAR(e.destination[2], 600 + 150 + 0, 150 + wander);
    for (int a = 0; a < 3; ++a)
        EXPECT_NEAR(e.velocity[a], (e.destination[a] - e.livePosition[a] + e.velocity[a]) / 60.0, 1e-9);
    // Outside the arcade a far ball leaves it alone from then on.
    const double before[3] = {e.livePosition[0], e.livePosition[1], e.livePosition[2]};
    Run(e, 10);
    for (int a = 0; a < 3; ++a) EXPECT_EQ(e.livePosition[a], before[a]);
}

TEST_F(InterceptorTest, FiresDuringItsWindowOfEachCycleAtMostOncePerTick) {
    struct Case {
        int window, cycle, ticks, shots;
    } cases[] = {{10, 80, 162, 20}, {81, 80, 80, 80}, {0, 80, 162, 0}, {40, 80, 81, 40}};
    g_worldId = WORLD_ARCADE;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.window << " cycle " << c.cycle);
        params_.fireWindow = c.window;
        params_.fireCycle = c.cycle;
        Interceptor e(&params_);
        e.currentShot = 0;
        for (int i = 0; i < INTERCEPTOR_SHOT_SLOTS; ++i) e.shotActive[i] = 0;
        e.fireClock = static_cast<float>(c.window);
        EXPECT_EQ(Run(e, c.ticks), c.shots);
        EXPECT_EQ(e.shotActive[0], 0) << "slot 0 is never used";
    }
}

TEST_F(InterceptorTest, AFullRingOrAFarBallFiresNothing) {
    params_.fireWindow = 81;
    Interceptor e(&params_);
    for (int i = 1; i < INTERCEPTOR_SHOT_SLOTS; ++i) e.shotActive[i] = 1, e.shotLife[i] = 500.0f;
    EXPECT_EQ(Run(e, 5), 0);
    // Outside the arcade a ball beyond 1000 stops the gun and holds the fire clock at the window.
    for (int i = 1; i < INTERCEPTOR_SHOT_SLOTS; ++i) e.shotActive[i] = 0;
    ball_->position[2] = e.livePosition[2] - 1200;
    ball_->position[0] = 0;
    EXPECT_EQ(Run(e, 5), 0);
    EXPECT_EQ(e.fireClock, e.fireWindow);
    g_worldId = WORLD_ARCADE;
    EXPECT_EQ(Run(e, 5), 5) << "the arcade's interceptors fire at any distance";
}

// A shot leaves the muzzle 60.62 ahead of the centre along the aim at 11.25 per tick, already as
// far along as the part of the tick that has passed.
TEST_F(InterceptorTest, ShotsLeaveTheMuzzleAlongTheAim) {
    g_worldId = WORLD_ARCADE;
    params_.fireWindow = 81;
    Interceptor e(&params_);
    e.leadAiming = 0;
    g_prevGameClockMs = 200040, g_gameClockMs = 200060;  // 10 ms into a tick
    g_frameFactor = 0.4f;
    const int before = e.currentShot;
    e.Update(ball_->position, ball_->velocity, 3);
    ASSERT_NE(e.currentShot, before);
    const int s = e.currentShot;
    double toBall[3], len = 0;
    for (int a = 0; a < 3; ++a) toBall[a] = ball_->position[a] - e.livePosition[a], len += toBall[a] * toBall[a];
    len = std::sqrt(len);
    for (int a = 0; a < 3; ++a) {
        const double dir = toBall[a] / len;
        EXPECT_NEAR(e.shotVelocity[s][a], 11.25 * dir, 1e-4);
        // 60.62 ahead, plus 0.2 of a tick's flight, plus this frame's move of 0.4 tick.
        EXPECT_NEAR(e.shotPosition[s][a], e.livePosition[a] + dir * (60.621778 + 11.25 * 0.6), 1e-3);
    }
    EXPECT_FLOAT_EQ(e.shotPower[s], 10.0f) << "the arcade takes the block's power as it is";
}

// Outside the arcade the skill scales the shots' power and the wander.
TEST_F(InterceptorTest, SkillScalesPowerAndWanderOutsideTheArcade) {
    struct Case {
        int world;
        float skill, power, wander;
    } cases[] = {{WORLD_RADIALITY, 0.5f, 0.55f * 10.0f * 0.952381f, 4.0f / 0.75f},
                 {WORLD_MISSION2, 1.0f, 1.05f * 10.0f * 0.952381f, 4.0f},
                 {WORLD_RADIALITY, 0.0f, 0.05f * 10.0f * 0.952381f, 8.0f},
                 {WORLD_ARCADE, 0.0f, 10.0f, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " skill " << c.skill);
        g_worldId = c.world;
        g_activeSettings->skillLevel = c.skill;
        Interceptor e(&params_);
        EXPECT_FLOAT_EQ(e.shotPowerScaled, c.power);
        EXPECT_FLOAT_EQ(e.wanderScale, c.wander);
    }
}

// With lead aiming the turret aims where a shot at 11.25 per tick meets the moving ball; without
// it, or with the ball at rest, straight at the ball.
TEST_F(InterceptorTest, LeadAimingMeetsTheMovingBall) {
    g_worldId = WORLD_ARCADE;
    Interceptor e(&params_);
    ball_->position[0] = 300, ball_->position[2] = 0;
    for (int lead = 0; lead < 2; ++lead)
        for (float speed : {0.0f, 4.0f}) {
            SCOPED_TRACE(testing::Message() << "lead " << lead << " speed " << speed);
            ball_->velocity[0] = 0, ball_->velocity[1] = speed, ball_->velocity[2] = 0;
            e.leadAiming = lead;
            Run(e, 1);
            double d[3];
            for (int a = 0; a < 3; ++a) d[a] = ball_->position[a] - e.livePosition[a];
            if (!lead || speed == 0.0f) {
                for (int a = 0; a < 3; ++a) EXPECT_NEAR(e.aimVector[a], d[a], 1e-9);
            } else {
                // aim = d + v t where the shot covers |aim| in t ticks.
                const double t = (e.aimVector[1] - d[1]) / speed;
                double aimLen = 0;
                for (int a = 0; a < 3; ++a) aimLen += e.aimVector[a] * e.aimVector[a];
                EXPECT_GT(t, 0);
                EXPECT_NEAR(std::sqrt(aimLen), 11.25 * t, 1e-6 * aimLen);
            }
        }
}

// The destroy list fills: the interceptor explodes and, some 110 updates later, is gone. A list
// with a null counter array or a null first counter never fires.
TEST_F(InterceptorTest, ExplodesWhenItsDestroyListFills) {
    int converted = 0, other = 5;
    int* both[2] = {&converted, &other};
    int* firstNull[2] = {nullptr, &other};
    struct Case {
        int** counters;
        int enabled;
        bool fires;
    } cases[] = {{both, 1, true}, {both, 0, false}, {nullptr, 1, false}, {firstNull, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " counters " << (c.counters != nullptr));
        params_.destroy = {c.enabled, c.counters, 2, 133};
        converted = 0;
        Interceptor e(&params_);
        Run(e, 2);
        EXPECT_EQ(e.lifeState, OBJECT_ACTIVE);
        converted = 128;
        Run(e, 1);
        EXPECT_EQ(e.lifeState, c.fires ? OBJECT_DYING : OBJECT_ACTIVE);
        if (!c.fires) continue;
        EXPECT_NEAR(g_interceptorDestroyFraction, 1.0f, 1e-6);
        EXPECT_TRUE(Playing(g_sndDroneExplosion));
        int updates = 0;
        while (e.lifeState == OBJECT_DYING && updates < 1000) ++updates, Run(e, 1);
        EXPECT_EQ(e.lifeState, OBJECT_GONE);
        EXPECT_GT(updates, 100);
        EXPECT_LT(updates, 130);
        Sound_Stop(g_sndDroneExplosion);
    }
}

TEST_F(InterceptorTest, TheExplosionHasAPieceForEachThreeHundredthOfItsIntensity) {
    for (float intensity : {0.0f, 0.5f, 1.0f, 3.0f}) {
        SCOPED_TRACE(intensity);
        params_.intensity = intensity;
        Interceptor e(&params_);
        e.lifeState = OBJECT_DYING;
        e.explosionSpeed = 20, e.explosionDistance = 50, e.explosionAlpha = 1, e.explosionPhase = 1;
        ClearTrace();
        const double eye[3] = {0, 0, -300};
        e.Render(device(), eye, 1);
        const int pieces = static_cast<int>(std::min(intensity, 1.0f) * 300);
        EXPECT_EQ(CountDraws(Draws(), g_tetraSidesVertices), pieces);
        EXPECT_EQ(CountDraws(Draws(), g_tetraBaseVertices), pieces);
        EXPECT_EQ(device()->GetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE), 0u);
    }
}

// Drawn in full within 1500 x k, as one tetrahedron to 3000 x k, not at all beyond (k = 0.25 x
// detail radius + 0.75 scales the thresholds); the arcade always draws it in full.
TEST_F(InterceptorTest, LevelOfDetailScalesTheThresholds) {
    struct Case {
        int world, detail;
        double distance;
        int near, far;
    } cases[] = {{WORLD_RADIALITY, 1, 1400, 1, 0}, {WORLD_RADIALITY, 1, 1600, 0, 1}, {WORLD_RADIALITY, 1, 3100, 0, 0},
                 {WORLD_RADIALITY, 5, 2900, 1, 0}, {WORLD_RADIALITY, 5, 3100, 0, 1}, {WORLD_RADIALITY, 5, 6100, 0, 0},
                 {WORLD_ARCADE, 1, 9000, 1, 0}};
    params_.fireWindow = 0;
    Interceptor e(&params_);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " detail " << c.detail << " at " << c.distance);
        g_worldId = c.world;
        const double eye[3] = {e.livePosition[0] + c.distance, e.livePosition[1], e.livePosition[2]};
        ClearTrace();
        e.Render(device(), eye, c.detail);
        const auto draws = Draws();
        EXPECT_EQ(CountDraws(draws, g_interceptorSocketVertices), c.near);
        EXPECT_EQ(CountDraws(draws, g_interceptorNozzlesVertices), c.near);
        EXPECT_EQ(CountDraws(draws, g_interceptorFarVertices), c.far);
        EXPECT_EQ(draws.size(), static_cast<size_t>(7 * c.near + c.far));
    }
}

TEST_F(InterceptorTest, NearShotsAreBallsAndFarShotsTetrahedra) {
    params_.fireWindow = 0;
    Interceptor e(&params_);
    e.shotActive[5] = e.shotActive[8] = 1;
    for (int a = 0; a < 3; ++a) e.shotPosition[5][a] = e.shotPosition[8][a] = e.livePosition[a];
    e.shotPosition[8][0] += 1100;
    const double eye[3] = {e.livePosition[0] + 400, e.livePosition[1], e.livePosition[2]};
    ClearTrace();
    e.Render(device(), eye, 1);
    const auto draws = Draws();
    EXPECT_EQ(CountDraws(draws, g_ballLowStrip1Vertices), 1);
    EXPECT_EQ(CountDraws(draws, g_tetrahedronVertices), 1);
    for (const GfxTraceEntry& d : draws) {
        if (d.vertices == g_ballLowStrip1Vertices) {
            EXPECT_FLOAT_EQ(d.material.diffuse.g, 1.0f) << "green";
        }
        if (d.vertices == g_tetrahedronVertices) {
            EXPECT_FLOAT_EQ(d.material.diffuse.g, 0.25f) << "every fourth dim";
        }
    }
}

// A ball sitting exactly on a guard point gives no direction to keep from it; the interceptor
// still gets a real destination rather than one at no place.
TEST_F(InterceptorTest, ABallOnAGuardPointStillGivesARealDestination) {
    g_worldId = WORLD_ARCADE;
    Interceptor e(&params_);
    for (int a = 0; a < 3; ++a) ball_->position[a] = guards_[0][a];
    e.retargetTimer = 0.0f;
    Run(e, 1);
    for (int a = 0; a < 3; ++a) {
        EXPECT_TRUE(std::isfinite(e.destination[a])) << a;
        EXPECT_NEAR(e.destination[a], guards_[0][a], 100 * e.wanderScale + 1e-9) << a;
    }
    Run(e, 5);
    for (int a = 0; a < 3; ++a) EXPECT_TRUE(std::isfinite(e.livePosition[a])) << a;
}

// In the repeatable mode the retarget draws come from the fixed table.
TEST_F(InterceptorTest, RepeatableModeDrawsFromTheTable) {
    g_fixedStepMode = 1;
    const int savedCursor = g_repeatableRandom.cursor;
    g_repeatableRandom.cursor = 0;
    Interceptor a(&params_);
    EXPECT_FLOAT_EQ(a.retargetTimer, 2897 % 2000 * 0.01f + 60.0f) << "the table's second entry";
    g_repeatableRandom.cursor = 0;
    Interceptor b(&params_);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(a.destination[k], b.destination[k]);
    g_repeatableRandom.cursor = savedCursor;
}
}  // namespace
