// The countdown clock: how fast it runs by skill and frame time, its pendulum, the expiry and its
// one-frame flag, the pause, the tick, tock and alarm sounds, and the six draws of its face.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "meshes/craft_meshes.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "world_fixture.h"
#include "worlds/countdown_clock.h"
#include "worlds/world_shared.h"

namespace {

class Clock : public sk_test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_screenState = SCREEN_CAMPAIGN_FLYIN;
        g_frameFactor = 1.0f;
        g_miscVolumeFactor = 0.4f;
        g_activeSettings->miscVolume = 1.0f;
        g_activeSettings->skillLevel = 0.5f;
        g_countdownClock = CountdownClock();
    }
    void TearDown() override {
        g_countdownClock = CountdownClock();
        g_frameFactor = 1.0f;
        WorldTest::TearDown();
    }
    // Updates until the clock is no longer active; the number of updates.
    static int RunOut(int limit = 100000) {
        int n = 0;
        while (g_countdownClock.active && n < limit) {
            g_countdownClock.Update();
            ++n;
        }
        return n;
    }
    static std::vector<GfxTraceEntry> Draws() {
        Gfx_TraceEnable(true);
        static const double pos[3] = {-11.5, 8.75, 20.0};
        g_countdownClock.Draw(g_framework->GetD3DDevice(), pos, 1.0);
        std::vector<GfxTraceEntry> out;
        for (const GfxTraceEntry& e : Gfx_Trace())
            if (e.kind == GfxTraceKind::Draw) out.push_back(e);
        Gfx_TraceEnable(false);
        return out;
    }
};

TEST_F(Clock, RunsOutBySkillAndFrameTime) {
    struct Case {
        float remaining, total, skill, frameFactor;
        int updates;  // 50 ms frames at frame factor 1
    };
    const Case cases[] = {
        {37.5f, 75.0f, 0.5f, 1.0f, 1250},  // 62.5 s of play at the default skill
        {10.0f, 10.0f, 0.0f, 1.0f, 1000},  // 0.2 clock seconds per second at skill 0
        {10.0f, 10.0f, 1.0f, 1.0f, 200},   // 1.0 at skill 1
        {10.0f, 10.0f, 1.0f, 0.4f, 500},   // 20 ms frames: as many seconds, more frames
    };
    for (const Case& c : cases) {
        g_countdownClock = CountdownClock();
        g_activeSettings->skillLevel = c.skill;
        g_frameFactor = c.frameFactor;
        g_countdownClock.Start(c.remaining, 0.0f, c.total);
        EXPECT_NEAR(RunOut(), c.updates, 1) << c.remaining << " " << c.skill << " " << c.frameFactor;
        EXPECT_EQ(g_countdownClock.active, 0);
        EXPECT_EQ(g_countdownClock.expired, 1);
        EXPECT_TRUE(Draws().empty());  // run out in this update: not drawn this frame
        g_countdownClock.Update();
        EXPECT_EQ(g_countdownClock.expired, 0);  // the flag lasts one frame
    }
}

TEST_F(Clock, ThePendulumSwingsFasterWhenLittleTimeIsLeft) {
    struct Case {
        float remaining, total;
        double ticksPerSwing;
    };
    const Case cases[] = {
        {37.5f, 75.0f, 40.0},  // 2 s
        {7.5f, 75.0f, 40.0},   // a tenth exactly still swings slowly
        {7.49f, 75.0f, 30.0},  // just below: 1.5 s
        {0.001f, 75.0f, 20.0}, // nearly nothing: 1 s
        {150.0f, 75.0f, 40.0}, // bonus time above the scale
    };
    for (const Case& c : cases) {
        g_countdownClock = CountdownClock();
        g_countdownClock.Start(c.remaining, 0.0f, c.total);
        g_activeSettings->skillLevel = 0.0f;
        g_countdownClock.Update();
        EXPECT_NEAR(1.0 / g_countdownClock.phase, c.ticksPerSwing, 0.05) << c.remaining;
        EXPECT_DOUBLE_EQ(g_countdownClock.pendulumAngle, std::sin(g_countdownClock.phase * 6.2831854) * 0.3926990875);
    }
    // The phase wraps after a full swing; the angle stays within 22.5 degrees either way.
    g_countdownClock = CountdownClock();
    g_countdownClock.Start(70.0f, 0.0f, 75.0f);
    double widest = 0.0;
    for (int i = 0; i < 100; ++i) {
        g_countdownClock.Update();
        EXPECT_LE(g_countdownClock.phase, 1.0);
        widest = std::fmax(widest, std::fabs(g_countdownClock.pendulumAngle));
    }
    EXPECT_NEAR(widest, 0.3926990875, 1e-3);
}

