// The settings record: every option of the game, for the launcher's display options and for each
// player's own options. A record holds all 23 settings whoever reads it; each setting is a triple
// of value, loaded copy and default copy. A record is stored as the 100-byte binary file
// "settings%d.txt" whose number is the record's file index.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int SETTINGS_FILE_ACTIVE = 0;     // the active player's record at start (settings0.txt)
constexpr int SETTINGS_FILE_DISPLAY = 100;  // the launcher's record (settings100.txt)

// Size of a settings file: only the values are stored, in the file order, not the record order.
constexpr size_t SETTINGS_FILE_SIZE = 100;

struct SettingsRecord {
    char fileName[32];

    // value, loaded copy, default copy
    int32_t screenHeight, screenHeightLoaded, screenHeightDefault;
    int32_t screenWidth, screenWidthLoaded, screenWidthDefault;
    int32_t detailRadius, detailRadiusLoaded, detailRadiusDefault;
    int32_t backgroundResolution, backgroundResolutionLoaded, backgroundResolutionDefault;
    int32_t nebulaOffMarker, nebulaOffMarkerLoaded, nebulaOffMarkerDefault;  // 0 on, 60 off
    int32_t reservedInt, reservedIntLoaded, reservedIntDefault;
    int32_t nebulaOn, nebulaOnLoaded, nebulaOnDefault;
    int32_t ballDetail, ballDetailLoaded, ballDetailDefault;
    double skidWhileTurning, skidWhileTurningLoaded, skidWhileTurningDefault;
    float brightness, brightnessLoaded, brightnessDefault;
    float gunShotVolume, gunShotVolumeLoaded, gunShotVolumeDefault;
    float miscVolume, miscVolumeLoaded, miscVolumeDefault;
    float musicVolume, musicVolumeLoaded, musicVolumeDefault;
    float mouseSensitivity, mouseSensitivityLoaded, mouseSensitivityDefault;
    float joystickSensitivity, joystickSensitivityLoaded, joystickSensitivityDefault;
    int32_t joystickEnabled, joystickEnabledLoaded, joystickEnabledDefault;
    int32_t mouseEnabled, mouseEnabledLoaded, mouseEnabledDefault;
    int32_t invertHorizontal, invertHorizontalLoaded, invertHorizontalDefault;
    int32_t invertVertical, invertVerticalLoaded, invertVerticalDefault;
    int32_t invertRoll, invertRollLoaded, invertRollDefault;
    double reservedDouble, reservedDoubleLoaded, reservedDoubleDefault;
    int32_t mouseRateModeOff, mouseRateModeOffLoaded, mouseRateModeOffDefault;
    float skillLevel, skillLevelLoaded, skillLevelDefault;

    // Names the file "settings<fileIndex>.txt" and sets the defaults.
    explicit SettingsRecord(int fileIndex);

    void SetDefaults();
    void StoreLoadedCopy();
    void StoreDefaultCopy();

    // Reads the record's file over the values. A missing file, or one that cannot be opened for
    // reading and writing, changes nothing; a short file sets only the whole fields it holds. A
    // value the game itself could not have set (see KeepSettableValues) takes its default.
    void Load();
    // Writes the 100-byte file; false when it could not be written, which the player is told
    // (through the showFailure hook) and which changes nothing else.
    bool Save();

    // Makes the launcher menu's check marks match this record (through the launcher hook).
    void SyncLauncherMenu();
    // The launcher's "Default Settings": SetDefaults, then SyncLauncherMenu.
    void ApplyDefaultSettings();

    // The file bytes of the values, and their parse: whole fields only, the rest keep their
    // values; then KeepSettableValues.
    std::vector<uint8_t> ToFileBytes() const;
    void ReadFileBytes(const uint8_t* data, size_t size);
    // Every value outside what the game itself can set takes its default: a screen size or
    // display choice that is none of the launcher's items, a value that is not a number or lies
    // outside the hot keys' clamps and the skill page's range, a switch other than 0 or 1, a
    // spare double that is not finite. Values the game can set are left exactly as they are.
    void KeepSettableValues();
};

// The launcher's record; the display options are read from it.
extern SettingsRecord g_displaySettings;
// The ball drawers' name for the display record's ball detail (0 low, 1 high).
extern int32_t& g_ballDetailHigh;
// The active player's record; the same pointer as the roster's activeSettings.
extern SettingsRecord*& g_activeSettings;
