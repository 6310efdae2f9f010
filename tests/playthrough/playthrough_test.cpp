// The whole game played as a person plays it, twice over: each run is a program of its own,
// started afresh in one game folder (a link to each generated asset), opened the way the program
// opens, started from the launcher's "Start", driven only by keys (and a test pilot's mouse)
// through the platform input layer and ended through the title's Quit. The first run makes a
// player, plays the tutorial to its marker, changes settings, plays "Boxes" to its end, plays
// missions 1 to 5 from the campaign page to their ends, visits every other mode and page and quits
// through the save prompt; the second finds the player, the progress, the score and the settings
// as the first left them. Where the missions' objectives are driven at the objects rather than
// flown, PlayMissionToItsEnd says so.
//
// Every screen is kept as a PNG in <build>/playthrough/, with a contact sheet of them all in
// <build>/playthrough_sheet.png (also when a run failed: the pictures show how far it came).
//
// The runs are processes of this test program of their own (the parent test starts them with
// SK_PLAYTHROUGH_RUN set), so that each starts with the state of a fresh program: what the
// program reads while it starts up is read again from the game folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "frontend/menu_cursor.h"
#include "gfx_support.h"
#include "harness.h"
#include "objective_driver.h"
#include "objects/ball_box.h"
#include "objects/cue_ball.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "pilot.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "platform/launcher_window.h"
#include "playerdata/highscores.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "playerdata/tutorial_marker.h"
#include "program_run.h"
#include "shell_harness.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/menu_frame.h"
#include "shell/sound.h"
#include "shell/winmain.h"
#include "worlds/arcade_common.h"
#include "worlds/tutorial.h"
#include "worlds/world.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlayerName = "Pilot";
constexpr const char* kInitials = "SKA";
constexpr const char* kLeftFile = "playthrough-left.txt";  // what the first run left, for the second

fs::path PictureFolder() { return fs::path(SK_DATA_DIR).parent_path() / "playthrough"; }

// ---- What the first run leaves and the second finds ---------------------------------------------

using Record = std::map<std::string, std::string>;

void WriteRecord(const Record& r) {
    std::ofstream out(kLeftFile);
    for (const auto& [k, v] : r) out << k << ' ' << v << '\n';
}

Record ReadRecord() {
    Record r;
    std::ifstream in(kLeftFile);
    std::string k, v;
    while (in >> k >> v) r[k] = v;
    return r;
}

std::string Str(double v) {
    std::ostringstream s;
    s.precision(9);
    s << v;
    return s.str();
}

// ---- Getting about the pages ---------------------------------------------------------------

using sk_test::ProgramRun;

// Down or Up until the title's cursor stands on the item.
void TitleTo(ProgramRun& run, int item) {
    ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
    ASSERT_NE(g_mainMenuCursor, nullptr);
    for (int i = 0; i < 10 && g_mainMenuCursor->index != item; ++i)
        run.Tap(g_mainMenuCursor->index < item ? DIK_DOWN : DIK_UP);
    ASSERT_EQ(g_mainMenuCursor->index, item);
    run.Passes(10);  // the ball glides onto the item
}

void ChooseTitleItem(ProgramRun& run, int item) {
    TitleTo(run, item);
    run.Tap(DIK_RETURN);
}

// Enter on a selection page's planet `index` (0 the leftmost), then the fly-in until the world
// runs. `page` names the pictures: "instant_action" or "campaign".
void FlyIntoWorld(ProgramRun& run, MenuCursor* const& cursor, int index, const std::string& page,
                  const std::string& name) {
    const int select = g_screenState, flyIn = select + 5;
    ASSERT_TRUE(select == SCREEN_INSTANT_SELECT || select == SCREEN_CAMPAIGN_SELECT);
    if (!cursor) run.Pass();  // the page makes its cursor in its first frame
    ASSERT_NE(cursor, nullptr);
    for (int i = 0; i < 5 && cursor->index != index; ++i) run.Tap(cursor->index < index ? DIK_RIGHT : DIK_LEFT);
    ASSERT_EQ(cursor->index, index);
    run.Passes(30);  // the row of planets slides to a stop
    run.Picture(page + "_page_" + name);
    run.Tap(DIK_RETURN);
    run.Passes(8);
    ASSERT_EQ(g_screenState, flyIn);
    run.Picture(page + "_flying_in_" + name);
    ASSERT_TRUE(run.PassesUntil([] { return g_worldLoaded == 1; }, 100));
}

