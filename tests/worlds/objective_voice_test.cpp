// Objective groups against the countdown clock (start on the first hit, bonus once per change,
// stop when all are finished, reset on expiry) and the voice-message queue (one message at a time,
// lowest index first, each once, failed files skipped) with its ducking of the music.
#include <gtest/gtest.h>

#include <vector>

#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "world_fixture.h"
#include "worlds/countdown_clock.h"
#include "worlds/objective_group.h"
#include "worlds/voice_queue.h"

namespace {

// Members whose hits the test sets; a reset counts and clears them.
int g_memberHits;
int g_resets;
int Hits(const ObjectiveGroup*) { return g_memberHits; }
void Reset(const ObjectiveGroup*) {
    ++g_resets;
    g_memberHits = 0;
}
const ObjectiveMembers kMembers = {Hits, Reset};

class Objective : public ::testing::Test {
protected:
    void SetUp() override {
        g_countdownClock = CountdownClock();
        g_memberHits = g_resets = 0;
        group_ = ObjectiveGroup{};
        group_.total = 3;
        group_.clockRemaining = 40.0f;
        group_.clockTotal = 80.0f;
        group_.bonusSeconds = 30.0f;
    }
    void TearDown() override { g_countdownClock = CountdownClock(); }
    // One frame of the owner: the count of the previous frame, the new count, the group.
    void Frame(int hits, int finished) {
        g_memberHits = hits;
        group_.finishedLastFrame = group_.finished;
        group_.finished = finished;
        ObjectiveGroup_Run(&group_, kMembers);
    }
    ObjectiveGroup group_;
};

TEST_F(Objective, AGroupRunsTheClockFromItsFirstHitToItsLastMember) {
    struct Step {
        const char* what;
        int hits, finished;
        float remainingBefore;  // < 0: leave the clock's time as it is
        int active, clockActive;
        float remaining;
    };
    const Step steps[] = {
        {"no hits yet", 0, 0, -1, 0, 0, 10.0f},
        {"first hit starts the clock", 1, 0, -1, 1, 1, 40.0f},
        {"hits without a change earn nothing", 5, 0, 39.0f, 1, 1, 39.0f},
        {"two finished in one frame: one bonus", 9, 2, 39.0f, 1, 1, 69.0f},
        {"no change", 9, 2, 60.0f, 1, 1, 60.0f},
        {"the last one: bonus, then stopped", 12, 3, 60.0f, 0, 0, 90.0f},
        {"finished stays finished", 12, 3, 90.0f, 0, 0, 90.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.remainingBefore >= 0) g_countdownClock.remaining = s.remainingBefore;
        Frame(s.hits, s.finished);
        EXPECT_EQ(group_.active, s.active);
        EXPECT_EQ(g_countdownClock.active, s.clockActive);
        EXPECT_FLOAT_EQ(g_countdownClock.remaining, s.remaining);
        EXPECT_EQ(g_countdownClock.total, 10.0f + (s.clockActive || s.finished ? 70.0f : 0.0f));
    }
    EXPECT_EQ(g_resets, 0);
}

TEST_F(Objective, AnExpiryResetsTheMembersAndTheNextHitStartsAfresh) {
    Frame(2, 1);
    ASSERT_EQ(group_.active, 1);
    g_countdownClock.active = 0;  // ran out at the end of the last frame
    g_countdownClock.expired = 1;
    g_countdownClock.remaining = -0.01f;
    Frame(2, 1);  // the hits are counted after the reset: none, so the group waits
    EXPECT_EQ(g_resets, 1);
    EXPECT_EQ(group_.active, 0);
    EXPECT_EQ(g_countdownClock.active, 0);
    g_countdownClock.expired = 0;
    Frame(0, 0);
    EXPECT_EQ(group_.active, 0);
    Frame(1, 0);
    EXPECT_EQ(group_.active, 1);
    EXPECT_EQ(g_countdownClock.remaining, 40.0f);

    // An expiry of a clock that another group runs leaves an idle group alone.
    ObjectiveGroup idle = group_;
    idle.active = 0;
    g_countdownClock.expired = 1;
    g_resets = 0;
    ObjectiveGroup_Run(&idle, kMembers);
    EXPECT_EQ(g_resets, 0);
}

TEST_F(Objective, AClockAnotherGroupRunsIsNeverRestarted) {
    g_countdownClock.Start(12.0f, 0.0f, 50.0f);
    Frame(3, 1);
    EXPECT_EQ(group_.active, 0);
    EXPECT_EQ(g_countdownClock.remaining, 12.0f);  // no start and no bonus for this group
    Frame(3, 2);
    EXPECT_EQ(g_countdownClock.remaining, 12.0f);
    // The other group's clock runs out: its expiry is left for that group to answer, and this one
    // takes the clock only in the next frame.
    g_countdownClock.active = 0;
    g_countdownClock.expired = 1;
    Frame(3, 2);
    EXPECT_EQ(group_.active, 0);
    EXPECT_EQ(g_countdownClock.expired, 1);
    EXPECT_EQ(g_resets, 0);
    g_countdownClock.expired = 0;  // the clock's update clears it
    Frame(3, 2);
    EXPECT_EQ(group_.active, 1);
    EXPECT_EQ(g_countdownClock.remaining, 40.0f);
}

class Voices : public sk_test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        VoiceQueue_Reset();
        VoiceQueue_ResetDucking();
        g_frameFactor = 1.0f;
        g_activeSettings->musicVolume = 0.8f;
        Sound_ReleaseAll();
        g_worldMusicSound = LoadSound("system.voc", 60000);
        Sound_SetVolume(g_worldMusicSound, 80);
        for (int i = 0; i < 6; ++i) g_voiceSlots[i] = LoadSound("msg" + std::to_string(i) + ".voc", 200);
    }
    void TearDown() override {
        VoiceQueue_Reset();
        VoiceQueue_ResetDucking();
        WorldTest::TearDown();
    }
    // The index of the message playing, -1 for none.
    static int PlayingMessage() {
        for (int i = 0; i < VOICE_SLOTS && g_voiceSlots[i] != SOUND_NONE; ++i)
            if (Playing(g_voiceSlots[i])) return i;
        return -1;
    }
};

