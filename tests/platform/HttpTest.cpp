/*
 * Sends requests through the platform and checks what comes back, partly from a loopback server
 * and partly from sites that the platform answers in process. The function site picks the server's
 * answer by path, and its empty answer for /silent leaves a request open for the tests of the
 * timeout and of quitting. The send helper goes through await, so each call made with it also
 * checks that the answer comes in a later frame and only once.
 */
#include "platform/Http.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "platform/PlatformTest.h"
#include "platform/local/LocalHttp.h"
#include "support/LoopbackServer.h"

namespace pellow::platform {
namespace {

using test::LoopbackServer;
using testing::EndsWith;
using testing::HasSubstr;

// The space after the path makes the match exact, so /moved does not take /moved2. A POST matches
// none of these and gets the plain hello.
std::string site(const std::string& request) {
    const auto asksFor = [&](const std::string& path) { return request.starts_with("GET " + path + " "); };
    if (asksFor("/moved") || asksFor("/to-file")) {
        return LoopbackServer::answer("", "302 Found",
                                      asksFor("/moved") ? "Location: /\r\n" : "Location: file:///etc/passwd\r\n");
    }
    if (asksFor("/missing")) {
        return LoopbackServer::answer("", "404 Not Found");
    }
    if (asksFor("/large")) {
        return LoopbackServer::answer(std::string(5000, 'x'));
    }
    return asksFor("/silent") ? "" : LoopbackServer::answer("hello", "200 OK", "Age: 12\r\n");
}

class HttpTest : public PlatformTest {
protected:
    HttpResponse send(const HttpRequest& request) {
        return await<HttpResponse>([&](auto& done) { http().send(request, done); });
    }

    LoopbackServer server{site};
};

TEST_F(HttpTest, GetCarriesHeadersAndFollowsARedirect) {
    const HttpResponse response = send({.url = server.url("/moved"), .headers = {{"Cache-Control", "no-cache"}}});
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.header("age"), "12");
    // The headers are those of the last answer; the Location of the redirect is not carried over.
    EXPECT_EQ(response.header("Location"), "");
    EXPECT_THAT(server.requests().at(0), HasSubstr("Cache-Control: no-cache\r\n"));

