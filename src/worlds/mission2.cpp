// Mission 2, "The Chain": one long chain of objectives through space. A square of four boxes near
// the origin (against the clock), a curved chain of ten boxes ending at a checkpoint beacon, a
// junction of two lattices and two pyramids, a second curved chain of bumper clusters with one box
// ending at a second beacon, and a cube of four boxes, two lattices and two pyramids (against the
// clock again). The junction and the cube each unlock two spare-ball pickups; the mission is done
// when every item is finished and all four pickups are collected. Twenty interceptors, eight
// retrievers and a dumpster stand in the way; thirteen messages lead the player through.
#include <cmath>
#include <numbers>

#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/checkpoint_beacon.h"
#include "objects/craft_vector.h"
#include "objects/cue_ball.h"
#include "objects/dumpster.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/retriever.h"
#include "objects/spare_pickup.h"
#include "worlds/countdown_clock.h"
#include "worlds/mission_frame.h"
#include "worlds/objective_group.h"
#include "worlds/voice_queue.h"
#include "worlds/world.h"
#include "worlds/world_build.h"
#include "worlds/world_modules.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;

constexpr int kEntrySlots = 37;  // the objective items
constexpr int kPickupSlots = 4;
constexpr int kBoxThreshold = 128;
constexpr int kLatticeThreshold = 125;
constexpr int kPyramidThreshold = 120;

const char* const kMessages[] = {
    "voices/Mission2/Msg0TimerInit_11_8.voc",       "voices/Mission2/Msg1FirstBox_11_8.voc",
    "voices/Mission2/Msg2TimeCritical_11_8.voc",    "voices/Mission2/Msg3FirstObjective_11_8.voc",
    "voices/Mission2/Msg4RememberTo_11_8.voc",      "voices/Mission2/Msg5Recapture_11_8.voc",
    "voices/Mission2/Msg6IfYouCant_11_8.voc",       "voices/Mission2/Msg7CueBallReaq_11_8.voc",
    "voices/Mission2/Msg8CueBallUnmade_11_8.voc",   "voices/Mission2/Msg9SecondTDS_11_8.voc",
    "voices/Mission2/Msg10OneObjective_11_8.voc",   "voices/campaign1/MissionComplete_11_8.voc",
    "voices/Mission2/Msg12TimeExpired_11_8.voc",
};
enum Message {
    MSG_TIMER_INIT, MSG_FIRST_BOX, MSG_TIME_CRITICAL, MSG_FIRST_OBJECTIVE, MSG_REMEMBER_TO, MSG_RECAPTURE,
    MSG_IF_YOU_CANT, MSG_CUE_BALL_REACQUIRED, MSG_CUE_BALL_UNMADE, MSG_SECOND_TDS, MSG_ONE_OBJECTIVE, MSG_COMPLETE,
    MSG_TIME_EXPIRED,
};

WorldObjectCounts n;

// A run of the objective list that makes up one stage.
struct Stage {
    int first;
    int members;
};

// The objective list: the guards' and thieves' guard, rest and hunt points point into its
// positions, their trigger lists and the junction's pickups into its counters.
MissionObjectives<kEntrySlots> objectives;
Stage square, boxChain, junction, bumperChain, cube;
// The four pickups: their states and where they wait.
MissionPickups<kPickupSlots> pickups;
// The cube pickups unlock on the cube's pyramids and on its lattices, which stand apart in the
// objective list: their counters side by side.
int* cubeUnlock[4];
int cubeUnlockCount;
ObjectiveGroup squareGroup, cubeGroup;

void ResetState() {
    objectives.Reset();
    square = boxChain = junction = bumperChain = cube = Stage{};
    pickups.Reset();
    for (int*& c : cubeUnlock) c = nullptr;
    cubeUnlockCount = 0;
    squareGroup = cubeGroup = ObjectiveGroup{};
}

const MissionConstants kMission = {
    "WORLDSIX",
    "voices/Mission2/Mission2Briefing11_8.voc",
    90,
    1,
    2,
    28000.0,
    {0.0, 0.0, 0.0},
    {20800.0 * std::cos(120.0 * kDegree), 4000.0, 20800.0 * std::sin(120.0 * kDegree)},
    {0.0, 0.0, -160.0},
    kMessages,
    sizeof kMessages / sizeof kMessages[0],
    MSG_COMPLETE,
    2,
    1,
    &n,
    ResetState,
};

