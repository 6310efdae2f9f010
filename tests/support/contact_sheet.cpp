/*
 * Reads back the PNGs that WritePng produces and lays pictures out as a labelled grid for a person
 * to look over. ReadPng walks the PNG chunks, joins the IDAT data into one zlib stream and copies
 * its stored blocks straight into RGB rows, refusing any other form. ContactSheet gives every cell
 * the height of the tallest scaled picture, box-averages each picture down into its cell and calls
 * DrawLabel. DrawLabel stamps 3 x 5 glyphs from kGlyphs at double scale through Put, the
 * bounds-checked pixel writer both of them use.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "harness.h"

namespace sk_test {

namespace {

// Big-endian, as PNG stores its lengths and sizes; the caller must make sure four bytes follow at.
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
}

// 3 x 5 block glyphs, rows top to bottom, '#' lit.
struct Glyph {
    char c;
    const char* rows;
};
// Each rows string holds 15 cells, three to a row, so cell k is column k % 3 and row k / 3.
const Glyph kGlyphs[] = {
    {'A', ".#.#.#####.##.#"}, {'B', "##.#.###.#.###."}, {'C', ".###..#..#...##"}, {'D', "##.#.##.##.###."},
    {'E', "####..##.#..###"}, {'F', "####..##.#..#.."}, {'G', ".###..#.##.#.##"}, {'H', "#.##.#####.##.#"},
    {'I', "###.#..#..#.###"}, {'J', "..#..#..##.#.#."}, {'K', "#.##.###.#.##.#"}, {'L', "#..#..#..#..###"},
    {'M', "#.########.##.#"}, {'N', "##.#.##.##.##.#"}, {'O', ".#.#.##.##.#.#."}, {'P', "##.#.###.#..#.."},
    {'Q', ".#.#.##.###..##"}, {'R', "##.#.###.#.##.#"}, {'S', ".###...#...###."}, {'T', "###.#..#..#..#."},
    {'U', "#.##.##.##.####"}, {'V', "#.##.##.##.#.#."}, {'W', "#.##.########.#"}, {'X', "#.##.#.#.#.##.#"},
    {'Y', "#.##.#.#..#..#."}, {'Z', "###..#.#.#..###"}, {'0', "####.##.##.####"}, {'1', ".#.##..#..#.###"},
    {'2', "##...#.#.#..###"}, {'3', "##...#.#...###."}, {'4', "#.##.####..#..#"}, {'5', "####..##...###."},
    {'6', ".###..####.####"}, {'7', "###..#.#..#..#."}, {'8', "####.#####.####"}, {'9', "####.####..###."},
    {'_', "............###"}, {'-', "......###......"}, {'.', ".............#."},
};

// Lower-case letters are drawn as their capitals; a character with no entry gives null, and
// DrawLabel leaves that place blank but still advances past it.
const char* GlyphRows(char c) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return g.rows;
    return nullptr;
}

// Writes outside the image are dropped, so labels and pictures near an edge are clipped rather
// than wrapped onto the next row.
void Put(Image& img, int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    uint8_t* p = &img.rgb[(static_cast<size_t>(y) * img.width + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

constexpr int kScale = 2;
// A glyph is 3 x kScale = 6 pixels wide and the advance is 8, which leaves 2 pixels between
// characters.
constexpr int kAdvance = 4 * kScale;

void DrawLabel(Image& img, int x, int y, const std::string& text, int maxWidth) {
    // A character is drawn only if its whole advance fits: with maxWidth 160, (i + 1) * 8 <= 160
    // allows 20 characters and cuts off the rest.
    for (size_t i = 0; i < text.size() && static_cast<int>(i + 1) * kAdvance <= maxWidth; ++i) {
        const char* rows = GlyphRows(text[i]);
        if (!rows) continue;
        for (int k = 0; k < 15; ++k) {
            if (rows[k] != '#') continue;
            const int gx = k % 3, gy = k / 3;
            for (int sy = 0; sy < kScale; ++sy)
                for (int sx = 0; sx < kScale; ++sx)
                    Put(img, x + static_cast<int>(i) * kAdvance + gx * kScale + sx, y + gy * kScale + sy,
                        Rgb{230, 230, 230});
        }
    }
}

}  // namespace

bool ReadPng(const std::string& path, Image* out) {
    const std::vector<uint8_t> b = ReadBytes(path);
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() < 8 || !std::equal(kSignature, kSignature + 8, b.begin())) return false;
    int width = 0, height = 0;
    std::vector<uint8_t> z;
    z.reserve(b.size());
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence 12 bytes
    // around the data; CRCs are not checked and other chunk types are skipped.
    for (size_t at = 8; at + 12 <= b.size();) {
        const uint32_t n = Be32(b, at);
        if (at + 12 + n > b.size()) return false;
        const std::string type(b.begin() + static_cast<long>(at + 4), b.begin() + static_cast<long>(at + 8));
        const size_t data = at + 8;
        if (type == "IHDR") {
            // Only bit depth 8 and colour type 2 (RGB) are accepted; those fields sit at data + 8
            // and data + 9, after the 4-byte width and height.
            if (n < 13 || b[data + 8] != 8 || b[data + 9] != 2) return false;
            width = static_cast<int>(Be32(b, data));
            height = static_cast<int>(Be32(b, data + 4));
        } else if (type == "IDAT") {
            // IDAT chunks are joined because one zlib stream may be split across several of them.
            z.insert(z.end(), b.data() + data, b.data() + data + n);
        }
        at += 12 + n;
    }
    // At least the two zlib header bytes must be present; the loop below steps over them without
    // checking them.
    if (width < 1 || height < 1 || z.size() < 2) return false;
    const size_t stride = static_cast<size_t>(width) * 3;
    // Stored blocks only: a header byte, LEN, NLEN, then LEN raw bytes, straight into the rows
    // (each after its filter byte, which must be 0).
    const size_t rawSize = (stride + 1) * static_cast<size_t>(height);
    // Each row is one filter byte plus stride bytes: width 2 and height 3 give rawSize 7 * 3 = 21.
    if (rawSize > z.size()) return false;
    Image image;
    image.width = width;
    image.height = height;
    image.rgb.assign(stride * static_cast<size_t>(height), 0);
    size_t raw = 0;  // raw bytes so far
    // A block's first byte holds BFINAL in bit 0 and BTYPE in bits 1-2, which must be 0 (stored);
    // LEN is little-endian, and the NLEN bytes are stepped over.
    for (size_t at = 2;;) {
        if (at + 5 > z.size() || (z[at] & 0x06) != 0) return false;
        const bool last = z[at] & 1;
        const size_t len = z[at + 1] | size_t(z[at + 2]) << 8;
        if (at + 5 + len > z.size() || raw + len > rawSize) return false;
        const uint8_t* p = z.data() + at + 5;
        for (size_t left = len; left > 0;) {
            // raw counts bytes of the filtered stream, and row and col place it there: with stride
            // 6, raw 9 is row 1, col 2, which lands at rgb offset 1 * 6 + 1.
            const size_t row = raw / (stride + 1), col = raw % (stride + 1);
            if (col == 0) {
                if (*p != 0) return false;
                ++p, ++raw, --left;
                continue;
            }
            // A block may end partway through a row or cover several rows, so each copy stops at
            // the row's end, and the next pass checks the following filter byte.
            const size_t take = std::min(left, stride + 1 - col);
            std::memcpy(image.rgb.data() + row * stride + (col - 1), p, take);
            p += take, raw += take, left -= take;
        }
        at += 5 + len;
        if (last) break;
    }
    // The blocks must supply exactly the image's bytes; on any failure out is left as it was.
    if (raw != rawSize) return false;
    *out = std::move(image);
    return true;
}

Image ContactSheet(const std::vector<SheetCell>& cells, int columns, int cellWidth) {
    constexpr int kGap = 6, kLabel = 16;
    // Starts at 1 so that an empty or pictureless list still gets a row; a 640 x 480 picture at
    // cellWidth 160 raises it to 120.
    int cellHeight = 1;
    for (const SheetCell& c : cells)
        if (c.picture.width > 0)
            cellHeight = std::max(cellHeight, c.picture.height * cellWidth / c.picture.width);
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    Image sheet;
    // A gap comes before the first column and after each one: three columns of 160 give 6 + 3 *
    // 166 = 504 pixels, and a 16-pixel label band sits under every cell.
    sheet.width = kGap + columns * (cellWidth + kGap);
    sheet.height = kGap + std::max(rows, 1) * (cellHeight + kLabel + kGap);
    sheet.rgb.assign(static_cast<size_t>(sheet.width) * sheet.height * 3, 0x20);
    for (size_t i = 0; i < cells.size(); ++i) {
        const int x0 = kGap + static_cast<int>(i % columns) * (cellWidth + kGap);
        const int y0 = kGap + static_cast<int>(i / columns) * (cellHeight + kLabel + kGap);
        const Image& p = cells[i].picture;
        if (p.width > 0 && p.height > 0) {
            const int h = p.height * cellWidth / p.width;
            // Each cell pixel averages the block of picture pixels it covers.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < cellWidth; ++x) {
                    // Each cell pixel covers source columns [sx0, sx1): going from 640 to 160 that
                    // is four columns, and std::max keeps the block at least one pixel wide when
                    // enlarging, so n is never 0.
                    const int sx0 = x * p.width / cellWidth, sx1 = std::max(sx0 + 1, (x + 1) * p.width / cellWidth);
                    const int sy0 = y * p.height / h, sy1 = std::max(sy0 + 1, (y + 1) * p.height / h);
                    uint32_t sum[3] = {0, 0, 0}, n = 0;
                    for (int sy = sy0; sy < sy1; ++sy) {
                        const uint8_t* q = p.rgb.data() + (static_cast<size_t>(sy) * p.width + sx0) * 3;
                        for (int sx = sx0; sx < sx1; ++sx, ++n, q += 3) {
                            sum[0] += q[0];
                            sum[1] += q[1];
                            sum[2] += q[2];
                        }
                    }
                    Put(sheet, x0 + x, y0 + y,
                        Rgb{uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n)});
                }
        }
        // The label starts 3 pixels below the picture area, so its 10-pixel-tall glyphs end inside
        // the 16-pixel band.
        DrawLabel(sheet, x0, y0 + cellHeight + 3, cells[i].label, cellWidth);
    }
    return sheet;
}

}  // namespace sk_test
