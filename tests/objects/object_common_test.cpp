/*
 * Tests the shared object helpers: elastic sphere collision, turning points by three angles and
 * reading the angles back from a frame, the scaled cross product, the repeatable random table,
 * trigger lists, tick crossing and fades, and detail thresholds. It also covers pooled and single
 * sounds and the drawing helpers that batch copies of a mesh and group far copies of objects into
 * shared draws. Most tests are tables of cases with SCOPED_TRACE naming the failing one. The
 * drawing tests run on a trace device that records each draw with its world matrix, material and
 * copies of the vertex and index data. The expectations therefore read what the helpers handed to
 * the device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "object_fixture.h"
#include "meshes/world_meshes.h"
#include "objects/object_common.h"
#include "shell/matrix.h"
#include "shell/random.h"

namespace {

// One body in the layout Physics_CollideSpheres reads: double position, float velocity and mass.
struct Sphere {
    double pos[3];
    float vel[3];
    float mass;
};

// Runs the collision of a against b (each a set of one) and returns the result.
int Collide(Sphere& a, Sphere& b, float radius = 10.0f) {
    // Each field's address serves as an array of one, with index 0 on both sides. With radius 10
    // each, centres touch at 20, so 15 apart collides and 20.1 apart does not.
    return Physics_CollideSpheres(&a.pos, &a.vel, &a.mass, 0, radius, &b.pos, &b.vel, &b.mass, 0, radius);
}

}  // namespace

// The start position must match the current one after SetPosition, including a large coordinate
// such as 1e6.
TEST(WorldObjectHead, SetPositionWritesBothPositions) {
    WorldObject o{};
    const double p[3] = {1.5, -2.0, 1e6};
    o.SetPosition(p);
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(o.position[a], p[a]);
        EXPECT_EQ(o.startPosition[a], p[a]);
    }
}

// Closing spheres trade the velocity components along the line of centres and keep the rest,
// returning 1. Spheres that separate, move together, share a centre (no line to use) or are beyond
// the radius sum return 0, untouched. In "sideways motion kept" the line is x, so x velocities 2
// and 0 swap while a keeps y 7 and b keeps z -1.
TEST(CollideSpheres, ClosingSpheresExchangeNormalMomentumOthersAreLeftAlone) {
    struct Case {
        const char* what;
        Sphere a, b;
        int hit;
        float va[3], vb[3];  // expected velocities afterwards
    } cases[] = {
        {"equal masses head on swap", {{0, 0, 0}, {1, 0, 0}, 1}, {{15, 0, 0}, {-2, 0, 0}, 1}, 1, {-2, 0, 0}, {1, 0, 0}},
        {"equal masses, one at rest", {{0, 0, 0}, {0, 3, 0}, 5}, {{0, 19, 0}, {0, 0, 0}, 5}, 1, {0, 0, 0}, {0, 3, 0}},
        {"sideways motion kept", {{0, 0, 0}, {2, 7, 0}, 1}, {{15, 0, 0}, {0, 0, -1}, 1}, 1, {0, 7, 0}, {2, 0, -1}},
        {"touching but separating", {{0, 0, 0}, {-1, 0, 0}, 1}, {{15, 0, 0}, {1, 0, 0}, 1}, 0, {-1, 0, 0}, {1, 0, 0}},
        {"moving together", {{0, 0, 0}, {3, 0, 0}, 1}, {{15, 0, 0}, {3, 0, 0}, 1}, 0, {3, 0, 0}, {3, 0, 0}},
        {"coincident centres", {{4, 4, 4}, {3, 0, 0}, 1}, {{4, 4, 4}, {-3, 0, 0}, 1}, 0, {3, 0, 0}, {-3, 0, 0}},
        {"too far apart", {{0, 0, 0}, {5, 0, 0}, 1}, {{20.1, 0, 0}, {-5, 0, 0}, 1}, 0, {5, 0, 0}, {-5, 0, 0}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies taken before the call, to show the collision changes only velocities.
        const Sphere a0 = c.a, b0 = c.b;
        EXPECT_EQ(Collide(c.a, c.b), c.hit);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.a.vel[k], c.va[k], 1e-4f) << k;
            EXPECT_NEAR(c.b.vel[k], c.vb[k], 1e-4f) << k;
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(c.a.pos[k], a0.pos[k]) << "positions never move";
            EXPECT_EQ(c.b.pos[k], b0.pos[k]);
        }
    }
}

// Centres are 15 apart along (12, 9), so the normal is (0.8, 0.6). Momentum starts at (1996, 1000)
// and the energy at 0.5 x 1000 x 5 + 0.5 x 16 = 2508, and both must hold afterwards.
TEST(CollideSpheres, MuchHeavierSphereKeepsNearlyItsVelocityAndMomentumIsKept) {
    Sphere heavy{{0, 0, 0}, {2, 1, 0}, 1000};
    Sphere light{{12, 9, 0}, {-4, 0, 0}, 1};
    ASSERT_EQ(Collide(heavy, light), 1);
    EXPECT_NEAR(heavy.vel[0], 2, 0.02f);
    EXPECT_NEAR(heavy.vel[1], 1, 0.02f);
    const float px = 1000 * heavy.vel[0] + light.vel[0], py = 1000 * heavy.vel[1] + light.vel[1];
    EXPECT_NEAR(px, 1000 * 2 - 4, 0.05f);
    EXPECT_NEAR(py, 1000 * 1, 0.05f);
    // Elastic: the energy stays.
    auto energy = [](const Sphere& s) { return 0.5f * s.mass * (s.vel[0] * s.vel[0] + s.vel[1] * s.vel[1]); };
    EXPECT_NEAR(energy(heavy) + energy(light), 0.5f * 1000 * 5 + 0.5f * 16, 0.5f);
}

// One set passed as both sides, with indices choosing the bodies. Bodies 0 and 2 are 18 apart and
// closing, so their x velocities swap; bodies 0 and 1 are 100 apart and return 0.
TEST(CollideSpheres, OneSetAgainstItselfUsesTheIndices) {
    double pos[3][3] = {{0, 0, 0}, {100, 0, 0}, {18, 0, 0}};
    float vel[3][3] = {{1, 0, 0}, {0, 0, 0}, {-1, 0, 0}};
    float mass[3] = {1, 1, 1};
    EXPECT_EQ(Physics_CollideSpheres(pos, vel, mass, 0, 10, pos, vel, mass, 2, 10), 1);
    EXPECT_NEAR(vel[0][0], -1, 1e-5f);
    EXPECT_NEAR(vel[2][0], 1, 1e-5f);
    EXPECT_EQ(Physics_CollideSpheres(pos, vel, mass, 0, 10, pos, vel, mass, 1, 10), 0);
}

// Points turn about x, then y, then z, from cosines and sines passed in, and then get t added. In
// "x first, then z" the y axis goes to z about x and stays there about z. In "y first, then z" it
// goes to z, then to x about y.
TEST(Geometry, RotatePointsTurnsAboutXThenYThenZAndTranslates) {
    const double half = 1.5707963267948966;
    struct Case {
        const char* what;
        double angles[3];
        double in[3], out[3];
    } cases[] = {
        {"x axis about z", {0, 0, half}, {1, 0, 0}, {0, 1, 0}},
        {"y axis about x", {half, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"z axis about y", {0, half, 0}, {0, 0, 1}, {1, 0, 0}},
        {"x first, then z", {half, 0, half}, {0, 1, 0}, {0, 0, 1}},
        {"y first, then z", {half, half, 0}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double cs[3], sn[3];
        for (int a = 0; a < 3; ++a) {
            cs[a] = std::cos(c.angles[a]);
            sn[a] = std::sin(c.angles[a]);
        }
        const double t[3] = {10, 20, 30};
        double src[1][3] = {{c.in[0], c.in[1], c.in[2]}}, scratch[1][3], out[1][3];
        EXPECT_EQ(Geometry_RotatePoints(1, src, scratch, out, t, cs, sn), 1);
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(out[0][a], c.out[a] + t[a], 1e-12) << a;
    }
}

// The angles read back from a frame turn the axes onto that frame again.
TEST(Geometry, AnglesFromFrameInvertRotatePoints) {
    // Row 0 of axes is the origin and rows 1 to 3 are axes of length 5. Frames are compared rather
    // than angles, so any triple that rebuilds the frame passes.
    const double anglesIn[][3] = {{0, 0, 0},      {0.3, -0.2, 0.5}, {-1.2, 0.7, 0.1}, {2.5, 0.1, -0.4},
                                  {0.1, 1.2, 0.9}, {-0.5, -1.0, 1.3}, {0, 0, 0.05}};
    for (const auto& in : anglesIn) {
        SCOPED_TRACE(testing::Message() << in[0] << ", " << in[1] << ", " << in[2]);
        double cs[3], sn[3];
        for (int a = 0; a < 3; ++a) {
            cs[a] = std::cos(in[a]);
            sn[a] = std::sin(in[a]);
        }
        const double origin[3] = {100, -50, 7};
        double axes[4][3] = {{0, 0, 0}, {5, 0, 0}, {0, 5, 0}, {0, 0, 5}}, scratch[4][3], frame[4][3];
        Geometry_RotatePoints(4, axes, scratch, frame, origin, cs, sn);

        double o[3], angles[3];
        Geometry_AnglesFromFrame(frame, o, angles);
        // Row 0 turns to exactly the origin, so the origin read back must match bit for bit.
        for (int a = 0; a < 3; ++a) EXPECT_EQ(o[a], origin[a]);
        for (int a = 0; a < 3; ++a) {
            cs[a] = std::cos(angles[a]);
            sn[a] = std::sin(angles[a]);
        }
        double again[4][3];
        Geometry_RotatePoints(4, axes, scratch, again, origin, cs, sn);
        for (int p = 1; p < 4; ++p)
            for (int a = 0; a < 3; ++a) EXPECT_NEAR(again[p][a], frame[p][a], 2e-4) << p << "," << a;
    }
}

// The result is perpendicular to both inputs, has a's length and points along a x b. For (2,0,0)
// and (0,3,0) that is (0,0,6) scaled to length 2.
TEST(Geometry, ScaledCrossIsPerpendicularWithTheLengthOfA) {
    const float cases[][6] = {{2, 0, 0, 0, 3, 0}, {1, 2, 3, -4, 0.5f, 2}, {0, 0, -7, 1, 0, 0}};
    for (const auto& c : cases) {
        const float a[3] = {c[0], c[1], c[2]}, b[3] = {c[3], c[4], c[5]};
        float out[3];
        EXPECT_EQ(Geometry_ScaledCross(a, b, out), 1);
        const float la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        const float lo = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
        EXPECT_NEAR(lo, la, 1e-3f * la);
        EXPECT_NEAR(out[0] * a[0] + out[1] * a[1] + out[2] * a[2], 0, 1e-4f);
        EXPECT_NEAR(out[0] * b[0] + out[1] * b[1] + out[2] * b[2], 0, 1e-4f);
    }
    const float a[3] = {2, 0, 0}, b[3] = {0, 3, 0};
    float out[3];
    Geometry_ScaledCross(a, b, out);
    EXPECT_GT(out[2], 0);  // a x b, not b x a
    // Parallel vectors give no direction: a zero vector, not a division by zero.
    const float p[3] = {4, 0, 0};
    Geometry_ScaledCross(a, p, out);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 0);
}

// Rows begin every ten entries. For example 2449 goes to 2682 from one row's start to the next,
// and 2449 goes to 2897 from one entry to the next in a row.
TEST(RepeatableRandomTable, RowsGrowBySqrtOnePointTwoValuesBySqrtOnePointFour) {
    RepeatableRandom r;
    EXPECT_EQ(r.cursor, 0);
    const int rowStarts[5] = {2449, 2682, 2937, 3217, 3524};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(r.table[10 * row], rowStarts[row]) << row;
    EXPECT_EQ(r.table[1], 2897);
    EXPECT_EQ(r.table[2], 3427);
    EXPECT_EQ(r.table[3], 4054);
    EXPECT_EQ(r.table[49], 16006);
}

// A nonzero argument moves the cursor on and then reads, so the first value is entry 1. After 49
// reads the cursor is 49, and the fiftieth read wraps to entry 0 with the cursor back at 0.
TEST(RepeatableRandomTable, NextRunsThroughTheTableFromItsSecondEntryAndWraps) {
    RepeatableRandom r;
    EXPECT_EQ(r.Next(1), 2897);
    EXPECT_EQ(r.Next(7), 3427);  // any nonzero value reads the table
    for (int i = 3; i < 50; ++i) r.Next(1);
    EXPECT_EQ(r.cursor, 49);
    EXPECT_EQ(r.Next(1), 2449);  // the fiftieth
    EXPECT_EQ(r.cursor, 0);
    EXPECT_EQ(r.Next(1), 2897);
}

// Next(0) returns the shared generator's next value and advances its state, leaving this table's
// cursor and the global table's cursor where they were.
TEST(RepeatableRandomTable, NextZeroDrawsFromTheOneSharedGenerator) {
    RepeatableRandom r;
    Random_SetState(1);
    const int first = Random_Next(), second = Random_Next();
    Random_SetState(1);
    EXPECT_EQ(r.Next(0), first);
    EXPECT_EQ(Random_Next(), second);  // the shared state moved on
    EXPECT_EQ(r.cursor, 0);
    EXPECT_EQ(g_repeatableRandom.cursor, 0);
}

// A list fires only when it is enabled, has a counter array and a non-null first counter, and the
// sum of its first count counters reaches the threshold. Fraction is that sum over the threshold:
// 40+60+28 = 128 gives 1, the first two give 100/128, a threshold of 64 gives 2. A disabled list
// or missing counters give 0.
TEST(Triggers, SumOverThresholdFiresOnlyWhenReady) {
    int a = 40, b = 60, c = 28;
    int* three[3] = {&a, &b, &c};
    int* nullFirst[2] = {nullptr, &b};
    struct Case {
        const char* what;
        TriggerList list;
        bool fired;
        float fraction;
    } cases[] = {
        {"sum exactly the threshold", {1, three, 3, 128}, true, 1.0f},
        {"below", {1, three, 2, 128}, false, 100.0f / 128.0f},
        {"beyond", {1, three, 3, 64}, true, 2.0f},
        {"disabled", {0, three, 3, 128}, false, 0.0f},
        {"no counter array", {1, nullptr, 3, 1}, false, 0.0f},
        {"first counter missing", {1, nullFirst, 2, 1}, false, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.list.Fired(), k.fired);
        EXPECT_FLOAT_EQ(k.list.Fraction(), k.fraction);
    }
}

// Crossing means a multiple of 50 lies in (prev, now]: 1950 to 2000 and 49 to 50 cross, 2000 to
// 2000 and 0 to 49 do not. Fade_Step adds its step and clamps to 0..1, so 0.98 + 0.05 gives 1 and
// 0.5 - 0.75 gives 0.
TEST(FrameTime, TickCrossingAndFades) {
    struct Tick {
        int prev, now;
        bool crossed;
    } ticks[] = {{1999, 2001, true}, {2001, 2049, false}, {1950, 2000, true}, {2000, 2000, false},
                 {0, 49, false},     {49, 50, true},      {0, 0, false}};
    for (const Tick& t : ticks) EXPECT_EQ(Tick_Crossed(t.prev, t.now), t.crossed) << t.prev << " -> " << t.now;

    EXPECT_FLOAT_EQ(Fade_Ease(0), 0);
    EXPECT_FLOAT_EQ(Fade_Ease(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Fade_Ease(1), 1);
    float v = 0.98f;
    Fade_Step(&v, 0.05f);
    EXPECT_EQ(v, 1.0f);
    Fade_Step(&v, -0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    Fade_Step(&v, -0.75f);
    EXPECT_EQ(v, 0.0f);
}

// Thresholds, not distances, grow with the detail radius.
TEST(LevelOfDetail, ThresholdsGrowFromOnceToTwiceAcrossTheRadii) {
    // Detail_Factor is 0.75 + 0.25 x radius, from 1 at radius 1 to 2 at radius 5; Detail_Limit2
    // squares distance x factor, so 2500 at radius 5 gives 5000 squared.
    const double expected[6] = {0, 1.0, 1.25, 1.5, 1.75, 2.0};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_DOUBLE_EQ(Detail_Factor(r), expected[r]);
        EXPECT_DOUBLE_EQ(Detail_Limit2(600, r), 600 * expected[r] * 600 * expected[r]);
    }
    EXPECT_DOUBLE_EQ(Detail_Limit2(2500, 5), 5000.0 * 5000.0);
}

class ObjectSounds : public obj_test::SoundFixture {};

// Each call takes the first idle copy and plays it at the given volume. With all four busy, the
// last copy restarts; Advance(100) first moves its play position past 0 so a restart is visible.
// Stopping copy 1 makes it the first idle copy again.
TEST_F(ObjectSounds, PoolTakesTheFirstIdleCopyOrRestartsTheLast) {
    int pool[4];
    LoadPool(pool, 4);
    for (int expected = 0; expected < 4; ++expected) {
        EXPECT_EQ(ObjectSound_PlayPooled(pool, 4, 40 + expected), expected);
        EXPECT_TRUE(Playing(pool[expected]));
        EXPECT_EQ(Volume(pool[expected]), 40 + expected);
    }
    Advance(100);
    const size_t before = PlayPosition(pool[3]);
    ASSERT_GT(before, 0u);
    EXPECT_EQ(ObjectSound_PlayPooled(pool, 4, 90), 3);
    EXPECT_LT(PlayPosition(pool[3]), before) << "the last copy starts again";
    EXPECT_EQ(Volume(pool[3]), 90);
    EXPECT_EQ(Volume(pool[0]), 40);

    Sound_Stop(pool[1]);
    EXPECT_EQ(ObjectSound_PlayPooled(pool, 4, 10), 1);
}

// A playing single sound keeps its play position on a second call but takes the new volume.
TEST_F(ObjectSounds, SingleSoundIsNotRestartedWhilePlayingButTakesTheVolume) {
    const int h = Load();
    ObjectSound_PlayOnce(h, 50);
    EXPECT_TRUE(Playing(h));
    Advance(100);
    const size_t before = PlayPosition(h);
    ObjectSound_PlayOnce(h, 70);
    EXPECT_EQ(PlayPosition(h), before);
    EXPECT_EQ(Volume(h), 70);
}

// Effects are on only above 0.01 of a setting: 0.01 is off, 0.011 is on.
TEST_F(ObjectSounds, EffectsPlayOnlyAboveOneHundredthOfTheSetting) {
    struct Case {
        float misc, gun;
        bool miscOn, gunOn;
    } cases[] = {{1, 1, true, true}, {0.01f, 0.011f, false, true}, {0, 0.01f, false, false}};
    for (const Case& c : cases) {
        g_activeSettings->miscVolume = c.misc;
        g_activeSettings->gunShotVolume = c.gun;
        EXPECT_EQ(ObjectSound_MiscOn(), c.miscOn);
        EXPECT_EQ(ObjectSound_GunShotOn(), c.gunOn);
    }
}

// With ballDetail 1 the ball is one indexed draw of the high mesh, 120 vertices and 120 indices.
TEST(ObjectDrawing, BallMeshFollowsTheBallDetailSetting) {
    obj_test::TraceDevice trace;
    g_displaySettings.ballDetail = 1;
    Object_DrawBallMesh(trace.device());
    auto draws = trace.Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(draws[0].indexed);
    EXPECT_EQ(draws[0].vertices, g_ballHighVertices);
    EXPECT_EQ(draws[0].vertexCount, 120u);
    EXPECT_EQ(draws[0].indexCount, 120u);

    // Low detail: the four strips of the cuboctahedron in one draw, as one list over them.
    for (const bool low : {false, true}) {
        trace.Clear();
        g_displaySettings.ballDetail = 0;
        if (low)
            Object_DrawLowBall(trace.device());
        else
            Object_DrawBallMesh(trace.device());
        draws = trace.Draws();
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].primitive, D3DPT_TRIANGLELIST);
        EXPECT_EQ(draws[0].vertices, g_ballLowStrip1Vertices);
        EXPECT_EQ(draws[0].vertexCount, 28u);
        EXPECT_EQ(draws[0].indices, g_ballLowIndices);
        EXPECT_EQ(draws[0].indexCount, 60u);
    }
    // Object_DrawLowBall draws the low mesh whatever the setting.
    g_displaySettings.ballDetail = 1;
    trace.Clear();
    Object_DrawLowBall(trace.device());
    ASSERT_EQ(trace.Draws().size(), 1u);
    EXPECT_EQ(trace.Draws()[0].vertices, g_ballLowStrip1Vertices);
}

namespace {
// A triangle with distinct texture coordinates, and two places for it: moved, and turned a
// quarter about z and moved.
const D3DVERTEX kTri[3] = {{1, 0, 0, 1, 0, 0, 0.1f, 0.2f}, {0, 2, 0, 0, 1, 0, 0.3f, 0.4f}, {0, 0, 3, 0, 0, 1, 0.5f, 0.6f}};
// The indices run 0, 2, 1, so each copy's indices show the order kept and the offset added.
const uint16_t kTriIndices[3] = {0, 2, 1};
// Row-vector matrix whose fourth row moves by (10, 20, 30).
const D3DMATRIX kMoved = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};
// Sends x to y and y to -x, then moves -5 along x.
const D3DMATRIX kTurned = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, -5, 0, 0, 1};
}  // namespace

TEST(ObjectDrawing, MeshBatchDrawsEveryCopyPlacedInOneDrawUnderTheIdentityWorld) {
    obj_test::TraceDevice trace;
    D3DMATRIX before = kMoved;
    before._43 = 99;
    // A non-identity world set beforehand shows that the batch's draw replaces it with the
    // identity.
    trace.device()->SetTransform(D3DTRANSFORMSTATE_WORLD, &before);
    MeshBatch batch;
    batch.Begin({kTri, 3, kTriIndices, 3});
    batch.Draw(trace.device());
    EXPECT_TRUE(trace.Draws().empty()) << "no copies, no draw";
    batch.Add(kMoved);
    batch.Add(kTurned);
    EXPECT_EQ(batch.Count(), 2);
    batch.Draw(trace.device());
    const auto draws = trace.Draws();
    ASSERT_EQ(draws.size(), 1u);
    const GfxTraceEntry& d = draws[0];
    const D3DMATRIX identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(memcmp(&d.world, &identity, sizeof identity), 0);
    ASSERT_EQ(d.vertexCount, 6u);
    ASSERT_EQ(d.vertexCopy.size(), 6u);
    // The vertices are transformed on the CPU. The turned copy's second corner (0,2,0) becomes
    // (-2,0,0) and then (-7,0,0); its normal (0,1,0) becomes (-1,0,0). Texture coordinates pass
    // through unchanged.
    const float expected[6][6] = {{11, 20, 30, 1, 0, 0}, {10, 22, 30, 0, 1, 0}, {10, 20, 33, 0, 0, 1},
                                  {-5, 1, 0, 0, 1, 0},   {-7, 0, 0, -1, 0, 0}, {-5, 0, 3, 0, 0, 1}};
    for (int i = 0; i < 6; ++i) {
        const D3DVERTEX& v = d.vertexCopy[i];
        const float got[6] = {v.x, v.y, v.z, v.nx, v.ny, v.nz};
        for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(got[k], expected[i][k]) << i << "," << k;
        EXPECT_EQ(v.tu, kTri[i % 3].tu);
        EXPECT_EQ(v.tv, kTri[i % 3].tv);
    }
    // The second copy's indices are the first's plus 3, the number of vertices in one copy.
    EXPECT_EQ(d.indexCopy, (std::vector<uint16_t>{0, 2, 1, 3, 5, 4}));

    // Past what 16-bit indices reach, the copies go on in a further draw.
    trace.Clear();
    batch.Begin({kTri, 3, kTriIndices, 3});
    // 21846 copies make 65538 vertices: the first draw takes 21845 copies (65535 vertices), and
    // the last copy goes to a second draw whose indices start again at 0.
    for (int i = 0; i < 65536 / 3 + 1; ++i) batch.Add(kMoved);
    batch.Draw(trace.device());
    const auto split = trace.Draws();
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].vertexCount, 65535u);
    EXPECT_EQ(split[1].vertexCount, 3u);
    EXPECT_EQ(split[1].indexCopy, (std::vector<uint16_t>{0, 2, 1}));
}

namespace {
// An object that is either near (its Render draws the triangle alone) or far (a far copy of a
// look); empty looks draw nothing. Renders are counted.
struct FakeObject {
    int look;  // 0 near, 1 or 2: a far copy in one of two colours
    float x;
    int renders = 0;
    // Callback a far copy uses to set its look; the emissive red records the look, so draws show
    // which look made them.
    static void SetMaterial(const float c[3]) {
        g_materialDesc.emissive = {c[0], c[1], c[2], 1};
        if (g_material) g_material->SetMaterial(&g_materialDesc);
    }
    // Near objects return false. Far ones fill the copy with the triangle, their look's colour and
    // kMoved with x in place of its x move, so a first corner lands at 1 + x.
    bool FarCopyOf(const double*, int, FarCopy* copy) const {
        if (look == 0) return false;
        *copy = {{kTri, 3, kTriIndices, 3}, nullptr, SetMaterial, {float(look), 0, 0}, kMoved};
        copy->world._41 = x;
        return true;
    }
    // Counts calls, so the test can show that RenderAll never calls Render for far objects.
    void Render(GfxDevice* device, const double* eye, int detail) {
        ++renders;
        FarCopy copy;
        if (FarCopyOf(eye, detail, &copy)) {
            Object_DrawFarCopy(device, copy);
        } else {
            g_worldMatrix = kMoved;
            Object_SetWorld(device);
            Object_DrawMesh(device, kTri, 3, kTriIndices, 3);
        }
    }
};
}  // namespace

// Runs of far copies of one look, empty slots between them skipped, share a draw; a far copy
// alone is drawn as its Render would draw it, from the copy already made; a near object renders
// as itself; all in order.
TEST(ObjectDrawing, RenderAllPutsRunsOfFarCopiesOfOneLookInOneDraw) {
    obj_test::TraceDevice trace;
    FakeObject objects[] = {{1, 1}, {1, 2}, {1, 3}, {0, 4}, {1, 5}, {2, 6}, {2, 7}, {1, 8}};
    FakeObject* slots[] = {&objects[0], &objects[1], nullptr, &objects[2], &objects[3], &objects[4],
                           &objects[5], nullptr,     &objects[6], &objects[7]};
    const double eye[3] = {0, 0, 0};
    // Slots 0 to 10 are walked in order; null slots are skipped without breaking a run of one
    // look.
    Object_RenderAll(slots, 0, 10, trace.device(), eye, 1);
    const auto draws = trace.Draws();
    // Objects 0-2 together; 3 near; 4 alone; 5-6 together; 7 alone.
    ASSERT_EQ(draws.size(), 5u);
    const uint32_t copies[5] = {3, 1, 1, 2, 1};
    // Each draw's look, which shows in the emissive red; draw 1 is the near object, which sets no
    // material of its own, so it is not checked.
    const float colours[5] = {1, 0, 1, 2, 1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(draws[i].vertexCount, 3 * copies[i]);
        if (i != 1) {
            EXPECT_EQ(draws[i].material.emissive.r, colours[i]);
        }
    }
    // vertexCopy[6] is the first corner of the third copy, object 2 with x 3, which gives 4.
    EXPECT_EQ(draws[0].vertexCopy[0].x, 2.0f);  // object 0's first corner: 1 + its x
    EXPECT_EQ(draws[0].vertexCopy[6].x, 4.0f);  // object 2's
    // vertexCopy[3] is the second copy's first corner in the run of objects 5 and 6, so x 7 gives
    // 8.
    EXPECT_EQ(draws[3].vertexCopy[3].x, 8.0f);  // object 6's
    EXPECT_EQ(draws[2].vertices, kTri);         // alone: as its own Render draws it
    EXPECT_EQ(draws[2].world._41, 5.0f);
    const int renders[8] = {0, 0, 0, 1, 0, 0, 0, 0};  // only the near one
    for (int i = 0; i < 8; ++i) EXPECT_EQ(objects[i].renders, renders[i]) << i;
    // Drawing object 7's copy alone sets g_worldMatrix, which is left as it was after that draw.
    EXPECT_EQ(g_worldMatrix._41, 8.0f) << "left at the last copy drawn";
}

// The three rows go into the upper 3x3 as rows and the translation into the fourth row with w 1,
// all written to g_worldMatrix.
TEST(ObjectDrawing, FrameMatrixTakesTheRowsAndTheTranslation) {
    const float rows[3][3] = {{0, 0, 1}, {0, 2, 0}, {-1, 0, 0}};
    const double t[3] = {1.5, -2.5, 1e5};
    Object_FrameMatrix(rows, t);
    const D3DMATRIX expected = {0, 0, 1, 0, 0, 2, 0, 0, -1, 0, 0, 0, 1.5f, -2.5f, 1e5f, 1};
    EXPECT_EQ(memcmp(&g_worldMatrix, &expected, sizeof expected), 0);
}
