#pragma once

#include "server/http_server.h"

#include <sys/socket.h>

#include <cstdint>
#include <string>

namespace pebpeb::server::http {

/// A file descriptor that is closed with it.
struct Descriptor {
    explicit Descriptor(int number) : fd(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    int fd;
};

/// A socket that listens, without blocking, on the address given; throws std::runtime_error, saying where it could
/// not listen and why.
struct Listener {
    explicit Listener(const ListenAddress& address);

    Descriptor socket;
    std::uint16_t port = 0;
    bool onLoopback = false;
};

/// The numeric address without its port; an IPv4 client of an IPv6 socket as IPv4.
std::string numericAddress(const sockaddr_storage& address);

} // namespace pebpeb::server::http