// The craft comes in from far out on its own; a few seconds show the world.
void PictureWorldInPlay(ProgramRun& run, const std::string& name) {
    run.Passes(40);
    run.Picture(name + "_arriving");
    run.Passes(160);
    run.Picture(name + "_in_play");
}

// Escape opens the pause page over the world; Escape again leaves it for the mode's page.
void LeaveWorldThroughPause(ProgramRun& run, const std::string& name) {
    run.Tap(DIK_ESCAPE);
    ASSERT_EQ(g_screenState, SCREEN_PAUSE);
    run.Passes(10);
    run.Picture(name + "_paused");
    run.Tap(DIK_ESCAPE);
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_menuMode, 1);
}

// ---- The modes --------------------------------------------------------------------------------

// The tutorial from the title's "Tutorial" to its marker "settingstut.txt", as a hurried player
// plays it: the fly-by skipped with Enter, then Enter while each part is told, so that every step
// begins and is heard; a picture of each step's scene a second into it. Nothing is driven at the
// objects. The marker is written as the last step begins; Escape twice leaves for the title.
void PlayTutorialToItsMarker(ProgramRun& run) {
    EXPECT_EQ(g_tutorialDone, 0);
    EXPECT_FALSE(sk_test::FileExists("settingstut.txt"));
    ChooseTitleItem(run, MAIN_MENU_TUTORIAL);
    ASSERT_TRUE(run.PassesUntil([] { return g_worldLoaded == 1; }, 5));
    ASSERT_EQ(g_worldId, WORLD_TUTORIAL);
    run.Passes(60);
    run.Picture("tutorial_fly_by");
    run.Tap(DIK_RETURN);
    ASSERT_TRUE(run.PassesUntil([] { return g_introRunning == 0; }, 100));

    // The current part has begun and its clip is being told.
    auto told = [] {
        const int clip = g_tutorialClips[g_tutorialStep * 4 + g_tutorialPart];
        return g_tutorialPartStarted[Tutorial_GlobalStep() * 4 + g_tutorialPart] != 0 && clip >= 0 &&
               (Sound_GetStatus(clip) & 1) != 0;
    };
    int pictured = -1;
    for (int passes = 0; Tutorial_GlobalStep() < TUTORIAL_STEP_COUNT - 1 && passes < 3000;) {
        if (!told()) {
            run.Pass();
            ++passes;
            continue;
        }
        const int g = Tutorial_GlobalStep();
        if (g != pictured) {
            for (int i = 0; i < 20 && told(); ++i, ++passes) run.Pass();
            run.Picture("tutorial_lesson" + std::to_string(g / 5 + 1) + "_step" + std::to_string(g % 5 + 1));
            pictured = g;
        }
        if (told()) run.Tap(DIK_RETURN);
        passes += 2;
    }
    ASSERT_EQ(Tutorial_GlobalStep(), TUTORIAL_STEP_COUNT - 1) << "the hurried player did not reach the last step";
    EXPECT_TRUE(run.PassesUntil(told, 20));
    run.Passes(20);
    run.Picture("tutorial_last_step");
    std::vector<uint8_t> marker;
    EXPECT_TRUE(Files_ReadText("settingstut.txt", marker));
    EXPECT_EQ(std::string(marker.begin(), marker.begin() + std::min<size_t>(marker.size(), 3)), "YES");
    EXPECT_EQ(TutorialMarker_Read(), 1);
    EXPECT_EQ(g_tutorialDone, 1);
    LeaveWorldThroughPause(run, "tutorial");
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
}

// The box nearest the cue ball that still has red balls, as a pilot picks the next one; null
// when there is none.
BallBox* NearestOpenBox() {
    BallBox* best = nullptr;
    double bestDistance = 0.0;
    for (int i = 0; i < OBJECT_TABLE_SLOTS && g_ballBoxes[i]; ++i) {
        BallBox* box = g_ballBoxes[i];
        if (box->convertedCount >= box->ballCount) continue;
        const double d = Geometry_Distance2(box->position, g_cueBall->position);
        if (!best || d < bestDistance) {
            best = box;
            bestDistance = d;
        }
    }
    return best;
}

