// File services the game relies on: case-insensitive path resolution (the game names its files
// in mixed case, the disk may not agree), Windows text-mode reads and writes for the roster and
// score files, binary whole-file reads and writes, and bitmap loading into an RGB image.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A relative path that does not exist exactly is resolved part by part, each part matched
// case-insensitively against the folder's entries (an entry that matches exactly is preferred; of
// several that differ only in case, the first in byte order). Returns the path found, or the path
// as given when nothing matches (so a later open fails as it would have). When every folder is
// found but the last part is not, the found folders are kept with the last part as given, so a
// file written under a mixed-case name lands in the folder that is there. Absolute paths are
// resolved the same way. Every Files_ function below resolves its path with this first.
std::string Files_Resolve(const std::string& path);

bool Files_Exists(const std::string& path);

// Whole-file binary read; false when the file is missing or unreadable.
bool Files_ReadBinary(const std::string& path, std::vector<uint8_t>& out);
// Whole-file binary write (create or truncate); false on any failure, in which case an existing
// file is left as it was (written to a temporary beside it and renamed over it), and `reason`,
// when given, holds the system's text for the step that failed (e.g. "Permission denied").
bool Files_WriteBinary(const std::string& path, const std::vector<uint8_t>& data, std::string* reason = nullptr);

// Text mode as the original platform's C runtime did it: on write every 0x0A becomes 0x0D 0x0A;
// on read every 0x0D 0x0A pair becomes 0x0A. A 0x1A byte does NOT end the read: the whole file is
// returned, so an integer that holds 26 is never cut off. A 0x0D that is not followed by 0x0A
// (last byte included) is kept as it is, so decoding what was encoded always gives back the
// original bytes, whatever they are.
bool Files_ReadText(const std::string& path, std::vector<uint8_t>& out);
bool Files_WriteText(const std::string& path, const std::vector<uint8_t>& data, std::string* reason = nullptr);

// The conversions on their own, for tests and fuzzing.
std::vector<uint8_t> Files_TextEncode(const std::vector<uint8_t>& raw);
std::vector<uint8_t> Files_TextDecode(const std::vector<uint8_t>& stored);

bool Files_IsDirectory(const std::string& path);

// An RGB image, rows top to bottom, 3 bytes a pixel (r, g, b).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

// Loads a Windows bitmap of any depth SDL reads; false (image untouched) when missing or bad.
// A file too short for the pixels its header promises, or larger than 8192 pixels a side or
// 16 million pixels in all, is bad.
bool Files_LoadBmp(const std::string& path, Image& out);
// The same from bytes in memory (the whole file).
bool Files_LoadBmpFromMemory(const uint8_t* data, size_t size, Image& out);
