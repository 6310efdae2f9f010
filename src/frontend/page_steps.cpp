// Page steps of the player, skill, arcade and selection pages: the page view after the background,
// the orbiting light and the cursor stops taken from choice lines.
#include <cmath>

#include "frontend/page_frame.h"
#include "platform/display.h"
#include "shell/frame.h"
#include "shell/matrix.h"
#include "shell/miptexture.h"
#include "shell/render.h"
#include "shell/text3d.h"
#include "meshes/craft_meshes.h"

void Page_ResetTexture(GfxDevice* device) {
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    device->SetTexture(0, nullptr);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
}

void Page_MoveLight(float* phase) {
    *phase += g_frameFactor;
    if (*phase > 180.0f) *phase -= 180.0f;
    const double a = *phase;
    const float x = static_cast<float>(500.0 * std::cos(a * 3.14159265358979 / 30.0));
    const float y = static_cast<float>(500.0 * std::sin(a * 3.14159265358979 / 30.0));
    const float z = static_cast<float>(150.0 * std::sin(a * 3.14159265358979 / 45.0) - 200.0);
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, x, y, z);
    if (g_light) g_light->SetLight(&g_lightDesc);
}

void Page_AddStop(double stops[10][3], int* count, const Text3D& line) {
    if (*count >= 10) return;
    stops[*count][0] = line.glyphs[0].position[0] - 1.0;
    stops[*count][1] = line.glyphs[0].position[1];
    stops[*count][2] = line.glyphs[0].position[2];
    *count += 1;
}
