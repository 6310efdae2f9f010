#include "mission_fixture.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "frontend/menu_cursor.h"
#include "frontend/selection_pages.h"
#include "menu_textures.h"
#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/player_craft.h"
#include "objects/spare_pickup.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "playerdata/roster.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "shell/frame.h"
#include "worlds/camera_path.h"
#include "worlds/countdown_clock.h"
#include "worlds/world.h"
#include "worlds/world_frame.h"
#include "worlds/world_modules.h"

namespace sk_test {

// Five briefings come first, then each mission's messages; SetUp writes every entry to last
// kMessageMs.
const char* const MissionTest::kVoiceFiles[] = {
    "voices/campaign1/Campaign1b.voc",
    "voices/Mission2/Mission2Briefing11_8.voc",
    "voices/Mission3/Mission3Briefing_11_8.voc",
    "voices/Mission4/Mission4Briefing11_8.voc",
    "voices/Mission5/Mission5Briefing11_8.voc",
    "voices/campaign1/Msg1Remember11_8.voc",
    "voices/campaign1/Msg2YourCue_11_8.voc",
    "voices/campaign1/Msg3FirstRing_11_8.voc",
    "voices/campaign1/Msg4OneRing_11_8.voc",
    "voices/campaign1/Msg5NowTake_11_8.voc",
    "voices/campaign1/Msg6UseTheSec_11_8.voc",
    "voices/campaign1/Msg7TakeOut_11_8.voc",
    "voices/campaign1/Msg8TenCollisions_11_8.voc",
    "voices/campaign1/Msg9UseThePrim_11_8.voc",
    "voices/campaign1/Msg10OneObjective_11_8.voc",
    "voices/campaign1/Msg11UseBoth_11_8.voc",
    "voices/campaign1/Msg12Interceptor_11_8.voc",
    "voices/campaign1/MissionComplete_11_8.voc",
    "voices/Mission2/Msg0TimerInit_11_8.voc",
    "voices/Mission2/Msg1FirstBox_11_8.voc",
    "voices/Mission2/Msg2TimeCritical_11_8.voc",
    "voices/Mission2/Msg3FirstObjective_11_8.voc",
    "voices/Mission2/Msg4RememberTo_11_8.voc",
    "voices/Mission2/Msg5Recapture_11_8.voc",
    "voices/Mission2/Msg6IfYouCant_11_8.voc",
    "voices/Mission2/Msg7CueBallReaq_11_8.voc",
    "voices/Mission2/Msg8CueBallUnmade_11_8.voc",
    "voices/Mission2/Msg9SecondTDS_11_8.voc",
    "voices/Mission2/Msg10OneObjective_11_8.voc",
    "voices/Mission2/Msg12TimeExpired_11_8.voc",
    "voices/Mission3/Msg0KeepGoing_11_8.voc",
    "voices/Mission4/Msg0TakeTheClosest_11_8.voc",
    "voices/Mission4/Msg1NowTakeOut_11_8.voc",
    "voices/Mission4/Msg2ThisSpiral_11_8.voc",
    "voices/Mission4/Mag3EnemySpiral_11_8.voc",
    "voices/Mission5/Msg0TakeOut_11_8.voc",
    "voices/Mission5/Msg1TheInterceptors_11_8.voc",
    "voices/Mission5/Msg2SecondObjective_11_8.voc",
};
// Derived from the array size, so an added entry needs no change here; it is 38 as listed.
const int MissionTest::kVoiceFileCount = sizeof kVoiceFiles / sizeof kVoiceFiles[0];

namespace {
const char* const kSkies[] = {"WORLDFIVE", "WORLDSIX", "EARTHLIGHTS", "WORLDFOUR", "WORLDSEVEN"};
// Written at 200 ms each, a length independent of kMessageMs.
const char* const kOtherSounds[] = {
    "system.voc", "andromeda.voc", "motherb.voc", "vortex.voc", "que2red1.voc", "kathorshot.voc",
    "kathorshot2.voc", "enemyshot.voc", "kathor2que.voc", "red2red1.voc", "red2red2.voc", "red2red3.voc",
    "red2red4.voc", "red2red5.voc", "red2red6.voc", "red2red7.voc", "red2red8.voc",
    "newersounds/Toc Low.voc", "newersounds/time expired.voc", "newersounds/que lost.voc",
    "newersounds/que reaquired.voc", "newersounds/sparequeappearing.voc", "newersounds/spare que acquired.voc",
    "newersounds/drone explosion.voc", "newersounds/retriever engines.voc", "newersounds/que stolen.voc",
    "newersounds/bumper explode.voc",
};
}  // namespace

void MissionTest::SetUp() {
    WorldTest::SetUp();
    WorldTest_ReplaceModules(nullptr);
    WriteMenuTextures();
    // Five skies times four detail sets give 20 bitmaps, each 8 by 8 in one colour, asserted one
    // by one so a failed write names its path.
    for (const char* sky : kSkies)
        for (const char* set : {"Low", "Medium", "High", "VeryHigh"}) {
            const std::string name = std::string("BackGrounds/") + set + "/" + sky;
            ASSERT_TRUE(WriteBmp24(LevelZero(name), 8, 8, Rgb{40, 30, 90})) << name;
        }
    WriteWorldTextures();  // the object textures every world loads
    // At kMessageMs, a message started during a test also ends within a few of its frames.
    for (int i = 0; i < kVoiceFileCount; ++i) WriteSound(kVoiceFiles[i], kMessageMs);
    for (const char* s : kOtherSounds) WriteSound(s, 200);
    // The game's start loaded the menu before these files were here.
    Launcher_ClearBoxes();
}

void MissionTest::TearDown() {
    WorldTest::TearDown();
    // The page's cursor lives for the run; every test starts as a run does.
    delete g_campaignCursor;
    // Nulling after the delete keeps the next TearDown from deleting it twice, and makes
    // StartMission's assert depend on the page creating a new cursor.
    g_campaignCursor = nullptr;
}

// Live and saved fields get the same values, which is why unsavedChanges can be zero; snprintf
// cuts the name to the slot's buffer.
void MissionTest::ChoosePlayer(int progress, int balls) {
    PlayerRoster& r = g_playerRoster;
    std::snprintf(r.names[0], sizeof r.names[0], "pilot");
    std::snprintf(r.savedNames[0], sizeof r.savedNames[0], "pilot");
    r.missions[0] = r.savedMissions[0] = progress;
    r.balls[0] = r.savedBalls[0] = balls;
    r.activeSlot = 0;
    r.activeMission = progress;
    r.activeBalls = balls;
    r.unsavedChanges = 0;
}

void MissionTest::StartMission(int number) {
    g_screenState = SCREEN_CAMPAIGN_SELECT;
    g_menuMode = 1;
    Frames(1);
    ASSERT_NE(g_campaignCursor, nullptr);
    // Index and glide are both set so the cursor already rests on the planet; mission 3 gives
    // index 2 and glide 2.0.
    g_campaignCursor->index = number - 1;
    g_campaignCursor->glide = static_cast<float>(number - 1);
    // Enter is held across one frame and released on the next, so the page sees a press and then a
    // release.
    Hold(DIK_RETURN);
    Frames(1);
    Release(DIK_RETURN);
    Frames(1);
    ASSERT_EQ(g_screenState, SCREEN_CAMPAIGN_FLYIN);
    // The fly-in takes about a second; then the world's start request and its loading frame. A
    // set-up that stopped sends the game back to the page.
    for (int i = 0; i < 60 && !g_worldLoaded && g_screenState == SCREEN_CAMPAIGN_FLYIN; ++i) Frames(1);
    // The page holds its cursor to the player's progress: a test that chose too low a progress for
    // the mission would play another one.
    if (g_worldLoaded) {
        // Missions map to consecutive world ids: mission 3 must load WORLD_MISSION1 + 2.
        ASSERT_EQ(g_worldId, WORLD_MISSION1 + number - 1) << "the progress does not reach it";
    }
}

void MissionTest::Run(int n) {
    for (int i = 0; i < n; ++i) {
        // The audio device is advanced by one frame's length before the frame runs; the cast drops
        // any fraction of kFrameMs.
        Play(static_cast<int>(kFrameMs));
        Frames(1);
    }
}

int MissionTest::SkipIntro(int limit) {
    Tap(DIK_RETURN);
    // Counting starts at 2, so 2 is returned when the Tap already ended the fly-by; each further
    // Run adds one.
    for (int i = 2; i <= limit; ++i) {
        if (!g_introRunning) return i;
        Run(1);
    }
    return limit + 1;
}

int MissionTest::RunIntro(int limit) {
    // Checked before each Run, so 0 means the fly-by had already ended.
    for (int i = 0; i <= limit; ++i) {
        if (!g_introRunning) return i;
        Run(1);
    }
    return limit + 1;
}

int MissionTest::Engage(int limit) {
    for (int i = 0; i <= limit; ++i) {
        // A null craft counts as not engaged rather than failing.
        if (g_playerCraft && g_playerCraft->engaged) return i;
        Run(1);
    }
    return limit + 1;
}

void MissionTest::ExpireClock() {
    ASSERT_EQ(g_countdownClock.active, 1);
    // Zeroing the time stands in for running it down; the first Run then expires the clock, the
    // second lets the mission's script react.
    g_countdownClock.remaining = 0.0f;
    Run(1);
    ASSERT_EQ(g_countdownClock.expired, 1);
    Run(1);
}

int MissionTest::RunToEnd(int limit) {
    for (int i = 0; i <= limit; ++i) {
        if (!g_worldLoaded) return i;
        Run(1);
    }
    return limit + 1;
}

void MissionTest::LeaveByPause() {
    // A fly-by not yet skipped takes one Escape of its own before the Escape that leaves.
    if (g_introRunning && !g_introSkip) Tap(DIK_ESCAPE);  // the first Escape only skips the fly-by
    Tap(DIK_ESCAPE);
    // A third Escape is sent only while the world is still loaded.
    if (g_worldLoaded) Tap(DIK_ESCAPE);
}

// ---- Added for mission 5 ----

int MissionTest::CollectPickup(int index, int limit) {
    // The step given to the driver is one Run, so audio moves on with each frame it waits.
    return ObjectiveDriver::CollectPickup(index, limit, [this] { Run(1); });
}

void MissionTest::ExpectStoppedSetUp(int number, const char* missing) {
    SCOPED_TRACE(missing);
    StartMission(number);
    // The first start proves the mission loads while the file is present, so the later failure is
    // down to its removal.
    ASSERT_EQ(g_worldLoaded, 1);
    ASSERT_LE(SkipIntro(), 60);
    Run(5);
    LeaveByPause();
    ASSERT_EQ(g_worldLoaded, 0);

    // The bytes are read before removal so the file can be written back at the end.
    const std::vector<uint8_t> kept = ReadBytes(missing);
    ASSERT_EQ(std::remove(missing), 0);
    Launcher_ClearBoxes();
    StartMission(number);
    // Exactly one message box must appear, the clear beforehand keeping earlier boxes out of the
    // count.
    ASSERT_EQ(Launcher_Boxes().size(), 1u);
    EXPECT_EQ(Launcher_Boxes()[0].caption, "Mipmap");
    EXPECT_EQ(Launcher_Boxes()[0].text, "Could not load bitmap images");
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_menuMode, 1);
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_SELECT);
    EXPECT_EQ(g_cueBall, nullptr);
    EXPECT_EQ(g_playerCraft, nullptr);
    EXPECT_EQ(g_introCraft, nullptr);
    EXPECT_EQ(g_spaceDust, nullptr);
    EXPECT_EQ(g_worldTextureCount, 0);
    // A sum of zero means no table keeps any object from the failed set-up.
    EXPECT_EQ(Filled(g_ballBoxes) + Filled(g_bumperLattices) + Filled(g_bumperPyramids) + Filled(g_interceptors) +
                  Filled(g_retrievers) + Filled(g_dumpsters) + Filled(g_sparePickups) + Filled(g_checkpoints),
              0);
    EXPECT_EQ(g_retrieverCount, 0);
    // Five more frames show the page still runs rather than only being drawn once.
    Frames(5);  // the page runs on
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_SELECT);
    ASSERT_TRUE(WriteBytes(missing, kept));
}

