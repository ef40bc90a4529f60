#include "platform/local/Address.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include "base/Library.h"
#include "base/Random.h"
#include "base/Strings.h"

namespace pellow::platform {
namespace {

// Each address is read as the network library reads it, host by host, since a request that it would send to a real
// machine must not be answered in process, nor one that it refuses be sent.
TEST(Address, IsReadAsTheNetworkLibraryReadsIt) {
    const struct {
        std::string url;
        std::string host;
        std::string path = "/";
        std::string query;
    } cases[] = {
        {"https://example.com/", "example.com"},
        {"HTTPS://Example.COM/A?B#C", "example.com", "/A", "B"},
        {"http://example.com?q#f?g", "example.com", "/", "q"},
        {"http:///example.com/", "example.com"},
        // The login is left out, up to the first "@"; a backslash ends nothing.
        {"https://user:pass@example.com/", "example.com"},
        {"https://@example.com/", "example.com"},
        {"https://evil.example\\@time.pellow.invalid/", "time.pellow.invalid"},
        {"https://[::1]@example.com/", "example.com"},
        {"https://a/b@example.com/", "a", "/b@example.com/"},
        {"https://host:/", "host"},
        {"https://host:00080/", "host"},
        {"https://host:65535/", "host"},
        {"https://ex%61mple.com/", "example.com"},
        {"https://%65%78.INVALID/", "ex.invalid"},
        {"https://ex%zzample.com/", "ex%zzample.com"},
        {"https://b\xC3\xBC\x63her.example/", "b\xC3\xBC\x63her.example"},
        {"https://[::1]:8080/", "[::1]"},
        {"https://[0:0:0:0:0:0:0:1]/", "[::1]"},
        {"https://[::ABCD]/", "[::abcd]"},
        {"https://[::ffff:1.2.3.4]/", "[::ffff:1.2.3.4]"},
        {"https://[fe80::1%25eth0]/", "[fe80::1]"},
        {"https://[fe80::1%eth0eth0eth0eth]/", "[fe80::1]"},
        {"https://127.1/", "127.0.0.1"},
        {"https://0x7F.0.0.1/", "127.0.0.1"},
        {"https://0177.0.0.1/", "127.0.0.1"},
        {"https://2130706433/", "127.0.0.1"},
        {"https://1.2.65535/", "1.2.255.255"},
        {"https://256.0.0.1/", "256.0.0.1"},
        {"https://08.0.0.1/", "08.0.0.1"},
        {"https://4294967296/", "4294967296"},
        {"https://127.0.0.1./", "127.0.0.1."},
        {"https://%31%32%37.1/", "127.1"},
        // Dot segments go before the path is decoded, so encoded dots stay; the query is left as it is.
        {"https://files.pellow.invalid/o/art%2Fa.zip?alt=media&token=x", "files.pellow.invalid", "/o/art/a.zip",
         "alt=media&token=x"},
        {"https://h/a/b/../../../c/./d/.", "h", "/c/d/"},
        {"https://h/o/..%2Fconfig", "h", "/o/../config"},
        {"https://h/a?../b", "h", "/a", "../b"},
        {"https://h//a\\b", "h", "//a\\b"},
        {"https://h/%%41%4G%7", "h", "/%A%4G%7"},
        {"https://h/a%00b", "h", ""},
        // The fragment goes before the host is looked for, so an "@" in it names no login.
        {"https://time.pellow.invalid#@127.0.0.1/", "time.pellow.invalid"},
        {"https://time.pellow.invalid?@127.0.0.1/", "time.pellow.invalid", "/", "@127.0.0.1/"},
    };
    for (const auto& [url, host, path, query] : cases) {
        const Address address = Address::of(url);
        EXPECT_EQ(address.host, host) << url;
        EXPECT_EQ(address.path, path) << url;
        EXPECT_EQ(address.query, query) << url;
    }
}

TEST(Address, ThoseThatTheNetworkLibraryRefusesAreRefused) {
    const std::string refused[] = {
        "ftp://example.com/",
        "mailto:someone@example.com",
        "https:example.com",
        "http:////example.com/",
        "https://",
        "https://?q",
        "https://user@/",
        "https://a@b@example.com/",
        "https://example.com:65536/",
        "https://example.com:99999999999999999999/",
        "https://example.com:+80/",
        "https://example.com:80a/",
        "https://example.com:80:80/",
        "https://exa mple.com/",
        "https://example.com/a b",
        "https://example.com/#a b",
        "https://example.com/\t",
        "https://good.invalid\\evil/",
        "https://ex%2Fample.com/",
        "https://ex%40ample.com/",
        "https://ex%00ample.com/",
        "https://ex%20ample.com/",
        "https://ex!ample.com/",
        "https://ex;ample.com/",
        "https://ex(ample.com/",
        "https://::1/",
        "https://[::1/",
        "https://[::1]x/",
        "https://[::1]]/",
        "https://[::g]/",
        "https://[]/",
        "https://[1.2.3.4]/",
        "https://[1::2::3]/",
        "https://[::1%]/",
        "https://[::1%25eth0eth0eth0eth0]/",
        "https://%5b::1%5d/",
        "https://h/" + std::string(8'000'000, 'a'),
    };
    for (const std::string& url : refused) {
        EXPECT_EQ(Address::of(url).host, "") << url.substr(0, 60);
    }
}

/// The network library's own reader of addresses, which is what decides where a request goes.
struct LibraryReader {
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_set) set = nullptr;
    decltype(&curl_url_get) get = nullptr;
    decltype(&curl_url_cleanup) cleanup = nullptr;
    decltype(&curl_free) free = nullptr;
    std::string error = openLibrary("libcurl.so.4", {{"curl_url", url},
                                                     {"curl_url_set", set},
                                                     {"curl_url_get", get},
                                                     {"curl_url_cleanup", cleanup},
                                                     {"curl_free", free}});

