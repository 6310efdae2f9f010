// The skill page: its lines and meter, the skill slider under Left and Right, and the flying skill
// applied from its cursor on every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawn_text.h"
#include "frontend/skill_page.h"
#include "meshes/craft_meshes.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell_harness.h"

using sk_test::DrawnLine;

namespace {

class SkillPage : public sk_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_screenState = SCREEN_SKILL;
        Frames(1);
        // The cursor is the page's own for the whole run: start every test on "easy".
        for (int i = 0; i < 3; ++i) Up();
    }
    void Up() {
        Tap(DIK_UP);
        Frames(5);
    }
    void Down() {
        Tap(DIK_DOWN);
        Frames(5);
    }
    std::vector<GfxTraceEntry> Traced() {
        Gfx_TraceEnable(true);
        Frames(1);
        std::vector<GfxTraceEntry> out = Gfx_Trace();
        Gfx_TraceEnable(false);
        return out;
    }
};

TEST_F(SkillPage, LinesAndMeter) {
    g_activeSettings->skillLevel = 0.5f;
    const std::vector<GfxTraceEntry> trace = Traced();
    const std::vector<DrawnLine> lines = sk_test::DrawnLines(trace);
    EXPECT_EQ(sk_test::LineTexts(lines), (std::vector<std::string>{"SkillLevel", "Useleftandrightarrows", "veryeasy",
                                                                     "veryhard", "FlyingSkill", "easy", "medium",
                                                                     "hard"}));
    // Depth 15 for the title, the flying-skill head and the choices; 20 for the rest.
    const float depths[8] = {15, 20, 20, 20, 15, 15, 15, 15};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(lines[i].z, depths[i]) << lines[i].text;
    EXPECT_FLOAT_EQ(lines[5].y, -3.25f);
    EXPECT_GT(lines[5].x, -1.0f + 0.3f * 0.6f);  // after two blanks
    // The background quad, then the meter 4.5 units left of the middle: green frame, red bar.
    std::vector<const GfxTraceEntry*> meter;
    bool background = false;
    for (const GfxTraceEntry& e : trace) {
        if (e.kind != GfxTraceKind::Draw) continue;
        if (e.vertices == g_pageQuadVertices) background = true;
        if (e.vertices == g_meterFrameVertices || e.vertices == g_meterBarVertices) meter.push_back(&e);
    }
    EXPECT_TRUE(background);
    ASSERT_EQ(meter.size(), 2u);
    EXPECT_FLOAT_EQ(meter[0]->world._41, -4.5f);
    EXPECT_FLOAT_EQ(meter[0]->world._42, 2.5f);
    EXPECT_FLOAT_EQ(meter[0]->world._43, 15.0f);
    EXPECT_FLOAT_EQ(meter[0]->material.diffuse.g, 1.0f);
    EXPECT_FLOAT_EQ(meter[1]->material.diffuse.r, 1.0f);
    EXPECT_NEAR(meter[1]->world._11, 1.5 * (0.75 * 0.5 + 37.0 / 300.0), 1e-5);
}

TEST_F(SkillPage, SliderMovesWhileLeftOrRightIsHeldAndStopsAtItsEnds) {
    struct Case {
        float start;
        bool left, right;
        int frames;
        float expected;
    } cases[] = {
        {0.5f, false, true, 10, 0.75f},
        {0.5f, true, false, 4, 0.4f},
        {0.5f, true, true, 10, 0.5f},   // both held: unchanged
        {0.9f, false, true, 30, 1.0f},  // stops exactly at the ends
        {0.1f, true, false, 30, 0.0f},
    };
    for (const Case& k : cases) {
        g_activeSettings->skillLevel = k.start;
        if (k.left) Hold(DIK_LEFT);
        if (k.right) Hold(DIK_RIGHT);
        Frames(k.frames);
        Release(DIK_LEFT);
        Release(DIK_RIGHT);
        Frames(1);
        EXPECT_NEAR(g_activeSettings->skillLevel, k.expected, 1e-5) << k.start << " " << k.frames;
        if (k.expected == 0.0f || k.expected == 1.0f) {
            EXPECT_EQ(g_activeSettings->skillLevel, k.expected);
        }
    }
}

TEST_F(SkillPage, FlyingSkillIsAppliedEveryFrameAndKeptBetweenVisits) {
    struct Case {
        int downs;
        int factor;
        double skid;
    } cases[] = {{0, 2, 0.0}, {1, 1, 0.0}, {2, 1, 1.0}};
    for (const Case& k : cases) {
        for (int i = 0; i < 3; ++i) Up();
        for (int i = 0; i < k.downs; ++i) Down();
        EXPECT_EQ(g_flyingSkillFactor, k.factor) << k.downs;
        EXPECT_EQ(g_activeSettings->skidWhileTurning, k.skid) << k.downs;
        // The skid hot key works on the page, but the page writes its value again.
        Hold(DIK_2);
        Hold(DIK_1);
        Frames(3);
        Release(DIK_2);
        Release(DIK_1);
        EXPECT_EQ(g_activeSettings->skidWhileTurning, k.skid) << k.downs;
    }
    // Leaving on "hard" and coming back finds "hard".
    Tap(DIK_ESCAPE);
    ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
    g_flyingSkillFactor = 2;
    g_activeSettings->skidWhileTurning = 0.0;
    g_screenState = SCREEN_SKILL;
    Frames(1);
    EXPECT_EQ(g_flyingSkillFactor, 1);
    EXPECT_EQ(g_activeSettings->skidWhileTurning, 1.0);
}

TEST_F(SkillPage, SliderAndFlyingSkillMoveTogether) {
    g_activeSettings->skillLevel = 0.5f;
    Hold(DIK_RIGHT);
    Hold(DIK_DOWN);
    Frames(2);
    Release(DIK_DOWN);
    Frames(2);
    Release(DIK_RIGHT);
    Frames(5);
    EXPECT_NEAR(g_activeSettings->skillLevel, 0.6f, 1e-5);
    EXPECT_EQ(g_flyingSkillFactor, 1);
}

}  // namespace
