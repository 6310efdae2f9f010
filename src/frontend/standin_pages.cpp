// Stand-ins for the front end until its pages land: the Game Over and pause pages and the pages no
// route opens, each doing the least the shell's frames rely on. Each page shows its name so that
// the screens can be told apart.
#include <cstdio>
#include <cstring>

#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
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

}  // namespace

int Page_DrawUnderConstruction() { return labelPage("Under Construction"); }
int Page_DrawGameOver() { return labelPage("Game Over"); }
int Page_DrawPause() { return labelPage("Paused"); }
int Page_RunModeChoice() { return labelPage("Mode"); }
int Page_RunTutorialFirstArcade() { return labelPage("Tutorial First"); }
int Page_RunTutorialFirstCampaign() { return labelPage("Tutorial First"); }
int Page_RunTutorialFirstInstant() { return labelPage("Tutorial First"); }
