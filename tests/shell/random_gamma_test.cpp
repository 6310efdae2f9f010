/*
 * Checks the shared random generator, the random point and vector tables filled from it, the gamma
 * ramp built from a brightness, and the hue wheel. The table test relies on the generator's state
 * being settable and readable: it shows that filling the tables uses a fixed number of draws and
 * repeats exactly from the same state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "objects/color.h"
#include "shell/game.h"
#include "shell/random.h"

// The sequence from state 1 is fixed, so any change to the generator's arithmetic shows up here
// first.
TEST(Random, SharedGeneratorFromStateOne) {
    Random_SetState(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int e : expected) EXPECT_EQ(Random_Next(), e);
}

TEST(Random, TablesAreRepeatableAndInRange) {
    Random_SetState(1);
    Game_FillRandomTables();
    // The first point comes from the draws 41, 18467, 6334 and 26500: components -0.959, -0.533,
    // -0.666 and radius (5 + 0.1 x 0) x 0.5.
    const float c[3] = {-0.959f, -0.533f, -0.666f};
    const float len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    // Each point is the direction of its three components scaled to the radius, so the test
    // compares against the normalised vector times 2.5.
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(g_randomPoints[0][k], c[k] / len * 2.5f);
    // 3000 points and 300 vectors take four draws each.
    const uint32_t after = Random_GetState();

    // The tables are copied out because the second fill overwrites the same globals.
    float points[3000][3], vectors[300][3];
    memcpy(points, g_randomPoints, sizeof points);
    memcpy(vectors, g_randomVectors, sizeof vectors);
    Random_SetState(1);
    // 3000 + 300 entries at four draws each is 13200 draws. Reaching the same state shows the fill
    // takes exactly that many, no more and no fewer.
    for (int i = 0; i < 4 * 3300; ++i) Random_Next();
    EXPECT_EQ(Random_GetState(), after);
    Random_SetState(1);
    Game_FillRandomTables();
    EXPECT_EQ(memcmp(points, g_randomPoints, sizeof points), 0);
    EXPECT_EQ(memcmp(vectors, g_randomVectors, sizeof vectors), 0);

    auto length = [](const float* p) { return std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]); };
    for (auto& p : g_randomPoints) {
        // Point lengths must stay between 2.5 and 7.45, and vector lengths between 0.3333 and
        // 0.9997. The 1e-5 allows for float rounding.
        EXPECT_GE(length(p), 2.5f - 1e-5f);
        EXPECT_LE(length(p), 7.45f + 1e-5f);
    }
    for (auto& v : g_randomVectors) {
        EXPECT_GE(length(v), 0.3333f - 1e-5f);
        EXPECT_LE(length(v), 0.9997f + 1e-5f);
    }
}

TEST(Gamma, RampByBrightness) {
    struct Case {
        float brightness;
        uint16_t w0, w1, w3, w128, w254, w255;
    };
    // Brightness 0 gives i × 257, so 128 maps to 32896 and 255 to 65535. Positive brightness lifts
    // the middle and negative brightness lowers it, but both ends stay fixed.
    const Case cases[] = {
        {0.0f, 0, 257, 771, 32896, 65278, 65535},    // straight
        {1.0f, 0, 37654, 42027, 61170, 65509, 65535}, // exponent 0.1: brighter
        {-1.0f, 0, 0, 0, 66, 63009, 65535},          // exponent 10: darker
        {0.5f, 0, 11362, 16081, 52700, 65453, 65535},
    };
    for (const Case& c : cases) {
        uint16_t ramp[256];
        Gamma_BuildRamp(c.brightness, ramp);
        EXPECT_EQ(ramp[0], c.w0);
        EXPECT_NEAR(ramp[1], c.w1, 1) << c.brightness;
        EXPECT_NEAR(ramp[3], c.w3, 1) << c.brightness;
        EXPECT_NEAR(ramp[128], c.w128, 1) << c.brightness;
        EXPECT_NEAR(ramp[254], c.w254, 1) << c.brightness;
        EXPECT_EQ(ramp[255], c.w255);
        // The ramp must never decrease, whatever the brightness.
        for (int i = 1; i < 256; ++i) EXPECT_GE(ramp[i], ramp[i - 1]);
    }
}

TEST(Color, HueWheel) {
    struct Case {
        float hue, r, g, b;
    };
    // The wheel spans six units and wraps, so 6 and 12 give red, −0.5 acts as 5.5 and gives (1, 0,
    // 0.5), and 7.5 acts as 1.5. Between the corners one channel moves linearly, as 0.25 → green
    // 0.25 shows.
    const Case cases[] = {
        {0, 1, 0, 0},   {1, 1, 1, 0},      {2, 0, 1, 0},    {3, 0, 1, 1},       {4, 0, 0, 1},
        {5, 1, 0, 1},   {6, 1, 0, 0},      {12, 1, 0, 0},   {-0.5f, 1, 0, 0.5f}, {0.25f, 1, 0.25f, 0},
        {1.5f, 0.5f, 1, 0}, {3.75f, 0, 0.25f, 1}, {4.5f, 0.5f, 0, 1}, {7.5f, 0.5f, 1, 0},
    };
    for (const Case& c : cases) {
        float rgb[3];
        Color_HueToRgb(c.hue, rgb);
        EXPECT_FLOAT_EQ(rgb[0], c.r) << c.hue;
        EXPECT_FLOAT_EQ(rgb[1], c.g) << c.hue;
        EXPECT_FLOAT_EQ(rgb[2], c.b) << c.hue;
    }
}