using vec::Copy;
using vec::Offset;

// An item joins the objective list (and the stage that is being built).
void AddEntry(Stage& stage, const double at[3], int* counter, int threshold) {
    if (objectives.Add(at, counter, threshold) >= 0) ++stage.members;
}

void BeginStage(Stage& stage) {
    stage.first = objectives.count;
    stage.members = 0;
}

BallBox* AddBox(Stage& stage, const double at[3], float hue, int conversionLimit) {
    BallBox* box = World_AddBox(n.ballBoxes, at, 2.0f, hue, conversionLimit, 96);
    AddEntry(stage, at, &box->convertedCount, kBoxThreshold);
    return box;
}

void AddLattice(Stage& stage, const double at[3], int fragments, int chain, float bounciness) {
    BumperLattice* l = World_AddLattice(n.lattices, at, fragments, 0, chain, 75, bounciness);
    AddEntry(stage, at, &l->explodedCount, kLatticeThreshold);
}

void AddPyramid(Stage& stage, const double at[3], int fragments, int chain, float bounciness) {
    BumperPyramid* p = World_AddPyramid(n.pyramids, at, fragments, 0, chain, 72, bounciness);
    AddEntry(stage, at, &p->explodedCount, kPyramidThreshold);
}

// A locked pickup that opens when `unlockCount` counters from `unlock` on reach `threshold`.
void AddPickup(const double at[3], int** unlock, int unlockCount, int threshold) {
    SparePickup* p = World_AddPickup(n.pickups, at, TriggerList{1, unlock, unlockCount, threshold});
    pickups.Add(p, at);
}

// The sum of a stage's thresholds: every item finished.
int StageTotal(const Stage& s) {
    int t = 0;
    for (int i = s.first; i < s.first + s.members; ++i) t += objectives.fullCounts[i];
    return t;
}

TriggerList StageList(const Stage& s) {
    return TriggerList{1, &objectives.counters[s.first], s.members, StageTotal(s)};
}
// The list of one item alone.
TriggerList ItemList(int entry) { return TriggerList{1, &objectives.counters[entry], 1, objectives.fullCounts[entry]}; }

// A guard of a whole stage: it fires harder as the stage fills and goes when it is done.
void AddStageGuard(const double at[3], const Stage& s) {
    InterceptorParams p = World_GuardParams(at, &objectives.positions[s.first], s.members, 4.0f);
    p.fireRamp = StageList(s);
    p.rampMinimum = 0.0f;
    p.rampMaximum = 1.0f;
    p.destroy = StageList(s);
    p.intensity = 0.3f;
    World_AddInterceptor(n.interceptors, p);
}

// A guard over one box of a timed stage: it guards the stage, fires harder as the stage fills and
// goes with its box.
void AddBoxGuard(const Stage& s, int entry, float wander) {
    double at[3];
    Offset(at, objectives.positions[entry], 0.0, 200.0, 0.0);
    InterceptorParams p = World_GuardParams(at, &objectives.positions[s.first], s.members, wander);
    p.fireRamp = StageList(s);
    p.rampMinimum = 0.0f;
    p.rampMaximum = 1.0f;
    p.destroy = ItemList(entry);
    p.intensity = 1.0f;
    World_AddInterceptor(n.interceptors, p);
}

// A thief of a stage, above one of its items: it rests at the item, hunts the ball near any item
// of the stage, carries it to the dumpster, speeds up as the stage fills and goes with its item.
void AddThief(const Stage& s, int entry, double above, float hue) {
    double at[3];
    Offset(at, objectives.positions[entry], 0.0, above, 0.0);
    RetrieverParams p = World_RetrieverParams(at, g_dumpsters[0], &objectives.positions[entry], 1,
                                              &objectives.positions[s.first], s.members, hue, 2.0f);
    p.speedRamp = StageList(s);
    p.rampMinimum = 0.0f;
    p.rampMaximum = 1.0f;
    p.destroy = ItemList(entry);
    World_AddRetriever(p);
}

