// Long play of every world on the generated assets, through the real frame step with no world
// module replaced, the display only traced (no GL): random keys, mouse motion and buttons,
// joystick axes and buttons, focus changes, Escape, R and the help keys, for a number of simulated
// minutes per world. It fails on any position of an object that is not finite, and the build's
// sanitizers end it on any report. A second test loads and leaves each world a number of times
// and fails when the live heap grows with the loads.
//
// Environment:
//   SK_SOAK_MINUTES  simulated minutes of play per world (default 1; 60 for the hour's soak)
//   SK_SOAK_SEED     the seed of the random input (printed by every run, to replay a failure)
//   SK_SOAK_CYCLES   loads and leaves of the heap test (default 20; 100 for the long run)
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "harness.h"
#include "objects/ball_box.h"
#include "objects/bumper_element.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/checkpoint_beacon.h"
#include "objects/cue_ball.h"
#include "objects/dumpster.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"
#include "objects/spare_pickup.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell/sound.h"
#include "shell_harness.h"
#include "world_start.h"
#include "worlds/world.h"

#if defined(__SANITIZE_ADDRESS__)
#define SK_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SK_SOAK_ASAN 1
#endif
#endif
#ifdef SK_SOAK_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using SoakWorld = sk_test::WorldEntry;
constexpr const auto& kWorlds = sk_test::kEveryWorld;

double EnvNumber(const char* name, double fallback) {
    const char* v = getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const double d = strtod(v, &end);
    return end != v ? d : fallback;
}

size_t LiveHeapBytes() {
#ifdef SK_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// ---- Finite positions ---------------------------------------------------------------------------

bool Finite(const double* p, int n = 3) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(p[i])) return false;
    return true;
}

// The first object whose position is not finite, or an empty text.
template <class T>
std::string CheckTable(const char* table, T* const* entries) {
    for (int i = 0; i < OBJECT_TABLE_SLOTS; ++i)
        if (entries[i] && !Finite(entries[i]->position)) return std::string(table) + "[" + std::to_string(i) + "]";
    return {};
}

template <class Cluster>
std::string CheckCluster(const char* table, Cluster* const* entries, int elements) {
    for (int i = 0; i < OBJECT_TABLE_SLOTS; ++i) {
        if (!entries[i]) continue;
        for (int e = 0; e < elements; ++e)
            if (entries[i]->elements[e] && !Finite(entries[i]->elements[e]->position))
                return std::string(table) + "[" + std::to_string(i) + "] element " + std::to_string(e);
    }
    return CheckTable(table, entries);
}

std::string NonFiniteObject() {
    for (const PlayerCraft* craft : {g_playerCraft, g_introCraft}) {
        if (!craft) continue;
        const char* which = craft == g_playerCraft ? "craft" : "intro craft";
        if (!Finite(craft->position) || !Finite(craft->cameraEye) || !Finite(&craft->bodyPoints[0][0], 5 * 3))
            return which;
    }
    if (g_cueBall && !Finite(g_cueBall->position)) return "cue ball";
    for (int i = 0; i < OBJECT_TABLE_SLOTS; ++i) {
        const BallBox* box = g_ballBoxes[i];
        if (box && (!Finite(box->position) || !Finite(&box->ballPositions[0][0], BALLBOX_BALLS * 3)))
            return "ball box [" + std::to_string(i) + "]";
    }
    std::string bad = CheckCluster("lattice", g_bumperLattices, BUMPER_LATTICE_ELEMENTS);
    if (bad.empty()) bad = CheckCluster("pyramid", g_bumperPyramids, BUMPER_PYRAMID_ELEMENTS);
    if (bad.empty()) bad = CheckTable("interceptor", g_interceptors);
    if (bad.empty()) bad = CheckTable("retriever", g_retrievers);
    if (bad.empty()) bad = CheckTable("dumpster", g_dumpsters);
    if (bad.empty()) bad = CheckTable("spare pickup", g_sparePickups);
    if (bad.empty()) bad = CheckTable("checkpoint", g_checkpoints);
    return bad;
}

// ---- Random hands on the controls ---------------------------------------------------------------

// Keys a player's hands find during play, the fire keys most often.
struct WeightedKey {
    uint8_t dik;
    int weight;
};
const WeightedKey kKeys[] = {
    {DIK_X, 30}, {DIK_Z, 20}, {DIK_U, 3}, {DIK_LSHIFT, 4}, {DIK_RSHIFT, 1}, {DIK_CAPITAL, 1}, {DIK_RETURN, 3},
    {DIK_LEFT, 3}, {DIK_RIGHT, 3}, {DIK_UP, 3}, {DIK_DOWN, 3}, {DIK_R, 3}, {DIK_N, 1}, {DIK_J, 1}, {DIK_M, 1},
    {DIK_H, 1}, {DIK_V, 1}, {DIK_1, 1}, {DIK_2, 1}, {DIK_9, 1}, {DIK_0, 1}, {DIK_LBRACKET, 1},
    {DIK_RBRACKET, 1}, {DIK_EQUALS, 1}, {DIK_MINUS, 1}, {DIK_HOME, 1}, {DIK_END, 1}, {DIK_INSERT, 1},
    {DIK_DELETE, 1}, {DIK_PRIOR, 1}, {DIK_NEXT, 1}, {DIK_LCONTROL, 1}, {DIK_BACK, 1}, {DIK_A, 1}, {DIK_K, 1},
    {DIK_S, 1}, {DIK_Q, 1}, {DIK_7, 1},
};
const uint8_t kHelpKeys[5] = {DIK_F1, DIK_F2, DIK_F3, DIK_F4, DIK_F5};

