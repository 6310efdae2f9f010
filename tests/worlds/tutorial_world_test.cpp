// The tutorial's world: what its set-up loads and places, the fly-by it keys, the clips it keeps in
// memory one at a time, what it draws, and a clean-up that copes with a set-up cut short.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "meshes/world_meshes.h"
#include "objects/ball_box.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/miptexture.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "tutorial_fixture.h"
#include "worlds/camera_path.h"
#include "worlds/tutorial.h"
#include "worlds/world.h"
#include "worlds/world_frame.h"
#include "worlds/world_modules.h"
#include "worlds/world_shared.h"
#include "shell/render.h"

namespace {
using Tutorial = sk_test::TutorialTest;
using sk_test::Rgb;

void ExpectAt(const double* p, double x, double y, double z, double tolerance = 1e-9) {
    EXPECT_NEAR(p[0], x, tolerance);
    EXPECT_NEAR(p[1], y, tolerance);
    EXPECT_NEAR(p[2], z, tolerance);
}

void ExpectColour(const float* c, float r, float g, float b) {
    EXPECT_FLOAT_EQ(c[0], r);
    EXPECT_FLOAT_EQ(c[1], g);
    EXPECT_FLOAT_EQ(c[2], b);
}

int SlotsInUse() {
    int n = 0;
    for (const SoundSlot& s : g_soundSlots) n += s.inUse;
    return n;
}

TEST_F(Tutorial, SetUpPlacesSevenBoxesTheInterceptorAndBothCrafts) {
    // Handles and guard points as an earlier world and an earlier run could leave them.
    g_sndCueStolen[0] = g_sndCueStolen[1] = 31;
    g_sndRetrieverEngines[0] = g_sndRetrieverEngines[1] = 32;
    g_sndTocLow = g_sndCueLost = g_sndBumperExplode[3] = 33;
    for (int i = 1; i < 8; ++i) g_tutorialGuardPoints[i][1] = 999.0;

    StartTutorial();
    ASSERT_EQ(g_worldLoaded, 1);
    ASSERT_EQ(g_tutorialBoxCount, 7);
    EXPECT_EQ(g_ballBoxes[7], nullptr);
    struct Box {
        double z;
        float r, g, b;  // the converted colour, the box's hue
        int limit;
    };
    const Box boxes[7] = {{200, 1, 0, 0, 0},  {600, 1, 1, 0, 4},  {1800, 0, 1, 0, 4}, {3000, 0, 1, 1, 4},
                          {4200, 0, 0, 1, 4}, {5400, 1, 0, 1, 4}, {6600, 1, 0, 0, 4}};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const BallBox* box = g_ballBoxes[k];
        ExpectAt(box->startPosition, 0, 0, boxes[k].z);
        ExpectColour(box->convertedColour, boxes[k].r, boxes[k].g, boxes[k].b);
        EXPECT_EQ(box->conversionLimit, boxes[k].limit);
        EXPECT_EQ(box->autoCompleteThreshold, 96);
        EXPECT_EQ(box->savedBallMass, 2.0f);
    }
    EXPECT_EQ(g_tutorialFirstBox, 0);
    EXPECT_EQ(g_tutorialLastBox, 0);

    ASSERT_EQ(g_tutorialInterceptorCount, 1);
    EXPECT_EQ(g_tutorialActiveInterceptors, 0);
    const Interceptor* icpt = g_interceptors[0];
    ExpectAt(icpt->startPosition, 0, 200, 200);
    EXPECT_EQ(icpt->guardCount, 8);
    EXPECT_EQ(icpt->guardPoints, &g_tutorialGuardPoints[0]);
    ExpectAt(g_tutorialGuardPoints[0], 0, 0, 200);
    for (int i = 1; i < 8; ++i) ExpectAt(g_tutorialGuardPoints[i], 0, 0, 0);  // the same on every run
    EXPECT_EQ(g_tutorialGuardPointIndex, 0);
    EXPECT_EQ(g_tutorialCounterCount, 1);
    EXPECT_EQ(g_tutorialCounters[0], &g_ballBoxes[0]->convertedCount);
    EXPECT_EQ(icpt->destroy.enabled, 1);
    EXPECT_EQ(icpt->destroy.threshold, 128);
    EXPECT_EQ(icpt->fireRamp.enabled, 0);
    EXPECT_EQ(icpt->fireWindow, 10.0f);
    EXPECT_EQ(icpt->fireCycle, 80.0f);

