// Every bumper element of every world, linked as the world's set-up links it, against the
// straightforward search over every pair of its cluster (cluster_links.h): the same neighbours in
// the same order and the same fuse delays, bit for bit. The worlds load on the generated assets
// through the real frame step, each asked for as its page asks, as the soak loads them.
#include <gtest/gtest.h>

#include <cstdio>

#include "cluster_links.h"
#include "harness.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/object_common.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell_harness.h"
#include "world_start.h"
#include "worlds/arcade_common.h"
#include "worlds/world.h"

namespace {

class ClusterLinks : public ::testing::Test {
protected:
    void SetUp() override {
        if (!sk_test::LinkGeneratedData()) GTEST_SKIP() << "the generated assets are not built";
        ASSERT_TRUE(sk_test::StartSeededGame());
        started_ = true;
    }
    void TearDown() override {
        if (!started_) return;
        sk_test::StopSeededGame();
    }
    void Frame() {
        clock_.Advance(sk_test::kFrameMs);
        Frame_Step();
    }

    sk_test::TempFolder folder_;
    sk_test::ManualClock clock_{1000};
    bool started_ = false;
};

template <class Cluster>
void ExpectLinkedAsTheFullSearch(Cluster* const* table, const char* kind, int* clusters, int* elements) {
    for (int i = 0; i < OBJECT_TABLE_SLOTS; ++i) {
        const Cluster* c = table[i];
        if (!c) continue;
        ++*clusters;
        *elements += c->elementCount;
        EXPECT_EQ(sk_test::LinksDifferingFromReference(c->elements, c->elementCount, c->neighbourCount), "")
            << kind << " " << i;
    }
}

TEST_F(ClusterLinks, EveryElementOfEveryWorldIsLinkedAsTheFullSearchLinksIt) {
    int clusters = 0, elements = 0;
    for (const sk_test::WorldEntry& w : sk_test::kEveryWorld) {
        SCOPED_TRACE(w.name);
        if (g_playerRoster.activeBalls <= 0) g_playerRoster.activeBalls = 3;
        sk_test::RequestWorldAsPage(w.id, w.arcadeVariant, w.start);
        Frame();
        ASSERT_EQ(g_worldLoaded, 1);
        ExpectLinkedAsTheFullSearch(g_bumperLattices, "lattice", &clusters, &elements);
        ExpectLinkedAsTheFullSearch(g_bumperPyramids, "pyramid", &clusters, &elements);
        World_Unload();
        g_menuMode = 1;
        g_screenState = SCREEN_MAIN_MENU;
        Frame();
    }
    printf("%d elements in %d clusters\n", elements, clusters);
    EXPECT_GT(clusters, 0);
}

}  // namespace
