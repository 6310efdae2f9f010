/*
 * Builds a whole PNG in memory, then writes it to one file. Raw RGB rows, each with a leading
 * filter byte, go into a zlib stream of stored (uncompressed) deflate blocks, followed by an
 * Adler-32 checksum. Chunk wraps the header, data and end chunks with big-endian lengths and
 * CRC-32s from Crc. Bad sizes and stream failures give false.
 */
#include "png_writer.h"

#include <algorithm>
#include <fstream>

namespace {

// Returns the running register without the final inversion; Chunk inverts it. The table is filled
// on the first call and kept in statics.
uint32_t Crc(const uint8_t* data, size_t n, uint32_t crc = 0xffffffffu) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc;
}

// Big-endian: 0x12345678 is pushed as 12 34 56 78.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    // The CRC covers the type and data but not the length field.
    Put32(out, Crc(body.data(), body.size()) ^ 0xffffffffu);
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
    // Extra bytes beyond width * height * 3 are ignored.
    if (width <= 0 || height <= 0 || rgb.size() < size_t(width) * height * 3) return false;
    // Each row starts with filter byte 0.
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb.begin() + size_t(y) * width * 3, rgb.begin() + size_t(y + 1) * width * 3);
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    // The pos == 0 clause makes the loop emit at least one block.
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        // Stored blocks hold at most 65535 bytes: a 200 x 200 image gives 200 * 601 = 120200 raw
        // bytes, split 65535 and 54665.
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        // The header byte holds only the final-block flag, with block type 0 (stored).
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n)), z.push_back(static_cast<uint8_t>(n >> 8));
        // NLEN is the one's complement of LEN, low byte first like LEN.
        z.push_back(static_cast<uint8_t>(~n)), z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
        if (last) break;
    }
    uint32_t a = 1, b = 0;
    // Adler-32 over the uncompressed rows, with 65521 as the modulus.
    for (uint8_t c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    // Written big-endian after the last block, b in the high half.
    Put32(z, (b << 16) | a);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, width), Put32(ihdr, height);
    // Bit depth 8, colour type 2 (RGB), deflate compression, filter method 0, no interlace.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Reflects the stream state after the write; the file closes when f leaves scope.
    return static_cast<bool>(f);
}
