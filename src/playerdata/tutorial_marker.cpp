/*
 * Keeps g_tutorialDone in step with the marker file. Read counts the marker only when its first 30
 * bytes, taken as text, are exactly "YES"; Write calls Read first and writes the 40-byte marker
 * only when it does not count.
 */
#include "playerdata/tutorial_marker.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "playerdata/hooks.h"

int g_tutorialDone = 0;

namespace {
constexpr const char* kMarkerFile = "settingstut.txt";
constexpr size_t kMarkerReadBytes = 30;  // only the beginning of the marker is looked at
constexpr size_t kMarkerFileBytes = 40;  // "YES" and 37 NULs
}  // namespace

int TutorialMarker_Read() {
    g_tutorialDone = 0;
    std::vector<uint8_t> bytes;
    if (!Files_ReadBinary(kMarkerFile, bytes)) return 0;
    // Two spare zero bytes after the 30 copied give strcmp an end, so "YES\n" fails.
    char text[kMarkerReadBytes + 2] = {};
    const size_t n = bytes.size() < kMarkerReadBytes ? bytes.size() : kMarkerReadBytes;
    if (n > 0) std::memcpy(text, bytes.data(), n);
    if (std::strcmp(text, "YES") != 0) return 0;
    g_tutorialDone = 1;
    return 1;
}

int TutorialMarker_Write() {
    if (TutorialMarker_Read() == 0) {
        std::vector<uint8_t> marker(kMarkerFileBytes, 0);
        std::memcpy(marker.data(), "YES", 3);
        std::string reason;
        if (!Files_WriteBinary(kMarkerFile, marker, &reason))
            PlayerData_TellFailedSave("the tutorial's mark", kMarkerFile, reason.c_str());
    }
    // Set even when the write failed.
    g_tutorialDone = 1;
    return 1;
}
