/*
 * Tests the dumpster, which opens its lid as the cue ball comes near and swallows a free ball, or
 * the anchor of a towed one, when it is within 100 while armed. It then eases the swallowed ball
 * inside over ten ticks and rearms once the ball is away again. It also turns its opening toward
 * the ball and draws near or far meshes by distance. The fixture builds a cue ball at the origin,
 * publishes it in g_cueBall and swaps in a freshly loaded cue-lost sound so tests can query it.
 * Each test places the ball with BallAt, calls Update and reads the dumpster's public fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "meshes/world_meshes.h"
#include "object_fixture.h"
#include "objects/cue_ball.h"
#include "objects/dumpster.h"
#include "playerdata/roster.h"
#include "shell/sound_handles.h"

namespace {

// The dumpster's place in every test; BallAt offsets the ball along x from here, so the distance
// is exactly the x offset.
const double kAt[3] = {500, 100, -300};

class DumpsterTest : public obj_test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Keep the global handle so TearDown can put it back; Load gives a handle whose Playing
        // state and volume the tests can read.
        savedSound_ = g_sndCueLost;
        g_sndCueLost = Load();
        const double start[3] = {0, 0, 0};
        ball_ = std::make_unique<CueBall>(start);
        // Dumpster::Update takes no ball argument, so the ball goes into this global before the
        // dumpster is built.
        g_cueBall = ball_.get();
        dumpster_ = std::make_unique<Dumpster>(kAt);
    }
    void TearDown() override {
        // Cleared before the fixture's unique_ptr frees the ball, so the global never outlives the
        // object it points at.
        g_cueBall = nullptr;
        g_sndCueLost = savedSound_;
        WorldFixture::TearDown();
    }
    // Puts the free ball (or the anchor of a towed one) at a distance along x from the dumpster.
    void BallAt(double distance, bool towed = false) {
        // A towed ball is measured by its anchor, not its position, which is why the anchor is the
        // point moved here.
        double* p = towed ? ball_->anchor : ball_->position;
        p[0] = kAt[0] + distance;
        p[1] = kAt[1];
        p[2] = kAt[2];
        if (towed) {
            ball_->towState = CUEBALL_TOWED;
            // Moving the ball itself 5000 away shows that only the anchor's distance can trigger a
            // swallow.
            ball_->position[0] = kAt[0] + 5000;  // the ball itself far away
        }
    }

    std::unique_ptr<CueBall> ball_;
    std::unique_ptr<Dumpster> dumpster_;
    int savedSound_ = SOUND_NONE;
};

// One dumpster and ball across all cases, in order of shrinking distance. The lid is shut at 1000
// and beyond and eases open on a half cosine of (1000 - distance). At 700 the argument is 300 x
// 0.0052359877 = 1.5708, so cos is about 0 and the angle is about pi/2. It stays fully open (pi as
// a float) from 400 to 300, eases shut again on a half cosine of an argument given in degrees (180
// at 200 gives pi, 130 at 150), and is shut at 20.
TEST_F(DumpsterTest, LidOpensAsTheBallComesAndClosesWhenItIsVeryNear) {
    const double pi = 3.141592653589793;
    struct Case {
        double distance, angle;
    } cases[] = {
        {1500, 0},
        {1000, 0},
        {700, (0.5 - 0.5 * std::cos(300 * 0.0052359877)) * pi},
        {400.5, (0.5 - 0.5 * std::cos(599.5 * 0.0052359877)) * pi},
        {400, (double)3.1415927410125732f},
        {300, (double)3.1415927410125732f},
        {200, (0.5 - 0.5 * std::cos(180 * 0.017453292)) * pi},
        {150, (0.5 - 0.5 * std::cos(130 * 0.017453292)) * pi},
        {20, 0},
    };
    for (const Case& c : cases) {
        BallAt(c.distance);
        dumpster_->Update();
        EXPECT_NEAR(dumpster_->lidAngle, c.angle, 1e-9) << c.distance;
        // Only the case at 20 dumps, because it is the first distance under 100 and the dumpster
        // is never rebuilt in this loop.
        EXPECT_EQ(ball_->towState == CUEBALL_DUMPED, c.distance < 100) << c.distance;
    }
}

TEST_F(DumpsterTest, SwallowsTheBallBelow100WhileArmed) {
    struct Case {
        const char* what;
        double distance;
        bool towed;
        float misc;
        bool swallowed, sound;
    } cases[] = {{"free at 99", 99, false, 1, true, true},
                 {"free at 100", 100, false, 1, false, false},
                 {"towed, by its anchor", 60, true, 1, true, true},
                 {"silent with the misc volume off", 50, false, 0.01f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stopped first so Playing reports only what this case's Update started.
        Sound_Stop(g_sndCueLost);
        // A misc volume of 0.01 counts as off for effects, so the last case swallows without
        // sound.
        g_activeSettings->miscVolume = c.misc;
        ball_->Init();
        // A new dumpster per case, so each starts armed; a previous swallow would leave armed at
        // 0.
        dumpster_ = std::make_unique<Dumpster>(kAt);
        int retrieverHunting = 0;
        // A towed ball's holderFlag points at its holder's flag; on a swallow the dumpster sets
        // that flag to 1 and points holderFlag at its own armed field.
        if (c.towed) ball_->holderFlag = &retrieverHunting;
        BallAt(c.distance, c.towed);
        dumpster_->Update();
        EXPECT_EQ(ball_->towState == CUEBALL_DUMPED, c.swallowed);
        EXPECT_EQ(dumpster_->armed, c.swallowed ? 0 : 1);
        EXPECT_EQ(Playing(g_sndCueLost), c.sound);
        if (c.sound) {
            EXPECT_EQ(Volume(g_sndCueLost), 80);  // 0.4 x 200
        }
        if (c.towed) {
            EXPECT_EQ(retrieverHunting, 1) << "the retriever is freed at once";
            EXPECT_EQ(ball_->holderFlag, &dumpster_->armed);
            EXPECT_EQ(ball_->holder, nullptr);
        } else {
            EXPECT_EQ(ball_->holderFlag, nullptr);
        }
    }
}

// After a swallow the anchor moves Fade_Ease(0.1) of the way after one tick, reaching 5 above the
// dumpster's centre after ten. The dumpster stays disarmed while the ball lies inside and only
// arms once the ball is free and away.
TEST_F(DumpsterTest, SwallowedBallSinksInOverTenTicksAndTheDumpsterRearmsOnlyOnceItIsBack) {
    BallAt(80);
    const double from[3] = {ball_->position[0], ball_->position[1], ball_->position[2]};
    dumpster_->Update();
    ASSERT_EQ(dumpster_->armed, 0);
    EXPECT_NEAR(ball_->anchor[0], from[0] + Fade_Ease(0.1f) * (kAt[0] - from[0]), 1e-3);
    for (int i = 0; i < 9; ++i) dumpster_->Update();
    EXPECT_NEAR(ball_->anchor[0], kAt[0], 1e-3) << "in after ten ticks";
    EXPECT_NEAR(ball_->anchor[1], kAt[1] + 5, 1e-9);
    EXPECT_NEAR(ball_->anchor[2], kAt[2], 1e-3);
    // Lying inside, the ball is not swallowed again: the dumpster stays disarmed.
    for (int i = 0; i < 15; ++i) dumpster_->Update();
    EXPECT_EQ(dumpster_->armed, 0);
    // swallowPoint records where the ball was taken from, so an unchanged value shows no second
    // swallow happened.
    EXPECT_EQ(dumpster_->swallowPoint[0], from[0]) << "no second swallow";
    // Back at the checkpoint, the ball is left where it is and the dumpster arms again.
    ball_->towState = CUEBALL_FREE;
    const double back[3] = {kAt[0] + 2000, kAt[1], kAt[2]};
    for (int k = 0; k < 3; ++k) ball_->position[k] = ball_->anchor[k] = back[k];
    dumpster_->Update();
    EXPECT_EQ(dumpster_->armed, 1);
    EXPECT_EQ(ball_->anchor[0], back[0]);

    // A ball that comes away before it is all the way in is eased in to the end, and a second
    // approach while the dumpster is disarmed does nothing until it is armed again.
    dumpster_ = std::make_unique<Dumpster>(kAt);
    ball_->Init();
    BallAt(80);
    dumpster_->Update();
    // Freeing the ball after the first tick does not stop the ease; only the tenth update rearms.
    ball_->towState = CUEBALL_FREE;
    for (int i = 0; i < 8; ++i) dumpster_->Update();
    EXPECT_EQ(ball_->towState, CUEBALL_FREE);
    EXPECT_EQ(dumpster_->armed, 0);
    dumpster_->Update();  // the tenth
    EXPECT_EQ(dumpster_->armed, 1);
    EXPECT_NEAR(ball_->anchor[0], kAt[0], 1e-3);
}

// Over a whole dump, from the swallow to the ball's return at the checkpoint a second later, the
// dumpster swallows once: one cue-lost sound, one spare ball gone, a free ball or a towed one.
TEST_F(DumpsterTest, SwallowsOncePerDump) {
    // Each pass runs 40 frames with the ball's own Update before the dumpster's, as the game does,
    // and counts the sound starts and the dumped frames.
    for (bool towed : {false, true}) {
        SCOPED_TRACE(towed ? "towed" : "free");
        ball_->Init();
        dumpster_ = std::make_unique<Dumpster>(kAt);
        int retrieverHunting = 0;
        if (towed) ball_->holderFlag = &retrieverHunting;
        BallAt(towed ? 60 : 80, towed);
        // One spare ball should be used up by the single swallow, leaving 2.
        g_playerRoster.activeBalls = 3;
        int swallows = 0, framesDumped = 0;
        for (int frame = 0; frame < 40; ++frame) {
            Sound_Stop(g_sndCueLost);  // a short sound: each swallow starts it again
            ball_->Update();
            dumpster_->Update();
            swallows += Playing(g_sndCueLost);
            framesDumped += ball_->towState == CUEBALL_DUMPED;
        }
        EXPECT_EQ(swallows, 1);
        EXPECT_EQ(framesDumped, 20) << "dumped for a second";
        EXPECT_EQ(g_playerRoster.activeBalls, 2);
        EXPECT_EQ(ball_->towState, CUEBALL_FREE);
        EXPECT_EQ(ball_->holderFlag, nullptr);
        EXPECT_EQ(dumpster_->armed, 1) << "armed again once the ball is back";
        EXPECT_EQ(retrieverHunting, towed ? 1 : 0);
    }
}

// One tick turns the opening only a little toward a ball off along (1, 0, 1); after 100 more ticks
// it points at (sqrt 0.5, 0, sqrt 0.5).
TEST_F(DumpsterTest, OpeningTurnsTowardTheBallAtMost005PerTick) {
    BallAt(3000);
    ball_->position[2] += 3000;  // off to the side: (1, 0, 1) from the dumpster
    dumpster_->Update();
    // The pointer stays into the dumpster's frame, so later reads see each update's result.
    const float* opening = dumpster_->frame[1];
    EXPECT_LT(opening[0], 0.06f) << "one tick turns it only a little";
    for (int i = 0; i < 100; ++i) dumpster_->Update();
    EXPECT_NEAR(opening[0], std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(opening[2], std::sqrt(0.5f), 1e-3f);
    // The hinge sits on the frame: 75.06 along the opening, 59.73 along Z.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(dumpster_->hatchPoint[k],
                    kAt[k] + 75.06f * dumpster_->frame[1][k] + 59.73f * dumpster_->frame[2][k], 1e-6);
}

// The switch distance is 4000 times Detail_Factor: 4000 at detail 1, 8000 at detail 5. So 7999 at
// detail 5 is still near, while 4000 at detail 1 is already far.
TEST_F(DumpsterTest, DrawsBodyAndLidNearOrTheirFarShapesBeyond4000TimesTheDetailFactor) {
    struct Case {
        double distance;
        int detail;
        const D3DVERTEX *body, *lid;
    } cases[] = {{3999, 1, g_dumpsterBodyVertices, g_dumpsterLidVertices},
                 {4000, 1, g_dumpsterFarBodyVertices, g_dumpsterFarLidVertices},
                 {7999, 5, g_dumpsterBodyVertices, g_dumpsterLidVertices},
                 {1e6, 5, g_dumpsterFarBodyVertices, g_dumpsterFarLidVertices}};
    // One update first, so the lid frame and hatch point that the lid's draw uses are set.
    BallAt(300);
    dumpster_->Update();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // The eye sits straight above the dumpster along y, so the distance is exactly c.distance.
        const double eye[3] = {kAt[0], kAt[1] + c.distance, kAt[2]};
        ClearTrace();
        dumpster_->Render(device(), eye, c.detail);
        const auto draws = Draws();
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(draws[0].vertices, c.body);
        EXPECT_EQ(draws[1].vertices, c.lid);
        EXPECT_EQ(draws[0].texture, Tex(g_texDumpster));
        EXPECT_FLOAT_EQ(draws[0].material.emissive.r, 0.3f);
        EXPECT_FLOAT_EQ(draws[0].material.diffuse.g, 1.0f);
        // The body is placed at the dumpster's position; the lid at the hatch point, turned by
        // lidFrame.
        EXPECT_FLOAT_EQ(draws[0].world._41, (float)kAt[0]);
        EXPECT_FLOAT_EQ(draws[1].world._42, (float)dumpster_->hatchPoint[1]);
        EXPECT_FLOAT_EQ(draws[1].world._21, dumpster_->lidFrame[1][0]);
    }
}

}  // namespace
