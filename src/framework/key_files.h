#pragma once

#include "engine/platform.h"

#include <optional>
#include <string>

// The little that the device keeps: one small text file per key.
namespace pebpeb {

/// Replaces the key's text, whole or not at all.
void dataSaveSys(const Platform& platform, const std::string& key, std::string_view text);

/// The key's text. A key that was never saved gives nothing the first time and the empty text from then on.
std::optional<std::string> dataLoadSys(const Platform& platform, const std::string& key);

/// Whether the key holds any text.
bool isKeySet(const Platform& platform, const std::string& key);

/// The id by which the back end knows this device's account. The first call makes and stores it.
std::string installId(const Platform& platform);

} // namespace pebpeb