void MissionTest::StartPlayingMission(int number, int progress, int balls, bool hearBriefing) {
    ChoosePlayer(progress, balls);
    StartMission(number);
    ASSERT_EQ(g_worldLoaded, 1);
    if (hearBriefing) {
        // One fly-by frame is run before the skip so the briefing has started when it is checked.
        Run(1);
        EXPECT_TRUE(Playing(g_introVoiceSound));
    }
    ASSERT_LE(SkipIntro(), 60);
    ASSERT_LE(Engage(), 200);
}

void MissionTest::ExpectBuilt(int worldId, const Built& b) {
    ASSERT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(g_worldId, worldId);
    EXPECT_EQ(g_introRunning, 1);
    EXPECT_TRUE(Launcher_Boxes().empty());
    EXPECT_EQ(g_worldTextureCount, 25);

    EXPECT_EQ(Filled(g_ballBoxes), b.boxes);
    EXPECT_EQ(Filled(g_bumperLattices), b.lattices);
    EXPECT_EQ(Filled(g_bumperPyramids), b.pyramids);
    EXPECT_EQ(Filled(g_interceptors), b.interceptors);
    // Retrievers are counted twice: the world's own counter and the filled table must agree.
    EXPECT_EQ(g_retrieverCount, b.retrievers);
    EXPECT_EQ(Filled(g_retrievers), b.retrievers);
    EXPECT_EQ(Filled(g_dumpsters), b.dumpsters);
    EXPECT_EQ(Filled(g_sparePickups), b.pickups);
    EXPECT_EQ(Filled(g_checkpoints), b.checkpoints);
}

