// The "Skill Level" page: a slider over the active player's skill level, moved while Left or Right
// is held, and the flying skill (easy, medium, hard) chosen with its own cursor and applied on
// every frame of the page.
#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "frontend/page_frame.h"
#include "frontend/pages.h"
#include "frontend/skill_page.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/menu_frame.h"
#include "shell/render.h"
#include "shell/text3d.h"

int g_flyingSkillFactor = 2;

namespace {

float g_lightPhase;

struct FlyingSkill {
    int factor;
    double skid;
};
const FlyingSkill kFlyingSkills[3] = {{2, 0.0}, {1, 0.0}, {1, 1.0}};  // easy, medium, hard

}  // namespace

int Page_RunSkill() {
    if (Page_DisplayLost()) return 0;
    GfxDevice* device = g_framework->GetD3DDevice();
    Screen_Clear(device, g_framework->GetViewport(), g_framework->GetViewportRect());
    if (FAILED(device->BeginScene())) return 1;
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_menuViewMatrix);
    Page_DrawBackground(device, g_texMenuBackground);
    Page_ResetTexture(device);
    Page_MoveLight(&g_lightPhase);

    const double titlePos[3] = {0.0, 4.0, 15.0};
    static Text3D title("Skill Level", titlePos, static_cast<double>(0.4f), 4.0f, TEXT_ALIGN_CENTRE);
    title.Draw(device);

    // The slider: a full sweep from 0 to 1 takes 40 frame units.
    SettingsRecord& settings = *g_activeSettings;
    float s = settings.skillLevel;
    const float f = g_frameFactor;
    if (g_keyState[DIK_LEFT]) s -= 0.025f * f;
    if (g_keyState[DIK_RIGHT]) s += 0.025f * f;
    if (s > 1.0f) s = 1.0f;
    if (s < 0.0f) s = 0.0f;
    settings.skillLevel = s;
    double meterPos[3] = {0.0, 2.5, 15.0};
    Text3D::DrawLevelMeter(device, meterPos, s, 1.5);

    const double hintPos[3] = {0.0, 2.0, 20.0};
    const double easyEndPos[3] = {-8.0, 2.75, 20.0};
    const double hardEndPos[3] = {8.0, 2.75, 20.0};
    const double flyingPos[3] = {0.0, -2.0, 15.0};
    static Text3D hint("Use left and right arrows", hintPos, static_cast<double>(0.4f), 4.5f, TEXT_ALIGN_CENTRE);
    static Text3D veryEasy("very easy", easyEndPos, static_cast<double>(0.3f), 1.0f, TEXT_ALIGN_CENTRE);
    static Text3D veryHard("very hard", hardEndPos, static_cast<double>(0.3f), 1.0f, TEXT_ALIGN_CENTRE);
    static Text3D flying("Flying Skill", flyingPos, static_cast<double>(0.35f), 4.0f, TEXT_ALIGN_CENTRE);
    hint.Draw(device);
    veryEasy.Draw(device);
    veryHard.Draw(device);
    flying.Draw(device);

    // The choices; the cursor stands in their two leading blanks.
    static const double stops[3][3] = {{-1.0, -3.25, 15.0}, {-1.0, -4.0, 15.0}, {-1.0, -4.75, 15.0}};
    static Text3D easy("  easy", stops[0], static_cast<double>(0.3f), 2.0f, TEXT_ALIGN_LEFT);
    static Text3D medium("  medium", stops[1], static_cast<double>(0.3f), 2.0f, TEXT_ALIGN_LEFT);
    static Text3D hard("  hard", stops[2], static_cast<double>(0.3f), 2.0f, TEXT_ALIGN_LEFT);
    easy.Draw(device);
    medium.Draw(device);
    hard.Draw(device);

    static MenuCursor g_skillCursor(stops, 3, 0.035);
    g_skillCursor.Update(g_keyState[DIK_DOWN] & 0xFF, g_keyState[DIK_UP] & 0xFF);
    g_skillCursor.Render(device);

    int index = g_skillCursor.index;
    if (index < 0) index = 0;
    if (index > 2) index = 2;
    g_flyingSkillFactor = kFlyingSkills[index].factor;
    settings.skidWhileTurning = kFlyingSkills[index].skid;

    device->EndScene();
    return 1;
}
