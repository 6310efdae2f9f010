// The player craft's controls, engagement and the flight of the free craft.
#include "craft_fixture.h"

namespace {
using craft_test::CraftWorld;
using craft_test::Distance;

class CraftFlight : public CraftWorld {
protected:
    // The craft state after one update from the same start, so that two inputs can be compared
    // (the module's shared state is put back in between).
    PlayerCraft UpdatedCopy(const PlayerCraft& from) {
        const double up[3] = {g_craftUpReference[0], g_craftUpReference[1], g_craftUpReference[2]};
        const float ax = g_aimOffsetX, ay = g_aimOffsetY, count = g_viewSmoothingCount;
        const int clock = g_gameClockMs, prev = g_prevGameClockMs;
        PlayerCraft copy = from;
        Tick();
        copy.Update(ball_.get());
        for (int a = 0; a < 3; ++a) g_craftUpReference[a] = up[a];
        g_aimOffsetX = ax, g_aimOffsetY = ay, g_viewSmoothingCount = count;
        g_gameClockMs = clock, g_prevGameClockMs = prev;
        return copy;
    }
    static double Along(const double from[3], const double to[3], const double axis[3]) {
        double s = 0;
        for (int a = 0; a < 3; ++a) s += (to[a] - from[a]) * axis[a];
        return s;
    }
};

// From well off to one side the free craft closes in, swings round the ball until it looks
// along its engage heading, levels itself and engages; the rig then holds it about 200 from the
// ball on the heading's far side.
TEST_F(CraftFlight, SwingsRoundToItsEngageHeadingAndEngagesNearTheBall) {
    struct Case {
        float heading[3];
        int axis;  // the craft ends on the negative side of this axis
        double sign;
    } cases[] = {{{0, 0, 1}, 2, -1}, {{1, 0, 0}, 0, -1}, {{0, 0, -1}, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading axis " << c.axis << " sign " << c.sign);
        const double ball[3] = {0, 0, 0}, start[3] = {1500, 600, 800};
        MakeWorld(ball, start);
        for (int a = 0; a < 3; ++a) craft_->engageHeading[a] = c.heading[a];
        ASSERT_TRUE(FlyUntilEngaged(400));
        Play(200);
        const double d = Distance(craft_->position, ball_->position);
        EXPECT_NEAR(d, 200.0, 5.0);
        EXPECT_GT(c.sign * craft_->position[c.axis], 190.0) << "on the far side of the heading";
        EXPECT_NEAR(craft_->bodyPoints[2][1] - craft_->bodyPoints[0][1], 1.0, 0.01) << "level";
    }
}

TEST_F(CraftFlight, MouseInRateModeMovesAStickThatStopsAt512) {
    struct Case {
        int previousX, accumX, accumY, movementX;
        int expectX, expectY, expectAccumX;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0},          {0, 8, 0, 0, 0, 0, 8},         {0, 100, 0, 0, 92, 0, 100},
        {0, -100, 0, 0, -92, 0, -100},  {0, 6, 8, 0, 1, 1, 6},         {0, 90, 0, 10, 92, 0, 100},
        {600, 600, 0, 50, 592, 0, 600}, {600, 600, 0, -50, 542, 0, 550}, {-600, -600, 0, -5, -592, 0, -600},
        {512, 512, 0, 8, 512, 0, 520},
    };
    g_activeSettings->mouseRateModeOff = 0;
    MakeWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "previous " << c.previousX << " accum " << c.accumX << "," << c.accumY
                                        << " movement " << c.movementX);
        PlayerCraft start = *craft_;
        start.ForceEngage(ball_.get());
        start.mouseX = c.previousX;
        start.mouseAccumX = c.accumX;
        start.mouseAccumY = c.accumY;
        g_mouseState.lX = c.movementX;
        const PlayerCraft after = UpdatedCopy(start);
        EXPECT_EQ(after.mouseAccumX, c.expectAccumX);
        EXPECT_EQ(after.mouseX, c.expectX);
        EXPECT_EQ(after.mouseY, c.expectY);
    }
}

// Shift turns the mouse mode over for as long as it is held.
TEST_F(CraftFlight, ShiftSwapsPerFrameMouseAndRateMode) {
    struct Case {
        int settingOff;
        uint8_t shiftKey;
        int rateModeOff, mouseX, accumX;
    } cases[] = {
        {1, 0, 1, 48, 0},          // per frame: movement x 16
        {1, DIK_LSHIFT, 0, 0, 3},  // rate mode: within the dead zone of 8
        {1, DIK_RSHIFT, 0, 0, 3},
        {0, 0, 0, 0, 3},
        {0, DIK_LSHIFT, 1, 48, 0},
    };
    MakeWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.settingOff << " shift " << int(c.shiftKey));
        ClearInput();
        g_activeSettings->mouseRateModeOff = c.settingOff;
        if (c.shiftKey) g_keyState[c.shiftKey] = 0x80;
        g_mouseState.lX = 3;
        PlayerCraft start = *craft_;
        start.ForceEngage(ball_.get());
        const PlayerCraft after = UpdatedCopy(start);
        EXPECT_EQ(after.rateModeOff, c.rateModeOff);
        EXPECT_EQ(after.mouseX, c.mouseX);
        EXPECT_EQ(after.mouseAccumX, c.accumX);
        EXPECT_EQ(after.mouseDelta[0], c.rateModeOff ? 48.0 : 0.0);
    }
}

