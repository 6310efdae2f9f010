/*
 * Tests for SettingsRecord, a per-player settings record kept in a 100-byte little-endian file
 * named from its index. Distinct() and DistinctFields() form the reference pair: a record with
 * every field changed, and the bytes and offsets Save must give for it. Load is checked against
 * short, long, missing, read-only and damaged files. Save is checked for the failure message it
 * passes to the showFailure hook. SyncLauncherMenu and ApplyDefaultSettings are checked for the
 * menu command ids they send through the launcherCommand hook, which LauncherLog records.
 */
#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "playerdata/settings.h"
#include "temp_folder.h"

namespace {

using Settings = PlayerDataTest;

// Copies the value's raw bytes, so on this host the result is the file's byte order; for example,
// LE<int32_t>(768) gives 00 03 00 00.
template <typename T>
std::vector<uint8_t> LE(T v) {
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));  // the test host is little-endian
    return std::vector<uint8_t>(raw, raw + sizeof(T));
}

// A record whose every value differs from its default and from every other value.
SettingsRecord Distinct(int index) {
    // The constructor fixes the file name from the index before the fields are overwritten, so
    // Distinct(3).Save() writes settings3.txt.
    SettingsRecord r(index);
    r.screenHeight = 768;
    r.screenWidth = 1024;
    r.detailRadius = 4;
    r.backgroundResolution = 3;
    r.nebulaOffMarker = 60;
    r.reservedInt = -7;
    r.nebulaOn = 0;
    r.ballDetail = 1;
    r.skidWhileTurning = 0.375;
    r.brightness = -0.25f;
    r.gunShotVolume = 1.75f;
    r.miscVolume = 0.125f;
    r.musicVolume = 0.625f;
    r.mouseSensitivity = 1.5f;
    r.joystickSensitivity = 0.0625f;
    r.joystickEnabled = 0;
    r.mouseEnabled = 0;
    r.invertHorizontal = 0;
    r.invertVertical = 1;
    r.invertRoll = 1;
    r.reservedDouble = 12.5;
    r.mouseRateModeOff = 0;
    r.skillLevel = 0.875f;
    return r;
}

// Each value of Distinct() at its offset in the file.
struct Field {
    // Byte position from the start of the file.
    size_t offset;
    // The expected encoding; its size is the field's width, 4 for int32 and float and 8 for
    // double.
    std::vector<uint8_t> bytes;
};
// Listed in file order, which is not the order Distinct sets them: misc, music and gun shot volume
// sit at 36, 40 and 44. The doubles take 8 bytes, so after 76 comes 84, then 88, and the float at
// 96 ends the file at 100. A field's index here is what setCount counts in the short-file test.
std::vector<Field> DistinctFields() {
    return {{0, LE<int32_t>(768)},    {4, LE<int32_t>(1024)},   {8, LE<int32_t>(4)},
            {12, LE<int32_t>(3)},     {16, LE<int32_t>(60)},    {20, LE<int32_t>(-7)},
            {24, LE<int32_t>(0)},     {28, LE<int32_t>(1)},     {32, LE<float>(-0.25f)},
            {36, LE<float>(0.125f)},  {40, LE<float>(0.625f)},  {44, LE<float>(1.75f)},
            {48, LE<float>(1.5f)},    {52, LE<float>(0.0625f)}, {56, LE<int32_t>(0)},
            {60, LE<int32_t>(0)},     {64, LE<int32_t>(0)},     {68, LE<int32_t>(1)},
            {72, LE<int32_t>(1)},     {76, LE<double>(12.5)},   {84, LE<int32_t>(0)},
            {88, LE<double>(0.375)},  {96, LE<float>(0.875f)}};
}

TEST_F(Settings, ConstructionNamesTheFileAndSetsDefaults) {
    SettingsRecord r(7);
    EXPECT_STREQ(r.fileName, "settings7.txt");
    // The global display record is built with index 100.
    EXPECT_STREQ(g_displaySettings.fileName, "settings100.txt");
    EXPECT_EQ(r.screenHeight, 480);
    EXPECT_EQ(r.screenWidth, 640);
    EXPECT_EQ(r.detailRadius, 1);
    EXPECT_EQ(r.nebulaOn, 1);
    EXPECT_EQ(r.musicVolume, 0.5f);
    EXPECT_EQ(r.invertHorizontal, 1);
    EXPECT_EQ(r.reservedDouble, 16.0);
    EXPECT_EQ(r.mouseRateModeOff, 1);
    EXPECT_EQ(r.skillLevel, 0.5f);
    EXPECT_EQ(r.musicVolumeLoaded, 0.5f);
    EXPECT_EQ(r.skillLevelDefault, 0.5f);
    // Equal addresses mean the global names the display record's own ballDetail, so a write
    // through either is seen by the other.
    EXPECT_EQ(&g_ballDetailHigh, &g_displaySettings.ballDetail);
}

