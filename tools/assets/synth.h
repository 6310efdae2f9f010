// Small sound-building blocks for the effects and the music: oscillators, filters, noise and
// envelopes at the game's one sample rate (11025 Hz). Header-only; deterministic.
#pragma once

#include "gen_common.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace synth {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = gen::kRate;

using Buffer = std::vector<float>;

inline size_t Samples(double seconds) { return size_t(std::lround(seconds * kRate)); }

// Band-limited step correction for the saw and square (fewer aliases at this low rate).
inline double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

struct Osc {
    double phase = 0;   // 0 .. 1
    double Sine(double hz) { return Advance(hz, std::sin(2 * kPi * phase)); }
    double Saw(double hz) {
        double dt = hz / kRate;
        double v = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        return Advance(hz, v);
    }
    double Square(double hz, double width = 0.5) {
        double dt = hz / kRate;
        double v = phase < width ? 1.0 : -1.0;
        v += PolyBlep(phase, dt);
        v -= PolyBlep(gen::Fract(phase + 1.0 - width), dt);
        return Advance(hz, v);
    }
    double Triangle(double hz) { return Advance(hz, 1.0 - 4.0 * std::fabs(phase - 0.5)); }

private:
    double Advance(double hz, double v) {
        phase += hz / kRate;
        phase -= std::floor(phase);
        return v;
    }
};

// State-variable filter (trapezoidal form, stable up to half the sample rate).
struct Svf {
    double ic1 = 0, ic2 = 0;
    double low = 0, band = 0, high = 0;
    void Run(double x, double cutoff, double q) {
        cutoff = std::clamp(cutoff, 10.0, kRate * 0.45);
        double g = std::tan(kPi * cutoff / kRate), k = 1.0 / q;
        double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double v3 = x - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        low = v2;
        band = v1;
        high = x - k * v1 - v2;
    }
    double Low(double x, double cutoff, double q = 0.707) { Run(x, cutoff, q); return low; }
    double Band(double x, double cutoff, double q = 2.0) { Run(x, cutoff, q); return band; }
    double High(double x, double cutoff, double q = 0.707) { Run(x, cutoff, q); return high; }
};

struct Noise {
    gen::Rng rng;
    explicit Noise(uint64_t seed) : rng(seed) {}
    double White() { return rng.Uniform() * 2.0 - 1.0; }
};

// Attack, then exponential decay with the given time constant.
inline double Perc(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Attack, hold at 1, release to 0 over `release` after `length`.
inline double Gate(double t, double attack, double length, double release) {
    if (t < 0) return 0;
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    if (t <= length) return a;
    return a * std::max(0.0, 1.0 - (t - length) / release);
}

inline double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

inline void Normalise(Buffer& b, double peak) {
    double m = 0;
    for (float s : b) m = std::max(m, double(std::fabs(s)));
    if (m <= 0) return;
    double k = peak / m;
    for (float& s : b) s = float(s * k);
}

// Removes any constant offset (a one-shot sound starts from silence, so a gentle high-pass does it).
inline void DcBlock(Buffer& b) {
    double x1 = 0, y1 = 0;
    for (float& s : b) {
        double y = s - x1 + 0.995 * y1;
        x1 = s;
        y1 = y;
        s = float(y);
    }
}

// Removes the mean of a loop (a filter would break the seam).
inline void RemoveMean(Buffer& b) {
    double m = 0;
    for (float s : b) m += s;
    m /= double(b.size());
    for (float& s : b) s = float(s - m);
}

// Short fades at both ends of a one-shot sound, so it starts and stops without a click.
inline void Edges(Buffer& b, double fadeIn = 0.002, double fadeOut = 0.01) {
    size_t in = std::min(b.size(), Samples(fadeIn)), out = std::min(b.size(), Samples(fadeOut));
    for (size_t i = 0; i < in; ++i) b[i] = float(b[i] * double(i) / in);
    for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] = float(b[b.size() - 1 - i] * double(i) / out);
}

}  // namespace synth
