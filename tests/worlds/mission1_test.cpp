// Mission 1, "The Origin", started from the campaign page and played through the frame step: its
// set-up, the fly-by, the rings, the second stage, the timed objective with the clock, completion
// and progress, leaving it, and a set-up stopped by a missing texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "mission_fixture.h"
#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "frontend/menu_cursor.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/miptexture.h"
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

constexpr double kDegree = 3.141592653589793 / 180.0;

// Ring r (0 A, 1 B, 2 C) at index i, as the set-up places it.
void RingPosition(int r, int i, double out[3]) {
    const double b = i * 36.0 * kDegree, t = r * 120.0 * kDegree;
    const double a[3] = {3000 + 2000 * std::cos(b), 2000 * std::sin(15 * kDegree) * std::sin(b),
                         2000 * std::cos(15 * kDegree) * std::sin(b)};
    out[0] = a[0] * std::cos(t) + a[2] * std::sin(t);
    out[1] = a[1];
    out[2] = a[2] * std::cos(t) - a[0] * std::sin(t);
}

enum Message {
    REMEMBER, YOUR_CUE, FIRST_RING, ONE_RING, NOW_TAKE, USE_THE_SECOND, TAKE_OUT, TEN_COLLISIONS, USE_THE_PRIMARY,
    ONE_OBJECTIVE, USE_BOTH, INTERCEPTOR, COMPLETE,
};

class Mission1 : public sk_test::MissionTest {
protected:
    // Started, the fly-by skipped and the cue ball taken by the craft.
    void StartPlaying(int progress = 0) { StartPlayingMission(1, progress); }
    // Every object of ring r passed: the lattice and the pyramid exploded, the eight boxes converted
    // all at once (their automatic completion never runs).
    static void FinishRing(int r) {
        Finish(OBJECTIVE_LATTICE, r);
        Finish(OBJECTIVE_PYRAMID, r);
        for (int k = 0; k < 8; ++k) Finish(OBJECTIVE_BOX, r + 3 * k);
    }
    static void FinishStageTwo() {
        Finish(OBJECTIVE_BOX, 24);
        Finish(OBJECTIVE_BOX, 25);
        Finish(OBJECTIVE_LATTICE, 3);
        Finish(OBJECTIVE_PYRAMID, 3);
    }
    static void FinishGroup() {
        for (int b = 26; b < 34; ++b) Finish(OBJECTIVE_BOX, b);
        for (int p = 4; p < 8; ++p) Finish(OBJECTIVE_PYRAMID, p);
    }
    static const double* Guide() { return g_guideTarget[0]; }
};

