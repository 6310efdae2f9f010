// A short history of a vector, sampled once per 50 ms tick, that answers with the average of the
// values it had 50, 100, ... ms ago. The craft smooths its origin, its target, its eye, its view
// axes and its rig point through these.
#pragma once

constexpr int POSITION_HISTORY_SAMPLES = 10;

struct PositionHistory {
    int cursor;  // slot of the newest sample
    int scanIndex, scanNext;  // working slots of the last query
    double queryTime;
    double samples[POSITION_HISTORY_SAMPLES][3];
    double sampleTimes[POSITION_HISTORY_SAMPLES];  // game clock of each sample
    double weight, previousWeight, interval;       // working values of the last interpolation
    int hitCount;                                  // interpolation points the last query found

    void Clear();
    // Stores `in` once per tick and writes into out the average of the values `in` had 50, 100,
    // ... (count - 2) x 50 ms ago, each interpolated between the samples around it. count above
    // 10 counts as 10; below 3 the answer is zero. reset restarts the history at `in`.
    void SampleDelayed(const double in[3], double out[3], int count, int reset);
};
