// What the title menu and the pages draw with and play: the nine menu textures, the menu music,
// the title ball box and the two tables of world names. Menu_SetUp, Menu_LoadAssets,
// Menu_FreeAssets and Menu_FreeObjects (pages.h) manage them.
#pragma once

struct MipTexture;
class TitleBallBox;

constexpr int MENU_TEXTURE_COUNT = 9;
constexpr int MENU_TEXTURE_LIST_SIZE = 100;

// The texture slots, in load order. A slot is null while its texture is not loaded; whoever draws
// with one passes null (no texture) then.
extern MipTexture* g_texMenuBrick;       // the menu cursor, the title ball box
extern MipTexture* g_texMenuBackground;  // screen 20 and the skill page; an instant-action planet
extern MipTexture* g_texMenuClouds;      // the help pages and the arcade page; an instant-action planet
extern MipTexture* g_texMenuWorldThree;  // the title page (folder by background resolution); a planet
extern MipTexture* g_texWorldFour;       // mission planets ...
extern MipTexture* g_texWorldFive;
extern MipTexture* g_texWorldSix;
extern MipTexture* g_texEarthLights;     // ... and the player page
extern MipTexture* g_texWorldSeven;

// Every menu texture loaded and put on the device, in load order; what Menu_FreeAssets releases.
extern MipTexture* g_menuTextureList[MENU_TEXTURE_LIST_SIZE];
extern int g_menuTextureCount;
// 1 once all nine textures were loaded in one pass; 0 before and after a release.
extern int g_menuTexturesLoaded;

extern float g_menuMusicGain;  // 1.25: the music plays at gain x music volume x 100
extern TitleBallBox* g_titleBallBox;
extern char g_missionNames[5][40];       // index = mission 0..4 = world id - 51
extern char g_instantWorldNames[4][40];  // index = the instant-action choice; the fourth is never shown

// The file name (without level number and ".bmp") of the texture of slot i (0..8) for the given
// background resolution (0..3); only the title background depends on it.
const char* Menu_TextureName(int slot, int backgroundResolution);
