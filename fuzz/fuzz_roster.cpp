// A roster file of any bytes: loaded without reading past its end; then the bytes drive the
// player page's operations with any slot index and any prompt answer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "playerdata/roster.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (std::FILE* f = std::fopen("save.txt", "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    PlayerRoster r(SETTINGS_FILE_ACTIVE);
    r.Load();
    r.CheckUnsaved();
    // Operations from the tail: each byte pair is (operation and answer, slot).
    const size_t ops = size < 16 ? size / 2 : 8;
    for (size_t i = 0; i < ops; ++i) {
        const uint8_t op = data[size - 1 - 2 * i];
        const int slot = static_cast<int>(data[size - 2 - 2 * i] % 9) - 2;  // -2 .. 6
        const int answer = static_cast<int>((op >> 3) % 5) - 1;               // -1 .. 3
        switch (op & 7) {
            case 0: r.switchAnswer = answer; r.SelectSlot(slot); break;
            case 1: r.deleteDirtyAnswer = answer; r.DeleteSlot(slot); break;
            case 2: r.deleteAnswer = answer; r.DeleteSlot(slot); break;
            case 3: r.copyDirtyAnswer = answer; r.CopySlot(slot); break;
            case 4:  // play won or lost a spare ball (a loaded count may be anything: no overflow here)
                r.activeBalls = static_cast<int>(std::clamp<int64_t>(int64_t{r.activeBalls} + answer, INT32_MIN, INT32_MAX));
                r.CheckUnsaved();
                break;
            case 5: r.Snapshot(); break;
            case 6: r.Save(); break;
            default: r.Load(); break;
        }
    }
    PlayerRoster parsed(SETTINGS_FILE_ACTIVE);
    parsed.ReadFileBytes(data, size);
    return 0;
}
