#pragma once

#include "server/message.h"
#include "wire/request.h"

#include <cstdint>

namespace pebpeb::server {

/// One connection to a port on the loopback. Unlike a real client, it can misbehave, and it costs next to nothing.
class SocketClient {
public:
    explicit SocketClient(std::uint16_t port);
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;
    ~SocketClient();

    /// The status is 0 when the connection ends without an answer.
    Response exchange(const Request& request);
    Response post(const wire::BackendRequest& request);

    /// False once the connection has ended.
    bool sendBytes(std::string_view bytes);

    /// All that arrives until the server ends the connection, or nothing more comes for two seconds.
    std::string receiveToTheEnd();

    /// Whether the server has been seen to end the connection.
    bool ended() const { return ended_; }

private:
    Response receive();
    bool receiveMore(std::string& received);

    int socket_;
    bool ended_ = false;
};

/// The bytes of the request as a client sends them, with its length.
std::string bytesOf(const Request& request);

/// The HTTP request in which the game sends it.
Request posted(const wire::BackendRequest& request);

} // namespace pebpeb::server
