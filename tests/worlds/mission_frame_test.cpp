// The campaign frame's helpers that every mission builds on: the nearest-objective search of the
// guide, the fly-by keys written pairwise, the orbit step of the later fly-bys, the count of a
// group's finished members and the completion rule.
#include <gtest/gtest.h>

#include <cmath>

#include "objects/ball_box.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/object_common.h"
#include "playerdata/roster.h"
#include "worlds/camera_path.h"
#include "worlds/mission_frame.h"
#include "worlds/objective_group.h"
#include "worlds/voice_queue.h"
#include "worlds/world.h"

namespace {

class MissionFrame : public ::testing::Test {
protected:
    void SetUp() override {
        const double origin[3] = {0, 0, 0};
        ball_ = new CueBall(origin);
        g_cueBall = ball_;
        for (int s = 0; s < GUIDE_SLOTS; ++s) Mission_SetGuideTarget(s, -1, -1, -1);
    }
    void TearDown() override {
        g_cueBall = nullptr;
        delete ball_;
    }
    CueBall* ball_;
};

TEST_F(MissionFrame, TheGuideTakesTheStrictlyNearestWithinTheLimit) {
    const double a[3] = {3000, 0, 0}, b[3] = {0, -2000, 0}, tie[3] = {0, 0, 2000}, far[3] = {40000, 0, 0};
    GuideSearch s;
    s.Consider(a);
    s.Consider(b);
    s.Consider(tie);  // as near as b: the earlier one stays
    s.Consider(far);
    s.WriteSlot(0);
    EXPECT_EQ(g_guideTarget[0][1], -2000.0);
    EXPECT_EQ(g_guideTarget[0][2], 0.0);

    // Nothing 31,623 units or more away is chosen; the slot keeps its last target.
    const double beyond[3] = {31623, 0, 0}, within[3] = {0, 31622, 0};
    GuideSearch none;
    none.Consider(beyond);
    none.Consider(far);
    EXPECT_FALSE(none.Found());
    none.WriteSlot(0);
    EXPECT_EQ(g_guideTarget[0][1], -2000.0);
    none.Consider(within);
    EXPECT_TRUE(none.Found());
    // A wider limit (some missions search without one in practice) takes the far one.
    GuideSearch wide(1e20);
    wide.Consider(far);
    wide.WriteSlot(2);
    EXPECT_EQ(g_guideTarget[2][0], 40000.0);
    // Measured from the ball, wherever it is.
    ball_->position[0] = 39000.0;
    GuideSearch moved;
    moved.Consider(a);
    moved.Consider(far);
    EXPECT_EQ(moved.Best()[0], 40000.0);
}

TEST_F(MissionFrame, AnObjectiveListCountsAndGuidesOnlyItsOpenItems) {
    int counts[4] = {0, 128, 119, 0};
    const double at[4][3] = {{100, 0, 0}, {50, 0, 0}, {0, 200, 0}, {0, 0, 40000}};
    const int full[4] = {128, 128, 120, 120};
    MissionObjectives<3> list;
    list.Reset();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(list.Add(at[k], &counts[k], full[k]), k);
    EXPECT_EQ(list.Add(at[3], &counts[3], full[3]), -1);  // full: the fourth is not on the list
    EXPECT_EQ(list.count, 3);
    // The position is copied in; the counter is the item's own.
    EXPECT_EQ(list.positions[2][1], 200.0);
    EXPECT_EQ(list.counters[1], &counts[1]);

    // Done at the full count, not before; ranges stop at the last item added.
    EXPECT_FALSE(list.Done(0));
    EXPECT_TRUE(list.Done(1));
    EXPECT_FALSE(list.Done(2));
    EXPECT_EQ(list.CountDone(0, 3), 1);
    EXPECT_EQ(list.CountDone(2, 10), 0);
    counts[2] = 120;
    EXPECT_EQ(list.CountDone(0, 3), 2);

    // The guide skips finished items: box 1 is nearest but done, so box 0 leads.
    list.GuideTo(0, 3, 1);
    EXPECT_EQ(g_guideTarget[1][0], 100.0);
    // Only the range is searched, into the slot asked for.
    counts[2] = 0;
    list.GuideTo(1, 3, 2);
    EXPECT_EQ(g_guideTarget[2][1], 200.0);
    EXPECT_EQ(g_guideTarget[1][0], 100.0);
    // Nothing open in reach: the slot keeps its target; a wider limit reaches further.
    MissionObjectives<1> far;
    far.Reset();
    far.Add(at[3], &counts[3], full[3]);
    far.GuideTo(0, 1, 0);
    EXPECT_EQ(g_guideTarget[0][2], -1.0);
    far.GuideTo(0, 1, 0, 1e20);
    EXPECT_EQ(g_guideTarget[0][2], 40000.0);

    // Back to empty.
    list.Reset();
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.counters[0], nullptr);
    EXPECT_EQ(list.CountDone(0, 3), 0);
}

