// The Game Over and pause pages: text only, no background, no cursor. They tell the player which
// keys lead on; the frame step handles the keys.
#include "frontend/overlay_pages.h"

#include <optional>

#include "frontend/pages.h"
#include "platform/gfx.h"

const PageLine g_gameOverLines[2] = {
    {"Game Over", 0, 3, 0.5, 0, TEXT_ALIGN_CENTRE},
    {"Main Menu: Esc", 0, 0, 0.3, 2.0f, TEXT_ALIGN_CENTRE},
};

const PageLine g_pauseLines[2] = {
    {"Main Menu: Esc", -2, 1, 0.3, 0, TEXT_ALIGN_LEFT},
    {"Resume: r", -2, -1, 0.3, 0, TEXT_ALIGN_LEFT},
};

namespace {
// In menu mode the lines stand on the menu frame's black; over a world, on its picture.
int drawTwoLines(const PageLine (&lines)[2], float* lightPhase, std::optional<Text3D> (&texts)[2]) {
    if (Page_DisplayLost()) return 0;
    GfxDevice* device = Page_Device();
    if (!Page_BeginScene(device)) return 1;
    Page_Light(lightPhase);
    for (int i = 0; i < 2; ++i) Page_FixedLine(texts[i], lines[i]).Draw(device);
    device->EndScene();
    return 1;
}
}  // namespace

int Page_DrawGameOver() {
    static float light;
    static std::optional<Text3D> texts[2];
    return drawTwoLines(g_gameOverLines, &light, texts);
}

int Page_DrawPause() {
    static float light;
    static std::optional<Text3D> texts[2];
    return drawTwoLines(g_pauseLines, &light, texts);
}
