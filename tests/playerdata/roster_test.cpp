/*
 * Exercises PlayerRoster: loading and saving four slots in save.txt with one settings file per
 * slot, choosing the active player, and the prompts for deleting, copying and switching. The
 * fixture records opened prompts and failure messages through g_playerDataHooks, and Make saves a
 * known roster to start from. In the prompt tests the first call opens a prompt and sets a pending
 * flag, the test stores an answer, and the same call again acts on it. A stored slot is ten name
 * bytes, four mission bytes and four balls bytes, low byte first, with every 0x0A written as 0x0D
 * 0x0A.
 */
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "playerdata/roster.h"
#include "temp_folder.h"

namespace {

// Records prompts and failure messages; the vectors are static so the captureless hook lambdas can
// reach them.
class Roster : public PlayerDataTest {
protected:
    static inline std::vector<RosterPrompt> prompts;
    static inline std::vector<std::string> failures;  // what the player was told

    // The vectors outlive each test, so they are cleared before the hooks are installed again.
    void SetUp() override {
        PlayerDataTest::SetUp();
        prompts.clear();
        failures.clear();
        g_playerDataHooks.promptOpened = [](RosterPrompt p) { prompts.push_back(p); };
        g_playerDataHooks.showFailure = [](const char* text) { failures.push_back(text); };
    }

