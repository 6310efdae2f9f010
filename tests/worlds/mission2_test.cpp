// Mission 2, "The Chain", started from the campaign page and played through the frame step: its
// set-up, the fly-by, the square and the cube against the clock, the stages and their messages,
// the thieves and the dumpster, the pickups and their unlocks, completion and progress, leaving
// it, and a set-up stopped by a missing texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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

double Distance(const double* a, const double* b) {
    return std::sqrt(Geometry_Distance2(a, b));
}

enum Message {
    TIMER_INIT, FIRST_BOX, TIME_CRITICAL, FIRST_OBJECTIVE, REMEMBER_TO, RECAPTURE, IF_YOU_CANT, REACQUIRED, UNMADE,
    SECOND_TDS, ONE_OBJECTIVE, COMPLETE, TIME_EXPIRED, MESSAGES
};

// The objective items by stage, as (kind, table slot), in the mission's list order.
struct Item {
    ObjectiveKind kind;
    int index;
};
const Item kSquare[] = {{OBJECTIVE_BOX, 0}, {OBJECTIVE_BOX, 1}, {OBJECTIVE_BOX, 2}, {OBJECTIVE_BOX, 3}};
const Item kJunction[] = {{OBJECTIVE_LATTICE, 0}, {OBJECTIVE_LATTICE, 1}, {OBJECTIVE_PYRAMID, 0},
                          {OBJECTIVE_PYRAMID, 1}};
const Item kBumperChain[] = {{OBJECTIVE_PYRAMID, 2}, {OBJECTIVE_LATTICE, 2}, {OBJECTIVE_PYRAMID, 3},
                             {OBJECTIVE_LATTICE, 3}, {OBJECTIVE_PYRAMID, 4}, {OBJECTIVE_LATTICE, 4},
                             {OBJECTIVE_PYRAMID, 5}, {OBJECTIVE_BOX, 14},     {OBJECTIVE_PYRAMID, 6},
                             {OBJECTIVE_LATTICE, 5}, {OBJECTIVE_PYRAMID, 7}};
const Item kCube[] = {{OBJECTIVE_BOX, 15},    {OBJECTIVE_PYRAMID, 8}, {OBJECTIVE_BOX, 16},     {OBJECTIVE_PYRAMID, 9},
                      {OBJECTIVE_BOX, 17},    {OBJECTIVE_LATTICE, 6}, {OBJECTIVE_BOX, 18},     {OBJECTIVE_LATTICE, 7}};

const double* PositionOf(const Item& it) {
    switch (it.kind) {
        case OBJECTIVE_BOX: return g_ballBoxes[it.index]->position;
        case OBJECTIVE_LATTICE: return g_bumperLattices[it.index]->position;
        default: return g_bumperPyramids[it.index]->position;
    }
}
int* CounterOf(const Item& it) {
    switch (it.kind) {
        case OBJECTIVE_BOX: return &g_ballBoxes[it.index]->convertedCount;
        case OBJECTIVE_LATTICE: return &g_bumperLattices[it.index]->explodedCount;
        default: return &g_bumperPyramids[it.index]->explodedCount;
    }
}
int ThresholdOf(const Item& it) {
    return it.kind == OBJECTIVE_BOX ? 128 : it.kind == OBJECTIVE_LATTICE ? 125 : 120;
}

class Mission2 : public sk_test::MissionTest {
protected:
    // Started from the page, the fly-by skipped and the cue ball taken by the craft.
    void StartPlaying(int progress = 1) { StartPlayingMission(2, progress); }
    template <size_t N>
    static void FinishAll(const Item (&items)[N]) {
        for (const Item& it : items) Finish(it.kind, it.index);
    }
    static void FinishSquare() { FinishAll(kSquare); }
    static void FinishBoxChain() {
        for (int b = 4; b < 14; ++b) Finish(OBJECTIVE_BOX, b);
    }
    // The cue ball put at rest on p (a copy: p may be a live position), as if the craft had brought
    // it there: the craft's histories of the ball start afresh, so that it does not take a ball
    // thousands of units away for one it still remembers beside it.
    static void Carry(const double* p) {
        const double at[3] = {p[0], p[1], p[2]};
        PutCueBall(at);
        g_playerCraft->resetSmoothing = 1;
    }
    static const double* Guide() { return g_guideTarget[0]; }
    // The unfinished item of a stage nearest the cue ball (the first of equals).
    template <size_t N>
    static const double* Nearest(const Item (&items)[N]) {
        const double* best = nullptr;
        double best2 = 1e9;
        for (const Item& it : items) {
            const double d2 = Geometry_Distance2(PositionOf(it), g_cueBall->position);
            if (*CounterOf(it) < ThresholdOf(it) && d2 < best2) {
                best = PositionOf(it);
                best2 = d2;
            }
        }
        return best;
    }
    static void ExpectGuideAt(const double* p, const char* what) { ExpectAt(Guide(), p[0], p[1], p[2], 0, what); }
};

