// A world started the way a page starts it: the request that the frame step acts on in its next
// frame (menu mode ends, the menu's music goes, the world loads). Header-only, so that the
// benchmarks, which link no test library, start worlds exactly as the tests do.
#pragma once
#include <ostream>

#include "shell/frame.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/arcade_common.h"
#include "worlds/world.h"

namespace sk_test {

inline void RequestWorldStart(int id, int arcadeVariant = ARCADE_BOXES) {
    g_worldId = id;
    g_arcadeVariant = arcadeVariant;
    g_screenState = Frame_ModeMarker(id);
    g_menuMode = 0;
    g_gameStartPending = 1;
    Sound_Release(&g_menuMusicSound);
}

// Every world, as its page (or, for the arena, its id) starts it, with the craft's start: where
// the selection pages' fly-ins end, or the title's start. The names serve as test names.
struct WorldEntry {
    const char* name;
    int id;
    int arcadeVariant;
    double start[3];
};
inline constexpr double kFlyInEnd = -500000.0;
inline constexpr WorldEntry kEveryWorld[] = {
    {"Radiality", WORLD_RADIALITY, 0, {0, 0, kFlyInEnd}},
    {"Orthogonality", WORLD_ORTHOGONALITY, 0, {0, 0, kFlyInEnd}},
    {"Arena", WORLD_ARENA, 0, {0, 0, kFlyInEnd}},
    {"ScratchPad", WORLD_SCRATCH_PAD, 0, {0, 0, kFlyInEnd}},
    {"Tutorial", WORLD_TUTORIAL, 0, {0, 0, -300}},
    {"Mission1", WORLD_MISSION1, 0, {0, 0, kFlyInEnd}},
    {"Mission2", WORLD_MISSION2, 0, {0, 0, kFlyInEnd}},
    {"Mission3", WORLD_MISSION3, 0, {0, 0, kFlyInEnd}},
    {"Mission4", WORLD_MISSION4, 0, {0, 0, kFlyInEnd}},
    {"Mission5", WORLD_MISSION5, 0, {0, 0, kFlyInEnd}},
    {"ArcadeBoxes", WORLD_ARCADE, ARCADE_BOXES, {0, 0, -300}},
    {"ArcadeBoxesAndBumpers", WORLD_ARCADE, ARCADE_BOXES_AND_BUMPERS, {0, 0, -300}},
};

// Test names and failure messages show the world's name.
inline void PrintTo(const WorldEntry& w, std::ostream* out) { *out << w.name; }

}  // namespace sk_test
