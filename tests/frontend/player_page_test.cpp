// The player page driven by keys through the frame step: what it draws, name typing and erasing,
// the cursor's stops, Enter on rows and commands, Delete and Insert.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "key_layouts.h"
#include "player_fixture.h"

using sk_test::DrawnLine;
using sk_test::FindLine;

namespace {

using player_test::PlayerPage;
using player_test::PlayerPageStart;

TEST_F(PlayerPageStart, FirstFrameDrawsOnlyTheLinesMadeBefore) {
    const std::vector<DrawnLine> first = Lines();  // the heap lines are made here, not drawn
    EXPECT_EQ(sk_test::LineTexts(first),
              (std::vector<std::string>{"SolvaneKathor", "UserPage", "Starttypingtocreateanewplayer"}));
    EXPECT_EQ(sk_test::LineTexts(Lines()).size(), 19u);  // and drawn from the second frame on
}

TEST_F(PlayerPage, TheFrameThatOpensThePageIgnoresItsEnterAndEscape) {
    Slot(0, "ann", 1, 3);
    Activate(0);
    CursorTo(0);
    g_playerRoster.editRow = 0;
    g_playerRoster.editColumn = 2;
    OnTitle(MAIN_MENU_PLAYER);
    TapTogether({DIK_RETURN, DIK_ESCAPE});
    // Escape is taken by the frame step first: it only leaves pages other than this one. The page
    // opened by this Enter neither selects the row nor forgets the typing column.
    EXPECT_EQ(g_screenState, SCREEN_PLAYER);
    EXPECT_EQ(g_backRequest, 0);
    EXPECT_EQ(g_playerRoster.editColumn, 2);
    Frames(1);
    EXPECT_EQ(g_screenState, SCREEN_PLAYER);
}

TEST_F(PlayerPage, EmptyRosterLinesColumnsAndCursorStops) {
    const std::vector<DrawnLine> lines = Lines();
    const std::vector<std::string> expected = {
        "SolvaneKathor", "UserPage", "ActivePlayer:notselected", "Name", "mission", "balls",
        "__________", "___", "_", "__________", "___", "_", "__________", "___", "_", "__________", "___", "_",
        "Starttypingtocreateanewplayer"};
    EXPECT_EQ(sk_test::LineTexts(lines), expected);
    const DrawnLine* title = FindLine(lines, "SolvaneKathor");
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->y, 7.5f);
    EXPECT_FLOAT_EQ(title->z, 20.0f);
    // Rows at y 1, 0, -1, -2: name from x -2.5, balls from 12.3, red while not active.
    for (int r = 0; r < 4; ++r) {
        const DrawnLine& name = lines[6 + 3 * r];
        const DrawnLine& balls = lines[8 + 3 * r];
        EXPECT_FLOAT_EQ(name.y, 1.0f - r);
        EXPECT_GT(name.x, -2.5f);
        EXPECT_LT(name.x, -2.0f);
        EXPECT_GT(balls.x, 12.3f);
        EXPECT_FLOAT_EQ(name.diffuse.r, 1.0f);
        EXPECT_FLOAT_EQ(name.diffuse.g, 0.0f);
    }
    // Stops: one unit left of the rows' first glyphs, all at one x; the commands' stops below.
    const MenuCursor& c = *g_playerCursor;
    EXPECT_EQ(c.stopCount, 6);
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(c.stops[r][0], lines[6].x - 1.0, 1e-5);
        EXPECT_DOUBLE_EQ(c.stops[r][1], 1.0 - r);
        EXPECT_DOUBLE_EQ(c.stops[r][2], 20.0);
    }
    EXPECT_DOUBLE_EQ(c.stops[4][0], c.stops[3][0]);
    EXPECT_DOUBLE_EQ(c.stops[4][1], -3.0);
    EXPECT_DOUBLE_EQ(c.stops[5][1], -4.0);
}

