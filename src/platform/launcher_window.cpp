/*
 * Keeps the one launcher window in a global record: its menu rows, their GTK widgets, the check
 * marks the game set and a first-in, first-out message queue. Create builds the menu bar from the
 * table, and the GTK signal handlers turn menu choices, close requests and minimising into queued
 * messages; Peek and Wait run the GTK loop and then take messages from the front. In headless mode
 * no GTK call is made: rows and marks live only in the items, and Wait returns QUIT instead of
 * blocking. Create must come first, and a second Create before Destroy fails.
 */
#include "platform/launcher_window.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {
// A copied table row with its menu widget (null while headless or after Destroy) and the mark the
// game last set; for radio rows the widget's state is kept equal to checked.
struct Item {
    LauncherMenuItem row;
    GtkWidget* widget = nullptr;
    bool checked = false;
};

struct Window {
    bool exists = false;
    bool headless = false;
    bool forcedHeadless = false;
    GtkWidget* window = nullptr;
    GtkWidget* menuBar = nullptr;
    std::vector<Item> items;
    std::deque<LauncherMessage> queue;
    bool settingCheck = false;  // our own check-mark changes are not choices
};

Window g_win;

// Linear search by command id; with duplicate ids the first row wins, and an unknown id gives
// null.
Item* findItem(int id) {
    for (Item& it : g_win.items)
        if (it.row.id == id) return &it;
    return nullptr;
}

// Writes path.tmp and renames it over the path, so a reader polling the dump file finds a finished
// text. Descriptions longer than 8191 characters are cut.
void dump() {
    const char* path = getenv("SK_LAUNCHER_DUMP");
    if (!path || !*path) return;
    static char text[8192];
    LauncherWindow_Describe(text, sizeof text);
    const std::string tmp = std::string(path) + ".tmp";
    FILE* f = fopen(tmp.c_str(), "w");
    if (!f) return;
    fputs(text, f);
    fclose(f);
    rename(tmp.c_str(), path);
}

void onActivate(GtkMenuItem*, gpointer data) {
    // Setting a mark from code re-enters this handler; the guard drops those calls so only a
    // player's choice posts a command.
    if (g_win.settingCheck) return;
    Item* it = findItem(GPOINTER_TO_INT(data));
    if (!it) return;
    if (it->row.radio) {
        // GTK has already flipped the mark; the game decides where it goes.
        g_win.settingCheck = true;
        // Puts the mark back to the stored value, so it moves only when the game answers the
        // command with CheckItem.
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(it->widget), it->checked);
        g_win.settingCheck = false;
    }
    LauncherWindow_Post(LAUNCHER_MSG_COMMAND, it->row.id);
}

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer) {
    LauncherWindow_Post(LAUNCHER_MSG_CLOSE, 0);
    return TRUE;  // the game destroys the window itself
}

gboolean onState(GtkWidget*, GdkEventWindowState* e, gpointer) {
    // Posts only on the change into the minimised state, not on restoring or other state changes;
    // FALSE lets GTK go on handling the event.
    if ((e->changed_mask & GDK_WINDOW_STATE_ICONIFIED) && (e->new_window_state & GDK_WINDOW_STATE_ICONIFIED))
        LauncherWindow_Post(LAUNCHER_MSG_MINIMIZE, 0);
    return FALSE;
}

// The first call for a key creates a labelled item with an empty menu under parentMenu; later
// calls return that menu, so rows sharing a popup land in one menu in table order (keys such as
// "Game" and "Game/Speed").
GtkWidget* submenuOf(std::map<std::string, GtkWidget*>& menus, GtkWidget* parentMenu, const std::string& key,
                     const char* label) {
    auto found = menus.find(key);
    if (found != menus.end()) return found->second;
    GtkWidget* item = gtk_menu_item_new_with_label(label);
    GtkWidget* menu = gtk_menu_new();
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
    gtk_menu_shell_append(GTK_MENU_SHELL(parentMenu), item);
    menus[key] = menu;
    return menu;
}

// Headless, GTK may never have been initialised, so nothing runs. Blocking handles one event;
// otherwise every pending event is drained.
void pump(bool block) {
    if (g_win.headless) return;
    if (block) {
        gtk_main_iteration_do(TRUE);
        return;
    }
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}
}  // namespace

void LauncherWindow_SetHeadless(bool headless) { g_win.forcedHeadless = headless; }
bool LauncherWindow_IsHeadless() { return g_win.headless; }

