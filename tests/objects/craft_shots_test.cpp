// The craft's shots: fired once per 50 ms tick from a ring of 81 slots, flying from the muzzle to
// the ball and pushing it along the aim line.
#include "craft_fixture.h"

namespace {
using craft_test::CraftWorld;

enum Control { kZ = 1, kX = 2, kMouseLeft = 4, kMouseRight = 8, kStick0 = 16, kStick1 = 32 };

class CraftShots : public CraftWorld {
protected:
    void SetUp() override {
        CraftWorld::SetUp();
        UsePool(g_sndCraftShot, 4);
        UsePool(g_sndCraftShot2, 4);
        UsePool(g_sndCraftHitsCue, 4);
        MakeWorld();
        ASSERT_TRUE(FlyUntilEngaged());
        Play(60);
    }
    static void Hold(int controls) {
        ClearInput();
        if (controls & kZ) g_keyState[DIK_Z] = 0x80;
        if (controls & kX) g_keyState[DIK_X] = 0x80;
        if (controls & kMouseLeft) g_mouseState.rgbButtons[0] = 0x80;
        if (controls & kMouseRight) g_mouseState.rgbButtons[1] = 0x80;
        if (controls & kStick0) g_joystickState.rgbButtons[0] = 0x80;
        if (controls & kStick1) g_joystickState.rgbButtons[1] = 0x80;
    }
    int ActiveShots() const {
        int n = 0;
        for (int i = 1; i < PLAYER_SHOT_SLOTS; ++i) n += craft_->shotActive[i];
        return n;
    }
    // The craft's update alone, in a frame from `from` to `to` ms on the game clock.
    void CraftFrame(int from, int to) {
        g_prevGameClockMs = from;
        g_gameClockMs = to;
        g_frameFactor = (to - from) * 0.02f;
        craft_->Update(ball_.get());
    }
};

TEST_F(CraftShots, EachHeldControlAddsToTheShotsPower) {
    struct Case {
        int controls, lowGate;
        bool fires;
        float power;
    } cases[] = {
        {kZ, 1, true, 5.0f},
        {kMouseRight, 1, true, 5.0f},
        {kStick1, 1, true, 5.0f},
        {kZ | kMouseRight | kStick1, 1, true, 15.0f},
        {kX, 1, true, 0.2f},
        {kMouseLeft | kStick0, 1, true, 0.4f},
        {kX, 0, false, 0},
        {kX | kZ, 0, true, 5.2f},
        {0, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "controls " << c.controls << " low gate " << c.lowGate);
        const PlayerCraft start = *craft_;
        craft_->lowFireEnabled = c.lowGate;
        Hold(c.controls);
        CraftFrame(200000 - 20, 200000 + 5);
        EXPECT_EQ(ActiveShots(), c.fires ? 1 : 0);
        if (c.fires) {
            EXPECT_EQ(craft_->currentShot, start.currentShot + 1);
            EXPECT_FLOAT_EQ(craft_->shotPower[craft_->currentShot], c.power);
        }
        *craft_ = start;
    }
    craft_->firingEnabled = 0;
    Hold(kZ);
    CraftFrame(200000 - 20, 200000 + 5);
    EXPECT_EQ(ActiveShots(), 0) << "firing gated off";
}

// A shot leaves only in a frame that holds a 50 ms boundary of the game clock, already as far
// along as the part of the tick that has passed.
TEST_F(CraftShots, FiresOnlyInFramesThatCrossATick) {
    struct Case {
        int from, to;
        bool fires;
    } cases[] = {{-1, 1, true}, {1, 49, false}, {0, 50, true}, {-50, -1, false}, {49, 50, true}};
    Hold(kZ);
    const int base = (g_gameClockMs / 50 + 100) * 50;  // a boundary ahead of the clock
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boundary " << c.from << " -> " << c.to);
        const PlayerCraft start = *craft_;
        CraftFrame(base + c.from, base + c.to);
        EXPECT_EQ(ActiveShots(), c.fires ? 1 : 0);
        *craft_ = start;
    }
}

TEST_F(CraftShots, AFullRingFiresNothingAndSlotZeroNeverFires) {
    Hold(kZ);
    for (int i = 1; i < PLAYER_SHOT_SLOTS; ++i) craft_->shotActive[i] = 1, craft_->shotLife[i] = 80.0f,
                                                craft_->shotDistance[i] = 1000.0f;
    const int current = craft_->currentShot;
    CraftFrame(300000 - 10, 300000 + 10);
    EXPECT_EQ(craft_->currentShot, current) << "the ring does not move on";
    // Free slot 0 by hand: the ring still skips it from 80 to 1.
    for (int i = 0; i < PLAYER_SHOT_SLOTS; ++i) craft_->shotActive[i] = 0;
    craft_->currentShot = 80;
    CraftFrame(300050 - 10, 300050 + 10);
    EXPECT_EQ(craft_->currentShot, 1);
    EXPECT_EQ(craft_->shotActive[0], 0);
}

