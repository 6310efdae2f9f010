#include "shell/game.h"

#include <cstdio>
#include <cstring>

#include "frontend/pages.h"
#include "platform/display.h"
#include "platform/launcher.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "playerdata/tutorial_marker.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/text3d.h"
#include "shell/winmain.h"

int g_gameRunning;
int g_gameReady;
int g_quitRequested;
D3DMATRIX g_identityMatrix;
uint16_t g_gammaRamp[3][256];
Text3D* g_playerPageTexts[16];
Text3D* g_missionNameText;
Text3D* g_playerRowTexts[3][10];

namespace {
// What the start has made, so that the stop releases only that.
bool g_renderUp, g_inputUp, g_soundUp, g_menuUp;

// A part of the start that has no error code of the display's own: a fatal box like the display's,
// then the launcher closes and the game stops with what was made.
int fatalStart(const char* what) {
    char text[512];
    snprintf(text, sizeof text, "%s\n\nThis sample will now exit.", what);
    Launcher_MessageBox(nullptr, text, "Solvane Kathor", MB_ICONERROR);
    Launcher_Close();
    return 0;
}
}  // namespace

void Gamma_Apply() {
    Gamma_BuildRamp(g_displaySettings.brightness, g_gammaRamp[0]);
    memcpy(g_gammaRamp[1], g_gammaRamp[0], sizeof g_gammaRamp[0]);
    memcpy(g_gammaRamp[2], g_gammaRamp[0], sizeof g_gammaRamp[0]);
    if (g_framework) g_framework->SetGammaRamp(g_gammaRamp[0], g_gammaRamp[1], g_gammaRamp[2]);
}

int Game_Start() {
    TutorialMarker_Read();
    g_screenState = SCREEN_PLAYER;
    // The pointer is hidden by the mouse device, which takes the mouse in relative mode.

    HRESULT hr = Display_Enumerate(Render_ConfirmDevice);
    if (FAILED(hr)) {
        Shell_ShowError(hr, 1);
        return 0;
    }
    DisplayDriver* driver = nullptr;
    DisplayDevice* device = nullptr;
    Display_GetSelected(&driver, &device);
    if (!device || !device->canRenderWindowed) {
        hr = D3DFWERR_INVALIDMODE;
    } else {
        Render_SetChosenWidth(g_displaySettings.screenWidth);
        hr = Render_Init(g_launcherWindow);
    }
    if (FAILED(hr)) {
        Render_Shutdown();
        Shell_ShowError(hr, 1);
        return 0;
    }
    g_renderUp = true;

    // Input that cannot start ends the game visibly rather than leaving it running without it.
    if (!Input_Init()) return fatalStart("Could not start the keyboard, mouse and joystick input.");
    g_inputUp = true;
    Input_InitKeyboard();
    Input_InitMouse();
    g_joystickPresent = Input_InitJoystick(-256, 256, -256, 256, -256, 256, -256, 256, -256, 256, -256, 256);

    if (!Sound_Init()) return fatalStart("Could not start the sound.");
    g_soundUp = true;

    memset(&g_identityMatrix, 0, sizeof g_identityMatrix);
    g_identityMatrix._11 = g_identityMatrix._22 = g_identityMatrix._33 = g_identityMatrix._44 = 1.0f;
    Menu_SetUp();
    g_menuUp = true;
    g_playerRoster.Load();
    Gamma_Apply();
    memset(g_playerPageTexts, 0, sizeof g_playerPageTexts);
    g_missionNameText = nullptr;
    memset(g_playerRowTexts, 0, sizeof g_playerRowTexts);
    g_gameReady = 1;
    return 1;
}

int Game_Stop() {
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 3; ++k) {
            delete g_playerRowTexts[k][i];
            g_playerRowTexts[k][i] = nullptr;
        }
    for (Text3D*& t : g_playerPageTexts) {
        delete t;
        t = nullptr;
    }
    delete g_missionNameText;
    g_missionNameText = nullptr;
    if (g_menuUp) Menu_FreeObjects();
    if (g_soundUp) {
        Sound_ReleaseAll();
        Sound_Shutdown();
    }
    if (g_inputUp) Input_Shutdown();
    g_displaySettings.Save();
    g_activeSettings->Save();
    if (g_renderUp) Render_Shutdown();
    g_renderUp = g_inputUp = g_soundUp = g_menuUp = false;
    g_gameReady = 0;
    return 1;
}
