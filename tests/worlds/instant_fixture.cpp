#include "instant_fixture.h"

#include "world_start.h"

#include "shell/frame.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/world.h"
#include "worlds/world_runner.h"

namespace sk_test {

void InstantWorldTest::SetUp() {
    ShellTest::SetUp();
    for (const char* name :
         {"BRICK", "BackGrounds/Low/BACKGROUND", "BackGrounds/Low/WORLDTHREE", "BackGrounds/Medium/WORLDTHREE",
          "BackGrounds/High/WORLDTHREE", "CHEAPERBOX", "BUMPER", "BUMPERB", "CHEAPTETBUMPERS", "CHEAPBUMPERS",
          "CHEAPBUMPERSB", "BARREL", "KATHORBASE", "KATHORARMS", "KATHORENGINES", "KATHORNOZZLES", "KATHORJAW",
          "KATHORCRANE", "ENEMYSOCKET", "ENEMYBARREL", "ENEMYBASE", "ENEMYARMS", "ENEMYMOUNT", "ENEMYENGINES",
          "RETRIEVERTOP", "RETRIEVERSKIRT", "MAGNET", "DUMPSTER"})
        ASSERT_TRUE(WriteBmp24(std::string(name) + "0.bmp", 8, 8, Rgb{90, 90, 160})) << name;
}

void InstantWorldTest::TearDown() {
    if (g_worldLoaded) World_Unload();
    ShellTest::TearDown();
}

void InstantWorldTest::Start(int id, const double start[3]) {
    for (int i = 0; i < 3; ++i) g_craftStartPos[i] = start[i];
    RequestWorldStart(id);
    Frames(1);
}

}  // namespace sk_test