TEST_F(CraftShots, EverySecondHighFiringTickPlaysTheSecondSound) {
    Hold(kZ);
    int clock = 400000;
    std::vector<bool> second;
    for (int tick = 0; tick < 4; ++tick) {
        for (int i = 0; i < 4; ++i) Sound_Stop(g_sndCraftShot2[i]);
        CraftFrame(clock - 10, clock + 10);
        clock += 50;
        second.push_back(Playing(g_sndCraftShot2[0]));
        EXPECT_FALSE(Playing(g_sndCraftShot[0])) << "the low sound needs a low control";
    }
    EXPECT_EQ(second, (std::vector<bool>{false, true, false, true}));
    Hold(kX);
    CraftFrame(clock - 10, clock + 10);
    EXPECT_TRUE(Playing(g_sndCraftShot[0]));
    EXPECT_EQ(Volume(g_sndCraftShot[0]), static_cast<int>(g_lowShotVolumeFactor * 100.0f));
}

// The shot flies at 22.5 per frame unit and meets the ball along the aim line: the ball, 10 in
// mass, leaves along the aim with the elastic share of the shot's mass.
TEST_F(CraftShots, AShotPushesTheBallAlongTheAimLine) {
    struct Case {
        int controls;
        double speed;  // 2 m / (10 + m) x 22.5
    } cases[] = {{kZ, 15.0}, {kZ | kMouseRight | kStick1, 27.0}, {kX, 0.2 * 45.0 / 10.2}};
    const PlayerCraft settled = *craft_;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "controls " << c.controls);
        *craft_ = settled;
        for (int a = 0; a < 3; ++a) ball_->velocity[a] = 0.0f;
        Hold(c.controls);
        int clock = 500000;
        CraftFrame(clock - 10, clock + 40);
        Hold(0);
        ASSERT_EQ(ActiveShots(), 1);
        const int slot = craft_->currentShot;
        int frames = 0;
        while (craft_->shotActive[slot] && frames < 40) {
            clock += 50;
            CraftFrame(clock - 10, clock + 40);
            ++frames;
        }
        EXPECT_EQ(craft_->shotActive[slot], 0);
        EXPECT_GT(frames, 5) << "about 200 at 22.5 per frame unit";
        EXPECT_LT(frames, 10);
        // Along the aim frame's forward axis, nothing across it.
        double along = 0;
        for (int a = 0; a < 3; ++a) along += ball_->velocity[a] * craft_->aimForward[a];
        EXPECT_NEAR(along, c.speed, 0.02 * c.speed);
        const double speed = std::sqrt(ball_->velocity[0] * ball_->velocity[0] + ball_->velocity[1] * ball_->velocity[1] +
                                       ball_->velocity[2] * ball_->velocity[2]);
        EXPECT_NEAR(speed, along, 1e-3 * c.speed);
        EXPECT_TRUE(Playing(g_sndCraftHitsCue[0]));
    }
}

// While the ball lies in a dumpster the shots fly through it and are cleared 45 past its centre;
// the tutorial's forced hits still land.
TEST_F(CraftShots, ShotsPassThroughADumpedBallUnlessForcedToHit) {
    for (int forced = 0; forced < 2; ++forced) {
        SCOPED_TRACE(forced ? "forced hits" : "dumped");
        for (int a = 0; a < 3; ++a) ball_->velocity[a] = 0.0f;
        ball_->towState = CUEBALL_DUMPED;
        craft_->shotsAlwaysHit = forced;
        Hold(kZ);
        int clock = 600000 + forced * 10000;
        CraftFrame(clock - 10, clock + 40);
        Hold(0);
        const int slot = craft_->currentShot;
        float lastDistance = 0;
        for (int i = 0; i < 20 && craft_->shotActive[slot]; ++i) {
            lastDistance = craft_->shotDistance[slot];
            clock += 50;
            CraftFrame(clock - 10, clock + 40);
        }
        EXPECT_EQ(craft_->shotActive[slot], 0);
        if (forced) {
            EXPECT_GT(ball_->velocity[2], 10.0f);
        } else {
            EXPECT_EQ(ball_->velocity[2], 0.0f);
            EXPECT_LT(lastDistance - 22.5f, -45.0f) << "cleared once past -45";
        }
        ball_->towState = CUEBALL_FREE;
    }
}

TEST_F(CraftShots, AShotThatNeverArrivesLivesEightyFrameUnits) {
    Hold(kZ);
    int clock = 700000;
    CraftFrame(clock - 10, clock + 40);
    Hold(0);
    const int slot = craft_->currentShot;
    craft_->shotDistance[slot] = 1e6f;  // as if the ball were far beyond reach
    int frames = 0;
    while (craft_->shotActive[slot] && frames < 200) {
        clock += 50;
        CraftFrame(clock - 10, clock + 40);
        ++frames;
    }
    EXPECT_EQ(frames + 1, 80) << "the frame that fired it counts";
}
}  // namespace
