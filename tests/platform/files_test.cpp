/*
 * Tests the platform file services inside TempFolderTest's fresh working folder: text-mode
 * encoding, case-insensitive path resolution, binary writes that replace the whole file or
 * nothing, and BMP loading. Local helpers build bitmap bytes by hand: Put writes little-endian
 * fields, CoreBmp and InfoBmp write the file header and then a core or info header, Palette writes
 * entries in blue-green-red-zero order, and operator+ joins the pieces. Malformed bitmaps are
 * loaded under an SDL allocation cap, so a loader that sized a surface from a header's claims
 * alone would be caught. The last test checks the temporary folder fixture itself.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>

#include "harness.h"
#include "platform/files.h"
#include "sdl_allocations.h"

using namespace sk_test;
using Bytes = std::vector<uint8_t>;

namespace {
// Sorted, so comparisons do not depend on the order the directory returns its entries.
std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Little-endian, low byte first: Put(b, 0x11A, 2) pushes 0x1A then 0x01.
void Put(Bytes& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
// a is taken by value and appended to, so a chain like InfoBmp(...) + Palette(...) + Bytes{...}
// builds a new buffer and leaves every operand unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The file header with the given pixel offset, then the 12-byte core header.
Bytes CoreBmp(uint32_t offBits, uint16_t width, uint16_t height, uint16_t bpp) {
    Bytes b = {'B', 'M'};
    // File size and both reserved fields are written as zero; the loader is left with only the
    // magic and the pixel offset. The core header's width and height are 16 bits, so both headers
    // take 14 + 12 = 26 bytes.
    Put(b, 0, 4), Put(b, 0, 4), Put(b, offBits, 4);
    Put(b, 12, 4), Put(b, width, 2), Put(b, height, 2), Put(b, 1, 2), Put(b, bpp, 2);
    return b;
}
// The file header, then the 40-byte info header.
Bytes InfoBmp(uint32_t offBits, int32_t width, int32_t height, uint16_t bpp, uint32_t compression,
              uint32_t colours = 0) {
    Bytes b = {'B', 'M'};
    Put(b, 0, 4), Put(b, 0, 4), Put(b, offBits, 4);
    // Width and height are signed 32-bit here, so a negative height stores the rows top-down, as a
    // later case uses.
    Put(b, 40, 4), Put(b, uint32_t(width), 4), Put(b, uint32_t(height), 4), Put(b, 1, 2), Put(b, bpp, 2);
    // Compression, then image size 0, the same resolution on both axes, the number of palette
    // colours and 0 important colours, so both headers take 14 + 40 = 54 bytes.
    Put(b, compression, 4), Put(b, 0, 4), Put(b, 2835, 4), Put(b, 2835, 4), Put(b, colours, 4), Put(b, 0, 4);
    return b;
}
// The BMP compression codes for 8-bit and 4-bit run-length rows.
constexpr uint32_t kRle8 = 1, kRle4 = 2;
// Palette entries as an info header's bitmap stores them (blue, green, red, 0).
Bytes Palette(std::initializer_list<Rgb> colours) {
    Bytes b;
    for (const Rgb& c : colours) b.insert(b.end(), {c.b, c.g, c.r, 0});
    return b;
}
// No allocation SDL makes for these small files comes near this.
constexpr size_t kSmallFileCap = 1 << 20;
}  // namespace

// Each case: the bytes the game writes and the bytes stored on disk. Both directions must hold,
// so every case also round-trips.
TEST_F(TempFolderTest, TextModeEncodesAndDecodes) {
    struct Case {
        const char* what;
        Bytes raw, stored;
    } cases[] = {
        {"empty", {}, {}},
        {"26 in an int, then more", {0x1A, 0, 0, 0, 5, 0, 0, 0}, {0x1A, 0, 0, 0, 5, 0, 0, 0}},
        {"282 = 0x11A", {0x1A, 0x01, 0, 0, 0x1A}, {0x1A, 0x01, 0, 0, 0x1A}},
        {"10 = 0x0A", {0x0A, 0, 0, 0}, {0x0D, 0x0A, 0, 0, 0}},
        {"0x0A0A", {0x0A, 0x0A, 0, 0}, {0x0D, 0x0A, 0x0D, 0x0A, 0, 0}},
        {"0x0D0A written", {0x0D, 0x0A}, {0x0D, 0x0D, 0x0A}},
        {"lone 0x0D kept", {0x41, 0x0D, 0x42}, {0x41, 0x0D, 0x42}},
        {"0x0D last", {0x41, 0x0D}, {0x41, 0x0D}},
        {"0x0A last", {0x41, 0x0A}, {0x41, 0x0D, 0x0A}},
    };
    // Both directions and a file round trip per case. Each 0x0A is stored with a 0x0D before it, a
    // 0x0D in the data is kept as it is even before a 0x0A, and 0x1A is ordinary data; back starts
    // with 0xEE so a read that appended instead of replacing would fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Files_TextEncode(c.raw), c.stored);
        EXPECT_EQ(Files_TextDecode(c.stored), c.raw);
        ASSERT_TRUE(Files_WriteText("t.txt", c.raw));
        EXPECT_EQ(ReadBytes("t.txt"), c.stored);
        Bytes back = {0xEE};
        ASSERT_TRUE(Files_ReadText("t.txt", back));
        EXPECT_EQ(back, c.raw);
    }
    Bytes untouched = {1, 2};
    // A failed read leaves the caller's buffer untouched.
    EXPECT_FALSE(Files_ReadText("missing.txt", untouched));
    EXPECT_EQ(untouched, (Bytes{1, 2}));
}

TEST_F(TempFolderTest, ResolvesPathsIgnoringCase) {
    for (const char* f : {"brick0.BMP", "BackGrounds/Low/x0.bmp", "Save.txt", "save.txt", "Dir/sub/A.bin"})
        ASSERT_TRUE(WriteBytes(f, {1}));
    ASSERT_TRUE(MakeFolders("Empty"));
    struct Case {
        const char *asked, *expected;
    } cases[] = {
        {"brick0.BMP", "brick0.BMP"},
        {"BRICK0.bmp", "brick0.BMP"},
        {"backgrounds/low/X0.BMP", "BackGrounds/Low/x0.bmp"},
        {"./BACKGROUNDS/LOW/x0.bmp", "./BackGrounds/Low/x0.bmp"},
        {"save.txt", "save.txt"},            // exact match preferred
        {"Save.txt", "Save.txt"},
        {"SAVE.TXT", "Save.txt"},            // of two case matches, the first in byte order
        {"DIR/SUB/a.BIN", "Dir/sub/A.bin"},
        {"dir/Sub/", "Dir/sub/"},
        {"EMPTY/new.txt", "Empty/new.txt"},  // folders found, new file keeps its name
        {"missing.bmp", "missing.bmp"},
        {"nowhere/x0.bmp", "nowhere/x0.bmp"},
        {"backgrounds/HIGH/x0.bmp", "backgrounds/HIGH/x0.bmp"},
        {"", ""},
    };
    // Case is matched per component. An exact match wins, and of two case matches the first in
    // byte order. Folders that exist are found even when the last component does not, which keeps
    // the name it was asked by, and a path whose folders are missing comes back as it was asked.
    for (const Case& c : cases) EXPECT_EQ(Files_Resolve(c.asked), c.expected) << c.asked;
    const std::string abs = folder_.path() + "/BACKGROUNDS/low/X0.bmp";
    // Absolute paths resolve the same way.
    EXPECT_EQ(Files_Resolve(abs), folder_.path() + "/BackGrounds/Low/x0.bmp");

    // The services resolve too: a mixed-case name reads and overwrites the file that is there.
    Bytes got;
    EXPECT_TRUE(Files_ReadBinary("DIR/sub/a.bin", got));
    EXPECT_EQ(got, Bytes{1});
    EXPECT_TRUE(Files_Exists("dir/SUB/A.BIN"));
    EXPECT_TRUE(Files_IsDirectory("dir/SUB"));
    EXPECT_FALSE(Files_IsDirectory("dir/SUB/A.BIN"));
    EXPECT_FALSE(Files_Exists("dir/nothing"));
    ASSERT_TRUE(Files_WriteBinary("DIR/SUB/A.BIN", {7, 8}));
    EXPECT_EQ(ReadBytes("Dir/sub/A.bin"), (Bytes{7, 8}));
    // One entry only: writing through a mixed-case name replaced A.bin rather than creating a
    // second file.
    EXPECT_EQ(FolderEntries("Dir/sub"), std::vector<std::string>{"A.bin"});
}

TEST_F(TempFolderTest, BinaryWriteReplacesWholeOrNotAtAll) {
    const Bytes old = {1, 2, 3};
    ASSERT_TRUE(WriteBytes("data.bin", old));
    ASSERT_TRUE(Files_WriteBinary("data.bin", {9}));
    EXPECT_EQ(ReadBytes("data.bin"), Bytes{9});
    ASSERT_TRUE(WriteBytes("data.bin", old));

    // A write that runs out of room part way (file size limit) fails and leaves the old file.
    const Bytes big(4096, 0x55);
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With a file size limit of 100 bytes the 4096-byte write fails part way; SIGXFSZ is ignored
    // so the process gets an error from the write instead of being killed by the signal. The limit
    // and the handler are put back straight after the write, before any check can end the test.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string reason;
    const bool wrote = Files_WriteBinary("data.bin", big, &reason);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(wrote);
    EXPECT_EQ(ReadBytes("data.bin"), old);
    // The old three bytes survive, so the write cannot have truncated data.bin in place.
    EXPECT_EQ(reason, "File too large");  // each failure gives the system's reason

    // A folder in the way, and a missing folder, fail too.
    ASSERT_TRUE(MakeFolders("folder"));
    EXPECT_FALSE(Files_WriteBinary("folder", {1}, &reason));
    EXPECT_EQ(reason, "Is a directory");
    EXPECT_TRUE(Files_IsDirectory("folder"));
    EXPECT_FALSE(Files_WriteText("nowhere/data.bin", {1}, &reason));
    EXPECT_EQ(reason, "No such file or directory");
    Bytes none;
    EXPECT_FALSE(Files_ReadBinary("folder", none));
    EXPECT_FALSE(Files_ReadBinary("nowhere/data.bin", none));

    // No temporary is left behind by any of it.
    EXPECT_EQ(FolderEntries("."), (std::vector<std::string>{"data.bin", "folder"}));
}

TEST_F(TempFolderTest, LoadsBitmapsTopRowFirst) {
    // 24-bit, width 3 so every row is padded.
    auto pixel = [](int x, int y) { return Rgb{uint8_t(10 * x), uint8_t(100 + y), uint8_t(x * 16 + y)}; };
    // Width 3 at 24 bits is 9 bytes a row, padded to 12, so the loader must skip padding.
    ASSERT_TRUE(WriteBmp24("Tex0.bmp", 3, 2, pixel));
    // 8-bit palette, width 5.
    const std::vector<Rgb> palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {12, 34, 56}};
    auto index = [](int x, int y) { return uint8_t((x + 2 * y) % 4); };
    ASSERT_TRUE(WriteBmp8("pal0.bmp", 5, 3, palette, index));

    Image img;
    // Asked for in capitals, Tex0.bmp is still found through case resolution. The image comes back
    // top row first, three bytes a pixel in red, green, blue order, with no padding.
    ASSERT_TRUE(Files_LoadBmp("TEX0.BMP", img));
    ASSERT_EQ(img.width, 3);
    ASSERT_EQ(img.height, 2);
    ASSERT_EQ(img.rgb.size(), 3u * 2 * 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const uint8_t* p = &img.rgb[(y * 3 + x) * 3];
            EXPECT_EQ((Rgb{p[0], p[1], p[2]}), pixel(x, y)) << x << "," << y;
        }

    // The same Image is loaded again, so its size and pixels must be replaced, not added to.
    ASSERT_TRUE(Files_LoadBmp("pal0.bmp", img));
    ASSERT_EQ(img.width, 5);
    ASSERT_EQ(img.height, 3);
    ASSERT_EQ(img.rgb.size(), 5u * 3 * 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const uint8_t* p = &img.rgb[(y * 5 + x) * 3];
            EXPECT_EQ((Rgb{p[0], p[1], p[2]}), palette[index(x, y)]) << x << "," << y;
        }
}

TEST_F(TempFolderTest, ShortOrBadBitmapFailsAndLeavesImage) {
    const Bytes good = Bmp24Bytes(16, 16, [](int x, int y) { return Rgb{uint8_t(x), uint8_t(y), 0}; });
    // Overwrites four little-endian bytes of the good file: offset 0 holds the magic, 10 the pixel
    // offset, 18 the width, 22 the height and 28 the bit depth.
    auto withHeader = [&](size_t at, uint32_t v) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
        return b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"magic only", {'B', 'M'}},
        {"file header only", Bytes(good.begin(), good.begin() + 14)},
        {"headers only", Bytes(good.begin(), good.begin() + 54)},
        {"half the pixels", Bytes(good.begin(), good.begin() + good.size() / 2)},
        {"one byte short", Bytes(good.begin(), good.end() - 1)},
        {"not a bitmap", withHeader(0, 0x12345678)},
        {"huge width", withHeader(18, 100000)},
        {"huge claim in a small file", withHeader(22, 8000)},
        {"zero width", withHeader(18, 0)},
        {"pixels past the end", withHeader(10, 0x7FFFFFF0)},
        {"depth 7", withHeader(28, 7)},
        // Headers that claim a surface the file cannot back: refused before SDL asks for it.
        {"core header 8192 x 0xFFFF, 32 bits, pixels at 0 (34 bytes)", CoreBmp(0, 8192, 0xFFFF, 32) + Bytes(8)},
        {"8192 x 2048, pixels at 0", InfoBmp(0, 8192, 2048, 32, 0) + Bytes(16)},
        {"unknown compression is packed rows", InfoBmp(54, 4096, 4096, 24, 4) + Bytes(16)},
        {"RLE8 4000 x 4000 in four bytes", InfoBmp(62, 4000, 4000, 8, kRle8, 2) +
                                               Palette({{0, 0, 0}, {255, 255, 255}}) + Bytes{3, 1, 0, 1}},
        {"RLE4 4000 x 4000 in four bytes", InfoBmp(62, 4000, 4000, 4, kRle4, 2) +
                                               Palette({{0, 0, 0}, {255, 255, 255}}) + Bytes{3, 1, 0, 1}},
    };
    // The image starts with width 42 so a failed load can be seen to leave it alone, and the
    // allocation limit shows SDL was never asked for more than the cap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteBytes("bad0.bmp", c.bytes));
        Image img;
        img.width = 42;
        sk_test::SdlAllocationLimit limit(kSmallFileCap);
        EXPECT_FALSE(Files_LoadBmp("bad0.bmp", img));
        EXPECT_EQ(limit.refused(), 0) << "SDL asked for " << limit.largestRefused() << " bytes";
        EXPECT_EQ(img.width, 42);
        EXPECT_TRUE(img.rgb.empty());
    }
    Image img;
    EXPECT_FALSE(Files_LoadBmp("missing0.bmp", img));
    ASSERT_TRUE(WriteBytes("good0.bmp", good));
    // The good bitmap loads, so each failure above comes from its own change.
    EXPECT_TRUE(Files_LoadBmp("good0.bmp", img));  // the cases above fail for their fault alone
}

// Bitmaps in every layout SDL reads that the header check must let through: top-down rows, the
// core header, run-length rows (one that ends early: the rest is colour 0).
TEST_F(TempFolderTest, LoadsTopDownCoreHeaderAndRunLengthBitmaps) {
    // Each layout must come back top row first, like the plain bitmaps.
    const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, black{0, 0, 0};
    // Each row is padded to a multiple of four bytes, as uncompressed BMP rows are stored.
    auto bgrRows = [](std::initializer_list<std::initializer_list<Rgb>> rows) {
        Bytes b;
        for (const auto& row : rows) {
            for (const Rgb& c : row) b.insert(b.end(), {c.b, c.g, c.r});
            while (b.size() % 4) b.push_back(0);
        }
        return b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
        std::vector<std::vector<Rgb>> rows;  // top row first
    } cases[] = {
        {"top-down, 24 bits", InfoBmp(54, 3, -2, 24, 0) + bgrRows({{red, green, blue}, {blue, blue, red}}),
         {{red, green, blue}, {blue, blue, red}}},
        {"core header, 24 bits", CoreBmp(26, 3, 2, 24) + bgrRows({{blue, blue, red}, {red, green, blue}}),
         {{red, green, blue}, {blue, blue, red}}},
        {"RLE8, a row at a time",
         InfoBmp(54 + 12, 5, 3, 8, kRle8, 3) + Palette({red, green, blue}) +
             Bytes{2, 0, 3, 1, 0, 0, /**/ 5, 2, 0, 0, /**/ 1, 1, 4, 2, 0, 0, /**/ 0, 1},
         {{green, blue, blue, blue, blue}, {blue, blue, blue, blue, blue}, {red, red, green, green, green}}},
        {"RLE4, alternating runs", InfoBmp(54 + 12, 4, 2, 4, kRle4, 3) + Palette({red, green, blue}) +
                                       Bytes{4, 0x12, 0, 0, 4, 0x01, 0, 0, 0, 1},
         {{red, green, red, green}, {green, blue, green, blue}}},
        {"RLE8 that ends early", InfoBmp(54 + 8, 4, 4, 8, kRle8, 2) + Palette({black, green}) + Bytes{4, 1, 0, 1},
         {{black, black, black, black}, {black, black, black, black}, {black, black, black, black},
          {green, green, green, green}}},
    };
    // Bottom-up layouts store the last expected row first, so the core header case lists its rows
    // in reverse; the run-length offsets are 54 plus four bytes per palette entry.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteBytes("odd0.bmp", c.bytes));
        Image img;
        ASSERT_TRUE(Files_LoadBmp("odd0.bmp", img));
        const int w = int(c.rows[0].size()), h = int(c.rows.size());
        ASSERT_EQ(img.width, w);
        ASSERT_EQ(img.height, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = &img.rgb[(y * w + x) * 3];
                EXPECT_EQ((Rgb{p[0], p[1], p[2]}), c.rows[y][x]) << x << "," << y;
            }
    }
}

// The folder is the working directory while it lives; on destruction the old directory is restored
// and the folder is removed, nested files and all.
TEST(Harness, TempFolderIsFreshAndRemoved) {
    const auto before = std::filesystem::current_path();
    std::string made;
    {
        TempFolder folder;
        made = folder.path();
        EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(made));
        EXPECT_TRUE(FolderEntries(".").empty());
        ASSERT_TRUE(WriteBytes("a/b/c.bin", {1}));
    }
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_FALSE(FileExists(made));
}
