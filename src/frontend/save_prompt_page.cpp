// The question whether the player roster is to be saved, asked at the end of a world with unsaved
// progress and when the title's Quit finds unsaved changes. It stands without a background: on
// the menu frame's black, or over the world picture.
#include <optional>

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

const PageLine kLines[3] = {
    {"Save", -2.0, 0.5, 0.3, 0.0f, TEXT_ALIGN_LEFT},
    {"Do Not Save", -2.0, -0.5, 0.3, 0.0f, TEXT_ALIGN_LEFT},
    {"Return to Main Menu", -2.0, -1.5, 0.3, 0.0f, TEXT_ALIGN_LEFT},
};
}  // namespace

int Page_RunSavePrompt() {
    static std::optional<Text3D> texts[3];
    if (Page_DisplayLost()) return 0;
    GfxDevice* device = Page_Device();
    if (!Page_BeginScene(device)) return 1;
    Page_Light(&g_lightPhase);

    PageStops stops;
    Text3D& save = Page_FixedLine(texts[0], kLines[0]);
    save.Draw(device);
    stops.Append(save);
    Text3D& dontSave = Page_FixedLine(texts[1], kLines[1]);
    dontSave.Draw(device);
    stops.Append(dontSave);
    // Going back to the title is offered only while quitting; the stop is kept all the same.
    Text3D& returnToMenu = Page_FixedLine(texts[2], kLines[2]);
    if (g_quitAfterSave) returnToMenu.Draw(device);
    stops.Append(returnToMenu);

    // Unless quitting, Down goes no further than the second choice.
    const MenuCursor* held = g_savePromptCursor;
    const int down = (g_keyState[DIK_DOWN] && (g_quitAfterSave || !held || held->index == 0)) ? 1 : 0;
    MenuCursor* c = Page_RunCursor(device, g_savePromptCursor, stops, PAGE_CURSOR_SIZE, down, Page_UpKey());

    if (g_enterKey.pressed) {
        const int choice = c->index;
        // What the player asked to keep must not be lost: when the roster cannot be written (the
        // save has told the player why) the question stays with the changes still unsaved, and
        // "Do Not Save" (or "Return to Main Menu") remains to choose.
        if (choice == 2) {
            g_quitAfterSave = 0;
            g_screenState = SCREEN_MAIN_MENU;
        } else if (choice == 1 || g_playerRoster.Save()) {
            if (!g_quitAfterSave) {
                g_screenState = SCREEN_MAIN_MENU;
            } else {
                Sound_StopAll();
                g_quitRequested = 1;
            }
        }
    }

    device->EndScene();
    return 1;
}
