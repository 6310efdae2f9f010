// The cue ball: charging, drag and skid damping, collisions, capture and release, the dump and
// the respawn, and its drawing.
#include "craft_fixture.h"
#include "meshes/world_meshes.h"
#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/checkpoint_beacon.h"
#include "objects/interceptor.h"

namespace {
using craft_test::CraftWorld;
using obj_test::CountDraws;

class CueBallTest : public CraftWorld {
protected:
    void SetUp() override {
        CraftWorld::SetUp();
        UsePool(g_sndCueHitsRed, 4);
        UsePool(g_sndCraftHitsCue, 4);
        UsePool(&g_sndCueReacquired, 1);
        MakeWorld();
    }
    void BallFrames(int n, int ms = 50) {
        for (int i = 0; i < n; ++i) {
            Tick(ms);
            ball_->Update();
        }
    }
    static double Speed(const float v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
};

TEST_F(CueBallTest, BothFireControlsOfOneDeviceChargeTheTopSpeed) {
    struct Case {
        const char* what;
        void (*hold)();
        float topSpeed;
    } cases[] = {
        {"both keys", [] { g_keyState[DIK_X] = g_keyState[DIK_Z] = 0x80; }, 45.0f},
        {"both mouse buttons", [] { g_mouseState.rgbButtons[0] = g_mouseState.rgbButtons[1] = 0x80; }, 45.0f},
        {"both stick buttons", [] { g_joystickState.rgbButtons[0] = g_joystickState.rgbButtons[1] = 0x80; }, 45.0f},
        {"one key and one mouse button", [] { g_keyState[DIK_X] = 0x80, g_mouseState.rgbButtons[1] = 0x80; }, 22.5f},
        {"one key", [] { g_keyState[DIK_Z] = 0x80; }, 22.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ball_->Init();
        ClearInput();
        c.hold();
        BallFrames(10);
        if (c.topSpeed > 30.0f) {
            EXPECT_FLOAT_EQ(ball_->topSpeed, 33.75f) << "half way after 10 frame units";
        }
        BallFrames(10);
        EXPECT_FLOAT_EQ(ball_->topSpeed, c.topSpeed);
    }
    // Released, the limit falls back over 20 frame units, and a faster ball is slowed at once.
    ClearInput();
    ball_->velocity[0] = 30.0f, ball_->velocity[1] = 0.0f, ball_->velocity[2] = 40.0f;
    BallFrames(20);
    EXPECT_FLOAT_EQ(ball_->topSpeed, 22.5f);
    EXPECT_LE(Speed(ball_->velocity), 22.5);
    EXPECT_NEAR(ball_->velocity[0] / ball_->velocity[2], 0.75, 1e-5) << "direction kept";
}

// The skid term turns a ball that moves across the craft's aim toward the aim's forward axis
// (with skid 0; not at all with skid 1) and brakes a ball that runs back toward the aim point.
TEST_F(CueBallTest, SkidTurnsTheBallTowardTheAim) {
    struct Case {
        double skid;
        float vx, vz;
        double expectX, expectZ;  // after one update of one frame unit
    } cases[] = {
        {1.0, 10, 10, 9.7, 9.7},
        {0.0, 10, 10, 9.7 - 200.0 / 90.0, 9.7 + 200.0 / 90.0},
        {0.5, 10, 10, 9.7 - 0.25 * 200.0 / 90.0, 9.7 + 0.25 * 200.0 / 90.0},
        {0.0, 0, 10, 0, 9.7},           // along the aim: only the drag
        {1.0, 0, -10, 0, -9.7 + 5.0},   // back toward the aim point: braked by 0.1 x 0.5 x 10 x 10
    };
    // The aim frame of a craft that looks along +z.
    for (int a = 0; a < 3; ++a) {
        craft_->aimFrame[0][a] = 0;
        craft_->aimFrame[1][a] = a == 0;
        craft_->aimFrame[2][a] = a == 1;
        craft_->aimFrame[3][a] = a == 2;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skid " << c.skid << " velocity " << c.vx << ", " << c.vz);
        g_activeSettings->skidWhileTurning = c.skid;
        ball_->Init();
        ball_->velocity[0] = c.vx, ball_->velocity[1] = 0, ball_->velocity[2] = c.vz;
        BallFrames(1);
        EXPECT_NEAR(ball_->velocity[0], c.expectX, 1e-4);
        EXPECT_NEAR(ball_->velocity[2], c.expectZ, 1e-4);
        EXPECT_EQ(ball_->velocity[1], 0.0f);
    }
}

// A dumped ball comes back at the active checkpoint (the origin without one) 20 frame units
// later with its old velocity, a spare ball is gone and the craft lets go of its rig.
TEST_F(CueBallTest, ADumpedBallRespawnsAtTheCheckpointForASpareBall) {
    const double beaconAt[3] = {500, -40, 7};
    CheckpointBeacon beacon(beaconAt);
    for (CheckpointBeacon* active : {static_cast<CheckpointBeacon*>(nullptr), &beacon}) {
        SCOPED_TRACE(active ? "with a checkpoint" : "without a checkpoint");
        ball_->Init();
        ball_->position[0] = 900, ball_->position[1] = 900, ball_->position[2] = 900;
        craft_->activeBeacon = active;
        craft_->ForceEngage(ball_.get());
        g_playerRoster.activeBalls = 4;
        int retrieverHunting = 0;
        ball_->holderFlag = &retrieverHunting;
        ball_->towState = CUEBALL_DUMPED;
        ball_->velocity[0] = 0.5f;
        g_activeSettings->skidWhileTurning = 1.0;
        BallFrames(19);
        EXPECT_EQ(ball_->towState, CUEBALL_DUMPED);
        EXPECT_EQ(g_playerRoster.activeBalls, 4);
        BallFrames(1);
        EXPECT_EQ(ball_->towState, CUEBALL_FREE);
        EXPECT_EQ(g_playerRoster.activeBalls, 3);
        const double* expect = active ? beaconAt : nullptr;
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(ball_->position[a], expect ? expect[a] : 0.0);
            EXPECT_EQ(ball_->anchor[a], ball_->position[a]);
        }
        EXPECT_GT(ball_->velocity[0], 0.0f) << "the velocity is kept";
        EXPECT_EQ(craft_->engaged, 0);
        EXPECT_EQ(retrieverHunting, 1);
        EXPECT_EQ(ball_->holderFlag, nullptr);
        BallFrames(30);
        EXPECT_EQ(g_playerRoster.activeBalls, 3) << "one ball per dump";
    }
}

// A towed ball frees itself once its anchor has caught up with it (within 80) after its free
// fade has run out; it hands the retriever back its hunting flag.
TEST_F(CueBallTest, ATowedBallFreesItselfWhenItsAnchorCatchesUp) {
    struct Case {
        double gap;
        int towedFrames;
        bool frees;
    } cases[] = {{50, 25, true}, {79, 25, true}, {81, 25, false}, {50, 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << " after " << c.towedFrames);
        ball_->Init();
        int hunting = 0;
        ball_->towState = CUEBALL_TOWED;
        ball_->holderFlag = &hunting;
        ball_->anchor[0] = 5000;  // far: no release while the fade runs out
        BallFrames(c.towedFrames - 1);
        ball_->anchor[0] = ball_->position[0] + c.gap;
        ball_->anchor[1] = ball_->position[1];
        ball_->anchor[2] = ball_->position[2];
        BallFrames(1);
        EXPECT_EQ(ball_->towState, c.frees ? CUEBALL_FREE : CUEBALL_TOWED);
        EXPECT_EQ(ball_->justReleased, c.frees ? 1 : 0);
        EXPECT_EQ(hunting, c.frees ? 1 : 0);
        if (c.frees) {
            EXPECT_EQ(ball_->releaseCountdown, 29.0f);
            EXPECT_EQ(ball_->holder, nullptr);
            EXPECT_TRUE(Playing(g_sndCueReacquired));
            BallFrames(1);
            EXPECT_EQ(ball_->anchor[0], ball_->position[0]) << "a free ball is its own anchor";
        }
        Sound_Stop(g_sndCueReacquired);
    }
}

TEST_F(CueBallTest, RedBoxBallsItHitsTurnBlueAndScore) {
    const double at[3] = {0, 0, 100};
    const float spin[3] = {0, 0, 0};
    BallBox box(at, spin, 1.0f, 0.0f, 0, 200);
    // Ball 0 sits at (-45, -36, 16); put the cue ball just short of it, moving into it.
    const int j = 0;
    struct Case {
        const char* what;
        int colour, towState;
        double offset;
        bool hit, scores;
    } cases[] = {{"red ball", BALLBOX_RED, CUEBALL_FREE, 0, true, true},
                 {"blue ball", BALLBOX_BLUE, CUEBALL_FREE, 0, true, false},
                 {"towed cue ball", BALLBOX_RED, CUEBALL_TOWED, 0, false, false},
                 {"box 200 away", BALLBOX_RED, CUEBALL_FREE, 400, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.Init(at, spin, 1.0f, 0.0f, 0, 200);
        box.position[2] = at[2] + c.offset;
        box.ballColours[j] = c.colour;
        box.convertedCount = c.colour == BALLBOX_BLUE;
        box.hitFlag = 7;
        for (int i = 0; i < 4; ++i) Sound_Stop(g_sndCueHitsRed[i]);
        ball_->Init();
        ball_->towState = c.towState;
        for (int a = 0; a < 3; ++a) ball_->position[a] = box.ballPositions[j][a];
        ball_->position[0] -= 25;
        ball_->velocity[0] = 5;
        g_score = g_ballsConverted = 0;
        ball_->CollideBallBox(&box);
        EXPECT_EQ(box.ballColours[j], c.scores ? BALLBOX_BLUE : c.colour);
        EXPECT_EQ(g_score, c.scores ? 1 : 0);
        EXPECT_EQ(g_ballsConverted, c.scores ? 1 : 0);
        EXPECT_EQ(box.convertedCount, (c.colour == BALLBOX_BLUE) + (c.scores ? 1 : 0));
        EXPECT_EQ(box.hitFlag, c.scores ? 1 : (c.hit ? 0 : 7));
        EXPECT_EQ(Playing(g_sndCueHitsRed[0]), c.hit);
        EXPECT_EQ(ball_->velocity[0] < 5.0f, c.hit);
    }
}

// Bumpers: a contact that lasts scores once; bounciness above 0.9 throws the ball off at 7.5,
// anything less takes 7.5 x bounciness off its speed toward the element; enough hits explode it.
TEST_F(CueBallTest, BumperContactsBounceScoreAndExplode) {
    UsePool(g_sndBumperExplode, 2);
    const int savedLast = g_sndBumperExplodeLast;
    g_sndBumperExplodeLast = 1;
    const double at[3] = {0, 0, 500};
    struct Case {
        float bounciness;
        int hitsToDestroy;
        float vz;  // after the first contact, moving at 3 toward the element
        bool explodes;
    } cases[] = {{1.0f, 10, -7.5f, false}, {0.1f, 10, 3.0f - 0.75f, false}, {1.0f, 1, -7.5f, true},
                 {1.0f, 0, -7.5f, true}};  // hits to destroy 0: the first contact explodes it
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bounciness " << c.bounciness << " hits " << c.hitsToDestroy);
        BumperLattice lattice(at, 6, c.hitsToDestroy, 0, 75, c.bounciness);
        BumperElement* e = lattice.elements[0];  // a corner: no other element within reach
        ball_->Init();
        for (int a = 0; a < 3; ++a) ball_->position[a] = e->position[a];
        ball_->position[2] -= 29;
        g_score = 0;
        for (int frame = 0; frame < 3; ++frame) {
            ball_->velocity[0] = ball_->velocity[1] = 0.0f;
            ball_->velocity[2] = 3.0f;
            ball_->CollideLattice(&lattice);
            if (frame == 0) {
                EXPECT_FLOAT_EQ(ball_->velocity[2], c.vz);
            }
        }
        EXPECT_EQ(g_score, 1) << "one contact, one point";
        EXPECT_EQ(e->hits, 1);
        EXPECT_EQ(e->flash, 4.0);
        EXPECT_EQ(e->exploded, c.explodes ? 1 : 0);
        EXPECT_EQ(lattice.explosionCounter, c.explodes ? 1 : 0);
        EXPECT_EQ(Playing(g_sndBumperExplode[0]), c.explodes);
        Sound_Stop(g_sndBumperExplode[0]);
        // Leaving and touching again is a new contact.
        ball_->position[2] -= 100;
        ball_->CollideLattice(&lattice);
        ball_->position[2] += 100;
        ball_->CollideLattice(&lattice);
        EXPECT_EQ(g_score, c.explodes ? 1 : 2) << "an exploded element takes no more contacts";
    }
    g_sndBumperExplodeLast = savedLast;
}

TEST_F(CueBallTest, InterceptorShotsPushTheBallAndStayInFlight) {
    double guard[1][3] = {{0, 0, 0}};
    InterceptorParams p{};
    p.position[2] = 300;
    p.guardPoints = guard;
    p.guardCount = 1;
    p.fireWindow = 10, p.fireCycle = 80, p.shotPower = 10.0f, p.intensity = 1.0f;
    Interceptor enemy(&p);
    struct Case {
        const char* what;
        int lifeState;
        double shotAt;
        bool hit;
    } cases[] = {{"active", OBJECT_ACTIVE, 24, true}, {"dying", OBJECT_DYING, 24, false},
                 {"out of reach", OBJECT_ACTIVE, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ball_->Init();
        g_ballHitByEnemyShot = 0;
        enemy.lifeState = c.lifeState;
        enemy.shotActive[7] = 1;
        enemy.shotPower[7] = 10.0f;
        for (int a = 0; a < 3; ++a) enemy.shotPosition[7][a] = ball_->position[a], enemy.shotVelocity[7][a] = 0;
        enemy.shotPosition[7][2] += c.shotAt;
        enemy.shotVelocity[7][2] = -11.25f;
        ball_->CollideEnemyShots(&enemy);
        EXPECT_EQ(g_ballHitByEnemyShot, c.hit ? 1 : 0);
        EXPECT_NEAR(ball_->velocity[2], c.hit ? -11.25f : 0.0f, 1e-4) << "equal masses: the shot's speed";
        EXPECT_EQ(enemy.shotActive[7], 1);
    }
}

TEST_F(CueBallTest, TheSpareRowShowsAllButTheBallInPlay) {
    struct Case {
        int world, balls, drawn;
    } cases[] = {{WORLD_RADIALITY, 3, 2}, {WORLD_RADIALITY, 1, 0}, {WORLD_RADIALITY, 0, 0},
                 {WORLD_MISSION1, 6, 5}, {WORLD_ARCADE, 5, 0},   {WORLD_TUTORIAL, 5, 0},
                 // A damaged roster's count draws no more than the row that can be seen and more.
                 {WORLD_RADIALITY, 2147483647, 65}};
    g_displaySettings.ballDetail = 1;
    const D3DMATRIX savedPageView = g_menuViewMatrix;
    g_menuViewMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1};
    Play(1);  // the craft's view
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << ", " << c.balls << " balls");
        g_worldId = c.world;
        g_playerRoster.activeBalls = c.balls;
        ball_->releaseCountdown = -1.0f;  // settled: no jaws
        ClearTrace();
        const double zero[3] = {0, 0, 0}, one[3] = {1, 1, 1};
        ball_->Render(device(), 0, zero, 10, 100, one);
        const auto draws = Draws();
        ASSERT_EQ(CountDraws(draws, g_ballHighVertices), 1 + c.drawn);
        for (size_t i = 1; i < draws.size(); ++i) {
            EXPECT_EQ(draws[i].view._33, 0.5f) << "the page view";
            EXPECT_NEAR(draws[i].world._41, (246.67 - 25.0 * (i - 1)) * 0.05, 1e-4);
        }
    }
    EXPECT_EQ(device()->GetRenderState(D3DRENDERSTATE_ZENABLE), 1u);
    D3DMATRIX view;
    device()->GetTransform(D3DTRANSFORMSTATE_VIEW, &view);
    EXPECT_EQ(view._33, craft_->viewMatrix._33) << "the craft's view is back";
    EXPECT_NE(view._33, 0.5f);
    g_menuViewMatrix = savedPageView;
}

