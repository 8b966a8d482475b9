#include "server/http_server.h"
#include "server/service.h"

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include <csignal>
#include <iostream>

namespace {

using namespace pebpeb::server;

/// Threads inherit the mask, so after this the signals reach only a `sigwait`.
sigset_t holdStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// The usual limit of 1,024 open files would let idle connections shut out the players.
void allowManyConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// A file that may grow no further, or a log that nobody reads, should fail one write and not end the server.
void surviveFailedWrites() {
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

void serve(const std::string& database, const ListenAddress& address, const WriteBudget& budget) {
    const sigset_t stopSignals = holdStopSignals();
    allowManyConnections();
    surviveFailedWrites();

    Service service(database, systemTime, std::chrono::seconds(3), roomForAnswers, budget);
    const HttpServer server(service, address);
    std::cout << "pebpeb-server is listening on " << server.url() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    std::string database;
    ListenAddress address;
    WriteBudget budget;

    CLI::App app("The back end of pebpeb. It has no login: whoever can reach its port can save to any account.");
    app.add_option("--db", database, "The SQLite database, made on first start")->type_name("FILE")->required();
    app.add_option("--port", address.port, "The port to listen on; 0 takes any free one")->type_name("N")->required();
    app.add_option("--bind", address.host, "The address to listen on")->type_name("ADDRESS")->capture_default_str();
    app.add_option("--write-budget", budget.bytesPerHour,
                   "How many bytes the saves from one address beyond the loopback may add to the database at once, "
                   "and again in each hour after")
        ->type_name("BYTES")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        serve(database, address, budget);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "pebpeb-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
