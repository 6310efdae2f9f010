// The help pages: an index page and one page each for the video, audio and control options and
// the fixed control assignments. They only draw; the function keys and Escape that open and close
// them, and the hot keys that they describe, belong to the frame step.
#include "frontend/help_pages.h"

#include <optional>

#include "frontend/menu_resources.h"
#include "frontend/pages.h"
#include "platform/gfx.h"
#include "shell/frame.h"

namespace {
// Short aliases for the three alignments, which fill the last column of every table row below.
constexpr int L = TEXT_ALIGN_LEFT, C = TEXT_ALIGN_CENTRE, R = TEXT_ALIGN_RIGHT;

// Each option row puts a left-aligned label at x = -6 and its right-aligned key at x = 6 on the
// same y, so the two columns end symmetrically about the centred title at x = 0.
const PageLine kOptions[] = {
    {"Options", 0, 4, 0.5, 4, C},
    {"Video:", -6, 2, 0.4, 2, L},
    {"F2", 6, 2, 0.4, 2, R},
    {"Audio:", -6, 1, 0.4, 2, L},
    {"F3", 6, 1, 0.4, 2, R},
    {"Controls:", -6, 0, 0.4, 2, L},
    {"F4", 6, 0, 0.4, 2, R},
    {"Control Assignments:", -6, -1, 0.4, 2, L},
    {"F5", 6, -1, 0.4, 2, R},
    {"Exit this page:", -6, -3, 0.3, 0, L},
    {"Esc", 6, -3, 0.3, 0, R},
};

// Same layout as the options page at x = ±7, with two centred footer lines at y = -3.5 and -4.
const PageLine kVideo[] = {
    {"Video Options", 0, 4, 0.5, 4, C},
    {"Brightness:", -7, 2, 0.4, 2, L},
    {"+, -", 7, 2, 0.4, 2, R},
    {"Toggle the nebula:", -7, 1, 0.4, 2, L},
    {"n", 7, 1, 0.4, 2, R},
    {"Exit this page:", -7, -1.5, 0.4, 2, L},
    {"Esc", 7, -1.5, 0.4, 2, R},
    {"These options can be adjusted before or", 0, -3.5, 0.3, 0, C},
    {"during game play, with or without the menu.", 0, -4, 0.3, 0, C},
};

// At x = ±10, the widest column spread of these pages, room is left for key texts such as "Page
// Up, Page Down".
const PageLine kAudio[] = {
    {"Audio Options", 0, 4, 0.5, 4, C},
    {"Music Volume:", -10, 2, 0.4, 2, L},
    {"Home, End", 10, 2, 0.4, 2, R},
    {"Gun Shot Volume:", -10, 1, 0.4, 2, L},
    {"Insert, Delete", 10, 1, 0.4, 2, R},
    {"Misc Volume:", -10, 0, 0.4, 2, L},
    {"Page Up, Page Down", 10, 0, 0.4, 2, R},
    {"Exit this page:", -10, -1.5, 0.4, 2, L},
    {"Esc", 10, -1.5, 0.4, 2, R},
    {"These options can be adjusted before or", 0, -3.5, 0.3, 0, C},
    {"during game play, with or without the menu.", 0, -4, 0.3, 0, C},
};

// Smaller type and a higher title, to fit 26 lines.
const PageLine kControls[] = {
    {"Control Options", 0, 6, 0.5, 4, C},
    {"Enable Joystick:", -10, 4.5, 0.3, 2, L},
    {"j", 10, 4.5, 0.3, 2, R},
    {"Joystick Sensitivity:", -10, 3.75, 0.3, 2, L},
    {"9, 0", 10, 3.75, 0.3, 2, R},
    {"Enable Mouse:", -10, 3, 0.3, 2, L},
    {"m", 10, 3, 0.3, 2, R},
    {"Mouse Sensitivity:", -10, 2.25, 0.3, 2, L},
    {"[, ]", 10, 2.25, 0.3, 2, R},
    {"Invert horizontal axis:", -10, 1.125, 0.3, 2, L},
    {"h", 10, 1.125, 0.3, 2, R},
    {"Invert vertical axis:", -10, 0.375, 0.3, 2, L},
    {"v", 10, 0.375, 0.3, 2, R},
    {"Invert roll axis:", -10, -0.375, 0.3, 2, L},
    {"r", 10, -0.375, 0.3, 2, R},
    {"Skid Control:", -10, -1.875, 0.3, 2, L},
    {"1, 2", 10, -1.875, 0.3, 2, R},
    {"Mouse Rate Mode", -10, -3, 0.3, 2, L},
    {"on until released:", -9, -3.75, 0.3, 2, L},
    {"Shift", 10, -3.75, 0.3, 2, R},
    {"permanently on:", -9, -4.5, 0.3, 2, L},
    {"Caps Lock", 10, -4.5, 0.3, 2, R},
    {"Exit this page:", -10, -6, 0.3, 2, L},
    {"Esc", 10, -6, 0.3, 2, R},
    {"These options can be adjusted before or", 0, -7.5, 0.3, 0, C},
    {"during game play, with or without the menu.", 0, -7.875, 0.3, 0, C},
};

// Twenty rows. The second line, at the smaller size 0.3, stands between the title and the
// assignment pairs.
const PageLine kAssignments[] = {
    {"Control Assignments", 0, 5, 0.5, 4, C},
    {"These assignments can not be changed in this version.", 0, 4, 0.3, 0, C},
    {"Exit game:", -9, 2, 0.4, 2, L},
    {"esc", 9, 2, 0.4, 2, R},
    {"Aim:", -9, 1, 0.4, 2, L},
    {"joystick or mouse", 9, 1, 0.4, 2, R},
    {"Low kathor fire:", -9, 0, 0.4, 2, L},
    {"mouse 1, joystick 1, or x", 9, 0, 0.4, 2, R},
    {"High kathor fire:", -9, -1, 0.4, 2, L},
    {"mouse 2, joystick 2, or z", 9, -1, 0.4, 2, R},
    {"Move forward:", -9, -2, 0.4, 2, L},
    {"fire", 9, -2, 0.4, 2, R},
    {"Flip right side up:", -9, -3, 0.4, 2, L},
    {"u or button 3", 9, -3, 0.4, 2, R},
    {"Roll:", -9, -4, 0.4, 2, L},
    {"joystick twist", 9, -4, 0.4, 2, R},
    {"Exit this page:", -9, -5.5, 0.4, 2, L},
    {"esc", 9, -5.5, 0.4, 2, R},
    {"These options can be viewed before or", 0, -7, 0.3, 0, C},
    {"during game play, with or without the menu.", 0, -7.5, 0.3, 0, C},
};

// N is deduced from the array, so each page's count always equals its table's length, and adding a
// row needs no other edit.
template <int N>
constexpr HelpPage page(const PageLine (&lines)[N]) {
    return HelpPage{lines, N};
}

// The order must follow the screen constants from SCREEN_HELP_OPTIONS on, because Help_Page
// indexes this array by screen - SCREEN_HELP_OPTIONS.
const HelpPage kPages[5] = {page(kOptions), page(kVideo), page(kAudio), page(kControls), page(kAssignments)};

// kControls has the most rows, 26. Each page's cache of texts has this many slots, and drawHelp
// indexes it by row, so no table may grow past this count.
constexpr int kMostLines = 26;

// One help page's frame: no clear of its own; the clouds behind the text only in menu mode, so
// over a running world the text stands on the world's picture.
int drawHelp(int screen, float* lightPhase, std::optional<Text3D> (&texts)[kMostLines]) {
    // A lost display returns 0 without drawing; every other path returns 1.
    if (Page_DisplayLost()) return 0;
    GfxDevice* device = Page_Device();
    // If the scene cannot begin, the page skips this frame's drawing but still returns 1, unlike a
    // lost display.
    if (!Page_BeginScene(device)) return 1;
    if (g_menuMode == 1) Page_DrawBackground(device, g_texMenuClouds);
    Page_Light(lightPhase);
    // The dereference relies on the screen being in range; every caller passes its own
    // SCREEN_HELP_* constant.
    const HelpPage& p = *Help_Page(screen);
    // Slot i of the caller's static array belongs to row i and outlives the frame; Page_FixedLine
    // is handed that slot with its row and returns the Text3D to draw.
    for (int i = 0; i < p.count; ++i) Page_FixedLine(texts[i], p.lines[i]).Draw(device);
    device->EndScene();
    return 1;
}
}  // namespace

