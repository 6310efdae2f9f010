// The game's clock. The real clock counts from the first time anything asks for it (or from
// program start, whichever comes first) and wraps every 2^32 ms, like the millisecond timer the
// game was written against. The manual clock exists for tests: it moves only when told to, and a
// sleep on it advances it instead of blocking, so a frame loop runs at full speed yet sees exactly
// the times it would have seen.
#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {
using SteadyClock = std::chrono::steady_clock;

SteadyClock::time_point StartTime() {
    static const SteadyClock::time_point start = SteadyClock::now();
    return start;
}
// Taken at static initialisation so "since start" means since the program started.
const SteadyClock::time_point g_startAtLoad = StartTime();

// Read from the audio thread as well as the game thread.
std::atomic<bool> g_manual{false};
std::atomic<uint32_t> g_manualMs{0};
}  // namespace

uint32_t Clock_Milliseconds() {
    if (g_manual.load(std::memory_order_acquire)) return g_manualMs.load(std::memory_order_acquire);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - StartTime());
    return static_cast<uint32_t>(static_cast<uint64_t>(elapsed.count()));  // wraps modulo 2^32
}

void Clock_Sleep(uint32_t ms) {
    if (g_manual.load(std::memory_order_acquire)) {
        Clock_Advance(ms);
        return;
    }
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Clock_SetManual(bool manual, uint32_t startMs) {
    (void)g_startAtLoad;
    g_manualMs.store(startMs, std::memory_order_release);
    g_manual.store(manual, std::memory_order_release);
}

bool Clock_IsManual() { return g_manual.load(std::memory_order_acquire); }

void Clock_Advance(uint32_t ms) {
    if (!g_manual.load(std::memory_order_acquire)) return;  // the real clock moves by itself
    g_manualMs.fetch_add(ms, std::memory_order_acq_rel);    // unsigned: wraps like the real one
}
