// The world runner: which module runs for a world id, the order of a world's start, frames and end,
// the intro flag by world, the pause, completion, a set-up that stops on a missing or damaged
// texture, the texture list, the playlist, the shared sounds and the effect-volume mixer.
#include <gtest/gtest.h>

#include "menu_textures.h"
#include "sdl_allocations.h"

#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/launcher.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/miptexture.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "world_fixture.h"
#include "worlds/camera_path.h"
#include "worlds/voice_queue.h"
#include "worlds/world.h"
#include "worlds/world_frame.h"
#include "worlds/world_modules.h"
#include "worlds/world_runner.h"
#include "worlds/world_shared.h"

namespace {
using Calls = std::vector<std::string>;
using sk_test::WorldTest;
using Runner = WorldTest;

// Each case gives the functions the table must hold for one (id, variant) pair; a null intro means
// the world has no fly-by, and the variant matters only for id 200.
TEST(Dispatcher, EachWorldIdRunsItsOwnModule) {
    struct Case {
        int id, variant;
        void (*setUp)();
        void (*cleanUp)();
        void (*update)();
        void (*intro)();
        void (*render)(GfxDevice*);
    };
    const Case cases[] = {
        {1, 0, Radiality_SetUp, Radiality_CleanUp, Radiality_Update, nullptr, Radiality_Render},
        {2, 0, Orthogonality_SetUp, Orthogonality_CleanUp, Orthogonality_Update, nullptr, Orthogonality_Render},
        {3, 0, Arena_SetUp, Arena_CleanUp, Arena_Update, nullptr, Arena_Render},
        {4, 0, ScratchPad_SetUp, ScratchPad_CleanUp, ScratchPad_Update, nullptr, ScratchPad_Render},
        {20, 0, Tutorial_SetUp, Tutorial_CleanUp, Tutorial_Update, Tutorial_UpdateIntro, Tutorial_Render},
        {51, 0, Mission1_SetUp, Mission1_CleanUp, Mission1_Update, Mission1_UpdateIntro, Mission1_Render},
        {52, 0, Mission2_SetUp, Mission2_CleanUp, Mission2_Update, Mission2_UpdateIntro, Mission2_Render},
        {53, 0, Mission3_SetUp, Mission3_CleanUp, Mission3_Update, Mission3_UpdateIntro, Mission3_Render},
        {54, 0, Mission4_SetUp, Mission4_CleanUp, Mission4_Update, Mission4_UpdateIntro, Mission4_Render},
        {55, 0, Mission5_SetUp, Mission5_CleanUp, Mission5_Update, Mission5_UpdateIntro, Mission5_Render},
        {200, 1, ArcadeBoxes_SetUp, ArcadeBoxes_CleanUp, ArcadeBoxes_Update, nullptr, ArcadeBoxes_Render},
        {200, 2, ArcadeBoxesBumpers_SetUp, ArcadeBoxesBumpers_CleanUp, ArcadeBoxesBumpers_Update, nullptr,
         ArcadeBoxesBumpers_Render},
        {200, 0, ArcadeBoxesBumpers_SetUp, ArcadeBoxesBumpers_CleanUp, ArcadeBoxesBumpers_Update, nullptr,
         ArcadeBoxesBumpers_Render},  // any variant but 1 is the boxes and bumpers
    };
    for (const Case& c : cases) {
        // Packs both keys into one number for the trace, for example 2001 for the arcade's variant
        // 1 and 2000 for variant 0.
        SCOPED_TRACE(c.id * 10 + c.variant);
        const WorldModule* m = World_FindModule(c.id, c.variant);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->setUp, c.setUp);
        EXPECT_EQ(m->cleanUp, c.cleanUp);
        EXPECT_EQ(m->update, c.update);
        EXPECT_EQ(m->updateIntro, c.intro);
        EXPECT_EQ(m->render, c.render);
    }
    // Ids next to each range edge (4 and 20 work, 5 and 19 do not; 51 to 55 work, 50 and 56 do
    // not; 200 works, 199 and 201 do not), plus -1, must find no module.
    for (int id : {0, 5, 19, 21, 50, 56, 99, 199, 201, -1}) EXPECT_EQ(World_FindModule(id, 1), nullptr) << id;
}

