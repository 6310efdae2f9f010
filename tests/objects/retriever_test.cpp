// The retriever: resting, hunting the ball, the capture, the tow to its drop target, its sounds,
// its destruction and its drawing.
#include "craft_fixture.h"
#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "objects/checkpoint_beacon.h"
#include "objects/dumpster.h"
#include "objects/retriever.h"

namespace {
using craft_test::CraftWorld;
using craft_test::Distance;
using obj_test::CountDraws;

class RetrieverTest : public CraftWorld {
protected:
    void SetUp() override {
        CraftWorld::SetUp();
        UsePool(g_sndRetrieverEngines, 2);
        UsePool(g_sndCueStolen, 2);
        UsePool(&g_sndDroneExplosion, 1);
        const double ballAt[3] = {0, 0, 0}, craftAt[3] = {0, 0, -300};
        MakeWorld(ballAt, craftAt);
        drop_.SetPosition(dropAt_);
        params_ = {};
        params_.position[0] = 600, params_.position[1] = 200, params_.position[2] = 0;
        params_.dropTarget = &drop_;
        params_.restPoints = rest_;
        params_.restCount = 1;
        params_.huntPoints = hunt_;
        params_.huntCount = 1;
        params_.hue = 2.0f;
        params_.speedFactor = 1.0f;
        params_.intensity = 1.0f;
    }
    void Frames(int n, Retriever* a, Retriever* b = nullptr) {
        for (int i = 0; i < n; ++i) {
            Tick();
            a->Update();
            if (b) b->Update();
            ball_->Update();
        }
    }
    // Frames until the ball is towed; the number taken, or -1.
    int UntilCaptured(Retriever* r, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (ball_->towState == CUEBALL_TOWED) return i;
            Frames(1, r);
        }
        return -1;
    }
    double rest_[1][3] = {{600, 200, 0}};
    double hunt_[1][3] = {{0, 0, 0}};
    double dropAt_[3] = {3000, 0, 0};
    WorldObject drop_{};
    RetrieverParams params_{};
};

TEST(RetrieverGeometry, LimitToConeBendsDirectionsOntoTheCone) {
    const float half = 0.9549296498f;
    struct Case {
        double target[3], apex[3], base[3];
        bool bent;
    } cases[] = {
        {{0, 0, 10}, {0, 0, 0}, {0, 0, -1}, false},   // straight on
        {{10, 0, 10}, {0, 0, 0}, {0, 0, -1}, false},  // 45 degrees: inside 54.7
        {{10, 0, 0}, {0, 0, 0}, {0, 0, -1}, true},    // 90 degrees
        {{0, 0, -10}, {0, 0, 0}, {0, 0, -1}, true},   // straight back... bent to the cone in some direction
    };
    for (const Case& c : cases) {
        float out[3];
        Geometry_LimitToCone(out, half, c.target, c.apex, c.base);
        const double len = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
        if (c.bent && c.target[2] >= 0) {
            EXPECT_NEAR(len, 1.0, 1e-5);
            EXPECT_NEAR(out[2], std::cos(half), 1e-5) << "on the cone round the base-to-apex axis";
            EXPECT_GT(out[0], 0.0f) << "toward the target's side";
        } else if (!c.bent) {
            double d[3], dl = 0;
            for (int a = 0; a < 3; ++a) d[a] = c.target[a] - c.apex[a], dl += d[a] * d[a];
            for (int a = 0; a < 3; ++a) EXPECT_NEAR(out[a], d[a] / std::sqrt(dl), 1e-5);
        }
    }
    // With the apex on the base there is no axis: the direction is shortened to sin(half).
    const double target[3] = {0, 30, 40}, at[3] = {0, 0, 0};
    float out[3];
    Geometry_LimitToCone(out, half, target, at, at);
    EXPECT_NEAR(out[1], std::sin(half) * 0.6, 1e-5);  // about 0.8165 of the unit direction
    EXPECT_NEAR(out[2], std::sin(half) * 0.8, 1e-5);
}

