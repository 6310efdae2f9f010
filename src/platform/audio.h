// Sound output on SDL2 with a mixer of our own: up to 64 static buffers of 8-bit unsigned mono
// samples, each played once or looped from its start, with its own volume and frequency.
// Duplicates share the samples of their original but have their own position, volume and
// frequency. Without an audio device the game gets a silent device on which sounds still take
// their time to play, so everything that waits for a sound to end behaves the same.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int AUDIO_MAX_BUFFERS = 64;
constexpr uint32_t AUDIO_RECORDED_RATE = 11025;  // every buffer's samples are at this rate
constexpr uint32_t AUDIO_MIX_RATE = 44100;       // the mixer's output rate

constexpr int AUDIO_VOLUME_MIN = -10000;  // hundredths of a decibel; this one is silence
constexpr int AUDIO_VOLUME_MAX = 0;       // full volume
constexpr uint32_t AUDIO_FREQUENCY_MIN = 100;
constexpr uint32_t AUDIO_FREQUENCY_MAX = 100000;

constexpr uint32_t AUDIO_STATUS_PLAYING = 1;  // bit 0
constexpr uint32_t AUDIO_STATUS_LOOPING = 4;  // bit 2, only while playing

struct AudioDevice;
struct AudioBuffer;

// The default SDL audio output; a silent device when there is none, and then one line on stderr
// ("No sound device: the game runs silent.") in place of the audio library's own reports. Never null.
AudioDevice* Audio_OpenDevice();
// A device that makes no sound and whose play positions follow Clock_Milliseconds.
AudioDevice* Audio_OpenSilentDevice();
// Releases every buffer still made on the device, then the device.
void Audio_CloseDevice(AudioDevice* device);
bool Audio_IsSilent(const AudioDevice* device);

// A stopped buffer holding a copy of the samples, at full volume and the recorded rate. Null when
// the device already holds 64 buffers or there are no samples.
AudioBuffer* Audio_CreateBuffer(AudioDevice* device, const uint8_t* samples, size_t count);
// A stopped buffer sharing the original's samples, with its volume and frequency. Null when the
// device holds 64 buffers.
AudioBuffer* Audio_DuplicateBuffer(AudioBuffer* original);
void Audio_ReleaseBuffer(AudioBuffer* buffer);

// Plays from the start, once or looped; a playing buffer restarts.
bool Audio_Play(AudioBuffer* buffer, bool loop);
// Stops and rewinds to the start.
bool Audio_Stop(AudioBuffer* buffer);
// Refuses (false, volume kept) anything outside AUDIO_VOLUME_MIN..AUDIO_VOLUME_MAX.
bool Audio_SetVolume(AudioBuffer* buffer, int hundredthsOfDb);
int Audio_GetVolume(AudioBuffer* buffer);
// Refuses (false, frequency kept) anything outside AUDIO_FREQUENCY_MIN..AUDIO_FREQUENCY_MAX.
bool Audio_SetFrequency(AudioBuffer* buffer, uint32_t hz);
uint32_t Audio_GetFrequency(AudioBuffer* buffer);
uint32_t Audio_GetStatus(AudioBuffer* buffer);  // AUDIO_STATUS_* bits
size_t Audio_GetPosition(AudioBuffer* buffer);  // the sample about to play
size_t Audio_GetLength(AudioBuffer* buffer);

// Test seam: a device that moves only when a test advances it. While the switch is on,
// Audio_OpenDevice makes manual devices.
void Audio_UseManualDevice(bool on);
AudioDevice* Audio_OpenManualDevice();
bool Audio_IsManual(const AudioDevice* device);
// Mixes the given milliseconds (at AUDIO_MIX_RATE) and appends the output to *mixed, if given.
void Audio_ManualAdvance(AudioDevice* device, uint32_t ms, std::vector<int16_t>* mixed);
// The next `count` buffer creations and duplications on this device are refused.
void Audio_ManualRefuseBuffers(AudioDevice* device, int count);
