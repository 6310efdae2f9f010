/*
 * Helpers shared by the asset generators: integer hashing and a seeded random generator, lattice
 * gradient noise with octave sums, colour arithmetic, images with box-filtered mip chains and
 * 24-bit BMP encoding, and 8-bit voice files. The hashes pick the gradients for Noise3 and
 * Noise2P, which the Fbm and Ridged sums layer at rising frequency. Every file goes out through
 * WriteFile, which writes a .part file and renames it. WriteVoc runs ToU8, then EncodeVoc, then
 * WriteFile, and WriteLevels writes one BMP per chosen mip level.
 */
#include "gen_common.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace gen {

// ---------------------------------------------------------------- hashing and random numbers

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Folds the seed and then each coordinate in turn through Hash, so a given lattice point and seed
// always give the same value.
uint32_t Hash(int32_t a, int32_t b, int32_t c, uint32_t seed) {
    uint32_t h = Hash(seed ^ 0x9e3779b9U);
    h = Hash(h ^ uint32_t(a));
    h = Hash(h ^ uint32_t(b) * 0x85ebca6bU);
    h = Hash(h ^ uint32_t(c) * 0xc2b2ae35U);
    return h;
}

Rng::Rng(uint64_t seed) {
    uint64_t z = seed + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    // The final | 1 keeps the state non-zero, since the shift-xor steps in Next would keep a zero
    // state at zero forever.
    state_ = (z ^ (z >> 31)) | 1;
}

uint32_t Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return uint32_t(state_ >> 32);
}

// The largest result is 4294967295 / 4294967296, so Uniform lies in [0, 1).
double Rng::Uniform() { return Next() / 4294967296.0; }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
// Both ends are included: Int(1, 6) is 1 + Next() % 6, which runs from 1 to 6.
int Rng::Int(int lo, int hi) { return lo + int(Next() % uint32_t(hi - lo + 1)); }

uint32_t SeedOf(const std::string& name) {
    uint32_t h = 2166136261U;   // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619U;
    }
    return Hash(h);
}

// ---------------------------------------------------------------- noise

namespace {

// 6t^5 - 15t^4 + 10t^3 is 0 at 0, 1 at 1 and 0.5 at 0.5. Its first and second derivatives are flat
// at both ends, so neighbouring cells join smoothly.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double Lerp(double a, double b, double t) { return a + (b - a) * t; }

double Grad3(uint32_t h, double x, double y, double z) {
    // Twelve gradients, each a signed sum of two axes, dotted with the offset from the corner.
    switch (h % 12) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x + z;
        case 5: return -x + z;
        case 6: return x - z;
        case 7: return -x - z;
        case 8: return y + z;
        case 9: return -y + z;
        case 10: return y - z;
        default: return -y - z;
    }
}

double Grad2(uint32_t h, double x, double y) {
    static const double kDirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                       {0.70710678, 0.70710678}, {-0.70710678, 0.70710678},
                                       {0.70710678, -0.70710678}, {-0.70710678, -0.70710678}};
    // Eight unit-length directions, chosen by the low three bits.
    const double* d = kDirs[h & 7];
    return d[0] * x + d[1] * y;
}

int PosMod(int a, int m) {
    // In C++ the result of % keeps the sign, so -1 % 4 is -1, which is wrapped here to 3.
    int r = a % m;
    return r < 0 ? r + m : r;
}

}  // namespace

double Noise3(double x, double y, double z, uint32_t seed) {
    double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    int ix = int(fx), iy = int(fy), iz = int(fz);
    double dx = x - fx, dy = y - fy, dz = z - fz;
    double u = Fade(dx), v = Fade(dy), w = Fade(dz);
    // Takes the gradient at corner (i, j, k) dotted with the offset from that corner. At a lattice
    // point, the offset at corner 0 is zero and the weights are 0, so Noise3 is 0 at every integer
    // point.
    auto g = [&](int i, int j, int k) { return Grad3(Hash(ix + i, iy + j, iz + k, seed), dx - i, dy - j, dz - k); };
    double x00 = Lerp(g(0, 0, 0), g(1, 0, 0), u);
    double x10 = Lerp(g(0, 1, 0), g(1, 1, 0), u);
    double x01 = Lerp(g(0, 0, 1), g(1, 0, 1), u);
    double x11 = Lerp(g(0, 1, 1), g(1, 1, 1), u);
    return Lerp(Lerp(x00, x10, v), Lerp(x01, x11, v), w);
}

double Fbm3(double x, double y, double z, int octaves, uint32_t seed, double gain) {
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Noise3(x, y, z, seed + uint32_t(o) * 101U);
        norm += amp;
        amp *= gain;
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
    }
    // Dividing by the summed amplitudes keeps the scale steady across octave counts, e.g. 1.75 for
    // three octaves at gain 0.5. The 1.6 stretch is then clipped to ±1.
    return std::clamp(sum / norm * 1.6, -1.0, 1.0);
}

