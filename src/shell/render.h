// The render environment: the display framework object, the one shared material and point light,
// the page view and first world transforms, the display set-up with its chain of modes and the
// software fall-back, their release, and the start-up error box.
#pragma once
#include "platform/d3dtypes.h"
#include "platform/display.h"
#include "platform/gfx.h"

extern DisplayFramework* g_framework;
extern GfxMaterial* g_material;       // its handle is the device's D3DLIGHTSTATE_MATERIAL
extern D3DMATERIAL g_materialDesc;    // every draw rewrites its colours and sets g_material
extern GfxLight* g_light;             // the one point light, added to the viewport
extern D3DLIGHT g_lightDesc;          // pages and worlds move the light through it
extern D3DMATRIX g_menuViewMatrix;    // diag(1, 1, 0.5, 1): view of the pages and 3D texts
extern D3DMATRIX g_translationMatrix; // identity: the first world transform

// The one-time 3D set-up: meshes, framework object, display. The display must have been
// enumerated (Display_Enumerate) first.
HRESULT Render_Init(void* window);
// Sets the display mode (chain from the chosen width down to 320 x 240, then the software
// device) and creates the device objects; 0 on success, else the last code.
HRESULT Render_InitDisplay(void* window);
HRESULT Render_CreateDeviceObjects(GfxDevice* device, GfxViewport* viewport);
void Render_ReleaseDeviceObjects(GfxDevice* device, GfxViewport* viewport);
HRESULT Render_FinalCleanup(GfxDevice* device, GfxViewport* viewport);
// Accepts every device; also called after lost surfaces were restored, where it does nothing.
HRESULT Render_ConfirmDevice(const DisplayDevice* device = nullptr);
// Releases everything; harmless when nothing was made.
void Render_Shutdown();

// The width of the display mode the player chose (g_displaySettings.screenWidth); the display
// set-up starts its chain there. 640 until set. A width that is none of the nine modes starts
// the chain at 640 x 480.
void Render_SetChosenWidth(int width);
int Render_ChosenWidth();

// The start-up error box: kind 1 fatal (then the launcher is closed), kind 2 warning before
// the switch to the software device, any other kind the plain text as a warning.
void Shell_ShowError(HRESULT code, int kind);
// The text of a code (without the kind's ending).
const char* Shell_ErrorText(HRESULT code);

// Closing the launcher after a fatal box: the launcher installs the hook that sends close to its
// window. Whether it was requested is recorded either way.
void Shell_SetCloseLauncherHook(void (*hook)());
bool Shell_CloseLauncherRequested();
void Shell_ClearCloseLauncherRequest();
