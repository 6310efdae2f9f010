// The player page on a started game, driven by keys through the frame step.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "drawn_text.h"
#include "frontend/menu_cursor.h"
#include "frontend/player_page.h"
#include "harness.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell_harness.h"

namespace player_test {

// The page as the game starts: no frame run yet.
class PlayerPageStart : public sk_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The latches as at program start.
        g_playerPageEnterLatch = 1;
        g_switchPromptEnterLatch = g_deleteDirtyPromptEnterLatch = 1;
        g_deletePromptEnterLatch = g_copyDirtyPromptEnterLatch = 1;
    }
    // One frame with the trace on: the text lines it drew.
    std::vector<sk_test::DrawnLine> Lines() {
        Gfx_TraceEnable(true);
        Frames(1);
        std::vector<sk_test::DrawnLine> lines = sk_test::DrawnLines(Gfx_Trace());
        Gfx_TraceEnable(false);
        return lines;
    }
    // A used slot, saved as it stands.
    void Slot(int s, const char* name, int mission, int balls) {
        snprintf(g_playerRoster.names[s], 15, "%s", name);
        g_playerRoster.missions[s] = mission;
        g_playerRoster.balls[s] = balls;
        g_playerRoster.Snapshot();
    }
    void Activate(int s) {
        g_playerRoster.activeSlot = s;
        g_playerRoster.activeMission = g_playerRoster.missions[s];
        g_playerRoster.activeBalls = g_playerRoster.balls[s];
    }
    void CursorTo(int index) {
        g_playerCursor->index = index;
        g_playerCursor->glide = static_cast<float>(index);
    }
    // Taps the keys together: they go down in one frame.
    void TapTogether(std::initializer_list<uint8_t> keys) {
        for (uint8_t k : keys) Hold(k);
        Frames(1);
        for (uint8_t k : keys) Release(k);
        Frames(1);
    }
    std::string Name(int s) const { return g_playerRoster.names[s]; }
};

// The page after its first frame, which made its lines and cursor.
class PlayerPage : public PlayerPageStart {
protected:
    void SetUp() override {
        PlayerPageStart::SetUp();
        Frames(1);
        ASSERT_NE(g_playerCursor, nullptr);
    }
};

}  // namespace player_test
