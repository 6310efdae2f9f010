// The random tables and the gamma ramp: pure arithmetic, kept apart from the start-up code.
#include <cmath>

#include "shell/game.h"
#include "shell/random.h"

float g_randomPoints[3000][3];
float g_randomVectors[300][3];

void Game_FillRandomTables() {
    for (auto& p : g_randomPoints) {
        float c[3];
        // Each coordinate is -1.000 to 0.999 in steps of 0.001; only its direction survives the
        // division by len below.
        for (float& v : c) v = static_cast<float>(Random_Next() % 2000 - 1000) * 0.001f;
        // Remainder 0 gives 5 x 0.5 = 2.5, remainder 99 gives 14.9 x 0.5 = 7.45.
        const float radius = (5.0f + 0.1f * static_cast<float>(Random_Next() % 100)) * 0.5f;
        const float len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        for (int k = 0; k < 3; ++k) p[k] = c[k] / len * radius;
    }
    for (auto& v : g_randomVectors) {
        float c[3];
        for (float& x : c) x = static_cast<float>(Random_Next() % 2000 - 1000);
        const float length = static_cast<float>(Random_Next() % 2000 + 1000) * 0.00033333333f;
        const float len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        for (int k = 0; k < 3; ++k) v[k] = c[k] / len * length;
    }
}

void Gamma_BuildRamp(float brightness, uint16_t ramp[256]) {
    // Brightness 0 gives exponent 1, a straight ramp ending at ramp[255] = 65535; brightness 1
    // gives 0.1, lifting the dark end, and -1 gives 10.
    const double e = std::pow(10.0, -static_cast<double>(brightness));
    for (int i = 0; i < 256; ++i) ramp[i] = static_cast<uint16_t>(65535.0 * std::pow(i / 255.0, e));
}
