// Composes and renders the game's five music tracks into the working folder as voice files.
//
// Each track is a small arrangement (pad, bass, arpeggio, lead, bells, drums) over a four-chord
// progression, in six sections that build up and thin out again. Notes are written round the end of
// the track (a note that rings past the end sounds at the start), so the menu music, which loops,
// runs round without a seam. Melodies and variations come from a seeded generator: the same on every run.
//
// Usage: sk_musicgen <data folder> [file ...]   (with files, only those tracks)
#include "synth.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

using namespace synth;

namespace {

// Drum pattern family. DrumBar turns each one into kick, snare and hat sixteenth positions, and
// Bass plays straight eighths only when the family is Four.
enum class Drums { Four, Half, Broken, Soft };
// Order in which Arpeggio walks its six chord notes: Up cycles 0 to 5, UpDown bounces 0 1 2 3 4 5
// 4 3 2 1, and Random draws every note from the shared generator.
enum class Arp { Up, UpDown, Random };

// One track's settings. Score keeps a reference to it, so the Style must outlive the Score built
// from it.
struct Style {
    const char* file;
    double bpm;
    int root;                         // MIDI note of the key's root, octave 3
    std::vector<int> scale;           // semitones of the seven degrees
    std::vector<int> progression;     // scale degree of each bar's chord, repeated
    Drums drums;
    Arp arp;
    // True plays sixteen arpeggio notes a bar (one per sixteenth); false plays eight (one per
    // eighth).
    bool arpSixteenths;
    bool bells;
    // Replaces the bass pattern with a fixed syncopated one and turns off the bass's octave jumps.
    bool syncopatedBass;
    double padCutoff;
    // Seeds the one generator that Compose threads through arpeggios, drums and melodies, so the
    // same seed gives the same track.
    uint64_t seed;
};

// Semitone offsets for degrees 0 to 6. Degree folds higher or negative degrees into other octaves
// using the table's size.
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};

// The track as one circular buffer per bus.
class Score {
public:
    // Worked example: at 96 bpm a beat is 11025 * 60 / 96 = 6890.625 samples, so 36 bars give
    // round(6890.625 * 144) = 992250 samples. Every bus is zeroed to exactly that length.
    Score(const Style& s, int bars) : style_(s), bars_(bars) {
        beat_ = kRate * 60.0 / s.bpm;
        length_ = size_t(std::lround(beat_ * 4 * bars));
        for (auto* b : {&pad_, &bass_, &arp_, &lead_, &bells_, &drums_}) b->assign(length_, 0.0);
    }

    size_t Length() const { return length_; }
    double Step() const { return beat_ / 4; }   // a sixteenth, in samples

    // Floor-divides the degree by the scale size, so negative degrees step down an octave instead
    // of indexing out of range. For example, degree -1 in a seven-note scale gives oct = -1 and d
    // = 6, and degree 9 gives oct = 1 and d = 2.
    int Degree(int degree, int octave) const {
        int n = int(style_.scale.size());
        int oct = (degree >= 0 ? degree / n : -((-degree + n - 1) / n));
        int d = degree - oct * n;
        return style_.root + 12 * (octave + oct) + style_.scale[size_t(d)];
    }
    // The progression repeats, so bar 5 of a four-chord progression uses its second entry.
    int ChordDegree(int bar) const { return style_.progression[size_t(bar) % style_.progression.size()]; }

    // Writes f(t) for t in seconds from the note's start, round the end of the track.
    void Put(std::vector<double>& bus, double startSample, double seconds, const std::function<double(double)>& f) {
        // f is called exactly once per sample with rising t, which the stateful oscillators and
        // filters in each closure depend on. Writes past the end wrap to the start and add to
        // whatever is already there.
        size_t start = size_t(std::lround(startSample)), n = Samples(seconds);
        for (size_t i = 0; i < n; ++i) bus[(start + i) % length_] += f(double(i) / kRate);
    }

