// Shared pieces of the asset generator: hashing and noise, float images with their
// level chains and 24-bit bitmap files, and 8-bit voice files.
//
// Everything here is deterministic: the same arguments give the same bytes on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

// ---------------------------------------------------------------- hashing and random numbers

uint32_t Hash(uint32_t x);
uint32_t Hash(int32_t a, int32_t b, int32_t c, uint32_t seed);

// Small deterministic generator (xorshift of a splitmix-seeded state).
class Rng {
public:
    explicit Rng(uint64_t seed);
    uint32_t Next();
    double Uniform();                  // [0, 1)
    double Range(double lo, double hi);
    int Int(int lo, int hi);           // lo .. hi inclusive
private:
    uint64_t state_;
};

uint32_t SeedOf(const std::string& name);

// ---------------------------------------------------------------- noise

// Gradient noise in three dimensions, about -1 .. 1.
double Noise3(double x, double y, double z, uint32_t seed);
// Fractal sum of Noise3: octaves of doubling frequency and gain-scaled amplitude, normalised to about -1 .. 1.
double Fbm3(double x, double y, double z, int octaves, uint32_t seed, double gain = 0.5);
// Ridged fractal sum (sharp creases where the noise crosses zero), about 0 .. 1.
double Ridged3(double x, double y, double z, int octaves, uint32_t seed);

// Gradient noise on a torus of periodX x periodY lattice cells: Noise2P(x + periodX, y) == Noise2P(x, y).
double Noise2P(double x, double y, int periodX, int periodY, uint32_t seed);
// Tileable fractal sum: x, y in 0 .. 1 cover the tile once, with cellsX x cellsY lattice cells at the
// first octave (unequal counts stretch the grain along one axis).
double Fbm2T(double x, double y, int cellsX, int cellsY, int octaves, uint32_t seed, double gain = 0.5);

// ---------------------------------------------------------------- colours and helpers

struct Rgb {
    double r = 0, g = 0, b = 0;
};
Rgb operator+(Rgb a, Rgb b);
Rgb operator*(Rgb a, double k);
Rgb operator*(Rgb a, Rgb b);
Rgb Mix(Rgb a, Rgb b, double t);

double Clamp01(double v);
double Smoothstep(double e0, double e1, double x);
double Fract(double x);

// Piecewise-linear colour ramp through (position, colour) stops sorted by position.
struct RampStop {
    double at;
    Rgb colour;
};
Rgb Ramp(const std::vector<RampStop>& stops, double t);

// ---------------------------------------------------------------- images

struct Image {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;   // row 0 is the top row as the picture is seen
    Image() = default;
    Image(int w, int h);
    Rgb& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Rgb& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Fills every pixel with f(x, y) using all processor threads; f must only read shared state.
template <class F>
void Fill(Image& img, F f);
void ParallelRows(int rows, void (*row)(int, void*), void* ctx);

// Half-size image (each dimension halved, at least 1) by averaging the 2 x 2 (or 2 x 1) blocks.
Image Halve(const Image& img);
// The full chain from the image down to 1 x 1.
std::vector<Image> Chain(const Image& top);

// A 24-bit uncompressed Windows bitmap (bottom-up rows, BGR, rows padded to four bytes).
std::vector<uint8_t> EncodeBmp(const Image& img);
// Writes "<name><i>.bmp" for i = 0 .. count - 1 from chain[first + i], creating folders.
void WriteLevels(const std::string& dataDir, const std::string& name, const std::vector<Image>& chain,
                 size_t first, size_t count);

// ---------------------------------------------------------------- files

// The generators' command line is "<data folder> [name ...]": with names, only those are made.
bool Wanted(int argc, char** argv, const std::string& name);

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
void MakeParentDirs(const std::string& path);

// ---------------------------------------------------------------- sound

constexpr int kRate = 11025;

// Samples -1 .. 1 to 8-bit unsigned (128 is silence), rounded, clipped.
std::vector<uint8_t> ToU8(const std::vector<float>& samples);
// A Creative Voice file: the 26-byte header, one sound-data block (type 1) holding the samples
// at 11025 Hz 8-bit unsigned mono, and the terminator block.
std::vector<uint8_t> EncodeVoc(const std::vector<uint8_t>& samples);
void WriteVoc(const std::string& path, const std::vector<float>& samples);

// ---------------------------------------------------------------- template body

struct FillCtx {
    Image* img;
    const void* fn;
    void (*call)(const void*, int, int, Rgb&);
};

template <class F>
void Fill(Image& img, F f) {
    FillCtx ctx{&img, &f, [](const void* fn, int x, int y, Rgb& out) { out = (*static_cast<const F*>(fn))(x, y); }};
    ParallelRows(img.height,
                 [](int y, void* p) {
                     auto* c = static_cast<FillCtx*>(p);
                     for (int x = 0; x < c->img->width; ++x) c->call(c->fn, x, y, c->img->At(x, y));
                 },
                 &ctx);
}

}  // namespace gen
