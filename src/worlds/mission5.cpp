// Mission 5, "The Pyramid", the last of the campaign. At its heart an inner structure, a cube of
// eight boxes around a lattice with six pyramids on the axes, runs against the clock; below it hang
// three bowls of boxes, 4 x 4, 5 x 5 and 6 x 6, each wider and lower, like a pyramid upside down.
// Twenty-five layer boxes and the inner structure in either order, then every layer box, then the
// three spare balls that appear when all is cleared. The script picks the stage afresh every frame
// from the objects' state; it only points the guide and asks for messages. The campaign ends here:
// completion raises no progress, so the spare balls of the mission go back when the world ends.
#include <cmath>

#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/checkpoint_beacon.h"
#include "objects/craft_vector.h"
#include "objects/dumpster.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"
#include "objects/spare_pickup.h"
#include "worlds/mission_frame.h"
#include "worlds/objective_group.h"
#include "worlds/voice_queue.h"
#include "worlds/world.h"
#include "worlds/world_build.h"
#include "worlds/world_modules.h"

namespace {
// The angles of the fly-by, as the radian values it was keyed with.
constexpr double k60 = 1.0471975666666666;
constexpr double k45 = 0.785398175;
constexpr double k0_9375 = 0.016362461979166666;
constexpr double k3_75 = 0.06544984791666666;
constexpr double k7_5 = 0.13089969583333333;
constexpr double k11_25 = 0.19634954375;
constexpr double k1_875 = 0.03272492395833333;
constexpr double k30 = 0.5235987833333333;

constexpr int kInnerItems = 15;   // 8 inner boxes, the lattice, 6 pyramids
constexpr int kLayerBoxes = 77;
constexpr int kItems = kInnerItems + kLayerBoxes;  // 92
constexpr int kLayerStart = kInnerItems;  // list index of the first layer box
constexpr int kInnerBoxFull = 8 * 128;
constexpr int kInnerFull = 8 * 128 + 125 + 6 * 120;  // 1869
constexpr int kLayerFull = kLayerBoxes * 128;         // 9856
constexpr int kPickups = 3;

const double kCentre[3] = {0.0, 4000.0, 6400.0};  // C, the lattice

const char* const kMessages[] = {
    "voices/Mission5/Msg0TakeOut_11_8.voc",
    "voices/Mission5/Msg1TheInterceptors_11_8.voc",
    "voices/Mission5/Msg2SecondObjective_11_8.voc",
    "voices/campaign1/MissionComplete_11_8.voc",
};
enum Message { MSG_TAKE_OUT, MSG_THE_INTERCEPTORS, MSG_SECOND_OBJECTIVE, MSG_COMPLETE };

WorldObjectCounts n;

// The module's objective state. The 92 items in creation order, measured by their converted or
// exploded counts and finished at 128, 125 or 120; interceptors, retrievers and pickups point into
// the list's positions and counters.
MissionObjectives<kItems> items;
MissionPickups<kPickups> pickups;
ObjectiveGroup group;  // the inner structure

void ResetState() {
    items.Reset();
    pickups.Reset();
    group = ObjectiveGroup{};
}

const MissionConstants kMission = {
    "WORLDSEVEN",
    "voices/Mission5/Mission5Briefing11_8.voc",
    90,
    1,
    2,
    28000.0,
    {0.0, 0.0, 0.0},
    {19200.0 * std::cos(k60), 6000.0, 19200.0 * std::sin(k60)},
    {0.0, 0.0, -160.0},
    kMessages,
    sizeof kMessages / sizeof kMessages[0],
    MSG_COMPLETE,
    0,  // the last mission: the progress stays where it is
    1,
    &n,
    ResetState,
};

using vec::Copy;

BallBox* AddBox(const double at[3], float hue, int conversionLimit) {
    BallBox* box = World_AddBox(n.ballBoxes, at, 2.0f, hue, conversionLimit, 96);
    items.Add(at, &box->convertedCount, box->ballCount);
    return box;
}

// The cube of eight boxes, the lattice at its centre, the six pyramids on the axes and the beacon
// below them: the objective group, against the clock.
void BuildInnerStructure() {
    const double corners[2] = {-800.0, 800.0};
    float hue = 0.0f;
    for (double x : corners)
        for (double y : corners)
            for (double z : corners) {
                const double at[3] = {kCentre[0] + x, kCentre[1] + y, kCentre[2] + z};
                AddBox(at, hue, 0);
                hue += 0.75f;
                if (hue >= 6.0f) hue -= 6.0f;
            }
    group.boxFirst = 0;
    group.boxEnd = n.ballBoxes;

    BumperLattice* lattice = World_AddLattice(n.lattices, kCentre, 6, 10, 15, 75, 1.0f);
    items.Add(kCentre, &lattice->explodedCount, lattice->elementCount);
    Mission_SetGuideTarget(1, kCentre[0], kCentre[1], kCentre[2]);
    Mission_SetGuideSlot(1, 1200.0, 2400.0);

    static const double kAxes[6][3] = {{1400, 0, 0}, {-1400, 0, 0}, {0, 0, 1400},
                                       {0, 0, -1400}, {0, 1400, 0}, {0, -1400, 0}};
    for (const auto& d : kAxes) {
        const double at[3] = {kCentre[0] + d[0], kCentre[1] + d[1], kCentre[2] + d[2]};
        BumperPyramid* p = World_AddPyramid(n.pyramids, at, 6, 0, 0, 72, 1.0f);
        items.Add(at, &p->explodedCount, p->elementCount);
    }
    const double beacon[3] = {kCentre[0], kCentre[1] - 1400.0 - 800.0, kCentre[2]};
    World_AddCheckpoint(n.checkpoints, beacon);

    group.active = 0;
    group.latticeFirst = 0;
    group.latticeEnd = n.lattices;
    group.pyramidFirst = 0;
    group.pyramidEnd = n.pyramids;
    group.total = kInnerItems;
    group.finished = group.finishedLastFrame = 0;
    group.clockRemaining = 60.0f;
    group.clockBase = 0.0f;
    group.clockTotal = 120.0f;
    group.bonusSeconds = 32.5f;
}

// Three bowls of boxes below the structure: the bottom face of a grid around C, each grid point
// kept in its direction from C and moved to the distance sqrt(size x its distance), the bowl then
// lowered. The hue runs on from box to box across the three.
void BuildLayers() {
    struct Layer {
        int points;
        double size, drop;
    };
    static const Layer kLayers[3] = {{4, 2400.0, 800.0}, {5, 3200.0, 1600.0}, {6, 4000.0, 2400.0}};
    float hue = 0.0f;
    for (int l = 0; l < 3; ++l) {
        const Layer& layer = kLayers[l];
        double grid[6];
        for (int k = 0; k < layer.points; ++k) grid[k] = -layer.size + 1600.0 * k;
        int placed = 0;
        for (int ix = 0; ix < layer.points; ++ix)
            for (int iy = 0; iy < layer.points; ++iy)
                for (int iz = 0; iz < layer.points; ++iz) {
                    const double g[3] = {grid[ix], grid[iy], grid[iz]};
                    if (g[1] >= -layer.size + 100.0) continue;  // the bottom face only
                    const double length = std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]);
                    const double stretch = std::sqrt(layer.size / length);
                    const double at[3] = {kCentre[0] + g[0] * stretch, kCentre[1] + g[1] * stretch - layer.drop,
                                          kCentre[2] + g[2] * stretch};
                    AddBox(at, hue, 4);
                    hue += 3.21f;
                    if (hue >= 6.0f) hue -= 6.0f;
                    // The centre of the middle bowl is where the guide starts.
                    if (l == 1 && ++placed == 13) {
                        Mission_SetGuideTarget(0, at[0], at[1], at[2]);
                        Mission_SetGuideSlot(0, 1200.0, 2400.0);
                    }
                }
    }
}

