// The services' calls into the objects: counted hits and resets by kind, the interceptor frame,
// and every call harmless on a world that has none of the objects it names.
#include <gtest/gtest.h>

#include "objects/ball_box.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "worlds/world_objects.h"

namespace {

TEST(WorldObjects, BoxHitsAreItsConvertedBallsUntilReset) {
    // Empties every table so that only slot 3 holds a box.
    WorldObjects_ClearTables();
    const double at[3] = {0, 0, 200};
    const float spin[3] = {0, 0, 0};
    BallBox box(at, spin, 2.0f, 0.0f, 0, 123);
    g_ballBoxes[3] = &box;
    // Five conversions give the box five hits.
    for (int k = 0; k < 5; ++k) box.Convert(k);
    struct Case {
        ObjectiveKind kind;
        int index;
        int hits;
    };
    // Only the box kind at index 3 finds the box. Indices -1 and OBJECT_TABLE_SLOTS fall outside
    // the table, and the other kinds at index 3 count 0.
    const Case cases[] = {
        {OBJECTIVE_BOX, 3, 5},         {OBJECTIVE_BOX, 2, 0},  // an empty entry counts nothing
        {OBJECTIVE_BOX, -1, 0},        {OBJECTIVE_BOX, OBJECT_TABLE_SLOTS, 0},
        {OBJECTIVE_LATTICE, 3, 0},     {OBJECTIVE_PYRAMID, 3, 0},
        {OBJECTIVE_INTERCEPTOR, 3, 0}, {OBJECTIVE_RETRIEVER, 3, 0},
    };
    for (const Case& c : cases) {
        // Identifies the case, e.g. kind * 10000 - 1 for index -1.
        SCOPED_TRACE(c.kind * 10000 + c.index);
        EXPECT_EQ(WorldObjects_Hits(c.kind, c.index), c.hits);
    }
    WorldObjects_Reset(OBJECTIVE_BOX, 2);  // empty: nothing
    WorldObjects_Reset(OBJECTIVE_BOX, 3);
    EXPECT_EQ(WorldObjects_Hits(OBJECTIVE_BOX, 3), 0);
    // Clearing leaves no table holding the local box's address after the test.
    WorldObjects_ClearTables();
    EXPECT_EQ(g_ballBoxes[3], nullptr);
}

TEST(WorldObjects, InterceptorFrameReturnsToTheOriginAndUnitAxes) {
    // Disturbs point 2 so the reset can be seen to restore it.
    g_interceptorFramePoints[2][0] = 7.0;
    WorldObjects_ResetInterceptorFrame();
    const double want[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 4; ++i)
        for (int a = 0; a < 3; ++a) EXPECT_EQ(g_interceptorFramePoints[i][a], want[i][a]);
}

TEST(WorldObjects, EveryCallIsHarmlessWithoutObjects) {
    g_cueBall = nullptr;
    g_playerCraft = nullptr;
    g_introCraft = nullptr;
    g_retrieverCount = 0;
    // With no retrievers the answer is 1, whatever the arguments.
    EXPECT_EQ(WorldObjects_RetrieversAway(1, 400.0), 1);
    EXPECT_EQ(WorldObjects_RetrieversAway(0, 4000.0), 1);
    WorldObjects_ResetCraftSmoothing();
    WorldObjects_PlaceIntroCraft();
    D3DMATRIX view{};
    WorldObjects_SetCraftView(&view);
    // The test passes as long as these calls return without a crash on the null pointers.
    WorldObjects_RespawnCueBall();
}

TEST(WorldObjects, RespawnBringsTheBallBackToTheOriginWithoutABeacon) {
    const double at[3] = {40, 50, 60};
    CueBall ball(at);
    g_cueBall = &ball;
    g_retrieverCount = 0;
    EXPECT_EQ(WorldObjects_RetrieversAway(1, 400.0), 1);  // no retrievers: away
    WorldObjects_RespawnCueBall();
    EXPECT_EQ(ball.position[0], 0.0);
    EXPECT_EQ(ball.position[1], 0.0);
    EXPECT_EQ(ball.position[2], 0.0);
    EXPECT_EQ(ball.towState, CUEBALL_FREE);
    // The ball is local, so the global is cleared before it goes out of scope.
    g_cueBall = nullptr;
}

}  // namespace
