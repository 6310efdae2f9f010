// The launcher on GTK 3. The message box below is self-contained: it needs only GTK and the
// display's full-screen switch.
#include "platform/launcher.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/display.h"

namespace {

std::vector<LauncherBox> g_boxes;
LauncherBoxMode g_boxMode = LauncherBoxMode::Auto;

// A box can be shown when GTK reaches a display server. A run on SDL's offscreen video has no
// one looking at the screen: its boxes are recorded only.
bool CanShowBoxes() {
    if (g_boxMode == LauncherBoxMode::RecordOnly) return false;
    if (g_boxMode == LauncherBoxMode::Auto) {
        const char* v = getenv("SDL_VIDEODRIVER");
        if (v && strcmp(v, "offscreen") == 0) return false;
    }
    static int gtkReady = -1;
    if (gtkReady < 0) gtkReady = gtk_init_check(nullptr, nullptr) ? 1 : 0;
    return gtkReady == 1;
}

void OnBoxResponse(GtkDialog*, gint, gpointer done) { *static_cast<bool*>(done) = true; }

// Escape and the box's own close button come here (the dialog has already answered). The box is
// kept: left to the toolkit's default, the window would be destroyed under us, and the one
// destruction below would be a second on freed memory. Every way out ends as OK does.
gboolean OnBoxDelete(GtkWidget*, GdkEvent*, gpointer done) {
    *static_cast<bool*>(done) = true;
    return TRUE;
}

}  // namespace

int Launcher_MessageBox(void* owner, const char* text, const char* caption, uint32_t style) {
    LauncherBox box{text ? text : "", caption ? caption : "", style & 0xF0u};
    g_boxes.push_back(box);
    if (!CanShowBoxes()) {
        fprintf(stderr, "%s: %s\n", box.caption.c_str(), box.text.c_str());
        return IDOK;
    }
    GtkMessageType type = GTK_MESSAGE_OTHER;
    switch (box.icon) {
        case MB_ICONERROR: type = GTK_MESSAGE_ERROR; break;
        case MB_ICONWARNING: type = GTK_MESSAGE_WARNING; break;
        case MB_ICONINFORMATION: type = GTK_MESSAGE_INFO; break;
        default: break;
    }
    Display_SuspendFullscreen(true);
    // No parent: the box is modal on its own, kept above everything and centred on the screen.
    GtkWidget* dialog =
        gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type, GTK_BUTTONS_OK, "%s", box.text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), box.caption.c_str());
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    bool done = false;
    g_signal_connect(dialog, "response", G_CALLBACK(OnBoxResponse), &done);
    g_signal_connect(dialog, "delete-event", G_CALLBACK(OnBoxDelete), &done);
    gtk_widget_show_all(dialog);
    gtk_window_present(GTK_WINDOW(dialog));
    while (!done) gtk_main_iteration_do(TRUE);
    gtk_widget_destroy(dialog);
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    Display_SuspendFullscreen(false);
    return IDOK;
}

void Launcher_SetBoxMode(LauncherBoxMode mode) { g_boxMode = mode; }
const std::vector<LauncherBox>& Launcher_Boxes() { return g_boxes; }
void Launcher_ClearBoxes() { g_boxes.clear(); }
