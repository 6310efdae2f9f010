// Synthesises the game's sound effects into the working folder as voice files.
//
// One-shot effects start and end in silence; the two sounds that the game loops (the retriever's
// engine hum and the cue-stolen siren) hold a whole number of cycles of everything in them, so that
// the end runs into the start without a click.
//
// Usage: sk_sfxgen <data folder> [file ...]   (with files, only those effects)
#include "synth.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

using namespace synth;

namespace {

// Calls f once per sample, in order, with t = i / kRate. The effects' oscillators and filters keep
// state between calls, and they depend on this order. DC is removed afterwards.
Buffer Render(double seconds, const std::function<double(double t, size_t i)>& f) {
    Buffer b(Samples(seconds));
    for (size_t i = 0; i < b.size(); ++i) b[i] = float(f(double(i) / kRate, i));
    DcBlock(b);
    return b;
}

// An exponential glide from `from` to `to` over `time` seconds, then held at `to`. For example,
// Glide(1500, 380, 0.06, 0.12) = 1500 * sqrt(380/1500) ≈ 755. Both ends must be non-zero and of
// the same sign.
double Glide(double from, double to, double t, double time) { return from * std::pow(to / from, std::min(1.0, t / time)); }

Buffer CraftShot() {
    Osc a, b;
    Svf lp;
    Noise n(11);
    Buffer s = Render(0.14, [&](double t, size_t) {
        double f = Glide(1500, 380, t, 0.12);
        // A saw detuned 0.5% up plays against the square.
        double v = 0.5 * a.Square(f, 0.3) + 0.5 * b.Saw(f * 1.005);
        // A very short noise click marks the onset over the tone.
        v = v * Perc(t, 0.002, 0.04) + n.White() * Perc(t, 0.0005, 0.004) * 0.6;
        return lp.Low(v, 3500);
    });
    Edges(s);
    return s;
}

Buffer CraftShotHeavy() {
    Osc a, sub;
    Svf lp, nf;
    Noise n(12);
    Buffer s = Render(0.32, [&](double t, size_t) {
        double f = Glide(700, 105, t, 0.25);
        double tone = (a.Saw(f) * 0.6 + sub.Sine(f * 0.5) * 0.6) * Perc(t, 0.003, 0.09);
        // The noise burst's filter cutoff glides down along with the tone.
        double burst = nf.Low(n.White(), Glide(3000, 300, t, 0.2)) * Perc(t, 0.001, 0.05) * 1.2;
        return lp.Low(tone + burst, 2800);
    });
    Edges(s);
    return s;
}

Buffer EnemyShot() {
    Osc a, lfo, ring;
    Svf bp;
    Buffer s = Render(0.26, [&](double t, size_t) {
        // A 38 Hz wobble of ±20% on the falling pitch.
        double f = Glide(540, 250, t, 0.22) * (1.0 + 0.2 * lfo.Sine(38));
        double v = a.Square(f, 0.4) * (0.6 + 0.4 * ring.Sine(180));
        return bp.Band(v, 1300, 1.2) * 1.8 * Perc(t, 0.002, 0.08);
    });
    Edges(s);
    return s;
}

Buffer ShotHitsCue() {
    Osc a, b, c;
    Noise n(13);
    Svf hp;
    Buffer s = Render(0.13, [&](double t, size_t) {
        // Three sines at non-multiple frequencies, each dying away faster the higher it is.
        double v = a.Sine(1250) * Perc(t, 0.0005, 0.03) + b.Sine(1870) * 0.6 * Perc(t, 0.0005, 0.02) +
                   c.Sine(2600) * 0.4 * Perc(t, 0.0005, 0.012);
        return v + hp.High(n.White(), 2000) * Perc(t, 0.0002, 0.003);
    });
    Edges(s, 0.0005);
    return s;
}

// A ball striking a ball: a short knock with a bright edge; `pitch` varies the pool's copies.
Buffer Clack(double pitch, uint64_t seed, double decay) {
    Osc a, b;
    Svf bp;
    Noise n(seed);
    Buffer s = Render(0.1, [&](double t, size_t) {
        // Every frequency scales with `pitch`, so the pool's copies differ in pitch but keep one
        // timbre.
        double v = bp.Band(n.White(), 2400 * pitch, 3.0) * 2.0 * Perc(t, 0.0003, decay * 0.6);
        v += a.Sine(1050 * pitch) * Perc(t, 0.0003, decay) + b.Sine(3100 * pitch) * 0.3 * Perc(t, 0.0003, decay * 0.5);
        return v;
    });
    Edges(s, 0.0003);
    return s;
}

Buffer TocLow() {
    Osc a, b;
    Svf bp;
    Noise n(14);
    Buffer s = Render(0.12, [&](double t, size_t) {
        return a.Sine(380) * Perc(t, 0.0008, 0.04) + b.Sine(1020) * 0.5 * Perc(t, 0.0005, 0.015) +
               bp.Band(n.White(), 800, 4.0) * 1.5 * Perc(t, 0.0002, 0.005);
    });
    Edges(s, 0.0005);
    return s;
}

Buffer TimeExpired() {
    Osc a, b, c;
    Svf lp;
    Buffer s = Render(1.35, [&](double t, size_t) {
        // Two gated notes: one from 0 to about 0.3 s, and a longer one from 0.4 s.
        double gate = Gate(t, 0.01, 0.3, 0.03) + Gate(t - 0.4, 0.01, 0.75, 0.15);
        // Only the second note sags, reaching 0.8 of its pitch by 1.2 s.
        double drop = t > 0.4 ? Glide(1.0, 0.8, t - 0.4, 0.8) : 1.0;
        // 233 Hz and 220 Hz beat against each other over a sub-octave saw.
        double v = a.Square(233 * drop) * 0.4 + b.Square(220 * drop) * 0.4 + c.Saw(110 * drop) * 0.4;
        return lp.Low(v, 1800) * gate;
    });
    Edges(s);
    return s;
}

Buffer CueLost() {
    Osc a, b, vib;
    Svf lp;
    Buffer s = Render(1.0, [&](double t, size_t) {
        // Falls from 700 Hz to 90 Hz over 0.9 s, with a 7 Hz vibrato of 3%.
        double f = Glide(700, 90, t, 0.9) * (1.0 + 0.03 * vib.Sine(7));
        double v = a.Saw(f) * 0.6 + b.Square(f * 0.5) * 0.4;
        return lp.Low(v, Glide(3000, 300, t, 0.9)) * Gate(t, 0.01, 0.75, 0.25);
    });
    Edges(s);
    return s;
}

// A soft bell: a sine with a quieter inharmonic partial, decaying.
double Bell(Osc& a, Osc& b, double hz, double t, double decay) {
    // Before the note starts, both oscillators are still called, so each is called once for every
    // sample whether or not the bell sounds.
    if (t < 0) {
        a.Sine(hz);
        b.Sine(hz * 2.76);
        return 0;
    }
    return a.Sine(hz) * Perc(t, 0.002, decay) + b.Sine(hz * 2.76) * 0.25 * Perc(t, 0.002, decay * 0.4);
}

Buffer CueReacquired() {
    Osc a1, b1, a2, b2;
    Buffer s = Render(0.7, [&](double t, size_t) {
        // The second bell starts 0.12 s after the first.
        return Bell(a1, b1, 784, t, 0.22) + Bell(a2, b2, 1175, t - 0.12, 0.25);
    });
    Edges(s);
    return s;
}

Buffer SpareAppearing() {
    const double notes[] = {72, 76, 79, 84, 88, 91};
    Osc a[6], b[6], sweep;
    Noise n(15);
    Svf hp;
    gen::Rng grains(16);
    // Sixty grains of 300 samples each, decaying with a time constant of 60 samples. Starts stay
    // below size - 400, so a grain never runs off the end.
    std::vector<double> sparkle(Samples(1.5));
    for (int g = 0; g < 60; ++g) {
        size_t at = size_t(grains.Uniform() * (sparkle.size() - 400));
        for (size_t i = 0; i < 300; ++i) sparkle[at + i] += std::exp(-double(i) / 60.0);
    }
    Buffer s = Render(1.5, [&](double t, size_t i) {
        double v = 0;
        // Six bells enter 0.1 s apart, the last at 0.5 s.
        for (int k = 0; k < 6; ++k) v += 0.5 * Bell(a[k], b[k], MidiHz(notes[k]), t - 0.1 * k, 0.4);
        v += 0.25 * sweep.Sine(Glide(400, 1600, t, 1.2)) * Gate(t, 0.3, 0.9, 0.3);
        // sparkle has as many samples as Render makes, so index i lines the grains up with the
        // output.
        v += hp.High(n.White(), 3500) * sparkle[i] * 0.5;
        return v;
    });
    Edges(s);
    return s;
}

Buffer SpareAcquired() {
    const double notes[] = {79, 83, 86, 91};
    Osc a[4], c1, c2, c3, d1, d2, d3;
    Buffer s = Render(0.9, [&](double t, size_t) {
        double v = 0;
        for (int k = 0; k < 4; ++k) {
            double tk = t - 0.05 * k;
            // The square is computed before the start test, so each oscillator is called on every
            // sample, even before its note starts.
            double sq = a[k].Square(MidiHz(notes[k]), 0.25);
            if (tk >= 0) v += 0.3 * sq * Perc(tk, 0.002, 0.08);
        }
        // The three-bell chord enters at 0.22 s, after the four stepped notes (which start from 0
        // to 0.15 s).
        double tc = t - 0.22;
        v += 0.45 * (Bell(c1, d1, MidiHz(91), tc, 0.35) + Bell(c2, d2, MidiHz(95), tc, 0.35) +
                     Bell(c3, d3, MidiHz(98), tc, 0.35));
        return v;
    });
    Edges(s);
    return s;
}

Buffer DroneExplosion() {
    Osc boom;
    Svf lp, crackleFilter;
    Noise n(17);
    gen::Rng pops(18);
    Buffer s = Render(2.3, [&](double t, size_t) {
        double rumble = lp.Low(n.White(), Glide(4000, 140, t, 1.5), 0.9) * Perc(t, 0.004, 0.55) * 1.6;
        double sub = boom.Sine(Glide(70, 28, t, 0.8)) * Perc(t, 0.002, 0.35) * 1.2;
        double crackle = 0;
        // A pop's chance per sample falls linearly: 0.026 at t = 0, 0.01 at t = 0.8 and none from
        // 1.3 s. Its size is uniform in ±2.5, and the second draw happens only when a pop occurs.
        if (t < 1.3 && pops.Uniform() < 0.02 * (1.3 - t)) crackle = (pops.Uniform() * 2 - 1) * 2.5;
        crackle = crackleFilter.High(crackle, 1500);
        // tanh softly limits the summed layers to ±1.
        return std::tanh(rumble + sub + crackle * Perc(t, 0.0, 0.6));
    });
    Edges(s);
    return s;
}

Buffer BumperExplode() {
    Osc tone;
    Svf bp, hp;
    Noise n(19);
    Buffer s = Render(0.7, [&](double t, size_t) {
        double burst = bp.Band(n.White(), Glide(1800, 380, t, 0.4), 1.5) * 2.2 * Perc(t, 0.002, 0.12);
        double bloop = tone.Sine(Glide(420, 140, t, 0.2)) * Perc(t, 0.002, 0.08);
        double crack = hp.High(n.White(), 2500) * Perc(t, 0.0002, 0.006);
        return std::tanh(burst + bloop + crack);
    });
    Edges(s);
    return s;
}

// A loop: f(i) is sampled twice over the loop's length so that filters settle, and the second pass kept.
Buffer Loop(size_t length, const std::function<double(size_t i)>& f) {
    // The first pass only warms up the filters' state, so sample 0 of the kept pass follows on
    // from the last sample as it would in a repeat. f sees only i, so its own inputs repeat
    // exactly.
    Buffer b(length);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < length; ++i) {
            double v = f(i);
            if (pass == 1) b[i] = float(v);
        }
    RemoveMean(b);
    return b;
}