    // A roster of the given players ("" leaves a slot empty), saved to disk, nobody active.
    std::unique_ptr<PlayerRoster> Make(const char* a, const char* b, const char* c, const char* d) {
        // Filled slots get mission s+1, balls 3+s and skill 0.1(s+1), so slot 1 holds mission 2,
        // balls 4 and skill 0.2, as later tests expect.
        auto r = std::make_unique<PlayerRoster>(0);
        const char* players[4] = {a, b, c, d};
        for (int s = 0; s < 4; ++s) {
            if (*players[s] == '\0') continue;
            std::strcpy(r->names[s], players[s]);
            r->missions[s] = s + 1;
            r->balls[s] = 3 + s;
            r->slotSettings[s]->skillLevel = 0.1f * static_cast<float>(s + 1);
        }
        // Saving writes save.txt and the slot settings files that later loads and byte checks
        // read.
        EXPECT_TRUE(r->Save());
        return r;
    }
};

// The test roster as stored: ten balls hold a 0x0A, which the file keeps as 0x0D 0x0A.
std::vector<uint8_t> TestRosterFile() {
    // Slots 0 and 1 are empty: ten underscores, mission 0 and balls 3. Slot 2 fills all ten name
    // bytes with no terminator. Slot 3's balls of 10 take five bytes, so the file is 18 * 3 + 19 =
    // 73 bytes.
    std::vector<uint8_t> f;
    for (int s = 0; s < 2; ++s) {
        f.insert(f.end(), 10, '_');
        for (int b : {0, 0, 0, 0, 3, 0, 0, 0}) f.push_back(static_cast<uint8_t>(b));
    }
    for (char ch : std::string("singleball")) f.push_back(static_cast<uint8_t>(ch));
    for (int b : {4, 0, 0, 0, 1, 0, 0, 0}) f.push_back(static_cast<uint8_t>(b));
    for (char ch : std::string("test")) f.push_back(static_cast<uint8_t>(ch));
    f.push_back(0);
    f.insert(f.end(), 5, '_');
    for (int b : {4, 0, 0, 0, 0x0D, 0x0A, 0, 0, 0}) f.push_back(static_cast<uint8_t>(b));
    return f;
}

TEST_F(Roster, ConstructionWritesTheTestRosterOnlyIntoAnExistingTestFolder) {
    {
        // Without a "test save" folder, construction writes no file at all.
        PlayerRoster r(0);
        EXPECT_FALSE(Exists("test save/save.txt"));
        EXPECT_FALSE(Exists("save.txt"));
    }
    std::filesystem::create_directory("test save");
    PlayerRoster r(0);
    const std::vector<uint8_t> file = ReadBytes("test save/save.txt");
    // The test roster goes into the folder, while the roster in memory keeps the empty defaults
    // checked below.
    EXPECT_EQ(file.size(), 73u);
    EXPECT_EQ(file, TestRosterFile());
    EXPECT_FALSE(Exists("settings1.txt"));  // the test roster writes no settings

    // What the game starts with: four empty slots, nobody active.
    for (int s = 0; s < 4; ++s) {
        EXPECT_STREQ(r.names[s], "__________");
        EXPECT_STREQ(r.savedNames[s], "__________");
        EXPECT_EQ(r.missions[s], 0);
        EXPECT_EQ(r.balls[s], 3);
        // Slot s uses settings file s+1, and the active record uses settings0.txt while nobody is
        // chosen.
        EXPECT_STREQ(r.slotSettings[s]->fileName, ("settings" + std::to_string(s + 1) + ".txt").c_str());
    }
    EXPECT_EQ(r.activeSlot, -1);
    EXPECT_EQ(r.activeMission, 5);
    EXPECT_EQ(r.activeBalls, 3);
    EXPECT_STREQ(r.activeSettings->fileName, "settings0.txt");
    EXPECT_EQ(r.editRow, -1);
    // Every answer starts at -1, meaning no answer given.
    for (int a : {r.switchAnswer, r.deleteDirtyAnswer, r.deleteAnswer, r.copyDirtyAnswer}) EXPECT_EQ(a, -1);
    // g_activeSettings is the very object the global roster holds, not a copy.
    EXPECT_EQ(&g_activeSettings, &g_playerRoster.activeSettings);
}

TEST_F(Roster, TheTestRosterFileRoundTripsByteForByte) {
    WriteBytes("save.txt", TestRosterFile());
    PlayerRoster r(0);
    // Slot 3's 0x0D 0x0A loads as a single 0x0A, so its balls read 10, and slot 2's unterminated
    // name reads whole.
    r.Load();
    EXPECT_STREQ(r.names[2], "singleball");
    EXPECT_STREQ(r.names[3], "test");
    EXPECT_EQ(r.missions[3], 4);
    EXPECT_EQ(r.balls[3], 10);
    EXPECT_EQ(r.savedBalls[3], 10);
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(ReadBytes("save.txt"), TestRosterFile());
    // A save also writes all four slot settings files, 100 bytes each.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(ReadBytes("settings" + std::to_string(s) + ".txt").size(), 100u);
}

TEST_F(Roster, CountsHoldingTheEndOfFileByteSurviveASaveAndALoad) {
    auto r = Make("ann", "bo", "cyd", "di");
    // These counts hold 0x1A alone or next to 0x0A: 26, 0x1A0A and 282 (0x011A).
    r->balls[1] = 26;          // 0x1A
    r->missions[2] = 0x1A0A;   // 0x1A and 0x0A together
    r->balls[3] = 282;         // 0x1A 0x01
    ASSERT_TRUE(r->Save());
    PlayerRoster back(0);
    back.Load();
    for (int s = 0; s < 4; ++s) {
        EXPECT_STREQ(back.names[s], r->names[s]);
        EXPECT_EQ(back.missions[s], r->missions[s]);
        EXPECT_EQ(back.balls[s], r->balls[s]);
        EXPECT_EQ(back.slotSettings[s]->skillLevel, r->slotSettings[s]->skillLevel);
    }
}

TEST_F(Roster, ShortLongAndMissingFilesLeaveWhatTheyDoNotReach) {
    const std::vector<uint8_t> full = TestRosterFile();
    struct Case {
        size_t size;  // bytes of the stored file kept; SIZE_MAX: no file
        int namesRead, missionsRead, ballsRead;
    };
    // A field is read only when all its bytes are there. 17 bytes reach slot 0's mission (bytes 10
    // to 13) but not its balls (14 to 17); 46 bytes end after slot 2's name; 72 bytes stop one
    // short of slot 3's five-byte balls. Bytes past 73 change nothing.
    const Case cases[] = {
        {SIZE_MAX, 0, 0, 0}, {0, 0, 0, 0}, {9, 0, 0, 0}, {10, 1, 0, 0}, {17, 1, 1, 0},
        {46, 3, 2, 2},       {72, 4, 4, 3}, {73, 4, 4, 4}, {200, 4, 4, 4}};
    for (const Case& c : cases) {
        std::filesystem::remove("save.txt");
        if (c.size != SIZE_MAX) {
            std::vector<uint8_t> bytes(full);
            bytes.resize(c.size, 0x41);
            WriteBytes("save.txt", bytes);
        }
        PlayerRoster r(0);
        for (int s = 0; s < 4; ++s) {
            // Known values that any unreached field must keep.
            std::strcpy(r.names[s], "old");
            r.missions[s] = 77;
            r.balls[s] = 88;
        }
        r.Load();
        // The full file gives the reference values for the fields that were read.
        PlayerRoster want(0);
        std::filesystem::remove("save.txt");
        WriteBytes("save.txt", full);
        want.Load();
        for (int s = 0; s < 4; ++s) {
            // All ten bytes compare, since bytes after a terminator are kept as stored.
            if (s < c.namesRead) EXPECT_EQ(std::memcmp(r.names[s], want.names[s], 10), 0) << c.size;
            else EXPECT_STREQ(r.names[s], "old") << c.size;
            EXPECT_EQ(r.missions[s], s < c.missionsRead ? want.missions[s] : 77) << c.size;
            EXPECT_EQ(r.balls[s], s < c.ballsRead ? want.balls[s] : 88) << c.size;
        }
    }
}

TEST_F(Roster, LoadWithAPlayerActiveTakesItsSettingsAndLiveValues) {
    // Load with slot 1 active replaces the live balls, mission and settings with slot 1's stored
    // ones, throwing away the 9 balls and the 0.9 skill.
    auto r = Make("ann", "bo", "", "");
    r->SelectSlot(1);
    r->activeBalls = 9;
    r->activeSettings->skillLevel = 0.9f;
    r->Load();
    EXPECT_EQ(r->activeBalls, 4);
    EXPECT_EQ(r->activeMission, 2);
    EXPECT_EQ(r->activeSettings->skillLevel, 0.2f);
    EXPECT_STREQ(r->activeSettings->fileName, "settings2.txt");
}

TEST_F(Roster, SelectSlot) {
    auto r = Make("ann", "bo", "", "");
    // An empty slot cannot be chosen, and nobody stays active.
    r->SelectSlot(2);  // empty
    EXPECT_EQ(r->activeSlot, -1);
    // Choosing slot 1 copies its stored mission 2, balls 4 and skill 0.2 into the live values.
    r->SelectSlot(1);
    EXPECT_EQ(r->activeSlot, 1);
    EXPECT_EQ(r->activeMission, 2);
    EXPECT_EQ(r->activeBalls, 4);
    EXPECT_EQ(r->activeSettings->skillLevel, 0.2f);
    EXPECT_STREQ(r->activeSettings->fileName, "settings2.txt");  // the active record writes its slot's file

    // Leaving a player stores its settings into its slot and that slot's file.
    r->activeSettings->skillLevel = 0.75f;
    // Removed so the load below can only see what SelectSlot wrote.
    std::filesystem::remove("settings2.txt");
    r->SelectSlot(0);
    EXPECT_EQ(r->activeSlot, 0);
    EXPECT_EQ(r->slotSettings[1]->skillLevel, 0.75f);
    EXPECT_STREQ(r->slotSettings[1]->fileName, "settings2.txt");
    SettingsRecord onDisk(2);
    onDisk.Load();
    EXPECT_EQ(onDisk.skillLevel, 0.75f);

    for (int slot : {-1, 4, 5, 8}) {  // rows that are no slot
        // A pending answer is cleared even though the row is refused and slot 0 stays active.
        r->switchAnswer = ROSTER_ANSWER_SAVE;
        r->SelectSlot(slot);
        EXPECT_EQ(r->activeSlot, 0);
        EXPECT_EQ(r->switchAnswer, ROSTER_ANSWER_NONE);
    }
    // None of these selections opened a prompt.
    EXPECT_TRUE(prompts.empty());
}

TEST_F(Roster, SwitchPromptAndItsAnswers) {
    struct Case {
        int answer;
        int activeAfter;
        int slot1BallsAfter;  // the first player's stored balls
        int savedFileBalls;   // balls of slot 1 in "save.txt"
    };
    const Case cases[] = {
        {ROSTER_ANSWER_DISCARD, 2, 3, 3},
        {ROSTER_ANSWER_SAVE, 2, 2, 2},
    };
    for (const Case& c : cases) {
        auto r = Make("", "ann", "bo", "");
        // Slot 1 stores three balls, and the live count will differ.
        r->balls[1] = 3;
        ASSERT_TRUE(r->Save());
        r->SelectSlot(1);
        r->activeBalls = 2;  // a ball lost since the last save
        prompts.clear();

        // The first call only opens the switch prompt and stays on slot 1.
        r->SelectSlot(2);
        EXPECT_EQ(r->switchPending, 1);
        EXPECT_EQ(prompts, std::vector<RosterPrompt>{ROSTER_PROMPT_SWITCH});
        EXPECT_EQ(r->activeSlot, 1);

        r->switchAnswer = c.answer;
        // The second call acts on the answer: DISCARD switches and leaves the stored 3 balls,
        // while SAVE stores the live 2 and writes them before switching.
        r->SelectSlot(2);
        EXPECT_EQ(r->activeSlot, c.activeAfter);
        EXPECT_EQ(r->balls[1], c.slot1BallsAfter);
        EXPECT_EQ(r->switchAnswer, ROSTER_ANSWER_NONE);
        // Slot 1 starts at byte 18, and its balls lie 14 bytes into the slot, low byte first.
        EXPECT_EQ(ReadBytes("save.txt").at(18 + 14), c.savedFileBalls);
    }
}

TEST_F(Roster, FailedSavesKeepTheChangesCountedAndThePlayerActive) {
    auto r = Make("ann", "bo", "", "");
    EXPECT_TRUE(failures.empty());
    r->SelectSlot(0);
    r->activeMission = 4;
    std::filesystem::remove("save.txt");
    std::filesystem::create_directory("save.txt");  // cannot be written
    // With SAVE already answered, the switch tries to save; the failed save keeps slot 0 active
    // with its live mission 4.
    r->switchAnswer = ROSTER_ANSWER_SAVE;
    r->SelectSlot(1);
    EXPECT_EQ(r->activeSlot, 0);
    EXPECT_EQ(r->activeMission, 4);
    EXPECT_EQ(r->switchAnswer, ROSTER_ANSWER_NONE);

    r->activeMission = 1;  // only the deletion and a new name are unsaved now
    std::strcpy(r->names[0], "annie");
    // The first call opens the confirmation and the second deletes slot 0, whose save also fails.
    r->DeleteSlot(0);
    r->DeleteSlot(0);
    EXPECT_EQ(r->unsavedChanges, 1);
    // Slot 0 is empty after the deletion, so the copy of slot 1 goes there, and its save fails as
    // well.
    r->CopySlot(1);
    EXPECT_STREQ(r->names[0], "bo");
    EXPECT_EQ(r->unsavedChanges, 1);

    // Each of the three saves told the player which file failed, and why.
    EXPECT_EQ(failures, std::vector<std::string>(3, "Could not save the players to \"save.txt\": Is a directory."));
}

// A player's settings file that cannot be written: the roster save (which writes every slot's
// file) and a change of player each tell it once, with the file's name and the reason, and
// otherwise go on as if it had been written.
TEST_F(Roster, AFailedSettingsWriteIsToldOnceAndHoldsNothingUp) {
    auto r = Make("ann", "bo", "", "");
    ASSERT_TRUE(failures.empty());
    // settings1.txt is removed so its size below shows that the save wrote it again.
    std::filesystem::remove("settings2.txt");
    std::filesystem::create_directory("settings2.txt");  // bo's settings cannot be written
    std::filesystem::remove("settings1.txt");
    const std::vector<std::string> told = {"Could not save the settings to \"settings2.txt\": Is a directory."};

    std::strcpy(r->names[0], "annie");
    // The roster save succeeds and counts as saved although one settings file failed.
    EXPECT_TRUE(r->Save());
    EXPECT_EQ(failures, told);
    EXPECT_EQ(r->unsavedChanges, 0);
    const std::vector<uint8_t> roster = ReadBytes("save.txt");
    // The file begins with slot 0's new name, "annie", and its terminator.
    EXPECT_EQ(std::string(roster.begin(), roster.begin() + 6), std::string("annie", 6));
    EXPECT_EQ(ReadBytes("settings1.txt").size(), 100u);  // the other slots' files are written

    failures.clear();
    r->SelectSlot(1);
    ASSERT_TRUE(failures.empty());  // nobody was active, so nothing was written
    r->activeSettings->skillLevel = 0.75f;
    r->SelectSlot(0);  // leaving bo writes his settings
    EXPECT_EQ(failures, told);
    EXPECT_EQ(r->activeSlot, 0);
    EXPECT_STREQ(r->activeSettings->fileName, "settings1.txt");
    EXPECT_EQ(r->slotSettings[1]->skillLevel, 0.75f);  // kept for the next save
}

TEST_F(Roster, CheckUnsaved) {
    // Whatever world ran last: an arcade game hides no change made before it.
    struct Case {
        const char* what;
        void (*change)(PlayerRoster&);
        int expected;
    };
    // Each case starts from a freshly saved roster with slot 0 active, and the first check must
    // find nothing before the change is made.
    const Case cases[] = {
        {"nothing", [](PlayerRoster&) {}, 0},
        {"a letter", [](PlayerRoster& r) { r.names[0][1] = 'x'; }, 1},
        {"a name cut short", [](PlayerRoster& r) { r.names[0][3] = '\0'; }, 0},
        {"a name made longer", [](PlayerRoster& r) { std::strcpy(r.names[0], "Mikey"); }, 1},
        {"another slot's name", [](PlayerRoster& r) { r.names[1][0] = 'Z'; }, 1},
        {"a slot's mission", [](PlayerRoster& r) { r.missions[1] = 0; }, 1},
        {"a slot's balls", [](PlayerRoster& r) { r.balls[2] = 0; }, 1},
        {"live balls", [](PlayerRoster& r) { r.activeBalls = 1; }, 1},
        {"live mission", [](PlayerRoster& r) { r.activeMission = 4; }, 1},
    };
    for (const Case& c : cases) {
        auto r = Make("Mike", "bo", "cyd", "");
        r->SelectSlot(0);
        r->CheckUnsaved();
        ASSERT_EQ(r->unsavedChanges, 0) << c.what;
        c.change(*r);
        r->CheckUnsaved();
        EXPECT_EQ(r->unsavedChanges, c.expected) << c.what;
    }
}

TEST_F(Roster, DeleteAsksFirstThenDeletesAndSaves) {
    auto r = Make("ann", "bo", "", "");
    r->editColumn = 3;
    // The first call only opens the confirmation; slot 1 is still there.
    r->DeleteSlot(1);
    EXPECT_EQ(r->deletePending, 1);
    EXPECT_EQ(prompts, std::vector<RosterPrompt>{ROSTER_PROMPT_DELETE});
    EXPECT_STREQ(r->names[1], "bo");

    r->deleteAnswer = ROSTER_ANSWER_CANCEL;  // "Do not delete"
    r->DeleteSlot(1);
    EXPECT_EQ(r->deletePending, 0);
    EXPECT_STREQ(r->names[1], "bo");

    // With no answer the call opens the confirmation again, and CONFIRM then deletes.
    r->deleteAnswer = ROSTER_ANSWER_NONE;
    r->DeleteSlot(1);
    r->deleteAnswer = ROSTER_ANSWER_CONFIRM;  // "Delete"
    r->DeleteSlot(1);
    EXPECT_EQ(r->deletePending, 0);
    // A deleted slot goes back to the defaults: empty name, mission 0, balls 3 and skill 0.5, and
    // the edit column resets to 0; the deletion is saved at once.
    EXPECT_STREQ(r->names[1], "__________");
    EXPECT_EQ(r->missions[1], 0);
    EXPECT_EQ(r->balls[1], 3);
    EXPECT_EQ(r->slotSettings[1]->skillLevel, 0.5f);
    EXPECT_EQ(r->editColumn, 0);
    PlayerRoster back(0);
    back.Load();
    EXPECT_STREQ(back.names[1], "__________");
    EXPECT_STREQ(back.names[0], "ann");
}

TEST_F(Roster, DeletingTheActivePlayerLeavesNobodyActive) {
    auto r = Make("ann", "bo", "", "");
    r->SelectSlot(0);
    r->activeSettings->musicVolume = 0.1f;
    r->activeBalls = 1;
    r->DeleteSlot(0);
    r->DeleteSlot(0);  // a second Delete while the confirmation is open deletes
    EXPECT_EQ(r->activeSlot, -1);
    // Nobody is active, and the live mission, balls and settings fall back to 0, 3 and the default
    // volume 0.5, with nothing left unsaved.
    EXPECT_EQ(r->activeMission, 0);
    EXPECT_EQ(r->activeBalls, 3);
    EXPECT_EQ(r->activeSettings->musicVolume, 0.5f);
    EXPECT_STREQ(r->names[0], "__________");
    EXPECT_EQ(r->unsavedChanges, 0);
    PlayerRoster back(0);
    back.Load();
    EXPECT_STREQ(back.names[0], "__________");
}

TEST_F(Roster, DeleteWhileAnotherPlayerHasUnsavedChanges) {
    struct Case {
        int answer;
        bool deleted;
        int activeBallsAfter;  // live balls of the active player
        const char* activeNameAfter;
        int fileBalls;         // the active player's balls in "save.txt"
    };
    const Case cases[] = {
        {ROSTER_ANSWER_CANCEL, false, 1, "annie", 3},   // "Do not delete"
        {ROSTER_ANSWER_SAVE, true, 1, "annie", 1},      // "Delete and save active player"
        {ROSTER_ANSWER_DISCARD, true, 3, "ann", 3},     // "Delete and lose changes"
    };
    for (const Case& c : cases) {
        auto r = Make("ann", "bo", "", "");
        r->SelectSlot(0);
        r->activeBalls = 1;
        std::strcpy(r->names[0], "annie");
        // Once CheckUnsaved has counted the changes, deleting another slot opens the
        // unsaved-changes prompt instead of the plain confirmation.
        r->CheckUnsaved();
        prompts.clear();
        r->DeleteSlot(1);
        EXPECT_EQ(r->deleteDirtyPending, 1);
        EXPECT_EQ(prompts, std::vector<RosterPrompt>{ROSTER_PROMPT_DELETE_DIRTY});
        r->deleteDirtyAnswer = c.answer;
        r->DeleteSlot(1);
        EXPECT_EQ(r->deleteDirtyPending, 0);
        EXPECT_EQ(std::string(r->names[1]) == "__________", c.deleted);
        EXPECT_EQ(r->activeSlot, 0);
        EXPECT_EQ(r->activeBalls, c.activeBallsAfter);
        EXPECT_STREQ(r->names[0], c.activeNameAfter);
        // Slot 0's balls begin at byte 14: SAVE wrote the live 1, while CANCEL and DISCARD leave
        // the saved 3.
        EXPECT_EQ(ReadBytes("save.txt").at(14), c.fileBalls);
    }
}

TEST_F(Roster, CopyIntoTheFirstEmptySlot) {
    auto r = Make("ann", "", "bo", "");
    r->editColumn = 2;
    // Slot 2 goes into slot 1, the first empty one, with mission 3, balls 5 and its skill, and no
    // prompt opens because nothing is unsaved.
    r->CopySlot(2);
    EXPECT_STREQ(r->names[1], "bo");
    EXPECT_EQ(r->missions[1], 3);
    EXPECT_EQ(r->balls[1], 5);
    EXPECT_EQ(r->slotSettings[1]->skillLevel, r->slotSettings[2]->skillLevel);
    EXPECT_EQ(r->editColumn, 0);
    EXPECT_TRUE(prompts.empty());

    // The copy keeps a settings file of its own: changing it later leaves the original's alone.
    EXPECT_STREQ(r->slotSettings[1]->fileName, "settings2.txt");
    r->SelectSlot(1);
    r->activeSettings->skillLevel = 0.99f;
    // Slot 1 is active, so the 0.99 set on the live settings is saved under slot 1 only.
    ASSERT_TRUE(r->Save());
    PlayerRoster back(0);
    back.Load();
    EXPECT_STREQ(back.names[1], "bo");
    EXPECT_EQ(back.slotSettings[1]->skillLevel, 0.99f);
    EXPECT_EQ(back.slotSettings[2]->skillLevel, r->slotSettings[2]->skillLevel);
    EXPECT_NE(back.slotSettings[2]->skillLevel, 0.99f);
}

TEST_F(Roster, CopyWithNoEmptySlotCopiesNothingButSaves) {
    auto r = Make("ann", "bo", "cyd", "di");
    // The removed file shows that the copy still saves with no empty slot to copy into.
    std::filesystem::remove("save.txt");
    r->CopySlot(0);
    EXPECT_STREQ(r->names[1], "bo");
    EXPECT_TRUE(Exists("save.txt"));
}

TEST_F(Roster, CopyWhileAnotherPlayerHasUnsavedChanges) {
    struct Case {
        int answer;
        bool copied;
        int activeMissionAfter;
    };
    // CANCEL copies nothing and keeps the live mission 4, SAVE copies and keeps it, and DISCARD
    // copies and resets the live mission to slot 0's stored 1.
    const Case cases[] = {
        {ROSTER_ANSWER_CANCEL, false, 4},
        {ROSTER_ANSWER_SAVE, true, 4},
        {ROSTER_ANSWER_DISCARD, true, 1},
    };
    for (const Case& c : cases) {
        auto r = Make("ann", "bo", "", "");
        r->SelectSlot(0);
        r->activeMission = 4;
        r->CheckUnsaved();
        prompts.clear();
        r->CopySlot(1);
        EXPECT_EQ(r->copyDirtyPending, 1);
        EXPECT_EQ(prompts, std::vector<RosterPrompt>{ROSTER_PROMPT_COPY_DIRTY});
        r->copyDirtyAnswer = c.answer;
        r->CopySlot(1);
        EXPECT_EQ(r->copyDirtyPending, 0);
        // The first empty slot is 2 here, since slots 0 and 1 are taken.
        EXPECT_EQ(std::string(r->names[2]) == "bo", c.copied);
        EXPECT_EQ(r->activeMission, c.activeMissionAfter);
    }
}

TEST_F(Roster, AnswersForRowsThatAreNoSlotCloseThePromptsAndChangeNothing) {
    auto r = Make("ann", "bo", "", "");
    r->SelectSlot(0);
    r->activeBalls = 1;
    r->CheckUnsaved();
    const std::vector<uint8_t> before = ReadBytes("save.txt");
    // Rows 4 and 5 are no slots, so every answer to every prompt must close it and do nothing
    // else.
    for (int row : {4, 5}) {
        for (int answer : {ROSTER_ANSWER_SAVE, ROSTER_ANSWER_DISCARD, ROSTER_ANSWER_CONFIRM}) {
            // All three prompts are marked open by hand before each round.
            r->deleteDirtyPending = r->deletePending = r->copyDirtyPending = 1;
            r->deleteDirtyAnswer = answer;
            r->DeleteSlot(row);
            // Cleared so that the second call meets only the plain delete answer.
            r->deleteDirtyAnswer = ROSTER_ANSWER_NONE;
            r->deleteAnswer = answer;
            r->DeleteSlot(row);
            r->copyDirtyAnswer = answer;
            r->CopySlot(row);
            EXPECT_EQ(r->deleteDirtyPending + r->deletePending + r->copyDirtyPending, 0);
        }
    }
    EXPECT_EQ(r->activeSlot, 0);
    EXPECT_EQ(r->activeBalls, 1);
    EXPECT_STREQ(r->names[2], "__________");
    // Nothing was saved, so the file is byte for byte the same.
    EXPECT_EQ(ReadBytes("save.txt"), before);
}

TEST_F(Roster, ARosterFileInTheOriginalLineEndingsLoads) {
    // Every 0x0A stored as 0x0D 0x0A, as the game has always written it.
    std::vector<uint8_t> f;
    for (int s = 0; s < 4; ++s) {
        // The name "pilot", a terminator and underscores, with the last byte then set to the slot
        // digit.
        for (char ch : std::string("pilot\0____", 10)) f.push_back(static_cast<uint8_t>(ch));
        f.back() = static_cast<uint8_t>('0' + s);
        for (int b : {0x0D, 0x0A, 0, 0, 0}) f.push_back(static_cast<uint8_t>(b));   // mission 10
        for (int b : {0x0D, 0x0A, 0x0D, 0x0A, 0, 0}) f.push_back(static_cast<uint8_t>(b));  // balls 0x0A0A
    }
    WriteBytes("save.txt", f);
    PlayerRoster r(0);
    r.Load();
    // Each 0x0D 0x0A pair loads as one 0x0A, giving mission 10 and balls 0x0A0A, and the byte
    // after the terminator keeps its digit.
    for (int s = 0; s < 4; ++s) {
        EXPECT_STREQ(r.names[s], "pilot");
        EXPECT_EQ(r.names[s][9], '0' + s);
        EXPECT_EQ(r.missions[s], 10);
        EXPECT_EQ(r.balls[s], 0x0A0A);
    }
    ASSERT_TRUE(r.Save());
    // Saving writes the same pairs back, so the file is unchanged.
    EXPECT_EQ(ReadBytes("save.txt"), f);
}

}  // namespace
