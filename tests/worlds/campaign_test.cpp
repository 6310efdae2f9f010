// The whole campaign as a player meets it, on the real pages, frame step and mission modules:
// a player made on the player page, the campaign page opened from the title, missions 1 to 5
// played in turn (their objectives driven at the objects by the mission fixture), the page
// offering one more mission each time the progress rises, the save prompt answered, and the
// progress found in "save.txt" by the next start of the game. Then the progress rule, mission by
// mission: a replay never lowers the progress, the last mission raises none, and the spare
// balls of a world that raised nothing go back to what they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/menu_cursor.h"
#include "mission_fixture.h"
#include "platform/files.h"
#include "platform/input.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell_harness.h"
#include "worlds/world.h"

namespace {

// The spare-ball pickups of each mission: collected, each is one more ball.
constexpr int kPickups[5] = {0, 4, 3, 2, 3};

class Campaign : public sk_test::MissionTest {
protected:
    // The campaign page from the title's "Campaign".
    void OpenCampaignPage() {
        OnTitle(MAIN_MENU_CAMPAIGN);
        Tap(DIK_RETURN);
        ASSERT_EQ(g_screenState, SCREEN_CAMPAIGN_SELECT);
        Frames(1);
    }

    // Right until the page's cursor goes no further, then back to the first planet: the number of
    // the last mission the page offers.
    int LastMissionOffered() {
        if (!g_campaignCursor) Frames(1);  // the page makes its cursor in its first frame
        for (int i = 0; i < 6; ++i) {
            Tap(DIK_RIGHT);
            Frames(6);  // the row glides to the next planet
        }
        const int last = g_campaignCursor->index + 1;
        for (int i = 0; i < 6; ++i) {
            Tap(DIK_LEFT);
            Frames(6);
        }
        EXPECT_EQ(g_campaignCursor->index, 0);
        return last;
    }

    // Mission `n` chosen on the page, the fly-by skipped, the craft with the ball, every objective
    // finished and every pickup collected, and the world run to its end.
    void PlayToTheEnd(int n) {
        StartMission(n);
        ASSERT_EQ(g_worldLoaded, 1);
        ASSERT_EQ(g_worldId, WORLD_MISSION1 + n - 1);
        ASSERT_LE(SkipIntro(), 60);
        ASSERT_LE(Engage(), 200);
        Run(10);
        ASSERT_LE(CompleteWorld([this] { Run(1); }), 600) << "mission " << n << " did not complete";
        ASSERT_LE(RunToEnd(), 160);
    }

