/*
 * Sends raw bytes to an HTTP server to check how it frames requests and how it limits connections,
 * turns and time. The framing tests assemble requests from prepared pieces and expect either one
 * plain refusal that closes the connection or a normal answer. The limit tests register small
 * routes on the in-memory service before the server starts, then use several clients, threads and
 * sleeps to bring about a certain order of events. Timeouts are set to fractions of a second, so
 * that connections end while the test waits for them.
 */
#include "server/back_end.h"
#include "server/http_server.h"

#include <fmt/core.h>

#include <atomic>
#include <future>
#include <thread>

namespace pebpeb::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::MatchesRegex;

// A raw request together with the status it must be refused with.
struct Refused {
    int status;
    std::string request;
};

/// The one answer to a request that ends its connection: a plain line, with a head that says the connection ends.
void expectOneRefusal(SocketClient& client, int status) {
    const std::string received = client.receiveToTheEnd();
    SCOPED_TRACE(received.substr(0, 300));
    EXPECT_TRUE(client.ended());
    const std::size_t headEnd = received.find("\r\n\r\n");
    // Without the blank line the offsets below would be meaningless, so the check stops here.
    ASSERT_NE(headEnd, std::string::npos);
    // Two of the four bytes are kept, so that the last field also ends in a line break and can be
    // found with one on either side.
    const std::string head = received.substr(0, headEnd + 2);
    const std::string reason = received.substr(headEnd + 4);
    EXPECT_THAT(head, MatchesRegex(fmt::format("HTTP/1.1 {} [A-Z][A-Za-z ]+\r\n.*", status)));
    EXPECT_THAT(head, HasSubstr("\r\nContent-Type: text/plain; charset=utf-8\r\n"));
    // Everything after the head counts as the reason. A second answer on the connection would land
    // there too and no longer fit the stated length.
    EXPECT_THAT(head, HasSubstr(fmt::format("\r\nContent-Length: {}\r\n", reason.size())));
    EXPECT_THAT(head, HasSubstr("\r\nConnection: close\r\n"));
    EXPECT_THAT(reason, MatchesRegex("[ -~]{10,120}\n"));
}

class Framing : public testing::Test {
protected:
    Framing() { backEnd.sql("INSERT INTO masters (oudid) VALUES ('a-1')"); }

