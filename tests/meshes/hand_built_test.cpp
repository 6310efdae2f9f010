// What every hand-built part builder shares: triangle t owns vertex slots 3t to 3t + 2 and
// index slots holding the same numbers, every slot is written, each triangle carries its
// own face normal on its three corners; and the part builders read only the part points
// they are made of.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "meshes/craft_meshes.h"
#include "meshes/hand_built.h"
#include "meshes/world_meshes.h"
#include "part_checks.h"

namespace {

// Describes one hand-built part: its builder, its slot count and its triangle count, which the
// test requires to satisfy count = 3 * triangles.
struct Part {
    const char* name;
    int (*build)(D3DVERTEX*, uint16_t*);
    int count;  // vertices = indices
    int triangles;
};

const Part kParts[] = {
    {"tetra sides", Mesh_BuildTetraSides, TETRA_SIDES_VERTEX_COUNT, 3},
    {"tetra base", Mesh_BuildTetraBase, TETRA_BASE_VERTEX_COUNT, 1},
    {"craft barrel", Mesh_BuildCraftBarrel, CRAFT_BARREL_VERTEX_COUNT, 48},
    {"craft base", Mesh_BuildCraftBase, CRAFT_BASE_VERTEX_COUNT, 28},
    {"craft arms", Mesh_BuildCraftArms, CRAFT_ARMS_VERTEX_COUNT, 96},
    {"craft engines", Mesh_BuildCraftEngines, CRAFT_ENGINES_VERTEX_COUNT, 40},
    {"craft nozzles", Mesh_BuildCraftNozzles, CRAFT_NOZZLES_VERTEX_COUNT, 264},
    {"interceptor socket", Mesh_BuildInterceptorSocket, INTERCEPTOR_SOCKET_VERTEX_COUNT, 44},
    {"interceptor barrel", Mesh_BuildInterceptorBarrel, INTERCEPTOR_BARREL_VERTEX_COUNT, 48},
    {"interceptor base", Mesh_BuildInterceptorBase, INTERCEPTOR_BASE_VERTEX_COUNT, 16},
    {"interceptor arms", Mesh_BuildInterceptorArms, INTERCEPTOR_ARMS_VERTEX_COUNT, 12},
    {"interceptor mount", Mesh_BuildInterceptorMount, INTERCEPTOR_MOUNT_VERTEX_COUNT, 10},
    {"interceptor engines", Mesh_BuildInterceptorEngines, INTERCEPTOR_ENGINES_VERTEX_COUNT, 36},
    {"interceptor nozzles", Mesh_BuildInterceptorNozzles, INTERCEPTOR_NOZZLES_VERTEX_COUNT, 144},
};

TEST(HandBuilt, EveryPartWritesEachSlotOnceWithItsFaceNormal) {
    // The readers need the part points.
    D3DVERTEX scratch[CRAFT_BASE_VERTEX_COUNT];
    uint16_t scratchIndices[CRAFT_BASE_INDEX_COUNT];
    // These two calls are made before any part is built; ReadersTakeOnlyTheirPartPoints calls the
    // same pair to restore the tables after poisoning them.
    ASSERT_EQ(Mesh_BuildCraftBase(scratch, scratchIndices), 0);
    ASSERT_EQ(Mesh_BuildInterceptorBase(scratch, scratchIndices), 0);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Part& part : kParts) {
        SCOPED_TRACE(part.name);
        EXPECT_EQ(part.count, 3 * part.triangles);
        // Every vertex starts as NaN and every index as 0xFFFF, so any slot the builder leaves
        // unwritten fails the checks below.
        std::vector<D3DVERTEX> v(part.count, D3DVERTEX{nan, nan, nan, nan, nan, nan, nan, nan});
        std::vector<uint16_t> idx(part.count, 0xFFFF);
        ASSERT_EQ(part.build(v.data(), idx.data()), 0);
        for (int s = 0; s < part.count; ++s) {
            // Index slot s must hold s, so triangle t draws exactly its own vertices 3t..3t+2.
            EXPECT_EQ(idx[s], s);
            const D3DVERTEX& p = v[s];
            for (float f : {p.x, p.y, p.z, p.nx, p.ny, p.nz, p.tu, p.tv}) ASSERT_FALSE(std::isnan(f)) << "slot " << s;
        }
        for (int t = 0; t < part.triangles; ++t) {
            const D3DVERTEX* c = &v[3 * t];
            const Vec3 n = BuilderNormal(c[0], c[1], c[2]);
            // The cross product's length is twice the triangle's area, so each triangle must have
            // an area above 0.05.
            EXPECT_GT(Length(Cross(Pos(c[1]) - Pos(c[0]), Pos(c[2]) - Pos(c[1]))), 0.1) << "triangle " << t;
            // All three corners must carry the normal that BuilderNormal computes from the corner
            // positions.
            for (int i = 0; i < 3; ++i) EXPECT_LT(Length(Normal(c[i]) - n), 1e-5) << "triangle " << t;
        }
    }
}

TEST(HandBuilt, TriangleWithTwoEqualCornersGetsNoNormal) {
    D3DVERTEX v[6];
    uint16_t idx[6];
    HandBuiltMesh mesh(v, idx);
    const float a[3] = {1, 2, 3}, b[3] = {4, -1, 0}, c[3] = {0, 5, 2};
    // Corners a, a, b give a zero cross product, which is the case the first three slots check.
    mesh.Triangle(a, a, b, {0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f});
    mesh.Triangle(a, b, c, {0, 0}, {0, 0}, {0, 0});
    // Both triangles are appended, giving six slots.
    EXPECT_EQ(mesh.Count(), 6);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(v[s].nx, 0.0f); EXPECT_EQ(v[s].ny, 0.0f); EXPECT_EQ(v[s].nz, 0.0f);
    }
    // Position and texture are still written even though the normal stays zero.
    EXPECT_EQ(v[1].x, 1.0f); EXPECT_EQ(v[2].tu, 0.5f); EXPECT_EQ(v[2].tv, 0.6f);
    // The second triangle has area and gets a unit normal.
    EXPECT_NEAR(Length(Normal(v[3])), 1.0, 1e-5);
}

