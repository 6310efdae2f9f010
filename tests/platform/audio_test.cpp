#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "harness.h"
#include "platform/audio.h"

namespace {

// Every buffer here holds one constant sample, so the mixed output of a playing buffer is that
// sample's distance from the centre times its gain, whatever the resampling.
constexpr uint8_t kLevel = 192;                      // 64 above the centre of 8-bit unsigned
constexpr double kFullScale = (kLevel - 128) * 256;  // its 16-bit output at full volume

class Mixer : public ::testing::Test {
protected:
    void SetUp() override { device_ = Audio_OpenManualDevice(); }
    void TearDown() override { Audio_CloseDevice(device_); }

    AudioBuffer* Make(size_t samples) {
        std::vector<uint8_t> s(samples, kLevel);
        return Audio_CreateBuffer(device_, s.data(), s.size());
    }
    std::vector<int16_t> Advance(uint32_t ms) {
        std::vector<int16_t> out;
        Audio_ManualAdvance(device_, ms, &out);
        return out;
    }
    static size_t Sounding(const std::vector<int16_t>& out) {
        size_t n = 0;
        for (int16_t v : out) n += v != 0;
        return n;
    }

    AudioDevice* device_ = nullptr;
};

}  // namespace

TEST_F(Mixer, VolumesFollowTheDecibelScale) {
    struct Case {
        int volume;
        double gain;
    } cases[] = {{0, 1.0}, {-1500, 0.177828}, {-3000, 0.0316228}, {-10000, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        AudioBuffer* b = Make(11025);
        ASSERT_TRUE(Audio_SetVolume(b, c.volume));
        ASSERT_TRUE(Audio_Play(b, false));
        const std::vector<int16_t> out = Advance(100);
        ASSERT_EQ(out.size(), 4410u);
        EXPECT_NEAR(out[2000], kFullScale * c.gain, kFullScale * c.gain * 0.002 + 0.5);
        Audio_ReleaseBuffer(b);
    }
}

TEST_F(Mixer, DoubleFrequencyFinishesInHalfTheTime) {
    size_t sounding[2];
    const uint32_t rates[2] = {11025, 22050};
    for (int i = 0; i < 2; ++i) {
        AudioBuffer* b = Make(1103);  // a tenth of a second at the recorded rate
        ASSERT_TRUE(Audio_SetFrequency(b, rates[i]));
        ASSERT_TRUE(Audio_Play(b, false));
        sounding[i] = Sounding(Advance(200));
        EXPECT_EQ(Audio_GetStatus(b), 0u);
        Audio_ReleaseBuffer(b);
    }
    EXPECT_NEAR(static_cast<double>(sounding[0]), 4412.0, 1.0);
    EXPECT_NEAR(static_cast<double>(sounding[0]), 2.0 * sounding[1], 2.0);
    AudioBuffer* b = Make(10);
    EXPECT_FALSE(Audio_SetFrequency(b, 99));
    EXPECT_FALSE(Audio_SetFrequency(b, 100001));
    EXPECT_EQ(Audio_GetFrequency(b), 11025u);
}

TEST_F(Mixer, DuplicateSoundsWithItsOriginalUnderItsOwnVolumeAndPosition) {
    AudioBuffer* original = Make(11025);
    ASSERT_TRUE(Audio_SetVolume(original, -600));
    AudioBuffer* copy = Audio_DuplicateBuffer(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Audio_GetVolume(copy), -600) << "a duplicate starts with its original's settings";
    EXPECT_EQ(Audio_GetStatus(copy), 0u);
    ASSERT_TRUE(Audio_SetVolume(original, 0));
    ASSERT_TRUE(Audio_SetVolume(copy, -1500));

    ASSERT_TRUE(Audio_Play(original, false));
    Advance(50);
    ASSERT_TRUE(Audio_Play(copy, false));
    const std::vector<int16_t> both = Advance(10);
    EXPECT_NEAR(both[200], kFullScale * (1.0 + 0.177828), 4.0);
    EXPECT_EQ(Audio_GetPosition(original), 661u);  // 60 ms of 11025 Hz
    EXPECT_EQ(Audio_GetPosition(copy), 110u);      // 10 ms

    ASSERT_TRUE(Audio_Stop(original));
    EXPECT_EQ(Audio_GetStatus(copy), AUDIO_STATUS_PLAYING) << "stopping the original leaves the copy";
    EXPECT_NEAR(Advance(10)[200], kFullScale * 0.177828, 2.0);
}

TEST_F(Mixer, OncePlayedEndsLoopedGoesOnStopRewinds) {
    AudioBuffer* once = Make(1103);
    AudioBuffer* looped = Audio_DuplicateBuffer(once);
    ASSERT_TRUE(Audio_Play(once, false));
    ASSERT_TRUE(Audio_Play(looped, true));
    EXPECT_EQ(Audio_GetStatus(once), AUDIO_STATUS_PLAYING);
    EXPECT_EQ(Audio_GetStatus(looped), AUDIO_STATUS_PLAYING | AUDIO_STATUS_LOOPING);
    Advance(90);
    EXPECT_EQ(Audio_GetStatus(once) & AUDIO_STATUS_PLAYING, 1u);
    Advance(20);
    EXPECT_EQ(Audio_GetStatus(once), 0u);
    Audio_ManualAdvance(device_, 350, nullptr);  // unmixed time runs the same way
    EXPECT_EQ(Audio_GetStatus(looped) & AUDIO_STATUS_PLAYING, 1u);
    EXPECT_EQ(Audio_GetPosition(looped), 5071u - 4 * 1103u) << "460 ms (5071.5 samples) wrapped four times";

    ASSERT_TRUE(Audio_Stop(looped));
    EXPECT_EQ(Audio_GetStatus(looped), 0u);
    EXPECT_EQ(Audio_GetPosition(looped), 0u);
    EXPECT_EQ(Sounding(Advance(10)), 0u);

    ASSERT_TRUE(Audio_Play(looped, false));
    Advance(50);
    ASSERT_TRUE(Audio_Play(looped, false));
    EXPECT_EQ(Audio_GetPosition(looped), 0u) << "playing again restarts from the start";
}

TEST_F(Mixer, VolumeOutsideTheScaleIsRefusedAndTheOldKept) {
    AudioBuffer* b = Make(100);
    ASSERT_TRUE(Audio_SetVolume(b, -1500));
    for (int refused : {1, 300, -10001}) {
        EXPECT_FALSE(Audio_SetVolume(b, refused)) << refused;
        EXPECT_EQ(Audio_GetVolume(b), -1500);
    }
    ASSERT_TRUE(Audio_Play(b, true));
    EXPECT_NEAR(Advance(5)[100], kFullScale * 0.177828, 2.0);
}

TEST_F(Mixer, HoldsAtMostSixtyFourBuffers) {
    const uint8_t s[1] = {kLevel};
    EXPECT_EQ(Audio_CreateBuffer(device_, s, 0), nullptr) << "no samples, no buffer";
    std::vector<AudioBuffer*> made;
    for (int i = 0; i < AUDIO_MAX_BUFFERS; ++i) {
        made.push_back(i % 2 ? Audio_DuplicateBuffer(made.back()) : Audio_CreateBuffer(device_, s, 1));
        ASSERT_NE(made.back(), nullptr) << i;
    }
    EXPECT_EQ(Audio_CreateBuffer(device_, s, 1), nullptr);
    EXPECT_EQ(Audio_DuplicateBuffer(made[0]), nullptr);
    Audio_ReleaseBuffer(made[0]);  // a duplicate outlives its original's release
    EXPECT_NE(Audio_CreateBuffer(device_, s, 1), nullptr);
    ASSERT_TRUE(Audio_Play(made[1], false));
    EXPECT_EQ(Sounding(Advance(1)), 4u);
}

// Without an audio device sounds still take their time, measured on the game's clock.
TEST(SilentAudio, PlayPositionsFollowTheClock) {
    sk_test::ManualClock clock(1000);
    AudioDevice* device = Audio_OpenSilentDevice();
    EXPECT_TRUE(Audio_IsSilent(device));
    std::vector<uint8_t> s(1103, kLevel);
    AudioBuffer* once = Audio_CreateBuffer(device, s.data(), s.size());
    AudioBuffer* looped = Audio_DuplicateBuffer(once);
    clock.Advance(500);  // time before a play does not count
    ASSERT_TRUE(Audio_Play(once, false));
    ASSERT_TRUE(Audio_Play(looped, true));
    clock.Advance(60);
    EXPECT_EQ(Audio_GetPosition(once), 661u);
    EXPECT_EQ(Audio_GetStatus(once), AUDIO_STATUS_PLAYING);
    clock.Advance(41);
    EXPECT_EQ(Audio_GetStatus(once), 0u);
    clock.Advance(5000);
    EXPECT_EQ(Audio_GetStatus(looped) & AUDIO_STATUS_PLAYING, 1u);
    Audio_CloseDevice(device);
}

// Without an audio device the game says so in one line of its own, and the audio library's
// reports of the failed opening stay off the terminal. Each opening runs in a process of its own,
// whose stderr is the whole of what it said; it ends by saying what it got.
TEST(AudioDeviceOpening, NoDeviceIsOneLineOfOurOwn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto open = [](const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioDevice* device = Audio_OpenDevice();
        const bool silent = Audio_IsSilent(device);
        Audio_CloseDevice(device);
        std::fputs(silent ? "(silent)\n" : "(sound)\n", stderr);
        std::_Exit(0);
    };
    // A driver SDL does not have: its audio does not start at all.
    EXPECT_EXIT(open("nosuchdriver"), testing::ExitedWithCode(0),
                "^No sound device: the game runs silent\\.\n\\(silent\\)\n$");
    // The tests' silent driver opens, and nothing is said.
    EXPECT_EXIT(open("dummy"), testing::ExitedWithCode(0), "^\\(sound\\)\n$");
    // ALSA without a sound card fails with eight reports of its own, none of which gets through;
    // with a card it opens and nothing is said.
    EXPECT_EXIT(open("alsa"), testing::ExitedWithCode(0),
                "^(No sound device: the game runs silent\\.\n\\(silent\\)|\\(sound\\))\n$");
}
