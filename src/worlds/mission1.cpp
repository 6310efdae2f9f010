// Mission 1, "The Origin": three tilted rings of ten objects around the origin, four objects around
// (0, 4000, 0), then a timed ring of eight boxes around four pyramids far below, against the clock.
// The script of the render step picks the stage afresh every frame from the objects' state: rings,
// the second stage, the timed objective, completion. Thirteen messages lead the player through.
#include <cmath>
#include <numbers>

#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/craft_vector.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "shell/sound.h"
#include "worlds/camera_path.h"
#include "worlds/mission_frame.h"
#include "worlds/objective_group.h"
#include "worlds/voice_queue.h"
#include "worlds/world_build.h"
#include "worlds/world.h"
#include "worlds/world_modules.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;

// Ten objects on each of three rings give the thirty ring objectives that the guards' trigger
// lists and the ring stage count against.
constexpr int kRings = 10;  // objects on each ring
constexpr int kRingObjects = 3 * kRings;
constexpr int kGroupMembers = 12;  // four pyramids, then eight boxes

// A table entry that makes up an objective.
struct Item {
    ObjectiveKind kind;
    int index;
    bool Passed() const { return WorldObjects_Passed(kind, index) != 0; }
};

// Listed in the order of the Message enum below, whose values Playing and the voice calls use as
// indices.
const char* const kMessages[] = {
    "voices/campaign1/Msg1Remember11_8.voc",       "voices/campaign1/Msg2YourCue_11_8.voc",
    "voices/campaign1/Msg3FirstRing_11_8.voc",     "voices/campaign1/Msg4OneRing_11_8.voc",
    "voices/campaign1/Msg5NowTake_11_8.voc",       "voices/campaign1/Msg6UseTheSec_11_8.voc",
    "voices/campaign1/Msg7TakeOut_11_8.voc",       "voices/campaign1/Msg8TenCollisions_11_8.voc",
    "voices/campaign1/Msg9UseThePrim_11_8.voc",    "voices/campaign1/Msg10OneObjective_11_8.voc",
    "voices/campaign1/Msg11UseBoth_11_8.voc",      "voices/campaign1/Msg12Interceptor_11_8.voc",
    "voices/campaign1/MissionComplete_11_8.voc",
};
enum Message {
    MSG_REMEMBER, MSG_YOUR_CUE, MSG_FIRST_RING, MSG_ONE_RING, MSG_NOW_TAKE, MSG_USE_THE_SECOND, MSG_TAKE_OUT,
    MSG_TEN_COLLISIONS, MSG_USE_THE_PRIMARY, MSG_ONE_OBJECTIVE, MSG_USE_BOTH, MSG_INTERCEPTOR, MSG_COMPLETE,
};

// This mission's object counts, handed to the shared mission code through kMission; each build
// step reads a count minus one as the index of the object it just added.
WorldObjectCounts n;

// The module's objective state.
double ringPositions[3][kRings][3];  // rings A, B and C
Item ringItems[3][kRings];
double ringObjectivePositions[kRingObjects][3];  // in creation order: the ring interceptors' guard points
int* ringObjectiveCounters[kRingObjects];        // and the counters of their trigger lists
int ringObjectiveCount;
Item stageTwo[4];                              // box 24, box 25, lattice 3, pyramid 3
ObjectiveGroup group;
Item groupItems[kGroupMembers];                // pyramids 4 .. 7, then boxes 26 .. 33
double groupPositions[kGroupMembers][3];
int* groupBoxCounters[8];
int* groupPyramidCounters[4];

// Sets positions to zero, items to index -1, counters to null and the group to its defaults;
// kMission passes it to the shared mission code.
void ResetState() {
    for (auto& ring : ringPositions)
        for (auto& p : ring) p[0] = p[1] = p[2] = 0.0;
    for (auto& ring : ringItems)
        for (Item& it : ring) it = Item{OBJECTIVE_BOX, -1};
    for (auto& p : ringObjectivePositions) p[0] = p[1] = p[2] = 0.0;
    for (int*& c : ringObjectiveCounters) c = nullptr;
    ringObjectiveCount = 0;
    for (Item& it : stageTwo) it = Item{OBJECTIVE_BOX, -1};
    group = ObjectiveGroup{};
    for (Item& it : groupItems) it = Item{OBJECTIVE_BOX, -1};
    for (auto& p : groupPositions) p[0] = p[1] = p[2] = 0.0;
    for (int*& c : groupBoxCounters) c = nullptr;
    for (int*& c : groupPyramidCounters) c = nullptr;
}

