#pragma once

#include "desktop/drawing/renderer.h"
#include "desktop/platform/folder_documents.h"
#include "engine/platform/system.h"

namespace pebpeb::desktop {

/// How much of this process lies in memory.
std::int64_t residentBytes();

/// Whether a URL is of a kind that may be handed to the user's browser.
bool mayOpen(std::string_view url);

class DesktopSystem : public System {
public:
    DesktopSystem(Engine& engine, AssetMetrics& metrics, Renderer& renderer, FolderDocuments& documents)
        : engine_(engine), metrics_(metrics), renderer_(renderer), documents_(documents) {}

    std::string makeUuid() override;
    std::int64_t clockSeconds() override;
    void openUrl(const std::string& url) override;
    void exit() override { exiting_ = true; }
    void print(std::string_view line) override;

    /// A window has none.
    void hideStatusBar() override {}
    void keepScreenAwake() override;

    void preloadPicture(const std::string& path) override { renderer_.preload(path); }
    void saveScreenshot(Node node, const std::string& name) override;
    MemoryUse memoryUse() override;

    bool exiting() const { return exiting_; }

private:
    Engine& engine_;
    AssetMetrics& metrics_;
    Renderer& renderer_;
    FolderDocuments& documents_;
    bool exiting_ = false;
};

} // namespace pebpeb::desktop
