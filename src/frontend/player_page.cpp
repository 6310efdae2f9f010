// The player page ("User Page"): the four player slots with name, campaign progress and spare
// balls, the active player, and the commands to save and to go back to the title. Names are typed
// straight into the roster; every other change of a slot goes through the roster's operations,
// which decide when one of the page's prompts opens.
#include <cstdio>
#include <cstring>

#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "frontend/page_frame.h"
#include "frontend/pages.h"
#include "frontend/player_page.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/render.h"
#include "shell/text3d.h"

MenuCursor* g_playerCursor;
int g_playerPageEnterLatch = 1;

namespace {

constexpr int kBallsColumn = 0;
constexpr int kMissionColumn = 1;
constexpr int kNameColumn = 2;

constexpr int kActivePlayerLine = 0;
constexpr int kNameHead = 1;
constexpr int kMissionHead = 2;
constexpr int kBallsHead = 3;
constexpr int kSaveCommand = 4;
constexpr int kMainMenuCommand = 5;

constexpr int kSaveStop = 4;
constexpr int kMainMenuStop = 5;

float g_lightPhase;

bool slotEmpty(int slot) { return g_playerRoster.names[slot][0] == '_'; }

// A slot's name as a text: the stored characters up to the NUL, never past the name array.
void copyName(char* out, int slot) {
    const char* name = g_playerRoster.names[slot];
    size_t k = 0;
    for (; k < sizeof g_playerRoster.names[slot] - 1 && name[k] != '\0'; ++k) out[k] = name[k];
    out[k] = '\0';
}

// A heap line at the page's text depth: made on the first frame that needs it (and not drawn
// then), laid out again and drawn on every later frame.
void heapLine(GfxDevice* device, Text3D*& line, const char* text, double x, double y, double size, float hue,
              int alignment) {
    Page_ChangingLine(device, line, text, x, y, PAGE_TEXT_DEPTH, size, hue, alignment);
}

// The balls column stands at the page's right edge, which the menu view and projection put at x 13.32
// at the page's depth in every display mode. The heading ends just inside it (at 13.29); the counts
// start more than a word space right of the longest mission name (which ends at 11.93), and every
// count up to 199 ends inside the edge too.
constexpr double kBallsHeadX = 13.2;
constexpr double kBallsCountX = 12.3;

void drawHeads(GfxDevice* device) {
    const double size = static_cast<double>(0.4f);
    heapLine(device, g_playerPageTexts[kNameHead], "Name", -2.5, 2.0, size, 4.5f, TEXT_ALIGN_LEFT);
    heapLine(device, g_playerPageTexts[kMissionHead], "mission", 9.0, 2.0, size, 4.5f, TEXT_ALIGN_CENTRE);
    heapLine(device, g_playerPageTexts[kBallsHead], "balls", kBallsHeadX, 2.0, size, 4.5f, TEXT_ALIGN_RIGHT);
}

// Row r's three columns; appends the row's cursor stop (from the name text as it stands now).
void drawRow(GfxDevice* device, int r, PageStops& stops) {
    const PlayerRoster& roster = g_playerRoster;
    const bool active = r == roster.activeSlot;
    const float hue = active ? 2.0f : 0.0f;
    const double y = 1.0 - r;
    const double size = static_cast<double>(0.3f);

    char name[16];
    copyName(name, r);
    Text3D*& nameLine = g_playerRowTexts[kNameColumn][r];
    // A name line is first laid out from "___": all four rows then put their stops at one x.
    heapLine(device, nameLine, nameLine ? name : "___", -2.5, y, size, hue, TEXT_ALIGN_LEFT);
    stops.Append(*nameLine);

    const int mission = active ? roster.activeMission : roster.missions[r];
    const int balls = active ? roster.activeBalls : roster.balls[r];
    // A mission number outside the five missions can only come from an edited roster file; the
    // row then shows no mission name rather than reading past the table.
    const char* missionText = (slotEmpty(r) || mission < 0 || mission > 4) ? "___" : g_missionNames[mission];
    heapLine(device, g_playerRowTexts[kMissionColumn][r], missionText, 9.0, y, size, hue, TEXT_ALIGN_CENTRE);

    char ballsText[16];
    if (slotEmpty(r))
        snprintf(ballsText, sizeof ballsText, "_");
    else
        snprintf(ballsText, sizeof ballsText, "%d", balls);
    heapLine(device, g_playerRowTexts[kBallsColumn][r], ballsText, kBallsCountX, y, size, hue, TEXT_ALIGN_LEFT);
}

void drawHints(GfxDevice* device) {
    int empty = 0;
    for (int s = 0; s < ROSTER_SLOTS; ++s) empty += slotEmpty(s) ? 1 : 0;
    const double size = static_cast<double>(0.3f);
    const double createPos[3] = {0.0, -6.0, 20.0};
    const double selectPos[3] = {-4.0, -6.0, 20.0};
    const double secondPos[3] = {-4.0, -7.0, 20.0};
    static Text3D create("Start typing to create a new player", createPos, size, 0.5f, TEXT_ALIGN_CENTRE);
    static Text3D select("Select Current Player: Enter", selectPos, size, 0.5f, TEXT_ALIGN_LEFT);
    static Text3D remove("Delete: Del", secondPos, size, 0.5f, TEXT_ALIGN_LEFT);
    static Text3D copy("Copy: Ins", secondPos, size, 0.5f, TEXT_ALIGN_LEFT);
    if (empty == ROSTER_SLOTS) {
        create.SetText("Start typing to create a new player", createPos, size, 0.5f, TEXT_ALIGN_CENTRE);
        create.Draw(device);
    }
    if (empty < ROSTER_SLOTS) {
        select.SetText("Select Current Player: Enter", selectPos, size, 0.5f, TEXT_ALIGN_LEFT);
        select.Draw(device);
    }
    if (empty == 0) {
        remove.SetText("Delete: Del", secondPos, size, 0.5f, TEXT_ALIGN_LEFT);
        remove.Draw(device);
    }
    if (empty > 0 && empty < ROSTER_SLOTS) {
        copy.SetText("Copy: Ins", secondPos, size, 0.5f, TEXT_ALIGN_LEFT);
        copy.Draw(device);
    }
}

void moveCursor(GfxDevice* device) {
    const PlayerRoster& roster = g_playerRoster;
    const int highest = 3 + (roster.unsavedChanges ? 1 : 0) + (roster.activeSlot >= 0 ? 1 : 0);
    MenuCursor* c = g_playerCursor;
    if (c->index > highest) c->index = highest;
    if (c->glide > static_cast<float>(highest)) c->glide = static_cast<float>(highest);
    const int down = (g_keyState[DIK_DOWN] && c->index < highest) ? 1 : 0;
    c->Update(down, Page_UpKey());
    c->Render(device);
}

void handleEnter() {
    PlayerRoster& roster = g_playerRoster;
    if (g_enterKey.pressed && !g_playerPageEnterLatch && !g_playerPageJustOpened && !roster.switchPending) {
        const int index = g_playerCursor->index;
        if (index == kSaveStop) {
            // "Save Active Player" while there is something to save; otherwise the stop is "Main Menu".
            if (roster.unsavedChanges)
                roster.Save();
            else
                g_backRequest = 1;
        } else if (index == kMainMenuStop) {
            g_backRequest = 1;
        } else if (index >= 0 && index < ROSTER_SLOTS) {
            roster.SelectSlot(index);
            if (roster.activeSlot >= 0 && roster.names[roster.activeSlot][0] != '_' && !roster.switchPending)
                g_backRequest = 1;
        }
    }
    g_playerPageEnterLatch = g_enterKey.pressed;
}

// Letters and digits typed this frame, written at the typing column of the row.
void typeName(int row) {
    PlayerRoster& roster = g_playerRoster;
    if (roster.editColumn < 0 || roster.editColumn >= 10) return;
    const bool shift = g_keyState[DIK_LSHIFT] || g_keyState[DIK_RSHIFT];
    bool typed = false;
    char* name = roster.names[row];
    for (int k = 0; k < 36; ++k) {
        if (!(k < 26 ? g_typedChars.letters[k] : g_typedChars.digits[k - 26])) continue;
        char ch;
        if (k < 26)
            ch = static_cast<char>((shift ? 'A' : 'a') + k);
        else
            ch = static_cast<char>('0' + (k - 26));
        name[roster.editColumn] = ch;
        name[roster.editColumn + 1] = '\0';
        typed = true;
    }
    if (!typed) return;
    roster.editColumn += 1;
    roster.SelectSlot(row);
}

void eraseName(int row) {
    PlayerRoster& roster = g_playerRoster;
    if (!g_keyEdges[KEY_EDGE_BACKSPACE].pressed && !g_keyEdges[KEY_EDGE_LEFT].pressed) return;
    if (roster.editColumn > 10) roster.editColumn = 10;
    if (roster.editColumn > 0) roster.editColumn -= 1;
    if (roster.editColumn < 0) roster.editColumn = 0;
    roster.names[row][roster.editColumn] = '\0';
    // A name erased to nothing empties the slot, unless the player has campaign progress.
    if (roster.editColumn == 0 && roster.missions[row] == 0) snprintf(roster.names[row], 15, "__________");
}

}  // namespace

