// The tutorial's lesson script: Enter and Backspace, the rules that retry and hint, the frozen
// simulation, the music under the voice, the settings it leaves, the completion marker, a run to
// the end by Enter alone and a test pilot who plays the first drills by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "objects/ball_box.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "platform/audio.h"
#include "pilot.h"
#include "platform/input.h"
#include "playerdata/settings.h"
#include "playerdata/tutorial_marker.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "tutorial_fixture.h"
#include "worlds/tutorial.h"
#include "worlds/world.h"
#include "worlds/world_shared.h"

namespace {

int CurrentClip() { return g_tutorialClips[g_tutorialStep * 4 + g_tutorialPart]; }
bool Started() { return g_tutorialPartStarted[Tutorial_GlobalStep() * 4 + g_tutorialPart] != 0; }

std::string At() { return "g" + std::to_string(Tutorial_GlobalStep()) + " part " + std::to_string(g_tutorialPart); }

class Script : public sk_test::TutorialTest {
protected:
    // The script put at (g, part) and run until the part has started; with `heard` also until its
    // clip has ended.
    void Arrive(int g, int part, bool heard) {
        GoTo(g, part);
        for (int i = 0; i < 5 && !Started(); ++i) Run(1);
        ASSERT_TRUE(Started()) << At();
        if (heard) {
            ASSERT_TRUE(RunPastClip()) << At();
        } else {
            ASSERT_TRUE(Playing(CurrentClip())) << At();
        }
    }
};

// Enter skips on: a whole step from its first or last part or where no clip follows, else the
// next part; parts that wait for the player's own action ignore it once they have been told.
TEST_F(Script, EnterSkipsAPartOrAStepExceptWhereAPartWaitsForThePlayer) {
    StartTutorial();
    SkipIntro();
    struct Case {
        int g, part;
        bool heard;  // the clip has ended
        int toG, toPart;
    };
    const Case cases[] = {
        {0, 0, false, 1, 0},  {2, 0, false, 3, 0},  {2, 1, false, 2, 2},  {3, 0, false, 4, 0},
        {3, 1, false, 3, 2},  {3, 2, false, 3, 3},  {3, 2, true, 3, 2},   {3, 3, true, 4, 0},
        {4, 0, true, 5, 0},   {6, 0, false, 7, 0},  {6, 0, true, 6, 0},   {8, 0, false, 9, 0},
        {8, 3, false, 9, 0},  {9, 0, false, 10, 0}, {13, 0, false, 14, 0}, {13, 1, false, 14, 0},
        {14, 1, false, 14, 2}, {14, 1, true, 14, 1}, {14, 2, false, 15, 0}, {14, 2, true, 14, 2},
        {19, 0, false, 20, 0}, {19, 1, false, 20, 0}, {20, 1, false, 20, 2}, {20, 3, false, 21, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("g" + std::to_string(c.g) + " part " + std::to_string(c.part) + (c.heard ? " heard" : ""));
        Arrive(c.g, c.part, c.heard);
        if (c.g == 14 && c.part == 1) g_activeSettings->mouseRateModeOff = 1;  // no Caps Lock yet
        Press(DIK_RETURN);
        EXPECT_EQ(Tutorial_GlobalStep(), c.toG);
        EXPECT_EQ(g_tutorialPart, c.toPart);
        if (c.toG != c.g) {
            for (int g = 0; g < c.toG; ++g) EXPECT_EQ(g_tutorialPartStarted[g * 4], 1) << g;
        }
        g_screenState = SCREEN_MAIN_MENU;
    }
    // Enter at the first part of step 2 switches the mouse and the joystick on.
    Arrive(2, 0, false);
    EXPECT_EQ(g_activeSettings->mouseEnabled, 0);
    EXPECT_EQ(g_activeSettings->joystickEnabled, 0);
    Press(DIK_RETURN);
    EXPECT_EQ(g_activeSettings->mouseEnabled, 1);
    EXPECT_EQ(g_activeSettings->joystickEnabled, 1);
    // The last step ignores it.
    Arrive(21, 0, true);
    Press(DIK_RETURN);
    EXPECT_EQ(Tutorial_GlobalStep(), 21);
}

// Backspace within 2 seconds of a part's start goes back a part (or to the step before); later it
// tells the part again with a fresh scene. The first part only starts again.
TEST_F(Script, BackspaceGoesBackEarlyAndRepeatsLate) {
    StartTutorial();
    SkipIntro();
    struct Case {
        int g, part;
        bool late;
        int toG, toPart;
    };
    const Case cases[] = {
        {0, 0, false, 0, 0}, {5, 0, false, 4, 0}, {10, 0, false, 9, 0}, {3, 2, false, 3, 1},
        {20, 1, false, 20, 0}, {21, 0, false, 20, 0}, {4, 0, true, 4, 0}, {13, 0, true, 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("g" + std::to_string(c.g) + " part " + std::to_string(c.part) + (c.late ? " late" : ""));
        Arrive(c.g, c.part, c.late);
        if (c.late)
            while (g_tutorialPartTime < 2.0f) Run(1);
        const int clip = CurrentClip();
        Press(DIK_BACK);
        EXPECT_EQ(Tutorial_GlobalStep(), c.toG);
        EXPECT_EQ(g_tutorialPart, c.toPart);
        // The part it lands on starts in the next frame, its clip from the beginning.
        Run(1);
        EXPECT_TRUE(Started());
        EXPECT_TRUE(Playing(CurrentClip()));
        EXPECT_LT(g_tutorialPartTime, 0.2f);
        if (c.toG == c.g && c.toPart == c.part) {
            EXPECT_EQ(CurrentClip(), clip);
        }
        for (int i = (c.toG + 1) * 4; i < TUTORIAL_PART_FLAGS; ++i) EXPECT_EQ(g_tutorialPartStarted[i], 0) << i;
    }

    // Back within step 2 switches the device of the part gone back to off again.
    Arrive(2, 1, false);
    g_activeSettings->mouseEnabled = 1;
    Press(DIK_BACK);
    EXPECT_EQ(g_tutorialPart, 0);
    EXPECT_EQ(g_activeSettings->mouseEnabled, 0);
    Arrive(2, 2, false);
    g_activeSettings->joystickEnabled = 1;
    Press(DIK_BACK);
    EXPECT_EQ(g_tutorialPart, 1);
    EXPECT_EQ(g_activeSettings->joystickEnabled, 0);
    // Going back as far as step 8 gives its first hint again.
    Arrive(9, 0, false);
    g_tutorialRetryNear = 1;
    Press(DIK_BACK);
    EXPECT_EQ(Tutorial_GlobalStep(), 8);
    EXPECT_EQ(g_tutorialRetryNear, 0);
}

// The rules are driven here by placing the ball and writing box counts between frames, as play
// would leave them; the test pilot below plays by the controls.
class Rules : public Script {
protected:
    // Runs frames, calling `each` before every one, until `done` holds (at most `limit` frames);
    // counts the parts that start meanwhile, by global step and part.
    template <typename Each, typename Done>
    bool RunUntil(Each each, Done done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            each();
            const int g = Tutorial_GlobalStep(), part = g_tutorialPart;
            const bool before = Started();
            Run(1);
            if (!before && Tutorial_GlobalStep() == g && g_tutorialPart == part && Started()) ++starts[g * 4 + part];
        }
        return done();
    }
    static void PlaceBall(double x, double y, double z) {
        g_cueBall->position[0] = x;
        g_cueBall->position[1] = y;
        g_cueBall->position[2] = z;
        for (float& v : g_cueBall->velocity) v = 0.0f;
    }
    static bool At(int g, int part) { return Tutorial_GlobalStep() == g && g_tutorialPart == part; }
    int starts[TUTORIAL_PART_FLAGS] = {};
};

// Steps 5 and 7: the box jumps through the eight points of the star at each alignment and comes
// home at the ninth, which ends the drill.
TEST_F(Rules, TheAimingDrillJumpsEightTimesAndTheNinthAlignmentEndsIt) {
    StartTutorial();
    SkipIntro();
    for (int g : {5, 7}) {
        SCOPED_TRACE(g);
        Arrive(g, 0, false);  // the drill runs while its clip is told (and may have jumped already)
        BallBox* box = g_ballBoxes[0];
        while (Tutorial_GlobalStep() == g) {
            const int i = g_tutorialDrillIndex;
            SCOPED_TRACE(i);
            ASSERT_LT(i, 9);
            for (int k = 0; k < 3; ++k)
                box->position[k] = g_cueBall->position[k] + 200.0 * g_playerCraft->aimDirection[k];
            Run(1);
            EXPECT_EQ(g_tutorialDrillIndex, i + 1);
            const double a = i * 144.0 * 3.14159265358979323846 / 180.0;
            const double x = i < 8 ? 100.0 * std::cos(a) : 0.0, y = i < 8 ? 100.0 * std::sin(a) : 0.0;
            EXPECT_NEAR(box->savedPosition[0], x, 1e-9);
            EXPECT_NEAR(box->savedPosition[1], y, 1e-9);
            EXPECT_EQ(box->savedPosition[2], 200.0);
            EXPECT_EQ(box->position[0], box->savedPosition[0]) << "rebuilt there";
            EXPECT_EQ(Tutorial_GlobalStep(), i < 8 ? g : g + 1);
        }
        EXPECT_EQ(g_tutorialDrillIndex, 9);
    }
}

// Steps 8 and 9: a shot that stays near the box earns one word of praise and another shot; one
// that flies on through, or none at all, gets its advice three times; then the lesson goes on.
TEST_F(Rules, TheShotsDrillPraisesOnceAndAdvisesThreeTimesForFarAndIdleShots) {
    StartTutorial();
    SkipIntro();
    BallBox* box = g_ballBoxes[0];
    // A shot that converts two more balls than the part started with, the ball held at z.
    auto shotTo = [&](double z) {
        return [&, z] {
            PlaceBall(0, 0, z);
            if (Started()) box->convertedCount = g_tutorialConvertedRef + 2;
        };
    };

    // Near: praise once, then on.
    Arrive(8, 0, true);
    GoTo(9, 0);
    ASSERT_TRUE(RunUntil(shotTo(-150), [&] { return !At(9, 0); }));
    EXPECT_TRUE(At(8, 1));
    EXPECT_EQ(g_tutorialConvertedRef, 2);
    ASSERT_TRUE(RunUntil(shotTo(-150), [&] { return Tutorial_GlobalStep() != 8; }));
    EXPECT_TRUE(At(10, 0));
    EXPECT_EQ(starts[8 * 4 + 1], 1);
    EXPECT_EQ(g_tutorialRetryNear, 1);

    // Far, past the box: the advice three times, then on with the drill's reset.
    Arrive(8, 0, true);  // the retries start over here
    GoTo(9, 0);
    ASSERT_TRUE(RunUntil(shotTo(700), [&] { return Tutorial_GlobalStep() == 10; }));
    EXPECT_EQ(starts[8 * 4 + 2], 3);
    EXPECT_EQ(g_tutorialRetryFar, 3);
    EXPECT_EQ(g_tutorialSimulate, 0) << "the reset";
    EXPECT_EQ(g_cueBall->position[2], 0.0);
    auto count = [&](int n) { box->convertedCount = n; };

    // No shot: the advice three times after 15 idle seconds each, then on.
    Arrive(8, 0, true);
    GoTo(9, 0);
    ASSERT_TRUE(RunUntil([&] { PlaceBall(0, 0, 0); count(0); }, [&] { return Tutorial_GlobalStep() == 10; }, 5000));
    EXPECT_EQ(starts[8 * 4 + 3], 3);
    EXPECT_EQ(g_tutorialRetryIdle, 3);
    // A ball gone beyond 800 without a hit is advised at once.
    Arrive(8, 0, true);
    GoTo(9, 0);
    ASSERT_TRUE(RunPastClip());
    PlaceBall(0, 0, 1100);
    count(0);
    Run(1);
    EXPECT_TRUE(At(8, 3));
}

// Step 13: a ball that strays from the row, or a row left alone for three minutes, brings the hint
// with the scene set up again; the ball never goes behind the start; the last box done ends it.
TEST_F(Rules, TheRowOfBoxesHintsWhenTheBallStraysOrNothingHappens) {
    StartTutorial();
    SkipIntro();
    Arrive(13, 0, true);
    PlaceBall(2000, 0, 600);
    Run(1);
    EXPECT_TRUE(At(13, 1));
    Run(1);
    EXPECT_TRUE(Started()) << "msg13b, the scene set up again";
    EXPECT_EQ(g_cueBall->position[0], 0.0);
    ASSERT_TRUE(RunPastClip());
    PlaceBall(0, 0, -50);
    Run(1);
    EXPECT_GE(g_cueBall->position[2], 0.0);
    EXPECT_TRUE(At(13, 1));
    g_tutorialIdleTimer = 179.9f;
    ASSERT_TRUE(RunUntil([] {}, [] { return !Started(); }, 5));
    EXPECT_TRUE(At(13, 1)) << "told again";
    ASSERT_TRUE(RunPastClip());
    ASSERT_TRUE(RunUntil([] { g_ballBoxes[6]->convertedCount = 5; }, [] { return Tutorial_GlobalStep() != 13; }, 60));
    EXPECT_EQ(Tutorial_GlobalStep(), 14);
}

// Steps 19 and 20: a ball that drifts away from the box before converting anything starts again
// with msg19b, three times, then the lesson goes on; in step 20 a ball that arrives hears msg20c
// and one that leaves the box again msg20d.
TEST_F(Rules, TheLastDrillsRestartADriftingBallAndSpeakWhenTheBallArrivesAndLeaves) {
    StartTutorial();
    SkipIntro();
    Arrive(19, 0, true);
    double z = -1600.0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!Started()) z = -1600.0;
            z -= 5.0;
            PlaceBall(0, 0, z);
        },
        [] { return Tutorial_GlobalStep() != 19; }));
    EXPECT_EQ(Tutorial_GlobalStep(), 20);
    EXPECT_EQ(starts[19 * 4 + 1], 3);
    EXPECT_EQ(g_tutorialRetry19, 3);

    ASSERT_TRUE(RunPastClip());
    ASSERT_TRUE(At(20, 0));
    // Coming closer with balls converted, within 800: msg20c.
    PlaceBall(0, 0, -500);
    g_ballBoxes[0]->convertedCount = 3;
    ASSERT_TRUE(RunUntil([] {}, [] { return At(20, 2) && Started(); }, 3));
    EXPECT_TRUE(Playing(CurrentClip()));
    // Gone out beyond 800: msg20d, once msg20c is over.
    ASSERT_TRUE(RunUntil([] { PlaceBall(0, 0, -700); }, [] { return At(20, 3) && Started(); }, 30));
    EXPECT_EQ(starts[20 * 4 + 2], 1);
    EXPECT_EQ(starts[20 * 4 + 3], 1);
    // The box complete for a second: the last step.
    ASSERT_TRUE(RunUntil([] { g_ballBoxes[0]->convertedCount = 127; }, [] { return Tutorial_GlobalStep() == 21; }, 40));

    // Drifting away with nothing converted: msg19b again, three times, then on.
    Arrive(20, 0, true);
    z = -1600.0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!Started()) z = -1600.0;
            z -= 5.0;
            PlaceBall(0, 0, z);
        },
        [] { return Tutorial_GlobalStep() != 20; }));
    EXPECT_EQ(Tutorial_GlobalStep(), 21);
    EXPECT_EQ(g_tutorialRetry20, 3);
}

