// A settings file of any bytes: loaded without reading past its end, then saved and synced.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "playerdata/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (std::FILE* f = std::fopen("settings0.txt", "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    SettingsRecord r(SETTINGS_FILE_ACTIVE);
    r.Load();
    r.SyncLauncherMenu();
    SettingsRecord parsed(SETTINGS_FILE_DISPLAY);
    parsed.ReadFileBytes(data, size);
    return 0;
}