// The fourth entry works out to about (-10400, 4000, 18013), 20800 from the y axis at 120 degrees.
// The message count comes from the array itself, and MSG_COMPLETE names its last entry.
const MissionConstants kMission = {
    "WORLDFIVE",
    "voices/campaign1/Campaign1b.voc",
    100,
    0,
    1,
    28000.0,
    {0.0, 0.0, 0.0},
    {20800.0 * std::cos(120.0 * kDegree), 4000.0, 20800.0 * std::sin(120.0 * kDegree)},
    {0.0, 0.0, 160.0},
    kMessages,
    sizeof kMessages / sizeof kMessages[0],
    MSG_COMPLETE,
    1,
    1,
    &n,
    ResetState,
};

using vec::Copy;

// Every box of this mission is made with the same 2.0 and 96; only position, hue and conversion
// limit vary.
BallBox* AddBox(const double at[3], float hue, int conversionLimit) {
    return World_AddBox(n.ballBoxes, at, 2.0f, hue, conversionLimit, 96);
}

// Keeps the position and counter lists in step; after BuildRings the count is 30, the arrays' full
// size.
void AddRingObjective(const double at[3], int* counter) {
    Copy(ringObjectivePositions[ringObjectiveCount], at);
    ringObjectiveCounters[ringObjectiveCount] = counter;
    ++ringObjectiveCount;
}

// Three rings of radius 2000 about (3000, 0, 0) tilted 15 degrees out of the x-z plane, the second
// and third turned about y by 120 and 240 degrees: a lattice at index 0, a pyramid at 5, boxes
// elsewhere, the three boxes of one index in one hue.
void BuildRings() {
    const double tiltSin = std::sin(15.0 * kDegree), tiltCos = std::cos(15.0 * kDegree);
    const double turns[3] = {0.0, 120.0 * kDegree, 240.0 * kDegree};
    float hue = 0.0f;
    int i = 0;
    // Steps of 36 degrees; the 0.001 margin and the index test keep float drift from adding an
    // eleventh step.
    for (double b = 0.0; b < 2.0 * kPi - 0.001 && i < kRings; b += 2.0 * kPi / kRings, ++i) {
        // The point on the circle at angle b, its sine part split between y and z by the 15-degree
        // tilt.
        const double a[3] = {3000.0 + 2000.0 * std::cos(b), 2000.0 * tiltSin * std::sin(b),
                             2000.0 * tiltCos * std::sin(b)};
        for (int r = 0; r < 3; ++r) {
            const double t = turns[r];
            double* at = ringPositions[r][i];
            // A turn about y: index 0, at (5000, 0, 0) on ring A, lands at about (-2500, 0, -4330)
            // on ring B and (-2500, 0, 4330) on ring C.
            at[0] = a[0] * std::cos(t) + a[2] * std::sin(t);
            at[1] = a[1];
            at[2] = a[2] * std::cos(t) - a[0] * std::sin(t);
            // Objects are made per index, ring A, B, then C, so the objective lists interleave the
            // rings rather than hold each ring in one run.
            if (i == 0) {
                BumperLattice* l = World_AddLattice(n.lattices, at, 24, 0, 14, 75, 0.1f);
                ringItems[r][i] = Item{OBJECTIVE_LATTICE, n.lattices - 1};
                AddRingObjective(at, &l->explodedCount);
            } else if (i == 5) {
                BumperPyramid* p = World_AddPyramid(n.pyramids, at, 24, 0, 14, 72, 0.01f);
                ringItems[r][i] = Item{OBJECTIVE_PYRAMID, n.pyramids - 1};
                AddRingObjective(at, &p->explodedCount);
            } else {
                BallBox* box = AddBox(at, hue, 4);
                ringItems[r][i] = Item{OBJECTIVE_BOX, n.ballBoxes - 1};
                AddRingObjective(at, &box->convertedCount);
            }
        }
        // Only box indices advance the hue, by 0.4: the eight of them get 0 to 2.8, so the wrap at
        // 6 is not reached here.
        if (i != 0 && i != 5) {
            hue += 0.4f;
            if (hue >= 6.0f) hue -= 6.0f;
        }
    }
}