    // Slot 0's progress and spare balls as "save.txt" holds them (the roster's 18-byte records:
    // ten name bytes, then the progress and the balls as 32-bit numbers).
    static std::vector<int> SavedSlotZero() {
        std::vector<uint8_t> bytes;
        if (!Files_ReadText("save.txt", bytes) || bytes.size() < ROSTER_RECORD_SIZE) return {};
        int32_t mission, balls;
        std::memcpy(&mission, &bytes[10], 4);
        std::memcpy(&balls, &bytes[14], 4);
        return {mission, balls};
    }
};

TEST_F(Campaign, MissionsOneToFiveInTurnThenAFreshStartFindsTheProgress) {
    // A player made by typing a name on the player page and chosen with Enter.
    ASSERT_EQ(g_screenState, SCREEN_PLAYER);
    Frames(2);
    for (char c : std::string("ace")) Tap(sk_test::DikOf(c));
    Tap(DIK_RETURN);
    Frames(1);
    ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
    ASSERT_EQ(g_playerRoster.activeSlot, 0);
    EXPECT_STREQ(g_playerRoster.names[0], "ace");
    ASSERT_EQ(g_playerRoster.activeMission, 0);
    ASSERT_EQ(g_playerRoster.activeBalls, 3);

    int balls = 3;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("mission " + std::to_string(n));
        OpenCampaignPage();
        EXPECT_EQ(LastMissionOffered(), n) << "the page offers the missions up to the progress";
        PlayToTheEnd(n);
        ASSERT_EQ(g_worldLoaded, 0);
        EXPECT_EQ(g_menuMode, 1);
        if (n < 5) {
            // The progress rose: the save prompt asks, and "Save" writes it.
            balls += kPickups[n - 1];
            EXPECT_EQ(g_playerRoster.activeMission, n);
            EXPECT_EQ(g_playerRoster.activeBalls, balls);
            ASSERT_EQ(g_screenState, SCREEN_SAVE_PROMPT);
            Frames(2);
            ASSERT_EQ(g_savePromptCursor->index, 0);  // "Save"
            Tap(DIK_RETURN);
            EXPECT_EQ(g_screenState, SCREEN_MAIN_MENU);
            EXPECT_EQ(SavedSlotZero(), (std::vector<int>{n, balls}));
        } else {
            // The last mission raises nothing: its balls go back, nothing asks to be saved, and
            // the game is back on the campaign page.
            EXPECT_EQ(g_playerRoster.activeMission, 4);
            EXPECT_EQ(g_playerRoster.activeBalls, balls);
            EXPECT_EQ(g_screenState, SCREEN_CAMPAIGN_SELECT);
            EXPECT_EQ(g_playerRoster.unsavedChanges, 0);
            Tap(DIK_ESCAPE);
            ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
        }
    }

    // The game stopped and started again, as a fresh program: the player page lists the player
    // with the progress and balls "save.txt" holds; chosen, every mission is offered.
    sk_test::StopGame();
    delete g_campaignCursor;  // a fresh program has made no page cursor yet
    g_campaignCursor = nullptr;
    ASSERT_TRUE(sk_test::StartFreshGame());
    ASSERT_EQ(g_screenState, SCREEN_PLAYER);
    EXPECT_STREQ(g_playerRoster.names[0], "ace");
    EXPECT_EQ(g_playerRoster.missions[0], 4);
    EXPECT_EQ(g_playerRoster.balls[0], balls);
    Frames(2);
    Tap(DIK_RETURN);
    Frames(1);
    ASSERT_EQ(g_screenState, SCREEN_MAIN_MENU);
    EXPECT_EQ(g_playerRoster.activeSlot, 0);
    EXPECT_EQ(g_playerRoster.activeMission, 4);
    OpenCampaignPage();
    EXPECT_EQ(LastMissionOffered(), 5);
}

// Each mission completed from a given progress: the progress after it, the spare balls after it
// (three at the start, one more for every pickup collected on the way, all of them given back
// when the progress did not rise), and whether the save prompt follows.
TEST_F(Campaign, AReplayNeverLowersTheProgressAndGivesBackItsSpareBalls) {
    struct Case {
        int mission, before, after;
        bool prompt;
    } cases[] = {
        {1, 0, 1, true},  {1, 4, 4, false},  // no pickups in the first mission
        {2, 1, 2, true},  {2, 3, 3, false},
        {3, 2, 3, true},  {3, 4, 4, false},
        {4, 3, 4, true},  {4, 4, 4, false},  // the mission's own progress again
        {5, 4, 4, false},                     // the last mission raises none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + " from progress " + std::to_string(c.before));
        ChoosePlayer(c.before, 3);
        PlayToTheEnd(c.mission);
        ASSERT_EQ(g_worldLoaded, 0);
        EXPECT_EQ(g_playerRoster.activeMission, c.after);
        EXPECT_EQ(g_playerRoster.activeBalls, c.prompt ? 3 + kPickups[c.mission - 1] : 3);
        EXPECT_EQ(g_screenState, c.prompt ? SCREEN_SAVE_PROMPT : SCREEN_CAMPAIGN_SELECT);
        EXPECT_EQ(g_menuMode, 1);
    }
}

}  // namespace