TEST_F(Mission2, FromTheCampaignPageTheChainIsBuilt) {
    StartMission(2);
    ASSERT_NO_FATAL_FAILURE(ExpectBuilt(WORLD_MISSION2, {.boxes = 19, .lattices = 8, .pyramids = 10, .interceptors = 20,
                                                         .retrievers = 8, .dumpsters = 1, .pickups = 4, .checkpoints = 2}));

    // Where the chain runs.
    const double* D = g_dumpsters[0]->position;
    ExpectAt(D, -6666.67, 2500, 3200, 0.01, "dumpster");
    const double squareAt[4][3] = {{400, 400, 2000}, {-400, 400, 2000}, {400, -400, 2000}, {-400, -400, 2000}};
    const float squareHues[4] = {2.0f, 3.0f, 4.0f, 0.0f};
    for (int k = 0; k < 4; ++k) {
        const BallBox* box = g_ballBoxes[k];
        ExpectAt(box->position, squareAt[k][0], squareAt[k][1], squareAt[k][2], 0, "square box");
        EXPECT_EQ(box->savedHue, squareHues[k]);
        EXPECT_EQ(box->conversionLimit, 0);
        EXPECT_EQ(box->autoCompleteThreshold, 96);
    }
    ExpectAt(g_ballBoxes[4]->position, 0, 0, 4400, 1e-9, "box 4");
    ExpectAt(g_ballBoxes[13]->position, -4760.85, 4499.02, 9667.67, 0.01, "box 13");
    for (int b = 4; b < 14; ++b) {
        EXPECT_NEAR(g_ballBoxes[b]->savedHue, 0.6 * (b - 4), 1e-5) << b;
        EXPECT_EQ(g_ballBoxes[b]->conversionLimit, 4);
    }
    const double* beacon0 = g_checkpoints[0]->position;
    const double* beacon1 = g_checkpoints[1]->position;
    ExpectAt(beacon0, -5130.35, 5333.33, 9733.33, 0.01, "beacon 0");
    const double S[3] = {(g_bumperLattices[0]->position[0] + g_bumperLattices[1]->position[0]) / 2,
                         g_bumperLattices[0]->position[1], g_bumperLattices[0]->position[2]};
    ExpectAt(S, -6183.85, 6960.88, 10124.07, 0.01, "the junction centre");
    ExpectAt(g_bumperLattices[0]->position, S[0] + 800, S[1], S[2], 1e-9, "lattice 0");
    ExpectAt(g_bumperPyramids[0]->position, S[0], S[1], S[2] + 800, 1e-9, "pyramid 0");
    ExpectAt(g_bumperPyramids[1]->position, S[0], S[1], S[2] - 800, 1e-9, "pyramid 1");
    ExpectAt(g_bumperPyramids[2]->position, -7279.13, 8815.88, 10514.81, 0.01, "pyramid 2");
    ExpectAt(g_ballBoxes[14]->position, -11929.57, 8015.64, 8983.56, 0.01, "box 14");
    ExpectAt(g_bumperPyramids[7]->position, -12536.10, 6642.45, 5642.60, 0.01, "pyramid 7");
    ExpectAt(beacon1, -12570.68, 6188.43, 5181.48, 0.01, "beacon 1");
    const double* box15 = g_ballBoxes[15]->position;
    const double C[3] = {box15[0] - 400, box15[1] - 400, box15[2] - 400};
    ExpectAt(C, -12674.42, 4826.35, 3798.12, 0.01, "the cube centre");
    struct Corner {
        Item item;
        double x, y, z;
        float hue;
    } corners[] = {
        {{OBJECTIVE_PYRAMID, 8}, -400, 400, 400, 0}, {{OBJECTIVE_BOX, 16}, -400, -400, 400, 2.5f},
        {{OBJECTIVE_PYRAMID, 9}, 400, -400, 400, 0}, {{OBJECTIVE_BOX, 17}, -400, 400, -400, 4.5f},
        {{OBJECTIVE_LATTICE, 6}, 400, 400, -400, 0}, {{OBJECTIVE_BOX, 18}, 400, -400, -400, 5.5f},
        {{OBJECTIVE_LATTICE, 7}, -400, -400, -400, 0},
    };
    EXPECT_EQ(g_ballBoxes[15]->savedHue, 0.5f);
    for (const Corner& c : corners) {
        ExpectAt(PositionOf(c.item), C[0] + c.x, C[1] + c.y, C[2] + c.z, 1e-6, "cube corner");
        if (c.item.kind == OBJECTIVE_BOX) {
            EXPECT_EQ(g_ballBoxes[c.item.index]->savedHue, c.hue);
            EXPECT_EQ(g_ballBoxes[c.item.index]->conversionLimit, 0);
        }
    }

    // The clusters: the junction's and the cube's of six fragments and bounciness 1, the chain's of
    // 24 that chain off their neighbours and hardly bounce.
    struct Cluster {
        int fragments, chain;
        float bounciness;
    };
    auto cluster = [](const Item& it) {
        if (it.kind == OBJECTIVE_LATTICE) {
            const BumperLattice* l = g_bumperLattices[it.index];
            EXPECT_EQ(l->collapseThreshold, 75);
            EXPECT_EQ(l->hitsToDestroy, 0);
            return Cluster{l->savedFragmentCount, l->chainFlag, l->bounciness};
        }
        const BumperPyramid* p = g_bumperPyramids[it.index];
        EXPECT_EQ(p->collapseThreshold, 72);
        EXPECT_EQ(p->hitsToDestroy, 0);
        return Cluster{p->savedFragmentCount, p->chainFlag, p->bounciness};
    };
    for (const Item* stage : {kJunction, kCube})
        for (int k = 0; k < (stage == kJunction ? 4 : 8); ++k) {
            if (stage[k].kind == OBJECTIVE_BOX) continue;
            const Cluster c = cluster(stage[k]);
            EXPECT_EQ(c.fragments, 6);
            EXPECT_EQ(c.chain, 0);
            EXPECT_EQ(c.bounciness, 1.0f);
        }
    for (const Item& it : kBumperChain) {
        if (it.kind == OBJECTIVE_BOX) continue;
        const Cluster c = cluster(it);
        EXPECT_EQ(c.fragments, 24);
        EXPECT_EQ(c.chain, 1);
        EXPECT_EQ(c.bounciness, 0.01f);
    }
    EXPECT_EQ(g_ballBoxes[14]->savedHue, 0.0f);
    EXPECT_EQ(g_ballBoxes[14]->conversionLimit, 4);

    // The guards. Their guard points and trigger lists are the mission's objective list: its
    // entries are copies of the items' positions, its counters the items' own.
    auto expectList = [](const double (*points)[3], int* const* counters, const Item* items, int count,
                         const char* what) {
        for (int k = 0; k < count; ++k) {
            const double* at = PositionOf(items[k]);
            ExpectAt(points[k], at[0], at[1], at[2], 0, what);
            EXPECT_NE(points[k], at) << what << ": a copy";
            EXPECT_EQ(counters[k], CounterOf(items[k])) << what << " " << k;
        }
    };
    Item chainBoxes[10];
    for (int k = 0; k < 10; ++k) chainBoxes[k] = Item{OBJECTIVE_BOX, 4 + k};
    struct Guard {
        int first, last;
        const Item* stage;
        int members, rampThreshold;
        float wander, intensity;
        bool ownBox;  // destroyed with the box it stands over, else with its whole stage
    } guards[] = {
        {0, 3, kSquare, 4, 512, 2.0f, 1.0f, true},          {4, 11, chainBoxes, 10, 1280, 4.0f, 0.3f, false},
        {12, 15, kBumperChain, 11, 1348, 4.0f, 0.3f, false}, {16, 19, kCube, 8, 1002, 4.0f, 1.0f, true},
    };
    for (const Guard& g : guards)
        for (int k = g.first; k <= g.last; ++k) {
            const InterceptorParams& p = g_interceptors[k]->savedParams;
            EXPECT_EQ(p.guardCount, g.members) << k;
            expectList(p.guardPoints, p.fireRamp.counters, g.stage, g.members, "guarded items");
            EXPECT_EQ(p.fireRamp.enabled, 1);
            EXPECT_EQ(p.fireRamp.count, g.members);
            EXPECT_EQ(p.fireRamp.threshold, g.rampThreshold) << k;
            EXPECT_EQ(p.rampMinimum, 0.0f);
            EXPECT_EQ(p.rampMaximum, 1.0f);
            EXPECT_EQ(p.wanderScale, g.wander);
            EXPECT_EQ(p.fireWindow, 81);
            EXPECT_EQ(p.fireCycle, 80);
            EXPECT_EQ(p.shotPower, 10.0f);
            EXPECT_EQ(p.predictiveGuarding, 1);
            EXPECT_EQ(p.intensity, g.intensity);
            EXPECT_EQ(p.destroy.enabled, 1);
            if (g.ownBox) {
                const Item& box = g.stage[g.stage == kCube ? 2 * (k - g.first) : k - g.first];
                const double* at = PositionOf(box);
                ExpectAt(p.position, at[0], at[1] + 200, at[2], 0, "a guard over its box");
                EXPECT_EQ(p.destroy.count, 1);
                EXPECT_EQ(p.destroy.counters[0], CounterOf(box));
                EXPECT_EQ(p.destroy.threshold, 128);
            } else {
                EXPECT_EQ(p.destroy.counters, p.fireRamp.counters);
                EXPECT_EQ(p.destroy.count, g.members);
                EXPECT_EQ(p.destroy.threshold, g.rampThreshold);
            }
        }
    // Two sets of four around box 4, the second where the first stands; four around pyramid 2.
    const double around[4][3] = {{0, 800, 0}, {0, -800, 0}, {800, 0, 0}, {-800, 0, 0}};
    const double aroundPyramid[4][3] = {{0, 800, 0}, {0, -800, 0}, {0, 0, 800}, {0, 0, -800}};
    for (int k = 0; k < 4; ++k) {
        const double* box4 = g_ballBoxes[4]->position;
        const double* p2 = g_bumperPyramids[2]->position;
        ExpectAt(g_interceptors[4 + k]->savedParams.position, box4[0] + around[k][0], box4[1] + around[k][1],
                 box4[2] + around[k][2], 0, "chain guard");
        const double* first = g_interceptors[4 + k]->savedParams.position;
        ExpectAt(g_interceptors[8 + k]->savedParams.position, first[0], first[1], first[2], 0, "second set");
        EXPECT_EQ(g_interceptors[8 + k]->savedParams.guardPoints, g_interceptors[4 + k]->savedParams.guardPoints);
        ExpectAt(g_interceptors[12 + k]->savedParams.position, p2[0] + aroundPyramid[k][0], p2[1] + aroundPyramid[k][1],
                 p2[2] + aroundPyramid[k][2], 0, "bumper-chain guard");
    }

    // The thieves: one over each junction cluster and each cube cluster, resting at it, hunting near
    // any item of its stage, dropping into the dumpster, faster as the stage fills and gone with
    // its own cluster.
    struct Thief {
        Item item;
        const Item* stage;
        int members, rampThreshold;
        double above;
        float hue;
    } thieves[] = {
        {kJunction[0], kJunction, 4, 490, 400, 0.0f}, {kJunction[1], kJunction, 4, 490, 400, 1.0f},
        {kJunction[2], kJunction, 4, 490, 400, 2.0f}, {kJunction[3], kJunction, 4, 490, 400, 4.0f},
        {kCube[1], kCube, 8, 1002, 300, 4.5f},        {kCube[3], kCube, 8, 1002, 300, 1.5f},
        {kCube[5], kCube, 8, 1002, 300, 0.5f},        {kCube[7], kCube, 8, 1002, 300, 5.5f},
    };
    for (int k = 0; k < 8; ++k) {
        const Thief& t = thieves[k];
        const RetrieverParams& p = g_retrievers[k]->savedParams;
        const double* at = PositionOf(t.item);
        ExpectAt(p.position, at[0], at[1] + t.above, at[2], 0, "thief");
        EXPECT_EQ(p.dropTarget, g_dumpsters[0]);
        EXPECT_EQ(p.restCount, 1);
        ExpectAt(p.restPoints[0], at[0], at[1], at[2], 0, "rests at its cluster");
        EXPECT_EQ(p.huntCount, t.members);
        expectList(p.huntPoints, p.speedRamp.counters, t.stage, t.members, "hunted items");
        EXPECT_EQ(p.hue, t.hue);
        EXPECT_EQ(p.speedFactor, 0.0f);
        EXPECT_EQ(p.speedRamp.enabled, 1);
        EXPECT_EQ(p.speedRamp.threshold, t.rampThreshold);
        EXPECT_EQ(p.rampMinimum, 0.0f);
        EXPECT_EQ(p.rampMaximum, 1.0f);
        EXPECT_EQ(p.destroy.count, 1);
        EXPECT_EQ(p.destroy.counters[0], CounterOf(t.item));
        EXPECT_EQ(p.destroy.threshold, ThresholdOf(t.item));
        EXPECT_EQ(p.intensity, 2.0f);
        EXPECT_EQ(g_retrievers[k]->intensity, 1.0f);
    }

    // The pickups, all locked: two by the junction, two in the cube.
    struct Pickup {
        double x, y, z;
        Item a, b;
        int threshold;
    } pickups[] = {
        {S[0], S[1] + 400, S[2], kJunction[0], kJunction[1], 250},
        {S[0], S[1] - 400, S[2], kJunction[2], kJunction[3], 240},
        {C[0], C[1], C[2] + 400, kCube[1], kCube[3], 240},
        {C[0], C[1], C[2] - 400, kCube[5], kCube[7], 250},
    };
    for (int k = 0; k < 4; ++k) {
        const SparePickup* p = g_sparePickups[k];
        ExpectAt(p->position, pickups[k].x, pickups[k].y, pickups[k].z, 1e-9, "pickup");
        EXPECT_EQ(p->lock, PICKUP_LOCKED);
        EXPECT_EQ(p->state, PICKUP_WAITING);
        EXPECT_EQ(p->unlock.count, 2);
        EXPECT_EQ(p->unlock.counters[0], CounterOf(pickups[k].a)) << k;
        EXPECT_EQ(p->unlock.counters[1], CounterOf(pickups[k].b)) << k;
        EXPECT_EQ(p->unlock.threshold, pickups[k].threshold);
    }

    // The ball, the crafts and the guide.
    ExpectAt(g_cueBall->position, 0, 0, 0, 0, "cue ball");
    ExpectAt(g_playerCraft->startPosition, -10400, 4000, 18013.33, 0.01, "player craft");
    EXPECT_EQ(g_playerCraft->approachRange, 28000.0);
    ExpectAt(g_introCraft->startPosition, 0, 0, -160, 0, "intro craft");
    EXPECT_EQ(g_guideNearDistance[0], 1200.0);
    EXPECT_EQ(g_guideFarDistance[0], 2400.0);
    ExpectAt(g_guideAxisScale[0], 1, 1, 1, 0, "slot 0 scale");

    // Sounds: thirteen messages, the briefing at 90 over "motherb.voc", "andromeda.voc" after it.
    ExpectSounds(13, 90, 2, 1);
    EXPECT_EQ(g_musicTrackIndex, 1);

    // The fly-by: 131 keys written pairwise from where the page's fly-in ended.
    ASSERT_NO_FATAL_FAILURE(ExpectPairedKeys(131));
    const CameraPath& eye = *g_introEyePath;
    const CameraPath& target = *g_introTargetPath;
    ExpectAt(eye.keyPositions[0], g_craftStartPos[0], g_craftStartPos[1], g_craftStartPos[2], 0, "key 0");
    ExpectAt(eye.keyPositions[0], -500000, 0, 0, 0.01, "key 0: where the page left the camera");
    struct Key {
        int k;
        uint32_t time;
        double x, y, z;
    } keys[] = {
        {1, 2000, -22666.67, 2500, 3200},       {4, 8000, 135.51, -1181.31, 10002.18},
        {12, 15360, -21.68, -189.01, -208.35},  {23, 28520, -787.89, 341.02, 1372.29},
        {53, 49096, -4871.70, 4749.31, 9687.37}, {65, 60088, -5860.19, 7400.07, 11026.30},
        {89, 77681, -5142.22, 7635.12, 9874.00}, {127, 92691, -13241.59, 5676.34, 4783.40},
        {128, 96345, -11820.80, 4838.17, 11398.36}, {129, 100000, -10400, 4000, 18013.33},
        {130, 101000, -10400, 4000, 18013.33},
    };
    for (const Key& k : keys) {
        EXPECT_EQ(eye.keyTimes[k.k], k.time) << k.k;
        char what[16];
        std::snprintf(what, sizeof what, "key %d", k.k);
        ExpectAt(eye.keyPositions[k.k], k.x, k.y, k.z, 0.01, what);
    }
    EXPECT_EQ(eye.keyTimes[33], 40784u);  // 40495 + 2601 / 9, the division whole
    ExpectAt(eye.keyPositions[32], 0, 0, 4400, 0, "key 32 on box 4");
    const double* box5 = g_ballBoxes[5]->position;
    ExpectAt(target.keyPositions[32], box5[0], box5[1], box5[2], 0, "looking at box 5");
    ExpectAt(target.keyPositions[41], beacon0[0], beacon0[1], beacon0[2], 0, "key 41 looks at the beacon");
    ExpectAt(target.keyPositions[54], S[0], S[1], S[2], 1e-9, "key 54 looks at the junction");
    ExpectAt(target.keyPositions[70], D[0], D[1], D[2], 0, "key 70 looks at the dumpster");
    ExpectAt(target.keyPositions[100], beacon1[0], beacon1[1], beacon1[2], 0, "key 100 looks at beacon 1");
    ExpectAt(target.keyPositions[128], C[0] - 400, C[1] + 550, C[2] + 400, 1e-6, "key 128 looks at the cube");
    ExpectAt(target.keyPositions[129], 0, 0, 0, 0, "key 129 looks at the ball");
}

