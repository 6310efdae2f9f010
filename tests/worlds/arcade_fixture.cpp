/*
 * Arcade tests start from the world fixture and write a tiny 8 x 8 bitmap for every texture the
 * arcade loads, in the background folders it reads. StartArcade then starts a variant from the
 * arcade page's craft position. FramesUntilBonus and TypeLetters drive whole frames through the
 * fixture's Frames and Tap, so each call advances the game by at least one frame.
 */
#include "arcade_fixture.h"

#include <filesystem>
#include <string>

#include "menu_textures.h"
#include "platform/input.h"
#include "shell/frame.h"
#include "worlds/arcade_common.h"
#include "worlds/world.h"
#include "worlds/world_modules.h"

namespace sk_test {

void ArcadeTest::SetUp() {
    WorldTest::SetUp();
    WorldTest_ReplaceModules(nullptr);
    WriteMenuTextures();
    for (const char* folder : {"BackGrounds/Low", "BackGrounds/Medium", "BackGrounds/High"})
        std::filesystem::create_directories(folder);
    const char* const names[] = {
        "BRICK", "BackGrounds/Low/WORLDTHREE", "BackGrounds/Medium/WORLDTHREE", "BackGrounds/High/WORLDTHREE",
        "BackGrounds/Low/BKCLOUDS", "BackGrounds/Low/BACKGROUND", "CHEAPERBOX", "BUMPER", "BUMPERB",
        "CHEAPTETBUMPERS", "CHEAPBUMPERS", "CHEAPBUMPERSB", "BARREL", "KATHORBASE", "KATHORARMS", "KATHORENGINES",
        "KATHORNOZZLES", "KATHORJAW", "KATHORCRANE", "ENEMYSOCKET", "ENEMYBARREL", "ENEMYBASE", "ENEMYARMS",
        "ENEMYMOUNT", "ENEMYENGINES"};
    for (const char* n : names) ASSERT_TRUE(WriteBmp24(LevelZero(n), 8, 8, Rgb{90, 60, 200})) << n;
}

void ArcadeTest::StartArcade(int variant) {
    g_craftStartPos[0] = 0.0;
    g_craftStartPos[1] = 0.0;
    g_craftStartPos[2] = -300.0;
    Start(WORLD_ARCADE, variant);
    // The loop stops early if the state is gone, which happens when set-up failed. After 100
    // frames it gives up, so callers must still check `playing` themselves.
    for (int i = 0; i < 100 && g_arcadeState && !g_arcadeState->playing; ++i) Frames(1);
}

int ArcadeTest::FramesUntilBonus(int limit) {
    for (int i = 1; i <= limit; ++i) {
        Frames(1);
        // A null state counts as reached, so a game that unloaded returns its frame instead of
        // stepping on without a world.
        if (!g_arcadeState || g_arcadeState->betweenLevels) return i;
    }
    // limit + 1 means the bonus screen never came; callers compare the result with `<=`.
    return limit + 1;
}

void ArcadeTest::TypeLetters(const char* letters) {
    for (const char* c = letters; *c; ++c) Tap(DikOf(*c));
}

}  // namespace sk_test