// Five guards of the rings: they fire harder as the rings fill and go when nearly all is done.
void BuildRingGuards() {
    // All five guards start 200 above the first objective added, ring A's lattice at (5000, 0, 0),
    // so at (5000, 200, 0).
    const double at[3] = {ringObjectivePositions[0][0], ringObjectivePositions[0][1] + 200.0,
                          ringObjectivePositions[0][2]};
    InterceptorParams p = World_GuardParams(at, ringObjectivePositions, kRingObjects, 2.0f);
    // The ramp's threshold sums to 3807 across all thirty counters; the destroy threshold, 3802,
    // is five short of it.
    p.fireRamp = TriggerList{1, ringObjectiveCounters, kRingObjects, 24 * 128 + 3 * 125 + 3 * 120};
    p.rampMinimum = -0.4f;
    p.rampMaximum = 1.0f;
    p.destroy = TriggerList{1, ringObjectiveCounters, kRingObjects, 3802};
    p.intensity = 0.3f;
    for (int k = 0; k < 5; ++k) World_AddInterceptor(n.interceptors, p);
}

// Two boxes, a lattice that takes ten hits per element and a pyramid around (0, 4000, 0).
void BuildStageTwo() {
    const double right[3] = {800.0, 4000.0, 0.0}, left[3] = {-800.0, 4000.0, 0.0};
    const double back[3] = {0.0, 4000.0, -800.0}, front[3] = {0.0, 4000.0, 800.0};
    // The four sit 800 from (0, 4000, 0) on plus and minus x and z; the two boxes differ only in
    // hue.
    AddBox(right, 4.0f, 0);
    stageTwo[0] = Item{OBJECTIVE_BOX, n.ballBoxes - 1};
    AddBox(left, 0.5f, 0);
    stageTwo[1] = Item{OBJECTIVE_BOX, n.ballBoxes - 1};
    World_AddLattice(n.lattices, back, 24, 10, 15, 75, 1.0f);
    stageTwo[2] = Item{OBJECTIVE_LATTICE, n.lattices - 1};
    World_AddPyramid(n.pyramids, front, 24, 0, 0, 72, 1.0f);
    stageTwo[3] = Item{OBJECTIVE_PYRAMID, n.pyramids - 1};
    Mission_SetGuideTarget(1, 0.0, 4000.0, 0.0);
    Mission_SetGuideSlot(1, 1000.0, 2000.0);
}

