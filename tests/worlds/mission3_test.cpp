// Mission 3, "The Toroidal Helix", started from the campaign page and played through the frame
// step: its set-up, the fly-by with the script already running, the guide over boxes, pyramids and
// spare balls, the guards that go with their objectives, a stolen ball, completion and progress,
// and a set-up stopped by a missing texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "mission_fixture.h"
#include "objects/ball_box.h"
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

enum Message { KEEP_GOING, COMPLETE };

// The six pyramids on the torus's centre circle, as the briefing's figures give them.
const double kPyramids[6][3] = {
    {0, 0, 11200}, {4156.92, 0, 8800}, {4156.92, 0, 4000}, {0, 0, 1600}, {-4156.92, 0, 4000}, {-4156.92, 0, 8800},
};
// The pyramids whose spare balls are pickups 0, 1 and 2.
const int kPickupPyramid[3] = {5, 3, 1};

class Mission3 : public sk_test::MissionTest {
protected:
    // Started, the fly-by skipped and the cue ball taken by the craft.
    void StartPlaying(int progress = 2) { StartPlayingMission(3, progress); }
    static void FinishBoxes(int from, int to) {
        for (int b = from; b < to; ++b) Finish(OBJECTIVE_BOX, b);
    }
    static void FinishPyramids() {
        for (int p = 0; p < 6; ++p) Finish(OBJECTIVE_PYRAMID, p);
    }
    // The ball at rest at p and taken by the craft again.
    void PlaceBall(double x, double y, double z) {
        const double p[3] = {x, y, z};
        PutCueBall(p);
        ASSERT_LE(Engage(), 200);
    }
    static const double* Guide() { return g_guideTarget[0]; }
};