// Outside steps 0, 1 and 11 the ball moves only while the craft holds it and the step lets it:
// otherwise it stops dead and the craft's shots vanish.
TEST_F(Rules, TheBallIsFrozenUnlessTheStepSimulatesAndTheCraftHoldsIt) {
    StartTutorial();
    SkipIntro();
    struct Case {
        int g, part, simulate, engaged;
        bool moves;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true},  {1, 0, 0, 0, true},  {11, 0, 0, 0, true}, {2, 2, 1, 1, true},
        {2, 2, 0, 1, false}, {2, 2, 1, 0, false}, {5, 0, 1, 1, true},   {5, 0, 1, 0, false},
        {14, 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("g" + std::to_string(c.g));
        Arrive(c.g, c.part, true);
        PlayerCraft* craft = g_playerCraft;
        g_tutorialSimulate = c.simulate;
        craft->neverEngage = 0;
        if (c.engaged)
            craft->ForceEngage(g_cueBall);
        else
            craft->UpdateDisengaged(g_cueBall);
        PlaceBall(0, 0, 0);
        g_cueBall->velocity[0] = 5.0f;
        craft->shotActive[7] = 1;
        craft->shotLife[7] = 40.0f;
        Run(1);
        EXPECT_EQ(g_cueBall->position[0] != 0.0, c.moves);
        EXPECT_EQ(g_cueBall->velocity[0] != 0.0f, c.moves);
        if (!c.moves) {
            EXPECT_EQ(craft->shotActive[7], 0);
        }
    }
}

