// The player page's four questions: before switching, deleting or copying while the active player
// has unsaved progress, and before deleting otherwise. A prompt is open while the roster's pending
// flag for it is set; its answer goes back to the roster operation that raised it.
#include "frontend/menu_cursor.h"
#include "frontend/pages.h"
#include "frontend/player_page.h"
#include "playerdata/hooks.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/text3d.h"

MenuCursor* g_switchPromptCursor;
MenuCursor* g_deleteDirtyPromptCursor;
MenuCursor* g_deletePromptCursor;
MenuCursor* g_copyDirtyPromptCursor;

int g_switchPromptEnterLatch = 1;
int g_deleteDirtyPromptEnterLatch = 1;
int g_deletePromptEnterLatch = 1;
int g_copyDirtyPromptEnterLatch = 1;

namespace {

struct Prompt {
    int PlayerRoster::*pending;
    MenuCursor** cursor;
    int* latch;
    int firstEntry;  // its lines are entries firstEntry.. of the page's heap texts
    int lineCount;
    const char* lines[3];
};

const Prompt kSwitch = {&PlayerRoster::switchPending, &g_switchPromptCursor, &g_switchPromptEnterLatch, 6, 2,
                        {"Save Last Active Player", "Discard Changes", nullptr}};
const Prompt kDeleteDirty = {&PlayerRoster::deleteDirtyPending, &g_deleteDirtyPromptCursor,
                             &g_deleteDirtyPromptEnterLatch, 8, 3,
                             {"Do not delete", "Delete and save active player", "Delete and lose changes"}};
const Prompt kDelete = {&PlayerRoster::deletePending, &g_deletePromptCursor, &g_deletePromptEnterLatch, 11, 2,
                        {"Delete", "Do not delete", nullptr}};
const Prompt kCopyDirty = {&PlayerRoster::copyDirtyPending, &g_copyDirtyPromptCursor, &g_copyDirtyPromptEnterLatch,
                           13, 3, {"Do not copy", "Copy and save active player", "Copy and lose changes"}};

// Draws the prompt's lines (made, not drawn, the first time) and moves its cursor. True when this
// frame's Enter is the prompt's to take.
bool showPrompt(GfxDevice* device, const Prompt& p) {
    double stops[3][3];
    for (int i = 0; i < p.lineCount; ++i) {
        Text3D*& line = g_playerPageTexts[p.firstEntry + i];
        if (!line) {
            const double pos[3] = {-4.0, -6.0 - i, 20.0};
            line = new Text3D(p.lines[i], pos, static_cast<double>(0.3f), 1.0f, TEXT_ALIGN_LEFT);
        } else {
            line->Draw(device);
        }
        stops[i][0] = line->glyphs[0].position[0] - 1.0;
        stops[i][1] = line->glyphs[0].position[1];
        stops[i][2] = line->glyphs[0].position[2];
    }
    MenuCursor*& cursor = *p.cursor;
    if (!cursor) cursor = new MenuCursor(stops, p.lineCount, 0.04);
    cursor->Update(g_keyState[DIK_DOWN] & 0xFF, g_keyState[DIK_UP] & 0xFF);
    cursor->Render(device);
    return *p.latch == 0 && g_enterKey.pressed == 1;
}

int choice(const Prompt& p) {
    const int i = (*p.cursor)->index;
    return i < 0 ? 0 : (i >= p.lineCount ? p.lineCount - 1 : i);
}

// The row the prompt was raised on: the player cursor does not move while a prompt is open.
int promptRow() { return g_playerCursor ? g_playerCursor->index : -1; }

void runSwitch(GfxDevice* device) {
    PlayerRoster& roster = g_playerRoster;
    if (!roster.switchPending) return;
    if (showPrompt(device, kSwitch)) {
        const int answer = choice(kSwitch) == 0 ? ROSTER_ANSWER_SAVE : ROSTER_ANSWER_DISCARD;
        const int row = promptRow();
        roster.switchAnswer = answer;
        roster.SelectSlot(row);
        // A save that could not be written keeps the old player; its unsaved names must not be
        // taken for saved ones.
        const bool saveFailed = answer == ROSTER_ANSWER_SAVE && roster.activeSlot != row;
        if (!saveFailed) roster.Snapshot();
        roster.CheckUnsaved();
        roster.switchPending = 0;
        // The same press then reaches the page's own Enter, which selects the row and leaves.
    }
    *kSwitch.latch = g_enterKey.pressed;
}

void runDeleteOrCopy(GfxDevice* device, const Prompt& p, int PlayerRoster::*answerField, const int answers[3],
                     void (PlayerRoster::*operation)(int)) {
    PlayerRoster& roster = g_playerRoster;
    if (!(roster.*p.pending)) return;
    if (showPrompt(device, p)) {
        roster.*answerField = answers[choice(p)];
        (roster.*operation)(promptRow());
        roster.*answerField = ROSTER_ANSWER_NONE;
        g_playerPageEnterLatch = 1;  // the page does not act on the same press
    }
    *p.latch = g_enterKey.pressed;
}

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

bool PlayerPage_PromptOpen() {
    const PlayerRoster& r = g_playerRoster;
    return r.switchPending || r.deleteDirtyPending || r.deletePending || r.copyDirtyPending;
}

void PlayerPage_RunPrompts(GfxDevice* device) {
    static const int kDirtyAnswers[3] = {ROSTER_ANSWER_CANCEL, ROSTER_ANSWER_SAVE, ROSTER_ANSWER_DISCARD};
    static const int kDeleteAnswers[3] = {ROSTER_ANSWER_CONFIRM, ROSTER_ANSWER_CANCEL, ROSTER_ANSWER_CANCEL};
    runSwitch(device);
    runDeleteOrCopy(device, kDeleteDirty, &PlayerRoster::deleteDirtyAnswer, kDirtyAnswers, &PlayerRoster::DeleteSlot);
    runDeleteOrCopy(device, kDelete, &PlayerRoster::deleteAnswer, kDeleteAnswers, &PlayerRoster::DeleteSlot);
    runDeleteOrCopy(device, kCopyDirty, &PlayerRoster::copyDirtyAnswer, kDirtyAnswers, &PlayerRoster::CopySlot);
}

void Page_InstallRosterHooks() { g_playerDataHooks.promptOpened = promptOpened; }
