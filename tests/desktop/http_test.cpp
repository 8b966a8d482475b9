/*
 * Sends requests through CurlHttp to a CannedServer and compares the whole response. fetch() polls
 * until the transfer is over and then steps the engine, because responses are delivered in a step
 * and not from poll(). A failed request also gets exactly one response, with status 0 and empty
 * fields.
 */
#include "desktop/canned_server.h"
#include "desktop/desktop_fixture.h"
#include "desktop/platform/curl_http.h"

namespace pebpeb::desktop {
namespace {

using namespace testing;

class HttpTest : public DesktopFixture {
protected:
    HttpResponse fetch(HttpRequest request, Millis timeLimit = 10s) {
        // Local to the call, so its connection is gone on return and server.request() can finish
        // waiting for the client to hang up.
        CurlHttp http{engine, timeLimit};
        std::vector<HttpResponse> responses;
        http.send(std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(eventually([&] { return http.poll(), !http.busy(); }));
        EXPECT_THAT(responses, IsEmpty()) << "answers belong in a step";
        engine.step();
        EXPECT_THAT(responses, SizeIs(1));
        return responses.at(0);
    }
};

TEST_F(HttpTest, PostsTheBodyAsItIsAndPastAnyProxy) {
    // Nothing is expected to listen on port 1, so a request that went by this proxy would fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    CannedServer server{"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nSAVED"};
    // Ten bytes with an escape and a zero byte, which must be neither encoded again nor cut short.
    const std::string body{"a=%20&b=\0z", 10};

    EXPECT_THAT(fetch({HttpRequest::Method::Post, server.url + "/db?x=1", {{"Accept-Language", "ja"}}, body}),
                FieldsAre(200, "SAVED", "text/plain", ""));
    EXPECT_THAT(server.request(), AllOf(StartsWith("POST /db?x=1 "), HasSubstr("\r\nAccept-Language: ja\r\n"),
                                        EndsWith("\r\n\r\n" + body)));
    unsetenv("http_proxy");
}

TEST_F(HttpTest, ReportsARedirectWithoutFollowingIt) {
    CannedServer server{"HTTP/1.1 302 Found\r\nLocation: /next\r\n\r\n"};
    // The relative Location comes back as a full address, made from the one requested.
    EXPECT_THAT(fetch({.url = server.url}), FieldsAre(302, "", "", server.url + "/next"));
}

TEST_F(HttpTest, AnAnswerThatIsNotWholeHasNotArrived) {
    // In turn: 3 bytes where 6 were promised, 101 bytes against a limit of 100, bytes that are no
    // HTTP response, and a server that stays silent until the 300 ms run out.
    const std::string answers[] = {
        "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nINS",
        "HTTP/1.1 200 OK\r\n\r\n" + std::string(101, 'x'),
        "nonsense",
        "",
    };
    for (const std::string& answer : answers) {
        CannedServer server{answer};
        EXPECT_THAT(fetch({.url = server.url, .sizeLimit = 100}, 300ms), FieldsAre(0, "", "", "")) << answer;
    }
}

TEST_F(HttpTest, WhatCannotOrMayNotBeFetchedFails) {
    // A refused connection, a scheme other than HTTP, and addresses without a host all end in the
    // same empty response.
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd", "", "http://"}) {
        EXPECT_THAT(fetch({.url = url}), FieldsAre(0, "", "", "")) << url;
    }
}

} // namespace
} // namespace pebpeb::desktop