// The music sinks under a clip, 0.5 a frame, and comes back after it, 0.1 a frame; its volume
// follows the level between the music setting and a floor.
TEST_F(Script, TheMusicDucksUnderEveryClipAndComesBackAfterIt) {
    StartTutorial();
    SkipIntro();
    g_activeSettings->musicVolume = 0.6f;
    ASSERT_TRUE(RunPastClip());
    Run(12);
    ASSERT_EQ(g_voiceDuckLevel, 1.0f);
    const int music = g_worldMusicSound;
    ASSERT_TRUE(Playing(music));
    auto volumeAt = [](float level) { return static_cast<int>(level * 0.6f * 100.0 + (1.0 - level) * 16.25); };

    GoTo(1, 0);  // msg1, 400 ms
    std::vector<float> levels;
    std::vector<int> volumes;
    for (int i = 0; i < 30; ++i) {
        Run(1);
        levels.push_back(g_voiceDuckLevel);
        volumes.push_back(Volume(music));
    }
    // Down in two frames while msg1 plays, up in ten once it has ended.
    EXPECT_FLOAT_EQ(levels[0], 0.5f);
    EXPECT_EQ(volumes[0], volumeAt(0.5f));
    EXPECT_FLOAT_EQ(levels[1], 0.0f);
    EXPECT_EQ(volumes[1], 16);
    int up = 2;
    while (up < 20 && levels[up] == 0.0f) ++up;
    EXPECT_GE(up, 8) << "silent again only once msg1 has ended";
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(levels[up + k], 0.1f * (k + 1), 1e-5) << k;
        EXPECT_EQ(volumes[up + k], volumeAt(levels[up + k])) << k;
    }
    EXPECT_EQ(levels[up + 9], 1.0f);
    EXPECT_EQ(volumes[up + 9], volumes[up + 8]) << "at full level the volume is left as it was";
}

