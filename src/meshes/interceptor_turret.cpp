// The interceptor's gun turret: the twelve-sided socket drum lying across the x axis, the
// barrel tube pointing along +z, and the turret's point set that every interceptor turns
// each frame to place and aim its shots.
#include <cmath>

#include "meshes/craft_meshes.h"
#include "meshes/hand_built.h"

namespace {

constexpr float kStep = 0.5235988f;  // 30 degrees
constexpr float kUnit = 5.78f;
constexpr float kSocketRadius = 17.34f;  // 3 units; also the drum's half length
constexpr float kBarrelInnerZ = 14.45f;  // 2.5 units
constexpr float kMuzzleZ = 60.69f;       // 10.5 units
// The side bands of a twelve-sided ring step tu by this, slightly under 1/12.
constexpr float kBandStep = 0.0833f;

TexCoord Band(int k, float v) { return {kBandStep * static_cast<float>(k) + 0.01f, v}; }
TexCoord BandEnd(int k, float v) { return {kBandStep * static_cast<float>(k + 1), v}; }

}  // namespace

int Mesh_BuildInterceptorSocket(D3DVERTEX* vertices, uint16_t* indices) {
    float p[12][3], q[12][3];
    float cs[12], sn[12];
    for (int k = 0; k < 12; ++k) {
        const float a = static_cast<float>(k) * kStep;
        cs[k] = std::cos(a);
        sn[k] = std::sin(a);
        p[k][0] = kSocketRadius, p[k][1] = kSocketRadius * sn[k], p[k][2] = kSocketRadius * cs[k];
        q[k][0] = -kSocketRadius, q[k][1] = p[k][1], q[k][2] = p[k][2];
    }
    HandBuiltMesh mesh(vertices, indices);
    for (int k = 0; k < 12; ++k) {
        const int n = (k + 1) % 12;
        mesh.Quad(p[k], p[n], q[n], q[k], Band(k, 0.01f), BandEnd(k, 0.01f), BandEnd(k, 0.99f), Band(k, 0.99f));
    }
    // Both end caps take the same texture per ring corner, so the far one shows it mirrored.
    auto cap = [&](int k) { return TexCoord{0.5f + 0.5f * cs[k], 0.5f + 0.5f * sn[k]}; };
    for (int m = 1; m <= 10; ++m) {
        mesh.Triangle(p[0], p[m + 1], p[m], cap(0), cap(m + 1), cap(m));
        mesh.Triangle(q[0], q[m], q[m + 1], cap(0), cap(m), cap(m + 1));
    }
    return 0;
}

int Mesh_BuildInterceptorBarrel(D3DVERTEX* vertices, uint16_t* indices) {
    double (*pt)[3] = g_interceptorPoints;
    // Centre and the three axes; their common length is the speed of the turret's shots.
    const double axes[4][3] = {{0, 0, 0}, {11.25, 0, 0}, {0, 11.25, 0}, {0, 0, 11.25}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) pt[i][c] = axes[i][c];
    for (int k = 0; k < 12; ++k) {
        const float a = static_cast<float>(k) * kStep;
        const double s = std::sin(static_cast<double>(a)), c = std::cos(static_cast<double>(a));
        const double ring = kSocketRadius, unit = kUnit;
        const double socket[2][3] = {{ring, ring * s, ring * c}, {-ring, ring * s, ring * c}};
        const double barrel[2][3] = {{unit * c, unit * s, kBarrelInnerZ}, {unit * c, unit * s, kMuzzleZ}};
        for (int i = 0; i < 3; ++i) {
            pt[4 + k][i] = socket[0][i];
            pt[16 + k][i] = socket[1][i];
            pt[28 + k][i] = barrel[0][i];
            pt[40 + k][i] = barrel[1][i];
        }
    }

    float inner[12][3], muzzle[12][3];
    for (int k = 0; k < 12; ++k)
        for (int i = 0; i < 3; ++i) {
            inner[k][i] = static_cast<float>(pt[28 + k][i]);
            muzzle[k][i] = static_cast<float>(pt[40 + k][i]);
        }
    HandBuiltMesh mesh(vertices, indices);
    for (int k = 0; k < 12; ++k) {
        const int n = (k + 1) % 12;
        const TexCoord ta = Band(k, 0.01f), tb = BandEnd(k, 0.01f), tc = BandEnd(k, 0.99f), td = Band(k, 0.99f);
        // Outside, then inside: the open tube is seen into through the muzzle.
        mesh.Quad(inner[k], inner[n], muzzle[n], muzzle[k], ta, tb, tc, td);
        mesh.QuadBack(inner[k], inner[n], muzzle[n], muzzle[k], ta, tb, tc, td);
    }
    return 0;
}
