// Mission 3, "The Toroidal Helix": seventy-two boxes wind twelve times round the tube of a torus of
// radius 4800 about (0, 0, 6400); six pyramids stand on its centre circle, each with a beacon above
// it, a retriever that guards it and an interceptor that goes with it; three of them hide a spare
// ball. Every box and pyramid done and the three spare balls collected complete the mission. No
// clock; two messages.
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "objects/ball_box.h"
#include "objects/bumper_pyramid.h"
#include "objects/craft_vector.h"
#include "objects/cue_ball.h"
#include "objects/dumpster.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"
#include "objects/spare_pickup.h"
#include "worlds/mission_frame.h"
#include "worlds/voice_queue.h"
#include "worlds/world_build.h"
#include "worlds/world_modules.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;

constexpr double kTorusCentre[3] = {0.0, 0.0, 6400.0};
constexpr double kTorusRadius = 4800.0;
constexpr int kBoxes = 72;
constexpr int kPyramids = 6;
constexpr int kObjectives = kBoxes + kPyramids;
constexpr int kPickups = 3;

const char* const kMessages[] = {
    "voices/Mission3/Msg0KeepGoing_11_8.voc",
    "voices/campaign1/MissionComplete_11_8.voc",
};
enum Message { MSG_KEEP_GOING, MSG_COMPLETE };

WorldObjectCounts n;

// The objective list in creation order, the 72 boxes then the 6 pyramids, measured by their
// converted balls and exploded elements. The guards' guard points and trigger lists point into
// its positions and its counters.
MissionObjectives<kObjectives> objectives;
// The spare balls: each one's state and where it waits.
MissionPickups<kPickups> pickups;

void ResetState() {
    objectives.Reset();
    pickups.Reset();
}

const MissionConstants kMission = {
    "EARTHLIGHTS",
    "voices/Mission3/Mission3Briefing_11_8.voc",
    90,
    2,
    0,
    28000.0,
    {0.0, 0.0, 0.0},
    {20800.0 * std::cos(120.0 * kDegree), 4000.0, 20800.0 * std::sin(120.0 * kDegree)},
    {0.0, 0.0, -160.0},
    kMessages,
    sizeof kMessages / sizeof kMessages[0],
    MSG_COMPLETE,
    3,
    0,  // it never starts the clock, so it leaves it alone
    &n,
    ResetState,
};

const double* Box(int k) { return objectives.positions[k]; }
const double* Pyramid(int j) { return objectives.positions[kBoxes + j]; }
int** BoxCounters() { return &objectives.counters[0]; }
int** PyramidCounter(int j) { return &objectives.counters[kBoxes + j]; }

// The helix: every 5 degrees round the torus a box, each a sixth of a turn further round the tube
// of radius 800, so the boxes wind twelve times round the tube; the hues repeat every nine boxes.
void BuildHelix() {
    float hue = 0.0f;
    for (int k = 0; 5.0 * kDegree * k < 2.0 * kPi - 0.00314; ++k) {
        const double a = 5.0 * kDegree * k, b = 60.0 * kDegree * k;
        const double r = kTorusRadius + 800.0 * std::cos(b);
        const double at[3] = {kTorusCentre[0] + r * std::sin(a), kTorusCentre[1] + 800.0 * std::sin(b),
                              kTorusCentre[2] + r * std::cos(a)};
        BallBox* box = World_AddBox(n.ballBoxes, at, 2.0f, hue, 4, 96);
        objectives.Add(at, &box->convertedCount, box->ballCount);
        hue += 0.6666667f;
        if (hue >= 6.0f) hue -= 6.0f;
    }
}

// Six pyramids on the centre circle, a beacon 800 above each.
void BuildPyramids() {
    for (int j = 0; j < kPyramids; ++j) {
        const double a = 60.0 * kDegree * j;
        const double at[3] = {kTorusCentre[0] + kTorusRadius * std::sin(a), kTorusCentre[1],
                              kTorusCentre[2] + kTorusRadius * std::cos(a)};
        BumperPyramid* p = World_AddPyramid(n.pyramids, at, 24, 0, 0, 72, 1.0f);
        objectives.Add(at, &p->explodedCount, p->elementCount);
        const double above[3] = {at[0], at[1] + 800.0, at[2]};
        World_AddCheckpoint(n.checkpoints, above);
    }
}

// At each pyramid a retriever that hunts near it, faster as it falls, and carries the ball to the
// dumpster at the centre, all of them blowing up when the boxes are all but done; and an
// interceptor that guards the boxes, fires harder as they fill and goes with its pyramid.
void BuildGuards(Dumpster* dumpster) {
    for (int j = 0; j < kPyramids; ++j) {
        const double* pyramid = Pyramid(j);
        RetrieverParams r = World_RetrieverParams(pyramid, dumpster, &objectives.positions[kBoxes + j], 1,
                                                  &objectives.positions[kBoxes + j], 1, static_cast<float>(j), 1.0f);
        r.position[1] += 300.0;
        r.speedRamp = TriggerList{1, PyramidCounter(j), 1, 120};  // it sets the speed factor before every use
        r.rampMinimum = 0.0f;
        r.rampMaximum = 1.5f;
        r.destroy = TriggerList{1, BoxCounters(), kBoxes, kBoxes * 128 - 1};
        World_AddRetriever(r);

        const double over[3] = {Box(12 * j)[0], Box(12 * j)[1] + 200.0, Box(12 * j)[2]};
        InterceptorParams i = World_GuardParams(over, objectives.positions, kBoxes, 4.0f);
        i.fireRamp = TriggerList{1, BoxCounters(), kBoxes, kBoxes * 128};
        i.rampMinimum = 0.0f;
        i.rampMaximum = 1.0f;
        i.destroy = TriggerList{1, PyramidCounter(j), 1, 120};
        i.intensity = 1.0f;
        World_AddInterceptor(n.interceptors, i);
    }
}

