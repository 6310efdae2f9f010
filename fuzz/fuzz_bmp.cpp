// Any bytes given to the bitmap loader either load into a consistent image or fail cleanly.
#include <cstdlib>

#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Image image;
    if (Files_LoadBmpFromMemory(data, size, image)) {
        if (image.width <= 0 || image.height <= 0 ||
            image.rgb.size() != static_cast<size_t>(image.width) * image.height * 3)
            std::abort();
    } else if (image.width != 0 || !image.rgb.empty()) {
        std::abort();
    }
    return 0;
}
