/*
 * Tests the spare cue-ball pickup against a fixture that loads both pickup sounds, sets the roster
 * to three balls and installs a fresh CueBall as g_cueBall, restoring every global it changed on
 * teardown. Each test builds a pickup at kAt with Make, places the ball with BallAt, then drives
 * Update and Render and checks the pickup's state, lock, hue and colour, the roster count, which
 * sounds play and what the draw trace holds. The cases cover the collection radius and tow state,
 * the twenty-tick flight, appearing by trigger, trigger sums over pickup states, drawing by
 * distance and detail, and hue cycling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "object_fixture.h"
#include "objects/cue_ball.h"
#include "objects/spare_pickup.h"
#include "playerdata/roster.h"
#include "shell/sound_handles.h"

namespace {

// Every pickup sits here, and BallAt moves the ball only along +x from it, so the offset passed in
// is the exact distance between the two.
const double kAt[3] = {2000, 0, 0};

class PickupTest : public obj_test::WorldFixture {
protected:
    // Each global is saved before it is overwritten so TearDown can put it back; the roster starts
    // at three so a collection shows as four.
    void SetUp() override {
        WorldFixture::SetUp();
        savedAcquired_ = g_sndSpareCueAcquired;
        savedAppearing_ = g_sndSpareCueAppearing;
        g_sndSpareCueAcquired = Load();
        g_sndSpareCueAppearing = Load();
        savedBalls_ = g_playerRoster.activeBalls;
        g_playerRoster.activeBalls = 3;
        const double start[3] = {0, 0, 0};
        ball_ = std::make_unique<CueBall>(start);
        g_cueBall = ball_.get();
    }
    // g_cueBall is cleared here because ball_ is destroyed with the fixture after TearDown, so the
    // global must not outlive the ball.
    void TearDown() override {
        g_cueBall = nullptr;
        g_playerRoster.activeBalls = savedBalls_;
        g_sndSpareCueAcquired = savedAcquired_;
        g_sndSpareCueAppearing = savedAppearing_;
        WorldFixture::TearDown();
    }
    void BallAt(double distance) {
        ball_->position[0] = kAt[0] + distance;
        ball_->position[1] = kAt[1];
        ball_->position[2] = kAt[2];
    }
    // SparePickupParams is a local, so the pickup is given its address only for the constructor
    // call; an empty unlock list gives a pickup that can be collected without appearing first.
    static std::unique_ptr<SparePickup> Make(const TriggerList& unlock = {}) {
        SparePickupParams p{{kAt[0], kAt[1], kAt[2]}, unlock};
        return std::make_unique<SparePickup>(&p);
    }

    std::unique_ptr<CueBall> ball_;
    int savedAcquired_ = SOUND_NONE, savedAppearing_ = SOUND_NONE, savedBalls_ = 0;
};

// The cases bound the pickup radius: a free ball at 79 collects it and one at 80 does not, and a
// towed or dumped ball at 10 never does. Each case resets the sound and the count so it stands
// alone.
TEST_F(PickupTest, FreeBallTouchingItCountsASpareBallAtOnceThenItFliesIn) {
    struct Case {
        const char* what;
        double distance;
        int towState;
        bool collected;
    } cases[] = {{"free at 79", 79, CUEBALL_FREE, true},
                 {"free at 80", 80, CUEBALL_FREE, false},
                 {"towed", 10, CUEBALL_TOWED, false},
                 {"dumped", 10, CUEBALL_DUMPED, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sound_Stop(g_sndSpareCueAcquired);
        g_playerRoster.activeBalls = 3;
        auto pickup = Make();
        ball_->towState = c.towState;
        BallAt(c.distance);
        pickup->Update();
        EXPECT_EQ(pickup->state, c.collected ? PICKUP_COLLECTED : PICKUP_WAITING);
        EXPECT_EQ(g_playerRoster.activeBalls, c.collected ? 4 : 3);
        EXPECT_EQ(Playing(g_sndSpareCueAcquired), c.collected);
    }
    ball_->towState = CUEBALL_FREE;
}

// The first Update collects and moves 0.05 of the gap, so at 50 the pickup reaches 2000 + 2.5.
// Gone comes on the 20th Update, counting the first; five more Updates leave the count at 4.
TEST_F(PickupTest, FlightIntoTheBallTakesTwentyTicksAndCountsOnce) {
    auto pickup = Make();
    BallAt(50);
    pickup->Update();
    EXPECT_NEAR(pickup->position[0], kAt[0] + 0.05 * 50, 1e-3);
    int ticks = 1;
    while (pickup->state != PICKUP_GONE && ticks < 100) {
        pickup->Update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 20);
    EXPECT_NEAR(pickup->position[0], ball_->position[0], 1e-2);
    EXPECT_EQ(g_playerRoster.activeBalls, 4);
    for (int i = 0; i < 5; ++i) pickup->Update();
    EXPECT_EQ(g_playerRoster.activeBalls, 4);
    ClearTrace();
    const double eye[3] = {kAt[0], 100, 0};
    pickup->Render(device(), eye, 1);
    EXPECT_TRUE(Draws().empty()) << "a pickup that is gone is not drawn";
}

// A counter of 128 fills this one-counter trigger. At 5400 the pickup stays locked and is not
// drawn; at 5399 it starts appearing and plays its sound. Appearing takes 20 Updates with the
// pickup still waiting, and the Update after it opens collects it.
TEST_F(PickupTest, LockedPickupAppearsWhenItsTriggerIsFullAndTheBallWithin5400) {
    int counter = 128;
    int* counters[1] = {&counter};
    auto pickup = Make(TriggerList{1, counters, 1, 128});
    EXPECT_EQ(pickup->lock, PICKUP_LOCKED);
    EXPECT_EQ(pickup->fade, 1.0f);
    BallAt(5400);
    pickup->Update();
    EXPECT_EQ(pickup->lock, PICKUP_LOCKED);
    const double eye[3] = {kAt[0], 100, 0};
    ClearTrace();
    pickup->Render(device(), eye, 1);
    EXPECT_TRUE(Draws().empty()) << "hidden while locked";

    BallAt(5399);
    pickup->Update();
    EXPECT_EQ(pickup->lock, PICKUP_APPEARING);
    EXPECT_TRUE(Playing(g_sndSpareCueAppearing));
    // Not collectable before it has appeared, even with the ball on it.
    BallAt(0);
    int ticks = 0;
    while (pickup->lock != PICKUP_OPEN && ticks < 100) {
        EXPECT_EQ(pickup->state, PICKUP_WAITING);
        pickup->Update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(pickup->state, PICKUP_WAITING);
    pickup->Update();
    EXPECT_EQ(pickup->state, PICKUP_COLLECTED);
}

// One short of the threshold, the pickup stays locked and silent even with the ball on it.
TEST_F(PickupTest, TriggerBelowItsThresholdKeepsThePickupLocked) {
    int counter = 127;
    int* counters[1] = {&counter};
    auto pickup = Make(TriggerList{1, counters, 1, 128});
    BallAt(0);
    pickup->Update();
    EXPECT_EQ(pickup->lock, PICKUP_LOCKED);
    EXPECT_FALSE(Playing(g_sndSpareCueAppearing));
}

// Trigger lists count a pickup flying in as 1 and one that is gone as 2.
TEST_F(PickupTest, StatesOfTwoPickupsSumToFourOnlyWhenBothAreGone) {
    // The pickups are 5000 apart on y, so a ball at a is out of b's reach and only a is collected.
    // Moving the ball to b and updating once gives 2 + 1 = 3, and after 25 more Updates b is gone
    // as well, making 4.
    SparePickupParams pa{{kAt[0], 0, 0}, {}}, pb{{kAt[0], 5000, 0}, {}};
    SparePickup a(&pa), b(&pb);
    int* states[2] = {&a.state, &b.state};
    const TriggerList both{1, states, 2, 4};
    BallAt(0);
    for (int i = 0; i < 25; ++i) {
        a.Update();
        b.Update();
    }
    EXPECT_EQ(a.state, PICKUP_GONE);
    EXPECT_FALSE(both.Fired());
    ball_->position[1] = 5000;
    b.Update();
    EXPECT_EQ(both.Sum(), 3);
    for (int i = 0; i < 25; ++i) b.Update();
    EXPECT_TRUE(both.Fired());
}

// At detail 1 the pickup is a high-detail ball below 5400, a tetrahedron below 10800 and not drawn
// from 10800. Greater detail widens the ranges: at 2 it is still a ball at 10700, and at 5 a ball
// at 21599 and not drawn at 21600. Whatever the shape, the world matrix's first row has length 6,
// the texture is brick and at hue 0 the emissive red is 1.
TEST_F(PickupTest, DrawnAsBallNearAsTetrahedronFarAndNotAtAllBeyondItsRange) {
    struct Case {
        double distance;
        int detail;
        int balls, tetrahedra;
    } cases[] = {{5399, 1, 1, 0},   {5401, 1, 0, 1},  {10799, 1, 0, 1}, {10800, 1, 0, 0},
                 {21599, 5, 1, 0},  {21600, 5, 0, 0}, {10700, 2, 1, 0}, {12000, 2, 0, 1}};
    g_displaySettings.ballDetail = 1;
    auto pickup = Make();
    BallAt(100000);  // far from the ball: it does not change
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " at radius " << c.detail);
        const double eye[3] = {kAt[0], c.distance, 0};
        ClearTrace();
        pickup->Render(device(), eye, c.detail);
        const auto draws = Draws();
        EXPECT_EQ(obj_test::CountDraws(draws, g_ballHighVertices), c.balls);
        EXPECT_EQ(obj_test::CountDraws(draws, g_tetrahedronVertices), c.tetrahedra);
        if (!draws.empty()) {
            EXPECT_NEAR(std::sqrt(draws[0].world._11 * draws[0].world._11 + draws[0].world._12 * draws[0].world._12 +
                                  draws[0].world._13 * draws[0].world._13),
                        6.0, 1e-5);
            EXPECT_EQ(draws[0].texture, Tex(g_texBrick));
            EXPECT_EQ(draws[0].material.emissive.r, 1.0f) << "hue 0: red";
        }
    }
}

// Ten Updates within range take the hue to 1.5, so each adds 0.15; at 1.5 red is 0.5 and green is
// 1. 41 Updates make 6.15, which wraps to 0.15, and at 10800 the hue stops changing.
TEST_F(PickupTest, HueCyclesOnlyWhileTheBallIsWithinRange) {
    auto pickup = Make();
    BallAt(10799);
    for (int i = 0; i < 10; ++i) pickup->Update();
    EXPECT_NEAR(pickup->hue, 1.5f, 1e-5f);
    EXPECT_NEAR(pickup->colour[0], 0.5f, 1e-5f);
    EXPECT_NEAR(pickup->colour[1], 1.0f, 1e-5f);
    for (int i = 0; i < 31; ++i) pickup->Update();
    EXPECT_NEAR(pickup->hue, 0.15f, 1e-4f) << "wraps at 6";
    BallAt(10800);
    pickup->Update();
    EXPECT_NEAR(pickup->hue, 0.15f, 1e-4f);
}

}  // namespace