TEST_F(Runner, StartFramesPauseAndEndInOrder) {
    g_playerRoster.activeMission = 2;
    g_playerRoster.activeBalls = 4;
    bool checked = false;
    // Runs as the world's set-up inside Start; checked shows that it ran at all, since an
    // assertion that never runs cannot fail.
    setUp_ = [&] {
        // The world's set-up runs on a clean slate: the menu's sounds gone, fresh intro paths, the
        // roster's progress noted, and the world not yet counted as loaded.
        for (const SoundSlot& s : g_soundSlots) EXPECT_EQ(s.inUse, 0);
        EXPECT_EQ(g_worldMusicSound, SOUND_NONE);
        ASSERT_NE(g_introEyePath, nullptr);
        ASSERT_NE(g_introTargetPath, nullptr);
        EXPECT_EQ(g_introEyePath->keyCount, 5);
        EXPECT_EQ(g_introTargetPath->keyCount, 5);
        EXPECT_EQ(g_savedMission, 2);
        EXPECT_EQ(g_savedSpareBalls, 4);
        EXPECT_EQ(g_worldLoaded, 0);
        EXPECT_EQ(g_introRunning, 1);
        EXPECT_EQ(g_introStartPending, 1);
        checked = true;
    };
    Start(WORLD_MISSION1);
    EXPECT_TRUE(checked);
    // Only the set-up is logged by Start; the first intro or update happens on the first frame.
    EXPECT_EQ(TakeCalls(), (Calls{"setUp"}));
    EXPECT_EQ(g_worldLoaded, 1);

    Frames(2);  // unkeyed paths end at time 0: the intro is over once the path time passes it
    EXPECT_EQ(TakeCalls(), (Calls{"intro", "render", "intro", "render"}));
    EXPECT_EQ(g_introRunning, 0);
    Frames(2);
    EXPECT_EQ(TakeCalls(), (Calls{"update", "render", "update", "render"}));

    // The first Escape during play opens the pause page; TakeCalls then drops anything logged on
    // the way.
    Tap(DIK_ESCAPE);
    ASSERT_EQ(g_screenState, SCREEN_PAUSE);
    TakeCalls();
    Frames(3);
    EXPECT_EQ(TakeCalls(), Calls{});  // paused: nothing of the world moves or is drawn

    g_playerRoster.activeBalls = 1;  // lost in the world, progress not raised
    // Escape on the pause page leaves the world: cleanUp runs once, the intro paths are freed and
    // play returns to the campaign page.
    Tap(DIK_ESCAPE);
    EXPECT_EQ(TakeCalls(), (Calls{"cleanUp"}));
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_introEyePath, nullptr);
    EXPECT_EQ(g_introTargetPath, nullptr);
    EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_SELECT);
    // Back to the 4 noted at set-up, because the mission stayed at 2;
    // SpareBallsCountOnlyWhenTheWorldRaisedTheProgress covers the case where it was raised.
    EXPECT_EQ(g_playerRoster.activeBalls, 4);
    EXPECT_TRUE(Playing(g_menuMusicSound));  // the menu's music is back
}

TEST_F(Runner, WorldsWithoutAFlyByClearTheIntroInTheirFirstFrame) {
    struct Case {
        int id;
        Calls frames[3];
    };
    const Calls play = {"update", "render"};
    const Calls intro = {"intro", "render"};
    // Unkeyed intro paths end at time 0, so a fly-by is over in its second frame.
    const Case cases[] = {
        {WORLD_RADIALITY, {play, play, play}}, {WORLD_ORTHOGONALITY, {play, play, play}},
        {WORLD_ARENA, {play, play, play}},     {WORLD_SCRATCH_PAD, {play, play, play}},
        {WORLD_ARCADE, {play, play, play}},    {WORLD_TUTORIAL, {intro, intro, play}},
        {WORLD_MISSION3, {intro, intro, play}}, {WORLD_MISSION5, {intro, intro, play}},
        {99, {{}, {}, {}}},  // no world: nothing loads, moves or draws, and the flag stays
    };
    // The set-up call is dropped, then each of three frames must log exactly the expected pair,
    // and any frame of play must also have cleared the intro flag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Start(c.id);
        EXPECT_EQ(g_worldLoaded, 1);
        TakeCalls();
        for (const Calls& expected : c.frames) {
            Frames(1);
            EXPECT_EQ(TakeCalls(), expected);
            if (expected == play) {
                EXPECT_EQ(g_introRunning, 0);
            }
        }
        // Id 99 has no module, so nothing clears the flag set at start and it stays 1.
        EXPECT_EQ(g_introRunning, c.id == 99 ? 1 : 0);
        // Unloading, then putting the menu mode back and running a frame, returns to the menu
        // before the next case starts.
        World_Unload();
        g_menuMode = 1;
        Frames(1);
    }
}

