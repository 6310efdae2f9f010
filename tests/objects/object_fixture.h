// Small helpers for the gameplay-object tests: a sound manager on the manual audio device with
// a long test sound loaded into pools of handles, and the volume a handle was last given.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "harness.h"
#include "platform/audio.h"
#include "playerdata/settings.h"
#include "shell/sound.h"

namespace obj_test {

// A voice file of `samples` samples (one second at the recorded rate by default).
inline std::vector<uint8_t> VocFile(size_t samples = 11025) {
    std::vector<uint8_t> f(0x1A, 0x20);
    f[0x14] = 0x1A;
    f[0x15] = 0;
    const size_t length = samples + 2;
    for (uint8_t b : {uint8_t{1}, uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t{0xA5},
                      uint8_t{0}})
        f.push_back(b);
    f.insert(f.end(), samples, uint8_t{200});
    f.push_back(0);
    return f;
}

// Sound manager on the manual device in a temporary folder; the active settings' misc and
// gun-shot volumes at 1 for the test's life.
class SoundFixture : public sk_test::TempFolderTest {
protected:
    void SetUp() override {
        Audio_UseManualDevice(true);
        ASSERT_EQ(Sound_Init(), 1);
        ASSERT_TRUE(sk_test::WriteBytes("fx.voc", VocFile()));
        savedMisc_ = g_activeSettings->miscVolume;
        savedGun_ = g_activeSettings->gunShotVolume;
        g_activeSettings->miscVolume = 1.0f;
        g_activeSettings->gunShotVolume = 1.0f;
    }
    void TearDown() override {
        g_activeSettings->miscVolume = savedMisc_;
        g_activeSettings->gunShotVolume = savedGun_;
        Sound_ReleaseAll();
        Sound_Shutdown();
        Audio_UseManualDevice(false);
    }
    // Loads the test sound into handles[0] and duplicates it into the others.
    void LoadPool(int* handles, int count) {
        handles[0] = Sound_Load("fx.voc");
        ASSERT_GE(handles[0], 0);
        for (int i = 1; i < count; ++i) {
            handles[i] = Sound_Duplicate(handles[0]);
            ASSERT_GE(handles[i], 0);
        }
    }
    int Load() { return Sound_Load("fx.voc"); }
    void Advance(uint32_t ms) { Audio_ManualAdvance(g_directSound, ms, nullptr); }

    static bool Playing(int handle) { return (Sound_GetStatus(handle) & 1u) != 0; }
    // The volume 0..100 a handle was last given through Sound_SetVolume.
    static int Volume(int handle) { return (Audio_GetVolume(g_soundSlots[handle].buffer) + 3000) / 30; }
    static size_t PlayPosition(int handle) { return Audio_GetPosition(g_soundSlots[handle].buffer); }

private:
    float savedMisc_ = 0, savedGun_ = 0;
};

}  // namespace obj_test