double Ridged3(double x, double y, double z, int octaves, uint32_t seed) {
    double sum = 0, amp = 1, norm = 0, weight = 1;
    for (int o = 0; o < octaves; ++o) {
        // 1 - |n| peaks where the noise crosses zero, and squaring sharpens the ridges.
        double n = 1.0 - std::fabs(Noise3(x, y, z, seed + uint32_t(o) * 131U));
        n *= n;
        n *= weight;
        // Each octave's weight comes from the previous octave's value, so detail is damped where
        // the previous octave was low.
        weight = std::clamp(n * 1.5, 0.0, 1.0);
        sum += amp * n;
        norm += amp;
        amp *= 0.5;
        x *= 2.0;
        y *= 2.0;
        z *= 2.0;
    }
    return sum / norm;
}

double Noise2P(double x, double y, int periodX, int periodY, uint32_t seed) {
    double fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    double dx = x - fx, dy = y - fy;
    double u = Fade(dx), v = Fade(dy);
    auto g = [&](int i, int j) {
        // Corner coordinates wrap by the period, so Noise2P repeats every periodX units in x and
        // every periodY units in y.
        return Grad2(Hash(PosMod(ix + i, periodX), PosMod(iy + j, periodY), 0, seed), dx - i, dy - j);
    };
    return 1.4 * Lerp(Lerp(g(0, 0), g(1, 0), u), Lerp(g(0, 1), g(1, 1), u), v);
}

double Fbm2T(double x, double y, int cellsX, int cellsY, int octaves, uint32_t seed, double gain) {
    double sum = 0, amp = 1, norm = 0;
    int px = cellsX, py = cellsY;
    for (int o = 0; o < octaves; ++o) {
        // Sampling x * px with period px makes every octave repeat once over [0, 1), so the sum
        // tiles with period 1 in x and y. For example, cellsX 4 gives 4 cells across, then 8, then
        // 16.
        sum += amp * Noise2P(x * px, y * py, px, py, seed + uint32_t(o) * 977U);
        norm += amp;
        amp *= gain;
        px *= 2;
        py *= 2;
    }
    return std::clamp(sum / norm * 1.5, -1.0, 1.0);
}

// ---------------------------------------------------------------- colours and helpers

Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
Rgb Mix(Rgb a, Rgb b, double t) { return a * (1 - t) + b * t; }

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

double Smoothstep(double e0, double e1, double x) {
    double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

double Fract(double x) { return x - std::floor(x); }

// Stops must be non-empty and in ascending order of `at`, and any t outside their span takes the
// end colour. With stops at 0 and 1, t = 0.25 gives 0.75 of the first colour plus 0.25 of the
// second.
Rgb Ramp(const std::vector<RampStop>& stops, double t) {
    if (t <= stops.front().at) return stops.front().colour;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            double k = (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
            return Mix(stops[i - 1].colour, stops[i].colour, k);
        }
    }
    return stops.back().colour;
}

// ---------------------------------------------------------------- images

Image::Image(int w, int h) : width(w), height(h), pixels(size_t(w) * h) {}

void ParallelRows(int rows, void (*row)(int, void*), void* ctx) {
    // hardware_concurrency may report 0, hence the floor of 1. There are at most 16 workers,
    // including the caller.
    unsigned n = std::max(1u, std::thread::hardware_concurrency());
    n = std::min<unsigned>(n, 16);
    std::atomic<int> next{0};
    auto work = [&] {
        // Rows are handed out one at a time from the shared counter, so `row` may run for
        // different rows at the same time and must allow for that.
        for (int y; (y = next.fetch_add(1)) < rows;) row(y, ctx);
    };
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < n; ++i) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
}

Image Halve(const Image& img) {
    // Halves each side but never below 1. An 8x1 image gives 4x1, averaging blocks of bx = 2 by by
    // = 1.
    int w = std::max(1, img.width / 2), h = std::max(1, img.height / 2);
    int bx = img.width / w, by = img.height / h;
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb s;
            for (int j = 0; j < by; ++j)
                for (int i = 0; i < bx; ++i) s = s + img.At(x * bx + i, y * by + j);
            out.At(x, y) = s * (1.0 / (bx * by));
        }
    return out;
}

std::vector<Image> Chain(const Image& top) {
    std::vector<Image> chain{top};
    while (chain.back().width > 1 || chain.back().height > 1) chain.push_back(Halve(chain.back()));
    return chain;
}

namespace {

void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}

// Clamps to [0, 1] and rounds, so 0.5 becomes lround(127.5) = 128.
uint8_t ToByte(double v) { return uint8_t(std::lround(Clamp01(v) * 255.0)); }

}  // namespace

