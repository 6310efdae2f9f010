// Keyed camera paths: plain sampling between keys, the end key and the run-out, key-count guards,
// the smoothed sample with its eased first and last seconds, and the skip blend to the end key.
#include <gtest/gtest.h>

#include <cmath>

#include "worlds/camera_path.h"
#include "worlds/world.h"

namespace {

struct Key {
    uint32_t t;
    double x, y, z;
};

void KeyPath(CameraPath& p, std::initializer_list<Key> keys) {
    int i = 0;
    for (const Key& k : keys) {
        p.keyTimes[i] = k.t;
        p.keyPositions[i][0] = k.x;
        p.keyPositions[i][1] = k.y;
        p.keyPositions[i][2] = k.z;
        ++i;
    }
    p.keyCount = i;
}

class CameraPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_introSkip = 0;
        g_introRunning = 1;
    }
    void TearDown() override {
        g_introSkip = 0;
        g_introRunning = 0;
    }
};

TEST_F(CameraPathTest, SampleInterpolatesBetweenKeysAndHoldsTheEndKey) {
    CameraPath p(5);
    // Key 3 shares key 2's time: the path jumps to it. Key 4 is the end, key 5 the run-out.
    KeyPath(p, {{0, 0, 0, 0}, {1000, 100, 0, 0}, {3000, 100, 200, 0}, {3000, 0, 0, 50}, {5000, 0, 0, -350},
                {6000, 9, 9, 9}});
    struct Case {
        uint32_t t;
        double x, y, z;
        int inRange, segment;
        double fraction;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1, 0, 1.0},           {500, 50, 0, 0, 1, 0, 0.5},         {1000, 100, 0, 0, 1, 1, 1.0},
        {2000, 100, 100, 0, 1, 1, 0.5},    {2999, 100, 199.9, 0, 1, 1, 0.0005}, {3000, 0, 0, 50, 1, 3, 1.0},
        {4000, 0, 0, -150, 1, 3, 0.5},     {5000, 0, 0, -350, 1, 4, 1.0},      {5001, 0, 0, -350, 0, 4, 1.0},
        {4294967295u, 0, 0, -350, 0, 4, 1.0},  // held at the end key, the start of the run-out segment
    };
    for (const Case& c : cases) {
        double out[3];
        int inRange = -1;
        p.Sample(c.t, out, &inRange);
        EXPECT_NEAR(out[0], c.x, 1e-9) << c.t;
        EXPECT_NEAR(out[1], c.y, 1e-9) << c.t;
        EXPECT_NEAR(out[2], c.z, 1e-9) << c.t;
        EXPECT_EQ(inRange, c.inRange) << c.t;
        EXPECT_EQ(p.segment, c.segment) << c.t;
        EXPECT_NEAR(p.fraction, c.fraction, 1e-12) << c.t;
    }
}

TEST_F(CameraPathTest, EqualKeyTimesAndOddKeyCountsStayWithinThePath) {
    // An end key with the time of the key before it: no division by zero.
    CameraPath p(3);
    KeyPath(p, {{0, 0, 0, 0}, {1000, 10, 0, 0}, {1000, 20, 0, 0}, {2000, 30, 0, 0}});
    p.keyCount = 3;
    double out[3];
    int inRange;
    p.Sample(1000, out, &inRange);
    EXPECT_TRUE(std::isfinite(out[0]));
    EXPECT_EQ(out[0], 20.0);

    // Key counts beyond the arrays or without an end key: the path holds its first key and is over;
    // a full path reads nothing past its last slot.
    struct Case {
        int keyCount;
        int inRange;
    };
    for (const Case& c : {Case{-4, 0}, Case{0, 0}, Case{1, 0}, Case{200, 1}, Case{5000, 1}}) {
        CameraPath q(c.keyCount);
        for (int i = 0; i < CAMERA_PATH_KEYS; ++i) {
            q.keyTimes[i] = 100u * static_cast<uint32_t>(i);
            q.keyPositions[i][0] = i;
        }
        for (uint32_t t : {0u, 50u, 19850u, 19900u, 30000u}) {
            double o[3] = {-1, -1, -1};
            int r = -1;
            q.SampleSmoothed(t, o, &r, 50, 20);
            q.Sample(t, o, &r);
            EXPECT_TRUE(std::isfinite(o[0])) << c.keyCount;
            if (t == 0) {
                EXPECT_EQ(r, c.inRange) << c.keyCount;
            }
            if (c.keyCount < 2) {
                EXPECT_EQ(o[0], 0.0) << c.keyCount;
            }
        }
    }
}