// Four pyramids in a square and eight boxes in a ring around them at height -4400, the group that
// runs against the clock, and its sixteen guards.
void BuildTimedObjective() {
    // Read before adding, so the group's pyramid and box ranges hold exactly the twelve objects
    // made here.
    const int pyramidFirst = n.pyramids;
    int m = 0;
    for (double x : {-400.0, 400.0})
        for (double z : {-400.0, 400.0}) {
            const double at[3] = {x, -4400.0, z};
            BumperPyramid* p = World_AddPyramid(n.pyramids, at, 24, 0, 0, 72, 1.0f);
            groupPyramidCounters[m] = &p->explodedCount;
            groupItems[m] = Item{OBJECTIVE_PYRAMID, n.pyramids - 1};
            Copy(groupPositions[m], at);
            ++m;
        }
    const int boxFirst = n.ballBoxes;
    float hue = 0.0f;
    int j = 0;
    // Eight steps of 45 degrees on radius 2262.4, the first box at (2262.4, -4400, 0); the hue
    // rises by 0.75 each box, to 5.25 for the last.
    for (double a = 0.0; a < 2.0 * kPi - 0.05 && j < 8; a += 45.0 * kDegree, ++j) {
        const double at[3] = {2262.4 * std::cos(a), -4400.0, 2262.4 * std::sin(a)};
        BallBox* box = AddBox(at, hue, 0);
        hue += 0.75f;
        groupBoxCounters[j] = &box->convertedCount;
        groupItems[4 + j] = Item{OBJECTIVE_BOX, n.ballBoxes - 1};
        Copy(groupPositions[4 + j], at);
    }

    group.active = 0;
    group.boxFirst = boxFirst;
    group.boxEnd = boxFirst + 8;
    group.latticeFirst = group.latticeEnd = 0;
    group.pyramidFirst = pyramidFirst;
    group.pyramidEnd = pyramidFirst + 4;
    // Taken before the sixteen guards below are added, so the range covers exactly them.
    group.interceptorFirst = n.interceptors;
    group.interceptorEnd = n.interceptors + 16;
    group.retrieverFirst = group.retrieverEnd = 0;
    group.total = kGroupMembers;
    // The clock starts half full: 37.5 on a scale of 75 minus 0.
    group.clockRemaining = 37.5f;
    group.clockBase = 0.0f;
    group.clockTotal = 75.0f;
    group.bonusSeconds = 25.0f;

    // Eight at the centre guard the boxes; each pair goes with one pyramid.
    const double centre[3] = {0.0, -4000.0, 0.0};
    for (int k = 0; k < 8; ++k) {
        // Each centre guard watches all eight boxes, fires at full once they together reach 8 x
        // 128 = 1024, and is destroyed with pyramid k / 2 at 120: guards 0 and 1 go with the first
        // pyramid, 6 and 7 with the last.
        InterceptorParams p = World_GuardParams(centre, &groupPositions[4], 8, 4.0f);
        p.fireRamp = TriggerList{1, groupBoxCounters, 8, 8 * 128};
        p.rampMinimum = 0.0f;
        p.rampMaximum = 1.0f;
        p.destroy = TriggerList{1, &groupPyramidCounters[k / 2], 1, 120};
        p.intensity = 1.0f;
        World_AddInterceptor(n.interceptors, p);
    }
    // One above each box guards the pyramids and goes with its box.
    for (int k = 0; k < 8; ++k) {
        const double* box = groupPositions[4 + k];
        const double at[3] = {box[0], box[1] + 200.0, box[2]};
        // Each box guard watches the four pyramids, ramps to full at 512 across them, and is
        // destroyed when its own box reaches 120.
        InterceptorParams p = World_GuardParams(at, groupPositions, 4, 4.0f);
        p.fireRamp = TriggerList{1, groupPyramidCounters, 4, 512};
        p.rampMinimum = 0.0f;
        p.rampMaximum = 1.0f;
        p.destroy = TriggerList{1, &groupBoxCounters[k], 1, 120};
        p.intensity = 1.0f;
        World_AddInterceptor(n.interceptors, p);
    }
}