    // Each bar gets a four-note chord stacked in thirds (degree, +2, +4, +6) two octaves above the
    // key root, with three slightly detuned saws per note, so a pad bar writes twelve voices.
    void Pad(int bar, double bars, double level) {
        int deg = ChordDegree(bar);
        double start = bar * 4 * beat_;
        double len = bars * 4 * beat_ / kRate;
        for (int k = 0; k < 4; ++k) {
            double hz = MidiHz(Degree(deg + 2 * k, 1) + 12);
            for (int v = 0; v < 3; ++v) {
                // Voices 0, 1 and 2 play at 0.996, 1.0 and 1.004 times the pitch. Together with
                // the staggered start phases, this thickens the chord.
                double detune = 1.0 + (v - 1) * 0.004;
                // The closures are not mutable, so oscillator and filter state is held through
                // shared pointers whose pointees can change sample by sample.
                auto osc = std::make_shared<Osc>();
                osc->phase = 0.31 * v + 0.17 * k;
                auto lp = std::make_shared<Svf>();
                double cutoff = style_.padCutoff;
                Put(pad_, start, len + 0.8, [=](double t) {
                    // A 0.35 s swell, held for the bar, then a 0.8 s release that overlaps the
                    // next bar's pad. This is why the note is written for len + 0.8 seconds.
                    double e = Gate(t, 0.35, len, 0.8);
                    return lp->Low(osc->Saw(hz * detune), cutoff) * e * level * 0.09;
                });
            }
        }
    }

