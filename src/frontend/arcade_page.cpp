// The "Arcade Mode" page: the two arcade games and the way back to the title, and the table of the
// ten best arcade scores, whose colours run slowly round the colour wheel. Choosing a game asks the
// shell to start the arcade world with that variant; the arcade world returns here afterwards.
#include <cstdio>

#include "frontend/arcade_page.h"
#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "frontend/page_frame.h"
#include "frontend/pages.h"
#include "playerdata/highscores.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/menu_frame.h"
#include "shell/render.h"
#include "shell/text3d.h"
#include "worlds/world.h"

MenuCursor* g_arcadeCursor;

namespace {

float g_lightPhase;
float g_scoreHuePhase;  // 0 <= phase < 6 after each frame's update

constexpr int kChoiceMainMenu = 2;

void drawHighScores(GfxDevice* device) {
    const double headPos[3] = {0.0, -1.25, 20.0};
    static Text3D head("High Scores", headPos, 0.4, 4.0f, TEXT_ALIGN_CENTRE);
    head.Draw(device);

    g_scoreHuePhase -= 0.05f * g_frameFactor;
    if (g_scoreHuePhase < 0.0f) g_scoreHuePhase += 6.0f;
    if (g_scoreHuePhase >= 6.0f) g_scoreHuePhase -= 6.0f;

    // One text serves all twenty entries of the table, laid out again for each.
    char text[16];
    double y = -2.25;
    float hue = g_scoreHuePhase;
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) {
        const char* initials = g_highScoreTable.initials[i];
        int n = 0;
        for (; n < 3 && initials[n] != '\0'; ++n) text[n] = initials[n];
        text[n] = '\0';
        const double left[3] = {-3.0, y, 20.0};
        static Text3D row(text, left, 0.3, hue, TEXT_ALIGN_LEFT);
        row.SetText(text, left, 0.3, hue, TEXT_ALIGN_LEFT);
        row.Draw(device);
        snprintf(text, sizeof text, "%d", static_cast<int>(g_highScoreTable.scores[i]));
        const double right[3] = {3.0, y, 20.0};
        row.SetText(text, right, 0.3, hue, TEXT_ALIGN_RIGHT);
        row.Draw(device);
        hue += 0.5555556f;
        if (hue >= 6.0f) hue -= 6.0f;
        y -= 0.65;
    }
}

}  // namespace

int Page_RunArcade() {
    if (Page_DisplayLost()) return 0;
    GfxDevice* device = g_framework->GetD3DDevice();
    Screen_Clear(device, g_framework->GetViewport(), g_framework->GetViewportRect());
    if (FAILED(device->BeginScene())) return 1;
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    Page_DrawBackground(device, g_texMenuClouds);
    Page_ResetTexture(device);
    Page_MoveLight(&g_lightPhase);

    const double titlePos[3] = {0.0, 8.0, 20.0};
    static Text3D title("Arcade Mode", titlePos, 0.8, 2.0f, TEXT_ALIGN_CENTRE);
    title.Draw(device);

    const double boxesPos[3] = {-2.5, 4.0, 20.0};
    const double bumpersPos[3] = {-2.5, 2.5, 20.0};
    const double mainMenuPos[3] = {-2.5, 1.0, 20.0};
    static Text3D boxes("Boxes", boxesPos, 0.5, 0.0f, TEXT_ALIGN_LEFT);
    static Text3D bumpers("Boxes and Bumpers", bumpersPos, 0.5, 0.0f, TEXT_ALIGN_LEFT);
    static Text3D mainMenu("Main Menu", mainMenuPos, 0.5, 0.0f, TEXT_ALIGN_LEFT);
    double stops[10][3];
    int stopCount = 0;
    boxes.Draw(device);
    Page_AddStop(stops, &stopCount, boxes);
    bumpers.Draw(device);
    Page_AddStop(stops, &stopCount, bumpers);
    mainMenu.Draw(device);
    Page_AddStop(stops, &stopCount, mainMenu);

    if (!g_arcadeCursor) g_arcadeCursor = new MenuCursor(stops, stopCount, 0.04);
    g_arcadeCursor->Update(g_keyState[DIK_DOWN] & 0xFF, g_keyState[DIK_UP] & 0xFF);
    g_arcadeCursor->Render(device);

    // Enter acts at once, also while the cursor still glides: the index is already the target.
    if (g_enterKey.pressed) {
        if (g_arcadeCursor->index == kChoiceMainMenu) {
            g_arcadeCursor->index = 0;
            g_arcadeCursor->glide = 0.0f;
            g_screenState = SCREEN_MAIN_MENU;
        } else {
            g_startWorldRequest = 1;
            g_worldId = WORLD_ARCADE;
            g_arcadeVariant = g_arcadeCursor->index == 0 ? ARCADE_BOXES : ARCADE_BOXES_AND_BUMPERS;
            g_craftStartPos[0] = 0.0;
            g_craftStartPos[1] = 0.0;
            g_craftStartPos[2] = -300.0;
            const double loadingPos[3] = {0.0, -3.5, 20.0};
            static Text3D loading("Loading...", loadingPos, 0.5, 4.0f, TEXT_ALIGN_CENTRE);
            loading.Draw(device);
        }
    }

    if (!g_startWorldRequest) drawHighScores(device);

    device->EndScene();
    return 1;
}