    ExpectAt(g_cueBall->startPosition, 0, 0, 0);
    ExpectAt(g_playerCraft->startPosition, 0, 0, -300);
    EXPECT_EQ(g_playerCraft->approachRange, 32000.0);
    ASSERT_NE(g_introCraft, nullptr);
    ExpectAt(g_introCraft->startPosition, 0, 0, -300);
    EXPECT_EQ(g_introCraft->approachRange, 28000.0);
    EXPECT_NE(g_spaceDust, nullptr);
    EXPECT_EQ(g_retrieverCount, 0);

    // The textures in their order, told apart by their colours; the sky is the low set.
    const char* const order[] = {
        "BRICK",        "BackGrounds/Low/BACKGROUND", "BackGrounds/Low/BKCLOUDS", "BackGrounds/Low/BACKGROUND",
        "CHEAPERBOX",   "BUMPER",        "BUMPERB",     "CHEAPTETBUMPERS", "CHEAPBUMPERS", "CHEAPBUMPERSB",
        "BARREL",       "KATHORBASE",    "KATHORARMS",  "KATHORENGINES",   "KATHORNOZZLES", "KATHORJAW",
        "KATHORCRANE",  "ENEMYSOCKET",   "ENEMYBARREL", "ENEMYBASE",       "ENEMYARMS",    "ENEMYMOUNT",
        "ENEMYENGINES"};
    ASSERT_EQ(g_worldTextureCount, 23);
    for (int i = 0; i < 23; ++i) {
        const std::vector<uint8_t>& rgb = g_worldTextureList[i]->levels[0].rgb;
        EXPECT_EQ((Rgb{rgb[0], rgb[1], rgb[2]}), TextureColour(order[i])) << order[i];
    }
    EXPECT_EQ(g_texSky, g_worldTextureList[1]);
    EXPECT_EQ(g_texTutorialClouds, g_worldTextureList[2]);
    EXPECT_EQ(g_texTutorialBackground, g_worldTextureList[3]);
    EXPECT_EQ(g_texRetrieverTop, nullptr);

    // Sounds: two tracks, the second the world's; the briefing over the first; no clip yet; of the
    // shared effects only the drone explosion.
    EXPECT_EQ(g_musicTrackCount, 2);
    EXPECT_EQ(g_musicTrackIndex, 1);
    EXPECT_EQ(g_worldMusicSound, g_musicPlaylist[1]);
    EXPECT_EQ(g_introMusicSound, g_musicPlaylist[0]);
    EXPECT_GE(g_introVoiceSound, 0);
    EXPECT_EQ(g_introVoiceVolume, 90);
    EXPECT_EQ(g_introMusicVolume, 20);
    for (int h : g_tutorialClips) EXPECT_EQ(h, SOUND_NONE);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(g_sndCueHitsRed[i], 0);
        EXPECT_GE(g_sndCraftShot2[i], 0);
        EXPECT_EQ(g_sndCueStolen[i], SOUND_NONE);
        EXPECT_EQ(g_sndRetrieverEngines[i], SOUND_NONE);
    }
    for (int h : g_sndBumperExplode) EXPECT_EQ(h, SOUND_NONE);
    for (int h : {g_sndTocLow, g_sndTimeExpired, g_sndCueLost, g_sndCueReacquired, g_sndSpareCueAppearing,
                  g_sndSpareCueAcquired})
        EXPECT_EQ(h, SOUND_NONE);
    EXPECT_GE(g_sndDroneExplosion, 0);
    EXPECT_GE(g_sndRedToRed[7], 0);
}