TEST_F(Runner, EnterDuringTheIntroAsksForTheSkipAndIsUsedUp) {
    // Three keys ending at 30000 and 31000 keep the fly-by running well past the 47 frames of this
    // test, so only the skip can end it.
    setUp_ = [] {
        for (CameraPath* p : {g_introEyePath, g_introTargetPath}) {
            p->keyCount = 3;
            p->keyTimes[1] = 30000;
            p->keyTimes[2] = 31000;
        }
    };
    Start(WORLD_MISSION2);
    Frames(2);
    ASSERT_EQ(g_introRunning, 1);
    Tap(DIK_RETURN);
    EXPECT_EQ(g_introSkip, 1);
    // The tap consumes the Enter press, so it does not also reach anything else that reads the
    // key.
    EXPECT_EQ(g_enterKey.pressed, 0);
    // 45 frames of 0.05 s are 2.25 s, just past the 2 s blend.
    Frames(45);  // the skip blends to the end in 2 s
    EXPECT_EQ(g_introRunning, 0);
}

TEST_F(Runner, ACompletedWorldEndsOnItsSelectionPageAfterSevenAndAHalfSecondsPausedOrNot) {
    struct Case {
        int id;
        bool pause;
        int page;
    };
    const Case cases[] = {
        {WORLD_MISSION4, false, SCREEN_CAMPAIGN_SELECT}, {WORLD_MISSION1, true, SCREEN_CAMPAIGN_SELECT},
        {WORLD_RADIALITY, true, SCREEN_INSTANT_SELECT},  {WORLD_ARENA, false, SCREEN_INSTANT_SELECT},
        {WORLD_ARCADE, false, SCREEN_ARCADE},            {WORLD_TUTORIAL, false, SCREEN_MAIN_MENU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Start(c.id);
        Frames(2);
        // While the world runs, the screen state is the mode marker for its id.
        EXPECT_EQ(g_screenState, Frame_ModeMarker(c.id));
        g_worldComplete = 1;
        if (c.pause) g_screenState = SCREEN_PAUSE;  // the count goes on behind the pause page
        int frames = 0;
        // The 200-frame cap turns a world that never ends into a failure instead of a hang.
        while (g_worldLoaded && frames < 200) {
            Frames(1);
            ++frames;
        }
        EXPECT_GE(frames, 151);  // 150 frames of 0.05 s to reach 7.5, then the step that ends it
        EXPECT_LE(frames, 152);
        EXPECT_EQ(g_screenState, c.page);
        // The end also puts the menu mode back and clears the completion flag, so the next case
        // starts fresh.
        EXPECT_EQ(g_menuMode, 1);
        EXPECT_EQ(g_worldComplete, 0);
        Frames(1);
    }
}

TEST_F(Runner, ASetUpThatStopsOnAMissingTextureIsCleanedUpAndPlayGoesBackToItsPage) {
    // The brick picture exists, so its load succeeds, and stoppedAt reaching 2 shows that the
    // set-up stopped at the sky.
    ASSERT_TRUE(sk_test::WriteBmp24("BRICK0.bmp", 8, 8, sk_test::Rgb{200, 0, 0}));
    // A damaged sky fails as a missing one does, at no cost: its 34 bytes (a core header claiming
    // 8192 x 65535 pixels of 32 bits, at offset 0) make SDL ask for nothing they cannot back.
    std::vector<uint8_t> damaged = {
        'B', 'M', 34, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // the file header: pixels at 0
        12, 0, 0, 0, 0x00, 0x20, 0xFF, 0xFF, 1, 0, 32, 0,  // the core header
    };
    // Pads the 26 listed bytes to 34 with zeros.
    damaged.resize(34);
    ASSERT_TRUE(sk_test::WriteBytes("BackGrounds/Low/DAMAGEDSKY0.bmp", damaged));
    const char* sky = nullptr;
    int stoppedAt = 0;
    setUp_ = [&] {
        World_ClearTextureList();
        stoppedAt = 1;
        // Each step records how far the set-up got, and a failed load returns at once as a real
        // set-up does; the loader is given names without the 0.bmp ending that the files on disk
        // carry.
        if (!World_LoadTexture("BRICK", &g_texBrick)) return;
        stoppedAt = 2;
        if (!World_LoadTexture(sky, &g_texSky)) return;
        stoppedAt = 3;
    };
    // The menu's own pictures are there: the only one that fails is the world's sky.
    sk_test::WriteMenuTextures();
    struct Case {
        int id;
        int page;
    };
    const Case cases[] = {
        {WORLD_MISSION1, SCREEN_CAMPAIGN_SELECT},
        {WORLD_ORTHOGONALITY, SCREEN_INSTANT_SELECT},
        {WORLD_ARCADE, SCREEN_ARCADE},
        {WORLD_TUTORIAL, SCREEN_MAIN_MENU},
    };
    for (const char* name : {"BackGrounds/Low/NOSUCHSKY", "BackGrounds/Low/DAMAGEDSKY"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " in world " + std::to_string(c.id));
            sky = name;
            // 64 << 20 is 67108864 bytes; SDL requests above it are refused and counted, and the
            // count must stay 0.
            sk_test::SdlAllocationLimit limit(64 << 20);
            Launcher_ClearBoxes();
            Start(c.id);
            EXPECT_EQ(stoppedAt, 2);
            EXPECT_EQ(TakeCalls(), (Calls{"setUp", "cleanUp"}));
            // Exactly one message box: a failed load shows one box and nothing after it adds
            // another.
            ASSERT_EQ(Launcher_Boxes().size(), 1u);
            EXPECT_EQ(Launcher_Boxes()[0].text, "Could not load bitmap images");
            EXPECT_EQ(Launcher_Boxes()[0].caption, "Mipmap");
            EXPECT_EQ(g_worldLoaded, 0);
            EXPECT_EQ(g_menuMode, 1);
            EXPECT_EQ(g_screenState, c.page);
            EXPECT_EQ(g_introEyePath, nullptr);
            EXPECT_TRUE(Playing(g_menuMusicSound));
            Frames(3);
            EXPECT_EQ(TakeCalls(), Calls{});  // nothing of the half-built world is updated or drawn
            EXPECT_EQ(g_menuMode, 1);
            EXPECT_EQ(limit.refused(), 0) << "SDL asked for " << limit.largestRefused() << " bytes";
        }
    }
}

