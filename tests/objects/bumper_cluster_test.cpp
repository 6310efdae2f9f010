/*
 * Tests the bumper clusters: the nearest-neighbour search that gives each element its fuse links,
 * the 5 x 5 x 5 lattice and 120-element pyramid layouts, and how a cluster's Update and Render
 * behave. Each test builds a cluster around kAt and puts it in a state by hand. Destroy stands in
 * for the cue ball's contact, and fields such as hits or explosionCounter can also be set
 * directly. The test then drives Update with a viewer position, or Render with an eye and detail
 * level, and checks counters, flags and the traced draw calls. SetUp refills the game's random
 * tables before any cluster is built.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "cluster_links.h"
#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "object_fixture.h"
#include "objects/bumper_cluster.h"
#include "objects/bumper_element.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "shell/game.h"

namespace {

// Straight-line distance between two 3D points, used to check spacing in the layouts.
double Distance(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The clusters are built around this point, so element positions are checked as offsets from it on
// each axis.
const double kAt[3] = {1000, -500, 2000};

class BumperClusterTest : public obj_test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Game_FillRandomTables();
    }
    // What the cue ball's collision step does when its contact destroys element e.
    template <class C>
    static void Destroy(C& c, int e) {
        // Flash 4 starts the contact pulse that the element's Update counts down. hits and
        // exploded are the fields the cluster reads when it sums hits and counts explosions.
        c.elements[e]->flash = 4.0;
        ++c.elements[e]->hits;
        c.elements[e]->exploded = 1;
        ++c.explosionCounter;
    }
    template <class C>
    static int RunUntilAllExploded(C& c, const double viewer[3], int limit = 3000) {
        int n = 0;
        while (c.explodedCount < c.elementCount && n < limit) {
            c.Update(viewer);
            ++n;
        }
        return n;
    }
};

TEST(BumperLinks, NearestFirstLaterIndexAmongEqualsAtMostFifteen) {
    struct Case {
        const char* what;
        std::vector<double> d;
        int k;
        std::vector<int> neighbours;  // the first slots
        int written;                  // slots touched (the rest keep their canary)
    } cases[] = {
        {"nearest first", {30, 10, 20, 40}, 3, {1, 2, 0}, 3},
        {"later index wins a tie", {50, 50, 20000, 50}, 3, {3, 1, 0}, 3},
        {"above 10,000 never taken", {5, 10000.5, 20000}, 3, {0, -1, -1}, 3},
        {"exactly 10,000 is taken", {10000, 20000}, 2, {0, -1}, 2},
        {"k above 15 fills 15", std::vector<double>(20, 1.0), 20, {19, 18, 17}, 15},
        {"k 0 writes nothing", {1, 2}, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both arrays start with canaries (99 and -7) so the test can tell which slots the call
        // wrote and which it left alone.
        int neighbours[20];
        float delays[20];
        for (int i = 0; i < 20; ++i) {
            neighbours[i] = 99;
            delays[i] = -7.0f;
        }
        Bumper_LinkNearest(c.d.data(), (int)c.d.size(), neighbours, delays, c.k);
        for (size_t i = 0; i < c.neighbours.size(); ++i) {
            EXPECT_EQ(neighbours[i], c.neighbours[i]) << i;
            // Worked example: in the first case slot 0 is index 1 at distance 10, so its delay is
            // 8.
            if (c.neighbours[i] >= 0) EXPECT_FLOAT_EQ(delays[i], (float)(0.8 * c.d[c.neighbours[i]])) << i;
            else EXPECT_EQ(delays[i], -7.0f) << "a slot that found nothing keeps its delay";
        }
        // Slots from written onward must be untouched: with k 20 only 15 are filled, and with k 0
        // none.
        for (int i = c.written; i < 20; ++i) EXPECT_EQ(neighbours[i], 99) << i;
    }
}

// A cluster's links against the straightforward search over every pair (cluster_links.h), for
// small layouts where ties fall: on the edge of how far the search looks along x, at distance 0,
// at the farthest link, and in lattices with ties everywhere.
TEST_F(BumperClusterTest, LinksAreThoseOfTheFullSearchThroughEveryTie) {
    using Points = std::vector<std::array<double, 3>>;
    // grid is a 3 x 3 x 3 block with spacing 50, indexed i = 9x + 3y + z, so many pairs share a
    // distance.
    Points grid, crowd;
    for (int i = 0; i < 27; ++i) grid.push_back({50.0 * (i / 9), 50.0 * (i / 3 % 3), 50.0 * (i % 3)});
    // 120 elements on a coarse grid in a small box: many equal distances and some elements on
    // the same spot.
    uint32_t r = 12345;
    for (int i = 0; i < 120; ++i) {
        double p[3];
        for (double& v : p) {
            // A linear congruential step. (r >> 16) % 9 picks one of nine values from -100 to 100
            // in steps of 25 on each axis, so 120 points on 729 spots give ties and some shared
            // spots.
            r = r * 1103515245u + 12345u;
            v = 25.0 * static_cast<int>((r >> 16) % 9) - 100.0;
        }
        crowd.push_back({p[0], p[1], p[2]});
    }
    // An infinite coordinate gives an infinite distance, which falls above the 10,000 cut-off.
    const double inf = std::numeric_limits<double>::infinity();
    // In the 10,000 case the fourth point lies sqrt(10^8 + 1) away, just over 10,000, so element 0
    // links only element 1.
    struct Case {
        const char* what;
        Points points;
        int k;
        std::vector<int> first;  // element 0's first links
    } cases[] = {
        {"a tie as far away as the nearest lies along x alone: the later index", {{0, 0, 0}, {0, 50, 0}, {50, 0, 0}}, 1, {2}},
        {"the same below in x", {{0, 0, 0}, {0, 0, 50}, {-50, 0, 0}}, 1, {2}},
        {"the earlier index loses, wherever it lies along x", {{0, 0, 0}, {-50, 0, 0}, {0, 50, 0}, {0, 0, 70}}, 2, {2, 1}},
        {"elements on one spot, at distance 0", {{0, 0, 0}, {0, 0, 0}, {30, 0, 0}, {0, 0, 0}}, 3, {3, 1, 2}},
        {"10,000 away is taken, farther is not", {{0, 0, 0}, {10000, 0, 0}, {-10000.5, 0, 0}, {0, 1e4, 1}}, 3, {1, -1, -1}},
        {"fewer elements than links", {{0, 0, 0}, {5, 0, 0}}, 14, {1, -1, -1}},
        {"an element at infinity is nobody's neighbour", {{0, 0, 0}, {inf, 0, 0}, {10, 0, 0}}, 2, {2, -1}},
        {"a 3 x 3 x 3 lattice", grid, 14, {}},
        {"the same with 15 links (20 asked)", grid, 20, {}},
        {"120 elements crowded on a coarse grid", crowd, 14, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<BumperElement>> owned;
        std::vector<BumperElement*> elements;
        for (const auto& p : c.points) {
            // Each element gets the same 6 fragments, limited burst and 4.0 duration; only the
            // positions matter for linking.
            owned.push_back(std::make_unique<BumperElement>(p.data(), 6, 1, 4.0f));
            elements.push_back(owned.back().get());
        }
        bumper_cluster::LinkElements(elements.data(), static_cast<int>(elements.size()), c.k);
        // An empty string means the cluster's links agree with the full pairwise search for every
        // element.
        EXPECT_EQ(sk_test::LinksDifferingFromReference(elements.data(), static_cast<int>(elements.size()), c.k), "");
        // first pins down the order for the small cases; the lattice cases leave it empty and rely
        // on the reference alone.
        for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(elements[0]->neighbours[i], c.first[i]) << i;
    }

    // No links asked: nothing written.
    const double at[3] = {0, 0, 0}, near[3] = {1, 0, 0};
    BumperElement a(at, 6, 1, 4.0f), b(near, 6, 1, 4.0f);
    a.neighbours[0] = 99;
    BumperElement* two[2] = {&a, &b};
    // A k of 0 must leave the canary in a's first slot.
    bumper_cluster::LinkElements(two, 2, 0);
    EXPECT_EQ(a.neighbours[0], 99);
}

TEST_F(BumperClusterTest, LatticeIsA5By5By5GridAroundItsCentre) {
    // The fifth argument, 75, is the collapse threshold, and 0.1 is the bounciness checked at the
    // end.
    BumperLattice lattice(kAt, 12, 10, 0, 75, 0.1f);
    EXPECT_EQ(lattice.elementCount, 125);
    for (int ix = 0; ix < 5; ++ix)
        for (int iy = 0; iy < 5; ++iy)
            for (int iz = 0; iz < 5; ++iz) {
                // Elements are stored x-major at index 25 ix + 5 iy + iz, at kAt - 100 + 50 i on
                // each axis. The centre cell (2, 2, 2) is therefore index 62.
                const double* p = lattice.elements[25 * ix + 5 * iy + iz]->position;
                ASSERT_EQ(p[0], kAt[0] - 100 + 50 * ix);
                ASSERT_EQ(p[1], kAt[1] - 100 + 50 * iy);
                ASSERT_EQ(p[2], kAt[2] - 100 + 50 * iz);
            }
    EXPECT_EQ(Distance(lattice.elements[62]->position, kAt), 0.0);
    // The centre's six nearest are the face neighbours, the later index first among equals.
    const int faces[6] = {87, 67, 63, 61, 57, 37};
    // 62 plus or minus 25, 5 and 1 are the neighbours along x, y and z. Each is 50 away, which
    // gives a fuse delay of 0.8 x 50 = 40.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lattice.elements[62]->neighbours[i], faces[i]) << i;
        EXPECT_FLOAT_EQ(lattice.elements[62]->fuseDelays[i], 40.0f);
    }
    EXPECT_EQ(lattice.elements[62]->neighbours[14], -1) << "14 links, the fifteenth slot stays empty";
    EXPECT_EQ(lattice.neighbourCount, 14);
    EXPECT_FLOAT_EQ(lattice.bounciness, 0.1f);
}

TEST_F(BumperClusterTest, PyramidIsATetrahedronOf120WithItsCentroidOnThePosition) {
    // 120 is the count for a tetrahedron with 8 elements per edge (7 steps): 1 + 3 + 6 + ... + 36.
    BumperPyramid pyramid(kAt, 12, 10, 0, 72, 1.0f);
    EXPECT_EQ(pyramid.elementCount, 120);
    double sum[3] = {0, 0, 0}, lowest = 1e9, highest = -1e9;
    double nearest = 1e9;
    for (int e = 0; e < 120; ++e) {
        const double* p = pyramid.elements[e]->position;
        for (int k = 0; k < 3; ++k) sum[k] += p[k];
        lowest = std::min(lowest, p[1]);
        highest = std::max(highest, p[1]);
        // nearest is the smallest distance over all pairs; 50 means no two elements sit closer
        // than one step.
        for (int j = 0; j < e; ++j) nearest = std::min(nearest, Distance(p, pyramid.elements[j]->position));
    }
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(sum[k] / 120, kAt[k], 1e-9) << k;
    // With edge 350 the height is 350 sqrt(2/3), about 285.77. The centroid lies a quarter of that
    // (71.44) above the base and three quarters (214.33) below the apex.
    EXPECT_NEAR(lowest, kAt[1] - 71.44345083117602, 1e-9);
    EXPECT_NEAR(highest, kAt[1] + 214.33035249352805, 1e-9);
    EXPECT_NEAR(nearest, 50.0, 1e-9);
    // Element 0 is a base corner, the apex the last of the first layer.
    EXPECT_NEAR(pyramid.elements[0]->position[0], kAt[0] - 175, 1e-9);
    // A base corner sits half an edge (175) from the centroid in x, and 175 / sqrt(3) in z, the
    // distance from a base triangle's centre to its side.
    EXPECT_NEAR(pyramid.elements[0]->position[2], kAt[2] - 175 / std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(pyramid.elements[35]->position[1], highest, 1e-9);
    // Every edge of the whole pyramid is 7 steps of 50.
    EXPECT_NEAR(Distance(pyramid.elements[0]->position, pyramid.elements[7]->position), 350.0, 1e-9);
    EXPECT_NEAR(Distance(pyramid.elements[0]->position, pyramid.elements[35]->position), 350.0, 1e-9);
    EXPECT_NEAR(Distance(pyramid.elements[0]->position, pyramid.elements[119]->position), 350.0, 1e-9);
}

TEST_F(BumperClusterTest, EverySixthElementHasAnEndlessBurstAndChainsAtFirstTouchBurstBriefly) {
    struct Case {
        int hits, chain;
        float duration;
    } cases[] = {{0, 14, 4.0f}, {0, 0, 40.0f}, {10, 12, 40.0f}};
    for (const Case& c : cases) {
        BumperLattice lattice(kAt, 6, c.hits, c.chain, 75, 1.0f);
        EXPECT_EQ(lattice.chainFlag, c.chain != 0);
        for (int e = 0; e < 125; ++e) {
            // Indices 5, 11, 17 and so on get an unlimited burst of duration 1, whatever the case.
            const bool endless = e % 6 == 5;
            ASSERT_EQ(lattice.elements[e]->burstLimited, endless ? 0 : 1) << e;
            ASSERT_EQ(lattice.elements[e]->burstDuration, endless ? 1.0f : c.duration) << e;
        }
    }
}

// One explosion in a chain lattice lights the fuses of its nearest in the same update and the
// explosion runs through the whole lattice, even with the viewer far away.
TEST_F(BumperClusterTest, ChainReactionRunsThroughTheLattice) {
    // The far viewer shows that an exploding cluster keeps updating, unlike the idle one in
    // FarIdleClusterIsNotUpdatedAtAll.
    for (double viewerDistance : {0.0, 9000.0}) {
        SCOPED_TRACE(viewerDistance);
        BumperLattice lattice(kAt, 6, 0, 14, 75, 1.0f);
        const double viewer[3] = {kAt[0], kAt[1] + viewerDistance, kAt[2]};
        // Destroying the centre and running a single Update is enough for the fuses to light
        // within that same update.
        Destroy(lattice, 62);
        lattice.Update(viewer);
        // Lit: exactly the elements that list the centre among their 14 nearest, the six face
        // neighbours first of all.
        for (int e = 0; e < 125; ++e) {
            bool linked = false;
            // Links are not symmetric, so lighting is checked against each element's own first 14
            // links rather than the centre's list.
            for (int j = 0; j < 14; ++j) linked = linked || lattice.elements[e]->neighbours[j] == 62;
            ASSERT_EQ(lattice.elements[e]->fuseLit, linked ? 1 : 0) << e;
        }
        for (int face : {37, 57, 61, 63, 67, 87}) {
            EXPECT_EQ(lattice.elements[face]->fuseLit, 1) << face;
            // 40 is the fuse delay of a neighbour 50 away (0.8 x 50).
            EXPECT_FLOAT_EQ(lattice.elements[face]->fuse, 40.0f) << face;
        }
        EXPECT_EQ(lattice.activityFlag, 1);
        EXPECT_EQ(lattice.hitThisUpdate, 1);
        const int updates = RunUntilAllExploded(lattice, viewer);
        EXPECT_EQ(lattice.explodedCount, 125);
        EXPECT_LT(updates, 200);
        // explosionCounter reaches 125, one per element: the centre's from Destroy and the rest
        // from the chain.
        EXPECT_EQ(lattice.explosionCounter, 125);
    }
}

// Without the chain flag single explosions go on until more than the collapse threshold have
// exploded; the next update explodes the first intact element and from then on the chain runs.
TEST_F(BumperClusterTest, PastTheCollapseThresholdTheRestFollowsInAChain) {
    // Each case gives the layout, its collapse threshold, and how much the collapse itself adds to
    // explosionCounter.
    struct Case {
        const char* what;
        bool pyramid;
        int threshold;
        int collapseCounts;
    } cases[] = {{"lattice", false, 75, 0}, {"pyramid", true, 72, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<BumperLattice> lattice;
        std::unique_ptr<BumperPyramid> pyramid;
        if (c.pyramid) pyramid = std::make_unique<BumperPyramid>(kAt, 6, 1, 0, c.threshold, 1.0f);
        else lattice = std::make_unique<BumperLattice>(kAt, 6, 1, 0, c.threshold, 1.0f);
        auto run = [&](auto& cluster) {
            // Destroy the last elements first, leaving element 0 the first intact one.
            const double viewer[3] = {kAt[0], kAt[1], kAt[2]};
            // Destroys exactly threshold elements from the end: for the lattice, indices 124 down
            // to 50.
            for (int e = cluster.elementCount - 1; e >= cluster.elementCount - c.threshold; --e) Destroy(cluster, e);
            cluster.Update(viewer);
            // The first Update counts the destroyed elements. Reaching the threshold is not
            // enough, so the second Update still starts no chain.
            EXPECT_EQ(cluster.explodedCount, c.threshold);
            cluster.Update(viewer);
            EXPECT_EQ(cluster.chainStarted, 0);
            EXPECT_EQ(cluster.elements[0]->exploded, 0);
            // One more destruction, index elementCount - threshold - 1 (49 for the lattice), takes
            // the count past the threshold.
            Destroy(cluster, cluster.elementCount - c.threshold - 1);
            cluster.Update(viewer);  // recounts to threshold + 1
            EXPECT_EQ(cluster.chainStarted, 0);
            const int before = cluster.explosionCounter;
            // The collapse comes one update after the recount and explodes element 0 directly. The
            // lattice adds nothing to explosionCounter here, while the pyramid adds one.
            cluster.Update(viewer);  // the collapse
            EXPECT_EQ(cluster.chainStarted, 1);
            EXPECT_EQ(cluster.elements[0]->exploded, 1);
            EXPECT_EQ(cluster.explosionCounter - before, c.collapseCounts);
            // From here the chain must finish the rest within RunUntilAllExploded's limit.
            RunUntilAllExploded(cluster, viewer);
            EXPECT_EQ(cluster.explodedCount, cluster.elementCount);
        };
        if (c.pyramid) run(*pyramid);
        else run(*lattice);
    }
}

TEST_F(BumperClusterTest, FarIdleClusterIsNotUpdatedAtAll) {
    struct Case {
        double distance;
        bool updated;
    } cases[] = {{2499, true}, {2500, false}, {100000, false}};
    for (const Case& c : cases) {
        BumperPyramid pyramid(kAt, 6, 10, 14, 72, 1.0f);
        // Measured from the base corner, not the centroid.
        const double* corner = pyramid.elements[0]->position;
        const double viewer[3] = {corner[0], corner[1] - c.distance, corner[2]};
        // Hits on one element show whether hitSum was recomputed. Element 7's spin and the debris
        // angles show whether the elements and the cluster advanced.
        pyramid.elements[50]->hits = 3;
        pyramid.Update(viewer);
        EXPECT_EQ(pyramid.elements[7]->spinA[2] != 0.0, c.updated) << c.distance;
        EXPECT_EQ(pyramid.hitSum, c.updated ? 3 : 0) << c.distance;
        EXPECT_EQ(pyramid.debrisAngles[2] != 0.0, c.updated) << c.distance;
    }
}

TEST_F(BumperClusterTest, HitInThisUpdateMarksOnlyTheUpdateInWhichTheHitSumChanged) {
    // No element explodes here, so activityFlag stays 0 and only the hit marker changes.
    BumperLattice lattice(kAt, 6, 10, 0, 75, 1.0f);
    const double viewer[3] = {kAt[0], kAt[1], kAt[2]};
    lattice.elements[3]->hits = 1;
    lattice.Update(viewer);
    EXPECT_EQ(lattice.hitThisUpdate, 1);
    // The second Update sees the same hit sum as the first, so the marker drops back to 0.
    lattice.Update(viewer);
    EXPECT_EQ(lattice.hitThisUpdate, 0);
    EXPECT_EQ(lattice.activityFlag, 0);
}

TEST_F(BumperClusterTest, ResetBuildsFreshElementsAndKeepsTheBounciness) {
    // With chain setting 15, one destruction spreads within 30 updates. Bounciness starts at 0.01
    // and is changed before Reset.
    BumperPyramid pyramid(kAt, 12, 0, 15, 72, 0.01f);
    const double viewer[3] = {kAt[0], kAt[1], kAt[2]};
    Destroy(pyramid, 0);
    for (int i = 0; i < 30; ++i) pyramid.Update(viewer);
    ASSERT_GT(pyramid.explodedCount, 1);
    pyramid.bounciness = 0.5f;
    // Reset must zero the counters and flags and rebuild the elements with the constructor's
    // fragment count, while keeping bounciness and position.
    pyramid.Reset();
    EXPECT_EQ(pyramid.explodedCount, 0);
    EXPECT_EQ(pyramid.explosionCounter, 0);
    EXPECT_EQ(pyramid.activityFlag, 0);
    EXPECT_EQ(pyramid.chainStarted, 0);
    for (int e = 0; e < 120; ++e) ASSERT_EQ(pyramid.elements[e]->exploded, 0);
    EXPECT_EQ(pyramid.bounciness, 0.5f);
    EXPECT_EQ(pyramid.elements[0]->fragmentCount, 12);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(pyramid.position[k], kAt[k]);
}

// Near: every element; far: one model, none once most of the cluster has gone.
TEST_F(BumperClusterTest, FarClusterDrawsOneModelUntilMostHaveExploded) {
    struct Case {
        const char* what;
        bool pyramid;
        double distance;
        int detail;
        int explosions;
        // far is the mesh expected for the single far draw, or null when the cluster draws per
        // element or draws nothing.
        const D3DVERTEX* far;
        int draws;
    } cases[] = {
        {"lattice near", false, 0, 1, 0, nullptr, 375},
        {"lattice far", false, 2501, 1, 0, g_bumperLatticeFarVertices, 1},
        {"lattice 2501 near at radius 2", false, 2501, 2, 0, nullptr, 375},
        {"lattice far, 104 explosions", false, 2501, 1, 104, g_bumperLatticeFarVertices, 1},
        {"lattice far, 105 explosions", false, 2501, 1, 105, nullptr, 0},
        {"pyramid far", true, 2501, 1, 99, g_tetrahedronVertices, 1},
        {"pyramid far, 100 explosions", true, 2501, 1, 100, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<BumperLattice> lattice;
        std::unique_ptr<BumperPyramid> pyramid;
        const double* reference;
        if (c.pyramid) {
            pyramid = std::make_unique<BumperPyramid>(kAt, 6, 10, 0, 72, 1.0f);
            // explosionCounter is set directly so the far model's cut-off can be reached without
            // exploding any element.
            pyramid->explosionCounter = c.explosions;
            reference = pyramid->elements[0]->position;
        } else {
            lattice = std::make_unique<BumperLattice>(kAt, 6, 10, 0, 75, 1.0f);
            lattice->explosionCounter = c.explosions;
            // Distance is taken from element 62, the lattice centre, or from the pyramid's element
            // 0, its base corner.
            reference = lattice->elements[62]->position;
        }
        // The eye straight above the reference element; near elements are within 600 of it.
        const double eye[3] = {reference[0], reference[1] + c.distance, reference[2]};
        ClearTrace();
        if (c.pyramid) pyramid->Render(device(), eye, c.detail);
        else lattice->Render(device(), eye, c.detail);
        // 375 is 125 elements x 3 bodies. At 2501 with detail 2 the lattice still counts as near,
        // so the far distance grows with the detail level.
        const auto draws = Draws();
        // The single far draw has full emissive red, full diffuse green and the cheap texture. The
        // pyramid's model sits at kAt, scaled by about 10.7; the lattice's sits at element 62,
        // unscaled.
        if (c.far) {
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_EQ(draws[0].vertices, c.far);
            EXPECT_EQ(draws[0].material.emissive.r, 1.0f);
            EXPECT_EQ(draws[0].material.diffuse.g, 1.0f);
            EXPECT_EQ(draws[0].texture, Tex(c.pyramid ? g_texCheapTetBumpers : g_texCheapBumpers));
            EXPECT_FLOAT_EQ(draws[0].world._41, (float)(c.pyramid ? kAt[0] : reference[0]));
            EXPECT_NEAR(draws[0].world._11, c.pyramid ? 10.7165 : 1.0, 1e-4);
        } else if (c.draws) {
            // Near: three bodies per element, tetrahedra for elements beyond 600 x the factor.
            EXPECT_EQ(obj_test::CountDraws(draws, g_bumperBodyVertices) +
                          3 * obj_test::CountDraws(draws, g_tetrahedronVertices),
                      c.draws);
        } else {
            // The lattice's far model is still drawn at 104 explosions and gone at 105; the
            // pyramid's is drawn at 99 and gone at 100.
            EXPECT_TRUE(draws.empty());
        }
    }
}

}  // namespace
