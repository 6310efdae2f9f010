// Stand-ins until the tetrahedra and the craft and interceptor parts have real geometry:
// each leaves its mesh arrays zeroed, which draws nothing. The point tables are filled
// already, because gameplay and the far interceptor mesh read them: the hull points, the
// interceptor's turret points and part points in full, and of the craft's part points
// the slot wall and the three base nozzles (the arm groups follow with the real builder).
#include <cmath>

#include "meshes/craft_meshes.h"

int Mesh_BuildTetrahedron(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildTetraSides(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildTetraBase(D3DVERTEX*, uint16_t*) { return 0; }

// Fills only g_craftHullPoints: slots 0 and 4 at the origin, 1 to 3 unit points on x, y and z, 5
// to 16 and 20 to 31 two twelve-point rings about the z axis, and 17 to 19 points 22.5 out along
// each axis.
int Mesh_BuildCraftBarrel(D3DVERTEX*, uint16_t*) {
    double (*p)[3] = g_craftHullPoints;
    const double axes[5][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
    for (int i = 0; i < 5; ++i)
        for (int c = 0; c < 3; ++c) p[i][c] = axes[i][c];
    // The ring radius matches the near ring's distance behind the origin; step is a twelfth of a
    // turn, so k = 0..11 goes once round.
    const float r = 5.7735028f;
    const float step = 0.5235988f;
    // Initialised from a float literal, so it carries float precision; the far ring sits at backZ
    // * -15, about +86.6025.
    const double backZ = -5.7735028f;
    for (int k = 0; k < 12; ++k) {
        // For k = 3, a is about 1.5708, so slot 8 is about (0, 5.7735, -5.7735) and slot 23 about
        // (0, 5.7735, 86.6025).
        const float a = static_cast<float>(k) * step;
        const double x = static_cast<double>(r) * std::cos(a);
        const double y = static_cast<double>(r) * std::sin(a);
        p[5 + k][0] = x, p[5 + k][1] = y, p[5 + k][2] = backZ;
        p[20 + k][0] = x, p[20 + k][1] = y, p[20 + k][2] = backZ * -15.0;
    }
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c) p[17 + i][c] = (i == c) ? 22.5 : 0.0;
    return 0;
}

// Fills slots 0 to 3, a rectangle in the plane z = -7.348469, and slots 176 to 211 of
// g_craftPartPoints.
int Mesh_BuildCraftBase(D3DVERTEX*, uint16_t*) {
    float (*p)[3] = g_craftPartPoints;
    const float wall[4][3] = {{6.123724f, 11.547005f, -7.348469f},
                              {-6.123724f, 11.547005f, -7.348469f},
                              {6.123724f, -8.660254f, -7.348469f},
                              {-6.123724f, -8.660254f, -7.348469f}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) p[i][c] = wall[i][c];
    const float face = 18.371173f, outer = 24.144676f;
    const float inner = 5.773503f, tip = 2.886751f;
    // Each of the six rows is a six-point ring: rows 0 and 1 face -z, rows 2 and 3 face -x, rows 4
    // and 5 face +x; the first of each pair has radius inner at distance face, the second radius
    // tip at distance outer.
    for (int k = 0; k < 6; ++k) {
        const double a = k * 3.14159265358979323846 / 3.0;
        const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
        const float set[6][3] = {{inner * c, -inner * s, -face}, {tip * c, -tip * s, -outer},
                                 {-face, -inner * s, inner * c}, {-outer, -tip * s, tip * c},
                                 {face, -inner * s, inner * c},  {outer, -tip * s, tip * c}};
        // Slot 176 + 6r + k keeps each ring in six consecutive slots; for k = 0, row 2 lands in
        // slot 188 as (-18.371173, 0, 5.773503).
        for (int r = 0; r < 6; ++r)
            for (int i = 0; i < 3; ++i) p[176 + 6 * r + k][i] = set[r][i];
    }
    return 0;
}

int Mesh_BuildCraftArms(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildCraftEngines(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildCraftNozzles(D3DVERTEX*, uint16_t*) { return 0; }

int Mesh_BuildInterceptorSocket(D3DVERTEX*, uint16_t*) { return 0; }

int Mesh_BuildInterceptorBarrel(D3DVERTEX*, uint16_t*) {
    double (*p)[3] = g_interceptorPoints;
    const double axes[4][3] = {{0, 0, 0}, {11.25, 0, 0}, {0, 11.25, 0}, {0, 0, 11.25}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) p[i][c] = axes[i][c];
    const float unit = 5.78f;
    for (int k = 0; k < 12; ++k) {
        const float a = static_cast<float>(k) * 0.5235988f;
        const float s = std::sin(a), c = std::cos(a);
        // Slots 4 to 27 are rings of radius 17.34 in the planes x = ±17.34, slots 28 to 51 rings
        // of radius 5.78 about z at z = 14.45 and 60.69; for k = 0 slot 4 is (17.34, 0, 17.34) and
        // slot 28 (5.78, 0, 14.45).
        const float ring = 3.0f * unit;
        p[4 + k][0] = 17.34f, p[4 + k][1] = ring * s, p[4 + k][2] = ring * c;
        p[16 + k][0] = -17.34f, p[16 + k][1] = ring * s, p[16 + k][2] = ring * c;
        p[28 + k][0] = unit * c, p[28 + k][1] = unit * s, p[28 + k][2] = 14.45f;
        p[40 + k][0] = unit * c, p[40 + k][1] = unit * s, p[40 + k][2] = 60.69f;
    }
    return 0;
}

namespace {
void SetPoint(int i, float x, float y, float z) {
    float* q = g_interceptorPartPoints[i];
    q[0] = x, q[1] = y, q[2] = z;
}
}  // namespace

// Fills slots 0 to 167 of g_interceptorPartPoints; later steps read slots earlier ones wrote, and
// Mesh_BuildInterceptorFar reads the result, so it runs after this.
int Mesh_BuildInterceptorBase(D3DVERTEX*, uint16_t*) {
    const float pi = 3.1415927f;
    // Box corners, front then back.
    const float xy[4][2] = {{23.12f, 28.9f}, {-23.12f, 28.9f}, {-23.12f, 69.36f}, {23.12f, 69.36f}};
    for (int i = 0; i < 4; ++i) {
        SetPoint(84 + i, xy[i][0], xy[i][1], 28.9f);
        SetPoint(88 + i, xy[i][0], xy[i][1], -57.8f);
    }
    for (int j = 0; j < 6; ++j) {
        // Side pods on x = 92.48, z = 34.68; rear pod on x = 0, z = -173.4.
        const float t = (static_cast<float>(j) / 3.0f + 1.0f / 6.0f) * pi;
        // t starts at 30 degrees and steps 60, turning the side-pod hexagons half a step against
        // the rear pod's; for j = 0, slot 92 is about (99.988, 89.59, 39.015).
        const float ct = std::cos(t), st = std::sin(t);
        SetPoint(92 + j, 92.48f + 8.67f * ct, 89.59f, 34.68f + 8.67f * st);
        SetPoint(98 + j, 92.48f + 8.67f * ct, 78.03f, 34.68f + 8.67f * st);
        SetPoint(104 + j, 92.48f + 5.78f * ct, 109.82f, 34.68f + 5.78f * st);
        SetPoint(110 + j, 92.48f + 5.78f * ct, 57.8f, 34.68f + 5.78f * st);
        const float f = static_cast<float>(j) * pi / 3.0f;
        const float cf = std::cos(f), sf = std::sin(f);
        SetPoint(140 + j, 5.78f * cf, 109.82f, 5.78f * sf - 173.4f);
        SetPoint(146 + j, 11.56f * cf, 89.59f, 11.56f * sf - 173.4f);
        SetPoint(152 + j, 11.56f * cf, 78.03f, 11.56f * sf - 173.4f);
        SetPoint(158 + j, 5.78f * cf, 57.8f, 5.78f * sf - 173.4f);
    }
    // Mirrors slots 92 to 115 in x into 116 to 139, so it must follow the loop above; slot 116
    // becomes about (-99.988, 89.59, 39.015).
    for (int i = 0; i < 24; ++i) {
        const float* q = g_interceptorPartPoints[92 + i];
        SetPoint(116 + i, -q[0], q[1], q[2]);
    }
    SetPoint(164, 14.45f, 17.34f, 14.45f);
    SetPoint(165, -14.45f, 17.34f, 14.45f);
    SetPoint(166, -14.45f, 17.34f, -14.45f);
    SetPoint(167, 14.45f, 17.34f, -14.45f);
    // The lower set mirrors the upper one in y.
    for (int k = 0; k < 84; ++k) {
        const float* q = g_interceptorPartPoints[84 + k];
        // Runs last, since slot k reads slot 84 + k across all of 84 to 167; slot 8 becomes about
        // (99.988, -89.59, 39.015).
        SetPoint(k, q[0], -q[1], q[2]);
    }
    return 0;
}

int Mesh_BuildInterceptorArms(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildInterceptorMount(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildInterceptorEngines(D3DVERTEX*, uint16_t*) { return 0; }
int Mesh_BuildInterceptorNozzles(D3DVERTEX*, uint16_t*) { return 0; }
