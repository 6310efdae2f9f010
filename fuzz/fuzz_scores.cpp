// A score file of any bytes: read without reading past its end; then the bytes type initials
// and enter a score.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "playerdata/highscores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (std::FILE* f = std::fopen("scores.txt", "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    HighScoreTable t;
    for (size_t i = 0; i < size && i < 12; ++i) {
        InitialsKeys keys;
        const uint8_t b = data[i];
        if (b % 40 < 26) keys.letters[b % 40] = true;
        else if (b % 40 < 36) keys.digits[b % 40 - 26] = true;
        keys.erase = (b & 0x40) != 0;
        keys.shift = (b & 0x80) != 0;
        t.TypeInitials(keys);
    }
    int32_t score = 0;
    if (size >= 4) std::memcpy(&score, data + size - 4, 4);
    t.Insert(score);
    HighScoreTable parsed;
    parsed.ReadFileBytes(data, size);
    return 0;
}
