#pragma once

#include <span>
#include <string>
#include <vector>

namespace pellow::content {

/// One sine wave of a timbre.
struct Partial {
    /// Its frequency, as a multiple of the note's.
    double ratio;
    double level;
    /// The seconds in which it falls to a third.
    double decay;
};

/// A timbre, and how its notes swell and fade. Times are seconds.
struct Instrument {
    double attack;
    double release;
    std::span<const Partial> partials;
};

struct Note {
    double start;
    double length;
    /// A MIDI note number: 60 is middle C.
    int pitch;
    double level = 1;
};

/// A mono recording that sounds are mixed into. What runs past its end comes round to its start, so a piece of music
/// joins itself without a seam; an effect is simply given room to die away.
class Track {
public:
    static constexpr int SampleRate = 22050;

    explicit Track(double seconds);

    void play(const Instrument& instrument, const Note& note);
    /// A burst of noise that darkens as it fades. `brightness` runs from 0 to 1.
    void puff(double start, double length, double level, double brightness);
    /// Adds three ever softer repeats, `delay` seconds apart.
    void echo(double delay, double level);

    /// A 16-bit WAV file whose loudest sample is `peak`, from 0 to 1.
    std::string toWav(double peak) const;

private:
    std::vector<float> samples_;
};

}  // namespace pellow::content