TEST_F(Settings, SaveWritesEveryValueAtItsOffset) {
    Distinct(3).Save();
    const std::vector<uint8_t> file = ReadBytes("settings3.txt");
    // The last field, a float at 96, ends exactly at 100, so nothing follows it.
    ASSERT_EQ(file.size(), 100u);
    for (const Field& f : DistinctFields()) {
        EXPECT_EQ(std::vector<uint8_t>(file.begin() + f.offset, file.begin() + f.offset + f.bytes.size()),
                  f.bytes)
            << "offset " << f.offset;
    }
}

TEST_F(Settings, LoadTakesTheFileAndItsLoadedCopyKeepsTheDefaultCopy) {
    Distinct(2).Save();
    std::filesystem::rename("settings2.txt", "Settings2.TXT");  // a name in other letter case is found
    SettingsRecord r(2);
    // Load fills both the live fields and their *Loaded copies, while the *Default copies keep the
    // constructor's values.
    r.Load();
    EXPECT_EQ(r.ToFileBytes(), Distinct(2).ToFileBytes());
    EXPECT_EQ(r.skillLevelLoaded, 0.875f);
    EXPECT_EQ(r.screenWidthLoaded, 1024);
    EXPECT_EQ(r.skillLevelDefault, 0.5f);
    EXPECT_EQ(r.screenWidthDefault, 640);
}

TEST_F(Settings, ShortLongAndMissingFilesSetOnlyWholeFieldsTheyHold) {
    const std::vector<uint8_t> full = Distinct(1).ToFileBytes();
    const std::vector<Field> fields = DistinctFields();
    struct Case {
        // SIZE_MAX marks the case with no file at all.
        size_t size;      // bytes in the file; SIZE_MAX: no file
        size_t setCount;  // leading fields of the file order that take the file's values
    };
    // Only whole fields count. With 40 bytes, fields at 0 through 36 fit, giving 10. With 42
    // bytes, music volume at 40 is cut off, so still 10. With 80 bytes the double at 76 would need
    // 84, giving 19. With 99 bytes the skill float at 96 would need 100, giving 22. A 160-byte
    // file gives all 23 and its extra bytes are ignored.
    const Case cases[] = {
        {SIZE_MAX, 0}, {0, 0}, {3, 0}, {40, 10}, {42, 10}, {80, 19}, {99, 22}, {100, 23}, {160, 23}};
    for (const Case& c : cases) {
        // Clears the previous case's file so the SIZE_MAX case really has none.
        std::filesystem::remove("settings1.txt");
        if (c.size != SIZE_MAX) {
            std::vector<uint8_t> bytes(full);
            // Cuts the reference file down, or pads it with 0xEE in the 160-byte case.
            bytes.resize(c.size, 0xEE);
            WriteBytes("settings1.txt", bytes);
        }
        SettingsRecord r(1);
        r.Load();
        const std::vector<uint8_t> got = r.ToFileBytes();
        // Fields the file does not cover must equal a fresh record's bytes.
        const std::vector<uint8_t> defaults = SettingsRecord(1).ToFileBytes();
        for (size_t i = 0; i < fields.size(); ++i) {
            const Field& f = fields[i];
            const std::vector<uint8_t> value(got.begin() + f.offset, got.begin() + f.offset + f.bytes.size());
            const std::vector<uint8_t> dflt(defaults.begin() + f.offset,
                                            defaults.begin() + f.offset + f.bytes.size());
            EXPECT_EQ(value, i < c.setCount ? f.bytes : dflt) << "size " << c.size << ", field " << i;
        }
    }
}