TEST_F(Mission1, FromTheCampaignPageTheOriginIsBuilt) {
    StartMission(1);
    ASSERT_NO_FATAL_FAILURE(ExpectBuilt(WORLD_MISSION1, {.boxes = 34, .lattices = 4, .pyramids = 8, .interceptors = 21,
                                                         .retrievers = 0, .dumpsters = 0, .pickups = 0, .checkpoints = 0}));
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_FLYIN);

    // The three rings: a lattice at index 0, a pyramid at 5, boxes between; the boxes of one index
    // share a hue that grows by 0.4.
    double at[3];
    for (int r = 0; r < 3; ++r) {
        RingPosition(r, 0, at);
        ExpectAt(g_bumperLattices[r]->position, at[0], at[1], at[2], 1e-6, "ring lattice");
        RingPosition(r, 5, at);
        ExpectAt(g_bumperPyramids[r]->position, at[0], at[1], at[2], 1e-6, "ring pyramid");
        EXPECT_EQ(g_bumperLattices[r]->hitsToDestroy, 0);
        EXPECT_EQ(g_bumperLattices[r]->chainFlag, 1);
        EXPECT_EQ(g_bumperLattices[r]->collapseThreshold, 75);
        EXPECT_FLOAT_EQ(g_bumperLattices[r]->bounciness, 0.1f);
        EXPECT_FLOAT_EQ(g_bumperPyramids[r]->bounciness, 0.01f);
    }
    ExpectAt(g_bumperLattices[0]->position, 5000, 0, 0, 1e-9, "the first ring objective");
    ExpectAt(g_bumperLattices[1]->position, -2500, 0, -4330.127, 1e-3, "ring B turned by 120 degrees");
    const float hues[8] = {0.0f, 0.4f, 0.8f, 1.2f, 1.6f, 2.0f, 2.4f, 2.8f};
    const int index[8] = {1, 2, 3, 4, 6, 7, 8, 9};
    for (int k = 0; k < 8; ++k)
        for (int r = 0; r < 3; ++r) {
            const BallBox* box = g_ballBoxes[3 * k + r];
            RingPosition(r, index[k], at);
            ExpectAt(box->position, at[0], at[1], at[2], 1e-6, "ring box");
            EXPECT_NEAR(box->savedHue, hues[k], 1e-5) << 3 * k + r;
            EXPECT_EQ(box->conversionLimit, 4);
            EXPECT_EQ(box->autoCompleteThreshold, 96);
        }

    // The second stage around (0, 4000, 0).
    ExpectAt(g_ballBoxes[24]->position, 800, 4000, 0, 0, "box 24");
    ExpectAt(g_ballBoxes[25]->position, -800, 4000, 0, 0, "box 25");
    EXPECT_FLOAT_EQ(g_ballBoxes[24]->savedHue, 4.0f);
    EXPECT_FLOAT_EQ(g_ballBoxes[25]->savedHue, 0.5f);
    EXPECT_EQ(g_ballBoxes[24]->conversionLimit, 0);
    ExpectAt(g_bumperLattices[3]->position, 0, 4000, -800, 0, "lattice 3");
    EXPECT_EQ(g_bumperLattices[3]->hitsToDestroy, 10);
    ExpectAt(g_bumperPyramids[3]->position, 0, 4000, 800, 0, "pyramid 3");

    // The timed objective at -4400.
    ExpectAt(g_bumperPyramids[4]->position, -400, -4400, -400, 0, "pyramid 4");
    ExpectAt(g_bumperPyramids[7]->position, 400, -4400, 400, 0, "pyramid 7");
    for (int j = 0; j < 8; ++j) {
        const double a = j * 45.0 * kDegree;
        ExpectAt(g_ballBoxes[26 + j]->position, 2262.4 * std::cos(a), -4400, 2262.4 * std::sin(a), 1e-6, "group box");
        EXPECT_NEAR(g_ballBoxes[26 + j]->savedHue, 0.75 * j, 1e-5);
        EXPECT_EQ(g_ballBoxes[26 + j]->conversionLimit, 0);
    }

    // The guards: five over all 30 ring counters, eight at the centre below, eight over the boxes.
    for (int k = 0; k < 5; ++k) {
        const InterceptorParams& p = g_interceptors[k]->savedParams;
        ExpectAt(p.position, 5000, 200, 0, 0, "ring guard");
        EXPECT_EQ(p.guardCount, 30);
        EXPECT_EQ(p.fireRamp.count, 30);
        EXPECT_EQ(p.fireRamp.threshold, 3807);
        EXPECT_EQ(p.destroy.threshold, 3802);
        EXPECT_FLOAT_EQ(p.rampMinimum, -0.4f);
        EXPECT_FLOAT_EQ(p.wanderScale, 2.0f);
        EXPECT_FLOAT_EQ(p.intensity, 0.3f);
        EXPECT_EQ(p.fireRamp.counters[0], &g_bumperLattices[0]->explodedCount);
    }
    for (int j = 0; j < 8; ++j) {
        const InterceptorParams& c = g_interceptors[5 + j]->savedParams;
        ExpectAt(c.position, 0, -4000, 0, 0, "centre guard");
        EXPECT_EQ(c.guardCount, 8);
        ExpectAt(c.guardPoints[0], 2262.4, -4400, 0, 1e-9, "guards the boxes");
        EXPECT_EQ(c.fireRamp.threshold, 1024);
        EXPECT_EQ(c.destroy.count, 1);
        EXPECT_EQ(c.destroy.counters[0], &g_bumperPyramids[4 + j / 2]->explodedCount);
        EXPECT_EQ(c.destroy.threshold, 120);
        const InterceptorParams& o = g_interceptors[13 + j]->savedParams;
        const double* box = g_ballBoxes[26 + j]->position;
        ExpectAt(o.position, box[0], box[1] + 200, box[2], 1e-9, "guard over a box");
        EXPECT_EQ(o.guardCount, 4);
        ExpectAt(o.guardPoints[0], -400, -4400, -400, 0, "guards the pyramids");
        EXPECT_EQ(o.fireRamp.threshold, 512);
        EXPECT_EQ(o.destroy.counters[0], &g_ballBoxes[26 + j]->convertedCount);
        EXPECT_FLOAT_EQ(o.wanderScale, 4.0f);
    }

    // The ball, the two crafts, the guide slots.
    ExpectAt(g_cueBall->position, 0, 0, 0, 0, "cue ball");
    ExpectAt(g_playerCraft->startPosition, -10400, 4000, 18013.33, 0.01, "player craft");
    EXPECT_EQ(g_playerCraft->approachRange, 28000.0);
    ExpectAt(g_introCraft->startPosition, 0, 0, 160, 0, "intro craft");
    EXPECT_EQ(g_introCraft->approachRange, 28000.0);
    ExpectAt(g_guideTarget[0], 0, 0, 0, 0, "slot 0");
    EXPECT_EQ(g_guideNearDistance[0], 1200.0);
    EXPECT_EQ(g_guideFarDistance[0], 2400.0);
    ExpectAt(g_guideTarget[1], 0, 4000, 0, 0, "slot 1");
    EXPECT_EQ(g_guideNearDistance[1], 1000.0);
    EXPECT_EQ(g_guideFarDistance[1], 2000.0);
    ExpectAt(g_guideAxisScale[1], 1, 1, 1, 0, "slot 1 scale");

    // Sounds: thirteen messages, the briefing at 100 over track 1, "system.voc" after the fly-by.
    ExpectSounds(13, 100, 1, 0);
    EXPECT_EQ(g_musicTrackCount, 4);

    // The fly-by: 91 keys written pairwise from where the page's fly-in ended.
    ASSERT_NO_FATAL_FAILURE(ExpectPairedKeys(91, false));
    const CameraPath& eye = *g_introEyePath;
    const CameraPath& target = *g_introTargetPath;
    ExpectAt(eye.keyPositions[0], g_craftStartPos[0], g_craftStartPos[1], g_craftStartPos[2], 0, "key 0");
    EXPECT_GT(g_craftStartPos[1], 400000.0);  // high above, where the page left the camera
    ExpectAt(eye.keyPositions[1], 5577.3, 11530.5, 17165.2, 0.1, "key 1");
    ExpectAt(eye.keyPositions[23], 1385.1, 1202.1, -616.7, 0.1, "key 23");
    ExpectAt(target.keyPositions[24], 0, 0, 160, 0, "key 24 looks at the intro craft");
    ExpectAt(target.keyPositions[39], 1382.0, -304.3, -1135.5, 0.1, "key 39 looks at A[6]");
    EXPECT_EQ(eye.keyTimes[51], 47801u);
    EXPECT_EQ(eye.keyTimes[54], 49961u);
    EXPECT_EQ(eye.keyTimes[62], 54401u);
    RingPosition(0, 2, at);
    ExpectAt(eye.keyPositions[62], at[0], at[1], at[2], 1e-6, "key 62 on A[2]");
    RingPosition(0, 3, at);
    ExpectAt(target.keyPositions[62], at[0], at[1], at[2], 1e-6, "looking at A[3]");
    EXPECT_EQ(eye.keyTimes[80], 80304u);
    ExpectAt(eye.keyPositions[80], -400, -4000, -692.82, 0.01, "key 80");
    ExpectAt(eye.keyPositions[88], -800, -4000, 1385.64, 0.01, "key 88");
    EXPECT_EQ(eye.keyTimes[89], 91486u);
    EXPECT_EQ(eye.keyTimes[90], 92486u);
    ExpectAt(eye.keyPositions[89], -10400, 4000, 18013.33, 0.01, "the end: the craft's start");
}