bool LauncherWindow_Create(const char* title, int x, int y, int width, int height, const LauncherMenuItem* items,
                           int count) {
    if (g_win.exists) return false;
    g_win.items.clear();
    g_win.queue.clear();
    // The rows keep the caller's string pointers, which must stay valid while the window is used.
    for (int i = 0; i < count; ++i) g_win.items.push_back(Item{items[i]});
    // The forced flag is read only here, so SetHeadless takes effect at the next Create.
    g_win.headless = g_win.forcedHeadless;
    if (!g_win.headless && !gtk_init_check(nullptr, nullptr)) {
        fprintf(stderr,
                "Solvane Kathor needs a graphical display (X11 or Wayland) and none could be opened.\n"
                "Start it from a desktop session.\n");
        return false;
    }
    g_win.exists = true;
    if (g_win.headless) {
        dump();
        return true;
    }

    GtkWidget* w = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(w), title);
    gtk_window_set_default_size(GTK_WINDOW(w), width, height);
    gtk_window_move(GTK_WINDOW(w), x, y);
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(w), box);
    GtkWidget* bar = gtk_menu_bar_new();
    gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);

    std::map<std::string, GtkWidget*> menus;
    for (Item& it : g_win.items) {
        // The popup name is both the key and the label.
        GtkWidget* menu = submenuOf(menus, bar, it.row.popup, it.row.popup);
        if (it.row.submenu)
            menu = submenuOf(menus, menu, std::string(it.row.popup) + "/" + it.row.submenu, it.row.submenu);
        GtkWidget* mi;
        if (it.row.radio) {
            mi = gtk_check_menu_item_new_with_label(it.row.text);
            gtk_check_menu_item_set_draw_as_radio(GTK_CHECK_MENU_ITEM(mi), TRUE);
        } else {
            mi = gtk_menu_item_new_with_label(it.row.text);
        }
        g_signal_connect(mi, "activate", G_CALLBACK(onActivate), GINT_TO_POINTER(it.row.id));
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), mi);
        it.widget = mi;
    }
    g_signal_connect(w, "delete-event", G_CALLBACK(onDelete), nullptr);
    g_signal_connect(w, "window-state-event", G_CALLBACK(onState), nullptr);
    gtk_widget_show_all(w);
    g_win.window = w;
    g_win.menuBar = bar;
    // Lets GTK handle the pending events before the first dump.
    pump(false);
    dump();
    return true;
}

// Messages still queued stay until the next Create clears them; nulling the widgets makes
// CheckItem and IsChecked fall back to the stored marks.
void LauncherWindow_Destroy() {
    if (!g_win.exists) return;
    if (g_win.window) {
        gtk_widget_destroy(g_win.window);
        g_win.window = nullptr;
        g_win.menuBar = nullptr;
        pump(false);
    }
    for (Item& it : g_win.items) it.widget = nullptr;
    g_win.exists = false;
}

bool LauncherWindow_Exists() { return g_win.exists; }

bool LauncherWindow_Peek(LauncherMessage* out) {
    // Pumping first lets messages posted by the signal handlers join the queue before it is
    // checked.
    pump(false);
    if (g_win.queue.empty()) return false;
    *out = g_win.queue.front();
    g_win.queue.pop_front();
    return true;
}

void LauncherWindow_Wait(LauncherMessage* out) {
    while (g_win.queue.empty()) {
        if (g_win.headless) {
            // Nothing can arrive: a headless loop would wait for ever, so it ends instead.
            g_win.queue.push_back(LauncherMessage{LAUNCHER_MSG_QUIT, 0});
            break;
        }
        // One event may post nothing, hence the loop.
        pump(true);
    }
    *out = g_win.queue.front();
    g_win.queue.pop_front();
}

void LauncherWindow_Post(int type, int param) { g_win.queue.push_back(LauncherMessage{type, param}); }

// The mark is stored for every row, but only a radio row's widget shows it.
void LauncherWindow_CheckItem(int id, bool checked) {
    Item* it = findItem(id);
    if (!it) return;
    it->checked = checked;
    if (it->widget && it->row.radio) {
        g_win.settingCheck = true;
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(it->widget), checked);
        g_win.settingCheck = false;
    }
    dump();
}

bool LauncherWindow_IsChecked(int id) {
    Item* it = findItem(id);
    if (!it) return false;
    // Reads the widget, which onActivate and CheckItem keep equal to the stored mark.
    if (it->widget && it->row.radio) return gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(it->widget));
    return it->checked;
}

void LauncherWindow_Restore() {
    // Headless or destroyed, window and menuBar are null and these calls do nothing.
    if (g_win.window) gtk_window_deiconify(GTK_WINDOW(g_win.window));
}

void LauncherWindow_SetMenusEnabled(bool enabled) {
    if (g_win.menuBar) gtk_widget_set_sensitive(g_win.menuBar, enabled);
}

// One line per row, e.g. a checked radio row ("Game", "Speed", "Fast", 12) gives "Game/Speed/Fast
// [x] 12"; snprintf cuts the text to size - 1 characters.
void LauncherWindow_Describe(char* out, int size) {
    std::string s;
    for (const Item& it : g_win.items) {
        s += it.row.popup;
        s += "/";
        if (it.row.submenu) {
            s += it.row.submenu;
            s += "/";
        }
        s += it.row.text;
        s += LauncherWindow_IsChecked(it.row.id) ? " [x] " : " [ ] ";
        s += std::to_string(it.row.id);
        s += "\n";
    }
    snprintf(out, static_cast<size_t>(size), "%s", s.c_str());
}
