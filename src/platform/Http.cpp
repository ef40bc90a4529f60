/*
 * Looks up response headers, where the first of several equal names wins, and checks web
 * addresses.
 */
#include "platform/Http.h"

#include <algorithm>

#include "base/Strings.h"

namespace pellow::platform {

std::string HttpResponse::header(std::string_view name) const {
    const auto found =
        std::ranges::find_if(headers, [&](const auto& other) { return equalsIgnoreCase(other.first, name); });
    return found == headers.end() ? "" : found->second;
}

bool isWebAddress(std::string_view url) {
    const std::string start = toLower(url.substr(0, 8));
    return (start.starts_with("http://") || start.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

}  // namespace pellow::platform
