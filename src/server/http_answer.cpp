/*
 * Builds the bytes of an answer's head and sends head and body over a non-blocking socket in as
 * many steps as it takes. `outgoing` makes the record once, and `sendSome` moves its two counters
 * forward, so a later call with the same record goes on where the last one stopped.
 */
#include "server/http_answer.h"

#include "server/http_framing.h"

#include <fmt/core.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>

namespace pebpeb::server::http {
namespace {

std::string httpDate() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // gmtime_r fills a local struct, since several threads may build answers at once.
    gmtime_r(&now, &parts);
    std::array<char, 40> text{};
    std::strftime(text.data(), text.size(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return text.data();
}

// The length is that of the body even when only the head will be sent, as HTTP has it for HEAD.
std::string headOf(const Response& response, bool closing) {
    return fmt::format("HTTP/1.1 {} {}\r\nDate: {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}\r\n",
                       response.status, reason(response.status), httpDate(), response.contentType, response.body.size(),
                       closing ? "Connection: close\r\n" : "");
}

} // namespace

Outgoing outgoing(Response response, bool closing, bool withBody) {
    // The head is made first because it reads the response that the next line moves away.
    std::string head = headOf(response, closing);
    return {std::move(head), std::move(response), withBody, closing};
}

Sent sendSome(int fd, Outgoing& out) {
    const std::string& body = out.response.body;
    const std::size_t bodyLength = out.withBody ? body.size() : 0;
    while (out.sentHead < out.head.size() || out.sentBody < bodyLength) {
        std::array<iovec, 2> pieces{iovec{out.head.data() + out.sentHead, out.head.size() - out.sentHead},
                                    iovec{const_cast<char*>(body.data()) + out.sentBody, bodyLength - out.sentBody}};
        const msghdr message{.msg_iov = pieces.data(), .msg_iovlen = pieces.size()};
        const ssize_t sent = sendmsg(fd, &message, MSG_NOSIGNAL);
        if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Sent::partly : Sent::failed;
        const auto count = static_cast<std::size_t>(sent);
        // What was sent counts for the head first. With 150 bytes of head left and 400 sent, 150
        // go to the head and 250 to the body; the next round then offers an empty first piece.
        const std::size_t ofHead = std::min(count, out.head.size() - out.sentHead);
        out.sentHead += ofHead;
        out.sentBody += count - ofHead;
    }
    return Sent::all;
}

} // namespace pebpeb::server::http