// Mission n (1 to 5) from its start of play to its end. The test pilot flies what it can: the
// craft takes the cue ball by itself, and the pilot steers along the line from the ball to the
// nearest open box while holding the low-power gun until the ball has gone into the box and
// turned its first balls blue (flying every objective home would take minutes of play per
// mission).
// The objectives themselves are then driven at the objects (ObjectiveDriver): every box converted
// and every cluster exploded at once, then each spare-ball pickup collected by holding the ball
// on it, until the mission reports its completion; then the world ends 7.5 seconds later.
void PlayMissionToItsEnd(ProgramRun& run, const std::string& name) {
    using sk_test::ObjectiveDriver;
    ASSERT_TRUE(run.PassesUntil([] { return g_playerCraft && g_playerCraft->engaged; }, 300))
        << "the craft did not take the ball";
    BallBox* box = NearestOpenBox();
    ASSERT_NE(box, nullptr);
    const int converted = box->convertedCount;
    run.Hold(DIK_X);
    int pass = 0;
    for (; pass < 400 && box->convertedCount == converted; ++pass) {
        sk_test::SteerBallToward(box->position);
        run.Pass();
        if (pass == 40) run.Picture(name + "_pilot_shooting");
    }
    run.Release(DIK_X);
    EXPECT_GT(box->convertedCount, converted) << "the pilot did not get the ball into the box";
    run.Passes(5);
    run.Picture(name + "_pilot_converts_balls");

    // Driven: the objectives.
    ObjectiveDriver::FinishAll();
    run.Passes(40);
    run.Picture(name + "_objectives_done");
    EXPECT_LE(ObjectiveDriver::CollectPickupsToCompletion([&run] { run.Pass(); }), 600)
        << "the mission did not complete";
    EXPECT_EQ(g_worldComplete, 1);
    run.Passes(20);
    run.Picture(name + "_complete");
    EXPECT_TRUE(run.PassesUntil([] { return g_worldLoaded == 0; }, 200));
    EXPECT_EQ(g_menuMode, 1);
}

// Mission n chosen on the campaign page, which offers the missions up to the player's progress and
// no further; its fly-by seen and skipped with Enter; played to its end. Its progress left a save
// prompt: "Save" after missions 1 to 3; "Do Not Save" after mission 4, so that mission 5 (which
// raises nothing itself) still ends on the prompt for that progress, and the title's Quit asks
// for it at the end of the run.
void PlayMission(ProgramRun& run, int n) {
    const std::string name = "mission_" + std::to_string(n);
    SCOPED_TRACE(name);
    ChooseTitleItem(run, MAIN_MENU_CAMPAIGN);
    ASSERT_EQ(g_screenState, SCREEN_CAMPAIGN_SELECT);
    EXPECT_EQ(g_playerRoster.activeMission, n - 1);
    if (!g_campaignCursor) run.Pass();  // the page makes its cursor in its first frame
    ASSERT_NE(g_campaignCursor, nullptr);
    for (int i = 0; i < 5; ++i) run.Tap(DIK_RIGHT);
    EXPECT_EQ(g_campaignCursor->index, n - 1) << "the page offers the next mission and no further";
    FlyIntoWorld(run, g_campaignCursor, n - 1, "campaign", name);
    ASSERT_EQ(g_worldId, WORLD_MISSION1 + n - 1);
    ASSERT_EQ(g_introRunning, 1);
    run.Passes(60);
    run.Picture(name + "_fly_by");
    run.Tap(DIK_RETURN);
    EXPECT_TRUE(run.PassesUntil([] { return g_introRunning == 0; }, 100));
    run.Passes(60);
    run.Picture(name + "_in_play");
    PlayMissionToItsEnd(run, name);
    ASSERT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_playerRoster.activeMission, n < 5 ? n : 4);

    ASSERT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
    run.Passes(10);
    ASSERT_NE(g_savePromptCursor, nullptr);
    ASSERT_EQ(g_savePromptCursor->index, 0);  // "Save"
    const bool save = n <= 3;
    if (!save) {
        run.Tap(DIK_DOWN);
        run.Passes(10);
        ASSERT_EQ(g_savePromptCursor->index, 1);  // "Do Not Save"
    }
    run.Picture(name + (save ? "_save_prompt" : "_save_prompt_do_not_save"));
    run.Tap(DIK_RETURN);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
    run.Pass();
    EXPECT_EQ(g_playerRoster.unsavedChanges, save ? 0 : 1);
}