TEST_F(Mission3, FromTheCampaignPageTheHelixIsBuilt) {
    StartMission(3);
    ASSERT_NO_FATAL_FAILURE(ExpectBuilt(WORLD_MISSION3, {.boxes = 72, .lattices = 0, .pyramids = 6, .interceptors = 6,
                                                         .retrievers = 6, .dumpsters = 1, .pickups = 3, .checkpoints = 6}));

    // The helix: a box every 5 degrees round the torus, a sixth of a turn further round the tube
    // each time; hues repeat every nine boxes.
    ExpectAt(g_ballBoxes[0]->position, 0, 0, 12000, 1e-9, "box 0, outside on the far side");
    ExpectAt(g_ballBoxes[1]->position, 453.21, 692.82, 11580.21, 0.01, "box 1");
    ExpectAt(g_ballBoxes[3]->position, 1035.28, 0, 10263.70, 0.01, "box 3, on the inner side of the tube");
    ExpectAt(g_ballBoxes[36]->position, 0, 0, 800, 1e-9, "box 36, before the ball");
    ExpectAt(g_ballBoxes[71]->position, -453.21, -692.82, 11580.21, 0.01, "box 71");
    for (int k = 0; k < 72; ++k) {
        const BallBox* box = g_ballBoxes[k];
        EXPECT_EQ(box->conversionLimit, 4);
        EXPECT_EQ(box->autoCompleteThreshold, 96);
        EXPECT_FLOAT_EQ(box->ballMasses[0], 2.0f);
        // Round the colour wheel: box 9 has a hue a hair under 6, the same colour as 0.
        const double off = std::fmod(std::fabs(box->savedHue - 0.6666667 * k), 6.0);
        EXPECT_LT(std::min(off, 6.0 - off), 1e-4) << k;
    }

    // Pyramids with a beacon 800 above each; the dumpster at the torus's centre.
    for (int j = 0; j < 6; ++j) {
        const BumperPyramid* p = g_bumperPyramids[j];
        ExpectAt(p->position, kPyramids[j][0], kPyramids[j][1], kPyramids[j][2], 0.01, "pyramid");
        EXPECT_EQ(p->elementCount, 120);
        EXPECT_EQ(p->hitsToDestroy, 0);
        EXPECT_EQ(p->collapseThreshold, 72);
        EXPECT_FLOAT_EQ(p->bounciness, 1.0f);
        ExpectAt(g_checkpoints[j]->position, p->position[0], 800, p->position[2], 0, "beacon");
    }
    ExpectAt(g_dumpsters[0]->position, 0, 0, 6400, 0, "dumpster");

    // At each pyramid a retriever that rests and hunts there and goes when all but one ball of the
    // boxes are blue; an interceptor over every twelfth box that guards all 72 and goes with the
    // pyramid.
    for (int j = 0; j < 6; ++j) {
        const double* pyramid = g_bumperPyramids[j]->position;
        const RetrieverParams& r = g_retrievers[j]->savedParams;
        ExpectAt(r.position, pyramid[0], 300, pyramid[2], 0, "retriever");
        EXPECT_EQ(r.dropTarget, g_dumpsters[0]);
        ASSERT_EQ(r.restCount, 1);
        ExpectAt(r.restPoints[0], pyramid[0], 0, pyramid[2], 0, "rests at its pyramid");
        ASSERT_EQ(r.huntCount, 1);
        ExpectAt(r.huntPoints[0], pyramid[0], 0, pyramid[2], 0, "hunts at its pyramid");
        EXPECT_EQ(r.hue, static_cast<float>(j));
        EXPECT_EQ(r.speedFactor, 0.0f);
        EXPECT_EQ(r.speedRamp.enabled, 1);
        EXPECT_EQ(r.speedRamp.count, 1);
        EXPECT_EQ(r.speedRamp.counters[0], &g_bumperPyramids[j]->explodedCount);
        EXPECT_EQ(r.speedRamp.threshold, 120);
        EXPECT_EQ(r.rampMinimum, 0.0f);
        EXPECT_EQ(r.rampMaximum, 1.5f);
        EXPECT_EQ(r.destroy.enabled, 1);
        EXPECT_EQ(r.destroy.count, 72);
        EXPECT_EQ(r.destroy.counters[0], &g_ballBoxes[0]->convertedCount);
        EXPECT_EQ(r.destroy.counters[71], &g_ballBoxes[71]->convertedCount);
        EXPECT_EQ(r.destroy.threshold, 9215);
        EXPECT_EQ(r.intensity, 1.0f);

        const InterceptorParams& i = g_interceptors[j]->savedParams;
        const double* box = g_ballBoxes[12 * j]->position;
        ExpectAt(i.position, box[0], box[1] + 200, box[2], 0, "interceptor over box 12 j");
        ASSERT_EQ(i.guardCount, 72);
        ExpectAt(i.guardPoints[36], 0, 0, 800, 1e-9, "guards the boxes");
        EXPECT_EQ(i.wanderScale, 4.0f);
        EXPECT_EQ(i.fireWindow, 81);
        EXPECT_EQ(i.fireCycle, 80);
        EXPECT_EQ(i.shotPower, 10.0f);
        EXPECT_EQ(i.predictiveGuarding, 1);
        EXPECT_EQ(i.fireRamp.enabled, 1);
        EXPECT_EQ(i.fireRamp.count, 72);
        EXPECT_EQ(i.fireRamp.counters[5], &g_ballBoxes[5]->convertedCount);
        EXPECT_EQ(i.fireRamp.threshold, 9216);
        EXPECT_EQ(i.rampMaximum, 1.0f);
        EXPECT_EQ(i.destroy.count, 1);
        EXPECT_EQ(i.destroy.counters[0], &g_bumperPyramids[j]->explodedCount);
        EXPECT_EQ(i.destroy.threshold, 120);
        EXPECT_EQ(i.intensity, 1.0f);
    }

    // Three spare balls, 400 above pyramids 5, 3 and 1, locked until their pyramid is exploded.
    for (int k = 0; k < 3; ++k) {
        const SparePickup* p = g_sparePickups[k];
        const double* at = kPyramids[kPickupPyramid[k]];
        ExpectAt(p->position, at[0], 400, at[2], 0.01, "pickup");
        EXPECT_EQ(p->lock, PICKUP_LOCKED);
        EXPECT_EQ(p->unlock.count, 1);
        EXPECT_EQ(p->unlock.counters[0], &g_bumperPyramids[kPickupPyramid[k]]->explodedCount);
        EXPECT_EQ(p->unlock.threshold, 120);
    }

    // The ball, the two crafts, the guide slots (no targets written by the set-up).
    ExpectAt(g_cueBall->position, 0, 0, 0, 0, "cue ball");
    ExpectAt(g_playerCraft->startPosition, -10400, 4000, 18013.33, 0.01, "player craft");
    EXPECT_EQ(g_playerCraft->approachRange, 28000.0);
    ExpectAt(g_introCraft->startPosition, 0, 0, -160, 0, "intro craft");
    EXPECT_EQ(g_guideNearDistance[0], 2400.0);
    EXPECT_EQ(g_guideFarDistance[0], 3600.0);
    ExpectAt(g_guideAxisScale[0], 1, 1, 1, 0, "slot 0 scale");
    EXPECT_EQ(g_guideNearDistance[1], 400.0);
    EXPECT_EQ(g_guideFarDistance[1], 800.0);
    ExpectAt(g_guideAxisScale[1], 1, 1, 1, 0, "slot 1 scale");

    // Two messages; the briefing at 90 over track 0, "motherb.voc" after the fly-by.
    ExpectSounds(2, 90, 0, 2);
    EXPECT_EQ(g_musicTrackIndex, 2);

    // The fly-by: 36 keys written pairwise from where the page's fly-in ended.
    ASSERT_NO_FATAL_FAILURE(ExpectPairedKeys(36));
    const CameraPath& eye = *g_introEyePath;
    const CameraPath& target = *g_introTargetPath;
    ExpectAt(eye.keyPositions[0], g_craftStartPos[0], g_craftStartPos[1], g_craftStartPos[2], 0, "key 0");
    ExpectAt(target.keyPositions[0], 0, 0, 0, 0, "key 0 looks at the ball");
    EXPECT_EQ(eye.keyTimes[1], 2000u);
    ExpectAt(eye.keyPositions[1], 7200, 5333.3, 18870.8, 0.01, "key 1");
    ExpectAt(target.keyPositions[1], 0, 0, 6400, 0, "key 1 looks at the torus's centre");
    EXPECT_EQ(eye.keyTimes[8], 9000u);
    ExpectAt(eye.keyPositions[11], 91.84, 93.64, -461.73, 0.01, "key 11");
    ExpectAt(target.keyPositions[11], 0, 0, 0, 0, "key 11 looks at the ball");
    EXPECT_EQ(eye.keyTimes[12], 11277u);
    ExpectAt(eye.keyPositions[12], 0, 0, 160, 0, "key 12");
    ExpectAt(target.keyPositions[12], 0, 0, 800, 1e-9, "key 12 looks at box 36");
    for (int k = 13; k <= 21; ++k) {
        EXPECT_EQ(eye.keyTimes[k], 11277u + 777u * (k - 12)) << k;
        const double* from = g_ballBoxes[23 + k]->position;
        const double* to = g_ballBoxes[24 + k]->position;
        ExpectAt(eye.keyPositions[k], from[0], from[1], from[2], 0, "along the helix");
        ExpectAt(target.keyPositions[k], to[0], to[1], to[2], 0, "the next box");
    }
    EXPECT_EQ(eye.keyTimes[22], 18770u);
    ExpectAt(eye.keyPositions[22], -2723.55, 718.83, 3476.10, 0.01, "key 22");
    EXPECT_EQ(eye.keyTimes[33], 24270u);
    ExpectAt(eye.keyPositions[33], -4528.95, 449.64, 4084.70, 0.01, "key 33");
    ExpectAt(target.keyPositions[27], -4156.92, 150, 4000, 0.01, "above pyramid 4");
    EXPECT_EQ(eye.keyTimes[34], 26000u);
    EXPECT_EQ(eye.keyTimes[35], 27000u);
    ExpectAt(eye.keyPositions[34], -10400, 4000, 18013.33, 0.01, "the end: the craft's start");
    ExpectAt(target.keyPositions[35], 0, 0, 0, 0, "looking at the ball");
}

