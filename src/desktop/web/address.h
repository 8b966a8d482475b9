#pragma once

#include <string>
#include <string_view>

namespace pebpeb::desktop {

/// Whether it is an http or https address, as `resolveAddress` writes them.
bool isWebAddress(std::string_view url);

/// Where a reference on the page at `base` leads. One of a scheme other than http and https, and one that is
/// malformed, is given back as it stands.
std::string resolveAddress(const std::string& base, const std::string& reference);

} // namespace pebpeb::desktop
