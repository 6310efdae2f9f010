/*
 * Shared steps of each page's frame, run through the framework's device and the renderer's shared
 * globals: the device test and clear, the scene bracket with the menu view, an unlit background
 * quad, the orbiting point light, text lines kept from frame to frame, and the choice cursor built
 * from collected stops. Several steps write the shared draw position, draw angles, material and
 * text buffer, so each one fills them just before use and nothing may rely on their values
 * afterwards.
 */
#include "frontend/menu_resources.h"
#include "frontend/page_frame.h"

#include <cmath>
#include <cstdio>

#include "frontend/menu_cursor.h"
#include "meshes/craft_meshes.h"
#include "platform/display.h"
#include "platform/gfx.h"
#include "shell/draw_scratch.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/matrix.h"
#include "shell/menu_frame.h"
#include "shell/miptexture.h"
#include "shell/render.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// A missing framework counts as lost, so the page returns 0 before any device call.
bool Page_DisplayLost() { return !g_framework || FAILED(g_framework->TestCooperativeLevel()); }

GfxDevice* Page_Device() { return g_framework ? g_framework->GetD3DDevice() : nullptr; }

void Page_Clear(GfxDevice* device) {
    // Dereferences the framework without a test, so it may only follow a Page_DisplayLost that
    // returned false.
    Screen_Clear(device, g_framework->GetViewport(), g_framework->GetViewportRect());
}

bool Page_BeginScene(GfxDevice* device) {
    if (!device || FAILED(device->BeginScene())) return false;
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    return true;
}

void Page_DrawBackground(GfxDevice* device, const MipTexture* texture) {
    // A null texture unbinds stage 0, and the quad then shows as plain emissive white.
    device->SetTexture(0, texture ? texture->texture : nullptr);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
    // With diffuse, ambient and specular black and emissive white, the quad's colour comes from
    // the texture alone and does not change as the light moves.
    g_materialDesc.diffuse.r = g_materialDesc.diffuse.g = g_materialDesc.diffuse.b = 0.0f;
    g_materialDesc.ambient.r = g_materialDesc.ambient.g = g_materialDesc.ambient.b = 0.0f;
    g_materialDesc.specular.r = g_materialDesc.specular.g = g_materialDesc.specular.b = 0.0f;
    g_materialDesc.emissive.r = g_materialDesc.emissive.g = g_materialDesc.emissive.b = 1.0f;
    if (g_material) g_material->SetMaterial(&g_materialDesc);
    g_drawPos[0] = 0.0;
    g_drawPos[1] = 0.0;
    g_drawPos[2] = PAGE_BACKGROUND_DEPTH;
    g_drawAngles[0] = g_drawAngles[1] = g_drawAngles[2] = 0.0;
    // Scale 1 and no rotation keep the quad at its mesh size, facing the view.
    Matrix_BuildWorld(&g_worldMatrix, g_drawPos, g_drawAngles, 1.0);
    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, g_pageQuadVertices, PAGE_QUAD_VERTEX_COUNT,
                                 g_pageQuadIndices, PAGE_QUAD_INDEX_COUNT, 0);
}

void Page_AfterBackground(GfxDevice* device) {
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    device->SetTexture(0, nullptr);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
}

void Page_LightPosition(float phase, float out[3]) {
    // Example: phase 15 gives the angle pi/2, so the light stands at (0, 500, about -70), since
    // 150 times sin(pi/3) is about 130.
    out[0] = static_cast<float>(500.0 * std::cos(phase * kPi / 30.0));
    out[1] = static_cast<float>(500.0 * std::sin(phase * kPi / 30.0));
    out[2] = static_cast<float>(150.0 * std::sin(phase * kPi / 45.0) - 200.0);
}

void Page_Light(float* phase) {
    // Once round the viewing axis every 60 frame units, the depth swinging every 90: 180 is the
    // common period, so the wrap leaves the path unchanged.
    *phase += g_frameFactor;
    if (*phase > 180.0f) *phase -= 180.0f;
    float p[3];
    Page_LightPosition(*phase, p);
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, p[0], p[1], p[2]);
    if (g_light) g_light->SetLight(&g_lightDesc);
}

Text3D& Page_FixedLine(std::optional<Text3D>& slot, const PageLine& line, double z) {
    // The line is read only while the slot is empty; later changes to the line or to z have no
    // effect.
    if (!slot) {
        // The text passes through the shared buffer, so a text longer than the buffer is cut
        // short.
        snprintf(g_textBuf, sizeof g_textBuf, "%s", line.text);
        g_drawPos[0] = line.x;
        g_drawPos[1] = line.y;
        g_drawPos[2] = z;
        slot.emplace(g_textBuf, g_drawPos, line.size, line.hue, line.alignment);
    }
    return *slot;
}

bool Page_ChangingLine(GfxDevice* device, Text3D*& slot, const char* text, double x, double y, double z,
                       double size, float hue, int alignment) {
    snprintf(g_textBuf, sizeof g_textBuf, "%s", text);
    g_drawPos[0] = x;
    g_drawPos[1] = y;
    g_drawPos[2] = z;
    if (!slot) {
        slot = new Text3D(g_textBuf, g_drawPos, size, hue, alignment);
        return false;
    }
    slot->SetText(g_textBuf, g_drawPos, size, hue, alignment);
    slot->Draw(device);
    return true;
}

void PageStops::Append(const Text3D& line) {
    if (count >= 10) return;
    stops[count][0] = line.glyphs[0].position[0] - 1.0;
    stops[count][1] = line.glyphs[0].position[1];
    stops[count][2] = line.glyphs[0].position[2];
    ++count;
}

MenuCursor* Page_RunCursor(GfxDevice* device, MenuCursor*& cursor, const PageStops& stops, double size, int down,
                           int up) {
    if (!cursor) cursor = new MenuCursor(stops.stops, stops.count, size);
    cursor->Update(down, up);
    cursor->Render(device);
    return cursor;
}

int Page_DownKey() { return g_keyState[DIK_DOWN] & 0xFF; }
int Page_UpKey() { return g_keyState[DIK_UP] & 0xFF; }
