// The front end as the shell sees it: the menu resources and the page functions that the menu frame
// and the overlay frame call by screen. Every page takes no arguments and returns 0 when the display
// was lost (nothing drawn), else 1; the frames do not look at the result.
#pragma once

// Menu resources.
int Menu_SetUp();        // once at game start, after the sound manager is up
int Menu_LoadAssets();   // at set-up and at the end of every world
int Menu_FreeAssets();   // before a world's set-up
int Menu_FreeObjects();  // once at game stop

extern char g_missionNames[5][40];
extern char g_instantWorldNames[4][40];
extern float g_menuMusicGain;  // 1.25

// Lets the roster put each prompt's cursor on its first item when it opens a prompt.
void Page_InstallRosterHooks();

struct MipTexture;
class TitleBallBox;
extern MipTexture* g_texMenuWorldThree;  // the title page's background
extern TitleBallBox* g_titleBallBox;

// Overlay pages (drawn in menu mode and over a running world).
int Page_DrawHelpOptions();
int Page_DrawHelpVideo();
int Page_DrawHelpAudio();
int Page_DrawHelpControls();
int Page_DrawHelpAssignments();
int Page_DrawGameOver();
int Page_DrawPause();
int Page_RunSavePrompt();
int Page_RunModeChoice();
int Page_RunTutorialFirstArcade();
int Page_RunTutorialFirstCampaign();
int Page_RunTutorialFirstInstant();

// Menu-mode pages.
int Page_DrawUnderConstruction();
int Page_RunCampaignSelect();
int Page_RunInstantSelect();
int Page_RunArcade();
int Page_RunPlayer();
int Page_RunSkill();