TEST_F(Runner, TheCleanUpReleasesExactlyTheListedTexturesAndEmptiesTheirSlots) {
    for (const char* name : {"BRICK0.bmp", "BackGrounds/High/ROSETTE0.bmp", "BackGrounds/High/ROSETTE1.bmp",
                             "KATHORBASE0.bmp"})
        ASSERT_TRUE(sk_test::WriteBmp24(name, 16, 16, sk_test::Rgb{0, 90, 0}));
    // With three sets, resolution 3 gives the High folder, so the sky is written there as ROSETTE0
    // and ROSETTE1.
    g_displaySettings.backgroundResolution = 3;  // three sets: the highest stands in for VeryHigh
    MipTexture* loaded[3] = {};
    setUp_ = [&] {
        World_ClearTextureList();
        char sky[64];
        ASSERT_EQ(World_LoadTexture(World_SkyName(sky, sizeof sky, "ROSETTE", 3), &g_texSky), 1);
        ASSERT_EQ(World_LoadTexture("BRICK", &g_texBrick), 1);
        ASSERT_EQ(World_LoadTexture("KATHORBASE", &g_texCraftBase), 1);
        loaded[0] = g_texSky;
        loaded[1] = g_texBrick;
        loaded[2] = g_texCraftBase;
    };
    Start(WORLD_ARENA);
    ASSERT_EQ(g_worldTextureCount, 3);
    for (int i = 0; i < 3; ++i) {
        // The list holds the textures in the order they were loaded.
        EXPECT_EQ(g_worldTextureList[i], loaded[i]);
        ASSERT_NE(loaded[i]->texture, nullptr);  // made resident on the display's device
    }
    // Two files, ROSETTE0 and ROSETTE1, give two levels.
    EXPECT_EQ(g_texSky->levelCount, 2u);
    // Called directly here, so the test covers the release alone and not the rest of the unload.
    World_ReleaseTextures();
    EXPECT_EQ(g_worldTextureCount, 0);
    // Every slot of the list must be empty, not just the three that were filled.
    for (MipTexture* t : g_worldTextureList) EXPECT_EQ(t, nullptr);
    EXPECT_EQ(g_texSky, nullptr);
    EXPECT_EQ(g_texBrick, nullptr);
    EXPECT_EQ(g_texCraftBase, nullptr);
}