TEST_F(Tutorial, TheFlyByHasEightySevenKeysFromTheCraftRoundBallAndBoxesBackBehindTheCraft) {
    StartTutorial();
    const CameraPath* eye = g_introEyePath;
    const CameraPath* target = g_introTargetPath;
    ASSERT_EQ(eye->keyCount, 87);
    ASSERT_EQ(target->keyCount, 87);
    std::vector<uint32_t> times;
    for (uint32_t t = 0; t <= 24000; t += 2000) times.push_back(t);
    const struct {
        uint32_t first, step;
    } runs[8] = {{24553, 553}, {29199, 222}, {31197, 222}, {33613, 640},
                 {38947, 214}, {41716, 1057}, {50903, 731}, {57782, 1031}};
    for (const auto& r : runs)
        for (uint32_t j = 0; j < 9; ++j) times.push_back(r.first + j * r.step);
    times.push_back(70000);
    times.push_back(72000);
    ASSERT_EQ(times.size(), 87u);
    for (int i = 0; i < 87; ++i) {
        EXPECT_EQ(eye->keyTimes[i], times[i]) << i;
        EXPECT_EQ(target->keyTimes[i], times[i]) << i;
    }
    EXPECT_EQ(eye->keyTimes[87], 0u);

    ExpectAt(eye->keyPositions[0], 0, 0, -300);
    ExpectAt(target->keyPositions[0], 0, 0, 0);
    ExpectAt(eye->keyPositions[3], 18.9, 188.7, -422.0, 0.05);
    ExpectAt(target->keyPositions[3], 0, 0, 0);
    ExpectAt(eye->keyPositions[12], -479.8, 432.2, 323.6, 0.05);
    ExpectAt(eye->keyPositions[21], 82.2, 86.4, -218.5, 0.05);
    ExpectAt(target->keyPositions[21], 0, 0, -300);
    ExpectAt(eye->keyPositions[84], -302.9, -187.5, -312.5, 0.05);
    ExpectAt(target->keyPositions[84], 0, 0, 0);
    for (int k : {85, 86}) {
        ExpectAt(eye->keyPositions[k], 0, 0, -300 - 115.47005591040845);
        ExpectAt(target->keyPositions[k], 0, 0, 200);
    }
}

TEST_F(Tutorial, TheTitlesTutorialOpensWithTheBriefingAndTheFlyByAndEscapeLeavesToTheTitle) {
    OnTitle(MAIN_MENU_TUTORIAL);
    Tap(DIK_RETURN);
    Frames(1);
    ASSERT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(g_worldId, WORLD_TUTORIAL);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);  // the tutorial's mode marker
    ExpectAt(g_playerCraft->startPosition, 0, 0, -300);
    Run(2);
    EXPECT_EQ(g_introRunning, 1);
    EXPECT_TRUE(Playing(g_introVoiceSound));
    EXPECT_TRUE(Playing(g_introMusicSound));
    EXPECT_EQ(Volume(g_introVoiceSound), 90);
    EXPECT_EQ(Volume(g_introMusicSound), 20);
    const int brief = g_introVoiceSound;

    // Enter skips: two seconds of easing to the end key, then the lessons and the world's music.
    Press(DIK_RETURN);
    EXPECT_EQ(g_introSkip, 1);
    int frames = 0;
    while (g_introRunning && frames < 100) {
        Run(1);
        ++frames;
    }
    EXPECT_GE(frames, 38);
    EXPECT_LE(frames, 42);
    EXPECT_FALSE(Playing(brief));
    EXPECT_TRUE(Playing(g_worldMusicSound));
    ExpectAt(g_introEye, 0, 0, -300 - 115.47005591040845, 1e-6);
    // The first lesson: its scene and msg0.
    Run(1);
    EXPECT_EQ(Tutorial_GlobalStep(), 0);
    EXPECT_EQ(g_tutorialPartStarted[0], 1);
    EXPECT_TRUE(Playing(g_tutorialClips[0]));
    EXPECT_EQ(g_introVoiceSound, SOUND_NONE) << "the briefing went with the first clip";
    ExpectAt(g_ballBoxes[0]->position, 0, 0, 200);
    EXPECT_EQ(g_playerCraft->firingEnabled, 0);
    EXPECT_EQ(g_playerCraft->shotsAlwaysHit, 1);
    EXPECT_EQ(g_playerCraft->translationEnabled, 0);
    EXPECT_EQ(g_playerCraft->rotationEnabled, 0);

    // Escape opens the pause page, Escape there leaves for the title page.
    Press(DIK_ESCAPE);
    EXPECT_EQ(g_screenState, SCREEN_PAUSE);
    Press(DIK_ESCAPE);
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_menuMode, 1);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
    EXPECT_EQ(g_cueBall, nullptr);
    EXPECT_EQ(g_playerCraft, nullptr);
    EXPECT_EQ(g_introCraft, nullptr);
    EXPECT_EQ(g_spaceDust, nullptr);
    EXPECT_EQ(g_ballBoxes[0], nullptr);
    EXPECT_EQ(g_interceptors[0], nullptr);
    EXPECT_EQ(g_texTutorialClouds, nullptr);
    EXPECT_EQ(g_worldTextureCount, 0);
}

