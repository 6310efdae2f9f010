/*
 * Holds the ten-entry score table, saves and loads it as ten 8-byte records (4 initials bytes,
 * then a little-endian int32 score), enters a score with the typed initials, and edits those
 * initials one frame at a time. The constructor resets and writes the test copy, then reads
 * scores.txt over it, so a missing file leaves empty entries.
 */
#include "playerdata/highscores.h"

#include <cstring>
#include <string>

#include "platform/files.h"
#include "playerdata/hooks.h"
#include "playerdata/record_bytes.h"

HighScoreTable g_highScoreTable;

namespace {

constexpr const char* kScoreFile = "scores.txt";
constexpr const char* kTestFolder = "test save";
constexpr const char* kTestScoreFile = "test save/scores.txt";

}  // namespace

HighScoreTable::HighScoreTable() : initials{}, scores{}, typedInitials{}, topScore(0), cursor(0) {
    WriteTestFile();
    Read();
    // Entry 0 holds the best score once the file is read.
    topScore = scores[0];
    std::memcpy(typedInitials, "___", 4);
}

void HighScoreTable::Reset() {
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) {
        std::memcpy(initials[i], "___", 4);
        scores[i] = 0;
    }
}

// Resets the table in memory even when the test folder is missing, so the test file always holds
// empty entries.
void HighScoreTable::WriteTestFile() {
    Reset();
    if (!Files_IsDirectory(kTestFolder)) return;
    Files_WriteText(kTestScoreFile, ToFileBytes());
}

std::vector<uint8_t> HighScoreTable::ToFileBytes() const {
    std::vector<uint8_t> out;
    out.reserve(HIGH_SCORE_ENTRIES * HIGH_SCORE_RECORD_SIZE);
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) {
        out.insert(out.end(), initials[i], initials[i] + 4);
        PutLE<int32_t>(out, scores[i]);
    }
    return out;
}

void HighScoreTable::ReadFileBytes(const uint8_t* data, size_t size) {
    FieldReader reader(data, size);
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) {
        reader.ReadBytes(initials[i], 4);
        reader.Read(scores[i]);
    }
}

void HighScoreTable::Read() {
    std::vector<uint8_t> bytes;
    // An unreadable file leaves the table as it is.
    if (!Files_ReadText(kScoreFile, bytes)) return;
    ReadFileBytes(bytes.data(), bytes.size());
}

bool HighScoreTable::Write() {
    std::string reason;
    if (Files_WriteText(kScoreFile, ToFileBytes(), &reason)) return true;
    // The table in memory keeps the score; only the file is behind, and the player should know.
    PlayerData_TellFailedSave("the high scores", kScoreFile, reason.c_str());
    return false;
}

void HighScoreTable::Insert() {
    Insert(g_playerDataHooks.score ? g_playerDataHooks.score() : 0);
}

// Example: with scores 500, 300, 300, inserting 300 stops at index 1, since 300 > 300 is false, so
// it goes above both older 300s.
void HighScoreTable::Insert(int32_t score) {
    // A tie goes above the older equal score; below the tenth nothing is entered.
    int at = 0;
    while (at < HIGH_SCORE_ENTRIES && scores[at] > score) ++at;
    if (at < HIGH_SCORE_ENTRIES) {
        // Shifts entries down from the insertion point, dropping the tenth.
        for (int i = HIGH_SCORE_ENTRIES - 1; i > at; --i) {
            std::memcpy(initials[i], initials[i - 1], 4);
            scores[i] = scores[i - 1];
        }
        std::memcpy(initials[at], typedInitials, 4);
        scores[at] = score;
    }
    // The file is written even when the score did not qualify.
    Write();
}

void HighScoreTable::TypeInitials() {
    InitialsKeys keys;
    if (g_playerDataHooks.initialsKeys) g_playerDataHooks.initialsKeys(keys);
    TypeInitials(keys);
}

void HighScoreTable::TypeInitials(const InitialsKeys& keys) {
    // cursor is public, so it is clamped before it indexes typedInitials.
    if (cursor < 0) cursor = 0;
    if (cursor > 2) cursor = 2;
    // Several keys in one frame all write the same place: the last in the order A..Z, 0..9 stays.
    bool typed = false;
    // With cursor at most 2, the terminator lands at index 3 at most.
    auto put = [&](char c) {
        typedInitials[cursor] = c;
        typedInitials[cursor + 1] = '\0';
        typed = true;
    };
    for (int k = 0; k < 26; ++k) {
        if (keys.letters[k]) put(static_cast<char>((keys.shift ? 'A' : 'a') + k));
    }
    for (int k = 0; k < 10; ++k) {
        if (keys.digits[k]) put(static_cast<char>('0' + k));
    }
    // Example: cursor 0 with a and c typed unshifted leaves "c" and cursor 1; at 2 the cursor
    // stays, so further typing overwrites the third character.
    if (typed && cursor < 2) ++cursor;
    // Erasing clears the character under the cursor, stepping back first when there is none.
    if (keys.erase) {
        // Example: "AB" with cursor 2 finds no character, steps back to 1 and clears the B.
        if (typedInitials[cursor] == '\0' && cursor > 0) --cursor;
        typedInitials[cursor] = '\0';
    }
}