TEST_F(Mission1, TheFlyByMovesOnlyTheBallAndTheObjectsAndHandsOverToTheWorldMusic) {
    StartMission(1);
    ASSERT_EQ(g_worldLoaded, 1);
    Run(2);
    EXPECT_TRUE(Playing(g_introVoiceSound));
    EXPECT_TRUE(Playing(g_introMusicSound));

    // A ball rolling through a box during the fly-by converts nothing; no guard or craft moves and
    // no message is played, even one asked for.
    const double* box = g_ballBoxes[0]->position;
    const double before[3] = {box[0] - 150, box[1], box[2]};
    PutCueBall(before);
    g_cueBall->velocity[0] = 20.0f;
    const double guard[3] = {g_interceptors[0]->livePosition[0], g_interceptors[0]->livePosition[1],
                             g_interceptors[0]->livePosition[2]};
    const double craft[3] = {g_playerCraft->position[0], g_playerCraft->position[1], g_playerCraft->position[2]};
    g_voiceRequested[REMEMBER] = 1;
    Run(20);
    EXPECT_GT(g_cueBall->position[0], box[0] + 100);  // it went through
    EXPECT_EQ(g_ballBoxes[0]->convertedCount, 0);
    ExpectAt(g_interceptors[0]->livePosition, guard[0], guard[1], guard[2], 0, "guard");
    ExpectAt(g_playerCraft->position, craft[0], craft[1], craft[2], 0, "player craft");
    EXPECT_EQ(g_voicePlayed[REMEMBER], 0);
    const double home[3] = {0, 0, 0};
    PutCueBall(home);

    // Flown to its end: 91.486 s, then "system.voc".
    const int frames = RunIntro();
    EXPECT_NEAR(frames * 50.0, 91486.0 - 22 * 50.0, 100.0);
    EXPECT_EQ(g_introRunning, 0);
    EXPECT_FALSE(Playing(g_introVoiceSound));
    EXPECT_EQ(g_musicTrackIndex, 0);
    EXPECT_TRUE(Playing(g_musicPlaylist[0]));
    ExpectAt(g_introEye, -10400, 4000, 18013.33, 1.0, "the camera ends at the craft's start");
}

