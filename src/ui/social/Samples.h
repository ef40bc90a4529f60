#pragma once

#include <any>

// The registry's samples for the screens whose requests have no source. Each answers an init record, and hands the
// screen a made-up answer once it has opened.
namespace pellow::social {

std::any sampleTimes();
std::any sampleFriends();
std::any sampleGifts();

}  // namespace pellow::social
