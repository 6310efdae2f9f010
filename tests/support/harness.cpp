/*
 * Gives tests a controlled setting: a private working folder, a way into the generated data
 * folder, a manual clock, and files written byte for byte with the standard library. TempFolder
 * and InDataFolder both change the process's working folder in their constructors and restore the
 * saved one in their destructors, so their lifetimes must nest. Bitmaps are built in memory from
 * BmpHeaders plus the pixel loops and then written by WriteBytes, which also saves PNGs; ReadBytes
 * and FileExists read files back.
 */
#include "harness.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/clock.h"
#include "shell/frame.h"

namespace fs = std::filesystem;

namespace sk_test {

TempFolder::TempFolder() {
    std::error_code ec;
    previous_ = fs::current_path(ec).string();
    std::string pattern = (fs::temp_directory_path(ec) / "sk-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so it needs the string's writable buffer; a failure
    // throws, and so does the current_path call that follows.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    fs::current_path(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The old folder is restored before the removal so the process is not left inside a deleted
    // folder; error codes keep the destructor from throwing. previous_ is empty only when reading
    // the working folder failed.
    if (!previous_.empty()) fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

InDataFolder::InDataFolder(std::initializer_list<const char*> expected) {
    std::error_code ec;
    previous_ = fs::current_path(ec).string();
    // When the change fails, ok_ is false and the expected names are still checked, against the
    // unchanged folder; && stops at the first missing one.
    fs::current_path(SK_DATA_DIR, ec);
    ok_ = !ec;
    for (const char* name : expected) ok_ = ok_ && FileExists(name);
}

InDataFolder::~InDataFolder() {
    std::error_code ec;
    if (!previous_.empty()) fs::current_path(previous_, ec);
}

ManualClock::ManualClock(uint32_t startMs) { Clock_SetManual(true, startMs); }
ManualClock::~ManualClock() { Clock_SetManual(false); }
void ManualClock::Advance(uint32_t ms) { Clock_Advance(ms); }
// AdvanceFrames(3) moves the clock 3 * 50 = 150 ms.
void ManualClock::AdvanceFrames(uint32_t n) { Clock_Advance(n * kFrameMs); }
uint32_t ManualClock::Now() const { return Clock_Milliseconds(); }

void GameClockTick(int ms) {
    g_prevGameClockMs = g_gameClockMs;
    g_gameClockMs += ms;
    // The frame factor is 1.0 for a 50 ms frame (50 * 0.02) and scales with ms for shorter or
    // longer frames.
    g_frameFactor = static_cast<float>(ms) * 0.02f;
}

namespace {
// Little-endian, as bitmap headers store every field.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(x & 0xFF);
    v.push_back((x >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

// File header and BITMAPINFOHEADER for an uncompressed bitmap.
std::vector<uint8_t> BmpHeaders(int width, int height, int bpp, uint32_t paletteEntries) {
    // Rows are padded to whole 32-bit words: width 5 at 24 bpp is 120 bits, rounded up to 128,
    // which is 16 bytes.
    const uint32_t rowBytes = ((uint32_t(width) * bpp + 31) / 32) * 4;
    // Pixels start after the 14-byte file header, the 40-byte info header and 4 bytes for each
    // palette entry.
    const uint32_t offBits = 14 + 40 + paletteEntries * 4;
    std::vector<uint8_t> v = {'B', 'M'};
    Put32(v, offBits + rowBytes * height);
    Put32(v, 0);
    Put32(v, offBits);
    Put32(v, 40);
    Put32(v, width);
    // A positive height marks the rows as stored bottom-up.
    Put32(v, height);
    Put16(v, 1);
    Put16(v, bpp);
    Put32(v, 0);                  // BI_RGB
    Put32(v, rowBytes * height);
    Put32(v, 2835);               // 72 dpi
    Put32(v, 2835);
    // Colours used; the 0 after it marks every colour as important.
    Put32(v, paletteEntries);
    Put32(v, 0);
    return v;
}
}  // namespace

std::vector<uint8_t> Bmp24Bytes(int width, int height, const PixelFn& pixel) {
    std::vector<uint8_t> v = BmpHeaders(width, height, 24, 0);
    // Matches rowBytes: for width 5, the 15 pixel bytes need 1 padding byte to make 16.
    const int pad = (4 - (width * 3) % 4) % 4;
    // The bottom row goes first to match the positive height, and each pixel is written blue,
    // green, red.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = pixel(x, y);
            v.push_back(c.b);
            v.push_back(c.g);
            v.push_back(c.r);
        }
        v.insert(v.end(), pad, 0);
    }
    return v;
}

bool WriteBmp24(const std::string& path, int width, int height, const PixelFn& pixel) {
    return WriteBytes(path, Bmp24Bytes(width, height, pixel));
}

bool WriteBmp24(const std::string& path, int width, int height, Rgb colour) {
    return WriteBmp24(path, width, height, [colour](int, int) { return colour; });
}

bool WriteBmp8(const std::string& path, int width, int height, const std::vector<Rgb>& palette,
               const std::function<uint8_t(int x, int y)>& index) {
    // An empty palette, or one larger than 8-bit indexes can address, is refused before anything
    // is written.
    if (palette.empty() || palette.size() > 256) return false;
    std::vector<uint8_t> v = BmpHeaders(width, height, 8, static_cast<uint32_t>(palette.size()));
    // Each palette entry is blue, green, red and a reserved zero byte.
    for (const Rgb& c : palette) {
        v.push_back(c.b);
        v.push_back(c.g);
        v.push_back(c.r);
        v.push_back(0);
    }
    const int pad = (4 - width % 4) % 4;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) v.push_back(index(x, y));
        v.insert(v.end(), pad, 0);
    }
    return WriteBytes(path, v);
}

bool MakeFolders(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories reports no error when the folder already exists, so the is_directory
    // check is what catches a file standing at the path.
    return !ec && fs::is_directory(path, ec);
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !MakeFolders(parent.string())) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so the flush result reports that too.
    return static_cast<bool>(out.flush());
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // A block at a time, not a byte at a time, into a buffer made at the file's size once: the
    // playthrough reads back a hundred whole screens.
    std::vector<uint8_t> bytes;
    std::error_code ec;
    // If the size cannot be read, the buffer simply grows as the data comes in.
    const auto size = fs::file_size(path, ec);
    if (!ec) bytes.reserve(static_cast<size_t>(size));
    // The final partial block makes read fail but still sets gcount, so the loop appends it and
    // then stops on the next read, which gets nothing.
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) bytes.insert(bytes.end(), block, block + in.gcount());
    return bytes;
}

bool LinkGeneratedData() {
    const fs::path data = SK_DATA_DIR;
    std::error_code ec;
    // BRICK0.bmp marks generated assets; without it nothing is linked.
    if (!fs::exists(data / "BRICK0.bmp", ec)) return false;
    for (const auto& entry : fs::directory_iterator(data, ec)) {
        // Each entry is linked under its own name in the working folder; a name already present
        // makes the link, and the whole call, fail.
        fs::create_symlink(entry.path(), entry.path().filename(), ec);
        if (ec) return false;
    }
    // A folder that cannot be opened leaves ec set and the loop empty, so the result is false.
    return !ec;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // Any error while checking counts as not existing.
    return fs::exists(path, ec);
}

}  // namespace sk_test