// One guard above each inner box, the first two going with the lattice and the others with one
// pyramid each.
void BuildInnerGuards() {
    const int first = n.interceptors;
    for (int b = 0; b < 8; ++b) {
        const double at[3] = {items.positions[b][0], items.positions[b][1] + 200.0, items.positions[b][2]};
        InterceptorParams p = World_GuardParams(at, items.positions, 8, 4.0f);
        p.fireRamp = TriggerList{1, items.counters, 8, kInnerBoxFull};
        p.rampMinimum = 0.0f;
        p.rampMaximum = 1.0f;
        p.destroy = b < 2 ? TriggerList{1, &items.counters[8], 1, 125}
                          : TriggerList{1, &items.counters[9 + b - 2], 1, 120};
        p.intensity = 1.0f;
        World_AddInterceptor(n.interceptors, p);
    }
    group.interceptorFirst = first;
    group.interceptorEnd = n.interceptors;
}

// Four retrievers above the horizontal pyramids hunt the ball around the lattice and the pyramids
// and carry it to the dumpster high above; each goes with its pair of inner boxes.
void BuildRetrievers(Dumpster* dumpster) {
    const int first = g_retrieverCount;
    static const float kHues[4] = {0.0f, 1.5f, 3.0f, 4.5f};
    for (int j = 0; j < 4; ++j) {
        double (*pyramid)[3] = &items.positions[9 + j];
        RetrieverParams p =
            World_RetrieverParams(*pyramid, dumpster, pyramid, 1, &items.positions[8], 7, kHues[j], 1.0f);
        p.position[1] += 300.0;
        p.speedRamp = TriggerList{1, &items.counters[8], 7, 125 + 6 * 120};
        p.rampMinimum = 0.0f;
        p.rampMaximum = 1.0f;
        p.destroy = TriggerList{1, &items.counters[2 * j], 2, 256};
        World_AddRetriever(p);
    }
    group.retrieverFirst = first;
    group.retrieverEnd = g_retrieverCount;
}