// A damaged or hand-edited file: each value the game itself could not have given its setting
// (none of the launcher's items, not a number, outside the hot keys' clamps or the skill page's
// range, a switch other than 0 or 1) loads as that setting's default, and only that value; saving
// then writes the default, not the damage. The same file with every value at the edge of what the
// game can set loads exactly as it is.
TEST_F(Settings, ValuesTheGameCannotSetLoadAsTheirDefaults) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    const Case damaged[] = {
        {"screen height 0", 0, LE<int32_t>(0)},
        {"screen width 700", 4, LE<int32_t>(700)},
        {"detail radius 0", 8, LE<int32_t>(0)},
        {"detail radius 6", 8, LE<int32_t>(6)},
        {"background resolution 4", 12, LE<int32_t>(4)},
        {"nebula marker 30", 16, LE<int32_t>(30)},
        {"nebula switch 2", 24, LE<int32_t>(2)},
        {"ball detail -1", 28, LE<int32_t>(-1)},
        {"brightness 1.5", 32, LE<float>(1.5f)},
        {"brightness NaN", 32, LE<float>(nan)},
        {"misc volume -0.5", 36, LE<float>(-0.5f)},
        {"music volume 1.01", 40, LE<float>(1.01f)},
        {"gun shot volume infinite", 44, LE<float>(inf)},
        {"mouse sensitivity NaN", 48, LE<float>(nan)},
        {"mouse sensitivity 1.7e38", 48, LE<float>(1.7e38f)},
        {"joystick sensitivity 2.5", 52, LE<float>(2.5f)},
        {"joystick sensitivity -infinite", 52, LE<float>(-inf)},
        {"joystick switch 1e9", 56, LE<int32_t>(1000000000)},
        {"mouse switch -1", 60, LE<int32_t>(-1)},
        {"horizontal inversion 2", 64, LE<int32_t>(2)},
        {"vertical inversion 255", 68, LE<int32_t>(255)},
        {"roll inversion -7", 72, LE<int32_t>(-7)},
        {"spare double NaN", 76, LE<double>(std::numeric_limits<double>::quiet_NaN())},
        {"rate mode 3", 84, LE<int32_t>(3)},
        {"skid NaN", 88, LE<double>(std::numeric_limits<double>::quiet_NaN())},
        {"skid 1e300", 88, LE<double>(1e300)},
        {"skill 1.7e38", 96, LE<float>(1.7e38f)},
        {"skill -0.01", 96, LE<float>(-0.01f)},
    };
    const std::vector<uint8_t> good = Distinct(1).ToFileBytes();
    const std::vector<uint8_t> defaults = SettingsRecord(1).ToFileBytes();
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> file = good;
        // Patches just one field into an otherwise valid file.
        std::copy(c.bytes.begin(), c.bytes.end(), file.begin() + c.offset);
        WriteBytes("settings1.txt", file);
        SettingsRecord r(1);
        r.Load();
        std::vector<uint8_t> wanted = good;
        // The expected result is the valid file with only the patched field set back to its
        // default bytes; the other 22 fields keep their loaded values.
        std::copy(defaults.begin() + c.offset, defaults.begin() + c.offset + c.bytes.size(), wanted.begin() + c.offset);
        EXPECT_EQ(r.ToFileBytes(), wanted);
        // Saving right after must write the repaired bytes, not the damaged ones.
        r.Save();
        EXPECT_EQ(ReadBytes("settings1.txt"), wanted);
    }

    // All edges go into one file together. Extreme spare values such as INT32_MIN and -1e300 are
    // kept, while the damaged list above rejects only the NaN spare double.
    const Case edges[] = {
        {"smallest screen", 0, LE<int32_t>(240)}, {"smallest screen", 4, LE<int32_t>(320)},
        {"most detail", 8, LE<int32_t>(5)},        {"no background detail", 12, LE<int32_t>(0)},
        {"nebula on", 16, LE<int32_t>(0)},         {"nebula on", 24, LE<int32_t>(1)},
        {"darkest", 32, LE<float>(-1.0f)},         {"silent misc", 36, LE<float>(0.0f)},
        {"loudest music", 40, LE<float>(1.0f)},    {"loudest shots", 44, LE<float>(2.0f)},
        {"mouse at 2", 48, LE<float>(2.0f)},       {"stick at 0", 52, LE<float>(0.0f)},
        {"spare double", 76, LE<double>(-1e300)},  {"all skid", 88, LE<double>(1.0)},
        {"hardest", 96, LE<float>(1.0f)},          {"spare int", 20, LE<int32_t>(INT32_MIN)},
    };
    std::vector<uint8_t> file = good;
    for (const Case& c : edges) std::copy(c.bytes.begin(), c.bytes.end(), file.begin() + c.offset);
    WriteBytes("settings1.txt", file);
    SettingsRecord r(1);
    r.Load();
    EXPECT_EQ(r.ToFileBytes(), file);
    // The loaded copy follows the accepted file value, not the 0.5 default.
    EXPECT_EQ(r.skillLevelLoaded, 1.0f);
}

TEST_F(Settings, AFileThatMayNotBeWrittenIsIgnored) {
    // Root can open a read-only file for update, so that Load would not fail there.
    if (geteuid() == 0) GTEST_SKIP() << "root may open any file for update";
    Distinct(5).Save();
    std::filesystem::permissions("settings5.txt", std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::group_read);
    SettingsRecord r(5);
    r.Load();
    // 640 is the default, not the saved 1024: an unwritable file is skipped as a whole, not read.
    EXPECT_EQ(r.screenWidth, 640);
}