// The arena (world 3) has no page that leads to it: it is started by id as a page would start it,
// the one place where the test sets game state rather than pressing keys. It is left through the
// pause page to the instant-action page, as its mode's selection page.
void EnterAndLeaveArena(ProgramRun& run) {
    ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
    const double start[3] = {0.0, 0.0, -500000.0};  // as far out as the pages' fly-ins end
    sk_test::RequestWorldAsPage(WORLD_ARENA, 0, start);
    ASSERT_TRUE(run.PassesUntil([] { return g_worldLoaded == 1; }, 5));
    PictureWorldInPlay(run, "arena");
    LeaveWorldThroughPause(run, "arena");
    EXPECT_EQ(g_screenState, SCREEN_INSTANT_SELECT);
    run.Tap(DIK_ESCAPE);
    ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
}

// The instant-action worlds in the order of their planets on the page.
struct InstantWorld {
    int planet;
    const char* name;
};
const InstantWorld kInstantWorlds[] = {
    {0, "radiality"},
    {1, "orthogonality"},
    {2, "scratch_pad"},
};

void EnterAndLeaveInstantWorlds(ProgramRun& run) {
    ChooseTitleItem(run, MAIN_MENU_INSTANT_ACTION);
    ASSERT_EQ(g_screenState, SCREEN_INSTANT_SELECT);
    for (const InstantWorld& w : kInstantWorlds) {
        SCOPED_TRACE(w.name);
        FlyIntoWorld(run, g_instantCursor, w.planet, "instant_action", w.name);
        ASSERT_EQ(g_worldLoaded, 1);
        PictureWorldInPlay(run, w.name);
        LeaveWorldThroughPause(run, w.name);
        ASSERT_EQ(g_screenState, SCREEN_INSTANT_SELECT);
    }
    run.Tap(DIK_ESCAPE);
    ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
}

// "Boxes" from the arcade page until its time runs out, then the initials. The test pilot only
// holds the low-power gun (X): the craft closes on the cue ball and engages by itself, and its
// shots push the ball ahead into the box. Returns the score the game ended with.
int PlayBoxesToItsEnd(ProgramRun& run) {
    ChooseTitleItem(run, MAIN_MENU_ARCADE);
    EXPECT_EQ(g_screenState, SCREEN_ARCADE);
    run.Passes(10);
    run.Picture("arcade_page");
    EXPECT_EQ(g_arcadeCursor ? g_arcadeCursor->index : -1, 0);  // "Boxes"
    run.Tap(DIK_RETURN);
    EXPECT_TRUE(run.PassesUntil([] { return g_worldLoaded == 1; }, 5));
    if (!g_arcadeState) {
        ADD_FAILURE() << "Boxes did not start";
        return 0;
    }
    run.Passes(10);
    run.Picture("boxes_level_1");
    EXPECT_TRUE(run.PassesUntil([] { return g_arcadeState && g_arcadeState->playing == 1; }, 60));
    run.Hold(DIK_X);
    run.Passes(100);
    run.Picture("boxes_in_play");
    EXPECT_TRUE(run.PassesUntil([] { return !g_arcadeState || g_arcadeState->timeLeft < 60.0f; }, 2400));
    run.Picture("boxes_half_time");
    // The pilot stops shooting at half time, so the clock runs out even after a cleared box's bonus.
    run.Release(DIK_X);
    EXPECT_TRUE(run.PassesUntil([] { return !g_arcadeState || g_arcadeState->gameOver == 1; }, 6000));
    run.Passes(5);
    run.Picture("boxes_game_over");
    EXPECT_TRUE(run.PassesUntil([] { return g_enteringInitials == 1; }, 80));
    const int score = g_score;
    EXPECT_GT(score, 0) << "the pilot's shots converted no ball";
    run.Passes(5);
    run.Picture("boxes_enter_initials");
    run.Type(kInitials);
    EXPECT_STREQ(g_highScoreTable.typedInitials, kInitials);
    run.Picture("boxes_initials_typed");
    run.Tap(DIK_RETURN);
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_screenState, SCREEN_ARCADE);
    run.Passes(10);
    run.Picture("arcade_page_with_the_score");
    return score;
}

