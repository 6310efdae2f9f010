// Stand-ins for the world-selection pages until they land. Each page shows its name and requests
// its world.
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

int Page_RunCampaignSelect() {
    // The fly-in arrives at once.
    if (g_screenState == SCREEN_CAMPAIGN_FLYIN) requestWorld(WORLD_MISSION1, -500000.0);
    return labelPage("Campaign");
}

int Page_RunInstantSelect() {
    if (g_screenState == SCREEN_INSTANT_FLYIN) requestWorld(WORLD_RADIALITY, -500000.0);
    return labelPage("Instant Action");
}
