// Every mesh of the registry against what it promises: indices in range, every slot named
// but the stated unused ones, normals of the stated length, triangles facing the side
// their normals face, the stated extents, closed surfaces closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "font/glyphs.h"
#include "mesh_checks.h"
#include "meshes/craft_meshes.h"
#include "meshes/mesh_registry.h"
#include "meshes/mesh_setup.h"
#include "meshes/world_meshes.h"

// Test names and failure messages show the builder, not the row's bytes.
void PrintTo(const MeshInfo& m, std::ostream* os) { *os << m.builder; }

namespace {

// All meshes are built once, before the first parameterized test of the suite runs.
class EveryMesh : public ::testing::TestWithParam<MeshInfo> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(Mesh_BuildAll(nullptr), 0); }
};

std::string RowName(const ::testing::TestParamInfo<MeshInfo>& info) {
    // Strips the builder prefix, so Mesh_BuildBumperBody becomes BumperBody; every builder name
    // must be at least that long.
    return std::string(info.param.builder).substr(std::strlen("Mesh_Build"));
}

TEST_P(EveryMesh, KeepsItsPromises) {
    const MeshInfo& m = GetParam();

    // Counts and index range hold even for stand-ins: the draw sites pass the full counts.
    if (m.form == MeshForm::TriangleList) {
        ASSERT_NE(m.indices, nullptr);
        EXPECT_EQ(m.indexCount % 3, 0);
        ASSERT_LE(m.filledIndexCount, m.indexCount);
        for (int i = 0; i < m.indexCount; ++i) ASSERT_LT(m.indices[i], m.vertexCount) << "index " << i;
        // Slots past filledIndexCount must stay zero, so drawing the full count reaches only
        // vertex 0.
        for (int i = m.filledIndexCount; i < m.indexCount; ++i) EXPECT_EQ(m.indices[i], 0) << "tail index " << i;
    } else {
        EXPECT_EQ(m.indices, nullptr);
    }
    if (m.standIn) GTEST_SKIP() << "stand-in: geometry not built yet";

    const auto tris = Mesh_Triangles(m);
    // Point lists have no triangles, so every one of their slots starts as named.
    std::vector<bool> named(m.vertexCount, m.form == MeshForm::PointList);
    for (const auto& t : tris)
        for (int s : t) named[s] = true;
    const std::set<int> unused(m.unusedVertices.begin(), m.unusedVertices.end());
    // Each slot must be exactly one of named or listed unused, never both, never neither.
    for (int s = 0; s < m.vertexCount; ++s) EXPECT_NE(named[s], unused.count(s) == 1) << "vertex slot " << s;

    // Normals of every named vertex.
    for (int s = 0; s < m.vertexCount; ++s) {
        if (!named[s]) continue;
        const double len = Length(Normal(m.vertices[s]));
        // A relative slack of 1e-4 plus an absolute 1e-5: normalMin = 1 accepts lengths down to
        // 0.99989.
        EXPECT_GE(len, m.normalMin * (1 - 1e-4) - 1e-5) << "normal of slot " << s;
        EXPECT_LE(len, m.normalMax * (1 + 1e-4) + 1e-5) << "normal of slot " << s;
    }

    // Winding against the normals, triangles without area aside.
    const double scale = MeshScale(m.vertices, m.vertexCount);
    if (m.winding != 0) {
        for (size_t k = 0; k < tris.size(); ++k) {
            const Vec3 cr = FaceCross(m.vertices, tris[k]);
            // The cross product scales with area, hence scale squared.
            if (Length(cr) <= 1e-9 * scale * scale) continue;
            const Vec3 n = Normal(m.vertices[tris[k][0]]) + Normal(m.vertices[tris[k][1]]) +
                           Normal(m.vertices[tris[k][2]]);
            // winding is +1 or -1 and says whether the face cross should agree with or oppose the
            // summed corner normals; 0 skips the check.
            EXPECT_GT(m.winding * Dot(cr, n), 0) << "triangle " << k;
        }
    }

    if (m.hasBounds) {
        // Sentinels that the first named slot replaces on every axis.
        std::array<double, 3> lo{1e30, 1e30, 1e30}, hi{-1e30, -1e30, -1e30};
        for (int s = 0; s < m.vertexCount; ++s) {
            if (!named[s]) continue;
            const double p[3] = {m.vertices[s].x, m.vertices[s].y, m.vertices[s].z};
            for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], p[i]), hi[i] = std::max(hi[i], p[i]);
        }
        const double tol = 1e-4 + 1e-6 * scale;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(lo[i], m.lo[i], tol) << "low extent of axis " << i;
            EXPECT_NEAR(hi[i], m.hi[i], tol) << "high extent of axis " << i;
        }
    }

    // Meshes in a closed group are open on their own and are checked as a union below.
    if (m.closed && !m.closedGroup) {
        // The weld tolerance grows with the mesh, so large meshes join corners that differ by
        // rounding.
        EXPECT_EQ(OpenEdge(tris, WeldPositions(m.vertices, m.vertexCount, 1e-6 * scale)), "");
        const double volume = SignedVolume6(m.vertices, tris);
        // seenFromInside flips the sign that counts as facing the right way.
        EXPECT_GT(m.seenFromInside ? -volume : volume, 0) << "closed surface faces the wrong way";
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryMesh, ::testing::ValuesIn(Mesh_Registry()), RowName);

