/*
 * Builds the game's effects and music by laying notes and noise on a Track, then has each track
 * scaled and saved as a WAV file. The instruments are short lists of partials, the effects are
 * runs of pitches placed by hand in seconds, and the music is made from tables of bars, each a
 * chord and a melody. writeSounds ties these together and gives each sound its file name and
 * loudness. A track wraps at its end, so an effect must be long enough for its last note and its
 * echoes, while the music relies on that wrap.
 */
#include "content/sounds/Sounds.h"

#include <array>
#include <initializer_list>

#include "content/sounds/Track.h"

// The effects keep to the five notes C, D, E, G and A, which suit every chord of the music and each other.

namespace pellow::content {
namespace {

// clang-format off
enum Pitch {
    // Marks a silent beat in a melody. Only the melody is checked for it: as a bass or a chord
    // note it would be played as pitch 0.
    Rest = 0,
    F2 = 41, G2 = 43, A2 = 45,
    C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
    C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69,
    C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81,
    C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93,
    C7 = 96,
};
// clang-format on
constexpr int Octave = 12;

// Each entry is a ratio, a level and a decay. The instruments below hold only spans, so these
// arrays have to live as long as they do.
constexpr Partial WoodPartials[] = {{1, 1, 0.014}, {2.76, 0.25, 0.006}};
constexpr Partial MarimbaPartials[] = {{1, 1, 0.11}, {4, 0.18, 0.025}};
constexpr Partial BellPartials[] = {{1, 1, 0.30}, {2, 0.25, 0.16}, {3, 0.08, 0.08}};
constexpr Partial CoinPartials[] = {{1, 1, 0.06}, {3, 0.15, 0.03}};
constexpr Partial KeysPartials[] = {{1, 1, 0.75}, {2, 0.22, 0.35}};
constexpr Partial PadPartials[] = {{1, 1, 8}, {2.003, 0.2, 5}};

constexpr Instrument Wood{0.001, 0.02, WoodPartials};
constexpr Instrument Marimba{0.003, 0.08, MarimbaPartials};
constexpr Instrument Bell{0.004, 0.25, BellPartials};
constexpr Instrument Coin{0.002, 0.06, CoinPartials};
constexpr Instrument Keys{0.012, 0.5, KeysPartials};
constexpr Instrument Pad{0.9, 1.4, PadPartials};

/// Plays the pitches one after another, `gap` seconds apart.
void run(Track& track, const Instrument& instrument, Note first, double gap, std::initializer_list<int> pitches) {
    // `first` is a copy, so moving its start on does not reach the caller. Its own pitch is
    // ignored, while its length and level hold for the whole run.
    for (const int pitch : pitches) {
        track.play(instrument, {first.start, first.length, pitch, first.level});
        first.start += gap;
    }
}

// The note is as long as the track, so its release ends where the track does and nothing wraps.
Track single(const Instrument& instrument, int pitch, double seconds) {
    Track track(seconds);
    track.play(instrument, {0, seconds, pitch});
    return track;
}

Track connect() {
    Track track(0.45);
    run(track, Marimba, {.length = 0.36}, 0.07, {E5, A5});
    return track;
}

// The last bell starts at 0.36 + 3 * 0.015 = 0.405 and ends at 1.505. The third echo adds 0.33,
// which makes 1.835 and still fits into 1.9 seconds.
Track win() {
    Track track(1.9);
    run(track, Marimba, {.length = 0.4}, 0.085, {C5, E5, G5, A5});
    run(track, Bell, {.start = 0.36, .length = 1.1, .level = 0.6}, 0.015, {C5, G5, C6, E6});
    track.echo(0.11, 0.2);
    return track;
}

Track coins() {
    Track track(0.85);
    run(track, Coin, {.length = 0.25}, 0.065, {E6, A6, G6, C7, E6, A6, G6, A6, C7});
    return track;
}

Track confetti() {
    Track track(1.2);
    track.play(Marimba, {0, 0.15, G3, 0.5});
    track.puff(0, 0.14, 2.2, 0.6);
    run(track, Coin, {.start = 0.1, .length = 0.25, .level = 0.2}, 0.07, {C7, G6, A6, E6, G6, D6, E6, C6});
    track.echo(0.09, 0.25);
    return track;
}

Track smoke() {
    Track track(0.6);
    track.puff(0, 0.6, 1, 0.25);
    return track;
}

// There is no room to spare: the last bell ends at 0.62 + 4 * 0.03 + 1.3 = 2.04, and the third
// echo ends 0.36 later, at 2.4. Lengthen the track with any of these, or the tail sounds at the
// start.
Track complete() {
    Track track(2.4);
    run(track, Marimba, {.length = 0.3}, 0.12, {G4, C5, E5, G5, E5});
    run(track, Bell, {.start = 0.62, .length = 1.3, .level = 0.6}, 0.03, {C4, G4, E5, G5, C6});
    track.echo(0.12, 0.22);
    return track;
}

Track unlock() {
    Track track(1.3);
    run(track, Wood, {.length = 0.07}, 0.06, {G4, C5});
    run(track, Bell, {.start = 0.15, .length = 0.9, .level = 0.6}, 0.08, {G5, D6, G6});
    return track;
}

Track adBreak() {
    Track track(1.3);
    run(track, Bell, {.length = 0.9}, 0.17, {G5, E5, C5});
    return track;
}

// The bass is held through the bar, and the three notes serve both the pad and the picked figure,
// whose entries index them.
struct Chord {
    int bass;
    std::array<int, 3> notes;
};

// The upper notes stay between G3 and F4, so the chords change by small steps. Some differ only in
// the bass: CMajor and AMinor7 share theirs, as do EMinor7 and GMajor.
constexpr Chord CMajor{C3, {G3, C4, E4}};
constexpr Chord DMinor7{D3, {A3, C4, F4}};
constexpr Chord EMinor7{E3, {G3, B3, D4}};
constexpr Chord FMajor7{F2, {A3, C4, E4}};
constexpr Chord GMajor{G2, {G3, B3, D4}};
constexpr Chord AMinor7{A2, {G3, C4, E4}};

constexpr int BeatsPerBar = 4;

// The melody has one entry for each beat, either a pitch or Rest.
struct Bar {
    Chord chord;
    std::array<int, BeatsPerBar> melody;
};

constexpr Bar MenuTune[] = {
    {CMajor, {E5, Rest, G5, E5}},     {AMinor7, {C5, Rest, Rest, D5}},  {FMajor7, {E5, Rest, C5, A4}},
    {GMajor, {D5, Rest, Rest, Rest}}, {CMajor, {E5, Rest, G5, A5}},     {EMinor7, {G5, Rest, E5, D5}},
    {FMajor7, {C5, Rest, A4, C5}},    {GMajor, {D5, Rest, Rest, Rest}}, {AMinor7, {A5, Rest, G5, E5}},
    {EMinor7, {G5, Rest, Rest, E5}},  {FMajor7, {A5, G5, E5, C5}},      {CMajor, {E5, Rest, Rest, Rest}},
    {DMinor7, {D5, Rest, A4, C5}},    {FMajor7, {E5, Rest, C5, A4}},    {GMajor, {G4, Rest, D5, Rest}},
    {CMajor, {C5, Rest, Rest, Rest}},
};

/// Slow and sparse, to think by.
constexpr Bar PuzzleTune[] = {
    {AMinor7, {E5, Rest, Rest, Rest}}, {FMajor7, {Rest, C5, A4, Rest}},   {CMajor, {G4, Rest, Rest, Rest}},
    {GMajor, {Rest, Rest, D5, Rest}},  {AMinor7, {C5, Rest, E5, Rest}},   {DMinor7, {A5, Rest, Rest, Rest}},
    {FMajor7, {Rest, G5, E5, Rest}},   {EMinor7, {D5, Rest, Rest, Rest}}, {FMajor7, {C5, Rest, Rest, A4}},
    {CMajor, {E5, Rest, Rest, Rest}},  {DMinor7, {Rest, D5, C5, Rest}},   {AMinor7, {A4, Rest, Rest, Rest}},
    {FMajor7, {Rest, Rest, E5, G5}},   {CMajor, {E5, Rest, C5, Rest}},    {GMajor, {D5, Rest, Rest, Rest}},
    {EMinor7, {Rest, Rest, G4, Rest}},
};

/// `figure` is the accompaniment of each bar: which notes of the chord are picked, at even intervals.
Track music(std::span<const Bar> bars, double beatsPerMinute, const std::vector<int>& figure) {
    const double beat = 60 / beatsPerMinute;
    const double barLength = BeatsPerBar * beat;
    // The track is exactly as long as its bars, with no room added, so what rings on past the last
    // bar falls on the first. Sixteen bars at 84 beats a minute take 64 * 60 / 84, about 45.7
    // seconds.
    Track track(barLength * static_cast<double>(bars.size()));
    double start = 0;
    for (const Bar& bar : bars) {
        track.play(Keys, {start, barLength, bar.chord.bass, 0.5});
        for (const int pitch : bar.chord.notes) {
            // The extra length equals the attack, so this chord is still fading while the next one
            // swells, and the pad leaves no hole between bars.
            track.play(Pad, {start, barLength + Pad.attack, pitch, 0.13});
        }
        for (int i = 0; i < std::ssize(figure); ++i) {
            // The figure is spread over the bar whatever its size: eight entries fall on half
            // beats, four on the beats.
            const double at = start + barLength * i / static_cast<double>(figure.size());
            // The entries of `figure` must be 0 to 2, as the index is not checked. Every other
            // pick is softer, which gives the figure a pulse.
            track.play(Marimba, {at, 0.5, bar.chord.notes[figure[i]] + Octave, i % 2 == 0 ? 0.15 : 0.1});
        }
        for (int i = 0; i < BeatsPerBar; ++i) {
            // A rest starts nothing and stops nothing: the note before it rings on for its 2.2
            // seconds.
            if (bar.melody[i] != Rest) {
                track.play(Keys, {start + i * beat, 2.2, bar.melody[i], i == 0 ? 0.42 : 0.34});
            }
        }
        start += barLength;
    }
    // The repeats come 0.75, 1.5 and 2.25 beats late, so they land between the beats. This must
    // follow the loop, since an echo takes in only what is already on the track.
    track.echo(0.75 * beat, 0.28);
    return track;
}

}  // namespace

void writeSounds(const Path& folder) {
    // `peak` alone sets how loud a file is against the others, because toWav scales each track to
    // it. The levels inside a track only balance its own notes.
    const auto write = [&](const std::string& name, double peak, const Track& track) {
        replaceFile(folder / (name + ".wav"), track.toWav(peak));
    };
    write("click", 0.4, single(Wood, G5, 0.08));
    write("dot", 0.4, single(Marimba, C5, 0.2));
    write("wheel_tick", 0.3, single(Wood, D6, 0.04));
    write("connect", 0.45, connect());
    write("win", 0.6, win());
    write("coins", 0.35, coins());
    write("confetti", 0.5, confetti());
    write("smoke", 0.4, smoke());
    write("complete", 0.6, complete());
    write("unlock", 0.5, unlock());
    write("ad_break", 0.4, adBreak());
    write("music_1", 0.7, music(MenuTune, 84, {0, 1, 2, 1, 0, 2, 1, 2}));
    write("music_2", 0.6, music(PuzzleTune, 64, {0, 2, 1, 2}));
}

}  // namespace pellow::content
