#include "app/app.h"
#include "desktop/environment.h"
#include "desktop/host.h"
#include "server/http_server.h"
#include "server/service.h"

#include <csignal>
#include <iostream>

namespace {

using namespace pebpeb;

/// The back end for a player who shares none.
struct OwnServer {
    explicit OwnServer(const std::filesystem::path& dataFolder) : service(dataFolder / "backend.db") {}

    server::Service service;
    server::HttpServer http{service};
};

void play(const desktop::Options& options) {
    desktop::Host host{options, desktop::assetsBesideProgram()};
    std::optional<OwnServer> ownServer;
    if (options.serverUrl.empty()) ownServer.emplace(options.dataFolder);

    App app{host.engine(), host.platform(), ownServer ? ownServer->http.url() : options.serverUrl};
    host.run();
}

} // namespace

int main(int argc, char** argv) {
    // A connection or a terminal that has gone should fail one write and not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        if (const auto options = desktop::readOptions(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "pebpeb: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
