// A minimal PNG writer (uncompressed deflate) for screenshots that a person looks at.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// RGB rows top to bottom, 3 bytes a pixel. False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);
