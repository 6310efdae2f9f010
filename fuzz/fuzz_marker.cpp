// A tutorial marker of any bytes: read without reading past its end.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "playerdata/tutorial_marker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (std::FILE* f = std::fopen("settingstut.txt", "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    const int counted = TutorialMarker_Read();
    if (counted != g_tutorialDone) __builtin_trap();
    return 0;
}