// What the lessons set in the player's settings stays after leaving: the forced settings of step
// 2, the mouse and joystick switched on there, the mouse mode of step 14 and the skid of step 15.
TEST_F(Script, TheSettingsTheLessonsWriteStayWithThePlayer) {
    SettingsRecord& s = *g_activeSettings;
    s.mouseRateModeOff = 0;
    s.mouseSensitivity = 1.7f;
    s.joystickSensitivity = 0.3f;
    s.skidWhileTurning = 0.5;
    s.invertHorizontal = 1;
    s.invertVertical = 1;
    s.invertRoll = 1;
    StartTutorial();
    SkipIntro();
    Arrive(2, 0, false);
    EXPECT_EQ(s.mouseEnabled, 0);
    EXPECT_EQ(s.joystickEnabled, 0);
    Press(DIK_RETURN);  // both back on
    Arrive(15, 0, false);
    EXPECT_EQ(s.skidWhileTurning, 0.0);
    s.skidWhileTurning = 0.25;  // the player's own choice in step 16
    Press(DIK_ESCAPE);
    Press(DIK_ESCAPE);
    ASSERT_EQ(g_worldLoaded, 0);

    const SettingsRecord& kept = *g_activeSettings;
    EXPECT_EQ(kept.mouseRateModeOff, 1);
    EXPECT_EQ(kept.mouseSensitivity, 1.0f);
    EXPECT_EQ(kept.joystickSensitivity, 1.0f);
    EXPECT_EQ(kept.skidWhileTurning, 0.25);
    EXPECT_EQ(kept.invertHorizontal, 0);
    EXPECT_EQ(kept.invertVertical, 0);
    EXPECT_EQ(kept.invertRoll, 0);
    EXPECT_EQ(kept.mouseEnabled, 1);
    EXPECT_EQ(kept.joystickEnabled, 1);
    // And they are what the game saves for the player.
    Game_Stop();
    SettingsRecord saved(SETTINGS_FILE_ACTIVE);
    saved.Load();
    EXPECT_EQ(saved.mouseSensitivity, 1.0f);
    EXPECT_EQ(saved.invertHorizontal, 0);
    EXPECT_EQ(saved.skidWhileTurning, 0.25);
    ASSERT_EQ(Game_Start(), 1);
}

