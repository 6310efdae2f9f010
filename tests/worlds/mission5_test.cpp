// Mission 5, "The Pyramid", started from the campaign page and played through the frame step: its
// set-up, the fly-by, the two routes through the layers and the inner structure with its clock,
// the guards that go with what they guard, the pickups, the completion that raises no progress and
// gives back the spare balls, and a set-up stopped by a missing texture.
#include <gtest/gtest.h>

#include <algorithm>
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

enum Message { TAKE_OUT, THE_INTERCEPTORS, SECOND_OBJECTIVE, COMPLETE };

// Table entries: inner boxes 0 .. 7, then the 77 layer boxes; the one lattice; six pyramids.
constexpr int kLayerBox = 8;  // table index of the first layer box
constexpr int kLayerBoxes = 77;

class Mission5 : public sk_test::MissionTest {
protected:
    // The last mission is offered at progress 4. Started, the fly-by skipped, the ball taken.
    void StartPlaying(int balls = 3) { StartPlayingMission(5, 4, balls); }
    static void FinishLayers(int first, int count) {
        for (int k = first; k < first + count; ++k) Finish(OBJECTIVE_BOX, kLayerBox + k);
    }
    static void FinishInner() {
        for (int b = 0; b < 8; ++b) Finish(OBJECTIVE_BOX, b);
        Finish(OBJECTIVE_LATTICE, 0);
        for (int p = 0; p < 6; ++p) Finish(OBJECTIVE_PYRAMID, p);
    }
    static const double* Slot(int s) { return g_guideTarget[s]; }
    static bool Same(const double* a, const double* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }
};