// The whole theft: the ball lies in the hunt area; the retriever flies its magnet to it, captures
// it, slides its anchor onto the magnet and tows it toward its drop target; once the ball frees
// itself the retriever hunts again.
TEST_F(RetrieverTest, StealsTheBallAndTowsItToItsDropTarget) {
    Retriever r(&params_);
    const int frames = UntilCaptured(&r);
    ASSERT_GE(frames, 0) << "captured";
    EXPECT_EQ(r.hunting, 0);
    EXPECT_EQ(ball_->holder, &r);
    EXPECT_EQ(ball_->holderFlag, &r.hunting);
    EXPECT_LT(Distance(r.capturePoint, ball_->position), 50.0 + 1e-9);
    EXPECT_TRUE(Playing(g_sndCueStolen[0]));
    // 20 ticks later the anchor sits on the magnet.
    Frames(20, &r);
    EXPECT_LT(Distance(ball_->anchor, r.magnet), 1e-6);
    EXPECT_EQ(r.target, RETRIEVER_TARGET_DROP);
    // It heads for the drop target.
    const double before = Distance(ball_->anchor, dropAt_);
    Frames(100, &r);
    EXPECT_LT(Distance(ball_->anchor, dropAt_), before - 500.0);
    EXPECT_EQ(ball_->towState, CUEBALL_TOWED);
    // The ball catches up with its anchor and frees itself: the retriever hunts again.
    for (int a = 0; a < 3; ++a) ball_->position[a] = ball_->anchor[a];
    Frames(1, &r);
    EXPECT_EQ(ball_->towState, CUEBALL_FREE);
    EXPECT_EQ(r.hunting, 1);
}

// The dumpster path: the retriever tows the ball to its dumpster, which swallows it and frees the
// retriever; a second later the ball is back at the checkpoint and a spare ball is gone.
TEST_F(RetrieverTest, TowsTheBallIntoItsDumpsterAndTheBallComesBackAtTheCheckpoint) {
    UsePool(&g_sndCueLost, 1);
    const double dumpsterAt[3] = {1500, 0, 0}, beaconAt[3] = {-800, 0, 0};
    Dumpster dumpster(dumpsterAt);
    CheckpointBeacon beacon(beaconAt);
    craft_->activeBeacon = &beacon;
    g_playerRoster.activeBalls = 3;
    params_.dropTarget = &dumpster;
    Retriever r(&params_);
    ASSERT_GE(UntilCaptured(&r), 0);
    int frames = 0;
    while (ball_->towState == CUEBALL_TOWED && frames < 2000) {
        Tick();
        r.Update();
        dumpster.Update();
        ball_->Update();
        ++frames;
    }
    ASSERT_EQ(ball_->towState, CUEBALL_DUMPED) << "after " << frames << " frames";
    EXPECT_EQ(r.hunting, 1) << "the dumpster frees the retriever";
    EXPECT_EQ(ball_->holder, nullptr);
    EXPECT_EQ(ball_->holderFlag, &dumpster.armed);
    EXPECT_TRUE(Playing(g_sndCueLost));
    // The anchor sinks into the dumpster; 20 frame units after the dump the ball is back.
    EXPECT_EQ(ball_->dumpTimer, 1.0f) << "the dump frame counts";
    for (int i = 0; i < 18; ++i) {
        Tick();
        r.Update();
        dumpster.Update();
        ball_->Update();
    }
    EXPECT_LT(craft_test::Distance(ball_->anchor, dumpsterAt), 10.0);
    EXPECT_EQ(ball_->towState, CUEBALL_DUMPED);
    EXPECT_EQ(g_playerRoster.activeBalls, 3);
    Tick();
    r.Update();
    dumpster.Update();
    ball_->Update();
    EXPECT_EQ(ball_->towState, CUEBALL_FREE);
    EXPECT_EQ(g_playerRoster.activeBalls, 2);
    for (int a = 0; a < 3; ++a) EXPECT_EQ(ball_->position[a], beaconAt[a]);
    EXPECT_EQ(dumpster.armed, 1) << "armed again once the ball was in";
}

