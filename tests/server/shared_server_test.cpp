#include "server/back_end.h"
#include "server/http_server.h"

#include <fmt/core.h>

namespace pebpeb::server {
namespace {

using namespace wire;
using enum Table;
using testing::HasSubstr;
using testing::MatchesRegex;

/// A server on a socket, as players share it, with the account 1.
class SharedServer : public testing::Test {
protected:
    SharedServer() { backEnd.sql("INSERT INTO masters (oudid, name) VALUES ('a-1', 'Ann')"); }

    std::string answer(const BackendRequest& request) { return client.post(request).body; }

    /// The request is refused with the status and one line, and changes nothing.
    void expectRefused(int status, const BackendRequest& request) {
        SCOPED_TRACE(payloadOf(request).substr(0, 200));
        const std::string changes = backEnd.sql("SELECT total_changes()");
        const Response response = client.post(request);
        EXPECT_EQ(response.status, status);
        EXPECT_THAT(response.body.substr(0, 200), MatchesRegex("[ -~]{10,120}\n"));
        EXPECT_EQ(backEnd.sql("SELECT total_changes()"), changes);
    }

    BackEnd backEnd;
    const HttpServer server{backEnd.service};
    SocketClient client{server.port()};
};

TEST_F(SharedServer, ARequestWhoseEndIsInDoubtIsRefusedWhole) {
    const std::string body = bodyOf(Save{red, newRow, {{"mid", 1}}, false});
    const std::string line = fmt::format("POST {} HTTP/1.1\r\nHost: localhost\r\n", iosEndpoint);
    const std::string length = fmt::format("Content-Length: {}\r\n", body.size());
    const std::string chunks =
        fmt::format("Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
    const std::string requests[] = {
        line + length + "Content-Length: 3\r\n\r\n" + body,
        line + "Content-Length: 3\r\n" + chunks,
        line + length + chunks,
        "POST " + std::string(iosEndpoint) + std::string("\0.txt", 5) + " HTTP/1.1\r\n" + length + "\r\n" + body,
    };
    for (const std::string& request : requests) {
        SocketClient sender(server.port());
        sender.sendBytes(request);
        const std::string received = sender.receiveToTheEnd();
        SCOPED_TRACE(received);

        const std::size_t headEnd = received.find("\r\n\r\n");
        ASSERT_NE(headEnd, std::string::npos);
        const std::string head = received.substr(0, headEnd + 2);
        const std::string reason = received.substr(headEnd + 4);
        EXPECT_TRUE(head.starts_with("HTTP/1.1 400 Bad Request\r\n"));
        EXPECT_THAT(head, HasSubstr("\r\nContent-Type: text/plain; charset=utf-8\r\n"));
        EXPECT_THAT(head, HasSubstr(fmt::format("\r\nContent-Length: {}\r\n", reason.size())));
        EXPECT_THAT(reason, MatchesRegex("[ -~]{10,120}\n"));
    }
    EXPECT_EQ(backEnd.sql("SELECT count(*) FROM red"), "0");

    const std::string time = "getTime";
    SocketClient sender(server.port());
    sender.sendBytes(line + "Content-Length: 7\r\ncontent-length: 7\r\n\r\n" + time);
    sender.sendBytes(line + "Transfer-Encoding: chunked\r\n\r\n7\r\n" + time + "\r\n0\r\n\r\n");
    const std::string answers = sender.receiveToTheEnd();
    EXPECT_EQ(std::ranges::count(answers, '\n'), 10) << answers;
    EXPECT_THAT(answers, MatchesRegex("(HTTP/1.1 200 OK\r\n[^\n]*\n[^\n]*\n[^\n]*\n\r\n1000){2}"));
}

} // namespace
} // namespace pebpeb::server
