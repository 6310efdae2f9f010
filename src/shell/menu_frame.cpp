/*
 * Draws the menu frame and the overlay frame. Both update the frame-rate counter. Each page and
 * notice then draws in its own BeginScene/EndScene pass, with the view set to g_menuViewMatrix and
 * the shared point light placed on a circle by its own phase counter. g_screenState chooses the
 * page: the menu frame clears the screen and presents it, while the overlay frame draws onto the
 * back buffer a world frame has already filled. Text3D objects are built on first use and kept in
 * statics.
 */
#include "shell/menu_frame.h"

#include <cmath>
#include <cstdio>

#include "frontend/menu_cursor.h"
#include "frontend/pages.h"
#include "frontend/title_ball_box.h"
#include "meshes/craft_meshes.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/hotkeys.h"
#include "shell/input.h"
#include "shell/matrix.h"
#include "shell/miptexture.h"
#include "shell/render.h"
#include "shell/text3d.h"
#include "worlds/countdown_clock.h"

FpsCounter g_fpsCounter;
float g_clockSeconds;
MenuCursor* g_mainMenuCursor;
float g_menuTextHue;

namespace {
// Light phases in frame units, each wrapping from above 180.
float g_titleLightPhase;
float g_sliderLightPhase;
float g_toggleLightPhase;
float g_clockLightPhase;

// Counts frames and recomputes fps once more than a second has passed since the last sample. For
// example, 75 frames over 1.25 s give 60 fps. The counter then restarts from this moment.
void fpsBookkeeping() {
    g_fpsCounter.frames += 1;
    g_clockSeconds = static_cast<float>(Clock_Milliseconds()) * 0.001f;
    const float elapsed = g_clockSeconds - g_fpsCounter.lastSecond;
    if (elapsed > 1.0f) {
        g_fpsCounter.fps = static_cast<float>(g_fpsCounter.frames) / elapsed;
        g_fpsCounter.lastSecond = g_clockSeconds;
        g_fpsCounter.frames = 0;
    }
}

// The line shows only while a Ctrl key is down. It sits 190 px in from the right edge and 20 px up
// from the bottom, so at 640 x 480 it starts at (450, 460).
void fpsLine(GfxDevice* device, int width, int height, int bpp) {
    if (!g_keyState[DIK_LCONTROL] && !g_keyState[DIK_RCONTROL]) return;
    char line[80];
    snprintf(line, sizeof line, "%7.02f fps (%dx%dx%d)", g_fpsCounter.fps, width, height, bpp);
    Screen_DrawText(device, width - 190, height - 20, line, 0x0000FFFF);
}

// The wrap at 180 keeps the light seamless. At the rate placeLight uses, 180 units are three full
// turns of the circle, and at the depth rate they are two full swings. So the light's position is
// the same just before and just after the wrap.
void advancePhase(float& a) {
    a += g_frameFactor;
    if (a > 180.0f) a -= 180.0f;
}

// The page light: a circle of radius 500 about the viewing axis, its depth swinging, or at a
// fixed depth.
void placeLight(float a, bool fixedDepth, float depth = -350.0f) {
    // At a = 15 the angle is a quarter turn, which puts the light at (0, 500).
    const float x = static_cast<float>(500.0 * std::cos(0.10471976f * a));
    const float y = static_cast<float>(500.0 * std::sin(0.10471976f * a));
    // The swinging depth moves between -350 and -50 around a centre of -200.
    const float z = fixedDepth ? depth : static_cast<float>(150.0 * std::sin(0.06981317f * a) - 200.0);
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, x, y, z);
    if (g_light) g_light->SetLight(&g_lightDesc);
}

// True with no framework, or when the cooperative-level test fails. Callers then draw nothing and
// return 0.
bool displayLost() { return !g_framework || FAILED(g_framework->TestCooperativeLevel()); }

// After a lost surface the surfaces are restored for the next frame; the lost frame is not
// redrawn.
void present() {
    if (g_framework->ShowFrame() == DDERR_SURFACELOST) {
        g_framework->RestoreSurfaces();
        Render_ConfirmDevice(nullptr);
    }
}