TEST_F(Clock, ThePausePageFreezesAndHidesItAndKeepsAnExpiryForTheObjectives) {
    g_countdownClock.Start(30.0f, 0.0f, 60.0f);
    for (int i = 0; i < 7; ++i) g_countdownClock.Update();
    const float remaining = g_countdownClock.remaining;
    const double angle = g_countdownClock.pendulumAngle;
    g_screenState = SCREEN_PAUSE;
    for (int i = 0; i < 10; ++i) g_countdownClock.Update();
    EXPECT_EQ(g_countdownClock.remaining, remaining);
    EXPECT_EQ(g_countdownClock.phase, 0.0);
    EXPECT_EQ(g_countdownClock.pendulumAngle, angle);
    EXPECT_TRUE(Draws().empty());
    g_screenState = SCREEN_CAMPAIGN_FLYIN;
    g_countdownClock.Update();
    EXPECT_LT(g_countdownClock.remaining, remaining);
    EXPECT_EQ(Draws().size(), 6u);

    // Run out, then the pause page opens before the objectives have seen it: the flag waits.
    g_countdownClock.Start(0.01f, 0.0f, 60.0f);
    g_countdownClock.Update();
    ASSERT_EQ(g_countdownClock.expired, 1);
    g_screenState = SCREEN_PAUSE;
    for (int i = 0; i < 5; ++i) g_countdownClock.Update();
    EXPECT_EQ(g_countdownClock.expired, 1);
    g_screenState = SCREEN_CAMPAIGN_FLYIN;
    g_countdownClock.Update();  // the first frame of play again: seen, then cleared
    EXPECT_EQ(g_countdownClock.expired, 0);
}

TEST_F(Clock, TicksTocksAndTheAlarm) {
    g_sndTocLow = LoadSound("newersounds/Toc Low.voc", 5000);  // long: still playing at the tock
    g_sndTimeExpired = LoadSound("newersounds/time expired.voc", 500);
    g_activeSettings->skillLevel = 0.0f;
    g_countdownClock.Start(10.0f, 0.0f, 10.0f);
    // 0.025 of a swing per frame: the tick as the phase passes 0.1, the tock as it passes 0.6.
    int updates = 0;
    while (g_countdownClock.phase <= 0.1) {
        EXPECT_FALSE(Playing(g_sndTocLow));
        g_countdownClock.Update();
        ++updates;
    }
    EXPECT_EQ(updates, 5);
    EXPECT_TRUE(Playing(g_sndTocLow));
    EXPECT_EQ(Frequency(g_sndTocLow), 11025u);
    EXPECT_EQ(Volume(g_sndTocLow), 80);  // misc factor 0.4 x 200
    Play(100);
    const size_t position = Audio_GetPosition(g_soundSlots[g_sndTocLow].buffer);
    ASSERT_GT(position, 0u);
    g_miscVolumeFactor = 0.3f;
    while (g_countdownClock.phase <= 0.6) g_countdownClock.Update();
    // Still playing: pitch and volume change, but it is not started again.
    EXPECT_EQ(Frequency(g_sndTocLow), 15050u);
    EXPECT_EQ(Volume(g_sndTocLow), 60);
    EXPECT_EQ(Audio_GetPosition(g_soundSlots[g_sndTocLow].buffer), position);

    g_miscVolumeFactor = 0.4f;
    g_countdownClock.remaining = 0.05f;
    RunOut();
    EXPECT_TRUE(Playing(g_sndTimeExpired));
    EXPECT_EQ(Volume(g_sndTimeExpired), 100);  // 0.4 x 300, at most 100
}

TEST_F(Clock, WithTheEffectsTurnedOffItRunsOutSilently) {
    g_sndTocLow = LoadSound("newersounds/Toc Low.voc");
    g_sndTimeExpired = LoadSound("newersounds/time expired.voc");
    g_activeSettings->miscVolume = 0.01f;
    g_countdownClock.Start(1.0f, 0.0f, 10.0f);
    RunOut();
    EXPECT_EQ(g_countdownClock.expired, 1);
    EXPECT_FALSE(Playing(g_sndTocLow));
    EXPECT_FALSE(Playing(g_sndTimeExpired));
}

