/*
 * Loads and frees the menu's textures and music, and builds the title ball box and the two name
 * tables. Menu_SetUp installs the roster hooks, loads the assets and fills the names.
 * Menu_LoadAssets loads only what is missing: the music when no handle is held, and the textures
 * while the loaded flag is 0. Each texture is reachable through its named global, via kSlots, and
 * through g_menuTextureList, which is what gets freed. releaseListed clears both together, so no
 * global keeps pointing at a freed texture. Menu_FreeObjects deletes the ball box and the page
 * cursors, then frees the assets.
 */
#include "frontend/menu_resources.h"

#include <cstdio>
#include <new>

#include "frontend/menu_cursor.h"
#include "frontend/pages.h"
#include "frontend/title_ball_box.h"
#include "playerdata/settings.h"
#include "shell/miptexture.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "shell/menu_frame.h"
#include "shell/winmain.h"

MipTexture* g_texMenuBrick;
MipTexture* g_texMenuBackground;
MipTexture* g_texMenuClouds;
MipTexture* g_texMenuWorldThree;
MipTexture* g_texWorldFour;
MipTexture* g_texWorldFive;
MipTexture* g_texWorldSix;
MipTexture* g_texEarthLights;
MipTexture* g_texWorldSeven;

MipTexture* g_menuTextureList[MENU_TEXTURE_LIST_SIZE];
int g_menuTextureCount;
int g_menuTexturesLoaded;

float g_menuMusicGain = 1.25f;
TitleBallBox* g_titleBallBox;
char g_missionNames[5][40];
char g_instantWorldNames[4][40];

namespace {
// kSlots and kNames are matched by index, and their order is the load order.
MipTexture** const kSlots[MENU_TEXTURE_COUNT] = {
    &g_texMenuBrick, &g_texMenuBackground, &g_texMenuClouds, &g_texMenuWorldThree, &g_texWorldFour,
    &g_texWorldFive, &g_texWorldSix,       &g_texEarthLights, &g_texWorldSeven,
};

const char* const kNames[MENU_TEXTURE_COUNT] = {
    "BRICK",
    "BackGrounds/Low/BACKGROUND",
    "BackGrounds/Low/BKCLOUDS",
    nullptr,  // the title background: by background resolution
    "BackGrounds/Low/WORLDFOUR",
    "BackGrounds/Low/WORLDFIVE",
    "BackGrounds/Low/WORLDSIX",
    "BackGrounds/Low/EARTHLIGHTS",
    "BackGrounds/Low/WORLDSEVEN",
};

// Gives a texture back entirely: its device texture, its level pictures and the record.
void freeTexture(MipTexture* t) {
    // The device texture is released first, then the level pictures are deleted, then the record
    // itself.
    MipTexture::ReleaseSurface(t);
    MipTexture::DeleteBitmaps(t);
    delete t;
}

// Releases every listed texture and empties the slots, so that nothing is left pointing at a
// texture that is gone.
void releaseListed() {
    // Only the first g_menuTextureCount entries are ever set; the loop skips the null ones.
    for (MipTexture*& t : g_menuTextureList) {
        if (!t) continue;
        for (MipTexture** slot : kSlots)
            if (*slot == t) *slot = nullptr;
        freeTexture(t);
        t = nullptr;
    }
    g_menuTextureCount = 0;
}

void loadMusic() {
    // Every playing sound is stopped before the menu music is loaded.
    Sound_StopAll();
    g_menuMusicSound = Sound_Load("megopolis.voc");
    const float m = g_activeSettings->musicVolume;
    // For example, gain 1.25 with a music volume of 0.8 gives a volume of 100.
    const int volume = static_cast<int>(g_menuMusicGain * m * 100.0f);
    Sound_SetVolume(g_menuMusicSound, volume);
    // At a music volume of 0.01 or less, the music is loaded and its volume set but it is not
    // played.
    if (m > 0.01f) {
        Sound_Play(g_menuMusicSound, SOUND_PLAY_LOOP);
        Sound_SetVolume(g_menuMusicSound, volume);
    }
}

// All nine or none: a texture that is missing or cannot be put on the device stops the pass, and
// what the pass had loaded is given back, so the next call starts from a clean list.
void loadTextures() {
    // The list is cleared without freeing. This is reached only while the loaded flag is 0, and
    // every path that leaves the flag at 0 has already released and nulled the list.
    for (MipTexture*& t : g_menuTextureList) t = nullptr;
    g_menuTextureCount = 0;
    GfxDevice* device = g_framework ? g_framework->GetD3DDevice() : nullptr;
    for (int i = 0; i < MENU_TEXTURE_COUNT; ++i) {
        MipTexture** slot = kSlots[i];
        const char* name = Menu_TextureName(i, g_displaySettings.backgroundResolution);
        // A failed load frees everything loaded so far in this pass and leaves the flag at 0, so
        // the next Menu_LoadAssets tries again.
        if (FAILED(MipTexture_LoadOrWarn(name, slot, g_launcherWindow))) {
            *slot = nullptr;
            releaseListed();
            return;
        }
        // A texture that loaded but could not be restored is not yet in the list, so it is freed
        // here directly before releaseListed frees the earlier ones.
        if (FAILED(MipTexture::Restore(*slot, device))) {
            freeTexture(*slot);
            *slot = nullptr;
            releaseListed();
            return;
        }
        // Only textures that are both loaded and restored enter the list.
        g_menuTextureList[g_menuTextureCount++] = *slot;
    }
    // The flag is set only after all nine textures have succeeded.
    g_menuTexturesLoaded = 1;
}
}  // namespace

