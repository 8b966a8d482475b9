#pragma once

#include "server/message.h"

#include <cstddef>
#include <string>

namespace pebpeb::server::http {

/// An answer on its way out, with how much of it has gone.
struct Outgoing {
    std::string head;
    Response response;
    bool withBody = true;
    bool closing = false;
    std::size_t sentHead = 0;
    std::size_t sentBody = 0;
};

enum class Sent { all, partly, failed };

/// The answer with its head: the status, the date, its type and length, and whether the connection ends with it.
Outgoing outgoing(Response response, bool closing, bool withBody);

/// Sends what the socket takes without waiting.
Sent sendSome(int fd, Outgoing& out);

} // namespace pebpeb::server::http
