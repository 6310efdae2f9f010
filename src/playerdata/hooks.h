// What the player data needs of other parts of the game, as callbacks those parts install at
// start-up. The player data never includes the launcher, the frame step or the front end; with
// a callback left empty the call does nothing (or reads as 0), so the records can be used and
// tested on their own.
#pragma once

// The four questions of the player page.
enum RosterPrompt {
    ROSTER_PROMPT_SWITCH = 0,        // "Save Last Active Player", "Discard Changes"
    ROSTER_PROMPT_DELETE_DIRTY = 1,  // "Do not delete", "Delete and save active player", ...
    ROSTER_PROMPT_DELETE = 2,        // "Delete", "Do not delete"
    ROSTER_PROMPT_COPY_DIRTY = 3,    // "Do not copy", "Copy and save active player", ...
};

// One frame of the keys that type high-score initials: the letters and digits typed this frame
// (by character, as the keyboard's layout types them), erasing and whether a Shift key is held.
struct InitialsKeys {
    bool letters[26] = {};  // a to z typed
    bool digits[10] = {};   // 0 to 9 typed
    bool erase = false;     // Left, Backspace or Delete
    bool shift = false;     // either Shift key held
};

struct PlayerDataHooks {
    // Hands a menu command id to the launcher's window procedure, as if the player had chosen the
    // item: the launcher moves the check mark and writes the display settings it stands for.
    void (*launcherCommand)(int commandId) = nullptr;
    // A roster operation has opened this prompt: its cursor, when it exists, goes back to its
    // first line (index 0, glide 0).
    void (*promptOpened)(RosterPrompt prompt) = nullptr;
    // Tells the player that something of theirs could not be kept (a message box over the game).
    void (*showFailure)(const char* text) = nullptr;
    // The running score (g_score) that a high-score insertion enters; 0 when not installed.
    int (*score)() = nullptr;
    // Fills this frame's initials keys (from what was typed, the key edges and the keyboard state).
    void (*initialsKeys)(InitialsKeys& out) = nullptr;
};

extern PlayerDataHooks g_playerDataHooks;

// Tells the player, through showFailure, that a file of theirs could not be written: what it
// holds ("the players"), the file's name and the system's reason, in one sentence.
void PlayerData_TellFailedSave(const char* what, const char* fileName, const char* reason);