    BackEnd backEnd;
    // The short idle time also ends connections that were served normally, which is what lets a
    // test read such an answer to the end.
    const HttpServer server{backEnd.service, {}, {.idle = 300ms}};
    const std::string body = wire::bodyOf(wire::Save{wire::Table::red, newRow, {{"mid", 1}}, false});
    // This piece and the length below end after a complete field but without the blank line, so a
    // case can add more fields before closing the head.
    const std::string line = fmt::format("POST {} HTTP/1.1\r\nHost: localhost\r\n", wire::iosEndpoint);
    const std::string length = fmt::format("Content-Length: {}\r\n", body.size());
    // The leading line break closes the head. Then come the size in hexadecimal, the body as one
    // chunk, and the empty chunk that ends it; a body of 26 bytes would be announced as 1a.
    const std::string chunked = fmt::format("\r\n{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
};

TEST_F(Framing, WhatTwoReadersMightReadTwoWaysIsRefusedWithOneLineAndWritesNothing) {
    const std::string te = "Transfer-Encoding: chunked\r\n";
    // Chunked transfer coding belongs to HTTP/1.1, so a 1.0 request that names it is ambiguous.
    const std::string version10 = fmt::format("POST {} HTTP/1.0\r\n", wire::iosEndpoint);
    const std::string path(wire::iosEndpoint);
    std::string manyFields;
    // These 101 fields come to only about 1.4 KB, so it is their number that is tested and not
    // their size.
    for (int n = 0; n < 101; ++n) manyFields += fmt::format("X-Note-{}: a\r\n", n);
    // Literals with a zero byte are given with their length (9, 13 and 16), since a C string would
    // end at the zero. The first length answered with 413 is the largest 64-bit number, the second
    // does not fit into 64 bits, and the chunk size of eighteen hexadecimal digits needs 72; none
    // may wrap round to a small value. One chunk is announced two bytes shorter than the body, so
    // its data does not end where its size says.
    const Refused cases[] = {
        {400, line + "Transfer-Encoding : chunked\r\n" + length + "\r\n" + body},
        {400, line + "Content-Length : 3\r\n" + te + chunked},
        {400, line + fmt::format("Content-Length: {}", body.size()) + std::string("\0junk\r\n\r\n", 9) + body},
        {400, line + std::string("X-Note: a\0b\r\n", 13) + length + "\r\n" + body},
        {400, line + "X-Note: a\rb\r\n" + length + "\r\n" + body},
        {400, line + te + te + chunked},
        {400, line + "Transfer-Encoding: chunked\r\nTransfer-Encoding: identity\r\n" + chunked},
        {400, version10 + te + chunked},
        {400, line + "Content_Length: 3\r\n" + length + "\r\n" + body},
        {400, line + "Transfer_Encoding: chunked\r\n" + length + "\r\n" + body},
        {400, line + "X-Note: a\r\n folded\r\n" + length + "\r\n" + body},
        {400, line + "Content-Length: 12a\r\n\r\n" + body},
        {400, line + "Content-Length: -1\r\n\r\n" + body},
        {400, line + fmt::format("Content-Length: {0}, {0}\r\n\r\n", body.size()) + body},
        {400, line + "Content-Length: \r\n\r\n" + body},
        {400, line + "Transfer-Encoding: gzip\r\n" + chunked},
        {400, line + "Transfer-Encoding: identity, chunked\r\n" + chunked},
        {400, line + "Transfer-Encoding: xchunked\r\n" + chunked},
        {400, line + "Transfer-Encoding: chunked \r\n" + chunked},
        {400, line + te + "\r\nzz\r\n" + body + "\r\n0\r\n\r\n"},
        {400, line + te + "\r\n-5\r\n" + body + "\r\n0\r\n\r\n"},
        {400, line + te + "\r\n\r\n" + body + "\r\n0\r\n\r\n"},
        {400, line + te + fmt::format("\r\n{:x}\r\n{}xx\r\n0\r\n\r\n", body.size() - 2, body)},
        {400, line + te + fmt::format("\r\n{:x}\n{}\r\n0\r\n\r\n", body.size(), body)},
        {400, fmt::format("POST {} HTTP/1.1\nHost: localhost\n", wire::iosEndpoint) + length + "\n" + body},
        {400, fmt::format("POST  {} HTTP/1.1\r\n", wire::iosEndpoint) + length + "\r\n" + body},
        {400, "POST " + path + std::string("\0.txt HTTP/1.1\r\n", 16) + length + "\r\n" + body},
        {400, "POST " + path + "\xFF HTTP/1.1\r\n" + length + "\r\n" + body},
        {400, "POST * HTTP/1.1\r\n" + length + "\r\n" + body},
        {400, fmt::format("POST {} HTTP/1\r\n", wire::iosEndpoint) + length + "\r\n" + body},
        {400, line + "No colon here\r\n" + length + "\r\n" + body},
        {413, line + "Content-Length: 18446744073709551615\r\n\r\n" + body},
        {413, line + "Content-Length: 99999999999999999999999\r\n\r\n" + body},
        {413, line + te + "\r\nffffffffffffffffff\r\n" + body},
        {414, "POST /" + std::string(100'000, 'a') + " HTTP/1.1\r\n" + length + "\r\n" + body},
        {431, line + "X-Note: " + std::string(9000, 'a') + "\r\n" + length + "\r\n" + body},
        {431, line + manyFields + length + "\r\n" + body},
        {505, fmt::format("POST {} HTTP/2.0\r\n", wire::iosEndpoint) + length + "\r\n" + body},
    };
    for (const Refused& refused : cases) {
        // Some requests run to 100,000 characters, so only the beginning is shown.
        SCOPED_TRACE(refused.request.substr(0, 120));
        // Each case needs a connection of its own, because a refusal ends it.
        SocketClient client(server.port());
        client.sendBytes(refused.request);
        expectOneRefusal(client, refused.status);
    }
    // The body is a complete save into this table, so a request that was carried out despite its
    // framing would leave a row.
    EXPECT_EQ(backEnd.sql("SELECT count(*) FROM red"), "0");
}

TEST_F(Framing, EqualLengthsAndChunksWithTheirExtensionsAndTrailersAreServed) {
    const std::string time = "getTime";
    const std::string timeLine = fmt::format("POST {} HTTP/1.1\r\nHost: localhost\r\n", wire::iosEndpoint);
    // All five spell the same seven bytes. The third sends them as chunks of 3 and 4, "get" and
    // "Time", with an extension on the first and a trailer field at the end. The others repeat an
    // equal length in another case, use one plain chunk, name the target by a full address, or
    // begin with an empty line and ask for a go-ahead.
    const std::string requests[] = {
        timeLine + "Content-Length: 7\r\ncontent-length: 7\r\n\r\n" + time,
        timeLine + "Transfer-Encoding: chunked\r\n\r\n7\r\n" + time + "\r\n0\r\n\r\n",
        timeLine + "transfer-encoding: Chunked\r\n\r\n3;part=1\r\nget\r\n4\r\nTime\r\n0\r\nX-Sum: 7\r\n\r\n",
        fmt::format("POST http://localhost:1{} HTTP/1.1\r\nContent-Length: 7\r\n\r\n{}", wire::iosEndpoint, time),
        fmt::format("\r\nPOST {} HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 7\r\n\r\n{}", wire::iosEndpoint,
                    time),
    };
    for (const std::string& request : requests) {
        SCOPED_TRACE(request);
        SocketClient client(server.port());
        client.sendBytes(request);
        // The interim answer is optional in the pattern because only the last request asks for it.
        // The body is the service's clock, 1000, hence the length of 4.
        EXPECT_THAT(client.receiveToTheEnd(), MatchesRegex("(HTTP/1.1 100 Continue\r\n\r\n)?HTTP/1.1 200 OK\r\n"
                                                           "Date: [^\r]*\r\nContent-Type: text/plain; charset=utf-8\r\n"
                                                           "Content-Length: 4\r\n\r\n1000"));
    }
}

TEST(HttpLimits, OneAddressHoldsOnlyItsShareOfTheConnections) {
    BackEnd backEnd;
    backEnd.service.route("GET", "/peer", [](const Request& request) { return Response{.body = request.peer}; });
    const HttpServer server(backEnd.service, {}, {.perAddress = 3});
    // Held in an optional so that this connection can be closed in the middle of the test.
    std::optional<SocketClient> first(server.port());
    const SocketClient second(server.port());
    const SocketClient third(server.port());
    EXPECT_EQ(first->exchange({"GET", "/peer"}).body, "127.0.0.1");

    SocketClient fourth(server.port());
    // The fourth client is turned away without having sent anything.
    expectOneRefusal(fourth, status::unavailable);

    first.reset();
    // The server notices the closed connection in its own time, so new clients keep trying for
    // about a second. An attempt that comes too early is refused and simply followed by another.
    for (int tries = 0; tries < 100; ++tries) {
        std::this_thread::sleep_for(10ms);
        SocketClient next(server.port());
        if (const Response answer = next.exchange({"GET", "/peer"}); answer.status == status::ok) {
            EXPECT_EQ(answer.body, "127.0.0.1");
            return;
        }
    }
    ADD_FAILURE() << "a place that was given back was not taken again";
}

TEST(HttpLimits, AClientWhoseLastRequestWasRefusedWaitsBehindTheOthers) {
    BackEnd backEnd;
    std::promise<void> release;
    std::shared_future<void> held = release.get_future().share();
    // The handler numbers its calls, so the body of an answer tells in which order the clients
    // were served.
    std::atomic<int> served = 0;
    backEnd.service.route("GET", "/hold", [held](const Request&) {
        held.wait();
        return Response{.body = "held"};
    });
    backEnd.service.route("GET", "/turn",
                          [&served](const Request&) { return Response{.body = std::to_string(++served)}; });
    const HttpServer server(backEnd.service, {}, {.workers = 1});
    SocketClient refused(server.port());
    // This failed request is what puts the client behind the others later on.
    ASSERT_EQ(refused.exchange({"GET", "/nothing"}).status, status::notFound);

    // While the one worker is held, the refused client asks first and another after it.
    SocketClient holder(server.port());
    SocketClient other(server.port());
    // Started after its client was declared, so the thread is joined before that client is
    // destroyed.
    std::jthread holding([&] { holder.exchange({"GET", "/hold"}); });
    // The pauses fix the order of arrival: the held request takes the only worker, then the
    // refused client asks, then the other one.
    std::this_thread::sleep_for(200ms);
    std::string refusedTurn;
    std::string otherTurn;
    std::jthread first([&] { refusedTurn = refused.exchange({"GET", "/turn"}).body; });
    std::this_thread::sleep_for(200ms);
    std::jthread second([&] { otherTurn = other.exchange({"GET", "/turn"}).body; });
    std::this_thread::sleep_for(200ms);
    release.set_value();
    // Both threads must have ended before the strings they write are read.
    first.join();
    second.join();
    EXPECT_EQ(otherTurn, "1") << "asked later, but served first";
    EXPECT_EQ(refusedTurn, "2");
}

TEST(HttpLimits, AClientToldToTryAgainLaterIsHeardAgainOnlyAfterARest) {
    BackEnd backEnd;
    // The route itself gives this status, so the rest follows from the answer and not from a limit
    // on connections.
    backEnd.service.route("GET", "/busy",
                          [](const Request&) { return Response{.status = status::unavailable, .body = "busy\n"}; });
    backEnd.service.route("GET", "/ok", [](const Request&) { return Response{.body = "ok"}; });
    const HttpServer server(backEnd.service, {}, {.rest = 400ms});
    SocketClient client(server.port());
    ASSERT_EQ(client.exchange({"GET", "/busy"}).status, status::unavailable);
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(client.exchange({"GET", "/ok"}).body, "ok") << "heard again on the same connection";
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 400ms);
}

TEST(HttpLimits, ARequestMustArriveWithinItsDeadlinesHoweverItTrickles) {
    BackEnd backEnd;
    const HttpLimits limits{.head = 400ms, .body = 400ms, .idle = 400ms};
    const HttpServer server(backEnd.service, {}, limits);
    const std::string line = fmt::format("POST {} HTTP/1.1\r\nHost: localhost\r\n", wire::iosEndpoint);
    // The requests stall in the head, in a body of 1000 bytes and in a chunk of hexadecimal 400,
    // which is 1024 bytes. The forty bytes sent below complete none of them.
    const std::string trickles[] = {
        line + "X-Note: ",
        line + "Content-Length: 1000\r\n\r\n",
        line + "Transfer-Encoding: chunked\r\n\r\n400\r\n",
    };
    for (const std::string& trickle : trickles) {
        SCOPED_TRACE(trickle);
        SocketClient client(server.port());
        client.sendBytes(trickle);
        // A byte every 20 ms for twice the deadline, each well within any idle timeout.
        for (int n = 0; n < 40; ++n) {
            client.sendBytes("a");
            std::this_thread::sleep_for(20ms);
        }
        expectOneRefusal(client, 408);
    }

    // A connection that is kept open after its answer, or that never asks, ends without a word.
    for (const bool asks : {true, false}) {
        SocketClient client(server.port());
        if (asks) {
            EXPECT_EQ(client.post(wire::GetTime{}).body, "1000");
        }
        // The answer to the first client has been read already, so nothing may follow it; an idle
        // connection gets no 408, unlike a request that was begun.
        EXPECT_EQ(client.receiveToTheEnd(), "");
        EXPECT_TRUE(client.ended());
    }
}

} // namespace
} // namespace pebpeb::server
