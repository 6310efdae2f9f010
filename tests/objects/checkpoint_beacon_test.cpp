/*
 * Tests the checkpoint beacon. Update activates it when the free cue ball comes within 200, making
 * it the player craft's active beacon and playing a sound, and it spins the beacon while the ball
 * is near. Render draws the beacon red while inactive and green once active. SetUp builds a cue
 * ball and a craft and publishes them through g_cueBall and g_playerCraft, which the beacon reads,
 * and gives the craft body points that fix its heading. TearDown clears those globals and restores
 * the sound handle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "meshes/world_meshes.h"
#include "object_fixture.h"
#include "objects/checkpoint_beacon.h"
#include "objects/cue_ball.h"
#include "objects/player_craft.h"
#include "shell/sound_handles.h"

namespace {

class BeaconTest : public obj_test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        savedSound_ = g_sndTocLow;
        g_sndTocLow = Load();
        const double start[3] = {0, 0, 0};
        ball_ = std::make_unique<CueBall>(start);
        g_cueBall = ball_.get();
        const double craftAt[3] = {0, 0, -300};
        craft_ = std::make_unique<PlayerCraft>(ball_.get(), 1, craftAt, 1000.0);
        g_playerCraft = craft_.get();
        // The craft looks along (0, 0.6, 0.8).
        const double points[4][3] = {{10, 20, 30}, {11, 20, 30}, {10, 20.8, 29.4}, {10, 20.6, 30.8}};
        // The fourth point minus the first is (0, 0.6, 0.8), the heading the activation test
        // expects in engageHeading.
        for (int p = 0; p < 4; ++p)
            for (int k = 0; k < 3; ++k) craft_->bodyPoints[p][k] = points[p][k];
    }
    void TearDown() override {
        g_playerCraft = nullptr;
        g_cueBall = nullptr;
        g_sndTocLow = savedSound_;
        WorldFixture::TearDown();
    }
    // Puts the ball on p, offset by dx along x only.
    void BallAt(const double p[3], double dx = 0) {
        ball_->position[0] = p[0] + dx;
        ball_->position[1] = p[1];
        ball_->position[2] = p[2];
    }

    std::unique_ptr<CueBall> ball_;
    std::unique_ptr<PlayerCraft> craft_;
    int savedSound_ = SOUND_NONE;
};

TEST_F(BeaconTest, FreeBallWithin200MakesItTheCraftsCheckpoint) {
    struct Case {
        const char* what;
        double distance;
        int towState;
        float misc;
        bool activates, sound;
    } cases[] = {{"free at 199", 199, CUEBALL_FREE, 1, true, true},
                 {"free at 200", 200, CUEBALL_FREE, 1, false, false},
                 {"towed", 10, CUEBALL_TOWED, 1, false, false},
                 {"dumped", 10, CUEBALL_DUMPED, 1, false, false},
                 {"silent", 10, CUEBALL_FREE, 0.01f, true, false}};
    // Activation needs a free ball strictly closer than 200. The silent case activates but plays
    // nothing, with misc volume at 0.01.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sound_Stop(g_sndTocLow);
        g_activeSettings->miscVolume = c.misc;
        // Cleared so each case starts with no active beacon.
        craft_->activeBeacon = nullptr;
        const double at[3] = {1000, 0, 0};
        CheckpointBeacon beacon(at);
        ball_->towState = c.towState;
        BallAt(at, c.distance);
        beacon.Update();
        EXPECT_EQ(beacon.active, c.activates ? 1 : 0);
        EXPECT_EQ(craft_->activeBeacon, c.activates ? &beacon : nullptr);
        EXPECT_EQ(Playing(g_sndTocLow), c.sound);
        if (c.activates) {
            EXPECT_FLOAT_EQ(craft_->engageHeading[0], 0.0f);
            EXPECT_FLOAT_EQ(craft_->engageHeading[1], 0.6f);
            EXPECT_FLOAT_EQ(craft_->engageHeading[2], 0.8f);
        }
        if (c.sound) {
            EXPECT_EQ(Volume(g_sndTocLow), 80);
        }
    }
    craft_->activeBeacon = nullptr;
}

TEST_F(BeaconTest, PassingAnotherBeaconTakesOverAndTheFirstCanBeTakenAgain) {
    const double a[3] = {0, 0, 1000}, b[3] = {0, 0, 5000};
    CheckpointBeacon first(a), second(b);
    BallAt(a);
    first.Update();
    second.Update();
    ASSERT_EQ(first.active, 1);
    Sound_Stop(g_sndTocLow);
    first.Update();
    EXPECT_FALSE(Playing(g_sndTocLow)) << "an active beacon is not activated again";
    BallAt(b);
    // Activating second clears first and repoints the craft; first can then be taken again from 50
    // away.
    first.Update();
    second.Update();
    EXPECT_EQ(first.active, 0);
    EXPECT_EQ(second.active, 1);
    EXPECT_EQ(craft_->activeBeacon, &second);
    Sound_Stop(g_sndTocLow);
    BallAt(a, 50);
    first.Update();
    second.Update();
    EXPECT_EQ(first.active, 1);
    EXPECT_EQ(second.active, 0);
    EXPECT_TRUE(Playing(g_sndTocLow));
    craft_->activeBeacon = nullptr;
}

TEST_F(BeaconTest, SpinsAndIsDrawnOnlyWhileTheBallIsWithin15000WhateverTheEye) {
    struct Case {
        double distance;
        int detail;
        bool spins, drawn;
    } cases[] = {{14999, 1, true, true}, {15000, 1, false, false}, {20000, 3, false, true}, {40000, 5, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const double at[3] = {0, 0, 0};
        CheckpointBeacon beacon(at);
        BallAt(at, c.distance);
        beacon.Update();
        EXPECT_EQ(beacon.spinAngle != 0.0f, c.spins);
        const double eye[3] = {0, 1, 0};  // right beside it: the eye does not matter
        ClearTrace();
        beacon.Render(device(), eye, c.detail);
        const auto draws = Draws();
        ASSERT_EQ(draws.size(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        EXPECT_EQ(draws[0].vertices, g_checkpointBeaconVertices);
        EXPECT_EQ(draws[0].indexCount, 60u);
        EXPECT_EQ(draws[0].texture, Tex(g_texRetrieverSkirt));
        EXPECT_EQ(draws[0].material.emissive.r, 1.0f) << "red while inactive";
    }
}

TEST_F(BeaconTest, SpinIsNineDegreesPerTickAboutTheWorldUpAndGreenWhenActive) {
    const double at[3] = {0, 0, 0};
    CheckpointBeacon beacon(at);
    BallAt(at, 100);
    g_frameFactor = 0.5f;
    // Ten updates at frame factor 0.5 make five full ticks, 45 degrees at the rate the test names,
    // which is pi / 4.
    for (int i = 0; i < 10; ++i) beacon.Update();
    EXPECT_NEAR(beacon.spinAngle, 0.78539820f, 1e-5f);
    // rotation is a turn about y: cos on the diagonal, sin at [0][2], -sin at [2][0], and 1 at
    // [1][1].
    EXPECT_NEAR(beacon.rotation[0][0], std::cos(0.7853982f), 1e-5f);
    EXPECT_NEAR(beacon.rotation[0][2], std::sin(0.7853982f), 1e-5f);
    EXPECT_NEAR(beacon.rotation[2][0], -std::sin(0.7853982f), 1e-5f);
    EXPECT_EQ(beacon.rotation[1][1], 1.0f);
    g_frameFactor = 1.0f;
    // Forty more ticks make 45 in all, 405 degrees, so the angle must have wrapped below a full
    // turn.
    for (int i = 0; i < 40; ++i) beacon.Update();
    EXPECT_LT(beacon.spinAngle, 6.2831855f);
    ClearTrace();
    // The ball sits 100 from the beacon, so the beacon has activated and is drawn green.
    beacon.Render(device(), at, 1);
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].material.emissive.g, 1.0f);
    EXPECT_EQ(Draws()[0].material.emissive.r, 0.0f);
    craft_->activeBeacon = nullptr;
}

}  // namespace
