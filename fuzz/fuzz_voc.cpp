// Arbitrary bytes as a voice file: the reader must either refuse them or name samples that lie
// wholly inside them, and a buffer made from those samples must play to its end.
#include <cstdint>
#include <cstdlib>

#include "platform/audio.h"
#include "shell/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static AudioDevice* device = Audio_OpenManualDevice();
    VocSamples voc;
    if (!Sound_FindVocSamples(data, size, &voc)) return 0;
    if (voc.count == 0 || voc.offset > size || voc.count > size - voc.offset) abort();
    AudioBuffer* buffer = Audio_CreateBuffer(device, data + voc.offset, voc.count);
    if (!buffer) abort();
    Audio_SetFrequency(buffer, AUDIO_FREQUENCY_MAX);
    Audio_Play(buffer, false);
    std::vector<int16_t> out;
    Audio_ManualAdvance(device, 20, &out);
    Audio_ReleaseBuffer(buffer);
    return 0;
}