void MissionTest::ExpectSounds(int messages, int briefingVolume, int introTrack, int playTrack) {
    // Messages 0 to messages - 1 must be loaded and slot messages empty; with 3, slots 0 to 2 are
    // loaded and slot 3 is SOUND_NONE.
    for (int i = 0; i < messages; ++i) EXPECT_GE(g_voiceSlots[i], 0) << i;
    EXPECT_EQ(g_voiceSlots[messages], SOUND_NONE);
    EXPECT_GE(g_introVoiceSound, 0);
    EXPECT_EQ(g_introVoiceVolume, briefingVolume);
    EXPECT_EQ(g_introMusicVolume, 30);
    EXPECT_EQ(g_introMusicSound, g_musicPlaylist[introTrack]);
    EXPECT_EQ(g_worldMusicSound, g_musicPlaylist[playTrack]);
}

void MissionTest::ExpectPairedKeys(int keys, bool strictly) {
    const CameraPath& eye = *g_introEyePath;
    const CameraPath& target = *g_introTargetPath;
    // Both counts are asserted before the loop so it never reads past either path's keys.
    ASSERT_EQ(eye.keyCount, keys);
    ASSERT_EQ(target.keyCount, keys);
    for (int k = 0; k < keys; ++k) {
        EXPECT_EQ(eye.keyTimes[k], target.keyTimes[k]) << k;
        if (k > 0) {
            if (strictly)
                EXPECT_GT(eye.keyTimes[k], eye.keyTimes[k - 1]) << k;
            else
                EXPECT_GE(eye.keyTimes[k], eye.keyTimes[k - 1]) << k;
        }
    }
}

