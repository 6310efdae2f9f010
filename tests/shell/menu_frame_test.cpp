/*
 * Runs the shell one frame at a time through the ShellTest harness and inspects the graphics trace
 * that frame produced. The tests cover the title page's draw order and colours, the frame-rate
 * line shown while Ctrl is held, the notices drawn on a screen that has no page, and the pages
 * that stand over a loaded world. Screen, menu and world state are set directly through the
 * shell's globals before each frame.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frontend/menu_cursor.h"
#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/hotkeys.h"
#include "shell/menu_frame.h"
#include "shell_harness.h"
#include "worlds/world.h"

namespace {
// The fixture adds two helpers: one captures the trace of a single frame, and the other sets the
// globals a world start reads and runs frames until the world is loaded.
class MenuFrame : public sk_test::ShellTest {
protected:
    // Runs one frame with the trace on and returns its entries of the kind.
    std::vector<GfxTraceEntry> Frame(GfxTraceKind kind) {
        // Tracing is switched on only for this one frame and off again afterwards, so frames run
        // by Frames, Tap or Hold elsewhere leave nothing to be filtered here.
        Gfx_TraceEnable(true);
        Frames(1);
        std::vector<GfxTraceEntry> out;
        for (const GfxTraceEntry& e : Gfx_Trace())
            if (e.kind == kind) out.push_back(e);
        Gfx_TraceEnable(false);
        return out;
    }
    // The marker is the screen state set while the pending start is taken. The assertion fails the
    // test at once if two frames did not load the world.
    void StartWorld(int id, int marker) {
        g_worldId = id;
        g_menuMode = 0;
        g_gameStartPending = 1;
        g_screenState = marker;
        Frames(2);
        ASSERT_EQ(g_worldLoaded, 1);
    }
};

// Each visible character is drawn as one glyph draw, so skipping spaces gives the expected draw
// count: "Mouse: OFF" gives 8.
int VisibleChars(const char* s) {
    int n = 0;
    for (; *s; ++s) n += *s != ' ';
    return n;
}

TEST_F(MenuFrame, TitlePageDrawsBackgroundTitleItemsAndStartsOnSelectPlayer) {
    g_screenState = SCREEN_MAIN_MENU;
    const std::vector<GfxTraceEntry> draws = Frame(GfxTraceKind::Draw);
    ASSERT_NE(g_mainMenuCursor, nullptr);
    EXPECT_EQ(g_mainMenuCursor->index, MAIN_MENU_PLAYER);
    ASSERT_FALSE(draws.empty());
    // The background quad first, lit by its emissive colour alone, at depth 1000.
    EXPECT_EQ(draws[0].vertices, g_pageQuadVertices);
    EXPECT_EQ(draws[0].indexCount, 6u);
    EXPECT_FLOAT_EQ(draws[0].world._43, 1000.0f);
    EXPECT_FLOAT_EQ(draws[0].material.emissive.r, 1.0f);
    EXPECT_FLOAT_EQ(draws[0].material.diffuse.r, 0.0f);
    // The title counts 7 + 6 = 13 glyphs. The item loop then adds each menu line's non-space
    // characters.
    int glyphs = VisibleChars("Solvane") + VisibleChars("Kathor");
    for (const char* item : {"Quit", "Select/Save Player", "Options: F1", "Skill Level", "Tutorial", "Arcade",
                             "Campaign", "Instant Action"})
        glyphs += VisibleChars(item);
    // Then the cursor ball: the low-detail ball in one draw.
    ASSERT_EQ(static_cast<int>(draws.size()), 1 + glyphs + 1);
    EXPECT_EQ(draws.back().vertices, g_ballLowStrip1Vertices);
    EXPECT_EQ(draws.back().indices, g_ballLowIndices);
    // The title's letters are turned by the wave; the items stand upright at depth 20, x from -2.
    EXPECT_NE(draws[1].world._12, 0.0f);
    // The second-to-last draw is the final glyph of the last item listed, which sits just before
    // the cursor ball.
    const GfxTraceEntry& lastItemGlyph = draws[draws.size() - 2];
    EXPECT_FLOAT_EQ(lastItemGlyph.world._12, 0.0f);
    EXPECT_FLOAT_EQ(lastItemGlyph.world._43, 20.0f);
    EXPECT_GT(lastItemGlyph.world._41, -2.0f);
    // The item hues run from 5.0 by 0.41666666: the last item (hue 7.9 wraps to 1.9) is nearly green.
    EXPECT_NEAR(lastItemGlyph.material.diffuse.r, 0.0833, 1e-3);
    EXPECT_FLOAT_EQ(lastItemGlyph.material.diffuse.g, 1.0f);

    // Down moves the cursor on the next frame that reads it.
    Tap(DIK_DOWN);
    EXPECT_EQ(g_mainMenuCursor->index, MAIN_MENU_OPTIONS);
}

TEST_F(MenuFrame, FrameRateLineWhileCtrlIsHeldInMenusAndInPlay) {
    g_screenState = SCREEN_MAIN_MENU;
    EXPECT_TRUE(Frame(GfxTraceKind::Text).empty());
    // Both the left and the right Ctrl key must show the line.
    for (uint8_t ctrl : {DIK_LCONTROL, DIK_RCONTROL}) {
        Hold(ctrl);
        Frames(1);
        const std::vector<GfxTraceEntry> texts = Frame(GfxTraceKind::Text);
        // Releasing Ctrl and running a frame lets the next key start with no Ctrl held.
        Release(ctrl);
        Frames(1);
        ASSERT_EQ(texts.size(), 1u);
        // The line is placed 190 pixels left of the right edge and 20 above the bottom of the 640
        // x 480 screen.
        EXPECT_EQ(texts[0].x, 640 - 190);
        EXPECT_EQ(texts[0].y, 480 - 20);
        EXPECT_EQ(texts[0].colour, 0x0000FFFFu);
        // Only the length is checked because the rate varies. The rate is padded to seven
        // characters with two decimals, so it keeps the same width.
        EXPECT_EQ(texts[0].text.size(), std::string("   0.00 fps (640x480x32)").size()) << texts[0].text;
        EXPECT_NE(texts[0].text.find(" fps (640x480x32)"), std::string::npos) << texts[0].text;
    }
    // The same line must also appear once play has begun.
    StartWorld(sk_test::kEmptyInstantWorld, SCREEN_INSTANT_FLYIN);
    Hold(DIK_RCONTROL);
    Frames(1);
    EXPECT_EQ(Frame(GfxTraceKind::Text).size(), 1u);
}

TEST_F(MenuFrame, AScreenWithoutAPageShowsOnlyTheClearedScreenAndTheNotices) {
    g_screenState = 50;  // no page has this value
    g_menuMode = 1;
    g_playerRoster.activeBalls = 3;
    // With no page, a frame issues one clear and no draws, so each later draw count is the notice
    // alone.
    EXPECT_TRUE(Frame(GfxTraceKind::Draw).empty());
    EXPECT_EQ(Frame(GfxTraceKind::Clear).size(), 1u);

    // A slider notice: its name and the meter.
    strcpy(g_messageSettingName, "Misc Volume");
    g_sliderMessageTimer = 20.0f;
    g_sliderMessageLevel = 0.5f;
    std::vector<GfxTraceEntry> draws = Frame(GfxTraceKind::Draw);
    // The setting's name draws one glyph per visible character, then come the meter frame and the
    // bar, in that order.
    ASSERT_EQ(static_cast<int>(draws.size()), VisibleChars("Misc Volume") + 2);
    EXPECT_EQ(draws[draws.size() - 2].vertices, g_meterFrameVertices);
    EXPECT_EQ(draws.back().vertices, g_meterBarVertices);
    EXPECT_FLOAT_EQ(draws.back().world._41, -4.5f);
    EXPECT_FLOAT_EQ(draws.back().world._42, -9.0f);

    // A toggle notice: "<name>: OFF" in red.
    g_sliderMessageTimer = -1.0f;
    g_toggleMessageTimer = 20.0f;
    g_toggleMessageOn = 0;
    strcpy(g_messageSettingName, "Mouse");
    draws = Frame(GfxTraceKind::Draw);
    // "Mouse: OFF" has 8 visible characters. The red diffuse checked next marks the off state, and
    // green marks on.
    ASSERT_EQ(static_cast<int>(draws.size()), VisibleChars("Mouse: OFF"));
    EXPECT_FLOAT_EQ(draws[0].material.diffuse.r, 1.0f);
    EXPECT_FLOAT_EQ(draws[0].material.diffuse.g, 0.0f);
    g_toggleMessageOn = 1;
    draws = Frame(GfxTraceKind::Draw);
    ASSERT_EQ(static_cast<int>(draws.size()), VisibleChars("Mouse: ON"));
    EXPECT_FLOAT_EQ(draws[0].material.diffuse.g, 1.0f);
}

TEST_F(MenuFrame, OverlayFrameDrawsThePagesThatStandOverAWorld) {
    sk_test::EmptyWorlds empty;
    StartWorld(WORLD_MISSION1, SCREEN_CAMPAIGN_FLYIN);
    struct Case {
        int screen;
        bool page;
    };
    // Each case gives a screen and whether that screen draws anything over the loaded mission in a
    // single frame. The fly-in, skill and arcade screens draw nothing here.
    const Case cases[] = {
        {SCREEN_CAMPAIGN_FLYIN, false}, {SCREEN_HELP_OPTIONS, true},  {SCREEN_HELP_ASSIGNMENTS, true},
        {SCREEN_TUTORIAL_FIRST_ARCADE, true}, {SCREEN_TUTORIAL_FIRST_INSTANT, true},
        {SCREEN_MODE_CHOICE, true},     {SCREEN_SAVE_PROMPT, true},   {SCREEN_GAME_OVER, true},
        {SCREEN_SKILL, false},          {SCREEN_ARCADE, false},
    };
    for (const Case& c : cases) {
        g_screenState = c.screen;
        g_menuMode = 0;
        g_introRunning = 1;  // keeps Escape and R out of it
        EXPECT_EQ(Frame(GfxTraceKind::Draw).empty(), !c.page) << c.screen;
        // Every page has to keep the world loaded, so stepping through the screens never unloads
        // it.
        ASSERT_EQ(g_worldLoaded, 1);
    }
}
}  // namespace
