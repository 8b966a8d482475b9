/*
 * Stores one document per key and derives the install id from that. Loading has a side effect, as
 * it creates a missing key, so callers treat empty text like no text.
 */
#include "framework/key_files.h"

#include "framework/console.h"

namespace pebpeb {

void dataSaveSys(const Platform& platform, const std::string& key, std::string_view text) {
    platform.documents.write(key, text);
    if (platform.device.isSimulator) {
        print(platform, "save_sys\t" + key);
    } else if (platform.device.os == OperatingSystem::iOS) {
        // Keeps the key out of device backups, so restoring one does not bring back an old install
        // id.
        platform.documents.excludeFromBackup(key);
    }
}

std::optional<std::string> dataLoadSys(const Platform& platform, const std::string& key) {
    std::optional<std::string> text = platform.documents.read(key);
    if (!text) platform.documents.create(key);
    return text;
}

bool isKeySet(const Platform& platform, const std::string& key) {
    return !dataLoadSys(platform, key).value_or("").empty();
}

std::string installId(const Platform& platform) {
    std::string id = dataLoadSys(platform, "uuid").value_or("");
    // Also the case when the key was created by a load but no id was ever saved.
    if (id.empty()) {
        id = platform.system.makeUuid();
        dataSaveSys(platform, "uuid", id);
    }
    return id;
}

} // namespace pebpeb
