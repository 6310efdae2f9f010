// Orthogonality: a fixed arrangement along the three axes and planes. Rows of boxes on the six
// half-axes with their centre guards, three rings of boxes in the coordinate planes with escorted
// targets, a cube frame of bumpers whose edges are watched by corner guards, and a small group high
// on the y axis. No intro, objective or text; the player roams until leaving it.
#include "worlds/orthogonality.h"

#include <cmath>

#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "shell/sound.h"
#include "worlds/instant_world.h"
#include "worlds/world_build.h"
#include "worlds/world_frame.h"
#include "worlds/world_modules.h"
#include "worlds/world_runner.h"
#include "worlds/world_shared.h"

int g_orthogonalityBoxCount;
int g_orthogonalityLatticeCount;
int g_orthogonalityPyramidCount;
int g_orthogonalityInterceptorCount;
double g_orthogonalityGuardPoints[ORTHOGONALITY_GUARD_POINT_SLOTS][3];
int g_orthogonalityGuardPointIndex = -1;
int* g_orthogonalityCounters[ORTHOGONALITY_COUNTER_SLOTS];
int g_orthogonalityCounterCount;
int* g_orthogonalityBumperCounters[ORTHOGONALITY_COUNTER_SLOTS];
int g_orthogonalityBumperCounterCount;

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180.0;

double (*NewGuardPoint(const double p[3]))[3] {
    return World_NewGuardPoint(g_orthogonalityGuardPoints, ORTHOGONALITY_GUARD_POINT_SLOTS,
                               g_orthogonalityGuardPointIndex, p);
}
int** NewCounter(int* counter) {
    return World_NewCounter(g_orthogonalityCounters, g_orthogonalityCounterCount, counter);
}
// The counters of a group that began when the list held `start` of them.
int** GroupCounters(int start) { return &g_orthogonalityCounters[start]; }

// The hue of this object; the next one is `step` further on, less 6 once it passes 6.
float TakeHue(float& hue, float step) {
    const float h = hue;
    hue += step;
    if (hue > 6.0f) hue -= 6.0f;
    return h;
}

BallBox* AddBox(const double at[3], float hue, int conversionLimit) {
    return World_AddBox(g_orthogonalityBoxCount, at, 2.0f, hue, conversionLimit, 96);
}
BumperLattice* AddLattice(const double at[3], int hits, int chain) {
    return World_AddLattice(g_orthogonalityLatticeCount, at, 24, hits, chain, 75, 1.0f);
}
BumperPyramid* AddPyramid(const double at[3], int hits, int chain) {
    return World_AddPyramid(g_orthogonalityPyramidCount, at, 24, hits, chain, 72, 1.0f);
}

// A guard of `guardCount` points from `guards`, whose fire ramp (0 to `rampMaximum`) follows
// `ramp` and which falls when `destroy` fills.
InterceptorParams Guard(const double at[3], double (*guards)[3], int guardCount, int fireWindow, int fireCycle,
                        int predictive, TriggerList ramp, float rampMaximum, TriggerList destroy, float intensity) {
    InterceptorParams p = World_GuardParams(at, guards, guardCount, 4.0f);
    p.fireWindow = fireWindow;
    p.fireCycle = fireCycle;
    p.predictiveGuarding = predictive;
    p.fireRamp = ramp;
    p.rampMaximum = rampMaximum;
    p.destroy = destroy;
    p.intensity = intensity;
    return p;
}

void AddInterceptor(const InterceptorParams& p) { World_AddInterceptor(g_orthogonalityInterceptorCount, p); }

// The cube's corners, x outermost and z innermost, and whether each holds a pyramid.
struct Corner {
    double at[3];
    bool pyramid;
};
const Corner kCorners[8] = {
    {{-4800, -4800, -4800}, true},  {{-4800, -4800, 4800}, false}, {{-4800, 4800, -4800}, true},
    {{-4800, 4800, 4800}, true},    {{4800, -4800, -4800}, false}, {{4800, -4800, 4800}, false},
    {{4800, 4800, -4800}, true},    {{4800, 4800, 4800}, false},
};

// One family of edges parallel to an axis: at each of the eleven steps from -4000 to 4000 four
// clusters on the four edges, then a guard on each corner of the cube over this family's 44
// points and counters. `place` writes the k-th cluster's position for the step value.
struct EdgeFamily {
    void (*place)(int k, double v, double out[3]);
    bool pyramid[4];
    int hits, latticeChain, pyramidChain;
};

