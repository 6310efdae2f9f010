// The launcher window: a small top-level window with a menu bar built from a table of
// (popup, submenu, item text, command id). Menu choices and the close button become messages
// that the game takes one at a time; check marks are set and cleared by command id.
//
// Switched to headless (tests) the window is kept only as its menu table and check marks: messages
// are posted and taken the same way, nothing is shown. Without a display server the window cannot
// be made.
#pragma once

enum LauncherMessageType {
    LAUNCHER_MSG_NONE = 0,
    LAUNCHER_MSG_COMMAND,   // a menu item was chosen; param = command id
    LAUNCHER_MSG_CLOSE,     // the window's close button (or the system) asks to close
    LAUNCHER_MSG_MINIMIZE,  // the window was minimised
    LAUNCHER_MSG_QUIT,      // the message loop should end; param = exit code
};

struct LauncherMessage {
    int type = LAUNCHER_MSG_NONE;
    int param = 0;
};

// One row of the menu table. submenu may be null (the item sits directly in its popup).
struct LauncherMenuItem {
    const char* popup;
    const char* submenu;
    const char* text;
    int id;
    bool radio;  // drawn with a check mark that the game moves
};

bool LauncherWindow_Create(const char* title, int x, int y, int width, int height, const LauncherMenuItem* items,
                           int count);
void LauncherWindow_Destroy();
bool LauncherWindow_Exists();

// Takes one waiting message without blocking; false when none waits.
bool LauncherWindow_Peek(LauncherMessage* out);
// Waits for one message.
void LauncherWindow_Wait(LauncherMessage* out);
// Queues a message behind those already waiting.
void LauncherWindow_Post(int type, int param);

void LauncherWindow_CheckItem(int id, bool checked);  // ids without an item are ignored
bool LauncherWindow_IsChecked(int id);
// Un-minimises the window.
void LauncherWindow_Restore();
// While the game runs the launcher's menus take no mouse input.
void LauncherWindow_SetMenusEnabled(bool enabled);

// Test seams.
void LauncherWindow_SetHeadless(bool headless);
bool LauncherWindow_IsHeadless();
// Writes the menus, their items and check marks as text lines ("popup/submenu/item [x] id").
// When the environment names a file in SK_LAUNCHER_DUMP the window rewrites it after every change.
void LauncherWindow_Describe(char* out, int size);