TEST_F(Mission1, TheFlyByShowsTheIntroCraftAndPlayThePlayersCraft) {
    StartMission(1);
    ASSERT_EQ(g_worldLoaded, 1);
    Run(5);
    // The hull draws of a frame, by the craft's base texture, and where they stand.
    auto hulls = [this] {
        std::vector<D3DVECTOR> at;
        Gfx_TraceEnable(true);
        Run(1);
        for (const GfxTraceEntry& e : Gfx_Trace())
            if (e.kind == GfxTraceKind::Draw && e.texture == g_texCraftBase->texture)
                at.push_back(D3DVECTOR{e.world._41, e.world._42, e.world._43});
        Gfx_TraceEnable(false);
        return at;
    };
    auto distance = [](const D3DVECTOR& v, const double* p) {
        return std::sqrt((v.x - p[0]) * (v.x - p[0]) + (v.y - p[1]) * (v.y - p[1]) + (v.z - p[2]) * (v.z - p[2]));
    };
    const std::vector<D3DVECTOR> intro = hulls();
    ASSERT_FALSE(intro.empty());
    for (const D3DVECTOR& v : intro) EXPECT_LT(distance(v, g_introCraft->position), 300.0);
    EXPECT_LT(g_cueBall->haloLevel, 0.01f);

    ASSERT_LE(SkipIntro(), 60);
    const std::vector<D3DVECTOR> play = hulls();
    ASSERT_FALSE(play.empty());
    for (const D3DVECTOR& v : play) EXPECT_LT(distance(v, g_playerCraft->position), 300.0);
    EXPECT_GT(distance(play[0], g_introCraft->position), 5000.0);
}

TEST_F(Mission1, EnterSkipsTheFlyByAndTheCraftTakesTheBall) {
    StartMission(1);
    ASSERT_EQ(g_worldLoaded, 1);
    Run(40);
    const int frames = SkipIntro();
    EXPECT_GE(frames, 38);  // the camera eases to the end in two seconds
    EXPECT_LE(frames, 44);
    EXPECT_FALSE(Playing(g_introVoiceSound));
    EXPECT_EQ(g_voicePlayed[REMEMBER], 0);
    // The craft flies to the ball and takes it by itself; "Remember" follows.
    EXPECT_LE(Engage(), 200);
    Run(2);
    EXPECT_EQ(g_voicePlayed[REMEMBER], 1);
}

