// The world the craft, cue ball, interceptor and retriever tests play in: the object fixture's
// sounds, tracing device and textures, every craft and enemy texture slot filled, the meshes
// built, the input records cleared, the player's settings at known values, and a frame helper
// that advances the game clock the way the frame step does. Everything is restored afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "meshes/mesh_setup.h"
#include "object_fixture.h"
#include "objects/cue_ball.h"
#include "objects/player_craft.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/sound_handles.h"
#include "worlds/world.h"
#include "worlds/world_shared.h"

namespace craft_test {

inline void BuildMeshesOnce() {
    static bool built = false;
    if (!built) {
        Mesh_BuildAll(nullptr);
        built = true;
    }
}

inline double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
inline double Distance(const double a[3], const double b[3]) {
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return Length(d);
}

class CraftWorld : public obj_test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        BuildMeshesOnce();
        settings_ = *g_activeSettings;
        SettingsRecord& s = *g_activeSettings;
        s.mouseSensitivity = 1.0f;
        s.joystickSensitivity = 1.0f;
        s.joystickEnabled = 1;
        s.mouseEnabled = 1;
        s.invertHorizontal = s.invertVertical = s.invertRoll = 0;
        s.mouseRateModeOff = 1;
        s.skidWhileTurning = 0.0;
        s.skillLevel = 0.5f;
        ClearInput();
        saved_ = {g_worldComplete, g_introRunning, g_fixedStepMode, g_playerRoster.activeBalls,
                  g_displaySettings.ballDetail};
        savedObjects_ = {g_playerCraft, g_cueBall};
        g_worldComplete = 0;
        g_introRunning = 0;
        g_fixedStepMode = 0;
        g_gameClockMs = g_prevGameClockMs = 100000;
        g_viewSmoothingCount = 0.0f;
        g_aimOffsetX = g_aimOffsetY = 0.0f;
        std::memset(g_ballBoxes, 0, sizeof g_ballBoxes);
        std::memset(g_bumperLattices, 0, sizeof g_bumperLattices);
        std::memset(g_bumperPyramids, 0, sizeof g_bumperPyramids);
        for (int i = 0; i < kExtraSlots; ++i) {
            Image level;
            level.width = level.height = 1;
            level.rgb = {0, uint8_t(i), 0};
            extra_[i].levelCount = 1;
            device()->CreateTexture(&level, 1, &extra_[i].texture);
            savedExtra_[i] = *ExtraSlots()[i];
            *ExtraSlots()[i] = &extra_[i];
        }
    }
    void TearDown() override {
        for (auto it = pools_.rbegin(); it != pools_.rend(); ++it)
            for (int i = 0; i < it->count; ++i) it->handles[i] = it->saved[i];
        g_playerCraft = savedObjects_.craft;
        g_cueBall = savedObjects_.ball;
        craft_.reset();
        ball_.reset();
        for (int i = 0; i < kExtraSlots; ++i) {
            *ExtraSlots()[i] = savedExtra_[i];
            extra_[i].texture->Release();
        }
        std::memset(g_ballBoxes, 0, sizeof g_ballBoxes);
        std::memset(g_bumperLattices, 0, sizeof g_bumperLattices);
        std::memset(g_bumperPyramids, 0, sizeof g_bumperPyramids);
        g_worldComplete = saved_.complete;
        g_introRunning = saved_.intro;
        g_fixedStepMode = saved_.fixedStep;
        g_playerRoster.activeBalls = saved_.balls;
        g_displaySettings.ballDetail = saved_.ballDetail;
        *g_activeSettings = settings_;
        ClearInput();
        WorldFixture::TearDown();
    }

    static void ClearInput() {
        std::memset(g_keyState, 0, sizeof g_keyState);
        g_mouseState = {};
        g_joystickState = {};
    }

    // The world's cue ball at `ballAt` and the player craft at `craftAt`, as a set-up makes them.
    void MakeWorld(const double ballAt[3], const double craftAt[3], double range = 32000.0, int detail = 3) {
        ball_ = std::make_unique<CueBall>(ballAt);
        g_cueBall = ball_.get();
        craft_ = std::make_unique<PlayerCraft>(ball_.get(), detail, craftAt, range);
        g_playerCraft = craft_.get();
    }
    void MakeWorld() {
        const double origin[3] = {0, 0, 0}, behind[3] = {0, 0, -300};
        MakeWorld(origin, behind);
    }

    // One frame of `ms` milliseconds as the frame step times it.
    static void Tick(int ms = 50) { sk_test::GameClockTick(ms); }
    // n frames of the play update's craft-and-ball steps.
    void Play(int n, int ms = 50) {
        for (int i = 0; i < n; ++i) {
            Tick(ms);
            craft_->Update(ball_.get());
            ball_->Update();
        }
    }
    // Flies the craft until it engages; false when it has not after `limit` frames.
    bool FlyUntilEngaged(int limit = 2000) {
        for (int i = 0; i < limit && !craft_->engaged; ++i) Play(1);
        return craft_->engaged != 0;
    }

    // Loads the test sound into a handle array of the game for this test (its old handles come
    // back afterwards).
    void UsePool(int* handles, int count) {
        Pool p{handles, count, {}};
        for (int i = 0; i < count; ++i) p.saved[i] = handles[i];
        pools_.push_back(p);
        LoadPool(handles, count);
    }

    std::unique_ptr<CueBall> ball_;
    std::unique_ptr<PlayerCraft> craft_;

private:
    static constexpr int kExtraSlots = 15;
    static MipTexture** const* ExtraSlots() {
        static MipTexture** const slots[kExtraSlots] = {
            &g_texBarrel,      &g_texCraftBase,    &g_texCraftArms,   &g_texCraftEngines, &g_texCraftNozzles,
            &g_texCraftJaw,    &g_texCraftCrane,   &g_texEnemySocket, &g_texEnemyBarrel,  &g_texEnemyBase,
            &g_texEnemyArms,   &g_texEnemyMount,   &g_texEnemyEngines, &g_texRetrieverTop, &g_texMagnet};
        return slots;
    }
    SettingsRecord settings_{0};
    struct {
        int complete, intro, fixedStep, balls, ballDetail;
    } saved_{};
    struct {
        PlayerCraft* craft;
        CueBall* ball;
    } savedObjects_{};
    struct Pool {
        int* handles;
        int count;
        int saved[8];
    };
    std::vector<Pool> pools_;
    MipTexture extra_[kExtraSlots];
    MipTexture* savedExtra_[kExtraSlots]{};
};

}  // namespace craft_test
