/*
 * Runs the game's renderer on a real GL context for tests and turns its output into data the tests
 * can check. GlDisplay brings the display and renderer up in its constructor, records the first
 * failing HRESULT, and shuts both down and resets the test seams in its destructor. Frames are
 * drawn between BeginFrame and EndFrame, which returns the read-back back buffer. ProjectToPixel
 * predicts where a point should land using the device's own view and projection matrices, and
 * WritePng saves images as an uncompressed PNG that ReadPng can read back.
 */
#include "gfx_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/launcher.h"
#include "shell/render.h"

namespace sk_test {

// Puts every seam back to its default, so that one test's headless mode, launcher hook, recorded
// boxes or tracing do not carry over into the next test.
void ResetDisplaySeams() {
    Display_SetFramebufferLimit(0, 0);
    Display_SetHeadless(false);
    Display_ClearAttempts();
    Launcher_SetBoxMode(LauncherBoxMode::RecordOnly);
    Launcher_ClearBoxes();
    Shell_SetCloseLauncherHook(nullptr);
    Shell_ClearCloseLauncherRequest();
    Gfx_TraceEnable(false);
}

GlDisplay::GlDisplay(int width) {
    // The final 0 keeps any driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ResetDisplaySeams();
    // Render_Init runs only after enumeration succeeds, so result_ holds whichever step failed
    // first.
    result_ = Display_Enumerate(Render_ConfirmDevice);
    if (result_ == S_OK) {
        Render_SetChosenWidth(width);
        result_ = Render_Init(nullptr);
    }
}

GlDisplay::~GlDisplay() {
    Render_Shutdown();
    // The chosen width goes back to 640, whatever width the constructor set.
    Render_SetChosenWidth(640);
    ResetDisplaySeams();
}

// Null when no framework is up, as after a failed construction.
GfxDevice* GlDisplay::device() const { return g_framework ? g_framework->GetD3DDevice() : nullptr; }

void GlDisplay::BeginFrame(uint32_t rgb) {
    // The colour's top byte is forced to opaque and depth is cleared to 1.0; BeginFrame and
    // EndFrame need ok(), because they use the framework and device without checking them.
    g_framework->GetViewport()->Clear(1, g_framework->GetViewportRect(), D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER,
                                      0xFF000000u | rgb, 1.0f);
    device()->BeginScene();
}

Image GlDisplay::EndFrame() {
    device()->EndScene();
    Image out;
    device()->ReadBack(out);
    return out;
}

Rgb PixelAt(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return Rgb{0, 0, 0};
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 3;
    return Rgb{image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
}

namespace {
// Multiplies a row vector by a matrix in the row-major D3D layout: out[c] is the sum over r of
// v[r] * m[r][c].
void Mul(const float v[4], const D3DMATRIX& m, float out[4]) {
    const float* f = &m._11;
    for (int c = 0; c < 4; ++c) out[c] = v[0] * f[c] + v[1] * f[4 + c] + v[2] * f[8 + c] + v[3] * f[12 + c];
}
}  // namespace

bool ProjectToPixel(const GfxDevice& device, const D3DMATRIX& world, const D3DVECTOR& p, float* px, float* py) {
    D3DMATRIX view, proj;
    device.GetTransform(D3DTRANSFORMSTATE_VIEW, &view);
    device.GetTransform(D3DTRANSFORMSTATE_PROJECTION, &proj);
    float a[4] = {p.x, p.y, p.z, 1.0f}, b[4], c[4], d[4];
    Mul(a, world, b);
    Mul(b, view, c);
    Mul(c, proj, d);
    // d[3] is the clip-space w; at zero or below, the point is on or behind the eye plane and the
    // divide would flip or blow up.
    if (d[3] <= 0) return false;
    // The whole back buffer serves as the viewport: normalized x = 0 maps to w / 2, and y = +1
    // maps to row 0 because screen y runs down.
    const float w = static_cast<float>(device.BackBufferWidth()), h = static_cast<float>(device.BackBufferHeight());
    *px = (d[0] / d[3] + 1.0f) * 0.5f * w;
    *py = (1.0f - d[1] / d[3]) * 0.5f * h;
    return true;
}

namespace {

// The playthrough writes a hundred whole screens, and the sanitizer build pays for every step:
// the checksums run over plain pointers, the CRC a byte at a time through a table, and every
// buffer is made at its full size once.
uint32_t Crc(const uint8_t* p, size_t n) {
    // The static initializer of made fills the table once, on the first call.
    static uint32_t table[256];
    static const bool made = [] {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // The reflected CRC-32 polynomial that PNG uses; 0u - (c & 1u) is all ones when the
            // low bit is set, so no branch is needed.
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
            table[i] = c;
        }
        return true;
    }();
    (void)made;
    uint32_t crc = 0xFFFFFFFFu;
    for (const uint8_t* end = p + n; p != end; ++p) crc = table[(crc ^ *p) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const uint8_t* p, size_t n) {
    uint32_t a = 1, b = 0;
    while (n > 0) {
        const size_t run = std::min<size_t>(n, 5552);  // the sums cannot overflow before the reduction
        for (const uint8_t* end = p + run; p != end; ++p) {
            a += *p;
            b += a;
        }
        // 65521 is the Adler-32 modulus; reducing once every 5552 bytes keeps b within 32 bits.
        a %= 65521;
        b %= 65521;
        n -= run;
    }
    return (b << 16) | a;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
    Put32(out, static_cast<uint32_t>(size));
    const size_t body = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    // The CRC covers the type and the data but not the length, which is why it starts at body.
    Put32(out, Crc(out.data() + body, size + 4));
}

}  // namespace

bool WritePng(const std::string& path, const Image& image) {
    if (image.width < 1 || image.height < 1) return false;
    const size_t stride = static_cast<size_t>(image.width) * 3;
    // Each row gets filter type 0 (none) in front of it, so the rows are stored unchanged.
    std::vector<uint8_t> raw((stride + 1) * static_cast<size_t>(image.height), 0);  // filter byte 0 before each row
    for (int y = 0; y < image.height; ++y)
        std::memcpy(raw.data() + static_cast<size_t>(y) * (stride + 1) + 1, image.rgb.data() + y * stride, stride);
    // zlib stream of stored blocks.
    std::vector<uint8_t> z;
    // Room for the two header bytes, five header bytes per 65535-byte block, the data and the
    // 4-byte Adler-32.
    z.reserve(2 + 5 * (raw.size() / 65535 + 1) + raw.size() + 4);
    z.insert(z.end(), {0x78, 0x01});
    for (size_t at = 0;;) {
        // LEN is 16 bits, so a block holds at most 65535 bytes; the last block is the one that
        // reaches the end. A 2 x 1 image has 7 raw bytes and one block headed 1, 7, 0, 0xF8, 0xFF.
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z.insert(z.end(), {static_cast<uint8_t>(last ? 1 : 0), static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8),
                           static_cast<uint8_t>(~n), static_cast<uint8_t>(~n >> 8)});
        z.insert(z.end(), raw.data() + at, raw.data() + at + n);
        at += n;
        if (last) break;
    }
    Put32(z, Adler32(raw.data(), raw.size()));

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Signature, 12 + 13 bytes of IHDR, 12 bytes around z for IDAT, and 12 for IEND.
    out.reserve(8 + 25 + 12 + z.size() + 12);
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(image.width));
    Put32(ihdr, static_cast<uint32_t>(image.height));
    // Bit depth 8, colour type 2 (RGB), then compression, filter and interlace methods 0.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(out, "IHDR", ihdr.data(), ihdr.size());
    Chunk(out, "IDAT", z.data(), z.size());
    Chunk(out, "IEND", nullptr, 0);
    return WriteBytes(path, out);
}

}  // namespace sk_test