TEST_F(Mission2, WithEverySoundPresentOnlyTheBumperExplosionPoolStopsShort) {
    // Missions 1 and 2 name more sounds than the table's 64 slots hold: the pool of bumper
    // explosions takes what is left, and nothing else is refused.
    for (int mission : {1, 2}) {
        SCOPED_TRACE(mission);
        StartMission(mission);
        ASSERT_EQ(g_worldLoaded, 1);
        std::vector<int> handles = {g_introVoiceSound,  g_sndTocLow,          g_sndTimeExpired,
                                    g_sndCueLost,       g_sndCueReacquired,   g_sndSpareCueAppearing,
                                    g_sndSpareCueAcquired, g_sndDroneExplosion, g_sndRetrieverEngines[0],
                                    g_sndRetrieverEngines[1], g_sndCueStolen[0], g_sndCueStolen[1]};
        for (int i = 0; i < 13; ++i) handles.push_back(g_voiceSlots[i]);
        for (int i = 0; i < 4; ++i) handles.push_back(g_musicPlaylist[i]);
        for (const int* pool : {g_sndCueHitsRed, g_sndCraftShot, g_sndCraftShot2, g_sndEnemyShot, g_sndCraftHitsCue})
            handles.insert(handles.end(), pool, pool + 4);
        handles.insert(handles.end(), g_sndRedToRed, g_sndRedToRed + 8);
        for (int h : handles) EXPECT_GE(h, 0);
        std::sort(handles.begin(), handles.end());
        EXPECT_EQ(std::adjacent_find(handles.begin(), handles.end()), handles.end()) << "each its own slot";
        EXPECT_EQ(handles.size(), 57u);
        // The explosions: the sound and six copies, the last in the table's last slot.
        EXPECT_EQ(g_sndBumperExplodeLast, 6);
        for (int i = 0; i <= g_sndBumperExplodeLast; ++i) EXPECT_EQ(g_sndBumperExplode[i], 57 + i) << i;
        for (const SoundSlot& slot : g_soundSlots) EXPECT_TRUE(slot.inUse);
        LeaveByPause();
        ASSERT_EQ(g_worldLoaded, 0);
    }
}

