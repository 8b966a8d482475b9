#pragma once

#include "wire/bad_request.h"
#include "wire/request.h"

#include <string_view>

namespace pebpeb::wire {

/// The inverse of `bodyOf`. Checks the form alone, not the columns or the filter. Throws BadRequest.
BackendRequest parseRequest(std::string_view body);

} // namespace pebpeb::wire