TEST_F(CraftFlight, MouseIsIgnoredWhileDisengagedOrSwitchedOff) {
    MakeWorld();
    g_mouseState.lX = 10;
    g_mouseState.lY = -4;
    PlayerCraft free = *craft_;
    free.mouseAccumX = 50;
    EXPECT_EQ(UpdatedCopy(free).mouseX, 0);
    EXPECT_EQ(UpdatedCopy(free).mouseAccumX, 0);
    g_activeSettings->mouseEnabled = 0;
    PlayerCraft engaged = *craft_;
    engaged.ForceEngage(ball_.get());
    const PlayerCraft after = UpdatedCopy(engaged);
    EXPECT_EQ(after.mouseX, 0);
    EXPECT_EQ(after.mouseY, 0);
}

TEST_F(CraftFlight, JoystickHasADeadZoneOf16) {
    struct Case {
        int x, y, expectX, expectY;
    } cases[] = {{0, 0, 0, 0},   {16, 0, 0, 0},       {11, 11, 0, 0},     {256, 0, 240, 0},
                 {0, -100, 0, -84}, {-256, 0, -240, 0}, {30, 40, 20, 27}};
    MakeWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        g_joystickState.lX = c.x;
        g_joystickState.lY = c.y;
        const PlayerCraft after = UpdatedCopy(*craft_);
        EXPECT_EQ(after.joystickX, c.expectX);
        EXPECT_EQ(after.joystickY, c.expectY);
    }
    EXPECT_EQ(g_activeSettings->reservedDouble, 16.0);
}

// The craft engages in the update after the one in which the last readiness flag came on.
TEST_F(CraftFlight, EngagesOneUpdateAfterAllFourFlagsUnlessNeverEngage) {
    struct Case {
        int approach, facing, facing2, level, never;
        int engaged;
    } cases[] = {{1, 1, 1, 1, 0, 1}, {1, 1, 1, 0, 0, 0}, {0, 1, 1, 1, 0, 0}, {1, 0, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 0}};
    const double ball[3] = {0, 0, 0}, far[3] = {0, 0, -5000};
    MakeWorld(ball, far);
    for (const Case& c : cases) {
        PlayerCraft start = *craft_;
        start.readyApproach = c.approach, start.readyFacing = c.facing, start.readyFacing2 = c.facing2;
        start.readyLevel = c.level, start.neverEngage = c.never;
        const PlayerCraft after = UpdatedCopy(start);
        EXPECT_EQ(after.engaged, c.engaged);
        if (c.engaged) {
            EXPECT_EQ(after.readyApproach, 0);
            EXPECT_EQ(after.readyLevel, 0);
        }
    }
    // Held off for good while neverEngage is set, however long the craft sits ready.
    craft_->neverEngage = 1;
    EXPECT_FALSE(FlyUntilEngaged(200));
    craft_->neverEngage = 0;
    EXPECT_TRUE(FlyUntilEngaged(200));

    craft_->UpdateDisengaged(ball_.get());
    EXPECT_EQ(craft_->engaged, 0);
    craft_->ForceEngage(ball_.get());
    EXPECT_EQ(craft_->engaged, 1);
    EXPECT_EQ(craft_->readyApproach + craft_->readyFacing + craft_->readyFacing2 + craft_->readyLevel, 0);
}

// Once the world is complete the craft lets go, backs away at 20 per frame unit and drifts
// sideways at 64 x sqrt(3)/3200 x its distance per frame unit.
TEST_F(CraftFlight, AfterCompletionTheCraftBacksAwayAndDrifts) {
    MakeWorld();
    ASSERT_TRUE(FlyUntilEngaged());
    Play(40);
    g_worldComplete = 1;
    for (int frame = 0; frame < 5; ++frame) {
        const PlayerCraft before = *craft_;
        Play(1);
        EXPECT_EQ(craft_->engaged, 0);
        double R[3], A[3];
        for (int a = 0; a < 3; ++a) {
            R[a] = before.bodyPoints[1][a] - before.bodyPoints[0][a];
            A[a] = before.bodyPoints[3][a] - before.bodyPoints[0][a];
        }
        if (frame == 0) continue;  // the first free frame still starts from the rig's place
        EXPECT_NEAR(Along(before.position, craft_->position, A), -20.0, 0.01);
        EXPECT_NEAR(Along(before.position, craft_->position, R), 64.0 * 0.0005412658676505089 * craft_->ballDistance,
                    0.05 * 64.0 * 0.0005412658676505089 * craft_->ballDistance);
    }
}