TEST_F(PlayerPage, HintsFollowHowManySlotsAreUsed) {
    struct Case {
        int used;
        std::vector<std::string> hints;
    } cases[] = {
        {0, {"Starttypingtocreateanewplayer"}},
        {1, {"SelectCurrentPlayer:Enter", "Copy:Ins"}},
        {3, {"SelectCurrentPlayer:Enter", "Copy:Ins"}},
        {4, {"SelectCurrentPlayer:Enter", "Delete:Del"}},
    };
    for (const Case& k : cases) {
        for (int s = 0; s < 4; ++s) Slot(s, s < k.used ? "pat" : "__________", 0, 3);
        const std::vector<DrawnLine> lines = Lines();
        std::vector<std::string> hints;
        for (const DrawnLine& l : lines)
            if (l.y <= -6.0f) hints.push_back(l.text);
        EXPECT_EQ(hints, k.hints) << k.used << " used";
    }
}

TEST_F(PlayerPage, RowsShowStoredOrLiveValuesAndGuardTheMissionNumber) {
    Slot(0, "ann", 2, 4);
    Slot(1, "bob", 7, 1);   // a number no mission has, from an edited file
    Slot(2, "cy", -1, 2);
    Slot(3, "dee", 1, 5);
    Activate(3);
    g_playerRoster.activeMission = 3;  // live values of the active player
    g_playerRoster.activeBalls = 9;
    const std::vector<DrawnLine> lines = Lines();
    const std::vector<std::string> texts = sk_test::LineTexts(lines);
    const std::vector<std::string> rows(texts.begin() + 6, texts.begin() + 18);
    EXPECT_EQ(rows, (std::vector<std::string>{"ann", "TheToroidalHelix", "4", "bob", "___", "1", "cy", "___", "2",
                                              "dee", "TheDipole", "9"}));
    EXPECT_NE(FindLine(lines, "ActivePlayer:dee"), nullptr);
    // The active row is green.
    EXPECT_FLOAT_EQ(lines[15].diffuse.g, 1.0f);
    EXPECT_FLOAT_EQ(lines[15].diffuse.r, 0.0f);
}

TEST_F(PlayerPage, TypingNames) {
    struct Case {
        std::vector<std::vector<uint8_t>> frames;  // keys going down together, frame by frame
        bool shift;
        const char* name;
        int column;
    } cases[] = {
        {{{DIK_A}, {DIK_B}, {DIK_C}}, false, "abc", 3},
        {{{DIK_A}, {DIK_1}}, true, "A1", 2},               // Shift writes capitals, digits as they are
        {{{DIK_A, DIK_B}, {DIK_9}}, false, "b9", 2},        // one place per frame: the last key wins
        {{{DIK_Q}, {DIK_W}, {DIK_E}, {DIK_R}, {DIK_T}, {DIK_Y}, {DIK_U}, {DIK_I}, {DIK_O}, {DIK_P}, {DIK_Z}},
         false, "qwertyuiop", 10},                         // the eleventh character is ignored
    };
    for (const Case& k : cases) {
        Slot(0, "__________", 0, 3);
        g_playerRoster.activeSlot = -1;
        g_playerRoster.editColumn = 0;
        if (k.shift) Hold(DIK_LSHIFT);
        for (const std::vector<uint8_t>& keys : k.frames) {
            for (uint8_t key : keys) Hold(key);
            Frames(1);
            for (uint8_t key : keys) Release(key);
            Frames(1);
        }
        Release(DIK_LSHIFT);
        Frames(1);
        EXPECT_EQ(Name(0), k.name);
        EXPECT_EQ(g_playerRoster.editColumn, k.column) << k.name;
        // A name typed into an empty slot makes that player active at once.
        EXPECT_EQ(g_playerRoster.activeSlot, 0) << k.name;
    }
    // Backspace then removes the tenth character.
    Tap(DIK_BACK);
    EXPECT_EQ(Name(0), "qwertyuio");
    EXPECT_NE(FindLine(Lines(), "qwertyuio"), nullptr);
}

