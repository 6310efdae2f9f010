#include "platform/audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/clock.h"

namespace {

enum class DeviceKind { Sdl, Silent, Manual };

bool g_manualDevices = false;

// Play positions are fixed point: the sample index in the high 32 bits, the fraction between it
// and the next sample in the low 32.
constexpr int kFractionBits = 32;

float GainOf(int hundredthsOfDb) {
    if (hundredthsOfDb <= AUDIO_VOLUME_MIN) return 0.0f;  // the bottom of the scale is silence
    return std::pow(10.0f, static_cast<float>(hundredthsOfDb) / 2000.0f);
}

// libasound reports each step of an opening that fails on stderr, through one handler for the whole
// process: eight lines on a machine without a sound card. SDL loads the library itself, so it is
// looked up among the libraries already loaded (never loaded here), and its reports are dropped
// while the device opens; the game's own single line says what the failure means.
class AlsaReportsHeld {
public:
    AlsaReportsHeld() {
        library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (library_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(Drop);
    }
    ~AlsaReportsHeld() {
        if (setHandler_) setHandler_(nullptr);  // the library's own handler again
        if (library_) dlclose(library_);
    }
    AlsaReportsHeld(const AlsaReportsHeld&) = delete;
    AlsaReportsHeld& operator=(const AlsaReportsHeld&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
    using SetHandler = int (*)(Handler);
    static void Drop(const char*, int, const char*, int, const char*, ...) {}

    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

AudioDevice* NoSoundDevice() {
    std::fputs("No sound device: the game runs silent.\n", stderr);
    return Audio_OpenSilentDevice();
}

}  // namespace

struct AudioBuffer {
    AudioDevice* device = nullptr;
    std::shared_ptr<const std::vector<uint8_t>> samples;
    uint64_t position = 0;
    uint32_t frequency = AUDIO_RECORDED_RATE;
    int volume = 0;
    float gain = 1.0f;
    bool playing = false;
    bool looping = false;

    uint64_t End() const { return static_cast<uint64_t>(samples->size()) << kFractionBits; }
    uint64_t Step() const { return (static_cast<uint64_t>(frequency) << kFractionBits) / AUDIO_MIX_RATE; }

    void Finish() {
        playing = false;
        looping = false;
        position = 0;
    }

    // Moves the position as mixing `frames` frames would, without producing them.
    void Skip(uint64_t frames) {
        if (!playing) return;
        const unsigned __int128 to = position + static_cast<unsigned __int128>(Step()) * frames;
        if (to < End()) {
            position = static_cast<uint64_t>(to);
        } else if (looping) {
            position = static_cast<uint64_t>(to % End());
        } else {
            Finish();
        }
    }

    // Adds `frames` frames of this buffer, linearly resampled and scaled by its gain, into mix.
    void MixInto(float* mix, size_t frames) {
        if (!playing) return;
        const uint8_t* s = samples->data();
        const size_t length = samples->size();
        const uint64_t end = End();
        const uint64_t step = Step();
        constexpr float kFraction = 1.0f / 4294967296.0f;
        for (size_t f = 0; f < frames; ++f) {
            const size_t i = static_cast<size_t>(position >> kFractionBits);
            const float a = static_cast<float>(s[i]) - 128.0f;
            float b = 0.0f;  // past the end of a single play: silence
            if (i + 1 < length)
                b = static_cast<float>(s[i + 1]) - 128.0f;
            else if (looping)
                b = static_cast<float>(s[0]) - 128.0f;
            const float t = static_cast<float>(position & 0xFFFFFFFFu) * kFraction;
            mix[f] += (a + (b - a) * t) * gain;
            position += step;
            if (position >= end) {
                if (!looping) {
                    Finish();
                    return;
                }
                position %= end;
            }
        }
    }
};

struct AudioDevice {
    DeviceKind kind = DeviceKind::Silent;
    SDL_AudioDeviceID id = 0;
    std::mutex lock;  // the SDL callback mixes on its own thread
    std::vector<AudioBuffer*> buffers;
    std::vector<float> mix;
    uint32_t lastClock = 0;     // silent device: the clock at the last catch-up
    uint64_t elapsedMs = 0;     // silent and manual devices: time played so far
    uint64_t framesPlayed = 0;  // ... and the frames that time holds
    int refuse = 0;

    // Frames in the next `ms` milliseconds, carrying the remainders so no time is lost.
    uint64_t FramesFor(uint64_t ms) {
        elapsedMs += ms;
        const uint64_t total = elapsedMs * AUDIO_MIX_RATE / 1000;
        const uint64_t frames = total - framesPlayed;
        framesPlayed = total;
        return frames;
    }

    // A silent device plays in step with the clock: bring its positions up to now.
    void CatchUp() {
        if (kind != DeviceKind::Silent) return;
        const uint32_t now = Clock_Milliseconds();
        const uint32_t ms = now - lastClock;
        lastClock = now;
        const uint64_t frames = FramesFor(ms);
        for (AudioBuffer* b : buffers) b->Skip(frames);
    }

    void Mix(int16_t* out, size_t frames) {
        mix.assign(frames, 0.0f);
        for (AudioBuffer* b : buffers) b->MixInto(mix.data(), frames);
        for (size_t f = 0; f < frames; ++f) {
            const float v = std::clamp(mix[f] * 256.0f, -32768.0f, 32767.0f);
            out[f] = static_cast<int16_t>(std::lrint(v));
        }
    }

    AudioBuffer* Add(std::unique_ptr<AudioBuffer> buffer) {
        if (buffers.size() >= static_cast<size_t>(AUDIO_MAX_BUFFERS)) return nullptr;
        if (refuse > 0) {
            --refuse;
            return nullptr;
        }
        buffer->device = this;
        buffers.push_back(buffer.release());
        return buffers.back();
    }
};

namespace {

void SDLCALL MixCallback(void* userdata, Uint8* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(userdata);
    std::lock_guard<std::mutex> hold(device->lock);
    device->Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t));
}

// Every call on a buffer holds its device's lock and first brings a silent device up to now.
template <typename F>
auto WithBuffer(AudioBuffer* buffer, F f) {
    std::lock_guard<std::mutex> hold(buffer->device->lock);
    buffer->device->CatchUp();
    return f(*buffer);
}

}  // namespace

AudioDevice* Audio_OpenSilentDevice() {
    auto* device = new AudioDevice;
    device->kind = DeviceKind::Silent;
    device->lastClock = Clock_Milliseconds();
    return device;
}

AudioDevice* Audio_OpenManualDevice() {
    auto* device = new AudioDevice;
    device->kind = DeviceKind::Manual;
    return device;
}

AudioDevice* Audio_OpenDevice() {
    if (g_manualDevices) return Audio_OpenManualDevice();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return NoSoundDevice();
    auto* device = new AudioDevice;
    device->kind = DeviceKind::Sdl;
    SDL_AudioSpec want = {};
    want.freq = static_cast<int>(AUDIO_MIX_RATE);
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = MixCallback;
    want.userdata = device;
    SDL_AudioSpec have = {};
    {
        AlsaReportsHeld quiet;
        device->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to the hardware
    }
    if (device->id == 0) {
        delete device;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return NoSoundDevice();
    }
    SDL_PauseAudioDevice(device->id, 0);
    return device;
}

void Audio_CloseDevice(AudioDevice* device) {
    if (!device) return;
    if (device->kind == DeviceKind::Sdl) {
        SDL_CloseAudioDevice(device->id);  // waits for the callback to finish
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    for (AudioBuffer* b : device->buffers) delete b;
    delete device;
}

bool Audio_IsSilent(const AudioDevice* device) { return device && device->kind == DeviceKind::Silent; }

bool Audio_IsManual(const AudioDevice* device) { return device && device->kind == DeviceKind::Manual; }

AudioBuffer* Audio_CreateBuffer(AudioDevice* device, const uint8_t* samples, size_t count) {
    if (!device || !samples || count == 0) return nullptr;
    auto buffer = std::make_unique<AudioBuffer>();
    buffer->samples = std::make_shared<const std::vector<uint8_t>>(samples, samples + count);
    std::lock_guard<std::mutex> hold(device->lock);
    device->CatchUp();
    return device->Add(std::move(buffer));
}

AudioBuffer* Audio_DuplicateBuffer(AudioBuffer* original) {
    if (!original) return nullptr;
    AudioDevice* device = original->device;
    std::lock_guard<std::mutex> hold(device->lock);
    device->CatchUp();
    auto buffer = std::make_unique<AudioBuffer>();
    buffer->samples = original->samples;
    buffer->frequency = original->frequency;
    buffer->volume = original->volume;
    buffer->gain = original->gain;
    return device->Add(std::move(buffer));
}

void Audio_ReleaseBuffer(AudioBuffer* buffer) {
    if (!buffer) return;
    AudioDevice* device = buffer->device;
    {
        std::lock_guard<std::mutex> hold(device->lock);
        auto& list = device->buffers;
        list.erase(std::remove(list.begin(), list.end(), buffer), list.end());
    }
    delete buffer;
}

bool Audio_Play(AudioBuffer* buffer, bool loop) {
    if (!buffer) return false;
    return WithBuffer(buffer, [loop](AudioBuffer& b) {
        b.position = 0;
        b.playing = true;
        b.looping = loop;
        return true;
    });
}

bool Audio_Stop(AudioBuffer* buffer) {
    if (!buffer) return false;
    return WithBuffer(buffer, [](AudioBuffer& b) {
        b.Finish();
        return true;
    });
}

bool Audio_SetVolume(AudioBuffer* buffer, int hundredthsOfDb) {
    if (!buffer || hundredthsOfDb < AUDIO_VOLUME_MIN || hundredthsOfDb > AUDIO_VOLUME_MAX) return false;
    return WithBuffer(buffer, [hundredthsOfDb](AudioBuffer& b) {
        b.volume = hundredthsOfDb;
        b.gain = GainOf(hundredthsOfDb);
        return true;
    });
}

int Audio_GetVolume(AudioBuffer* buffer) {
    if (!buffer) return AUDIO_VOLUME_MIN;
    return WithBuffer(buffer, [](AudioBuffer& b) { return b.volume; });
}

bool Audio_SetFrequency(AudioBuffer* buffer, uint32_t hz) {
    if (!buffer || hz < AUDIO_FREQUENCY_MIN || hz > AUDIO_FREQUENCY_MAX) return false;
    return WithBuffer(buffer, [hz](AudioBuffer& b) {
        b.frequency = hz;
        return true;
    });
}

uint32_t Audio_GetFrequency(AudioBuffer* buffer) {
    if (!buffer) return 0;
    return WithBuffer(buffer, [](AudioBuffer& b) { return b.frequency; });
}

uint32_t Audio_GetStatus(AudioBuffer* buffer) {
    if (!buffer) return 0;
    return WithBuffer(buffer, [](AudioBuffer& b) {
        if (!b.playing) return 0u;
        return AUDIO_STATUS_PLAYING | (b.looping ? AUDIO_STATUS_LOOPING : 0u);
    });
}

size_t Audio_GetPosition(AudioBuffer* buffer) {
    if (!buffer) return 0;
    return WithBuffer(buffer, [](AudioBuffer& b) { return static_cast<size_t>(b.position >> kFractionBits); });
}

size_t Audio_GetLength(AudioBuffer* buffer) {
    if (!buffer) return 0;
    return buffer->samples->size();  // never changes after creation
}

void Audio_UseManualDevice(bool on) { g_manualDevices = on; }

void Audio_ManualAdvance(AudioDevice* device, uint32_t ms, std::vector<int16_t>* mixed) {
    if (!device || device->kind != DeviceKind::Manual) return;
    std::lock_guard<std::mutex> hold(device->lock);
    const uint64_t frames = device->FramesFor(ms);
    if (!mixed) {
        for (AudioBuffer* b : device->buffers) b->Skip(frames);
        return;
    }
    const size_t at = mixed->size();
    mixed->resize(at + frames);
    device->Mix(mixed->data() + at, frames);
}

void Audio_ManualRefuseBuffers(AudioDevice* device, int count) {
    if (!device) return;
    std::lock_guard<std::mutex> hold(device->lock);
    device->refuse = count;
}
