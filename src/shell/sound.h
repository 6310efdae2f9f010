// The sound manager: a fixed table of 64 slots, each holding at most one sound buffer, whose slot
// number is the sound's handle. Every sound is the first data block of a voice file, played as
// 8-bit unsigned mono samples at 11025 Hz.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/audio.h"

constexpr int SOUND_FAILED = -1;     // what a failed load or duplication returns
constexpr int SOUND_NONE = -32000;   // a handle variable that holds no sound
constexpr int SOUND_PLAY_LOOP = 1;   // Sound_Play flag; 0 plays once
constexpr int SOUND_SLOT_COUNT = 64;

using IDirectSoundBuffer = AudioBuffer;

struct SoundSlot {
    IDirectSoundBuffer* buffer;  // none while the slot is empty
    int inUse;                   // 1 from the load or duplication that took the slot until it is freed
};

extern SoundSlot g_soundSlots[SOUND_SLOT_COUNT];
extern AudioDevice* g_directSound;

int Sound_Init();
int Sound_Shutdown();
int Sound_Load(const char* path);     // a handle 0..63 or SOUND_FAILED
int Sound_ReadVoc(const char* path);  // one attempt of Sound_Load
int Sound_Duplicate(int handle);
int Sound_Play(int handle, int flags);
int Sound_Stop(int handle);
int Sound_StopAll();
int Sound_SetVolume(int handle, int volume);  // 0..100, 100 full, 0 is -30 dB
int Sound_SetFrequency(int handle, int hz);
uint32_t Sound_GetStatus(int handle);  // bit 0 playing, bit 2 looping
int Sound_Release(int* handle);
int Sound_ReleaseAll();

// Where a voice file's samples lie: the first data block, whose 24-bit length L counts two
// codec bytes before L - 2 samples. False for a file too short for its block or with no samples.
struct VocSamples {
    size_t offset;
    size_t count;
};
bool Sound_FindVocSamples(const uint8_t* data, size_t size, VocSamples* out);
