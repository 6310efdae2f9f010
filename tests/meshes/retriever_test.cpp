/*
 * Tests the retriever's eight meshes, looked up by builder name and rebuilt by Built before each
 * use. They cover texture ranges and shared normals, corner-shaded far boxes, and the far top and
 * skirt opening only on their rim. The magnet's two faces must share the rim's slots and meet its
 * edges. The near skirt's rings and deck opening are measured, and a plan-view point-in-polygon
 * test shows the top's base lies under the deck and outside its opening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "edge_checks.h"
#include "mesh_checks.h"
#include "meshes/mesh_registry.h"
#include "meshes/world_meshes.h"

namespace {

// Ordered so index k matches row k of the texture ranges below.
const char* const kRetrieverMeshes[8] = {
    "Mesh_BuildRetrieverTop",    "Mesh_BuildRetrieverSkirt",    "Mesh_BuildRetrieverMagnetA",
    "Mesh_BuildRetrieverMagnetB", "Mesh_BuildRetrieverMagnetC",  "Mesh_BuildRetrieverFarTop",
    "Mesh_BuildRetrieverFarSkirt", "Mesh_BuildRetrieverFarMagnet",
};

// Rebuilds the mesh into its registry arrays on each call, so no test depends on another having
// built it.
const MeshInfo& Built(const char* builder) {
    const MeshInfo* m = Mesh_FindInRegistry(builder);
    EXPECT_NE(m, nullptr) << builder;
    m->build(m->vertices, m->indices);
    return *m;
}

// A slot counts as named when any triangle refers to it.
std::vector<bool> Named(const MeshInfo& m) {
    std::vector<bool> named(m.vertexCount, false);
    for (const auto& t : Mesh_Triangles(m))
        for (int s : t) named[s] = true;
    return named;
}

std::span<const D3DVERTEX> Entries(const MeshInfo& m) { return {m.vertices, size_t(m.vertexCount)}; }

struct Range {
    float u0, u1, v0, v1;
};

TEST(Retriever, OneNormalPerPointAndTextureInItsRange) {
    // Entries split only at texture seams: all named entries at one point agree.
    const Range ranges[8] = {
        {-0.011f, 1.0f, -0.006f, 0.996f}, {-0.023f, 1.0f, 0.005f, 0.972f}, {-0.539f, 1.511f, 0, 1},
        {0.125f, 0.875f, 0.021f, 1.0f},   {-0.539f, 1.511f, 0, 1},          {-0.015f, 1.004f, 0.017f, 1.001f},
        {0, 1, 0.022f, 0.941f},           {0.111f, 0.889f, 0, 1},
    };
    for (int k = 0; k < 8; ++k) {
        const MeshInfo& m = Built(kRetrieverMeshes[k]);
        const std::vector<bool> named = Named(m);
        for (int a = 0; a < m.vertexCount; ++a) {
            if (!named[a]) continue;
            const D3DVERTEX& p = m.vertices[a];
            const Range& r = ranges[k];
            // A slack of 1e-5 on each bound absorbs float rounding at the range ends.
            EXPECT_TRUE(p.tu >= r.u0 - 1e-5f && p.tu <= r.u1 + 1e-5f && p.tv >= r.v0 - 1e-5f && p.tv <= r.v1 + 1e-5f)
                << m.builder << " entry " << a << " (" << p.tu << ", " << p.tv << ")";
            for (int b = a + 1; b < m.vertexCount; ++b) {
                const D3DVERTEX& q = m.vertices[b];
                // Only named entries at exactly the same position are compared, pair by pair.
                if (!named[b] || p.x != q.x || p.y != q.y || p.z != q.z) continue;
                EXPECT_TRUE(p.nx == q.nx && p.ny == q.ny && p.nz == q.nz) << m.builder << " entries " << a << ", " << b;
            }
        }
    }
}

TEST(Retriever, FarBoxesShadeByTheirCorners) {
    // 1/sqrt 2 and 1/sqrt 3 are the components of the diagonal normals (1, 1, 0) and (1, 1, 1)
    // normalised.
    const float r2 = 0.70710678f, r3 = 0.57735027f;
    for (const char* name : {"Mesh_BuildRetrieverFarSkirt", "Mesh_BuildRetrieverFarMagnet"}) {
        const MeshInfo& m = Built(name);
        const std::vector<bool> named = Named(m);
        const bool skirt = std::strcmp(name, "Mesh_BuildRetrieverFarSkirt") == 0;
        for (int s = 0; s < m.vertexCount; ++s) {
            if (!named[s]) continue;
            const D3DVERTEX& p = m.vertices[s];
            SCOPED_TRACE(std::string(name) + " entry " + std::to_string(s));
            // Skirt entries at y 0 are on the rim, where the normal is horizontal and splits
            // between x and z only.
            const bool rim = skirt && p.y == 0;
            const float side = rim ? r2 : r3;
            EXPECT_NEAR(p.nx, std::copysign(side, p.x), 1e-5);
            // z above 12 counts as the front half; every other entry leans toward -z.
            EXPECT_NEAR(p.nz, p.z > 12 ? side : -side, 1e-5);
            EXPECT_NEAR(p.ny, rim ? 0.0f : std::copysign(r3, p.y), 1e-5);
        }
    }
}

TEST(Retriever, FarTopAndSkirtNumberTheHullCornersAlikeAndEachOpensOnItsRim) {
    const MeshInfo& top = Built("Mesh_BuildRetrieverFarTop");
    const MeshInfo& skirt = Built("Mesh_BuildRetrieverFarSkirt");
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(top.vertices[i].x, skirt.vertices[i].x);
        EXPECT_EQ(top.vertices[i].y, skirt.vertices[i].y);
        EXPECT_EQ(top.vertices[i].z, skirt.vertices[i].z);
        // Slots 0, 2, 4 and 5 are the bottom corners at y -37.5; the rest sit at y 100.
        const bool bottom = i == 0 || i == 2 || i == 4 || i == 5;
        EXPECT_EQ(skirt.vertices[i].y, bottom ? -37.5f : 100.0f) << i;
    }
    for (const MeshInfo* m : {&top, &skirt}) {
        // Each mesh has exactly four border edges, all at y 0, where the top meets the skirt.
        const auto open = BorderEdges(m->vertices, m->vertexCount, Mesh_Triangles(*m), 1e-4);
        EXPECT_EQ(open.size(), 4u) << m->builder;
        for (const EdgeEnds& e : open) {
            EXPECT_EQ(e.from.y, 0) << m->builder;
            EXPECT_EQ(e.to.y, 0) << m->builder;
        }
    }
}

// ---- The horseshoe ----
const float kS3 = 1.7320508f;

TEST(RetrieverMagnet, FacesKeepTheirSideInTheRimsSlots) {
    const MeshInfo& a = Built("Mesh_BuildRetrieverMagnetA");
    const MeshInfo& b = Built("Mesh_BuildRetrieverMagnetB");
    const MeshInfo& c = Built("Mesh_BuildRetrieverMagnetC");
    // The rim's first seven slots: the outer corners of the +y side from the +x pole to
    // the -x pole, leaving out (+-60, 60); the next seven the same on -y, back again.
    const float outer[7][2] = {{45, 135}, {30 * kS3, 30}, {30, 60 - 30 * kS3}, {0, 0},
                               {-30, 60 - 30 * kS3}, {-30 * kS3, 30}, {-45, 135}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(b.vertices[i].x, outer[i][0], 1e-3); EXPECT_NEAR(b.vertices[i].z, outer[i][1], 1e-3);
        EXPECT_EQ(b.vertices[i].y, 15);
        // Slots 7 to 13 repeat the outline on the -y side in reverse order, so slot 13 - i matches
        // slot i.
        EXPECT_NEAR(b.vertices[13 - i].x, outer[i][0], 1e-3); EXPECT_EQ(b.vertices[13 - i].y, -15);
    }
    // The rim slots whose entries lie on the +y side; all others lie at -15.
    const std::set<int> topSlots = {0, 1, 2, 3, 4, 5, 6, 14, 16, 18, 20, 22, 24, 26, 29, 30, 32, 35};
    for (int s = 0; s < 36; ++s) {
        const bool top = topSlots.count(s) == 1;
        EXPECT_EQ(b.vertices[s].y, top ? 15 : -15) << s;
        // Face A shares the +y slots, face C the -y ones, at the same index as the rim.
        const MeshInfo& face = top ? a : c;
        if (!top || s < 35) {  // face C's slot 35 is one of its own texture-seam entries
            const D3DVERTEX& f = face.vertices[s];
            EXPECT_EQ(f.x, b.vertices[s].x) << s; EXPECT_EQ(f.y, b.vertices[s].y) << s;
            EXPECT_EQ(f.z, b.vertices[s].z) << s;
        }
    }
}

TEST(RetrieverMagnet, FacesMapTheImageFlatButForTheirSeamTriangles) {
    for (const char* name : {"Mesh_BuildRetrieverMagnetA", "Mesh_BuildRetrieverMagnetC"}) {
        const MeshInfo& m = Built(name);
        // Face A lies on +y, face C on -y.
        const bool top = name[std::strlen(name) - 1] == 'A';
        // Entries from these slots on belong to the seam triangles, which may reach outside 0 .. 1
        // in tu.
        const int seamFirst = top ? 36 : 35;
        const std::vector<bool> named = Named(m);
        float seamLo = 1e9f, seamHi = -1e9f;
        for (int s = 0; s < m.vertexCount; ++s) {
            if (!named[s]) continue;
            const D3DVERTEX& p = m.vertices[s];
            EXPECT_EQ(p.ny, top ? 1 : -1); EXPECT_EQ(p.nx, 0); EXPECT_EQ(p.nz, 0);
            // tv runs with depth: z = 0 gives 0 and z = 135 gives 1.
            EXPECT_NEAR(p.tv, p.z / 135, 1e-6);
            if (s >= seamFirst) {
                seamLo = std::min(seamLo, p.tu), seamHi = std::max(seamHi, p.tu);
                continue;
            }
            // Face C mirrors A so the image reads the same way from below: x = 30 gives tu 0.75 on
            // A and 0.25 on C.
            EXPECT_NEAR(p.tu, top ? (p.x + 60) / 120 : (60 - p.x) / 120, 1e-6) << name << " " << s;
        }
        EXPECT_NEAR(seamLo, -0.539f, 1e-6);
        EXPECT_NEAR(seamHi, 1.511f, 1e-6);
    }
}

TEST(RetrieverMagnet, RimNormalsRunRoundTheOutlineAndTheFacesMeetEveryRimEdge) {
    const MeshInfo& a = Built("Mesh_BuildRetrieverMagnetA");
    const MeshInfo& b = Built("Mesh_BuildRetrieverMagnetB");
    const MeshInfo& c = Built("Mesh_BuildRetrieverMagnetC");
    for (int s = 0; s < b.vertexCount; ++s) {
        const D3DVERTEX& p = b.vertices[s];
        // Rim normals lie flat in the xz plane.
        EXPECT_EQ(p.ny, 0) << s;
        if (p.z == 135) {
            // Pole corners lean between +z and the leg's side.
            EXPECT_GT(p.nz, 0.3f) << s;
            EXPECT_GT(std::fabs(p.nx), 0.3f) << s;
        }
    }
    // Outward: the outer edge's normals point away from the bend's centre, the inner
    // edge's toward it.
    for (int s = 0; s < 7; ++s) {
        const D3DVERTEX& p = b.vertices[s];
        // Only the bend, below z = 60, is checked; the normal must agree with the direction from
        // (0, 60) out to the point.
        if (p.z < 60) {
            EXPECT_GT(p.nx * p.x + p.nz * (p.z - 60), 0) << s;
        }
    }

    // Every rim edge at y +-15 lies on an edge of face A or face C (the bend's top edge
    // on each face runs through the inner point (0, 30)).
    std::vector<std::pair<Vec3, Vec3>> faceEdges;
    for (const MeshInfo* f : {&a, &c})
        for (const auto& t : Mesh_Triangles(*f))
            for (int e = 0; e < 3; ++e) faceEdges.push_back({Pos(f->vertices[t[e]]), Pos(f->vertices[t[(e + 1) % 3]])});
    int rimEdges = 0;
    for (const auto& t : Mesh_Triangles(b))
        for (int e = 0; e < 3; ++e) {
            const Vec3 p = Pos(b.vertices[t[e]]), q = Pos(b.vertices[t[(e + 1) % 3]]);
            // An edge that changes y crosses the rim's height and is skipped; only edges along the
            // top or bottom outline are matched.
            if (p.y != q.y) continue;
            ++rimEdges;
            bool lies = false;
            // Both ends must lie, within 1e-3, on the same face edge, so a rim edge may cover part
            // of a longer face edge.
            for (const auto& [f0, f1] : faceEdges) lies |= OnSegment(p, f0, f1, 1e-3) && OnSegment(q, f0, f1, 1e-3);
            EXPECT_TRUE(lies) << "(" << p.x << ", " << p.y << ", " << p.z << ") - (" << q.x << ", " << q.z << ")";
        }
    // Six edges on each of the six loops sum to 36; the count catches edges lost from the rim.
    EXPECT_EQ(rimEdges, 36);
}

// ---- The near body ----

// Plan-view loop (x, z) of points sorted by angle round a centre.
std::vector<std::pair<double, double>> Loop(std::vector<std::pair<double, double>> pts, double cx, double cz) {
    // Sorting by angle round (cx, cz) gives a valid loop only for outlines that every ray from the
    // centre crosses once.
    std::sort(pts.begin(), pts.end(), [&](auto p, auto q) {
        return std::atan2(p.second - cz, p.first - cx) < std::atan2(q.second - cz, q.first - cx);
    });
    // Drops exact repeats, which sort next to each other because they share an angle.
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    return pts;
}
bool Inside(const std::vector<std::pair<double, double>>& loop, double x, double z) {
    bool in = false;
    // j trails i and starts at the last point, so the closing edge is tested too.
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const auto [xi, zi] = loop[i];
        const auto [xj, zj] = loop[j];
        // Even-odd rule with a ray toward +x; the strict z test on both ends means zj differs from
        // zi whenever the division runs.
        if ((zi > z) != (zj > z) && x < xi + (z - zi) * (xj - xi) / (zj - zi)) in = !in;
    }
    return in;
}

TEST(RetrieverBody, SkirtRingsAndTheDeckOpening) {
    const MeshInfo& skirt = Built("Mesh_BuildRetrieverSkirt");
    struct Ring {
        float y, x0, x1, z0, z1;
    };
    const Ring rings[4] = {{-35.71f, -67.84f, 68.81f, -152.17f, 175.71f},
                           {-22.96f, -74.52f, 75.48f, -169.08f, 192.62f},
                           {-10.20f, -74.52f, 75.48f, -169.08f, 192.62f},
                           {2.55f, -67.52f, 68.49f, -151.36f, 174.90f}};
    for (const Ring& r : rings) {
        std::set<std::pair<float, float>> pts;
        float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
        for (const D3DVERTEX& p : Entries(skirt)) {
            // At the deck's height the opening's points also sit at y 2.55 and face straight up,
            // so they are left out of the outer ring.
            if (p.y != r.y || (p.ny == 1 && r.y == 2.55f)) continue;
            pts.insert({p.x, p.z});
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
        }
        // The set merges texture-seam copies, leaving the twelve distinct plan points of each
        // ring.
        EXPECT_EQ(pts.size(), 12u) << "ring at y " << r.y;
        EXPECT_NEAR(x0, r.x0, 1e-3); EXPECT_NEAR(x1, r.x1, 1e-3);
        EXPECT_NEAR(z0, r.z0, 1e-3); EXPECT_NEAR(z1, r.z1, 1e-3);
    }
    // The deck's inner points face straight up and outline the opening.
    std::set<std::pair<float, float>> inner;
    float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
    for (const D3DVERTEX& p : Entries(skirt)) {
        if (p.ny != 1) continue;
        EXPECT_EQ(p.y, 2.55f);
        EXPECT_EQ(p.nx, 0); EXPECT_EQ(p.nz, 0);
        inner.insert({p.x, p.z});
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
    }
    EXPECT_EQ(inner.size(), 14u);
    EXPECT_NEAR(x0, -53.58f, 1e-3); EXPECT_NEAR(x1, 53.52f, 1e-3);
    EXPECT_NEAR(z0, -99.54f, 1e-3); EXPECT_NEAR(z1, 152.0f, 1e-3);
    // The front corners that cut the opening's outline in at z 142.9 and 152.
    const std::set<std::pair<float, float>> cut = {{32.9f, 142.9f}, {30.8f, 152.0f}, {-32.9f, 142.9f},
                                                   {-30.8f, 152.0f}};
    for (const auto& c : cut) {
        bool found = false;
        for (const auto& p : inner) found |= std::fabs(p.first - c.first) < 1e-3f && std::fabs(p.second - c.second) < 1e-3f;
        EXPECT_TRUE(found) << c.first << ", " << c.second;
    }
}

TEST(RetrieverBody, TopSitsUnderTheDeckCoveringTheOpening) {
    const MeshInfo& top = Built("Mesh_BuildRetrieverTop");
    const MeshInfo& skirt = Built("Mesh_BuildRetrieverSkirt");
    std::vector<std::pair<double, double>> ring, opening;
    for (const D3DVERTEX& p : Entries(skirt)) {
        if (p.y != 2.55f) continue;
        (p.ny == 1 ? opening : ring).push_back({p.x, p.z});
    }
    // Each centre lies inside its outline, so sorting by angle orders the points round it.
    const auto ringLoop = Loop(ring, 0.5, 11.77);
    const auto openingLoop = Loop(opening, 0, 80);
    ASSERT_EQ(ringLoop.size(), 12u);
    ASSERT_EQ(openingLoop.size(), 14u);
    double back = 1e9, wallFront = -1e9;
    int base = 0;
    for (const D3DVERTEX& p : Entries(top)) {
        // Base entries of the top lie at y 0.78.
        if (std::fabs(p.y - 0.78f) > 1e-4f) continue;
        ++base;
        // 1.77 below the deck, inside its outer edge, outside its opening.
        EXPECT_NEAR(2.55f - p.y, 1.77f, 1e-4);
        EXPECT_TRUE(Inside(ringLoop, p.x, p.z)) << p.x << ", " << p.z;
        EXPECT_FALSE(Inside(openingLoop, p.x, p.z)) << p.x << ", " << p.z;
        back = std::min(back, double(p.z));
        // Points with |x| above 50 belong to the wide part near the side walls; the largest z
        // among them is their front.
        if (std::fabs(p.x) > 50) wallFront = std::max(wallFront, double(p.z));
    }
    EXPECT_GT(base, 0);
    // 12 past the opening at the back, 1 at the front edge of its wide part.
    EXPECT_NEAR(-99.54 - back, 12, 0.05);
    EXPECT_NEAR(wallFront - 87.5, 1, 0.05);
}

}  // namespace
