// The Game Over and pause pages, and the pages no route opens: the under-construction notice, the
// mode choice and the three "tutorial first" warnings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/menu_cursor.h"
#include "frontend/overlay_pages.h"
#include "frontend/pages.h"
#include "frontend/unrouted_pages.h"
#include "meshes/craft_meshes.h"
#include "page_frame_fixture.h"
#include "platform/input.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "worlds/world.h"

using sk_test::DrawnGlyphs;
using sk_test::IsGlyphDraw;

namespace {

// Adds helpers that trace one frame and drive a page's cursor to a choice.
class OverlayPages : public sk_test::PageTest {
protected:
    // The glyph draws, and whether a background quad was drawn, in one frame.
    std::vector<GfxTraceEntry> Glyphs(bool* quad = nullptr, int* clears = nullptr) {
        // Tracing is on only for this frame, so earlier frames add nothing to the entries read.
        Gfx_TraceEnable(true);
        Frames(1);
        std::vector<GfxTraceEntry> glyphs;
        bool q = false;
        int c = 0;
        for (const GfxTraceEntry& e : Gfx_Trace()) {
            if (IsGlyphDraw(e)) glyphs.push_back(e);
            // Unlike the help fixture, a page quad counts wherever it falls in the frame.
            q |= e.kind == GfxTraceKind::Draw && e.vertices == g_pageQuadVertices;
            // Each clear entry adds one, so a page that clears again over the world shows up as a
            // count above 1.
            c += e.kind == GfxTraceKind::Clear;
        }
        Gfx_TraceEnable(false);
        // Both outputs are optional; a null pointer skips that result.
        if (quad) *quad = q;
        if (clears) *clears = c;
        return glyphs;
    }
    // The frame step starts a requested world in the frame after the request.
    void EnterOn(int screen, int choice, MenuCursor*& cursor) {
        g_screenState = screen;
        // Menu mode is forced on, so the page takes its menu input whatever state came before.
        g_menuMode = 1;
        // One frame first, so the page creates its cursor before it is moved.
        Frames(1);
        ASSERT_NE(cursor, nullptr);
        PutCursor(cursor, choice);
        Tap(DIK_RETURN);
    }
};

// The first glyph's and the last glyph's x of each of two lines drawn one after the other.
struct Span {
    float first, last, y;
};
// Slices the glyphs line by line by each line's drawn glyph count, in the order given. The glyphs
// must hold at least the sum of those counts.
std::vector<Span> Spans(const std::vector<GfxTraceEntry>& glyphs, const std::vector<std::string>& lines) {
    std::vector<Span> out;
    size_t at = 0;
    for (const std::string& l : lines) {
        const size_t n = static_cast<size_t>(DrawnGlyphs(l));
        out.push_back({glyphs[at].world._41, glyphs[at + n - 1].world._41, glyphs[at].world._42});
        at += n;
    }
    return out;
}

TEST_F(OverlayPages, GameOverShowsItsTwoCentredLinesOnBlackWhenTheBallsAreGone) {
    g_screenState = SCREEN_MAIN_MENU;
    // With no balls left, a single frame on the main menu must switch to the Game Over page in
    // menu mode.
    g_playerRoster.activeBalls = 0;
    Frames(1);
    ASSERT_EQ(g_screenState, SCREEN_GAME_OVER);
    ASSERT_EQ(g_menuMode, 1);
    bool quad = true;
    int clears = 0;
    const auto glyphs = Glyphs(&quad, &clears);
    EXPECT_FALSE(quad);
    EXPECT_EQ(clears, 1) << "only the menu frame's";
    ASSERT_EQ(glyphs.size(), static_cast<size_t>(DrawnGlyphs("Game Over") + DrawnGlyphs("Main Menu: Esc")));
    const auto spans = Spans(glyphs, {"Game Over", "Main Menu: Esc"});
    EXPECT_FLOAT_EQ(spans[0].y, 3.0f);
    EXPECT_FLOAT_EQ(spans[1].y, 0.0f);
    // Both lines are centred on x 0, each midpoint within 0.4.
    for (const Span& s : spans) EXPECT_NEAR((s.first + s.last) / 2, 0.0f, 0.4f) << "centred";
    EXPECT_FLOAT_EQ(glyphs.front().material.diffuse.r, 1.0f) << "red";
    EXPECT_FLOAT_EQ(glyphs.back().material.diffuse.g, 1.0f) << "green";
    EXPECT_FLOAT_EQ(glyphs.back().material.diffuse.r, 0.0f);
    // Puts the balls back to 3, so the roster is not left empty after this test.
    g_playerRoster.activeBalls = 3;
}

TEST_F(OverlayPages, PauseStandsOverThePausedWorldLeftAlignedAboveAndBelowTheMiddle) {
    sk_test::WriteWorldTextures();
    StartWorld(WORLD_ARENA, SCREEN_INSTANT_FLYIN);
    // Escape in a running world opens the pause page, and menu mode stays off.
    Tap(DIK_ESCAPE);
    ASSERT_EQ(g_screenState, SCREEN_PAUSE);
    ASSERT_EQ(g_menuMode, 0);
    bool quad = true;
    int clears = 0;
    const auto glyphs = Glyphs(&quad, &clears);
    EXPECT_FALSE(quad);
    EXPECT_EQ(clears, 1) << "only the world frame's: the page draws over the world's picture";
    ASSERT_EQ(glyphs.size(), static_cast<size_t>(DrawnGlyphs("Main Menu: Esc") + DrawnGlyphs("Resume: r")));
    const auto spans = Spans(glyphs, {"Main Menu: Esc", "Resume: r"});
    EXPECT_FLOAT_EQ(spans[0].y, 1.0f);
    EXPECT_FLOAT_EQ(spans[1].y, -1.0f);
    for (const Span& s : spans) {
        // Each line's first glyph lies between -2 and -1.6.
        EXPECT_GT(s.first, -2.0f);
        EXPECT_LT(s.first, -2.0f + 0.4f) << "left-aligned at x -2";
    }
    EXPECT_FLOAT_EQ(glyphs[0].material.diffuse.r, 1.0f);
}

TEST_F(OverlayPages, UnderConstructionShowsItsLineOverItsBackgroundAndTakesNoKey) {
    g_screenState = SCREEN_UNDER_CONSTRUCTION;
    bool quad = false;
    const auto glyphs = Glyphs(&quad);
    EXPECT_TRUE(quad);
    ASSERT_EQ(glyphs.size(), static_cast<size_t>(DrawnGlyphs("This Page Under Construction")));
    const auto spans = Spans(glyphs, {"This Page Under Construction"});
    EXPECT_NEAR((spans[0].first + spans[0].last) / 2, 0.0f, 0.5f);
    // Enter, Down, Up and R leave the page unchanged; only Escape leaves it.
    for (uint8_t key : {DIK_RETURN, DIK_DOWN, DIK_UP, DIK_R}) {
        Tap(key);
        ASSERT_EQ(g_screenState, SCREEN_UNDER_CONSTRUCTION) << int(key);
    }
    Tap(DIK_ESCAPE);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
}

TEST_F(OverlayPages, ModeChoiceLeadsToTheSelectionsOrBack) {
    g_screenState = SCREEN_MODE_CHOICE;
    bool quad = true;
    const auto glyphs = Glyphs(&quad);
    EXPECT_FALSE(quad) << "on black in menu mode";
    ASSERT_EQ(glyphs.size(), static_cast<size_t>(DrawnGlyphs("Campaign") + DrawnGlyphs("Instant Action") +
                                                  DrawnGlyphs("Return to Main Menu")));
    struct Case {
        int choice;
        int screen;
    };
    // The choices run 1, 0, 2, so each case starts from a cursor the previous case moved.
    for (const Case& c : {Case{1, SCREEN_INSTANT_SELECT}, Case{0, SCREEN_CAMPAIGN_SELECT}, Case{2, SCREEN_MAIN_MENU}}) {
        EnterOn(SCREEN_MODE_CHOICE, c.choice, g_modeChoiceCursor);
        // Choice 0 may already have gone on to the campaign fly-in; that screen counts as reaching
        // the campaign selection.
        EXPECT_EQ(g_screenState == SCREEN_CAMPAIGN_FLYIN ? SCREEN_CAMPAIGN_SELECT : g_screenState, c.screen)
            << c.choice;
        EXPECT_EQ(g_modeChoiceCursor->index, c.choice) << "the cursor keeps its choice";
        // None of these choices requests a world.
        EXPECT_EQ(g_startWorldRequest, 0);
    }
    // Enter also while the cursor glides: Down and Enter in one frame act on the new choice.
    g_screenState = SCREEN_MODE_CHOICE;
    PutCursor(g_modeChoiceCursor, 0);
    Frames(1);
    Hold(DIK_DOWN);
    Hold(DIK_RETURN);
    // Two frames with both keys held.
    Frames(2);
    Release(DIK_DOWN);
    Release(DIK_RETURN);
    EXPECT_EQ(g_modeChoiceCursor->index, 1);
    EXPECT_EQ(g_screenState, SCREEN_INSTANT_SELECT);
}

TEST_F(OverlayPages, WarningPagesShowTheirLinesAndShareOneCursor) {
    for (int i = 0; i < 3; ++i) {
        const TutorialWarning& w = g_tutorialWarnings[i];
        // The three warning screens are taken as consecutive ids in arcade, campaign and instant
        // order, matching g_tutorialWarnings.
        g_screenState = SCREEN_TUTORIAL_FIRST_ARCADE + i;
        bool quad = true;
        const auto glyphs = Glyphs(&quad);
        EXPECT_FALSE(quad);
        // Draw order: the two shared opening lines, the page's own warning, the shared first
        // choice, then the page's second choice.
        const std::vector<std::string> lines = {g_tutorialWarningLines[0].text, g_tutorialWarningLines[1].text,
                                                w.warning.text, g_tutorialFirstChoice.text, w.choice.text};
        int total = 0;
        for (const std::string& l : lines) total += DrawnGlyphs(l);
        ASSERT_EQ(static_cast<int>(glyphs.size()), total) << w.screen;
        const auto spans = Spans(glyphs, lines);
        const float ys[5] = {6, 5, 4, 0.5f, -0.5f};
        for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(spans[static_cast<size_t>(k)].y, ys[k]) << lines[k];
        // The opening line starts left of -9.5 and the first choice left of -3: both are
        // left-aligned well off centre.
        EXPECT_LT(spans[0].first, -9.5f);
        EXPECT_LT(spans[3].first, -3.0f);
    }
    EXPECT_STREQ(g_tutorialWarnings[0].warning.text, "the arcade with out playing the tutorial first.");
    EXPECT_STREQ(g_tutorialWarnings[1].warning.text, "the campaign with out playing the tutorial first.");
    EXPECT_STREQ(g_tutorialWarnings[2].warning.text, "instant action with out playing the tutorial first.");
    EXPECT_STREQ(g_tutorialWarnings[0].choice.text, "Play arcade");
    EXPECT_STREQ(g_tutorialWarnings[1].choice.text, "Play campaign");
    EXPECT_STREQ(g_tutorialWarnings[2].choice.text, "Play instant action");
    EXPECT_STREQ(g_tutorialWarningLines[0].text, "Since Solvane Kathor is very different from");
    EXPECT_STREQ(g_tutorialWarningLines[1].text, "most games, it will be very difficult for you to play");

    // Down moves to the second choice once; further presses change nothing; Up comes back. The
    // cursor is the same on all three pages.
    g_screenState = SCREEN_TUTORIAL_FIRST_CAMPAIGN;
    Frames(1);
    MenuCursor* const cursor = g_tutorialFirstCursor;
    ASSERT_NE(cursor, nullptr);
    Tap(DIK_DOWN);
    // Six frames let the cursor's glide settle before its index is read.
    Frames(6);
    EXPECT_EQ(cursor->index, 1);
    for (int i = 0; i < 3; ++i) Tap(DIK_DOWN);
    Frames(6);
    EXPECT_EQ(cursor->index, 1);
    // At the last stop further Down presses leave the glide just under 1, at 0.9999.
    EXPECT_FLOAT_EQ(cursor->glide, 1.0f - 0.0001f);
    g_screenState = SCREEN_TUTORIAL_FIRST_ARCADE;
    Frames(1);
    // Switching to another warning page keeps the same cursor object and its choice.
    EXPECT_EQ(g_tutorialFirstCursor, cursor);
    EXPECT_EQ(cursor->index, 1);
    Tap(DIK_UP);
    Frames(6);
    EXPECT_EQ(cursor->index, 0);
}

TEST_F(OverlayPages, WarningPagesLeadOnOrStartTheTutorial) {
    struct Case {
        int screen;
        int screenAfterSecondChoice;
    };
    for (const Case& c : {Case{SCREEN_TUTORIAL_FIRST_ARCADE, SCREEN_ARCADE},
                          Case{SCREEN_TUTORIAL_FIRST_CAMPAIGN, SCREEN_CAMPAIGN_SELECT},
                          Case{SCREEN_TUTORIAL_FIRST_INSTANT, SCREEN_INSTANT_SELECT}}) {
        // Choice 1 skips the tutorial and goes to the page's own next screen, still in the menus,
        // with no world requested.
        EnterOn(c.screen, 1, g_tutorialFirstCursor);
        EXPECT_EQ(g_screenState, c.screenAfterSecondChoice) << c.screen;
        EXPECT_EQ(g_menuMode, 1);
        EXPECT_EQ(g_startWorldRequest, 0);
    }
    // "Play tutorial first" on screen 71: the tutorial world with the craft at (0, 0, -300),
    // running under screen 0.
    sk_test::WriteWorldTextures();
    EnterOn(SCREEN_TUTORIAL_FIRST_CAMPAIGN, 0, g_tutorialFirstCursor);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
    EXPECT_EQ(g_menuMode, 0) << "the frame step has left the menus for the world";
    EXPECT_EQ(g_worldId, WORLD_TUTORIAL);
    EXPECT_DOUBLE_EQ(g_craftStartPos[0], 0.0);
    EXPECT_DOUBLE_EQ(g_craftStartPos[1], 0.0);
    EXPECT_DOUBLE_EQ(g_craftStartPos[2], -300.0);
    // The world counts as loaded one frame later.
    Frames(1);
    EXPECT_EQ(g_worldLoaded, 1);
}

}  // namespace
