// Scratch Pad started from the instant-action page: its ring and groups, a few frames of play
// without an end, and a clean-up that leaves nothing behind.
#include <gtest/gtest.h>

#include <cmath>

#include "instant_fixture.h"
#include "objects/ball_box.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"
#include "objects/spare_pickup.h"
#include "worlds/scratch_pad.h"
#include "worlds/world.h"
#include "worlds/world_frame.h"
#include "worlds/world_runner.h"

namespace {
using ScratchPad = sk_test::InstantWorldTest;
const double kStart[3] = {1000.0, 200.0, 12000.0};

TEST_F(ScratchPad, SetUpFillsTheRingAndItsGroups) {
    Start(WORLD_SCRATCH_PAD, kStart);
    ASSERT_EQ(g_worldLoaded, 1);
    const WorldObjectCounts& n = g_scratchPadCounts;
    EXPECT_EQ(n.ballBoxes, 145);
    EXPECT_EQ(n.lattices, 61);
    EXPECT_EQ(n.pyramids, 84);
    EXPECT_EQ(n.checkpoints, 5);
    EXPECT_EQ(n.interceptors, 20);
    EXPECT_EQ(g_retrieverCount, 15);
    EXPECT_EQ(n.dumpsters, 2);
    EXPECT_EQ(n.pickups, 8);
    EXPECT_EQ(g_playerCraft->approachRange, 28000.0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g_playerCraft->startPosition[i], kStart[i]);

    // The first box stands at 6 degrees on the tilted ring, turned about y by 1.2 degrees.
    const double a = 6.0 * M_PI / 180.0, b = 1.2 * M_PI / 180.0;
    const double p[3] = {8000 * std::cos(a), 4000 * std::sin(a), -6928.2032 * std::sin(a)};
    const double q[3] = {std::sin(b) * p[2] + std::cos(b) * p[0], p[1], std::cos(b) * p[2] - std::sin(b) * p[0]};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(g_ballBoxes[0]->startPosition[i], q[i], 0.01);
    EXPECT_EQ(g_scratchPadRingCounters[0], &g_ballBoxes[0]->convertedCount);
    for (int k : {59, 119, 179, 239, 299}) EXPECT_EQ(g_scratchPadRingCounters[k], nullptr) << k;

    // Trigger windows: the first retrievers over the 29 boxes of steps 0 .. 28, the first pickup over 13 .. 16.
    const RetrieverParams& r = g_retrievers[0]->savedParams;
    EXPECT_EQ(r.destroy.counters, &g_scratchPadRingCounters[0]);
    EXPECT_EQ(r.destroy.count, 29);
    EXPECT_EQ(r.destroy.threshold, 3712);
    EXPECT_EQ(g_interceptors[0]->savedParams.destroy.counters, &g_scratchPadRingCounters[44]);
    EXPECT_EQ(g_interceptors[0]->savedParams.destroy.threshold, 128);
    EXPECT_EQ(g_interceptors[5]->savedParams.destroy.threshold, 3480);
    EXPECT_EQ(g_sparePickups[0]->lock, PICKUP_LOCKED);
}

TEST_F(ScratchPad, RunsWithoutEndingAndTheCleanUpLeavesNothing) {
    Start(WORLD_SCRATCH_PAD, kStart);
    ASSERT_EQ(g_worldLoaded, 1);
    Frames(5);
    EXPECT_EQ(g_worldComplete, 0);
    World_Unload();
    ASSERT_NO_FATAL_FAILURE(ExpectObjectTablesEmpty());
    EXPECT_EQ(g_retrieverCount, 0);
    EXPECT_EQ(g_cueBall, nullptr);
    EXPECT_EQ(g_playerCraft, nullptr);
    EXPECT_EQ(g_spaceDust, nullptr);
}

}  // namespace