struct TitleItem {
    const char* text;
    double y;
};
const TitleItem kTitleItems[8] = {
    {"    Quit", 0.0},           {"    Select/Save Player", -1.125}, {"    Options: F1", -1.875},
    {"    Skill Level", -2.625}, {"    Tutorial", -3.75},            {"    Arcade", -4.875},
    {"    Campaign", -5.625},    {"    Instant Action", -6.375},
};

// One scene holds, in order: the textured background, the ball box, the title, the items and the
// cursor. If BeginScene fails the whole page is skipped for this frame.
void drawTitlePage(GfxDevice* device) {
    if (FAILED(device->BeginScene())) return;

    // Background.
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    device->SetTexture(0, g_texMenuWorldThree ? g_texMenuWorldThree->texture : nullptr);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
    // White emissive with no diffuse, ambient or specular shows the background at full brightness
    // whatever the light does.
    g_materialDesc.emissive.r = g_materialDesc.emissive.g = g_materialDesc.emissive.b = 1.0f;
    g_materialDesc.diffuse.r = g_materialDesc.diffuse.g = g_materialDesc.diffuse.b = 0.0f;
    g_materialDesc.ambient.r = g_materialDesc.ambient.g = g_materialDesc.ambient.b = 0.0f;
    g_materialDesc.specular.r = g_materialDesc.specular.g = g_materialDesc.specular.b = 0.0f;
    if (g_material) g_material->SetMaterial(&g_materialDesc);
    // An unrotated, unscaled quad placed 1000 units deep.
    const double quadPos[3] = {0.0, 0.0, 1000.0}, zero[3] = {0.0, 0.0, 0.0};
    Matrix_BuildWorld(&g_worldMatrix, quadPos, zero, 1.0);
    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, g_pageQuadVertices, 4, g_pageQuadIndices, 6, 0);

    // The ball box behind the title, only at the higher detail settings.
    if (g_titleBallBox && g_displaySettings.detailRadius > 3) {
        g_titleBallBox->Update();
        g_titleBallBox->Render(device);
    }

    // The menu view is set again and the texture cleared, so the text and cursor draw untextured
    // whatever the ball box left set.
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    device->SetTexture(0, nullptr);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);

    // The phase advances once per title frame. All three light placements below share it, so the
    // title and cursor get the swinging light and the items the fixed depth of -350.
    advancePhase(g_titleLightPhase);
    const float a = g_titleLightPhase;
    placeLight(a, false);

    // The title, with a slow wave running along its letters.
    static const double solvanePos[3] = {-2.5, 6.0, 20.0};
    static const double kathorPos[3] = {3.0, 3.0, 20.0};
    static Text3D solvane("Solvane", solvanePos, 1.25, 4.0f, TEXT_ALIGN_CENTRE);
    static Text3D kathor("Kathor", kathorPos, 1.25, 4.0f, TEXT_ALIGN_CENTRE);
    // k runs on across both words, so the second word's wave carries on from the first instead of
    // restarting. Each glyph lags the one before it by a twelfth of a half turn.
    int k = 0;
    for (Text3D* word : {&solvane, &kathor}) {
        for (int i = 0; i < word->Count(); ++i, ++k) {
            const double b = 0.10471975666666666 * a + 0.26179939166666666 * k;
            word->glyphs[i].rotation[0] = 0.25 * std::sin(b);
            word->glyphs[i].rotation[1] = 0.25 * std::cos(b);
            word->glyphs[i].rotation[2] = 0.1 * std::cos(b);
        }
        word->Draw(device);
    }

    placeLight(a, true);

    // The eight items; each item's position is a stop of the title cursor.
    static Text3D* items[8];
    double stops[8][3];
    // The hue starts at 5 and rises by 0.41666666 per item, so the last item gets about 7.917. The
    // hue is read when an item is created.
    g_menuTextHue = 5.0f;
    for (int i = 0; i < 8; ++i) {
        const double pos[3] = {-2.0, kTitleItems[i].y, 20.0};
        if (!items[i]) items[i] = new Text3D(kTitleItems[i].text, pos, 0.3, g_menuTextHue, TEXT_ALIGN_LEFT);
        items[i]->Draw(device);
        stops[i][0] = pos[0];
        stops[i][1] = pos[1];
        stops[i][2] = pos[2];
        g_menuTextHue += 0.41666666f;
    }

    placeLight(a, false);

    // The cursor is created on the first title frame, on the player item, with glide 1.0.
    if (!g_mainMenuCursor) {
        g_mainMenuCursor = new MenuCursor(stops, 8, 0.04);
        g_mainMenuCursor->index = MAIN_MENU_PLAYER;
        g_mainMenuCursor->glide = 1.0f;
    }
    // The cursor reads the raw held state of Down and Up from g_keyState.
    g_mainMenuCursor->Update(g_keyState[DIK_DOWN], g_keyState[DIK_UP]);
    g_mainMenuCursor->Render(device);

    device->EndScene();
}

