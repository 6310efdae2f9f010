/*
 * Provides the line tables and per-frame functions of the under-construction page, the mode choice
 * and the three tutorial-first warnings. Each page function keeps its light phase and Text3D slots
 * in statics. It returns 0 when the display is lost and 1 otherwise, and on Enter it sets
 * g_screenState. The three warning pages share runWarning and differ only by their index into
 * g_tutorialWarnings. Each has its own static texts, so text built for one page is never shown on
 * another.
 */
#include "frontend/unrouted_pages.h"

#include <optional>

#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "frontend/pages.h"
#include "platform/gfx.h"
#include "shell/frame.h"
#include "worlds/world.h"

const PageLine g_underConstructionLine = {"This Page Under Construction", 0, 0, 0.4, 0, TEXT_ALIGN_CENTRE};

const PageLine g_modeChoiceLines[3] = {
    {"Campaign", -2, 0.5, 0.3, 2.0f, TEXT_ALIGN_LEFT},
    {"Instant Action", -2, -0.5, 0.3, 2.0f, TEXT_ALIGN_LEFT},
    {"Return to Main Menu", -2, -1.5, 0.3, 0, TEXT_ALIGN_LEFT},
};

const PageLine g_tutorialWarningLines[2] = {
    {"Since Solvane Kathor is very different from", -10, 6, 0.4, 2.0f, TEXT_ALIGN_LEFT},
    {"most games, it will be very difficult for you to play", -10, 5, 0.4, 2.0f, TEXT_ALIGN_LEFT},
};

const PageLine g_tutorialFirstChoice = {"Play tutorial first", -3.5, 0.5, 0.4, 0, TEXT_ALIGN_LEFT};

// Entries are indexed 0 arcade, 1 campaign, 2 instant action, matching the index each warning page
// passes to runWarning.
const TutorialWarning g_tutorialWarnings[3] = {
    {{"the arcade with out playing the tutorial first.", -10, 4, 0.4, 2.0f, TEXT_ALIGN_LEFT},
     {"Play arcade", -3.5, -0.5, 0.4, 0, TEXT_ALIGN_LEFT},
     SCREEN_ARCADE},
    {{"the campaign with out playing the tutorial first.", -10, 4, 0.4, 2.0f, TEXT_ALIGN_LEFT},
     {"Play campaign", -3.5, -0.5, 0.4, 0, TEXT_ALIGN_LEFT},
     SCREEN_CAMPAIGN_SELECT},
    {{"instant action with out playing the tutorial first.", -10, 4, 0.4, 2.0f, TEXT_ALIGN_LEFT},
     {"Play instant action", -3.5, -0.5, 0.4, 0, TEXT_ALIGN_LEFT},
     SCREEN_INSTANT_SELECT},
};

