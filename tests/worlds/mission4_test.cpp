// Mission 4, "The Dipole", started from the campaign page and played through the frame step: its
// set-up with the spiral and both hubs, the fly-by, the hub-1 and hub-2 clocks, the stages of the
// guide with their messages, the guards that go with their objectives, completion and progress,
// and a set-up stopped by a missing texture.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mission_fixture.h"
#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/checkpoint_beacon.h"
#include "objects/cue_ball.h"
#include "objects/dumpster.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"
#include "objects/spare_pickup.h"
#include "platform/launcher.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/camera_path.h"
#include "worlds/countdown_clock.h"
#include "worlds/mission_frame.h"
#include "worlds/voice_queue.h"
#include "worlds/world.h"
#include "worlds/world_frame.h"
#include "worlds/world_shared.h"

namespace {

enum Message { TAKE_THE_CLOSEST, NOW_TAKE_OUT, THIS_SPIRAL, ENEMY_SPIRAL, COMPLETE };

const double kHubTwo[3] = {7082.946, 15800.0, 28833.915};

// Where the set-up puts each objective in the object tables. Hub 1: boxes 0 to 5, pyramid 0,
// lattice 0. The spiral, step s (0 .. 20), arm a: two boxes and a pyramid at every step but the
// tenth, which holds lattice 1, pyramid 11 and box 26. Hub 2: box 47 and six clusters.
struct Item {
    ObjectiveKind kind;
    int index;
};
Item Spiral(int step, int arm) {
    if (step == 10) {
        const Item items[3] = {{OBJECTIVE_LATTICE, 1}, {OBJECTIVE_PYRAMID, 11}, {OBJECTIVE_BOX, 26}};
        return items[arm];
    }
    if (arm == 2) return Item{OBJECTIVE_PYRAMID, step + 1};
    return Item{OBJECTIVE_BOX, (step < 10 ? 6 : 5) + 2 * step + arm};
}
const Item kHubOneItems[8] = {{OBJECTIVE_BOX, 0}, {OBJECTIVE_BOX, 1}, {OBJECTIVE_BOX, 2}, {OBJECTIVE_BOX, 3},
                              {OBJECTIVE_BOX, 4}, {OBJECTIVE_BOX, 5}, {OBJECTIVE_PYRAMID, 0}, {OBJECTIVE_LATTICE, 0}};
const Item kHubTwoItems[7] = {{OBJECTIVE_BOX, 47},     {OBJECTIVE_PYRAMID, 22}, {OBJECTIVE_LATTICE, 2},
                              {OBJECTIVE_LATTICE, 3},  {OBJECTIVE_PYRAMID, 23}, {OBJECTIVE_LATTICE, 4},
                              {OBJECTIVE_PYRAMID, 24}};

const double* PositionOf(Item it) {
    switch (it.kind) {
        case OBJECTIVE_BOX: return g_ballBoxes[it.index]->position;
        case OBJECTIVE_LATTICE: return g_bumperLattices[it.index]->position;
        default: return g_bumperPyramids[it.index]->position;
    }
}
int* CounterOf(Item it) {
    switch (it.kind) {
        case OBJECTIVE_BOX: return &g_ballBoxes[it.index]->convertedCount;
        case OBJECTIVE_LATTICE: return &g_bumperLattices[it.index]->explodedCount;
        default: return &g_bumperPyramids[it.index]->explodedCount;
    }
}

class Mission4 : public sk_test::MissionTest {
protected:
    // Started, the fly-by skipped and the cue ball taken by the craft.
    void StartPlaying(int progress = 3) { StartPlayingMission(4, progress); }
    static void FinishItem(Item it) { Finish(it.kind, it.index); }
    static void FinishHubOne() {
        for (Item it : kHubOneItems) FinishItem(it);
    }
    static void FinishHubTwo() {
        for (Item it : kHubTwoItems) FinishItem(it);
    }
    static void FinishSpiral(int fromStep, int toStep) {
        for (int s = fromStep; s < toStep; ++s)
            for (int a = 0; a < 3; ++a) FinishItem(Spiral(s, a));
    }
    // The ball at rest at p and taken by the craft again.
    void PlaceBall(const double p[3]) {
        PutCueBall(p);
        ASSERT_LE(Engage(), 300);
    }
    static bool GuideAt(int slot, const double* p) {
        return g_guideTarget[slot][0] == p[0] && g_guideTarget[slot][1] == p[1] && g_guideTarget[slot][2] == p[2];
    }
};

TEST_F(Mission4, FromTheCampaignPageTheDipoleIsBuilt) {
    ChoosePlayer(3);
    StartMission(4);
    ASSERT_NO_FATAL_FAILURE(ExpectBuilt(WORLD_MISSION4, {.boxes = 48, .lattices = 5, .pyramids = 25, .interceptors = 20,
                                                         .retrievers = 20, .dumpsters = 3, .pickups = 2, .checkpoints = 4}));

    // Hub 1 round (0, 0, 2400): six boxes in a ring with hues 0 to 5, a pyramid above and a
    // lattice below, a beacon under it, a dumpster over it, its spare ball at its centre.
    for (int i = 0; i < 6; ++i) {
        const double a = i * 60.0 * 3.1415927 / 180.0;
        ExpectAt(g_ballBoxes[i]->position, 1200 * std::cos(a), 0, 2400 + 1200 * std::sin(a), 1e-6, "hub-1 box");
        EXPECT_EQ(g_ballBoxes[i]->savedHue, static_cast<float>(i));
        EXPECT_EQ(g_ballBoxes[i]->conversionLimit, 0);
        EXPECT_EQ(g_ballBoxes[i]->autoCompleteThreshold, 96);
    }
    ExpectAt(g_bumperPyramids[0]->position, 0, 400, 2400, 0, "hub-1 pyramid");
    EXPECT_EQ(g_bumperPyramids[0]->hitsToDestroy, 0);
    EXPECT_EQ(g_bumperPyramids[0]->elementCount, 120);
    ExpectAt(g_bumperLattices[0]->position, 0, -400, 2400, 0, "hub-1 lattice");
    EXPECT_EQ(g_bumperLattices[0]->elementCount, 125);
    ExpectAt(g_checkpoints[0]->position, 0, -1800, 2400, 0, "hub-1 beacon");
    ExpectAt(g_dumpsters[0]->position, 0, 3600, 2400, 0, "hub-1 dumpster");
    ExpectAt(g_sparePickups[0]->position, 0, 0, 2400, 0, "hub-1 spare ball");

    // The spiral's figures.
    ExpectAt(PositionOf(Spiral(0, 0)), 1489.23, 1600.0, 4870.00, 0.01, "step 0, arm 0");
    ExpectAt(g_dumpsters[1]->position, 3406.99, 7600.0, 15115.05, 0.01, "the step-10 dumpster");
    ExpectAt(PositionOf(Spiral(20, 0)), 6868.68, 13600.0, 24946.40, 0.01, "step 20, arm 0");
    ExpectAt(g_checkpoints[1]->position, -1228.30, 7600.0, 16357.07, 0.01, "the first step-10 beacon");
    ExpectAt(g_ballBoxes[47]->position, 7082.95, 15800.0, 28833.92, 0.01, "the hub-2 box");
    // Boxes of arm 1 in the hue of arm 0 plus 3; the hue grows 0.3 a step and wraps to about 0 at
    // step 20.
    EXPECT_FLOAT_EQ(g_ballBoxes[Spiral(1, 0).index]->savedHue, 0.3f);
    EXPECT_FLOAT_EQ(g_ballBoxes[Spiral(1, 1).index]->savedHue, 3.3f);
    EXPECT_NEAR(g_ballBoxes[Spiral(10, 2).index]->savedHue, 3.0f, 1e-5);
    EXPECT_NEAR(g_ballBoxes[Spiral(20, 0).index]->savedHue, 0.0f, 1e-5);
    EXPECT_NEAR(g_ballBoxes[Spiral(19, 1).index]->savedHue, 8.7f, 1e-5);
    EXPECT_EQ(g_ballBoxes[Spiral(3, 0).index]->conversionLimit, 4);
    EXPECT_EQ(g_bumperPyramids[Spiral(3, 2).index]->chainFlag, 1);
    EXPECT_FLOAT_EQ(g_bumperPyramids[Spiral(3, 2).index]->bounciness, 0.01f);
    EXPECT_EQ(g_bumperPyramids[11]->hitsToDestroy, 10);
    EXPECT_EQ(g_ballBoxes[26]->conversionLimit, 0);

    // Hub 2: the box that completes only when full, the clusters, the beacon, the dumpster, the
    // spare ball.
    EXPECT_EQ(g_ballBoxes[47]->autoCompleteThreshold, 128);
    EXPECT_EQ(g_ballBoxes[47]->savedHue, 2.0f);
    ExpectAt(g_bumperPyramids[22]->position, kHubTwo[0] + 1200, kHubTwo[1] + 800, kHubTwo[2], 0.01, "cluster 0");
    ExpectAt(g_bumperPyramids[24]->position, kHubTwo[0] + 600, kHubTwo[1] - 800, kHubTwo[2] + 1039.23, 0.01,
             "cluster 5 at 420 degrees");
    EXPECT_EQ(g_bumperLattices[3]->hitsToDestroy, 10);
    EXPECT_EQ(g_bumperPyramids[24]->hitsToDestroy, 10);
    ExpectAt(g_checkpoints[3]->position, kHubTwo[0], kHubTwo[1] - 1600, kHubTwo[2], 0.01, "hub-2 beacon");
    ExpectAt(g_dumpsters[2]->position, kHubTwo[0], kHubTwo[1] + 3600, kHubTwo[2], 0.01, "hub-2 dumpster");
    ExpectAt(g_sparePickups[1]->position, kHubTwo[0], kHubTwo[1] + 400, kHubTwo[2], 0.01, "hub-2 spare ball");

    // The spare balls wait for their whole hub.
    const SparePickup* one = g_sparePickups[0];
    ASSERT_EQ(one->unlock.count, 8);
    EXPECT_EQ(one->unlock.threshold, 1013);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(one->unlock.counters[k], CounterOf(kHubOneItems[k])) << k;
    const SparePickup* two = g_sparePickups[1];
    ASSERT_EQ(two->unlock.count, 7);
    EXPECT_EQ(two->unlock.threshold, 863);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(two->unlock.counters[k], CounterOf(kHubTwoItems[k])) << k;

    // The guards, in table order: six over the hub-1 boxes, two at the step-10 lattice, five
    // round the step-10 box, one over the hub-2 box, six spiral guards.
    for (int i = 0; i < 6; ++i) {
        const InterceptorParams& p = g_interceptors[i]->savedParams;
        const double* box = g_ballBoxes[i]->position;
        ExpectAt(p.position, box[0], 800, box[2], 1e-9, "over its box");
        EXPECT_EQ(p.guardCount, 6);
        ExpectAt(p.guardPoints[5], box[0] - g_ballBoxes[i]->position[0] + g_ballBoxes[5]->position[0], 0,
                 g_ballBoxes[5]->position[2], 1e-9, "guards the six boxes");
        EXPECT_EQ(p.fireRamp.count, 6);
        EXPECT_EQ(p.fireRamp.threshold, 768);
        EXPECT_EQ(p.destroy.counters[0], &g_ballBoxes[i]->convertedCount);
        EXPECT_EQ(p.destroy.threshold, 128);
        EXPECT_EQ(p.intensity, 1.0f);
        EXPECT_EQ(p.wanderScale, 4.0f);
    }
    for (int i = 6; i < 8; ++i) {
        const InterceptorParams& p = g_interceptors[i]->savedParams;
        EXPECT_EQ(p.guardCount, 1);
        ExpectAt(p.guardPoints[0], g_bumperLattices[1]->position[0], g_bumperLattices[1]->position[1],
                 g_bumperLattices[1]->position[2], 0, "guards the step-10 lattice");
        EXPECT_EQ(p.destroy.counters[0], &g_bumperLattices[1]->explodedCount);
        EXPECT_EQ(p.fireRamp.counters, p.destroy.counters);
        EXPECT_EQ(p.destroy.threshold, 125);
        EXPECT_EQ(p.wanderScale, 1.0f);
        EXPECT_EQ(p.intensity, 0.3f);
    }
    ExpectAt(g_interceptors[7]->savedParams.position, g_bumperLattices[1]->position[0],
             g_bumperLattices[1]->position[1] - 800, g_bumperLattices[1]->position[2], 1e-9, "below the lattice");
    for (int i = 8; i < 13; ++i) {
        const InterceptorParams& p = g_interceptors[i]->savedParams;
        EXPECT_EQ(p.destroy.counters[0], &g_ballBoxes[26]->convertedCount);
        EXPECT_EQ(p.destroy.threshold, 128);
        EXPECT_EQ(p.wanderScale, 4.0f);
    }
    ExpectAt(g_interceptors[12]->savedParams.position, g_ballBoxes[26]->position[0], g_ballBoxes[26]->position[1],
             g_ballBoxes[26]->position[2] - 800, 1e-9, "the last one behind the box");
    const InterceptorParams& hubTwoGuard = g_interceptors[13]->savedParams;
    ExpectAt(hubTwoGuard.position, kHubTwo[0], kHubTwo[1] + 800, kHubTwo[2], 0.01, "over the hub-2 box");
    EXPECT_EQ(hubTwoGuard.destroy.counters[0], &g_ballBoxes[47]->convertedCount);
    EXPECT_EQ(hubTwoGuard.intensity, 2.0f);
    for (int i = 14; i < 20; ++i) {
        const InterceptorParams& p = g_interceptors[i]->savedParams;
        ASSERT_EQ(p.guardCount, 63);
        ExpectAt(p.guardPoints[0], 1489.23, 1600.0, 4870.00, 0.01, "guards the whole spiral");
        const double* last = PositionOf(Spiral(20, 2));
        ExpectAt(p.guardPoints[62], last[0], last[1], last[2], 0, "to its last item");
        EXPECT_EQ(p.fireRamp.enabled, 0);
        EXPECT_EQ(p.fireWindow, 47);  // the default skill, 0.5
        EXPECT_EQ(p.destroy.count, 15);
        EXPECT_EQ(p.destroy.threshold, 1876);
        EXPECT_EQ(p.destroy.counters[0], &g_ballBoxes[0]->convertedCount);
        EXPECT_EQ(p.destroy.counters[14], &g_bumperPyramids[24]->explodedCount);
    }
    const double* stepTenPyramid = g_bumperPyramids[11]->position;
    ExpectAt(g_interceptors[16]->savedParams.position, stepTenPyramid[0], stepTenPyramid[1] + 800, stepTenPyramid[2],
             1e-9, "above the step-10 pyramid");

    // The retrievers: two at hub 1, two at the step-10 lattice, four at the step-10 pyramid, six at
    // hub 2, six spiral guards.
    const RetrieverParams& r0 = g_retrievers[0]->savedParams;
    ExpectAt(r0.position, 0, 1200, 2400, 0, "over the hub-1 pyramid");
    ExpectAt(r0.restPoints[0], 0, 400, 2400, 0, "rests at the pyramid");
    EXPECT_EQ(r0.huntCount, 8);
    EXPECT_EQ(r0.dropTarget, g_dumpsters[0]);
    EXPECT_EQ(r0.speedRamp.counters[0], &g_bumperPyramids[0]->explodedCount);
    EXPECT_EQ(r0.rampMinimum, 0.25f);
    EXPECT_EQ(r0.destroy.counters[0], &g_bumperPyramids[0]->explodedCount);
    EXPECT_EQ(r0.intensity, 2.0f);
    const RetrieverParams& r1 = g_retrievers[1]->savedParams;
    ExpectAt(r1.position, 0, -1200, 2400, 0, "under the hub-1 lattice");
    EXPECT_EQ(r1.hue, 3.0f);
    EXPECT_EQ(r1.speedRamp.counters[0], &g_bumperPyramids[0]->explodedCount);
    EXPECT_EQ(r1.destroy.counters[0], &g_bumperLattices[0]->explodedCount);
    EXPECT_EQ(r1.destroy.threshold, 125);
    // At the step-10 lattice: resting at arm 0 of steps 9 and 11, the later one written after
    // the retriever was made.
    const double* nine = PositionOf(Spiral(9, 0));
    const double* eleven = PositionOf(Spiral(11, 0));
    ExpectAt(g_retrievers[2]->savedParams.position, nine[0], nine[1] + 800, nine[2], 1e-9, "over step 9");
    ExpectAt(g_retrievers[2]->savedParams.restPoints[0], nine[0], nine[1], nine[2], 0, "rests at step 9");
    ExpectAt(g_retrievers[3]->savedParams.restPoints[0], eleven[0], eleven[1], eleven[2], 0, "rests at step 11");
    EXPECT_EQ(g_retrievers[3]->savedParams.dropTarget, g_dumpsters[1]);
    EXPECT_EQ(g_retrievers[3]->savedParams.destroy.threshold, 120);
    EXPECT_EQ(g_retrievers[3]->savedParams.speedRamp.threshold, 125);
    // At the step-10 pyramid: resting at arm 1 of steps 8, 9, 11 and 12, full speed.
    const int restSteps[4] = {8, 9, 11, 12};
    const float restHues[4] = {4.5f, 3.5f, 0.5f, 1.5f};
    for (int k = 0; k < 4; ++k) {
        const RetrieverParams& r = g_retrievers[4 + k]->savedParams;
        const double* rest = PositionOf(Spiral(restSteps[k], 1));
        ExpectAt(r.restPoints[0], rest[0], rest[1], rest[2], 0, "rests on arm 1");
        EXPECT_EQ(r.hue, restHues[k]);
        EXPECT_EQ(r.speedFactor, 1.0f);
        EXPECT_EQ(r.speedRamp.enabled, 0);
        EXPECT_EQ(r.destroy.counters[0], &g_bumperPyramids[11]->explodedCount);
        ExpectAt(r.huntPoints[0], stepTenPyramid[0], stepTenPyramid[1], stepTenPyramid[2], 0, "hunts at it");
    }
    for (int k = 0; k < 6; ++k) {
        const RetrieverParams& r = g_retrievers[8 + k]->savedParams;
        const double* cluster = PositionOf(kHubTwoItems[1 + k]);
        ExpectAt(r.position, cluster[0], cluster[1] + 800, cluster[2], 1e-9, "over its cluster");
        EXPECT_EQ(r.huntCount, 7);
        ExpectAt(r.huntPoints[0], g_ballBoxes[47]->position[0], g_ballBoxes[47]->position[1],
                 g_ballBoxes[47]->position[2], 0, "hunts over hub 2");
        EXPECT_EQ(r.speedRamp.count, 6);
        EXPECT_EQ(r.speedRamp.threshold, 735);
        EXPECT_EQ(r.destroy.counters[0], CounterOf(kHubTwoItems[1 + k]));
        EXPECT_EQ(r.destroy.threshold, kHubTwoItems[1 + k].kind == OBJECTIVE_LATTICE ? 125 : 120);
        EXPECT_EQ(r.dropTarget, g_dumpsters[2]);
    }
    for (int k = 0; k < 6; ++k) {
        const RetrieverParams& r = g_retrievers[14 + k]->savedParams;
        const double* rest = PositionOf(Spiral(0, k / 2));
        ExpectAt(r.position, rest[0], rest[1] + (k % 2 ? -800 : 800), rest[2], 1e-9, "at a first spiral item");
        EXPECT_EQ(r.hue, static_cast<float>(k));
        EXPECT_EQ(r.huntCount, 63);
        EXPECT_EQ(r.speedFactor, 0.75f);
        EXPECT_EQ(r.speedRamp.enabled, 0);
        EXPECT_EQ(r.destroy.threshold, 1876);
        EXPECT_EQ(r.dropTarget, g_dumpsters[1]);
        EXPECT_EQ(r.intensity, 0.3f);
    }

    // The ball, the crafts, the guide slots, the sounds.
    ExpectAt(g_cueBall->position, 0, 0, 0, 0, "cue ball");
    ExpectAt(g_playerCraft->startPosition, 4958.1, 11060.0, 20183.8, 0, "player craft");
    EXPECT_EQ(g_playerCraft->approachRange, 44000.0);
    ExpectAt(g_introCraft->startPosition, 0, 0, -160, 0, "intro craft");
    EXPECT_EQ(g_introCraft->approachRange, 28000.0);
    const double guide[3][2] = {{800, 1600}, {2400, 3600}, {1200, 2400}};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(g_guideNearDistance[s], guide[s][0]) << s;
        EXPECT_EQ(g_guideFarDistance[s], guide[s][1]) << s;
        ExpectAt(g_guideAxisScale[s], 1, 1, 1, 0, "scale");
    }
    ExpectSounds(5, 90, 1, 3);

