/*
 * Mixes notes, noise and echoes into one buffer of samples and turns it into a WAV file. Each
 * sound is added to what is there, and its position wraps at the buffer's end. An echo repeats
 * only what was mixed before it, so it belongs after the sounds it is meant for. Nothing is
 * limited while mixing; toWav scales the sum at the end.
 */
#include "content/sounds/Track.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/Random.h"

// Every build runs these loops over millions of samples, unoptimised builds too, so they index plain arrays and call
// nothing.

namespace pellow::content {
namespace {

constexpr int EchoCount = 3;
constexpr int BytesPerSample = 2;

int samplesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Track::SampleRate));
}

// Pitch 69 is A4 at 440 Hz and twelve steps double the frequency: 81 gives 880 Hz and 60 about
// 261.6 Hz.
double frequencyOf(int pitch) {
    return 440 * std::exp2((pitch - 69) / 12.0);
}

// Writes the lowest byte first: 22050 is 0x5622, so two bytes come out as 22 56. `size` may be 4
// at most, the width of an int.
void appendLittleEndian(std::string& bytes, int value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> 8 * i);
    }
}

std::string wavHeader(int dataSize) {
    constexpr int FormatSize = 16;
    constexpr int Pcm = 1;
    constexpr int Channels = 1;
    std::string header = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 8 + 16 for the format chunk
    // and 8 for the data chunk's head make 36, plus the data.
    appendLittleEndian(header, 20 + FormatSize + dataSize, 4);
    header += "WAVEfmt ";
    appendLittleEndian(header, FormatSize, 4);
    appendLittleEndian(header, Pcm, 2);
    appendLittleEndian(header, Channels, 2);
    appendLittleEndian(header, Track::SampleRate, 4);
    appendLittleEndian(header, Track::SampleRate * BytesPerSample, 4);
    appendLittleEndian(header, BytesPerSample, 2);
    appendLittleEndian(header, 8 * BytesPerSample, 2);
    header += "data";
    appendLittleEndian(header, dataSize, 4);
    return header;
}

}  // namespace

// The samples start at zero, which is silence. The length must come to at least one sample, since
// mixing takes remainders by it.
Track::Track(double seconds) : samples_(samplesIn(seconds)) {}

void Track::play(const Instrument& instrument, const Note& note) {
    float* const out = samples_.data();
    const int size = static_cast<int>(samples_.size());
    const int length = samplesIn(note.length);
    const double attack = samplesIn(instrument.attack);
    const double release = samplesIn(instrument.release);
    for (const Partial& partial : instrument.partials) {
        // The angle that the wave advances with each sample; half a turn or more cannot be
        // represented at this rate.
        const double turn = 2 * std::numbers::pi * frequencyOf(note.pitch) * partial.ratio / SampleRate;
        if (turn >= std::numbers::pi) {
            continue;  // Too high for the sample rate: it would fold back out of tune.
        }
        // A fading sine wave follows from its two previous values.
        const double fade = std::exp(-1 / (partial.decay * SampleRate));
        const double feedback = 2 * fade * std::cos(turn);
        // The wave's value at 0 is zero, so the loop begins with the value at 1.
        double previous = 0;
        double current = note.level * partial.level * std::sin(turn);
        for (int i = 1, at = samplesIn(note.start) % size; i < length; ++i) {
            // Both ramps are straight lines. An attack or release of 0 never passes its
            // comparison, so neither divides by zero, and in a short note the two may overlap and
            // multiply.
            const double swell = i < attack ? i / attack : 1;
            const double tail = length - i < release ? (length - i) / release : 1;
            out[at] += static_cast<float>(current * swell * tail);
            at = at + 1 == size ? 0 : at + 1;
            const double next = feedback * current - fade * fade * previous;
            previous = current;
            current = next;
        }
    }
}

void Track::puff(double start, double length, double level, double brightness) {
    constexpr double Swell = 0.06;
    const int first = samplesIn(start);
    const int count = samplesIn(length);
    Random noise(first);
    double smoothed = 0;
    double softened = 0;
    for (int i = 0; i < count; ++i) {
        const double done = 1.0 * i / count;
        // The noise passes two smoothing steps whose cutoff sinks to a fifth: a brightness of 0.6
        // ends near 0.12.
        const double cutoff = brightness * (1 - 0.8 * done);
        smoothed += cutoff * (2 * noise.unit() - 1 - smoothed);
        softened += cutoff * (smoothed - softened);
        // Rises over the first 6% and then falls with the square of what remains, so halfway
        // through it is 0.25.
        const double envelope = (done < Swell ? done / Swell : 1) * (1 - done) * (1 - done);
        samples_[(first + i) % samples_.size()] += static_cast<float>(level * envelope * softened);
    }
}

void Track::echo(double delay, double level) {
    // The repeats read from this copy; reading the buffer being written would echo the echoes as
    // well.
    const std::vector<float> dry = samples_;
    const float* const in = dry.data();
    float* const out = samples_.data();
    const int size = static_cast<int>(samples_.size());
    for (int repeat = 1; repeat <= EchoCount; ++repeat) {
        // A level of 0.2 gives gains of 0.2, 0.04 and 0.008.
        const auto gain = static_cast<float>(std::pow(level, repeat));
        for (int i = 0, at = samplesIn(delay * repeat) % size; i < size; ++i) {
            out[at] += gain * in[i];
            at = at + 1 == size ? 0 : at + 1;
        }
    }
}

std::string Track::toWav(double peak) const {
    const float* const in = samples_.data();
    const int size = static_cast<int>(samples_.size());
    // Starting above zero keeps a silent track from dividing by zero below.
    float loudest = 1e-6F;
    for (int i = 0; i < size; ++i) {
        const float magnitude = in[i] < 0 ? -in[i] : in[i];
        loudest = magnitude > loudest ? magnitude : loudest;
    }
    // With a loudest sample of 0.5 and a peak of 0.6 the gain is about 39320, which takes that
    // sample to 19660. A peak above 1 would not fit into 16 bits.
    const double gain = peak * INT16_MAX / loudest;
    std::string data(samples_.size() * BytesPerSample, 0);
    char* out = data.data();
    for (int i = 0; i < size; ++i) {
        const int value = static_cast<int>(in[i] * gain);
        *out++ = static_cast<char>(value);
        *out++ = static_cast<char>(value >> 8);
    }
    return wavHeader(size * BytesPerSample) + data;
}

}  // namespace pellow::content