TEST_F(Mission5, FromTheCampaignPageThePyramidIsBuilt) {
    ChoosePlayer(4);
    StartMission(5);
    ASSERT_NO_FATAL_FAILURE(ExpectBuilt(WORLD_MISSION5, {.boxes = 85, .lattices = 1, .pyramids = 6, .interceptors = 22,
                                                         .retrievers = 4, .dumpsters = 1, .pickups = 3, .checkpoints = 1}));

    // The inner structure around C = (0, 4000, 6400): a cube of boxes in hues 0.75 apart, the
    // lattice that takes ten hits per element, the pyramids on the axes, the beacon below.
    int b = 0;
    for (double x : {-800.0, 800.0})
        for (double y : {-800.0, 800.0})
            for (double z : {-800.0, 800.0}) {
                ExpectAt(g_ballBoxes[b]->position, x, 4000 + y, 6400 + z, 0, "inner box");
                EXPECT_NEAR(g_ballBoxes[b]->savedHue, 0.75 * b, 1e-5);
                EXPECT_EQ(g_ballBoxes[b]->conversionLimit, 0);
                EXPECT_EQ(g_ballBoxes[b]->autoCompleteThreshold, 96);
                ++b;
            }
    const BumperLattice* lattice = g_bumperLattices[0];
    ExpectAt(lattice->position, 0, 4000, 6400, 0, "lattice");
    EXPECT_EQ(lattice->hitsToDestroy, 10);
    EXPECT_EQ(lattice->chainFlag, 1);
    EXPECT_EQ(lattice->collapseThreshold, 75);
    EXPECT_FLOAT_EQ(lattice->bounciness, 1.0f);
    const double axes[6][3] = {{1400, 0, 0}, {-1400, 0, 0}, {0, 0, 1400}, {0, 0, -1400}, {0, 1400, 0}, {0, -1400, 0}};
    for (int p = 0; p < 6; ++p) {
        ExpectAt(g_bumperPyramids[p]->position, axes[p][0], 4000 + axes[p][1], 6400 + axes[p][2], 0, "pyramid");
        EXPECT_EQ(g_bumperPyramids[p]->chainFlag, 0);
        EXPECT_EQ(g_bumperPyramids[p]->collapseThreshold, 72);
    }
    ExpectAt(g_checkpoints[0]->position, 0, 1800, 6400, 0, "beacon");
    ExpectAt(g_dumpsters[0]->position, 0, 12000, 6400, 0, "dumpster");

    // The three bowls: 16, 25 and 36 boxes, hues running on by 3.21.
    ExpectAt(g_ballBoxes[kLayerBox]->position, -1823.61, 1376.39, 4576.39, 0.01, "layer 1's first box");
    ExpectAt(g_ballBoxes[kLayerBox + 28]->position, 0, -800, 6400, 1e-9, "layer 2's centre box");
    ExpectAt(g_ballBoxes[kLayerBox + 76]->position, 3039.34, -1439.34, 9439.34, 0.01, "layer 3's last box");
    const float hues[6] = {0.0f, 3.21f, 0.42f, 3.63f, 0.84f, 4.05f};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(g_ballBoxes[kLayerBox + k]->savedHue, hues[k], 1e-4) << k;
    float hue = 0.0f;
    for (int k = 0; k < kLayerBoxes; ++k) {
        const BallBox* box = g_ballBoxes[kLayerBox + k];
        EXPECT_FLOAT_EQ(box->savedHue, hue) << k;
        EXPECT_EQ(box->conversionLimit, 4);
        EXPECT_LT(box->position[1], 4000 - 800 - 100) << "every layer box hangs below the cube";
        hue += 3.21f;
        if (hue >= 6.0f) hue -= 6.0f;
    }
    // Each bowl is wider and lower than the one above: its rim boxes lie farther out.
    EXPECT_LT(g_ballBoxes[kLayerBox]->position[0], 0);
    EXPECT_LT(g_ballBoxes[kLayerBox + 16]->position[0], g_ballBoxes[kLayerBox]->position[0]);
    EXPECT_LT(g_ballBoxes[kLayerBox + 41]->position[0], g_ballBoxes[kLayerBox + 16]->position[0]);

    // The inner guards: one over each inner box; the first two go with the lattice, the others with
    // one pyramid each.
    for (int k = 0; k < 8; ++k) {
        const InterceptorParams& p = g_interceptors[k]->savedParams;
        const double* box = g_ballBoxes[k]->position;
        ExpectAt(p.position, box[0], box[1] + 200, box[2], 0, "inner guard");
        EXPECT_EQ(p.guardCount, 8);
        ExpectAt(p.guardPoints[7], 800, 4800, 7200, 0, "guards the inner boxes");
        EXPECT_EQ(p.fireRamp.counters[0], &g_ballBoxes[0]->convertedCount);
        EXPECT_EQ(p.fireRamp.count, 8);
        EXPECT_EQ(p.fireRamp.threshold, 1024);
        EXPECT_EQ(p.destroy.count, 1);
        if (k < 2) {
            EXPECT_EQ(p.destroy.counters[0], &g_bumperLattices[0]->explodedCount);
            EXPECT_EQ(p.destroy.threshold, 125);
        } else {
            EXPECT_EQ(p.destroy.counters[0], &g_bumperPyramids[k - 2]->explodedCount);
            EXPECT_EQ(p.destroy.threshold, 120);
        }
        EXPECT_FLOAT_EQ(p.wanderScale, 4.0f);
        EXPECT_EQ(p.fireWindow, 81);
        EXPECT_EQ(p.fireCycle, 80);
        EXPECT_FLOAT_EQ(p.intensity, 1.0f);
    }
    // The layer guards: stacks of 4, 4 and 6 from layer boxes 8, 28 and 59.
    const int stacks[14] = {8, 8, 8, 8, 28, 28, 28, 28, 59, 59, 59, 59, 59, 59};
    for (int k = 0; k < 14; ++k) {
        const InterceptorParams& p = g_interceptors[8 + k]->savedParams;
        const double* box = g_ballBoxes[kLayerBox + stacks[k]]->position;
        const int level = k < 8 ? k % 4 : k - 8;
        ExpectAt(p.position, box[0], box[1] + 150 * level, box[2], 1e-9, "layer guard");
        EXPECT_EQ(p.guardCount, kLayerBoxes);
        ExpectAt(p.guardPoints[0], -1823.61, 1376.39, 4576.39, 0.01, "guards the layers");
        EXPECT_EQ(p.fireRamp.counters[0], &g_ballBoxes[kLayerBox]->convertedCount);
        EXPECT_EQ(p.fireRamp.count, kLayerBoxes);
        EXPECT_EQ(p.fireRamp.threshold, 9856);
        const bool top = k >= 12;
        EXPECT_EQ(p.destroy.count, top ? kLayerBoxes : 15) << k;
        EXPECT_EQ(p.destroy.threshold, top ? 9856 : 1869) << k;
        EXPECT_EQ(p.destroy.counters[top ? 76 : 14],
                  top ? &g_ballBoxes[84]->convertedCount : &g_bumperPyramids[5]->explodedCount);
        EXPECT_FLOAT_EQ(p.intensity, top ? 3.0f : 0.5f) << k;
    }
    // The retrievers over the four horizontal pyramids, each going with its pair of inner boxes.
    const float retrieverHues[4] = {0.0f, 1.5f, 3.0f, 4.5f};
    for (int j = 0; j < 4; ++j) {
        const RetrieverParams& p = g_retrievers[j]->savedParams;
        const double* pyramid = g_bumperPyramids[j]->position;
        ExpectAt(p.position, pyramid[0], pyramid[1] + 300, pyramid[2], 0, "retriever");
        ExpectAt(p.restPoints[0], pyramid[0], pyramid[1], pyramid[2], 0, "rests at its pyramid");
        EXPECT_EQ(p.restCount, 1);
        EXPECT_EQ(p.huntCount, 7);
        ExpectAt(p.huntPoints[0], 0, 4000, 6400, 0, "hunts from the lattice");
        EXPECT_EQ(p.dropTarget, g_dumpsters[0]);
        EXPECT_FLOAT_EQ(p.hue, retrieverHues[j]);
        EXPECT_FLOAT_EQ(p.speedFactor, 0.0f);
        EXPECT_EQ(p.speedRamp.counters[0], &g_bumperLattices[0]->explodedCount);
        EXPECT_EQ(p.speedRamp.count, 7);
        EXPECT_EQ(p.speedRamp.threshold, 845);
        EXPECT_EQ(p.destroy.counters[0], &g_ballBoxes[2 * j]->convertedCount);
        EXPECT_EQ(p.destroy.counters[1], &g_ballBoxes[2 * j + 1]->convertedCount);
        EXPECT_EQ(p.destroy.count, 2);
        EXPECT_EQ(p.destroy.threshold, 256);
    }
    // The pickups below the lattice, locked over all 92 counters.
    for (int k = 0; k < 3; ++k) {
        const SparePickup* p = g_sparePickups[k];
        ExpectAt(p->position, 0, 4000 - 1600 * k, 6400, 0, "pickup");
        EXPECT_EQ(p->lock, PICKUP_LOCKED);
        EXPECT_EQ(p->unlock.count, 92);
        EXPECT_EQ(p->unlock.threshold, 11725);
        EXPECT_EQ(p->unlock.counters[0], &g_ballBoxes[0]->convertedCount);
        EXPECT_EQ(p->unlock.counters[8], &g_bumperLattices[0]->explodedCount);
        EXPECT_EQ(p->unlock.counters[15], &g_ballBoxes[kLayerBox]->convertedCount);
        EXPECT_EQ(p->unlock.counters[91], &g_ballBoxes[84]->convertedCount);
    }

    // The ball, the two crafts, the guide slots.
    ExpectAt(g_cueBall->position, 0, 0, 0, 0, "cue ball");
    ExpectAt(g_playerCraft->startPosition, 9600.0, 6000, 16627.69, 0.01, "player craft");
    EXPECT_EQ(g_playerCraft->approachRange, 28000.0);
    ExpectAt(g_introCraft->startPosition, 0, 0, -160, 0, "intro craft");
    ExpectAt(g_guideTarget[0], 0, -800, 6400, 1e-9, "slot 0: layer 2's centre");
    ExpectAt(g_guideTarget[1], 0, 4000, 6400, 0, "slot 1: the lattice");
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(g_guideNearDistance[s], 1200.0);
        EXPECT_EQ(g_guideFarDistance[s], 2400.0);
        ExpectAt(g_guideAxisScale[s], 1, 1, 1, 0, "scale");
    }

    // Sounds: four messages, the briefing at 90 over track 2, "andromeda.voc" after the fly-by.
    ExpectSounds(4, 90, 2, 1);

    // The fly-by: 149 keys written pairwise, the orbits' runs at their times; a run after key 56
    // and after key 72 waits half a second, then steps 50 ms.
    ASSERT_NO_FATAL_FAILURE(ExpectPairedKeys(149));
    const CameraPath& eye = *g_introEyePath;
    const CameraPath& target = *g_introTargetPath;
    const struct {
        int key;
        uint32_t time;
    } times[] = {{1, 500},    {2, 1000},   {3, 1175},   {38, 7300},  {39, 7550},  {50, 10300},
                 {51, 10500}, {56, 11500}, {57, 12000}, {58, 12050}, {72, 12750}, {73, 13250},
                 {74, 13300}, {108, 15000}, {109, 15125}, {144, 19500}, {145, 21120}, {146, 22740},
                 {147, 26200}, {148, 27200}};
    for (const auto& t : times) EXPECT_EQ(eye.keyTimes[t.key], t.time) << t.key;
    ExpectAt(eye.keyPositions[0], g_craftStartPos[0], g_craftStartPos[1], g_craftStartPos[2], 0, "key 0");
    ExpectAt(eye.keyPositions[1], 19200, 12000, 33255.38, 0.01, "key 1, far out");
    ExpectAt(eye.keyPositions[2], 9600, 6000, 16627.69, 0.01, "key 2, the craft's start");
    ExpectAt(eye.keyPositions[38], -6766.2, 1789.1, 5879.0, 0.1, "key 38");
    ExpectAt(eye.keyPositions[56], 4368.9, 2594.5, 4084.3, 0.1, "key 56");
    ExpectAt(eye.keyPositions[144], 508.9, 5294.2, 6155.7, 0.1, "key 144");
    ExpectAt(target.keyPositions[3], 0, 0, 6400, 0, "A");
    ExpectAt(target.keyPositions[39], 0, 4000, 6400, 0, "B");
    ExpectAt(target.keyPositions[57], -4726.7, -2594.5, 4948.2, 0.1, "P");
    ExpectAt(target.keyPositions[72], -4726.7, -2594.5, 4948.2, 0.1, "P");
    ExpectAt(target.keyPositions[145], 0, 3000, 6400, 0, "G");
    ExpectAt(eye.keyPositions[147], 9600, 6000, 16627.69, 0.01, "the end: the craft's start");
    ExpectAt(target.keyPositions[148], 0, 0, 0, 0, "looking at the ball");
}