// The square: four boxes around (0, 0, 2000), each with a guard above it.
void BuildSquare() {
    static const double kCorners[4][2] = {{400, 400}, {-400, 400}, {400, -400}, {-400, -400}};
    static const float kHues[4] = {2.0f, 3.0f, 4.0f, 0.0f};
    BeginStage(square);
    for (int k = 0; k < 4; ++k) {
        const double at[3] = {kCorners[k][0], kCorners[k][1], 2000.0};
        AddBox(square, at, kHues[k], 0);
    }
    for (int k = 0; k < 4; ++k) AddBoxGuard(square, square.first + k, 2.0f);
}

// The four guards of a chain, above, below and beside its first item.
void AddChainGuards(const Stage& s, const double (&offsets)[4][3]) {
    const double* first = objectives.positions[s.first];
    for (const auto& o : offsets) {
        double at[3];
        Offset(at, first, o[0], o[1], o[2]);
        AddStageGuard(at, s);
    }
}
constexpr double kAroundBox4[4][3] = {{0, 800, 0}, {0, -800, 0}, {800, 0, 0}, {-800, 0, 0}};
constexpr double kAroundPyramid2[4][3] = {{0, 800, 0}, {0, -800, 0}, {0, 0, 800}, {0, 0, -800}};

// The box chain: ten boxes on a quarter turn of a curve rising from (0, 0, 4400), and a beacon at
// its end.
void BuildBoxChain() {
    const double R = 16000.0 / 3.0;
    const double K[3] = {-16000.0 / 3.0, 16000.0 / 3.0, 4400.0};
    BeginStage(boxChain);
    float hue = 0.0f;
    for (double u = 0.0; u <= 1.67079635; u += 0.157079635) {
        const double at[3] = {K[0] + R * 0.5 * (std::cos(1.75 * u) + 1.0), K[1] - R * std::cos(u),
                              K[2] + R * std::sin(u)};
        if (u <= 1.4922565325) {
            AddBox(boxChain, at, hue, 4);
            hue += 0.6f;
            if (hue >= 6.0f) hue -= 6.0f;
        } else {
            World_AddCheckpoint(n.checkpoints, at);
        }
    }
    AddChainGuards(boxChain, kAroundBox4);
}

// The junction two chain steps beyond the first beacon: two lattices and two pyramids, the two
// pickups they unlock and their four thieves.
void BuildJunction(double S[3]) {
    const double* beacon = g_checkpoints[0]->position;
    const double* last = objectives.positions[boxChain.first + boxChain.members - 1];
    const double* beforeLast = objectives.positions[boxChain.first + boxChain.members - 2];
    for (int i = 0; i < 3; ++i) S[i] = beacon[i] + 2.0 * (last[i] - beforeLast[i]);

    BeginStage(junction);
    double at[3];
    Offset(at, S, 800, 0, 0);
    AddLattice(junction, at, 6, 0, 1.0f);
    Offset(at, S, -800, 0, 0);
    AddLattice(junction, at, 6, 0, 1.0f);
    Offset(at, S, 0, 0, 800);
    AddPyramid(junction, at, 6, 0, 1.0f);
    Offset(at, S, 0, 0, -800);
    AddPyramid(junction, at, 6, 0, 1.0f);

    Offset(at, S, 0, 400, 0);
    AddPickup(at, &objectives.counters[junction.first], 2, 2 * kLatticeThreshold);
    Offset(at, S, 0, -400, 0);
    AddPickup(at, &objectives.counters[junction.first + 2], 2, 2 * kPyramidThreshold);

    static const float kHues[4] = {0.0f, 1.0f, 2.0f, 4.0f};
    for (int k = 0; k < 4; ++k) AddThief(junction, junction.first + k, 400.0, kHues[k]);
}

