/*
 * Builds the message as the reason, a colon and the quoted culprit, of which `excerpt` keeps the
 * first 40 bytes and adds "..." if there were more.
 */
#include "wire/bad_request.h"

#include <algorithm>

namespace pebpeb::wire {
namespace {

std::string excerpt(std::string_view text) {
    constexpr std::size_t longest = 40;
    std::string shown(text.substr(0, longest));
    std::ranges::replace_if(
        shown, [](char c) { return c < ' ' || c > '~'; }, '?');
    return text.size() > longest ? shown + "..." : shown;
}

} // namespace

BadRequest::BadRequest(const std::string& reason, std::string_view culprit)
    : BadRequest(reason + ": \"" + excerpt(culprit) + '"') {}

} // namespace pebpeb::wire
