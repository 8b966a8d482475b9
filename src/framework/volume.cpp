#include "framework/volume.h"

#include "framework/key_files.h"
#include "framework/text_tools.h"

#include <fmt/core.h>

#include <algorithm>

namespace pebpeb {

double loadVolume(const Platform& platform, const std::string& key, double otherwise) {
    return std::clamp(toNumber(dataLoadSys(platform, key).value_or("")).value_or(otherwise), 0.0, 1.0);
}

void saveVolume(const Platform& platform, const std::string& key, double volume) {
    dataSaveSys(platform, key, fmt::format("{}", volume));
}

} // namespace pebpeb
