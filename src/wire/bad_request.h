#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace pebpeb::wire {

/// A request that makes no sense. `what()` is one line that says why.
class BadRequest : public std::runtime_error {
public:
    explicit BadRequest(const std::string& reason) : std::runtime_error(reason) {}

    /// Quotes the piece of the request that is at fault, cut short and with only printable ASCII left in it.
    BadRequest(const std::string& reason, std::string_view culprit);
};

} // namespace pebpeb::wire