TEST_F(RetrieverTest, OnlyABallInAHuntAreaIsChased) {
    struct Case {
        double ball[3];
        int towState;
        bool chased;
    } cases[] = {{{0, 0, 0}, CUEBALL_FREE, true},
                 {{900, 0, 0}, CUEBALL_FREE, true},
                 {{0, 1100, 0}, CUEBALL_FREE, false},  // outside, however near the retriever
                 {{1100, 200, 0}, CUEBALL_FREE, false}};  // 500 from the retriever
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ball[0] << ", " << c.ball[1] << ", " << c.ball[2]);
        ball_->Init();
        for (int a = 0; a < 3; ++a) ball_->position[a] = ball_->anchor[a] = c.ball[a];
        Retriever r(&params_);
        Frames(1, &r);
        EXPECT_EQ(r.target == RETRIEVER_TARGET_BALL, c.chased);
        Frames(300, &r);
        EXPECT_EQ(ball_->towState == CUEBALL_TOWED, c.chased);
    }
    // A towed ball's anchor in the area is chased as long as nobody holds it.
    ball_->Init();
    ball_->towState = CUEBALL_TOWED;
    for (int a = 0; a < 3; ++a) ball_->anchor[a] = 0, ball_->position[a] = 5000;
    Retriever r(&params_);
    Frames(1, &r);
    EXPECT_EQ(r.target, RETRIEVER_TARGET_ANCHOR);
}

// A ball released a moment ago (its free fade still low) cannot be caught again at once.
TEST_F(RetrieverTest, CaptureNeedsASettledBall) {
    Retriever r(&params_);
    ball_->freeFade = 0.5f;
    for (int i = 0; i < 300; ++i) {
        ball_->freeFade = 0.5f;  // held low
        Frames(1, &r);
        ASSERT_EQ(ball_->towState, CUEBALL_FREE) << i;
    }
    EXPECT_LT(Distance(r.magnet, ball_->position), 50.0) << "the magnet is on it";
    Frames(10, &r);  // the fade rises past 0.99 within 10 ticks
    EXPECT_EQ(ball_->towState, CUEBALL_TOWED);
}

TEST_F(RetrieverTest, TwoRetrieversNeverHoldTheSameBall) {
    Retriever a(&params_);
    params_.position[0] = -600;
    double otherRest[1][3] = {{-600, 200, 0}};
    params_.restPoints = otherRest;
    Retriever b(&params_);
    for (int i = 0; i < 400 && ball_->towState != CUEBALL_TOWED; ++i) Frames(1, &a, &b);
    ASSERT_EQ(ball_->towState, CUEBALL_TOWED);
    Retriever* holder = ball_->holder;
    Retriever* other = holder == &a ? &b : &a;
    EXPECT_EQ(other->hunting, 1);
    Frames(50, &a, &b);
    EXPECT_EQ(ball_->holder, holder);
    EXPECT_GE(other->target, 0) << "the other one goes back to rest";
    EXPECT_LT(other->target, RETRIEVER_TARGET_NONE);
}

// The speed ramp maps its fraction through the skill: at skill 0 the factor is (the ramp's value)
// x 0.5 - 0.5, never below -0.25, and below 0.5 the hunting step shrinks toward 25.
TEST_F(RetrieverTest, TheSpeedRampFollowsItsCountersAndTheSkill) {
    int counter = 0;
    int* counters[1] = {&counter};
    struct Case {
        float skill, minimum, maximum;
        int count;
        float speedFactor, maximumStep;
    } cases[] = {{0.0f, 1.0f, 2.0f, 0, 0.0f, 25.0f},     {0.0f, 1.0f, 2.0f, 100, 0.5f, 90.0f},
                 {0.0f, -1.0f, 0.0f, 0, -0.25f, 25.0f},  {1.0f, 1.0f, 2.0f, 50, 1.5f, 70.0f},
                 {1.0f, 1.0f, 2.0f, 0, 1.0f, 80.0f},     {0.5f, 1.0f, 2.0f, 100, 1.25f, 75.0f},
                 {0.0f, 1.0f, 2.0f, 60, 0.3f, 2 * 0.3f * 94.0f + 0.4f * 25.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << " count " << c.count);
        g_activeSettings->skillLevel = c.skill;
        params_.speedRamp = {1, counters, 1, 100};
        params_.rampMinimum = c.minimum;
        params_.rampMaximum = c.maximum;
        counter = c.count;
        Retriever r(&params_);
        Frames(1, &r);
        EXPECT_FLOAT_EQ(r.speedFactor, c.speedFactor);
        EXPECT_NEAR(r.maximumStep, c.maximumStep, 1e-4);
    }
}