    // The fly-by: 79 keys.
    ASSERT_NO_FATAL_FAILURE(ExpectPairedKeys(79));
    const CameraPath& eye = *g_introEyePath;
    const CameraPath& target = *g_introTargetPath;
    const double* s = g_craftStartPos;
    ExpectAt(eye.keyPositions[0], s[0], s[1], s[2], 0, "key 0");
    ExpectAt(eye.keyPositions[1], 0.1 * s[0], 0.1 * s[1], 0.1 * s[2], 1e-6, "key 1");
    ExpectAt(target.keyPositions[1], kHubTwo[0], kHubTwo[1], kHubTwo[2], 0.01, "looking at hub 2");
    ExpectAt(eye.keyPositions[2], 0.08 * s[0] - 5000, 0.08 * s[1], 0.08 * s[2], 1e-6, "key 2");
    ExpectAt(eye.keyPositions[4], -10400, 2080, 18013.3, 0.1, "key 4");
    EXPECT_EQ(eye.keyTimes[4], 5500u);
    ExpectAt(eye.keyPositions[5], -11234.2, 2477.4, 12180.7, 0.1, "key 5");
    ExpectAt(eye.keyPositions[8], -3558.9, 1210.0, 2053.0, 0.1, "key 8");
    EXPECT_EQ(eye.keyTimes[8], 6500u);
    ExpectAt(eye.keyPositions[44], 2134.8, 2644.0, 756.0, 0.1, "key 44");
    EXPECT_EQ(eye.keyTimes[44], 8732u);
    ExpectAt(target.keyPositions[44], 0, 0, 2400, 0, "looking at hub 1");
    const double* first = PositionOf(Spiral(0, 0));
    const double* second = PositionOf(Spiral(1, 0));
    ExpectAt(eye.keyPositions[45], first[0], first[1], first[2], 0, "key 45 on the spiral's first box");
    ExpectAt(target.keyPositions[45], second[0], second[1], second[2], 0, "looking at the next step");
    EXPECT_EQ(eye.keyTimes[64], 13732u);
    EXPECT_EQ(eye.keyTimes[76], 19732u);
    EXPECT_EQ(eye.keyTimes[77], 24000u);
    EXPECT_EQ(eye.keyTimes[78], 25000u);
    ExpectAt(eye.keyPositions[77], 4958.1, 11060.0, 20183.8, 0, "the end: the craft's start");
}

