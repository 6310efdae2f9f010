/*
 * Builds float world matrices from a double-precision position, three angles and a uniform scale,
 * working in double and rounding only the finished elements. Matrix_ApplyRotation folds a further
 * rotation into an existing matrix's 3x3 block. Geometry_FaceNormal gets a triangle's normal from
 * a cross product. Renderers fill g_worldMatrix, their shared scratch matrix, before setting it as
 * the world transform.
 */
#include "shell/matrix.h"

#include <cmath>

D3DMATRIX g_worldMatrix;

namespace {
struct Rot {
    double m[3][3];
};

// scale * Rz(az) * Ry(ay) * Rx(ax), element by element as the renderers expect it.
Rot rotationBlock(const double a[3], double k) {
    // a[0], a[1] and a[2] are the x, y and z angles in radians. With all three at zero the block
    // is k times the identity, so a scale of 2 puts 2 on the diagonal.
    const double ca = std::cos(a[0]), sa = std::sin(a[0]);
    const double cb = std::cos(a[1]), sb = std::sin(a[1]);
    const double cc = std::cos(a[2]), sc = std::sin(a[2]);
    Rot r;
    r.m[0][0] = k * cb * cc;
    r.m[0][1] = k * (ca * sc + sa * sb * cc);
    r.m[0][2] = k * (sa * sc - ca * sb * cc);
    r.m[1][0] = -k * cb * sc;
    r.m[1][1] = k * (ca * cc - sa * sb * sc);
    r.m[1][2] = k * (sa * cc + ca * sb * sc);
    r.m[2][0] = k * sb;
    r.m[2][1] = -k * sa * cb;
    r.m[2][2] = k * ca * cb;
    return r;
}
}  // namespace

D3DMATRIX* Matrix_BuildWorld(D3DMATRIX* out, const double pos[3], const double angles[3], double scale) {
    const Rot r = rotationBlock(angles, scale);
    out->_11 = (float)r.m[0][0]; out->_12 = (float)r.m[0][1]; out->_13 = (float)r.m[0][2]; out->_14 = 0.0f;
    out->_21 = (float)r.m[1][0]; out->_22 = (float)r.m[1][1]; out->_23 = (float)r.m[1][2]; out->_24 = 0.0f;
    out->_31 = (float)r.m[2][0]; out->_32 = (float)r.m[2][1]; out->_33 = (float)r.m[2][2]; out->_34 = 0.0f;
    out->_41 = (float)pos[0];    out->_42 = (float)pos[1];    out->_43 = (float)pos[2];    out->_44 = 1.0f;
    return out;
}

void Matrix_ApplyRotation(D3DMATRIX* m, const double t[3], const double angles[3], double scale) {
    const Rot r = rotationBlock(angles, scale);
    const double b[3][3] = {{m->_11, m->_12, m->_13}, {m->_21, m->_22, m->_23}, {m->_31, m->_32, m->_33}};
    double n[3][3];
    // n = r * b: with row vectors the new rotation acts before the old block, so it turns the
    // object about its own axes rather than the world's.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            n[i][j] = r.m[i][0] * b[0][j] + r.m[i][1] * b[1][j] + r.m[i][2] * b[2][j];
    m->_11 = (float)n[0][0]; m->_12 = (float)n[0][1]; m->_13 = (float)n[0][2];
    m->_21 = (float)n[1][0]; m->_22 = (float)n[1][1]; m->_23 = (float)n[1][2];
    m->_31 = (float)n[2][0]; m->_32 = (float)n[2][1]; m->_33 = (float)n[2][2];
    // t goes into the translation as given, in the parent frame; the new rotation does not turn
    // it.
    m->_41 = (float)(m->_41 + t[0]);
    m->_42 = (float)(m->_42 + t[1]);
    m->_43 = (float)(m->_43 + t[2]);
}

int Geometry_FaceNormal(const float tri[9], float out[3]) {
    // The edges run v0 to v1 and v1 to v2, so the normal's sign follows the winding: (0,0,0),
    // (1,0,0), (1,1,0) gives +z.
    const float e1x = tri[3] - tri[0], e1y = tri[4] - tri[1], e1z = tri[5] - tri[2];
    const float e2x = tri[6] - tri[3], e2y = tri[7] - tri[4], e2z = tri[8] - tri[5];
    const float nx = e1y * e2z - e1z * e2y;
    const float ny = e1z * e2x - e1x * e2z;
    const float nz = e1x * e2y - e1y * e2x;
    const float len = std::sqrt(nx * nx + ny * ny + nz * nz + 0.0001f);
    out[0] = nx / len;
    out[1] = ny / len;
    out[2] = nz / len;
    return 1;
}
