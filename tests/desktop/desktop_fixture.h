#pragma once

#include "desktop/drawing/asset_metrics.h"
#include "engine/engine.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

namespace pebpeb::desktop {

/// An engine on the real pictures and font, and an empty folder.
class DesktopFixture : public testing::Test {
protected:
    DesktopFixture() {
        std::string pattern = testing::TempDir() + "pebpeb-XXXXXX";
        folder = mkdtemp(pattern.data());
    }
    ~DesktopFixture() override {
        EXPECT_THAT(missing, testing::IsEmpty());
        std::filesystem::remove_all(folder);
    }

    /// Asks until the answer is yes, and gives up only when something is plainly stuck.
    static bool eventually(const std::function<bool()>& done) {
        for (int tries = 0; tries < 10'000; ++tries) {
            if (done()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    std::filesystem::path folder;
    std::vector<std::string> missing;
    AssetFolder::OnMissing noteMissing = [this](const std::string& path) { missing.push_back(path); };
    AssetMetrics metrics{{PEBPEB_ASSETS, noteMissing}, "ja"};
    Engine engine{metrics, 1};
};

} // namespace pebpeb::desktop