int Page_RunPlayer() {
    // No device test and no clear: the menu frame has cleared already.
    GfxDevice* device = Page_Device();
    if (!Page_BeginScene(device)) {
        g_playerPageJustOpened = 0;
        return 1;
    }
    PlayerRoster& roster = g_playerRoster;

    Page_DrawBackground(device, g_texEarthLights);
    Page_AfterBackground(device);
    Page_Light(&g_lightPhase);

    const double titlePos[3] = {0.0, 7.5, 20.0};
    const double pageNamePos[3] = {0.0, 6.0, 20.0};
    static Text3D title("Solvane Kathor", titlePos, static_cast<double>(0.7f), 4.0f, TEXT_ALIGN_CENTRE);
    static Text3D pageName("User Page", pageNamePos, static_cast<double>(0.5f), 3.5f, TEXT_ALIGN_CENTRE);
    title.Draw(device);
    pageName.Draw(device);

    char activeLine[48];
    if (roster.activeSlot >= 0 && roster.activeSlot < ROSTER_SLOTS) {
        char name[16];
        copyName(name, roster.activeSlot);
        snprintf(activeLine, sizeof activeLine, "Active Player:  %s", name);
    } else {
        snprintf(activeLine, sizeof activeLine, "Active Player:  not selected");
    }
    heapLine(device, g_playerPageTexts[kActivePlayerLine], activeLine, -2.5, 3.5, static_cast<double>(0.3f), 2.0f,
             TEXT_ALIGN_LEFT);
    drawHeads(device);

    PageStops stops;
    for (int r = 0; r < ROSTER_SLOTS; ++r) drawRow(device, r, stops);

    // The two commands show from the first frame.
    const double size = static_cast<double>(0.3f);
    const double savePos[3] = {-2.5, -3.0, 20.0};
    const double mainMenuPos[3] = {-2.5, roster.unsavedChanges ? -4.0 : -3.0, 20.0};
    if (!g_playerPageTexts[kSaveCommand])
        g_playerPageTexts[kSaveCommand] = new Text3D("Save Active Player", savePos, size, 2.0f, TEXT_ALIGN_LEFT);
    if (!g_playerPageTexts[kMainMenuCommand]) {
        const double madeAt[3] = {-2.5, -4.0, 20.0};
        g_playerPageTexts[kMainMenuCommand] = new Text3D("Main Menu", madeAt, size, 2.0f, TEXT_ALIGN_LEFT);
    }
    // The commands' stops (4 and 5) stand under the rows' stops, at the heights where the commands
    // are first laid out.
    const double commandX = stops.stops[3][0];
    for (const double y : {-3.0, -4.0}) {
        stops.stops[stops.count][0] = commandX;
        stops.stops[stops.count][1] = y;
        stops.stops[stops.count][2] = PAGE_TEXT_DEPTH;
        ++stops.count;
    }
    if (roster.unsavedChanges) {
        g_playerPageTexts[kSaveCommand]->SetText("Save Active Player", savePos, size, 2.0f, TEXT_ALIGN_LEFT);
        g_playerPageTexts[kSaveCommand]->Draw(device);
    }
    if (roster.activeSlot >= 0) {
        g_playerPageTexts[kMainMenuCommand]->SetText("Main Menu", mainMenuPos, size, 2.0f, TEXT_ALIGN_LEFT);
        g_playerPageTexts[kMainMenuCommand]->Draw(device);
    }

    const bool promptOpen = PlayerPage_PromptOpen();
    if (!promptOpen) drawHints(device);

    if (!g_playerCursor) g_playerCursor = new MenuCursor(stops.stops, stops.count, PAGE_CURSOR_SIZE);
    // While a prompt is open the cursor stays on the row the prompt was raised on.
    if (!promptOpen) moveCursor(device);

    PlayerPage_RunPrompts(device);

    handleEnter();

    if (g_escKey.pressed && !g_playerPageJustOpened) {
        roster.editRow = -1;
        roster.editColumn = 0;
    }
    const int row = g_playerCursor->index;
    if (roster.editRow != row) {
        roster.editRow = row;
        roster.editColumn = 0;
    }

    if (!roster.switchPending) {
        roster.deleteDirtyAnswer = ROSTER_ANSWER_NONE;
        roster.deleteAnswer = ROSTER_ANSWER_NONE;
        roster.copyDirtyAnswer = ROSTER_ANSWER_NONE;
        // Delete, Insert, typing and erasing work on the four rows only, not on the commands.
        if (row >= 0 && row < ROSTER_SLOTS) {
            if (g_keyEdges[KEY_EDGE_DELETE].pressed) roster.DeleteSlot(row);
            if (g_keyEdges[KEY_EDGE_INSERT].pressed) roster.CopySlot(row);
            typeName(row);
            eraseName(row);
        }
    }

    device->EndScene();
    g_playerPageJustOpened = 0;
    return 1;
}
