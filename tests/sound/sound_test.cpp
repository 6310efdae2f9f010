/*
 * Tests the sound manager on voice files built in memory by `Voc`, `WithLength` and `Cut`. It
 * covers the reader's block lookup, case-insensitive loading, buffer retries, the order of the
 * slot table, calls on handles that hold no sound, volume levels, rewinding, and restarting the
 * manager. The `SoundTest` fixture switches audio to a manual device before `Sound_Init`: the test
 * pushes output forward and reads it with `Advance`, and any sleep in the sound code shows up as
 * time on `clock_`. The last two tests run without the manual device, one with no audio driver and
 * one on SDL's dummy driver.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "harness.h"
#include "shell/sound.h"

using Bytes = std::vector<uint8_t>;

namespace {

// A voice file: a 20-byte signature the reader ignores, the offset of the first block at 0x14
// (low byte; `offsetHigh` in the byte after it), then at that offset a sound-data block: type 1,
// 24-bit length L = samples + 2, rate code, packing code, the samples; a terminator block 0.
Bytes Voc(const Bytes& samples, uint8_t blockAt = 0x1A, uint8_t offsetHigh = 0) {
    // The header is filled with 0x20 bytes up to the block. `blockAt` must be above 0x15 so that
    // both offset bytes fall inside it. With the default 0x1A the samples start at 0x20, and the
    // five-sample file is 0x1A + 6 + 5 + 1 = 38 bytes long.
    Bytes f(blockAt, 0x20);
    f[0x14] = blockAt;
    f[0x15] = offsetHigh;
    const size_t length = samples.size() + 2;
    for (uint8_t b : {uint8_t{1}, uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t{0xA5},
                      uint8_t{0}})
        f.push_back(b);
    f.insert(f.end(), samples.begin(), samples.end());
    f.push_back(0);
    return f;
}
// Overwrites the 24-bit length, finding the block through the low offset byte only, as the reader
// does. The samples and the terminator stay in place, so a smaller L leaves bytes after the block
// and a larger L runs past them.
Bytes WithLength(Bytes f, uint32_t length) {
    const size_t b = f[0x14];
    f[b + 1] = uint8_t(length);
    f[b + 2] = uint8_t(length >> 8);
    f[b + 3] = uint8_t(length >> 16);
    return f;
}
// Drops n bytes from the end. n must not exceed the size, because resize takes the difference.
Bytes Cut(Bytes f, size_t n) {
    f.resize(f.size() - n);
    return f;
}

// Unsigned 8-bit samples centred on 128, covering both extremes. 0 becomes -32768 and 255 becomes
// 32512 in the output.
const Bytes kFive = {128, 255, 0, 200, 60};

class SoundTest : public sk_test::TempFolderTest {
protected:
    // The manual device must be chosen before `Sound_Init` creates `g_directSound`. The assertion
    // checks that this order took effect.
    void SetUp() override {
        Audio_UseManualDevice(true);
        ASSERT_EQ(Sound_Init(), 1);
        ASSERT_TRUE(Audio_IsManual(g_directSound));
    }
    // Turns the manual device off last, so that the later tests which create their own devices get
    // the driver named in SDL_AUDIODRIVER.
    void TearDown() override {
        Sound_ReleaseAll();
        Sound_Shutdown();
        Audio_UseManualDevice(false);
    }
    // Writes the file only on the first call, and every later call loads that same file again. The
    // check uses EXPECT because ASSERT cannot return from a function that returns int.
    int LoadFive(const char* name = "five.voc") {
        if (!sk_test::FileExists(name)) {
            EXPECT_TRUE(sk_test::WriteBytes(name, Voc(kFive)));
        }
        return Sound_Load(name);
    }
    // The manual device's output for `ms` milliseconds, as signed 16-bit frames.
    std::vector<int16_t> Advance(uint32_t ms) {
        std::vector<int16_t> out;
        Audio_ManualAdvance(g_directSound, ms, &out);
        return out;
    }

    // Starts at 1000. Retries that sleep move it forward, and that is how the tests measure
    // sleeping.
    sk_test::ManualClock clock_{1000};
};

}  // namespace

TEST(VocReader, FindsTheFirstBlocksSamples) {
    struct Case {
        const char* what;
        Bytes file;
        bool ok;
        size_t offset, count;
    } cases[] = {
        {"well formed", Voc(kFive), true, 0x20, 5},
        {"high byte of the offset ignored", Voc(kFive, 0x1A, 0x01), true, 0x20, 5},
        {"block further on", Voc(kFive, 0x40), true, 0x46, 5},
        {"one sample", Voc({7}), true, 0x20, 1},
        {"24-bit length", Voc(Bytes(0x10001, 128)), true, 0x20, 0x10001},
        {"file ends with the block", Cut(Voc(kFive), 1), true, 0x20, 5},
        {"anything after the block ignored", Cut(WithLength(Voc(kFive), 6), 0), true, 0x20, 4},
        {"block one byte short", Cut(Voc(kFive), 2), false, 0, 0},
        {"length far past the end", WithLength(Voc(kFive), 0xFFFFFF), false, 0, 0},
        {"L = 2: no samples", WithLength(Voc(kFive), 2), false, 0, 0},
        {"L = 1", WithLength(Voc(kFive), 1), false, 0, 0},
        {"L = 0", WithLength(Voc(kFive), 0), false, 0, 0},
        {"empty", {}, false, 0, 0},
        {"no offset byte", Bytes(0x14, 0), false, 0, 0},
        {"offset past the end", Cut(Voc(kFive), Voc(kFive).size() - 0x15), false, 0, 0},
        {"block header cut", Cut(Voc(kFive), Voc(kFive).size() - 0x1D), false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Preset to 99 so that a successful case only passes if the reader wrote both fields.
        VocSamples v = {99, 99};
        ASSERT_EQ(Sound_FindVocSamples(c.file.data(), c.file.size(), &v), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(v.offset, c.offset);
        EXPECT_EQ(v.count, c.count);
    }
}

// The samples from B + 6 are what plays: at the recorded rate each fills four output frames.
TEST_F(SoundTest, LoadsAVoiceFileFoundIgnoringCaseAndPlaysItsSamples) {
    ASSERT_TRUE(sk_test::WriteBytes("Sounds/Beep.voc", Voc(kFive)));
    // A different case for both the folder and the file, so the load must match names without
    // regard to case.
    const int h = Sound_Load("sounds/BEEP.voc");
    ASSERT_EQ(h, 0);
    EXPECT_EQ(g_soundSlots[0].inUse, 1);
    EXPECT_EQ(Audio_GetLength(g_soundSlots[0].buffer), 5u);
    ASSERT_EQ(Sound_Play(h, 0), 1);
    const std::vector<int16_t> out = Advance(1);
    // Each sample appears at every fourth frame. For example, 200 gives (200 - 128) x 256 = 18432.
    for (size_t i = 0; i < kFive.size(); ++i) EXPECT_EQ(out[4 * i], (kFive[i] - 128) * 256) << i;
    // Five samples fill 20 frames, so the single play has already ended within the first
    // millisecond.
    EXPECT_EQ(Sound_GetStatus(h), 0u);
}

// Files that cannot give a sound fail at once: no retries, no time slept, no slot kept.
TEST_F(SoundTest, MissingOrBadFileFailsAtOnce) {
    struct Case {
        const char* what;
        const char* name;
        Bytes file;
    } cases[] = {
        {"missing", "nothere.voc", {}},
        {"empty", "empty.voc", {}},
        {"truncated", "cut.voc", Cut(Voc(kFive), 3)},
        {"L < 2", "short.voc", WithLength(Voc(kFive), 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The missing case is the only one left unwritten. The empty case writes a file of zero
        // bytes.
        if (c.name != std::string("nothere.voc")) {
            ASSERT_TRUE(sk_test::WriteBytes(c.name, c.file));
        }
        const uint32_t before = clock_.Now();
        EXPECT_EQ(Sound_Load(c.name), SOUND_FAILED);
        EXPECT_EQ(Sound_ReadVoc(c.name), -1);
        EXPECT_EQ(clock_.Now(), before) << "no sleeping";
        EXPECT_EQ(g_soundSlots[0].inUse, 0);
    }
}

// A device that refuses a buffer is tried ten times, sleeping i x 100 ms after failed attempt i.
TEST_F(SoundTest, RefusedBufferIsRetriedWithGrowingPauses) {
    struct Case {
        int refusals;
        int handle;
        uint32_t slept;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {3, 0, 300}, {9, 0, 3600}, {10, SOUND_FAILED, 4500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusals);
        // The device refuses the next `refusals` buffers. The attempts are counted from 0, so the
        // sleeps run 0, 100, 200 ms and so on. Three refusals give 0 + 100 + 200 = 300 ms. Ten
        // refusals use every attempt and give 0 + 100 + ... + 900 = 4500 ms before the load fails.
        Audio_ManualRefuseBuffers(g_directSound, c.refusals);
        const uint32_t before = clock_.Now();
        int h = LoadFive();
        EXPECT_EQ(h, c.handle);
        EXPECT_EQ(clock_.Now() - before, c.slept);
        // Releasing SOUND_FAILED does nothing, so each case can release its handle without
        // checking it.
        Sound_Release(&h);
    }
}

TEST_F(SoundTest, SlotsAreTakenInAscendingOrderAndFreedByRelease) {
    int a = LoadFive(), b = LoadFive(), c = Sound_Duplicate(a);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1) << "the same file twice takes two slots";
    EXPECT_EQ(c, 2);
    // Slot 5 is inside the table but nothing is loaded there.
    EXPECT_EQ(Sound_Duplicate(5), -1) << "not a loaded slot";
    EXPECT_EQ(Sound_Duplicate(SOUND_FAILED), -1);
    EXPECT_EQ(Sound_Duplicate(SOUND_SLOT_COUNT), -1);

    EXPECT_EQ(Sound_Release(&b), 1);
    EXPECT_EQ(b, SOUND_NONE);
    EXPECT_EQ(g_soundSlots[1].inUse, 0);
    EXPECT_EQ(g_soundSlots[1].buffer, nullptr);
    EXPECT_EQ(Sound_Release(&b), 0) << "SOUND_NONE: nothing to do";
    EXPECT_EQ(b, SOUND_NONE);
    // The lowest free slot is reused, here the one `b` released.
    EXPECT_EQ(LoadFive(), 1);

    // The duplicate plays on after its original is released.
    ASSERT_EQ(Sound_Play(c, SOUND_PLAY_LOOP), 1);
    EXPECT_EQ(Sound_Release(&a), 1);
    EXPECT_EQ(Sound_GetStatus(c) & 1, 1u);
    // Frame 4 holds the duplicate's second sample, 255, which shows the duplicate's buffer
    // outlives the release of slot 0.
    EXPECT_EQ(Advance(1)[4], (255 - 128) * 256);
}

TEST_F(SoundTest, FullTableRefusesLoadsAndDuplicatesAtOnce) {
    ASSERT_EQ(LoadFive(), 0);
    for (int i = 1; i < SOUND_SLOT_COUNT; ++i) ASSERT_EQ(Sound_Duplicate(0), i);
    const uint32_t before = clock_.Now();
    EXPECT_EQ(Sound_Load("five.voc"), SOUND_FAILED);
    EXPECT_EQ(Sound_ReadVoc("five.voc"), -1);
    EXPECT_EQ(Sound_Duplicate(0), -1);
    EXPECT_EQ(clock_.Now(), before);
}

// What each call does with handles that name no sound: a failed load's SOUND_FAILED, a variable
// preset to SOUND_NONE, a number past the table, and a slot that Sound_ReleaseAll emptied behind
// its owner's back.
TEST_F(SoundTest, HandlesThatHoldNoSound) {
    int kept = LoadFive();
    ASSERT_EQ(kept, 0);
    // Empties slot 0 without touching `kept`, which still names it.
    Sound_ReleaseAll();
    EXPECT_EQ(kept, 0) << "Sound_ReleaseAll leaves the owners' variables";
    struct Case {
        int handle;
        int play, stop, volume, frequency;
        uint32_t status;
        int release;
    } cases[] = {
        {SOUND_FAILED, 0, -1, 0, 0, 0u, 0},
        {SOUND_NONE, 0, -1, 0, 0, 0u, 0},
        {SOUND_SLOT_COUNT, 0, -1, 0, 0, 0u, 0},
        {kept, 1, 1, 1, 1, 0xFFFFFFFFu, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        EXPECT_EQ(Sound_Play(c.handle, 0), c.play);
        EXPECT_EQ(Sound_Stop(c.handle), c.stop);
        EXPECT_EQ(Sound_SetVolume(c.handle, 50), c.volume);
        EXPECT_EQ(Sound_SetFrequency(c.handle, 15050), c.frequency);
        EXPECT_EQ(Sound_GetStatus(c.handle), c.status);
        // Every case expects `Sound_Release` to leave the variable unchanged. That includes the
        // emptied slot, where the call returns 1.
        int variable = c.handle;
        EXPECT_EQ(Sound_Release(&variable), c.release);
        EXPECT_EQ(variable, c.handle);
    }
}

TEST_F(SoundTest, VolumeMapsToThirtyDecibelsAndAboveAHundredIsRefused) {
    const int h = LoadFive();
    struct Case {
        int volume;
        int result;
        int level;
    } cases[] = {{100, 1, 0}, {50, 1, -1500}, {0, 1, -3000}, {101, 0, -3000}, {-1, 1, -3030}, {2000000000, 0, -3030}};
    // The level is (volume - 100) x 30, so 50 gives -1500 and -1 gives -3030. A refused volume
    // leaves the previous level in place. That is why the case for 101 still reads -3000, and the
    // case for 2000000000 still reads -3030.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_EQ(Sound_SetVolume(h, c.volume), c.result);
        EXPECT_EQ(Audio_GetVolume(g_soundSlots[h].buffer), c.level);
    }
}

TEST_F(SoundTest, PlayRestartsAndStopRewinds) {
    ASSERT_TRUE(sk_test::WriteBytes("long.voc", Voc(Bytes(11025, 200))));
    const int h = Sound_Load("long.voc");
    ASSERT_EQ(Sound_SetFrequency(h, 22050), 1);
    ASSERT_EQ(Sound_Play(h, 0), 1);
    Advance(100);
    // At 22050 samples a second, 100 ms advances 2205 samples, while the sound is 11025 samples
    // long.
    EXPECT_EQ(Audio_GetPosition(g_soundSlots[h].buffer), 2205u);
    ASSERT_EQ(Sound_Play(h, SOUND_PLAY_LOOP), 1);
    EXPECT_EQ(Audio_GetPosition(g_soundSlots[h].buffer), 0u);
    // Bit 0 means playing and bit 2 means looping.
    EXPECT_EQ(Sound_GetStatus(h), 5u) << "playing and looping";
    // A second of output runs 22050 samples, twice the sound's length, so only the loop keeps it
    // playing.
    Advance(1000);
    EXPECT_EQ(Sound_GetStatus(h) & 1, 1u);
    EXPECT_EQ(Sound_Stop(h), 1);
    EXPECT_EQ(Sound_GetStatus(h), 0u);
    EXPECT_EQ(Audio_GetPosition(g_soundSlots[h].buffer), 0u);
}

// Init again empties the table; after a shutdown the manager can start again.
TEST_F(SoundTest, InitEmptiesTheTableAndShutdownCanBeFollowedByInit) {
    LoadFive();
    LoadFive();
    ASSERT_EQ(Sound_Init(), 1);
    for (const SoundSlot& s : g_soundSlots) EXPECT_EQ(s.inUse, 0);
    EXPECT_EQ(LoadFive(), 0);

    ASSERT_EQ(Sound_Shutdown(), 1);
    EXPECT_EQ(g_directSound, nullptr);
    EXPECT_EQ(g_soundSlots[0].buffer, nullptr);
    // After shutdown a status query gives all bits set, yet the next line expects `Sound_Play` to
    // report 1.
    EXPECT_EQ(Sound_GetStatus(0), 0xFFFFFFFFu);
    EXPECT_EQ(Sound_Play(0, 0), 1);
    ASSERT_EQ(Sound_Init(), 1);
    EXPECT_EQ(LoadFive(), 0);
}

// No audio output at all: the game starts and runs silent, sounds still taking their time.
TEST(SoundWithoutDevice, RunsSilent) {
    sk_test::TempFolder folder;
    sk_test::ManualClock clock(0);
    // An unknown driver leaves the manager with a silent device instead of failing `Sound_Init`.
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "no-such-driver", 1), 0);
    ASSERT_EQ(Sound_Init(), 1);
    EXPECT_TRUE(Audio_IsSilent(g_directSound));
    ASSERT_TRUE(sk_test::WriteBytes("tenth.voc", Voc(Bytes(1103, 200))));
    int h = Sound_Load("tenth.voc");
    ASSERT_EQ(h, 0);
    ASSERT_EQ(Sound_Play(h, 0), 1);
    // With 551 samples lasting 50 ms, 1103 samples last just over 100 ms. The play is timed on the
    // clock, so it is still running at 50 ms and has ended by 110 ms.
    clock.Advance(50);
    EXPECT_EQ(Sound_GetStatus(h), 1u);
    clock.Advance(60);
    EXPECT_EQ(Sound_GetStatus(h), 0u);
    Sound_Release(&h);
    Sound_Shutdown();
}

// On SDL's dummy output: a real device, its callback mixing on its own thread.
TEST(SoundOnSdl, LoadDuplicatePlayPollRelease) {
    sk_test::TempFolder folder;
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    ASSERT_EQ(Sound_Init(), 1);
    ASSERT_FALSE(Audio_IsSilent(g_directSound));
    ASSERT_FALSE(Audio_IsManual(g_directSound));
    ASSERT_TRUE(sk_test::WriteBytes("blip.voc", Voc(Bytes(551, 220))));  // 50 ms
    int original = Sound_Load("blip.voc");
    int copy = Sound_Duplicate(original);
    ASSERT_EQ(original, 0);
    ASSERT_EQ(copy, 1);
    // A different rate for the copy shows that a duplicate keeps its own settings.
    ASSERT_EQ(Sound_SetFrequency(copy, 11525), 1);
    ASSERT_EQ(Sound_Play(original, 0), 1);
    ASSERT_EQ(Sound_Play(copy, SOUND_PLAY_LOOP), 1);
    EXPECT_EQ(Sound_GetStatus(copy), 5u);
    // Poll as the game does once a frame until the single play has ended; the bound only keeps a
    // broken device from hanging the run.
    int frames = 0;
    // 400 polls of 25 ms bound the wait at 10 seconds.
    while ((Sound_GetStatus(original) & 1) && frames < 400) {
        SDL_Delay(25);
        ++frames;
    }
    EXPECT_EQ(Sound_GetStatus(original), 0u);
    EXPECT_EQ(Sound_GetStatus(copy) & 1, 1u) << "the looping copy plays on";
    EXPECT_EQ(Sound_Release(&copy), 1);
    EXPECT_EQ(Sound_Release(&original), 1);
    EXPECT_EQ(copy, SOUND_NONE);
    EXPECT_EQ(original, SOUND_NONE);
    // Every slot is empty again, because only two were ever taken and both were released.
    for (const SoundSlot& s : g_soundSlots) EXPECT_EQ(s.inUse, 0);
    EXPECT_EQ(Sound_Shutdown(), 1);
}
