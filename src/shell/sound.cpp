/*
 * Manages a table of sound slots whose index serves as the handle. A load takes the first free
 * slot, reads the file, finds its first data block and asks the audio device for a buffer made
 * from those bytes. Sound_Load retries only when the device refuses the buffer. Play, stop,
 * volume, frequency and status calls go from the handle to the slot's buffer, and treat an empty
 * slot as success (or as playing, for status). Sound_Init opens the device and empties the table,
 * and a load fails until a device is open; Sound_Shutdown releases the buffers and closes the
 * device.
 */
#include "shell/sound.h"

#include <climits>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"

SoundSlot g_soundSlots[SOUND_SLOT_COUNT] = {};
AudioDevice* g_directSound = nullptr;

namespace {

bool IsSlot(int handle) { return handle >= 0 && handle < SOUND_SLOT_COUNT; }

// Returns the lowest free index, so handles are reused from the bottom. A slot counts as free only
// when inUse is 0, so a slot that Sound_Shutdown emptied (buffer gone, inUse kept) is not handed
// out again until Sound_Init clears the table.
int FirstFreeSlot() {
    for (int i = 0; i < SOUND_SLOT_COUNT; ++i)
        if (!g_soundSlots[i].inUse) return i;
    return -1;
}

// Why one load attempt failed. Only a device that refuses a buffer is worth another try: a file
// does not appear or mend itself between attempts, and a full table does not empty itself.
enum class Outcome { Loaded, NoSlot, BadFile, Refused };

// Takes the slot only after the file has been read and checked, so a bad file leaves the table
// untouched. If the device refuses the buffer, the slot is cleared again. The outcome tells
// Sound_Load which case happened.
int ReadVocAttempt(const char* path, Outcome* outcome) {
    const int slot = FirstFreeSlot();
    // A missing device is reported as NoSlot too, so Sound_Load does not retry it.
    if (slot < 0 || !g_directSound) {
        *outcome = Outcome::NoSlot;
        return -1;
    }
    std::vector<uint8_t> file;
    VocSamples voc;
    if (!path || !Files_ReadBinary(Files_Resolve(path), file) ||
        !Sound_FindVocSamples(file.data(), file.size(), &voc)) {
        *outcome = Outcome::BadFile;
        return -1;
    }
    g_soundSlots[slot].inUse = 1;
    g_soundSlots[slot].buffer = Audio_CreateBuffer(g_directSound, file.data() + voc.offset, voc.count);
    if (!g_soundSlots[slot].buffer) {
        g_soundSlots[slot] = SoundSlot{};
        *outcome = Outcome::Refused;
        return -1;
    }
    *outcome = Outcome::Loaded;
    return slot;
}

}  // namespace

// Example: byte 0x14 holds 26, and bytes 27..29 hold 0x22 0x56 0x00, giving a length of 0x5622 =
// 22050. The samples then start at 26 + 6 = 32 and number 22048, and the file must be at least 26
// + 4 + 22050 = 22080 bytes long.
bool Sound_FindVocSamples(const uint8_t* data, size_t size, VocSamples* out) {
    if (!data || size <= 0x14) return false;
    const size_t block = data[0x14];  // only the low byte of the header's offset field
    // Checks that the block's type byte and its three length bytes lie inside the file before they
    // are read.
    if (block + 4 > size) return false;
    const size_t length = static_cast<size_t>(data[block + 1]) | static_cast<size_t>(data[block + 2]) << 8 |
                          static_cast<size_t>(data[block + 3]) << 16;
    if (length <= 2 || block + 4 + length > size) return false;
    out->offset = block + 6;
    out->count = length - 2;
    return true;
}

// Can be called again. A device that is already open is kept, and every buffer is stopped and
// released before its slot is zeroed. Returns 0 only when no device can be opened.
int Sound_Init() {
    if (!g_directSound) {
        g_directSound = Audio_OpenDevice();  // a silent device when there is no audio output
        if (!g_directSound) return 0;
    }
    for (SoundSlot& slot : g_soundSlots) {
        if (slot.buffer) {
            Audio_Stop(slot.buffer);
            Audio_ReleaseBuffer(slot.buffer);
        }
        slot = SoundSlot{};
    }
    return 1;
}

int Sound_Shutdown() {
    Sound_StopAll();
    for (SoundSlot& slot : g_soundSlots) {
        if (slot.buffer) Audio_ReleaseBuffer(slot.buffer);
        slot.buffer = nullptr;  // the slot stays taken, but never points at a released buffer
    }
    Audio_CloseDevice(g_directSound);
    g_directSound = nullptr;
    return 1;
}

