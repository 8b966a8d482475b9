#pragma once

#include "desktop/drawing/asset_metrics.h"
#include "engine/engine.h"
#include "server_rig/scratch_folder.h"

#include <gmock/gmock.h>

#include <thread>

namespace pebpeb::desktop {

/// An engine on the real pictures and font, and an empty folder.
class DesktopFixture : public testing::Test {
public:
    ~DesktopFixture() override { EXPECT_THAT(missing, testing::IsEmpty()); }

protected:
    /// Asks until the answer is yes, and gives up only when something is plainly stuck.
    static bool eventually(const std::function<bool()>& done) {
        for (int tries = 0; tries < 10'000; ++tries) {
            if (done()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    server::ScratchFolder scratch;
    std::filesystem::path folder = scratch / "";
    std::vector<std::string> missing;
    AssetFolder::OnMissing noteMissing = [this](const std::string& path) { missing.push_back(path); };
    AssetMetrics metrics{{PEBPEB_ASSETS, noteMissing}, "ja"};
    Engine engine{metrics, 1};
};

} // namespace pebpeb::desktop