    /// As `Address::of` gives it; an empty host when the library refuses it.
    Address of(const std::string& text) const {
        CURLU* parsed = url();
        Address address;
        if (set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
            address = {toLower(part(parsed, CURLUPART_HOST)), part(parsed, CURLUPART_PATH, CURLU_URLDECODE),
                       part(parsed, CURLUPART_QUERY)};
        }
        cleanup(parsed);
        return address;
    }

    std::string part(CURLU* parsed, CURLUPart which, unsigned flags = 0) const {
        char* text = nullptr;
        get(parsed, which, &text, flags);
        std::string copy = text ? text : "";
        free(text);
        return copy;
    }
};

// Addresses put together at random from the pieces that readers of addresses disagree on. An encoded bracket is
// refused on purpose, where the library reads "%5B::%5D" as "[::]", which is this machine.
TEST(Address, ReadsRandomAddressesAsTheNetworkLibraryDoes) {
    const LibraryReader library;
    if (!library.error.empty()) {
        GTEST_SKIP() << library.error;
    }
    const std::vector<std::string> pieces = {
        "http",        "https",    "HTTP",    ":",    "/",   "//",  "@",        "\\",   "%",          "%2",
        "%25",         "%2e",      "%2E",     "%40",  "%3a", "%3A", "%2f",      "%23",  "%3f",        "%00",
        "%20",         "%7f",      "%C3%BC",  "%ff",  "a",   "F",   "g",        "0",    "1",          "7",
        "8",           "127",      "255",     "256",  "0x",  "0X",  "0x7f",     "0177", "4294967295", "4294967296",
        "65535",       "65536",    ":80",     ":0",   ".",   "..",  "[",        "]",    "::",         "[::1]",
        "[fe80::1%25", "[::ffff:", "1.2.3.4", "eth0", "#",   "?",   "\xc3\xbc", "\xff", ".invalid",   "localhost",
        "~",           "-",        "_",       "!",    "$",   "'",   "(",        ")",    "*",          "+",
        ",",           ";",        "=",       "&",    "^",   "`",   "{",        "}",    "|",          "<",
        ">",           "\"",       " ",       "\t",   "%5B", "%5d"};
    Random random(47);
    int read = 0;
    for (int i = 0; i < 100'000; ++i) {
        std::string url = random.chance(0.5) ? "https://" : "http://";
        for (int length = random.range(0, random.chance(0.1) ? 40 : 12); length > 0; --length) {
            url += pieces[random.range(0, static_cast<int>(pieces.size()))];
        }
        const Address ours = Address::of(url);
        const Address theirs = library.of(url);
        if (const std::string authority = toLower(url.substr(0, url.find_first_of("/?#", 8)));
            ours.host.empty() &&
            (authority.find("%5b") != std::string::npos || authority.find("%5d") != std::string::npos)) {
            continue;
        }
        read += !ours.host.empty();
        ASSERT_EQ(ours.host, theirs.host) << url;
        if (!ours.host.empty()) {
            ASSERT_EQ(ours.path, theirs.path) << url;
            ASSERT_EQ(ours.query, theirs.query) << url;
        }
    }
    // Enough are read that hosts, and not only refusals, are compared.
    EXPECT_GT(read, 10'000);
}

}  // namespace
}  // namespace pellow::platform
