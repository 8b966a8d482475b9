/*
 * Keeps a volume as text under a key.
 */
#include "framework/volume.h"

#include "framework/key_files.h"
#include "framework/text_tools.h"

#include <fmt/core.h>

namespace pebpeb {

double loadVolume(const Platform& platform, const std::string& key, double otherwise) {
    // Text without a finite number gives `otherwise`.
    return toNumber(dataLoadSys(platform, key).value_or("")).value_or(otherwise);
}

void saveVolume(const Platform& platform, const std::string& key, double volume) {
    // `{}` writes the shortest decimal that reads back as the same double.
    dataSaveSys(platform, key, fmt::format("{}", volume));
}

} // namespace pebpeb
