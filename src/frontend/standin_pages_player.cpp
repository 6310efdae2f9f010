// Stand-ins for the player, skill, save-prompt, arcade and world-selection pages until they land.
// Each page shows its name; the player page leaves on Enter, the world selections and the arcade
// page request their worlds, the save prompt returns to the title.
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

MenuCursor* g_playerCursor;
MenuCursor* g_switchPromptCursor;
MenuCursor* g_deleteDirtyPromptCursor;
MenuCursor* g_deletePromptCursor;
MenuCursor* g_copyDirtyPromptCursor;
MenuCursor* g_savePromptCursor;

namespace {
// Draws the page's name as one centred line.
int labelPage(const char* name) {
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

void requestWorld(int id, double z) {
    g_worldId = id;
    g_craftStartPos[0] = 0.0;
    g_craftStartPos[1] = 0.0;
    g_craftStartPos[2] = z;
    g_fixedStepMode = 0;
    g_startWorldRequest = 1;
}
}  // namespace

namespace {
void promptOpened(RosterPrompt prompt) {
    MenuCursor* c = nullptr;
    switch (prompt) {
    case ROSTER_PROMPT_SWITCH: c = g_switchPromptCursor; break;
    case ROSTER_PROMPT_DELETE_DIRTY: c = g_deleteDirtyPromptCursor; break;
    case ROSTER_PROMPT_DELETE: c = g_deletePromptCursor; break;
    case ROSTER_PROMPT_COPY_DIRTY: c = g_copyDirtyPromptCursor; break;
    }
    if (c) {
        c->index = 0;
        c->glide = 0.0f;
    }
}

}  // namespace

void Page_InstallRosterHooks() { g_playerDataHooks.promptOpened = promptOpened; }

int Page_RunSkill() { return labelPage("Skill Level"); }

int Page_RunSavePrompt() {
    if (g_enterKey.pressed) g_screenState = SCREEN_MAIN_MENU;
    return labelPage("Save Changes?");
}

int Page_RunCampaignSelect() {
    // The fly-in arrives at once.
    if (g_screenState == SCREEN_CAMPAIGN_FLYIN) requestWorld(WORLD_MISSION1, -500000.0);
    return labelPage("Campaign");
}

int Page_RunInstantSelect() {
    if (g_screenState == SCREEN_INSTANT_FLYIN) requestWorld(WORLD_RADIALITY, -500000.0);
    return labelPage("Instant Action");
}

int Page_RunArcade() {
    if (g_enterKey.pressed) {
        g_arcadeVariant = ARCADE_BOXES;
        requestWorld(WORLD_ARCADE, -300.0);
    }
    return labelPage("Arcade Mode");
}

int Page_RunPlayer() {
    // Enter leaves to the title, as the page's "Main Menu" item does; the frame that opened the
    // page ignores its Enter.
    if (g_enterKey.pressed && !g_playerPageJustOpened) g_backRequest = 1;
    const int r = labelPage("Select Player");
    g_playerPageJustOpened = 0;
    return r;
}