TEST_F(Mission2, TheFlyByRunsAHundredSecondsAndHandsOverToAndromeda) {
    StartMission(2);
    ASSERT_EQ(g_worldLoaded, 1);
    Run(2);
    EXPECT_TRUE(Playing(g_introVoiceSound));
    EXPECT_TRUE(Playing(g_musicPlaylist[2]));
    // The script runs during the fly-by: the guide already points at the square.
    ExpectAt(Guide(), 400, 400, 2000, 0, "the first square box");
    const int frames = RunIntro();
    EXPECT_NEAR(frames * 50.0, 100000.0, 150.0);
    EXPECT_EQ(g_introRunning, 0);
    EXPECT_EQ(g_musicTrackIndex, 1);
    EXPECT_TRUE(Playing(g_musicPlaylist[1]));
    ExpectAt(g_introEye, -10400, 4000, 18013.33, 2.0, "the camera ends at the craft's start");
    // Nothing was played during the fly-by; the craft takes the ball afterwards.
    for (int m = 0; m < MESSAGES; ++m) EXPECT_EQ(g_voicePlayed[m], 0) << m;
    EXPECT_LE(Engage(), 300);
}

TEST_F(Mission2, TheSquareRunsAgainstTheClock) {
    StartPlaying();
    Step(2);
    EXPECT_EQ(g_countdownClock.active, 0);
    EXPECT_EQ(g_voiceRequested[TIMER_INIT], 0);

    // One blue ball starts the clock at 40 of 80 seconds: the face shows half.
    ConvertBalls(0, 1);
    Step(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    EXPECT_EQ(g_countdownClock.base, 0.0f);
    EXPECT_EQ(g_countdownClock.total, 80.0f);
    const float tick = 0.03f;  // (4 x 0.5 + 1) x 0.05 x 0.2 at the default skill
    EXPECT_NEAR(g_countdownClock.remaining, 40.0f - tick, 1e-4);
    EXPECT_EQ(g_voiceRequested[TIMER_INIT], 1);
    EXPECT_EQ(g_voiceRequested[FIRST_BOX], 0);

    // Each frame in which a square box is newly finished adds 30 seconds, once.
    float before = g_countdownClock.remaining;
    Finish(OBJECTIVE_BOX, 0);
    Step(1);
    EXPECT_NEAR(g_countdownClock.remaining, before + 30.0f - tick, 1e-3);
    EXPECT_EQ(g_voiceRequested[FIRST_BOX], 1);
    before = g_countdownClock.remaining;
    Finish(OBJECTIVE_BOX, 1);
    Finish(OBJECTIVE_BOX, 2);
    Step(1);
    EXPECT_NEAR(g_countdownClock.remaining, before + 30.0f - tick, 1e-3);
    EXPECT_EQ(g_voiceRequested[FIRST_OBJECTIVE], 0);
    Step(30);  // the guards of the finished boxes blow up, the fourth's stays
    for (int k = 0; k < 3; ++k) EXPECT_NE(g_interceptors[k]->lifeState, OBJECT_ACTIVE) << k;
    EXPECT_EQ(g_interceptors[3]->lifeState, OBJECT_ACTIVE);

    // The clock runs out: the four boxes and their four guards start again, the ball is back at the
    // origin, "Time expired" is asked for and the square waits for its next hit.
    // (The clock's last running frame, at zero, asks for "Time is critical" first.)
    ExpireClock();
    Note();
    EXPECT_EQ(g_countdownClock.active, 0);
    EXPECT_EQ(g_voiceRequested[TIME_EXPIRED], 1);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(g_ballBoxes[b]->convertedCount, 0) << b;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(g_interceptors[k]->lifeState, OBJECT_ACTIVE) << k;
    ExpectAt(g_cueBall->position, 0, 0, 0, 0, "the ball at the origin");
    ExpectAt(Guide(), 400, 400, 2000, 0, "the guide on the square again");
    Step(20);
    EXPECT_EQ(g_countdownClock.active, 0);

    // The next hit starts it afresh; the fourth finished box stops it.
    ConvertBalls(3, 1);
    Step(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    EXPECT_NEAR(g_countdownClock.remaining, 40.0f - tick, 1e-4);
    FinishSquare();
    Step(1);
    EXPECT_EQ(g_countdownClock.active, 0);
    EXPECT_EQ(g_voiceRequested[FIRST_OBJECTIVE], 1);
    ExpectAt(Guide(), 0, 0, 4400, 0, "on to the box chain");
    Step(60);
    EXPECT_EQ(order_, (std::vector<int>{TIMER_INIT, FIRST_BOX, TIME_CRITICAL, TIME_EXPIRED, FIRST_OBJECTIVE}));
}

TEST_F(Mission2, TheCubeTakesTheClockOnlyWhenItIsIdle) {
    StartPlaying();

    // The square's clock runs: a hit on the cube does not start the cube's, and the guide stays
    // with the square.
    ConvertBalls(0, 1);
    Step(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    ConvertBalls(15, 1);
    Step(1);
    EXPECT_EQ(g_countdownClock.total, 80.0f);
    EXPECT_LT(Guide()[2], 2001.0) << "still the square";

    // The square finished stops the square's clock, and in the same frame the cube, already hit,
    // starts it at 200 of 300 seconds. While it runs the guide stays on the cube, with the box
    // chain still to do, and "One objective" waits.
    FinishSquare();
    Step(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    EXPECT_EQ(g_countdownClock.total, 300.0f);
    const float tick = 0.03f;
    EXPECT_NEAR(g_countdownClock.remaining, 200.0f - tick, 1e-3);
    ExpectGuideAt(Nearest(kCube), "the nearest open cube item");
    EXPECT_EQ(g_voiceRequested[ONE_OBJECTIVE], 0);

    // Progress in the cube: 30 seconds a frame that finishes something; the thief of a finished
    // cluster blows up.
    const float before = g_countdownClock.remaining;
    Finish(OBJECTIVE_BOX, 15);
    ExplodeAll(OBJECTIVE_LATTICE, 6);
    Step(1);
    EXPECT_NEAR(g_countdownClock.remaining, before + 30.0f - tick, 1e-3);
    Step(30);
    EXPECT_NE(g_retrievers[6]->lifeState, OBJECT_ACTIVE);
    // (The guard of the finished box goes too, once the ball and the craft are near enough for it
    // to move; here it is as it ends.)
    g_interceptors[16]->lifeState = OBJECT_GONE;
    g_retrievers[4]->position[0] += 3000.0;  // a thief away from home

    // Expiry puts the whole cube back: its boxes, clusters, guards and thieves.
    ExpireClock();
    EXPECT_EQ(g_countdownClock.active, 0);
    EXPECT_EQ(g_voiceRequested[TIME_EXPIRED], 1);
    for (int b = 15; b < 19; ++b) EXPECT_EQ(g_ballBoxes[b]->convertedCount, 0) << b;
    for (int l = 6; l < 8; ++l) EXPECT_EQ(g_bumperLattices[l]->explodedCount, 0) << l;
    for (int k = 16; k < 20; ++k) EXPECT_EQ(g_interceptors[k]->lifeState, OBJECT_ACTIVE) << k;
    for (int r = 4; r < 8; ++r) {
        EXPECT_EQ(g_retrievers[r]->lifeState, OBJECT_ACTIVE) << r;
        EXPECT_LT(Distance(g_retrievers[r]->position, g_retrievers[r]->savedParams.position), 50.0) << r;
    }
    // The square stays finished; the guide goes back to the box chain and the cube waits.
    for (int b = 0; b < 4; ++b) EXPECT_EQ(g_ballBoxes[b]->convertedCount, 128) << b;
    ExpectAt(Guide(), 0, 0, 4400, 0, "the box chain");
    Step(2);
    EXPECT_EQ(g_countdownClock.active, 0);
}

TEST_F(Mission2, TimeIsCriticalOnlyWhileTheClockRuns) {
    // An earlier world's clock ran out: stopped, below zero, its scale kept.
    g_countdownClock.Start(40.0f, 0.0f, 80.0f);
    g_countdownClock.remaining = -0.02f;
    g_countdownClock.active = 0;
    ChoosePlayer(1);
    StartMission(2);
    ASSERT_EQ(g_worldLoaded, 1);
    Step(5);  // the fly-by, whose script runs too
    ASSERT_LE(SkipIntro(), 60);
    ASSERT_LE(Engage(), 200);
    Step(20);
    EXPECT_EQ(g_voiceRequested[TIME_CRITICAL], 0);
    EXPECT_EQ(g_voicePlayed[TIME_CRITICAL], 0);

    // This mission's clock runs low: below a tenth of its scale the warning comes, once.
    ConvertBalls(0, 1);
    Step(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    g_countdownClock.remaining = 8.01f;  // above a tenth as this frame's script reads it; 7.98 after
    Step(1);
    EXPECT_EQ(g_voiceRequested[TIME_CRITICAL], 0);
    Step(1);
    EXPECT_EQ(g_voiceRequested[TIME_CRITICAL], 1);
    Step(40);
    EXPECT_EQ(g_voicePlayed[TIME_CRITICAL], 1);
}

TEST_F(Mission2, TheGuideLeadsAlongTheChainStageByStage) {
    StartPlaying();
    // The square: of four boxes at one distance the first in the list leads; finished ones drop out.
    Step(1);
    ExpectAt(Guide(), 400, 400, 2000, 0, "box 0");
    Finish(OBJECTIVE_BOX, 0);
    Step(1);
    ExpectAt(Guide(), -400, 400, 2000, 0, "box 1");
    FinishSquare();
    Step(1);
    ExpectAt(Guide(), 0, 0, 4400, 0, "the box chain's first box");
    // The nearest open chain box, wherever the ball is.
    const double* box9 = g_ballBoxes[9]->position;
    Carry(box9);
    Finish(OBJECTIVE_BOX, 9);
    Step(1);
    const double d8 = Distance(g_ballBoxes[8]->position, box9), d10 = Distance(g_ballBoxes[10]->position, box9);
    ExpectGuideAt(g_ballBoxes[d8 < d10 ? 8 : 10]->position, "a neighbour of box 9");
    FinishBoxChain();
    Step(1);
    EXPECT_EQ(g_voiceRequested[REMEMBER_TO], 1);

    // The junction, then the bumper chain.
    ExpectGuideAt(Nearest(kJunction), "the nearest junction cluster");
    Finish(kJunction[1].kind, kJunction[1].index);
    Finish(kJunction[3].kind, kJunction[3].index);
    Step(1);
    ExpectGuideAt(Nearest(kJunction), "the nearest junction cluster left");
    EXPECT_EQ(g_voiceRequested[SECOND_TDS], 0);
    FinishAll(kJunction);
    Step(1);
    EXPECT_EQ(g_voiceRequested[SECOND_TDS], 1);
    ExpectGuideAt(Nearest(kBumperChain), "the nearest bumper-chain item");
    Carry(g_ballBoxes[14]->position);
    Step(1);
    ExpectGuideAt(g_ballBoxes[14]->position, "box 14 under the ball");
    FinishAll(kBumperChain);
    Step(1);

    // The cube, idle: "One objective"; then the pickups.
    EXPECT_EQ(g_voiceRequested[ONE_OBJECTIVE], 1);
    ExpectGuideAt(Nearest(kCube), "the cube item nearest the ball");
    FinishAll(kCube);
    Step(1);
    EXPECT_EQ(g_countdownClock.active, 0);  // finished from idle: the cube's clock never ran
    const double* pickup = g_sparePickups[0]->position;
    const double* other = g_sparePickups[2]->position;
    ExpectGuideAt(Distance(pickup, g_cueBall->position) < Distance(other, g_cueBall->position) ? pickup : other,
                  "the nearest pickup");

    // Far from every objective the guide keeps its last target.
    const double away[3] = {0, 40000, 0};
    const double last[3] = {Guide()[0], Guide()[1], Guide()[2]};
    PutCueBall(away);
    Step(2);
    ExpectAt(Guide(), last[0], last[1], last[2], 0, "unchanged");
    EXPECT_EQ(g_worldComplete, 0);
    Step(60);
    // The first box finished from idle started the square's clock; the fourth stopped it.
    EXPECT_EQ(order_,
              (std::vector<int>{TIMER_INIT, FIRST_BOX, FIRST_OBJECTIVE, REMEMBER_TO, SECOND_TDS, ONE_OBJECTIVE}));
}

TEST_F(Mission2, ThePickupsUnlockWithTheirClusters) {
    StartPlaying(1);
    g_playerRoster.activeBalls = 3;
    // Locked: on pickup 0 the ball finds nothing, with only one of its two lattices gone.
    ExplodeAll(OBJECTIVE_LATTICE, 0);
    EXPECT_GT(CollectPickup(0, 40), 40);
    EXPECT_EQ(g_sparePickups[0]->lock, PICKUP_LOCKED);
    EXPECT_EQ(g_playerRoster.activeBalls, 3);
    // Both lattices: it appears and is collected; pickup 1 waits for its pyramids.
    ExplodeAll(OBJECTIVE_LATTICE, 1);
    EXPECT_LE(CollectPickup(0), 60);
    EXPECT_EQ(g_playerRoster.activeBalls, 4);
    EXPECT_GT(CollectPickup(1, 40), 40);
    EXPECT_EQ(g_sparePickups[1]->lock, PICKUP_LOCKED);
    ExplodeAll(OBJECTIVE_PYRAMID, 0);
    ExplodeAll(OBJECTIVE_PYRAMID, 1);
    EXPECT_LE(CollectPickup(1), 60);
    // The cube's: one on its pyramids, one on its lattices.
    ExplodeAll(OBJECTIVE_LATTICE, 6);
    ExplodeAll(OBJECTIVE_LATTICE, 7);
    EXPECT_GT(CollectPickup(2, 40), 40);
    EXPECT_LE(CollectPickup(3), 60);
    ExplodeAll(OBJECTIVE_PYRAMID, 8);
    ExplodeAll(OBJECTIVE_PYRAMID, 9);
    EXPECT_LE(CollectPickup(2), 60);
    EXPECT_EQ(g_playerRoster.activeBalls, 7);

    // All four collected with the chain still to do: no completion, the guide on the nearest open
    // chain box.
    FinishSquare();
    for (int b = 4; b < 13; ++b) Finish(OBJECTIVE_BOX, b);
    FinishAll(kBumperChain);
    FinishAll(kCube);
    Step(2);
    EXPECT_EQ(g_worldComplete, 0);
    ExpectGuideAt(g_ballBoxes[13]->position, "box 13, the one left");
    Finish(OBJECTIVE_BOX, 13);
    Step(1);
    EXPECT_EQ(g_worldComplete, 1);
}

TEST_F(Mission2, AThiefTowsTheBallToTheDumpsterWhichSwallowsIt) {
    StartPlaying(1);
    g_playerRoster.activeBalls = 3;
    // The first beacon passed: the ball will come back there.
    Carry(g_checkpoints[0]->position);
    Step(1);
    ASSERT_EQ(g_checkpoints[0]->active, 1);
    // Three of the junction's clusters gone: their thieves go with them, the last speeds up.
    ExplodeAll(OBJECTIVE_LATTICE, 0);
    ExplodeAll(OBJECTIVE_PYRAMID, 0);
    ExplodeAll(OBJECTIVE_PYRAMID, 1);
    Step(30);
    for (int r : {0, 2, 3}) EXPECT_NE(g_retrievers[r]->lifeState, OBJECT_ACTIVE) << r;
    Retriever* thief = g_retrievers[1];
    EXPECT_EQ(thief->lifeState, OBJECT_ACTIVE);
    EXPECT_GT(thief->speedFactor, 0.3f);

    // The ball left by the last lattice: the thief catches it and tows it off.
    const double* lattice = g_bumperLattices[1]->position;
    const double byLattice[3] = {lattice[0], lattice[1] + 150, lattice[2]};
    Carry(byLattice);
    const int caught = RunUntil([] { return g_cueBall->towState == CUEBALL_TOWED; }, 400);
    ASSERT_LE(caught, 400);
    Note();
    EXPECT_EQ(g_cueBall->holder, thief);
    Step(1);
    EXPECT_EQ(g_voiceRequested[RECAPTURE], 1);
    EXPECT_EQ(g_voiceRequested[IF_YOU_CANT], 0);
    const double* D = g_dumpsters[0]->position;
    const double start = Distance(g_cueBall->anchor, D);
    Step(300);
    EXPECT_LT(Distance(g_cueBall->anchor, D), start - 1500.0) << "towed toward the dumpster";
    EXPECT_EQ(g_voiceRequested[IF_YOU_CANT], 1);  // the anchor is more than 1600 from the ball

    // The dumpster swallows it and lets the thief go; a second later the ball is back at the
    // beacon, a spare ball spent.
    const int towed = RunUntil([] { return g_cueBall->towState == CUEBALL_DUMPED; }, 1500);
    ASSERT_LE(towed, 1500);
    EXPECT_EQ(g_dumpsters[0]->armed, 0);
    EXPECT_EQ(thief->hunting, 1);
    Step(1);
    EXPECT_EQ(g_voiceRequested[UNMADE], 1);
    ASSERT_LE(RunUntil([] { return g_cueBall->towState == CUEBALL_FREE; }, 40), 40);
    const double* beacon = g_checkpoints[0]->position;
    ExpectAt(g_cueBall->position, beacon[0], beacon[1], beacon[2], 0, "back at the beacon");
    EXPECT_EQ(g_playerRoster.activeBalls, 2);
    Step(60);
    EXPECT_EQ(order_, (std::vector<int>{RECAPTURE, IF_YOU_CANT, UNMADE}));
}

TEST_F(Mission2, ABallCaughtUpWithItsThiefIsTakenBack) {
    StartPlaying(1);
    ExplodeAll(OBJECTIVE_PYRAMID, 0);
    ExplodeAll(OBJECTIVE_PYRAMID, 1);
    const double* lattice = g_bumperLattices[1]->position;
    const double byLattice[3] = {lattice[0], lattice[1] + 150, lattice[2]};
    Carry(byLattice);
    ASSERT_LE(RunUntil([] { return g_cueBall->towState == CUEBALL_TOWED; }, 400), 400);
    Step(30);  // the ball's grip has faded
    EXPECT_EQ(g_voiceRequested[REACQUIRED], 0);
    // The craft brings the ball up to the towed anchor: it frees itself.
    for (int i = 0; i < 3; ++i) g_cueBall->position[i] = g_cueBall->anchor[i];
    Step(1);
    EXPECT_EQ(g_cueBall->towState, CUEBALL_FREE);
    EXPECT_EQ(g_voiceRequested[REACQUIRED], 1);
}

TEST_F(Mission2, CompletionRaisesTheProgressToTwoWithoutLoweringIt) {
    struct Case {
        int progress, after;
        bool prompt;  // unsaved progress: the save prompt follows
    } cases[] = {{1, 2, true}, {3, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        StartPlaying(c.progress);
        FinishSquare();
        FinishBoxChain();
        FinishAll(kJunction);
        FinishAll(kBumperChain);
        FinishAll(kCube);
        Step(1);
        EXPECT_EQ(g_worldComplete, 0) << "the pickups are still to take";
        for (int k = 0; k < 4; ++k) EXPECT_LE(CollectPickup(k), 60) << k;
        Step(1);
        EXPECT_EQ(g_worldComplete, 1);
        EXPECT_EQ(g_voiceRequested[COMPLETE], 1);
        EXPECT_EQ(g_playerRoster.activeMission, c.after);
        EXPECT_LT(g_cueBall->haloLevel, 0.05f);  // no guide shows
        ExpectEnd(c.after, -1, c.prompt);
    }
}

TEST_F(Mission2, PlayedThroughFromItsBriefingToTheSavePrompt) {
    ASSERT_NO_FATAL_FAILURE(StartPlayingMission(2, 1, 3, true));
    Step(10);

    // The square, against its clock.
    ConvertBalls(0, 1);
    Step(2);
    EXPECT_EQ(g_countdownClock.active, 1);
    for (const Item& it : kSquare) {
        Finish(it.kind, it.index);
        Step(5);
    }
    EXPECT_EQ(g_countdownClock.active, 0);
    // The box chain and its beacon.
    Carry(g_checkpoints[0]->position);
    Step(1);
    EXPECT_EQ(g_checkpoints[0]->active, 1);
    FinishBoxChain();
    Step(40);
    // The junction and its pickups.
    FinishAll(kJunction);
    Step(40);
    EXPECT_LE(CollectPickup(0), 60);
    EXPECT_LE(CollectPickup(1), 60);
    // The bumper chain and the second beacon.
    FinishAll(kBumperChain);
    Carry(g_checkpoints[1]->position);
    Step(1);
    EXPECT_EQ(g_checkpoints[1]->active, 1);
    EXPECT_EQ(g_checkpoints[0]->active, 0);
    Step(40);  // "One objective"
    // The cube against its clock, then its pickups.
    ConvertBalls(16, 1);
    Step(1);
    EXPECT_EQ(g_countdownClock.active, 1);
    EXPECT_EQ(g_countdownClock.total, 300.0f);
    FinishAll(kCube);
    Step(2);
    EXPECT_EQ(g_countdownClock.active, 0);
    EXPECT_LE(CollectPickup(2), 60);
    EXPECT_LE(CollectPickup(3), 60);
    Step(1);
    EXPECT_EQ(g_worldComplete, 1);
    Step(40);
    const std::vector<int> expected = {TIMER_INIT,   FIRST_BOX, FIRST_OBJECTIVE, REMEMBER_TO, SECOND_TDS,
                                       ONE_OBJECTIVE, COMPLETE};
    std::vector<int> seen;
    for (int m : order_)
        if (std::find(expected.begin(), expected.end(), m) != expected.end()) seen.push_back(m);
    EXPECT_EQ(seen, expected);
    for (double v : g_playerCraft->position) EXPECT_TRUE(std::isfinite(v));
    RunToEnd();
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_playerRoster.activeMission, 2);
    EXPECT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
}

TEST_F(Mission2, LeavingDuringTheCubesClockStopsIt) {
    StartPlaying();
    ConvertBalls(17, 1);
    Step(1);
    ASSERT_EQ(g_countdownClock.active, 1);
    EXPECT_EQ(g_countdownClock.total, 300.0f);
    ExpectLeavingStopsTheClock(2);
}

TEST_F(Mission2, ASetUpStoppedByAMissingTextureGoesBackToThePage) {
    g_displaySettings.backgroundResolution = 3;
    for (const char* missing : {"BackGrounds/VeryHigh/WORLDSIX0.bmp", "RETRIEVERTOP0.bmp"})
        ExpectStoppedSetUp(2, missing);
    // Loaded again, it is whole: its lists start afresh.
    StartMission(2);
    ASSERT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(Filled(g_ballBoxes), 19);
    EXPECT_EQ(g_retrieverCount, 8);
    const InterceptorParams& guard = g_interceptors[19]->savedParams;
    EXPECT_EQ(guard.destroy.counters[0], &g_ballBoxes[18]->convertedCount);
    ExpectAt(guard.guardPoints[7], g_bumperLattices[7]->position[0], g_bumperLattices[7]->position[1],
             g_bumperLattices[7]->position[2], 0, "the cube's last entry");
    ASSERT_LE(SkipIntro(), 60);
    Run(5);
}

}  // namespace
