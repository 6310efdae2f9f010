// Mission 4, "The Dipole": two hubs of objectives at the ends of a three-armed spiral of boxes and
// pyramids. Hub 1 around (0, 0, 2400) runs against the clock; the spiral climbs a tilted axis for
// 21 steps; hub 2, 31,600 units out along the axis, has a timed box at its centre and six clusters
// round it. Each hub unlocks a spare ball. Twenty interceptors and twenty retrievers guard the
// way. The script picks its stage afresh every frame: hub 1, the first spiral items, hub 2, the
// rest of the spiral, the spare balls, completion.
#include <cmath>
#include <initializer_list>

#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/craft_vector.h"
#include "objects/cue_ball.h"
#include "objects/dumpster.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"
#include "objects/spare_pickup.h"
#include "playerdata/settings.h"
#include "worlds/mission_frame.h"
#include "worlds/objective_group.h"
#include "worlds/voice_queue.h"
#include "worlds/world_build.h"
#include "worlds/world_modules.h"

namespace {
// The angles of this mission are radians built on this value of pi.
constexpr double kPi = 3.1415927;
constexpr double kDegree = kPi / 180.0;

constexpr double kHubOne[3] = {0.0, 0.0, 2400.0};
constexpr double kHubTwoDistance = 31600.0;
constexpr int kSteps = 21;
constexpr int kArms = 3;
constexpr int kStepTen = 10;

// Capacities: exactly the entries the set-up writes.
constexpr int kHubOneItems = 8;   // six boxes, the pyramid, the lattice
constexpr int kHubTwoItems = 7;   // the box, six clusters
constexpr int kSpiralItems = kSteps * kArms;
constexpr int kHubSlots = kHubOneItems + kHubTwoItems;
constexpr int kPickupSlots = 2;

const char* const kMessages[] = {
    "voices/Mission4/Msg0TakeTheClosest_11_8.voc", "voices/Mission4/Msg1NowTakeOut_11_8.voc",
    "voices/Mission4/Msg2ThisSpiral_11_8.voc",     "voices/Mission4/Mag3EnemySpiral_11_8.voc",
    "voices/campaign1/MissionComplete_11_8.voc",
};
enum Message { MSG_TAKE_THE_CLOSEST, MSG_NOW_TAKE_OUT, MSG_THIS_SPIRAL, MSG_ENEMY_SPIRAL, MSG_COMPLETE };

WorldObjectCounts n;

// The objective items, each list in creation order: the hub-1 items then the hub-2 items (the
// hub-2 box first), and the spiral's, three a step. Guards rest, hunt and guard at their
// positions and their trigger lists and the spare balls' locks point into their counters.
MissionObjectives<kHubSlots> hubs;
MissionObjectives<kSpiralItems> spiral;
// The two spare balls: each one's state and where it waits.
MissionPickups<kPickupSlots> pickups;
int stepTenDumpster;  // its slot in g_dumpsters
ObjectiveGroup groupOne;  // hub 1 against the clock
ObjectiveGroup groupTwo;  // the hub-2 box against the clock

void ResetState() {
    hubs.Reset();
    spiral.Reset();
    pickups.Reset();
    stepTenDumpster = 0;
    groupOne = ObjectiveGroup{};
    groupTwo = ObjectiveGroup{};
}

const MissionConstants kMission = {
    "WORLDFOUR",
    "voices/Mission4/Mission4Briefing11_8.voc",
    90,
    3,
    1,
    44000.0,
    {0.0, 0.0, 0.0},
    {4958.1, 11060.0, 20183.8},
    {0.0, 0.0, -160.0},
    kMessages,
    sizeof kMessages / sizeof kMessages[0],
    MSG_COMPLETE,
    4,
    1,
    &n,
    ResetState,
};

using vec::Offset;

void AddPickup(const double at[3], int** unlock, int unlockCount, int threshold) {
    SparePickup* p = World_AddPickup(n.pickups, at, TriggerList{1, unlock, unlockCount, threshold});
    pickups.Add(p, at);
}

BallBox* AddBox(const double at[3], float hue, int conversionLimit, int autoComplete = 96) {
    return World_AddBox(n.ballBoxes, at, 2.0f, hue, conversionLimit, autoComplete);
}

// The active player's skill, 0 .. 1.
float Skill() { return g_activeSettings->skillLevel; }

// Hub 1: six boxes in a ring of 1200 round its centre, a pyramid above and a lattice below, a
// beacon, a dumpster, a spare ball shown when all eight are done, an interceptor over each box and
// two retrievers. Its eight items are a timed objective.
void BuildHubOne() {
    const double* c = kHubOne;
    float hue = 0.0f;
    for (int i = 0; i < 6; ++i) {
        const double a = 60.0 * kDegree * i;
        double at[3];
        Offset(at, c, 1200.0 * std::cos(a), 0.0, 1200.0 * std::sin(a));
        BallBox* box = AddBox(at, hue, 0);
        hubs.Add(at, &box->convertedCount, box->ballCount);
        hue += 1.0f;
        if (hue > 6.0f) hue -= 6.0f;
    }
    double at[3];
    Offset(at, c, 0.0, 400.0, 0.0);
    BumperPyramid* pyramid = World_AddPyramid(n.pyramids, at, 6, 0, 0, 72, 1.0f);
    hubs.Add(at, &pyramid->explodedCount, pyramid->elementCount);
    Offset(at, c, 0.0, -400.0, 0.0);
    BumperLattice* lattice = World_AddLattice(n.lattices, at, 6, 0, 0, 75, 1.0f);
    hubs.Add(at, &lattice->explodedCount, lattice->elementCount);

    Offset(at, c, 0.0, -1800.0, 0.0);
    World_AddCheckpoint(n.checkpoints, at);
    Offset(at, c, 0.0, 3600.0, 0.0);
    Dumpster* dumpster = World_AddDumpster(n.dumpsters, at);
    AddPickup(c, &hubs.counters[0], kHubOneItems, 6 * 128 + 120 + 125);

    for (int i = 0; i < 6; ++i) {
        Offset(at, hubs.positions[i], 0.0, 800.0, 0.0);
        InterceptorParams p = World_GuardParams(at, hubs.positions, 6, 4.0f);
        p.fireRamp = TriggerList{1, &hubs.counters[0], 6, 6 * 128};
        p.rampMinimum = 0.0f;
        p.rampMaximum = 1.0f;
        p.destroy = TriggerList{1, &hubs.counters[i], 1, 128};
        p.intensity = 1.0f;
        World_AddInterceptor(n.interceptors, p);
    }

    // One above the pyramid resting at it and going with it, one below the lattice the same way;
    // both hunt over the whole hub and grow faster as the pyramid falls.
    const int rests[2] = {6, 7};
    const double heights[2] = {800.0, -800.0};
    const float hues[2] = {0.0f, 3.0f};
    const int thresholds[2] = {120, 125};
    for (int k = 0; k < 2; ++k) {
        Offset(at, hubs.positions[rests[k]], 0.0, heights[k], 0.0);
        RetrieverParams r = World_RetrieverParams(at, dumpster, &hubs.positions[rests[k]], 1, hubs.positions,
                                                  kHubOneItems, hues[k], 2.0f);
        r.speedRamp = TriggerList{1, &hubs.counters[6], 1, 120};
        r.rampMinimum = 0.25f;
        r.rampMaximum = 1.0f;
        r.destroy = TriggerList{1, &hubs.counters[rests[k]], 1, thresholds[k]};
        World_AddRetriever(r);
    }

    groupOne.active = 0;
    groupOne.boxFirst = 0;
    groupOne.boxEnd = 6;
    groupOne.latticeFirst = 0;
    groupOne.latticeEnd = 1;
    groupOne.pyramidFirst = 0;
    groupOne.pyramidEnd = 1;
    groupOne.interceptorFirst = 0;
    groupOne.interceptorEnd = 6;
    groupOne.retrieverFirst = 0;
    groupOne.retrieverEnd = 2;
    groupOne.total = kHubOneItems;
    groupOne.clockRemaining = 100.0f;
    groupOne.clockBase = 0.0f;
    groupOne.clockTotal = 160.0f;
    groupOne.bonusSeconds = 25.0f;
}

// The spiral's frame: its axis d (pitch 30, yaw 15 degrees) and two unit vectors u, w across it.
struct SpiralFrame {
    double d[3], u[3], w[3];
    SpiralFrame() {
        const double pitch = 30.0 * kDegree, yaw = 15.0 * kDegree;
        d[0] = std::cos(pitch) * std::sin(yaw);
        d[1] = std::sin(pitch);
        d[2] = std::cos(pitch) * std::cos(yaw);
        u[0] = std::cos(yaw);
        u[1] = 0.0;
        u[2] = -std::sin(yaw);
        w[0] = -0.5 * std::sin(yaw);
        w[1] = std::cos(pitch);
        w[2] = -0.5 * std::cos(yaw);
    }
    // The point at distance `along` up the axis from hub 1's centre.
    void OnAxis(double out[3], double along) const {
        for (int i = 0; i < 3; ++i) out[i] = kHubOne[i] + d[i] * along;
    }
    // `centre` moved by `radius` across the axis in the direction of `angle`.
    void Across(double out[3], const double centre[3], double angle, double radius) const {
        for (int i = 0; i < 3; ++i) out[i] = centre[i] + (u[i] * std::cos(angle) + w[i] * std::sin(angle)) * radius;
    }
};

// Step 10, arm 0: a lattice with a beacon across the axis, the spiral's dumpster on the axis, two
// interceptors above and below it and two retrievers resting on arm 0 at steps 9 and 11.
void BuildStepTenLattice(const SpiralFrame& f, const double centre[3], const double at[3]) {
    BumperLattice* lattice = World_AddLattice(n.lattices, at, 6, 0, 0, 75, 1.0f);
    const int entry = spiral.Add(at, &lattice->explodedCount, lattice->elementCount);
    double (*item)[3] = &spiral.positions[entry];
    int** counter = &spiral.counters[entry];

    double p[3];
    f.Across(p, centre, 180.0 * kDegree, 1800.0 * (2.0 * std::sin(90.0 * kDegree) + 0.666));
    World_AddCheckpoint(n.checkpoints, p);
    stepTenDumpster = n.dumpsters;
    Dumpster* dumpster = World_AddDumpster(n.dumpsters, centre);

    for (double dy : {800.0, -800.0}) {
        Offset(p, at, 0.0, dy, 0.0);
        InterceptorParams g = World_GuardParams(p, item, 1, 1.0f);
        g.fireRamp = TriggerList{1, counter, 1, 125};
        g.rampMinimum = 0.0f;
        g.rampMaximum = 1.0f;
        g.destroy = TriggerList{1, counter, 1, 125};
        g.intensity = 0.3f;
        World_AddInterceptor(n.interceptors, g);
    }
    const int stepNineArmZero = 3 * 9;
    const int rests[2] = {stepNineArmZero, 3 * 11};  // step 11 is written later
    const float hues[2] = {3.5f, 0.5f};
    Offset(p, spiral.positions[stepNineArmZero], 0.0, 800.0, 0.0);
    for (int k = 0; k < 2; ++k) {
        RetrieverParams r =
            World_RetrieverParams(p, dumpster, &spiral.positions[rests[k]], 1, item, 1, hues[k], 2.0f);
        r.speedRamp = TriggerList{1, counter, 1, 125};
        r.rampMinimum = 0.25f;
        r.rampMaximum = 1.0f;
        r.destroy = TriggerList{1, counter, 1, 120};
        World_AddRetriever(r);
    }
}

// Step 10, arm 1: a pyramid whose elements take ten hits, a second beacon, and four retrievers
// resting on arm 1 at steps 8, 9, 11 and 12.
void BuildStepTenPyramid(const SpiralFrame& f, const double centre[3], const double at[3]) {
    BumperPyramid* pyramid = World_AddPyramid(n.pyramids, at, 6, 10, 15, 72, 1.0f);
    const int entry = spiral.Add(at, &pyramid->explodedCount, pyramid->elementCount);
    double (*item)[3] = &spiral.positions[entry];
    int** counter = &spiral.counters[entry];

    double p[3];
    f.Across(p, centre, 300.0 * kDegree, 1800.0 * (2.0 * std::sin(90.0 * kDegree) + 0.666));
    World_AddCheckpoint(n.checkpoints, p);

    const int stepNineArmOne = 3 * 9 + 1;
    const int steps[4] = {8, 9, 11, 12};
    const float hues[4] = {4.5f, 3.5f, 0.5f, 1.5f};
    Offset(p, spiral.positions[stepNineArmOne], 0.0, 800.0, 0.0);
    for (int k = 0; k < 4; ++k) {
        const int rest = 3 * steps[k] + 1;
        RetrieverParams r = World_RetrieverParams(p, g_dumpsters[stepTenDumpster], &spiral.positions[rest], 1, item,
                                                  1, hues[k], 2.0f);
        r.speedFactor = 1.0f;
        r.destroy = TriggerList{1, counter, 1, 120};
        World_AddRetriever(r);
    }
}

// Step 10, arm 2: a box held by five interceptors round it.
void BuildStepTenBox(const double at[3], float hue) {
    BallBox* box = AddBox(at, hue, 0);
    const int entry = spiral.Add(at, &box->convertedCount, box->ballCount);
    double (*item)[3] = &spiral.positions[entry];
    int** counter = &spiral.counters[entry];

    const double offsets[5][3] = {{0, 800, 0}, {800, 0, 0}, {-800, 0, 0}, {0, 0, 800}, {0, 0, -800}};
    for (const auto& o : offsets) {
        double p[3];
        Offset(p, at, o[0], o[1], o[2]);
        InterceptorParams g = World_GuardParams(p, item, 1, 4.0f);
        g.fireRamp = TriggerList{1, counter, 1, 128};
        g.rampMinimum = 0.0f;
        g.rampMaximum = 1.0f;
        g.destroy = TriggerList{1, counter, 1, 128};
        g.intensity = 0.3f;
        World_AddInterceptor(n.interceptors, g);
    }
}

// 21 steps up the axis, three arms turning 18 degrees a step, their radius swelling to the middle:
// two boxes and a pyramid at every step but the tenth, which holds a lattice, a pyramid and a box
// with their guards.
void BuildSpiral() {
    const SpiralFrame f;
    float hue = 0.0f;
    for (int i = 0; i < kSteps; ++i) {
        double centre[3];
        f.OnAxis(centre, 1200.0 * i + 3200.0);
        const double t = i * 0.31415927;
        const double r = 1200.0 * (2.0 * std::sin(i * 0.157079635) + 0.666);
        double arm[kArms][3];
        for (int k = 0; k < kArms; ++k) f.Across(arm[k], centre, t + 120.0 * kDegree * k, r);
        if (i == kStepTen) {
            BuildStepTenLattice(f, centre, arm[0]);
            BuildStepTenPyramid(f, centre, arm[1]);
            BuildStepTenBox(arm[2], hue);
        } else {
            BallBox* a = AddBox(arm[0], hue, 4);
            spiral.Add(arm[0], &a->convertedCount, a->ballCount);
            BallBox* b = AddBox(arm[1], hue + 3.0f, 4);  // the colour wheel wraps it
            spiral.Add(arm[1], &b->convertedCount, b->ballCount);
            BumperPyramid* p = World_AddPyramid(n.pyramids, arm[2], 24, 0, 14, 72, 0.01f);
            spiral.Add(arm[2], &p->explodedCount, p->elementCount);
        }
        hue += 0.3f;
        if (hue > 6.0f) hue -= 6.0f;
    }
}

// Hub 2 at the far end of the axis: a box whose first blue ball starts the clock, six clusters
// round it above and below, a beacon, a dumpster, a spare ball shown when all seven are done, an
// interceptor over the box and a retriever over each cluster.
void BuildHubTwo() {
    const SpiralFrame f;
    double c[3];
    f.OnAxis(c, kHubTwoDistance);

    BallBox* box = AddBox(c, 2.0f, 0, 128);
    groupTwo.boxFirst = n.ballBoxes - 1;
    groupTwo.boxEnd = n.ballBoxes;
    hubs.Add(c, &box->convertedCount, box->ballCount);

    struct Cluster {
        double angle, height;
        bool lattice;
        int hitsToDestroy, chain;
    };
    static const Cluster kClusters[6] = {
        {0.0, 800.0, false, 0, 0},    {120.0, 800.0, true, 0, 0},   {240.0, 800.0, true, 10, 15},
        {180.0, -800.0, false, 0, 0}, {300.0, -800.0, true, 0, 0},  {420.0, -800.0, false, 10, 15},
    };
    for (const Cluster& k : kClusters) {
        const double a = k.angle * kDegree;
        double at[3];
        Offset(at, c, 1200.0 * std::cos(a), k.height, 1200.0 * std::sin(a));
        if (k.lattice) {
            BumperLattice* l = World_AddLattice(n.lattices, at, 6, k.hitsToDestroy, k.chain, 75, 1.0f);
            hubs.Add(at, &l->explodedCount, l->elementCount);
        } else {
            BumperPyramid* p = World_AddPyramid(n.pyramids, at, 6, k.hitsToDestroy, k.chain, 72, 1.0f);
            hubs.Add(at, &p->explodedCount, p->elementCount);
        }
    }

    double at[3];
    Offset(at, c, 0.0, -1600.0, 0.0);
    World_AddCheckpoint(n.checkpoints, at);
    Offset(at, c, 0.0, 3600.0, 0.0);
    Dumpster* dumpster = World_AddDumpster(n.dumpsters, at);
    Offset(at, c, 0.0, 400.0, 0.0);
    AddPickup(at, &hubs.counters[kHubOneItems], kHubTwoItems, 128 + 3 * 120 + 3 * 125);

    Offset(at, c, 0.0, 800.0, 0.0);
    InterceptorParams g = World_GuardParams(at, &hubs.positions[kHubOneItems], 1, 1.0f);
    g.fireRamp = TriggerList{1, &hubs.counters[kHubOneItems], 1, 128};
    g.rampMinimum = 0.0f;
    g.rampMaximum = 1.0f;
    g.destroy = TriggerList{1, &hubs.counters[kHubOneItems], 1, 128};
    g.intensity = 2.0f;
    groupTwo.interceptorFirst = n.interceptors;
    groupTwo.interceptorEnd = n.interceptors + 1;
    World_AddInterceptor(n.interceptors, g);

    for (int k = 0; k < 6; ++k) {
        const int entry = kHubOneItems + 1 + k;
        Offset(at, hubs.positions[entry], 0.0, 800.0, 0.0);
        RetrieverParams r = World_RetrieverParams(at, dumpster, &hubs.positions[entry], 1,
                                                  &hubs.positions[kHubOneItems], kHubTwoItems, static_cast<float>(k),
                                                  2.0f);
        r.speedRamp = TriggerList{1, &hubs.counters[kHubOneItems + 1], 6, 3 * 120 + 3 * 125};
        r.rampMinimum = 0.0f;
        r.rampMaximum = 1.0f;
        r.destroy = TriggerList{1, &hubs.counters[entry], 1, kClusters[k].lattice ? 125 : 120};
        World_AddRetriever(r);
    }

    groupTwo.active = 0;
    groupTwo.latticeFirst = 0;
    groupTwo.latticeEnd = -1;
    groupTwo.pyramidFirst = 0;
    groupTwo.pyramidEnd = -1;
    groupTwo.retrieverFirst = 0;
    groupTwo.retrieverEnd = -1;
    groupTwo.total = 1;
    groupTwo.clockRemaining = 150.0f;
    groupTwo.clockBase = 0.0f;
    groupTwo.clockTotal = 150.0f;
    groupTwo.bonusSeconds = 25.0f;
}

// Guards of the whole spiral that go only when both hubs are complete: an interceptor above and
// below each step-10 item, whose fire window follows the player's skill, and a retriever above and
// below each of the spiral's first three items, whose speed does.
void BuildSpiralGuards() {
    const int fireWindow = static_cast<int>((Skill() + 0.2f) * 0.8333333f * 81.0f);
    const TriggerList bothHubs{1, &hubs.counters[0], kHubSlots, 1013 + 863};
    for (int item = 0; item < 3; ++item) {
        const double* at = spiral.positions[3 * kStepTen + item];
        for (double dy : {800.0, -800.0}) {
            double p[3];
            Offset(p, at, 0.0, dy, 0.0);
            InterceptorParams g = World_GuardParams(p, spiral.positions, kSpiralItems, 1.0f);
            g.fireWindow = fireWindow;
            g.destroy = bothHubs;
            g.intensity = 0.3f;
            World_AddInterceptor(n.interceptors, g);
        }
    }
    float hue = 0.0f;
    for (int item = 0; item < 3; ++item) {
        for (double dy : {800.0, -800.0}) {
            double p[3];
            Offset(p, spiral.positions[item], 0.0, dy, 0.0);
            RetrieverParams r = World_RetrieverParams(p, g_dumpsters[stepTenDumpster], &spiral.positions[item], 1,
                                                      spiral.positions, kSpiralItems, hue, 0.3f);
            r.speedFactor = (Skill() + 1.0f) * 0.5f;
            r.destroy = bothHubs;
            World_AddRetriever(r);
            hue += 1.0f;
        }
    }
}

// The fly-by: from where the page's fly-in ended, a glance at hub 2 far out, down to the craft's
// side, an orbit in on hub 1, up the spiral's first arm step by step, an orbit in on hub 2 and
// back to where the player's craft waits.
void WriteIntroKeys() {
    static const double kOrigin[3] = {0.0, 0.0, 0.0};
    const SpiralFrame f;
    double hubTwo[3];
    f.OnAxis(hubTwo, kHubTwoDistance);
    IntroKeys keys;
    keys.Add(0, g_craftStartPos, kOrigin);
    double eye[3];
    for (int i = 0; i < 3; ++i) eye[i] = 0.1 * g_craftStartPos[i];
    keys.Add(1000, eye, hubTwo);
    for (int i = 0; i < 3; ++i) eye[i] = 0.08 * g_craftStartPos[i];
    eye[0] -= 5000.0;
    keys.Add(1500, eye, hubTwo);
    const double aside[3] = {20800.0 * std::cos(120.0 * kDegree), 2080.0, 20800.0 * std::sin(120.0 * kDegree)};
    for (int i = 0; i < 3; ++i) eye[i] = 0.5 * (keys.Eye(2)[i] + aside[i]);
    keys.Add(3500, eye, hubTwo);
    keys.Add(5500, aside, kOrigin);

    for (int k = 1; k <= 4; ++k) {
        Mission_OrbitEye(keys.Eye(4), kHubOne, 1.0 - 0.2 * k, -3.75 * kDegree * k, 0.0, -15.0 * kDegree * k, eye);
        keys.Add(keys.Time(4) + 250 * k, eye, kHubOne);
    }
    const int eight = keys.Count() - 1;
    for (int k = 1; k <= 36; ++k) {
        Mission_OrbitEye(keys.Eye(eight), kHubOne, 1.0, 0.0, 0.72 * kDegree * k, -3.75 * kDegree * k, eye);
        keys.Add(keys.Time(eight) + 62 * k, eye, kHubOne);
    }
    const int fortyFour = keys.Count() - 1;
    for (int k = 0; k < 20; ++k)
        keys.Add(keys.Time(fortyFour) + 250 * (k + 1), spiral.positions[3 * k], spiral.positions[3 * (k + 1)]);
    const int sixtyFour = keys.Count() - 1;
    for (int k = 1; k <= 12; ++k) {
        Mission_OrbitEye(keys.Eye(sixtyFour), hubTwo, 1.0 - 0.035 * k, 3.75 * kDegree * k, 0.0,
                         -15.0 * kDegree * k, eye);
        keys.Add(keys.Time(sixtyFour) + 500 * k, eye, hubTwo);
    }
    keys.Add(24000, kMission.craftStart, kOrigin);
    keys.Add(25000, kMission.craftStart, kOrigin);
    keys.Finish();
}

// The stages, first that holds runs: hub 1; the first two spiral items; hub 2; the whole spiral;
// the spare balls; no guide while the hub-2 box's clock runs; completion.
void Script(GfxDevice* device) {
    const int hubOne = hubs.CountDone(0, kHubOneItems);
    const int hubTwo = hubs.CountDone(kHubOneItems, kHubSlots);
    const int spiralDone = spiral.CountDone(0, kSpiralItems);
    const int gone = pickups.Gone();
    const int hubTwoBoxDone = hubs.count > kHubOneItems && hubs.Done(kHubOneItems);

    Mission_RunGroup(&groupOne, hubOne);
    Mission_RunGroup(&groupTwo, hubTwoBoxDone);
    if (g_playerCraft->engaged) VoiceQueue_Request(MSG_TAKE_THE_CLOSEST);

    const bool timing = groupTwo.active != 0;
    // The searches over the spiral and over hub 2 reach any distance.
    constexpr double kAnyDistance2 = 1e20;
    auto nearestSpiral = [device] {
        spiral.GuideTo(0, kSpiralItems, 2, kAnyDistance2);
        Mission_DrawCueBallGuided(device, 2, 2);
    };
    if (hubOne < kHubOneItems && !timing) {
        hubs.GuideTo(0, kHubOneItems, 0);
        Mission_DrawCueBallGuided(device, 0, 0);
    } else if (spiralDone < 2 && !timing) {
        nearestSpiral();
        VoiceQueue_Request(MSG_NOW_TAKE_OUT);
    } else if (hubTwo < kHubTwoItems && !timing) {
        hubs.GuideTo(kHubOneItems, kHubSlots, 0, kAnyDistance2);
        Mission_DrawCueBallGuided(device, 0, 0);
        VoiceQueue_Request(MSG_THIS_SPIRAL);
    } else if (spiralDone < kSpiralItems && !timing) {
        nearestSpiral();
        VoiceQueue_Request(MSG_ENEMY_SPIRAL);
    } else if (gone < kPickupSlots && !timing) {
        pickups.GuideTo(0);
        Mission_DrawCueBallGuided(device, 0, 0);
    } else if (timing) {
        Mission_DrawCueBallGuided(device, 0, 0, 1000.0);
    } else {
        Mission_DrawCueBallGuided(device, 0, 0, 1000.0);
        Mission_Complete(kMission);
    }
}
}  // namespace

void Mission4_SetUp() {
    if (!Mission_SetUp(kMission)) return;
    Mission_SetGuideSlot(0, 800.0, 1600.0);
    Mission_SetGuideSlot(1, 2400.0, 3600.0);
    Mission_SetGuideSlot(2, 1200.0, 2400.0);
    BuildHubOne();
    BuildSpiral();
    BuildHubTwo();
    BuildSpiralGuards();
    WriteIntroKeys();
}

void Mission4_Update() { Mission_Update(kMission); }
void Mission4_UpdateIntro() { Mission_UpdateIntro(kMission); }
void Mission4_Render(GfxDevice* device) { Mission_Render(device, kMission, Script); }
void Mission4_CleanUp() { Mission_CleanUp(kMission); }