TEST_F(Mission5, TheFlyByEndsAtTheCraftAndHandsOverToTheWorldMusic) {
    ChoosePlayer(4);
    StartMission(5);
    ASSERT_EQ(g_worldLoaded, 1);
    Run(2);
    EXPECT_TRUE(Playing(g_introVoiceSound));
    EXPECT_TRUE(Playing(g_introMusicSound));
    // The script runs during the fly-by too, but the halo stays hidden and nothing is asked for.
    const int frames = RunIntro();
    EXPECT_NEAR(frames * 50.0, 26200.0 - 2 * 50.0, 100.0);
    EXPECT_EQ(g_introRunning, 0);
    EXPECT_LT(g_cueBall->haloLevel, 0.01f);
    EXPECT_EQ(g_voicePlayed[TAKE_OUT], 0);
    EXPECT_FALSE(Playing(g_introVoiceSound));
    EXPECT_EQ(g_musicTrackIndex, 1);
    EXPECT_TRUE(Playing(g_musicPlaylist[1]));
    // Within a few units: the last frame samples the long final approach 50 ms short of its end.
    ExpectAt(g_introEye, 9600, 6000, 16627.69, 5.0, "the camera ends at the craft's start");
    // The craft takes the ball; "Take out" follows.
    EXPECT_LE(Engage(), 200);
    Step(2);
    EXPECT_EQ(g_voicePlayed[TAKE_OUT], 1);
}