TEST_F(Mission3, TheScriptRunsDuringTheFlyByWhichEndsAfterTwentySixSeconds) {
    StartMission(3);
    ASSERT_EQ(g_worldLoaded, 1);
    Mission_SetGuideTarget(0, 1, 2, 3);
    Run(2);
    EXPECT_TRUE(Playing(g_introVoiceSound));
    EXPECT_TRUE(Playing(g_introMusicSound));
    // The guide already points at the nearest box, 800 ahead of the ball; the halo stays hidden.
    ExpectAt(Guide(), 0, 0, 800, 1e-9, "box 36");
    EXPECT_LT(g_cueBall->haloLevel, 0.01f);
    EXPECT_EQ(g_voiceRequested[KEEP_GOING], 0);

    const int frames = RunIntro();
    EXPECT_NEAR(frames * 50.0, 26000.0 - 2 * 50.0, 100.0);
    EXPECT_EQ(g_introRunning, 0);
    EXPECT_FALSE(Playing(g_introVoiceSound));
    EXPECT_EQ(g_musicTrackIndex, 2);
    EXPECT_TRUE(Playing(g_musicPlaylist[2]));
    // The last leg is fast: the last frame samples the path about 450 units short of its end.
    ExpectAt(g_introEye, -10400, 4000, 18013.33, 500.0, "the camera ends at the craft's start");
}