void BuildEdges(const EdgeFamily& e) {
    const int groupStart = g_orthogonalityCounterCount;
    double (*guards)[3] = nullptr;
    int threshold = 0;
    for (int v = -4000; v <= 4000; v += 800)
        for (int k = 0; k < 4; ++k) {
            double at[3];
            e.place(k, v, at);
            int* counter;
            if (e.pyramid[k]) {
                BumperPyramid* p = AddPyramid(at, e.hits, e.pyramidChain);
                counter = &p->explodedCount;
                threshold += p->elementCount;
            } else {
                BumperLattice* l = AddLattice(at, e.hits, e.latticeChain);
                counter = &l->explodedCount;
                threshold += l->elementCount;
            }
            double (*g)[3] = NewGuardPoint(at);
            if (!guards) guards = g;
            NewCounter(counter);
        }
    const TriggerList edges{1, GroupCounters(groupStart), 44, threshold};  // 22 x 125 + 22 x 120 = 5390
    for (const Corner& c : kCorners) {
        const int cycle = 160 + g_repeatableRandom.Next(1) % 40;
        AddInterceptor(Guard(c.at, guards, 44, 40, cycle, 1, edges, 1.0f, edges, 0.25f));
    }
}

void BuildAxisRows() {
    const int groupStart = g_orthogonalityCounterCount;
    double (*guards)[3] = nullptr;
    int threshold = 0;
    // +x, -x, +y, -y, +z, -z, each row with a hue of its own to start from.
    const float starts[6] = {0.0f, 3.0f, 1.0f, 4.0f, 2.0f, 5.0f};
    for (int row = 0; row < 6; ++row) {
        const int axis = row / 2;
        const double sign = row % 2 == 0 ? 1.0 : -1.0;
        float hue = starts[row];
        for (int i = 1; i <= 10; ++i) {
            double at[3] = {0.0, 0.0, 0.0};
            at[axis] = sign * 800.0 * i;
            BallBox* box = AddBox(at, TakeHue(hue, 0.6f), 4);
            double (*g)[3] = NewGuardPoint(at);
            if (!guards) guards = g;
            NewCounter(&box->convertedCount);
            threshold += box->ballCount;
        }
    }
    // The centre guards fire more as the 60 boxes fill and fall when all are blue (60 x 128).
    const TriggerList rows{1, GroupCounters(groupStart), 60, threshold};
    const double centre[3] = {0.0, 0.0, -2400.0};
    const InterceptorParams p = Guard(centre, guards, 60, 81, 80, 1, rows, 1.0f, rows, 1.0f / 3.0f);
    for (int i = 0; i < 5; ++i) AddInterceptor(p);
}

void BuildRings() {
    const float start = static_cast<float>(3.0 * kDegree);
    const float step = static_cast<float>(6.0 * kDegree);
    for (int ring = 0; ring < 3; ++ring) {
        float hue = 0.0f;
        for (int k = 0; k < 60; ++k) {
            const double t = start + step * static_cast<float>(k);
            const double c = 8800.0 * std::cos(t), s = 8800.0 * std::sin(t);
            double at[3];
            switch (ring) {
                case 0: at[0] = c; at[1] = 0.0; at[2] = s; break;
                case 1: at[0] = 0.0; at[1] = s; at[2] = c; break;
                default: at[0] = s; at[1] = c; at[2] = 0.0; break;
            }
            const float h = TakeHue(hue, 0.1f);
            if (k != 7 && k != 22 && k != 37 && k != 52) {
                AddBox(at, h, 4);
                continue;
            }
            // A target at 45, 135, 225 or 315 degrees with twenty escorts on its spot: the j-th
            // adds a guard point there and guards the j written so far.
            const int groupStart = g_orthogonalityCounterCount;
            BallBox* target = AddBox(at, h, 0);
            NewCounter(&target->convertedCount);
            const TriggerList full{1, GroupCounters(groupStart), 1, target->ballCount};
            double (*guards)[3] = nullptr;
            for (int j = 1; j <= 20; ++j) {
                double (*g)[3] = NewGuardPoint(target->position);
                if (!guards) guards = g;
                AddInterceptor(Guard(target->position, guards, j, 81, 80, 0, full, 0.2f, full, 0.1f));
            }
        }
    }
}

void BuildCube() {
    for (const Corner& c : kCorners) {
        if (c.pyramid)
            AddPyramid(c.at, 0, 12);
        else
            AddLattice(c.at, 0, 14);
    }
    const EdgeFamily alongY = {[](int k, double y, double out[3]) {
                                   out[0] = k < 2 ? -4800.0 : 4800.0;
                                   out[1] = y;
                                   out[2] = k % 2 == 0 ? -4800.0 : 4800.0;
                               },
                               {false, true, false, true}, 0, 0, 0};
    const EdgeFamily alongZ = {[](int k, double z, double out[3]) {
                                   out[0] = k < 2 ? -4800.0 : 4800.0;
                                   out[1] = k % 2 == 0 ? -4800.0 : 4800.0;
                                   out[2] = z;
                               },
                               {false, false, true, true}, 0, 14, 12};
    const EdgeFamily alongX = {[](int k, double x, double out[3]) {
                                   out[0] = x;
                                   out[1] = k < 2 ? -4800.0 : 4800.0;
                                   out[2] = k % 2 == 0 ? -4800.0 : 4800.0;
                               },
                               {true, true, false, false}, 10, 14, 12};
    BuildEdges(alongY);
    BuildEdges(alongZ);
    BuildEdges(alongX);
}

