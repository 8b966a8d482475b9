/*
 * Plays an HTTP server with one prepared answer. The constructor opens the port and fills url, a
 * thread then serves a single client, and request() joins that thread, so the received bytes are
 * read only after it has stopped writing them. A client that never hangs up keeps request() and
 * the destructor waiting.
 */
#pragma once

#include <arpa/inet.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>
#include <thread>

namespace pebpeb::desktop {

/// A socket on the loopback that takes one request and sends fixed bytes back. With none it keeps the client waiting.
class CannedServer {
public:
    explicit CannedServer(std::string answer) {
        // The port stays 0, so the system picks a free one, and getsockname reads it back for url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || listen(listener_, 1) != 0) {
            throw std::runtime_error("no socket on the loopback");
        }
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        if (!answer.empty()) thread_ = std::jthread{[this, answer] { serve(answer); }};
    }
    ~CannedServer() {
        // Wakes a thread that is still in accept, or the join in request() would wait for a client
        // that never comes.
        shutdown(listener_, SHUT_RDWR);
        request();
        close(listener_);
    }

    /// All that the client sent, once it has hung up.
    const std::string& request() {
        if (thread_.joinable()) thread_.join();
        return request_;
    }

    std::string url;

private:
    void serve(const std::string& answer) {
        const int client = accept(listener_, nullptr, nullptr);
        std::array<char, 4096> bytes{};
        for (ssize_t count = 0; (count = read(client, bytes.data(), bytes.size())) > 0;) {
            if (request_.empty()) {
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
                // Marks the end of an answer that has no Content-Length, while the client's own
                // bytes can still be read.
                shutdown(client, SHUT_WR);
            }
            request_.append(bytes.data(), count);
        }
        close(client);
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string request_;
    std::jthread thread_;
};

} // namespace pebpeb::desktop