TEST_F(Mission3, KeepGoingIsAskedForOnceTheCraftHasTheBall) {
    ChoosePlayer(2);
    StartMission(3);
    ASSERT_EQ(g_worldLoaded, 1);
    ASSERT_LE(SkipIntro(), 60);
    EXPECT_EQ(g_playerCraft->engaged, 0);
    EXPECT_EQ(g_voiceRequested[KEEP_GOING], 0);
    ASSERT_LE(Engage(), 200);
    Run(2);
    EXPECT_EQ(g_voiceRequested[KEEP_GOING], 1);
    EXPECT_EQ(g_voicePlayed[KEEP_GOING], 1);
    EXPECT_TRUE(Playing(g_voiceSlots[KEEP_GOING]));
    Run(10);
    EXPECT_FALSE(Playing(g_voiceSlots[KEEP_GOING]));
    // Taken again after a respawn: asked for again, never played twice.
    PlaceBall(0, 0, 0);
    Run(2);
    EXPECT_FALSE(Playing(g_voiceSlots[KEEP_GOING]));
}

TEST_F(Mission3, TheGuideLeadsToTheNearestBoxOrPyramidUntilItIsFull) {
    StartPlaying();
    Run(1);
    ExpectAt(Guide(), 0, 0, 800, 1e-9, "box 36");

    // 3000 beyond box 0 (frozen there: no box moves farther than 2500 from the ball). The halo is
    // half shown between 2400 and 3600.
    PlaceBall(0, 0, 15000);
    Run(30);
    ExpectAt(Guide(), 0, 0, 12000, 1e-9, "box 0");
    EXPECT_NEAR(g_cueBall->haloLevel, 0.5, 0.03);
    // 127 blue balls are not done: the guide stays.
    ConvertBalls(0, 127);
    Run(2);
    ASSERT_EQ(g_ballBoxes[0]->convertedCount, 127);
    ExpectAt(Guide(), 0, 0, 12000, 1e-9, "box 0, one ball short");
    // The last one: on to the next nearest, box 1 (box 71, as near, comes later in the list).
    ConvertBalls(0, 1);
    Run(1);
    const double* next = Guide();
    EXPECT_TRUE((next[0] == g_ballBoxes[1]->position[0] && next[2] == g_ballBoxes[1]->position[2]) ||
                (next[0] == g_ballBoxes[71]->position[0] && next[2] == g_ballBoxes[71]->position[2]))
        << next[0] << ", " << next[1] << ", " << next[2];

    // A pyramid counts only when all 120 elements are exploded.
    PlaceBall(0, 0, 10400);  // 800 before pyramid 0, nearer to it than to any box
    Run(1);
    ExpectAt(Guide(), 0, 0, 11200, 0, "pyramid 0");
    Finish(OBJECTIVE_PYRAMID, 0);
    Run(1);
    EXPECT_NE(Guide()[2], 11200.0);
}

