// The retriever arena run by its id: its layout and its sky, the retriever's destruction rule, the
// locked pickup, a ball stolen and dumped, and a set-up stopped by a missing texture.
#include <gtest/gtest.h>

#include <filesystem>

#include "instant_fixture.h"
#include "objects/ball_box.h"
#include "objects/bumper_element.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/dumpster.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"
#include "objects/spare_pickup.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/miptexture.h"
#include "worlds/arena.h"
#include "worlds/world.h"
#include "worlds/world_runner.h"
#include "worlds/world_shared.h"

namespace {
using Arena = sk_test::InstantWorldTest;
// Wherever the last world left the craft's start; far enough that the craft leaves the ball alone.
const double kStart[3] = {0.0, 3000.0, -9000.0};

// Each coordinate is compared separately within 1e-9, so an exact set-up position passes even if
// it was stored after arithmetic.
void ExpectAt(const double* p, double x, double y, double z) {
    EXPECT_NEAR(p[0], x, 1e-9);
    EXPECT_NEAR(p[1], y, 1e-9);
    EXPECT_NEAR(p[2], z, 1e-9);
}

// The first `count` elements of a cluster exploded, as its next recount will find them.
template <typename Cluster>
void Explode(Cluster* c, int count) {
    // `count` must not exceed the cluster's element count. The counter is set too, so a check made
    // before any recount already sees the total.
    for (int e = 0; e < count; ++e) c->elements[e]->exploded = 1;
    c->explodedCount = count;
}

// The velocity is zeroed as well, so the ball stays where it was put over the next frame instead
// of drifting off the line the case depends on.
void PutBall(double x, double y, double z) {
    const double at[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        g_cueBall->position[i] = at[i];
        g_cueBall->velocity[i] = 0.0f;
    }
}

TEST_F(Arena, SetUpPlacesTheProvingGround) {
    Start(WORLD_ARENA, kStart);
    ASSERT_EQ(g_worldLoaded, 1);
    const WorldObjectCounts& n = g_arenaCounts;
    EXPECT_EQ(n.ballBoxes, 1);
    EXPECT_EQ(n.pyramids, 1);
    EXPECT_EQ(n.lattices, 2);
    EXPECT_EQ(n.interceptors, 0);
    EXPECT_EQ(n.dumpsters, 1);
    EXPECT_EQ(n.pickups, 2);
    EXPECT_EQ(n.checkpoints, 0);
    EXPECT_EQ(g_retrieverCount, 1);
    ExpectAt(g_playerCraft->startPosition, kStart[0], kStart[1], kStart[2]);
    EXPECT_EQ(g_playerCraft->approachRange, 24000.0);
    ExpectAt(g_cueBall->startPosition, 0, 0, 0);

    const BallBox* box = g_ballBoxes[0];
    ExpectAt(box->startPosition, 800, 0, 800);
    EXPECT_EQ(box->savedHue, 0.0f);
    EXPECT_EQ(box->savedConversionLimit, 0);
    EXPECT_EQ(box->savedAutoCompleteThreshold, 96);
    const BumperPyramid* pyramid = g_bumperPyramids[0];
    ExpectAt(pyramid->startPosition, -800, 0, 800);
    EXPECT_EQ(pyramid->savedChainArgument, 0);
    for (int i = 0; i < 2; ++i) {
        const BumperLattice* l = g_bumperLattices[i];
        ExpectAt(l->startPosition, i == 0 ? 800 : -800, 0, -1200);
        EXPECT_EQ(l->savedFragmentCount, 12);
        EXPECT_EQ(l->savedHitsToDestroy, 10);
        EXPECT_EQ(l->savedChainArgument, 15);
    }
    ExpectAt(g_dumpsters[0]->startPosition, 0, -2000, 1000);
    ExpectAt(g_sparePickups[0]->startPosition, 0, 0, 4000);
    EXPECT_EQ(g_sparePickups[0]->lock, PICKUP_OPEN);
    ExpectAt(g_sparePickups[1]->startPosition, 0, 0, -1200);
    EXPECT_EQ(g_sparePickups[1]->lock, PICKUP_LOCKED);
    // The locked pickup watches both lattices' exploded counts together against 125. The
    // locked-pickup test shows their sum decides: 60 + 65 opens it just as 125 + 0 does.
    const TriggerList& unlock = g_sparePickups[1]->unlock;
    EXPECT_EQ(unlock.count, 2);
    EXPECT_EQ(unlock.threshold, 125);
    EXPECT_EQ(unlock.counters[0], &g_bumperLattices[0]->explodedCount);
    EXPECT_EQ(unlock.counters[1], &g_bumperLattices[1]->explodedCount);

    const Retriever* r = g_retrievers[0];
    const RetrieverParams& p = r->savedParams;
    ExpectAt(r->startPosition, 0, -1000, 1000);
    EXPECT_EQ(p.dropTarget, g_dumpsters[0]);
    EXPECT_EQ(p.restCount, 2);
    ExpectAt(p.restPoints[0], 800, 0, -1200);
    ExpectAt(p.restPoints[1], -800, 0, -1200);
    EXPECT_EQ(p.huntCount, 2);
    ExpectAt(p.huntPoints[0], 800, 0, 800);
    ExpectAt(p.huntPoints[1], -800, 0, 800);
    EXPECT_EQ(p.hue, 4.0f);
    EXPECT_EQ(p.speedFactor, 0.0f);
    EXPECT_EQ(p.rampMinimum, 0.0f);
    EXPECT_EQ(p.rampMaximum, 1.0f);
    EXPECT_EQ(p.intensity, 1.0f);
    // Both lists watch the same two counters against 248, which is the box's 128 balls plus 120
    // pyramid elements. In the retriever test, 128 + 119 = 247 stays alive and 128 + 120 = 248
    // falls.
    for (const TriggerList* list : {&p.speedRamp, &p.destroy}) {
        EXPECT_EQ(list->enabled, 1);
        EXPECT_EQ(list->count, 2);
        EXPECT_EQ(list->threshold, 248);
        EXPECT_EQ(list->counters[0], &box->convertedCount);
        EXPECT_EQ(list->counters[1], &pyramid->explodedCount);
    }
}

TEST_F(Arena, TheSkyFollowsTheBackgroundResolutionWithHighForTheHighest) {
    ASSERT_TRUE(sk_test::WriteBmp24("BackGrounds/Medium/ROSETTE0.bmp", 16, 16, sk_test::Rgb{0, 0, 90}));
    ASSERT_TRUE(sk_test::WriteBmp24("BackGrounds/High/ROSETTE0.bmp", 32, 32, sk_test::Rgb{0, 0, 90}));
    // The index is the background resolution: 0 loads Low at 8 px, 1 loads Medium at 16, and both
    // 2 and 3 load High at 32.
    const unsigned widths[4] = {8, 16, 32, 32};
    for (int resolution = 0; resolution < 4; ++resolution) {
        SCOPED_TRACE(resolution);
        g_displaySettings.backgroundResolution = resolution;
        Start(WORLD_ARENA, kStart);
        ASSERT_EQ(g_worldLoaded, 1);
        ASSERT_NE(g_texSky, nullptr);
        EXPECT_EQ(g_texSky->levels[0].width, widths[resolution]);
        EXPECT_EQ(g_worldTextureList[0], g_texSky);  // the sky first, then the common list
        EXPECT_EQ(g_worldTextureList[1], g_texBrick);
        EXPECT_EQ(g_worldTextureList[g_worldTextureCount - 1], g_texDumpster);
        World_Unload();
    }
}

TEST_F(Arena, TheRetrieverSpeedsUpAsOneTargetIsClearedAndFallsWhenBothAre) {
    struct Case {
        int converted, exploded;
        bool destroyed;
    };
    const Case cases[] = {{0, 0, false}, {128, 0, false}, {0, 120, false}, {128, 119, false}, {128, 120, true}};
    // This is the speed factor of the first case, with nothing cleared. The cases after it are
    // measured against it, so that case must stay first.
    float still = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.converted << " + " << c.exploded);
        Start(WORLD_ARENA, kStart);
        ASSERT_EQ(g_worldLoaded, 1);
        PutBall(800, 0, 200);  // near the box: the retriever is awake
        g_ballBoxes[0]->convertedCount = c.converted;
        Explode(g_bumperPyramids[0], c.exploded);
        Frames(1);
        const Retriever* r = g_retrievers[0];
        EXPECT_EQ(r->lifeState, c.destroyed ? OBJECT_DYING : OBJECT_ACTIVE);
        if (c.converted + c.exploded == 0) {
            still = r->speedFactor;
        } else if (!c.destroyed) {
            // A retriever that is dying has no speed to compare, so only the cases that stay alive
            // check that clearing one target sped it up by more than 0.1.
            EXPECT_GT(r->speedFactor, still + 0.1f);
        }
        World_Unload();
    }
}