// The marker: "YES" and 37 NULs, written when the last step begins, and only when no marker counts
// yet.
TEST_F(Script, TheLastStepWritesTheMarkerOnce) {
    StartTutorial();
    SkipIntro();
    Arrive(20, 3, false);
    EXPECT_FALSE(sk_test::FileExists("settingstut.txt"));
    g_tutorialDone = 0;
    Press(DIK_RETURN);
    ASSERT_EQ(Tutorial_GlobalStep(), 21);
    Run(1);
    std::vector<uint8_t> expected(40, 0);
    expected[0] = 'Y';
    expected[1] = 'E';
    expected[2] = 'S';
    EXPECT_EQ(sk_test::ReadBytes("settingstut.txt"), expected);
    EXPECT_EQ(g_tutorialDone, 1);

    // A marker that already counts is left alone when the last step begins again.
    ASSERT_TRUE(sk_test::WriteBytes("settingstut.txt", {'Y', 'E', 'S'}));
    Press(DIK_BACK);
    ASSERT_EQ(Tutorial_GlobalStep(), 20);
    Arrive(20, 3, false);
    Press(DIK_RETURN);
    Run(1);
    ASSERT_TRUE(Started());
    EXPECT_EQ(sk_test::ReadBytes("settingstut.txt").size(), 3u);
}