namespace {
// The frame of the overlay pages without background: no clear, no quad.
GfxDevice* beginOverlay(float* lightPhase, int* result) {
    *result = 0;
    // A lost display yields 0 with nothing drawn. A failed BeginScene yields 1 with no device, so
    // the caller skips drawing and EndScene.
    if (Page_DisplayLost()) return nullptr;
    *result = 1;
    GfxDevice* device = Page_Device();
    if (!Page_BeginScene(device)) return nullptr;
    Page_Light(lightPhase);
    return device;
}

// One warning page: three warning lines, two choices, the shared cursor held off going past the
// second choice, and Enter at once.
struct WarningTexts {
    // Slots 0 to 2 hold the warning lines and slots 3 and 4 the two choices, each paired with its
    // PageLine in Page_FixedLine.
    std::optional<Text3D> lines[5];
};

int runWarning(int which, float* lightPhase, WarningTexts& t) {
    int result;
    GfxDevice* device = beginOverlay(lightPhase, &result);
    if (!device) return result;
    const TutorialWarning& w = g_tutorialWarnings[which];

    PageStops stops;
    Page_FixedLine(t.lines[0], g_tutorialWarningLines[0]).Draw(device);
    Page_FixedLine(t.lines[1], g_tutorialWarningLines[1]).Draw(device);
    Page_FixedLine(t.lines[2], w.warning).Draw(device);
    Text3D& first = Page_FixedLine(t.lines[3], g_tutorialFirstChoice);
    first.Draw(device);
    // Append order sets the cursor indices: 0 for the tutorial choice and 1 for the page's own
    // choice.
    stops.Append(first);
    Text3D& second = Page_FixedLine(t.lines[4], w.choice);
    second.Draw(device);
    stops.Append(second);

    // When the cursor already rests on index 1, down is passed as 0 so the cursor cannot move past
    // the second choice. With no cursor yet, the real down key is passed.
    const int down = g_tutorialFirstCursor && g_tutorialFirstCursor->index != 0 ? 0 : Page_DownKey();
    MenuCursor* cursor = Page_RunCursor(device, g_tutorialFirstCursor, stops, PAGE_CURSOR_SIZE, down, Page_UpKey());

    // Only a press value of exactly 1 counts, and the choice is taken from the cursor at once.
    if (g_enterKey.pressed == 1) {
        if (cursor->index == 0) {
            // Starting the tutorial sets the world request, the tutorial world and a craft start
            // of (0, 0, −300).
            g_startWorldRequest = 1;
            g_worldId = WORLD_TUTORIAL;
            g_craftStartPos[0] = 0.0;
            g_craftStartPos[1] = 0.0;
            g_craftStartPos[2] = -300.0;
            g_screenState = SCREEN_MAIN_MENU;  // the screen under which the tutorial runs
        } else {
            g_screenState = w.screen;
        }
    }
    // Pairs with the Page_BeginScene that succeeded in beginOverlay.
    device->EndScene();
    return 1;
}
}  // namespace

// Unlike the overlay pages, this one clears the screen and draws the menu background first. A
// failed BeginScene still returns 1.
int Page_DrawUnderConstruction() {
    static float light;
    static std::optional<Text3D> text;
    if (Page_DisplayLost()) return 0;
    GfxDevice* device = Page_Device();
    Page_Clear(device);
    if (!Page_BeginScene(device)) return 1;
    Page_DrawBackground(device, g_texMenuBackground);
    Page_AfterBackground(device);
    Page_Light(&light);
    Page_FixedLine(text, g_underConstructionLine).Draw(device);
    device->EndScene();
    return 1;
}

int Page_RunModeChoice() {
    static float light;
    static std::optional<Text3D> texts[3];
    int result;
    GfxDevice* device = beginOverlay(&light, &result);
    if (!device) return result;
    PageStops stops;
    for (int i = 0; i < 3; ++i) {
        Text3D& line = Page_FixedLine(texts[i], g_modeChoiceLines[i]);
        line.Draw(device);
        stops.Append(line);
    }
    MenuCursor* cursor = Page_RunCursor(device, g_modeChoiceCursor, stops, PAGE_CURSOR_SIZE, Page_DownKey(),
                                        Page_UpKey());
    // At once, also while the cursor glides.
    if (g_enterKey.pressed == 1) {
        // The order follows g_modeChoiceLines, so cursor index 2, "Return to Main Menu", leads
        // back to the main menu.
        static const int kScreens[3] = {SCREEN_CAMPAIGN_SELECT, SCREEN_INSTANT_SELECT, SCREEN_MAIN_MENU};
        g_screenState = kScreens[cursor->index];
    }
    device->EndScene();
    return 1;
}

int Page_RunTutorialFirstArcade() {
    static float light;
    static WarningTexts texts;
    return runWarning(0, &light, texts);
}

int Page_RunTutorialFirstCampaign() {
    static float light;
    static WarningTexts texts;
    return runWarning(1, &light, texts);
}

int Page_RunTutorialFirstInstant() {
    static float light;
    static WarningTexts texts;
    return runWarning(2, &light, texts);
}
