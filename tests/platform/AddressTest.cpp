#include "platform/local/Address.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pellow::platform
