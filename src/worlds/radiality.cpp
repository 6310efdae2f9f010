// Radiality: a large fixed arrangement of boxes, bumpers and interceptors laid out by turns about
// the x axis. No intro, objective or text; the player roams until leaving it.
#include "worlds/radiality.h"

#include <cmath>

#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "shell/frame.h"
#include "shell/sound.h"
#include "worlds/instant_world.h"
#include "worlds/world_build.h"
#include "worlds/world_frame.h"
#include "worlds/world_modules.h"
#include "worlds/world_runner.h"
#include "worlds/world_shared.h"

int g_radialityInterceptorCount;
double g_radialityGuardPoints[RADIALITY_GUARD_POINT_SLOTS][3];
int g_radialityGuardPointIndex = -1;
int* g_radialityCounters[RADIALITY_COUNTER_SLOTS];
int g_radialityCounterCount;

namespace {
int g_boxCount, g_latticeCount, g_pyramidCount;  // slots filled so far during the set-up

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The single-precision cosine and sine of an angle in degrees.
float Cos(double degrees) { return static_cast<float>(std::cos(degrees * kDegree)); }
float Sin(double degrees) { return static_cast<float>(std::sin(degrees * kDegree)); }

// Turns p about the x axis by the angle whose cosine and sine are given.
void TurnX(double p[3], float c, float s) {
    const double y = p[1] * c - p[2] * s;
    const double z = p[2] * c + p[1] * s;
    p[1] = y;
    p[2] = z;
}

void AddLattice(const double p[3], int fragments, int hits, int chain) {
    World_AddLattice(g_latticeCount, p, fragments, hits, chain, 75, 1.0f);
}
void AddPyramid(const double p[3], int fragments, int hits, int chain) {
    World_AddPyramid(g_pyramidCount, p, fragments, hits, chain, 72, 1.0f);
}
BallBox* AddBox(const double p[3], float mass, float hue, int limit) {
    return World_AddBox(g_boxCount, p, mass, hue, limit, 96);
}

double (*NewGuardPoint(const double p[3]))[3] {
    return World_NewGuardPoint(g_radialityGuardPoints, RADIALITY_GUARD_POINT_SLOTS, g_radialityGuardPointIndex, p);
}

int** NewCounter(int* counter) { return World_NewCounter(g_radialityCounters, g_radialityCounterCount, counter); }

// An interceptor that guards one point with a randomised fire cycle.
InterceptorParams Lone(const double p[3], double (*guard)[3], int fireWindow, float shotPower) {
    InterceptorParams q{};
    for (int i = 0; i < 3; ++i) q.position[i] = p[i];
    q.guardPoints = guard;
    q.guardCount = 1;
    q.wanderScale = 4.0f;
    q.fireWindow = fireWindow;
    q.fireCycle = 160 + g_repeatableRandom.Next(1) % 40;
    q.shotPower = shotPower;
    return q;
}

void AddInterceptor(const InterceptorParams& p) { World_AddInterceptor(g_radialityInterceptorCount, p); }

// A box at P, one at P turned by 60 degrees about x, and one there with z negated: over z = r and
// z = -r these make a hexagon of radius r.
void AddTriple(const double p[3], float& hue) {
    double q[3] = {p[0], p[1], p[2]};
    TurnX(q, Cos(60.0), Sin(60.0));
    const double mirrored[3] = {q[0], q[1], -q[2]};
    AddBox(p, 1.0f, hue, 4);
    AddBox(q, 1.0f, hue, 4);
    AddBox(mirrored, 1.0f, hue, 4);
    hue += 0.55f;
    if (hue >= 6.0f) hue -= 6.0f;
}

void BuildLayout() {
    // Inner rings: six places at 30, 90, .. 330 degrees on circles about the x axis.
    for (int r = 1000; r <= 5000; r += 1000) {
        double p[3] = {-5000.0, 0.0, static_cast<double>(r)};
        for (int j = 0; j < 6; ++j) {
            if (j == 0)
                TurnX(p, Cos(30.0), Sin(30.0));
            else
                TurnX(p, Cos(60.0), Sin(60.0));
            if (j % 2 == 0)
                AddLattice(p, 24, 0, 14);
            else
                AddPyramid(p, 24, 0, 14);
        }
    }

    // The same draws every time the world is loaded.
    g_repeatableRandom.cursor = 0;

    // Guarded ring: four interceptors on every bumper group, which can never be destroyed.
    double p[3] = {-5000.0, -6500.0 * Sin(7.5), 6500.0 * Cos(7.5)};
    for (int j = 0; j < 24; ++j) {
        TurnX(p, Cos(15.0), Sin(15.0));
        switch (j % 4) {
            case 0: AddLattice(p, 24, 0, 0); break;
            case 1: AddLattice(p, 24, 10, 14); break;
            case 2: AddPyramid(p, 24, 0, 0); break;
            default: AddPyramid(p, 24, 10, 12); break;
        }
        const InterceptorParams q = Lone(p, NewGuardPoint(p), 40, 10.0f);
        for (int i = 0; i < 4; ++i) AddInterceptor(q);
    }

    // Corner cube.
    struct Corner {
        double x, y, z;
        bool lattice;
        int fragments, hits, chain;
    };
    const Corner corners[8] = {
        {-10400, -400, -400, true, 24, 0, 0},  {-9600, -400, -400, false, 12, 10, 15},
        {-10400, 400, -400, false, 24, 0, 0},  {-9600, 400, -400, true, 12, 10, 15},
        {-10400, 400, 400, true, 24, 0, 0},    {-9600, 400, 400, false, 12, 10, 15},
        {-10400, -400, 400, false, 24, 0, 0},  {-9600, -400, 400, true, 12, 10, 15},
    };
    for (const Corner& c : corners) {
        const double at[3] = {c.x, c.y, c.z};
        if (c.lattice)
            AddLattice(at, c.fragments, c.hits, c.chain);
        else
            AddPyramid(at, c.fragments, c.hits, c.chain);
    }

    // Axis row.
    for (int x = -3000; x >= -7000; x -= 1000) {
        const double at[3] = {static_cast<double>(x), 0.0, 0.0};
        if (x == -5000)
            AddPyramid(at, 24, 0, 14);
        else
            AddLattice(at, 24, 0, 14);
    }

    // Box cube, its interceptors firing more as the eight boxes fill.
    double (*cubeGuards)[3] = nullptr;
    int** cubeCounters = nullptr;
    BallBox* cube[8];
    int i = 0;
    for (int x = -400; x <= 400; x += 800)
        for (int y = -400; y <= 400; y += 800)
            for (int z = -400; z <= 400; z += 800) {
                const double at[3] = {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
                cube[i] = AddBox(at, 2.0f, 0.75f * static_cast<float>(i), 0);
                double (*g)[3] = NewGuardPoint(at);
                int** c = NewCounter(&cube[i]->convertedCount);
                if (i == 0) {
                    cubeGuards = g;
                    cubeCounters = c;
                }
                ++i;
            }
    for (int b = 0; b < 8; ++b) {
        InterceptorParams q{};
        for (int k = 0; k < 3; ++k) q.position[k] = cube[b]->position[k];
        q.guardPoints = cubeGuards;
        q.guardCount = 8;
        q.wanderScale = 4.0f;
        q.fireWindow = 81;
        q.fireCycle = 80;
        q.shotPower = 10.0f;
        q.predictiveGuarding = b == 0 ? 1 : 0;
        q.fireRamp = TriggerList{1, cubeCounters, 8, 8 * cube[b]->ballCount};
        q.rampMinimum = 0.0f;
        q.rampMaximum = 1.0f;
        q.destroy = TriggerList{1, cubeCounters + b, 1, cube[b]->ballCount};
        q.intensity = 1.0f;
        AddInterceptor(q);
    }

    // Hexagon pairs.
    float hue = 0.0f;
    for (int z = -10000; z <= 10000; z += 1000) {
        if (std::abs(z) <= 2050) continue;
        for (double x0 : {0.0, -10000.0}) {
            const double at[3] = {x0, 0.0, static_cast<double>(z)};
            AddTriple(at, hue);
        }
    }
    // Upper and lower arcs, with the running hue.
    for (int t = 0; t <= 180; t += 12) {
        const double at[3] = {5000.0 * Cos(t) - 5000.0, 0.0, 5000.0 * Sin(t) + 11000.0};
        AddTriple(at, hue);
    }
    for (int t = 180; t <= 360; t += 12) {
        const double at[3] = {5000.0 * Cos(t) - 5000.0, 0.0, 5000.0 * Sin(t) - 11000.0};
        AddTriple(at, hue);
    }

    // Outer ring.
    const int outerFirst = g_boxCount;
    hue = 0.0f;
    for (int t = 2; t <= 358; t += 4) {
        const double at[3] = {-5000.0, 16000.0 * Sin(t), 16000.0 * Cos(t)};
        AddBox(at, 1.0f, hue, 0);
        hue += 0.4f;
        if (hue >= 6.0f) hue -= 6.0f;
    }

    // Escorts: eight for each end box of the six stretches, held back until their box has a blue
    // ball and destroyed when it is completely blue.
    for (int pair = 0; pair < 6; ++pair) {
        BallBox* ends[2] = {g_ballBoxes[outerFirst + 15 * pair], g_ballBoxes[outerFirst + 15 * pair + 14]};
        for (int round = 0; round < 8; ++round)
            for (BallBox* box : ends) {
                double (*guard)[3] = NewGuardPoint(box->position);
                int** counter = NewCounter(&box->convertedCount);
                InterceptorParams q = Lone(box->position, guard, 40, 5.0f);
                q.fireRamp = TriggerList{1, counter, 1, box->ballCount};
                q.rampMinimum = 0.0f;
                q.rampMaximum = 1.0f;
                q.destroy = TriggerList{1, counter, 1, box->ballCount};
                q.intensity = 0.125f;
                AddInterceptor(q);
            }
    }

    // Drones: one on every outer box, never firing.
    for (int b = outerFirst; b < outerFirst + 90; ++b) {
        const double* at = g_ballBoxes[b]->position;
        AddInterceptor(Lone(at, NewGuardPoint(at), -1, 5.0f));
    }
}
}  // namespace

void Radiality_SetUp() {
    // Counts first, so that a set-up stopped by a missing texture cleans up nothing of an earlier
    // world.
    g_radialityGuardPointIndex = -1;
    g_radialityCounterCount = 0;
    g_radialityInterceptorCount = 0;
    g_retrieverCount = 0;
    g_boxCount = g_latticeCount = g_pyramidCount = 0;

    World_ClearTextureList();
    if (!World_LoadTexture("BRICK", &g_texBrick)) return;
    if (!World_LoadTexture("BackGrounds/Low/BACKGROUND", &g_texSky)) return;
    if (!InstantWorld_LoadObjectTextures(0, 0)) return;

    InstantWorld_LoadSounds(1);

    InstantWorld_NewSingles(32000.0);

    BuildLayout();
}

namespace {
// Every slot the layout fills; the walks skip empty slots, so a layout cut short never reaches a
// missing object.
WorldObjectCounts Counts() {
    WorldObjectCounts n{};
    n.ballBoxes = RADIALITY_BOX_SLOTS;
    n.lattices = RADIALITY_LATTICE_SLOTS;
    n.pyramids = RADIALITY_PYRAMID_SLOTS;
    n.interceptors = g_radialityInterceptorCount;
    return n;
}
}  // namespace

// The ball meets every shot, box and bumper whether the craft holds it or not.
void Radiality_Update() { World_UpdateObjectsShotsAfterEach(World_ObjectsOf(Counts())); }

void Radiality_Render(GfxDevice* device) {
    if (!g_playerCraft || !g_cueBall) return;
    double eye[3];
    InstantWorld_BeginRender(device, eye);
    World_RenderObjects(device, World_ObjectsOf(Counts()), eye, g_playerCraft->detailRadius);
    g_playerCraft->Render(device);
}

void Radiality_CleanUp() {
    World_ReleaseTextures();
    Sound_ReleaseAll();
    WorldObjectCounts n = Counts();
    World_DeleteObjects(n);
    g_radialityInterceptorCount = 0;
    InstantWorld_DeleteSingles();
}
