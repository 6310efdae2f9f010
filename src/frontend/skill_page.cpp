// The "Skill Level" page: a slider over the active player's skill level, moved while Left or Right
// is held, and the flying skill (easy, medium, hard) chosen with its own cursor and applied on
// every frame of the page.
#include <optional>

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

// The cursor's stops: it stands in the two leading blanks of the choices.
const double kStops[3][3] = {{-1.0, -3.25, 15.0}, {-1.0, -4.0, 15.0}, {-1.0, -4.75, 15.0}};

// The title, the slider's lines and the three flying skills, in drawing order.
constexpr int kLineCount = 8;
const PageLine kLines[kLineCount] = {
    {"Skill Level", 0.0, 4.0, 0.4f, 4.0f, TEXT_ALIGN_CENTRE},
    {"Use left and right arrows", 0.0, 2.0, 0.4f, 4.5f, TEXT_ALIGN_CENTRE},
    {"very easy", -8.0, 2.75, 0.3f, 1.0f, TEXT_ALIGN_CENTRE},
    {"very hard", 8.0, 2.75, 0.3f, 1.0f, TEXT_ALIGN_CENTRE},
    {"Flying Skill", 0.0, -2.0, 0.35f, 4.0f, TEXT_ALIGN_CENTRE},
    {"  easy", kStops[0][0], kStops[0][1], 0.3f, 2.0f, TEXT_ALIGN_LEFT},
    {"  medium", kStops[1][0], kStops[1][1], 0.3f, 2.0f, TEXT_ALIGN_LEFT},
    {"  hard", kStops[2][0], kStops[2][1], 0.3f, 2.0f, TEXT_ALIGN_LEFT},
};
const double kLineDepths[kLineCount] = {15.0, 20.0, 20.0, 20.0, 15.0, 15.0, 15.0, 15.0};

}  // namespace

int Page_RunSkill() {
    static std::optional<Text3D> texts[kLineCount];
    if (Page_DisplayLost()) return 0;
    GfxDevice* device = Page_Device();
    Page_Clear(device);
    if (!Page_BeginScene(device)) return 1;
    Page_DrawBackground(device, g_texMenuBackground);
    Page_AfterBackground(device);
    Page_Light(&g_lightPhase);

    Page_FixedLine(texts[0], kLines[0], kLineDepths[0]).Draw(device);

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

    for (int i = 1; i < kLineCount; ++i) Page_FixedLine(texts[i], kLines[i], kLineDepths[i]).Draw(device);

    static MenuCursor g_skillCursor(kStops, 3, 0.035);
    g_skillCursor.Update(Page_DownKey(), Page_UpKey());
    g_skillCursor.Render(device);

    int index = g_skillCursor.index;
    if (index < 0) index = 0;
    if (index > 2) index = 2;
    g_flyingSkillFactor = kFlyingSkills[index].factor;
    settings.skidWhileTurning = kFlyingSkills[index].skid;

    device->EndScene();
    return 1;
}
