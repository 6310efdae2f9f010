// The question whether the player roster is to be saved, asked at the end of a world with unsaved
// progress and when the title's Quit finds unsaved changes. It stands without a background: on
// the menu frame's black, or over the world picture.
#include "frontend/menu_cursor.h"
#include "frontend/page_frame.h"
#include "frontend/pages.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/text3d.h"

MenuCursor* g_savePromptCursor;

namespace {
float g_lightPhase;
}  // namespace

int Page_RunSavePrompt() {
    if (Page_DisplayLost()) return 0;
    GfxDevice* device = g_framework->GetD3DDevice();
    if (FAILED(device->BeginScene())) return 1;
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    Page_MoveLight(&g_lightPhase);

    const double savePos[3] = {-2.0, 0.5, 20.0};
    const double dontPos[3] = {-2.0, -0.5, 20.0};
    const double returnPos[3] = {-2.0, -1.5, 20.0};
    static Text3D save("Save", savePos, 0.3, 0.0f, TEXT_ALIGN_LEFT);
    static Text3D dontSave("Do Not Save", dontPos, 0.3, 0.0f, TEXT_ALIGN_LEFT);
    static Text3D returnToMenu("Return to Main Menu", returnPos, 0.3, 0.0f, TEXT_ALIGN_LEFT);
    double stops[10][3];
    int stopCount = 0;
    save.Draw(device);
    Page_AddStop(stops, &stopCount, save);
    dontSave.Draw(device);
    Page_AddStop(stops, &stopCount, dontSave);
    // Going back to the title is offered only while quitting; the stop is kept all the same.
    if (g_quitAfterSave) returnToMenu.Draw(device);
    Page_AddStop(stops, &stopCount, returnToMenu);

    if (!g_savePromptCursor) g_savePromptCursor = new MenuCursor(stops, stopCount, 0.04);
    MenuCursor* c = g_savePromptCursor;
    const int down = (g_keyState[DIK_DOWN] && (g_quitAfterSave || c->index == 0)) ? 1 : 0;
    c->Update(down, g_keyState[DIK_UP] & 0xFF);
    c->Render(device);

    if (g_enterKey.pressed) {
        const int choice = c->index;
        // A quit must not lose what the player asked to keep: when the roster cannot be written
        // the question stays, and "Do Not Save" or "Return to Main Menu" remain to choose.
        const bool saved = choice != 0 || g_playerRoster.Save();
        if (choice == 0 || choice == 1) {
            if (!g_quitAfterSave) {
                g_screenState = SCREEN_MAIN_MENU;
            } else if (saved) {
                Sound_StopAll();
                g_quitRequested = 1;
            }
        } else {
            g_quitAfterSave = 0;
            g_screenState = SCREEN_MAIN_MENU;
        }
    }

    device->EndScene();
    return 1;
}
