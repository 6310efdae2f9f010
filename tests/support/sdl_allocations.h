// A cap on the memory SDL may ask for in one allocation, for tests of what damaged files cost.
#pragma once
#include <cstddef>

namespace sk_test {

// For the object's life every single allocation SDL asks for (SDL_malloc, SDL_calloc, SDL_realloc)
// that is larger than `maxBytes` is refused, so SDL fails as when memory runs out, and counted.
// A test of a damaged file expects no refusal: the file never made SDL ask for what it cannot back.
// One at a time.
class SdlAllocationLimit {
public:
    explicit SdlAllocationLimit(size_t maxBytes);
    ~SdlAllocationLimit();
    SdlAllocationLimit(const SdlAllocationLimit&) = delete;
    SdlAllocationLimit& operator=(const SdlAllocationLimit&) = delete;
    // Refusals so far, and the largest size refused.
    int refused() const;
    size_t largestRefused() const;
};

}  // namespace sk_test