// A name is typed as the keyboard's layout labels its keys, within a-z and 0-9, a letter a
// capital while Shift is held; the keys are named by where they sit on a US keyboard.
TEST_F(PlayerPage, TypingFollowsTheKeyboardsLayout) {
    struct Layout {
        const KeyLayoutRow* rows;  // null: US
        size_t count;
    };
    const Layout us{nullptr, 0};
    const Layout german{sk_test::kGermanLayout, std::size(sk_test::kGermanLayout)};
    const Layout french{sk_test::kFrenchLayout, std::size(sk_test::kFrenchLayout)};
    const std::vector<uint8_t> digitRow = {DIK_1, DIK_2, DIK_3, DIK_4, DIK_5, DIK_6, DIK_7, DIK_8, DIK_9, DIK_0};
    const std::vector<uint8_t> yzaqwm = {DIK_Y, DIK_Z, DIK_A, DIK_Q, DIK_W, DIK_M};
    struct Case {
        const char* what;
        Layout layout;
        uint8_t held;               // a modifier held throughout, or 0
        std::vector<uint8_t> keys;  // one a frame
        const char* name;
    } cases[] = {
        {"US letters", us, 0, yzaqwm, "yzaqwm"},
        {"US Shift", us, DIK_LSHIFT, {DIK_Y, DIK_Z, DIK_1}, "YZ1"},
        {"US digits", us, 0, digitRow, "1234567890"},
        {"US Shift digits", us, DIK_RSHIFT, digitRow, "1234567890"},
        {"US Ctrl", us, DIK_LCONTROL, {DIK_A, DIK_1}, "a1"},
        {"German letters", german, 0, yzaqwm, "zyaqwm"},
        {"German Shift", german, DIK_LSHIFT, {DIK_Y, DIK_Z, DIK_1, DIK_3}, "ZY13"},  // ! and § write digits
        {"German umlaut", german, 0, {DIK_Y, DIK_SEMICOLON, DIK_Z}, "zy"},
        {"French letters", french, 0, {DIK_Q, DIK_A, DIK_W, DIK_Z, DIK_SEMICOLON, DIK_M}, "aqzwm"},
        {"French digit row", french, 0, digitRow, "__________"},  // & é " ' ( - è _ ç à
        {"French Shift digits", french, DIK_LSHIFT, digitRow, "1234567890"},
        {"French Shift", french, DIK_RSHIFT, {DIK_Q, DIK_SEMICOLON}, "AM"},
        {"French Ctrl", french, DIK_RCONTROL, {DIK_Q, DIK_W}, "az"},  // no text: the keys' own letters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputTest_SetLayout(c.layout.rows, c.layout.count);
        Slot(0, "__________", 0, 3);
        g_playerRoster.activeSlot = -1;
        g_playerRoster.editColumn = 0;
        if (c.held) Hold(c.held);
        for (uint8_t key : c.keys) {
            Hold(key);
            Frames(1);
            Release(key);
            Frames(1);
        }
        if (c.held) Release(c.held);
        Frames(1);
        EXPECT_EQ(Name(0), c.name);
        EXPECT_EQ(g_playerRoster.editColumn, Name(0) == "__________" ? 0 : static_cast<int>(Name(0).size()));
    }
    InputTest_SetLayout(nullptr, 0);
}

// A fast typist's letters: each key held for `holdMs`, a new key every `everyMs`, against the
// frame step's 50 ms frames. Short presses go down and up between two reads of the keyboard;
// doubled letters come back before a read has seen the key up; long presses overlap the next key.
// Every letter arrives, in order.
TEST_F(PlayerPage, FastTypingLosesNoLetter) {
    static const uint8_t kLetters[26] = {DIK_A, DIK_B, DIK_C, DIK_D, DIK_E, DIK_F, DIK_G, DIK_H, DIK_I,
                                         DIK_J, DIK_K, DIK_L, DIK_M, DIK_N, DIK_O, DIK_P, DIK_Q, DIK_R,
                                         DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X, DIK_Y, DIK_Z};
    struct Case {
        const char* name;
        int holdMs, everyMs;
    } cases[] = {{"newbie", 12, 60}, {"hannah", 12, 70}, {"newbie", 90, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", " << c.holdMs << " ms every " << c.everyMs << " ms");
        Slot(0, "__________", 0, 3);
        g_playerRoster.activeSlot = -1;
        g_playerRoster.editColumn = 0;
        struct Change {
            int ms;
            uint8_t key;
            bool down;
        };
        std::vector<Change> changes;
        const int letters = static_cast<int>(std::strlen(c.name));
        for (int i = 0; i < letters; ++i) {
            const int at = 7 + i * c.everyMs;  // out of step with the frames
            changes.push_back({at, kLetters[c.name[i] - 'a'], true});
            changes.push_back({at + c.holdMs, kLetters[c.name[i] - 'a'], false});
        }
        std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.ms < b.ms; });
        // The frame step reads the keyboard at the end of each frame: at 50, 100, 150 ... ms.
        size_t next = 0;
        for (int readAt = 50; next < changes.size() || readAt < changes.back().ms + 200; readAt += 50) {
            for (; next < changes.size() && changes[next].ms <= readAt; ++next)
                InputTest_SetKey(changes[next].key, changes[next].down);
            Frames(1);
        }
        EXPECT_EQ(Name(0), c.name);
    }
}

