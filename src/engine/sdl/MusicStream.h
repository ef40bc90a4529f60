#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/Files.h"

namespace pellow {

/// What the audio device plays: 16-bit samples in the machine's byte order, one for each channel in turn, at its rate.
struct SampleFormat {
    int channels = 2;
    int rate = 44100;
};

/// A WAV file's samples, in the format; nothing when it cannot be read.
std::optional<std::vector<std::int16_t>> readSound(const Path& file, SampleFormat format);

/// A piece of music played from its WAV file as it goes, from its beginning again at its end, so that only a few
/// kilobytes of it are held at a time. Files of plain samples are read a piece at a time; a compressed one is read
/// whole first.
class MusicStream {
public:
    /// Throws std::runtime_error when the file cannot be read as a WAV file.
    MusicStream(const Path& file, SampleFormat format);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    /// Fills whole frames with what comes next; fewer samples only once the file cannot be read any more.
    std::size_t read(std::span<std::int16_t> out);

private:
    struct Source;
    std::unique_ptr<Source> source_;
};

}  // namespace pellow