TEST_F(Settings, AFileThatCannotBeWrittenIsToldWithItsNameAndReason) {
    // Static, because a lambda without captures must reach it when it is passed as a plain
    // function.
    static std::vector<std::string> told;
    told.clear();
    g_playerDataHooks.showFailure = [](const char* text) { told.push_back(text); };
    // A directory in the file's place makes opening it for writing fail.
    std::filesystem::create_directory("settings100.txt");
    EXPECT_FALSE(Distinct(100).Save());
    // A successful save returns true and adds no message, so exactly one entry is expected.
    EXPECT_TRUE(Distinct(3).Save());
    EXPECT_EQ(told, std::vector<std::string>{"Could not save the settings to \"settings100.txt\": Is a directory."});
}

struct LauncherLog {
    // Static, because the hook takes a plain function and cannot carry an object.
    static inline std::vector<int> commands;
    static inline SettingsRecord* display = nullptr;
    // The launcher's window procedure as far as the record can tell: the nebula items write the
    // display record's switch.
    static void Receive(int id) {
        commands.push_back(id);
        // Pairs the marker with the switch the way the launcher's nebula items do: 40040 gives 0
        // and on, 40041 gives 60 and off.
        if (id == 40040) display->nebulaOffMarker = 0, display->nebulaOn = 1;
        if (id == 40041) display->nebulaOffMarker = 60, display->nebulaOn = 0;
    }
};

TEST_F(Settings, SyncLauncherMenuSendsTheItemOfEachValue) {
    struct Case {
        int width, detail, background, nebulaMarker, ball;
        std::vector<int> expected;
    };
    // Ids follow the values in a fixed order: width, detail, background, nebula, ball. Detail maps
    // to 40034 plus the radius, background to 40060 plus the resolution, ball to 40049 plus the
    // detail, and widths 320, 640, 1152 and 1600 to 40029, 40032, 40045 and 40047.
    const Case cases[] = {
        {640, 1, 0, 0, 0, {40032, 40035, 40060, 40040, 40049}},
        {320, 5, 3, 60, 1, {40029, 40039, 40063, 40041, 40050}},
        {1600, 3, 1, 0, 0, {40047, 40037, 40061, 40040, 40049}},
        {700, 0, 4, 30, 2, {}},  // values without an item send nothing
        {1152, 2, 2, 60, 0, {40045, 40036, 40062, 40041, 40049}},
    };
    g_playerDataHooks.launcherCommand = LauncherLog::Receive;
    for (const Case& c : cases) {
        SettingsRecord r(100);
        r.screenWidth = c.width;
        r.detailRadius = c.detail;
        r.backgroundResolution = c.background;
        r.nebulaOffMarker = c.nebulaMarker;
        r.ballDetail = c.ball;
        // Receive writes into this record when a nebula item arrives, so it must point at the
        // record under test.
        LauncherLog::display = &r;
        LauncherLog::commands.clear();
        r.SyncLauncherMenu();
        EXPECT_EQ(LauncherLog::commands, c.expected) << "width " << c.width;
    }
}

TEST_F(Settings, SyncLauncherMenuKeepsTheRecordsOwnNebulaSwitch) {
    SettingsRecord r(100);
    r.nebulaOffMarker = 60;
    r.nebulaOn = 1;
    r.reservedInt = 9;
    g_playerDataHooks.launcherCommand = LauncherLog::Receive;
    LauncherLog::display = &r;
    LauncherLog::commands.clear();
    r.SyncLauncherMenu();
    // The item comes from the marker (60 means off), even though Receive then sets the record's
    // switch to 0.
    EXPECT_EQ(LauncherLog::commands.at(3), 40041);  // "Off"
    // Still 1 after Receive wrote 0, so SyncLauncherMenu puts its own switch back after sending
    // the item.
    EXPECT_EQ(r.nebulaOn, 1);
    EXPECT_EQ(r.reservedInt, 9);

    g_playerDataHooks.launcherCommand = nullptr;  // no launcher: nothing happens
    // With no hook the call must return without calling anything.
    r.SyncLauncherMenu();
}

TEST_F(Settings, ApplyDefaultSettingsResetsEverythingAndChecksTheDefaultItems) {
    SettingsRecord r = Distinct(100);
    g_playerDataHooks.launcherCommand = LauncherLog::Receive;
    LauncherLog::display = &r;
    LauncherLog::commands.clear();
    r.ApplyDefaultSettings();
    EXPECT_EQ(r.ToFileBytes(), SettingsRecord(100).ToFileBytes());
    // The loaded copies are reset as well, to the defaults.
    EXPECT_EQ(r.miscVolumeLoaded, 1.0f);
    // These are the same five items that the default values 640, 1, 0, 0 and 0 send in the sync
    // test.
    EXPECT_EQ(LauncherLog::commands, (std::vector<int>{40032, 40035, 40060, 40040, 40049}));
}

}  // namespace
