// The two frames that put pages on the screen: the menu frame (menu mode: clear, the title page or
// the page of the screen, the notices, the frame-rate line, present) and the overlay frame (after
// every world frame: the pages shown over the world, the notices and the countdown clock).
#pragma once
#include "platform/gfx.h"

class MenuCursor;
class TitleBallBox;

struct FpsCounter {
    float fps;
    float lastSecond;
    int frames;
};

extern FpsCounter g_fpsCounter;
extern float g_clockSeconds;
extern MenuCursor* g_mainMenuCursor;
extern TitleBallBox* g_titleBallBox;
extern float g_menuTextHue;

int Frame_DrawMenu();
int Frame_DrawGameOverlays();
int Overlay_DrawCountdownGauge();

// Clears the rectangle of the viewport (target and z-buffer), then an empty scene. Returns 1.
int Screen_Clear(GfxDevice* device, GfxViewport* viewport, const D3DRECT* rect);
// One line of 2D text at back-buffer pixel (x, y), transparent background.
void Screen_DrawText(GfxDevice* device, int x, int y, const char* text, COLORREF colour);
