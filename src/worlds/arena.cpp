// The retriever arena, a proving ground for one retriever that no page offers: a box and a pyramid
// it guards, two lattices where it rests, a dumpster where it drops a stolen ball, and two spare
// pickups, one of them locked behind the lattices. It has no objective and no end of its own.
#include "worlds/arena.h"

#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "shell/sound.h"
#include "worlds/instant_world.h"
#include "worlds/world_build.h"
#include "worlds/world_modules.h"
#include "worlds/world_runner.h"
#include "worlds/world_shared.h"

WorldObjectCounts g_arenaCounts;

namespace {
WorldObjectCounts& n = g_arenaCounts;

// The box, the pyramid and the two lattices in placing order: their positions, and their
// converted or exploded counts. The retriever hunts near the first two and rests at the others.
constexpr int kTargetSlots = 4;
double g_arenaTargets[kTargetSlots][3];
int* g_arenaCounters[kTargetSlots];
int g_arenaTargetCount;      // filled entries of both lists
constexpr int kFirstRest = 2;  // the lattices' entries

// Fills the next entry of both lists; the counter's append counts it.
void AddTarget(const double at[3], int* counter) {
    for (int i = 0; i < 3; ++i) g_arenaTargets[g_arenaTargetCount][i] = at[i];
    World_NewCounter(g_arenaCounters, g_arenaTargetCount, counter);
}

void BuildArena() {
    const TriggerList open{};
    const double pickup1[3] = {0.0, 0.0, 4000.0};
    World_AddPickup(n.pickups, pickup1, open);

    const double boxAt[3] = {800.0, 0.0, 800.0};
    BallBox* box = World_AddBox(n.ballBoxes, boxAt, 2.0f, 0.0f, 0, 96);
    AddTarget(boxAt, &box->convertedCount);

    const double pyramidAt[3] = {-800.0, 0.0, 800.0};
    BumperPyramid* pyramid = World_AddPyramid(n.pyramids, pyramidAt, 24, 0, 0, 72, 1.0f);
    AddTarget(pyramidAt, &pyramid->explodedCount);

    const double dumpsterAt[3] = {0.0, -2000.0, 1000.0};
    Dumpster* dumpster = World_AddDumpster(n.dumpsters, dumpsterAt);

    BumperLattice* lattice = nullptr;
    for (double x : {800.0, -800.0}) {
        const double at[3] = {x, 0.0, -1200.0};
        lattice = World_AddLattice(n.lattices, at, 12, 10, 15, 75, 1.0f);
        AddTarget(at, &lattice->explodedCount);
    }

    // Shows up once the two lattices together have one lattice's worth of exploded elements.
    const double pickup2[3] = {0.0, 0.0, -1200.0};
    World_AddPickup(n.pickups, pickup2, TriggerList{1, &g_arenaCounters[kFirstRest], 2, lattice->elementCount});

    // Hunts near the box and the pyramid, grows faster as they are cleared and explodes when both
    // are done (128 + 120).
    const TriggerList cleared{1, &g_arenaCounters[0], 2, box->ballCount + pyramid->elementCount};
    const double start[3] = {0.0, -1000.0, 1000.0};
    World_AddRetriever(start, dumpster, &g_arenaTargets[kFirstRest], 2, &g_arenaTargets[0], 2, cleared, 1.0f, 4.0f);
}
}  // namespace

void Arena_SetUp() {
    // Counts first, so that a set-up stopped by a missing texture cleans up nothing of an earlier
    // world.
    n = WorldObjectCounts{};
    g_retrieverCount = 0;
    g_arenaTargetCount = 0;

    World_ClearTextureList();
    char sky[64];
    if (!World_LoadTexture(World_SkyName(sky, sizeof sky, "ROSETTE", 3), &g_texSky)) return;
    if (!InstantWorld_LoadObjectTextures(1, 1)) return;
    InstantWorld_LoadSounds(3);

    InstantWorld_NewSingles(24000.0);
    BuildArena();
}

// The ball meets the boxes and bumpers whether the craft holds it or not.
void Arena_Update() { World_UpdateObjects(World_ObjectsOf(n), 0); }

void Arena_Render(GfxDevice* device) {
    if (!g_playerCraft || !g_cueBall) return;
    double eye[3];
    InstantWorld_BeginRender(device, eye);
    World_RenderObjects(device, World_ObjectsOf(n), eye, g_playerCraft->detailRadius);
    g_playerCraft->Render(device);
}

void Arena_CleanUp() {
    World_ReleaseTextures();
    Sound_ReleaseAll();
    World_DeleteObjects(n);
    InstantWorld_DeleteSingles();
}
