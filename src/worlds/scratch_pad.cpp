// Scratch Pad: every kind of object at once. 300 places on a tilted ring of radius 8000, which is
// run through five times while it turns once about the y axis, carry boxes, bumpers and beacons;
// groups of interceptors, retrievers, dumpsters and pickups are tied to the objects around them.
// The world has no objective: it runs until the player leaves it.
#include "worlds/scratch_pad.h"

#include <cmath>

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
#include "shell/frame.h"
#include "shell/sound.h"
#include "worlds/instant_world.h"
#include "worlds/world_build.h"
#include "worlds/world_frame.h"
#include "worlds/world_modules.h"
#include "worlds/world_runner.h"
#include "worlds/world_shared.h"

double g_scratchPadRingPositions[SCRATCH_PAD_RING_STEPS][3];
int* g_scratchPadRingCounters[SCRATCH_PAD_RING_STEPS];
WorldObjectCounts g_scratchPadCounts;

namespace {
// Short alias for this world's table counts; every Add helper, the update, the render and the
// clean-up go through it.
WorldObjectCounts& n = g_scratchPadCounts;

// Ring step k's position row; the rows lie back to back, so this also starts a window of
// consecutive steps used as guard or hunt points.
double (*S(int k))[3] { return &g_scratchPadRingPositions[k]; }
int** T(int k) { return &g_scratchPadRingCounters[k]; }

// 200 above ring step k along y, where a group's pickup sits.
void Above(int k, double out[3]) {
    out[0] = g_scratchPadRingPositions[k][0];
    out[1] = g_scratchPadRingPositions[k][1] + 200.0;
    out[2] = g_scratchPadRingPositions[k][2];
}

void Mid(const double a[3], const double b[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = (a[i] + b[i]) * 0.5;
}

// A trigger list over `count` consecutive ring counters starting at step `first`, with
// `threshold`.
TriggerList List(int first, int count, int threshold) { return TriggerList{1, T(first), count, threshold}; }

BallBox* AddBox(const double q[3], float hue, int conversionLimit) {
    return World_AddBox(n.ballBoxes, q, 2.0f, hue, conversionLimit, 96);
}

// Interceptors at ring step `at` guarding `guardCount` places from `guardFirst`; their fire ramp
// and their destruction both follow the same window of counters.
void AddInterceptors(int count, int at, int guardFirst, int guardCount, TriggerList list, float intensity) {
    InterceptorParams p{};
    for (int i = 0; i < 3; ++i) p.position[i] = g_scratchPadRingPositions[at][i];
    p.guardPoints = S(guardFirst);
    p.guardCount = guardCount;
    p.wanderScale = 4.0f;
    p.fireWindow = 81;
    p.fireCycle = 80;
    p.shotPower = 10.0f;
    p.predictiveGuarding = 1;
    p.fireRamp = list;
    p.rampMinimum = 0.0f;
    p.rampMaximum = 1.0f;
    p.destroy = list;
    p.intensity = intensity;
    for (int i = 0; i < count; ++i) World_AddInterceptor(n.interceptors, p);
}

// A retriever resting at ring step `rest` and hunting over a window of ring steps.
void AddRetriever(const double start[3], int rest, Dumpster* drop, int huntFirst, int huntCount, TriggerList list,
                  float intensity, float hue) {
    World_AddRetriever(start, drop, S(rest), 1, S(huntFirst), huntCount, list, intensity, hue);
}

void AddPickup(const double position[3], TriggerList unlock) { World_AddPickup(n.pickups, position, unlock); }

// Halfway from the origin to ring step k; every ring point lies 8000 from the origin, so each
// dumpster sits 4000 out.
Dumpster* AddDumpster(int k) {
    const double origin[3] = {0.0, 0.0, 0.0};
    double at[3];
    Mid(origin, g_scratchPadRingPositions[k], at);
    return World_AddDumpster(n.dumpsters, at);
}

bool In(int k, int lo, int hi) { return k >= lo && k <= hi; }

// The window thresholds, from the last box and the last pyramid placed on the ring.
struct Thresholds {
    int boxBalls, pyramidElements;
};

Thresholds BuildRing() {
    const double tilt = 1.0471975666666666;
    const double tiltCos = std::cos(tilt), tiltSin = std::sin(tilt);
    double a = 0.0;
    float h = 0.0f;
    BallBox* lastBox = nullptr;
    BumperPyramid* lastPyramid = nullptr;
    for (int k = 0; k < SCRATCH_PAD_RING_STEPS; ++k) {
        // Raised before use, so step 0 already lies one step along; 300 steps of about 0.1047 add
        // up to about 31.42 radians, five full turns.
        a += 0.10471975666666666;
        // A point of the radius-8000 circle in the x-y plane, turned about the x axis by `tilt`;
        // the turn keeps its length at 8000.
        const double p[3] = {8000.0 * std::cos(a), tiltCos * 8000.0 * std::sin(a), -tiltSin * 8000.0 * std::sin(a)};
        const double b = 0.2 * a;
        const double q[3] = {std::sin(b) * p[2] + std::cos(b) * p[0], p[1], std::cos(b) * p[2] - std::sin(b) * p[0]};
        const int c = k % 60;
        double* pos = g_scratchPadRingPositions[k];
        int*& counter = g_scratchPadRingCounters[k];
        auto place = [&](const double* at, int* count) {
            for (int i = 0; i < 3; ++i) pos[i] = at[i];
            counter = count;
        };
        // Single steps are tested before the ranges, so 74, 134, 164 and 254 take their own branch
        // although each lies inside a lattice or pyramid stretch.
        if (c == 59) {
            // a gap in the ring
        } else if (c == 29) {
            World_AddCheckpoint(n.checkpoints, q);
            if (lastBox) place(lastBox->position, &lastBox->convertedCount);
        } else if (k == 44 || k == 134 || k == 254) {
            // Worked: by k = 44 h has risen 44 × 0.3 = 13.2, wrapped twice to about 1.2, so this
            // box's hue is about 4.2.
            float hue = k == 134 ? 5.0f : k == 254 ? 3.0f : h + 3.0f;
            if (hue > 6.0f) hue -= 6.0f;
            lastBox = AddBox(q, hue, 0);
            place(q, &lastBox->convertedCount);
        } else if (k == 74 || k == 104 || k == 284 || k == 164) {
            BumperLattice* l = k == 164 ? World_AddLattice(n.lattices, q, 24, 0, 0, 75, 1.0f)
                                        : World_AddLattice(n.lattices, q, 12, 10, 15, 75, 1.0f);
            place(q, &l->explodedCount);
        } else if (In(k, 120, 148) || In(k, 210, 238)) {
            BumperLattice* l = World_AddLattice(n.lattices, q, 24, 0, 14, 75, 0.1f);
            place(q, &l->explodedCount);
        } else if (In(k, 60, 88) || In(k, 150, 178) || In(k, 240, 268)) {
            lastPyramid = World_AddPyramid(n.pyramids, q, 24, 0, 14, 72, 0.01f);
            place(q, &lastPyramid->explodedCount);
        } else {
            // Every remaining step gets a box with conversion limit 4 and the running hue.
            lastBox = AddBox(q, h, 4);
            place(q, &lastBox->convertedCount);
        }
        h += 0.3f;
        if (h > 6.0f) h -= 6.0f;
    }
    // The fixed layout always sets both: the last box is at step 298, the last pyramid at 268.
    return Thresholds{lastBox->ballCount, lastPyramid->elementCount};
}

void BuildGroups(const Thresholds& t) {
    // Each window spans 29 ring steps, so its threshold is 29 times one object's count.
    const int boxWindow = 29 * t.boxBalls;          // 3712
    const int pyramidWindow = 29 * t.pyramidElements;  // 3480
    const float third = 0.33333334f;
    float hr = 0.0f;
    // Hands out 0, 2.1, 4.2, 0.3 and so on: each call returns the current hue, then steps it by
    // 2.1, wrapped below 6.
    auto nextHue = [&] {
        const float hue = hr;
        hr += 2.1f;
        if (hr >= 6.0f) hr -= 6.0f;
        return hue;
    };
    double at[3];

    // First lap: two retrievers resting at step 14 hunt steps 0 to 28 and drop into a dumpster
    // halfway to step 14.
    Dumpster* dumpster1 = AddDumpster(14);
    AddRetriever(*S(14), 14, dumpster1, 0, 29, List(0, 29, boxWindow), 1.0f, nextHue());
    AddRetriever(*S(15), 14, dumpster1, 0, 29, List(0, 29, boxWindow), 1.0f, nextHue());
    Mid(*S(14), *S(15), at);
    AddPickup(at, List(13, 4, 128));

    AddInterceptors(5, 44, 44, 1, List(44, 1, 128), third);
    Above(44, at);
    AddPickup(at, List(44, 1, 128));

    AddInterceptors(2, 74, 60, 29, List(60, 29, pyramidWindow), 1.0f);
    // Read without advancing, so both retrievers here take the third hue, 4.2, the second shifted
    // by 3 to 7.2.
    const float hue74 = hr;
    AddRetriever(*S(74), 74, dumpster1, 60, 29, List(60, 29, pyramidWindow), 1.0f, hue74);
    AddRetriever(*S(74), 74, dumpster1, 60, 29, List(60, 29, pyramidWindow), 1.0f, hue74 + 3.0f);
    Above(74, at);
    AddPickup(at, List(74, 1, 125));

    Dumpster* dumpster2 = AddDumpster(104);
    // Two steps either side of the lattice at 104; these retrievers hunt steps 102 to 106 but
    // trigger on that lattice's counter alone.
    const int starts104[4] = {106, 105, 103, 102};
    for (int i = 0; i < 4; ++i)
        AddRetriever(*S(starts104[i]), starts104[i], dumpster2, 102, 5, List(104, 1, 125), third,
                     static_cast<float>(i));
    Above(104, at);
    AddPickup(at, List(104, 1, 125));

    AddInterceptors(5, 134, 134, 1, List(134, 1, 128), third);
    Above(134, at);
    AddPickup(at, List(134, 1, 128));

    // One interceptor guards the pyramid stretch 150 to 178; the four retrievers all start at the
    // lattice at 164 but rest on its neighbours.
    AddInterceptors(1, 164, 150, 29, List(150, 29, pyramidWindow), third);
    const int rests164[4] = {162, 163, 165, 166};
    const float hues164[4] = {0.0f, 1.0f, 2.0f, 4.0f};
    for (int i = 0; i < 4; ++i)
        AddRetriever(*S(164), rests164[i], dumpster2, 150, 29, List(150, 29, pyramidWindow), third, hues164[i]);
    Above(164, at);
    AddPickup(at, List(164, 1, 125));

    AddInterceptors(2, 254, 240, 29, List(240, 29, pyramidWindow), 1.0f);
    AddRetriever(*S(254), 254, dumpster2, 240, 29, List(240, 29, pyramidWindow), 1.0f, 4.0f);
    AddRetriever(*S(254), 254, dumpster2, 240, 29, List(240, 29, pyramidWindow), 1.0f, 7.0f);
    Above(254, at);
    AddPickup(at, List(254, 1, 128));

    // Guards steps 270 to 298, the last lap's boxes around the lattice at 284.
    AddInterceptors(5, 284, 270, 29, List(270, 29, pyramidWindow), 1.0f);
    AddRetriever(*S(284), 284, dumpster2, 270, 29, List(270, 29, pyramidWindow), 1.0f, 11.0f);
    Above(284, at);
    AddPickup(at, List(284, 1, 125));
}
}  // namespace

void ScratchPad_SetUp() {
    // Counts first, so that a set-up stopped by a missing texture cleans up nothing of an earlier
    // world.
    n = WorldObjectCounts{};
    // Retrievers are counted outside n, so their count is cleared separately.
    g_retrieverCount = 0;

    World_ClearTextureList();
    char sky[64];
    // An early return leaves the ring tables as the last world left them; they are cleared only
    // once every texture has loaded.
    if (!World_LoadTexture(World_SkyName(sky, sizeof sky, "WORLDTHREE", 3), &g_texSky)) return;
    if (!InstantWorld_LoadObjectTextures(1, 1)) return;

    InstantWorld_LoadSounds(0);

    // Cleared before the ring is built so the gap steps keep a null counter and a zero position.
    for (int k = 0; k < SCRATCH_PAD_RING_STEPS; ++k) {
        g_scratchPadRingCounters[k] = nullptr;
        for (double& v : g_scratchPadRingPositions[k]) v = 0.0;
    }
    InstantWorld_NewSingles(28000.0);

    // BuildRing must run first: the groups read its positions and counters and take their
    // thresholds from its last box and pyramid.
    BuildGroups(BuildRing());
}

void ScratchPad_Update() { World_UpdateObjects(World_ObjectsOf(n), 1); }

void ScratchPad_Render(GfxDevice* device) {
    double eye[3];
    InstantWorld_BeginRender(device, eye);
    World_RenderObjects(device, World_ObjectsOf(n), eye, g_playerCraft->detailRadius);
    g_playerCraft->Render(device);
}

void ScratchPad_CleanUp() {
    World_ReleaseTextures();
    Sound_ReleaseAll();
    World_DeleteObjects(n);
    InstantWorld_DeleteSingles();
}