// "Boxes and Bumpers" started from the arcade page and left through the pause page.
void EnterAndLeaveBoxesAndBumpers(ProgramRun& run) {
    ASSERT_EQ(g_screenState, SCREEN_ARCADE);
    run.Tap(DIK_DOWN);
    run.Passes(10);
    ASSERT_EQ(g_arcadeCursor->index, 1);
    run.Tap(DIK_RETURN);
    ASSERT_TRUE(run.PassesUntil([] { return g_arcadeState && g_arcadeState->playing == 1; }, 80));
    run.Passes(60);
    run.Picture("boxes_and_bumpers_in_play");
    LeaveWorldThroughPause(run, "boxes_and_bumpers");
    EXPECT_EQ(g_screenState, SCREEN_ARCADE);
    run.Tap(DIK_UP);
}

// The score file's entry with the initials, or -1.
int ScoreOnFile(const char* initials) {
    std::vector<uint8_t> bytes;
    if (!Files_ReadText("scores.txt", bytes)) return -1;
    for (size_t at = 0; at + HIGH_SCORE_RECORD_SIZE <= bytes.size(); at += HIGH_SCORE_RECORD_SIZE) {
        if (std::memcmp(&bytes[at], initials, 3) != 0 || bytes[at + 3] != 0) continue;
        int32_t score;
        std::memcpy(&score, &bytes[at + 4], 4);
        return score;
    }
    return -1;
}

// The five help pages, F1 to F5, each opened from the one before; Escape back to the title.
void OpenEveryHelpPage(ProgramRun& run) {
    static const uint8_t kKeys[5] = {DIK_F1, DIK_F2, DIK_F3, DIK_F4, DIK_F5};
    static const char* const kNames[5] = {"help_options", "help_video", "help_audio", "help_controls",
                                          "help_assignments"};
    for (int n = 1; n <= 5; ++n) {
        run.Tap(kKeys[n - 1]);
        EXPECT_EQ(g_screenState, n);
        run.Passes(5);
        run.Picture(kNames[n - 1]);
    }
    run.Tap(DIK_ESCAPE);
    EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
}

// ---- The two runs -------------------------------------------------------------------------------

