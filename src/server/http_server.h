#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace pebpeb::server {

class Service;

struct ListenAddress {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0; ///< 0 takes any free port.
};

/// What one client may hold of the server. The game asks for one thing at a time and waits 10 s for the whole
/// exchange, so none of these bounds comes near it.
struct HttpLimits {
    unsigned connections = 10'000;
    /// The connections that one address may hold; by default none beyond loopback, 100 beyond it.
    std::optional<unsigned> perAddress;
    std::chrono::milliseconds head{10'000}; ///< From a request's first byte to the end of its head.
    std::chrono::milliseconds body{10'000}; ///< From the end of the head to the end of the body.
    std::chrono::milliseconds idle{30'000}; ///< Between one answer and the next request.
    std::chrono::milliseconds send{30'000}; ///< For a client to take an answer.
    /// After an answer that asks the client to try again later, before its connection's next request is read, so that
    /// a crowd that asks again at once cannot keep the server busy with refusals.
    std::chrono::milliseconds rest{500};
    unsigned workers = 16; ///< The requests that are carried out at once.
};

/// Serves a service over HTTP, on threads of its own, for as long as it lives. The service must outlive it.
class HttpServer {
public:
    /// Throws std::runtime_error when it cannot listen there.
    explicit HttpServer(Service& service, const ListenAddress& address = {}, const HttpLimits& limits = {});
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    std::uint16_t port() const { return port_; }

    /// Such as "http://127.0.0.1:8080", with no slash at the end.
    std::string url() const;

private:
    class Loop;

    std::unique_ptr<Loop> loop_;
    std::string host_;
    std::uint16_t port_ = 0;
};

} // namespace pebpeb::server
