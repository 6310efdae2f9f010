// The space dust: six faces of 1000 points, free coordinates on the 50 grid, inward normals,
// and exactly 12000 draws of the program's one generator in the stated order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "meshes/craft_meshes.h"
#include "meshes/mesh_setup.h"
#include "shell/random.h"

namespace {

// An independent copy of the generator: state x 214013 + 2531011, result bits 16 to 30.
struct ReferenceRandom {
    uint32_t state;
    int Next() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }
};

// Each block: its fixed axis and value, the axis of the pair's first draw, of its second.
struct Block {
    int fixedAxis;
    float fixed;
    int firstAxis, secondAxis;
};
const Block kBlocks[6] = {
    {2, 50000, 1, 0}, {2, -50000, 1, 0}, {1, 50000, 2, 0}, {1, -50000, 2, 0}, {0, 50000, 2, 1}, {0, -50000, 2, 1},
};

const float* Coords(const D3DVERTEX& v) { return &v.x; }
const float* Normals(const D3DVERTEX& v) { return &v.nx; }

// The program's state after WinMain has filled its random tables.
uint32_t StateAfterStartUpTables() {
    Random_SetState(1);
    for (int i = 0; i < 13200; ++i) Random_Next();
    return Random_GetState();
}

TEST(SpaceDust, PairsOfDrawsLandOnTheFacesInTheStatedOrder) {
    const uint32_t start = StateAfterStartUpTables();
    ASSERT_EQ(Mesh_BuildSpaceDust(g_spaceDustVertices), 0);
    ReferenceRandom ref{start};
    for (int b = 0; b < 6; ++b) {
        const Block& k = kBlocks[b];
        for (int i = 0; i < 1000; ++i) {
            const D3DVERTEX& v = g_spaceDustVertices[1000 * b + i];
            const int r1 = ref.Next(), r2 = ref.Next();
            const float* p = Coords(v);
            const float* n = Normals(v);
            ASSERT_EQ(p[k.fixedAxis], k.fixed) << "vertex " << 1000 * b + i;
            ASSERT_EQ(p[k.firstAxis], (r1 % 2000 - 1000) * 50.0f) << "vertex " << 1000 * b + i;
            ASSERT_EQ(p[k.secondAxis], (r2 % 2000 - 1000) * 50.0f) << "vertex " << 1000 * b + i;
            for (int a = 0; a < 3; ++a) ASSERT_EQ(n[a], a == k.fixedAxis ? (k.fixed > 0 ? -1.0f : 1.0f) : 0.0f);
            ASSERT_EQ(v.tu, 0.0f);
            ASSERT_EQ(v.tv, 0.0f);
        }
    }
    // Exactly 12000 draws, no more.
    EXPECT_EQ(Random_GetState(), ref.state);
}

TEST(SpaceDust, FreeCoordinatesStayOnTheGridBelowTheFarEdge) {
    Random_SetState(12345);
    ASSERT_EQ(Mesh_BuildSpaceDust(g_spaceDustVertices), 0);
    bool lowEdge = false;
    for (int s = 0; s < SPACE_DUST_VERTEX_COUNT; ++s) {
        const Block& k = kBlocks[s / 1000];
        for (int a : {k.firstAxis, k.secondAxis}) {
            const float c = Coords(g_spaceDustVertices[s])[a];
            ASSERT_GE(c, -50000.0f) << s;
            ASSERT_LE(c, 49950.0f) << s;
            ASSERT_EQ(c, 50.0f * static_cast<float>(static_cast<int>(c / 50.0f))) << s;
            lowEdge |= c == -50000.0f;
        }
    }
    // 12000 draws reach r mod 2000 = 0 (a point on an edge at -50000) in practice.
    EXPECT_TRUE(lowEdge);
}

TEST(SpaceDust, SameCloudFromTheSameStateEveryRun) {
    std::vector<D3DVERTEX> first(SPACE_DUST_VERTEX_COUNT);
    const uint32_t start = StateAfterStartUpTables();
    ASSERT_EQ(Mesh_BuildAll(nullptr), 0);  // the dust is the one builder that draws
    std::memcpy(first.data(), g_spaceDustVertices, sizeof g_spaceDustVertices);
    ReferenceRandom ref{start};
    for (int i = 0; i < 12000; ++i) ref.Next();
    EXPECT_EQ(Random_GetState(), ref.state);

    // A repeated game start in the same run goes on from where the sequence stands.
    ASSERT_EQ(Mesh_BuildSpaceDust(g_spaceDustVertices), 0);
    EXPECT_NE(std::memcmp(first.data(), g_spaceDustVertices, sizeof g_spaceDustVertices), 0);

    // A new run: the same state, the same cloud.
    std::memset(g_spaceDustVertices, 0, sizeof g_spaceDustVertices);
    StateAfterStartUpTables();
    ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
    EXPECT_EQ(std::memcmp(first.data(), g_spaceDustVertices, sizeof g_spaceDustVertices), 0);
}

}  // namespace