class RandomHands {
public:
    explicit RandomHands(uint64_t seed) : rng_(seed) {
        for (const WeightedKey& k : kKeys) totalWeight_ += k.weight;
    }

    // The controls as they stand for the next frame.
    void Step() {
        for (uint8_t& k : held_)
            if (k && Chance(0.25)) {
                InputTest_SetKey(k, false);
                k = 0;
            }
        if (Chance(0.3)) Press(PickKey());
        // Escape about every 20 seconds, a help page about every 25. A pause ends soon, with R
        // about twice as often as with Escape, which leaves the world.
        if (Chance(1.0 / 400)) Press(DIK_ESCAPE);
        if (Chance(1.0 / 500)) Press(kHelpKeys[Below(5)]);
        if (g_screenState == SCREEN_PAUSE && Chance(0.04)) Press(DIK_R);
        if (g_screenState == SCREEN_PAUSE && Chance(0.02)) Press(DIK_ESCAPE);

        const bool fling = Chance(0.02);
        InputTest_MoveMouse(Spread(fling ? 600 : 40), Spread(fling ? 600 : 40));
        for (int b = 0; b < 3; ++b)
            if (Chance(0.05)) InputTest_SetMouseButton(b, (mouseButtons_ ^= 1u << b) & (1u << b));
        for (int a : {JOYAXIS_X, JOYAXIS_Y, JOYAXIS_RZ}) {
            int v = axes_[a] + Spread(4000);
            if (Chance(0.01)) v = Spread(32767);
            axes_[a] = std::clamp(v, -32768, 32767);
            InputTest_SetJoystickAxis(static_cast<JoystickAxis>(a), static_cast<int16_t>(axes_[a]));
        }
        for (int b = 0; b < 8; ++b)
            if (Chance(0.03)) InputTest_SetJoystickButton(b, (stickButtons_ ^= 1u << b) & (1u << b));
        if (focused_ ? Chance(1.0 / 2000) : Chance(0.2)) {
            focused_ = !focused_;
            InputTest_SetFocus(focused_);
        }
    }

    // Hands off: every key up, the mouse and the stick at rest, the window in focus.
    void Release() {
        InputTest_ClearKeys();
        for (uint8_t& k : held_) k = 0;
        for (int b = 0; b < 3; ++b) InputTest_SetMouseButton(b, false);
        for (int a = 0; a < JOYAXIS_COUNT; ++a) InputTest_SetJoystickAxis(static_cast<JoystickAxis>(a), 0);
        for (int b = 0; b < 32; ++b) InputTest_SetJoystickButton(b, false);
        mouseButtons_ = stickButtons_ = 0;
        for (int& a : axes_) a = 0;
        if (!focused_) InputTest_SetFocus(true);
        focused_ = true;
    }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
    int Below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
    int Spread(int r) { return Below(2 * r + 1) - r; }
    uint8_t PickKey() {
        int w = Below(totalWeight_);
        for (const WeightedKey& k : kKeys)
            if ((w -= k.weight) < 0) return k.dik;
        return DIK_X;
    }
    void Press(uint8_t dik) {
        InputTest_SetKey(dik, true);
        for (uint8_t& k : held_)
            if (k == dik) return;
        for (uint8_t& k : held_)
            if (!k) {
                k = dik;
                return;
            }
        InputTest_SetKey(dik, false);  // both hands are full
    }

    std::mt19937_64 rng_;
    int totalWeight_ = 0;
    uint8_t held_[10] = {};
    unsigned mouseButtons_ = 0, stickButtons_ = 0;
    int axes_[JOYAXIS_COUNT] = {};
    bool focused_ = true;
};

// ---- The game on the generated assets ------------------------------------------------------------

class Soak : public ::testing::TestWithParam<SoakWorld> {
protected:
    void SetUp() override {
        if (!sk_test::LinkGeneratedData()) GTEST_SKIP() << "the generated assets are not built";
        InputTest_AttachJoystick(true);
        ASSERT_TRUE(sk_test::StartSeededGame());
        started_ = true;
    }
    void TearDown() override {
        if (!started_) return;
        sk_test::StopSeededGame();
        InputTest_AttachJoystick(false);
    }

    void Frame() {
        clock_.Advance(sk_test::kFrameMs);
        if (g_directSound) Audio_ManualAdvance(g_directSound, sk_test::kFrameMs, nullptr);
        Frame_Step();
    }