// The bumper chain: a curve of pyramids and lattices with one box, winding on from the junction
// and ending at the second beacon.
void BuildBumperChain(const double S[3]) {
    const double* beacon = g_checkpoints[0]->position;
    const double third = 8000.0 / 3.0;
    const double O[3] = {2.0 * S[0] - beacon[0] - third, 2.0 * S[1] - beacon[1], 2.0 * S[2] - beacon[2]};
    BeginStage(bumperChain);
    int k = 0;
    bool pyramidsTurn = true;
    auto place = [&](double t) {
        const double w = std::sqrt(kPi * t);
        const double at[3] = {O[0] + third * std::cos(w), O[1] + 0.5 * (third * std::sin(w) - (4800.0 / kPi) * t),
                              O[2] - (16000.0 / 3.0) * (0.5 - 0.5 * std::cos(t * t / kPi))};
        if (k == 7) {
            AddBox(bumperChain, at, 0.0f, 4);
            pyramidsTurn = true;  // the box took a lattice's turn
        } else if (t > 2.984513065) {
            World_AddCheckpoint(n.checkpoints, at);
        } else if (pyramidsTurn) {
            AddPyramid(bumperChain, at, 24, 14, 0.01f);
            pyramidsTurn = false;
        } else {
            AddLattice(bumperChain, at, 24, 14, 0.01f);
            pyramidsTurn = true;
        }
        ++k;
    };
    for (double t = 0.01; t <= 0.21415927; t += kPi / 30.0) place(t);
    for (double t = kPi / 10.0; t <= kPi + 0.1; t += kPi / 10.0) place(t);
}

// The cube four times as far beyond the last chain pyramid as the second beacon: boxes, pyramids
// and lattices on its corners, the two pickups they unlock, a guard over each box and a thief over
// each cluster.
void BuildCube(double C[3]) {
    const double* last = objectives.positions[bumperChain.first + bumperChain.members - 1];
    const double* beacon = g_checkpoints[1]->position;
    for (int i = 0; i < 3; ++i) C[i] = last[i] + 4.0 * (beacon[i] - last[i]);

    const int boxFirst = n.ballBoxes, latticeFirst = n.lattices, pyramidFirst = n.pyramids;
    BeginStage(cube);
    double at[3];
    Offset(at, C, 400, 400, 400);
    AddBox(cube, at, 0.5f, 0);
    Offset(at, C, -400, 400, 400);
    AddPyramid(cube, at, 6, 0, 1.0f);
    Offset(at, C, -400, -400, 400);
    AddBox(cube, at, 2.5f, 0);
    Offset(at, C, 400, -400, 400);
    AddPyramid(cube, at, 6, 0, 1.0f);
    Offset(at, C, -400, 400, -400);
    AddBox(cube, at, 4.5f, 0);
    Offset(at, C, 400, 400, -400);
    AddLattice(cube, at, 6, 0, 1.0f);
    Offset(at, C, 400, -400, -400);
    AddBox(cube, at, 5.5f, 0);
    Offset(at, C, -400, -400, -400);
    AddLattice(cube, at, 6, 0, 1.0f);

    const int first = cube.first;
    cubeUnlock[0] = objectives.counters[first + 1];  // the pyramids
    cubeUnlock[1] = objectives.counters[first + 3];
    cubeUnlock[2] = objectives.counters[first + 5];  // the lattices
    cubeUnlock[3] = objectives.counters[first + 7];
    cubeUnlockCount = 4;
    Offset(at, C, 0, 0, 400);
    AddPickup(at, &cubeUnlock[0], 2, 2 * kPyramidThreshold);
    Offset(at, C, 0, 0, -400);
    AddPickup(at, &cubeUnlock[2], 2, 2 * kLatticeThreshold);

    const int interceptorFirst = n.interceptors, retrieverFirst = g_retrieverCount;
    for (int k = 0; k < 4; ++k) AddBoxGuard(cube, first + 2 * k, 4.0f);
    static const float kHues[4] = {4.5f, 1.5f, 0.5f, 5.5f};
    for (int k = 0; k < 4; ++k) AddThief(cube, first + 1 + 2 * k, 300.0, kHues[k]);

    cubeGroup.active = 0;
    cubeGroup.boxFirst = boxFirst;
    cubeGroup.boxEnd = boxFirst + 4;
    cubeGroup.latticeFirst = latticeFirst;
    cubeGroup.latticeEnd = latticeFirst + 2;
    cubeGroup.pyramidFirst = pyramidFirst;
    cubeGroup.pyramidEnd = pyramidFirst + 2;
    cubeGroup.interceptorFirst = interceptorFirst;
    cubeGroup.interceptorEnd = interceptorFirst + 4;
    cubeGroup.retrieverFirst = retrieverFirst;
    cubeGroup.retrieverEnd = retrieverFirst + 4;
    cubeGroup.total = cube.members;
    cubeGroup.clockRemaining = 200.0f;
    cubeGroup.clockBase = 0.0f;
    cubeGroup.clockTotal = 300.0f;
    cubeGroup.bonusSeconds = 30.0f;
}

