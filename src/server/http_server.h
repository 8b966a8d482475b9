#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct MHD_Daemon;

namespace pebpeb::server {

class Service;

struct ListenAddress {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0; ///< 0 takes any free port.
};

/// Serves a service over HTTP, on threads of its own, for as long as it lives. The service must outlive it.
class HttpServer {
public:
    /// Throws std::runtime_error when it cannot listen there.
    explicit HttpServer(Service& service, const ListenAddress& address = {});

    std::uint16_t port() const { return port_; }

    /// Such as "http://127.0.0.1:8080", with no slash at the end.
    std::string url() const;

private:
    struct Stop {
        void operator()(MHD_Daemon* daemon) const;
    };

    std::unique_ptr<MHD_Daemon, Stop> daemon_;
    std::string host_;
    std::uint16_t port_ = 0;
};

} // namespace pebpeb::server