// The points each reader is made of; every other point of its table is poisoned.
struct Reader {
    const char* name;
    int (*build)(D3DVERTEX*, uint16_t*);
    int vertexCount, indexCount;
    bool craft;  // which table
    // These are indices into the chosen part-point table. Each index is marked to keep, and every
    // other point is set to NaN before the build.
    std::vector<int> points;
};

// Both ends are included: Range(12, 23) yields 12 values.
std::vector<int> Range(int a, int b) {
    std::vector<int> r;
    for (int i = a; i <= b; ++i) r.push_back(i);
    return r;
}
// Maps a point number within one group to all four groups of 36 that start at point 20. For
// example, point 12 of group 1 is 20 + 36 + 12 = 68.
std::vector<int> EveryCraftGroup(std::vector<int> groupPoints) {
    std::vector<int> r;
    for (int g = 0; g < 4; ++g)
        for (int i : groupPoints) r.push_back(20 + 36 * g + i);
    return r;
}
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(HandBuilt, ReadersTakeOnlyTheirPartPoints) {
    const std::vector<Reader> readers = {
        {"craft arms", Mesh_BuildCraftArms, CRAFT_ARMS_VERTEX_COUNT, CRAFT_ARMS_INDEX_COUNT, true,
         EveryCraftGroup({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 20, 21})},
        {"craft engines", Mesh_BuildCraftEngines, CRAFT_ENGINES_VERTEX_COUNT, CRAFT_ENGINES_INDEX_COUNT, true, EveryCraftGroup(Range(12, 23))},
        {"craft nozzles", Mesh_BuildCraftNozzles, CRAFT_NOZZLES_VERTEX_COUNT, CRAFT_NOZZLES_INDEX_COUNT, true,
         Join(EveryCraftGroup(Range(12, 35)), Range(176, 211))},
        {"interceptor arms", Mesh_BuildInterceptorArms, INTERCEPTOR_ARMS_VERTEX_COUNT, INTERCEPTOR_ARMS_INDEX_COUNT, false,
         Join(Range(84, 91), {94, 96, 100, 102, 118, 120, 124, 126})},
        {"interceptor mount", Mesh_BuildInterceptorMount, INTERCEPTOR_MOUNT_VERTEX_COUNT, INTERCEPTOR_MOUNT_INDEX_COUNT, false,
         Join({84, 85, 88, 89}, Range(164, 167))},
        {"interceptor engines", Mesh_BuildInterceptorEngines, INTERCEPTOR_ENGINES_VERTEX_COUNT, INTERCEPTOR_ENGINES_INDEX_COUNT, false,
         Join(Join(Range(92, 103), Range(116, 127)), Range(146, 157))},
        {"interceptor nozzles", Mesh_BuildInterceptorNozzles, INTERCEPTOR_NOZZLES_VERTEX_COUNT, INTERCEPTOR_NOZZLES_INDEX_COUNT, false,
         Range(92, 163)},
        {"interceptor far", Mesh_BuildInterceptorFar, INTERCEPTOR_FAR_VERTEX_COUNT, INTERCEPTOR_FAR_INDEX_COUNT, false,
         {0, 1, 3, 4, 10, 12, 34, 36, 63, 64}},
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    D3DVERTEX scratch[CRAFT_BASE_VERTEX_COUNT];
    uint16_t scratchIndices[CRAFT_BASE_INDEX_COUNT];
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.name);
        // The tables are rebuilt on every pass because the previous reader's pass left most of its
        // table poisoned.
        ASSERT_EQ(Mesh_BuildCraftBase(scratch, scratchIndices), 0);
        ASSERT_EQ(Mesh_BuildInterceptorBase(scratch, scratchIndices), 0);
        // Writing through table changes the global part-point array itself, which is why the
        // tables are restored at the end of the test.
        float (*table)[3] = r.craft ? g_craftPartPoints : g_interceptorPartPoints;
        const int size = r.craft ? CRAFT_PART_POINT_COUNT : INTERCEPTOR_PART_POINT_COUNT;
        std::vector<bool> keep(size, false);
        for (int i : r.points) keep[i] = true;
        for (int i = 0; i < size; ++i)
            if (!keep[i]) table[i][0] = table[i][1] = table[i][2] = nan;
        std::vector<D3DVERTEX> v(r.vertexCount);
        std::vector<uint16_t> idx(r.indexCount);
        ASSERT_EQ(r.build(v.data(), idx.data()), 0);
        // Adding the three coordinates spreads any NaN into the sum, so one check catches a
        // poisoned point in x, y or z.
        for (int s = 0; s < r.vertexCount; ++s) ASSERT_FALSE(std::isnan(v[s].x + v[s].y + v[s].z)) << "slot " << s;
    }
    // Leave the tables whole for whoever runs next.
    ASSERT_EQ(Mesh_BuildCraftBase(scratch, scratchIndices), 0);
    ASSERT_EQ(Mesh_BuildInterceptorBase(scratch, scratchIndices), 0);
}

}  // namespace
