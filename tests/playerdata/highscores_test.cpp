/*
 * Drives HighScoreTable through its reset state, insertion order, initials typing and the score
 * file. A table built later reads what an earlier Write or Insert left in scores.txt, so
 * persistence is checked by building a second table. g_playerDataHooks supplies the running score
 * and the frame's keys, and receives failure messages. The reset file shows eight bytes per entry:
 * four of initials with their terminator, then four of score.
 */
#include <cstring>
#include <string>
#include <vector>

#include "playerdata/highscores.h"
#include "temp_folder.h"

namespace {

using HighScores = PlayerDataTest;

// Pads the scores past the given list with 0 and gives entry i its letter doubled, so entry 1
// reads "bb"; the size of 4 leaves room for the terminator.
void SetTable(HighScoreTable& t, const std::vector<int>& scores) {
    for (int i = 0; i < 10; ++i) {
        t.scores[i] = i < static_cast<int>(scores.size()) ? scores[i] : 0;
        std::snprintf(t.initials[i], 4, "%c%c", 'a' + i, 'a' + i);
    }
}

std::vector<int> Scores(const HighScoreTable& t) { return std::vector<int>(t.scores, t.scores + 10); }

TEST_F(HighScores, ConstructionResetsWritesTheTestFileAndReadsTheScoreFile) {
    {
        HighScoreTable t;
        EXPECT_FALSE(Exists("test save/scores.txt"));
        for (int i = 0; i < 10; ++i) EXPECT_STREQ(t.initials[i], "___");
        EXPECT_EQ(Scores(t), std::vector<int>(10, 0));
        EXPECT_STREQ(t.typedInitials, "___");
        EXPECT_EQ(t.cursor, 0);
        EXPECT_EQ(t.topScore, 0);
    }
    // Once the folder exists, construction writes the reset table into it and still loads
    // scores.txt as sample wrote it.
    std::filesystem::create_directory("test save");
    HighScoreTable sample;
    SetTable(sample, {900, 500, 400});
    ASSERT_TRUE(sample.Write());
    HighScoreTable t;
    EXPECT_EQ(Scores(t), Scores(sample));
    EXPECT_STREQ(t.initials[1], "bb");
    EXPECT_EQ(t.topScore, 900);
    std::vector<uint8_t> reset;
    for (int i = 0; i < 10; ++i) {
        for (int b : {0x5F, 0x5F, 0x5F, 0, 0, 0, 0, 0}) reset.push_back(static_cast<uint8_t>(b));
    }
    EXPECT_EQ(ReadBytes("test save/scores.txt"), reset);
}

TEST_F(HighScores, InsertOrder) {
    struct Case {
        std::vector<int> before;
        int score;
        std::vector<int> after;
        int at;  // where the new entry stands; -1: not entered
    };
    const std::vector<int> full = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
    // Ties go above: 500 lands at index 1 over the old 500, and 100 takes tenth place from the old
    // 100, which drops out; 99 is below all ten and changes nothing.
    const Case cases[] = {
        {{900, 500, 400}, 500, {900, 500, 500, 400, 0, 0, 0, 0, 0, 0}, 1},   // a tie goes above
        {{}, 0, std::vector<int>(10, 0), 0},
        {full, 2000, {2000, 1000, 900, 800, 700, 600, 500, 400, 300, 200}, 0},
        {full, 150, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 150}, 9},  // tenth place
        {full, 100, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}, 9},  // ties the tenth
        {full, 99, full, -1},                                                 // below the tenth
    };
    for (const Case& c : cases) {
        HighScoreTable t;
        SetTable(t, c.before);
        std::memcpy(t.typedInitials, "NEW", 4);
        HighScoreTable old = t;
        t.Insert(c.score);
        EXPECT_EQ(Scores(t), c.after) << c.score;
        for (int i = 0; i < 10; ++i) {
            // Entries above the new one keep their initials, the new one carries "NEW", and those
            // below take the initials of the entry above them; with at -1 nothing moves.
            const char* want = i == c.at ? "NEW" : old.initials[c.at < 0 || i < c.at ? i : i - 1];
            EXPECT_STREQ(t.initials[i], want) << c.score << " entry " << i;
        }
        HighScoreTable onDisk;  // written at once
        EXPECT_EQ(Scores(onDisk), c.after);
    }
}

TEST_F(HighScores, InsertTakesTheRunningScore) {
    g_playerDataHooks.score = [] { return 321; };
    HighScoreTable t;
    t.Insert();
    EXPECT_EQ(t.scores[0], 321);
    EXPECT_STREQ(t.initials[0], "___");
}

// A score file that cannot be written: the entry stays in the table, and the player is told
// once which file failed and why.
TEST_F(HighScores, AScoreFileThatCannotBeWrittenIsToldAndTheEntryKept) {
    // Static, so the captureless hook lambda can reach it; cleared because it outlives the test.
    static std::vector<std::string> told;
    told.clear();
    g_playerDataHooks.showFailure = [](const char* text) { told.push_back(text); };
    // A directory named scores.txt makes every write of the score file fail.
    std::filesystem::create_directory("scores.txt");
    HighScoreTable t;
    std::memcpy(t.typedInitials, "SKA", 4);
    t.Insert(450);
    EXPECT_EQ(t.scores[0], 450);
    EXPECT_STREQ(t.initials[0], "SKA");
    EXPECT_EQ(told, std::vector<std::string>{"Could not save the high scores to \"scores.txt\": Is a directory."});
    // A direct Write also reports false and tells the player again, once per failed write.
    EXPECT_FALSE(t.Write());
    EXPECT_EQ(told.size(), 2u);
}

