/*
 * Tests BallBox, a frame holding 128 balls that start red and turn blue. The tests cover grid
 * construction, the colours set by the hue, conversion through collisions, auto-completion past a
 * threshold with jitter from the shared generator, wall bounces, the distance gates on movement
 * and on collisions, collision sounds, Reset, and Render's choice of meshes. Each test builds a
 * fresh box at (1000, 0, -500) and writes ball positions and velocities directly. It then calls
 * Update with a reference record placed relative to the box, or Render with an eye point.
 * Afterwards it reads the box's fields, the globals g_score and g_ballsConverted, the sound
 * handles, or the draws traced by the WorldFixture device.
 */
#include <gtest/gtest.h>

#include <memory>

#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "object_fixture.h"
#include "objects/ball_box.h"
#include "shell/matrix.h"
#include "shell/sound_handles.h"

namespace {

// The high-detail ball and the tetrahedron, as whole meshes, so that draws can be searched for
// copies of them.
const ObjectMesh kBall = {g_ballHighVertices, BALL_HIGH_VERTEX_COUNT, g_ballHighIndices, BALL_HIGH_INDEX_COUNT};
const ObjectMesh kTetrahedron = {g_tetrahedronVertices, TETRAHEDRON_VERTEX_COUNT, g_tetrahedronIndices,
                                 TETRAHEDRON_INDEX_COUNT};

class BallBoxTest : public obj_test::WorldFixture {
protected:
    // Defaults: hue 0, conversion limit 0 (no chain conversions) and auto-complete threshold 200,
    // which 128 balls can never pass. The spin of 0.5 about y and the centre are fixed for every
    // test.
    std::unique_ptr<BallBox> MakeBox(float hue = 0.0f, int limit = 0, int threshold = 200) {
        const double at[3] = {1000, 0, -500};
        const float spin[3] = {0, 0.5f, 0};
        return std::make_unique<BallBox>(at, spin, 1.0f, hue, limit, threshold);
    }
    // A reference record standing at the box's centre plus an offset.
    static WorldObject At(const BallBox& box, double dx = 0, double dy = 0, double dz = 0) {
        WorldObject o{};
        const double p[3] = {box.position[0] + dx, box.position[1] + dy, box.position[2] + dz};
        o.SetPosition(p);
        return o;
    }
    // Puts ball `from` 19 units before ball `to` along z, moving toward it at speed 1.
    static void Aim(BallBox& box, int from, int to) {
        for (int k = 0; k < 3; ++k) box.ballPositions[from][k] = box.ballPositions[to][k];
        box.ballPositions[from][2] -= 19.0;
        box.ballVelocities[from][2] = 1.0f;
    }
};

TEST_F(BallBoxTest, BuildsA4By4By8GridOfRedBallsInTheHuesColours) {
    auto box = MakeBox(5.0f);
    const double* first = box->ballPositions[0];
    const double* last = box->ballPositions[127];
    // The grid spans ±45 in x at a step of 30, ±36 in y at a step of 24, and ±84 in z at a step of
    // 24.
    EXPECT_EQ(first[0], 1000 - 45);
    EXPECT_EQ(first[1], -36);
    EXPECT_EQ(first[2], -500 - 84);
    EXPECT_EQ(last[0], 1000 + 45);
    EXPECT_EQ(last[1], 36);
    EXPECT_EQ(last[2], -500 + 84);
    // Ball index = 32·xi + 8·yi + zi. Index 51 is xi 1, yi 2, zi 3: x = -45 + 30, z = -84 + 3·24.
    EXPECT_EQ(box->ballPositions[32 * 1 + 8 * 2 + 3][0], 1000 - 45 + 30);  // x outermost, z innermost
    EXPECT_EQ(box->ballPositions[32 * 1 + 8 * 2 + 3][2], -500 - 84 + 72);
    for (int b = 0; b < BALLBOX_BALLS; ++b) ASSERT_EQ(box->ballColours[b], BALLBOX_RED);
    EXPECT_EQ(box->ballCount, 128);
    EXPECT_EQ(box->ballRadius, 10.0f);
    // Hue 5: converted magenta, frame 7 -> 1 yellow, unconverted 9 -> 3 cyan.
    const float converted[3] = {1, 0, 1}, frame[3] = {1, 1, 0}, unconverted[3] = {0, 1, 1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(box->convertedColour[k], converted[k]);
        EXPECT_FLOAT_EQ(box->frameColour[k], frame[k]);
        EXPECT_FLOAT_EQ(box->unconvertedColour[k], unconverted[k]);
    }
}

// A converted ball converts the unconverted ball it hits only while it had fewer collisions as
// an unconverted ball than the conversion limit.
TEST_F(BallBoxTest, FreshConvertedBallsConvertTheBallsTheyHit) {
    struct Case {
        int limit, redHitsOfHitter;
        bool converts;
    } cases[] = {{0, 0, false}, {4, 0, true}, {4, 3, true}, {4, 4, false}, {4, 9, false}, {1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", red hits " << c.redHitsOfHitter);
        auto box = MakeBox(0.0f, c.limit);
        // Ball 0 must be converted before its red-hit count is forced, because only a converted
        // hitter can convert.
        box->Convert(0);
        box->redHits[0] = c.redHitsOfHitter;
        Aim(*box, 0, 1);
        // Both globals are cleared for each case, because every successful conversion adds one to
        // each.
        g_score = 0;
        g_ballsConverted = 0;
        const WorldObject ref = At(*box);
        box->Update(&ref, 1.0f);
        EXPECT_EQ(box->ballColours[1], c.converts ? BALLBOX_BLUE : BALLBOX_RED);
        EXPECT_EQ(box->convertedCount, c.converts ? 2 : 1);
        EXPECT_EQ(g_score, c.converts ? 1 : 0);
        EXPECT_EQ(g_ballsConverted, c.converts ? 1 : 0);
        EXPECT_EQ(box->redHits[1], 1) << "the hit ball counts the collision while it was red";
        EXPECT_EQ(box->redHits[0], c.redHitsOfHitter) << "a converted ball counts no more";
    }
}

TEST_F(BallBoxTest, TwoRedBallsOnlyCountTheirCollision) {
    auto box = MakeBox(0.0f, 4);
    Aim(*box, 0, 1);
    const WorldObject ref = At(*box);
    box->Update(&ref, 1.0f);
    EXPECT_EQ(box->convertedCount, 0);
    EXPECT_EQ(box->redHits[0], 1);
    EXPECT_EQ(box->redHits[1], 1);
    // Ball 1 takes ball 0's full speed of 1 along z, and the per-update factor 0.9985, also seen
    // in the other tests, is then applied.
    EXPECT_NEAR(box->ballVelocities[1][2], 0.9985f, 1e-5f);
}

TEST_F(BallBoxTest, PastTheThresholdEveryRemainingBallIsConvertedAndJittered) {
    // Threshold 96: converting 97 balls is one more than the threshold, so the first Update
    // converts the 31 left, adding 31 to g_score and setting autoCompleted.
    auto box = MakeBox(0.0f, 0, 96);
    for (int b = 0; b < 97; ++b) box->Convert(b);
    g_score = 0;
    // At 1000 away the reference is past the 400 collision range but within the 2500 movement
    // range, so the jittered balls still move.
    const WorldObject ref = At(*box, 0, 0, 1000);  // too far for ball collisions
    box->Update(&ref, 1.0f);
    EXPECT_EQ(box->convertedCount, 128);
    EXPECT_EQ(g_score, 31);
    EXPECT_EQ(box->autoCompleted, 1);
    int moving = 0;
    for (int b = 97; b < 128; ++b) moving += box->ballVelocities[b][0] != 0 || box->ballVelocities[b][1] != 0;
    // Some jitter components can come out as zero, so the test asks only that most of the 31 balls
    // move.
    EXPECT_GT(moving, 25);
    for (int b = 0; b < 97; ++b) ASSERT_EQ(box->ballVelocities[b][0], 0.0f);
    // A jitter component is (r mod 2000 - 1000)·0.002, so its size never exceeds 2.
    EXPECT_LE(box->ballVelocities[100][0], 2.0f);

    // Exactly at the threshold nothing happens.
    auto other = MakeBox(0.0f, 0, 96);
    for (int b = 0; b < 96; ++b) other->Convert(b);
    other->Update(&ref, 1.0f);
    EXPECT_EQ(other->convertedCount, 96);
    EXPECT_EQ(other->autoCompleted, 0);
}

// The jitter comes from the one shared generator: three draws per converted ball, in order.
TEST_F(BallBoxTest, JitterDrawsFromTheSharedGenerator) {
    // With threshold 0 and one ball converted, the first Update jitters balls 1 to 127, three
    // draws each in ball order. Ball 64, for example, uses draws 189 to 191.
    auto box = MakeBox(0.0f, 0, 0);
    box->Convert(0);
    int r[127 * 3];
    Random_SetState(1);
    for (int& v : r) v = Random_Next();
    // Rewinds the generator so that the box's draws repeat the reference sequence drawn above.
    Random_SetState(1);
    const WorldObject ref = At(*box, 0, 0, 1000);
    box->Update(&ref, 1.0f);
    for (int b : {1, 64, 127})
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(box->ballVelocities[b][k], (float)((r[3 * (b - 1) + k] % 2000 - 1000) * 0.002) * 0.9985f)
                << b << "," << k;
}

// Walls lie between 65 and 75 in x, 45 and 55 in y, and 85 and 95 in z from the centre. Only a red
// ball past a wall and moving outward has its velocity component reversed; converted balls keep
// theirs.
TEST_F(BallBoxTest, WallsTurnBackOnlyUnconvertedBallsMovingOutward) {
    struct Case {
        const char* what;
        int axis;
        double offset;  // from the centre
        float velocity;
        bool converted;
        float after;
    } cases[] = {
        {"red past +x moving out", 0, 75, 2, false, -2},
        {"red past -x moving out", 0, -75, -2, false, 2},
        {"red past +x moving in", 0, 75, -2, false, -2},
        {"red inside moving out", 0, 65, 2, false, 2},
        {"red past +y moving out", 1, 55, 1, false, -1},
        {"red inside y", 1, 45, 1, false, 1},
        {"red past -z moving out", 2, -95, -3, false, 3},
        {"red inside z", 2, -85, -3, false, -3},
        {"blue passes through", 0, 75, 2, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = MakeBox();
        const int b = 127;
        for (int k = 0; k < 3; ++k) box->ballPositions[b][k] = box->position[k];
        box->ballPositions[b][c.axis] += c.offset;
        box->ballVelocities[b][c.axis] = c.velocity;
        if (c.converted) box->Convert(b);
        // A reference 1000 above keeps collisions off while still letting the balls move.
        const WorldObject ref = At(*box, 0, 1000, 0);
        box->Update(&ref, 1.0f);
        EXPECT_FLOAT_EQ(box->ballVelocities[b][c.axis], c.after * 0.9985f);
        // The new position already includes the reversed velocity. The bounce is therefore decided
        // before the same update's move, and the damping comes after that move.
        EXPECT_DOUBLE_EQ(box->ballPositions[b][c.axis], box->position[c.axis] + c.offset + c.after);
    }
}

TEST_F(BallBoxTest, FarFromTheReferenceNothingMovesOutsideTheArcade) {
    struct Case {
        const char* what;
        int world;
        double distance;
        bool moves;
    } cases[] = {{"near", WORLD_RADIALITY, 2499, true},
                 {"at 2500", WORLD_RADIALITY, 2500, false},
                 {"far in the arcade", WORLD_ARCADE, 9000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_worldId = c.world;
        auto box = MakeBox();
        box->Convert(5);
        box->ballVelocities[5][0] = 1.0f;
        box->ballVelocities[6][1] = 1.0f;
        const WorldObject ref = At(*box, 0, c.distance, 0);
        box->Update(&ref, 1.0f);
        // Ball 5 is in the first x column, so any movement shows as a change from the centre minus
        // 45. Ball 6's velocity keeps its 1.0 only if no damping ran, and ballSpin keeps 0 only if
        // the spin never advanced.
        EXPECT_EQ(box->ballPositions[5][0] != box->position[0] - 45, c.moves);
        EXPECT_EQ(box->ballVelocities[6][1] != 1.0f, c.moves);
        EXPECT_EQ(box->ballSpin[0] != 0.0, c.moves);
    }
}

TEST_F(BallBoxTest, BallCollisionsOnlyNearTheReferenceOrInTheArcadeAndNotOnceComplete) {
    struct Case {
        const char* what;
        int world;
        double distance;
        bool complete;
        bool collides;
    } cases[] = {{"within 400", WORLD_RADIALITY, 399, false, true},
                 {"at 400", WORLD_RADIALITY, 400, false, false},
                 {"complete box", WORLD_RADIALITY, 0, true, false},
                 {"arcade far", WORLD_ARCADE, 2000, false, true},
                 {"arcade complete", WORLD_ARCADE, 0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_worldId = c.world;
        auto box = MakeBox();
        if (c.complete)
            for (int b = 0; b < 128; ++b) box->Convert(b);
        Aim(*box, 0, 1);
        const WorldObject ref = At(*box, c.distance, 0, 0);
        box->Update(&ref, 1.0f);
        // Ball 1 starts at rest, so a nonzero z velocity shows that the collision was resolved.
        EXPECT_EQ(box->ballVelocities[1][2] != 0.0f, c.collides);
    }
}

TEST_F(BallBoxTest, EveryCollisionPlaysAVoiceOfThePoolUpToTheLastLoadedHandle) {
    int saved[8];
    for (int i = 0; i < 8; ++i) saved[i] = g_sndRedToRed[i];
    // Clears all eight handles of the pool and loads only the first three, to test the pool's
    // upper bound.
    for (int i = 0; i < 8; ++i) g_sndRedToRed[i] = SOUND_NONE;
    LoadPool(g_sndRedToRed, 3);
    g_collisionVolumeFactor = 0.5f;

    auto box = MakeBox();
    // Four pairs collide in one update: balls 0/1, 2/3, 4/5, 6/7 along z.
    for (int pair = 0; pair < 4; ++pair) {
        // Spreading the pairs 200 apart in y keeps each pair from touching the others.
        box->ballPositions[2 * pair][1] += 200.0 * pair;
        box->ballPositions[2 * pair + 1][1] += 200.0 * pair;
        Aim(*box, 2 * pair, 2 * pair + 1);
    }
    const WorldObject ref = At(*box);
    box->Update(&ref, 1.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Playing(g_sndRedToRed[i])) << i;
        // The expected volume follows from the fixture's settings with g_collisionVolumeFactor at
        // 0.5.
        EXPECT_EQ(Volume(g_sndRedToRed[i]), 25) << i;
    }

    // With the misc volume off nothing more plays.
    for (int i = 0; i < 3; ++i) Sound_Stop(g_sndRedToRed[i]);
    // A misc volume of 0.01 silences the collision sounds, even though a collision takes place.
    g_activeSettings->miscVolume = 0.01f;
    auto quiet = MakeBox();
    Aim(*quiet, 0, 1);
    quiet->Update(&ref, 1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Playing(g_sndRedToRed[i])) << i;

    // Restores the factor and the original handles, because both are globals shared with later
    // tests.
    g_collisionVolumeFactor = 0.4f;
    for (int i = 0; i < 8; ++i) g_sndRedToRed[i] = saved[i];
}

TEST_F(BallBoxTest, ResetRebuildsAtTheSavedPosition) {
    auto box = MakeBox(2.0f, 3, 50);
    for (int b = 0; b < 10; ++b) box->Convert(b);
    box->ballVelocities[3][0] = 5;
    box->hitFlag = 1;
    // savedPosition is what Reset places the box at, while startPosition keeps the constructor's
    // 1000.
    box->savedPosition[0] = 0;  // the tutorial moves a box this way
    box->Reset();
    EXPECT_EQ(box->position[0], 0);
    EXPECT_EQ(box->startPosition[0], 1000);
    // The grid is rebuilt around the new centre, so ball 0 moves to 0 - 45.
    EXPECT_EQ(box->ballPositions[0][0], -45);
    EXPECT_EQ(box->convertedCount, 0);
    EXPECT_EQ(box->hitFlag, 0);
    EXPECT_EQ(box->ballVelocities[3][0], 0);
    // Reset clears conversions, velocities and hitFlag, but keeps the limit, the threshold and the
    // spin.
    EXPECT_EQ(box->conversionLimit, 3);
    EXPECT_EQ(box->autoCompleteThreshold, 50);
    EXPECT_FLOAT_EQ(box->spin[1], 0.5);
    for (int b = 0; b < 128; ++b) ASSERT_EQ(box->ballColours[b], BALLBOX_RED);
}

// Frame mesh by level of detail (thresholds 600 and 2500 times the detail factor), balls beyond
// 600 times the factor drawn as tetrahedra; the arcade always draws the near box with balls. The
// balls of one kind go in one draw.
TEST_F(BallBoxTest, RenderPicksTheFrameAndBallMeshesByDetail) {
    struct Case {
        const char* what;
        int world, detail;
        double distance;
        const D3DVERTEX* frame;
        int balls, tetrahedra;
    } cases[] = {
        {"near, radius 1", WORLD_RADIALITY, 1, 300, g_ballBoxFrameNearVertices, 128, 0},
        {"middle, radius 1", WORLD_RADIALITY, 1, 1000, g_ballBoxFrameMiddleVertices, 0, 128},
        {"far, radius 1", WORLD_RADIALITY, 1, 2600, g_ballBoxFarVertices, 0, 0},
        {"1000 is near at radius 5", WORLD_RADIALITY, 5, 1000, g_ballBoxFrameNearVertices, 128, 0},
        {"2600 is middle at radius 5", WORLD_RADIALITY, 5, 2600, g_ballBoxFrameMiddleVertices, 0, 128},
        {"5100 is far at radius 5", WORLD_RADIALITY, 5, 5100, g_ballBoxFarVertices, 0, 0},
        {"arcade far away", WORLD_ARCADE, 1, 9000, g_ballBoxFrameNearVertices, 128, 0},
    };
    // ballDetail 1 selects the high-detail ball mesh (kBall). The colour test further on sets 0
    // and finds the low-detail strip instead.
    g_displaySettings.ballDetail = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_worldId = c.world;
        auto box = MakeBox();
        const double eye[3] = {box->position[0], box->position[1] + c.distance, box->position[2]};
        ClearTrace();
        box->Render(device(), eye, c.detail);
        const auto draws = Draws();
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws[0].vertices, c.frame);
        // The far mesh takes the cheaper box texture, and both frame meshes take the brick
        // texture.
        EXPECT_EQ(draws[0].texture, Tex(c.frame == g_ballBoxFarVertices ? g_texCheaperBox : g_texBrick));
        EXPECT_EQ(draws[0].mipFilter, (uint32_t)D3DTFP_LINEAR);
        EXPECT_EQ(obj_test::CountCopies(draws, kBall.vertices, kBall.vertexCount, kBall.indices, kBall.indexCount),
                  c.balls);
        EXPECT_EQ(obj_test::CountCopies(draws, kTetrahedron.vertices, kTetrahedron.vertexCount, kTetrahedron.indices,
                                        kTetrahedron.indexCount),
                  c.tetrahedra);
        // The frame is one draw, plus one each for the balls and for the tetrahedra when any are
        // drawn.
        EXPECT_EQ(draws.size(), 1u + (c.balls > 0) + (c.tetrahedra > 0));
    }
}

// Balls on either side of the near limit: the far ones as tetrahedra in one draw, the near ones
// as balls in another, each kind in the balls' order.
TEST_F(BallBoxTest, BallsEitherSideOfTheNearLimitGoInOneDrawPerKind) {
    g_displaySettings.ballDetail = 1;
    auto box = MakeBox();
    // The eye sits 575 from the centre along z, among the ball rows that face it.
    const double eye[3] = {box->position[0], box->position[1], box->position[2] + 575};
    box->Render(device(), eye, 1);
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 3u);  // frame, tetrahedra, balls
    // z rows 0..2 of every column lie beyond 600 from the eye (611 and more), rows 3..7 within it
    // (590 and less).
    EXPECT_EQ(obj_test::Copies(draws[1], kTetrahedron.vertices, kTetrahedron.vertexCount, kTetrahedron.indices,
                               kTetrahedron.indexCount),
              16 * 3);
    EXPECT_EQ(obj_test::Copies(draws[2], kBall.vertices, kBall.vertexCount, kBall.indices, kBall.indexCount), 16 * 5);
}