TEST_F(Mission1, TheGuideLeadsFromTheOriginToTheNearestOpenRingObject) {
    StartPlaying();
    const double* pyramid = g_bumperPyramids[0]->position;  // A[5], about (1000, 0, 0)
    // Halfway between the origin and A[5] both are equally near: the origin is offered first.
    const double half[3] = {pyramid[0] * 0.5, pyramid[1] * 0.5, pyramid[2] * 0.5};
    PutCueBall(half);
    Run(1);
    ExpectAt(Guide(), 0, 0, 0, 0, "a tie goes to the origin");
    // A little nearer to A[5], it leads.
    const double nearer[3] = {half[0] + 1, half[1], half[2]};
    PutCueBall(nearer);
    Run(1);
    ExpectAt(Guide(), pyramid[0], pyramid[1], pyramid[2], 0, "the nearer ring object");

    // At the origin the origin leads until a first ring object is passed; then the nearest open
    // ring object does, and passed ones are left out.
    const double origin[3] = {0, 0, 0};
    PutCueBall(origin);
    Run(1);
    ExpectAt(Guide(), 0, 0, 0, 0, "the origin at the start");
    Finish(OBJECTIVE_PYRAMID, 0);
    Run(1);
    double a4[3];
    RingPosition(0, 4, a4);  // with A[5] passed, A[4] and the B, C pyramids are the nearest
    const double* b5 = g_bumperPyramids[1]->position;
    const double d2 = [&](const double* p) { return p[0] * p[0] + p[1] * p[1] + p[2] * p[2]; }(Guide());
    EXPECT_GT(d2, 1.0);
    EXPECT_LE(d2, std::min(b5[0] * b5[0] + b5[1] * b5[1] + b5[2] * b5[2],
                           a4[0] * a4[0] + a4[1] * a4[1] + a4[2] * a4[2]) + 1e-6);
    EXPECT_FALSE(Guide()[0] == pyramid[0] && Guide()[2] == pyramid[2]);
}

TEST_F(Mission1, EveryRingPassedLeadsToTheSecondStageWithItsMessages) {
    StartPlaying();
    Step(4);
    EXPECT_EQ(g_voicePlayed[REMEMBER], 1);

    FinishRing(0);
    Step(1);
    EXPECT_EQ(g_ballBoxes[0]->autoCompleted, 0);  // converted in one go: the completion never ran
    EXPECT_EQ(g_voiceRequested[FIRST_RING], 1);
    EXPECT_EQ(g_voiceRequested[ONE_RING], 0);
    FinishRing(1);
    Step(1);
    EXPECT_EQ(g_voiceRequested[ONE_RING], 1);
    EXPECT_EQ(g_voiceRequested[NOW_TAKE], 0);
    FinishRing(2);
    Step(1);
    // All thirty passed: the second stage, though no ring box ever completed itself.
    EXPECT_EQ(g_voiceRequested[NOW_TAKE], 1);
    Step(20);
    // "Your cue" comes as soon as the halo has risen above half once "Remember" has played.
    std::vector<int> rings;
    for (int m : order_)
        if (m != YOUR_CUE) rings.push_back(m);
    EXPECT_EQ(rings, (std::vector<int>{REMEMBER, FIRST_RING, ONE_RING, NOW_TAKE}));

    // The guide points at the nearest of the four, with slot 1's distances: 1500 from box 25 the
    // halo settles half shown (with slot 0's it would stay hidden).
    const double below[3] = {-800, 2500, 0};
    PutCueBall(below);
    ASSERT_LE(Engage(), 200);
    Step(30);
    ExpectAt(Guide(), -800, 4000, 0, 0, "box 25");
    EXPECT_NEAR(g_cueBall->haloLevel, 0.5, 0.03);
}

TEST_F(Mission1, HitsInTheSecondStageBringTheirMessages) {
    StartPlaying();
    for (int r = 0; r < 3; ++r) FinishRing(r);
    const double centre[3] = {0, 4000, 0};
    PutCueBall(centre);
    ASSERT_LE(Engage(), 200);
    Step(30);  // "Now take" plays and ends
    ASSERT_EQ(g_voicePlayed[NOW_TAKE], 1);
    ASSERT_FALSE(Playing(g_voiceSlots[NOW_TAKE]));

    BumperLattice* lattice = g_bumperLattices[3];
    lattice->elements[0]->hits += 1;
    Step(1);
    EXPECT_EQ(g_voiceRequested[USE_THE_SECOND], 1);
    EXPECT_EQ(g_voiceRequested[TEN_COLLISIONS], 0);  // not before "Use the second" has played
    Step(20);
    lattice->elements[0]->hits += 1;
    Step(1);
    EXPECT_EQ(g_voiceRequested[TEN_COLLISIONS], 1);
    EXPECT_EQ(g_voiceRequested[TAKE_OUT], 0);
    g_bumperPyramids[3]->elements[0]->hits += 1;
    Step(1);
    EXPECT_EQ(g_voiceRequested[TAKE_OUT], 1);
    EXPECT_EQ(g_voiceRequested[USE_THE_PRIMARY], 0);
    g_ballBoxes[24]->hitFlag = 1;  // the cue ball turned one of its balls blue
    Step(1);
    EXPECT_EQ(g_voiceRequested[USE_THE_PRIMARY], 1);
    Step(40);
    // Each message starts in the frame after its request.
    EXPECT_EQ(order_, (std::vector<int>{REMEMBER, NOW_TAKE, USE_THE_SECOND, TEN_COLLISIONS, TAKE_OUT,
                                        USE_THE_PRIMARY}));
}

