// Stand-in for the page frame and the menu texture slots until the menu resources land: the same
// steps, so that the pages built on them draw as they will.
#include <cmath>

#include "frontend/page_frame.h"
#include "platform/display.h"
#include "shell/frame.h"
#include "shell/matrix.h"
#include "shell/miptexture.h"
#include "shell/render.h"
#include "shell/text3d.h"
#include "meshes/craft_meshes.h"

// Holds the menu texture slots and the steps the menu pages share: a test for a lost display, a
// textured full-page quad lit only by its emissive colour, a reset of view and texture after it, a
// point light circling on a per-page phase, and a cursor stop taken from a text line.
// Page_DrawBackground leaves the shared material with diffuse, ambient and specular at zero, and
// later draws keep that until they set their own.
MipTexture* g_texMenuBrick;
MipTexture* g_texMenuBackground;
MipTexture* g_texMenuClouds;
MipTexture* g_texWorldFour;
MipTexture* g_texWorldFive;
MipTexture* g_texWorldSix;
MipTexture* g_texEarthLights;
MipTexture* g_texWorldSeven;

// True when there is no framework or its cooperative level test fails; the pages then return 0
// without drawing.
bool Page_DisplayLost() { return !g_framework || FAILED(g_framework->TestCooperativeLevel()); }

void Page_DrawBackground(GfxDevice* device, MipTexture* texture) {
    device->SetTexture(0, texture ? texture->texture : nullptr);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
    g_materialDesc.diffuse.r = g_materialDesc.diffuse.g = g_materialDesc.diffuse.b = 0.0f;
    g_materialDesc.ambient.r = g_materialDesc.ambient.g = g_materialDesc.ambient.b = 0.0f;
    g_materialDesc.specular.r = g_materialDesc.specular.g = g_materialDesc.specular.b = 0.0f;
    g_materialDesc.emissive.r = g_materialDesc.emissive.g = g_materialDesc.emissive.b = 1.0f;
    if (g_material) g_material->SetMaterial(&g_materialDesc);
    const double pos[3] = {0.0, 0.0, 1000.0}, angles[3] = {0.0, 0.0, 0.0};
    Matrix_BuildWorld(&g_worldMatrix, pos, angles, 1.0);
    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, g_pageQuadVertices, 4, g_pageQuadIndices, 6, 0);
}

void Page_ResetTexture(GfxDevice* device) {
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    device->SetTexture(0, nullptr);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
}

void Page_MoveLight(float* phase) {
    *phase += g_frameFactor;
    // Wrapping at 180 keeps the path seamless, being the common period of the circle (60 units a
    // turn) and the z swing (90 units a turn); a phase of 181 becomes 1.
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
    // The stop sits one unit left of the line's first glyph, at its height and depth; lines past
    // the tenth stop are dropped.
    stops[*count][0] = line.glyphs[0].position[0] - 1.0;
    stops[*count][1] = line.glyphs[0].position[1];
    stops[*count][2] = line.glyphs[0].position[2];
    *count += 1;
}