TEST_F(Mission4, TheSpiralGuardsFireAndRunByTheSkill) {
    // The fire window in single precision: 13 at skill 0, 47 at 0.5 and 81 at 1 (80 in double).
    const struct {
        float skill;
        int window;
        float speed;
    } cases[] = {{0.0f, 13, 0.5f}, {0.5f, 47, 0.75f}, {1.0f, 81, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        ChoosePlayer(3);
        g_activeSettings->skillLevel = c.skill;
        StartMission(4);
        ASSERT_EQ(g_worldLoaded, 1);
        for (int i = 14; i < 20; ++i) EXPECT_EQ(g_interceptors[i]->savedParams.fireWindow, c.window) << i;
        for (int i = 0; i < 14; ++i) EXPECT_EQ(g_interceptors[i]->savedParams.fireWindow, 81) << i;
        for (int i = 14; i < 20; ++i) EXPECT_EQ(g_retrievers[i]->savedParams.speedFactor, c.speed) << i;
        LeaveByPause();
        ASSERT_EQ(g_worldLoaded, 0);
    }
}

TEST_F(Mission4, TheFlyByRunsTheScriptAndEndsAfterTwentyFourSeconds) {
    ChoosePlayer(3);
    StartMission(4);
    ASSERT_EQ(g_worldLoaded, 1);
    Run(2);
    EXPECT_TRUE(Playing(g_introVoiceSound));
    EXPECT_TRUE(Playing(g_introMusicSound));
    // Already the nearest hub-1 item: one of the two boxes 1487 from the ball.
    EXPECT_NEAR(std::fabs(g_guideTarget[0][0]), 600.0, 1e-3);
    EXPECT_NEAR(g_guideTarget[0][2], 2400 - 1039.23, 0.01);
    EXPECT_LT(g_cueBall->haloLevel, 0.01f);

    const int frames = RunIntro();
    EXPECT_NEAR(frames * 50.0, 24000.0 - 2 * 50.0, 100.0);
    EXPECT_EQ(g_introRunning, 0);
    EXPECT_FALSE(Playing(g_introVoiceSound));
    EXPECT_EQ(g_musicTrackIndex, 3);
    EXPECT_TRUE(Playing(g_musicPlaylist[3]));
}

TEST_F(Mission4, HubOneRunsAgainstTheClock) {
    StartPlaying();
    Run(2);
    EXPECT_EQ(g_voicePlayed[TAKE_THE_CLOSEST], 1);
    EXPECT_EQ(g_countdownClock.active, 0);

    // One blue ball starts the clock at 100 of 160 seconds.
    ConvertBalls(2, 1);
    Run(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    EXPECT_EQ(g_countdownClock.total, 160.0f);
    EXPECT_EQ(g_countdownClock.base, 0.0f);
    const float tick = 0.03f;  // (4 x 0.5 + 1) x 0.05 x 0.2 at the default skill
    EXPECT_NEAR(g_countdownClock.remaining, 100.0f - tick, 1e-4);
    // Each frame in which the hub's finished count changes adds 25 seconds, once.
    float before = g_countdownClock.remaining;
    Finish(OBJECTIVE_BOX, 2);
    Finish(OBJECTIVE_PYRAMID, 0);
    Run(1);
    EXPECT_NEAR(g_countdownClock.remaining, before + 25.0f - tick, 1e-3);
    Run(30);
    EXPECT_NE(g_interceptors[2]->lifeState, OBJECT_ACTIVE) << "the guard over box 2";
    EXPECT_EQ(g_interceptors[3]->lifeState, OBJECT_ACTIVE);

    // Run out: the eight items, the six interceptors and both retrievers start again, and the
    // hub waits for the next hit.
    ExpireClock();
    EXPECT_EQ(g_countdownClock.active, 0);
    for (Item it : kHubOneItems) EXPECT_EQ(*CounterOf(it), 0) << it.index;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g_interceptors[i]->lifeState, OBJECT_ACTIVE) << i;
    ExpectAt(g_retrievers[0]->position, 0, 1200, 2400, 0, "retriever 0 back at its start");
    Run(5);
    EXPECT_EQ(g_countdownClock.active, 0);
    ConvertBalls(4, 1);
    Run(1);
    EXPECT_EQ(g_countdownClock.active, 1);
    EXPECT_NEAR(g_countdownClock.remaining, 100.0f - tick, 1e-4);

    // All eight done: the clock stops and the hub's spare ball shows.
    FinishHubOne();
    Run(1);
    EXPECT_EQ(g_countdownClock.active, 0);
    PlaceBall(g_sparePickups[0]->position);
    Run(30);
    EXPECT_EQ(g_sparePickups[0]->lock, PICKUP_OPEN);
    EXPECT_EQ(g_sparePickups[1]->lock, PICKUP_LOCKED);
}

TEST_F(Mission4, TheStagesLeadFromHubOneUpTheSpiralToHubTwoAndBack) {
    StartPlaying();
    Step(2);
    // Stage 1: the nearest unfinished hub-1 item, with slot 0's distances.
    FinishHubOne();
    Step(1);
    // Stage 2: the first spiral items, however far, with slot 2's; "Now take out".
    EXPECT_EQ(g_voiceRequested[NOW_TAKE_OUT], 1);
    EXPECT_TRUE(GuideAt(2, PositionOf(Spiral(0, 1)))) << "step 0, arm 1, the nearest to the ball at the origin";
    FinishItem(Spiral(0, 1));
    Step(1);
    EXPECT_TRUE(GuideAt(2, PositionOf(Spiral(0, 0))));
    EXPECT_EQ(g_voiceRequested[THIS_SPIRAL], 0);
    FinishItem(Spiral(0, 0));
    Step(1);
    // Stage 3: hub 2, 33,600 units from the ball, beyond the usual search limit; "This spiral".
    EXPECT_EQ(g_voiceRequested[THIS_SPIRAL], 1);
    EXPECT_EQ(g_voiceRequested[ENEMY_SPIRAL], 0);
    EXPECT_NEAR(g_guideTarget[0][1], kHubTwo[1] - 800, 0.01) << "the nearest cluster, below the box";
    FinishHubTwo();
    Step(1);
    // Stage 4: the rest of the spiral; "Enemy spiral".
    EXPECT_EQ(g_voiceRequested[ENEMY_SPIRAL], 1);
    EXPECT_TRUE(GuideAt(2, PositionOf(Spiral(0, 2))));
    // A ball below step 15 is led to it, 1800 away: slot 2's halo half shown.
    const double* fifteen = PositionOf(Spiral(15, 2));
    const double below[3] = {fifteen[0], fifteen[1] - 1800, fifteen[2]};
    PlaceBall(below);
    Step(30);
    EXPECT_TRUE(GuideAt(2, fifteen));
    EXPECT_NEAR(g_cueBall->haloLevel, 0.5, 0.03);
    FinishSpiral(0, 21);
    Step(1);
    // Stage 5: the spare balls.
    EXPECT_TRUE(GuideAt(0, g_sparePickups[1]->position) || GuideAt(0, g_sparePickups[0]->position));
    EXPECT_EQ(g_worldComplete, 0);
    Step(40);
    EXPECT_EQ(order_, (std::vector<int>{TAKE_THE_CLOSEST, NOW_TAKE_OUT, THIS_SPIRAL, ENEMY_SPIRAL}));
}

TEST_F(Mission4, TheHubTwoBoxRunsItsOwnClockWithNoGuide) {
    StartPlaying();
    // The ball taken out to hub 2 and the hub's beacon touched.
    PlaceBall(g_checkpoints[3]->position);
    Run(2);
    ASSERT_EQ(g_checkpoints[3]->active, 1);
    const double near[3] = {kHubTwo[0], kHubTwo[1], kHubTwo[2] - 1600};
    PlaceBall(near);
    Run(40);
    EXPECT_GT(g_cueBall->haloLevel, 0.99f) << "hub 1 is still to do and far away";

    // The first blue ball of the box starts the clock at a full 150 seconds, and no guide shows,
    // although hub 1 is unfinished.
    ConvertBalls(47, 1);
    Run(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    EXPECT_EQ(g_countdownClock.total, 150.0f);
    EXPECT_NEAR(g_countdownClock.remaining, 150.0f - 0.03f, 1e-4);
    Run(40);
    EXPECT_LT(g_cueBall->haloLevel, 0.01f);
    // A hub-1 hit while it runs leaves it alone.
    ConvertBalls(0, 1);
    Run(1);
    EXPECT_EQ(g_countdownClock.total, 150.0f);

    // Run out: the box and its interceptor start again and the ball goes back to the hub's
    // beacon; the expiry is the box's, though hub 1, updated first, has a hit waiting.
    ExpireClock();
    EXPECT_EQ(g_countdownClock.active, 0);
    EXPECT_EQ(g_ballBoxes[47]->convertedCount, 0);
    EXPECT_EQ(g_ballBoxes[0]->convertedCount, 1) << "hub 1 was not running";
    ExpectAt(g_cueBall->position, kHubTwo[0], kHubTwo[1] - 1600, kHubTwo[2], 0.01, "back at the beacon");
    // The clock free again, hub 1's waiting hit starts hub 1's clock.
    Run(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    EXPECT_EQ(g_countdownClock.total, 160.0f);
    FinishHubOne();
    Run(1);
    EXPECT_EQ(g_countdownClock.active, 0);
    ASSERT_LE(Engage(), 300);

    // The box finished before its clock runs out: stopped, and its guard goes.
    ConvertBalls(47, 1);
    Run(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    ConvertBalls(47, 127);
    Run(1);
    EXPECT_EQ(g_countdownClock.active, 0);
    Run(30);
    EXPECT_NE(g_interceptors[13]->lifeState, OBJECT_ACTIVE) << "the hub-2 guard goes with its box";
}

TEST_F(Mission4, AClockThatRunsOutFarFromTheBeaconSendsTheBallBackAndTheCraftAfterIt) {
    StartPlaying();
    // No beacon touched: the ball comes back at the origin, 33,600 units from hub 2.
    const double near[3] = {kHubTwo[0], kHubTwo[1], kHubTwo[2] - 1600};
    PlaceBall(near);
    Run(20);
    ConvertBalls(47, 1);
    Run(1);
    ExpireClock();
    ExpectAt(g_cueBall->position, 0, 0, 0, 0, "back at the origin");
    const int frames = Engage(600);
    ASSERT_LE(frames, 600);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(g_playerCraft->position[i]));
    EXPECT_LT(std::sqrt(g_playerCraft->position[0] * g_playerCraft->position[0] +
                        g_playerCraft->position[1] * g_playerCraft->position[1] +
                        g_playerCraft->position[2] * g_playerCraft->position[2]),
              1000.0)
        << "taken where it lies, after " << frames << " frames";
}

TEST_F(Mission4, GuardsGoWithTheirObjectivesAndTheSpiralGuardsWithBothHubs) {
    StartPlaying();
    // The hub-1 retrievers with the pyramid and the lattice.
    Finish(OBJECTIVE_PYRAMID, 0);
    Run(20);
    EXPECT_NE(g_retrievers[0]->lifeState, OBJECT_ACTIVE);
    EXPECT_EQ(g_retrievers[1]->lifeState, OBJECT_ACTIVE);
    // The step-10 guards with their items.
    const double* lattice = g_bumperLattices[1]->position;
    const double byStepTen[3] = {lattice[0], lattice[1] + 1500, lattice[2]};
    PlaceBall(byStepTen);
    Finish(OBJECTIVE_LATTICE, 1);
    Run(20);
    for (int i : {6, 7}) EXPECT_NE(g_interceptors[i]->lifeState, OBJECT_ACTIVE) << i;
    for (int i : {2, 3}) EXPECT_NE(g_retrievers[i]->lifeState, OBJECT_ACTIVE) << i;
    for (int i : {4, 5, 6, 7}) EXPECT_EQ(g_retrievers[i]->lifeState, OBJECT_ACTIVE) << i;
    for (int i = 8; i < 13; ++i) EXPECT_EQ(g_interceptors[i]->lifeState, OBJECT_ACTIVE) << i;
    // (Guards asleep far from the ball notice when it comes by.)
    Finish(OBJECTIVE_PYRAMID, 11);
    const double* pyramid = g_bumperPyramids[11]->position;
    const double byPyramid[3] = {pyramid[0], pyramid[1] + 1500, pyramid[2]};
    PlaceBall(byPyramid);
    Run(20);
    for (int i : {4, 5, 6, 7}) EXPECT_NE(g_retrievers[i]->lifeState, OBJECT_ACTIVE) << i;
    for (int i = 8; i < 13; ++i) EXPECT_EQ(g_interceptors[i]->lifeState, OBJECT_ACTIVE) << i;
    Finish(OBJECTIVE_BOX, 26);
    const double* box = g_ballBoxes[26]->position;
    const double byBox[3] = {box[0], box[1] + 1500, box[2]};
    PlaceBall(byBox);
    Run(20);
    for (int i = 8; i < 13; ++i) EXPECT_NE(g_interceptors[i]->lifeState, OBJECT_ACTIVE) << i;

    // Hub 1 done, hub 2 all but its box: the spiral guards stay; the last ball of the box, and
    // they go (the retrievers, asleep at the spiral's foot, when the ball passes by).
    FinishHubOne();
    for (int k = 1; k < 7; ++k) FinishItem(kHubTwoItems[k]);
    ConvertBalls(47, 127);
    const double foot[3] = {1489.23, 3100, 4870};
    PlaceBall(foot);
    Run(20);
    for (int i = 14; i < 20; ++i) EXPECT_EQ(g_interceptors[i]->lifeState, OBJECT_ACTIVE) << i;
    for (int i = 14; i < 20; ++i) EXPECT_EQ(g_retrievers[i]->lifeState, OBJECT_ACTIVE) << i;
    ConvertBalls(47, 1);
    Run(20);
    for (int i = 14; i < 20; ++i) EXPECT_NE(g_interceptors[i]->lifeState, OBJECT_ACTIVE) << i;
    for (int i = 14; i < 20; ++i) EXPECT_NE(g_retrievers[i]->lifeState, OBJECT_ACTIVE) << i;
}

TEST_F(Mission4, BothSpareBallsCollectedWhileTheSpiralStandsDoNotComplete) {
    StartPlaying();
    FinishHubOne();
    FinishHubTwo();
    FinishSpiral(0, 20);
    Run(2);
    ASSERT_LE(CollectPickup(0), 100);
    ASSERT_LE(CollectPickup(1), 100);
    Run(1);
    EXPECT_EQ(g_worldComplete, 0);
    // Stage 4: the guide on the nearest item of the last step.
    const double* hubTwoBall = g_sparePickups[1]->position;
    bool onLastStep = false;
    for (int a = 0; a < 3; ++a) onLastStep = onLastStep || GuideAt(2, PositionOf(Spiral(20, a)));
    EXPECT_TRUE(onLastStep) << hubTwoBall[0];
    FinishSpiral(20, 21);
    Run(1);
    EXPECT_EQ(g_worldComplete, 1);
    EXPECT_EQ(g_voiceRequested[COMPLETE], 1);
}

TEST_F(Mission4, CompletionRaisesTheProgressWithoutLoweringIt) {
    struct Case {
        int progress, after;
        bool prompt;
        int balls;
    } cases[] = {{3, 4, true, 5}, {4, 4, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        StartPlaying(c.progress);
        FinishHubOne();
        FinishHubTwo();
        FinishSpiral(0, 21);
        for (int k = 0; k < 2; ++k) ASSERT_LE(CollectPickup(k), 100) << k;
        Run(1);
        EXPECT_EQ(g_worldComplete, 1);
        EXPECT_EQ(g_playerRoster.activeMission, c.after);
        EXPECT_EQ(g_countdownClock.active, 0);
        ExpectEnd(c.after, c.balls, c.prompt);
    }
}

TEST_F(Mission4, PlayedThroughFromItsBriefingToTheSavePrompt) {
    ASSERT_NO_FATAL_FAILURE(StartPlayingMission(4, 3, 3, true));
    Step(10);
    ConvertBalls(0, 1);
    Step(1);
    EXPECT_EQ(g_countdownClock.active, 1);
    FinishHubOne();
    Step(10);
    EXPECT_EQ(g_countdownClock.active, 0);
    FinishSpiral(0, 1);
    Step(10);
    ConvertBalls(47, 1);
    Step(1);
    EXPECT_EQ(g_countdownClock.active, 1);
    FinishHubTwo();
    Step(10);
    EXPECT_EQ(g_countdownClock.active, 0);
    FinishSpiral(1, 21);
    Step(10);
    for (int k = 0; k < 2; ++k) ASSERT_LE(CollectPickup(k), 100) << k;
    Step(1);
    EXPECT_EQ(g_worldComplete, 1);
    Step(40);
    EXPECT_EQ(order_, (std::vector<int>{TAKE_THE_CLOSEST, NOW_TAKE_OUT, THIS_SPIRAL, ENEMY_SPIRAL, COMPLETE}));
    RunToEnd();
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_playerRoster.activeMission, 4);
    EXPECT_EQ(g_playerRoster.activeBalls, 5);
    EXPECT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
}

TEST_F(Mission4, LeavingWhileAClockRunsStopsIt) {
    StartPlaying();
    ConvertBalls(0, 1);
    Run(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    ExpectLeavingStopsTheClock();
}

TEST_F(Mission4, ASetUpStoppedByAMissingTextureGoesBackToThePage) {
    ChoosePlayer(3);
    g_displaySettings.backgroundResolution = 3;
    for (const char* missing : {"BackGrounds/VeryHigh/WORLDFOUR0.bmp", "RETRIEVERTOP0.bmp", "DUMPSTER0.bmp"}) {
        ExpectStoppedSetUp(4, missing);
        if (HasFatalFailure()) return;
    }
    StartMission(4);
    EXPECT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(Filled(g_ballBoxes), 48);
    EXPECT_EQ(g_retrieverCount, 20);
}

}  // namespace