    const HttpResponse missing = send({server.url("/missing")});
    // A 404 is an answer like any other to received(); only success() turns it down.
    EXPECT_TRUE(missing.received());
    EXPECT_FALSE(missing.success());
    EXPECT_EQ(missing.message, "Not Found");
}

TEST_F(HttpTest, FormsAreEncodedInOrder) {
    send({.url = server.url(), .method = HttpMethod::PostForm, .form = {{"data", "a&b=c d"}, {"empty", ""}}});
    // A space becomes %20 and not a plus sign, and an empty value keeps its name and equals sign.
    EXPECT_THAT(server.requests().at(0), EndsWith("\r\n\r\ndata=a%26b%3Dc%20d&empty="));

    // The length is given because the zero byte would otherwise end the string after the a.
    const std::string bytes("a\0b", 3);
    send({.url = server.url(), .method = HttpMethod::PostMultipart, .form = {{"file", bytes, "a.png", "image/png"}}});
    EXPECT_THAT(server.requests().at(1),
                HasSubstr("name=\"file\"; filename=\"a.png\"\r\nContent-Type: image/png\r\n\r\n" + bytes));
}

TEST_F(HttpTest, UnsafeSlowAndOversizedRequestsGetNoAnswer) {
    // The scheme, a redirect's target, the size, the time and the host name each stop one request.
    // Names under .invalid are reserved and do not resolve.
    const HttpRequest requests[] = {{"file:///etc/passwd"},
                                    {server.url("/to-file")},
                                    {.url = server.url("/large"), .maxBytes = 1000},
                                    {.url = server.url("/silent"), .timeout = 50ms},
                                    {"https://nowhere.invalid/"}};
    for (const HttpRequest& request : requests) {
        const HttpResponse response = send(request);
        EXPECT_FALSE(response.received()) << request.url;
        EXPECT_EQ(response.body, "");
    }
    // Taken before going offline, so that the comparison below shows that the refused request
    // never reached the server.
    const auto served = server.requests().size();
    local->set("online", "false");
    EXPECT_FALSE(send({server.url()}).received());
    EXPECT_EQ(server.requests().size(), served);
}

TEST_F(HttpTest, ManyRequestsAreAllAnsweredAndQuittingWaitsForNone) {
    Answers<HttpResponse> answers;
    for (int i = 0; i < 20; ++i) {
        http().send({server.url()}, answers);
    }
    run();
    EXPECT_EQ(answers.all.size(), 20u);

    http().send({server.url("/silent")}, answers);
    // Measured on a real clock, because the fixture's virtual clock stands still here and would
    // hide a wait in the destructor.
    const auto start = std::chrono::steady_clock::now();
    local.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(HttpTest, OnlyRequestsForARealHostWaitForTheNetworkAndOpenItsLibrary) {
    // In a process of its own, started afresh, in which no request has opened the library yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // RTLD_NOLOAD asks only whether the library is already in the process, so the check does not
    // load it.
    const auto libraryLoaded = [] { return dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
    // The exit code names the step that failed: 1 before the network opens, 2 once it has, 3 for a
    // later request.
    EXPECT_EXIT(
        {
            options.networkLater = true;
            restart();
            Answers<HttpResponse> answers;
            http().send({server.url()}, answers);
            http().send({"https://probe.pellow.invalid/generate_204"}, answers);
            http().send({"https://time.pellow.invalid/api/timezone/utc"}, answers);
            http().send({"https://files.pellow.invalid:99999/o/a"}, answers);
            run(1s);
            if (answers.all.size() != 3 || answers.all[0].status != 204 || !answers.all[1].success() ||
                answers.all[2].message != "Not a web address" || !server.requests().empty() || libraryLoaded()) {
                std::fprintf(stderr, "the sites in process waited, or the network was used\n");
                std::exit(1);
            }
            local->localHttp().openNetwork();
            run();
            if (answers.all.size() != 4 || answers.all[3].body != "hello" || !libraryLoaded()) {
                std::fprintf(stderr, "the request for a real host was not sent once the network opened\n");
                std::exit(2);
            }
            std::exit(send({server.url()}).body == "hello" ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(HttpTest, TheDefaultSitesAreAnsweredInProcess) {
    clock.shiftDeviceDate(100h);
    EXPECT_THAT(send({"https://time.pellow.invalid/api/timezone/utc"}).body,
                testing::ContainsRegex(R"("utc_datetime":"2026-03-02T09:00:00\.[0-9]{6}\+00:00")"));
    EXPECT_EQ(send({"https://probe.pellow.invalid/generate_204?cr=1"}).header("Date"), "Mon, 02 Mar 2026 09:00:00 GMT");
    EXPECT_TRUE(send({"https://pictures.pellow.invalid/12/picture?width=128"}).body.starts_with("\x89PNG"));

    local->set("location.country", "Brazil");
    EXPECT_EQ(parseJson(send({"https://location.pellow.invalid/json/?key="}).body).at("country"), "Brazil");
}

TEST_F(HttpTest, TheFileStoreServesOnlyItsOwnFolderAndOnlyWithTheToken) {
    replaceFile(options.dataDir / "services/filestore/art/a.zip", "bytes");
    const std::string object = "https://files.pellow.invalid/o/art%2Fa.zip";
    // Asked without alt=media, the store describes the object, and the token in that answer opens
    // the download.
    const std::string token = parseJson(send({object}).body).at("downloadTokens");
    EXPECT_EQ(send({object + "?alt=media&token=" + token}).body, "bytes");
    EXPECT_EQ(send({object + "?alt=media&token=wrong"}).status, 403);
    // The escaped slash decodes to a path that climbs out of the store's folder; it is answered
    // like a file that does not exist.
    EXPECT_EQ(send({"https://files.pellow.invalid/o/..%2Fconfig%2Fsettings.json"}).status, 404);
}

}  // namespace
}  // namespace pellow::platform