// Every row fits a folder index equal to the resolution clamped to 0 up to sets - 1, in the order
// Low, Medium, High, VeryHigh: resolution 3 with 3 sets gives 2 (High), 2 with 1 set gives 0
// (Low), -2 gives Low and 9 gives VeryHigh.
TEST(SkyName, BackgroundResolutionPicksTheFolderAmongTheWorldsSets) {
    struct Case {
        int resolution, sets;
        const char* name;
    };
    const Case cases[] = {
        {0, 4, "BackGrounds/Low/WORLDFIVE"},      {1, 4, "BackGrounds/Medium/WORLDFIVE"},
        {2, 4, "BackGrounds/High/WORLDFIVE"},     {3, 4, "BackGrounds/VeryHigh/WORLDFIVE"},
        {3, 3, "BackGrounds/High/WORLDFIVE"},     {2, 1, "BackGrounds/Low/WORLDFIVE"},
        {-2, 4, "BackGrounds/Low/WORLDFIVE"},     {9, 4, "BackGrounds/VeryHigh/WORLDFIVE"},
    };
    // The setting is global and shared with other tests, so it is put back after the cases.
    const int kept = g_displaySettings.backgroundResolution;
    for (const Case& c : cases) {
        g_displaySettings.backgroundResolution = c.resolution;
        char out[64];
        EXPECT_STREQ(World_SkyName(out, sizeof out, "WORLDFIVE", c.sets), c.name);
    }
    g_displaySettings.backgroundResolution = kept;
}

TEST_F(Runner, ThePlaylistPlaysEachTrackOnceInTurnWhileTheMusicIsUp) {
    const char* const tracks[4] = {"system.voc", "andromeda.voc", "motherb.voc", "vortex.voc"};
    for (const char* t : tracks) WriteSound(t, 200);
    // Loads four tracks with start index 1.
    setUp_ = [&] { World_LoadPlaylist(tracks, 4, 1); };
    g_activeSettings->musicVolume = 0.75f;
    Start(WORLD_RADIALITY);
    Frames(1);
    // The start index's track is taken as played: the first heard is the next one.
    EXPECT_EQ(g_musicTrackIndex, 2);
    EXPECT_EQ(g_worldMusicSound, g_musicPlaylist[2]);
    EXPECT_TRUE(Playing(g_musicPlaylist[2]));
    // A music volume of 0.75 plays at 75.
    EXPECT_EQ(Volume(g_musicPlaylist[2]), 75);
    Frames(3);
    EXPECT_EQ(g_musicTrackIndex, 2);  // no change while it plays
    // Each Play(250) runs the 200-long track past its end, so the next frame starts the following
    // track, wrapping from 3 to 0 with four tracks.
    for (int expected : {3, 0, 1}) {
        Play(250);
        Frames(1);
        EXPECT_EQ(g_musicTrackIndex, expected);
        EXPECT_TRUE(Playing(g_worldMusicSound));
    }
    // Turned down below 0.1 nothing new starts; turned up again the next track starts at once.
    g_activeSettings->musicVolume = 0.05f;
    Play(250);
    Frames(3);
    // At 0.05 no new track starts, so the index stays at 1.
    EXPECT_EQ(g_musicTrackIndex, 1);
    EXPECT_FALSE(Playing(g_worldMusicSound));
    // 0.1 itself is loud enough: the next track starts in the first frame.
    g_activeSettings->musicVolume = 0.1f;
    Frames(1);
    EXPECT_EQ(g_musicTrackIndex, 2);
    EXPECT_TRUE(Playing(g_worldMusicSound));
}