// With a sound device that refuses every buffer the lessons go on silent: each part tries its clip
// once, no frame waits for the sound manager's retries, and a part tries again only when it starts
// again.
TEST_F(Script, ClipsThatCannotBeLoadedLeaveThePartsSilentAndNeverHoldUpAFrame) {
    StartTutorial();
    SkipIntro();
    Audio_ManualRefuseBuffers(g_directSound, 1000000);
    const uint32_t start = clock_.Now();
    GoTo(2, 0);
    Run(1);
    ASSERT_TRUE(Started());
    EXPECT_EQ(CurrentClip(), SOUND_FAILED);
    g_activeSettings->mouseEnabled = 1;  // the rule runs at once, the part being silent
    Run(1);
    EXPECT_EQ(g_tutorialPart, 1);
    Run(1);
    EXPECT_TRUE(Started());
    EXPECT_EQ(CurrentClip(), SOUND_FAILED);
    g_activeSettings->joystickEnabled = 1;
    Run(60);
    EXPECT_EQ(g_tutorialPart, 2);
    EXPECT_EQ(clock_.Now() - start, 63 * sk_test::kFrameMs) << "every frame took its 50 ms and no more";
    EXPECT_EQ(g_frameMs, 50);

    // The device takes buffers again: the part stays silent until it starts again.
    Audio_ManualRefuseBuffers(g_directSound, 0);
    Run(5);
    EXPECT_EQ(CurrentClip(), SOUND_FAILED);
    ASSERT_GE(g_tutorialPartTime, 2.0f);
    Press(DIK_BACK);  // late in the part: told again
    Run(1);
    EXPECT_TRUE(Started());
    EXPECT_TRUE(Playing(CurrentClip()));

    // A missing file: the same, and the next part's clip loads as usual.
    ASSERT_EQ(std::remove("voices/tutorial/msg3.voc"), 0);
    GoTo(3, 0);
    Run(1);
    EXPECT_TRUE(Started());
    EXPECT_EQ(CurrentClip(), SOUND_FAILED);
    Press(DIK_RETURN);
    Run(1);
    EXPECT_EQ(Tutorial_GlobalStep(), 4);
    EXPECT_TRUE(Playing(CurrentClip()));
}

