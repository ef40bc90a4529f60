#pragma once

#include <string>
#include <vector>

namespace pellow::test {

/// The bytes of a WAV file of plain samples, given from -32768 to 32767 and kept in `bits`, one for each channel in
/// turn. A chunk of another kind, of an odd length, comes before them, as editors write.
std::string wavFile(const std::vector<int>& samples, int channels, int rate, int bits = 16);

}  // namespace pellow::test