int Sound_ReadVoc(const char* path) {
    Outcome outcome;
    return ReadVocAttempt(path, &outcome);
}

// Tries up to ten times. It sleeps only after a refused attempt from the second one on, for 100,
// 200, ... 900 ms. Ten refusals therefore wait 4500 ms in all before returning -1.
int Sound_Load(const char* path) {
    int result = -1;
    for (int i = 0; i < 10 && result < 0; ++i) {
        Outcome outcome;
        result = ReadVocAttempt(path, &outcome);
        if (result >= 0 || outcome != Outcome::Refused) break;
        if (i >= 1) Clock_Sleep(static_cast<uint32_t>(i) * 100);
    }
    return result;
}

// Needs a taken source slot that holds a buffer. The copy gets its own slot and handle, which must
// be released separately.
int Sound_Duplicate(int handle) {
    if (!IsSlot(handle) || !g_soundSlots[handle].inUse || !g_soundSlots[handle].buffer) return -1;
    const int slot = FirstFreeSlot();
    if (slot < 0) return -1;
    g_soundSlots[slot].inUse = 1;
    g_soundSlots[slot].buffer = Audio_DuplicateBuffer(g_soundSlots[handle].buffer);
    if (!g_soundSlots[slot].buffer) {
        g_soundSlots[slot] = SoundSlot{};
        return -1;
    }
    return slot;
}

// A handle out of range gives 0. A slot without a buffer gives 1 with nothing played.
int Sound_Play(int handle, int flags) {
    if (!IsSlot(handle)) return 0;
    if (!g_soundSlots[handle].buffer) return 1;
    return Audio_Play(g_soundSlots[handle].buffer, (flags & SOUND_PLAY_LOOP) != 0) ? 1 : 0;
}

// Unlike the other handle calls, a handle out of range gives -1 here.
int Sound_Stop(int handle) {
    if (!IsSlot(handle)) return -1;
    if (g_soundSlots[handle].buffer) Audio_Stop(g_soundSlots[handle].buffer);
    return 1;
}

int Sound_StopAll() {
    for (int i = 0; i < SOUND_SLOT_COUNT; ++i) Sound_Stop(i);
    return 1;
}

// Maps 0..100 onto -3000..0. For example, volume 80 gives 30 * 80 - 3000 = -600. The 64-bit
// product keeps huge inputs from overflowing before the range check.
int Sound_SetVolume(int handle, int volume) {
    if (!IsSlot(handle)) return 0;
    if (!g_soundSlots[handle].buffer) return 1;
    // A volume above 100 comes out positive and is refused: the buffer keeps its volume.
    const long long level = 30LL * volume - 3000;
    if (level < INT_MIN || level > INT_MAX) return 0;
    return Audio_SetVolume(g_soundSlots[handle].buffer, static_cast<int>(level)) ? 1 : 0;
}

int Sound_SetFrequency(int handle, int hz) {
    if (!IsSlot(handle)) return 0;
    if (!g_soundSlots[handle].buffer) return 1;
    // A negative rate is refused before the cast, which would otherwise turn it into a huge
    // unsigned value.
    if (hz < 0) return 0;
    return Audio_SetFrequency(g_soundSlots[handle].buffer, static_cast<uint32_t>(hz)) ? 1 : 0;
}

uint32_t Sound_GetStatus(int handle) {
    if (!IsSlot(handle)) return 0;
    if (!g_soundSlots[handle].buffer) return 0xFFFFFFFFu;  // an emptied slot reads as playing
    return Audio_GetStatus(g_soundSlots[handle].buffer);
}

int Sound_Release(int* handle) {
    if (!handle || !IsSlot(*handle)) return 0;
    SoundSlot& slot = g_soundSlots[*handle];
    Sound_Stop(*handle);
    // A slot without a buffer keeps its inUse mark, and the caller's variable keeps its number.
    if (!slot.buffer) return 1;
    Audio_ReleaseBuffer(slot.buffer);
    slot = SoundSlot{};
    *handle = SOUND_NONE;
    return 1;
}

// Later loads can reuse the freed numbers, so a stale variable may then address another sound.
int Sound_ReleaseAll() {
    for (int i = 0; i < SOUND_SLOT_COUNT; ++i) {
        int handle = i;  // a copy: the owners' handle variables keep their numbers
        Sound_Release(&handle);
    }
    return 1;
}