TEST_F(Mission1, TheTimedObjectiveRunsAgainstTheClock) {
    StartPlaying();
    const double* first = g_bumperPyramids[4]->position;
    const double near[3] = {first[0], first[1] + 600, first[2]};
    PutCueBall(near);
    Run(1);
    EXPECT_EQ(g_countdownClock.active, 0);
    EXPECT_GT(Guide()[1], -1000.0) << "still the rings";

    // The first blue ball of a group box starts the clock at 37.5 of 75 seconds and turns the guide
    // to the group at once.
    ConvertBalls(26, 1);
    Run(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    EXPECT_EQ(g_countdownClock.total, 75.0f);
    EXPECT_EQ(g_countdownClock.base, 0.0f);
    const float tick = 0.03f;  // (4 x 0.5 + 1) x 0.05 x 0.2 at the default skill
    EXPECT_NEAR(g_countdownClock.remaining, 37.5f - tick, 1e-4);
    ExpectAt(Guide(), first[0], first[1], first[2], 0, "the nearest group member");

    // Each frame in which the finished count changes adds 25 seconds, once.
    float before = g_countdownClock.remaining;
    Finish(OBJECTIVE_BOX, 26);
    Run(1);
    EXPECT_NEAR(g_countdownClock.remaining, before + 25.0f - tick, 1e-3);
    before = g_countdownClock.remaining;
    Finish(OBJECTIVE_BOX, 27);
    Finish(OBJECTIVE_PYRAMID, 4);
    Run(1);
    EXPECT_NEAR(g_countdownClock.remaining, before + 25.0f - tick, 1e-3);
    Run(30);  // the guards of the finished members blow up
    EXPECT_NE(g_interceptors[13]->lifeState, OBJECT_ACTIVE);
    EXPECT_NE(g_interceptors[5]->lifeState, OBJECT_ACTIVE);

    // The clock runs out: the twelve members and their sixteen guards start again, the ball is back
    // at the origin and the guide back on the rings.
    ExpireClock();
    EXPECT_EQ(g_countdownClock.active, 0);
    for (int b = 26; b < 34; ++b) EXPECT_EQ(g_ballBoxes[b]->convertedCount, 0) << b;
    for (int p = 4; p < 8; ++p) EXPECT_EQ(g_bumperPyramids[p]->explodedCount, 0) << p;
    for (int k = 5; k < 21; ++k) {
        EXPECT_EQ(g_interceptors[k]->lifeState, OBJECT_ACTIVE) << k;
        // Back at its start, and one step on from there (its reset retargets at once).
        const double* start = g_interceptors[k]->savedParams.position;
        ExpectAt(g_interceptors[k]->livePosition, start[0], start[1], start[2], 100, "guard back at its start");
    }
    ExpectAt(g_cueBall->position, 0, 0, 0, 0, "ball at the origin");
    EXPECT_EQ(g_playerCraft->engaged, 0);
    ExpectAt(Guide(), 0, 0, 0, 0, "the rings again");

    // A later hit starts the clock afresh.
    Run(1);
    ConvertBalls(30, 1);
    Run(1);
    EXPECT_EQ(g_countdownClock.active, 1);
    EXPECT_NEAR(g_countdownClock.remaining, 37.5f - tick, 1e-4);
}

TEST_F(Mission1, CompletionRaisesTheProgressWithoutLoweringIt) {
    struct Case {
        int progress, after;
        bool prompt;  // unsaved progress: the save prompt follows, with the balls won
        int balls;
    } cases[] = {{0, 1, true, 5}, {3, 3, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        StartPlaying(c.progress);
        g_playerRoster.activeBalls = 5;  // as if balls were won on the way
        for (int r = 0; r < 3; ++r) FinishRing(r);
        FinishStageTwo();
        Run(1);
        EXPECT_EQ(g_worldComplete, 0) << "the group is still to do";
        FinishGroup();
        Run(1);
        EXPECT_EQ(g_worldComplete, 1);
        EXPECT_EQ(g_voiceRequested[COMPLETE], 1);
        EXPECT_EQ(g_playerRoster.activeMission, c.after);
        EXPECT_EQ(g_countdownClock.active, 0);  // finished from idle: never started
        ExpectEnd(c.after, c.balls, c.prompt);
    }
}

// The mission won, then its last spare ball lost while the completion waits (swallowed, as by a
// dumpster): Game Over stands over the world, and as the progress rose the ball is not given back
// when the world ends. Escape still leaves the title free, and Quit saves the progress.
TEST_F(Mission1, ALastBallLostAfterTheWinStillLetsThePlayerQuitAndKeepTheProgress) {
    ASSERT_NO_FATAL_FAILURE(StartPlayingMission(1, 0, 1));
    for (int r = 0; r < 3; ++r) FinishRing(r);
    FinishStageTwo();
    FinishGroup();
    Run(1);
    ASSERT_EQ(g_worldComplete, 1);
    ASSERT_EQ(g_playerRoster.activeMission, 1);
    g_cueBall->towState = CUEBALL_DUMPED;
    for (int i = 0; i < 40 && g_playerRoster.activeBalls > 0; ++i) Run(1);
    ASSERT_EQ(g_playerRoster.activeBalls, 0);
    Run(200);  // the completion's wait stands still behind Game Over
    EXPECT_EQ(g_screenState, SCREEN_GAME_OVER);
    EXPECT_EQ(g_worldLoaded, 1);
    Tap(DIK_ESCAPE);
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_playerRoster.activeBalls, 0);
    Frames(5);
    ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
    OnTitle(MAIN_MENU_QUIT);
    Tap(DIK_RETURN);
    Frames(1);
    ASSERT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
    EXPECT_EQ(g_quitAfterSave, 1);
    ASSERT_EQ(g_savePromptCursor->index, 0);  // "Save"
    Tap(DIK_RETURN);
    EXPECT_EQ(g_quitRequested, 1);
    PlayerRoster onDisk(0);
    onDisk.Load();
    EXPECT_STREQ(onDisk.names[0], "pilot");
    EXPECT_EQ(onDisk.missions[0], 1);
    EXPECT_EQ(onDisk.balls[0], 0);
}

TEST_F(Mission1, PlayedThroughFromItsBriefingToTheSavePrompt) {
    ASSERT_NO_FATAL_FAILURE(StartPlayingMission(1, 0, 3, true));
    Step(10);
    for (int r = 0; r < 3; ++r) {
        FinishRing(r);
        Step(10);
    }
    FinishStageTwo();
    Step(10);
    ConvertBalls(28, 1);
    Step(1);
    EXPECT_EQ(g_countdownClock.active, 1);
    Step(40);  // far from the group the halo rises fully: "One objective" and "Use both" follow
    FinishGroup();
    Step(1);
    EXPECT_EQ(g_countdownClock.active, 0);
    EXPECT_EQ(g_worldComplete, 1);
    Step(40);
    const std::vector<int> expected = {REMEMBER, FIRST_RING, ONE_RING, NOW_TAKE, ONE_OBJECTIVE, USE_BOTH, COMPLETE};
    std::vector<int> seen;
    for (int m : order_)
        if (std::find(expected.begin(), expected.end(), m) != expected.end()) seen.push_back(m);
    EXPECT_EQ(seen, expected);
    RunToEnd();
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_playerRoster.activeMission, 1);
    EXPECT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
}

TEST_F(Mission1, LeavingDuringTheTimedObjectiveStopsTheClock) {
    StartPlaying();
    ConvertBalls(26, 1);
    Run(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    ExpectLeavingStopsTheClock(1);
}

TEST_F(Mission1, ASetUpStoppedByAMissingTextureGoesBackToThePage) {
    // The first, a middle and the last texture; the sky of the finest set, which the menu does not
    // load again when it comes back.
    g_displaySettings.backgroundResolution = 3;
    for (const char* missing : {"BackGrounds/VeryHigh/WORLDFIVE0.bmp", "KATHORJAW0.bmp", "DUMPSTER0.bmp"})
        ExpectStoppedSetUp(1, missing);
    StartMission(1);
    EXPECT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(Filled(g_ballBoxes), 34);
}

}  // namespace
