// The back end's speed goals. Each is a ratio of two tasks that are timed in alternation, so that a busy machine
// slows both alike.

#include "goal.h"
#include "server/http_server.h"
#include "server_rig/population.h"
#include "server_rig/scratch_folder.h"
#include "server_rig/socket_client.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <list>
#include <thread>

namespace pebpeb::server {
namespace {

using namespace std::chrono_literals;
using bench::Bound;
using bench::reportGoal;
using Task = std::function<void()>;
using Stopwatch = std::chrono::steady_clock;

constexpr int fewAccounts = 10'000;
constexpr int manyAccounts = 1'000'000;

double microseconds(const Task& task) {
    const auto start = Stopwatch::now();
    task();
    return std::chrono::duration<double, std::micro>(Stopwatch::now() - start).count();
}

double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

/// Prints the median time of each task, and gives the second's as a multiple of the first's.
double slowdown(std::string_view what, const Task& first, const Task& second, int rounds = 300) {
    std::vector<double> firsts;
    std::vector<double> seconds;
    for (int round = 0; round < rounds; ++round) {
        firsts.push_back(microseconds(first));
        seconds.push_back(microseconds(second));
    }
    fmt::print("{:<48} {:>9.1f} us {:>9.1f} us\n", what, median(firsts), median(seconds));
    return median(seconds) / median(firsts);
}

/// A populated database behind a real server.
class Site {
public:
    explicit Site(int accounts) { populate(service_, accounts); }

    std::filesystem::path file() const { return folder_ / "backend.db"; }
    std::uint16_t port() const { return server_.port(); }

    /// Each call sends the request's next turn, over a connection that stays open.
    Task sending(decltype(GameRequest::make) make) const {
        return [client = std::make_shared<SocketClient>(port()), make, turn = 0]() mutable {
            const Response response = client->post(make(turn++));
            if (response.status != status::ok || response.body == wire::noData) throw std::runtime_error(response.body);
        };
    }

    Task sending(const wire::BackendRequest& request) const {
        return sending([request](std::int64_t) { return request; });
    }

private:
    ScratchFolder folder_;
    Service service_{file(), [] { return censusTime; }};
    HttpServer server_{service_};
};

/// Each call runs the statement, compiled beforehand, on SQLite alone.
Task bareSqlite(const std::filesystem::path& file, const char* text) {
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(database, text, -1, &statement, nullptr);
    const std::shared_ptr<sqlite3> keptOpen(database, sqlite3_close_v2);
    return [keptOpen, compiled = std::shared_ptr<sqlite3_stmt>(statement, sqlite3_finalize)] {
        sqlite3_step(compiled.get());
        if (!compiled || sqlite3_reset(compiled.get()) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(keptOpen.get()));
        }
    };
}

std::jthread inBackground(Task task) {
    return std::jthread([task = std::move(task)](const std::stop_token& stop) {
        while (!stop.stop_requested()) task();
    });
}

wire::Load loadById() {
    return {.table = wire::Table::players, .where = wire::where("id", 5000)};
}

void measureRates(const Site& site, const Site& twin) {
    const double load = slowdown("getTime, load by id", site.sending(wire::GetTime{}), site.sending(loadById()), 5000);
    reportGoal("rate of loads by id / rate of getTime", 1 / load, Bound::AtLeast, 1.0 / 3);

    const Task commit = bareSqlite(twin.file(), "UPDATE players SET diamond = diamond + 1 WHERE id = 5000");
    const Task save = site.sending([](std::int64_t turn) {
        return wire::Save{wire::Table::players, 5000, {{"diamond", turn}}};
    });
    reportGoal("rate of saves / rate of bare durable commits", 1 / slowdown("bare commit, save", commit, save, 3000),
               Bound::AtLeast, 0.5);
}

void measureGrowth(const Site& small, const Site& large) {
    const std::vector<GameRequest> few = gameRequests(fewAccounts);
    const std::vector<GameRequest> many = gameRequests(manyAccounts);
    std::pair<double, std::string> worst;
    for (std::size_t n = 0; n < few.size(); ++n) {
        const double growth = slowdown(few[n].name, small.sending(few[n].make), large.sending(many[n].make));
        worst = std::max(worst, {growth, few[n].name});
    }
    reportGoal("time at 1,000,000 accounts / at 10,000, at worst (" + worst.second + ")", worst.first, Bound::AtMost,
               2);
}

void measureRanking(const Site& large, const Site& quiet) {
    const wire::Rankfb middle = wire::rankAround({}, 500'000, 25);
    const Task count =
        bareSqlite(large.file(), "SELECT count(*) FROM masters WHERE lv1score > 500000 AND modified > 0");
    reportGoal("time of rankfb / of one indexed count",
               slowdown("indexed count, rankfb", count, large.sending(middle), 30), Bound::AtMost, 1.5);

    const wire::Rankfb today = wire::rankAround({3, censusTime - 86400}, 500'000, 25);
    reportGoal("time of the day's rankfb, all active / of one indexed count",
               slowdown("indexed count, the day's rankfb", count, large.sending(today), 30), Bound::AtMost, 1.5);

    const std::jthread ranker = inBackground(large.sending(middle));
    reportGoal("time of a load beside endless rankfb / alone",
               slowdown("load alone, beside rankfb", quiet.sending(loadById()), large.sending(loadById()), 5000),
               Bound::AtMost, 1.5);
}

void measureCrowd(const Site& crowded, const Site& quiet) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    std::list<SocketClient> crowd;
    for (int n = 0; n < 1000; ++n) crowd.emplace_back(crowded.port());
    const auto measure = [&](const std::string& kind) {
        const auto visit = [](const Site& site) { return [&site] { site.sending(loadById())(); }; };
        reportGoal("time to connect and load beside 1,000 " + kind + " connections / alone",
                   slowdown("alone, beside " + kind + " connections", visit(quiet), visit(crowded), 3000),
                   Bound::AtMost, 1.25);
    };
    measure("idle");

    for (SocketClient& client : crowd) client.sendBytes("POST / HTTP/1.1\r\nContent-Length: 60000\r\n\r\n");
    const std::jthread trickle = inBackground([&] {
        for (SocketClient& client : crowd) {
            client.sendBytes("x");
            std::this_thread::sleep_for(500us);
        }
    });
    measure("trickling");
}

} // namespace
} // namespace pebpeb::server

int main() {
    using namespace pebpeb::server;
    const Site small(fewAccounts);
    const Site twin(fewAccounts);
    measureRates(small, twin);
    measureCrowd(small, twin);

    const Site large(manyAccounts);
    measureGrowth(twin, large);
    measureRanking(large, twin);
}