std::vector<uint8_t> EncodeBmp(const Image& img) {
    // Each row is padded to a multiple of 4 bytes: width 5 needs 15 bytes and is stored in 16.
    const uint32_t stride = (uint32_t(img.width) * 3 + 3) & ~3U;
    const uint32_t dataSize = stride * uint32_t(img.height);
    std::vector<uint8_t> b;
    b.reserve(54 + dataSize);
    b.push_back('B');
    b.push_back('M');
    Put32(b, 54 + dataSize);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);                 // BITMAPINFOHEADER
    Put32(b, uint32_t(img.width));
    Put32(b, uint32_t(img.height));   // positive: bottom-up rows
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);                  // BI_RGB
    Put32(b, dataSize);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    // Rows are written bottom first, with each pixel as blue, green, red.
    for (int y = img.height - 1; y >= 0; --y) {
        size_t start = b.size();
        for (int x = 0; x < img.width; ++x) {
            const Rgb& p = img.At(x, y);
            b.push_back(ToByte(p.b));
            b.push_back(ToByte(p.g));
            b.push_back(ToByte(p.r));
        }
        while (b.size() - start < stride) b.push_back(0);
    }
    return b;
}

void WriteLevels(const std::string& dataDir, const std::string& name, const std::vector<Image>& chain,
                 size_t first, size_t count) {
    // Throws before writing anything if the chain lacks the levels asked for. Level i is saved as
    // name + i.
    if (first + count > chain.size()) throw std::runtime_error("level chain too short for " + name);
    for (size_t i = 0; i < count; ++i)
        WriteFile(dataDir + "/" + name + std::to_string(i) + ".bmp", EncodeBmp(chain[first + i]));
    // A level left from an earlier, longer chain would be loaded as part of this one.
    for (size_t i = count; i < 10; ++i) std::filesystem::remove(dataDir + "/" + name + std::to_string(i) + ".bmp");
}

// ---------------------------------------------------------------- files

bool Wanted(int argc, char** argv, const std::string& name) {
    // With no file arguments every name is wanted; otherwise only exact matches of argv[2] onward
    // are.
    if (argc < 3) return true;
    for (int i = 2; i < argc; ++i)
        if (name == argv[i]) return true;
    return false;
}

void MakeParentDirs(const std::string& path) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    MakeParentDirs(path);
    // Write beside the target and rename, so an interrupted run never leaves a half file under the real name.
    std::string tmp = path + ".part";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) throw std::runtime_error("cannot write " + path);
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // The second check catches a write that fails after a successful open.
        if (!f) throw std::runtime_error("cannot write " + path);
    }
    std::filesystem::rename(tmp, path);
}

// ---------------------------------------------------------------- sound

std::vector<uint8_t> ToU8(const std::vector<float>& samples) {
    std::vector<uint8_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // -1 maps to 1, 0 to 128 and 1 to 255, and values beyond ±1 are clamped to the byte range.
        long v = std::lround(double(samples[i]) * 127.0) + 128;
        out[i] = uint8_t(std::clamp(v, 0L, 255L));
    }
    return out;
}

std::vector<uint8_t> EncodeVoc(const std::vector<uint8_t>& samples) {
    const size_t blockLength = samples.size() + 2;   // rate code and packing byte, then the samples
    // The block length field holds three bytes, hence the 0xffffff limit.
    if (samples.empty() || blockLength > 0xffffff) throw std::runtime_error("voice data does not fit one block");
    static const char kSignature[] = "Creative Voice File\x1a";
    // Twenty bytes: the signature without the string's terminating zero. With the three 16-bit
    // fields after it, the header is 26 bytes, matching the offset written next.
    std::vector<uint8_t> b(kSignature, kSignature + 20);
    Put16(b, 26);                       // offset of the first data block
    Put16(b, 0x010a);                   // format version 1.10
    Put16(b, uint16_t(~0x010a + 0x1234));   // its check value
    b.push_back(1);                     // sound data
    b.push_back(uint8_t(blockLength));
    b.push_back(uint8_t(blockLength >> 8));
    b.push_back(uint8_t(blockLength >> 16));
    // (1000000 + 5512) / 11025 is 91 by integer division.
    b.push_back(uint8_t(256 - (1000000 + kRate / 2) / kRate));   // rate code 165: 10989 Hz, the nearest to 11025
    b.push_back(0);                     // 8-bit unsigned
    b.insert(b.end(), samples.begin(), samples.end());
    b.push_back(0);                     // terminator
    return b;
}

void WriteVoc(const std::string& path, const std::vector<float>& samples) { WriteFile(path, EncodeVoc(ToU8(samples))); }

}  // namespace gen
