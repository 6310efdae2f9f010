// The engaged craft's rig, aim assist, camera and view, and the smoothing they rest on.
#include "craft_fixture.h"
#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"

namespace {
using craft_test::CraftWorld;
using craft_test::Distance;

class CraftRig : public CraftWorld {
protected:
    // Puts the engaged craft 200 behind the ball along `forward` (a unit vector), its rig, camera
    // and aim frames set as a settled rig leaves them.
    void EngageLookingAlong(const double forward[3]) {
        MakeWorld();
        const double worldUp[3] = {0, 1, 0};
        double right[3] = {worldUp[1] * forward[2] - worldUp[2] * forward[1],
                           worldUp[2] * forward[0] - worldUp[0] * forward[2],
                           worldUp[0] * forward[1] - worldUp[1] * forward[0]};
        const double rl = craft_test::Length(right);
        for (double& v : right) v /= rl;
        const double up[3] = {forward[1] * right[2] - forward[2] * right[1], forward[2] * right[0] - forward[0] * right[2],
                              forward[0] * right[1] - forward[1] * right[0]};
        PlayerCraft& c = *craft_;
        for (int a = 0; a < 3; ++a) {
            const double o = -200.0 * forward[a];
            c.bodyPoints[0][a] = c.bodyPoints[4][a] = o;
            c.bodyPoints[1][a] = o + right[a];
            c.bodyPoints[2][a] = o + up[a];
            c.bodyPoints[3][a] = o + forward[a];
            c.cameraForward[a] = c.aimForward[a] = forward[a];
            c.cameraUp[a] = c.aimUp[a] = up[a];
            c.cameraRight[a] = c.aimRight[a] = right[a];
            c.cameraEye[a] = -300.0 * forward[a];
        }
        c.ForceEngage(ball_.get());
        g_viewSmoothingCount = 10.0f;
    }
    BallBox* AddBox(int slot, const double at[3]) {
        const float spin[3] = {0, 0, 0};
        boxes_[slot] = std::make_unique<BallBox>(at, spin, 1.0f, 0.0f, 0, 200);
        g_ballBoxes[slot] = boxes_[slot].get();
        return boxes_[slot].get();
    }
    std::unique_ptr<BallBox> boxes_[3];
};

TEST(CraftHistory, AnswersWithTheValuesOfEarlierTicks) {
    // A value that grows by 10 per 50 ms tick, sampled every 25 ms.
    const int savedClock = g_gameClockMs, savedPrev = g_prevGameClockMs;
    struct Case {
        int count;
        double expect;  // at time 1000 ms, where the input is 200
    } cases[] = {{3, 190}, {2, 0}, {0, 0}, {10, 200 - 10 * 4.5}, {12, 200 - 10 * 4.5}, {4, 200 - 10 * 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count);
        PositionHistory h;
        h.Clear();
        double out[3];
        g_prevGameClockMs = g_gameClockMs = 0;
        const double first[3] = {0, 0, 0};
        h.SampleDelayed(first, out, c.count, 1);
        for (int t = 25; t <= 1000; t += 25) {
            g_prevGameClockMs = g_gameClockMs;
            g_gameClockMs = t;
            const double in[3] = {t * 0.2, -t * 0.2, 7};
            h.SampleDelayed(in, out, c.count, 0);
        }
        EXPECT_NEAR(out[0], c.expect, 1e-9);
        EXPECT_NEAR(out[1], -c.expect, 1e-9);
        // A reset answers with the input itself (for counts of three or more).
        const double now[3] = {5, 6, 7};
        h.SampleDelayed(now, out, c.count, 1);
        EXPECT_EQ(out[0], c.count >= 3 ? 5.0 : 0.0);
    }
    // Between ticks the answer interpolates between the samples round the moment asked for.
    PositionHistory h;
    h.Clear();
    double out[3];
    g_prevGameClockMs = 0, g_gameClockMs = 50;
    const double a[3] = {0, 0, 0}, b[3] = {100, 0, 0};
    h.SampleDelayed(a, out, 3, 1);
    g_prevGameClockMs = 50, g_gameClockMs = 100;
    h.SampleDelayed(b, out, 3, 0);
    g_prevGameClockMs = 100, g_gameClockMs = 120;
    h.SampleDelayed(b, out, 3, 0);
    EXPECT_NEAR(out[0], 40.0, 1e-9) << "70 ms: 20 of the 50 ms from 0 toward 100";
    g_gameClockMs = savedClock, g_prevGameClockMs = savedPrev;
}

// The aim assist bends the aim toward the nearest unfinished box, lattice or pyramid that lies
// beyond the ball within 15 degrees of the rig line (10 with skid 1), 150 to 1500 away.
TEST_F(CraftRig, AimAssistTakesTargetsBeyondTheBallWithinItsConeAndRange) {
    const double tilt = 0.1;  // the rig line, about 5.7 degrees off the z axis
    const double forward[3] = {std::sin(tilt), 0, std::cos(tilt)};
    struct Case {
        const char* what;
        double distance, sideDegrees;
        double skid;
        bool finished, lattice;
        bool target;
    } cases[] = {
        {"150 away", 150, 0, 0, false, false, true},
        {"1500 away", 1500, 0, 0, false, false, true},
        {"149.9 away", 149.9, 0, 0, false, false, false},
        {"1500.1 away", 1500.1, 0, 0, false, false, false},
        {"auto-completed", 500, 0, 0, true, false, false},
        {"14 degrees off the rig line", 500, 14 - 5.729578, 0, false, false, true},
        {"16 degrees off", 500, 16 - 5.729578, 0, false, false, false},
        {"14 degrees off with skid 1", 500, 14 - 5.729578, 1, false, false, false},
        {"9 degrees off with skid 1", 500, 9 - 5.729578, 1, false, false, true},
        {"a lattice", 500, 0, 0, false, true, true},
        {"a lattice whose chain has started", 500, 0, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngageLookingAlong(forward);
        g_activeSettings->skidWhileTurning = c.skid;
        // The target lies on the far side of the ball, rotated about y away from the z axis
        // (further from the rig line than the axis itself by sideDegrees).
        const double angle = -c.sideDegrees * 3.141592653589793 / 180.0;
        const double at[3] = {c.distance * std::sin(angle), 0, c.distance * std::cos(angle)};
        std::unique_ptr<BumperLattice> lattice;
        if (c.lattice) {
            lattice = std::make_unique<BumperLattice>(at, 6, 0, 0, 75, 1.0f);
            lattice->chainStarted = c.finished;
            g_bumperLattices[0] = lattice.get();
        } else {
            AddBox(0, at)->autoCompleted = c.finished;
        }
        g_aimOffsetX = 0.0f;
        Tick();
        craft_->Update(ball_.get());
        if (c.target)
            EXPECT_NE(g_aimOffsetX, 0.0f);
        else
            EXPECT_EQ(g_aimOffsetX, 0.0f);
        g_ballBoxes[0] = nullptr;
        g_bumperLattices[0] = nullptr;
    }
}

// The gain is 375 / distance per frame unit, at most 2.5, times (skid + 1) / 2, toward the side
// where the target lies, and the offsets stay within -1..1.
TEST_F(CraftRig, AimAssistGainFollowsDistanceAndSkid) {
    const double forward[3] = {0, 0, 1};
    struct Case {
        double distance, skid, startOffset;
        double expect;
    } cases[] = {{300, 0, 0, 0.625}, {750, 0, 0, 0.25}, {300, 1, 0, 1.0}, {150, 0, 0.5, 1.0}, {300, 0, -0.5, 0.125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " skid " << c.skid);
        EngageLookingAlong(forward);
        g_activeSettings->skidWhileTurning = c.skid;
        // Straight beyond the ball, then shifted to the right by a tenth of the distance.
        const double at[3] = {0.1 * c.distance, 0, c.distance};
        AddBox(0, at);
        g_aimOffsetX = static_cast<float>(c.startOffset);
        Tick();
        craft_->Update(ball_.get());
        const double L = std::sqrt(1.01) * c.distance;
        const double dirRight = 0.1 * c.distance / L;
        double gain = 375.0 / L;
        if (gain > 2.5) gain = 2.5;
        gain *= (c.skid + 1) * 0.5;
        double expect = c.startOffset + gain * dirRight;
        if (expect > 1) expect = 1;
        EXPECT_NEAR(g_aimOffsetX, expect, 1e-4);
        EXPECT_NEAR(g_aimOffsetY, 0.0, 1e-6);
        g_ballBoxes[0] = nullptr;
    }
}

// The camera settles 300 from the ball with the ball straight ahead, and the view transform is a
// proper rotation.
TEST_F(CraftRig, TheViewLooksAtTheBallFromBehindTheCraft) {
    MakeWorld();
    ASSERT_TRUE(FlyUntilEngaged());
    Play(300);
    const D3DMATRIX& v = craft_->viewMatrix;
    const double cols[3][3] = {{v._11, v._21, v._31}, {v._12, v._22, v._32}, {v._13, v._23, v._33}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double d = 0;
            for (int a = 0; a < 3; ++a) d += cols[i][a] * cols[j][a];
            EXPECT_NEAR(d, i == j ? 1.0 : 0.0, 1e-5) << i << j;
        }
    // The ball in view space: straight ahead, about 300 away.
    const double* T = ball_->position;
    const double x = T[0] * v._11 + T[1] * v._21 + T[2] * v._31 + v._41;
    const double y = T[0] * v._12 + T[1] * v._22 + T[2] * v._32 + v._42;
    const double z = T[0] * v._13 + T[1] * v._23 + T[2] * v._33 + v._43;
    EXPECT_NEAR(x, 0.0, 1.0);
    EXPECT_NEAR(y, 0.0, 1.0);
    EXPECT_NEAR(z, 300.0, 5.0);
    EXPECT_NEAR(craft_->cameraDistance, 300.0, 5.0);
    // The craft sits between the eye and the ball.
    EXPECT_LT(Distance(craft_->position, T), Distance(craft_->cameraEye, T));
}

// Engaged, the view smoothing falls from 10 samples to 3 after about 52 frame units.
TEST_F(CraftRig, ViewSmoothingTightensOnceEngaged) {
    MakeWorld();
    ASSERT_TRUE(FlyUntilEngaged());
    EXPECT_GT(g_viewSmoothingCount, 9.0f);
    Play(50);
    EXPECT_GE(g_viewSmoothingCount, 4.0f);
    Play(4);
    EXPECT_LT(g_viewSmoothingCount, 4.0f);
    Play(40);
    EXPECT_GT(g_viewSmoothingCount, 3.3f);
}

// A craft forced onto the rig before any craft has flown free since the program started finds
// no smoothing count; it starts at 10 and the view is a real one.
TEST_F(CraftRig, ForcedEngagementBeforeAnyFreeFlightStillGivesAView) {
    MakeWorld();
    g_viewSmoothingCount = 0.0f;
    craft_->ForceEngage(ball_.get());
    Play(3);
    EXPECT_GT(g_viewSmoothingCount, 9.0f);
    const D3DMATRIX& v = craft_->viewMatrix;
    EXPECT_NEAR(v._13 * v._13 + v._23 * v._23 + v._33 * v._33, 1.0, 1e-5);
}

// The joystick's twist rolls the engaged craft by pi/40 per 256 steps beyond a dead zone of 64,
// per frame unit; negative for an inversion setting of 0.
TEST_F(CraftRig, TwistRollsTheEngagedCraftBeyondItsDeadZone) {
    struct Case {
        int z, invert;
        double roll;
    } cases[] = {{64, 0, 0}, {-64, 0, 0}, {256, 0, -0.75}, {-256, 0, 0.75}, {256, 1, 0.75}, {160, 0, -0.375}};
    const double forward[3] = {0, 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "z " << c.z << " invert " << c.invert);
        EngageLookingAlong(forward);
        const PlayerCraft start = *craft_;
        g_activeSettings->invertRoll = 0;
        g_joystickState.lRz = 0;
        const double saved[3] = {g_craftUpReference[0], g_craftUpReference[1], g_craftUpReference[2]};
        Tick();
        craft_->Update(ball_.get());
        const double still[3] = {craft_->upDirection[0], craft_->upDirection[1], craft_->upDirection[2]};
        *craft_ = start;
        for (int a = 0; a < 3; ++a) g_craftUpReference[a] = saved[a];
        g_activeSettings->invertRoll = c.invert;
        g_joystickState.lRz = c.z;
        craft_->Update(ball_.get());
        // The turn from the unrolled up axis to the rolled one, about the forward axis.
        double cross[3] = {still[1] * craft_->upDirection[2] - still[2] * craft_->upDirection[1],
                           still[2] * craft_->upDirection[0] - still[0] * craft_->upDirection[2],
                           still[0] * craft_->upDirection[1] - still[1] * craft_->upDirection[0]};
        double s = 0;
        for (int a = 0; a < 3; ++a) s += cross[a] * craft_->aimDirection[a];
        EXPECT_NEAR(std::asin(s), c.roll * 3.141592653589793 / 40.0, 1e-6);
        g_joystickState.lRz = 0;
    }
}
}  // namespace