TEST_F(PlayerPage, ErasingToNothingEmptiesASlotWithoutProgress) {
    struct Case {
        uint8_t key;
        int mission;
        const char* name;
    } cases[] = {
        {DIK_BACK, 0, "__________"},
        {DIK_LEFT, 0, "__________"},
        {DIK_BACK, 2, ""},  // a player with progress keeps the empty name and the slot
    };
    for (const Case& k : cases) {
        Slot(1, "mo", k.mission, 3);
        CursorTo(1);
        Frames(1);  // the typing row follows the cursor: column 0
        Tap(k.key);
        EXPECT_EQ(Name(1), k.name);
        EXPECT_EQ(g_playerRoster.editColumn, 0);
    }
}

TEST_F(PlayerPage, AnotherRowStartsAtItsFirstCharacterAndEscapeRestartsTheRow) {
    Slot(1, "abcdef", 0, 3);
    CursorTo(1);
    Tap(DIK_X);
    EXPECT_EQ(Name(1), "x");  // the old name is cut after the typed character
    Tap(DIK_Y);
    EXPECT_EQ(Name(1), "xy");
    Tap(DIK_ESCAPE);
    EXPECT_EQ(g_screenState, SCREEN_PLAYER);  // Escape alone does not leave the page
    Tap(DIK_Z);
    EXPECT_EQ(Name(1), "z");
}

TEST_F(PlayerPage, NothingIsTypedDeletedOrCopiedOnTheCommands) {
    Slot(0, "ann", 1, 3);
    Activate(0);
    g_playerRoster.unsavedChanges = 1;
    for (int stop : {4, 5}) {
        CursorTo(stop);
        for (uint8_t k : {DIK_A, DIK_1, DIK_DELETE, DIK_INSERT, DIK_BACK}) Tap(k);
        EXPECT_EQ(Name(0), "ann");
        EXPECT_EQ(Name(1), "__________");
        EXPECT_EQ(g_playerRoster.deletePending, 0);
    }
}

TEST_F(PlayerPage, DownStopsAtTheLastShownItem) {
    struct Case {
        bool active, unsaved;
        int last;
        float mainMenuY;  // where "Main Menu" stands (0: not drawn)
    } cases[] = {
        {false, false, 3, 0.0f},
        {true, false, 4, -3.0f},
        {false, true, 4, 0.0f},
        {true, true, 5, -4.0f},
    };
    for (const Case& k : cases) {
        Slot(0, "ann", 0, 3);
        g_playerRoster.activeSlot = -1;
        if (k.active) Activate(0);
        CursorTo(0);
        g_playerRoster.unsavedChanges = k.unsaved;
        for (int i = 0; i < 8; ++i) {
            Tap(DIK_DOWN);
            Frames(5);  // let the glide finish
        }
        EXPECT_EQ(g_playerCursor->index, k.last);
        g_playerRoster.unsavedChanges = k.unsaved;  // the page's own frames do not recompute it
        const std::vector<DrawnLine> lines = Lines();
        const DrawnLine* mainMenu = FindLine(lines, "MainMenu");
        if (k.mainMenuY == 0.0f) {
            EXPECT_EQ(mainMenu, nullptr);
        } else {
            ASSERT_NE(mainMenu, nullptr);
            EXPECT_FLOAT_EQ(mainMenu->y, k.mainMenuY);
        }
        EXPECT_EQ(FindLine(lines, "SaveActivePlayer") != nullptr, k.unsaved);
    }
}