TEST_F(MissionFrame, IntroKeysArePairedAndCounted) {
    g_introEyePath = new CameraPath(5);
    g_introTargetPath = new CameraPath(5);
    IntroKeys keys;
    for (int k = 0; k < CAMERA_PATH_KEYS + 5; ++k) {
        const double eye[3] = {double(k), 1, 2}, target[3] = {0, double(-k), 0};
        keys.Add(100u * k, eye, target);
    }
    keys.Finish();
    EXPECT_EQ(keys.Count(), CAMERA_PATH_KEYS);  // the rest is dropped
    EXPECT_EQ(g_introEyePath->keyCount, CAMERA_PATH_KEYS);
    EXPECT_EQ(g_introTargetPath->keyCount, CAMERA_PATH_KEYS);
    EXPECT_EQ(g_introTargetPath->keyTimes[7], 700u);
    EXPECT_EQ(g_introTargetPath->keyPositions[7][1], -7.0);
    EXPECT_EQ(keys.Eye(7)[0], 7.0);
    EXPECT_EQ(keys.Time(199), 19900u);
    delete g_introEyePath;
    delete g_introTargetPath;
    g_introEyePath = g_introTargetPath = nullptr;
}

TEST_F(MissionFrame, TheOrbitStepTurnsAnEyeAboutItsPivot) {
    // The Dipole's keys 5, 8 and 44, from its key 4 about hub 1 (angles on pi = 3.1415927).
    const double d375 = 0.06544984791666666, d15 = 0.26179939166666666, d072 = 0.0125663708;
    const double key4[3] = {20800 * std::cos(2.0943951023931953), 2080, 20800 * std::sin(2.0943951023931953)};
    const double hub[3] = {0, 0, 2400};
    double key5[3], key8[3], key44[3];
    Mission_OrbitEye(key4, hub, 0.8, -d375, 0, -d15, key5);
    Mission_OrbitEye(key4, hub, 1 - 0.2 * 4, -d375 * 4, 0, -d15 * 4, key8);
    Mission_OrbitEye(key8, hub, 1, 0, d072 * 36, -d375 * 36, key44);
    const double expected[3][3] = {{-11234.2, 2477.4, 12180.7}, {-3558.9, 1210.0, 2053.0}, {2134.8, 2644.0, 756.0}};
    const double* got[3] = {key5, key8, key44};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[k][i], expected[k][i], 0.06) << k << " " << i;
}

TEST_F(MissionFrame, AGroupCountsOnlyFullMembersAndSkipsEmptySlots) {
    const double p[3] = {0, 0, 0};
    const float spin[3] = {0, 0, 0};
    g_ballBoxes[0] = new BallBox(p, spin, 2.0f, 0.0f, 0, 96);
    g_ballBoxes[1] = new BallBox(p, spin, 2.0f, 0.0f, 0, 96);
    g_bumperPyramids[0] = new BumperPyramid(p, 6, 0, 0, 72, 1.0f);
    ObjectiveGroup g{};
    g.boxFirst = 0;
    g.boxEnd = 3;  // slot 2 is empty
    g.pyramidFirst = 0;
    g.pyramidEnd = 1;
    for (int k = 0; k < 127; ++k) g_ballBoxes[0]->Convert(k);
    EXPECT_EQ(Mission_GroupFinished(g), 0);  // 127 of 128 is not finished
    g_ballBoxes[0]->Convert(127);
    g_bumperPyramids[0]->explodedCount = 120;
    EXPECT_EQ(Mission_GroupFinished(g), 2);
    delete g_ballBoxes[0];
    delete g_ballBoxes[1];
    delete g_bumperPyramids[0];
    g_ballBoxes[0] = g_ballBoxes[1] = nullptr;
    g_bumperPyramids[0] = nullptr;
}

TEST_F(MissionFrame, CompletionRaisesTheProgressButNeverLowersIt) {
    struct Case {
        int mission, progress, before, after;
    } cases[] = {{1, 1, 0, 1}, {1, 1, 3, 3}, {4, 4, 3, 4}, {5, 0, 4, 4}};
    const int saved = g_playerRoster.activeMission;
    for (const Case& c : cases) {
        MissionConstants m{};
        m.progress = c.progress;
        m.completeMessage = 3;
        VoiceQueue_Reset();
        g_worldComplete = 0;
        g_playerRoster.activeMission = c.before;
        Mission_Complete(m);
        EXPECT_EQ(g_playerRoster.activeMission, c.after) << c.mission;
        EXPECT_EQ(g_worldComplete, 1);
        EXPECT_EQ(g_voiceRequested[3], 1);
    }
    g_playerRoster.activeMission = saved;
    g_worldComplete = 0;
    VoiceQueue_Reset();
}

}  // namespace
