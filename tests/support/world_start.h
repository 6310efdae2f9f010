// A world started the way a page starts it: the request that the frame step acts on in its next
// frame (menu mode ends, the menu's music goes, the world loads). Header-only, so that the
// benchmarks, which link no test library, start worlds exactly as the tests do.
#pragma once
#include "shell/frame.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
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

}  // namespace sk_test