TEST_F(Arena, TheLockedPickupAppearsOnceTheLatticesHaveOneLatticesWorth) {
    struct Case {
        int first, second;
        double ballZ;  // the pickup stands at z = -1200 on the ball's line
        int lock;
    };
    const Case cases[] = {
        {124, 0, 0.0, PICKUP_LOCKED},      // one element short
        {125, 0, 0.0, PICKUP_APPEARING},   // one whole lattice
        {60, 65, 0.0, PICKUP_APPEARING},   // or the two together
        {125, 125, 4500.0, PICKUP_LOCKED},  // but only with the ball within 5400
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " + " << c.second << " at " << c.ballZ);
        Start(WORLD_ARENA, kStart);
        ASSERT_EQ(g_worldLoaded, 1);
        PutBall(0, 0, c.ballZ);
        Explode(g_bumperLattices[0], c.first);
        Explode(g_bumperLattices[1], c.second);
        Frames(1);
        const SparePickup* pickup = g_sparePickups[1];
        EXPECT_EQ(pickup->lock, c.lock);
        if (c.lock == PICKUP_APPEARING) {
            // An appearing pickup is expected to turn open within the next 21 frames.
            Frames(21);
            EXPECT_EQ(pickup->lock, PICKUP_OPEN);
        }
        World_Unload();
    }
}

