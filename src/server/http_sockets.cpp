/*
 * Opens the socket the server listens on and writes client addresses as text. The Listener
 * constructor resolves the address, then opens, binds and listens on the first result alone; a
 * failure at any of these stages ends in failToListen, which throws. The Descriptor inside the
 * Listener owns the file descriptor and closes it on destruction.
 */
#include "server/http_sockets.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace pebpeb::server::http {
namespace {

[[noreturn]] void failToListen(const ListenAddress& address, const char* reason) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", address.host, address.port, reason));
}

// The family is left open, so the result may be IPv4 or IPv6. The returned pointer frees the whole
// list, so it must outlive every use of an entry.
auto resolve(const ListenAddress& address) {
    const addrinfo wanted{.ai_flags = AI_PASSIVE, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const int error = getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &wanted, &found);
    if (error != 0) failToListen(address, gai_strerror(error));
    return std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>(found, freeaddrinfo);
}

bool isLoopback(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        return (ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 24) == 127;
    }
    const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return IN6_IS_ADDR_LOOPBACK(&ip);
}

int openSocket(const addrinfo& address) {
    return ::socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

} // namespace

Descriptor::~Descriptor() {
    if (fd >= 0) close(fd);
}

// When this throws, the socket member has already been built and is still destroyed, which closes
// the descriptor.
Listener::Listener(const ListenAddress& address) : socket(-1) {
    const auto found = resolve(address);
    const addrinfo& chosen = *found;
    socket.fd = openSocket(chosen);
    onLoopback = isLoopback(chosen.ai_addr);
    const int yes = 1;
    setsockopt(socket.fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (socket.fd < 0 || bind(socket.fd, chosen.ai_addr, chosen.ai_addrlen) != 0 || listen(socket.fd, 1024) != 0) {
        failToListen(address, std::strerror(errno));
    }
    // With port 0 the system picks the port, so the real one is read back from the bound socket.
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(socket.fd, reinterpret_cast<sockaddr*>(&bound), &length);
    port = ntohs(bound.ss_family == AF_INET ? reinterpret_cast<sockaddr_in&>(bound).sin_port
                                            : reinterpret_cast<sockaddr_in6&>(bound).sin6_port);
}

std::string numericAddress(const sockaddr_storage& address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text.data(), text.size());
    } else {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&ip)) {
            inet_ntop(AF_INET, &ip.s6_addr[12], text.data(), text.size());
        } else {
            inet_ntop(AF_INET6, &ip, text.data(), text.size());
        }
    }
    return text.data();
}

} // namespace pebpeb::server::http