const char* Menu_TextureName(int slot, int backgroundResolution) {
    if (slot < 0 || slot >= MENU_TEXTURE_COUNT) return nullptr;
    if (kNames[slot]) return kNames[slot];
    // For example, resolutions 0 or below give the Low folder, 1 gives Medium, and 2 or 3 give
    // High.
    if (backgroundResolution <= 0) return "BackGrounds/Low/WORLDTHREE";
    if (backgroundResolution == 1) return "BackGrounds/Medium/WORLDTHREE";
    return "BackGrounds/High/WORLDTHREE";
}

int Menu_SetUp() {
    Page_InstallRosterHooks();
    Menu_LoadAssets();
    const double origin[3] = {0.0, 0.0, 0.0};
    const float spin[3] = {0.0f, 0.0f, 0.0f};
    // With nothrow, a failed allocation leaves g_titleBallBox null instead of throwing.
    g_titleBallBox = new (std::nothrow) TitleBallBox(origin, spin, 2.0f, 0.0f);
    const char* const missions[5] = {"The Origin", "The Chain", "The Toroidal Helix", "The Dipole", "The Pyramid"};
    // snprintf cuts a name at 39 characters and always ends it with a terminator.
    for (int i = 0; i < 5; ++i) snprintf(g_missionNames[i], sizeof g_missionNames[i], "%s", missions[i]);
    const char* const worlds[4] = {"Radiality", "Orthogonality", "Scratch Pad", "Polarity"};
    for (int i = 0; i < 4; ++i) snprintf(g_instantWorldNames[i], sizeof g_instantWorldNames[i], "%s", worlds[i]);
    return 1;
}

int Menu_LoadAssets() {
    g_menuMusicGain = 1.25f;
    // The music is reloaded only when no handle is held.
    if (g_menuMusicSound == SOUND_NONE) loadMusic();
    if (!g_menuTexturesLoaded) loadTextures();
    return 1;
}

int Menu_FreeAssets() {
    // All sounds are released, and the world music handle is reset to SOUND_NONE.
    Sound_ReleaseAll();
    g_worldMusicSound = SOUND_NONE;
    if (g_menuTexturesLoaded) {
        releaseListed();
        g_menuTexturesLoaded = 0;
    }
    return 1;
}

int Menu_FreeObjects() {
    // Deleting a null pointer does nothing, so a page that never opened, and a second call, are
    // both harmless.
    delete g_titleBallBox;
    g_titleBallBox = nullptr;
    // The twelve page cursors; each is nulled after deletion so that its page builds a new one on
    // its next first frame.
    for (MenuCursor** c :
         {&g_mainMenuCursor, &g_campaignCursor, &g_instantCursor, &g_playerCursor, &g_switchPromptCursor,
          &g_deleteDirtyPromptCursor, &g_deletePromptCursor, &g_copyDirtyPromptCursor, &g_tutorialFirstCursor,
          &g_savePromptCursor, &g_modeChoiceCursor, &g_arcadeCursor}) {
        delete *c;
        *c = nullptr;
    }
    // The assets are freed last, after every object that draws with them is gone.
    Menu_FreeAssets();
    return 1;
}