TEST_F(Script, AHurriedPlayerReachesTheEndByEnterAloneHearingEveryStepBegin) {
    StartTutorial();
    SkipIntro();
    std::set<int> heard;  // global steps whose clip was heard playing
    int frames = 0;
    while (Tutorial_GlobalStep() < 21 && frames < 2000) {
        const int clip = CurrentClip();
        if (Started() && Playing(clip)) {
            heard.insert(Tutorial_GlobalStep());
            Press(DIK_RETURN);
            frames += 2;
        } else {
            Run(1);
            ++frames;
        }
    }
    ASSERT_EQ(Tutorial_GlobalStep(), 21) << At();
    EXPECT_FALSE(sk_test::FileExists("settingstut.txt")) << "not before the last step begins";
    Run(1);
    EXPECT_TRUE(Started());
    EXPECT_TRUE(Playing(CurrentClip())) << "msg21";
    EXPECT_EQ(heard.size(), 21u);
    EXPECT_TRUE(sk_test::FileExists("settingstut.txt"));
    EXPECT_EQ(g_tutorialDone, 1);

    // Enter does nothing more; Escape twice leaves for the title.
    Run(10);
    Press(DIK_RETURN);
    EXPECT_EQ(Tutorial_GlobalStep(), 21);
    Press(DIK_ESCAPE);
    Press(DIK_ESCAPE);
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);

    // The next start of the game reads the marker.
    Game_Stop();
    g_tutorialDone = 0;
    ASSERT_EQ(Game_Start(), 1);
    EXPECT_EQ(g_tutorialDone, 1);
}

}  // namespace