void FirstRun(ProgramRun& run) {
    ASSERT_TRUE(run.Open());
    EXPECT_FALSE(sk_test::FileExists("save.txt"));
    // The launcher's menu: a 640 x 480 display, then "Start".
    run.Command(IDM_RES_480X640);
    run.Pass();
    run.Command(IDM_START);
    run.Pass();
    ASSERT_EQ(g_gameReady, 1);
    ASSERT_EQ(g_screenState, SCREEN_PLAYER);
    run.Passes(10);
    run.Picture("player_page_empty");

    // A player made by typing its name into the first row, then chosen with Enter.
    run.Type(kPlayerName);
    EXPECT_STREQ(g_playerRoster.names[0], kPlayerName);
    EXPECT_EQ(g_playerRoster.activeSlot, 0);
    run.Passes(5);
    run.Picture("player_page_named");
    run.Tap(DIK_RETURN);
    run.Pass();
    ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
    run.Passes(20);
    run.Picture("title_page");

    // The tutorial first, as a new player would: its lessons also set some of the player's
    // settings, which the changes below then make the player's own.
    PlayTutorialToItsMarker(run);

    // Settings: brightness up (the display's record), the horizontal inversion and the skill
    // level (the player's record); the nebula goes off later, after the worlds are seen.
    const float brightness = g_displaySettings.brightness;
    run.Hold(DIK_EQUALS);
    run.Passes(10);
    run.Release(DIK_EQUALS);
    run.Picture("title_brightness_notice");
    const int inverted = g_activeSettings->invertHorizontal;
    run.Tap(DIK_H);
    run.Passes(3);
    run.Picture("title_inversion_notice");
    run.Passes(30);
    const float skill = g_activeSettings->skillLevel;
    ChooseTitleItem(run, MAIN_MENU_SKILL);
    EXPECT_EQ(g_screenState, SCREEN_SKILL);
    run.Hold(DIK_RIGHT);
    run.Passes(10);
    run.Release(DIK_RIGHT);
    run.Passes(5);
    run.Picture("skill_page");
    run.Tap(DIK_ESCAPE);
    EXPECT_GT(g_displaySettings.brightness, brightness);
    EXPECT_EQ(g_activeSettings->invertHorizontal, 1 - inverted);
    EXPECT_GT(g_activeSettings->skillLevel, skill);

    const int score = PlayBoxesToItsEnd(run);
    EXPECT_EQ(ScoreOnFile(kInitials), score) << "the score in scores.txt";
    EnterAndLeaveBoxesAndBumpers(run);
    run.Tap(DIK_ESCAPE);
    ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);

    for (int n = 1; n <= 5; ++n) PlayMission(run, n);

    EnterAndLeaveInstantWorlds(run);
    EnterAndLeaveArena(run);

    // The nebula off: a switch of the display's record.
    run.Tap(DIK_N);
    run.Passes(3);
    run.Picture("title_nebula_off_notice");
    EXPECT_EQ(g_displaySettings.nebulaOn, 0);
    OpenEveryHelpPage(run);

    Record left;
    left["name"] = g_playerRoster.names[0];
    left["mission"] = std::to_string(g_playerRoster.activeMission);
    left["balls"] = std::to_string(g_playerRoster.activeBalls);
    left["score"] = std::to_string(score);
    left["brightness"] = Str(g_displaySettings.brightness);
    left["nebulaOn"] = std::to_string(g_displaySettings.nebulaOn);
    left["screenWidth"] = std::to_string(g_displaySettings.screenWidth);
    left["invertHorizontal"] = std::to_string(g_activeSettings->invertHorizontal);
    left["skillLevel"] = Str(g_activeSettings->skillLevel);
    left["tutorialDone"] = std::to_string(g_tutorialDone);
    WriteRecord(left);

    // Quit: mission 4's progress is not saved yet, so the save prompt asks; "Save" saves and quits.
    ChooseTitleItem(run, MAIN_MENU_QUIT);
    run.Pass();
    ASSERT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
    EXPECT_EQ(g_quitAfterSave, 1);
    run.Passes(10);
    run.Picture("quit_save_prompt");
    ASSERT_EQ(g_savePromptCursor ? g_savePromptCursor->index : -1, 0);  // "Save"
    run.Tap(DIK_RETURN);
    EXPECT_TRUE(run.PassesUntil([&] { return run.Ended(); }, 2));  // the loop ends on its next pass
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_TRUE(sk_test::FileExists("save.txt"));
    EXPECT_TRUE(Launcher_Boxes().empty()) << Launcher_Boxes().front().text;
}

void SecondRun(ProgramRun& run) {
    const Record left = ReadRecord();
    ASSERT_FALSE(left.empty()) << "the first run left no record";
    ASSERT_TRUE(run.Open());
    // The display's settings are read as the launcher opens, and its menu shows them.
    EXPECT_EQ(Str(g_displaySettings.brightness), left.at("brightness"));
    EXPECT_EQ(std::to_string(g_displaySettings.nebulaOn), left.at("nebulaOn"));
    EXPECT_EQ(std::to_string(g_displaySettings.screenWidth), left.at("screenWidth"));
    EXPECT_TRUE(LauncherWindow_IsChecked(IDM_BACKGROUND_OFF));
    EXPECT_TRUE(LauncherWindow_IsChecked(IDM_RES_480X640));
    EXPECT_EQ(std::to_string(g_tutorialDone), left.at("tutorialDone"));
    EXPECT_EQ(g_highScoreTable.scores[0], std::stoi(left.at("score")));
    EXPECT_STREQ(g_highScoreTable.initials[0], kInitials);

    run.Command(IDM_START);
    run.Pass();
    ASSERT_EQ(g_screenState, SCREEN_PLAYER);
    run.Passes(10);
    run.Picture("player_page_found");
    EXPECT_EQ(g_playerRoster.names[0], left.at("name"));
    EXPECT_EQ(std::to_string(g_playerRoster.missions[0]), left.at("mission"));
    EXPECT_EQ(std::to_string(g_playerRoster.balls[0]), left.at("balls"));

    // Chosen again: its progress and its own settings come back with it.
    run.Tap(DIK_RETURN);
    run.Pass();
    ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
    EXPECT_EQ(g_playerRoster.activeSlot, 0);
    EXPECT_EQ(std::to_string(g_playerRoster.activeMission), left.at("mission"));
    EXPECT_EQ(std::to_string(g_playerRoster.activeBalls), left.at("balls"));
    EXPECT_EQ(std::to_string(g_activeSettings->invertHorizontal), left.at("invertHorizontal"));
    EXPECT_EQ(Str(g_activeSettings->skillLevel), left.at("skillLevel"));
    run.Passes(20);
    run.Picture("title_page_again");

    ChooseTitleItem(run, MAIN_MENU_ARCADE);
    run.Passes(10);
    run.Picture("arcade_page_score_kept");
    run.Tap(DIK_ESCAPE);

    // Nothing is unsaved now: Quit ends the program at once.
    ChooseTitleItem(run, MAIN_MENU_QUIT);
    EXPECT_TRUE(run.PassesUntil([&] { return run.Ended(); }, 2));
    EXPECT_NE(g_screenState, SCREEN_SAVE_PROMPT);
    EXPECT_TRUE(Launcher_Boxes().empty()) << Launcher_Boxes().front().text;
    EXPECT_EQ(run.ExitCode(), 0);
}