    void Bass(int bar, double level) {
        int deg = ChordDegree(bar);
        // Chord root one octave below the key's root octave.
        double hz = MidiHz(Degree(deg, 0) - 12);
        std::vector<std::pair<int, int>> hits;   // (sixteenth, length in sixteenths)
        // Positions and lengths are in sixteenths within the bar. The Four pattern is eight eighth
        // notes; the fallback is a long-short pair on each half bar.
        if (style_.syncopatedBass) hits = {{0, 3}, {3, 3}, {6, 2}, {10, 2}, {12, 3}};
        else if (style_.drums == Drums::Four) hits = {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}};
        else hits = {{0, 6}, {6, 2}, {8, 6}, {14, 2}};
        for (auto [at, len] : hits) {
            double seconds = len * Step() / kRate;
            // Outside syncopated styles, the notes on sixteenths 6 and 14 jump an octave up.
            double oct = (at == 6 || at == 14) && !style_.syncopatedBass ? 2.0 : 1.0;
            auto saw = std::make_shared<Osc>();
            auto sub = std::make_shared<Osc>();
            auto lp = std::make_shared<Svf>();
            Put(bass_, bar * 4 * beat_ + at * Step(), seconds + 0.05, [=](double t) {
                // The filter opens to 1150 Hz at the note's start and closes toward 250 Hz with a
                // 0.07 s time constant, giving each note a pluck. The sine underneath sounds an
                // octave below the saw.
                double cutoff = 250 + 900 * std::exp(-t / 0.07);
                double v = lp->Low(saw->Saw(hz * oct), cutoff, 1.2) * 0.7 + sub->Sine(hz * oct * 0.5) * 0.5;
                return v * Gate(t, 0.004, seconds, 0.05) * level * 0.5;
            });
        }
    }

    void Arpeggio(int bar, double level, gen::Rng& rng) {
        int deg = ChordDegree(bar);
        int notes[6];
        // Notes 0 to 2 are the chord's triad (degree, +2, +4) in octave 2, and notes 3 to 5 repeat
        // the triad an octave up.
        for (int k = 0; k < 6; ++k) notes[k] = Degree(deg + 2 * (k % 3), 2 + k / 3);
        int stepsPerNote = style_.arpSixteenths ? 1 : 2;
        for (int s = 0, i = 0; s < 16; s += stepsPerNote, ++i) {
            int idx;
            switch (style_.arp) {
                case Arp::Up: idx = i % 6; break;
                // For i % 10 of 6 to 9, the index runs 4, 3, 2, 1, so the top and bottom notes are
                // not repeated at the turn.
                case Arp::UpDown: idx = (i % 10) < 6 ? i % 10 : 10 - i % 10; break;
                // Consumes the shared generator, so every later random draw in the track depends
                // on how many arpeggio notes came before.
                default: idx = rng.Int(0, 5); break;
            }
            double hz = MidiHz(notes[idx]);
            // Notes on a beat (every fourth sixteenth) play at full level; the rest play at 0.7.
            double accent = (s % 4 == 0) ? 1.0 : 0.7;
            auto osc = std::make_shared<Osc>();
            auto lp = std::make_shared<Svf>();
            Put(arp_, bar * 4 * beat_ + s * Step(), 0.3, [=](double t) {
                return lp->Low(osc->Square(hz, 0.25), 2600) * Perc(t, 0.003, 0.08) * level * accent * 0.22;
            });
        }
    }

    void Bells(int bar, double level) {
        int deg = ChordDegree(bar);
        for (int k = 0; k < 4; ++k) {
            // One bell per beat: the triad for k = 0 to 2, and for k = 3 the chord root seven
            // degrees up, one octave in a seven-note scale.
            double hz = MidiHz(Degree(deg + 2 * (k % 3) + (k == 3 ? 7 : 0), 2));
            auto car = std::make_shared<Osc>();
            auto mod = std::make_shared<Osc>();
            Put(bells_, bar * 4 * beat_ + k * beat_, 2.0, [=](double t) {
                double index = 2.0 * std::exp(-t / 0.4);
                double m = mod->Sine(hz * 3.5) * index;
                // Frequency modulation by nudging the carrier's phase with a 3.5-times-pitch sine.
                // The depth decays with a 0.4 s time constant, so the attack is metallic and the
                // tail nearly pure.
                car->phase += m / (2 * kPi) * 0.02;
                return car->Sine(hz) * Perc(t, 0.002, 0.6) * level * 0.25;
            });
        }
    }

    void LeadNote(double startSample, double seconds, int midi, double level) {
        double hz = MidiHz(midi);
        auto tri = std::make_shared<Osc>();
        auto sine = std::make_shared<Osc>();
        auto vib = std::make_shared<Osc>();
        Put(lead_, startSample, seconds + 0.2, [=](double t) {
            // Vibrato fades in between 0.12 s and 0.35 s into the note, up to ±0.6 % at 5.5 Hz, so
            // short notes stay steady.
            double depth = 0.006 * gen::Smoothstep(0.12, 0.35, t);
            double f = hz * (1.0 + depth * vib->Sine(5.5));
            return (tri->Triangle(f) * 0.6 + sine->Sine(f * 2) * 0.15) * Gate(t, 0.02, seconds, 0.18) * level * 0.3;
        });
    }

    // Eight bars of melody: motifs A B A C over two bars each, the last landing on the root.
    void Melody(int firstBar, double level, gen::Rng& rng) {
        // Each rhythm is (sixteenth, length) pairs that end no later than sixteenth 32, so one
        // motif fills two bars.
        static const std::vector<std::vector<std::pair<int, int>>> rhythms = {
            {{0, 4}, {4, 2}, {6, 2}, {8, 6}, {16, 2}, {18, 2}, {20, 4}, {24, 8}},
            {{0, 6}, {6, 2}, {8, 4}, {12, 4}, {16, 4}, {20, 4}, {24, 6}},
            {{2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}, {16, 8}, {26, 2}, {28, 4}},
            {{0, 3}, {3, 3}, {6, 2}, {8, 8}, {16, 3}, {19, 3}, {22, 2}, {24, 8}},
        };
        auto motif = [&](bool cadence) {
            const auto& r = rhythms[size_t(rng.Int(0, int(rhythms.size()) - 1))];
            std::vector<std::tuple<int, int, int>> notes;   // (sixteenth, length, degree)
            // Degrees here are relative to the bar's chord and start between 2 and 6, then
            // random-walk by up to two steps per note within 0 to 9.
            int deg = rng.Int(2, 6);
            for (size_t i = 0; i < r.size(); ++i) {
                deg += rng.Int(-2, 2);
                deg = std::clamp(deg, 0, 9);
                if (r[i].first % 8 == 0) deg = 2 * (deg / 2);   // chord tones (relative) on strong beats
                // The cadence motif's last note is degree 7, the key root an octave up.
                if (cadence && i + 1 == r.size()) deg = 7;
                notes.emplace_back(r[i].first, r[i].second, deg);
            }
            return notes;
        };
        // All three motifs are drawn from the generator before any note is written. A is reused,
        // so phrases 1 and 3 are identical.
        auto a = motif(false), b = motif(false), c = motif(true);
        const std::vector<std::tuple<int, int, int>>* order[4] = {&a, &b, &a, &c};
        for (int p = 0; p < 4; ++p) {
            int bar = firstBar + 2 * p;
            for (auto [at, len, deg] : *order[p]) {
                // A note in the second bar of a motif (at of 16 or more) follows that bar's chord.
                int chord = ChordDegree(bar + at / 16);
                // Chord tones share the parity of the chord's degree, so adding chord % 2 to an
                // even degree lands it on a chord tone. For example, chord 5 turns degree 4 into
                // 5. In the last phrase, degree 7 keeps its value so the cadence lands on the
                // root.
                int d = (p == 3 && deg == 7) ? 7 : deg + (deg % 2 == 0 ? chord % 2 : 0);
                // Notes sound for 95 % of their written length, leaving a small gap between
                // repeated notes.
                LeadNote((bar * 16 + at) * Step(), len * Step() / kRate * 0.95, Degree(d, 2), level);
            }
        }
    }

    void DrumBar(int bar, double level, bool kicks, bool snares, bool hats, gen::Rng& rng) {
        std::vector<int> k, s, h;
        // Positions are sixteenths within the bar. Broken puts hats on all sixteen, Half on every
        // eighth, and Four and Soft on the off-beat eighths only.
        switch (style_.drums) {
            case Drums::Four: k = {0, 4, 8, 12}; s = {4, 12}; h = {2, 6, 10, 14}; break;
            case Drums::Half: k = {0, 10}; s = {8}; h = {0, 2, 4, 6, 8, 10, 12, 14}; break;
            case Drums::Broken: k = {0, 3, 10}; s = {4, 12}; h = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}; break;
            case Drums::Soft: k = {0, 8}; s = {12}; h = {2, 6, 10, 14}; break;
        }
        double base = bar * 4 * beat_;
        if (kicks)
            for (int at : k) {
                auto osc = std::make_shared<Osc>();
                Put(drums_, base + at * Step(), 0.3, [=](double t) {
                    // The kick's pitch drops from 135 Hz toward 45 Hz with a 0.03 s time constant,
                    // under a 0.12 s decay.
                    double f = 45 + 90 * std::exp(-t / 0.03);
                    return osc->Sine(f) * Perc(t, 0.001, 0.12) * level * 0.9;
                });
            }
        if (snares)
            for (int at : s) {
                auto tone = std::make_shared<Osc>();
                auto bp = std::make_shared<Svf>();
                // Each snare and hat gets its own noise source seeded from the shared generator.
                // Adding or removing a hit therefore changes the noise of every later hit and
                // melody.
                auto noise = std::make_shared<Noise>(rng.Next());
                double soft = style_.drums == Drums::Soft ? 0.5 : 1.0;
                Put(drums_, base + at * Step(), 0.25, [=](double t) {
                    double v = bp->Band(noise->White(), 1800, 0.8) * Perc(t, 0.001, 0.06) * 0.9 +
                               tone->Sine(190) * Perc(t, 0.001, 0.04) * 0.5;
                    return v * level * soft * 0.7;
                });
            }
        if (hats)
            for (int at : h) {
                auto hp = std::make_shared<Svf>();
                auto noise = std::make_shared<Noise>(rng.Next());
                // Hats on the off-beat eighths (sixteenths 2, 6, 10, 14) are louder than the rest.
                double accent = (at % 4 == 2) ? 1.0 : 0.6;
                Put(drums_, base + at * Step(), 0.06, [=](double t) {
                    return hp->High(noise->White(), 4200) * Perc(t, 0.0005, 0.015) * level * accent * 0.35;
                });
            }
    }

    Buffer Mix() {
        // A short echo on the lead and the bells, run round the track three times so that the
        // echoes of the end fall on the start.
        auto echo = [&](std::vector<double>& bus, double beats, double feedback) {
            // The delay is rounded to whole samples. For example, at 96 bpm, 0.75 beats is
            // round(5167.97) = 5168 samples.
            size_t d = size_t(std::lround(beat_ * beats));
            std::vector<double> dry = bus;
            // Within one pass, samples at or after d already read echoed values, so the repeats
            // decay by the feedback each time. Samples before d read the end of the bus as it
            // stood after the previous pass. Three passes carry the repeats of the end onto the
            // start.
            for (int pass = 0; pass < 3; ++pass)
                for (size_t i = 0; i < length_; ++i) bus[i] = dry[i] + feedback * bus[(i + length_ - d) % length_];
        };
        echo(lead_, 0.75, 0.3);
        echo(bells_, 1.5, 0.35);
        Buffer out(length_);
        for (size_t i = 0; i < length_; ++i) {
            double v = pad_[i] + bass_[i] + arp_[i] + lead_[i] + bells_[i] + drums_[i];
            // The tanh soft-clips the sum with a drive of 1.3, so peaks where several buses
            // coincide saturate rather than wrap.
            out[i] = float(std::tanh(1.3 * v));
        }
        // The mean is removed before normalising, so the 0.92 peak is measured on the centred
        // signal.
        RemoveMean(out);
        Normalise(out, 0.92);
        return out;
    }