    // The world asked for as its page asks, with a player who has balls to play with; the frame
    // that loads it.
    void Enter() {
        const SoakWorld& w = GetParam();
        if (g_playerRoster.activeBalls <= 0) g_playerRoster.activeBalls = 3;
        g_quitAfterSave = 0;
        sk_test::RequestWorldAsPage(w.id, w.arcadeVariant, w.start);
        Frame();
        ++loads_;
    }

    // Escape until the world is left (an intro takes one to skip), then two menu frames.
    void Leave() {
        for (int i = 0; i < 10 && g_worldLoaded; ++i) {
            InputTest_SetKey(DIK_ESCAPE, true);
            Frame();
            InputTest_SetKey(DIK_ESCAPE, false);
            Frame();
        }
        ASSERT_EQ(g_worldLoaded, 0) << "Escape does not leave the world";
        Frame();
        Frame();
    }

    uint64_t Seed() const {
        const char* v = getenv("SK_SOAK_SEED");
        if (v && *v) return strtoull(v, nullptr, 10);
        return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (static_cast<uint64_t>(GetParam().id) << 32 | static_cast<uint64_t>(GetParam().arcadeVariant));
    }

    sk_test::TempFolder folder_;
    sk_test::ManualClock clock_{1000};
    bool started_ = false;
    int loads_ = 0;
};

TEST_P(Soak, RandomPlayKeepsEveryPositionFinite) {
    const SoakWorld& w = GetParam();
    const double minutes = EnvNumber("SK_SOAK_MINUTES", 1.0);
    const long frames = std::lround(minutes * 60.0 * 1000.0 / sk_test::kFrameMs);
    const uint64_t seed = Seed();
    printf("soak %s: %.2f simulated minutes, seed %" PRIu64 " (replay: SK_SOAK_SEED=%" PRIu64
           " --gtest_filter='*/Soak.RandomPlay*/%s')\n",
           w.name, minutes, seed, seed, w.name);
    fflush(stdout);
    RandomHands hands(seed);
    const auto wallStart = std::chrono::steady_clock::now();
    int pauses = 0, helps = 0, lastScreen = -1;
    for (long f = 0; f < frames; ++f) {
        // Back in the world whenever play has left it; a Game Over page over a loaded world is
        // left with Escape, as a player leaves it.
        if (g_menuMode && !g_worldLoaded) {
            hands.Release();
            Enter();
        } else if (g_menuMode && g_worldLoaded) {
            InputTest_SetKey(DIK_ESCAPE, !(f & 1));
        } else {
            hands.Step();
        }
        Frame();
        if (g_screenState != lastScreen) {
            pauses += g_screenState == SCREEN_PAUSE;
            helps += g_screenState >= SCREEN_HELP_OPTIONS && g_screenState <= SCREEN_HELP_ASSIGNMENTS;
            lastScreen = g_screenState;
        }
        const std::string bad = NonFiniteObject();
        if (!bad.empty()) {
            FAIL() << w.name << ": the position of the " << bad << " is not finite in frame " << f << " (seed "
                   << seed << ")";
        }
    }
    hands.Release();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    printf("soak %s: %ld frames, %d loads, %d pauses, %d help pages, %.1f s wall time\n", w.name, frames, loads_,
           pauses, helps, wall);
}

TEST_P(Soak, LoadsAndLeavesDoNotGrowTheHeap) {
    const SoakWorld& w = GetParam();
    const int cycles = static_cast<int>(EnvNumber("SK_SOAK_CYCLES", 20));
    auto cycle = [&] {
        Enter();
        ASSERT_EQ(g_worldLoaded, 1) << w.name << " did not load";
        for (int i = 0; i < 20; ++i) Frame();
        Leave();
    };
    // Warm up: what is made once and kept (static texts, pools) is made here.
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(cycle());
    std::vector<size_t> live;
    live.reserve(static_cast<size_t>(cycles) + 1);  // the record itself must not grow the heap
    live.push_back(LiveHeapBytes());
    for (int i = 0; i < cycles; ++i) {
        ASSERT_NO_FATAL_FAILURE(cycle());
        live.push_back(LiveHeapBytes());
    }
    const long long first = static_cast<long long>(live.front());
    const long long half = static_cast<long long>(live[live.size() / 2]);
    const long long last = static_cast<long long>(live.back());
    printf("soak %s: live heap %lld bytes after warming up, %+lld after %d loads, %+lld after %d\n", w.name, first,
           half - first, cycles / 2, last - first, cycles);
    // No steady growth: neither half of the loads leaves more than a few bytes a load behind,
    // 256 bytes over the 50 loads of a half in the long run. (Every world that is left gives back
    // all it took: under the sanitizers the live heap returns to the same byte after each load.)
    const long long limit = (256LL * cycles + 99) / 100;
    EXPECT_LE(half - first, limit) << w.name;
    EXPECT_LE(last - half, limit) << w.name;
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, Soak, ::testing::ValuesIn(kWorlds),
                         [](const ::testing::TestParamInfo<SoakWorld>& info) { return info.param.name; });

}  // namespace
