// Program entry. Until the launcher window is in place this opens the display straight away at
// 1024 x 768 (falling back as the display set-up does) and shows cleared frames until Escape or
// the window is closed.
#include <cstdio>

#include "platform/display.h"
#include "shell/render.h"

int main(int, char**) {
    HRESULT hr = Display_Enumerate(Render_ConfirmDevice);
    if (hr == D3DFWERR_ENUMERATIONFAILED) {
        std::fprintf(stderr,
                     "Solvane Kathor needs a graphical display (X11 or Wayland) and none could be opened.\n"
                     "Start it from a desktop session.\n");
        return 1;
    }
    if (SUCCEEDED(hr)) {
        Render_SetChosenWidth(1024);
        hr = Render_Init(nullptr);
    }
    if (FAILED(hr)) {
        Render_Shutdown();
        Shell_ShowError(hr, 1);
        return 1;
    }
    while (Display_PumpEvents()) {
        if (g_framework->TestCooperativeLevel() == S_OK) {
            g_framework->GetViewport()->Clear(1, g_framework->GetViewportRect(), D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0,
                                              1.0f);
            if (g_framework->ShowFrame() == DDERR_SURFACELOST) {
                g_framework->RestoreSurfaces();
                Render_ConfirmDevice();
            }
        }
    }
    Render_Shutdown();
    return 0;
}