TEST_F(Voices, OneMessageAtATimeLowestFirstEachOnce) {
    g_voiceRequested[5] = 1;
    g_voiceRequested[3] = 1;
    VoiceQueue_Update();
    EXPECT_EQ(PlayingMessage(), 3);
    EXPECT_EQ(Volume(g_voiceSlots[3]), 100);
    EXPECT_EQ(g_voicePlayed[3], 1);
    EXPECT_EQ(g_voicePlayed[5], 0);
    VoiceQueue_Update();
    g_voiceRequested[1] = 1;  // asked for while 3 plays: waits, but comes before 5
    VoiceQueue_Update();
    EXPECT_EQ(PlayingMessage(), 3);
    Play(250);
    VoiceQueue_Update();  // 3 has stopped: the next one starts in this service
    EXPECT_EQ(PlayingMessage(), 1);
    Play(250);
    VoiceQueue_Update();
    EXPECT_EQ(PlayingMessage(), 5);
    Play(250);
    g_voiceRequested[3] = 1;  // played already: not again
    for (int i = 0; i < 3; ++i) VoiceQueue_Update();
    EXPECT_EQ(PlayingMessage(), -1);
    g_voicePlayed[3] = 0;  // a world lets a message play again by clearing its flag
    VoiceQueue_Update();
    EXPECT_EQ(PlayingMessage(), 3);
}

TEST_F(Voices, AFailedFileIsMarkedPlayedAndTheQueueMovesOn) {
    g_voiceSlots[2] = SOUND_FAILED;
    g_voiceRequested[2] = g_voiceRequested[4] = 1;
    VoiceQueue_Update();
    EXPECT_EQ(g_voicePlayed[2], 1);
    EXPECT_EQ(PlayingMessage(), -1);
    VoiceQueue_Update();
    EXPECT_EQ(PlayingMessage(), 4);
    // The list ends at the first empty slot.
    g_voiceSlots[1] = SOUND_NONE;
    g_voiceRequested[3] = 1;
    Play(250);
    for (int i = 0; i < 3; ++i) VoiceQueue_Update();
    EXPECT_EQ(g_voicePlayed[3], 0);
}

TEST_F(Voices, TheMusicDucksWhileAMessagePlaysAndComesBackInTenthSteps) {
    g_voiceRequested[0] = 1;
    std::vector<float> levels;
    std::vector<int> music;
    for (int i = 0; i < 4; ++i) {
        VoiceQueue_Update();
        levels.push_back(g_voiceDuckLevel);
        music.push_back(Volume(g_worldMusicSound));
    }
    // Started in the first service, seen playing from the second: 1, 0.5, 0 and the music set once,
    // at level 0.5: 0.5 x 0.8 x 100 + 0.5 x 16.25.
    EXPECT_EQ(levels, (std::vector<float>{1.0f, 0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(music, (std::vector<int>{80, 48, 48, 48}));
    Play(250);
    int lastSet = 0;
    for (int i = 0; i < 12; ++i) {
        VoiceQueue_Update();
        if (g_voiceDuckLevel < 0.999f) lastSet = Volume(g_worldMusicSound);
        EXPECT_NEAR(g_voiceDuckLevel, std::min(1.0, 0.1 * (i + 1)), 1e-5) << i;
    }
    EXPECT_EQ(Volume(g_worldMusicSound), lastSet);
    EXPECT_EQ(lastSet, static_cast<int>(0.9f * 0.8f * 100.0 + (1.0f - 0.9f) * 16.25));  // 73
}
}  // namespace
