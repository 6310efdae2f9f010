/*
 * Implements the cursor's per-frame step and draw, and defines two of the page cursor pointers.
 * Update turns the rising edges of the Down and Up values into a one-step change of index. It then
 * moves the float glide toward that index and places drawnPosition on the straight line between
 * the two stops around glide. Render advances the spin, sets the material, texture and world
 * transform, and draws the ball at drawnPosition. Render only reads drawnPosition, so each frame
 * must call Update before Render.
 */
#include "frontend/menu_cursor.h"

#include <cmath>

#include "frontend/menu_resources.h"
#include "meshes/world_meshes.h"
#include "objects/object_common.h"
#include "platform/gfx.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/matrix.h"
#include "shell/miptexture.h"
#include "shell/render.h"

MenuCursor* g_tutorialFirstCursor;
MenuCursor* g_modeChoiceCursor;

namespace {
constexpr double kPi = 3.14159265358979323846;
}

MenuCursor::MenuCursor(const double (*s)[3], int count, double sz)
    : stops{}, drawnPosition{}, stopCount(1), spinAngles{}, size(sz), spinPhase(0.0f), glide(0.0f), index(0),
      glideDirection(0), downKey(0), prevDownKey(0), upKey(0), prevUpKey(0) {
    // The stop array holds ten; a page that offers more choices than that, or none, must not
    // make the cursor read or blend past its stops.
    if (s && count > 0) {
        stopCount = count < MENU_CURSOR_MAX_STOPS ? count : MENU_CURSOR_MAX_STOPS;
        for (int i = 0; i < stopCount; ++i)
            for (int k = 0; k < 3; ++k) stops[i][k] = s[i][k];
    }
    for (int k = 0; k < 3; ++k) drawnPosition[k] = stops[0][k];
}

void MenuCursor::Update(int down, int up) {
    prevDownKey = downKey;
    prevUpKey = upKey;
    downKey = down;
    upKey = up;

    // A key that went down since the last update; Down wins when both did.
    if (down != 0 && prevDownKey == 0) {
        glideDirection = 1;
        index += 1;
    } else if (up != 0 && prevUpKey == 0) {
        glideDirection = -1;
        index -= 1;
    }
    if (index < 0) index = 0;
    // The index is clamped at both ends; pressing Up on the first choice or Down on the last
    // leaves it where it is.
    if (index > stopCount - 1) index = stopCount - 1;

    if (stopCount < 2) {
        // Nowhere to glide to.
        glide = 0.0001f;
        glideDirection = 0;
        index = 0;
        for (int k = 0; k < 3; ++k) drawnPosition[k] = stops[0][k];
        return;
    }

    const int d = glideDirection;
    // At a frame factor of 1, glide moves 0.2 per frame, so it crosses from one stop to the next
    // in five frames.
    if (d == 1) glide += 0.2f * g_frameFactor;
    if (d == -1) glide -= 0.2f * g_frameFactor;

    // Arrival at the chosen stop.
    if (d == 1 && static_cast<float>(index) < glide) {
        glide = static_cast<float>(index);
        glideDirection = 0;
    }
    if (static_cast<float>(index) > glide && glideDirection == -1) {
        glide = static_cast<float>(index);
        glideDirection = 0;
    }

    // The ends: no wrapping.
    if (glide < 0.0001f) {
        glide = 0.0001f;
        glideDirection = 0;
        index = 0;
    }
    // For 3 stops, last is 1.9999, so the cast below gives k = 1 and f = 0.9999 rather than k = 2,
    // and stops[s + 1] stays within the set stops.
    const float last = static_cast<float>(stopCount - 1.0001);
    if (glide > last) {
        glide = last;
        glideDirection = 0;
        index = stopCount - 1;
    }

    // A straight line between neighbouring stops.
    int k = static_cast<int>(glide);
    const double f = static_cast<double>(glide) - k;
    int s = k;
    if (s < 0) s = 0;
    // This clamp keeps both s and s + 1 among the first stopCount stops, whatever glide holds.
    if (s > stopCount - 2) s = stopCount - 2;
    for (int c = 0; c < 3; ++c) drawnPosition[c] = (1.0 - f) * stops[s][c] + f * stops[s + 1][c];
}

void MenuCursor::Render(GfxDevice* device) {
    // The three angles repeat every 2, 5 and 15 units of phase. All three periods divide 30, so
    // wrapping at 30 causes no jump in the spin.
    spinPhase += g_frameFactor / 60.0f;
    if (spinPhase > 30.0f) spinPhase -= 30.0f;
    const double t = spinPhase;
    spinAngles[0] = 3.0 * std::cos(kPi * t);
    spinAngles[1] = 3.0 * std::sin(0.4 * kPi * t);
    spinAngles[2] = 3.0 * std::cos(2.0 * kPi * t / 15.0);

    // This writes the shared material description and leaves it set for whatever is drawn next.
    g_materialDesc.emissive.r = g_materialDesc.emissive.g = g_materialDesc.emissive.b = 0.2f;
    g_materialDesc.diffuse.r = g_materialDesc.diffuse.g = g_materialDesc.diffuse.b = 1.0f;
    g_materialDesc.specular.r = g_materialDesc.specular.g = g_materialDesc.specular.b = 0.0f;
    if (g_material) g_material->SetMaterial(&g_materialDesc);

    Matrix_BuildWorld(&g_worldMatrix, drawnPosition, spinAngles, size);
    // While the brick texture is not loaded, the ball is drawn untextured.
    device->SetTexture(0, g_texMenuBrick ? g_texMenuBrick->texture : nullptr);
    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
    MenuCursor_DrawBall(device);
}

void MenuCursor_DrawBall(GfxDevice* device) {
    // The high-detail ball draws its indexed list here; otherwise the low-detail ball is drawn by
    // Object_DrawLowBall.
    if (g_ballDetailHigh) {
        device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, g_ballHighVertices, BALL_HIGH_VERTEX_COUNT,
                                     g_ballHighIndices, BALL_HIGH_INDEX_COUNT, 0);
        return;
    }
    Object_DrawLowBall(device);
}