void FillSquareGroup() {
    squareGroup = ObjectiveGroup{};
    squareGroup.boxFirst = 0;
    squareGroup.boxEnd = 4;
    squareGroup.interceptorFirst = 0;
    squareGroup.interceptorEnd = 4;
    squareGroup.total = square.members;
    squareGroup.clockRemaining = 40.0f;
    squareGroup.clockBase = 0.0f;
    squareGroup.clockTotal = 80.0f;
    squareGroup.bonusSeconds = 30.0f;
}

// The fly-by: from the campaign page's end in to the dumpster, around the square, along the box
// chain to the beacon, over the junction and the dumpster, along the bumper chain to the second
// beacon, around the cube and back out to where the player's craft waits.
void WriteIntroKeys(const double S[3], const double C[3]) {
    static const double kOrigin[3] = {0.0, 0.0, 0.0};
    const double* D = g_dumpsters[0]->position;
    const double* beacon0 = g_checkpoints[0]->position;
    const double* beacon1 = g_checkpoints[1]->position;
    const double d = kDegree;
    IntroKeys keys;
    double eye[3];
    keys.Add(0, g_craftStartPos, kOrigin);

    for (int j = 0; j < 4; ++j) {
        const double A = -45.0 * d * j;
        const double r = 16000.0 - 6400.0 * std::sin(-0.7 * A);
        Offset(eye, D, r * std::cos(A + 180.0 * d), r * std::sin(-1.5 * A), r * std::sin(A + 180.0 * d));
        keys.Add(2000 + 2000 * j, eye, D);
    }

    const double low[3] = {0.0, 0.0, 1200.0}, high[3] = {0.0, 0.0, 2400.0};
    double key4[3];
    Copy(key4, keys.Eye(4));
    for (int m = 1; m <= 8; ++m) {
        Mission_OrbitEye(key4, low, 1.0 - 0.105 * m, 22.5 * d * m, -22.5 * d * m, 0.0, eye);
        keys.Add(8000 + 920 * m, eye, low);
    }
    for (int m = 1; m <= 3; ++m) {
        Mission_OrbitEye(key4, low, 0.16 - 0.02 * m, 22.5 * d * (8 + m), -22.5 * d * (8 + m), 0.0, eye);
        eye[2] += 200.0 * (m - 1);
        keys.Add(15360 + 920 * m, eye, high);
    }
    double base[3];
    Copy(base, keys.Eye(15));
    for (int m = 1; m <= 8; ++m) {
        Mission_OrbitEye(base, low, 1.0, 0.0, -22.5 * d * m, 0.0, eye);
        keys.Add(18120 + 1300 * m, eye, high);
    }
    const double Q[3] = {0.0, 0.0, 2000.0};
    Copy(base, keys.Eye(23));
    for (int m = 1; m <= 8; ++m) {
        Mission_OrbitEye(base, Q, 1.0, -7.5 * d * m, 0.0, -7.5 * d * m, eye);
        keys.Add(28520 + 1300 * m, eye, Q);
    }

    // Along the box chain to the first beacon.
    const double(*chain)[3] = &objectives.positions[boxChain.first];
    for (int j = 0; j <= 8; ++j) keys.Add(40495 + 2601 * j / 9, chain[j], chain[1 + j]);
    keys.Add(43096, chain[9], beacon0);
    Copy(base, keys.Eye(41));
    for (int m = 1; m <= 6; ++m) {
        Mission_OrbitEye(base, beacon0, 1.0 - 0.05 * m, 0.0, -15.0 * d * m, 30.0 * d * m, eye);
        keys.Add(43096 + 500 * m, eye, beacon0);
    }
    Copy(base, keys.Eye(47));
    for (int m = 1; m <= 6; ++m) {
        Mission_OrbitEye(base, beacon0, 0.7 + 0.05 * m, 0.0, -15.0 * d * m, 30.0 * d * m, eye);
        keys.Add(46096 + 500 * m, eye, beacon0);
    }

    // Over the junction, down to the dumpster and back.
    for (int m = 1; m <= 3; ++m) {
        Mission_OrbitEye(beacon0, S, 1.0 - 0.05 * m, 0.0, -15.0 * d * m, 30.0 * d * m, eye);
        keys.Add(49096 + 1000 * m, eye, S);
    }
    double abovePyramid[3];
    Offset(abovePyramid, objectives.positions[junction.first + 2], 0.0, 400.0, 0.0);
    Copy(base, keys.Eye(56));
    for (int m = 1; m <= 9; ++m) {
        Mission_OrbitEye(base, abovePyramid, std::pow(0.8, m), 0.0, -15.0 * d * m, 30.0 * d * m, eye);
        keys.Add(52096 + 888 * m, eye, abovePyramid);
    }
    Copy(base, keys.Eye(65));
    for (int m = 1; m <= 9; ++m) {
        Mission_OrbitEye(base, D, 0.1 * std::pow(0.9, m), 0.0, -15.0 * d * m, 30.0 * d * m, eye);
        keys.Add(61181 + 700 * m, eye, D);
    }
    Copy(base, keys.Eye(74));
    for (int m = 1; m <= 3; ++m) {
        Mission_OrbitEye(base, beacon0, 0.1 * std::pow(0.9, m), 0.0, -15.0 * d * m, -30.0 * d * m, eye);
        keys.Add(67481 + 1000 * m, eye, beacon0);
    }
    for (int m = 1; m <= 12; ++m) {
        Mission_OrbitEye(beacon0, S, 1.0 - 0.03 * m, 0.0, -7.5 * d * m, -30.0 * d * m, eye);
        keys.Add(70481 + 600 * m, eye, S);
    }

    // Along the bumper chain to the second beacon and around the cube.
    const double(*bumpers)[3] = &objectives.positions[bumperChain.first];
    for (int j = 0; j <= 9; ++j) keys.Add(79493 + 211 * j, bumpers[j], bumpers[1 + j]);
    keys.Add(81603, bumpers[10], beacon1);
    Copy(base, keys.Eye(100));
    for (int m = 1; m <= 3; ++m) {
        Mission_OrbitEye(base, beacon1, 0.8 - 0.03 * m, 7.5 * d * m, 0.0, -15.0 * d * m, eye);
        keys.Add(81603 + 600 * m, eye, beacon1);
    }
    Copy(base, keys.Eye(103));
    for (int m = 1; m <= 12; ++m) {
        Mission_OrbitEye(base, C, 0.8 - 0.01 * m, 3.75 * d * m, 0.0, -15.0 * d * m, eye);
        keys.Add(83403 + 387 * m, eye, C);
    }
    double corner[3];
    Offset(corner, C, -400.0, 550.0, 400.0);
    Copy(base, keys.Eye(115));
    for (int m = 1; m <= 12; ++m) {
        Mission_OrbitEye(base, corner, 0.8 - 0.04 * m, 3.75 * d * m, 0.0, -15.0 * d * m, eye);
        keys.Add(88047 + 387 * m, eye, corner);
    }

    // Out to the player's craft.
    const double* start = kMission.craftStart;
    const double* last = keys.Eye(127);
    const double midway[3] = {(last[0] + start[0]) * 0.5, (last[1] + start[1]) * 0.5, (last[2] + start[2]) * 0.5};
    keys.Add((92691 + 100000) / 2, midway, corner);
    keys.Add(100000, start, kOrigin);
    keys.Add(101000, start, kOrigin);
    keys.Finish();
}

