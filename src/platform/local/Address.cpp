/*
 * Splits a web address into host, path and query, and brings the host to one form so that
 * different spellings compare equal. `Address::of` cuts the text from left to right: scheme,
 * slashes, fragment, authority, path, query. The authority goes to `hostOf`, which drops the
 * login, checks the port and then tries the host as bracketed IPv6, as numeric IPv4 and at last as
 * a name. The helpers report refusal by an empty optional, and a refused host makes the whole
 * `Address` empty. Nothing here keeps state between calls.
 */
#include "platform/local/Address.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "base/Strings.h"

namespace pellow::platform {

namespace {

constexpr std::size_t MaxLength = 8'000'000;
constexpr std::size_t MaxZone = 15;
// Tested after percent-decoding, so a host with `%2F` in it is refused like one with a plain
// slash.
constexpr std::string_view NotInHost = " /:#?!@{}[]\\$'\"^`*<>=;,+&()";

// Takes an unsigned char because UTF-8 bytes from 0x80 up would be negative in a signed one and
// pass for control characters.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// Gives 99 for anything that is no hex digit. That is above every base in use, so callers need
// only compare with their base: `F` gives 15, which is a digit below 16 but not below 10.
int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char letter = static_cast<char>(c | 0x20);
    return letter >= 'a' && letter <= 'f' ? letter - 'a' + 10 : 99;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Decodes each "%" followed by two hex digits; any other "%" stays. Empty when a decoded byte is a control character
/// below space.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // The bound keeps both digits within the text, so `%4` at the very end stays as written.
        // Decoding happens once: `%2541` becomes `%41`, not `A`.
        if (c == '%' && i + 2 < text.size() && digitValue(text[i + 1]) < 16 && digitValue(text[i + 2]) < 16) {
            c = static_cast<char>(digitValue(text[i + 1]) * 16 + digitValue(text[i + 2]));
            if (static_cast<unsigned char>(c) < 0x20) {
                return std::nullopt;
            }
            i += 2;
        }
        decoded += c;
    }
    return decoded;
}

/// RFC 3986's removal of "." and ".." segments, for a path that starts with "/".
std::string withoutDotSegments(std::string_view input) {
    std::string output;
    // Without a slash in the output `rfind` gives `npos`, which `min` turns into the end, so
    // nothing is erased and `..` at the root stays at the root.
    const auto dropLastSegment = [&] { output.erase(std::min(output.size(), output.rfind('/'))); };
    while (!input.empty()) {
        if (input.starts_with("/./")) {
            // Leaves the second slash in place as the start of the next segment. `/a/b/../c` runs
            // so: the output grows to `/a/b`, falls back to `/a`, and ends as `/a/c`.
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../")) {
            input.remove_prefix(3);
            dropLastSegment();
        } else if (input == "/..") {
            input = "/";
            dropLastSegment();
        } else {
            // The search starts behind the leading slash, so a segment is moved together with the
            // slash before it.
            const auto end = input.find('/', 1);
            output += input.substr(0, end);
            input.remove_prefix(std::min(end, input.size()));
        }
    }
    return output;
}

