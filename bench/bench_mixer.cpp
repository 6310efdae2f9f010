// The mixer's cost: one second of output with all 64 buffers playing looped at assorted rates
// and volumes. The counter "realtime_fraction" is the time spent per second of sound: 0.01 means
// mixing takes one percent of the audio thread's time.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio.h"

static void BM_MixOneSecondOf64Voices(benchmark::State& state) {
    AudioDevice* device = Audio_OpenManualDevice();
    std::vector<uint8_t> samples(11025);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(128 + (i * 37 % 200) - 100);
    AudioBuffer* first = Audio_CreateBuffer(device, samples.data(), samples.size());
    for (int i = 0; i < AUDIO_MAX_BUFFERS; ++i) {
        AudioBuffer* b = i == 0 ? first : Audio_DuplicateBuffer(first);
        Audio_SetFrequency(b, 11025 + 500 * (i % 4));
        Audio_SetVolume(b, -30 * i);
        Audio_Play(b, true);
    }
    std::vector<int16_t> out;
    out.reserve(AUDIO_MIX_RATE);
    for (auto _ : state) {
        out.clear();
        Audio_ManualAdvance(device, 1000, &out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["realtime_fraction"] =
        benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Audio_CloseDevice(device);
}
BENCHMARK(BM_MixOneSecondOf64Voices)->Unit(benchmark::kMillisecond);
