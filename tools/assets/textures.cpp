// Paints every texture of the game into the working folder as level files "<name><level>.bmp".
//
// Skies wrap around the nebula sphere: tu runs once around it (so the left and right edges meet) and tv
// runs from one pole to the other. Each sky is painted once on a sphere of directions at its largest size
// and the smaller folders take the lower levels of the same chain, so every folder shows the same sky.
// Object textures tile in both directions (wrap addressing, and several meshes run past 0..1), and are
// painted at twice their size and halved once, which smooths their edges.
//
// Usage: sk_texgen <data folder> [texture name ...]   (with names, only those textures)
#include "gen_common.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

using namespace gen;

namespace {

// Used to convert between pixel columns and longitude, and for the sine shading of ribs and
// corrugations.
constexpr double kPi = 3.14159265358979323846;

struct Dir {
    double x, y, z;
};

// Small vector helpers on Dir. Unit needs a non-zero vector, because it divides by the length.
Dir Scale(const Dir& d, double k) { return {d.x * k, d.y * k, d.z * k}; }
Dir Add(const Dir& a, const Dir& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double Dot(const Dir& a, const Dir& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Dir Unit(const Dir& d) { return Scale(d, 1.0 / std::sqrt(Dot(d, d))); }

double F3(const Dir& p, int octaves, uint32_t seed, double gain = 0.5) { return Fbm3(p.x, p.y, p.z, octaves, seed, gain); }
double R3(const Dir& p, int octaves, uint32_t seed) { return Ridged3(p.x, p.y, p.z, octaves, seed); }
// Domain warping: each coordinate is shifted by its own four-octave noise. The noise is sampled at
// offset points with different seeds, so the three shifts are uncorrelated. amount scales the
// displacement.
Dir Warp(const Dir& p, double amount, uint32_t seed) {
    return Add(p, Dir{F3(Add(p, {3.1, 0, 0}), 4, seed) * amount, F3(Add(p, {0, 5.7, 0}), 4, seed + 7) * amount,
                      F3(Add(p, {0, 0, 9.3}), 4, seed + 13) * amount});
}

Rgb C(double r, double g, double b) { return {r, g, b}; }

// ================================================================ skies

Rgb PaintBackground(const Dir& d, uint32_t s) {
    // Each sky paints a colour from a unit direction d. Scaling d sets the feature size on the
    // sphere, and seed offsets keep the layers independent.
    Dir p = Warp(Scale(d, 1.5), 0.5, s);
    double wisps = std::pow(Clamp01(F3(p, 7, s + 1) * 0.9 + 0.4), 1.8);
    double glow = std::pow(Clamp01(F3(Scale(d, 2.2), 6, s + 2) * 0.6 + 0.45), 3.0);
    // Dark lanes scale the whole colour by between 0.55 and 1.
    double lanes = 0.55 + 0.45 * Smoothstep(-0.35, 0.25, F3(Scale(d, 3.0), 5, s + 3));
    Rgb col = C(0.006, 0.007, 0.022) + C(0.30, 0.09, 0.42) * (wisps * 1.1) + C(0.05, 0.15, 0.38) * (glow * 1.0);
    return col * lanes;
}

Rgb PaintClouds(const Dir& d, uint32_t s) {
    Dir p = Warp(Scale(d, 1.8), 0.7, s);
    double c = F3(p, 8, s + 1, 0.55);
    double cover = Smoothstep(-0.25, 0.55, c);
    // Lighting is estimated by subtracting the cover noise from the same noise sampled at a point
    // shifted toward (0.35, 0.35, 0). Sides facing that way come out brighter, between 0.7 and 1.
    double shade = 0.7 + 0.3 * Smoothstep(-0.4, 0.6, F3(Add(p, {0.35, 0.35, 0.0}), 6, s + 1, 0.55) - c + 0.1);
    // The clear sky brightens toward +y and is darkest toward -y.
    Rgb sky = Mix(C(0.03, 0.06, 0.15), C(0.08, 0.14, 0.30), Clamp01(0.5 + 0.5 * d.y));
    Rgb cloud = Mix(C(0.30, 0.36, 0.50), C(0.70, 0.74, 0.84), shade * cover);
    // At most 92 % cloud, so some of the sky colour shows through even the thickest cover.
    return Mix(sky, cloud * shade, cover * 0.92);
}

Rgb PaintNebula(const Dir& d, uint32_t s) {
    Dir q = Warp(Scale(d, 1.0), 0.9, s);
    double n = F3(Scale(q, 1.2), 7, s + 1, 0.45) * 0.85;
    // Maps the noise, roughly -0.85 to 0.85, to about 0.08 to 0.93. Most of the sphere falls in
    // the dark low stops of the ramp, and only peaks reach the bright end.
    double t = n * 0.5 + 0.5;
    static const std::vector<RampStop> fire = {{0.00, C(0.00, 0.00, 0.01)}, {0.42, C(0.05, 0.01, 0.04)},
                                               {0.55, C(0.32, 0.03, 0.09)}, {0.66, C(0.80, 0.30, 0.08)},
                                               {0.76, C(1.00, 0.72, 0.38)}, {0.90, C(1.00, 0.95, 0.85)}};
    Rgb col = Ramp(fire, t);
    double teal = Smoothstep(0.15, 0.75, F3(Add(Scale(q, 2.1), {4, 4, 4}), 6, s + 2));
    col = col + C(0.03, 0.30, 0.36) * (teal * 0.8);
    // Ridged noise carves dark lanes that remove up to 75 % of the light.
    double lanes = Smoothstep(0.25, 0.65, R3(Scale(d, 2.6), 5, s + 3));
    return col * (1.0 - 0.75 * lanes);
}

const Dir kRosetteCentre = Unit({1.0, 0.25, 0.35});

Rgb PaintRosette(const Dir& d, uint32_t s) {
    // The dot product is clamped before acos because rounding can push it slightly past ±1. theta
    // is the angle in radians from the nebula's centre.
    double theta = std::acos(std::fmax(-1.0, std::fmin(1.0, Dot(d, kRosetteCentre))));
    Dir p = Warp(Scale(d, 2.4), 0.5, s);
    double n = F3(p, 7, s + 1) * 0.5 + 0.5;
    // A Gaussian ring peaking 0.62 rad from the centre with a width of 0.30 rad. This leaves the
    // hollow middle of the rosette.
    double ring = std::exp(-std::pow((theta - 0.62) / 0.30, 2.0));
    double emission = ring * (0.35 + 1.1 * n);
    // Cubing the emission adds pale highlights only where the emission is strong.
    Rgb col = C(0.02, 0.004, 0.01) + C(0.85, 0.10, 0.20) * emission + C(1.0, 0.55, 0.62) * (std::pow(emission, 3.0) * 0.5);
    col = col + C(0.25, 0.05, 0.08) * (0.18 * (F3(Scale(d, 1.2), 4, s + 2) * 0.5 + 0.5));   // faint haze everywhere
    col = col + C(0.30, 0.45, 0.95) * (0.35 * std::exp(-std::pow(theta / 0.16, 2.0)));      // young stars at the heart
    // Dark globules are taken from the sharpest ridges and block up to 70 % of the light.
    double globules = Smoothstep(0.55, 0.8, R3(Scale(d, 5.0), 4, s + 3));
    return col * (1.0 - 0.7 * globules);
}

Rgb PaintGasGiant(const Dir& d, uint32_t s) {
    double lat = std::asin(std::fmax(-1.0, std::fmin(1.0, d.y)));
    double turb = F3(Scale(d, 3.0), 6, s);
    // The bands follow latitude, bent by turbulence. The broad (11) and fine (29) frequencies are
    // mixed 0.8 to 0.2, keeping the ramp input within -1 to 1.
    double b1 = std::sin(lat * 11.0 + turb * 1.6);
    double b2 = std::sin(lat * 29.0 + turb * 2.6 + 1.3);
    static const std::vector<RampStop> bands = {{-1.0, C(0.45, 0.27, 0.15)}, {-0.3, C(0.72, 0.50, 0.30)},
                                                {0.2, C(0.90, 0.78, 0.58)}, {0.7, C(0.96, 0.92, 0.82)},
                                                {1.0, C(0.80, 0.60, 0.40)}};
    Rgb col = Ramp(bands, b1 * 0.8 + b2 * 0.2);
    col = col * (0.85 + 0.15 * F3(Scale(d, 9.0), 4, s + 1));
    // A great storm, an oval stretched along the bands.
    double lon = std::atan2(d.z, d.x);
    // remainder wraps the longitude difference into -π to π. Multiplying by cos(lat) turns it into
    // a distance on the sphere, so the storm does not stretch with latitude.
    double dl = std::remainder(lon - 1.1, 2 * kPi) * std::cos(lat);
    double dp = lat + 0.38;
    // The storm is centred at latitude -0.38 and about 2.2 times wider in longitude than in
    // latitude (the square root of 0.030 / 0.006).
    double oval = std::exp(-(dl * dl / 0.030 + dp * dp / 0.006));
    double swirl = 0.6 + 0.4 * std::sin(20.0 * std::sqrt(dl * dl / 4 + dp * dp) + turb * 3.0);
    col = Mix(col, C(0.78, 0.30, 0.16) * swirl, Clamp01(oval * 1.4));
    return col;
}

Rgb PaintTerra(const Dir& d, uint32_t s) {
    // h below 0.1 is sea. The +0.02 bias raises the land fraction.
    double h = F3(Warp(Scale(d, 1.4), 0.2, s), 7, s + 1, 0.45) + 0.02;
    double lat = std::asin(std::fmax(-1.0, std::fmin(1.0, d.y)));
    Rgb col;
    if (h < 0.1) {
        col = Mix(C(0.02, 0.06, 0.24), C(0.05, 0.32, 0.46), Smoothstep(-0.35, 0.1, h));
    } else {
        static const std::vector<RampStop> land = {{0.10, C(0.20, 0.36, 0.16)}, {0.14, C(0.18, 0.40, 0.14)},
                                                   {0.30, C(0.38, 0.45, 0.19)}, {0.45, C(0.46, 0.34, 0.21)},
                                                   {0.60, C(0.58, 0.56, 0.53)}, {0.72, C(0.95, 0.96, 0.98)}};
        col = Ramp(land, h);
    }
    // Ice caps form where the absolute latitude, jittered by noise, passes about 1.05 to 1.2 rad.
    double ice = Smoothstep(1.05, 1.2, std::fabs(lat) + 0.12 * F3(Scale(d, 6), 4, s + 2));
    col = Mix(col, C(0.92, 0.95, 1.0), ice);
    double cloud = Smoothstep(0.05, 0.55, F3(Warp(Scale(d, 3.2), 0.6, s + 3), 6, s + 4));
    return Mix(col, C(0.93, 0.94, 0.96), cloud * 0.85);
}

Rgb PaintIce(const Dir& d, uint32_t s) {
    Rgb col = Mix(C(0.84, 0.91, 0.98), C(0.52, 0.66, 0.82), Smoothstep(-0.45, 0.5, F3(Scale(d, 2.0), 6, s)));
    double stains = Smoothstep(0.1, 0.7, F3(Scale(d, 2.6), 6, s + 1));
    col = Mix(col, C(0.62, 0.44, 0.32), stains * 0.45);
    // Two scales of ridged noise give broad cracks and fine crazing. Their high thresholds keep
    // both to thin lines.
    double crack = Smoothstep(0.80, 0.97, R3(Scale(d, 3.4), 6, s + 2));
    double fine = Smoothstep(0.86, 0.98, R3(Scale(d, 9.0), 4, s + 3));
    col = Mix(col, C(0.12, 0.24, 0.45), crack * 0.85);
    return Mix(col, C(0.30, 0.42, 0.60), fine * 0.5);
}

Rgb PaintCityLights(const Dir& d, uint32_t s) {
    double h = F3(Warp(Scale(d, 1.7), 0.25, s), 8, s + 1) + 0.08;
    // The +0.08 bias on h sets the land fraction. Sea keeps only its dark colour and haze and
    // returns before any lights are computed.
    bool land = h > 0.1;
    Rgb col = land ? C(0.075, 0.07, 0.065) * (0.8 + 0.2 * F3(Scale(d, 6.0), 4, s + 5)) : C(0.0, 0.018, 0.06);
    col = col + C(0.05, 0.07, 0.12) * (0.5 * Smoothstep(0.1, 0.6, F3(Warp(Scale(d, 3.0), 0.6, s + 6), 5, s + 7)));
    if (!land) return col;
    // Lights only appear on low land: they fade in above h 0.1 and fade out between 0.32 and 0.5.
    double lowland = Smoothstep(0.1, 0.16, h) * (1.0 - Smoothstep(0.32, 0.5, h));
    double clusters = Smoothstep(-0.15, 0.35, F3(Scale(d, 5.5), 5, s + 2));
    double density = lowland * clusters;
    // At scale 140 this noise varies over a few pixels, so the lights break into individual
    // specks.
    double speck = Smoothstep(0.25, 0.6, F3(Scale(d, 140.0), 2, s + 3));
    double roads = Smoothstep(0.93, 0.99, R3(Scale(d, 14.0), 2, s + 4)) * lowland;
    double cores = Smoothstep(0.35, 0.7, F3(Scale(d, 45.0), 3, s + 8));
    // Clamped to 1 so that dense cores do not overshoot before the 1.3 gain.
    double lights = Clamp01(density * (speck * 1.8 + cores * 2.5) + roads * 0.5 * clusters);
    return col + C(1.0, 0.76, 0.38) * (lights * 1.3) + C(0.45, 0.25, 0.08) * (density * 0.12);
}

Rgb PaintLava(const Dir& d, uint32_t s) {
    Rgb rock = Mix(C(0.05, 0.045, 0.045), C(0.22, 0.18, 0.16), Smoothstep(-0.6, 0.6, F3(Scale(d, 4.0), 6, s)));
    double r = R3(Warp(Scale(d, 2.4), 0.35, s + 1), 7, s + 2);
    // Molten rock fills the strongest ridges. The glow uses a lower threshold, so it spreads wider
    // and warms the rock around each flow.
    double lava = Smoothstep(0.62, 0.93, r);
    double glow = Smoothstep(0.42, 0.8, r);
    static const std::vector<RampStop> heat = {{0.0, C(0.35, 0.03, 0.0)}, {0.5, C(1.0, 0.42, 0.04)}, {1.0, C(1.0, 0.92, 0.45)}};
    Rgb col = rock + C(0.35, 0.05, 0.0) * (glow * 0.5);
    // Rock turns into the heat ramp over the first 35 % of the lava value, so flow edges are soft
    // and their centres run yellow.
    col = Mix(col, Ramp(heat, lava), Smoothstep(0.0, 0.35, lava));
    double ash = Smoothstep(0.2, 0.7, F3(Warp(Scale(d, 2.8), 0.8, s + 3), 5, s + 4));
    return Mix(col, C(0.28, 0.25, 0.24), ash * 0.55);
}

// Stars scattered evenly over the sphere, drawn as small round dots (widened toward the poles,
// where the picture is stretched), so that they stay round on the sphere.
void DrawStars(Image& img, int count, uint32_t seed, double gain, const Dir* cluster, int clusterCount) {
    // Every star consumes two draws for its position and four inside draw, so the star field
    // depends only on seed and count.
    Rng rng(seed);
    const int W = img.width, H = img.height;
    auto draw = [&](double lon, double lat) {
        double u = rng.Uniform();
        // Most stars get 0.15 to 0.65 of the gain. The u^14 term is near zero except for rare
        // stars, which it pushes up to about 14 times brighter.
        double bright = gain * (0.15 + 0.5 * u + 14.0 * std::pow(rng.Uniform(), 14.0));
        // The spot width is 0.45 to 0.95 pixels, usually near the low end.
        double sigma = 0.45 + 0.5 * std::pow(rng.Uniform(), 6.0);
        double tint = rng.Uniform();
        // About 30 % of stars are bluish, 15 % warm and the rest white.
        Rgb colour = tint < 0.3 ? C(0.75, 0.85, 1.0) : (tint > 0.85 ? C(1.0, 0.86, 0.66) : C(1.0, 1.0, 1.0));
        // The inverse of MakeSky's pixel-centre mapping, so a star lands on the direction it was
        // drawn for.
        double px = lon / (2 * kPi) * W - 0.5;
        double py = (lat / kPi + 0.5) * H - 0.5;
        // 1 / cos(lat) matches the horizontal stretch of the picture at that latitude. It is
        // capped at 16 so the footprint stays bounded at the poles.
        double stretch = std::fmin(16.0, 1.0 / std::fmax(1e-3, std::cos(lat)));
        int ry = int(std::ceil(3 * sigma)), rx = int(std::ceil(3 * sigma * stretch));
        for (int j = -ry; j <= ry; ++j) {
            int y = int(std::lround(py)) + j;
            if (y < 0 || y >= H) continue;
            double dy = y - py;
            for (int i = -rx; i <= rx; ++i) {
                // Horizontal offsets are divided by the stretch, so the spot is round on the
                // sphere rather than in the picture.
                int x0 = int(std::lround(px)) + i;
                double dx = (x0 - px) / stretch;
                double w = std::exp(-(dx * dx + dy * dy) / (2 * sigma * sigma));
                // Columns wrap across the left and right edges because longitude is periodic. Rows
                // past the poles are skipped instead.
                int x = ((x0 % W) + W) % W;
                // Screen blend, so a star saturates at white instead of piling up light that the
                // smaller levels would spread into a blob.
                double k = std::fmin(1.0, bright * w);
                Rgb& p = img.At(x, y);
                p = p + (C(1, 1, 1) + p * -1.0) * colour * k;
            }
        }
    };
    for (int i = 0; i < count; ++i) {
        // A sine of latitude uniform in -1 to 1 spreads the stars evenly by area, so they do not
        // crowd at the poles.
        double y = rng.Range(-1.0, 1.0);
        draw(rng.Range(0.0, 2 * kPi), std::asin(y));
    }
    if (cluster) {
        // A loose cluster around one direction: offsets in the tangent plane, then back on the sphere.
        Dir t1 = Unit({-cluster->z, 0, cluster->x});
        Dir t2 = {cluster->y * t1.z - cluster->z * t1.y, cluster->z * t1.x - cluster->x * t1.z,
                  cluster->x * t1.y - cluster->y * t1.x};
        for (int i = 0; i < clusterCount; ++i) {
            // A Rayleigh-distributed radius (about 0.13 rad at its typical scale) bunches the
            // stars toward the centre. The 1e-9 keeps the log finite if Uniform returns 0.
            double r = 0.22 * std::sqrt(-std::log(1e-9 + rng.Uniform())) * 0.6, a = rng.Range(0, 2 * kPi);
            Dir p = Unit(Add(*cluster, Add(Scale(t1, r * std::cos(a)), Scale(t2, r * std::sin(a)))));
            double lon = std::atan2(p.z, p.x);
            // atan2 returns -π to π, but the even star field above uses 0 to 2π.
            if (lon < 0) lon += 2 * kPi;
            draw(lon, std::asin(p.y));
        }
    }
}

// One bit per background resolution folder, combined in Sky::folders.
enum Folder : unsigned { kLow = 1, kMedium = 2, kHigh = 4, kVeryHigh = 8 };

struct Sky {
    const char* name;
    unsigned folders;
    Rgb (*paint)(const Dir&, uint32_t);
    int stars;
    double starGain;
    // Optional direction of an extra star cluster, which is null for none.
    const Dir* cluster;
};

// Skies with zero stars draw none, and their star gain is unused.
const Sky kSkies[] = {
    {"BACKGROUND", kLow, PaintBackground, 5000, 1.0, nullptr},
    {"BKCLOUDS", kLow, PaintClouds, 700, 0.6, nullptr},
    {"WORLDTHREE", kLow | kMedium | kHigh, PaintNebula, 4000, 1.0, nullptr},
    {"ROSETTE", kLow | kMedium | kHigh, PaintRosette, 4000, 1.0, &kRosetteCentre},
    {"WORLDFOUR", kLow | kMedium | kHigh | kVeryHigh, PaintGasGiant, 0, 0, nullptr},
    {"WORLDFIVE", kLow | kMedium | kHigh | kVeryHigh, PaintTerra, 0, 0, nullptr},
    {"WORLDSIX", kLow | kMedium | kHigh | kVeryHigh, PaintIce, 0, 0, nullptr},
    {"EARTHLIGHTS", kLow | kMedium | kHigh | kVeryHigh, PaintCityLights, 0, 0, nullptr},
    {"WORLDSEVEN", kLow | kMedium | kHigh | kVeryHigh, PaintLava, 0, 0, nullptr},
};

struct FolderSize {
    Folder bit;
    const char* path;
    // The existing comment gives level 0 as width by width / 2: skies are twice as wide as tall,
    // matching 360 degrees of longitude against 180 of latitude.
    int width;   // level 0 is width x width / 2
};

const FolderSize kFolders[] = {{kLow, "BackGrounds/Low/", 256},
                               {kMedium, "BackGrounds/Medium/", 512},
                               {kHigh, "BackGrounds/High/", 1024},
                               {kVeryHigh, "BackGrounds/VeryHigh/", 2048}};

// Caps how many levels WriteLevels is given for one texture.
constexpr size_t kMaxLevels = 10;   // the texture loader reads levels 0 to 9

// A sky that comes in one folder only is drawn whatever the background resolution, so it is
// made as large as a High one.
int FolderWidth(const Sky& sky, const FolderSize& f) { return sky.folders == f.bit ? 1024 : f.width; }

// For example, a sky in all four folders is painted at 2048 by 1024, and its chain runs 2048 to 1
// wide (12 levels). VeryHigh writes levels 2048 to 4 (10 levels). Low starts at index 3 (256 wide)
// and writes the remaining 9.
void MakeSky(const std::string& dataDir, const Sky& sky) {
    int master = 0;
    for (const auto& f : kFolders)
        if (sky.folders & f.bit) master = std::max(master, FolderWidth(sky, f));
    // The seed comes from the name, so a sky regenerated alone matches the one made in a full run.
    const uint32_t seed = SeedOf(sky.name);
    Image img(master, master / 2);
    const int W = img.width, H = img.height;
    Fill(img, [&](int x, int y) {
        double lon = (x + 0.5) / W * 2 * kPi;
        // Row 0 lies near latitude -π/2 (d.y about -1). Sampling pixel centres keeps rows off the
        // exact poles and makes columns 0 and W-1 meet evenly across the seam.
        double lat = ((y + 0.5) / H - 0.5) * kPi;
        Dir d{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
        return sky.paint(d, seed);
    });
    // XOR with a constant gives the stars a different seed from the painted layers.
    if (sky.stars > 0) DrawStars(img, sky.stars, seed ^ 0x5a5a5a5aU, sky.starGain, sky.cluster, 350);
    std::vector<Image> chain = Chain(img);
    for (const auto& f : kFolders) {
        if (!(sky.folders & f.bit)) continue;
        size_t first = 0;
        while (chain[first].width > FolderWidth(sky, f)) ++first;
        WriteLevels(dataDir, std::string(f.path) + sky.name, chain, first, std::min(kMaxLevels, chain.size() - first));
    }
}

// ================================================================ object textures

// Tile painting helpers; u, v in 0 .. 1 over the tile, aa is about one pixel of the painted size.

double TorusDist(double u, double v, double cx, double cy) {
    // Wraps each difference into -0.5 to 0.5, so a shape near one edge continues on the opposite
    // edge. For example, u 0.95 against cx 0.05 gives Fract(1.4) - 0.5 = -0.1, a distance of 0.1.
    double dx = std::fabs(Fract(u - cx + 0.5) - 0.5), dy = std::fabs(Fract(v - cy + 0.5) - 0.5);
    return std::sqrt(dx * dx + dy * dy);
}

double Disc(double u, double v, double cx, double cy, double r, double aa) {
    // 1 inside r - aa, 0 beyond r + aa, smooth between the two.
    return 1.0 - Smoothstep(r - aa, r + aa, TorusDist(u, v, cx, cy));
}

// 1 on lines at multiples of 1 / n, fading out over aa beyond the half width.
double Lines(double t, int n, double halfWidth, double aa) {
    double f = t * n;
    // Distance in t units to the nearest multiple of 1 / n. For example, n 4 and t 0.26 give f
    // 1.04 and d 0.01.
    double d = std::fabs(f - std::round(f)) / n;
    return 1.0 - Smoothstep(halfWidth, halfWidth + aa, d);
}

// Diagonal stripes that tile: n stripe pairs across the tile.
double Stripes(double u, double v, int n, double aa) {
    // A triangle wave along u + v with n periods per unit, so the stripes tile only for whole n.
    double tri = std::fabs(2.0 * Fract((u + v) * n) - 1.0);
    // The wave changes by 2n per unit of u, so aa in tile units becomes aa * 2n in wave units.
    double e = aa * n * 2;
    return Smoothstep(0.5 - e, 0.5 + e, tri);
}

// Square cells, so the grain has no direction.
double Grain(double u, double v, int cells, uint32_t seed, int octaves = 5) { return Fbm2T(u, v, cells, cells, octaves, seed); }

struct Plate {
    double seam;    // 1 on the seams between plates
    double rivet;   // 1 on rivets
    double edge;    // 0 .. 1 closeness to the plate's border (for a slight bevel)
    uint32_t id;    // per-plate hash
};

// A grid of nx x ny plates, some split in two; rivets along each plate's border.
Plate Plating(double u, double v, int nx, int ny, uint32_t seed, double aa, double seamWidth = 0.004) {
    // The % wraps the index back to the first cell if u * nx reaches nx.
    int cx = int(u * nx) % nx, cy = int(v * ny) % ny;
    double fx = u * nx - std::floor(u * nx), fy = v * ny - std::floor(v * ny);
    uint32_t id = Hash(cx, cy, 1, seed);
    double w = 1.0 / nx, h = 1.0 / ny;
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;   // plate extent inside the cell, cell units
    // The plate's hash decides its shape: a third of cells split into left and right halves, some
    // split into top and bottom (only when ny > 1), and the rest stay whole. Each half is rehashed
    // to get its own id.
    if (id % 3 == 0) {
        if (fx < 0.5) x1 = 0.5; else x0 = 0.5;
        id = Hash(id + (fx < 0.5 ? 1 : 2));
    } else if (id % 3 == 1 && ny > 1) {
        if (fy < 0.5) y1 = 0.5; else y0 = 0.5;
        id = Hash(id + (fy < 0.5 ? 3 : 4));
    }
    // Distance to the nearest border of this plate in tile units. Cell fractions are scaled by w
    // and h, so seams keep the same width when nx differs from ny.
    double dxe = std::fmin(fx - x0, x1 - fx) * w, dye = std::fmin(fy - y0, y1 - fy) * h;
    double d = std::fmin(dxe, dye);
    Plate p;
    p.seam = 1.0 - Smoothstep(seamWidth, seamWidth + aa, d);
    // The bevel darkens the plate over 0.03 tile units from its border.
    p.edge = 1.0 - Smoothstep(0.0, 0.03, d);
    p.id = id;
    // Rivets: inset from the border, spaced along it.
    double inset = 0.022;
    double rv = 0;
    auto rivetRow = [&](double along, double len, double across) {
        // At least two rivets per side, about 0.07 apart. Rivet centres sit at (k + 0.5) * step,
        // and rounding picks the nearest. For example, a 0.25-long side gets n = 3 and centres at
        // about 0.042, 0.125 and 0.208.
        int n = std::max(2, int(len / 0.07));
        double step = len / n;
        double k = std::round((along - step * 0.5) / step);
        double cxr = step * 0.5 + k * step;
        double dd = std::sqrt((along - cxr) * (along - cxr) + across * across);
        return 1.0 - Smoothstep(0.006, 0.006 + aa, dd);
    };
    double px = (fx - x0) * w, py = (fy - y0) * h, pw = (x1 - x0) * w, ph = (y1 - y0) * h;
    // Rivet rows run 0.022 inside each border, and a row is only tested within 0.02 of its line.
    // Both the horizontal and vertical rows are tested so corners get rivets from either side.
    if (std::fabs(py - inset) < 0.02 || std::fabs(ph - py - inset) < 0.02)
        rv = std::fmax(rv, rivetRow(px, pw, std::fmin(std::fabs(py - inset), std::fabs(ph - py - inset))));
    if (std::fabs(px - inset) < 0.02 || std::fabs(pw - px - inset) < 0.02)
        rv = std::fmax(rv, rivetRow(py, ph, std::fmin(std::fabs(px - inset), std::fabs(pw - px - inset))));
    p.rivet = rv;
    return p;
}

// The low 24 bits of the hash as a fraction in 0 to 1. The fraction is exact in a double.
double Unit01(uint32_t h) { return (h & 0xffffff) / double(0x1000000); }

Rgb PaintedMetal(double u, double v, double aa, uint32_t s, Rgb paint, int nx, int ny, double tintVar) {
    Plate p = Plating(u, v, nx, ny, s, aa);
    // Each plate's brightness is shifted by up to ±tintVar / 2 according to its id.
    double tint = 1.0 + tintVar * (Unit01(p.id) - 0.5);
    double grime = Grain(u, v, 6, s + 1);
    // Anisotropic noise with 3 by 24 cells gives streaks along u. 1 - |n| is near 1 only where the
    // noise crosses zero, so scratches are thin lines.
    double scratch = Smoothstep(0.95, 0.99, 1.0 - std::fabs(Fbm2T(u, v, 3, 24, 3, s + 2)));
    Rgb col = paint * (tint * (0.92 + 0.08 * grime));
    col = col * (1.0 - 0.12 * p.edge);
    col = Mix(col, C(0.8, 0.8, 0.82), scratch * 0.12);
    // Seams darken to 35 % after the scratches, and rivets are laid last so they stay on top of
    // the seams.
    col = Mix(col, col * 0.35, p.seam);
    return Mix(col, paint * 1.15 + C(0.1, 0.1, 0.1), p.rivet * 0.8);
}

// Six bumper colours, indexed by the lattice and triangle faces by cell position modulo 6.
const Rgb kBumperColours[6] = {C(1, 0.15, 0.1), C(0.1, 0.95, 0.95), C(0.15, 1, 0.2),
                               C(1, 0.15, 1), C(0.2, 0.35, 1), C(1, 0.95, 0.15)};

// ---- the textures

Rgb PaintBrick(double u, double v, double aa, uint32_t s) {
    // Four courses of two bricks, staggered; the corners of the tile (where the space dust samples it)
    // fall inside a brick.
    double vv = Fract(v + 0.125);
    // Four courses per tile. Odd courses shift by 0.25, half a brick at two bricks per course.
    // Four is even, so the stagger matches across the top and bottom edges.
    int course = int(vv * 4) % 4;
    double offset = (course % 2) ? 0.25 : 0.0;
    double uu = Fract(u + 0.25 - offset);
    int brick = int(uu * 2) % 2;
    double mortar = std::fmax(Lines(vv, 4, 0.006, aa), Lines(uu, 2, 0.006, aa));
    // Each brick's shade varies by up to ±7 % according to its course and column.
    double shade = 0.93 + 0.07 * (Unit01(Hash(brick, course, 0, s)) - 0.5) * 2;
    double grain = Grain(u, v, 8, s + 1);
    Rgb col = C(0.90, 0.87, 0.82) * (shade * (0.95 + 0.05 * grain));
    return Mix(col, C(0.58, 0.57, 0.55), mortar);
}

Rgb PaintCheaperBox(double u, double v, double aa, uint32_t s) {
    // Uses distance to the tile's own edges, not wrapped distance, so every copy of the tile has
    // its own frame 0.07 wide.
    double border = std::fmin(std::fmin(u, 1 - u), std::fmin(v, 1 - v));
    double frame = 1.0 - Smoothstep(0.07, 0.07 + aa, border);
    Rgb col = C(0.22, 0.22, 0.24);
    // Rows of balls seen through the face.
    double cell = 1.0 / 7.0;
    double fx = Fract((u - 0.07) / cell), fy = Fract((v - 0.07) / cell);
    double r = std::sqrt((fx - 0.5) * (fx - 0.5) + (fy - 0.5) * (fy - 0.5));
    // Balls sit on a 1/7 grid offset by the frame width. Their radius is 0.36 of a cell, and aa is
    // divided by the cell size to match.
    double ball = 1.0 - Smoothstep(0.36, 0.36 + aa / cell, r);
    // Highlight centred at (0.38, 0.38) within each cell, dimming the far side of the ball to 55
    // %.
    double lit = 0.55 + 0.45 * (1.0 - Clamp01(std::sqrt((fx - 0.38) * (fx - 0.38) + (fy - 0.38) * (fy - 0.38)) / 0.45));
    col = Mix(col, C(0.85, 0.85, 0.88) * lit, ball * (border > 0.07 ? 1.0 : 0.0));
    // The frame darkens by up to 25 % over its outer 0.02.
    Rgb frameCol = C(0.95, 0.95, 0.95) * (1.0 - 0.25 * (1.0 - Smoothstep(0.0, 0.02, border)));
    return Mix(col, frameCol, frame);
}

Rgb PaintBumper(double u, double v, double aa, uint32_t s, const std::vector<RampStop>& rings) {
    double d = TorusDist(u, v, 0.5, 0.5);
    double n = Grain(u, v, 4, s);
    // Five rings per 0.2 of distance from the centre, wobbled by grain. The ramps end on the
    // colour they start with, so the ring boundaries have no step.
    double t = Fract(d * 5.0 + n * 0.08);
    Rgb col = Ramp(rings, t);
    // |cos(3a)|^16 peaks six times around the centre, giving six faint bright spokes.
    double spokes = std::pow(std::fabs(std::cos(std::atan2(Fract(v) - 0.5, Fract(u) - 0.5) * 3.0)), 16.0);
    return col * (0.85 + 0.15 * spokes);
}

Rgb PaintBumperChain(double u, double v, double aa, uint32_t s) {
    static const std::vector<RampStop> rings = {{0.0, C(1.0, 0.95, 0.4)}, {0.35, C(1.0, 0.55, 0.08)},
                                                {0.7, C(0.9, 0.12, 0.05)}, {1.0, C(1.0, 0.95, 0.4)}};
    return PaintBumper(u, v, aa, s, rings);
}

Rgb PaintBumperPlain(double u, double v, double aa, uint32_t s) {
    static const std::vector<RampStop> rings = {{0.0, C(0.9, 0.97, 1.0)}, {0.35, C(0.25, 0.75, 1.0)},
                                                {0.7, C(0.15, 0.2, 0.85)}, {1.0, C(0.9, 0.97, 1.0)}};
    return PaintBumper(u, v, aa, s, rings);
}

Rgb PaintTetBumpers(double u, double v, double aa, uint32_t s) {
    // A packed triangle of coloured bumpers: eight staggered rows of eight.
    const int n = 8;
    double best = 1e9;
    int bi = 0, bj = 0;
    // Searches one cell beyond each side as well. The wrapped indices give a dot near an edge the
    // same colour as its copy across the seam.
    for (int j = -1; j <= n; ++j)
        for (int i = -1; i <= n; ++i) {
            // Odd rows shift half a cell for hexagonal packing. Eight rows is even, so the shift
            // pattern continues across the vertical wrap.
            double cx = (i + 0.5 + ((j & 1) ? 0.5 : 0.0)) / n, cy = (j + 0.5) / n;
            double d = TorusDist(u, v, cx, cy);
            if (d < best) best = d, bi = (i + n) % n, bj = (j + n) % n;
        }
    // The bumper radius is 0.42 of the cell spacing, leaving a thin gap between neighbours.
    double r = 0.42 / n;
    double dot = 1.0 - Smoothstep(r - aa, r + aa, best);
    double lit = 1.0 - 0.5 * Clamp01(best / r);
    Rgb colour = kBumperColours[(bi + bj * 2) % 6];
    Rgb back = C(0.10, 0.10, 0.14) * (0.8 + 0.2 * Grain(u, v, 4, s));
    return Mix(back, colour * lit, dot);
}

Rgb PaintLatticeFace(double u, double v, double aa, uint32_t s, bool plain) {
    // Five by five bumpers joined by struts, as a lattice looks from afar.
    const int n = 5;
    double gx = u * n, gy = v * n;
    // Clamped so u or v of exactly 1 stays in the last cell.
    int i = std::min(n - 1, int(gx)), j = std::min(n - 1, int(gy));
    double fx = gx - i - 0.5, fy = gy - j - 0.5;
    double d = std::sqrt(fx * fx + fy * fy) / n;
    // Struts run through the cell centres, horizontally and vertically, with a half width of 0.006
    // tile units.
    double strut = std::fmax(1.0 - Smoothstep(0.006, 0.006 + aa, std::fabs(fy) / n),
                             1.0 - Smoothstep(0.006, 0.006 + aa, std::fabs(fx) / n));
    double r = 0.3 / n;
    double dot = 1.0 - Smoothstep(r - aa, r + aa, d);
    double lit = 1.0 - 0.45 * Clamp01(d / r);
    Rgb back = C(0.06, 0.06, 0.08);
    Rgb strutCol = plain ? C(0.95, 0.55, 0.15) : C(0.55, 0.55, 0.6);
    // The plain face uses white dots on orange struts; the other face takes a colour per cell from
    // (i + 3j) % 6.
    Rgb dotCol = plain ? C(0.95, 0.95, 0.95) : kBumperColours[(i + j * 3) % 6];
    Rgb col = Mix(back, strutCol, strut * 0.85);
    return Mix(col, dotCol * lit, dot);
}

Rgb PaintCheapBumpers(double u, double v, double aa, uint32_t s) { return PaintLatticeFace(u, v, aa, s, false); }
Rgb PaintCheapBumpersB(double u, double v, double aa, uint32_t s) { return PaintLatticeFace(u, v, aa, s, true); }

Rgb PaintBarrel(double u, double v, double aa, uint32_t s) {
    // Grain with 2 by 32 cells gives a brushed look along u.
    double brushed = Fbm2T(u, v, 2, 32, 4, s);
    Rgb col = C(0.46, 0.48, 0.52) * (0.9 + 0.1 * brushed);
    // Six dark grooves along v and twelve faint facet lines along u.
    double grooves = Lines(v, 6, 0.006, aa);
    double facets = Lines(u, 12, 0.002, aa);
    col = Mix(col, C(0.18, 0.18, 0.2), grooves * 0.85);
    col = Mix(col, col * 0.7, facets);
    // Fract(3v) between 0.45 and 0.55 gives three blue bands, centred near v 1/6, 1/2 and 5/6.
    double band = Smoothstep(0.44, 0.45, Fract(v * 3)) * (1 - Smoothstep(0.55, 0.56, Fract(v * 3)));
    return Mix(col, C(0.25, 0.45, 0.85), band * 0.6);
}

Rgb PaintKathorBase(double u, double v, double aa, uint32_t s) {
    Rgb col = PaintedMetal(u, v, aa, s, C(0.84, 0.85, 0.88), 4, 4, 0.12);
    double stripe = Smoothstep(0.44, 0.44 + aa, v) - Smoothstep(0.56 - aa, 0.56, v);
    // The difference of two line widths around v 0.5 leaves thin pinstripes 0.078 to 0.085 from
    // the centre, just outside the blue stripe's 0.06 half width.
    double thin = Lines(v - 0.5, 1, 0.085, aa) - Lines(v - 0.5, 1, 0.078, aa);
    col = Mix(col, C(0.16, 0.36, 0.86) * (0.9 + 0.1 * Grain(u, v, 6, s + 9)), stripe * 0.9);
    return Mix(col, C(0.95, 0.75, 0.15), Clamp01(thin));
}

Rgb PaintKathorArms(double u, double v, double aa, uint32_t s) {
    Rgb col = PaintedMetal(u, v, aa, s, C(0.76, 0.78, 0.82), 8, 1, 0.08);
    double stripe = Smoothstep(0.38, 0.38 + aa, v) - Smoothstep(0.62 - aa, 0.62, v);
    col = Mix(col, C(0.18, 0.38, 0.88), stripe * 0.85);
    // Dark trim covers the top and bottom 10 % of the tile.
    double trim = Smoothstep(0.9, 0.9 + aa, v) + 1.0 - Smoothstep(0.1 - aa, 0.1, v);
    return Mix(col, C(0.22, 0.23, 0.26), Clamp01(trim) * 0.85);
}

Rgb PaintKathorEngines(double u, double v, double aa, uint32_t s) {
    Rgb col = PaintedMetal(u, v, aa, s, C(0.36, 0.38, 0.42), 6, 2, 0.1);
    // Twenty-four grille lines, drawn only between v 0.2 and 0.6.
    double grille = Lines(v, 24, 0.004, aa) * (Smoothstep(0.2, 0.21, v) - Smoothstep(0.6, 0.61, v));
    col = Mix(col, C(0.05, 0.05, 0.06), grille * 0.9);
    double glow = Smoothstep(0.78, 0.8, v) - Smoothstep(0.9, 0.92, v);
    // A glowing band at v 0.8 to 0.9, brightened along six lines across u.
    return Mix(col, C(0.35, 0.9, 1.0), glow * (0.8 + 0.2 * Lines(u, 6, 0.03, aa)));
}

Rgb PaintNozzles(double u, double v, double aa, uint32_t s, Rgb hot, Rgb hotter) {
    // Metal darkens toward the hot end at v 1.
    static const std::vector<RampStop> metal = {{0.0, C(0.52, 0.53, 0.56)}, {0.55, C(0.38, 0.32, 0.28)},
                                                {0.8, C(0.25, 0.2, 0.2)}, {1.0, C(0.2, 0.18, 0.2)}};
    double vv = Fract(v);
    Rgb col = Ramp(metal, vv) * (0.92 + 0.08 * Fbm2T(u, v, 6, 12, 3, s));
    col = Mix(col, col * 0.5, Lines(u, 6, 0.003, aa));
    // Five rings along v, left off the glowing top fifth.
    col = Mix(col, col * 0.6, Lines(vv, 5, 0.004, aa) * (vv < 0.8 ? 1.0 : 0.0));
    // The heat colour rises from v 0.82 to 0.97, and the hotter core takes over from 0.93.
    double heat = Smoothstep(0.82, 0.97, vv) + (1.0 - Smoothstep(0.0, 0.03, vv)) * 0.0;
    col = Mix(col, hot, heat);
    return Mix(col, hotter, Smoothstep(0.93, 0.99, vv));
}

Rgb PaintKathorNozzles(double u, double v, double aa, uint32_t s) {
    return PaintNozzles(u, v, aa, s, C(0.25, 0.55, 1.0), C(0.85, 0.95, 1.0));
}

Rgb Hazard(double u, double v, double aa, uint32_t s, int n) {
    // n black and yellow stripe pairs. Grain varies the yellow by 10 %.
    double st = Stripes(u, v, n, aa);
    Rgb yellow = C(0.95, 0.74, 0.08) * (0.9 + 0.1 * Grain(u, v, 6, s));
    return Mix(yellow, C(0.07, 0.07, 0.07), Clamp01(st));
}

Rgb PaintKathorJaw(double u, double v, double aa, uint32_t s) {
    Rgb col = Hazard(u, v, aa, s, 4);
    // A steel lip covers u 0.88 to 0.95 of each tile repeat.
    double lip = Smoothstep(0.87, 0.88, Fract(u)) - Smoothstep(0.95, 0.96, Fract(u));
    Rgb steel = C(0.78, 0.8, 0.84) * (0.85 + 0.15 * Fbm2T(u, v, 4, 16, 3, s + 1));
    col = Mix(col, steel, lip);
    double wear = Smoothstep(0.35, 0.7, Grain(u, v, 5, s + 2));
    return Mix(col, C(0.5, 0.5, 0.52), wear * 0.35);
}

Rgb PaintKathorCrane(double u, double v, double aa, uint32_t s) {
    Rgb col = PaintedMetal(u, v, aa, s, C(0.95, 0.72, 0.1), 4, 4, 0.1);
    // Fract(2v) between 0.44 and 0.56 puts two hazard bands on the crane, centred near v 0.25 and
    // 0.75.
    double band = Smoothstep(0.0, aa, Fract(v * 2) - 0.44) - Smoothstep(0.0, aa, Fract(v * 2) - 0.56);
    col = Mix(col, Hazard(u, v, aa, s, 6), Clamp01(band));
    double wear = Smoothstep(0.45, 0.75, Grain(u, v, 5, s + 2));
    return Mix(col, C(0.42, 0.4, 0.38), wear * 0.4);
}

Rgb PaintEnemyBase(double u, double v, double aa, uint32_t s) {
    Rgb col = PaintedMetal(u, v, aa, s, C(0.50, 0.09, 0.08), 4, 4, 0.2);
    // Dark stripes centred at v 0.25 and 0.75, the lines of Lines(v - 0.25, 2).
    double stripe = Lines(v - 0.25, 2, 0.012, aa);
    col = Mix(col, C(0.08, 0.07, 0.07), stripe * 0.9);
    // Running lights.
    double lights = 0;
    // Four lights along each dark stripe at u 0.125, 0.375, 0.625 and 0.875.
    for (int k = 0; k < 4; ++k) lights = std::fmax(lights, Disc(u, v, 0.125 + 0.25 * k, 0.25, 0.012, aa));
    for (int k = 0; k < 4; ++k) lights = std::fmax(lights, Disc(u, v, 0.125 + 0.25 * k, 0.75, 0.012, aa));
    return Mix(col, C(1.0, 0.6, 0.15), lights);
}

Rgb PaintEnemyArms(double u, double v, double aa, uint32_t s) {
    Rgb col = PaintedMetal(u, v, aa, s, C(0.2, 0.2, 0.22), 8, 1, 0.15);
    double stripe = Smoothstep(0.42, 0.42 + aa, v) - Smoothstep(0.58 - aa, 0.58, v);
    return Mix(col, C(0.72, 0.1, 0.07), stripe * 0.9);
}

Rgb PaintEnemyMount(double u, double v, double aa, uint32_t s) {
    Rgb col = PaintedMetal(u, v, aa, s, C(0.28, 0.27, 0.28), 4, 2, 0.15);
    double light = std::fmax(Disc(u, v, 0.25, 0.5, 0.03, aa), Disc(u, v, 0.75, 0.5, 0.03, aa));
    // The outer disc minus the lamp leaves a dark ring between radii 0.03 and 0.045.
    double ring = std::fmax(Disc(u, v, 0.25, 0.5, 0.045, aa), Disc(u, v, 0.75, 0.5, 0.045, aa)) - light;
    col = Mix(col, C(0.1, 0.1, 0.1), ring);
    return Mix(col, C(1.0, 0.18, 0.08), light);
}

Rgb PaintEnemyEngines(double u, double v, double aa, uint32_t s) {
    Rgb col = PaintedMetal(u, v, aa, s, C(0.22, 0.2, 0.21), 6, 2, 0.12);
    // Sixteen glowing vent lines between v 0.3 and 0.7.
    double vents = Lines(v, 16, 0.005, aa) * (Smoothstep(0.3, 0.31, v) - Smoothstep(0.7, 0.71, v));
    return Mix(col, C(1.0, 0.45, 0.05), vents);
}

Rgb PaintEnemySocket(double u, double v, double aa, uint32_t s) {
    double d = TorusDist(u, v, 0.5, 0.5);
    // Ten dark rings per unit of distance from the centre, over bronze bands from cos(40d), which
    // repeat about every 0.157.
    double rings = Lines(d, 10, 0.006, aa);
    Rgb bronze = C(0.55, 0.38, 0.2) * (0.85 + 0.15 * Grain(u, v, 6, s));
    Rgb col = Mix(C(0.18, 0.16, 0.16), bronze, 0.5 + 0.5 * std::cos(d * 40.0));
    col = Mix(col, C(0.06, 0.05, 0.05), rings);
    return Mix(col, C(0.85, 0.12, 0.06), Lines(u, 12, 0.003, aa) * 0.6);
}

Rgb PaintEnemyBarrel(double u, double v, double aa, uint32_t s) {
    // The shared nozzle painting is tinted to reddish grey and given orange heat.
    return PaintNozzles(u, v, aa, s, C(0.9, 0.2, 0.05), C(1.0, 0.75, 0.3)) * C(0.75, 0.7, 0.7);
}

Rgb PaintRetrieverTop(double u, double v, double aa, uint32_t s) {
    Rgb col = PaintedMetal(u, v, aa, s, C(0.82, 0.82, 0.8), 6, 6, 0.1);
    double vent = 0;
    for (int k = 0; k < 3; ++k) {
        // Three vents centred at u 0.2, 0.5 and 0.8, each 0.16 wide and spanning v 0.46 to 0.54.
        // Sixty-four slots across u halve the darkening between them.
        double cx = 0.2 + 0.3 * k;
        vent = std::fmax(vent, (Smoothstep(cx - 0.08, cx - 0.08 + aa, u) - Smoothstep(cx + 0.08 - aa, cx + 0.08, u)) *
                                   (Smoothstep(0.46, 0.46 + aa, v) - Smoothstep(0.54 - aa, 0.54, v)) *
                                   (0.5 + 0.5 * Lines(u, 64, 0.002, aa)));
    }
    return Mix(col, C(0.1, 0.1, 0.11), vent);
}

Rgb PaintRetrieverSkirt(double u, double v, double aa, uint32_t s) {
    // Sixteen cosine ribs across u. The dark seams at multiples of 1/16 fall on each rib's
    // brightest point.
    double rib = 0.5 + 0.5 * std::cos(Fract(u * 16) * 2 * kPi);
    Rgb col = C(0.85, 0.86, 0.88) * (0.7 + 0.3 * rib) * (0.93 + 0.07 * Grain(u, v, 6, s));
    col = Mix(col, C(0.2, 0.2, 0.22), Lines(u, 16, 0.004, aa));
    return Mix(col, C(0.35, 0.35, 0.38), Lines(v, 4, 0.005, aa));
}

Rgb PaintMagnet(double u, double v, double aa, uint32_t s) {
    Rgb red = C(0.80, 0.10, 0.08) * (0.88 + 0.12 * Grain(u, v, 5, s));
    double coil = Lines(v, 40, 0.003, aa) * (Smoothstep(0.3, 0.31, v) - Smoothstep(0.7, 0.71, v));
    // The middle band, v 0.3 to 0.7, is a copper coil wound with forty lines.
    Rgb col = Mix(red, C(0.75, 0.42, 0.18), Smoothstep(0.3, 0.31, v) - Smoothstep(0.7, 0.71, v));
    col = Mix(col, C(0.35, 0.18, 0.08), coil);
    // Steel pole caps cover v above 0.85 and below 0.15. Their grain uses 16 by 2 cells, streaking
    // along v.
    double poles = Smoothstep(0.84, 0.85, v) + 1.0 - Smoothstep(0.15, 0.16, v);
    Rgb steel = C(0.8, 0.82, 0.86) * (0.85 + 0.15 * Fbm2T(u, v, 16, 2, 3, s + 1));
    return Mix(col, steel, Clamp01(poles));
}

Rgb PaintDumpster(double u, double v, double aa, uint32_t s) {
    double corrugation = 0.75 + 0.25 * std::cos(Fract(u * 12) * 2 * kPi);
    Rgb col = C(0.17, 0.33, 0.19) * corrugation * (0.9 + 0.1 * Grain(u, v, 6, s));
    // Rust noise is stretched along u and gets stronger toward v 1.
    double rust = Smoothstep(0.25, 0.65, Fbm2T(u, v, 6, 3, 5, s + 1)) * (0.5 + 0.5 * Smoothstep(0.5, 1.0, v));
    col = Mix(col, C(0.42, 0.2, 0.08), rust * 0.6);
    double band = Smoothstep(0.42, 0.42 + aa, v) - Smoothstep(0.5 - aa, 0.5, v);
    col = Mix(col, Hazard(u, v, aa, s + 2, 8), band);
    double scuff = Smoothstep(0.6, 0.9, Grain(u, v, 10, s + 3));
    col = Mix(col, C(0.45, 0.45, 0.42), scuff * 0.4);
    // Dark lines at v 0 and 0.5 split the tile into two panels.
    return Mix(col, col * 0.4, Lines(v, 2, 0.004, aa));
}

struct Tile {
    const char* name;
    // Size of level 0 in pixels. The tile is painted at twice this size.
    int size;
    Rgb (*paint)(double u, double v, double aa, uint32_t seed);
};

const Tile kTiles[] = {
    {"BRICK", 128, PaintBrick},
    {"CHEAPERBOX", 128, PaintCheaperBox},
    {"BUMPER", 128, PaintBumperChain},
    {"BUMPERB", 128, PaintBumperPlain},
    {"CHEAPTETBUMPERS", 128, PaintTetBumpers},
    {"CHEAPBUMPERS", 128, PaintCheapBumpers},
    {"CHEAPBUMPERSB", 128, PaintCheapBumpersB},
    {"BARREL", 128, PaintBarrel},
    {"KATHORBASE", 256, PaintKathorBase},
    {"KATHORARMS", 128, PaintKathorArms},
    {"KATHORENGINES", 128, PaintKathorEngines},
    {"KATHORNOZZLES", 128, PaintKathorNozzles},
    {"KATHORJAW", 128, PaintKathorJaw},
    {"KATHORCRANE", 128, PaintKathorCrane},
    {"ENEMYSOCKET", 128, PaintEnemySocket},
    {"ENEMYBARREL", 128, PaintEnemyBarrel},
    {"ENEMYBASE", 256, PaintEnemyBase},
    {"ENEMYARMS", 128, PaintEnemyArms},
    {"ENEMYMOUNT", 128, PaintEnemyMount},
    {"ENEMYENGINES", 128, PaintEnemyEngines},
    {"RETRIEVERTOP", 256, PaintRetrieverTop},
    {"RETRIEVERSKIRT", 128, PaintRetrieverSkirt},
    {"MAGNET", 128, PaintMagnet},
    {"DUMPSTER", 256, PaintDumpster},
};

// For example, a 128 tile is painted at 256 square, and its chain runs 256 to 1 (nine levels).
// Level 0 is written from index 1, giving eight levels from 128 down.
void MakeTile(const std::string& dataDir, const Tile& t) {
    const int n = t.size * 2;
    const uint32_t seed = SeedOf(t.name);
    // aa is one painted pixel in tile units, so edges soften over about two painted pixels and one
    // written pixel.
    const double aa = 1.0 / n;
    Image img(n, n);
    Fill(img, [&](int x, int y) { return t.paint((x + 0.5) / n, (y + 0.5) / n, aa, seed); });
    std::vector<Image> chain = Chain(img);
    WriteLevels(dataDir, t.name, chain, 1, std::min(kMaxLevels, chain.size() - 1));
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with 2 when no data folder is given, and with 1 on the first failure, which stops any
    // textures not yet made.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data folder> [texture name ...]\n", argv[0]);
        return 2;
    }
    const std::string dataDir = argv[1];
    auto wanted = [&](const char* name) { return gen::Wanted(argc, argv, name); };
    try {
        // Skies come first, then tiles. Each is made only if no names were given or its name was
        // listed.
        for (const Sky& sky : kSkies)
            if (wanted(sky.name)) MakeSky(dataDir, sky);
        for (const Tile& tile : kTiles)
            if (wanted(tile.name)) MakeTile(dataDir, tile);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sk_texgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