/// A number of a numeric IPv4 host, read as C's strtoul reads one with base 0; empty past 32 bits.
std::optional<std::uint32_t> takeNumber(std::string_view& text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] | 0x20) == 'x' && digitValue(text[2]) < 16) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('0')) {
        base = 8;
    }
    std::uint64_t value = 0;
    for (; !text.empty() && digitValue(text[0]) < base; text.remove_prefix(1)) {
        value = value * base + digitValue(text[0]);
        // Tested after every digit, so the 64-bit value never comes near overflowing, however many
        // digits follow.
        if (value > UINT32_MAX) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

/// "127.0.0.1" for "127.1", "0x7f.1" or "2130706433"; empty when the host is a name.
std::optional<std::string> ipv4(std::string_view host) {
    std::array<std::uint32_t, 4> parts{};
    std::size_t count = 0;
    while (true) {
        // An empty part, as in `1..2` or after a trailing dot, and a fifth number both make the
        // host a name.
        if (host.empty() || !isDigit(host[0]) || count == parts.size()) {
            return std::nullopt;
        }
        const auto number = takeNumber(host);
        if (!number) {
            return std::nullopt;
        }
        parts[count++] = *number;
        if (host.empty()) {
            break;
        }
        if (host[0] != '.') {
            return std::nullopt;
        }
        host.remove_prefix(1);
    }
    // The last number fills the bytes that the others leave.
    const std::size_t lastBits = 32 - 8 * (count - 1);
    // With a single number `lastBits` is 32, and shifting a 32-bit value by that much is
    // undefined, so the test is skipped; `takeNumber` has already held it to 32 bits.
    if (std::any_of(parts.begin(), parts.begin() + count - 1, [](std::uint32_t part) { return part > 0xff; }) ||
        (lastBits < 32 && parts[count - 1] >> lastBits != 0)) {
        return std::nullopt;
    }
    std::uint32_t value = parts[count - 1];
    // For `127.1` the last number gives 1 and the first adds 127 << 24, which together read
    // 127.0.0.1.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        value |= parts[i] << (24 - 8 * i);
    }
    return fmt::format("{}.{}.{}.{}", value >> 24, (value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

/// "[...]" in its shortest form, without its zone; empty when it is no IPv6 address.
std::optional<std::string> ipv6(std::string_view host) {
    // The brackets are still on, and the shortest address is `[::]`.
    if (host.size() < 4) {
        return std::nullopt;
    }
    const std::string_view inside = host.substr(1, host.size() - 2);
    const std::string address(inside.substr(0, inside.find_first_not_of("0123456789abcdefABCDEF:.")));
    if (address.size() < inside.size()) {
        std::string_view zone = inside.substr(address.size());
        if (!zone.starts_with('%')) {
            return std::nullopt;
        }
        zone.remove_prefix(1);
        // `%25eth0` and `%eth0` both name the zone `eth0`. A bare `%25` is kept as a zone called
        // `25`, hence the test of the size.
        if (zone.starts_with("25") && zone.size() > 2) {
            zone.remove_prefix(2);
        }
        if (zone.empty() || zone.size() > MaxZone) {
            return std::nullopt;
        }
    }
    in6_addr bytes{};
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1) {
        return std::nullopt;
    }
    std::array<char, INET6_ADDRSTRLEN> shortest{};
    // `[0:0:0:0:0:0:0:1]` becomes `[::1]`. An address that would not get shorter keeps its own
    // spelling, apart from the lower case.
    const bool shorter = inet_ntop(AF_INET6, &bytes, shortest.data(), shortest.size()) &&
                         std::string_view(shortest.data()).size() < address.size();
    return toLower(fmt::format("[{}]", shorter ? shortest.data() : address));
}

/// ":" and up to 65535 in decimal, with any number of zeros before it, or ":" alone.
bool isPort(std::string_view text) {
    if (!text.starts_with(':') || text.find_first_not_of("0123456789", 1) != std::string_view::npos) {
        return false;
    }
    // Leading zeros are dropped first, so `:00080` leaves `80` and `:0` leaves nothing. Five
    // digits can then be compared as text, since both sides have the same length.
    const std::string_view digits = text.substr(std::min(text.find_first_not_of('0', 1), text.size()));
    return digits.size() < 5 || (digits.size() == 5 && digits <= "65535");
}

/// The host without its port, or empty when either cannot be read.
std::optional<std::string> hostOf(std::string_view authority) {
    if (const auto at = authority.find('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    const std::size_t hostEnd = authority.starts_with('[') ? authority.find(']') : authority.find(':');
    if (authority.starts_with('[') && hostEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view host = authority.substr(0, authority.starts_with('[') ? hostEnd + 1 : hostEnd);
    // Whatever follows the host must be a port, so `[::1]x` is refused.
    if (const std::string_view port = authority.substr(host.size()); !port.empty() && !isPort(port)) {
        return std::nullopt;
    }
    if (host.starts_with('[')) {
        return ipv6(host);
    }
    if (auto numeric = ipv4(host)) {
        return numeric;
    }
    auto name = percentDecoded(host);
    if (!name || name->empty() || name->find_first_of(NotInHost) != std::string::npos) {
        return std::nullopt;
    }
    return toLower(*name);
}

}  // namespace

Address Address::of(std::string_view url) {
    if (url.size() > MaxLength || std::ranges::any_of(url, [](unsigned char c) { return c == ' ' || isControl(c); })) {
        return {};
    }
    const std::string_view scheme = url.substr(0, url.find(':'));
    // Without a colon the scheme is the whole text, which the comparison of sizes catches.
    if (scheme.size() == url.size() || !(equalsIgnoreCase(scheme, "http") || equalsIgnoreCase(scheme, "https"))) {
        return {};
    }
    std::string_view rest = url.substr(scheme.size() + 1);
    const auto slashes = std::min(rest.find_first_not_of('/'), rest.size());
    if (slashes < 1 || slashes > 3) {
        return {};
    }
    rest.remove_prefix(slashes);
    // The fragment goes first, so that a `/` or `?` inside it is not taken for the end of the host
    // or the start of the query.
    const auto fragment = rest.find('#');
    rest = rest.substr(0, fragment);
    const auto authorityEnd = std::min(rest.find_first_of("/?"), rest.size());
    auto host = hostOf(rest.substr(0, authorityEnd));
    if (!host) {
        return {};
    }
    rest.remove_prefix(authorityEnd);
    const auto question = std::min(rest.find('?'), rest.size());
    const std::string_view path = rest.substr(0, question);
    // Without a `?` the index would lie one past the end, where `substr` throws; `min` holds it at
    // the end and the query is empty.
    const std::string_view query = rest.substr(std::min(question + 1, rest.size()));
    // What is left of the path is empty or starts with a slash, as `withoutDotSegments` expects. A
    // path that cannot be decoded becomes empty while the host is kept.
    return {std::move(*host), percentDecoded(path.empty() ? "/" : withoutDotSegments(path)).value_or(""),
            std::string(query)};
}

// Compares as written, so the host must be in lower case, as `Address::of` gives it.
bool isPlaceholderHost(std::string_view host) {
    return host.ends_with(".invalid");
}

}  // namespace pellow::platform
