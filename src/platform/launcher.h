// The launcher's services. For now: the modal message box.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Message-box styles (the icon bits; the box always has one OK button).
constexpr uint32_t MB_OK = 0x00;
constexpr uint32_t MB_ICONERROR = 0x10;
constexpr uint32_t MB_ICONWARNING = 0x30;
constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
constexpr uint32_t MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;

// Shows a modal box with the text, caption and icon and waits until it is answered; it stays
// visible over the full-screen display, which steps out of full screen while the box is up.
// Every box is also recorded. With no display server (or in record-only mode) the box is only
// recorded and the text written to standard error. owner is the launcher window or null.
// Returns IDOK.
int Launcher_MessageBox(void* owner, const char* text, const char* caption, uint32_t style);

// ---- Test seam -------------------------------------------------------------------------------

struct LauncherBox {
    std::string text;
    std::string caption;
    uint32_t icon = 0;  // MB_ICONERROR, MB_ICONWARNING (= MB_ICONEXCLAMATION), ...
};

enum class LauncherBoxMode {
    Auto,        // shown when a display server is there and the video is not SDL's offscreen driver
    RecordOnly,  // never shown (tests)
    Show,        // always shown (the launcher's own tests under Xvfb)
};
void Launcher_SetBoxMode(LauncherBoxMode mode);
const std::vector<LauncherBox>& Launcher_Boxes();
void Launcher_ClearBoxes();
