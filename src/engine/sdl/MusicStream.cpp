#include "engine/sdl/MusicStream.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/draw/Handle.h"

namespace pellow {
namespace {

using FileHandle = Handle<SDL_RWops, SDL_RWclose>;
using StreamHandle = Handle<SDL_AudioStream, SDL_FreeAudioStream>;
using WavHandle = Handle<Uint8, SDL_FreeWAV>;

constexpr Uint16 PlainSamples = 1;
constexpr Uint16 FloatSamples = 3;
/// Its fmt chunk names one of the two above further on, in the first bytes of its sub-format.
constexpr Uint16 Extensible = 0xFFFE;
constexpr Uint32 ExtensibleFormatBytes = 40;
constexpr Sint64 SubFormatAt = 24;

/// What SDL's converter is given. It sizes its buffers from the ratio of the two rates, which overflows for a rate far
/// above any that sound is kept at, and a rate far below one would make a sound thousands of times longer once
/// converted: either is a damaged file.
constexpr int LowestRate = 1000;
constexpr int HighestRate = 384000;
constexpr int MostChannels = 8;

bool isPlayable(int channels, int rate) {
    return channels >= 1 && channels <= MostChannels && rate >= LowestRate && rate <= HighestRate;
}

/// Where a WAV file of plain samples keeps them, which SDL's converter reads as they are.
struct Layout {
    SDL_AudioFormat format = 0;
    int channels = 0;
    int rate = 0;
    int frameBytes = 0;
    Sint64 start = 0;
    Sint64 bytes = 0;
};

SDL_AudioFormat plainFormat(Uint16 tag, Uint16 bits) {
    if (tag == PlainSamples) {
        switch (bits) {
            case 8:
                return AUDIO_U8;
            case 16:
                return AUDIO_S16LSB;
            case 32:
                return AUDIO_S32LSB;
            default:
                return 0;
        }
    }
    return tag == FloatSamples && bits == 32 ? AUDIO_F32LSB : 0;
}

bool readId(SDL_RWops* file, std::string_view id) {
    std::array<char, 4> read{};
    return SDL_RWread(file, read.data(), read.size(), 1) == 1 && std::string_view(read.data(), read.size()) == id;
}

/// Nothing for a file that is not a WAV file of plain samples, or that is damaged: SDL's own reader, which decodes the
/// compressed kinds too, says which.
std::optional<Layout> layoutOf(SDL_RWops* file) {
    const Sint64 size = SDL_RWsize(file);
    if (!readId(file, "RIFF")) {
        return std::nullopt;
    }
    SDL_ReadLE32(file);
    if (!readId(file, "WAVE")) {
        return std::nullopt;
    }
    Layout layout;
    for (;;) {
        std::array<char, 4> id{};
        if (SDL_RWread(file, id.data(), id.size(), 1) != 1) {
            return std::nullopt;
        }
        const Uint32 length = SDL_ReadLE32(file);
        const Sint64 start = SDL_RWtell(file);
        const std::string_view name(id.data(), id.size());
        if (name == "fmt ") {
            Uint16 tag = SDL_ReadLE16(file);
            layout.channels = SDL_ReadLE16(file);
            layout.rate = static_cast<int>(SDL_ReadLE32(file));
            SDL_ReadLE32(file);
            layout.frameBytes = SDL_ReadLE16(file);
            const Uint16 bits = SDL_ReadLE16(file);
            if (tag == Extensible && length >= ExtensibleFormatBytes) {
                SDL_RWseek(file, start + SubFormatAt, RW_SEEK_SET);
                tag = SDL_ReadLE16(file);
            }
            layout.format = plainFormat(tag, bits);
            if (layout.format == 0 || !isPlayable(layout.channels, layout.rate) ||
                layout.frameBytes != layout.channels * bits / 8) {
                return std::nullopt;
            }
        } else if (name == "data") {
            if (layout.format == 0) {
                return std::nullopt;
            }
            // A file cut short plays what it holds.
            layout.start = start;
            layout.bytes = std::min<Sint64>(length, size - start);
            layout.bytes -= layout.bytes % layout.frameBytes;
            return layout;
        }
        if (SDL_RWseek(file, start + length + length % 2, RW_SEEK_SET) < 0) {
            return std::nullopt;
        }
    }
}

/// Null, with SDL's error set, for a format that it cannot convert or that no sound is kept in.
StreamHandle converter(SDL_AudioFormat from, int channels, int rate, SampleFormat to) {
    if (!isPlayable(channels, rate)) {
        SDL_SetError("%d channels at %d Hz are not a sound", channels, rate);
        return nullptr;
    }
    return StreamHandle(SDL_NewAudioStream(from, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                           static_cast<Uint8>(to.channels), to.rate));
}

}  // namespace

std::optional<std::vector<std::int16_t>> readSound(const Path& file, SampleFormat format) {
    SDL_AudioSpec wav{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &samples, &bytes)) {
        return std::nullopt;
    }
    const WavHandle owned(samples);
    const StreamHandle stream = converter(wav.format, wav.channels, wav.freq, format);
    if (!stream || SDL_AudioStreamPut(stream.get(), samples, static_cast<int>(bytes)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        return std::nullopt;
    }
    const int frameBytes = format.channels * static_cast<int>(sizeof(std::int16_t));
    const int available = std::max(SDL_AudioStreamAvailable(stream.get()), 0);
    std::vector<std::int16_t> converted((available - available % frameBytes) / sizeof(std::int16_t));
    const int got =
        SDL_AudioStreamGet(stream.get(), converted.data(), static_cast<int>(converted.size() * sizeof(std::int16_t)));
    converted.resize(std::max(got, 0) / frameBytes * format.channels);
    return converted;
}

struct MusicStream::Source {
    /// Bytes read from the file at a time.
    static constexpr int Piece = 4096;

