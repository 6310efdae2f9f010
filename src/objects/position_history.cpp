#include "objects/position_history.h"

#include <cstring>

#include "objects/object_common.h"
#include "shell/frame.h"

void PositionHistory::Clear() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

void PositionHistory::SampleDelayed(const double in[3], double out[3], int count, int reset) {
    const double now = static_cast<double>(g_gameClockMs);
    if (count > POSITION_HISTORY_SAMPLES) count = POSITION_HISTORY_SAMPLES;
    out[0] = out[1] = out[2] = 0.0;
    hitCount = 0;
    // A history of no samples holds nothing; storing into it would run the cursor off the ring.
    if (count < 1) return;

    if (reset) {
        for (int k = count - 1; k >= 0; --k) {
            for (int a = 0; a < 3; ++a) samples[k][a] = in[a];
            sampleTimes[k] = now - 50.0 * (count - 1 - k);
        }
        cursor = count - 1;
    } else if (Tick_ThisFrame()) {
        cursor += 1;
        if (cursor >= count) cursor -= count;
        sampleTimes[cursor] = now;
        for (int a = 0; a < 3; ++a) samples[cursor][a] = in[a];
    }

    // For each delay of 50, 100, ... ms, every pair of consecutive samples that brackets that
    // moment adds its interpolation; the scan runs from the oldest sample to the newest.
    for (int p = 1; p <= count - 2; ++p) {
        queryTime = now - 50.0 * p;
        scanIndex = (cursor + 1) % count;
        for (int pair = 0; pair < count - 1; ++pair) {
            scanNext = (scanIndex + 1) % count;
            const double t0 = sampleTimes[scanIndex], t1 = sampleTimes[scanNext];
            if (t0 <= queryTime && queryTime < t1) {
                hitCount += 1;
                interval = t1 - t0;
                if (interval > -1.0 && interval < 1.0) interval = 1.0;
                previousWeight = weight;
                weight = (t1 - queryTime) / interval;
                if (weight < 0.0) weight = 0.0;
                if (weight > 1.0) weight = 1.0;
                for (int a = 0; a < 3; ++a)
                    out[a] += weight * samples[scanIndex][a] + (1.0 - weight) * samples[scanNext][a];
            }
            scanIndex = scanNext;
        }
    }
    const int divisor = hitCount == 0 ? 1 : hitCount;
    for (int a = 0; a < 3; ++a) out[a] /= divisor;
}