TEST_F(Mission3, GuardsGoWithTheirObjectives) {
    StartPlaying();
    // Each interceptor blows up with its own pyramid.
    Finish(OBJECTIVE_PYRAMID, 2);
    Run(20);
    for (int j = 0; j < 6; ++j) EXPECT_EQ(g_interceptors[j]->lifeState != OBJECT_ACTIVE, j == 2) << j;

    // The retrievers go when every ball but one is blue. A retriever asleep at its rest, the ball
    // far away, notices only when the ball comes near: the ball visits each pyramid in turn.
    // (Box 6, the one left short, lies between two pyramids, too far from either to complete itself.)
    auto visitPyramids = [this] {
        for (int j = 0; j < 6; ++j) {
            const double above[3] = {kPyramids[j][0], 1500, kPyramids[j][2]};
            PutCueBall(above);
            Run(2);
        }
    };
    FinishBoxes(0, 6);
    FinishBoxes(7, 72);
    ConvertBalls(6, 126);
    visitPyramids();
    for (int j = 0; j < 6; ++j) EXPECT_EQ(g_retrievers[j]->lifeState, OBJECT_ACTIVE) << j;
    ConvertBalls(6, 1);
    visitPyramids();
    ASSERT_EQ(g_ballBoxes[6]->convertedCount, 127);
    for (int j = 0; j < 6; ++j) EXPECT_NE(g_retrievers[j]->lifeState, OBJECT_ACTIVE) << j;
}

TEST_F(Mission3, AStolenBallGoesToTheDumpsterAtTheCentreAndBackToTheLastBeacon) {
    StartPlaying();
    // Touch the beacon over pyramid 2, then lose the ball near pyramid 0, whose retriever hunts at
    // full speed once its pyramid is down.
    PlaceBall(4156.92, 800, 4000);
    Run(2);
    ASSERT_EQ(g_checkpoints[2]->active, 1);
    Finish(OBJECTIVE_PYRAMID, 0);
    const double nearPyramid[3] = {0, 300, 11200};
    PutCueBall(nearPyramid);
    bool towed = false, dumped = false;
    for (int i = 0; i < 1200 && !dumped; ++i) {
        Run(1);
        towed = towed || g_cueBall->towState == CUEBALL_TOWED;
        dumped = g_cueBall->towState == CUEBALL_DUMPED;

    }
    EXPECT_TRUE(towed);
    ASSERT_TRUE(dumped);
    // The ball is swallowed where it is carried, the anchor; it lies in the dumpster a second.
    ExpectAt(g_cueBall->anchor, 0, 0, 6400, 100, "in the dumpster at the centre");
    for (int i = 0; i < 400 && g_cueBall->towState != CUEBALL_FREE; ++i) Run(1);
    ASSERT_EQ(g_cueBall->towState, CUEBALL_FREE);
    ExpectAt(g_cueBall->position, 4156.92, 800, 4000, 0.01, "back at the beacon over pyramid 2");
    EXPECT_EQ(g_playerRoster.activeBalls, 2);  // a spare ball lost
    EXPECT_LE(Engage(), 200);
}

TEST_F(Mission3, APyramidShowsItsSpareBallAndTheGuideThenLeadsToTheSpareBalls) {
    StartPlaying();
    // Near pickup 0 it stays hidden while its pyramid stands.
    PlaceBall(-4156.92, 1400, 8800);
    Run(30);
    EXPECT_EQ(g_sparePickups[0]->lock, PICKUP_LOCKED);
    Finish(OBJECTIVE_PYRAMID, 5);
    Run(30);
    EXPECT_EQ(g_sparePickups[0]->lock, PICKUP_OPEN);
    EXPECT_EQ(g_sparePickups[1]->lock, PICKUP_LOCKED);

    // Every box and pyramid done: the guide turns to the nearest spare ball left, with slot 1's
    // distances (400 to 800), and completion waits for all three.
    FinishBoxes(0, 72);
    FinishPyramids();
    PlaceBall(-4156.92, 1000, 8800);  // 600 above pickup 0
    Run(30);
    ExpectAt(Guide(), -4156.92, 400, 8800, 0.01, "pickup 0");
    EXPECT_NEAR(g_cueBall->haloLevel, 0.5, 0.03);
    const int balls = g_playerRoster.activeBalls;
    ASSERT_LE(CollectPickup(0), 100);
    ASSERT_LE(CollectPickup(1), 100);
    Run(1);
    ExpectAt(Guide(), 4156.92, 400, 8800, 0.01, "pickup 2, the one left");
    EXPECT_EQ(g_worldComplete, 0);
    ASSERT_LE(CollectPickup(2), 100);
    Run(1);
    EXPECT_EQ(g_playerRoster.activeBalls, balls + 3);
    EXPECT_EQ(g_worldComplete, 1);
}

