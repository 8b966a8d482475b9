/*
 * Speaks plain HTTP/1.1 over one blocking loopback socket. `exchange` sends the bytes of a request
 * and reads one answer, first up to the blank line and then by its Content-Length. All reading
 * passes through `receiveMore`, which also notes the end of the connection.
 */
#include "server_rig/socket_client.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace pebpeb::server {
namespace {

std::string header(const std::string& head, const std::string& name) {
    // The name must be present and match in case. The value runs from behind the colon and space
    // to the next carriage return.
    const std::size_t start = head.find(name + ": ") + name.size() + 2;
    return head.substr(start, head.find('\r', start) - start);
}

} // namespace

SocketClient::SocketClient(std::uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return;
    // Saved first, since close may overwrite errno. The destructor does not run when a constructor
    // throws, so the socket is closed here.
    const int error = errno;
    close(socket_);
    throw std::system_error(error, std::generic_category(), "connect");
}

SocketClient::~SocketClient() {
    close(socket_);
}

Response SocketClient::exchange(const Request& request) {
    sendBytes(bytesOf(request));
    return receive();
}

Response SocketClient::post(const wire::BackendRequest& request) {
    return exchange(posted(request));
}

bool SocketClient::sendBytes(std::string_view bytes) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
    // would end the test program.
    return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

std::string SocketClient::receiveToTheEnd() {
    const timeval patience{.tv_sec = 2};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string received;
    while (receiveMore(received)) {
    }
    return received;
}

Response SocketClient::receive() {
    constexpr std::string_view endOfHead = "\r\n\r\n";
    std::string head;
    while (head.find(endOfHead) == std::string::npos) {
        if (!receiveMore(head)) return {.status = 0};
    }
    // The last read may have brought the start of the body along.
    std::string body = head.substr(head.find(endOfHead) + endOfHead.size());
    while (body.size() < std::stoul(header(head, "Content-Length"))) {
        if (!receiveMore(body)) return {.status = 0};
    }
    // Of "HTTP/1.1 200 OK" this takes " 200", and stoi skips the space.
    return {std::stoi(head.substr(head.find(' '), 4)), std::move(body), header(head, "Content-Type")};
}

bool SocketClient::receiveMore(std::string& received) {
    std::array<char, 16384> buffer;
    const ssize_t length = recv(socket_, buffer.data(), buffer.size(), 0);
    if (length > 0) received.append(buffer.data(), static_cast<std::size_t>(length));
    // A length of 0 is an orderly end. The two excepted errors mean that the timeout ran out while
    // the connection was still open.
    ended_ = ended_ || length == 0 || (length < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    return length > 0;
}

std::string bytesOf(const Request& request) {
    return fmt::format("{} {} HTTP/1.1\r\nHost: localhost\r\nContent-Length: {}\r\n\r\n{}", request.method,
                       request.target, request.body.size(), request.body);
}

Request posted(const wire::BackendRequest& request) {
    return {"POST", std::string(wire::iosEndpoint), wire::bodyOf(request)};
}

} // namespace pebpeb::server
