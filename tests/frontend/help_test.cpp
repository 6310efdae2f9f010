// The help pages: every line as the players read it, where and how it is drawn, and the function
// keys that open and close the pages in the menus and over a world.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frontend/help_pages.h"
#include "frontend/menu_resources.h"
#include "frontend/pages.h"
#include "meshes/craft_meshes.h"
#include "page_frame_fixture.h"
#include "platform/input.h"
#include "shell/frame.h"
#include "shell/miptexture.h"
#include "worlds/world.h"

using sk_test::DrawnGlyphs;
using sk_test::IsGlyphDraw;

namespace {

// Shorthand for the three text alignments, so each row of the expected table stays on one line.
constexpr int L = TEXT_ALIGN_LEFT, C = TEXT_ALIGN_CENTRE, R = TEXT_ALIGN_RIGHT;

// One help page as the tests expect it: the screen id that opens it, and its lines in the order
// they are drawn.
struct Expected {
    int screen;
    std::vector<PageLine> lines;
};

// Built once, on the first call, and shared by every test. Later tests reach entries by index: [1]
// is the video page and [2] is the audio page, so reordering the entries breaks those tests. In
// each row the hue is 4, 2 or 0, which the drawing test reads as blue, green or red.
const std::vector<Expected>& ExpectedPages() {
    static const std::vector<Expected> pages = {
        {SCREEN_HELP_OPTIONS,
         {{"Options", 0, 4, 0.5, 4, C},
          {"Video:", -6, 2, 0.4, 2, L},
          {"F2", 6, 2, 0.4, 2, R},
          {"Audio:", -6, 1, 0.4, 2, L},
          {"F3", 6, 1, 0.4, 2, R},
          {"Controls:", -6, 0, 0.4, 2, L},
          {"F4", 6, 0, 0.4, 2, R},
          {"Control Assignments:", -6, -1, 0.4, 2, L},
          {"F5", 6, -1, 0.4, 2, R},
          {"Exit this page:", -6, -3, 0.3, 0, L},
          {"Esc", 6, -3, 0.3, 0, R}}},
        {SCREEN_HELP_VIDEO,
         {{"Video Options", 0, 4, 0.5, 4, C},
          {"Brightness:", -7, 2, 0.4, 2, L},
          {"+, -", 7, 2, 0.4, 2, R},
          {"Toggle the nebula:", -7, 1, 0.4, 2, L},
          {"n", 7, 1, 0.4, 2, R},
          {"Exit this page:", -7, -1.5, 0.4, 2, L},
          {"Esc", 7, -1.5, 0.4, 2, R},
          {"These options can be adjusted before or", 0, -3.5, 0.3, 0, C},
          {"during game play, with or without the menu.", 0, -4, 0.3, 0, C}}},
        {SCREEN_HELP_AUDIO,
         {{"Audio Options", 0, 4, 0.5, 4, C},
          {"Music Volume:", -10, 2, 0.4, 2, L},
          {"Home, End", 10, 2, 0.4, 2, R},
          {"Gun Shot Volume:", -10, 1, 0.4, 2, L},
          {"Insert, Delete", 10, 1, 0.4, 2, R},
          {"Misc Volume:", -10, 0, 0.4, 2, L},
          {"Page Up, Page Down", 10, 0, 0.4, 2, R},
          {"Exit this page:", -10, -1.5, 0.4, 2, L},
          {"Esc", 10, -1.5, 0.4, 2, R},
          {"These options can be adjusted before or", 0, -3.5, 0.3, 0, C},
          {"during game play, with or without the menu.", 0, -4, 0.3, 0, C}}},
        {SCREEN_HELP_CONTROLS,
         {{"Control Options", 0, 6, 0.5, 4, C},
          {"Enable Joystick:", -10, 4.5, 0.3, 2, L},
          {"j", 10, 4.5, 0.3, 2, R},
          {"Joystick Sensitivity:", -10, 3.75, 0.3, 2, L},
          {"9, 0", 10, 3.75, 0.3, 2, R},
          {"Enable Mouse:", -10, 3, 0.3, 2, L},
          {"m", 10, 3, 0.3, 2, R},
          {"Mouse Sensitivity:", -10, 2.25, 0.3, 2, L},
          {"[, ]", 10, 2.25, 0.3, 2, R},
          {"Invert horizontal axis:", -10, 1.125, 0.3, 2, L},
          {"h", 10, 1.125, 0.3, 2, R},
          {"Invert vertical axis:", -10, 0.375, 0.3, 2, L},
          {"v", 10, 0.375, 0.3, 2, R},
          {"Invert roll axis:", -10, -0.375, 0.3, 2, L},
          {"r", 10, -0.375, 0.3, 2, R},
          {"Skid Control:", -10, -1.875, 0.3, 2, L},
          {"1, 2", 10, -1.875, 0.3, 2, R},
          {"Mouse Rate Mode", -10, -3, 0.3, 2, L},
          {"on until released:", -9, -3.75, 0.3, 2, L},
          {"Shift", 10, -3.75, 0.3, 2, R},
          {"permanently on:", -9, -4.5, 0.3, 2, L},
          {"Caps Lock", 10, -4.5, 0.3, 2, R},
          {"Exit this page:", -10, -6, 0.3, 2, L},
          {"Esc", 10, -6, 0.3, 2, R},
          {"These options can be adjusted before or", 0, -7.5, 0.3, 0, C},
          {"during game play, with or without the menu.", 0, -7.875, 0.3, 0, C}}},
        {SCREEN_HELP_ASSIGNMENTS,
         {{"Control Assignments", 0, 5, 0.5, 4, C},
          {"These assignments can not be changed in this version.", 0, 4, 0.3, 0, C},
          {"Exit game:", -9, 2, 0.4, 2, L},
          {"esc", 9, 2, 0.4, 2, R},
          {"Aim:", -9, 1, 0.4, 2, L},
          {"joystick or mouse", 9, 1, 0.4, 2, R},
          {"Low kathor fire:", -9, 0, 0.4, 2, L},
          {"mouse 1, joystick 1, or x", 9, 0, 0.4, 2, R},
          {"High kathor fire:", -9, -1, 0.4, 2, L},
          {"mouse 2, joystick 2, or z", 9, -1, 0.4, 2, R},
          {"Move forward:", -9, -2, 0.4, 2, L},
          {"fire", 9, -2, 0.4, 2, R},
          {"Flip right side up:", -9, -3, 0.4, 2, L},
          {"u or button 3", 9, -3, 0.4, 2, R},
          {"Roll:", -9, -4, 0.4, 2, L},
          {"joystick twist", 9, -4, 0.4, 2, R},
          {"Exit this page:", -9, -5.5, 0.4, 2, L},
          {"esc", 9, -5.5, 0.4, 2, R},
          {"These options can be viewed before or", 0, -7, 0.3, 0, C},
          {"during game play, with or without the menu.", 0, -7.5, 0.3, 0, C}}},
    };
    // The same vector comes back on every call, so the tests can hold references into it across a
    // whole loop.
    return pages;
}

// Adds to the shared page fixture a helper that sets a screen directly, runs one frame and
// separates out its glyph draws.
class HelpPages : public sk_test::PageTest {
protected:
    // The glyph draws of the page's frame after its first.
    std::vector<GfxTraceEntry> PageGlyphs(int screen, bool* quad) {
        // The screen is set directly, not reached through keys, so any page can be drawn on its
        // own.
        g_screenState = screen;
        Frames(1);
        const auto draws = FrameTrace(GfxTraceKind::Draw);
        *quad = !draws.empty() && draws[0].vertices == g_pageQuadVertices;
        std::vector<GfxTraceEntry> glyphs;
        // Only glyph draws are kept, in trace order, so the caller can slice them line by line
        // using glyph counts.
        for (const GfxTraceEntry& e : draws)
            if (IsGlyphDraw(e)) glyphs.push_back(e);
        return glyphs;
    }
};

TEST_F(HelpPages, EveryLineAsWritten) {
    // Screen ids 0 and 6 have no help page, and a screen without one gives back null rather than
    // some other page.
    EXPECT_EQ(Help_Page(0), nullptr);
    EXPECT_EQ(Help_Page(6), nullptr);
    for (const Expected& page : ExpectedPages()) {
        const HelpPage* p = Help_Page(page.screen);
        ASSERT_NE(p, nullptr);
        // The line count must match exactly, so adding or dropping a line on a page means changing
        // this table too.
        ASSERT_EQ(p->count, static_cast<int>(page.lines.size())) << page.screen;
        for (int i = 0; i < p->count; ++i) {
            const PageLine& got = p->lines[i];
            const PageLine& want = page.lines[static_cast<size_t>(i)];
            // Compares the characters, not the pointers, so the page may keep its text anywhere.
            EXPECT_STREQ(got.text, want.text) << page.screen << " line " << i;
            // The numbers are compared exactly, not within a tolerance, so a table value must be
            // written just as the page data writes it.
            EXPECT_EQ(got.x, want.x) << want.text;
            EXPECT_EQ(got.y, want.y) << want.text;
            EXPECT_EQ(got.size, want.size) << want.text;
            EXPECT_EQ(got.hue, want.hue) << want.text;
            EXPECT_EQ(got.alignment, want.alignment) << want.text;
        }
    }
}

// For every page, checks that the glyphs come out line by line in table order, at each line's
// height, depth and colour, and next to its anchor as its alignment requires.
TEST_F(HelpPages, LinesAreDrawnInOrderWhereAndHowTheySay) {
    for (const Expected& page : ExpectedPages()) {
        bool quad = false;
        const auto glyphs = PageGlyphs(page.screen, &quad);
        // In the menus the clouds quad must be the frame's first draw.
        EXPECT_TRUE(quad) << "the clouds behind the page in the menus";
        int total = 0;
        for (const PageLine& line : page.lines) total += DrawnGlyphs(line.text);
        // The frame's glyph count must equal the sum of every line's drawn glyphs. Without this
        // the per-line slicing below could run past the end or drift onto another line's glyphs.
        ASSERT_EQ(static_cast<int>(glyphs.size()), total) << page.screen;
        size_t at = 0;
        for (const PageLine& line : page.lines) {
            const int n = DrawnGlyphs(line.text);
            // Each line takes the next n glyphs: its first and last glyph bound where the line was
            // placed.
            const GfxTraceEntry& first = glyphs[at];
            const GfxTraceEntry& last = glyphs[at + static_cast<size_t>(n) - 1];
            at += static_cast<size_t>(n);
            // _41, _42 and _43 are the translation row of the glyph's world matrix. A line's y
            // becomes the glyph height, and every help glyph stands at depth 20.
            EXPECT_FLOAT_EQ(first.world._42, static_cast<float>(line.y)) << line.text;
            EXPECT_FLOAT_EQ(first.world._43, 20.0f) << line.text;
            // Hues 4 blue, 2 green, 0 red.
            const float rgb[3] = {first.material.diffuse.r, first.material.diffuse.g, first.material.diffuse.b};
            // Hue 4 picks the blue channel (index 2), hue 2 picks green (index 1), and any other
            // hue picks red. The chosen channel must be exactly 1 and the other two exactly 0.
            const int channel = line.hue == 4 ? 2 : line.hue == 2 ? 1 : 0;
            for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(rgb[k], k == channel ? 1.0f : 0.0f) << line.text;
            // For example, size 0.4 gives a reach of 0.48 and size 0.3 gives 0.36.
            const double reach = 1.2 * line.size;  // about one glyph
            // Left-aligned text starts just right of its x. "Video:" at x -6 and size 0.4 needs
            // its first glyph strictly between -6 and -5.52.
            if (line.alignment == L) {
                EXPECT_GT(first.world._41, line.x) << line.text;
                EXPECT_LT(first.world._41, line.x + reach) << line.text;
            } else if (line.alignment == R) {
                EXPECT_LT(last.world._41, line.x) << line.text;
                EXPECT_GT(last.world._41, line.x - reach) << line.text;
            } else {
                // Centred text has the midpoint of its first and last glyph within one reach of x.
                // The first glyph of "Options", at x 0 and size 0.5, must lie within 0.6 of it.
                EXPECT_NEAR((first.world._41 + last.world._41) / 2, line.x, reach) << line.text;
            }
        }
    }
}

TEST_F(HelpPages, FunctionKeysOpenAndCloseThePagesInTheMenus) {
    // One frame on the main menu first, so the keys below act from a drawn menu.
    g_screenState = SCREEN_MAIN_MENU;
    Frames(1);
    struct Step {
        uint8_t key;
        int screen;
    };
    // The steps run in sequence, and each expected screen depends on the one before. F3 opens the
    // audio page and a second F3 closes it. From the options page F4 goes straight to controls.
    // Escape returns to the main menu, and F5 opens the assignments page from there.
    const Step steps[] = {
        {DIK_F3, SCREEN_HELP_AUDIO}, {DIK_F3, SCREEN_MAIN_MENU}, {DIK_F1, SCREEN_HELP_OPTIONS},
        {DIK_F4, SCREEN_HELP_CONTROLS}, {DIK_ESCAPE, SCREEN_MAIN_MENU}, {DIK_F5, SCREEN_HELP_ASSIGNMENTS},
    };
    for (const Step& s : steps) {
        Tap(s.key);
        ASSERT_EQ(g_screenState, s.screen) << int(s.key);
    }
    // "Audio Options" on the clouds.
    bool quad = false;
    // The last step left the assignments page showing, so the audio page is set again before it is
    // drawn.
    const auto glyphs = PageGlyphs(SCREEN_HELP_AUDIO, &quad);
    EXPECT_TRUE(quad);
    // The first glyph is at height 4: the "Audio Options" title drawn first.
    EXPECT_FLOAT_EQ(glyphs[0].world._42, 4.0f);
    int total = 0;
    // Entry [2] is the audio page.
    for (const PageLine& line : ExpectedPages()[2].lines) total += DrawnGlyphs(line.text);
    EXPECT_EQ(static_cast<int>(glyphs.size()), total);
}

TEST_F(HelpPages, OverAWorldTheTextStandsOnTheWorldsPicture) {
    // Starts an empty instant world on its fly-in screen, so the help key is pressed while a world
    // is running.
    StartWorld(sk_test::kEmptyInstantWorld, SCREEN_INSTANT_FLYIN);
    Tap(DIK_F2);
    ASSERT_EQ(g_screenState, SCREEN_HELP_VIDEO);
    // Menu mode 0 with the world still loaded means the page opened over the world, without
    // leaving it.
    ASSERT_EQ(g_menuMode, 0);
    ASSERT_EQ(g_worldLoaded, 1);
    // Starts as true, so the EXPECT_FALSE below can only pass if PageGlyphs wrote false.
    bool quad = true;
    const auto glyphs = PageGlyphs(SCREEN_HELP_VIDEO, &quad);
    // Over a world there is no clouds quad first, so the text lies on the world's own picture.
    EXPECT_FALSE(quad);
    int total = 0;
    // Entry [1] is the video page: every one of its lines is still drawn over the world.
    for (const PageLine& line : ExpectedPages()[1].lines) total += DrawnGlyphs(line.text);
    EXPECT_EQ(static_cast<int>(glyphs.size()), total);
    // The same key closes the page and returns to the screen it was opened from, here the fly-in.
    Tap(DIK_F2);
    EXPECT_EQ(g_screenState, SCREEN_INSTANT_FLYIN) << "back to the world";
}

}  // namespace