    /// The samples of a compressed file, which `file` then reads.
    WavHandle decoded;
    FileHandle file;
    Layout layout;
    StreamHandle stream;
    Sint64 position = 0;
    bool ended = false;

    /// Puts the next piece of the file into the converter, from the beginning after the end. False once it cannot be
    /// read.
    bool feed() {
        std::array<Uint8, Piece> piece{};
        const Sint64 wanted = Piece - Piece % layout.frameBytes;
        for (int tries = 0; tries < 2; ++tries) {
            if (position >= layout.bytes) {
                position = 0;
            }
            const auto frames = static_cast<size_t>(std::min(wanted, layout.bytes - position) / layout.frameBytes);
            if (SDL_RWseek(file.get(), layout.start + position, RW_SEEK_SET) >= 0 &&
                SDL_RWread(file.get(), piece.data(), layout.frameBytes, frames) == frames && frames > 0) {
                const int bytes = static_cast<int>(frames) * layout.frameBytes;
                position += bytes;
                return SDL_AudioStreamPut(stream.get(), piece.data(), bytes) == 0;
            }
            // Read again from the beginning, once.
            position = layout.bytes;
        }
        return false;
    }
};

MusicStream::MusicStream(const Path& file, SampleFormat format) : source_(std::make_unique<Source>()) {
    Source& source = *source_;
    source.file.reset(SDL_RWFromFile(file.c_str(), "rb"));
    if (!source.file) {
        throw std::runtime_error(SDL_GetError());
    }
    if (const std::optional<Layout> layout = layoutOf(source.file.get())) {
        source.layout = *layout;
    } else {
        // Decoded whole, and read from memory as a file.
        SDL_AudioSpec wav{};
        Uint8* samples = nullptr;
        Uint32 bytes = 0;
        if (SDL_RWseek(source.file.get(), 0, RW_SEEK_SET) < 0 ||
            !SDL_LoadWAV_RW(source.file.get(), 0, &wav, &samples, &bytes)) {
            throw std::runtime_error(SDL_GetError());
        }
        source.decoded.reset(samples);
        source.file.reset(SDL_RWFromConstMem(samples, static_cast<int>(bytes)));
        const int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
        source.layout = {.format = wav.format,
                         .channels = wav.channels,
                         .rate = wav.freq,
                         .frameBytes = frameBytes,
                         .bytes = bytes - bytes % frameBytes};
    }
    source.stream = converter(source.layout.format, source.layout.channels, source.layout.rate, format);
    if (!source.stream) {
        throw std::runtime_error(SDL_GetError());
    }
}

MusicStream::~MusicStream() = default;

std::size_t MusicStream::read(std::span<std::int16_t> out) {
    Source& source = *source_;
    const int wanted = static_cast<int>(out.size_bytes());
    while (!source.ended && SDL_AudioStreamAvailable(source.stream.get()) < wanted) {
        source.ended = !source.feed();
    }
    const int got = SDL_AudioStreamGet(source.stream.get(), out.data(), wanted);
    return std::max(got, 0) / sizeof(std::int16_t);
}

}  // namespace pellow
