/*
 * Extends the shell fixture: set-up also writes the world textures, Start requests a world as a
 * page does and runs one frame, and the table check asserts that every object slot is null.
 */
#include "instant_fixture.h"

#include "menu_textures.h"
#include "objects/object_common.h"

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

void InstantWorldTest::Start(int id, const double start[3]) {
    RequestWorldAsPage(id, g_arcadeVariant, start);
    Frames(1);
}

void InstantWorldTest::ExpectObjectTablesEmpty() {
    // Each ASSERT stops at the first slot still holding an object, and the streamed index names
    // that slot in the failure message.
    for (int i = 0; i < OBJECT_TABLE_SLOTS; ++i) {
        ASSERT_EQ(g_ballBoxes[i], nullptr) << i;
        ASSERT_EQ(g_bumperLattices[i], nullptr) << i;
        ASSERT_EQ(g_bumperPyramids[i], nullptr) << i;
        ASSERT_EQ(g_interceptors[i], nullptr) << i;
        ASSERT_EQ(g_retrievers[i], nullptr) << i;
        ASSERT_EQ(g_dumpsters[i], nullptr) << i;
        ASSERT_EQ(g_sparePickups[i], nullptr) << i;
        ASSERT_EQ(g_checkpoints[i], nullptr) << i;
    }
}

}  // namespace sk_test
