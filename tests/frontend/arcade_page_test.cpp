// The arcade page: its lines, the high-score table and its running colours, and Enter on the two
// games and on "Main Menu".
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "drawn_text.h"
#include "frontend/arcade_page.h"
#include "frontend/menu_cursor.h"
#include "meshes/craft_meshes.h"
#include "objects/color.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "playerdata/highscores.h"
#include "shell/frame.h"
#include "shell_harness.h"
#include "worlds/world.h"

using sk_test::DrawnLine;
using sk_test::FindLine;

namespace {

class ArcadePage : public sk_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) {
            std::memcpy(g_highScoreTable.initials[i], "___", 4);
            g_highScoreTable.scores[i] = 0;
        }
        g_screenState = SCREEN_ARCADE;
        Frames(1);
        ASSERT_NE(g_arcadeCursor, nullptr);
        CursorTo(0);
    }
    void TearDown() override {
        ShellTest::TearDown();
        // The page's cursor lives for the run; the next test starts without one, as a run does.
        delete g_arcadeCursor;
        g_arcadeCursor = nullptr;
    }
    void CursorTo(int index) {
        g_arcadeCursor->index = index;
        g_arcadeCursor->glide = static_cast<float>(index);
    }
    std::vector<DrawnLine> Lines(bool* background = nullptr) {
        Gfx_TraceEnable(true);
        Frames(1);
        if (background) {
            *background = false;
            for (const GfxTraceEntry& e : Gfx_Trace())
                if (e.kind == GfxTraceKind::Draw && e.vertices == g_pageQuadVertices) *background = true;
        }
        std::vector<DrawnLine> lines = sk_test::DrawnLines(Gfx_Trace());
        Gfx_TraceEnable(false);
        return lines;
    }
    // The frame in which Enter acts, traced.
    std::vector<DrawnLine> EnterFrame() {
        Hold(DIK_RETURN);
        Frames(1);
        Release(DIK_RETURN);
        return Lines();
    }
};

// The hue in 0..6 whose colour is nearest to the drawn one.
float HueOf(const D3DCOLORVALUE& c) {
    float best = 0.0f, bestError = 1e9f;
    for (int i = 0; i < 60000; ++i) {
        const float h = i * 0.0001f;
        float rgb[3];
        Color_HueToRgb(h, rgb);
        const float e = std::fabs(rgb[0] - c.r) + std::fabs(rgb[1] - c.g) + std::fabs(rgb[2] - c.b);
        if (e < bestError) bestError = e, best = h;
    }
    return best;
}

float Wrap(float h) { return h - 6.0f * std::floor(h / 6.0f); }

TEST_F(ArcadePage, FreshTableLinesAndPlaces) {
    bool background = false;
    const std::vector<DrawnLine> lines = Lines(&background);
    EXPECT_TRUE(background);
    std::vector<std::string> expected = {"ArcadeMode", "Boxes", "BoxesandBumpers", "MainMenu", "HighScores"};
    for (int i = 0; i < 10; ++i) {
        expected.push_back("___");
        expected.push_back("0");
    }
    ASSERT_EQ(sk_test::LineTexts(lines), expected);
    EXPECT_FLOAT_EQ(lines[0].y, 8.0f);
    EXPECT_FLOAT_EQ(lines[0].diffuse.g, 1.0f);  // green title
    EXPECT_FLOAT_EQ(lines[2].y, 2.5f);
    EXPECT_FLOAT_EQ(lines[4].y, -1.25f);
    // Rows from y -2.25 down by 0.65: initials start at x -3, the score ends at x 3.
    for (int i = 0; i < 10; ++i) {
        const DrawnLine& initials = lines[5 + 2 * i];
        const DrawnLine& score = lines[6 + 2 * i];
        EXPECT_NEAR(initials.y, -2.25 - 0.65 * i, 1e-5);
        EXPECT_GT(initials.x, -3.0f);
        EXPECT_LT(initials.x, -2.5f);
        EXPECT_LT(score.x, 3.0f);
        EXPECT_GT(score.x, 2.5f);
    }
    // Stops one unit left of the choices' first glyphs.
    EXPECT_EQ(g_arcadeCursor->stopCount, 3);
    EXPECT_NEAR(g_arcadeCursor->stops[1][0], lines[2].x - 1.0, 1e-5);
    EXPECT_DOUBLE_EQ(g_arcadeCursor->stops[1][1], 2.5);
}