TEST_F(Arena, ABallStolenNearThePyramidIsDumpedAndComesBackAtTheOrigin) {
    // With three balls, the one lost to the dumpster leaves two, which the end checks.
    g_playerRoster.activeBalls = 3;
    Start(WORLD_ARENA, kStart);
    ASSERT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(g_screenState, Frame_ModeMarker(WORLD_ARENA));
    PutBall(-800, 0, 200);
    // The helper steps one frame at a time until the condition holds or `limit` frames have run.
    // It reports the condition itself, so the condition holding on the last frame still counts.
    auto until = [&](auto done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    };
    ASSERT_TRUE(until([] { return g_cueBall->towState == CUEBALL_TOWED; }, 1200)) << "never stolen";
    EXPECT_EQ(g_cueBall->holder, g_retrievers[0]);
    ASSERT_TRUE(until([] { return g_cueBall->towState == CUEBALL_DUMPED; }, 2400)) << "never dumped";
    const double* d = g_dumpsters[0]->position;
    // The ball's anchor must lie within 100 units of the dumpster; squared distances avoid a
    // square root.
    EXPECT_LT(Geometry_Distance2(g_cueBall->anchor, d), 100.0 * 100.0);
    // The retriever goes back to hunting once the dumpster has swallowed the ball.
    EXPECT_EQ(g_retrievers[0]->hunting, 1);  // freed by the swallow
    ASSERT_TRUE(until([] { return g_cueBall->towState == CUEBALL_FREE; }, 40)) << "never came back";
    ExpectAt(g_cueBall->position, 0, 0, 0);
    EXPECT_EQ(g_playerRoster.activeBalls, 2);
    EXPECT_EQ(g_worldLoaded, 1);
}