// Only the title page uses the device argument. The other pages are called without it, which lets
// drawOverlayPage pass null. Select and fly-in states share one handler each.
void drawMenuPage(GfxDevice* device) {
    switch (g_screenState) {
    case SCREEN_MAIN_MENU: drawTitlePage(device); break;
    case SCREEN_HELP_OPTIONS: Page_DrawHelpOptions(); break;
    case SCREEN_HELP_VIDEO: Page_DrawHelpVideo(); break;
    case SCREEN_HELP_AUDIO: Page_DrawHelpAudio(); break;
    case SCREEN_HELP_CONTROLS: Page_DrawHelpControls(); break;
    case SCREEN_HELP_ASSIGNMENTS: Page_DrawHelpAssignments(); break;
    case SCREEN_UNDER_CONSTRUCTION: Page_DrawUnderConstruction(); break;
    case SCREEN_CAMPAIGN_SELECT:
    case SCREEN_CAMPAIGN_FLYIN: Page_RunCampaignSelect(); break;
    case SCREEN_INSTANT_SELECT:
    case SCREEN_INSTANT_FLYIN: Page_RunInstantSelect(); break;
    case SCREEN_TUTORIAL_FIRST_ARCADE: Page_RunTutorialFirstArcade(); break;
    case SCREEN_TUTORIAL_FIRST_CAMPAIGN: Page_RunTutorialFirstCampaign(); break;
    case SCREEN_TUTORIAL_FIRST_INSTANT: Page_RunTutorialFirstInstant(); break;
    case SCREEN_PLAYER: Page_RunPlayer(); break;
    case SCREEN_SKILL: Page_RunSkill(); break;
    case SCREEN_MODE_CHOICE: Page_RunModeChoice(); break;
    case SCREEN_SAVE_PROMPT: Page_RunSavePrompt(); break;
    case SCREEN_GAME_OVER: Page_DrawGameOver(); break;
    case SCREEN_PAUSE: Page_DrawPause(); break;
    case SCREEN_ARCADE: Page_RunArcade(); break;
    default: break;  // the cleared screen alone
    }
}

// The pages that can stand over a running world.
void drawOverlayPage() {
    // The two ranges cover every state between their named bounds in the screen enum. Any state
    // not listed, the title page among them, draws nothing over a world.
    const int s = g_screenState;
    if (s >= SCREEN_HELP_OPTIONS && s <= SCREEN_HELP_ASSIGNMENTS) {
        drawMenuPage(nullptr);
    } else if (s >= SCREEN_TUTORIAL_FIRST_ARCADE && s <= SCREEN_TUTORIAL_FIRST_INSTANT) {
        drawMenuPage(nullptr);
    } else if (s == SCREEN_PAUSE) {
        Page_DrawPause();
    } else if (s == SCREEN_GAME_OVER) {
        Page_DrawGameOver();
    } else if (s == SCREEN_SAVE_PROMPT) {
        Page_RunSavePrompt();
    } else if (s == SCREEN_MODE_CHOICE) {
        Page_RunModeChoice();
    }
}

// 640 x 480 x 32 stands when there is no framework. Callers use the values and ignore the result.
bool backBuffer(int* w, int* h, int* bpp) {
    *w = 640;
    *h = 480;
    *bpp = 32;
    return g_framework && g_framework->GetBackBufferDesc(w, h, bpp);
}
}  // namespace

