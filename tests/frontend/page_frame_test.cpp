// The frame every page draws in: which pages clear and which draw a background, the first frame
// building lines and cursors, cursors kept between visits, the lost display, and the light.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "frontend/page_frame.h"
#include "frontend/pages.h"
#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "page_frame_fixture.h"
#include "platform/input.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/miptexture.h"
#include "shell/render.h"
#include "worlds/world.h"

using sk_test::DrawnGlyphs;
using sk_test::IsGlyphDraw;

namespace {

// The light's expected positions use angles of phase·π/30 for x and y and phase·π/45 for z.
constexpr double kPi = 3.14159265358979323846;

class PageFrame : public sk_test::PageTest {};

TEST_F(PageFrame, ClearAndBackgroundByKindOfPage) {
    struct Case {
        int screen;
        bool overWorld;
        int clears;                    // in the whole frame
        // The check reads the texture held in the slot when the case runs, not when the table is
        // built.
        MipTexture* const* background;  // the quad's texture slot, or null for no quad
    };
    const Case cases[] = {
        {SCREEN_HELP_OPTIONS, false, 1, &g_texMenuClouds},
        {SCREEN_HELP_ASSIGNMENTS, false, 1, &g_texMenuClouds},
        {SCREEN_UNDER_CONSTRUCTION, false, 2, &g_texMenuBackground},  // clears again itself
        {SCREEN_GAME_OVER, false, 1, nullptr},
        {SCREEN_PAUSE, false, 1, nullptr},
        {SCREEN_MODE_CHOICE, false, 1, nullptr},
        {SCREEN_TUTORIAL_FIRST_ARCADE, false, 1, nullptr},
        {SCREEN_HELP_AUDIO, true, 1, nullptr},  // over a world: no background
        {SCREEN_PAUSE, true, 1, nullptr},
        {SCREEN_MODE_CHOICE, true, 1, nullptr},
    };
    sk_test::EmptyWorlds empty;
    bool inWorld = false;
    for (const Case& c : cases) {
        // The world is started only once, by the first over-world case, so every over-world case
        // must come after all menu-mode cases.
        if (c.overWorld && !inWorld) {
            StartWorld(WORLD_MISSION1, SCREEN_CAMPAIGN_FLYIN);
            g_introRunning = 1;  // keeps Escape and R out of it
            inWorld = true;
        }
        g_screenState = c.screen;
        // Mode 1 draws the page as a menu; mode 0 draws it over the running world.
        g_menuMode = c.overWorld ? 0 : 1;
        Frames(1);  // the page's first frame
        // Only the second frame is traced, so the lines and cursor built on the first frame are
        // already there to draw.
        Gfx_TraceEnable(true);
        Frames(1);
        const std::vector<GfxTraceEntry> trace = Gfx_Trace();
        Gfx_TraceEnable(false);
        // An unchanged screen shows that the traced frame drew this page and not a page it moved
        // on to.
        ASSERT_EQ(g_screenState, c.screen);
        int clears = 0, glyphs = 0;
        std::vector<const GfxTraceEntry*> draws;
        for (const GfxTraceEntry& e : trace) {
            clears += e.kind == GfxTraceKind::Clear;
            if (e.kind == GfxTraceKind::Draw) draws.push_back(&e);
            glyphs += IsGlyphDraw(e);
        }
        EXPECT_EQ(clears, c.clears) << c.screen;
        EXPECT_GT(glyphs, 0) << c.screen;
        ASSERT_FALSE(draws.empty());
        int quads = 0;
        for (const GfxTraceEntry* d : draws) quads += d->vertices == g_pageQuadVertices;
        EXPECT_EQ(quads, c.background ? 1 : 0) << c.screen;
        if (c.background) {
            // The background must be the first draw, behind every glyph.
            const GfxTraceEntry& q = *draws[0];
            ASSERT_EQ(q.vertices, g_pageQuadVertices) << "the background comes first";
            ASSERT_NE(*c.background, nullptr);
            EXPECT_EQ(q.texture, (*c.background)->texture) << c.screen;
            EXPECT_EQ(q.mipFilter, static_cast<uint32_t>(D3DTFP_LINEAR));
            // The quad sits at depth 1000, far behind the text, which stands at 20.
            EXPECT_FLOAT_EQ(q.world._43, 1000.0f);
            EXPECT_FLOAT_EQ(q.world._11, 1.0f);
            EXPECT_FLOAT_EQ(q.material.emissive.r, 1.0f);
            EXPECT_FLOAT_EQ(q.material.diffuse.g, 0.0f);
            EXPECT_EQ(std::memcmp(&q.view, &g_menuViewMatrix, sizeof(D3DMATRIX)), 0);
        }
        // Every text is drawn untextured in the menu view.
        for (const GfxTraceEntry* d : draws)
            if (IsGlyphDraw(*d)) {
                EXPECT_EQ(d->texture, nullptr) << c.screen;
                EXPECT_EQ(std::memcmp(&d->view, &g_menuViewMatrix, sizeof(D3DMATRIX)), 0) << c.screen;
            }
    }
}

TEST_F(PageFrame, FirstFrameBuildsLinesAndCursorLaterFramesDrawTheSameAndKeepTheCursor) {
    g_screenState = SCREEN_MODE_CHOICE;
    g_menuMode = 1;
    // The cursor does not exist until the page's first frame creates it.
    ASSERT_EQ(g_modeChoiceCursor, nullptr);
    const auto first = FrameTrace(GfxTraceKind::Draw);
    ASSERT_NE(g_modeChoiceCursor, nullptr);
    MenuCursor* const cursor = g_modeChoiceCursor;
    const int glyphs = DrawnGlyphs("Campaign") + DrawnGlyphs("Instant Action") + DrawnGlyphs("Return to Main Menu");
    // The glyphs are 8 + 13 + 16 = 37, and one more draw for the ball makes 38.
    ASSERT_EQ(static_cast<int>(first.size()), glyphs + 1) << "the lines and the cursor from the first frame";
    const auto second = FrameTrace(GfxTraceKind::Draw);
    ASSERT_EQ(second.size(), first.size());
    // Only the glyphs are compared. The ball's draw, which comes last, is left out.
    for (int i = 0; i < glyphs; ++i)
        EXPECT_EQ(std::memcmp(&first[i].world, &second[i].world, sizeof(D3DMATRIX)), 0) << "glyph " << i;

    // Down twice: the third choice. Away and back: still there, the same cursor.
    for (int i = 0; i < 2; ++i) Tap(DIK_DOWN);
    Frames(8);
    ASSERT_EQ(g_modeChoiceCursor->index, 2);
    g_screenState = SCREEN_MAIN_MENU;
    // While the main menu runs, the mode-choice cursor is kept and not freed.
    Frames(3);
    g_screenState = SCREEN_MODE_CHOICE;
    const auto back = FrameTrace(GfxTraceKind::Draw);
    EXPECT_EQ(g_modeChoiceCursor, cursor);
    EXPECT_EQ(g_modeChoiceCursor->index, 2);
    // The ball stands one unit left of the third line's first glyph.
    const GfxTraceEntry& firstGlyphOfThird = back[DrawnGlyphs("Campaign") + DrawnGlyphs("Instant Action")];
    EXPECT_NEAR(back.back().world._41, firstGlyphOfThird.world._41 - 1.0f, 1e-3);
    EXPECT_NEAR(back.back().world._42, -1.5f, 1e-3);
    EXPECT_NEAR(back.back().world._43, 20.0f, 1e-3);
}

TEST_F(PageFrame, ChangingLineShowsFromItsSecondFrame) {
    GfxDevice device;
    Text3D* line = nullptr;
    // Each call is traced. The lambda checks that the returned flag matches whether anything was
    // drawn, then returns the number of draws.
    const auto drawn = [&](const char* text) {
        bool shown = false;
        const auto draws = CallTrace(GfxTraceKind::Draw, [&] {
            shown = Page_ChangingLine(&device, line, text, -2.5, 3.5, 20.0, 0.3, 2.0f, TEXT_ALIGN_LEFT);
        });
        EXPECT_EQ(shown, !draws.empty());
        return draws.size();
    };
    // The first call makes the Text3D but draws nothing. The line only shows from the next call
    // on.
    EXPECT_EQ(drawn("Active Player:  Ann"), 0u);
    ASSERT_NE(line, nullptr);
    Text3D* const made = line;
    EXPECT_EQ(drawn("Active Player:  Bo"), static_cast<size_t>(DrawnGlyphs("Active Player:  Bo")));
    EXPECT_EQ(line, made) << "laid out again, not made again";
    // Spaces keep their slots in glyphs even though they are not drawn: "Active Player:  " is 16
    // characters, so 'B' sits at index 16.
    EXPECT_EQ(line->glyphs[16].character, 'B');
    // The caller owns the line Page_ChangingLine made, so the test deletes it.
    delete line;
}

TEST_F(PageFrame, FixedLineIsLaidOutOnceAndStopsStandLeftOfTheirLines) {
    std::optional<Text3D> slot;
    const PageLine a = {"Play tutorial first", -3.5, 0.5, 0.4, 0, TEXT_ALIGN_LEFT};
    const PageLine b = {"Something else", 4, 4, 0.3, 2, TEXT_ALIGN_LEFT};
    // The second call returns the same object untouched, so it still holds line a, not b.
    Text3D& t = Page_FixedLine(slot, a);
    EXPECT_EQ(&Page_FixedLine(slot, b), &t);
    EXPECT_EQ(t.glyphs[0].character, 'P');
    EXPECT_DOUBLE_EQ(t.glyphs[0].position[1], 0.5);
    // The depth is 20 even though the PageLine gives none.
    EXPECT_DOUBLE_EQ(t.glyphs[0].position[2], 20.0);

    PageStops stops;
    // Twelve appends are made, but the count stops at 10.
    for (int i = 0; i < 12; ++i) stops.Append(t);
    EXPECT_EQ(stops.count, 10) << "the cursor holds ten stops";
    EXPECT_DOUBLE_EQ(stops.stops[0][0], t.glyphs[0].position[0] - 1.0);
    EXPECT_DOUBLE_EQ(stops.stops[0][1], 0.5);
    EXPECT_DOUBLE_EQ(stops.stops[0][2], 20.0);
    // The first glyph's centre lies right of -3.5, so its stop lies right of -4.5.
    EXPECT_GT(stops.stops[0][0], -3.5 - 1.0) << "a left-aligned line's first glyph is centred right of its x";
    stops.Reset();
    EXPECT_EQ(stops.count, 0);
}

TEST_F(PageFrame, LostDisplayDrawsNothingAndTakesNoKey) {
    // Each page's cursor is made first, so that keys could move it.
    for (int screen : {SCREEN_MODE_CHOICE, SCREEN_TUTORIAL_FIRST_INSTANT}) {
        g_screenState = screen;
        Frames(1);
    }
    ASSERT_NE(g_modeChoiceCursor, nullptr);
    ASSERT_NE(g_tutorialFirstCursor, nullptr);
    struct Case {
        int (*page)();
        int screen;
    };
    const Case pages[] = {
        {Page_DrawHelpOptions, 1},           {Page_DrawHelpVideo, 2},
        {Page_DrawHelpAudio, 3},             {Page_DrawHelpControls, 4},
        {Page_DrawHelpAssignments, 5},       {Page_DrawUnderConstruction, 20},
        {Page_DrawGameOver, 98},             {Page_DrawPause, 99},
        {Page_RunModeChoice, 96},            {Page_RunTutorialFirstArcade, 70},
        {Page_RunTutorialFirstCampaign, 71}, {Page_RunTutorialFirstInstant, 72},
    };
    DisplayFramework* const framework = g_framework;
    // Down is held and Enter is pressed for every page call. Both cursors staying at 0 shows that
    // no key was taken.
    g_keyState[DIK_DOWN] = 0x80;
    g_enterKey.pressed = 1;
    for (const Case& c : pages) {
        g_screenState = c.screen;
        // A null framework stands for the lost display. It is restored right after the call,
        // before the checks.
        g_framework = nullptr;
        Gfx_TraceEnable(true);
        const int result = c.page();
        const size_t traced = Gfx_Trace().size();
        Gfx_TraceEnable(false);
        g_framework = framework;
        EXPECT_EQ(result, 0) << c.screen;
        EXPECT_EQ(traced, 0u) << c.screen;
        EXPECT_EQ(g_screenState, c.screen) << c.screen;
        // A page that acted on Enter could have asked to start a world, so the check is that none
        // did.
        EXPECT_EQ(g_startWorldRequest, 0) << c.screen;
        EXPECT_EQ(g_modeChoiceCursor->index, 0);
        EXPECT_EQ(g_tutorialFirstCursor->index, 0);
    }
    // With the display back the same keys act.
    g_screenState = SCREEN_MODE_CHOICE;
    // With the display back, Down moves the cursor to 1 ("Instant Action") and Enter picks it,
    // which opens the instant-action selection.
    EXPECT_EQ(Page_RunModeChoice(), 1);
    EXPECT_EQ(g_modeChoiceCursor->index, 1);
    EXPECT_EQ(g_screenState, SCREEN_INSTANT_SELECT);
    g_keyState[DIK_DOWN] = 0;
    g_enterKey.pressed = 0;
}

TEST_F(PageFrame, LightCirclesTheViewAndReturnsAfter180FrameUnits) {
    struct Case {
        float phase;
        float x, y, z;
    };
    // x = 500·cos(phase·π/30), y = 500·sin(phase·π/30), z = 150·sin(phase·π/45) − 200. At 67.5
    // this gives 353.55, 353.55 and −350. Both periods, 60 and 90, divide 180.
    const Case cases[] = {
        {0, 500, 0, -200},
        {15, 0, 500, static_cast<float>(150 * std::sin(kPi / 3) - 200)},
        {30, -500, 0, static_cast<float>(150 * std::sin(2 * kPi / 3) - 200)},
        {45, 0, -500, -200},
        {67.5f, 353.5534f, 353.5534f, -350},  // the deepest point of its swing
        {180, 500, 0, -200},
    };
    for (const Case& c : cases) {
        float p[3];
        Page_LightPosition(c.phase, p);
        EXPECT_NEAR(p[0], c.x, 1e-3) << c.phase;
        EXPECT_NEAR(p[1], c.y, 1e-3) << c.phase;
        EXPECT_NEAR(p[2], c.z, 1e-3) << c.phase;
    }

    // On a page: the phase moves by the frame time and wraps past 180.
    float phase = 179.5f;
    g_frameFactor = 1.0f;
    Page_Light(&phase);
    EXPECT_FLOAT_EQ(phase, 0.5f);
    EXPECT_NEAR(g_lightDesc.dvPosition.x, 500 * std::cos(0.5 * kPi / 30), 1e-3);

    g_screenState = SCREEN_HELP_VIDEO;
    // The position is taken from the light state recorded on the frame's last draw.
    const auto light = [&] { return FrameTrace(GfxTraceKind::Draw).back().light.dvPosition; };
    const D3DVECTOR start = light();
    const D3DVECTOR next = light();
    EXPECT_GT(std::fabs(next.x - start.x) + std::fabs(next.y - start.y), 1.0f) << "it moves every frame";
    // The start frame, the next frame, these 178 frames and the back frame advance the phase by
    // 180 in total, which brings the light back to where it started.
    Frames(178);
    const D3DVECTOR back = light();
    EXPECT_NEAR(back.x, start.x, 0.05);
    EXPECT_NEAR(back.y, start.y, 0.05);
    EXPECT_NEAR(back.z, start.z, 0.05);
}

}  // namespace