TEST_F(ArcadePage, EntriesAreShownAsTheyStand) {
    struct Entry {
        const char field[4];
        int score;
        const char* initials;
        const char* shown;
    } entries[] = {
        {{'A', 'B', 'C', 0}, 98765, "ABC", "98765"},
        {{'X', 'Y', 0, 0}, 4321, "XY", "4321"},
        {{'Q', 'R', 'S', 'T'}, 77, "QRS", "77"},  // no NUL in the field: three characters at most
        {{'_', '_', '_', 0}, 0, "___", "0"},
    };
    for (int i = 0; i < 4; ++i) {
        std::memcpy(g_highScoreTable.initials[i], entries[i].field, 4);
        g_highScoreTable.scores[i] = entries[i].score;
    }
    const std::vector<DrawnLine> lines = Lines();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[5 + 2 * i].text, entries[i].initials);
        EXPECT_EQ(lines[6 + 2 * i].text, entries[i].shown);
    }
}

TEST_F(ArcadePage, RowColoursRunRoundTheWheel) {
    const std::vector<DrawnLine> a = Lines();
    const float phase = HueOf(a[5].diffuse);
    for (int i = 0; i < 10; ++i) {
        float rgb[3];
        Color_HueToRgb(Wrap(phase + 0.5555556f * i), rgb);
        EXPECT_NEAR(a[5 + 2 * i].diffuse.r, rgb[0], 2e-3) << i;
        EXPECT_NEAR(a[5 + 2 * i].diffuse.g, rgb[1], 2e-3) << i;
        EXPECT_NEAR(a[5 + 2 * i].diffuse.b, rgb[2], 2e-3) << i;
        EXPECT_FLOAT_EQ(a[6 + 2 * i].diffuse.r, a[5 + 2 * i].diffuse.r);  // score as its initials
    }
    // One 50 ms frame later the phase has fallen by 0.05; 20 frames later by 1.0.
    const std::vector<DrawnLine> b = Lines();
    EXPECT_NEAR(HueOf(b[5].diffuse), Wrap(phase - 0.05f), 2e-3);
    Frames(19);
    EXPECT_NEAR(HueOf(Lines()[5].diffuse), Wrap(phase - 1.05f), 2e-3);
}

TEST_F(ArcadePage, EnterOnAGameRequestsTheArcadeWorld) {
    struct Case {
        int index;
        int variant;
    } cases[] = {{0, ARCADE_BOXES}, {1, ARCADE_BOXES_AND_BUMPERS}};
    for (const Case& k : cases) {
        CursorTo(k.index);
        g_worldId = 0;
        g_craftStartPos[0] = g_craftStartPos[1] = g_craftStartPos[2] = 7.0;
        const std::vector<DrawnLine> lines = EnterFrame();
        EXPECT_EQ(g_worldId, WORLD_ARCADE);
        EXPECT_EQ(g_arcadeVariant, k.variant);
        EXPECT_EQ(g_craftStartPos[0], 0.0);
        EXPECT_EQ(g_craftStartPos[1], 0.0);
        EXPECT_EQ(g_craftStartPos[2], -300.0);
        EXPECT_EQ(g_menuMode, 0);  // the shell leaves the menus in the same frame
        // "Loading..." in place of the score table.
        const DrawnLine* loading = FindLine(lines, "Loading...");
        ASSERT_NE(loading, nullptr);
        EXPECT_FLOAT_EQ(loading->y, -3.5f);
        EXPECT_EQ(FindLine(lines, "HighScores"), nullptr);
        EXPECT_EQ(FindLine(lines, "___"), nullptr);
        // The cursor keeps the game, for the page shown again after it.
        EXPECT_EQ(g_arcadeCursor->index, k.index);
        g_menuMode = 1;
        g_gameStartPending = 0;
        g_startWorldRequest = 0;
        Frames(1);
    }
}

TEST_F(ArcadePage, EnterWhileGlidingTakesTheChoiceTheCursorGoesTo) {
    Hold(DIK_DOWN);
    Frames(1);
    Release(DIK_DOWN);
    Hold(DIK_RETURN);
    Frames(1);
    Release(DIK_RETURN);
    ASSERT_NE(g_arcadeCursor->glideDirection, 0);
    Frames(1);
    EXPECT_EQ(g_worldId, WORLD_ARCADE);
    EXPECT_EQ(g_arcadeVariant, ARCADE_BOXES_AND_BUMPERS);
}

TEST_F(ArcadePage, MainMenuPutsTheCursorBackOnTheFirstGame) {
    CursorTo(2);
    EnterFrame();
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
    EXPECT_EQ(g_startWorldRequest, 0);
    g_screenState = SCREEN_ARCADE;
    Frames(1);
    EXPECT_EQ(g_arcadeCursor->index, 0);
    EXPECT_LT(g_arcadeCursor->glide, 0.001f);
}

}  // namespace