struct Frame {
    std::string keys;  // letters and digits that went down; '<' erases; '^' holds Shift
};

InitialsKeys KeysOf(const Frame& f) {
    InitialsKeys k;
    for (char ch : f.keys) {
        if (ch >= 'A' && ch <= 'Z') k.letters[ch - 'A'] = true;
        if (ch >= '0' && ch <= '9') k.digits[ch - '0'] = true;
        if (ch == '<') k.erase = true;
        if (ch == '^') k.shift = true;
    }
    return k;
}

TEST_F(HighScores, TypeInitials) {
    struct Case {
        std::vector<Frame> frames;
        const char* text;
        int cursor;
    };
    // Plain letters type lowercase, shifted ones uppercase, and digits as they are. The cursor
    // stops at 2, so a fourth letter overwrites the third; erasing the untouched "___" leaves an
    // empty string.
    const Case cases[] = {
        {{{"A"}, {"B"}, {"^C"}}, "abC", 2},
        {{{"A"}, {"B"}, {"^C"}, {"^D"}}, "abD", 2},  // the third place is typed over
        {{{"<"}}, "", 0},                            // the first underscore is cleared
        {{{"<"}, {"^X"}}, "X", 1},
        {{{"^A"}, {"^B"}, {"<"}}, "A", 1},           // clears the B, then stands on it
        {{{"^A"}, {"^B"}, {"<"}, {"<"}, {"<"}}, "", 0},
        {{{"^AB7"}}, "7", 1},                        // keys of one frame: the last in A..Z, 0..9 stays
        {{{"^Q<"}}, "", 0},                          // typed first, then erased: back to nothing
        {{{"9"}, {"X"}, {"^X"}}, "9xX", 2},
        {{{""}}, "___", 0},
    };
    for (const Case& c : cases) {
        HighScoreTable t;
        for (const Frame& f : c.frames) t.TypeInitials(KeysOf(f));
        EXPECT_STREQ(t.typedInitials, c.text) << c.text;
        EXPECT_EQ(t.cursor, c.cursor) << c.text;
    }
}

TEST_F(HighScores, TypeInitialsReadsTheFramesKeys) {
    g_playerDataHooks.initialsKeys = [](InitialsKeys& k) { k.letters['K' - 'A'] = true; };
    HighScoreTable t;
    t.TypeInitials();
    EXPECT_STREQ(t.typedInitials, "k");
    // With no hook no key is down, so the text stays as it was.
    g_playerDataHooks.initialsKeys = nullptr;
    t.TypeInitials();
    EXPECT_STREQ(t.typedInitials, "k");
}

TEST_F(HighScores, ScoresHoldingTheEndOfFileByteSurviveAndTheFileRoundTrips) {
    HighScoreTable t;
    // The stored bytes include 0x1A, 0x0A and 0x0D: 4106 is 0x100A, 282 is 0x011A, 26 is 0x1A and
    // 10 is 0x0A.
    SetTable(t, {4096 + 10, 282, 26, 10, 0x0A1A0D0A});
    std::memcpy(t.initials[3], "\n\x1a\r", 4);
    ASSERT_TRUE(t.Write());
    const std::vector<uint8_t> stored = ReadBytes("scores.txt");
    // The stored file is longer than the 80 bytes that ten eight-byte entries take.
    EXPECT_GT(stored.size(), 80u);

    HighScoreTable back;
    EXPECT_EQ(Scores(back), Scores(t));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(std::memcmp(back.initials[i], t.initials[i], 4), 0) << i;
    ASSERT_TRUE(back.Write());
    EXPECT_EQ(ReadBytes("scores.txt"), stored);
}

TEST_F(HighScores, ShortLongAndGarbageFilesLeaveWhatTheyDoNotReach) {
    HighScoreTable sample;
    SetTable(sample, {90, 80, 70, 60, 50, 40, 30, 20, 10, 5});
    const std::vector<uint8_t> full = sample.ToFileBytes();
    struct Case {
        size_t size;
        int initialsRead, scoresRead;
    };
    // At eight bytes per entry, 20 bytes hold entries 0 and 1 whole plus the initials of entry 2,
    // giving three initials and two scores. Any field the file does not reach keeps its reset
    // value.
    const Case cases[] = {{0, 0, 0}, {3, 0, 0}, {4, 1, 0}, {20, 3, 2}, {79, 10, 9}, {80, 10, 10}, {500, 10, 10}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(full);
        bytes.resize(c.size, 0x7F);
        WriteBytes("scores.txt", bytes);
        HighScoreTable t;
        for (int i = 0; i < 10; ++i) {
            EXPECT_STREQ(t.initials[i], i < c.initialsRead ? sample.initials[i] : "___") << c.size;
            EXPECT_EQ(t.scores[i], i < c.scoresRead ? sample.scores[i] : 0) << c.size;
        }
    }
}

}  // namespace