TEST(MeshRegistry, ListsEveryMeshOfTheSetUpOnce) {
    // 152 builders in the set-up, 94 of them glyphs.
    std::set<std::string> names;
    // insert reports false for a repeated builder name.
    for (const MeshInfo& m : Mesh_Registry()) EXPECT_TRUE(names.insert(m.builder).second) << m.builder;
    // Glyphs have their own table, so the registry and the glyphs together make up the set-up's
    // builders.
    EXPECT_EQ(names.size() + GLYPH_COUNT, 152u);
    ASSERT_NE(Mesh_FindInRegistry("Mesh_BuildBumperBody"), nullptr);
    EXPECT_EQ(Mesh_FindInRegistry("Mesh_BuildBumperBody")->vertices, g_bumperBodyVertices);
    EXPECT_EQ(Mesh_FindInRegistry("Mesh_BuildNoSuchThing"), nullptr);
}

TEST(MeshRegistry, GroupsThatCloseTogetherAreClosed) {
    // This test is outside the fixture, so it builds the meshes itself.
    ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
    // Merge each group's meshes into one vertex list and check the union.
    std::map<std::string, std::vector<const MeshInfo*>> groups;
    for (const MeshInfo& m : Mesh_Registry())
        if (m.closedGroup && !m.standIn) groups[m.closedGroup].push_back(&m);
    EXPECT_FALSE(groups.empty());
    for (const auto& [name, members] : groups) {
        std::vector<D3DVERTEX> all;
        std::vector<std::array<int, 3>> tris;
        for (const MeshInfo* m : members) {
            // Offsets each member's indices past the vertices already merged.
            const int base = static_cast<int>(all.size());
            all.insert(all.end(), m->vertices, m->vertices + m->vertexCount);
            for (auto t : Mesh_Triangles(*m)) tris.push_back({t[0] + base, t[1] + base, t[2] + base});
        }
        const double scale = MeshScale(all.data(), static_cast<int>(all.size()));
        EXPECT_EQ(OpenEdge(tris, WeldPositions(all.data(), static_cast<int>(all.size()), 1e-6 * scale)), "")
            << name;
        const double volume = SignedVolume6(all.data(), tris);
        // The first member's flag stands for the whole group.
        EXPECT_GT(members[0]->seenFromInside ? -volume : volume, 0) << name << " faces the wrong way";
    }
}

// Everything the set-up writes, byte for byte.
std::string Snapshot() {
    std::string bytes;
    auto add = [&](const void* p, size_t n) { bytes.append(static_cast<const char*>(p), n); };
    for (const MeshInfo& m : Mesh_Registry()) {
        // Meshes that may differ between runs are left out of the byte comparison.
        if (!m.sameEveryRun) continue;
        add(m.vertices, sizeof(D3DVERTEX) * m.vertexCount);
        if (m.indices) add(m.indices, sizeof(uint16_t) * m.indexCount);
    }
    for (const GlyphInfo& g : g_glyphTable) {
        add(g.vertices, sizeof(D3DVERTEX) * g.vertexCount);
        add(g.indices, sizeof(uint16_t) * g.indexCount);
        add(g.width, sizeof(float));
    }
    add(g_ballDirections, sizeof g_ballDirections);
    add(g_craftHullPoints, sizeof g_craftHullPoints);
    add(g_craftPartPoints, sizeof g_craftPartPoints);
    add(g_interceptorPoints, sizeof g_interceptorPoints);
    add(g_interceptorPartPoints, sizeof g_interceptorPartPoints);
    return bytes;
}

// Clears, then builds twice and builds again after a clear, each time comparing every byte the
// set-up writes.
TEST(MeshSetUp, WritesTheSameBytesFromColdAndAgain) {
    Mesh_ClearAll();
    const std::string cleared = Snapshot();
    ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
    const std::string first = Snapshot();
    // Guards against a snapshot that a build leaves unchanged, which would make the later
    // comparisons pass trivially.
    EXPECT_NE(first, cleared);
    ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
    // Compared as a bool so a failure does not print both snapshots.
    EXPECT_TRUE(Snapshot() == first) << "a second set-up changed a mesh";
    Mesh_ClearAll();
    ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
    EXPECT_TRUE(Snapshot() == first) << "a set-up from cold differs";
}

}  // namespace