TEST_F(RetrieverTest, HumsNearTheBallAndIsSilentWithTheEffectsOff) {
    Retriever r(&params_);
    Frames(3, &r);
    EXPECT_FALSE(Playing(g_sndRetrieverEngines[0])) << "the hum starts above a level of 0.05";
    Frames(1, &r);
    EXPECT_TRUE(Playing(g_sndRetrieverEngines[0]));
    EXPECT_EQ(r.engineCopy, 0);
    EXPECT_EQ(r.engineFrequency, 11025);
    EXPECT_EQ(Sound_GetStatus(g_sndRetrieverEngines[0]) & 4u, 4u) << "looping";
    g_activeSettings->miscVolume = 0.01f;
    Frames(1, &r);
    EXPECT_FALSE(Playing(g_sndRetrieverEngines[0]));
    for (int i = 0; i < 300; ++i) {
        Frames(1, &r);
        ASSERT_FALSE(Playing(g_sndCueStolen[0]) || Playing(g_sndCueStolen[1]) ||
                     Playing(g_sndRetrieverEngines[0]) || Playing(g_sndRetrieverEngines[1]));
    }
    EXPECT_EQ(ball_->towState, CUEBALL_TOWED) << "the theft goes on in silence";
}

// Resting with the ball far away and outside its hunt areas, it sleeps; its hum fades.
TEST_F(RetrieverTest, SleepsAtRestWhileTheBallIsFar) {
    for (int a = 0; a < 3; ++a) ball_->position[a] = ball_->anchor[a] = 0;
    ball_->position[1] = ball_->anchor[1] = 6000;
    params_.position[0] = rest_[0][0], params_.position[1] = rest_[0][1], params_.position[2] = rest_[0][2] - 340;
    Retriever r(&params_);
    Frames(1, &r);
    const double before[3] = {r.position[0], r.position[1], r.position[2]};
    Frames(50, &r);
    for (int a = 0; a < 3; ++a) EXPECT_EQ(r.position[a], before[a]);
    EXPECT_EQ(r.engineLevel, 0.0f);
}

TEST_F(RetrieverTest, ExplodesWhenItsDestroyListFillsAndDrawsByDistance) {
    int count = 0;
    int* counters[1] = {&count};
    params_.destroy = {1, counters, 1, 10};
    Retriever r(&params_);
    struct Case {
        int detail;
        double distance;
        int nearParts, farParts;
    } cases[] = {{1, 2400, 1, 0}, {1, 2600, 0, 1}, {1, 4100, 0, 0}, {5, 4900, 1, 0}, {5, 7900, 0, 1}, {5, 8100, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "detail " << c.detail << " at " << c.distance);
        const double eye[3] = {r.position[0], r.position[1] + c.distance, r.position[2]};
        ClearTrace();
        r.Render(device(), eye, c.detail);
        const auto draws = Draws();
        EXPECT_EQ(CountDraws(draws, g_retrieverTopVertices), c.nearParts);
        EXPECT_EQ(CountDraws(draws, g_retrieverMagnetCVertices), c.nearParts);
        EXPECT_EQ(CountDraws(draws, g_retrieverFarMagnetVertices), c.farParts);
        EXPECT_EQ(draws.size(), static_cast<size_t>(5 * c.nearParts + 3 * c.farParts));
    }
    count = 10;
    Frames(1, &r);
    EXPECT_EQ(r.lifeState, OBJECT_DYING);
    EXPECT_TRUE(Playing(g_sndDroneExplosion));
    const double eye[3] = {r.position[0], r.position[1] + 100, r.position[2]};
    Frames(5, &r);
    ClearTrace();
    r.Render(device(), eye, 1);
    EXPECT_EQ(CountDraws(Draws(), g_tetraSidesVertices), 300);
    int frames = 0;
    while (r.lifeState != OBJECT_GONE && frames < 500) ++frames, Frames(1, &r);
    EXPECT_EQ(r.lifeState, OBJECT_GONE);
    ClearTrace();
    r.Render(device(), eye, 1);
    EXPECT_TRUE(Draws().empty());
}
}  // namespace
