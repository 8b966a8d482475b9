#pragma once

#include "engine/platform.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

// The debug console, which only the simulator has.
namespace pebpeb {

void print(const Platform& platform, std::string_view line);

/// Lists a value, down to the third level of its records.
void print_ro(const Platform& platform, const nlohmann::json& value);

/// The name that a record gives itself in `_NAME`, or else the value's basic type.
std::string typeOf(const nlohmann::json& value);

} // namespace pebpeb
