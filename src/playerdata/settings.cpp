#include "playerdata/settings.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/files_update.h"
#include "playerdata/hooks.h"
#include "playerdata/record_bytes.h"

SettingsRecord g_displaySettings(SETTINGS_FILE_DISPLAY);
int32_t& g_ballDetailHigh = g_displaySettings.ballDetail;

namespace {

// Visits the stored values in the file's order (which is not the record's order).
template <typename Rec, typename Fn>
void ForEachFileField(Rec& r, Fn&& fn) {
    fn(r.screenHeight);
    fn(r.screenWidth);
    fn(r.detailRadius);
    fn(r.backgroundResolution);
    fn(r.nebulaOffMarker);
    fn(r.reservedInt);
    fn(r.nebulaOn);
    fn(r.ballDetail);
    fn(r.brightness);
    fn(r.miscVolume);
    fn(r.musicVolume);
    fn(r.gunShotVolume);
    fn(r.mouseSensitivity);
    fn(r.joystickSensitivity);
    fn(r.joystickEnabled);
    fn(r.mouseEnabled);
    fn(r.invertHorizontal);
    fn(r.invertVertical);
    fn(r.invertRoll);
    fn(r.reservedDouble);
    fn(r.mouseRateModeOff);
    fn(r.skidWhileTurning);
    fn(r.skillLevel);
}

// Every setting with its two copies, in the record's order: value, loaded copy, default copy.
template <typename Fn>
void ForEachTriple(SettingsRecord& r, Fn&& fn) {
    fn(r.screenHeight, r.screenHeightLoaded, r.screenHeightDefault);
    fn(r.screenWidth, r.screenWidthLoaded, r.screenWidthDefault);
    fn(r.detailRadius, r.detailRadiusLoaded, r.detailRadiusDefault);
    fn(r.backgroundResolution, r.backgroundResolutionLoaded, r.backgroundResolutionDefault);
    fn(r.nebulaOffMarker, r.nebulaOffMarkerLoaded, r.nebulaOffMarkerDefault);
    fn(r.reservedInt, r.reservedIntLoaded, r.reservedIntDefault);
    fn(r.nebulaOn, r.nebulaOnLoaded, r.nebulaOnDefault);
    fn(r.ballDetail, r.ballDetailLoaded, r.ballDetailDefault);
    fn(r.skidWhileTurning, r.skidWhileTurningLoaded, r.skidWhileTurningDefault);
    fn(r.brightness, r.brightnessLoaded, r.brightnessDefault);
    fn(r.gunShotVolume, r.gunShotVolumeLoaded, r.gunShotVolumeDefault);
    fn(r.miscVolume, r.miscVolumeLoaded, r.miscVolumeDefault);
    fn(r.musicVolume, r.musicVolumeLoaded, r.musicVolumeDefault);
    fn(r.mouseSensitivity, r.mouseSensitivityLoaded, r.mouseSensitivityDefault);
    fn(r.joystickSensitivity, r.joystickSensitivityLoaded, r.joystickSensitivityDefault);
    fn(r.joystickEnabled, r.joystickEnabledLoaded, r.joystickEnabledDefault);
    fn(r.mouseEnabled, r.mouseEnabledLoaded, r.mouseEnabledDefault);
    fn(r.invertHorizontal, r.invertHorizontalLoaded, r.invertHorizontalDefault);
    fn(r.invertVertical, r.invertVerticalLoaded, r.invertVerticalDefault);
    fn(r.invertRoll, r.invertRollLoaded, r.invertRollDefault);
    fn(r.reservedDouble, r.reservedDoubleLoaded, r.reservedDoubleDefault);
    fn(r.mouseRateModeOff, r.mouseRateModeOffLoaded, r.mouseRateModeOffDefault);
    fn(r.skillLevel, r.skillLevelLoaded, r.skillLevelDefault);
}

// Launcher menu items that stand for a setting's value.
struct MenuItem {
    int value;
    int commandId;
};
// The resolution items stand for a width (their value) and write the height beside it.
struct ResolutionItem {
    int value;
    int32_t height;
    int commandId;
};
constexpr ResolutionItem kResolutionItems[] = {{320, 240, 40029},   {400, 300, 40030},   {512, 384, 40031},
                                               {640, 480, 40032},   {800, 600, 40033},   {1024, 768, 40034},
                                               {1152, 864, 40045},  {1280, 1024, 40046}, {1600, 1200, 40047}};
constexpr MenuItem kDetailRadiusItems[] = {
    {1, 40035}, {2, 40036}, {3, 40037}, {4, 40038}, {5, 40039}};
constexpr MenuItem kBackgroundResolutionItems[] = {{0, 40060}, {1, 40061}, {2, 40062}, {3, 40063}};
constexpr MenuItem kNebulaItems[] = {{0, 40040}, {60, 40041}};
constexpr MenuItem kBallDetailItems[] = {{0, 40049}, {1, 40050}};

template <typename Item, size_t N>
bool IsItem(const Item (&items)[N], int value) {
    for (const Item& item : items)
        if (item.value == value) return true;
    return false;
}

bool IsHeight(int32_t value) {
    for (const ResolutionItem& item : kResolutionItems)
        if (item.height == value) return true;
    return false;
}

// Within the closed range; never for a value that is not a number.
bool Within(double value, double lowest, double highest) { return value >= lowest && value <= highest; }

bool IsSwitch(int32_t value) { return value == 0 || value == 1; }

// A stored value the game itself could not have given the setting (damage, or an edit by hand)
// is replaced by the setting's default: it would otherwise be used as it stands in every frame
// of play (a NaN sensitivity makes the craft's position NaN) and saved back on exit.
void KeepSettable(int32_t& value, bool settable, int32_t fallback) {
    if (!settable) value = fallback;
}
template <typename T>
void KeepWithin(T& value, double lowest, double highest, T fallback) {
    if (!Within(value, lowest, highest)) value = fallback;
}

template <typename Item, size_t N>
void SendItemFor(const Item (&items)[N], int value) {
    for (const Item& item : items) {
        if (item.value == value) {
            if (g_playerDataHooks.launcherCommand) g_playerDataHooks.launcherCommand(item.commandId);
            return;
        }
    }
}

}  // namespace