TEST_F(BallBoxTest, RenderDrawsUnconvertedThenConvertedBallsInTheirColoursAtTheirPlaces) {
    // ballDetail 0 draws the balls with the low-detail strip and its indices.
    g_displaySettings.ballDetail = 0;
    auto box = MakeBox(0.0f);
    box->Convert(3);
    box->Convert(100);
    // A ball drifted 400 out is still drawn as a ball, so the mesh choice here is not made per
    // ball.
    box->ballPositions[100][0] += 400;  // drifted out, still drawn where it is
    const double eye[3] = {1000, 200, -500};
    box->Render(device(), eye, 1);
    const auto draws = Draws();
    // Frame, then the 126 red and the 2 blue balls, each colour in one draw.
    ASSERT_EQ(draws.size(), 3u);
    const D3DMATERIAL& frame = draws[0].material;
    EXPECT_FLOAT_EQ(frame.emissive.g, 0.2f);                   // 0.2 x green
    EXPECT_FLOAT_EQ(frame.diffuse.r, 0.15f);                   // 0.15 x (red + blue)
    EXPECT_FLOAT_EQ(frame.diffuse.g, 0.7f);
    EXPECT_FLOAT_EQ(frame.diffuse.b, 0.15f);
    EXPECT_EQ(frame.diffuse.a, 0.0f);
    const GfxTraceEntry& red = draws[1];
    const GfxTraceEntry& blue = draws[2];
    EXPECT_EQ(obj_test::Copies(red, g_ballLowStrip1Vertices, BALL_LOW_VERTEX_COUNT, g_ballLowIndices,
                               BALL_LOW_INDEX_COUNT),
              126);
    EXPECT_EQ(obj_test::Copies(blue, g_ballLowStrip1Vertices, BALL_LOW_VERTEX_COUNT, g_ballLowIndices,
                               BALL_LOW_INDEX_COUNT),
              2);
    EXPECT_FLOAT_EQ(red.material.diffuse.b, 1.0f);        // unconverted: hue 4, blue
    EXPECT_FLOAT_EQ(red.material.emissive.b, 0.2f);
    EXPECT_FLOAT_EQ(blue.material.diffuse.r, 1.0f);       // converted: hue 0, red
    EXPECT_FLOAT_EQ(blue.material.diffuse.b, 0.0f);
    EXPECT_FALSE(blue.alphaBlend);
    // An identity world matrix: every copy in the draw is already moved into place.
    EXPECT_EQ(red.world._11, 1.0f);                       // placed in the draw, not by the world
    EXPECT_EQ(red.world._41, 0.0f);
    // Each copy is the ball turned by the balls' spin and placed at its ball: red copies are the
    // balls other than 3 and 100 in order, the blue ones 3 and then 100.
    D3DMATRIX turn;
    // Only the rotation part of this matrix is used; each copy is checked against its own ball's
    // position.
    Matrix_BuildWorld(&turn, box->ballPositions[0], box->ballSpin, 1.0);
    auto expectCopyAt = [&](const GfxTraceEntry& d, int copy, int ball) {
        SCOPED_TRACE(ball);
        // Vertex 5 of the strip serves as a sample point, compared in each chosen copy.
        const D3DVERTEX& v = g_ballLowStrip1Vertices[5];
        const D3DVERTEX& got = d.vertexCopy[static_cast<size_t>(copy * BALL_LOW_VERTEX_COUNT + 5)];
        const double* p = box->ballPositions[ball];
        EXPECT_NEAR(got.x, v.x * turn._11 + v.y * turn._21 + v.z * turn._31 + p[0], 1e-3);
        EXPECT_NEAR(got.y, v.x * turn._12 + v.y * turn._22 + v.z * turn._32 + p[1], 1e-3);
        EXPECT_NEAR(got.z, v.x * turn._13 + v.y * turn._23 + v.z * turn._33 + p[2], 1e-3);
    };
    expectCopyAt(red, 0, 0);
    expectCopyAt(red, 3, 4);
    // Red copy 125 is ball 127: the 126 red balls are 0 to 127 without 3 and 100.
    expectCopyAt(red, 125, 127);
    expectCopyAt(blue, 0, 3);
    expectCopyAt(blue, 1, 100);
}

}  // namespace
