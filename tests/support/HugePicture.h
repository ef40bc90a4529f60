#pragma once

#include <string>

namespace pellow::test {

/// A sound PNG of one bit a pixel, all black, that declares this size. One of 30,000 pixels a side is about 110 KB on
/// disk and 3.5 GB unpacked.
std::string hugePng(int width, int height);

}  // namespace pellow::test
