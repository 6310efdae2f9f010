/*
 * Checks the far interceptor, a four-vertex tetrahedron built from the interceptor's part-point
 * table. The first test fills that table through the base builder, then pins each vertex's
 * position, normal and texture, plus the fixed index list. The second test zeroes the table first
 * and shows that every vertex collapses to the origin, so the far mesh must be built after the
 * base.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "mesh_checks.h"
#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"

namespace {

TEST(InterceptorFar, TetrahedronFromThePartPoints) {
    D3DVERTEX scratch[INTERCEPTOR_BASE_VERTEX_COUNT];
    uint16_t scratchIndices[INTERCEPTOR_BASE_INDEX_COUNT];
    ASSERT_EQ(Mesh_BuildInterceptorBase(scratch, scratchIndices), 0);
    ASSERT_EQ(Mesh_BuildInterceptorFar(g_interceptorFarVertices, g_interceptorFarIndices), 0);

    // Each row holds position, normal and texture. Row 0's normal is its position minus (0,
    // 74.4175, -28.2034): (88.7258, 15.1725, 60.7159).
    const float rows[4][8] = {
        {88.7258f, 89.59f, 32.5125f, 88.7258f, 15.1725f, 60.7159f, 0.5f, 0.8660254f},
        {-88.7258f, 89.59f, 32.5125f, -88.7258f, 15.1725f, 60.7159f, 0.5f, -0.8660254f},
        {0, 89.59f, -163.3887f, 0, 15.1725f, -135.1853f, 0.01f, 0.01f},
        {0, 28.9f, -14.45f, 0, -45.5175f, 13.7534f, 0.01f, 0.99f},
    };
    // The normals are not unit length. Row 0 gives the square root of 88.7258² + 15.1725² +
    // 60.7159², about 108.577.
    const double lengths[4] = {108.5767, 108.5767, 136.0341, 47.55};
    for (int k = 0; k < 4; ++k) {
        const D3DVERTEX& p = g_interceptorFarVertices[k];
        SCOPED_TRACE(k);
        const float got[8] = {p.x, p.y, p.z, p.nx, p.ny, p.nz, p.tu, p.tv};
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], rows[k][i], 1e-4) << "field " << i;
        EXPECT_NEAR(Length(Normal(p)), lengths[k], 1e-3);
        // The normal runs from the centre (its y negated) to the vertex.
        const Vec3 centre{0, 74.4175, -28.2034};
        EXPECT_NEAR(Length(Pos(p) - centre - Normal(p)), 0, 1e-3);
    }
    // Four triangles, and each vertex appears in exactly three of them.
    const uint16_t list[12] = {0, 1, 2, 0, 3, 1, 0, 2, 3, 3, 2, 1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(g_interceptorFarIndices[i], list[i]);
}

TEST(InterceptorFar, BuiltBeforeThePartPointsItCollapses) {
    // The table is left zeroed after this test. Tests that read it rebuild the base first.
    std::memset(g_interceptorPartPoints, 0, sizeof g_interceptorPartPoints);
    D3DVERTEX v[INTERCEPTOR_FAR_VERTEX_COUNT];
    uint16_t idx[INTERCEPTOR_FAR_INDEX_COUNT];
    ASSERT_EQ(Mesh_BuildInterceptorFar(v, idx), 0);
    for (const D3DVERTEX& p : v) EXPECT_EQ(Length(Pos(p)), 0.0);
}

}  // namespace