private:
    const Style& style_;
    int bars_;
    double beat_;
    size_t length_;
    std::vector<double> pad_, bass_, arp_, lead_, bells_, drums_;
};

Buffer Compose(const Style& s) {
    // Sections: intro 4, A 8, B 8, break 4, A' 8, outro 4 bars.
    struct Section {
        int bars;
        bool bass, drums, arp, lead, hatsOnly;
        double arpLevel;
    };
    // Per section: bars, bass, full drums, arpeggio, lead, hats only, and arpeggio level. The
    // table gives an intro of pad and bass, then A, B with the lead, a break without bass, A' with
    // the lead, and an outro on bass and hats. In total there are 36 bars.
    const Section sections[] = {{4, true, false, false, false, false, 0.0}, {8, true, true, true, false, false, 1.0},
                                {8, true, true, true, true, false, 0.7},   {4, false, false, true, false, true, 0.9},
                                {8, true, true, true, true, false, 0.8},   {4, true, false, false, false, true, 0.0}};
    int bars = 0;
    for (const auto& sec : sections) bars += sec.bars;
    Score score(s, bars);
    gen::Rng rng(s.seed);
    int bar = 0;
    for (const auto& sec : sections) {
        // b counts bars within the section, bar counts across the whole track. The calls below run
        // in a fixed order because they share one generator.
        for (int b = 0; b < sec.bars; ++b, ++bar) {
            score.Pad(bar, 1.0, 1.0);
            if (sec.bass) score.Bass(bar, 1.0);
            if (sec.arp && sec.arpLevel > 0) score.Arpeggio(bar, sec.arpLevel, rng);
            // Bells fall on every other bar of each section, quieter under the lead.
            if (s.bells && (b % 2 == 0)) score.Bells(bar, sec.lead ? 0.6 : 1.0);
            // In hats-only sections, the kick plays on even bars of the track and snares are left
            // out.
            if (sec.drums) score.DrumBar(bar, 1.0, true, true, true, rng);
            else if (sec.hatsOnly) score.DrumBar(bar, 0.7, bar % 2 == 0, false, true, rng);
        }
        // Written after the section's bars have been laid, starting at the section's first bar.
        // The melody always covers eight bars, which matches the length of each section that has a
        // lead.
        if (sec.lead) score.Melody(bar - sec.bars, 1.0, rng);
    }
    return score.Mix();
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with 2 when no data folder is given, and with 1 when writing fails.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data folder> [file ...]\n", argv[0]);
        return 2;
    }
    const std::string dataDir = argv[1];
    // Fields in Style order. The root is a MIDI note, so 57 is A3. The progression lists scale
    // degrees counted from 0.
    const Style styles[] = {
        // The menu's track: moody, mid-tempo, loops for as long as the menu shows.
        {"megopolis.voc", 96, 57, kMinor, {0, 5, 2, 6}, Drums::Half, Arp::UpDown, false, false, false, 1100, 101},
        {"system.voc", 124, 52, kMinor, {0, 0, 5, 6}, Drums::Four, Arp::Up, true, false, false, 1400, 202},
        {"andromeda.voc", 84, 50, kMajor, {0, 4, 5, 3}, Drums::Soft, Arp::UpDown, false, true, false, 900, 303},
        {"motherb.voc", 110, 48, kMinor, {0, 3, 5, 4}, Drums::Broken, Arp::Random, false, false, true, 1000, 404},
        {"vortex.voc", 136, 54, kDorian, {0, 5, 3, 4}, Drums::Four, Arp::Up, true, false, true, 1600, 505},
    };
    try {
        for (const Style& s : styles)
            if (gen::Wanted(argc, argv, s.file)) gen::WriteVoc(dataDir + "/" + s.file, Compose(s));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sk_musicgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
