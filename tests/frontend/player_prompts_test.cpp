// The player page's four prompts: when they show, what they draw, and what each answer does to
// the roster, the page and the roster file.
#include "player_fixture.h"

using sk_test::DrawnLine;
using sk_test::FindLine;

namespace {

class PlayerPrompts : public player_test::PlayerPage {
protected:
    // "ann" in slot 0 is active with progress not saved yet (mission 2, stored 1); "bob" in slot 1.
    void ActiveWithUnsavedProgress() {
        Slot(0, "ann", 1, 3);
        Slot(1, "bob", 3, 6);
        Activate(0);
        g_playerRoster.activeMission = 2;
        g_playerRoster.CheckUnsaved();
        ASSERT_EQ(g_playerRoster.unsavedChanges, 1);
    }
    // Raises a prompt with the key on the row, shows it once, then answers with the line.
    void Answer(uint8_t key, int row, int line) {
        CursorTo(row);
        Tap(key);
        Frames(1);  // the prompt's first showing
        for (int i = 0; i < line; ++i) {
            Tap(DIK_DOWN);
            Frames(5);
        }
        Tap(DIK_RETURN);
    }
};

TEST_F(PlayerPrompts, PromptLinesReplaceTheHintsAndShowFromTheirSecondFrame) {
    struct Case {
        uint8_t key;
        bool unsaved;
        std::vector<std::string> lines;
    } cases[] = {
        {DIK_DELETE, false, {"Delete", "Donotdelete"}},
        {DIK_DELETE, true, {"Donotdelete", "Deleteandsaveactiveplayer", "Deleteandlosechanges"}},
        {DIK_INSERT, true, {"Donotcopy", "Copyandsaveactiveplayer", "Copyandlosechanges"}},
        {DIK_RETURN, true, {"SaveLastActivePlayer", "DiscardChanges"}},
    };
    for (const Case& k : cases) {
        ActiveWithUnsavedProgress();
        if (!k.unsaved) {
            g_playerRoster.activeSlot = -1;
            g_playerRoster.unsavedChanges = 0;
        }
        CursorTo(1);
        Tap(k.key);
        ASSERT_TRUE(PlayerPage_PromptOpen()) << k.lines[0];
        std::vector<DrawnLine> lines = Lines();
        EXPECT_EQ(FindLine(lines, "SelectCurrentPlayer:Enter"), nullptr);
        std::vector<std::string> low;
        for (const DrawnLine& l : Lines())
            if (l.y <= -6.0f) {
                low.push_back(l.text);
                EXPECT_GT(l.x, -4.0f);
                EXPECT_LT(l.x, -3.5f);
                EXPECT_FLOAT_EQ(l.y, -6.0f - (low.size() - 1));
                EXPECT_FLOAT_EQ(l.diffuse.r, 1.0f);  // yellow
                EXPECT_FLOAT_EQ(l.diffuse.g, 1.0f);
            }
        EXPECT_EQ(low, k.lines);
        // Close it without changing anything: the roster's cancel.
        g_playerRoster.switchPending = g_playerRoster.deletePending = 0;
        g_playerRoster.deleteDirtyPending = g_playerRoster.copyDirtyPending = 0;
        Frames(1);
    }
}

TEST_F(PlayerPrompts, SwitchAnswers) {
    struct Case {
        int line;
        int storedMission;  // ann's stored progress afterwards
        bool written;
    } cases[] = {{0, 2, true}, {1, 1, false}};
    for (const Case& k : cases) {
        std::remove("save.txt");
        ActiveWithUnsavedProgress();
        g_backRequest = 0;
        CursorTo(1);
        Tap(DIK_RETURN);
        EXPECT_EQ(g_playerRoster.switchPending, 1);
        EXPECT_EQ(g_backRequest, 0);  // the page waits for the answer
        EXPECT_EQ(g_playerRoster.activeSlot, 0);
        Frames(1);
        for (int i = 0; i < k.line; ++i) {
            Tap(DIK_DOWN);
            Frames(5);
        }
        EXPECT_EQ(g_playerCursor->index, 1);  // the player cursor stays on the row
        Tap(DIK_RETURN);
        EXPECT_EQ(g_playerRoster.switchPending, 0);
        EXPECT_EQ(g_playerRoster.activeSlot, 1);
        EXPECT_EQ(g_playerRoster.missions[0], k.storedMission);
        EXPECT_EQ(sk_test::FileExists("save.txt"), k.written);
        EXPECT_EQ(g_playerRoster.unsavedChanges, 0);
        // The same press reached the page: back to the title.
        EXPECT_EQ(g_backRequest, 1);
        Frames(1);
        EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
        g_screenState = SCREEN_PLAYER;
        Frames(1);
    }
}

TEST_F(PlayerPrompts, SwitchWhoseSaveFailsKeepsThePlayerAndAsksAgain) {
    ActiveWithUnsavedProgress();
    snprintf(g_playerRoster.names[2], 15, "cy");  // a name typed but never saved
    ASSERT_TRUE(sk_test::MakeFolders("save.txt"));
    CursorTo(1);
    Tap(DIK_RETURN);
    Frames(1);
    Tap(DIK_RETURN);  // "Save Last Active Player"
    EXPECT_EQ(g_playerRoster.activeSlot, 0);
    EXPECT_EQ(g_backRequest, 0);
    EXPECT_EQ(g_playerRoster.switchPending, 1);  // asked again at once
    EXPECT_EQ(std::string(g_playerRoster.savedNames[2], 2), "__");  // the unsaved name still counts
    EXPECT_EQ(g_playerRoster.unsavedChanges, 1);
}

TEST_F(PlayerPrompts, DeleteConfirmationAnswers) {
    struct Case {
        int line;
        const char* name;
    } cases[] = {{0, "__________"}, {1, "bob"}};
    for (const Case& k : cases) {
        std::remove("save.txt");
        Slot(1, "bob", 3, 6);
        g_backRequest = 0;
        Answer(DIK_DELETE, 1, k.line);
        EXPECT_EQ(g_playerRoster.deletePending, 0);
        EXPECT_EQ(Name(1), k.name);
        EXPECT_EQ(sk_test::FileExists("save.txt"), k.line == 0);
        EXPECT_EQ(g_backRequest, 0);  // the page did not take the same press
        EXPECT_EQ(g_playerRoster.activeSlot, -1);
        Frames(1);
    }
}

TEST_F(PlayerPrompts, DeleteWhileUnsavedAnswers) {
    struct Case {
        int line;
        const char* bob;
        int annStored, annLive;
        bool written;
    } cases[] = {
        {0, "bob", 1, 2, false},          // "Do not delete"
        {1, "__________", 2, 2, true},    // "Delete and save active player"
        {2, "__________", 1, 1, true},    // "Delete and lose changes"
    };
    for (const Case& k : cases) {
        std::remove("save.txt");
        ActiveWithUnsavedProgress();
        Answer(DIK_DELETE, 1, k.line);
        EXPECT_EQ(g_playerRoster.deleteDirtyPending, 0) << k.line;
        EXPECT_EQ(g_playerRoster.deletePending, 0) << k.line;  // no confirmation after an answer
        EXPECT_EQ(Name(1), k.bob);
        EXPECT_EQ(g_playerRoster.missions[0], k.annStored) << k.line;
        EXPECT_EQ(g_playerRoster.activeMission, k.annLive) << k.line;
        EXPECT_EQ(sk_test::FileExists("save.txt"), k.written) << k.line;
        EXPECT_EQ(g_backRequest, 0);
        EXPECT_EQ(g_playerRoster.editColumn, 0);
    }
}

TEST_F(PlayerPrompts, CopyWhileUnsavedAnswers) {
    struct Case {
        int line;
        const char* copy;
        int annStored, annLive;
    } cases[] = {
        {0, "__________", 1, 2},  // "Do not copy"
        {1, "bob", 2, 2},         // "Copy and save active player"
        {2, "bob", 1, 1},         // "Copy and lose changes"
    };
    for (const Case& k : cases) {
        Slot(2, "__________", 0, 3);
        ActiveWithUnsavedProgress();
        Answer(DIK_INSERT, 1, k.line);
        EXPECT_EQ(g_playerRoster.copyDirtyPending, 0);
        EXPECT_EQ(Name(2), k.copy) << k.line;
        EXPECT_EQ(g_playerRoster.missions[0], k.annStored) << k.line;
        EXPECT_EQ(g_playerRoster.activeMission, k.annLive) << k.line;
        EXPECT_EQ(g_playerRoster.unsavedChanges, k.line == 0 ? 1 : 0) << k.line;  // cancelling changes nothing
    }
}

TEST_F(PlayerPrompts, EnterInAPromptsFirstFrameGoesToThePage) {
    Slot(1, "bob", 3, 6);
    CursorTo(1);
    Hold(DIK_DELETE);
    Frames(1);
    Release(DIK_DELETE);
    Hold(DIK_RETURN);
    Frames(1);  // Delete acted: the confirmation opens
    Release(DIK_RETURN);
    Frames(1);  // Enter goes down in the confirmation's first frame
    EXPECT_EQ(g_playerRoster.deletePending, 1);
    EXPECT_EQ(Name(1), "bob");
    EXPECT_EQ(g_playerRoster.activeSlot, 1);  // the page chose the row ...
    EXPECT_EQ(g_backRequest, 1);             // ... and leaves with the question open
    // The title opens the page again with unsaved changes: the player cursor stands on stop 4,
    // which is no slot. An answer there closes the question and deletes nothing.
    Frames(1);
    g_playerRoster.unsavedChanges = 1;
    g_playerCursor->index = 4;
    g_playerCursor->glide = 4.0f;
    g_screenState = SCREEN_PLAYER;
    Frames(1);
    Tap(DIK_RETURN);
    EXPECT_EQ(g_playerRoster.deletePending, 0);
    EXPECT_EQ(Name(1), "bob");
    EXPECT_EQ(g_playerRoster.deleteAnswer, ROSTER_ANSWER_NONE);
}

TEST_F(PlayerPrompts, RepeatedAndMixedKeysUnderOpenPrompts) {
    ActiveWithUnsavedProgress();
    CursorTo(1);
    Tap(DIK_DELETE);
    Frames(1);
    Tap(DIK_DOWN);
    Frames(5);
    ASSERT_EQ(g_deleteDirtyPromptCursor->index, 1);
    // A second Delete raises the same question again, on its first line.
    Tap(DIK_DELETE);
    EXPECT_EQ(g_deleteDirtyPromptCursor->index, 0);
    // Insert raises the copy question as well; both are drawn and both cursors follow Down.
    Tap(DIK_INSERT);
    EXPECT_EQ(g_playerRoster.deleteDirtyPending, 1);
    EXPECT_EQ(g_playerRoster.copyDirtyPending, 1);
    Frames(1);
    Tap(DIK_DOWN);
    Frames(5);
    EXPECT_EQ(g_deleteDirtyPromptCursor->index, 1);
    EXPECT_EQ(g_copyDirtyPromptCursor->index, 1);
    std::vector<std::string> low;
    for (const DrawnLine& l : Lines())
        if (l.y <= -6.0f) low.push_back(l.text);
    EXPECT_EQ(low.size(), 6u);
    // Insert while only the delete confirmation is open copies at once.
    g_playerRoster.deleteDirtyPending = g_playerRoster.copyDirtyPending = 0;
    g_playerRoster.activeSlot = -1;
    g_playerRoster.unsavedChanges = 0;
    Slot(2, "__________", 0, 3);
    Tap(DIK_DELETE);
    ASSERT_EQ(g_playerRoster.deletePending, 1);
    Tap(DIK_INSERT);
    EXPECT_EQ(Name(0), "ann");
    EXPECT_EQ(Name(2), "bob");
    EXPECT_EQ(g_playerRoster.deletePending, 1);
}

TEST_F(PlayerPrompts, TheSwitchPromptHoldsThePageStill) {
    ActiveWithUnsavedProgress();
    CursorTo(1);
    Tap(DIK_RETURN);
    ASSERT_EQ(g_playerRoster.switchPending, 1);
    for (uint8_t k : {DIK_A, DIK_DELETE, DIK_INSERT, DIK_BACK}) Tap(k);
    EXPECT_EQ(Name(1), "bob");
    EXPECT_EQ(Name(2), "__________");
    EXPECT_EQ(g_playerRoster.deletePending + g_playerRoster.deleteDirtyPending + g_playerRoster.copyDirtyPending, 0);
    EXPECT_EQ(g_playerCursor->index, 1);
}

TEST_F(PlayerPrompts, CopyWithNoEmptySlotStillSaves) {
    for (int s = 0; s < 4; ++s) Slot(s, "full", s, 3);
    CursorTo(2);
    Tap(DIK_INSERT);
    EXPECT_TRUE(sk_test::FileExists("save.txt"));
    for (int s = 0; s < 4; ++s) EXPECT_EQ(g_playerRoster.missions[s], s);
}

}  // namespace
