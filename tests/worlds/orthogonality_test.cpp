// Orthogonality: its layout along the axes, its guards' lists and fire cycles, the limits of their
// fire ramps and guards that hold their fire until their group fills, a ball that bounces without
// the craft, play from the instant-action page, and a set-up stopped by a missing texture.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "instant_fixture.h"
#include "menu_textures.h"
#include "frontend/menu_cursor.h"
#include "frontend/selection_pages.h"
#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"
#include "platform/input.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "worlds/orthogonality.h"
#include "worlds/world.h"
#include "worlds/world_frame.h"
#include "worlds/world_runner.h"

namespace {
using Orthogonality = sk_test::InstantWorldTest;
const double kStart[3] = {0.0, 2000.0, -15000.0};

void ExpectAt(const double* p, double x, double y, double z) {
    EXPECT_NEAR(p[0], x, 0.01);
    EXPECT_NEAR(p[1], y, 0.01);
    EXPECT_NEAR(p[2], z, 0.01);
}

// The fire cycle the guard of a draw at `cursor` gets.
int CycleAt(int cursor) { return 160 + g_repeatableRandom.table[cursor % 50] % 40; }

TEST_F(Orthogonality, SetUpPlacesEveryGroupAlongTheAxes) {
    Start(WORLD_ORTHOGONALITY, kStart);
    ASSERT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(g_orthogonalityBoxCount, 248);
    EXPECT_EQ(g_orthogonalityLatticeCount, 70);
    EXPECT_EQ(g_orthogonalityPyramidCount, 74);
    EXPECT_EQ(g_orthogonalityInterceptorCount, 285);
    EXPECT_EQ(g_orthogonalityGuardPointIndex, 443);
    EXPECT_EQ(g_orthogonalityCounterCount, 212);
    EXPECT_EQ(g_orthogonalityBumperCounterCount, 4);
    EXPECT_EQ(g_retrieverCount, 0);
    EXPECT_NE(g_ballBoxes[247], nullptr);
    EXPECT_EQ(g_ballBoxes[248], nullptr);
    EXPECT_EQ(g_interceptors[285], nullptr);
    ExpectAt(g_playerCraft->startPosition, kStart[0], kStart[1], kStart[2]);
    EXPECT_EQ(g_playerCraft->approachRange, 20000.0);
    ExpectAt(g_cueBall->startPosition, 0, 0, 0);

    // Boxes: the axis rows (+x, -x, +y, .., -z), the three rings, the top group.
    struct BoxCase {
        int index;
        double x, y, z;
        float hue;
        int limit;
    };
    const BoxCase boxes[] = {
        {0, 800, 0, 0, 0.0f, 4},       {9, 8000, 0, 0, 5.4f, 4},        {10, -800, 0, 0, 3.0f, 4},
        {13, -3200, 0, 0, 4.8f, 4},    {14, -4000, 0, 0, 5.4f, 4},      {15, -4800, 0, 0, 6.0f, 4},
        {20, 0, 800, 0, 1.0f, 4},      {50, 0, 0, -800, 5.0f, 4},       {59, 0, 0, -8000, 4.4f, 4},
        {60, 8787.94, 0, 460.56, 0.0f, 4},  // ring 1 at 3 degrees
        {61, 8800 * std::cos(9 * M_PI / 180), 0, 8800 * std::sin(9 * M_PI / 180), 0.1f, 4},
        {67, 6222.54, 0, 6222.54, 0.7f, 0},  // its first target, at 45 degrees
        {120, 0, 460.56, 8787.94, 0.0f, 4},  // ring 2
        {142, 0, 6222.54, -6222.54, 2.2f, 0},
        {180, 460.56, 8787.94, 0, 0.0f, 4},  // ring 3
        {239, -460.56, 8787.94, 0, 5.9f, 4},
        {240, 2262.4, 11200, 0, 1.0f, 0},    {242, 0, 11200, 2262.4, 1.0f, 0},
    };
    for (const BoxCase& c : boxes) {
        SCOPED_TRACE(c.index);
        ExpectAt(g_ballBoxes[c.index]->startPosition, c.x, c.y, c.z);
        EXPECT_NEAR(g_ballBoxes[c.index]->savedHue, c.hue, 1e-4);
        EXPECT_EQ(g_ballBoxes[c.index]->savedConversionLimit, c.limit);
        EXPECT_EQ(g_ballBoxes[c.index]->savedBallMass, 2.0f);
    }

    // Bumpers: the cube's corners, the three edge families and the top pyramids.
    struct BumperCase {
        bool pyramid;
        int index;
        double x, y, z;
        int hits, chain;
    };
    const BumperCase bumpers[] = {
        {true, 0, -4800, -4800, -4800, 0, 12},  {false, 0, -4800, -4800, 4800, 0, 14},
        {true, 3, 4800, 4800, -4800, 0, 12},    {false, 3, 4800, 4800, 4800, 0, 14},
        {false, 4, -4800, -4000, -4800, 0, 0},  {true, 4, -4800, -4000, 4800, 0, 0},     // along y
        {false, 5, 4800, -4000, -4800, 0, 0},   {true, 25, 4800, 4000, 4800, 0, 0},
        {false, 26, -4800, -4800, -4000, 0, 14}, {false, 27, -4800, 4800, -4000, 0, 14},  // along z
        {true, 26, 4800, -4800, -4000, 0, 12},  {true, 47, 4800, 4800, 4000, 0, 12},
        {true, 48, -4000, -4800, -4800, 10, 12}, {true, 49, -4000, -4800, 4800, 10, 12},  // along x
        {false, 48, -4000, 4800, -4800, 10, 14}, {false, 69, 4000, 4800, 4800, 10, 14},
        {true, 70, -400, 11200, -400, 0, 0},    {true, 71, -400, 11200, 400, 0, 0},      // top
        {true, 73, 400, 11200, 400, 0, 0},
    };
    for (const BumperCase& c : bumpers) {
        SCOPED_TRACE((c.pyramid ? "pyramid " : "lattice ") + std::to_string(c.index));
        if (c.pyramid) {
            const BumperPyramid* p = g_bumperPyramids[c.index];
            ExpectAt(p->startPosition, c.x, c.y, c.z);
            EXPECT_EQ(p->savedHitsToDestroy, c.hits);
            EXPECT_EQ(p->savedChainArgument, c.chain);
            EXPECT_EQ(p->savedCollapseThreshold, 72);
        } else {
            const BumperLattice* l = g_bumperLattices[c.index];
            ExpectAt(l->startPosition, c.x, c.y, c.z);
            EXPECT_EQ(l->savedHitsToDestroy, c.hits);
            EXPECT_EQ(l->savedChainArgument, c.chain);
            EXPECT_EQ(l->savedCollapseThreshold, 75);
        }
    }
}

TEST_F(Orthogonality, EveryGuardWatchesItsGroup) {
    Start(WORLD_ORTHOGONALITY, kStart);
    ASSERT_EQ(g_orthogonalityInterceptorCount, 285);
    auto box = [](int i) { return &g_ballBoxes[i]->convertedCount; };
    auto pyramid = [](int i) { return &g_bumperPyramids[i]->explodedCount; };
    auto lattice = [](int i) { return &g_bumperLattices[i]->explodedCount; };
    struct Case {
        int index;
        double x, y, z;
        int guards, window, predictive;
        float rampMaximum;
        int rampCount, rampThreshold;
        int* rampFirst;
        int destroyCount, destroyThreshold;
        int* destroyFirst;
        float intensity;
    };
    const Case cases[] = {
        // Centre guards over the 60 axis boxes.
        {0, 0, 0, -2400, 60, 81, 1, 1.0f, 60, 7680, box(0), 60, 7680, box(0), 1.0f / 3.0f},
        {4, 0, 0, -2400, 60, 81, 1, 1.0f, 60, 7680, box(0), 60, 7680, box(0), 1.0f / 3.0f},
        // The escorts of ring 1's first target, then of ring 3's last.
        {5, 6222.54, 0, 6222.54, 1, 81, 0, 0.2f, 1, 128, box(67), 1, 128, box(67), 0.1f},
        {24, 6222.54, 0, 6222.54, 20, 81, 0, 0.2f, 1, 128, box(67), 1, 128, box(67), 0.1f},
        {244, -6222.54, 6222.54, 0, 20, 81, 0, 0.2f, 1, 128, box(232), 1, 128, box(232), 0.1f},
        // Corner guards of the edges along y, z and x.
        {245, -4800, -4800, -4800, 44, 40, 1, 1.0f, 44, 5390, lattice(4), 44, 5390, lattice(4), 0.25f},
        {252, 4800, 4800, 4800, 44, 40, 1, 1.0f, 44, 5390, lattice(4), 44, 5390, lattice(4), 0.25f},
        {253, -4800, -4800, -4800, 44, 40, 1, 1.0f, 44, 5390, lattice(26), 44, 5390, lattice(26), 0.25f},
        {261, -4800, -4800, -4800, 44, 40, 1, 1.0f, 44, 5390, pyramid(48), 44, 5390, pyramid(48), 0.25f},
        // Hub guards fall with a pyramid each, two to a pyramid.
        {269, 0, 11200, 0, 8, 81, 1, 1.0f, 8, 1024, box(240), 1, 120, pyramid(70), 1.0f},
        {271, 0, 11200, 0, 8, 81, 1, 1.0f, 8, 1024, box(240), 1, 120, pyramid(71), 1.0f},
        {276, 0, 11200, 0, 8, 81, 1, 1.0f, 8, 1024, box(240), 1, 120, pyramid(73), 1.0f},
        // Box guards ramp over the four pyramids and fall with their own box at 120.
        {277, 2262.4, 11200, 0, 4, 81, 1, 1.0f, 4, 512, pyramid(70), 1, 120, box(240), 1.0f},
        {284, 2262.4 * std::cos(M_PI * 7 / 4), 11200, 2262.4 * std::sin(M_PI * 7 / 4), 4, 81, 1, 1.0f, 4, 512,
         pyramid(70), 1, 120, box(247), 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const InterceptorParams& p = g_interceptors[c.index]->savedParams;
        ExpectAt(g_interceptors[c.index]->startPosition, c.x, c.y, c.z);
        EXPECT_EQ(p.guardCount, c.guards);
        EXPECT_EQ(p.wanderScale, 4.0f);
        EXPECT_EQ(p.fireWindow, c.window);
        if (c.window == 81) {
            EXPECT_EQ(p.fireCycle, 80);
        }
        EXPECT_EQ(p.shotPower, 10.0f);
        EXPECT_EQ(p.predictiveGuarding, c.predictive);
        EXPECT_EQ(p.fireRamp.enabled, 1);
        EXPECT_EQ(p.rampMinimum, 0.0f);
        EXPECT_EQ(p.rampMaximum, c.rampMaximum);
        EXPECT_EQ(p.fireRamp.count, c.rampCount);
        EXPECT_EQ(p.fireRamp.threshold, c.rampThreshold);
        EXPECT_EQ(p.fireRamp.counters[0], c.rampFirst);
        EXPECT_EQ(p.destroy.enabled, 1);
        EXPECT_EQ(p.destroy.count, c.destroyCount);
        EXPECT_EQ(p.destroy.threshold, c.destroyThreshold);
        EXPECT_EQ(p.destroy.counters[0], c.destroyFirst);
        EXPECT_EQ(p.intensity, c.intensity);
    }

    // The j-th escort guards the j points written for its target so far, all on the target.
    for (int j = 1; j <= 20; ++j) {
        const InterceptorParams& p = g_interceptors[4 + j]->savedParams;
        EXPECT_EQ(p.guardPoints, g_interceptors[5]->savedParams.guardPoints);
        ExpectAt(p.guardPoints[j - 1], 6222.54, 0, 6222.54);
    }
    // A corner guard's 44 points and counters run lattice, pyramid, lattice, pyramid at each y.
    const InterceptorParams& corner = g_interceptors[245]->savedParams;
    for (int k = 0; k < 44; ++k) {
        const int i = 4 + k / 2;
        EXPECT_EQ(corner.fireRamp.counters[k], k % 2 == 0 ? lattice(i) : pyramid(i)) << k;
        ExpectAt(corner.guardPoints[k], k % 4 < 2 ? -4800 : 4800, -4000 + 800 * (k / 4), k % 2 == 0 ? -4800 : 4800);
    }
    // The box guards guard the four top pyramids; the hub guards the eight top boxes.
    ExpectAt(g_interceptors[280]->savedParams.guardPoints[3], 400, 11200, 400);
    ExpectAt(g_interceptors[270]->savedParams.guardPoints[2], 0, 11200, 2262.4);
    EXPECT_EQ(g_interceptors[280]->savedParams.fireRamp.counters[3], pyramid(73));

    // The cube's corners have no guards: no list of any interceptor reaches them.
    std::vector<int*> corners;
    for (int i = 0; i < 4; ++i) {
        corners.push_back(lattice(i));
        corners.push_back(pyramid(i));
    }
    for (int i = 0; i < 285; ++i) {
        const InterceptorParams& p = g_interceptors[i]->savedParams;
        for (const TriggerList* list : {&p.fireRamp, &p.destroy})
            for (int k = 0; k < list->count; ++k)
                for (int* c : corners) ASSERT_NE(list->counters[k], c) << i;
    }
}

TEST_F(Orthogonality, CornerGuardsTakeTheirFireCyclesWhereTheTableStands) {
    // Cursor 0 gives 2897, 3427, 4054 to the first guards: cycles 177, 187, 174.
    g_repeatableRandom.cursor = 0;
    Start(WORLD_ORTHOGONALITY, kStart);
    ASSERT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(g_interceptors[245]->savedParams.fireCycle, 177);
    EXPECT_EQ(g_interceptors[246]->savedParams.fireCycle, 187);
    EXPECT_EQ(g_interceptors[247]->savedParams.fireCycle, 174);
    EXPECT_EQ(g_repeatableRandom.cursor, 24);

    // Leaving and loading again goes on from there, and then from a cursor that wraps the table.
    for (int cursor : {24, 40}) {
        SCOPED_TRACE(cursor);
        World_Unload();
        g_repeatableRandom.cursor = cursor;
        Start(WORLD_ORTHOGONALITY, kStart);
        ASSERT_EQ(g_worldLoaded, 1);
        for (int i = 0; i < 24; ++i) EXPECT_EQ(g_interceptors[245 + i]->savedParams.fireCycle, CycleAt(cursor + 1 + i)) << i;
        EXPECT_EQ(g_repeatableRandom.cursor, (cursor + 24) % 50);
    }
    EXPECT_NE(g_interceptors[245]->savedParams.fireCycle, 177);
}

// One update of the guard wherever the ball is.
void UpdateGuard(int index) {
    Interceptor* g = g_interceptors[index];
    g->forcedUpdate = 1;
    const float still[3] = {0.0f, 0.0f, 0.0f};
    g->Update(g->livePosition, still, 1);
}

TEST_F(Orthogonality, FireRampsStayWithinTheirLimitsAndGuardsFallWithTheirLists) {
    Start(WORLD_ORTHOGONALITY, kStart);
    ASSERT_EQ(g_worldLoaded, 1);
    const float skill = g_activeSettings->skillLevel;
    auto factor = [&](float maximum, float fraction) { return ((skill + 0.25f) * 0.8f * maximum) * fraction; };

    // An escort's window is a fifth of a full ramp's, rising with its target; it falls at 128.
    g_ballBoxes[67]->convertedCount = 64;
    UpdateGuard(5);
    EXPECT_FLOAT_EQ(g_interceptors[5]->rampFactor, factor(0.2f, 0.5f));
    EXPECT_FLOAT_EQ(g_interceptors[5]->fireWindow, factor(0.2f, 0.5f) * 80.0f);
    EXPECT_EQ(g_interceptors[5]->lifeState, OBJECT_ACTIVE);
    g_ballBoxes[67]->convertedCount = 128;
    UpdateGuard(5);
    EXPECT_FLOAT_EQ(g_interceptors[5]->rampFactor, factor(0.2f, 1.0f));
    EXPECT_EQ(g_interceptors[5]->lifeState, OBJECT_DYING);

    // All four top pyramids exploded: a box guard's fraction is 480 / 512, never 1.
    for (int i = 70; i < 74; ++i) g_bumperPyramids[i]->explodedCount = 120;
    UpdateGuard(277);
    EXPECT_FLOAT_EQ(g_interceptors[277]->fireRamp.Fraction(), 0.9375f);
    EXPECT_FLOAT_EQ(g_interceptors[277]->rampFactor, factor(1.0f, 0.9375f));
    EXPECT_EQ(g_interceptors[277]->lifeState, OBJECT_ACTIVE);
    // ... and it falls at 120 blue balls of its own box, before the box is full.
    g_ballBoxes[240]->convertedCount = 119;
    UpdateGuard(277);
    EXPECT_EQ(g_interceptors[277]->lifeState, OBJECT_ACTIVE);
    g_ballBoxes[240]->convertedCount = 120;
    UpdateGuard(277);
    EXPECT_EQ(g_interceptors[277]->lifeState, OBJECT_DYING);

    // Pyramid 70 takes the first two hub guards with it, not the third.
    for (int i = 71; i < 74; ++i) g_bumperPyramids[i]->explodedCount = 0;
    for (int i = 269; i <= 271; ++i) UpdateGuard(i);
    EXPECT_EQ(g_interceptors[269]->lifeState, OBJECT_DYING);
    EXPECT_EQ(g_interceptors[270]->lifeState, OBJECT_DYING);
    g_bumperPyramids[71]->explodedCount = 119;
    UpdateGuard(271);
    EXPECT_EQ(g_interceptors[271]->lifeState, OBJECT_ACTIVE);

    // The centre guards hold while one axis ball is red and fall when all 60 boxes are blue.
    for (int i = 0; i < 60; ++i) g_ballBoxes[i]->convertedCount = 128;
    g_ballBoxes[59]->convertedCount = 127;
    UpdateGuard(0);
    EXPECT_EQ(g_interceptors[0]->lifeState, OBJECT_ACTIVE);
    EXPECT_FLOAT_EQ(g_interceptors[0]->rampFactor, factor(1.0f, 7679.0f / 7680.0f));
    g_ballBoxes[59]->convertedCount = 128;
    UpdateGuard(0);
    EXPECT_EQ(g_interceptors[0]->lifeState, OBJECT_DYING);
}

TEST_F(Orthogonality, TheBallBouncesAndIsPushedWithoutTheCraft) {
    Start(WORLD_ORTHOGONALITY, kStart);
    ASSERT_EQ(g_worldLoaded, 1);
    // The craft stays where it is and never takes the ball.
    g_playerCraft->neverEngage = 1;
    g_playerCraft->autoApproach = 0;
    CueBall* ball = g_cueBall;
    const double* lattice = g_bumperLattices[3]->position;  // a cube corner
    struct Case {
        const char* what;
        double at[3];
        float speed;  // along +z
        bool (*hit)();
    };
    const Case cases[] = {
        {"an axis box", {-800.0, 0.0, -220.0}, 10.0f, [] { return g_ballBoxes[10]->convertedCount > 0; }},
        {"a corner lattice", {lattice[0], lattice[1], lattice[2] - 180.0}, 6.0f,
         [] { return g_cueBall->velocity[2] < 0.0f; }},
        {"a centre guard's shot", {0.0, 0.0, -1500.0}, 0.0f, [] { return g_cueBall->velocity[2] > 0.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) {
            ball->position[i] = c.at[i];
            ball->velocity[i] = 0.0f;
        }
        ball->velocity[2] = c.speed;
        if (c.speed == 0.0f) {
            // A shot just short of the ball, flying into it.
            Interceptor* g = g_interceptors[0];
            g->shotActive[1] = 1;
            g->shotPower[1] = 10.0f;
            for (int i = 0; i < 3; ++i) g->shotPosition[1][i] = c.at[i];
            g->shotPosition[1][2] -= ball->radius + 3.0;
            g->shotVelocity[1][0] = g->shotVelocity[1][1] = 0.0f;
            g->shotVelocity[1][2] = 11.25f;
        }
        bool hit = false;
        for (int f = 0; f < 80 && !hit; ++f) {
            Frames(1);
            hit = c.hit();
        }
        EXPECT_TRUE(hit);
        EXPECT_EQ(g_playerCraft->engaged, 0);
    }
}

TEST_F(Orthogonality, TheCentreGuardsHoldTheirFireUntilTheAxisBoxesFillThenFire) {
    // The ball beside the -z row with the craft close by, so the guards near it wake up.
    const double close[3] = {0.0, 300.0, -3500.0};
    Start(WORLD_ORTHOGONALITY, close);
    ASSERT_EQ(g_worldLoaded, 1);
    auto shots = [] {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int s = 0; s < INTERCEPTOR_SHOT_SLOTS; ++s) n += g_interceptors[i]->shotActive[s];
        return n;
    };
    auto hold = [] {
        for (int i = 0; i < 3; ++i) {
            g_cueBall->position[i] = i == 2 ? -1200.0 : 0.0;
            g_cueBall->velocity[i] = 0.0f;
        }
    };
    for (int f = 0; f < 100; ++f) {
        hold();
        Frames(1);
    }
    ASSERT_LE(g_playerCraft->ballDistance, 4000.0);
    EXPECT_EQ(shots(), 0);
    EXPECT_EQ(g_interceptors[0]->fireWindow, 0.0f);

    for (int i = 0; i < 60; ++i) g_ballBoxes[i]->convertedCount = 64;
    for (int f = 0; f < 100; ++f) {
        hold();
        Frames(1);
    }
    EXPECT_GT(shots(), 0);
    EXPECT_GT(g_interceptors[0]->fireWindow, 0.0f);
}

TEST_F(Orthogonality, PlayedFromTheInstantActionPageAndLeftThroughThePause) {
    sk_test::WriteMenuTextures();
    g_screenState = SCREEN_INSTANT_SELECT;
    g_menuMode = 1;
    Frames(2);
    ASSERT_NE(g_instantCursor, nullptr);
    Tap(DIK_RIGHT);
    Frames(10);
    Tap(DIK_RETURN);
    for (int i = 0; i < 60 && !g_worldLoaded; ++i) Frames(1);
    ASSERT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(g_worldId, WORLD_ORTHOGONALITY);
    EXPECT_EQ(g_screenState, SCREEN_INSTANT_FLYIN);
    EXPECT_EQ(g_orthogonalityInterceptorCount, 285);
    // The craft starts where the page's fly-in left it, far above the world.
    EXPECT_GT(g_playerCraft->startPosition[1], 400000.0);

    Frames(40);
    EXPECT_EQ(g_worldLoaded, 1);
    EXPECT_EQ(g_introRunning, 0);
    Tap(DIK_ESCAPE);
    EXPECT_EQ(g_screenState, SCREEN_PAUSE);
    Tap(DIK_ESCAPE);
    EXPECT_EQ(g_worldLoaded, 0);
    EXPECT_EQ(g_screenState, SCREEN_INSTANT_SELECT);
    ASSERT_NO_FATAL_FAILURE(ExpectObjectTablesEmpty());
    EXPECT_EQ(g_orthogonalityInterceptorCount, 0);
    EXPECT_EQ(g_cueBall, nullptr);
    EXPECT_EQ(g_playerCraft, nullptr);
    EXPECT_EQ(g_spaceDust, nullptr);
    delete g_instantCursor;
    g_instantCursor = nullptr;
}

TEST_F(Orthogonality, ASetUpStoppedByAMissingTextureLeavesAnEarlierWorldsObjectsAlone) {
    // Left in the tables by something earlier, with counts that would reach them.
    const double at[3] = {0.0, 0.0, 0.0};
    double guard[1][3] = {{0.0, 0.0, 0.0}};
    InterceptorParams p{};
    p.guardPoints = guard;
    p.guardCount = 1;
    Interceptor* interceptor = new Interceptor(&p);
    g_interceptors[0] = interceptor;
    g_orthogonalityInterceptorCount = 1;
    RetrieverParams r{};
    for (int i = 0; i < 3; ++i) r.position[i] = at[i];
    r.restPoints = guard;
    r.restCount = 1;
    r.huntPoints = guard;
    r.huntCount = 1;
    Retriever* retriever = new Retriever(&r);
    g_retrievers[0] = retriever;
    g_retrieverCount = 1;

    for (const char* missing : {"BRICK0.bmp", "ENEMYENGINES0.bmp"}) {
        SCOPED_TRACE(missing);
        ASSERT_TRUE(std::filesystem::remove(missing));
        Start(WORLD_ORTHOGONALITY, kStart);
        EXPECT_EQ(g_worldLoaded, 0);
        EXPECT_EQ(g_screenState, SCREEN_INSTANT_SELECT);
        EXPECT_EQ(g_interceptors[0], interceptor);
        EXPECT_EQ(g_retrievers[0], retriever);
        EXPECT_EQ(g_orthogonalityInterceptorCount, 0);
        EXPECT_EQ(g_retrieverCount, 0);
        EXPECT_EQ(g_cueBall, nullptr);
        EXPECT_EQ(g_worldTextureCount, 0);
        ASSERT_TRUE(sk_test::WriteBmp24(missing, 8, 8, sk_test::Rgb{90, 90, 160}));
        g_orthogonalityInterceptorCount = g_retrieverCount = 1;
    }
    g_orthogonalityInterceptorCount = g_retrieverCount = 0;
    delete interceptor;
    delete retriever;
    g_interceptors[0] = nullptr;
    g_retrievers[0] = nullptr;
}

}  // namespace
