// The menu resources: the nine textures and the music are taken up once, given back before a
// world and taken up again after it; a texture that fails leaves nothing half loaded.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "frontend/pages.h"
#include "frontend/title_ball_box.h"
#include "page_frame_fixture.h"
#include "platform/audio.h"
#include "platform/launcher.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/menu_frame.h"
#include "shell/miptexture.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"

using sk_test::LevelZero;
using sk_test::MenuTextureColour;
using sk_test::Rgb;

namespace {

// The nine global texture pointers, in the order the list of loaded textures must hold them. Index
// 3 is the title background, whose folder the resolution test varies.
MipTexture** const kSlots[MENU_TEXTURE_COUNT] = {
    &g_texMenuBrick, &g_texMenuBackground, &g_texMenuClouds, &g_texMenuWorldThree, &g_texWorldFour,
    &g_texWorldFive, &g_texWorldSix,       &g_texEarthLights, &g_texWorldSeven,
};
// File names matching kSlots one for one, at the low background resolution. The colour check pairs
// each slot with its own name, so two swapped files fail even when all nine load.
const char* const kSlotNames[MENU_TEXTURE_COUNT] = {
    "BRICK",
    "BackGrounds/Low/BACKGROUND",
    "BackGrounds/Low/BKCLOUDS",
    "BackGrounds/Low/WORLDTHREE",
    "BackGrounds/Low/WORLDFOUR",
    "BackGrounds/Low/WORLDFIVE",
    "BackGrounds/Low/WORLDSIX",
    "BackGrounds/Low/EARTHLIGHTS",
    "BackGrounds/Low/WORLDSEVEN",
};

// Reads the first three values of level 0's rgb data, enough to tell which file a texture came
// from.
Rgb TextureColour(const MipTexture* t) {
    const Image& level = t->texture->Level(0);
    return Rgb{level.rgb[0], level.rgb[1], level.rgb[2]};
}

// Counts the sound slots that hold a buffer; each comparison adds 0 or 1.
int LoadedSoundSlots() {
    int n = 0;
    for (const SoundSlot& s : g_soundSlots) n += s.buffer != nullptr;
    return n;
}

// Adds checks of the fully loaded and fully released states, plus the load-release-load cycle of a
// world.
class MenuResources : public sk_test::PageTest {
protected:
    // Checks the loaded flag, the count, each slot's pointer and texture object, the list order
    // and each texture's source colour.
    void ExpectAllNine() {
        EXPECT_EQ(g_menuTexturesLoaded, 1);
        ASSERT_EQ(g_menuTextureCount, MENU_TEXTURE_COUNT);
        for (int i = 0; i < MENU_TEXTURE_COUNT; ++i) {
            ASSERT_NE(*kSlots[i], nullptr) << kSlotNames[i];
            EXPECT_EQ(g_menuTextureList[i], *kSlots[i]) << "listed in load order";
            ASSERT_NE((*kSlots[i])->texture, nullptr) << kSlotNames[i];
            EXPECT_EQ(TextureColour(*kSlots[i]), MenuTextureColour(kSlotNames[i])) << kSlotNames[i];
        }
    }
    // Checks the released state. The list entries must be null as well as the slots, so no entry
    // is left pointing at a freed texture.
    void ExpectNone() {
        EXPECT_EQ(g_menuTexturesLoaded, 0);
        EXPECT_EQ(g_menuTextureCount, 0);
        for (int i = 0; i < MENU_TEXTURE_COUNT; ++i) EXPECT_EQ(*kSlots[i], nullptr) << kSlotNames[i];
        for (MipTexture* t : g_menuTextureList) EXPECT_EQ(t, nullptr);
    }
    // What the frame step and the world do around a world: the music handle released, then
    // everything given back, then taken up again.
    void ThroughAWorld() {
        // The music handle is released before the assets are freed, in the same order the frame
        // step and world use.
        Sound_Release(&g_menuMusicSound);
        Menu_FreeAssets();
        Menu_LoadAssets();
    }
};

TEST_F(MenuResources, GameStartTakesUpTexturesMusicTitleBoxAndNames) {
    // No action is taken first: the fixture's game start has already loaded everything.
    ExpectAllNine();
    // No message box was raised while loading.
    EXPECT_TRUE(Launcher_Boxes().empty());
    ASSERT_GE(g_menuMusicSound, 0);
    AudioBuffer* music = g_soundSlots[g_menuMusicSound].buffer;
    // Bit 0 of the status is read as "playing"; the volume test reads it the same way.
    EXPECT_EQ(Audio_GetStatus(music) & 1u, 1u);
    // The volume setting 0.5 becomes 0.5 x 125 = 62.5, truncated to 62. Then 30 x 62 - 3000 =
    // -1140 hundredths of a dB.
    EXPECT_EQ(Audio_GetVolume(music), 30 * 62 - 3000) << "1.25 x 0.5 x 100, truncated";
    EXPECT_FLOAT_EQ(g_menuMusicGain, 1.25f);
    EXPECT_NE(g_titleBallBox, nullptr);
    const char* missions[5] = {"The Origin", "The Chain", "The Toroidal Helix", "The Dipole", "The Pyramid"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(g_missionNames[i], missions[i]);
    const char* worlds[4] = {"Radiality", "Orthogonality", "Scratch Pad", "Polarity"};
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(g_instantWorldNames[i], worlds[i]);
}

TEST_F(MenuResources, LoadingAgainChangesNothingAndAWorldGivesEverythingBackOnce) {
    MipTexture* before[MENU_TEXTURE_COUNT];
    for (int i = 0; i < MENU_TEXTURE_COUNT; ++i) before[i] = *kSlots[i];
    const int music = g_menuMusicSound;
    // Loading while already loaded keeps every pointer and the music handle, and loads no second
    // copy of the music.
    Menu_LoadAssets();
    for (int i = 0; i < MENU_TEXTURE_COUNT; ++i) EXPECT_EQ(*kSlots[i], before[i]);
    EXPECT_EQ(g_menuMusicSound, music);
    EXPECT_EQ(LoadedSoundSlots(), 1);

    // Before a world: every sound slot and every texture, and no slot left pointing at one.
    g_worldMusicSound = 5;
    Sound_Release(&g_menuMusicSound);
    ASSERT_EQ(g_menuMusicSound, SOUND_NONE);
    // With the menu music released, a world's sound takes slot 0. Freeing the menu assets must
    // give back this world slot as well.
    ASSERT_EQ(Sound_Load("megopolis.voc"), 0);  // a world's sound
    Menu_FreeAssets();
    EXPECT_EQ(LoadedSoundSlots(), 0);
    EXPECT_EQ(g_worldMusicSound, SOUND_NONE);
    ExpectNone();
    Menu_FreeAssets();  // a second release finds nothing to give back
    ExpectNone();

    // After it: all nine again, and the music from its beginning.
    Menu_LoadAssets();
    ExpectAllNine();
    ASSERT_GE(g_menuMusicSound, 0);
    AudioBuffer* m = g_soundSlots[g_menuMusicSound].buffer;
    EXPECT_EQ(Audio_GetStatus(m) & 1u, 1u);
    EXPECT_EQ(Audio_GetPosition(m), 0u);
}

TEST_F(MenuResources, MusicVolumeAndWhetherItPlays) {
    struct Case {
        float musicVolume;
        int level;  // hundredths of a dB
        bool plays;
    };
    // The level is 30 x truncate(volume x 125) - 3000. So 0.2 gives 25 and -2250, 0.01 gives 1 and
    // -2970, and 0 gives -3000. For 0.9 the result is 112, giving +360; for 1.0 it is 125, giving
    // +750. Both positive levels leave the volume at 0.
    const Case cases[] = {
        {0.5f, 30 * 62 - 3000, true},
        {0.2f, 30 * 25 - 3000, true},
        {0.01f, 30 * 1 - 3000, false},  // loaded, silent, until the music key starts it
        {0.0f, -3000, false},
        {0.9f, 0, true},  // 112 is refused: the fresh music keeps its full volume
        {1.0f, 0, true},  // 125
    };
    for (const Case& c : cases) {
        g_activeSettings->musicVolume = c.musicVolume;
        // Each case reloads the music with the new setting through a full world cycle.
        ThroughAWorld();
        ASSERT_GE(g_menuMusicSound, 0) << c.musicVolume;
        AudioBuffer* m = g_soundSlots[g_menuMusicSound].buffer;
        EXPECT_EQ(Audio_GetVolume(m), c.level) << c.musicVolume;
        EXPECT_EQ((Audio_GetStatus(m) & 1u) != 0, c.plays) << c.musicVolume;
    }
}

// Once a load fails the handle holds SOUND_FAILED. A later load leaves it there even after the
// file exists again, while the textures still all load.
TEST_F(MenuResources, MusicThatFailsToLoadIsNotTriedAgain) {
    std::remove("megopolis.voc");
    ThroughAWorld();
    EXPECT_EQ(g_menuMusicSound, SOUND_FAILED);
    ASSERT_TRUE(sk_test::WriteBytes("megopolis.voc", sk_test::VocBytes(std::vector<uint8_t>(100, 128))));
    Menu_LoadAssets();
    EXPECT_EQ(g_menuMusicSound, SOUND_FAILED);
    ExpectAllNine();
}

TEST_F(MenuResources, BackgroundResolutionPicksTheTitleBackgroundFolder) {
    const char* folders[4] = {"BackGrounds/Low/WORLDTHREE", "BackGrounds/Medium/WORLDTHREE",
                              "BackGrounds/High/WORLDTHREE", "BackGrounds/High/WORLDTHREE"};
    for (int r = 0; r < 4; ++r) {
        // Resolution 0 picks Low, 1 picks Medium, and both 2 and 3 pick High.
        EXPECT_STREQ(Menu_TextureName(3, r), folders[r]);
        // The setting takes effect at the next load, so a world cycle follows to load the texture.
        g_displaySettings.backgroundResolution = r;
        ThroughAWorld();
        ASSERT_NE(g_texMenuWorldThree, nullptr);
        // The colour shows which folder the title background was read from.
        EXPECT_EQ(TextureColour(g_texMenuWorldThree), MenuTextureColour(folders[r])) << r;
    }
}

TEST_F(MenuResources, AMissingTextureWarnsOnceAndLeavesNoTextureHalfLoaded) {
    // Covers a missing first texture, a middle one and the last one, so a failure at any point
    // must free all that came before it.
    for (const char* missing : {"BRICK", "BackGrounds/Low/WORLDFIVE", "BackGrounds/Low/WORLDSEVEN"}) {
        // Deletes the level-0 file of the texture that is to go missing.
        std::remove(LevelZero(missing).c_str());
        Launcher_ClearBoxes();
        ThroughAWorld();
        // Exactly one message box appears, not one for each texture.
        ASSERT_EQ(Launcher_Boxes().size(), 1u) << missing;
        EXPECT_EQ(Launcher_Boxes()[0].text, "Could not load bitmap images");
        EXPECT_EQ(Launcher_Boxes()[0].caption, "Mipmap");
        EXPECT_EQ(Launcher_Boxes()[0].icon, MB_ICONEXCLAMATION);
        // All nine are released, not only the missing one.
        ExpectNone();

        // The title page and a help page draw without their textures meanwhile.
        g_screenState = SCREEN_MAIN_MENU;
        const auto draws = FrameTrace(GfxTraceKind::Draw);
        ASSERT_FALSE(draws.empty());
        // The frame's first draw has no texture bound, so drawing goes on without the textures.
        EXPECT_EQ(draws[0].texture, nullptr);

        // The next try after a world takes up all nine.
        sk_test::WriteMenuTextures();
        Launcher_ClearBoxes();
        ThroughAWorld();
        EXPECT_TRUE(Launcher_Boxes().empty());
        ExpectAllNine();
    }
}

TEST_F(MenuResources, ATextureTheDeviceRefusesStopsTheLoadSilently) {
    DisplayFramework* framework = g_framework;
    // With no display framework the device refuses each texture. That stops the load with no
    // message box and frees everything taken so far.
    g_framework = nullptr;  // no device to put the textures on
    Launcher_ClearBoxes();
    ThroughAWorld();
    // Restored right after the failing load, so the following load has a device again.
    g_framework = framework;
    EXPECT_TRUE(Launcher_Boxes().empty());
    ExpectNone();
    Menu_LoadAssets();
    ExpectAllNine();
}

TEST_F(MenuResources, FreeObjectsDeletesTheTitleBoxAndEveryPageCursorAndGivesTheAssetsBack) {
    const double stops[2][3] = {{0, 0, 20}, {0, -1, 20}};
    // Gives a cursor to each of these pages that lacks one, so freeing them can be seen. Each
    // cursor has two stops with 0.04 as its third argument.
    for (MenuCursor** c : {&g_mainMenuCursor, &g_campaignCursor, &g_instantCursor, &g_tutorialFirstCursor,
                           &g_modeChoiceCursor, &g_arcadeCursor})
        if (!*c) *c = new MenuCursor(stops, 2, 0.04);
    Menu_FreeObjects();
    EXPECT_EQ(g_titleBallBox, nullptr);
    // All twelve page cursors must be null afterwards, including those that were never created.
    for (MenuCursor* c : {g_mainMenuCursor, g_campaignCursor, g_instantCursor, g_playerCursor, g_switchPromptCursor,
                          g_deleteDirtyPromptCursor, g_deletePromptCursor, g_copyDirtyPromptCursor,
                          g_tutorialFirstCursor, g_savePromptCursor, g_modeChoiceCursor, g_arcadeCursor})
        EXPECT_EQ(c, nullptr);
    ExpectNone();
    // Freeing the objects also frees the assets, sound slots included.
    EXPECT_EQ(LoadedSoundSlots(), 0);
}

}  // namespace