// Spare balls above pyramids 5, 3 and 1, each shown when its pyramid is fully exploded.
void BuildPickups() {
    for (int j : {5, 3, 1}) {
        const double at[3] = {Pyramid(j)[0], Pyramid(j)[1] + 400.0, Pyramid(j)[2]};
        SparePickup* p = World_AddPickup(n.pickups, at, TriggerList{1, PyramidCounter(j), 1, 120});
        pickups.Add(p, at);
    }
}

// The fly-by: round the torus on the far side, in to the ball, along the helix through the boxes
// inside the ring, a spiral onto pyramid 4 and back to where the player's craft waits.
void WriteIntroKeys() {
    static const double kOrigin[3] = {0.0, 0.0, 0.0};
    IntroKeys keys;
    keys.Add(0, g_craftStartPos, kOrigin);

    static const double kRound[8][3] = {
        {7200, 5333.3, 18870.8},    {0, 3200, 20000},          {-6300, 1066.7, 17311.9}, {-10045.9, -638.0, 12200},
        {-10600, -1600, 6400},      {-8313.8, -1704.6, 1600},  {-4300, -1066.7, -1047.8}, {0, 0, -1200},
    };
    for (int k = 0; k < 8; ++k) keys.Add(2000 + 1000 * k, kRound[k], kTorusCentre);
    static const double kIn[3][3] = {{62.65, 62.79, -955.89}, {93.18, 93.98, -707.73}, {91.84, 93.64, -461.73}};
    for (int k = 0; k < 3; ++k) keys.Add(9500 + 500 * k, kIn[k], kOrigin);

    const double overTheBall[3] = {0.0, 0.0, 160.0};
    keys.Add(11277, overTheBall, Box(36));
    for (int k = 13; k <= 21; ++k) keys.Add(11277 + 777 * (k - 12), Box(23 + k), Box(24 + k));

    const double pivot[3] = {Pyramid(4)[0], Pyramid(4)[1] + 150.0, Pyramid(4)[2]};
    static const double kSpiral[12][3] = {
        {-2723.55, 718.83, 3476.10}, {-2752.12, 735.08, 3905.24}, {-2895.97, 741.83, 4279.83},
        {-3127.44, 739.40, 4571.62}, {-3412.74, 728.20, 4763.47}, {-3715.97, 708.68, 4850.34},
        {-4003.19, 681.35, 4839.00}, {-4246.07, 646.80, 4746.32}, {-4424.69, 605.66, 4596.58},
        {-4529.27, 558.60, 4418.01}, {-4560.55, 506.34, 4239.03}, {-4528.95, 449.64, 4084.70},
    };
    for (int k = 0; k < 12; ++k) keys.Add(18770 + 500 * k, kSpiral[k], pivot);

    keys.Add(26000, kMission.craftStart, kOrigin);
    keys.Add(27000, kMission.craftStart, kOrigin);
    keys.Finish();
}

// Every frame, the fly-by included: the guide leads to the nearest open box or pyramid, then to the
// nearest spare ball left; all done and all three collected completes the mission.
void Script(GfxDevice* device) {
    const int done = objectives.CountDone(0, kObjectives);
    const int gone = pickups.Gone();

    if (g_playerCraft->engaged) VoiceQueue_Request(MSG_KEEP_GOING);

    if (done < kObjectives) {
        objectives.GuideTo(0, kObjectives, 0);
        Mission_DrawCueBallGuided(device, 0, 0);
    } else if (gone >= kPickups) {
        Mission_DrawCueBallGuided(device, 1, 1, 1000.0);
        Mission_Complete(kMission);
    } else {
        pickups.GuideTo(0);
        Mission_DrawCueBallGuided(device, 0, 1);
    }
}
}  // namespace

void Mission3_SetUp() {
    if (!Mission_SetUp(kMission)) return;
    Mission_SetGuideSlot(0, 2400.0, 3600.0);
    Mission_SetGuideSlot(1, 400.0, 800.0);
    Dumpster* dumpster = World_AddDumpster(n.dumpsters, kTorusCentre);
    BuildHelix();
    BuildPyramids();
    BuildGuards(dumpster);
    BuildPickups();
    WriteIntroKeys();
}

void Mission3_Update() { Mission_Update(kMission); }
void Mission3_UpdateIntro() { Mission_UpdateIntro(kMission); }
void Mission3_Render(GfxDevice* device) { Mission_Render(device, kMission, Script); }
void Mission3_CleanUp() { Mission_CleanUp(kMission); }
