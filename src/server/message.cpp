/*
 * Finds the path and the query fields by scanning the target anew on each call.
 */
#include "server/message.h"

#include "wire/escape.h"

namespace pebpeb::server {

std::string_view Request::path() const {
    return std::string_view(target).substr(0, target.find('?'));
}

std::optional<std::string> Request::parameter(std::string_view name) const {
    const std::string prefix = std::string(name) + '=';
    // In "/a?x=1&y=2" the path has 2 characters, so the first field starts at 3 and the next at 7.
    // Without a "?" the start lies past the end and the loop is skipped.
    for (std::size_t start = path().size() + 1; start < target.size();) {
        const std::string_view field = std::string_view(target).substr(start, target.find('&', start) - start);
        if (field.starts_with(prefix)) return wire::unescape(field.substr(prefix.size()));
        start += field.size() + 1;
    }
    return std::nullopt;
}

} // namespace pebpeb::server