// Objects and counts of 1 are planted in the arena tables. A set-up that fails on a missing
// texture must zero the counts without deleting or replacing these objects.
TEST_F(Arena, ASetUpStoppedByAMissingTextureLeavesAnEarlierWorldsObjectsAlone) {
    // Left in the tables by something earlier, with counts that would reach them.
    const double at[3] = {0.0, 0.0, 0.0};
    // A single point serves as both the rest route and the hunt route, so the retriever can be
    // built without a world.
    double rest[1][3] = {{0.0, 0.0, 0.0}};
    Dumpster* dumpster = new Dumpster(at);
    SparePickupParams sp{};
    SparePickup* pickup = new SparePickup(&sp);
    RetrieverParams r{};
    r.restPoints = rest;
    r.restCount = 1;
    r.huntPoints = rest;
    r.huntCount = 1;
    r.dropTarget = dumpster;
    Retriever* retriever = new Retriever(&r);
    auto leave = [&] {
        g_dumpsters[0] = dumpster;
        g_sparePickups[0] = pickup;
        g_retrievers[0] = retriever;
        g_arenaCounts.dumpsters = g_arenaCounts.pickups = g_retrieverCount = 1;
    };

    // The sky is removed first, then the dumpster texture. The removed file is written back at the
    // end of each pass, so the next pass and the full run afterwards find it.
    for (const char* missing : {"BackGrounds/Low/ROSETTE0.bmp", "DUMPSTER0.bmp"}) {
        SCOPED_TRACE(missing);
        leave();
        // The remove must succeed, which means the fixture wrote the file beforehand.
        ASSERT_TRUE(std::filesystem::remove(missing));
        Start(WORLD_ARENA, kStart);
        EXPECT_EQ(g_worldLoaded, 0);
        // A failed set-up leaves the player on the instant-world selection page.
        EXPECT_EQ(g_screenState, SCREEN_INSTANT_SELECT);
        EXPECT_EQ(g_dumpsters[0], dumpster);
        EXPECT_EQ(g_sparePickups[0], pickup);
        EXPECT_EQ(g_retrievers[0], retriever);
        EXPECT_EQ(g_arenaCounts.dumpsters, 0);
        EXPECT_EQ(g_arenaCounts.pickups, 0);
        EXPECT_EQ(g_retrieverCount, 0);
        EXPECT_EQ(g_cueBall, nullptr);
        EXPECT_EQ(g_worldTextureCount, 0);
        ASSERT_TRUE(sk_test::WriteBmp24(missing, 8, 8, sk_test::Rgb{90, 90, 160}));
    }
    // A whole run afterwards deletes only its own objects and nulls their entries.
    leave();
    // The counts are zeroed, so the run records only the objects it creates itself. Its own
    // objects replace the planted pointers in the tables.
    g_arenaCounts = WorldObjectCounts{};
    g_retrieverCount = 0;
    Start(WORLD_ARENA, kStart);
    ASSERT_EQ(g_worldLoaded, 1);
    EXPECT_NE(g_dumpsters[0], dumpster);
    World_Unload();
    // After unload, the entries for the two pickups and the first two dumpster and retriever slots
    // are null.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(g_dumpsters[i], nullptr);
        EXPECT_EQ(g_sparePickups[i], nullptr);
        EXPECT_EQ(g_retrievers[i], nullptr);
    }
    // The world never took ownership of the planted objects, so the test deletes them itself.
    delete retriever;
    delete pickup;
    delete dumpster;
}

}  // namespace
