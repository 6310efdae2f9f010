// The intro fly-by in a running mission: the briefing and the intro music start with it and fade
// over its last two seconds, the world's music takes over at its end, a skip eases everything over
// two seconds, and on the pause page the fly-by's time goes on.
#include <gtest/gtest.h>

#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "world_fixture.h"
#include "worlds/camera_path.h"
#include "worlds/world.h"
#include "worlds/world_frame.h"

namespace {

class FlyBy : public sk_test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        const char* const tracks[4] = {"system.voc", "andromeda.voc", "motherb.voc", "vortex.voc"};
        for (const char* t : tracks) WriteSound(t, 60000);
        WriteSound("briefing.voc", 30000);
        setUp_ = [tracks] {
            World_LoadPlaylist(tracks, 4, 0);
            g_introVoiceSound = Sound_Load("briefing.voc");
            g_introMusicSound = g_musicPlaylist[1];
            g_introVoiceVolume = 90;
            g_introMusicVolume = 30;
            // Eye along x, ending at 20 s with the run-out a second later; the target at the origin.
            const uint32_t times[4] = {0, 10000, 20000, 21000};
            for (int i = 0; i < 4; ++i) {
                g_introEyePath->keyTimes[i] = g_introTargetPath->keyTimes[i] = times[i];
                g_introEyePath->keyPositions[i][0] = times[i];
                g_introEyePath->keyPositions[i][1] = 500.0;
            }
            g_introEyePath->keyCount = g_introTargetPath->keyCount = 4;
        };
        g_activeSettings->musicVolume = 0.5f;
    }
    // Frames until the fly-by's path time reaches ms.
    void RunTo(int ms) {
        while (g_introElapsedMs < ms) Frames(1);
        ASSERT_EQ(g_introElapsedMs, ms);
    }
    int voice() const { return g_introVoiceSound; }
    int introMusic() const { return g_introMusicSound; }
    int worldMusic() const { return g_musicPlaylist[0]; }
};

TEST_F(FlyBy, TheIntroPlaysItsSoundsFadesThemAndHandsOverAtTheEndKey) {
    Start(WORLD_MISSION1);
    Frames(1);
    EXPECT_EQ(g_introElapsedMs, 0);
    EXPECT_EQ(g_introStartMs, g_frameTimeMs);
    EXPECT_EQ(g_introEye[0], 0.0);  // exactly on the first key
    EXPECT_EQ(g_introEye[1], 500.0);
    EXPECT_TRUE(Playing(voice()));
    EXPECT_TRUE(Playing(introMusic()));
    EXPECT_EQ(Volume(voice()), 90);
    EXPECT_EQ(Volume(introMusic()), 30);
    EXPECT_FALSE(Playing(worldMusic()));

    struct Case {
        int ms, voice, music;
    };
    // Over the last two seconds the voice falls from 100 and the music from 50, whatever they began at.
    for (const Case& c : {Case{17000, 90, 30}, Case{18050, 97, 48}, Case{19000, 50, 25}, Case{20000, 0, 0}}) {
        RunTo(c.ms);
        EXPECT_EQ(Volume(voice()), c.voice) << c.ms;
        EXPECT_EQ(Volume(introMusic()), c.music) << c.ms;
        EXPECT_EQ(g_introRunning, 1);
    }
    EXPECT_EQ(g_introEye[0], 20000.0);  // the end key at the end time
    EXPECT_FALSE(Playing(worldMusic()));

    Frames(1);  // past the end key: the intro is over in this frame and the world's music starts
    EXPECT_EQ(g_introRunning, 0);
    EXPECT_FALSE(Playing(voice()));
    EXPECT_FALSE(Playing(introMusic()));
    EXPECT_TRUE(Playing(worldMusic()));
    EXPECT_EQ(Volume(worldMusic()), 50);
    EXPECT_EQ(g_musicTrackIndex, 0);  // the start index's track, not the next
}

TEST_F(FlyBy, ASkipFadesTheVoiceInOneSecondAndTheMusicInDuringTheNext) {
    Start(WORLD_MISSION3);
    Frames(1);
    RunTo(9950);
    g_introSkip = 1;
    struct Case {
        int ms;
        int voice;  // -1: stopped
        int worldMusic;  // -1: not started
        double eye;
        int running;
    };
    const Case cases[] = {
        {10000, 45, -1, 10000.0, 1},  // music volume x 90 x E x E with E = 1
        {10500, 2, -1, -1.0, 1},
        {11000, -1, -1, 15500.0, 1},  // half-way: the voice and the intro music stop
        {11500, -1, 3, -1.0, 1},      // 0.5 x (1/4)^2 x 100
        {12000, -1, 50, 20000.0, 1},
        {12050, -1, 50, 20000.0, 0},
    };
    for (const Case& c : cases) {
        RunTo(c.ms);
        if (c.voice < 0) {
            EXPECT_FALSE(Playing(voice())) << c.ms;
            EXPECT_FALSE(Playing(introMusic())) << c.ms;
        } else {
            EXPECT_TRUE(Playing(voice())) << c.ms;
            EXPECT_EQ(Volume(voice()), c.voice) << c.ms;
            EXPECT_EQ(Volume(introMusic()), 0) << c.ms;
        }
        if (c.worldMusic < 0) {
            EXPECT_FALSE(Playing(worldMusic())) << c.ms;
        } else {
            EXPECT_TRUE(Playing(worldMusic())) << c.ms;
            EXPECT_EQ(Volume(worldMusic()), c.worldMusic) << c.ms;
        }
        if (c.eye >= 0.0) {
            EXPECT_NEAR(g_introEye[0], c.eye, 1e-3) << c.ms;
        }
        EXPECT_EQ(g_introRunning, c.running) << c.ms;
    }
}

TEST_F(FlyBy, WithTheMusicTurnedDownTheWorldsMusicDoesNotStart) {
    g_activeSettings->musicVolume = 0.05f;
    Start(WORLD_MISSION2);
    Frames(1);
    RunTo(20050);
    EXPECT_EQ(g_introRunning, 0);
    EXPECT_FALSE(Playing(voice()));
    Frames(5);
    EXPECT_FALSE(Playing(worldMusic()));
    for (int h : g_musicPlaylist) EXPECT_FALSE(Playing(h));
}

TEST_F(FlyBy, OnThePausePageTheFlyBysTimeGoesOnAndAnEndedTrackStartsAgain) {
    Start(WORLD_MISSION4);
    Frames(1);
    RunTo(5000);
    g_screenState = SCREEN_PAUSE;
    Frames(20);
    EXPECT_EQ(g_introElapsedMs, 6000);
    EXPECT_NEAR(g_introEye[0], 6000.0, 1e-6);
    g_screenState = SCREEN_CAMPAIGN_FLYIN;
    RunTo(20050);
    ASSERT_TRUE(Playing(worldMusic()));
    g_screenState = SCREEN_PAUSE;
    Play(60000);  // the track ends while the game is paused
    ASSERT_FALSE(Playing(worldMusic()));
    Frames(1);
    EXPECT_TRUE(Playing(worldMusic()));  // the same track again: the playlist does not move on the pause page
    EXPECT_EQ(g_musicTrackIndex, 0);
}
}  // namespace