TEST_F(CameraPathTest, BeforeALateFirstKeyTheCameraWaitsOnIt) {
    CameraPath p(3);
    KeyPath(p, {{1000, 5, 6, 7}, {2000, 15, 6, 7}, {3000, 0, 0, 0}});
    double out[3];
    int inRange;
    p.Sample(0, out, &inRange);
    EXPECT_EQ(out[0], 5.0);
    EXPECT_EQ(out[1], 6.0);
    EXPECT_EQ(inRange, 1);
}

// A straight run along x at one unit per millisecond, ending at 20 s, run-out at 21 s.
void StraightPath(CameraPath& p) {
    KeyPath(p, {{0, 0, 0, 0}, {10000, 10000, 0, 0}, {20000, 20000, 0, 0}, {21000, 21000, 0, 0}});
}

TEST_F(CameraPathTest, SmoothedSampleEasesOffTheFirstKeyAndOntoTheEnd) {
    CameraPath p(4);
    StraightPath(p);
    struct Case {
        uint32_t t;
        double x;
    };
    // At 0 the first key itself; at 0.5 s half the window's average (0..1 s, mean 500) and half the
    // first key; in the middle the average of 21 samples about t; from the last second onto the
    // exact path, and at the end the end key itself.
    const Case cases[] = {{0, 0.0}, {500, 250.0}, {10000, 10000.0}, {19500, 19500.0}, {20000, 20000.0}};
    for (const Case& c : cases) {
        double out[3];
        int inRange;
        p.SampleSmoothed(c.t, out, &inRange, 50, 20);
        EXPECT_NEAR(out[0], c.x, 1e-6) << c.t;
        EXPECT_EQ(inRange, 1) << c.t;
    }
    double out[3];
    int inRange;
    p.SampleSmoothed(20050, out, &inRange, 50, 20);
    EXPECT_EQ(inRange, 0);
    EXPECT_NEAR(out[0], 20000.0, 1.0);

    // At a corner the window's average cuts inside it.
    CameraPath corner(4);
    KeyPath(corner, {{0, 0, 0, 0}, {5000, 1000, 0, 0}, {10000, 1000, 1000, 0}, {11000, 1000, 1000, 0}});
    corner.SampleSmoothed(5000, out, &inRange, 50, 20);
    EXPECT_LT(out[0], 1000.0);
    EXPECT_GT(out[1], 0.0);
}

TEST_F(CameraPathTest, ASkipEasesTheCameraToTheEndKeyInTwoSecondsThenEndsTheIntro) {
    CameraPath p(4);
    StraightPath(p);
    double out[3];
    int inRange;
    p.SampleSmoothed(9950, out, &inRange, 50, 20);
    g_introSkip = 1;
    struct Case {
        uint32_t t;
        double x;
        double blend;
        int running;
    };
    const Case cases[] = {
        {10000, 10000.0, 0.0, 1},  // the skip's start: no blend yet
        {10500, 0.8535534 * 10500 + 0.1464466 * 20000, 0.25, 1},
        {11000, 0.5 * 11000 + 0.5 * 20000, 0.5, 1},
        {12000, 20000.0, 1.0, 1},
        {12050, 20000.0, 1.0, 0},  // past the full blend the intro is over
    };
    for (const Case& c : cases) {
        p.SampleSmoothed(c.t, out, &inRange, 50, 20);
        EXPECT_NEAR(out[0], c.x, 1e-3) << c.t;
        EXPECT_DOUBLE_EQ(p.skipBlend, c.blend) << c.t;
        EXPECT_EQ(p.skipStartMs, 10000) << c.t;
        EXPECT_EQ(g_introRunning, c.running) << c.t;
    }
    // Without a skip the blend stays where it was and nothing ends the intro but the path.
    CameraPath q(4);
    StraightPath(q);
    g_introSkip = 0;
    g_introRunning = 1;
    q.SampleSmoothed(15000, out, &inRange, 50, 20);
    EXPECT_EQ(q.skipBlend, 0.0);
    EXPECT_EQ(q.skipActive, 0);
    EXPECT_EQ(g_introRunning, 1);
}
}  // namespace