TEST_F(CueBallTest, ATowedBallIsDrawnWithItsJawsAtItsAnchor) {
    g_playerRoster.activeBalls = 1;
    g_displaySettings.ballDetail = 0;
    ball_->towState = CUEBALL_TOWED;
    ball_->anchor[0] = 150;
    BallFrames(5);
    ClearTrace();
    const double zero[3] = {0, 0, 0}, one[3] = {1, 1, 1};
    ball_->Render(device(), 1, zero, 10, 100, one);
    const auto draws = Draws();
    EXPECT_EQ(CountDraws(draws, g_towJawAVertices), 1);
    EXPECT_EQ(CountDraws(draws, g_towJawBVertices), 1);
    EXPECT_EQ(CountDraws(draws, g_guideArrowVertices), 0) << "no halo while towed";
    ASSERT_EQ(CountDraws(draws, g_ballLowStrip1Vertices), 1);
    for (const GfxTraceEntry& e : draws) {
        if (e.vertices != g_ballLowStrip1Vertices) continue;
        EXPECT_FLOAT_EQ(e.world._41, static_cast<float>(ball_->anchor[0]));
    }
    // The jaws open with the gap between the ball and its anchor.
    EXPECT_GT(ball_->jawOpening, 0.0f);
    EXPECT_NEAR(ball_->jawPointA[1] - ball_->position[1],
                ball_->jawAxes[1][1] * ball_->jawOpening * 60.0, 1e-6);
}

