#include "server/http_server.h"

#include "server/service.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace pebpeb::server {
namespace {

constexpr unsigned mostConnections = 10'000;
constexpr unsigned idleSeconds = 60;

/// With a thread for each connection, a long ranking or a save that waits for the disk holds up nobody else.
constexpr unsigned daemonFlags = MHD_USE_THREAD_PER_CONNECTION | MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC;

/// This is the one callback that sees the target as it was sent.
void* beginRequest(void*, const char* target, MHD_Connection*) {
    return new Request{.target = target ? target : ""};
}

void endRequest(void*, MHD_Connection*, void** request, MHD_RequestTerminationCode) {
    delete static_cast<Request*>(*request);
}

void release(void* response) {
    delete static_cast<Response*>(response);
}

/// The library sends the body from the response itself and releases it once it is sent, with the room it holds.
MHD_Result send(MHD_Connection* connection, Response response) {
    auto kept = std::make_unique<Response>(std::move(response));
    const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> reply(
        MHD_create_response_from_buffer_with_free_callback_cls(kept->body.size(), kept->body.data(), release,
                                                               kept.get()),
        MHD_destroy_response);
    if (!reply) return MHD_NO;
    const Response& sent = *kept.release();
    MHD_add_response_header(reply.get(), MHD_HTTP_HEADER_CONTENT_TYPE, sent.contentType.c_str());
    return MHD_queue_response(connection, static_cast<unsigned>(sent.status), reply.get());
}

struct LengthHeaders {
    int count = 0;
    bool differ = false;
    std::string first;
};

MHD_Result addLengthHeader(void* headers, MHD_ValueKind, const char* name, const char* value) {
    auto& found = *static_cast<LengthHeaders*>(headers);
    if (strcasecmp(name, MHD_HTTP_HEADER_CONTENT_LENGTH) != 0) return MHD_YES;
    if (found.count++ == 0) found.first = value;
    found.differ = found.differ || found.first != value;
    return MHD_YES;
}

/// Why the request may mean one thing to the library and another to whatever passed it on: where its body ends, or
/// what its path is.
std::optional<std::string> framingFault(MHD_Connection* connection, const char* path, const char* version,
                                        const Request& request) {
    LengthHeaders lengths;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, addLengthHeader, &lengths);
    if (lengths.differ) return "the request has two different lengths";
    const char* coding = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING);
    if (coding && lengths.count > 0) return "the request has both a length and a transfer coding";
    // The library ends the path at a zero byte, but the version still follows the whole path in the line it read.
    const auto sentLength = reinterpret_cast<std::uintptr_t>(version) - reinterpret_cast<std::uintptr_t>(path) - 1;
    if (sentLength != request.target.size()) return "the path holds a zero byte";
    return std::nullopt;
}

/// An IPv4 client of a socket that takes both kinds is seen as "::ffff:" and its address.
std::string peerOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return "";
    const sockaddr* address = info->client_addr;
    const socklen_t length = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    std::array<char, NI_MAXHOST> host{};
    if (getnameinfo(address, length, host.data(), host.size(), nullptr, 0, NI_NUMERICHOST) != 0) return "";
    const std::string_view numeric = host.data();
    const std::string_view mapped = "::ffff:";
    if (numeric.starts_with(mapped) && numeric.find('.') != std::string_view::npos) {
        return std::string(numeric.substr(mapped.size()));
    }
    return std::string(numeric);
}

/// Called once for the headers, once for each piece of the body, and once more at its end.
MHD_Result advanceRequest(void* service, MHD_Connection* connection, const char* path, const char* method,
                          const char* version, const char* piece, std::size_t* pieceSize, void** state) {
    Request& request = *static_cast<Request*>(*state);
    if (request.method.empty()) {
        request.method = method;
        if (const std::optional<std::string> fault = framingFault(connection, path, version, request)) {
            return send(connection, {status::badRequest, *fault + '\n'});
        }
        const char* language =
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ACCEPT_LANGUAGE);
        request.language = language ? language : "";
        request.peer = peerOf(connection);
        return MHD_YES;
    }
    if (*pieceSize > 0) {
        // A body that is too long is still read to its end: a sender who is cut off never sees the refusal.
        request.body.append(piece, std::min(*pieceSize, longestBody + 1 - request.body.size()));
        *pieceSize = 0;
        return MHD_YES;
    }
    Response response = static_cast<Service*>(service)->handle(request);
    if (response.status >= status::internalError) std::fputs(("a request failed: " + response.body).c_str(), stderr);
    return send(connection, std::move(response));
}

[[noreturn]] void failToListen(const ListenAddress& address, const char* reason) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", address.host, address.port, reason));
}

auto resolve(const ListenAddress& address) {
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const int error = getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &wanted, &found);
    if (error != 0) failToListen(address, gai_strerror(error));
    return std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>(found, freeaddrinfo);
}

} // namespace

void HttpServer::Stop::operator()(MHD_Daemon* daemon) const {
    MHD_stop_daemon(daemon);
}

HttpServer::HttpServer(Service& service, const ListenAddress& address) : host_(address.host) {
    const auto socketAddress = resolve(address);
    const unsigned flags = daemonFlags | (socketAddress->ai_family == AF_INET6 ? MHD_USE_IPv6 : MHD_NO_FLAG);
    // clang-format off
    daemon_.reset(MHD_start_daemon(flags, address.port, nullptr, nullptr, advanceRequest, &service,
                                   MHD_OPTION_SOCK_ADDR, socketAddress->ai_addr,
                                   MHD_OPTION_URI_LOG_CALLBACK, beginRequest, nullptr,
                                   MHD_OPTION_NOTIFY_COMPLETED, endRequest, nullptr,
                                   MHD_OPTION_CONNECTION_LIMIT, mostConnections,
                                   MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds,
                                   MHD_OPTION_END));
    // clang-format on
    if (!daemon_) failToListen(address, std::strerror(errno));
    port_ = MHD_get_daemon_info(daemon_.get(), MHD_DAEMON_INFO_BIND_PORT)->port;
}

std::string HttpServer::url() const {
    const bool isIpv6 = host_.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + host_ + "]" : host_, port_);
}

} // namespace pebpeb::server
