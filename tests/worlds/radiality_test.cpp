// Radiality started from the instant-action page: its layout, its walks, its repeatable fire
// cycles, and a clean-up that leaves nothing behind.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "instant_fixture.h"
#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "worlds/radiality.h"
#include "worlds/world.h"
#include "worlds/world_frame.h"
#include "worlds/world_runner.h"

namespace {
using Radiality = sk_test::InstantWorldTest;
// Turns degrees into radians for the expected ring positions, for example 22.5 * kPi / 180 for
// lattice 15 and 358 * kPi / 180 for the last outer-ring box.
constexpr double kPi = 3.14159265358979323846;
// The craft's start position handed to Start; the first test reads it back from the craft, so
// changing it only moves that one check.
const double kStart[3] = {-2500.0, 300.0, 9000.0};

// Compares the three values at p[0], p[1] and p[2] with a tolerance of 0.01, so positions built
// from sin and cos need not match to the last bit; p must point at three or more doubles.
void ExpectAt(const double* p, double x, double y, double z) {
    EXPECT_NEAR(p[0], x, 0.01);
    EXPECT_NEAR(p[1], y, 0.01);
    EXPECT_NEAR(p[2], z, 0.01);
}

TEST_F(Radiality, SetUpBuildsTheWholeLayoutAndTheCraftAtThePagesStart) {
    Start(WORLD_RADIALITY, kStart);
    ASSERT_EQ(g_worldLoaded, 1);
    // ASSERT stops the test at the first empty slot, so the startPosition reads further down never
    // go through a null pointer; the streamed index names the slot that failed.
    for (int i = 0; i < RADIALITY_BOX_SLOTS; ++i) ASSERT_NE(g_ballBoxes[i], nullptr) << i;
    for (int i = 0; i < RADIALITY_LATTICE_SLOTS; ++i) ASSERT_NE(g_bumperLattices[i], nullptr) << i;
    for (int i = 0; i < RADIALITY_PYRAMID_SLOTS; ++i) ASSERT_NE(g_bumperPyramids[i], nullptr) << i;
    // The slot at exactly the count must be empty, so the layout can have no more objects than the
    // stated slot count.
    EXPECT_EQ(g_ballBoxes[RADIALITY_BOX_SLOTS], nullptr);
    EXPECT_EQ(g_bumperLattices[RADIALITY_LATTICE_SLOTS], nullptr);
    EXPECT_EQ(g_bumperPyramids[RADIALITY_PYRAMID_SLOTS], nullptr);
    // These counts are fixed by the set-up; the 290 interceptors are the indices 0 to 289 that
    // InterceptorGroupsByTheirParts checks group by group.
    EXPECT_EQ(g_radialityInterceptorCount, 290);
    EXPECT_EQ(g_radialityGuardPointIndex, 217);
    EXPECT_EQ(g_radialityCounterCount, 104);
    EXPECT_EQ(g_retrieverCount, 0);
    ExpectAt(g_playerCraft->startPosition, kStart[0], kStart[1], kStart[2]);
    // An exact comparison, so the range must be stored as exactly 32000.0.
    EXPECT_EQ(g_playerCraft->approachRange, 32000.0);
    ExpectAt(g_cueBall->startPosition, 0, 0, 0);
    EXPECT_NE(g_spaceDust, nullptr);

    // The sine and cosine of 30 degrees (0.5 and about 0.866); lattice 0, for example, expects y =
    // -1000 * 0.5 = -500 and z of about 866.03.
    const double s30 = std::sin(kPi / 6), c30 = std::cos(kPi / 6);
    // Places by rule: the first inner ring, the guarded ring, the cube corners, the axis row, the
    // box cube, a hexagon triple, the arcs and the outer ring.
    ExpectAt(g_bumperLattices[0]->startPosition, -5000, -1000 * s30, 1000 * c30);
    // The inner rings put y at minus the radius times the sine and z at the radius times the
    // cosine: pyramid 0 at radius 1000 gives y = -1000 and z = 0, and 270 degrees at radius 5000
    // gives y = +5000.
    ExpectAt(g_bumperPyramids[0]->startPosition, -5000, -1000, 0);
    ExpectAt(g_bumperLattices[14]->startPosition, -5000, 5000, 0);  // 270 degrees
    ExpectAt(g_bumperLattices[15]->startPosition, -5000, -6500 * std::sin(22.5 * kPi / 180),
             6500 * std::cos(22.5 * kPi / 180));
    // Corners of an 800-wide cube centred on x = -10000, split between the lattice and pyramid
    // tables.
    ExpectAt(g_bumperLattices[27]->startPosition, -10400, -400, -400);
    ExpectAt(g_bumperPyramids[27]->startPosition, -9600, -400, -400);
    ExpectAt(g_bumperLattices[30]->startPosition, -9600, -400, 400);
    ExpectAt(g_bumperPyramids[31]->startPosition, -5000, 0, 0);
    ExpectAt(g_bumperLattices[34]->startPosition, -7000, 0, 0);
    // Boxes 0 to 7 are the corners of an 800-wide cube about the origin: box 1 differs from box 0
    // only in z, and box 7 has all three at +400.
    ExpectAt(g_ballBoxes[0]->startPosition, -400, -400, -400);
    ExpectAt(g_ballBoxes[1]->startPosition, -400, -400, 400);
    ExpectAt(g_ballBoxes[7]->startPosition, 400, 400, 400);
    // Boxes 8 to 10 are one hexagon triple at radius 10000 in the plane x = 0; box 11 starts the
    // next triple at x = -10000.
    ExpectAt(g_ballBoxes[8]->startPosition, 0, 0, -10000);
    ExpectAt(g_ballBoxes[9]->startPosition, 0, 10000 * c30, -5000);
    ExpectAt(g_ballBoxes[10]->startPosition, 0, 10000 * c30, 5000);
    ExpectAt(g_ballBoxes[11]->startPosition, -10000, 0, -10000);
    ExpectAt(g_ballBoxes[104]->startPosition, 0, 0, 11000);
    ExpectAt(g_ballBoxes[152]->startPosition, -10000, 0, -11000);
    // Unlike the inner rings, the outer ring uses plus the sine for y, so 2 degrees gives a small
    // positive y and 358 degrees a small negative one, at radius 16000 in the plane x = -5000.
    ExpectAt(g_ballBoxes[200]->startPosition, -5000, 16000 * std::sin(2 * kPi / 180), 16000 * std::cos(2 * kPi / 180));
    ExpectAt(g_ballBoxes[289]->startPosition, -5000, 16000 * std::sin(358 * kPi / 180),
             16000 * std::cos(358 * kPi / 180));

    // A triple shares one hue, the next triple moves on.
    auto colour = [](int i) {
        // Copies the three channels into a vector so that EXPECT_EQ compares whole colours and
        // prints them on failure; the comparison is exact, so boxes of one triple must get
        // identical values.
        const float* c = g_ballBoxes[i]->convertedColour;
        return std::vector<float>{c[0], c[1], c[2]};
    };
    EXPECT_EQ(colour(8), colour(9));
    EXPECT_EQ(colour(8), colour(10));
    EXPECT_NE(colour(8), colour(11));
}

// Each group is probed at its first and last index (0–95, 96–103, 104–199 and 200–289), so moving
// any group boundary by one fails a case.
TEST_F(Radiality, InterceptorGroupsByTheirParts) {
    Start(WORLD_RADIALITY, kStart);
    ASSERT_EQ(g_radialityInterceptorCount, 290);
    struct Case {
        int index, guardCount, fireWindow, predictive, rampOn, destroyOn, destroyThreshold;
        float shotPower, intensity;
    };
    const Case cases[] = {
        {0, 1, 40, 0, 0, 0, 0, 10.0f, 0.0f},       // guarded ring: never destroyed
        {95, 1, 40, 0, 0, 0, 0, 10.0f, 0.0f},
        {96, 8, 81, 1, 1, 1, 128, 10.0f, 1.0f},    // the first cube interceptor leads its aim
        {103, 8, 81, 0, 1, 1, 128, 10.0f, 1.0f},
        {104, 1, 40, 0, 1, 1, 128, 5.0f, 0.125f},  // escorts
        {199, 1, 40, 0, 1, 1, 128, 5.0f, 0.125f},
        {200, 1, -1, 0, 0, 0, 0, 5.0f, 0.0f},      // drones never fire
        {289, 1, -1, 0, 0, 0, 0, 5.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const InterceptorParams& p = g_interceptors[c.index]->savedParams;
        EXPECT_EQ(p.guardCount, c.guardCount);
        EXPECT_EQ(p.fireWindow, c.fireWindow);
        EXPECT_EQ(p.predictiveGuarding, c.predictive);
        EXPECT_EQ(p.fireRamp.enabled, c.rampOn);
        EXPECT_EQ(p.destroy.enabled, c.destroyOn);
        // The destroy threshold is compared only when destruction is on; for the guarded ring and
        // the drones the table's 0 is not checked.
        if (c.destroyOn) {
            EXPECT_EQ(p.destroy.threshold, c.destroyThreshold);
        }
        EXPECT_EQ(p.shotPower, c.shotPower);
        EXPECT_EQ(p.intensity, c.intensity);
        // Every group but the 81-window cube draws a cycle in [160, 200): 160 passes and 200
        // fails.
        if (c.fireWindow != 81) {
            EXPECT_GE(p.fireCycle, 160);
            EXPECT_LT(p.fireCycle, 200);
        }
    }
    // A cube interceptor ramps over all eight cube boxes and falls with its own box.
    const InterceptorParams& cube = g_interceptors[99]->savedParams;
    EXPECT_EQ(cube.fireRamp.count, 8);
    EXPECT_EQ(cube.fireRamp.threshold, 1024);
    // Compares pointers, so the ramp must refer to each box's own convertedCount field, not a copy
    // of its value.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cube.fireRamp.counters[i], &g_ballBoxes[i]->convertedCount);
    // 99 is the fourth cube interceptor (99 - 96 = 3), and its destroy counter is the count of box
    // 3.
    EXPECT_EQ(cube.destroy.counters[0], &g_ballBoxes[3]->convertedCount);
    // The eighth guard point has x = +400, the same as box 7's corner.
    EXPECT_EQ(cube.guardPoints[7][0], 400.0);
    // Eight escorts per end box of each stretch, alternating: 200, 214, 200, ...; the next pair 215, 229.
    EXPECT_EQ(g_interceptors[104]->savedParams.destroy.counters[0], &g_ballBoxes[200]->convertedCount);
    // 119 is escort 15 counted from 104, so it still belongs to the 200/214 pair; 120 starts the
    // 215/229 pair.
    EXPECT_EQ(g_interceptors[105]->savedParams.destroy.counters[0], &g_ballBoxes[214]->convertedCount);
    EXPECT_EQ(g_interceptors[119]->savedParams.destroy.counters[0], &g_ballBoxes[214]->convertedCount);
    EXPECT_EQ(g_interceptors[120]->savedParams.destroy.counters[0], &g_ballBoxes[215]->convertedCount);
    // The last drone sits on the same spot as box 289, the end of the outer ring.
    ExpectAt(g_interceptors[289]->startPosition, -5000, 16000 * std::sin(358 * kPi / 180),
             16000 * std::cos(358 * kPi / 180));
}

TEST_F(Radiality, LoadingTwiceGivesTheSameFireCycles) {
    std::vector<int> first;
    Start(WORLD_RADIALITY, kStart);
    for (int i = 0; i < g_radialityInterceptorCount; ++i) first.push_back(g_interceptors[i]->savedParams.fireCycle);
    World_Unload();
    // If the set-up drew its cycles from wherever the cursor stood, this extra draw would change
    // every cycle of the second load.
    g_repeatableRandom.Next(1);  // the cursor moved on between the two loads
    Start(WORLD_RADIALITY, kStart);
    ASSERT_EQ(g_radialityInterceptorCount, 290);
    // The cast only matches the vector's unsigned index type.
    for (int i = 0; i < 290; ++i) EXPECT_EQ(g_interceptors[i]->savedParams.fireCycle, first[static_cast<size_t>(i)]) << i;
}

TEST_F(Radiality, RunsWithoutEndingAndTheCleanUpLeavesNothing) {
    Start(WORLD_RADIALITY, kStart);
    ASSERT_EQ(g_worldLoaded, 1);
    // Five frames are not enough for the world to finish by itself, and the texture count must be
    // non-zero before the unload so that the zero after it shows the textures were released.
    Frames(5);
    EXPECT_EQ(g_worldComplete, 0);
    EXPECT_EQ(g_worldLoaded, 1);
    EXPECT_GT(g_worldTextureCount, 0);
    World_Unload();
    // Stops here if the helper's own assertions failed, before the remaining globals are read.
    ASSERT_NO_FATAL_FAILURE(ExpectObjectTablesEmpty());
    EXPECT_EQ(g_radialityInterceptorCount, 0);
    EXPECT_EQ(g_cueBall, nullptr);
    EXPECT_EQ(g_playerCraft, nullptr);
    EXPECT_EQ(g_spaceDust, nullptr);
    EXPECT_EQ(g_worldTextureCount, 0);
}

}  // namespace