// The guide halo grows as the ball leaves the target while the craft is engaged, and shrinks
// toward 0.001, by at most 0.05 per frame unit, while it is not.
TEST_F(CueBallTest, TheGuideHaloFollowsTheDistanceToTheTarget) {
    const double target[3] = {0, 0, 1000}, one[3] = {1, 1, 1};
    craft_->engaged = 1;
    for (int i = 0; i < 60; ++i) ball_->Render(device(), 1, target, 10, 100, one);
    EXPECT_NEAR(ball_->haloLevel, 1.0f, 0.01f);
    craft_->engaged = 0;
    float previous = ball_->haloLevel;
    for (int i = 0; i < 5; ++i) {
        ball_->Render(device(), 1, target, 10, 100, one);
        EXPECT_NEAR(previous - ball_->haloLevel, 0.05f, 1e-6);
        previous = ball_->haloLevel;
    }
    ClearTrace();
    ball_->Render(device(), 1, target, 10, 100, one);
    ASSERT_EQ(CountDraws(Draws(), g_guideArrowVertices), 1);
    for (const GfxTraceEntry& e : Draws()) {
        if (e.vertices != g_guideArrowVertices) continue;
        EXPECT_FLOAT_EQ(e.material.emissive.b, 1.0f);
        EXPECT_EQ(e.texture, Tex(g_texRetrieverSkirt));
    }
}