// The clear uses colour 0 and depth 1.0.
int Screen_Clear(GfxDevice* device, GfxViewport* viewport, const D3DRECT* rect) {
    if (viewport) viewport->Clear(1, rect, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
    if (device && SUCCEEDED(device->BeginScene())) device->EndScene();
    return 1;
}

void Screen_DrawText(GfxDevice* device, int x, int y, const char* text, COLORREF colour) {
    if (device) device->DrawText(x, y, text, colour);
}

// The counter is updated before the lost-display check, so the frame count keeps running while the
// display is lost. Each notice begins its own scene after the page's scene has ended, so notices
// draw over the page. The result is 1 whenever the display was there, whatever the notices return.
int Frame_DrawMenu() {
    fpsBookkeeping();
    if (displayLost()) return 0;
    GfxDevice* device = g_framework->GetD3DDevice();
    Screen_Clear(device, g_framework->GetViewport(), g_framework->GetViewportRect());
    int w, h, bpp;
    backBuffer(&w, &h, &bpp);
    drawMenuPage(device);
    Overlay_DrawSliderMessage();
    Overlay_DrawToggleMessage();
    fpsLine(device, w, h, bpp);
    present();
    return 1;
}

// Does not clear or present: it adds to the world frame's back buffer. Here the frame-rate line
// goes down before the overlay page. The result is the countdown gauge's: 0 when the display is
// lost.
int Frame_DrawGameOverlays() {
    fpsBookkeeping();
    int w, h, bpp;
    backBuffer(&w, &h, &bpp);
    if (g_framework) fpsLine(g_framework->GetD3DDevice(), w, h, bpp);
    drawOverlayPage();
    Overlay_DrawSliderMessage();
    Overlay_DrawToggleMessage();
    return Overlay_DrawCountdownGauge();
}

int Overlay_DrawCountdownGauge() {
    if (displayLost()) return 0;
    GfxDevice* device = g_framework->GetD3DDevice();
    // A failed BeginScene skips the gauge but still returns 1, which keeps it apart from a lost
    // display.
    if (FAILED(device->BeginScene())) return 1;
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    advancePhase(g_clockLightPhase);
    placeLight(g_clockLightPhase, false);
    g_countdownClock.Update();
    static const double clockPos[3] = {-11.5, 8.75, 20.0};
    g_countdownClock.Draw(device, clockPos, 1.0);
    device->EndScene();
    return 1;
}

int Overlay_DrawSliderMessage() {
    // A negative timer means no slider notice.
    if (g_sliderMessageTimer < 0.0f) return 1;
    if (displayLost()) return 0;
    GfxDevice* device = g_framework->GetD3DDevice();
    if (FAILED(device->BeginScene())) return 1;
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    advancePhase(g_sliderLightPhase);
    placeLight(g_sliderLightPhase, false);
    static const double namePos[3] = {0.0, -8.0, 20.0};
    static Text3D name(g_messageSettingName, namePos, 0.3, 2.0f, TEXT_ALIGN_CENTRE);
    // SetText runs every frame, since the setting's name can change between notices.
    name.SetText(g_messageSettingName, namePos, 0.3, 2.0f, TEXT_ALIGN_CENTRE);
    name.Draw(device);
    double meterPos[3] = {0.0, -9.0, 20.0};
    Text3D::DrawLevelMeter(device, meterPos, g_sliderMessageLevel, 1.5);
    device->EndScene();
    return 1;
}

int Overlay_DrawToggleMessage() {
    // A negative timer means no toggle notice.
    if (g_toggleMessageTimer < 0.0f) return 1;
    if (displayLost()) return 0;
    GfxDevice* device = g_framework->GetD3DDevice();
    if (FAILED(device->BeginScene())) return 1;
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    advancePhase(g_toggleLightPhase);
    placeLight(g_toggleLightPhase, false);
    char text[80];
    // The line reads "name: ON" or "name: OFF". It takes hue 2.0 when on and 0.0 when off.
    snprintf(text, sizeof text, g_toggleMessageOn ? "%s: ON" : "%s: OFF", g_messageSettingName);
    static const double pos[3] = {0.0, -9.0, 20.0};
    static Text3D line(text, pos, 0.3, 2.0f, TEXT_ALIGN_CENTRE);
    line.SetText(text, pos, 0.3, g_toggleMessageOn ? 2.0f : 0.0f, TEXT_ALIGN_CENTRE);
    line.Draw(device);
    device->EndScene();
    return 1;
}
