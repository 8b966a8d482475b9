#pragma once

#include "desktop/input.h"
#include "desktop/options.h"
#include "desktop/platform/curl_http.h"
#include "desktop/platform/desktop_system.h"
#include "desktop/platform/folder_documents.h"
#include "desktop/platform/mixer_audio.h"
#include "desktop/platform/placeholder_adverts.h"
#include "desktop/platform/sandbox_store.h"
#include "desktop/window.h"
#include "engine/engine.h"
#include "engine/platform.h"

namespace pebpeb::desktop {

/// The desktop as a phone: an engine, the platform around it, and the loop that drives both.
class Host {
public:
    /// Throws, with a line for the user, when something that it needs is not there.
    Host(const Options& options, const std::filesystem::path& assets);

    Engine& engine() { return engine_; }
    Platform& platform() { return platform_; }

    /// Runs the game until the window is closed or the game ends itself.
    void run();

private:
    void play();
    void sleepWhileMinimised();
    void close();

    void takeEvents();
    void handle(const SDL_Event& event);
    void step();

    FolderDocuments documents_;
    AssetMetrics metrics_;
    Window window_;
    MixerAudio audio_;
    Engine engine_;
    CurlHttp http_;
    NodeDialogs dialogs_;
    DesktopSystem system_;
    SandboxStore store_;
    PlaceholderAdverts adverts_;
    NodeWeb web_;
    Input input_;
    Platform platform_;
};

} // namespace pebpeb::desktop
