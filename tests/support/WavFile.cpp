/*
 * Assembles a WAV file in memory, its numbers written lowest byte first.
 */
#include "support/WavFile.h"

#include <cstdint>

namespace pellow::test {

std::string wavFile(const std::vector<int>& samples, int channels, int rate, int bits) {
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>(value >> (8 * i));
        }
    };
    const int sampleBytes = bits / 8;
    const auto data = static_cast<std::uint32_t>(samples.size() * sampleBytes);
    bytes += "RIFF";
    // Counts what follows this field: "WAVE", then the three chunks with their 8-byte heads.
    put(4 + 8 + 16 + 8 + 4 + 8 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * sampleBytes, 4);
    put(channels * sampleBytes, 2);
    put(bits, 2);
    bytes += "LIST";
    // The length leaves out the padding zero, which the total above includes.
    put(3, 4);
    bytes += "abc";
    bytes += '\0';
    bytes += "data";
    put(data, 4);
    for (const int sample : samples) {
        // Scales up from 16 bits, so `bits` must not be less: at 24, 1 becomes 256.
        put(static_cast<std::uint32_t>(sample << (bits - 16)), sampleBytes);
    }
    return bytes;
}

}  // namespace pellow::test
