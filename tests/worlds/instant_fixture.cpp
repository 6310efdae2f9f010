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
    RequestWorldAsPage(id, g_arcadeVariant, start);
    Frames(1);
}

}  // namespace sk_test