// Fourteen guards of the layers in three stacks; twelve go when the inner structure is done, the
// top two of the third stack only when every layer box is.
void BuildLayerGuards() {
    struct Column {
        int layerBox, height;
    };
    static const Column kColumns[3] = {{8, 4}, {28, 4}, {59, 6}};
    for (int c = 0; c < 3; ++c) {
        const double* base = items.positions[kLayerStart + kColumns[c].layerBox];
        for (int k = 0; k < kColumns[c].height; ++k) {
            const double at[3] = {base[0], base[1] + 150.0 * k, base[2]};
            InterceptorParams p = World_GuardParams(at, &items.positions[kLayerStart], kLayerBoxes, 4.0f);
            p.fireRamp = TriggerList{1, &items.counters[kLayerStart], kLayerBoxes, kLayerFull};
            p.rampMinimum = 0.0f;
            p.rampMaximum = 1.0f;
            if (c == 2 && k >= 4) {
                p.destroy = TriggerList{1, &items.counters[kLayerStart], kLayerBoxes, kLayerFull};
                p.intensity = 3.0f;
            } else {
                p.destroy = TriggerList{1, items.counters, kInnerItems, kInnerFull};
                p.intensity = 0.5f;
            }
            World_AddInterceptor(n.interceptors, p);
        }
    }
}

// Three spare balls on the axis below the lattice, locked until every item is finished.
void BuildPickups() {
    for (int k = 0; k < kPickups; ++k) {
        const double at[3] = {kCentre[0], kCentre[1] - 1600.0 * k, kCentre[2]};
        SparePickup* pickup =
            World_AddPickup(n.pickups, at, TriggerList{1, items.counters, kItems, kLayerFull + kInnerFull});
        pickups.Add(pickup, at);
    }
}

