// Stand-ins for the front end until its pages land: the menu resources, the menu cursor, the title
// ball box, the help, Game Over and pause pages and the pages no route opens, each doing the least
// the shell's frames rely on. Each page shows its name so that the screens can be told apart.
#include <cstdio>
#include <cstring>

#include "frontend/menu_cursor.h"
#include "frontend/pages.h"
#include "frontend/title_ball_box.h"
#include "playerdata/hooks.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/menu_frame.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "shell/text3d.h"
#include "worlds/world.h"

// Holds the mission and instant-world name tables, the menu music gain and the title ball box,
// sets them up and frees them, and gives the help, Game Over, pause and other pages a frame that
// only draws the page's name. Menu_SetUp installs the roster hooks, loads the menu music, builds
// the ball box and fills the name tables; Menu_FreeObjects deletes the ball box and the player and
// prompt cursors, then releases every sound. MenuCursor keeps an integer index, stepped once per
// key press, and a float glide that trails it over frames, from which its drawn position between
// two stops is interpolated.
char g_missionNames[5][40];
char g_instantWorldNames[4][40];
float g_menuMusicGain = 1.25f;
TitleBallBox* g_titleBallBox;
MipTexture* g_texMenuWorldThree;

namespace {
// Draws the page's name as one centred line.
int labelPage(const char* name) {
    // Returns 0 when the display is lost, as the other pages do, but 1 when BeginScene fails so
    // that the frame carries on.
    if (!g_framework || FAILED(g_framework->TestCooperativeLevel())) return 0;
    GfxDevice* device = g_framework->GetD3DDevice();
    if (FAILED(device->BeginScene())) return 1;
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    const double pos[3] = {0.0, 0.0, 20.0};
    Text3D text(name, pos, 0.5, 2.0f, TEXT_ALIGN_CENTRE);
    text.Draw(device);
    device->EndScene();
    return 1;
}

}  // namespace

int Menu_SetUp() {
    Page_InstallRosterHooks();
    Menu_LoadAssets();
    const double origin[3] = {0.0, 0.0, 0.0};
    g_titleBallBox = new TitleBallBox(origin, origin, 2.0f, 0.0f);
    const char* missions[5] = {"The Origin", "The Chain", "The Toroidal Helix", "The Dipole", "The Pyramid"};
    // snprintf keeps each name within its 40 bytes, terminator included.
    for (int i = 0; i < 5; ++i) snprintf(g_missionNames[i], 40, "%s", missions[i]);
    const char* worlds[4] = {"Radiality", "Orthogonality", "Scratch Pad", "Polarity"};
    for (int i = 0; i < 4; ++i) snprintf(g_instantWorldNames[i], 40, "%s", worlds[i]);
    return 1;
}

int Menu_LoadAssets() {
    g_menuMusicGain = 1.25f;
    // The music is loaded only while no handle is held, so calling this again leaves a running
    // track alone.
    if (g_menuMusicSound == SOUND_NONE) {
        Sound_StopAll();
        g_menuMusicSound = Sound_Load("megopolis.voc");
        const float m = g_activeSettings->musicVolume;
        // The gain scales the music volume to a 0 to 100 range: a music volume of 0.8 gives 1.25 ×
        // 0.8 × 100 = 100.
        const int volume = static_cast<int>(g_menuMusicGain * m * 100.0f);
        Sound_SetVolume(g_menuMusicSound, volume);
        // At a music volume of 0.01 or below the track is loaded but never started.
        if (m > 0.01f) {
            Sound_Play(g_menuMusicSound, SOUND_PLAY_LOOP);
            Sound_SetVolume(g_menuMusicSound, volume);
        }
    }
    return 1;
}

int Menu_FreeAssets() {
    Sound_ReleaseAll();
    g_worldMusicSound = SOUND_NONE;
    return 1;
}

