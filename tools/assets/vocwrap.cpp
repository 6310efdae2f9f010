// Turns speech (raw 16-bit signed little-endian mono samples at 11025 Hz) into a voice file.
//
// Usage: sk_vocwrap <input.raw> <output.voc>
#include "gen_common.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <input.raw> <output.voc>\n", argv[0]);
        // Exit status 2 marks a usage error, kept apart from the status 1 used for read or write
        // failures.
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        std::vector<unsigned char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A stream that could not be opened fails without reaching end-of-file, so it is rejected
        // here, while a full read ends at EOF and passes.
        if (!in.eof() && in.fail()) throw std::runtime_error("cannot read the speech");
        // An odd trailing byte is dropped by the integer halving.
        std::vector<float> samples(raw.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i) {
            // Bytes are taken low byte first; for example 0x00, 0x80 gives -32768, which scales to
            // -1.0.
            int v = int16_t(uint16_t(raw[2 * i] | (raw[2 * i + 1] << 8)));
            samples[i] = float(v / 32768.0);
        }
        // At least gen::kRate / 10 samples are required before anything is written.
        if (samples.size() < size_t(gen::kRate / 10)) throw std::runtime_error("the speech is shorter than 0.1 s");
        gen::WriteVoc(argv[2], samples);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sk_vocwrap: %s\n", e.what());
        return 1;
    }
    return 0;
}
