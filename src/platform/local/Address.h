#pragma once

#include <string>
#include <string_view>

namespace pellow::platform {

/// The parts of a web address that the local services look at, read without the network library, so that a request
/// answered in process never opens it.
///
/// It reads an address as the network library reads one that it is asked to fetch, and refuses those that the library
/// refuses, so that a request goes to the host that the library would reach:
/// - `http` or `https` in any case, a colon and one to three slashes; no space, control character or DEL anywhere, and
///   at most 8,000,000 bytes in all;
/// - the host ends at the first "/", "?" or "#", and whatever stands before its first "@" is the login, which is left
///   out; a backslash is no separator;
/// - a port, after the host's first colon (after its "]" when it is bracketed), is empty or decimal digits up to 65535;
/// - "[...]" is an IPv6 address, with an optional zone of 1 to 15 characters after "%" (or "%25"), and is given in its
///   shortest form, without the zone;
/// - a host of one to four dot-separated numbers in decimal, octal ("0...") or hex ("0x...") is an IPv4 address, given
///   as four decimal numbers ("127.1" is "127.0.0.1"); numbers that do not fit keep it a name;
/// - any other host is percent-decoded and refused if it then holds a control character or one of
///   " /:#?!@{}[]\$'"^`*<>=;,+&()". Other bytes, UTF-8 among them, are kept.
struct Address {
    /// In lower case; empty when the address cannot be read.
    std::string host;
    /// "/" when the address names none, without "." and ".." segments, then without its percent-encoding. Empty when
    /// the decoded path would hold a control character, though the address is read.
    std::string path;
    /// As written, without "?" and without the fragment.
    std::string query;

    static Address of(std::string_view url);
};

/// Whether a host lies under ".invalid", where no real machine can be.
bool isPlaceholderHost(std::string_view host);

}  // namespace pellow::platform