int Menu_FreeObjects() {
    delete g_titleBallBox;
    g_titleBallBox = nullptr;
    // Each pointer is nulled after its delete so that nothing is left pointing at freed memory; a
    // null cursor is deleted as a no-op.
    for (MenuCursor** c : {&g_mainMenuCursor, &g_playerCursor, &g_switchPromptCursor, &g_deleteDirtyPromptCursor,
                           &g_deletePromptCursor, &g_copyDirtyPromptCursor, &g_savePromptCursor}) {
        delete *c;
        *c = nullptr;
    }
    Menu_FreeAssets();
    return 1;
}

int Page_DrawHelpOptions() { return labelPage("Options"); }
int Page_DrawHelpVideo() { return labelPage("Video Options"); }
int Page_DrawHelpAudio() { return labelPage("Audio Options"); }
int Page_DrawHelpControls() { return labelPage("Control Options"); }
int Page_DrawHelpAssignments() { return labelPage("Key Assignments"); }
int Page_DrawUnderConstruction() { return labelPage("Under Construction"); }
int Page_DrawGameOver() { return labelPage("Game Over"); }
int Page_DrawPause() { return labelPage("Paused"); }
int Page_RunModeChoice() { return labelPage("Mode"); }
int Page_RunTutorialFirstArcade() { return labelPage("Tutorial First"); }
int Page_RunTutorialFirstCampaign() { return labelPage("Tutorial First"); }
int Page_RunTutorialFirstInstant() { return labelPage("Tutorial First"); }
MenuCursor::MenuCursor(const double (*s)[3], int count, double sz) {
    // Zeroing first starts the index, glide, glide direction and key memories at 0.
    memset(this, 0, sizeof *this);
    for (int i = 0; i < count && i < 10; ++i)
        for (int k = 0; k < 3; ++k) stops[i][k] = s[i][k];
    for (int k = 0; k < 3; ++k) drawnPosition[k] = stops[0][k];
    stopCount = count;
    size = sz;
}

void MenuCursor::Update(int down, int up) {
    prevDownKey = downKey;
    prevUpKey = upKey;
    downKey = down;
    upKey = up;
    // A step happens only on the frame a key goes down, not while it is held; when both go down
    // together, Down wins.
    if (down && !prevDownKey) {
        glideDirection = 1;
        index += 1;
    } else if (up && !prevUpKey) {
        glideDirection = -1;
        index -= 1;
    }
    if (index < 0) index = 0;
    if (index > stopCount - 1) index = stopCount - 1;
    const int d = glideDirection;
    // The glide moves 0.2 per frame unit, so one step takes five frame units.
    if (d == 1) glide += 0.2f * g_frameFactor;
    if (d == -1) glide -= 0.2f * g_frameFactor;
    // Passing the index snaps the glide onto it and ends the glide: with index 2, a glide of 1.9 +
    // 0.2 = 2.1 becomes 2.
    if (d == 1 && index < glide) {
        glide = static_cast<float>(index);
        glideDirection = 0;
    }
    if (index > glide && glideDirection == -1) {
        glide = static_cast<float>(index);
        glideDirection = 0;
    }
    // At either end the glide is held just inside the row and the index forced to that end, so a
    // stop count of 3 caps the glide at 1.9999.
    if (glide < 0.0001f) {
        glide = 0.0001f;
        glideDirection = 0;
        index = 0;
    }
    if (glide > stopCount - 1.0001f) {
        glide = stopCount - 1.0001f;
        glideDirection = 0;
        index = stopCount - 1;
    }
    // k is the stop at or below the glide and f the share toward the next: a glide of 1.25 draws a
    // quarter of the way from stop 1 to stop 2.
    int k = static_cast<int>(glide);
    const double f = glide - k;
    if (k > stopCount - 2) k = stopCount - 2;
    if (k < 0) k = 0;
    for (int c = 0; c < 3; ++c) drawnPosition[c] = (1.0 - f) * stops[k][c] + f * stops[k + 1][c];
}

void MenuCursor::Render(GfxDevice*) {}

TitleBallBox::TitleBallBox(const double*, const double*, float, float) {}
void TitleBallBox::Update(const double*, int) {}
void TitleBallBox::Render(GfxDevice*, const double*, int) {}