TEST_F(Tutorial, TheFlyByRunsSeventySecondsAndEndsBehindTheCraftLookingAtBoxZero) {
    StartTutorial();
    Run(1);
    const double ballSpin = g_ballBoxes[0]->ballSpin[0];
    const double cueSpin = g_cueBall->spinAngles[0];
    const double icpt[3] = {g_interceptors[0]->livePosition[0], g_interceptors[0]->livePosition[1],
                            g_interceptors[0]->livePosition[2]};
    while (g_introRunning && g_introElapsedMs < 80000) Run(1);
    EXPECT_GT(g_introElapsedMs, 70000);
    EXPECT_LE(g_introElapsedMs, 70050);
    // Within a frame of the end, where the smoothing has all but handed over to the end key.
    ExpectAt(g_introEye, 0, 0, -300 - 115.47005591040845, 0.1);
    ExpectAt(g_introTarget, 0, 0, 200, 0.1);
    // The ball and the box turned during the intro; the interceptor and the craft did not move.
    EXPECT_NE(g_ballBoxes[0]->ballSpin[0], ballSpin);
    EXPECT_NE(g_cueBall->spinAngles[0], cueSpin);
    ExpectAt(g_playerCraft->position, 0, 0, -300);
    ExpectAt(g_interceptors[0]->livePosition, icpt[0], icpt[1], icpt[2]);
}

// What the render draws: the light at the origin during the intro and at the ball in play, the
// boxes of the shown range, the interceptor only while it is used, the player's craft, and nothing
// in menu mode.
TEST_F(Tutorial, TheRenderDrawsTheShownBoxesAndTheInterceptorOnlyWhileUsed) {
    StartTutorial();
    Run(1);
    GfxDevice* device = g_framework->GetD3DDevice();
    struct Counts {
        int boxes = 0, interceptors = 0;
        D3DLIGHT light{};
    };
    auto draw = [&] {
        Counts n;
        Gfx_TraceEnable(true);
        Tutorial_Render(device);
        for (const GfxTraceEntry& e : Gfx_Trace()) {
            if (e.kind != GfxTraceKind::Draw) continue;
            if (e.vertices == g_ballBoxFarVertices || e.vertices == g_ballBoxFrameMiddleVertices ||
                e.vertices == g_ballBoxFrameNearVertices)
                ++n.boxes;
            if (e.texture && e.texture == g_texEnemyBase->texture) ++n.interceptors;
            n.light = e.light;
        }
        Gfx_TraceEnable(false);
        return n;
    };
    const Counts intro = draw();
    EXPECT_EQ(intro.boxes, 1);
    EXPECT_EQ(intro.interceptors, 0);
    EXPECT_EQ(intro.light.dvPosition.x, 0.0f);
    EXPECT_EQ(intro.light.dvPosition.z, 0.0f);

    SkipIntro();
    g_cueBall->position[2] = 55.0;
    const Counts one = draw();
    EXPECT_EQ(one.boxes, intro.boxes);
    EXPECT_EQ(one.light.dvPosition.z, 55.0f);

    g_tutorialFirstBox = 1;
    g_tutorialLastBox = 6;
    g_tutorialActiveInterceptors = 1;
    const Counts six = draw();
    EXPECT_EQ(six.boxes, 6);
    EXPECT_GT(six.interceptors, 0);

    g_menuMode = 1;
    Gfx_TraceEnable(true);
    Tutorial_Render(device);
    EXPECT_TRUE(Gfx_Trace().empty());
    Gfx_TraceEnable(false);
    g_menuMode = 0;
}