const HelpPage* Help_Page(int screen) {
    // Any screen below 1 or above 5 gives null, so a caller with an arbitrary screen must check
    // the result.
    if (screen < SCREEN_HELP_OPTIONS || screen > SCREEN_HELP_ASSIGNMENTS) return nullptr;
    // For example, SCREEN_HELP_OPTIONS (1) gives kPages[0] and SCREEN_HELP_ASSIGNMENTS (5) gives
    // kPages[4].
    return &kPages[screen - SCREEN_HELP_OPTIONS];
}

// Each page keeps its own light phase and its own 26-slot text cache as statics. The pages
// therefore share no Text3D objects and no light motion, and both stay for the life of the
// program.
int Page_DrawHelpOptions() {
    static float light;
    static std::optional<Text3D> texts[kMostLines];
    return drawHelp(SCREEN_HELP_OPTIONS, &light, texts);
}

int Page_DrawHelpVideo() {
    static float light;
    static std::optional<Text3D> texts[kMostLines];
    return drawHelp(SCREEN_HELP_VIDEO, &light, texts);
}

int Page_DrawHelpAudio() {
    static float light;
    static std::optional<Text3D> texts[kMostLines];
    return drawHelp(SCREEN_HELP_AUDIO, &light, texts);
}

int Page_DrawHelpControls() {
    static float light;
    static std::optional<Text3D> texts[kMostLines];
    return drawHelp(SCREEN_HELP_CONTROLS, &light, texts);
}

int Page_DrawHelpAssignments() {
    static float light;
    static std::optional<Text3D> texts[kMostLines];
    return drawHelp(SCREEN_HELP_ASSIGNMENTS, &light, texts);
}