// Beyond its range the free craft only closes in, up to 6000 per frame unit; within it, it also
// swings toward its heading and closes in at up to 300.
TEST_F(CraftFlight, ApproachSpeedAndSwingDependOnTheRange) {
    struct Case {
        double distance;
        int ms;
        double step;
        bool swings;
    } cases[] = {{100000, 50, 6000, false}, {100000, 25, 3000, false}, {20000, 50, 300, true}, {20000, 20, 120, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " at " << c.ms << " ms");
        const double ball[3] = {0, 0, 0}, start[3] = {0, 0, -c.distance};
        MakeWorld(ball, start);
        craft_->engageHeading[0] = 1.0f;  // a quarter turn round the ball
        craft_->engageHeading[2] = 0.0f;
        craft_->engageRamp = 1.0;
        Tick(c.ms);
        craft_->Update(ball_.get());
        EXPECT_NEAR(craft_->position[2] - start[2], c.step, c.step * 1e-5);
        EXPECT_EQ(craft_->position[0] != 0.0, c.swings);
    }
}

TEST_F(CraftFlight, InversionReversesTurnsAndOddGateValuesActAsOne) {
    MakeWorld();
    ASSERT_TRUE(FlyUntilEngaged());
    Play(20);
    g_mouseState.lX = 20;
    g_mouseState.lY = 20;
    const PlayerCraft still = [&] {
        ClearInput();
        return UpdatedCopy(*craft_);
    }();
    g_mouseState.lX = 20;
    g_mouseState.lY = 20;
    const PlayerCraft normal = UpdatedCopy(*craft_);
    g_activeSettings->invertHorizontal = 1;
    g_activeSettings->invertVertical = 1;
    const PlayerCraft inverted = UpdatedCopy(*craft_);
    for (int a = 0; a < 2; ++a) {  // across the line of sight (the turn's forward part is the same)
        const double n = normal.rigAim[a] - still.rigAim[a], i = inverted.rigAim[a] - still.rigAim[a];
        EXPECT_NEAR(n, -i, 1e-6 + 1e-3 * std::fabs(n)) << a;
    }
    EXPECT_GT(Distance(normal.rigAim, still.rigAim), 1.0);

    // A gate that holds something other than 0 or 1 counts as 1 and is set back to 1.
    const double ball[3] = {0, 0, 0}, start[3] = {0, 0, -2000};
    MakeWorld(ball, start);
    craft_->engageHeading[0] = 1.0f, craft_->engageHeading[2] = 0.0f, craft_->engageRamp = 1.0;
    const PlayerCraft one = UpdatedCopy(*craft_);
    craft_->translationEnabled = 5;
    const PlayerCraft five = UpdatedCopy(*craft_);
    EXPECT_EQ(five.translationEnabled, 1);
    EXPECT_EQ(five.position[0], one.position[0]);
    craft_->translationEnabled = 0;
    EXPECT_EQ(UpdatedCopy(*craft_).position[0], 0.0) << "no sideways swing with translation gated off";
}

TEST_F(CraftFlight, ResetPutsTheCraftBackAndKeepsTheEngageRamp) {
    const double ball[3] = {0, 0, 0}, start[3] = {10, 20, -900};
    MakeWorld(ball, start);
    Play(30);
    EXPECT_GT(craft_->engageRamp, 0.99);
    craft_->Reset(ball_.get());
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(craft_->position[a], start[a]);
        EXPECT_EQ(craft_->bodyPoints[0][a], start[a]);
    }
    EXPECT_GT(craft_->engageRamp, 0.99);
    EXPECT_EQ(craft_->fadeIn, -0.5f);
    EXPECT_EQ(craft_->resetSmoothing, 1);
}

// A ball that comes back at its checkpoint far from a craft still facing its engage heading (as it
// does flying straight on from a beacon): the craft flies to it and engages there, rather than
// engaging where it is and running away on the rig.
TEST_F(CraftFlight, AfterARespawnFarAwayTheCraftFliesThereBeforeItEngages) {
    const double ball[3] = {0, 0, 7000}, start[3] = {0, 0, 6700};
    MakeWorld(ball, start);
    for (int a = 0; a < 3; ++a) craft_->engageHeading[a] = a == 2 ? 1.0f : 0.0f;
    ASSERT_TRUE(FlyUntilEngaged(400));
    Play(20);
    ASSERT_EQ(craft_->readyFacing, 1);  // it still faces its engage heading
    ball_->RespawnAtCheckpoint();  // no beacon: the origin
    EXPECT_EQ(ball_->position[2], 0.0);
    for (int i = 0; i < 400 && !craft_->engaged; ++i) {
        Play(1);
        ASSERT_TRUE(std::isfinite(craft_->position[2])) << i;
        if (craft_->engaged) {
            EXPECT_LT(Distance(craft_->position, ball_->position), 450.0) << "engaged near the ball";
        }
    }
    ASSERT_EQ(craft_->engaged, 1);
    Play(100);
    ASSERT_TRUE(std::isfinite(craft_->position[2]));
    EXPECT_NEAR(Distance(craft_->position, ball_->position), 200.0, 5.0);
}
}  // namespace