// No track files are written, so every load fails; starting from index 0, taken as played, the
// index moves 1, 2, then wraps to 0 and 1, one step per frame.
TEST_F(Runner, APlaylistOfFailedTracksMovesOnEveryFrame) {
    const char* const tracks[3] = {"gone1.voc", "gone2.voc", "gone3.voc"};
    setUp_ = [&] { World_LoadPlaylist(tracks, 3, 0); };
    Start(WORLD_ORTHOGONALITY);
    for (int expected : {1, 2, 0, 1}) {
        Frames(1);
        EXPECT_EQ(g_musicTrackIndex, expected);
        EXPECT_EQ(g_worldMusicSound, SOUND_FAILED);
    }
}

TEST_F(Runner, CommonSoundsLoadInOrderAndTheBumperCopiesStopAtTheLastSlot) {
    const char* const files[] = {"Toc Low", "time expired", "que lost", "que reaquired", "sparequeappearing",
                                 "spare que acquired", "drone explosion", "retriever engines", "que stolen",
                                 "bumper explode"};
    for (const char* f : files) WriteSound(std::string("newersounds/") + f + ".voc", 50);
    WriteSound("filler.voc", 50);
    struct Case {
        int filled;      // slots taken before the shared sounds
        int bumperSlot;  // where the bumper explosion lands
        int last;        // g_sndBumperExplodeLast
    };
    // The bumper copies stop at 8 entries or at slot 63, whichever comes first: 11 + 7 = 18 uses
    // all eight, 60 + 3 = 63 and 63 + 0 = 63 end on the last slot.
    const Case cases[] = {{0, 11, 7}, {49, 60, 3}, {52, 63, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filled);
        Sound_ReleaseAll();
        SoundHandles_Reset();
        // The filler loads take slots 0 to filled - 1, so the shared sounds start at slot filled.
        for (int i = 0; i < c.filled; ++i) ASSERT_GE(Sound_Load("filler.voc"), 0);
        World_LoadCommonSounds();
        const int f = c.filled;
        EXPECT_EQ(g_sndTocLow, f);
        EXPECT_EQ(g_sndTimeExpired, f + 1);
        EXPECT_EQ(g_sndDroneExplosion, f + 6);
        EXPECT_EQ(g_sndRetrieverEngines[0], f + 7);
        EXPECT_EQ(g_sndRetrieverEngines[1], f + 8);
        EXPECT_EQ(g_sndRetrieverEngines[2], SOUND_NONE);
        EXPECT_EQ(g_sndCueStolen[0], f + 9);
        EXPECT_EQ(g_sndCueStolen[1], f + 10);
        EXPECT_EQ(g_sndCueStolen[3], SOUND_NONE);
        EXPECT_EQ(g_sndBumperExplode[0], c.bumperSlot);
        EXPECT_EQ(g_sndBumperExplodeLast, c.last);
        for (int i = 1; i <= c.last; ++i) EXPECT_EQ(g_sndBumperExplode[i], c.bumperSlot + i);
        for (int i = c.last + 1; i < 8; ++i) EXPECT_EQ(g_sndBumperExplode[i], SOUND_NONE);
    }
}

// Arena has no retrievers, so one frame must stop the looping stolen and engine voices.
TEST_F(Runner, WithNoRetrieversTheStolenAndEngineVoicesStopEveryFrame) {
    for (const char* f : {"newersounds/que stolen.voc", "newersounds/retriever engines.voc"}) WriteSound(f, 1000);
    setUp_ = [] { World_LoadCommonSounds(); };
    Start(WORLD_ARENA);
    const int handles[4] = {g_sndCueStolen[0], g_sndCueStolen[1], g_sndRetrieverEngines[0], g_sndRetrieverEngines[1]};
    for (int h : handles) {
        ASSERT_GE(h, 0);
        Sound_Play(h, SOUND_PLAY_LOOP);
    }
    Frames(1);
    for (int h : handles) EXPECT_FALSE(Playing(h)) << h;
}

