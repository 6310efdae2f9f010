#include "sdl_allocations.h"

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>

namespace sk_test {
namespace {

SDL_malloc_func g_malloc;
SDL_calloc_func g_calloc;
SDL_realloc_func g_realloc;
SDL_free_func g_free;
size_t g_maxBytes;
std::atomic<bool> g_active{false};
std::atomic<int> g_refused{0};
std::atomic<size_t> g_largest{0};

bool Refuse(size_t bytes) {
    if (bytes <= g_maxBytes) return false;
    ++g_refused;
    size_t seen = g_largest.load();
    while (bytes > seen && !g_largest.compare_exchange_weak(seen, bytes)) {
    }
    return true;
}

void* CappedMalloc(size_t bytes) { return Refuse(bytes) ? nullptr : g_malloc(bytes); }
void* CappedCalloc(size_t count, size_t size) {
    // SDL_calloc's own overflow check is left to the real calloc: an overflowing product is huge.
    const size_t bytes = size != 0 && count > SIZE_MAX / size ? SIZE_MAX : count * size;
    return Refuse(bytes) ? nullptr : g_calloc(count, size);
}
void* CappedRealloc(void* p, size_t bytes) { return Refuse(bytes) ? nullptr : g_realloc(p, bytes); }

}  // namespace

SdlAllocationLimit::SdlAllocationLimit(size_t maxBytes) {
    if (g_active.exchange(true)) throw std::logic_error("one SdlAllocationLimit at a time");
    SDL_GetMemoryFunctions(&g_malloc, &g_calloc, &g_realloc, &g_free);
    g_maxBytes = maxBytes;
    g_refused = 0;
    g_largest = 0;
    // Memory taken before or after passes through the same real functions, so either free fits.
    SDL_SetMemoryFunctions(CappedMalloc, CappedCalloc, CappedRealloc, g_free);
}

SdlAllocationLimit::~SdlAllocationLimit() {
    SDL_SetMemoryFunctions(g_malloc, g_calloc, g_realloc, g_free);
    g_active = false;
}

int SdlAllocationLimit::refused() const { return g_refused; }
size_t SdlAllocationLimit::largestRefused() const { return g_largest; }

}  // namespace sk_test