// The fly-by: down a spiral onto the ball, around it and the intro craft, along the first ring,
// up to the second stage, down to the timed objective and back to where the player's craft waits.
void WriteIntroKeys() {
    static const double kOrigin[3] = {0.0, 0.0, 0.0};
    // A(i) wraps, so A(11) is A(1); the ring walk below runs past index 9 back onto the ring's
    // start.
    auto A = [](int i) { return ringPositions[0][i % kRings]; };
    const double introCraft[3] = {0.0, 0.0, 160.0};
    IntroKeys keys;
    // The path starts at the player craft's start position looking at the origin; key times, in
    // milliseconds, must rise from key to key.
    keys.Add(0, g_craftStartPos, kOrigin);

    const double R = 19200.0 - 400.0;
    for (int k = 1; k <= 23; ++k) {
        const uint32_t time = 2000 + 500 * (k - 1);
        // u runs from about 0.039 at 2000 ms to about 0.901 at 13000 ms, taking the eye from
        // radius about 18048 at height about 11531 down to about 1517 at about 1202, while the
        // angle turns from 72 to 336 degrees.
        const double u = (time - 1500.0) / 12759.0;
        const double angle = (60.0 + 12.0 * k) * kDegree;
        const double eye[3] = {(R - 19176.0 * u) * std::cos(angle), 12000.0 - 11980.0 * u,
                               (R - 19176.0 * u) * std::sin(angle)};
        keys.Add(time, eye, kOrigin);
    }

    struct Key {
        uint32_t time;
        double eye[3];
        bool atCraft;  // looks at the intro craft, else at the origin
    };
    // The first three keys look at (0, 0, 160), where the intro craft sits; the rest look at the
    // origin.
    static const Key kAroundTheBall[] = {
        {13759, {161.8, 20, 245.6}, true},     {16759, {-20.9, 100, 326.9}, true},
        {19759, {-182.7, -20, 209.3}, true},   {20604, {-197.5, -20, 159.3}, false},
        {21604, {-113.3, -70, -18.3}, false},  {22604, {-15.6, -100, -98.8}, false},
        {23604, {82.3, -70, -49.3}, false},    {24604, {197.5, 0, 96.7}, false},
        {25604, {138.3, 140, 137.9}, false},   {26604, {0, 200, 211.2}, false},
        {27604, {-138.3, 140, 299.8}, false},  {28604, {-197.5, 0, 318.6}, false},
        {29604, {-138.3, -140, 299.8}, false}, {30604, {0, -200, 192}, false},
        {35587, {161.8, 300, 245.6}, false},
    };
    for (const Key& k : kAroundTheBall) keys.Add(k.time, k.eye, k.atCraft ? introCraft : kOrigin);

    // Each pair repeats eye and target, so the camera holds still: 1.3 s on ring A's index 6, then
    // 2 s on its index 5.
    const double nearSix[3] = {1593.8, -264.4, -986.9};
    keys.Add(36587, nearSix, A(6));
    keys.Add(37887, nearSix, A(6));
    const double nearFive[3] = {1261.8, 0.0, 0.0};
    keys.Add(38062, nearFive, A(5));
    keys.Add(40062, nearFive, A(5));

    // Eight keys 500 ms apart from 42301, on radius 3200 at height 8800, the angle falling from
    // -31.5 degrees by 7.5 a step.
    for (int k = 43; k <= 50; ++k) {
        const double t = (-31.5 - 7.5 * (k - 43)) * kDegree;
        const double eye[3] = {3200.0 * std::cos(t), 8800.0, 3200.0 * std::sin(t)};
        keys.Add(42301 + 500 * (k - 43), eye, kOrigin);
    }

    // Along ring A, each step 30 ms shorter than the one before.
    uint32_t time = 47801, step = 750;
    // Steps of 750, 720, down to 420 ms: the last of the twelve keys lands at 54401, one second
    // before the climb key at 55401.
    for (int j = 0; j < 12; ++j) {
        keys.Add(time, A(j + 1), A(j + 2));
        time += step;
        step -= 30;
    }

    const double stageTwoCentre[3] = {0.0, 4000.0, 0.0};
    const double below[3] = {0.0, -4000.0, 0.0};
    const double climb[3] = {1191.0, 2246.2, 918.7};
    keys.Add(55401, climb, stageTwoCentre);
    static const double kOverStageTwo[5][3] = {
        {1600, 4000, 600}, {1120, 5120, 600}, {0, 5600, 600}, {-1120, 5120, 600}, {-1600, 4000, 600}};
    for (int k = 0; k < 5; ++k) keys.Add(56901 + 1500 * k, kOverStageTwo[k], stageTwoCentre);
    const double down1[3] = {-1600, 3200, 600}, down2[3] = {-1600, 2400, 600}, down3[3] = {1600, -2400, 600};
    keys.Add(63945, down1, stageTwoCentre);
    keys.Add(65945, down2, below);
    keys.Add(68448, down3, below);

    static const uint32_t kPastBoxTimes[8] = {68936, 70436, 71936, 73436, 74936, 76436, 77936, 79436};
    static const double kPastBox[8][3] = {
        {3862.4, -4200, 0},     {2955.2, -4200, 400}, {2462.4, -4200, 346.4}, {2262.4, -4200, 400},
        {2062.4, -4200, 346.4}, {1916.0, -4200, 200}, {1862.4, -4200, 0},     {1742.8, -4200, -300}};
    // The eight keys past the ring of boxes all look at the first box from 200 above its height.
    const double firstBox[3] = {2262.4, -4200.0, 0.0};
    for (int k = 0; k < 8; ++k) keys.Add(kPastBoxTimes[k], kPastBox[k], firstBox);

    static const double kRadius[9] = {800, 1280, 1600, 1600, 1600, 1600, 1600, 1600, 1600};
    static const double kHeight[9] = {-4000, -4280, -4400, -4560, -4800, -4560, -4400, -4280, -4000};
    // Nine keys 868 ms apart circle below from -120 to 120 degrees, dipping to -4800 at the middle
    // key.
    for (int k = 0; k < 9; ++k) {
        const double t = (-120.0 + 30.0 * k) * kDegree;
        const double eye[3] = {kRadius[k] * std::cos(t), kHeight[k], kRadius[k] * std::sin(t)};
        keys.Add(80304 + 868 * k, eye, below);
    }

    // The same place twice: Sample's end key is the second to last, so the path holds there, and
    // the last key, a second later, is only its run-out.
    keys.Add(91486, kMission.craftStart, kOrigin);
    keys.Add(92486, kMission.craftStart, kOrigin);
    keys.Finish();
}