TEST_F(CueBallTest, SteeredFramesTurnAtMostAFifthOfAUnitPerTickAndStayOrthonormal) {
    float frame[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double from[3] = {0, 0, 0}, to[3] = {1000, 300, 0};
    g_frameFactor = 1.0f;
    for (int i = 0; i < 40; ++i) {
        const float before[3] = {frame[2][0], frame[2][1], frame[2][2]};
        CueBall::SteerFrame(frame, from, to, 1, 1);
        const float d[3] = {frame[2][0] - before[0], frame[2][1] - before[1], frame[2][2] - before[2]};
        EXPECT_LE(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), 0.0501f);
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 3; ++s) {
                const float dot = frame[r][0] * frame[s][0] + frame[r][1] * frame[s][1] + frame[r][2] * frame[s][2];
                EXPECT_NEAR(dot, r == s ? 1.0f : 0.0f, 2e-3f);  // normalised with 0.001 under the root
            }
    }
    EXPECT_GT(frame[2][0], 0.9f) << "turned round toward the target";
}
}  // namespace

namespace {
// The stolen sound fades out over the 30 frame units after the capture and then stops.
TEST_F(CueBallTest, TheStolenSoundFadesOutAfterTheCapture) {
    UsePool(g_sndCueStolen, 2);
    Sound_Play(g_sndCueStolen[1], SOUND_PLAY_LOOP);
    ball_->towState = CUEBALL_TOWED;
    ball_->anchor[0] = 5000;
    BallFrames(1);
    EXPECT_EQ(ball_->captureCountdown, 29.0f);
    EXPECT_EQ(Volume(g_sndCueStolen[1]), 96);
    EXPECT_FALSE(Playing(g_sndCueStolen[0])) << "only playing copies are touched";
    BallFrames(14);
    EXPECT_EQ(Volume(g_sndCueStolen[1]), 50);
    BallFrames(15);
    EXPECT_FALSE(Playing(g_sndCueStolen[1]));
}
}  // namespace
