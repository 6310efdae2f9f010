#include "instant_fixture.h"

#include "menu_textures.h"
#include "shell/frame.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/world.h"
#include "worlds/world_runner.h"

namespace sk_test {

void InstantWorldTest::SetUp() {
    ShellTest::SetUp();
    WriteWorldTextures();
}

void InstantWorldTest::TearDown() {
    if (g_worldLoaded) World_Unload();
    ShellTest::TearDown();
}

void InstantWorldTest::Start(int id, const double start[3]) {
    for (int i = 0; i < 3; ++i) g_craftStartPos[i] = start[i];
    g_worldId = id;
    g_screenState = Frame_ModeMarker(id);
    g_menuMode = 0;
    g_gameStartPending = 1;
    Sound_Release(&g_menuMusicSound);
    Frames(1);
}

}  // namespace sk_test
