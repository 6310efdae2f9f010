/*
 * Tests a single bumper element. It checks how the constructor clamps the fragment count and draws
 * start offsets from the shared generator, and how Update advances the contact flash, spin, fuse,
 * explosion and debris. It also checks how the explosion sound picks a copy from its pool, and
 * what Render draws for intact and exploded elements. Each test makes an element at (100, 200,
 * 300) with Make and sets fields such as flash, hits, fuseLit or exploded directly. It then drives
 * Update with the two counters the element increments, or Render with an eye and detail level.
 * SetUp loads eight explosion sound copies; TearDown restores the previous handles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "object_fixture.h"
#include "objects/bumper_element.h"
#include "shell/game.h"
#include "shell/sound_handles.h"

namespace {

class BumperElementTest : public obj_test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The eight global handles and the last index are saved so TearDown can put them back
        // after LoadPool replaces them.
        for (int i = 0; i < 8; ++i) savedHandles_[i] = g_sndBumperExplode[i];
        savedLast_ = g_sndBumperExplodeLast;
        LoadPool(g_sndBumperExplode, 8);
        // Setting 7 makes all eight copies available to the sound picker.
        g_sndBumperExplodeLast = 7;
        Game_FillRandomTables();
    }
    void TearDown() override {
        for (int i = 0; i < 8; ++i) g_sndBumperExplode[i] = savedHandles_[i];
        g_sndBumperExplodeLast = savedLast_;
        WorldFixture::TearDown();
    }
    // Defaults: 12 fragments and a limited burst lasting 40.
    static std::unique_ptr<BumperElement> Make(int fragments = 12, int limited = 1, float duration = 40.0f) {
        const double at[3] = {100, 200, 300};
        return std::make_unique<BumperElement>(at, fragments, limited, duration);
    }
    // What the cue ball's collision step does on a new contact.
    static void Touch(BumperElement& e) {
        e.flash = 4.0;
        ++e.hits;
    }
    // Length of the matrix's first row. For a rotation times a uniform scale this is the scale,
    // and the test uses it to read the burst's size.
    static double RowLength(const D3DMATRIX& m) { return std::sqrt(m._11 * m._11 + m._12 * m._12 + m._13 * m._13); }

    // Counters the element increments when it explodes and when its debris finishes.
    int explosions_ = 0, finished_ = 0;

private:
    int savedHandles_[8]{};
    int savedLast_ = 0;
};

TEST_F(BumperElementTest, FragmentCountIsAWholeNumberOfSixesFromOneTo300) {
    struct Case {
        int argument, count;
    } cases[] = {{0, 1}, {5, 1}, {6, 6}, {7, 6}, {24, 24}, {300, 300}, {305, 300}, {-12, 1}};
    for (const Case& c : cases) {
        auto e = Make(c.argument);
        EXPECT_EQ(e->fragmentCount, c.count) << c.argument;
        // debrisStart is a multiple of the count, and its run of count entries ends at or before
        // index 2998. burstStart is a multiple of 6 unless it was clamped to 2993.
        EXPECT_EQ(e->debrisStart % c.count, 0);
        EXPECT_LE(e->debrisStart + c.count - 1, 2998);
        EXPECT_EQ(e->burstStart % 6 == 0 || e->burstStart == 2993, true);
        EXPECT_LE(e->burstStart, 2993);
    }
}

// Two draws of the shared generator per element: the debris start, then the burst start.
TEST_F(BumperElementTest, ConstructionDrawsTwiceFromTheSharedGenerator) {
    // Reseeding to 77 twice lets the test replay exactly the draws the constructor will make.
    Random_SetState(77);
    const int r1 = Random_Next(), r2 = Random_Next(), r3 = Random_Next();
    Random_SetState(77);
    auto e = Make(24);
    EXPECT_EQ(e->debrisStart, 24 * ((r1 % 3000) / 24) > 2999 - 24 ? 2999 - 24 : 24 * ((r1 % 3000) / 24));
    // Worked example: if r2 % 3000 were 2998, then 499 x 6 = 2994 exceeds 2993, so the start is
    // clamped to 2993.
    EXPECT_EQ(e->burstStart, ((r2 % 3000) / 6) * 6 > 2993 ? 2993 : ((r2 % 3000) / 6) * 6);
    // The third draw matching r3 shows the constructor took exactly two.
    EXPECT_EQ(Random_Next(), r3);
    EXPECT_EQ(e->scale, 1.0);
    EXPECT_EQ(e->baseOrientationB[2], (double)1.5707963705062866f);
    EXPECT_EQ(e->baseOrientationC[1], (double)1.5707963705062866f);
    EXPECT_EQ(e->burstDuration, 40.0f);
    // A duration of 0.25 is raised to 1.
    EXPECT_EQ(Make(6, 1, 0.25f)->burstDuration, 1.0f);
}

// The flash counts down once per update whatever the frame time: 2, 3, 2, 1.
TEST_F(BumperElementTest, ContactPulsesThroughFourScalesAtAnyFrameRate) {
    // The frame factor varies to show the pulse is counted in updates, not in time.
    for (float f : {1.0f, 0.3f, 0.02f}) {
        SCOPED_TRACE(f);
        g_frameFactor = f;
        auto e = Make();
        Touch(*e);
        // The fifth update, with flash already at 0, leaves the scale at 1.
        const double expected[5] = {2, 3, 2, 1, 1};
        for (double s : expected) {
            e->Update(&explosions_, &finished_);
            EXPECT_EQ(e->scale, s);
        }
        EXPECT_EQ(e->flash, 0.0);
    }
}

TEST_F(BumperElementTest, SpinGrowsWithTheHits) {
    auto e = Make();
    e->hits = 2;
    g_frameFactor = 0.5f;
    e->Update(&explosions_, &finished_);
    // The step grows with hits + 1: two hits at frame factor 0.5 give 3 x 0.5 times the base step.
    const double turn = 0.06981317 * 3 * 0.5;
    EXPECT_DOUBLE_EQ(e->spinA[2], turn);
    EXPECT_DOUBLE_EQ(e->spinB[1], -turn);
    EXPECT_DOUBLE_EQ(e->spinC[1], turn);
}

TEST_F(BumperElementTest, LitFuseBurnsThreePerTickThenTheElementExplodesWithItsSound) {
    auto e = Make();
    e->fuseLit = 1;
    e->fuse = 40.0f;  // a neighbour 50 away
    int updates = 0;
    while (!e->exploded && updates < 100) {
        e->Update(&explosions_, &finished_);
        ++updates;
    }
    // Burning 3 per tick from 40 leaves 1 after 13 updates, so the 14th update explodes the
    // element.
    EXPECT_EQ(updates, 14);
    EXPECT_EQ(explosions_, 1);
    // With all copies idle, copy 0 plays.
    EXPECT_TRUE(Playing(g_sndBumperExplode[0]));
}

TEST_F(BumperElementTest, DebrisShrinksFromTheScaleAtTheExplosionAndFinishesOnce) {
    struct Case {
        double scale;
        int updates;
    } cases[] = {{1.0, 100}, {3.0, 300}, {2.0, 200}};
    for (const Case& c : cases) {
        auto e = Make();
        e->exploded = 1;
        e->scale = c.scale;
        finished_ = 0;
        int n = 0;
        while (!e->finished && n < 1000) {
            e->Update(&explosions_, &finished_);
            ++n;
        }
        EXPECT_NEAR(n, c.updates, 1) << c.scale;
        // finished_ counts once even though Update keeps being called after the debris is done.
        EXPECT_EQ(finished_, 1);
        const float burst = e->burstDistance;
        e->Update(&explosions_, &finished_);
        EXPECT_EQ(finished_, 1);
        EXPECT_GT(e->burstDistance, burst) << "the burst goes on drifting";
    }
    // The burst drifts by its speed once per update, not scaled by the frame time.
    g_frameFactor = 0.5f;
    auto e = Make();
    e->exploded = 1;
    e->Update(&explosions_, &finished_);
    // At frame factor 0.5 the burst still moves a full 1 per update, while its speed decays by
    // 0.99 raised to the frame factor.
    EXPECT_EQ(e->burstDistance, 1.0f);
    EXPECT_FLOAT_EQ(e->burstSpeed, (float)std::pow(0.99, 0.5));
    EXPECT_EQ(e->debrisDistance, 2.0f);
}

TEST_F(BumperElementTest, ExplosionSoundTakesTheFirstIdleCopyEachHigher) {
    struct Case {
        const char* what;
        int playingBefore;  // copies 0 .. playingBefore - 1 already playing
        float misc;
        int last;
        int expected;  // the copy that starts, -1 none
    } cases[] = {{"all idle", 0, 1, 7, 0},
                 {"two playing", 2, 1, 7, 2},
                 {"all playing", 8, 1, 7, -1},
                 {"only up to the last loaded copy", 4, 1, 3, -1},
                 {"misc volume off", 0, 0.01f, 7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 8; ++i) Sound_Stop(g_sndBumperExplode[i]);
        for (int i = 0; i < c.playingBefore; ++i) Sound_Play(g_sndBumperExplode[i], 0);
        g_activeSettings->miscVolume = c.misc;
        g_sndBumperExplodeLast = c.last;
        g_miscVolumeFactor = 0.5f;
        Bumper_PlayExplosionSound();
        // Only copies from playingBefore upward are checked; the ones already playing are left
        // alone.
        for (int i = c.playingBefore; i < 8; ++i) EXPECT_EQ(Playing(g_sndBumperExplode[i]), i == c.expected) << i;
        if (c.expected >= 0) {
            // Volume 34 at these settings; the pitch is 11025 + 500 per copy index, so copy 2
            // plays at 12025.
            EXPECT_EQ(Volume(g_sndBumperExplode[c.expected]), 34);
            EXPECT_EQ(Audio_GetFrequency(g_soundSlots[g_sndBumperExplode[c.expected]].buffer),
                      11025u + 500u * c.expected);
        }
    }
    g_miscVolumeFactor = 0.4f;
}

TEST_F(BumperElementTest, IntactElementDrawsATetrahedronFarAndThreeBodiesNear) {
    struct Case {
        const char* what;
        int chain, detail;
        double distance;
        bool flash;
        int bodies, tetrahedra;
        float emissiveA[3];
    } cases[] = {
        {"far, chain", 1, 1, 601, false, 0, 1, {1, 1, 1}},
        {"601 is near at radius 2", 1, 2, 601, false, 3, 0, {0.2f, 0, 0}},
        {"near, chain, flashing", 1, 1, 100, true, 3, 0, {1, 0, 0}},
        {"near, no chain", 0, 1, 100, false, 3, 0, {0, 0.2f, 0.2f}},
        {"near, no chain, flashing", 0, 1, 100, true, 3, 0, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto e = Make();
        if (c.flash) e->flash = 3.0;
        // 601 is just past the 600 near distance at detail 1; detail 2 doubles that distance.
        const double eye[3] = {e->position[0] + c.distance, e->position[1], e->position[2]};
        const double angles[3] = {0, 0, 0};
        ClearTrace();
        // The chain argument selects the colour set: with a chain the first draw glows red, and
        // without one it glows cyan. The glow is full while flashing and 0.2 otherwise.
        e->Render(device(), eye, angles, c.chain, c.detail);
        const auto draws = Draws();
        EXPECT_EQ(obj_test::CountDraws(draws, g_bumperBodyVertices), c.bodies);
        EXPECT_EQ(obj_test::CountDraws(draws, g_tetrahedronVertices), c.tetrahedra);
        ASSERT_FALSE(draws.empty());
        EXPECT_FLOAT_EQ(draws[0].material.emissive.r, c.emissiveA[0]);
        EXPECT_FLOAT_EQ(draws[0].material.emissive.g, c.emissiveA[1]);
        EXPECT_FLOAT_EQ(draws[0].material.emissive.b, c.emissiveA[2]);
        if (c.tetrahedra) {
            EXPECT_EQ(draws[0].texture, Tex(c.chain > 0 ? g_texBumper : g_texBumperB));
        }
        if (c.bodies) {
            EXPECT_EQ(draws[0].texture, Tex(g_texBrick));
            EXPECT_EQ(draws[1].material.emissive.g, c.chain ? (c.flash ? 2.0f : 0.2f) : 0.0f);
            EXPECT_EQ(draws[0].material.specular.r, c.chain && c.flash ? 1.0f : 0.0f);
            EXPECT_FLOAT_EQ(draws[0].world._41, (float)e->position[0]);
        }
    }
}

TEST_F(BumperElementTest, ExplodedElementDrawsBurstAndDebrisOnlyWithin2500TimesTheDetailFactor) {
    struct Case {
        int fragments;
        double distance;
        int detail;
        int fragmentsDrawn, spindles;
    } cases[] = {{12, 100, 1, 12, 12}, {1, 100, 1, 12, 1}, {12, 2500, 1, 0, 0}, {12, 2500, 2, 12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fragments << " at " << c.distance);
        auto e = Make(c.fragments);
        e->exploded = 1;
        const double eye[3] = {e->position[0], e->position[1] + c.distance, e->position[2]};
        const double angles[3] = {0, 0, 0};
        ClearTrace();
        e->Render(device(), eye, angles, 1, c.detail);
        const auto draws = Draws();
        EXPECT_EQ(obj_test::CountDraws(draws, g_bumperFragmentAVertices) +
                      obj_test::CountDraws(draws, g_bumperFragmentBVertices),
                  c.fragmentsDrawn);
        EXPECT_EQ(obj_test::CountDraws(draws, g_bumperSpindleVertices), c.spindles);
        if (c.fragments == 1) {  // a single spindle falls in the last, yellow group
            const GfxTraceEntry& s = draws.back();
            EXPECT_EQ(s.material.emissive.r, 1.0f);
            EXPECT_EQ(s.material.emissive.g, 1.0f);
            EXPECT_EQ(s.material.emissive.b, 0.0f);
        }
    }
}

// A limited burst keeps its size for three quarters of its duration of rendered time, then
// shrinks to nothing; an unlimited one never ends.
TEST_F(BumperElementTest, LimitedBurstShrinksOverTheLastQuarterOfItsDuration) {
    auto limited = Make(6, 1, 40.0f);
    auto endless = Make(6, 0, 0.0f);
    limited->exploded = endless->exploded = 1;
    limited->burstDistance = endless->burstDistance = 10.0f;
    // The eye is 100 away along z, well within drawing range.
    const double eye[3] = {100, 200, 400};
    const double angles[3] = {0, 0, 0};
    auto burstScale = [&](BumperElement& e) {
        ClearTrace();
        e.Render(device(), eye, angles, 1, 1);
        for (const GfxTraceEntry& d : Draws())
            if (d.vertices == g_bumperFragmentBVertices) return RowLength(d.world);
        return -1.0;
    };
    // Each Render advances the burst's clock. 600 renders reach 30 s, three quarters of the 40 s
    // duration, where the scale is still 1.
    for (int i = 0; i < 599; ++i) burstScale(*limited);
    EXPECT_NEAR(burstScale(*limited), 1.0, 1e-4);  // 30 s
    for (int i = 0; i < 99; ++i) burstScale(*limited);
    // At 35 s, halfway through the last quarter, the scale is (40 - 35) / (40 - 30) = 0.5.
    EXPECT_NEAR(burstScale(*limited), 0.5, 1e-3);  // 35 s
    for (int i = 0; i < 105; ++i) burstScale(*limited);
    // After 805 renders, past 40 s, no burst draw is found and the lambda returns -1.
    EXPECT_EQ(burstScale(*limited), -1.0);  // past 40 s: gone
    for (int i = 0; i < 1000; ++i) burstScale(*endless);
    // The endless burst still has scale 1 after 1001 renders.
    EXPECT_NEAR(burstScale(*endless), 1.0, 1e-4);
}

}  // namespace