TEST(Mixer, EffectVolumesFollowTheDuckingLevelAndSettings) {
    struct Case {
        float duck, gun, misc;
        float low, high, enemy, hit, miscF, collision;
    };
    // The rows fit base × (setting × duck + 0.1 × (1 − duck)), with no floor for enemy and hit,
    // clamped to 1: with duck 0.5 and gun 2, low = 0.125 × (1 + 0.05) = 0.13125; with misc 0,
    // miscF = 0.4 × 0.05 = 0.02.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 0.125f, 0.1f, 0.05f, 0.125f, 0.4f, 0.4f},
        {0.0f, 1.0f, 1.0f, 0.0125f, 0.01f, 0.0f, 0.0f, 0.04f, 0.04f},  // a voice plays: floors and silence
        {1.0f, 2.0f, 2.0f, 0.25f, 0.2f, 0.1f, 0.25f, 0.8f, 0.8f},
        {0.5f, 2.0f, 0.0f, 0.13125f, 0.105f, 0.05f, 0.125f, 0.02f, 0.02f},
        {1.0f, 20.0f, 5.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  // clamped to 1
    };
    // The whole settings record and the duck level are restored afterwards, because both are
    // globals.
    SettingsRecord saved = *g_activeSettings;
    const float duck = g_voiceDuckLevel;
    for (const Case& c : cases) {
        g_voiceDuckLevel = c.duck;
        g_activeSettings->gunShotVolume = c.gun;
        g_activeSettings->miscVolume = c.misc;
        float f[6];
        Mixer_UpdateShotVolumes(nullptr, &f[0], &f[1], &f[2], &f[3]);
        Mixer_UpdateMiscVolumes(&f[4], &f[5]);
        const float want[6] = {c.low, c.high, c.enemy, c.hit, c.miscF, c.collision};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(f[i], want[i], 1e-6) << c.duck << " " << c.gun << " factor " << i;
    }
    g_voiceDuckLevel = duck;
    *g_activeSettings = saved;
}

TEST_F(Runner, AWorldStartsUnduckedWhateverTheLastOneLeft) {
    g_voiceDuckLevel = 0.0f;  // left while a message played
    g_voiceDuckStep = -0.5f;
    g_voicePlaying = 1;
    Start(WORLD_RADIALITY);
    // Start resets the level to 1 and the step to 0, whatever was left behind.
    EXPECT_EQ(g_voiceDuckLevel, 1.0f);
    EXPECT_EQ(g_voiceDuckStep, 0.0f);
    Frames(1);
    // One frame sets the factors to the full-level values, the same as the first mixer row, which
    // has both volumes at 1.
    EXPECT_FLOAT_EQ(g_lowShotVolumeFactor, 0.125f);
    EXPECT_FLOAT_EQ(g_miscVolumeFactor, 0.4f);
}

TEST_F(Runner, SpareBallsCountOnlyWhenTheWorldRaisedTheProgress) {
    struct Case {
        int missionAfter, ballsAfter, kept;
    };
    // Start notes mission 5 and 3 balls; if the mission is raised to 6, the balls left at the end
    // are kept (7 or 1); if it stays at 5, the noted 3 come back.
    const Case cases[] = {{5, 7, 3}, {5, 0, 3}, {6, 7, 7}, {6, 1, 1}};
    for (const Case& c : cases) {
        g_playerRoster.activeMission = 5;
        g_playerRoster.activeBalls = 3;
        Start(WORLD_MISSION1);
        g_playerRoster.activeMission = c.missionAfter;
        g_playerRoster.activeBalls = c.ballsAfter;
        World_Unload();
        EXPECT_EQ(g_playerRoster.activeBalls, c.kept) << c.missionAfter << " " << c.ballsAfter;
        // Returns to the menu between cases so that the next Start begins from the menu.
        g_menuMode = 1;
        g_screenState = SCREEN_MAIN_MENU;
    }
}
}  // namespace