Buffer RetrieverEngines() {
    const size_t period = 200;                 // fundamental 11025 / 200 = 55.125 Hz
    const size_t length = period * 55;         // 11000 samples, just under a second
    Noise n(20);
    std::vector<double> noise(length);
    // Noise is drawn once into a table, so both passes and every repeat of the loop use the same
    // values.
    for (double& v : noise) v = n.White();
    Svf lp;
    return Loop(length, [&](size_t i) {
        double t = double(i) / period;           // in periods of the fundamental
        double v = 0;
        // Eight harmonics at amplitude 1/h with phase offsets of h * 0.7. t counts periods, so
        // over 55 periods each harmonic completes whole cycles.
        for (int h = 1; h <= 8; ++h) v += std::sin(2 * kPi * h * t + h * 0.7) / h;
        // Four throb cycles per loop length, so the throb also loops.
        double throb = 1.0 + 0.2 * std::sin(2 * kPi * 4.0 * double(i) / length);
        return 0.35 * v * throb + lp.Low(noise[i], 600) * 0.6;
    });
}

Buffer CueStolen() {
    const size_t length = 8820;                // 0.8 s: two siren sweeps, 616 whole cycles
    Svf lp;
    return Loop(length, [&](size_t i) {
        double t = double(i) / kRate;
        // Phase of f(t) = 770 + 110 sin(2 pi 2.5 t), integrated exactly.
        double cycles = 770.0 * t - 110.0 / (2 * kPi * 2.5) * (std::cos(2 * kPi * 2.5 * t) - 1.0);
        // At t = 0.8 the cosine term is cos(4π) - 1 = 0, leaving 770 * 0.8 = 616 cycles, so the
        // phase ends where it began.
        double ph = gen::Fract(cycles);
        // Half square wave and half sine wave at the same phase.
        double v = (ph < 0.5 ? 1.0 : -1.0) * 0.5 + std::sin(2 * kPi * ph) * 0.5;
        return lp.Low(v, 2200);
    });
}

