#include "worlds/camera_path.h"

#include <cmath>

#include "worlds/world.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// The keys in use, kept within the arrays whatever a set-up wrote.
int usedKeys(int keyCount) {
    if (keyCount < 0) return 0;
    return keyCount > CAMERA_PATH_KEYS ? CAMERA_PATH_KEYS : keyCount;
}
}  // namespace

CameraPath::CameraPath(int count)
    : keyCount(count), segment(0), fraction(0.0), skipBlend(0.0), skipActive(0), skipStartMs(0), keyTimes{},
      keyPositions{} {}

void CameraPath::Sample(uint32_t t, double out[3], int* inRange) {
    const int n = usedKeys(keyCount);
    if (n < 2) {
        // A path without an end key has no flight: it holds its first key and is over at once.
        for (int k = 0; k < 3; ++k) out[k] = keyPositions[0][k];
        segment = 0;
        fraction = 1.0;
        *inRange = 0;
        return;
    }
    const uint32_t end = keyTimes[n - 2];
    if (t > end) {
        t = end;
        *inRange = 0;
    } else {
        *inRange = 1;
    }
    // Before a first key keyed later than 0 the camera waits on that key.
    if (t < keyTimes[0]) t = keyTimes[0];

    int s = 0;
    if (t >= keyTimes[0]) {
        int k = 1;
        while (k < n && keyTimes[k] <= t) ++k;
        s = k - 1;
    }
    if (s > n - 2) s = n - 2;
    segment = s;

    double d = static_cast<double>(keyTimes[s + 1]) - static_cast<double>(keyTimes[s]);
    if (d == 0.0) d = 0.01;
    const double u = (static_cast<double>(keyTimes[s + 1]) - static_cast<double>(t)) / d;
    fraction = u;
    for (int k = 0; k < 3; ++k) out[k] = u * keyPositions[s][k] + (1.0 - u) * keyPositions[s + 1][k];
}

void CameraPath::SampleSmoothed(uint32_t t, double out[3], int* inRange, int step, int count) {
    const int n = usedKeys(keyCount);
    if (n < 2) {
        Sample(t, out, inRange);
        return;
    }
    if (step < 1) step = 1;
    if (count < 0) count = 0;

    // The window about t; past the run-out key its end is the time of the slot after the last key.
    const uint64_t half = static_cast<uint64_t>(step) * static_cast<uint64_t>(count) / 2;
    const uint64_t start = t > half ? t - half : 0;
    uint64_t windowEnd = t + half;
    if (windowEnd > keyTimes[n - 1]) windowEnd = n < CAMERA_PATH_KEYS ? keyTimes[n] : 0;

    double sum[3] = {0.0, 0.0, 0.0};
    int samples = 0;
    for (uint64_t s = start; s <= windowEnd; s += static_cast<uint64_t>(step)) {
        double p[3];
        Sample(static_cast<uint32_t>(s), p, inRange);
        for (int k = 0; k < 3; ++k) sum[k] += p[k];
        ++samples;
    }
    double cur[3];
    Sample(t, cur, inRange);

    // Ease in from the first key over the first second and out onto the exact path over the last.
    const double end = keyTimes[n - 2];
    const double td = t;
    double e = 1.0;
    if (td < 1000.0)
        e = td * 0.001;
    else if (td > end - 1000.0)
        e = (end - td) * 0.001;
    const double keep = 0.5 - 0.5 * std::cos(kPi * e);
    const double ease = 0.5 - 0.5 * std::cos(kPi * (1.0 - e));
    const double w1 = td < 1000.0 ? ease : 0.0;
    const double w2 = td > end - 1000.0 ? ease : 0.0;
    if (samples == 0) samples = 1;
    for (int k = 0; k < 3; ++k) out[k] = keep * sum[k] / samples + w1 * keyPositions[0][k] + w2 * cur[k];

    // A skip eases the camera to the end key over two seconds, then ends the intro.
    if (g_introSkip && !skipActive) skipStartMs = static_cast<int>(t);
    skipActive = g_introSkip;
    if (g_introSkip) {
        skipBlend = (td - static_cast<double>(skipStartMs)) * 0.0005;
        if (skipBlend > 1.0) {
            skipBlend = 1.0;
            g_introRunning = 0;
        }
        if (skipBlend < 0.0) skipBlend = 0.0;
    }
    const double v = 0.5 - 0.5 * std::cos(3.1415927 * skipBlend);
    for (int k = 0; k < 3; ++k) out[k] = (1.0 - v) * out[k] + v * keyPositions[n - 2][k];
}
