// The arcade games' table of the ten best scores with three-character initials, the typing of
// a new entry's initials, and the score file "scores.txt".
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "playerdata/hooks.h"

constexpr int HIGH_SCORE_ENTRIES = 10;
constexpr size_t HIGH_SCORE_RECORD_SIZE = 8;  // initials, score (before text-mode translation)

class HighScoreTable {
public:
    char initials[10][4];  // "___" for an empty entry
    int32_t scores[10];    // best first; 0 for an empty entry
    char typedInitials[4];
    int32_t topScore;
    int8_t cursor;         // typing position 0 to 2

    // Resets the table and writes it to "test save/scores.txt" (when that folder exists), then
    // reads "scores.txt" over it.
    HighScoreTable();

    void WriteTestFile();
    void Read();
    // Writes "scores.txt"; false when it could not be written, which the player is told.
    bool Write();

    // Enters the running score with the typed initials, then writes the file.
    void Insert();
    void Insert(int32_t score);
    // One frame of initials typing, from the keys of this frame.
    void TypeInitials();
    void TypeInitials(const InitialsKeys& keys);

    // The score file's bytes before text-mode translation (10 records of 8 bytes), and their
    // parse over the entries: whole fields only; a field the bytes do not hold keeps its value.
    std::vector<uint8_t> ToFileBytes() const;
    void ReadFileBytes(const uint8_t* data, size_t size);

private:
    void Reset();
};

extern HighScoreTable g_highScoreTable;