// `path` is relative to the data folder, and it is also the name matched against the command line.
struct Effect {
    std::string path;
    std::function<Buffer()> make;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data folder> [file ...]\n", argv[0]);
        // Exit code 2 means bad usage, 1 means generation threw, and 0 means success.
        return 2;
    }
    const std::string dataDir = argv[1];
    std::vector<Effect> effects = {
        {"que2red1.voc", [] { return Clack(1.0, 30, 0.025); }},
        {"kathorshot.voc", CraftShot},
        {"kathorshot2.voc", CraftShotHeavy},
        {"enemyshot.voc", EnemyShot},
        {"kathor2que.voc", ShotHitsCue},
        {"newersounds/Toc Low.voc", TocLow},
        {"newersounds/time expired.voc", TimeExpired},
        {"newersounds/que lost.voc", CueLost},
        {"newersounds/que reaquired.voc", CueReacquired},
        {"newersounds/sparequeappearing.voc", SpareAppearing},
        {"newersounds/spare que acquired.voc", SpareAcquired},
        {"newersounds/drone explosion.voc", DroneExplosion},
        {"newersounds/retriever engines.voc", RetrieverEngines},
        {"newersounds/que stolen.voc", CueStolen},
        {"newersounds/bumper explode.voc", BumperExplode},
    };
    const double pitches[8] = {1.0, 0.92, 1.08, 0.85, 1.15, 0.97, 1.04, 0.9};
    // Captured by value because the lambdas run after the loop, when k no longer exists. Seeds 40
    // to 47 give each copy its own noise, and the decay is shorter than que2red1's.
    for (int k = 0; k < 8; ++k)
        effects.push_back({"red2red" + std::to_string(k + 1) + ".voc",
                           [=] { return Clack(pitches[k], 40 + k, 0.016); }});
    try {
        for (auto& e : effects) {
            if (!gen::Wanted(argc, argv, e.path)) continue;
            Buffer b = e.make();
            Normalise(b, 0.9);
            // WriteVoc goes through WriteFile, which creates missing folders such as newersounds.
            gen::WriteVoc(dataDir + "/" + e.path, b);
        }
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "sk_sfxgen: %s\n", ex.what());
        return 1;
    }
    return 0;
}
