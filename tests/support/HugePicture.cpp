/*
 * Builds a PNG in memory as a signature and three chunks: header, pixel data and end. Memory use
 * stays small because one blank row is fed to zlib again and again, and just the packed result is
 * kept.
 */
#include "support/HugePicture.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace pellow::test {
namespace {

// PNG stores numbers with the highest byte first: 258 becomes 0, 0, 1, 2.
void appendNumber(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>(value >> shift & 0xFF);
    }
}

// The checksum covers the type and the data, while the length counts the data alone.
void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    std::string body(type);
    body += data;
    appendNumber(png, static_cast<std::uint32_t>(data.size()));
    png += body;
    appendNumber(png, crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

/// The rows, each a filter byte and its pixels, all zero, packed as they are made.
std::string packedRows(int width, int height) {
    // Pixels are rounded up to whole bytes: a width of 9 takes 1 + 2 bytes.
    const std::vector<Bytef> row(1 + (static_cast<std::size_t>(width) + 7) / 8, 0);
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string packed;
    std::vector<Bytef> out(1 << 16);
    // The extra round past the last row brings no input and finishes the stream.
    for (int y = 0; y <= height; ++y) {
        stream.next_in = const_cast<Bytef*>(row.data());
        stream.avail_in = y < height ? static_cast<uInt>(row.size()) : 0;
        const int flush = y < height ? Z_NO_FLUSH : Z_FINISH;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            // A call that finds nothing left to do reports Z_BUF_ERROR, which is harmless here.
            if (deflate(&stream, flush) == Z_STREAM_ERROR) {
                throw std::runtime_error("The rows could not be packed");
            }
            packed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return packed;
}

}  // namespace

std::string hugePng(int width, int height) {
    std::string header;
    appendNumber(header, static_cast<std::uint32_t>(width));
    appendNumber(header, static_cast<std::uint32_t>(height));
    header += std::string{1, 0, 0, 0, 0};  // depth 1, greyscale, deflate, no filter, no interlace
    std::string png = "\x89PNG\r\n\x1A\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packedRows(width, height));
    appendChunk(png, "IEND", "");
    return png;
}

}  // namespace pellow::test