// The loader keeps one clip in memory: after a load every clip of the current lesson is marked,
// only the current one is loaded, and a step and part without a clip load nothing.
TEST_F(Tutorial, TheLoaderKeepsOnlyTheCurrentClipAndMarksTheLessonsOthers) {
    StartTutorial();
    SkipIntro();
    const int briefing = g_introVoiceSound;
    ASSERT_GE(briefing, 0);
    const int slotsBefore = SlotsInUse();
    struct Case {
        int lesson, step, part;
        const char* file;  // the clip loaded, none when the place has no clip
    };
    const Case cases[] = {
        {0, 0, 0, "voices/tutorial/msg0.voc"},  {0, 3, 2, "voices/tutorial/msg3c.voc"},
        {3, 4, 1, "voices/tutorial/msg19b.voc"}, {4, 0, 1, "voices/tutorial/msg19b.voc"},
        {3, 4, 2, nullptr},                      {1, 3, 3, "voices/tutorial/msg8d.voc"},
        {4, 2, 0, nullptr},                      {2, 4, 2, "voices/tutorial/msg14c.voc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lesson) + " " + std::to_string(c.step) + " " + std::to_string(c.part));
        g_tutorialLesson = c.lesson;
        g_tutorialStep = c.step;
        g_tutorialPart = c.part;
        Tutorial_NewFrame();
        Tutorial_LoadClip();
        const char* file = Tutorial_ClipFile(c.lesson, c.step, c.part);
        EXPECT_STREQ(file, c.file);
        int loaded = 0;
        for (int e = 0; e < TUTORIAL_CLIP_ENTRIES; ++e) {
            const int s = e / 4, p = e % 4;
            const int h = g_tutorialClips[e];
            if (h >= 0) ++loaded;
            if (e == c.step * 4 + c.part && c.file)
                EXPECT_GE(h, 0);
            else if (e < 20 && Tutorial_ClipFile(c.lesson, s, p))
                EXPECT_EQ(h, TUTORIAL_CLIP_UNLOADED) << e;
            else
                EXPECT_EQ(h, SOUND_NONE) << e;
        }
        EXPECT_EQ(loaded, c.file ? 1 : 0);
        // The briefing went with the first load; at most the one clip is in memory.
        EXPECT_EQ(g_introVoiceSound, SOUND_NONE);
        EXPECT_EQ(SlotsInUse(), slotsBefore - 1 + loaded);
    }
    g_tutorialLesson = 3;
    g_tutorialStep = 4;
    g_tutorialPart = 1;
    Tutorial_NewFrame();
    Tutorial_LoadClip();
    EXPECT_EQ(g_tutorialClips[4 * 4 + 2], SOUND_NONE) << "lesson 3 has two parts at step 4";
}

// A clip that cannot be loaded is tried once when its part starts, never again until the part
// starts again, and never with the sound manager's pauses: the frame goes on at once, silent.
// Whatever happens, the loader reads at most one file a frame.
TEST_F(Tutorial, AFailedClipIsNotTriedAgainUntilItsPartStartsAgainAndNothingWaits) {
    StartTutorial();
    SkipIntro();
    g_tutorialLesson = 0;
    g_tutorialStep = 1;
    g_tutorialPart = 0;

    Audio_ManualRefuseBuffers(g_directSound, 1);
    const uint32_t before = clock_.Now();
    for (int frame = 0; frame < 3; ++frame) {
        Tutorial_NewFrame();
        for (int call = 0; call < 20; ++call) Tutorial_LoadClip();
        EXPECT_EQ(g_tutorialClips[4], SOUND_FAILED);
    }
    EXPECT_EQ(clock_.Now(), before) << "no pause for retries";
    // The device would take it now, but the part has not started again.
    Tutorial_NewFrame();
    Tutorial_LoadClip();
    EXPECT_EQ(g_tutorialClips[4], SOUND_FAILED);
    Tutorial_RetryClip();
    Tutorial_LoadClip();
    EXPECT_GE(g_tutorialClips[4], 0);

    // A missing file: the same.
    ASSERT_EQ(std::remove("voices/tutorial/msg2.voc"), 0);
    g_tutorialStep = 2;
    Tutorial_NewFrame();
    Tutorial_LoadClip();
    EXPECT_EQ(g_tutorialClips[8], SOUND_FAILED);
    EXPECT_EQ(g_tutorialClips[4], TUTORIAL_CLIP_UNLOADED) << "the clip before is released";

    // One file a frame: a second place in the same frame waits for the next frame.
    g_tutorialPart = 1;
    Tutorial_LoadClip();
    EXPECT_EQ(g_tutorialClips[9], TUTORIAL_CLIP_UNLOADED);
    Tutorial_NewFrame();
    Tutorial_LoadClip();
    EXPECT_GE(g_tutorialClips[9], 0);
    g_tutorialPart = 2;
    Tutorial_LoadClip();
    EXPECT_EQ(g_tutorialClips[10], TUTORIAL_CLIP_UNLOADED);
    EXPECT_EQ(g_tutorialClips[9], TUTORIAL_CLIP_UNLOADED);
}

// Handles of the shared effects name slots of the world before; the tutorial's clips may land in
// them, and the runner stops two of those handles every frame.
TEST_F(Tutorial, AClipInASlotThatAnEarlierWorldsEffectHeldPlaysToItsEnd) {
    StartTutorial();
    SkipIntro();
    Run(1);
    const int slot = g_tutorialClips[0];  // msg0, the first lesson's first clip
    ASSERT_GE(slot, 0);
    Press(DIK_ESCAPE);
    Press(DIK_ESCAPE);
    ASSERT_EQ(g_worldLoaded, 0);

    for (int i = 0; i < 2; ++i) g_sndCueStolen[i] = g_sndRetrieverEngines[i] = slot;
    StartTutorial();
    SkipIntro();
    Run(1);
    ASSERT_EQ(g_tutorialClips[0], slot);
    ASSERT_TRUE(Playing(slot));
    Run(kClipMs / 50 - 2);
    EXPECT_TRUE(Playing(slot));
}

// A set-up stopped by a missing texture is cleaned up at once; what an earlier run left in the
// counts and pointers is not deleted a second time, and nothing half-built stays behind.
TEST_F(Tutorial, ASetUpStoppedByAMissingTextureCleansUpOnlyWhatItMade) {
    for (const char* missing : {"BRICK", "BackGrounds/Low/BKCLOUDS", "ENEMYENGINES"}) {
        SCOPED_TRACE(missing);
        StartTutorial();
        SkipIntro();
        Run(5);
        Press(DIK_ESCAPE);
        Press(DIK_ESCAPE);
        ASSERT_EQ(g_worldLoaded, 0);

        const std::string file = TextureFile(missing);
        ASSERT_EQ(std::remove(file.c_str()), 0);
        Launcher_ClearBoxes();
        StartTutorial();
        EXPECT_EQ(g_worldLoaded, 0);
        EXPECT_EQ(g_menuMode, 1);
        EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
        // (Without the brick the title page's own pictures fail as well, with a box of their own.)
        ASSERT_GE(Launcher_Boxes().size(), 1u);
        EXPECT_EQ(Launcher_Boxes()[0].text, "Could not load bitmap images");
        EXPECT_EQ(Launcher_Boxes()[0].caption, "Mipmap");
        EXPECT_EQ(g_cueBall, nullptr);
        EXPECT_EQ(g_playerCraft, nullptr);
        EXPECT_EQ(g_introCraft, nullptr);
        EXPECT_EQ(g_spaceDust, nullptr);
        EXPECT_EQ(g_interceptors[0], nullptr);
        EXPECT_EQ(g_ballBoxes[0], nullptr);
        EXPECT_EQ(g_texTutorialClouds, nullptr);
        EXPECT_EQ(g_texTutorialBackground, nullptr);
        EXPECT_EQ(g_tutorialBoxCount, 0);
        EXPECT_EQ(g_tutorialInterceptorCount, 0);
        Frames(2);
        EXPECT_EQ(g_menuMode, 1);
        ASSERT_TRUE(sk_test::WriteBmp24(file, 8, 8, TextureColour(missing)));
    }
}

}  // namespace