void BuildTopGroup() {
    constexpr double y = 11200.0;
    const int pyramidStart = g_orthogonalityBumperCounterCount;
    double (*pyramidPoints)[3] = nullptr;
    for (double x : {-400.0, 400.0})
        for (double z : {-400.0, 400.0}) {
            const double at[3] = {x, y, z};
            BumperPyramid* p = AddPyramid(at, 0, 0);
            double (*g)[3] = NewGuardPoint(at);
            if (!pyramidPoints) pyramidPoints = g;
            World_NewCounter(g_orthogonalityBumperCounters, g_orthogonalityBumperCounterCount, &p->explodedCount);
        }
    int** pyramidCounters = &g_orthogonalityBumperCounters[pyramidStart];

    const int boxStart = g_orthogonalityCounterCount;
    double (*boxPoints)[3] = nullptr;
    BallBox* boxes[8];
    for (int i = 0; i < 8; ++i) {
        const double a = 45.0 * i * kDegree;
        const double at[3] = {2262.4 * std::cos(a), y, 2262.4 * std::sin(a)};
        boxes[i] = AddBox(at, 1.0f, 0);
        double (*g)[3] = NewGuardPoint(at);
        if (!boxPoints) boxPoints = g;
        NewCounter(&boxes[i]->convertedCount);
    }
    int** boxCounters = GroupCounters(boxStart);

    // Hub guards fire more as the eight boxes fill (1024 balls); the i-th falls with pyramid i / 2.
    const double hub[3] = {0.0, y, 0.0};
    const TriggerList boxesFilling{1, boxCounters, 8, 1024};
    for (int i = 0; i < 8; ++i) {
        const TriggerList pyramid{1, pyramidCounters + i / 2, 1, 120};
        AddInterceptor(Guard(hub, boxPoints, 8, 81, 80, 1, boxesFilling, 1.0f, pyramid, 1.0f));
    }
    // Box guards ramp over the four pyramids against half the boxes' ball total (512, though the
    // pyramids hold only 480) and fall when their own box has 120 blue balls.
    const TriggerList pyramidsExploding{1, pyramidCounters, 4, 512};
    for (int i = 0; i < 8; ++i) {
        const TriggerList own{1, boxCounters + i, 1, 120};
        AddInterceptor(Guard(boxes[i]->position, pyramidPoints, 4, 81, 80, 1, pyramidsExploding, 1.0f, own, 1.0f));
    }
}

WorldObjectCounts Counts() {
    WorldObjectCounts n{};
    n.ballBoxes = g_orthogonalityBoxCount;
    n.lattices = g_orthogonalityLatticeCount;
    n.pyramids = g_orthogonalityPyramidCount;
    n.interceptors = g_orthogonalityInterceptorCount;
    return n;
}
}  // namespace

void Orthogonality_SetUp() {
    // Counts first, so that a set-up stopped by a missing texture cleans up nothing of an earlier
    // world.
    g_orthogonalityBoxCount = g_orthogonalityLatticeCount = g_orthogonalityPyramidCount = 0;
    g_orthogonalityInterceptorCount = 0;
    g_retrieverCount = 0;
    g_orthogonalityGuardPointIndex = -1;
    g_orthogonalityCounterCount = 0;
    g_orthogonalityBumperCounterCount = 0;

    World_ClearTextureList();
    if (!World_LoadTexture("BRICK", &g_texBrick)) return;
    if (!World_LoadTexture("BackGrounds/Low/BKCLOUDS", &g_texSky)) return;
    if (!InstantWorld_LoadObjectTextures(0, 0)) return;
    InstantWorld_LoadSounds(2);

    InstantWorld_NewSingles(20000.0);

    // The corner guards' fire cycles continue the random table from wherever it stands.
    BuildAxisRows();
    BuildRings();
    BuildCube();
    BuildTopGroup();
}

// The ball meets every shot, box and bumper whether the craft holds it or not.
void Orthogonality_Update() { World_UpdateObjectsShotsAfterEach(World_ObjectsOf(Counts())); }

void Orthogonality_Render(GfxDevice* device) {
    if (!g_playerCraft || !g_cueBall) return;
    double eye[3];
    // The dust is seen from the muzzle.
    InstantWorld_BeginRender(device, eye, g_playerCraft->bodyPoints[4]);
    World_RenderObjects(device, World_ObjectsOf(Counts()), eye, g_playerCraft->detailRadius);
    g_playerCraft->Render(device);
}

void Orthogonality_CleanUp() {
    World_ReleaseTextures();
    Sound_ReleaseAll();
    WorldObjectCounts n = Counts();
    World_DeleteObjects(n);
    g_orthogonalityBoxCount = g_orthogonalityLatticeCount = g_orthogonalityPyramidCount = 0;
    g_orthogonalityInterceptorCount = 0;
    InstantWorld_DeleteSingles();
}