TEST_F(PlayerPage, EnterOnARow) {
    struct Case {
        int active;  // -1: none
        int row;
        int activeAfter;
        int back;
    } cases[] = {
        {-1, 0, 0, 1},   // a used row: that player, and back to the title
        {1, 0, 0, 1},    // another player without live changes: switched at once
        {-1, 2, -1, 0},  // an empty row with nobody active: nothing
        {1, 2, 1, 1},    // an empty row while someone is active: back to the title
    };
    for (const Case& k : cases) {
        Slot(0, "ann", 1, 3);
        Slot(1, "bob", 2, 3);
        Slot(2, "__________", 0, 3);
        g_playerRoster.activeSlot = -1;
        if (k.active >= 0) Activate(k.active);
        CursorTo(k.row);
        g_backRequest = 0;
        Tap(DIK_RETURN);
        EXPECT_EQ(g_playerRoster.activeSlot, k.activeAfter) << k.row;
        EXPECT_EQ(g_backRequest, k.back) << k.row;
        Frames(1);
        EXPECT_EQ(g_screenState, k.back ? SCREEN_MAIN_MENU : SCREEN_PLAYER);
        g_screenState = SCREEN_PLAYER;
    }
}

TEST_F(PlayerPage, EnterOnSaveActivePlayerSavesAndStays) {
    Slot(0, "ann", 1, 3);
    Activate(0);
    g_playerRoster.activeMission = 2;  // progress not saved yet
    g_playerRoster.unsavedChanges = 1;
    CursorTo(4);
    Tap(DIK_RETURN);
    EXPECT_EQ(g_backRequest, 0);
    EXPECT_EQ(g_playerRoster.unsavedChanges, 0);
    EXPECT_EQ(g_playerRoster.missions[0], 2);
    EXPECT_TRUE(sk_test::FileExists("save.txt"));
    // The command goes; "Main Menu" moves up under the unchanged cursor, and Enter there leaves.
    const std::vector<DrawnLine> lines = Lines();
    EXPECT_EQ(FindLine(lines, "SaveActivePlayer"), nullptr);
    ASSERT_NE(FindLine(lines, "MainMenu"), nullptr);
    EXPECT_FLOAT_EQ(FindLine(lines, "MainMenu")->y, -3.0f);
    EXPECT_EQ(g_playerCursor->index, 4);
    Tap(DIK_RETURN);
    EXPECT_EQ(g_backRequest, 1);
}

TEST_F(PlayerPage, SaveWithNobodyActiveDropsTheCursorBackToTheLastRow) {
    Slot(0, "ann", 0, 3);
    snprintf(g_playerRoster.names[1], 15, "new");  // a name not saved yet, nobody active
    g_playerRoster.unsavedChanges = 1;
    CursorTo(4);
    Tap(DIK_RETURN);
    Frames(1);
    EXPECT_EQ(g_playerRoster.unsavedChanges, 0);
    EXPECT_EQ(g_playerCursor->index, 3);
    EXPECT_EQ(g_backRequest, 0);
}

TEST_F(PlayerPage, SaveThatCannotBeWrittenKeepsTheCommand) {
    ASSERT_TRUE(sk_test::MakeFolders("save.txt"));  // a folder where the file should go
    Slot(0, "ann", 1, 3);
    Activate(0);
    g_playerRoster.activeMission = 2;
    g_playerRoster.unsavedChanges = 1;
    CursorTo(4);
    Tap(DIK_RETURN);
    EXPECT_EQ(g_playerRoster.unsavedChanges, 1);
    EXPECT_EQ(g_backRequest, 0);
    EXPECT_NE(FindLine(Lines(), "SaveActivePlayer"), nullptr);
}

TEST_F(PlayerPage, DeleteAndInsertWithoutUnsavedChanges) {
    // Insert copies the row into the first empty slot at once.
    Slot(1, "bob", 3, 7);
    CursorTo(1);
    Tap(DIK_INSERT);
    EXPECT_EQ(Name(0), "bob");
    EXPECT_EQ(g_playerRoster.missions[0], 3);
    EXPECT_EQ(g_playerRoster.balls[0], 7);
    EXPECT_TRUE(sk_test::FileExists("save.txt"));
    // Delete asks first; a second Delete while the question is open deletes.
    Tap(DIK_DELETE);
    EXPECT_EQ(g_playerRoster.deletePending, 1);
    EXPECT_EQ(Name(1), "bob");
    Tap(DIK_DELETE);
    EXPECT_EQ(g_playerRoster.deletePending, 0);
    EXPECT_EQ(Name(1), "__________");
}

}  // namespace