// The fly-by: out and back to the craft's start, then round and round the structure in orbits that
// close in, past the layers, and back to the craft.
void WriteIntroKeys() {
    static const double kOrigin[3] = {0.0, 0.0, 0.0};
    static const double A[3] = {0.0, 0.0, 6400.0}, B[3] = {0.0, 4000.0, 6400.0}, G[3] = {0.0, 3000.0, 6400.0};
    IntroKeys keys;
    keys.Add(0, g_craftStartPos, kOrigin);
    const double wide[3] = {38400.0 * std::cos(k60), 12000.0, 38400.0 * std::sin(k60)};
    keys.Add(500, wide, kOrigin);
    keys.Add(1000, kMission.craftStart, kOrigin);

    // A run of orbit keys from key `base`'s eye about `pivot`: key base + n for n = 1 .. count at
    // `start` + `step` x (n - 1), with the scale and the angles of n.
    struct Orbit {
        double s0, ds, b0, db, c0, dc, a0, da;
    };
    auto run = [&keys](int count, uint32_t start, uint32_t step, const double pivot[3], const Orbit& o) {
        const int base = keys.Count() - 1;
        double from[3];
        Copy(from, keys.Eye(base));
        for (int k = 1; k <= count; ++k) {
            double eye[3];
            Mission_OrbitEye(from, pivot, o.s0 + o.ds * k, o.b0 + o.db * k, o.c0 + o.dc * k, o.a0 + o.da * k, eye);
            keys.Add(start + step * (k - 1), eye, pivot);
        }
    };
    run(36, keys.Time(2) + 175, 175, A, Orbit{1.0, -0.015, k45, -k0_9375, 0.0, 0.0, 0.0, -k3_75});
    run(12, keys.Time(38) + 250, 250, B, Orbit{1.0, -0.02, 0.0, 0.0, 0.0, k0_9375, 0.0, -k7_5});
    run(6, keys.Time(50) + 200, 200, A, Orbit{1.0, -0.02, 0.0, 0.0, 0.0, k3_75, 0.0, -k7_5});

    // P lies off key 56's line of sight: its view of A turned by 45 degrees about y, at A's depth.
    const double* e56 = keys.Eye(56);
    const double d[3] = {A[0] - e56[0], A[1] - e56[1], A[2] - e56[2]};
    const double P[3] = {std::cos(k45) * d[0] - std::sin(k45) * d[2], d[1],
                         std::sin(k45) * d[0] + std::cos(k45) * d[2] + 6400.0};
    // Half a second to the first key of each of these two runs, then 50 ms per key.
    run(16, keys.Time(56) + 500, 50, P, Orbit{1.0, -0.03, 0.0, 0.0, 0.0, 0.0, -k11_25, -k1_875});
    run(36, keys.Time(72) + 500, 50, A, Orbit{1.5, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, -k1_875});
    run(36, keys.Time(108) + 125, 125, B, Orbit{0.7, -0.015, 0.0, 0.0, 0.0, k3_75, 0.0, 0.0});
    run(2, keys.Time(144) + 1620, 1620, G, Orbit{1.0, 0.2, 0.0, 0.0, 0.0, k30, 0.0, -k1_875});

    keys.Add(26200, kMission.craftStart, kOrigin);
    keys.Add(27200, kMission.craftStart, kOrigin);
    keys.Finish();
}

void Script(GfxDevice* device) {
    // Every layer box was made with its ball count as its full count.
    const int layerCount = items.CountDone(kLayerStart, kItems);
    const int pickupsGone = pickups.Gone();
    // The group keeps the last frame's inner count in its `finished` until this run moves it on.
    const int innerCount = Mission_GroupFinished(group);
    Mission_RunGroup(&group, innerCount);
    if (g_playerCraft->engaged) VoiceQueue_Request(MSG_TAKE_OUT);

    if (layerCount < 25 && !group.active) {
        items.GuideTo(kLayerStart, kItems, 0);
        Mission_DrawCueBallGuided(device, 0, 0);
        if (innerCount == kInnerItems) VoiceQueue_Request(MSG_SECOND_OBJECTIVE);
    } else if (innerCount < kInnerItems) {
        items.GuideTo(0, kInnerItems, 1);
        Mission_DrawCueBallGuided(device, 1, 1);
        if (layerCount >= 25) VoiceQueue_Request(MSG_THE_INTERCEPTORS);
    } else if (layerCount < kLayerBoxes) {
        items.GuideTo(kLayerStart, kItems, 0);
        Mission_DrawCueBallGuided(device, 0, 0);
        VoiceQueue_Request(MSG_SECOND_OBJECTIVE);
    } else if (pickupsGone < pickups.count) {
        pickups.GuideTo(0);
        Mission_DrawCueBallGuided(device, 0, 0);
    } else {
        Mission_DrawCueBallGuided(device, 0, 0, 1000.0);
        Mission_Complete(kMission);
    }
}
}  // namespace

void Mission5_SetUp() {
    if (!Mission_SetUp(kMission)) return;
    BuildInnerStructure();
    BuildLayers();
    BuildInnerGuards();
    const double high[3] = {kCentre[0], kCentre[1] + 8000.0, kCentre[2]};
    Dumpster* dumpster = World_AddDumpster(n.dumpsters, high);
    BuildRetrievers(dumpster);
    BuildLayerGuards();
    BuildPickups();
    WriteIntroKeys();
}

void Mission5_Update() { Mission_Update(kMission); }
void Mission5_UpdateIntro() { Mission_UpdateIntro(kMission); }
void Mission5_Render(GfxDevice* device) { Mission_Render(device, kMission, Script); }
void Mission5_CleanUp() { Mission_CleanUp(kMission); }