SettingsRecord::SettingsRecord(int fileIndex) {
    std::memset(fileName, 0, sizeof(fileName));
    std::snprintf(fileName, sizeof(fileName), "settings%d.txt", fileIndex);
    SetDefaults();
}

void SettingsRecord::SetDefaults() {
    screenHeight = 480;
    screenWidth = 640;
    detailRadius = 1;
    backgroundResolution = 0;
    nebulaOffMarker = 0;
    reservedInt = 0;
    nebulaOn = 1;
    ballDetail = 0;
    skidWhileTurning = 0.0;
    brightness = 0.0f;
    gunShotVolume = 1.0f;
    miscVolume = 1.0f;
    musicVolume = 0.5f;
    mouseSensitivity = 1.0f;
    joystickSensitivity = 1.0f;
    joystickEnabled = 1;
    mouseEnabled = 1;
    invertHorizontal = 1;
    invertVertical = 0;
    invertRoll = 0;
    reservedDouble = 16.0;
    mouseRateModeOff = 1;
    skillLevel = 0.5f;
    StoreLoadedCopy();
    StoreDefaultCopy();
}

void SettingsRecord::StoreLoadedCopy() {
    ForEachTriple(*this, [](auto& value, auto& loaded, auto&) { loaded = value; });
}

void SettingsRecord::StoreDefaultCopy() {
    ForEachTriple(*this, [](auto& value, auto&, auto& defaults) { defaults = value; });
}

std::vector<uint8_t> SettingsRecord::ToFileBytes() const {
    std::vector<uint8_t> out;
    out.reserve(SETTINGS_FILE_SIZE);
    ForEachFileField(*this, [&](auto value) { PutLE(out, value); });
    return out;
}

void SettingsRecord::ReadFileBytes(const uint8_t* data, size_t size) {
    FieldReader reader(data, size);
    ForEachFileField(*this, [&](auto& field) { reader.Read(field); });
    KeepSettableValues();
}

