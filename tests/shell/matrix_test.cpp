/*
 * Checks the matrix and geometry helpers against hand-worked cases. The world-matrix cases check
 * the rotation rows scaled by the scale factor, a fixed last column of 0, 0, 0, 1 and a
 * translation row copied from the position. The rotation test builds a matrix once, then turns and
 * moves copies of it in place. The face-normal cases pin down a normalisation that adds a small
 * term under the root, so degenerate triangles give a zero vector instead of dividing by zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/matrix.h"

namespace {
// Compares one matrix row to its expected three values within 1e-6, which absorbs float rounding
// such as cos(pi/2) not coming out exactly zero.
void expectRow(float a, float b, float c, float x, float y, float z) {
    EXPECT_NEAR(a, x, 1e-6);
    EXPECT_NEAR(b, y, 1e-6);
    EXPECT_NEAR(c, z, 1e-6);
}
}  // namespace

TEST(Matrix, BuildWorldCases) {
    struct Case {
        double ang[3], scale, pos[3];
        float r1[3], r2[3], r3[3];
    };
    const double hp = M_PI / 2;
    // Each case gives the angles, a uniform scale and a position, then the expected rows _11.._13,
    // _21.._23 and _31.._33. In the second case the quarter turn about z sends x onto +y, and
    // scale 2 doubles every entry.
    const Case cases[] = {
        {{0, 0, 0}, 1, {1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, hp}, 2, {0, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, 0, 2}},   // x maps to +y
        {{hp, 0, 0}, 1, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // Rx rows
        {{0, hp, 0}, 1, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},   // Ry rows
    };
    for (const Case& c : cases) {
        D3DMATRIX m;
        EXPECT_EQ(Matrix_BuildWorld(&m, c.pos, c.ang, c.scale), &m);
        expectRow(m._11, m._12, m._13, c.r1[0], c.r1[1], c.r1[2]);
        expectRow(m._21, m._22, m._23, c.r2[0], c.r2[1], c.r2[2]);
        expectRow(m._31, m._32, m._33, c.r3[0], c.r3[1], c.r3[2]);
        // Whatever the angles and scale, the fourth column must stay 0, 0, 0, 1, so the result
        // remains an affine transform.
        EXPECT_EQ(m._14, 0.0f); EXPECT_EQ(m._24, 0.0f); EXPECT_EQ(m._34, 0.0f); EXPECT_EQ(m._44, 1.0f);
        // The translation row must equal the position cast to float exactly, so the builder may
        // not scale or rotate it.
        EXPECT_EQ(m._41, (float)c.pos[0]); EXPECT_EQ(m._42, (float)c.pos[1]); EXPECT_EQ(m._43, (float)c.pos[2]);
    }
}

TEST(Matrix, ApplyRotationComposesInLocalFrameAndAddsTranslation) {
    const double pos[3] = {5, 6, 7}, zero[3] = {0, 0, 0}, t[3] = {1, -1, 2};
    const double rz[3] = {0, 0, M_PI / 2};
    D3DMATRIX m;
    Matrix_BuildWorld(&m, pos, rz, 1.0);
    D3DMATRIX moved = m;
    // Zero angles and scale 1 must leave the 3x3 part untouched and only move the matrix, as the
    // next two checks confirm.
    Matrix_ApplyRotation(&moved, t, zero, 1.0);  // zero angles, scale 1: only moves
    expectRow(moved._11, moved._12, moved._13, m._11, m._12, m._13);
    // The expected 5 + 1, 6 − 1 and 7 + 2 show that t is added as given: turned by the existing
    // quarter turn it would give 6, 7, 9 instead.
    expectRow(moved._41, moved._42, moved._43, 6, 5, 9);
    // A further quarter turn about z in the local frame: x ends on -x after two quarter turns.
    Matrix_ApplyRotation(&m, zero, rz, 3.0);
    // The scale of 3 multiplies the turned row, so the unit −x ends as −3.
    expectRow(m._11, m._12, m._13, -3, 0, 0);
    EXPECT_EQ(m._44, 1.0f);
}

// The expected normals imply division by sqrt(|cross|² + 0.0001). The unit right triangle's cross
// is (0, 0, 1), giving 1/sqrt(1.0001) = 0.99995. The y–z triangle's cross is (4, 0, 0), giving
// 4/sqrt(16.0001).
TEST(Matrix, FaceNormalCases) {
    struct Case {
        float tri[9];
        float n[3];
    };
    const Case cases[] = {
        {{0, 0, 0, 1, 0, 0, 1, 1, 0}, {0, 0, 0.99995f}},
        {{0, 0, 0, 0, 0, 0, 1, 1, 0}, {0, 0, 0}},                       // degenerate: no division by zero
        {{0, 0, 0, 0.01f, 0, 0, 0.01f, 0.01f, 0}, {0, 0, 0.0001f / std::sqrt(0.0001f * 0.0001f + 0.0001f)}},
        {{0, 0, 0, 0, 2, 0, 0, 2, 2}, {2 * 2 / std::sqrt(16.0001f), 0, 0}},
    };
    for (const Case& c : cases) {
        // Seeded with 9s so that a call leaving the output untouched fails, above all in the
        // degenerate case, which must write zeros.
        float n[3] = {9, 9, 9};
        // The function returns 1 even for the degenerate triangle, so callers cannot use the
        // return value to detect it.
        EXPECT_EQ(Geometry_FaceNormal(c.tri, n), 1);
        EXPECT_NEAR(n[0], c.n[0], 1e-6);
        EXPECT_NEAR(n[1], c.n[1], 1e-6);
        EXPECT_NEAR(n[2], c.n[2], 1e-6);
    }
    float tiny[3];
    const float t[9] = {0, 0, 0, 0.01f, 0, 0, 0.01f, 0.01f, 0};
    Geometry_FaceNormal(t, tiny);
    // With edges of 0.01 the cross product is only 0.0001, far below the added 0.0001 under the
    // root, so the normal's length stays far below one.
    EXPECT_LT(tiny[2], 0.5f);  // the small term shortens tiny triangles' normals
}