int Tally(const Item* items, int count) {
    int t = 0;
    for (int k = 0; k < count; ++k) t += items[k].Passed();
    return t;
}

// Whether the message's voice slot reports status bit 1, which the code treats as playing.
bool Playing(int message) { return (Sound_GetStatus(g_voiceSlots[message]) & 1) != 0; }

void RingStage(GfxDevice* device, int ringSum, int completeRings) {
    // Asked for every frame the count holds, not only on the frame a ring completes.
    if (completeRings == 1) VoiceQueue_Request(MSG_FIRST_RING);
    if (completeRings == 2) VoiceQueue_Request(MSG_ONE_RING);
    if (g_playerCraft->engaged) VoiceQueue_Request(MSG_REMEMBER);
    GuideSearch search;
    // The ball starts at the origin, which leads until the first ring object is passed.
    static const double kOrigin[3] = {0.0, 0.0, 0.0};
    if (ringSum == 0) search.Consider(kOrigin);
    for (int i = 0; i < kRings; ++i)
        for (int r = 0; r < 3; ++r)
            if (!ringItems[r][i].Passed()) search.Consider(ringPositions[r][i]);
    search.WriteSlot(0);
    Mission_DrawCueBallGuided(device, 0, 0);
}

void StageTwo(GfxDevice* device) {
    BallBox* right = g_ballBoxes[stageTwo[0].index];
    BallBox* left = g_ballBoxes[stageTwo[1].index];
    BumperLattice* lattice = g_bumperLattices[stageTwo[2].index];
    BumperPyramid* pyramid = g_bumperPyramids[stageTwo[3].index];
    GuideSearch search;
    // These counter levels, not Passed, decide which objects the guide still points at.
    if (right->convertedCount < 128) search.Consider(right->position);
    if (left->convertedCount < 128) search.Consider(left->position);
    if (lattice->explodedCount < 120) search.Consider(lattice->position);
    if (pyramid->explodedCount < 105) search.Consider(pyramid->position);
    search.WriteSlot(0);
    Mission_DrawCueBallGuided(device, 0, 1);

    // MSG_NOW_TAKE is asked for every frame; a lattice or pyramid hit after it has played asks for
    // MSG_USE_THE_SECOND; once that has played and stopped, a lattice hit asks for
    // MSG_TEN_COLLISIONS and a pyramid hit for MSG_TAKE_OUT.
    VoiceQueue_Request(MSG_NOW_TAKE);
    if ((lattice->hitThisUpdate || pyramid->hitThisUpdate) && g_voicePlayed[MSG_NOW_TAKE])
        VoiceQueue_Request(MSG_USE_THE_SECOND);
    const bool secondDone = g_voicePlayed[MSG_USE_THE_SECOND] && !Playing(MSG_USE_THE_SECOND);
    if (lattice->hitThisUpdate && secondDone) VoiceQueue_Request(MSG_TEN_COLLISIONS);
    if (pyramid->hitThisUpdate && secondDone) VoiceQueue_Request(MSG_TAKE_OUT);
    if ((right->hitFlag || left->hitFlag) && g_voicePlayed[MSG_NOW_TAKE]) VoiceQueue_Request(MSG_USE_THE_PRIMARY);
}

