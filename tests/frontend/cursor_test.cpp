// The menu cursor: key edges, the glide between stops, the ends, moving it by hand, the stop-count
// guard and the ball it draws.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "meshes/world_meshes.h"
#include "page_frame_fixture.h"
#include "platform/gfx.h"
#include "playerdata/settings.h"
#include "shell/frame.h"

namespace {

constexpr int kDown = 0x80;

// Stops one unit apart in y, as a page's choice lines stand, each at its own x.
std::vector<double> Stops(int n) {
    std::vector<double> s;
    for (int i = 0; i < n; ++i) s.insert(s.end(), {-3.0 - i, 1.0 - i, 20.0});
    return s;
}

class Cursor : public ::testing::Test {
protected:
    void SetUp() override { g_frameFactor = 1.0f; }
    void TearDown() override { g_frameFactor = 1.0f; }

    MenuCursor Make(int n) {
        stops_ = Stops(n);
        return MenuCursor(reinterpret_cast<const double(*)[3]>(stops_.data()), n, 0.04);
    }
    // Presses and releases: the key is held for one update, then released for one.
    static void Press(MenuCursor& c, bool down) {
        c.Update(down ? kDown : 0, down ? 0 : kDown);
        c.Update(0, 0);
    }
    // Updates with no key until the glide ends; returns the number of updates (at most 100).
    static int Settle(MenuCursor& c) {
        int n = 0;
        while (c.glideDirection != 0 && n < 100) c.Update(0, 0), ++n;
        return n;
    }
    std::vector<double> stops_;
};

TEST_F(Cursor, NewCursorStandsOnTheFirstStopAndItsFirstUpdateClampsTheGlide) {
    MenuCursor c = Make(3);
    EXPECT_EQ(c.stopCount, 3);
    EXPECT_EQ(c.index, 0);
    EXPECT_EQ(c.glide, 0.0f);
    EXPECT_DOUBLE_EQ(c.drawnPosition[0], -3.0);
    EXPECT_DOUBLE_EQ(c.drawnPosition[1], 1.0);
    c.Update(0, 0);
    EXPECT_FLOAT_EQ(c.glide, 0.0001f);
    EXPECT_EQ(c.glideDirection, 0);
    EXPECT_NEAR(c.drawnPosition[1], 1.0, 1e-3);
}

TEST_F(Cursor, KeyEdgesMoveOneStopAndStopAtTheEnds) {
    struct Step {
        int down, up;
        int index;  // after this update
    };
    // Down held over three updates moves once; a fresh press moves again; Down on the last stop and
    // Up on the first do nothing; both keys going down at once move down.
    const Step steps[] = {
        {kDown, 0, 1}, {kDown, 0, 1}, {kDown, 0, 1}, {0, 0, 1}, {1, 0, 2}, {0, 0, 2},
        {kDown, 0, 2}, {0, 0, 2},     {0, kDown, 1}, {0, 0, 1}, {0, 7, 0}, {0, 0, 0},
        {0, kDown, 0}, {0, 0, 0},     {kDown, kDown, 1},
    };
    MenuCursor c = Make(3);
    c.Update(0, 0);
    int n = 0;
    for (const Step& s : steps) {
        c.Update(s.down, s.up);
        EXPECT_EQ(c.index, s.index) << "step " << n;
        EXPECT_GE(c.glide, 0.0001f);
        EXPECT_LE(c.glide, 2.0f - 0.0001f + 1e-6f);
        ++n;
    }
    Settle(c);
    EXPECT_EQ(c.index, 1);
    EXPECT_FLOAT_EQ(c.glide, 1.0f);
}

TEST_F(Cursor, GlideTakesFiveFrameUnitsPerStopInAStraightLine) {
    struct Case {
        float factor;
        int updates;
    };
    for (const Case k : {Case{1.0f, 5}, Case{0.5f, 10}, Case{0.25f, 20}}) {
        g_frameFactor = k.factor;
        MenuCursor c = Make(3);
        c.Update(0, 0);
        c.Update(kDown, 0);
        EXPECT_EQ(c.index, 1);
        // Halfway through the first updates the ball is on the line between the stops.
        const double t = c.glide;
        EXPECT_NEAR(c.drawnPosition[0], -3.0 - t, 1e-6);
        EXPECT_NEAR(c.drawnPosition[1], 1.0 - t, 1e-6);
        EXPECT_EQ(1 + Settle(c), k.updates) << k.factor;
        EXPECT_FLOAT_EQ(c.glide, 1.0f);
        EXPECT_DOUBLE_EQ(c.drawnPosition[1], 0.0);
    }
}

TEST_F(Cursor, UpDuringADownwardGlideTurnsItBack) {
    MenuCursor c = Make(4);
    c.Update(0, 0);
    c.Update(kDown, 0);
    c.Update(0, 0);  // glide 0.4001
    const float at = c.glide;
    c.Update(0, kDown);
    EXPECT_EQ(c.index, 0);
    EXPECT_EQ(c.glideDirection, -1);
    EXPECT_FLOAT_EQ(c.glide, at - 0.2f);
    Settle(c);
    EXPECT_EQ(c.index, 0);
    EXPECT_FLOAT_EQ(c.glide, 0.0001f);
}

TEST_F(Cursor, ASecondDownWhileGlidingToTheLastStopStaysOnIt) {
    MenuCursor c = Make(3);
    c.Update(0, 0);
    Press(c, true);
    Settle(c);
    c.Update(kDown, 0);  // toward the last stop
    c.Update(0, 0);
    c.Update(kDown, 0);  // again, mid-glide
    EXPECT_EQ(c.index, 2);
    Settle(c);
    EXPECT_EQ(c.index, 2);
    EXPECT_FLOAT_EQ(c.glide, 2.0f - 0.0001f);
    EXPECT_NEAR(c.drawnPosition[1], -1.0, 1e-3);
}

TEST_F(Cursor, IndexAndGlideSetByHandShowOnThatStopNextFrame) {
    MenuCursor c = Make(6);
    c.Update(0, 0);
    c.index = 4;
    c.glide = 4.0f;
    c.Update(0, 0);
    EXPECT_EQ(c.index, 4);
    EXPECT_EQ(c.glideDirection, 0);
    EXPECT_DOUBLE_EQ(c.drawnPosition[0], -7.0);
    EXPECT_DOUBLE_EQ(c.drawnPosition[1], -3.0);
}

TEST_F(Cursor, StopCountsOutsideTheArrayAreHeldToIt) {
    // More stops than the array holds: the first ten are kept and the cursor stops at the tenth.
    MenuCursor many = Make(12);
    EXPECT_EQ(many.stopCount, MENU_CURSOR_MAX_STOPS);
    many.Update(0, 0);
    for (int i = 0; i < 15; ++i) {
        Press(many, true);
        Settle(many);
    }
    EXPECT_EQ(many.index, 9);
    EXPECT_NEAR(many.drawnPosition[1], 1.0 - 9, 1e-3);

    // One stop, none, or no list: the ball stays on the one stop whatever the keys.
    struct Case {
        const double (*stops)[3];
        int count;
        double y;
    };
    const double one[1][3] = {{2.0, 5.0, 20.0}};
    for (const Case& k : {Case{one, 1, 5.0}, Case{one, 0, 0.0}, Case{nullptr, 3, 0.0}, Case{one, -4, 0.0}}) {
        MenuCursor c(k.stops, k.count, 0.04);
        EXPECT_EQ(c.stopCount, 1);
        for (int i = 0; i < 4; ++i) {
            Press(c, i % 2 == 0);
            EXPECT_EQ(c.index, 0);
            EXPECT_DOUBLE_EQ(c.drawnPosition[1], k.y);
        }
    }
}

TEST_F(Cursor, DrawsASpinningBrickBallOfItsSizeAtItsPosition) {
    g_texMenuBrick = nullptr;
    GfxDevice device;
    sk_test::BoundMaterial material(device);
    MenuCursor c = Make(3);
    c.Update(0, 0);
    struct Case {
        int ballDetail;
        std::vector<const D3DVERTEX*> meshes;
    };
    const Case cases[] = {
        {0, {g_ballLowStrip1Vertices}},
        {1, {g_ballHighVertices}},
    };
    for (const Case& k : cases) {
        g_displaySettings.ballDetail = k.ballDetail;
        Gfx_TraceEnable(true);
        c.Render(&device);
        std::vector<GfxTraceEntry> draws;
        for (const GfxTraceEntry& e : Gfx_Trace())
            if (e.kind == GfxTraceKind::Draw) draws.push_back(e);
        Gfx_TraceEnable(false);
        ASSERT_EQ(draws.size(), k.meshes.size());
        for (size_t i = 0; i < draws.size(); ++i) {
            EXPECT_EQ(draws[i].vertices, k.meshes[i]);
            EXPECT_EQ(draws[i].mipFilter, static_cast<uint32_t>(D3DTFP_LINEAR));
            EXPECT_FLOAT_EQ(draws[i].material.emissive.g, 0.2f);
            EXPECT_FLOAT_EQ(draws[i].material.diffuse.g, 1.0f);
            EXPECT_FLOAT_EQ(draws[i].material.specular.g, 0.0f);
            EXPECT_NEAR(draws[i].world._41, -3.0, 1e-4);
            EXPECT_NEAR(draws[i].world._42, 1.0, 1e-3);
            EXPECT_FLOAT_EQ(draws[i].world._43, 20.0f);
            // The ball mesh has radius 10: each row of the turned, scaled matrix is 0.04 long.
            const float len = std::sqrt(draws[i].world._11 * draws[i].world._11 +
                                        draws[i].world._12 * draws[i].world._12 +
                                        draws[i].world._13 * draws[i].world._13);
            EXPECT_NEAR(len, 0.04f, 1e-6f);
        }
        if (k.ballDetail == 1) {
            EXPECT_TRUE(draws[0].indexed);
            EXPECT_EQ(draws[0].vertexCount, 120u);
            EXPECT_EQ(draws[0].indexCount, 120u);
        } else {  // the four low-detail strips as one list
            EXPECT_TRUE(draws[0].indexed);
            EXPECT_EQ(draws[0].vertexCount, 28u);
            EXPECT_EQ(draws[0].indices, g_ballLowIndices);
            EXPECT_EQ(draws[0].indexCount, 60u);
        }
    }
    g_displaySettings.ballDetail = 0;
}

TEST_F(Cursor, SpinRepeatsAfterThirtySpinUnits) {
    MenuCursor c = Make(2);
    GfxDevice device;
    c.Render(&device);
    const double first[3] = {c.spinAngles[0], c.spinAngles[1], c.spinAngles[2]};
    EXPECT_NEAR(first[0], 3.0 * std::cos(3.14159265358979 / 60.0), 1e-5);
    // 1800 frame units later (90 seconds at 50 ms a frame).
    for (int i = 0; i < 1800; ++i) c.Render(&device);
    EXPECT_LE(c.spinPhase, 30.0f);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(c.spinAngles[k], first[k], 2e-3) << k;
}

}  // namespace