TEST_F(Mission3, SpareBallsCollectedFirstWaitForTheLastBox) {
    StartPlaying();
    FinishPyramids();
    FinishBoxes(1, 72);
    ConvertBalls(0, 127);  // the retrievers go; box 0, far from the spare balls, stays one short
    Run(20);
    for (int k = 0; k < 3; ++k) ASSERT_LE(CollectPickup(k), 100) << k;
    Run(2);
    EXPECT_EQ(g_worldComplete, 0);
    EXPECT_EQ(g_ballBoxes[0]->convertedCount, 127);
    ExpectAt(Guide(), 0, 0, 12000, 1e-9, "box 0");
    ConvertBalls(0, 1);
    Run(1);
    EXPECT_EQ(g_worldComplete, 1);
    EXPECT_EQ(g_voiceRequested[COMPLETE], 1);
    EXPECT_EQ(g_playerRoster.activeMission, 3);
}

TEST_F(Mission3, CompletionRaisesTheProgressWithoutLoweringIt) {
    struct Case {
        int progress, after;
        bool prompt;  // the progress rose: the save prompt follows, with the spare balls won
        int balls;
    } cases[] = {{2, 3, true, 6}, {4, 4, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        StartPlaying(c.progress);
        FinishBoxes(0, 72);
        FinishPyramids();
        for (int k = 0; k < 3; ++k) ASSERT_LE(CollectPickup(k), 100) << k;
        Run(1);
        EXPECT_EQ(g_worldComplete, 1);
        EXPECT_EQ(g_playerRoster.activeMission, c.after);
        EXPECT_EQ(g_playerRoster.activeBalls, 6);
        EXPECT_EQ(g_countdownClock.active, 0);
        ExpectEnd(c.after, c.balls, c.prompt);
    }
}

TEST_F(Mission3, PlayedThroughFromItsBriefingToTheSavePrompt) {
    ASSERT_NO_FATAL_FAILURE(StartPlayingMission(3, 2, 3, true));
    Run(10);
    // The helix in four quarters, then the pyramids one by one, then the spare balls.
    for (int q = 0; q < 4; ++q) {
        FinishBoxes(18 * q, 18 * q + 18);
        Run(5);
        EXPECT_EQ(g_worldComplete, 0);
    }
    for (int p = 0; p < 6; ++p) {
        Finish(OBJECTIVE_PYRAMID, p);
        Run(5);
    }
    for (int k = 0; k < 3; ++k) ASSERT_LE(CollectPickup(k), 100) << k;
    Run(1);
    EXPECT_EQ(g_worldComplete, 1);
    Run(5);
    EXPECT_EQ(g_voicePlayed[COMPLETE], 1);
    EXPECT_EQ(g_voicePlayed[KEEP_GOING], 1);
    RunToEnd();
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_playerRoster.activeMission, 3);
    EXPECT_EQ(g_playerRoster.activeBalls, 6);
    EXPECT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
}

TEST_F(Mission3, ASetUpStoppedByAMissingTextureGoesBackToThePage) {
    g_displaySettings.backgroundResolution = 3;
    for (const char* missing : {"BackGrounds/VeryHigh/EARTHLIGHTS0.bmp", "ENEMYSOCKET0.bmp", "DUMPSTER0.bmp"}) {
        ExpectStoppedSetUp(3, missing);
        if (HasFatalFailure()) return;
    }
    StartMission(3);
    EXPECT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(Filled(g_ballBoxes), 72);
    EXPECT_EQ(g_retrieverCount, 6);
}

}  // namespace