namespace {
class Pilot : public Script {
protected:
    // Frames of `each` then a frame, until the script has left global step g (at most `limit`).
    template <typename Each>
    int PlayStep(int g, Each each, int limit = 1500) {
        int f = 0;
        while (Tutorial_GlobalStep() == g && f < limit) {
            each();
            Run(1);
            ++f;
        }
        return f;
    }
    static void Steer(const double to[3]) { sk_test::SteerToward(to); }
    static void SteerToBox() { sk_test::SteerBallToward(g_ballBoxes[0]->position); }
};

// A pilot who only uses the controls: the fire key, the mouse, M, J, F4, Enter, Shift and Caps
// Lock. Every rule of the first drills answers real play.
TEST_F(Pilot, PlaysTheFirstDrillsByTheControls) {
    StartTutorial();
    SkipIntro();
    // Steps 0 and 1: fire the ball into the box.
    for (int g : {0, 1}) {
        SCOPED_TRACE(g);
        ASSERT_TRUE(RunPastClip());
        Hold(DIK_X);
        PlayStep(g, [] {}, 600);
        Release(DIK_X);
        ASSERT_EQ(Tutorial_GlobalStep(), g + 1);
    }
    // Step 2: the mouse on, the joystick on, Enter.
    ASSERT_TRUE(RunPastClip());
    EXPECT_EQ(g_activeSettings->mouseEnabled, 0);
    Tap(DIK_M);
    EXPECT_EQ(g_tutorialPart, 1);
    ASSERT_TRUE(RunPastClip());
    Tap(DIK_J);
    EXPECT_EQ(g_tutorialPart, 2);
    ASSERT_TRUE(RunPastClip());
    Press(DIK_RETURN);
    ASSERT_EQ(Tutorial_GlobalStep(), 3);
    // Step 3: across the ball, over it, then the control page and Enter.
    ASSERT_TRUE(RunPastClip());
    for (int part : {0, 1}) {
        int f = 0;
        while (g_tutorialPart == part && f < 600) {
            InputTest_MoveMouse(part == 0 ? 8 : 0, part == 1 ? 8 : 0);
            Run(1);
            ++f;
        }
        ASSERT_EQ(g_tutorialPart, part + 1);
        ASSERT_TRUE(RunPastClip());
    }
    Tap(DIK_F4);
    EXPECT_EQ(g_screenState, SCREEN_HELP_CONTROLS);
    EXPECT_EQ(g_tutorialPart, 3);
    ASSERT_TRUE(RunPastClip());
    Press(DIK_RETURN);
    ASSERT_EQ(Tutorial_GlobalStep(), 4);
    Run(1);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU) << "the scene closes the page";
    // Step 4: round the ball until the box is straight behind it.
    const double ahead[3] = {0.0, 0.0, 1.0};
    ASSERT_TRUE(RunPastClip());
    PlayStep(4, [&] { Steer(ahead); });
    ASSERT_EQ(Tutorial_GlobalStep(), 5);
    // Step 5: follow the box round the star.
    PlayStep(5, [&] { SteerToBox(); });
    ASSERT_EQ(Tutorial_GlobalStep(), 6);
    EXPECT_EQ(g_tutorialDrillIndex, 9);
    // Step 6: the control page, then Enter; the page may stay open over the next drill.
    ASSERT_TRUE(RunPastClip());
    Tap(DIK_F4);
    EXPECT_EQ(g_tutorialPart, 1);
    ASSERT_TRUE(RunPastClip());
    Press(DIK_RETURN);
    ASSERT_EQ(Tutorial_GlobalStep(), 7);
    Run(1);
    EXPECT_EQ(g_screenState, SCREEN_HELP_CONTROLS);
    Press(DIK_ESCAPE);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
    EXPECT_EQ(g_worldLoaded, 1);
    // Step 7: the star again.
    PlayStep(7, [&] { SteerToBox(); });
    ASSERT_EQ(Tutorial_GlobalStep(), 8);
    // Steps 8 and 9: hold the line, then fire until the ball is in the box; praise or advice come
    // back to step 8 until the lesson moves on.
    int frames = 0;
    while (Tutorial_GlobalStep() < 10 && frames < 6000) {
        SteerToBox();
        const bool fire = Tutorial_GlobalStep() == 9 || g_tutorialPart > 0;
        if (fire && !Started()) Release(DIK_X);
        else if (fire) Hold(DIK_X);
        Run(1);
        ++frames;
    }
    Release(DIK_X);
    ASSERT_EQ(Tutorial_GlobalStep(), 10);
    EXPECT_GT(g_ballBoxes[0]->convertedCount, 1);

    // Step 14: Shift held, then Caps Lock, then the control page.
    GoTo(14, 0);
    ASSERT_TRUE(RunPastClip());
    Hold(DIK_LSHIFT);
    Run(3);
    Release(DIK_LSHIFT);
    PlayStep(14, [] {}, 60);
    EXPECT_EQ(g_tutorialPart, 1);
    ASSERT_TRUE(RunPastClip());
    Tap(DIK_CAPITAL);
    EXPECT_EQ(g_activeSettings->mouseRateModeOff, 0);
    int f = 0;
    while (g_tutorialPart == 1 && f < 60) {
        Run(1);
        ++f;
    }
    EXPECT_EQ(g_tutorialPart, 2);
    ASSERT_TRUE(RunPastClip());
    Tap(DIK_F4);
    Run(1);
    EXPECT_EQ(Tutorial_GlobalStep(), 15);
}
}  // namespace