void SettingsRecord::KeepSettableValues() {
    // The default copies hold what SetDefaults gave them; nothing else writes them.
    // The launcher's menu items.
    KeepSettable(screenHeight, IsHeight(screenHeight), screenHeightDefault);
    KeepSettable(screenWidth, IsItem(kResolutionItems, screenWidth), screenWidthDefault);
    KeepSettable(detailRadius, IsItem(kDetailRadiusItems, detailRadius), detailRadiusDefault);
    KeepSettable(backgroundResolution, IsItem(kBackgroundResolutionItems, backgroundResolution),
                 backgroundResolutionDefault);
    KeepSettable(nebulaOffMarker, IsItem(kNebulaItems, nebulaOffMarker), nebulaOffMarkerDefault);
    KeepSettable(nebulaOn, IsSwitch(nebulaOn), nebulaOnDefault);
    KeepSettable(ballDetail, IsItem(kBallDetailItems, ballDetail), ballDetailDefault);
    // The hot keys' clamps and the skill page's slider and choices.
    KeepWithin(skidWhileTurning, 0.0, 1.0, skidWhileTurningDefault);
    KeepWithin(brightness, -1.0, 1.0, brightnessDefault);
    KeepWithin(gunShotVolume, 0.0, 2.0, gunShotVolumeDefault);
    KeepWithin(miscVolume, 0.0, 2.0, miscVolumeDefault);
    KeepWithin(musicVolume, 0.0, 1.0, musicVolumeDefault);
    KeepWithin(mouseSensitivity, 0.0, 2.0, mouseSensitivityDefault);
    KeepWithin(joystickSensitivity, 0.0, 2.0, joystickSensitivityDefault);
    KeepWithin(skillLevel, 0.0, 1.0, skillLevelDefault);
    // The hot keys' switches.
    KeepSettable(joystickEnabled, IsSwitch(joystickEnabled), joystickEnabledDefault);
    KeepSettable(mouseEnabled, IsSwitch(mouseEnabled), mouseEnabledDefault);
    KeepSettable(invertHorizontal, IsSwitch(invertHorizontal), invertHorizontalDefault);
    KeepSettable(invertVertical, IsSwitch(invertVertical), invertVerticalDefault);
    KeepSettable(invertRoll, IsSwitch(invertRoll), invertRollDefault);
    KeepSettable(mouseRateModeOff, IsSwitch(mouseRateModeOff), mouseRateModeOffDefault);
    // Nothing reads the spare fields; any whole number or finite double is kept as it is.
    if (!std::isfinite(reservedDouble)) reservedDouble = reservedDoubleDefault;
}

void SettingsRecord::Load() {
    // The file is opened for update: one that may not be written is passed over like a missing one.
    if (!Files_CanOpenForUpdate(fileName)) return;
    std::vector<uint8_t> bytes;
    if (!Files_ReadBinary(fileName, bytes)) return;
    ReadFileBytes(bytes.data(), bytes.size());
    StoreLoadedCopy();
}

bool SettingsRecord::Save() {
    std::string reason;
    if (Files_WriteBinary(fileName, ToFileBytes(), &reason)) return true;
    // Written at a change of player and on the way out: the player is told, and whatever was
    // saving goes on as if the file had been written.
    PlayerData_TellFailedSave("the settings", fileName, reason.c_str());
    return false;
}

void SettingsRecord::SyncLauncherMenu() {
    // The launcher's nebula command writes the display record's nebula switch; the record's own
    // switch is put back afterwards.
    const int32_t keptReservedInt = reservedInt;
    const int32_t keptNebulaOn = nebulaOn;
    SendItemFor(kResolutionItems, screenWidth);
    SendItemFor(kDetailRadiusItems, detailRadius);
    SendItemFor(kBackgroundResolutionItems, backgroundResolution);
    SendItemFor(kNebulaItems, nebulaOffMarker);
    SendItemFor(kBallDetailItems, ballDetail);
    reservedInt = keptReservedInt;
    nebulaOn = keptNebulaOn;
}

void SettingsRecord::ApplyDefaultSettings() {
    SetDefaults();
    SyncLauncherMenu();
}
