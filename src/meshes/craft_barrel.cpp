// The Kathor's barrel, an open twelve-sided tube along +z, and the craft's 32 hull points,
// the rigid point cloud that its flight model turns and moves as one.
#include <cmath>

#include "meshes/craft_meshes.h"
#include "meshes/hand_built.h"

namespace {
constexpr float kRadius = 5.7735028f;  // 10 / sqrt(3)
constexpr float kStep = 0.5235988f;    // 30 degrees
constexpr double kBackZ = -5.7735028;
constexpr double kFrontZ = kBackZ * -15.0;
// The side bands of a twelve-sided ring step tu by this, slightly under 1/12.
constexpr float kBandStep = 0.0833f;
}  // namespace

int Mesh_BuildCraftBarrel(D3DVERTEX* vertices, uint16_t* indices) {
    double (*p)[3] = g_craftHullPoints;
    // Origin, unit axes, and the drawing origin of the craft's meshes.
    const double frame[5][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
    for (int i = 0; i < 5; ++i)
        for (int c = 0; c < 3; ++c) p[i][c] = frame[i][c];
    for (int k = 0; k < 12; ++k) {
        const double a = static_cast<float>(k) * kStep;
        const double x = kRadius * std::cos(a), y = kRadius * std::sin(a);
        p[5 + k][0] = x, p[5 + k][1] = y, p[5 + k][2] = kBackZ;
        p[20 + k][0] = x, p[20 + k][1] = y, p[20 + k][2] = kFrontZ;
    }
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c) p[17 + i][c] = (i == c) ? 22.5 : 0.0;

    float back[12][3], front[12][3];
    for (int k = 0; k < 12; ++k)
        for (int c = 0; c < 3; ++c) {
            back[k][c] = static_cast<float>(p[5 + k][c]);
            front[k][c] = static_cast<float>(p[20 + k][c]);
        }
    HandBuiltMesh mesh(vertices, indices);
    for (int k = 0; k < 12; ++k) {
        const int n = (k + 1) % 12;
        const float uL = kBandStep * static_cast<float>(k) + 0.01f, uR = kBandStep * static_cast<float>(k + 1);
        const TexCoord ta{uL, 0.01f}, tb{uR, 0.01f}, tc{uR, 0.99f}, td{uL, 0.99f};
        // Outside, then inside: the open tube is seen into from either end.
        mesh.Quad(back[k], back[n], front[n], front[k], ta, tb, tc, td);
        mesh.QuadBack(back[k], back[n], front[n], front[k], ta, tb, tc, td);
    }
    return 0;
}