TEST_F(Mission5, LayerBoxesFirstThenTheInnerStructureWithItsMessage) {
    StartPlaying();
    // From the start the guide leads to the nearest open layer box, with slot 0's distances.
    const double* centre = g_ballBoxes[kLayerBox + 28]->position;
    const double under[3] = {centre[0], centre[1] - 300, centre[2]};
    PutCueBall(under);
    Run(1);
    ExpectAt(Slot(0), centre[0], centre[1], centre[2], 0, "the box above the ball");
    Finish(OBJECTIVE_BOX, kLayerBox + 28);
    Run(1);
    EXPECT_FALSE(Same(Slot(0), centre)) << "a finished box is left out";
    EXPECT_LT(Slot(0)[1], 0.0) << "another box of the lowest bowls";

    // 24 layer boxes done: still the layers. The 25th turns the guide to the inner structure, and
    // with 25 done "The interceptors" is asked for.
    FinishLayers(0, 23);
    Run(1);
    EXPECT_EQ(g_voiceRequested[THE_INTERCEPTORS], 0);
    const double before[3] = {Slot(1)[0], Slot(1)[1], Slot(1)[2]};
    ExpectAt(before, 0, 4000, 6400, 0, "slot 1 as the set-up left it");
    FinishLayers(30, 1);  // box 28 was the first
    Run(1);
    EXPECT_EQ(g_voiceRequested[THE_INTERCEPTORS], 1);
    EXPECT_EQ(g_voiceRequested[SECOND_OBJECTIVE], 0);
    EXPECT_EQ(g_countdownClock.active, 0) << "finished layer boxes start no clock";
    // Nearest inner item to the ball under layer 2: the lowest pyramid.
    ExpectAt(Slot(1), 0, 2600, 6400, 0, "the nearest inner item");

    // The guide leaves the lattice only when all 125 of its elements have exploded.
    for (int p = 0; p < 6; ++p) Finish(OBJECTIVE_PYRAMID, p);
    for (int k = 0; k < 8; ++k) Finish(OBJECTIVE_BOX, k);
    ExplodeElements(OBJECTIVE_LATTICE, 0, 124);
    g_bumperLattices[0]->explodedCount = 124;
    Run(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    ASSERT_LT(g_bumperLattices[0]->explodedCount, 125);
    ExpectAt(Slot(1), 0, 4000, 6400, 0, "the lattice, one element short");
    EXPECT_EQ(g_voiceRequested[SECOND_OBJECTIVE], 0);
    Finish(OBJECTIVE_LATTICE, 0);
    Run(1);
    // The inner structure done: the clock stops and the rest of the layers follow.
    EXPECT_EQ(g_countdownClock.active, 0);
    EXPECT_EQ(g_voiceRequested[SECOND_OBJECTIVE], 1);
    EXPECT_LT(Slot(0)[1], 2000.0);
}

TEST_F(Mission5, AHitOnTheInnerStructureStartsItsClock) {
    StartPlaying();
    EXPECT_LT(Slot(0)[1], 2000.0) << "the layers first";

    // The first blue ball of an inner box starts the clock at 60 of 120 seconds and turns the guide
    // to the inner structure at once; "The interceptors" waits for 25 layer boxes.
    ConvertBalls(3, 1);
    Run(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    EXPECT_EQ(g_countdownClock.total, 120.0f);
    EXPECT_EQ(g_countdownClock.base, 0.0f);
    const float tick = 0.03f;  // at the default skill, as in every mission
    EXPECT_NEAR(g_countdownClock.remaining, 60.0f - tick, 1e-4);
    // From the ball at the origin the nearest inner item is the pyramid on the near side.
    ExpectAt(Slot(1), 0, 4000, 5000, 0, "the inner structure");
    EXPECT_EQ(g_voiceRequested[THE_INTERCEPTORS], 0);

    // Each change of the inner count adds 32.5 seconds, once.
    float before = g_countdownClock.remaining;
    Finish(OBJECTIVE_BOX, 2);
    Finish(OBJECTIVE_BOX, 3);
    Run(1);
    EXPECT_NEAR(g_countdownClock.remaining, before + 32.5f - tick, 1e-3);
    before = g_countdownClock.remaining;
    Finish(OBJECTIVE_PYRAMID, 5);
    Run(1);
    EXPECT_NEAR(g_countdownClock.remaining, before + 32.5f - tick, 1e-3);
    FinishLayers(0, 25);
    Run(1);
    EXPECT_EQ(g_voiceRequested[THE_INTERCEPTORS], 1);
    Run(40);  // the retriever that goes with boxes 2 and 3 blows up
    EXPECT_NE(g_retrievers[1]->lifeState, OBJECT_ACTIVE);

    // The clock runs out: the inner boxes, the lattice, the pyramids, the inner guards and the
    // retrievers start again; finished layer boxes stay finished.
    ExpireClock();
    EXPECT_EQ(g_countdownClock.active, 0);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(g_ballBoxes[k]->convertedCount, 0) << k;
    EXPECT_EQ(g_bumperLattices[0]->explodedCount, 0);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(g_bumperPyramids[p]->explodedCount, 0) << p;
    for (int k = 0; k < 8; ++k) EXPECT_EQ(g_interceptors[k]->lifeState, OBJECT_ACTIVE) << k;
    for (int j = 0; j < 4; ++j) EXPECT_EQ(g_retrievers[j]->lifeState, OBJECT_ACTIVE) << j;
    EXPECT_EQ(g_ballBoxes[kLayerBox]->convertedCount, 128);
    // With 25 layer boxes done the guide stays on the inner structure; with fewer it goes back to
    // the layers.
    ExpectAt(g_cueBall->position, 0, 0, 0, 0, "the ball back at the origin");
    ExpectAt(Slot(1), 0, 4000, 5000, 0, "still the inner structure");

    // Leaving with the clock running stops it; the next start finds it stopped.
    Run(1);
    ConvertBalls(0, 1);
    Run(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    ExpectLeavingStopsTheClock(5);
}

TEST_F(Mission5, AnExpiryWithFewLayerBoxesDoneSendsTheGuideBackToTheLayers) {
    StartPlaying();
    FinishLayers(0, 10);
    ConvertBalls(0, 1);
    Run(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    ExpireClock();
    EXPECT_EQ(g_countdownClock.active, 0);
    // Back at the origin, the guide on the nearest open layer box.
    ExpectAt(g_cueBall->position, 0, 0, 0, 0, "the ball back at the origin");
    EXPECT_LT(Slot(0)[1], 2000.0);
    bool layerBox = false;
    for (int k = 10; k < kLayerBoxes; ++k) layerBox = layerBox || Same(Slot(0), g_ballBoxes[kLayerBox + k]->position);
    EXPECT_TRUE(layerBox);
}

TEST_F(Mission5, AfterTheBeaconAnExpirySendsTheBallBackThereAndTheCraftFollowsIt) {
    StartPlaying();
    // The ball through the beacon below the inner structure: it becomes the checkpoint, and the
    // craft's engage heading the way the craft looked then.
    const double* beacon = g_checkpoints[0]->position;
    PutCueBall(beacon);
    ASSERT_LE(Engage(), 200);
    EXPECT_EQ(g_checkpoints[0]->active, 1);
    EXPECT_EQ(g_playerCraft->activeBeacon, g_checkpoints[0]);

    // A hit on the inner structure starts the clock, and the ball is driven straight on, 2000
    // units along the craft's heading, the craft following on its rig.
    ConvertBalls(0, 1);
    Run(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    double ahead[3];
    for (int a = 0; a < 3; ++a) ahead[a] = g_playerCraft->bodyPoints[3][a] - g_playerCraft->bodyPoints[0][a];
    for (int i = 0; i < 50; ++i) {
        for (int a = 0; a < 3; ++a) g_cueBall->position[a] = g_cueBall->anchor[a] += 40.0 * ahead[a];
        Run(1);
    }
    Run(20);  // the ball settles there
    ASSERT_EQ(g_playerCraft->engaged, 1);

    // The clock runs out: the ball is back at the beacon, far from the craft, which flies there
    // and takes it again.
    ExpireClock();
    ExpectAt(g_cueBall->position, beacon[0], beacon[1], beacon[2], 0, "the ball at the beacon");
    EXPECT_EQ(g_playerCraft->engaged, 0);
    for (int i = 0; i < 300 && !g_playerCraft->engaged; ++i) {
        Run(1);
        ASSERT_TRUE(std::isfinite(g_playerCraft->position[0]) && std::isfinite(g_playerCraft->position[1]) &&
                    std::isfinite(g_playerCraft->position[2]))
            << i;
    }
    ASSERT_EQ(g_playerCraft->engaged, 1);
    const double* c = g_playerCraft->position;
    const double d = std::sqrt((c[0] - beacon[0]) * (c[0] - beacon[0]) + (c[1] - beacon[1]) * (c[1] - beacon[1]) +
                               (c[2] - beacon[2]) * (c[2] - beacon[2]));
    EXPECT_LT(d, 450.0) << "taken near the beacon";
}

TEST_F(Mission5, TheGuardsGoWithWhatTheyGuard) {
    StartPlaying();
    // Guards move only with the ball near: within 3000 of the inner boxes and of a layer-1 box,
    // but beyond the 1000 from the lattice and the pyramids at which the retrievers hunt it.
    const double near[3] = {0, 4000, 8900};
    PutCueBall(near);
    ASSERT_LE(Engage(), 200);
    struct Case {
        const char* what;
        void (*finish)();
        std::vector<int> interceptors, retrievers;
    } cases[] = {
        {"inner boxes 0 and 1", [] { Finish(OBJECTIVE_BOX, 0); Finish(OBJECTIVE_BOX, 1); }, {}, {0}},
        {"the lattice", [] { Finish(OBJECTIVE_LATTICE, 0); }, {0, 1}, {}},
        {"pyramid 3", [] { Finish(OBJECTIVE_PYRAMID, 3); }, {5}, {}},
        {"the rest of the inner structure",
         [] {
             for (int k = 2; k < 8; ++k) Finish(OBJECTIVE_BOX, k);
             for (int p : {0, 1, 2, 4, 5}) Finish(OBJECTIVE_PYRAMID, p);
         },
         {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {1, 2, 3}},
        {"every layer box", [] { FinishLayers(0, kLayerBoxes); }, {20, 21}, {}},
    };
    std::vector<bool> gone(22, false), retrieverGone(4, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.finish();
        Run(40);
        for (int k : c.interceptors) gone[k] = true;
        for (int j : c.retrievers) retrieverGone[j] = true;
        for (int k = 0; k < 22; ++k) EXPECT_EQ(g_interceptors[k]->lifeState != OBJECT_ACTIVE, gone[k]) << k;
        for (int j = 0; j < 4; ++j) EXPECT_EQ(g_retrievers[j]->lifeState != OBJECT_ACTIVE, retrieverGone[j]) << j;
    }
}

TEST_F(Mission5, ThePickupsUnlockOnlyWhenEverythingIsFinished) {
    StartPlaying();
    FinishInner();
    FinishLayers(0, kLayerBoxes - 1);
    Run(1);
    EXPECT_EQ(g_countdownClock.active, 0);
    // One layer box short: the pickups stay locked, the guide on the last box.
    const double* last = g_ballBoxes[kLayerBox + 76]->position;
    ExpectAt(Slot(0), last[0], last[1], last[2], 0, "the last layer box");
    EXPECT_GT(CollectPickup(0, 40), 40);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g_sparePickups[k]->lock, PICKUP_LOCKED) << k;

    // The last box: they appear, and the guide leads to the nearest.
    FinishLayers(kLayerBoxes - 1, 1);
    const double below[3] = {0, -400, 6400};
    PutCueBall(below);
    Run(30);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g_sparePickups[k]->lock, PICKUP_OPEN) << k;
    ExpectAt(Slot(0), 0, 800, 6400, 0, "the lowest pickup");
    EXPECT_EQ(g_worldComplete, 0);
}

TEST_F(Mission5, CompletionKeepsTheProgressAndGivesBackTheSpareBalls) {
    StartPlaying(3);
    FinishAll();
    Run(1);
    for (int k = 0; k < 3; ++k) {
        ASSERT_LE(CollectPickup(k), 120) << k;
        EXPECT_EQ(g_playerRoster.activeBalls, 4 + k);
        if (k < 2) {
            Run(1);
            EXPECT_EQ(g_worldComplete, 0) << "a pickup is left";
        }
    }
    Run(1);
    EXPECT_EQ(g_worldComplete, 1);
    EXPECT_EQ(g_voiceRequested[COMPLETE], 1);
    EXPECT_EQ(g_playerRoster.activeMission, 4);
    EXPECT_EQ(g_playerRoster.activeBalls, 6);
    Run(1);
    EXPECT_EQ(g_worldComplete, 1) << "again every frame";
    const int frames = RunToEnd();
    EXPECT_GE(frames, 146);
    EXPECT_LE(frames, 155);
    // The last mission raised nothing: the balls won in it go back, and nothing asks to be saved.
    EXPECT_EQ(g_playerRoster.activeMission, 4);
    EXPECT_EQ(g_playerRoster.activeBalls, 3);
    EXPECT_EQ(g_playerRoster.unsavedChanges, 0);
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_SELECT);
    EXPECT_EQ(g_menuMode, 1);
}

TEST_F(Mission5, PlayedThroughFromItsBriefingToTheCampaignPage) {
    ASSERT_NO_FATAL_FAILURE(StartPlayingMission(5, 4, 3, true));
    Step(10);
    // Twenty-five layer boxes, then the inner structure against its clock, then the other layer
    // boxes, then the three pickups.
    FinishLayers(0, 25);
    Step(10);
    ConvertBalls(5, 1);
    Step(1);
    EXPECT_EQ(g_countdownClock.active, 1);
    FinishInner();
    Step(10);
    EXPECT_EQ(g_countdownClock.active, 0);
    FinishLayers(25, kLayerBoxes - 25);
    Step(10);
    for (int k = 0; k < 3; ++k) ASSERT_LE(CollectPickup(k), 120) << k;
    Step(1);
    EXPECT_EQ(g_worldComplete, 1);
    Step(20);
    EXPECT_EQ(order_, (std::vector<int>{TAKE_OUT, THE_INTERCEPTORS, SECOND_OBJECTIVE, COMPLETE}));
    RunToEnd();
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_playerRoster.activeMission, 4);
    EXPECT_EQ(g_playerRoster.activeBalls, 3);
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_SELECT);
}

TEST_F(Mission5, ASetUpStoppedByAMissingTextureGoesBackToThePage) {
    ChoosePlayer(4);
    g_displaySettings.backgroundResolution = 3;
    for (const char* missing : {"BackGrounds/VeryHigh/WORLDSEVEN0.bmp", "RETRIEVERTOP0.bmp", "DUMPSTER0.bmp"})
        ExpectStoppedSetUp(5, missing);
    StartMission(5);
    EXPECT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(Filled(g_ballBoxes), 85);
    EXPECT_EQ(g_retrieverCount, 4);
}

}  // namespace
