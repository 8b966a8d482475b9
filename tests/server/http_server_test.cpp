#include "server/back_end.h"
#include "server/http_server.h"

#include <future>
#include <list>

namespace pebpeb::server {
namespace {

using testing::_;
using testing::FieldsAre;

TEST(HttpServer, HandsTargetAndBodyToTheServiceAndItsAnswerBack) {
    BackEnd backEnd;
    backEnd.service.route("GET", "/hello", [](const Request& request) {
        return Response{.body = request.parameter("name").value_or("nobody"), .contentType = std::string(htmlText)};
    });
    const HttpServer server(backEnd.service);
    EXPECT_EQ(server.url(), "http://127.0.0.1:" + std::to_string(server.port()));

    SocketClient client(server.port());
    EXPECT_THAT(client.post(wire::GetTime{}), FieldsAre(200, "1000", plainText, _));
    EXPECT_THAT(client.exchange({"GET", "/hello?surname=x&name=a%26b+c&z=1"}), FieldsAre(200, "a&b c", htmlText, _));
    EXPECT_EQ(client.exchange({"GET", "/hello"}).body, "nobody");
    EXPECT_EQ(client.exchange({"GET", "/"}).status, status::notFound);
}

TEST(HttpServer, TakesBodiesUpToTheLimitAndServesOnAfterLongerOnes) {
    BackEnd backEnd;
    backEnd.service.route("POST", "/echo", [](const Request& request) { return Response{.body = request.body}; });
    const HttpServer server(backEnd.service);
    SocketClient client(server.port());

    EXPECT_EQ(client.exchange({"POST", "/echo", std::string(longestBody + 1, 'x')}).status, status::tooLarge);
    EXPECT_EQ(client.exchange({"POST", "/echo", std::string(50 * longestBody, 'x')}).status, status::tooLarge);
    EXPECT_EQ(client.exchange({"POST", "/echo", std::string(longestBody, 'x')}).body.size(), longestBody);
}

TEST(HttpServer, NeitherSlowRequestsNorStalledSendersHoldUpOthers) {
    BackEnd backEnd;
    std::promise<void> begun;
    std::promise<void> mayEnd;
    backEnd.service.route("GET", "/slow", [&](const Request&) {
        begun.set_value();
        mayEnd.get_future().wait();
        return Response{};
    });
    std::list<SocketClient> stalled;
    const HttpServer server(backEnd.service);

    for (int n = 0; n < 10; ++n) {
        for (const char* start : {"", "POST /", "POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nget", "\xFF\r\n\r\n"}) {
            stalled.emplace_back(server.port()).sendBytes(start);
        }
    }
    stalled.emplace_back(server.port()).sendBytes("GET /slow HTTP/1.1\r\n\r\n");
    begun.get_future().wait();

    backEnd.sql("INSERT INTO masters (oudid) VALUES ('a-1')");
    EXPECT_EQ(SocketClient(server.port()).post(wire::Save{wire::Table::players, 1}).body, "INSERT");
    mayEnd.set_value();
}

TEST(HttpServer, SaysWhyItCannotListen) {
    BackEnd backEnd;
    const HttpServer first(backEnd.service);
    const auto second = [&] { HttpServer(backEnd.service, {.port = first.port()}); };
    EXPECT_THAT(second, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("in use")));
}

} // namespace
} // namespace pebpeb::server