TEST_F(Clock, DrawsFaceRingPendulumTrackAndABarColouredByTheTimeLeft) {
    g_countdownClock.Start(60.0f, 0.0f, 75.0f);
    g_countdownClock.pendulumAngle = 0.3;
    std::vector<GfxTraceEntry> d = Draws();
    ASSERT_EQ(d.size(), 6u);
    struct Part {
        const D3DVERTEX* vertices;
        uint32_t vertexCount, indexCount;
        float diffuse[3], emissive[3];
        bool swings;
    };
    const Part parts[5] = {
        {g_clockFaceVertices, 38, 102, {0.5f, 0, 1}, {0.125f, 0, 0.25f}, false},
        {g_clockRingVertices, 80, 120, {1, 0, 0}, {0.25f, 0, 0}, false},
        {g_clockPendulumRodVertices, 8, 12, {0.5f, 0.25f, 0}, {0.125f, 0.0625f, 0}, true},
        {g_clockPendulumBobVertices, 13, 12, {1, 0.5f, 0}, {0.25f, 0.125f, 0}, true},
        {g_clockBarTrackVertices, 85, 147, {0, 0, 1}, {0, 0, 0.25f}, false},
    };
    for (int i = 0; i < 5; ++i) {
        const Part& p = parts[i];
        const GfxTraceEntry& e = d[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.vertices, p.vertices);
        EXPECT_EQ(e.vertexCount, p.vertexCount);
        EXPECT_EQ(e.indexCount, p.indexCount);
        EXPECT_EQ(e.texture, nullptr);
        EXPECT_EQ(e.mipFilter, static_cast<uint32_t>(D3DTFP_LINEAR));
        EXPECT_EQ(e.material.diffuse.r, p.diffuse[0]);
        EXPECT_EQ(e.material.diffuse.g, p.diffuse[1]);
        EXPECT_EQ(e.material.diffuse.b, p.diffuse[2]);
        EXPECT_EQ(e.material.emissive.r, p.emissive[0]);
        EXPECT_EQ(e.material.emissive.g, p.emissive[1]);
        EXPECT_EQ(e.material.emissive.b, p.emissive[2]);
        EXPECT_EQ(e.material.ambient.r, 0.0f);
        EXPECT_EQ(e.material.specular.g, 0.0f);
        EXPECT_FLOAT_EQ(e.world._11, p.swings ? std::cos(0.3f) : 1.0f);
        EXPECT_FLOAT_EQ(e.world._41, -11.5f);
        EXPECT_FLOAT_EQ(e.world._42, 8.75f);
        EXPECT_FLOAT_EQ(e.world._43, 20.0f);
    }

    // The time bar: green above 0.3, yellow above 0.1, red at 0.1 and below (at double precision),
    // drawn from 0.875 left of the centre and as long as the share of time left.
    struct Bar {
        float remaining;
        float r, g;
        double f;
    };
    const Bar bars[] = {
        {60.0f, 0, 1, 0.8},  {22.6f, 0, 1, 22.6 / 75}, {22.5f, 1, 1, 0.3}, {7.6f, 1, 1, 7.6 / 75},
        {7.5f, 1, 0, 0.1},   {0.0f, 1, 0, 0.0},        {90.0f, 0, 1, 1.0},  // bonus time beyond the scale
    };
    for (const Bar& b : bars) {
        g_countdownClock.remaining = b.remaining;
        d = Draws();
        ASSERT_EQ(d.size(), 6u);
        const GfxTraceEntry& e = d[5];
        SCOPED_TRACE(b.remaining);
        EXPECT_EQ(e.vertices, g_clockTimeBarVertices);
        EXPECT_EQ(e.vertexCount, 41u);
        EXPECT_EQ(e.indexCount, 90u);
        EXPECT_EQ(e.material.diffuse.r, b.r);
        EXPECT_EQ(e.material.diffuse.g, b.g);
        EXPECT_EQ(e.material.diffuse.b, 0.0f);
        EXPECT_EQ(e.material.emissive.r, b.r * 0.25f);
        EXPECT_EQ(e.material.emissive.g, b.g * 0.25f);
        EXPECT_NEAR(e.world._11, 0.79085714 * b.f + 0.20914286, 1e-6);
        EXPECT_FLOAT_EQ(e.world._22, 1.0f);
        EXPECT_FLOAT_EQ(e.world._41, -12.375f);
    }
    g_countdownClock.active = 0;  // stopped: nothing drawn
    EXPECT_TRUE(Draws().empty());
}
}  // namespace
