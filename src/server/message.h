#pragma once

#include "server/answer_room.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pebpeb::server {

/// An HTTP request, however it arrived.
struct Request {
    std::string method;
    std::string target; ///< The path and, after a "?", the query, still escaped.
    std::string body;
    std::string language; ///< The header Accept-Language.
    std::string peer;     ///< The client's numeric address, without its port: "127.0.0.1", "::1".

    std::string_view path() const;

    /// The decoded value of a field of the query; nothing when it is missing or malformed.
    std::optional<std::string> parameter(std::string_view name) const;
};

namespace status {
inline constexpr int ok = 200;
inline constexpr int badRequest = 400;
inline constexpr int forbidden = 403;
inline constexpr int notFound = 404;
inline constexpr int methodNotAllowed = 405;
inline constexpr int conflict = 409;
inline constexpr int tooLarge = 413;
inline constexpr int tooManyRequests = 429;
inline constexpr int internalError = 500;
inline constexpr int unavailable = 503;
} // namespace status

inline constexpr std::string_view plainText = "text/plain; charset=utf-8";
inline constexpr std::string_view htmlText = "text/html; charset=utf-8";

struct Response {
    int status = status::ok;
    std::string body;
    std::string contentType{plainText};
    std::shared_ptr<AnswerRoom::Share> room; ///< Held until the body has been sent.
};

/// A longer body is refused, so a transport need keep only one byte more.
inline constexpr std::size_t longestBody = 64 * 1024;

} // namespace pebpeb::server