void MissionTest::ExpectLeavingStopsTheClock(int restart) {
    LeaveByPause();
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_countdownClock.active, 0);
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_SELECT);
    // Zero means no restart is wanted.
    if (restart == 0) return;
    StartMission(restart);
    ASSERT_EQ(g_worldLoaded, 1);
    Run(3);
    // Three frames of a fresh start must not set the clock running again.
    EXPECT_EQ(g_countdownClock.active, 0);
}

void MissionTest::ExpectEnd(int after, int balls, bool prompt) {
    const int frames = RunToEnd();
    // The end comes 7.5 s after completion; 148 to 155 frames allows for where in a frame
    // completion fell.
    EXPECT_GE(frames, 148);
    EXPECT_LE(frames, 155);
    EXPECT_EQ(g_playerRoster.activeMission, after);
    // A negative balls skips that check.
    if (balls >= 0) {
        EXPECT_EQ(g_playerRoster.activeBalls, balls);
    }
    EXPECT_EQ(g_screenState, prompt ? SCREEN_SAVE_PROMPT : SCREEN_CAMPAIGN_SELECT);
    EXPECT_EQ(g_menuMode, 1);
}

void MissionTest::Step(int n) {
    for (int i = 0; i < n; ++i) {
        Run(1);
        Note();
    }
}

void MissionTest::Note() {
    for (int m = 0; m < VOICE_SLOTS; ++m)
        if (g_voicePlayed[m] && !started_[m]) {
            started_[m] = true;
            order_.push_back(m);
        }
}

int MissionTest::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i <= limit; ++i) {
        // The condition is tested before each Run, so 0 means it already held.
        if (done()) return i;
        Run(1);
    }
    return limit + 1;
}

// ---- Added for missions 3 and 4 ----

void MissionTest::ExpectAt(const double* p, double x, double y, double z, double tolerance, const char* what) {
    // Each axis is checked on its own, which allows up to tolerance on every axis rather than a
    // distance.
    EXPECT_NEAR(p[0], x, tolerance) << what;
    EXPECT_NEAR(p[1], y, tolerance) << what;
    EXPECT_NEAR(p[2], z, tolerance) << what;
}

}  // namespace sk_test