// ---- The objective script ----

int Finished(const Stage& s) { return objectives.CountDone(s.first, s.first + s.members); }

// Boxes of the table whose automatic completion has run (or that are all converted).
int PassedBoxes(int first, int end) {
    int p = 0;
    for (int i = first; i < end; ++i) p += WorldObjects_Passed(OBJECTIVE_BOX, i);
    return p;
}

// Slot 0 to the nearest unfinished item of the stage.
void GuideTo(const Stage& s) { objectives.GuideTo(s.first, s.first + s.members, 0); }

void Script(GfxDevice* device) {
    const int squareDone = Finished(square);
    const int boxChainDone = Finished(boxChain);
    const int junctionDone = Finished(junction);
    const int bumperChainDone = Finished(bumperChain);
    const int cubeDone = Finished(cube);
    const int pickupsGone = pickups.Gone();

    // The two timed stages share the one clock: a stage starts it only while it is idle.
    Mission_RunGroup(&squareGroup, squareDone);
    Mission_RunGroup(&cubeGroup, cubeDone);

    const CountdownClock& clock = g_countdownClock;
    if (clock.active) VoiceQueue_Request(MSG_TIMER_INIT);
    if (PassedBoxes(0, 4) > 0) VoiceQueue_Request(MSG_FIRST_BOX);
    // A clock at rest keeps the values of its last run, and every expiry leaves it below zero:
    // only a running clock can be short of time.
    if (clock.active && clock.remaining / (clock.total - clock.base) < 0.1) VoiceQueue_Request(MSG_TIME_CRITICAL);
    if (PassedBoxes(0, 4) == 4) VoiceQueue_Request(MSG_FIRST_OBJECTIVE);
    if (clock.expired) VoiceQueue_Request(MSG_TIME_EXPIRED);
    if (PassedBoxes(4, 14) == 10) VoiceQueue_Request(MSG_REMEMBER_TO);
    const CueBall& ball = *g_cueBall;
    if (ball.towState != CUEBALL_FREE) VoiceQueue_Request(MSG_RECAPTURE);
    if (Geometry_Distance2(ball.position, ball.anchor) > 2560000.0) VoiceQueue_Request(MSG_IF_YOU_CANT);
    if (ball.justReleased) VoiceQueue_Request(MSG_CUE_BALL_REACQUIRED);
    if (ball.towState == CUEBALL_DUMPED) VoiceQueue_Request(MSG_CUE_BALL_UNMADE);
    if (WorldObjects_Passed(OBJECTIVE_PYRAMID, 0) && WorldObjects_Passed(OBJECTIVE_PYRAMID, 1) &&
        WorldObjects_Passed(OBJECTIVE_LATTICE, 0) && WorldObjects_Passed(OBJECTIVE_LATTICE, 1))
        VoiceQueue_Request(MSG_SECOND_TDS);

    // The guide leads through the stages in order; while the cube's clock runs it stays there.
    const bool cubeRuns = cubeGroup.active != 0;
    if (squareDone < square.members && !cubeRuns) {
        GuideTo(square);
    } else if (boxChainDone < boxChain.members && !cubeRuns) {
        GuideTo(boxChain);
    } else if (junctionDone < junction.members && !cubeRuns) {
        GuideTo(junction);
    } else if (bumperChainDone < bumperChain.members && !cubeRuns) {
        GuideTo(bumperChain);
    } else if (cubeDone < cube.members) {
        GuideTo(cube);
        if (!cubeRuns) VoiceQueue_Request(MSG_ONE_OBJECTIVE);
    } else if (pickupsGone < pickups.count) {
        pickups.GuideTo(0);
    } else {
        Mission_DrawCueBallGuided(device, 0, 0, 1000.0);
        Mission_Complete(kMission);
        return;
    }
    Mission_DrawCueBallGuided(device, 0, 0);
}
}  // namespace

void Mission2_SetUp() {
    if (!Mission_SetUp(kMission)) return;
    Mission_SetGuideSlot(0, 1200.0, 2400.0);
    const double dumpster[3] = {-20000.0 / 3.0, 2500.0, 3200.0};
    World_AddDumpster(n.dumpsters, dumpster);
    BuildSquare();
    FillSquareGroup();
    BuildBoxChain();
    double S[3], C[3];
    BuildJunction(S);
    BuildBumperChain(S);
    AddChainGuards(boxChain, kAroundBox4);  // a second set, where the first stands
    AddChainGuards(bumperChain, kAroundPyramid2);
    BuildCube(C);
    WriteIntroKeys(S, C);
}

void Mission2_Update() { Mission_Update(kMission); }
void Mission2_UpdateIntro() { Mission_UpdateIntro(kMission); }
void Mission2_Render(GfxDevice* device) { Mission_Render(device, kMission, Script); }
void Mission2_CleanUp() { Mission_CleanUp(kMission); }