// ---- The runs as processes of their own ---------------------------------------------------------

class PlaythroughRun : public ::testing::Test {
public:
    explicit PlaythroughRun(void (*body)(ProgramRun&), const char* prefix) : body_(body), prefix_(prefix) {}
    void TestBody() override {
        ProgramRun run(PictureFolder().string(), prefix_);
        body_(run);
    }

private:
    void (*body_)(ProgramRun&);
    const char* prefix_;
};

// In a run's process, the run is this program's only test.
const bool kRunRegistered = [] {
    const char* which = getenv("SK_PLAYTHROUGH_RUN");
    if (!which) return false;
    const bool first = strcmp(which, "first") == 0;
    testing::RegisterTest("PlaythroughRun", which, nullptr, nullptr, __FILE__, __LINE__,
                          [first]() -> ::testing::Test* {
                              return first ? new PlaythroughRun(FirstRun, "a") : new PlaythroughRun(SecondRun, "b");
                          });
    return true;
}();

// Runs this program again as the named run, in the game folder; its exit status.
int RunProcess(const char* which, const std::string& folder) {
    fflush(stdout);
    fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        setenv("SK_PLAYTHROUGH_RUN", which, 1);
        const std::string filter = std::string("--gtest_filter=PlaythroughRun.") + which;
        alarm(1400);  // a run that hangs ends before the test's own limit (1500 s) is reached
        execl("/proc/self/exe", "playthrough-run", filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return status;
}

TEST(Playthrough, EveryModeThenAFreshStartFindsWhatWasLeft) {
    if (getenv("SK_PLAYTHROUGH_RUN")) GTEST_SKIP();
    sk_test::TempFolder folder;
    if (!sk_test::LinkGeneratedData()) GTEST_SKIP() << "the generated assets are not built";
    const fs::path pictures = PictureFolder();
    std::error_code ec;
    fs::remove_all(pictures, ec);
    ASSERT_TRUE(sk_test::MakeFolders(pictures.string()));

    const int first = RunProcess("first", folder.path());
    const bool firstPassed = WIFEXITED(first) && WEXITSTATUS(first) == 0;
    EXPECT_TRUE(firstPassed) << "the first run failed: status " << first;
    if (firstPassed) {
        const int second = RunProcess("second", folder.path());
        EXPECT_TRUE(WIFEXITED(second) && WEXITSTATUS(second) == 0) << "the second run failed: status " << second;
    }

    // The contact sheet of every picture, in the order they were taken.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(pictures))
        if (e.path().extension() == ".png") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<sk_test::SheetCell> cells;
    for (const fs::path& f : files) {
        sk_test::SheetCell cell{f.stem().string(), {}};
        EXPECT_TRUE(sk_test::ReadPng(f.string(), &cell.picture)) << f;
        cells.push_back(std::move(cell));
    }
    if (firstPassed) {
        EXPECT_GE(cells.size(), 40u);
    }
    EXPECT_TRUE(sk_test::WritePng((pictures.parent_path() / "playthrough_sheet.png").string(),
                                  sk_test::ContactSheet(cells, 6, 320)));
}

}  // namespace