void TimedStage(GfxDevice* device, bool earlierDone) {
    GuideSearch search;
    for (int j = 0; j < 8; ++j)
        if (*groupBoxCounters[j] < 128) search.Consider(groupPositions[4 + j]);
    for (int j = 0; j < 4; ++j)
        if (*groupPyramidCounters[j] < 105) search.Consider(groupPositions[j]);
    search.WriteSlot(0);
    Mission_DrawCueBallGuided(device, 0, 0);

    // earlierDone holds only when all ring and stage-two objects are passed, so the message is
    // asked for only if the timed stage is the last one left.
    if (earlierDone) VoiceQueue_Request(MSG_ONE_OBJECTIVE);
    if (g_voicePlayed[MSG_ONE_OBJECTIVE] && g_cueBall->haloLevel > 0.99f) VoiceQueue_Request(MSG_USE_BOTH);
    for (int k = 0; k < 4; ++k)
        if (g_interceptors[k] && g_interceptors[k]->lifeState == OBJECT_DYING) VoiceQueue_Request(MSG_INTERCEPTOR);
}

void Script(GfxDevice* device) {
    // The group runs every frame, the intro included, told whether it is finished, before a stage
    // is chosen.
    Mission_RunGroup(&group, Mission_GroupFinished(group));
    if (g_voicePlayed[MSG_REMEMBER] && g_cueBall->haloLevel > 0.5f) VoiceQueue_Request(MSG_YOUR_CUE);

    int ringSum = 0, completeRings = 0;
    for (int r = 0; r < 3; ++r) {
        const int passed = Tally(ringItems[r], kRings);
        ringSum += passed;
        if (passed == kRings) ++completeRings;
    }
    const int stageTwoTally = Tally(stageTwo, 4);
    const int groupTally = Tally(groupItems, kGroupMembers);

    // During the intro only the ball at the origin is drawn, and no stage runs.
    if (g_introRunning) {
        static const double kOrigin[3] = {0.0, 0.0, 0.0};
        Mission_DrawCueBall(device, kOrigin, 100000.0, 200000.0, g_guideAxisScale[0]);
        return;
    }
    const int running = group.active;
    // A running group overrides the order: the timed stage stays on even while rings or stage two
    // are unfinished. With 30 rings passed, 3 of 4 stage-two objects and the group idle, StageTwo
    // runs.
    if (ringSum < kRingObjects && !running) {
        RingStage(device, ringSum, completeRings);
    } else if (stageTwoTally < 4 && !running) {
        StageTwo(device);
    } else if (groupTally < kGroupMembers || running) {
        TimedStage(device, ringSum >= kRingObjects && stageTwoTally == 4);
    } else {
        // Once everything is passed and the group is idle, this branch runs every frame, calling
        // Mission_Complete each time.
        Mission_DrawCueBall(device, g_guideTarget[2], 1000000.0, 2000000.0, g_guideAxisScale[0]);
        Mission_Complete(kMission);
    }
}
}  // namespace

void Mission1_SetUp() {
    if (!Mission_SetUp(kMission)) return;
    // BuildRings comes first because the guards read its objective lists and the intro keys its
    // ring positions; the timed objective follows the ring guards, so its interceptor range starts
    // after them.
    BuildRings();
    BuildRingGuards();
    BuildStageTwo();
    BuildTimedObjective();
    Mission_SetGuideTarget(0, 0.0, 0.0, 0.0);
    Mission_SetGuideSlot(0, 1200.0, 2400.0);
    WriteIntroKeys();
}

void Mission1_Update() { Mission_Update(kMission); }
void Mission1_UpdateIntro() { Mission_UpdateIntro(kMission); }
// Script is handed over as the per-frame callback of the shared render.
void Mission1_Render(GfxDevice* device) { Mission_Render(device, kMission, Script); }
void Mission1_CleanUp() { Mission_CleanUp(kMission); }
