// A damaged settings file does not break play: the value the game could not have set loads as
// its default, so Radiality flown with the mouse and the stick for 300 frames keeps every position
// finite and near the world, and the files written when the game stops hold the default, not the
// damage.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "instant_fixture.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "platform/input.h"
#include "playerdata/settings.h"
#include "shell/game.h"
#include "shell/input.h"
#include "worlds/radiality.h"
#include "worlds/world.h"

namespace {

struct Damage {
    const char* what;
    size_t offset;               // in the settings file
    std::vector<uint8_t> bytes;  // what lies there
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

template <typename T>
std::vector<uint8_t> Bytes(T v) {
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));  // the test host is little-endian
    return std::vector<uint8_t>(raw, raw + sizeof(T));
}

constexpr float kNanF = std::numeric_limits<float>::quiet_NaN();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

const Damage kDamages[] = {
    {"MouseSensitivityNaN", 48, Bytes(kNanF)},
    {"MouseSensitivityHuge", 48, Bytes(1.7e38f)},
    {"JoystickSensitivityNaN", 52, Bytes(kNanF)},
    {"JoystickSensitivityHuge", 52, Bytes(1.7e38f)},
    {"SkidNaN", 88, Bytes(kNan)},
    {"SkidHuge", 88, Bytes(1.7e38)},
    {"SkillNaN", 96, Bytes(kNanF)},
    {"SkillHuge", 96, Bytes(1.7e38f)},
    {"JoystickSwitchHuge", 56, Bytes(int32_t{1000000000})},
    {"HorizontalInversionHuge", 64, Bytes(int32_t{1000000000})},
    {"DetailRadiusHuge", 8, Bytes(int32_t{1000000000})},
};

class DamagedSettings : public sk_test::InstantWorldTest, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        InputTest_AttachJoystick(true);  // found when the game starts
        InstantWorldTest::SetUp();
    }
};

bool Sane(const double p[3]) {
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(p[k]) || std::fabs(p[k]) > 1e6) return false;
    return true;
}

TEST_P(DamagedSettings, PlayStaysFiniteAndTheDamageIsNotSavedBack) {
    const Damage& d = GetParam();
    ASSERT_EQ(g_joystickPresent, 1);
    // The same damage in the launcher's record and the player's, loaded as the program does.
    std::vector<uint8_t> file = SettingsRecord(SETTINGS_FILE_ACTIVE).ToFileBytes();
    std::memcpy(file.data() + d.offset, d.bytes.data(), d.bytes.size());
    for (const char* name : {"settings0.txt", "settings100.txt"}) ASSERT_TRUE(sk_test::WriteBytes(name, file));
    g_displaySettings.Load();
    g_displaySettings.SyncLauncherMenu();
    g_activeSettings->Load();

    const double start[3] = {-2500.0, 300.0, 9000.0};
    Start(WORLD_RADIALITY, start);
    ASSERT_EQ(g_worldLoaded, 1);
    // The stick pushed up and right with a twist, the mouse moving, both fire buttons in turn.
    InputTest_SetJoystickAxis(JOYAXIS_X, 20000);
    InputTest_SetJoystickAxis(JOYAXIS_Y, -12000);
    InputTest_SetJoystickAxis(JOYAXIS_RZ, 9000);
    for (int frame = 0; frame < 300; ++frame) {
        InputTest_MoveMouse(7, -4);
        InputTest_SetMouseButton(frame / 40 % 2, frame % 40 < 20);
        Frames(1);
        ASSERT_TRUE(Sane(g_playerCraft->position)) << "craft, frame " << frame;
        ASSERT_TRUE(Sane(g_cueBall->position)) << "cue ball, frame " << frame;
        for (int i = 0; i < g_radialityInterceptorCount; ++i)
            ASSERT_TRUE(Sane(g_interceptors[i]->position)) << "interceptor " << i << ", frame " << frame;
    }
    EXPECT_EQ(g_playerCraft->engaged, 1) << "the craft took the ball, so the controls steered it";

    World_Unload();
    Game_Stop();  // writes both records
    g_gameRunning = 0;
    const std::vector<uint8_t> defaults = SettingsRecord(SETTINGS_FILE_ACTIVE).ToFileBytes();
    const std::vector<uint8_t> wanted(defaults.begin() + d.offset, defaults.begin() + d.offset + d.bytes.size());
    for (const char* name : {"settings0.txt", "settings100.txt"}) {
        const std::vector<uint8_t> saved = sk_test::ReadBytes(name);
        ASSERT_EQ(saved.size(), SETTINGS_FILE_SIZE) << name;
        EXPECT_EQ(std::vector<uint8_t>(saved.begin() + d.offset, saved.begin() + d.offset + d.bytes.size()), wanted)
            << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, DamagedSettings, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.what); });

}  // namespace
