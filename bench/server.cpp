// The back end's speed goals. Each is a ratio of two tasks that are timed in alternation, so that a busy machine
// slows both alike.

#include "goal.h"
#include "server/checks.h"
#include "server/http_server.h"
#include "server_rig/population.h"
#include "server_rig/scratch_folder.h"
#include "server_rig/server_process.h"
#include "server_rig/socket_client.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <list>
#include <thread>

namespace pebpeb::server {
namespace {

using namespace std::chrono_literals;
using bench::Bound;
using bench::reportGoal;
using Task = std::function<void()>;
using Stopwatch = std::chrono::steady_clock;

// Row 5000, which the loads and saves below use, has to lie within the smaller size.
constexpr int fewAccounts = 10'000;
constexpr int manyAccounts = 1'000'000;

double microseconds(const Task& task) {
    const auto start = Stopwatch::now();
    task();
    return std::chrono::duration<double, std::micro>(Stopwatch::now() - start).count();
}

// The samples are taken by value, so sorting leaves the caller's order alone. At least one is
// needed. Of an even number it takes the upper middle: of 300, index 150.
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
    // Above 1 the second task is the slower. A goal for a rate takes the inverse, as a task that
    // takes twice as long runs at half the rate.
    return median(seconds) / median(firsts);
}

/// Prints the 99th percentile of each task's time, and gives the second's as a multiple of the first's.
double tailSlowdown(std::string_view what, const Task& first, const Task& second, int rounds) {
    std::vector<double> firsts;
    std::vector<double> seconds;
    for (int round = 0; round < rounds; ++round) {
        firsts.push_back(microseconds(first));
        seconds.push_back(microseconds(second));
    }
    std::ranges::sort(firsts);
    std::ranges::sort(seconds);
    // With 5,000 rounds this is index 4950, so 49 samples are slower still. Both lists have the
    // same length, so one index serves both.
    const std::size_t at = firsts.size() * 99 / 100;
    fmt::print("{:<48} {:>9.1f} us {:>9.1f} us (99th percentile)\n", what, firsts[at], seconds[at]);
    return seconds[at] / firsts[at];
}

/// The path of an answer that the HTTP layer gives at once, without the back end.
constexpr std::string_view barePath = "/bare";

/// A populated database behind a real server.
class Site {
public:
    // The service's clock stands still at censusTime, so a period counted back from it covers the
    // same rows however long the benchmark runs.
    explicit Site(int accounts, WriteBudget budget = {})
        : service_(
              file(), [] { return censusTime; }, 3s, roomForAnswers, budget) {
        populate(service_, accounts);
        service_.route("POST", std::string(barePath), [](const Request&) { return Response{.body = "OK"}; });
    }

    std::filesystem::path file() const { return folder_ / "backend.db"; }
    Service& service() { return service_; }
    std::uint16_t port() const { return server_.port(); }

    /// Each call sends the request's next turn, over a connection that stays open.
    Task sending(decltype(GameRequest::make) make) const {
        // A Task must be copyable, so the client is held by a shared pointer: copies of the task
        // share one connection, while each copy counts its own turns.
        return [client = std::make_shared<SocketClient>(port()), make, turn = 0]() mutable {
            const Response response = client->post(make(turn++));
            // A refusal or an empty answer may come back sooner than a real one, so it ends the
            // benchmark instead of being counted as a fast sample.
            if (response.status != status::ok || response.body == wire::noData) throw std::runtime_error(response.body);
        };
    }

    // The request is copied into the task, so a temporary may be passed. The turn is ignored, and
    // each call sends the same request.
    Task sending(const wire::BackendRequest& request) const {
        return sending([request](std::int64_t) { return request; });
    }

    /// Each call asks the HTTP layer alone, over a connection that stays open.
    Task sendingBare() const {
        return [client = std::make_shared<SocketClient>(port())] {
            if (client->exchange({"POST", std::string(barePath), "x"}).body != "OK") throw std::runtime_error("bare");
        };
    }

private:
    // The order matters: the service opens a file in the folder and the server refers to the
    // service, so each member is built after what it needs and destroyed before it.
    ScratchFolder folder_;
    Service service_;
    HttpServer server_{service_};
};

/// Each call runs the statement, compiled beforehand, on SQLite alone.
Task bareSqlite(const std::filesystem::path& file, const char* text) {
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    sqlite3_open(file.c_str(), &database);
    // With FULL, a commit waits until its data has been synced to the disk. An UPDATE run outside
    // a transaction commits by itself, so each call of such a task is one durable commit.
    sqlite3_exec(database, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(database, text, -1, &statement, nullptr);
    // sqlite3_close_v2 puts off the closing until the statement is finalized, so the task's two
    // captures may be destroyed in either order.
    const std::shared_ptr<sqlite3> keptOpen(database, sqlite3_close_v2);
    return [keptOpen, compiled = std::shared_ptr<sqlite3_stmt>(statement, sqlite3_finalize)] {
        sqlite3_step(compiled.get());
        // The step's own result can be passed over, because sqlite3_reset returns the error of the
        // step before it. A statement that failed to compile is null and is caught first. The
        // reset also ends the read that a SELECT began.
        if (!compiled || sqlite3_reset(compiled.get()) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(keptOpen.get()));
        }
    };
}

// Destroying the returned thread asks it to stop and waits for it, so the work lasts as long as
// the variable does. The stop is noticed between calls of the task, hence a task has to return by
// itself. An exception from it would end the whole program.
std::jthread inBackground(Task task) {
    return std::jthread([task = std::move(task)](const std::stop_token& stop) {
        while (!stop.stop_requested()) task();
    });
}

wire::Load loadById() {
    return {.table = wire::Table::players, .where = wire::where("id", 5000)};
}

void measureRates(const Site& site, const Site& twin) {
    // If the bare request takes 40 us and the load 100 us, the slowdown is 2.5 and the rate 0.4,
    // which meets the goal of a third.
    const double load = slowdown("bare HTTP, load by id", site.sendingBare(), site.sending(loadById()), 5000);
    reportGoal("rate of loads by id / bare rate of the HTTP layer", 1 / load, Bound::AtLeast, 1.0 / 3);
    // This ratio is printed for comparison and has no goal.
    slowdown("bare HTTP, getTime", site.sendingBare(), site.sending(wire::GetTime{}), 5000);

    // The bare commits go to the twin's file and the saves to the site's own, so neither has to
    // wait for the other's lock on a database.
    const Task commit = bareSqlite(twin.file(), "UPDATE players SET diamond = diamond + 1 WHERE id = 5000");
    // The turn is the value saved, so each save changes the row, as the bare statement does by
    // adding one.
    const Task save = site.sending([](std::int64_t turn) {
        return wire::Save{wire::Table::players, 5000, {{"diamond", turn}}};
    });
    reportGoal("rate of saves / rate of bare durable commits", 1 / slowdown("bare commit, save", commit, save, 3000),
               Bound::AtLeast, 0.5);
}

// The two lists are matched by index, so gameRequests must give the same kinds in the same order
// for both sizes. Each list goes to the site of its own size.
void measureGrowth(const Site& small, const Site& large) {
    const std::vector<GameRequest> few = gameRequests(fewAccounts);
    const std::vector<GameRequest> many = gameRequests(manyAccounts);
    std::pair<double, std::string> worst;
    for (std::size_t n = 0; n < few.size(); ++n) {
        const double growth = slowdown(few[n].name, small.sending(few[n].make), large.sending(many[n].make));
        // Pairs compare by growth first, so the name travels with the largest ratio: after 1.2 and
        // 1.6, the second request's name is kept for the report.
        worst = std::max(worst, {growth, few[n].name});
    }
    reportGoal("time at 1,000,000 accounts / at 10,000, at worst (" + worst.second + ")", worst.first, Bound::AtMost,
               2);
}

void measureRanking(const Site& large, const Site& quiet) {
    const wire::Rankfb middle = wire::rankAround({}, 500'000, 25);
    // The count runs on the very file that the large site serves, through a connection of its own,
    // so both tasks work on the same rows.
    const Task count =
        bareSqlite(large.file(), "SELECT count(*) FROM masters WHERE lv1score > 500000 AND modified > 0");
    reportGoal("time of rankfb / of one indexed count",
               slowdown("indexed count, rankfb", count, large.sending(middle), 30), Bound::AtMost, 1.5);

    // 86,400 seconds is one day back from the site's fixed clock.
    const wire::Rankfb today = wire::rankAround({3, censusTime - 86400}, 500'000, 25);
    reportGoal("time of the day's rankfb, all active / of one indexed count",
               slowdown("indexed count, the day's rankfb", count, large.sending(today), 30), Bound::AtMost, 1.5);

    // Started after the two timings above, so as not to disturb them. It runs until the function
    // returns, and so beside the loads that are timed next.
    const std::jthread ranker = inBackground(large.sending(middle));
    reportGoal("time of a load beside endless rankfb / alone",
               slowdown("load alone, beside rankfb", quiet.sending(loadById()), large.sending(loadById()), 5000),
               Bound::AtMost, 1.5);
}

// Both ends of a connection belong to this process, so a thousand clients take some two thousand
// descriptors. The soft limit is therefore raised to the hard one. That lasts for the rest of the
// process, and the larger crowds of the later measurements rely on it too.
void measureCrowd(const Site& crowded, const Site& quiet) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    std::list<SocketClient> crowd;
    for (int n = 0; n < 1000; ++n) crowd.emplace_back(crowded.port());
    const auto measure = [&](const std::string& kind) {
        // A visit makes a new task for each call, and with it a new client, so the time to connect
        // is part of the sample. Elsewhere a task is made once and keeps its connection.
        const auto visit = [](const Site& site) { return [&site] { site.sending(loadById())(); }; };
        reportGoal("time to connect and load beside 1,000 " + kind + " connections / alone",
                   slowdown("alone, beside " + kind + " connections", visit(quiet), visit(crowded), 3000),
                   Bound::AtMost, 1.25);
    };
    // This must come before any bytes are sent, while the thousand connections are still idle.
    measure("idle");

    // The head is complete and promises 60,000 bytes of body. One pass over the thousand clients
    // takes at least half a second, so at a byte per pass the body would take over eight hours,
    // and no request is completed while the visits are timed.
    for (SocketClient& client : crowd) client.sendBytes("POST / HTTP/1.1\r\nContent-Length: 60000\r\n\r\n");
    // Declared after the crowd, so the thread has ended before the clients it writes to are
    // destroyed.
    const std::jthread trickle = inBackground([&] {
        for (SocketClient& client : crowd) {
            client.sendBytes("x");
            std::this_thread::sleep_for(500us);
        }
    });
    measure("trickling");
}

/// Connections that each send a head a byte at a time, and start again whenever the server ends one.
class Tricklers {
public:
    Tricklers(std::uint16_t port, int count) : port_(port) {
        // The crowd is filled before the thread starts, and from then on that thread alone touches
        // it, so no lock is needed. With 2,000 clients a pass takes at least half a second.
        for (int n = 0; n < count; ++n) crowd_.push_back(start());
        thread_ = inBackground([this] {
            for (auto& client : crowd_) {
                if (!client->sendBytes("x")) client = start();
                std::this_thread::sleep_for(250us);
            }
        });
    }

private:
    std::unique_ptr<SocketClient> start() const {
        auto client = std::make_unique<SocketClient>(port_);
        // The header is left open, so each further byte lengthens its value and the head never
        // ends.
        client->sendBytes("POST / HTTP/1.1\r\nX-Pad: ");
        return client;
    }

    std::uint16_t port_;
    std::vector<std::unique_ptr<SocketClient>> crowd_;
    // Last, so that it is stopped and joined before the clients and the port it uses are gone.
    std::jthread thread_;
};

void measureTrickling(const Site& crowded, const Site& quiet) {
    const Tricklers tricklers(crowded.port(), 2000);
    // The tail is compared, not the median, because a stall that hits one load in fifty would
    // leave the median as it was.
    reportGoal("99th percentile of a load beside 2,000 trickling connections / alone",
               tailSlowdown("load alone, beside 2,000 tricklers", quiet.sending(loadById()),
                            crowded.sending(loadById()), 5000),
               Bound::AtMost, 2);
}

/// The longest answer of every kind that a client may ask for, with nothing the game would not store.
std::vector<Request> longestAnswers() {
    using enum wire::Table;
    return {
        posted(wire::Load{missions, wire::LoadType::all, {}, mostRows}),
        posted(wire::rankAround({}, 500'000, mostRows)),
        posted(wire::Load{missions, wire::LoadType::count, {"data LIKE '%y%'"}}),
        posted(wire::GetTime{}),
    };
}

void measureMemory() {
    const ScratchFolder folder;
    {
        // The service lives in a block of its own, so it has let go of the database before the
        // server program opens the file.
        Service service(folder / "backend.db", [] { return censusTime; });
        populate(service, fewAccounts);
        // 450 zero bytes give 900 hex digits, all turned into x, so with its quotes each value has
        // 902 characters. None holds a y, so the LIKE '%y%' filter has to look through the whole
        // value.
        service.sql(
            "UPDATE missions SET data = '\"' || replace(hex(zeroblob(450)), '0', 'x') || '\"' WHERE id <= 1000");
    }
    // A separate process, so that its peak leaves out the memory of the clients and sites held
    // here.
    const ServerProcess program(PEBPEB_SERVER, folder / "backend.db");
    const std::vector<Request> kinds = longestAnswers();
    for (const Request& request : kinds) {
        const Response answer = SocketClient(program.port()).exchange(request);
        fmt::print("{:<48} {:>9} bytes, status {}\n", request.body.substr(0, 40), answer.body.size(), answer.status);
    }
    // Taken after one answer of each kind, so the base includes what serving them singly needs.
    const auto idle = static_cast<double>(program.peakMemory());

    std::list<SocketClient> readers;
    // The four kinds take turns, 500 readers for each. Nothing here reads the answers, and the
    // list keeps the connections open until the last figure is taken.
    for (int n = 0; n < 2000; ++n) readers.emplace_back(program.port()).sendBytes(bytesOf(kinds[n % kinds.size()]));
    // The peak is reached once every request has been answered.
    for (std::size_t last = 0; last != program.peakMemory();) {
        // The loop ends when a second has passed without the peak growing.
        last = program.peakMemory();
        std::this_thread::sleep_for(1s);
    }
    const Response beside = SocketClient(program.port()).post(loadById());
    fmt::print("{:<48} {:>9.1f} MB {:>9.1f} MB, a load beside them: {}\n", "server idle, beside 2,000 slow readers",
               idle / 1e6, static_cast<double>(program.peakMemory()) / 1e6, beside.status);
    reportGoal("peak memory beside 2,000 slow readers of the longest answers / idle",
               static_cast<double>(program.peakMemory()) / idle, Bound::AtMost, 20);
}

/// Clients that send the request over and over, whatever the answer, each on a thread and a connection of its own.
class Crowd {
public:
    Crowd(const Site& site, int clients, const wire::BackendRequest& request) {
        for (int n = 0; n < clients; ++n) {
            // The port and the request are copied into the thread, and the connection is made
            // there. The site must outlive the crowd, as its server answers it.
            clients_.emplace_back([port = site.port(), request](const std::stop_token& stop) {
                SocketClient client(port);
                while (!stop.stop_requested()) client.post(request);
            });
        }
    }

    /// All are asked to stop at once, so that none waits for the answers of those before it.
    ~Crowd() {
        // The joining is left to the threads' own destructors, which run after this body.
        for (std::jthread& client : clients_) client.request_stop();
    }

private:
    std::vector<std::jthread> clients_;
};

/// The 99th percentile of many turns of a task, in microseconds.
double percentile99(const Task& task, int turns = 1000) {
    std::vector<double> samples;
    for (int turn = 0; turn < turns; ++turn) samples.push_back(microseconds(task));
    std::ranges::sort(samples);
    // Of 1,000 turns this is index 990, with nine slower ones above it.
    return samples[samples.size() * 99 / 100];
}

/// Bytes that the process has sent to the disk, temporary files included.
std::int64_t bytesWrittenToDisk() {
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);) {
        // The name with its colon is 12 characters long, and stoll skips the blank after it. The
        // line for cancelled writes begins differently and is passed over.
        if (line.starts_with("write_bytes:")) return std::stoll(line.substr(12));
    }
    return 0;
}

void measureScanners(Site& site) {
    // Rows of the longest values, that a count with a filter on one of them reads whole.
    site.service().sql("UPDATE players SET ui = printf('%.16000c', 'u'), country = printf('%.16000c', 'c'),"
                       " ver = printf('%.16000c', 'v') WHERE id <= 1500; PRAGMA wal_checkpoint(TRUNCATE)");
    int refused = 0;
    // Unlike the tasks from sending, this one counts a refusal and goes on, since a server under
    // such a crowd may turn a load away. Its time is still a sample. The row it loads, 5000, is
    // not among the widened ones, so its answer keeps its size.
    const Task normal = [client = std::make_shared<SocketClient>(site.port()), &refused] {
        if (client->post(loadById()).status != status::ok) ++refused;
    };
    const double alone = percentile99(normal);
    double beside = 0;
    {
        // The crowd lasts for this block. The pause after it lets the 2,000 threads connect and
        // get going before the first sample.
        const Crowd scanners(
            site, 2000,
            wire::Load{wire::Table::players, wire::LoadType::count, wire::freeFields("ver LIKE 'nothing'")});
        std::this_thread::sleep_for(2s);
        beside = percentile99(normal);
    }
    fmt::print("{:<48} {:>9.1f} us {:>9.1f} us, {} refused\n", "99th percentile, alone and beside scanners", alone,
               beside, refused);
    reportGoal("99th percentile of a load beside 2,000 scanners / alone", beside / alone, Bound::AtMost, 50);
}

void measureSorters(const Site& site) {
    const Task normal = site.sending(loadById());
    const double alone = percentile99(normal);
    // Read after the quiet run, so the difference covers the time of the crowds. The site's server
    // runs in this process, so its temporary files are counted.
    const std::int64_t writtenBefore = bytesWrittenToDisk();
    double beside = 0;
    {
        // On a site where measureScanners has run, ui holds values of 16,000 characters in 1,500
        // rows, which makes sorting by it heavy.
        wire::Load farPast{wire::Table::players, wire::LoadType::all, {}, 1, 100'000, wire::descending("ui")};
        wire::Load longestSort{wire::Table::presents,       wire::LoadType::all, {}, 1000, 1000,
                               wire::descending("modified")};
        const Crowd refused(site, 50, farPast);
        const Crowd sorting(site, 50, longestSort);
        std::this_thread::sleep_for(2s);
        beside = percentile99(normal);
    }
    // Both crowds have been joined by now. A difference of 524,288 bytes is reported as 0.5 MiB.
    const double written = static_cast<double>(bytesWrittenToDisk() - writtenBefore);
    fmt::print("{:<48} {:>9.1f} us {:>9.1f} us\n", "99th percentile, alone and beside sorters", alone, beside);
    fmt::print("{:<48} {:>12.0f} bytes\n", "written to the disk beside sorters", written);
    reportGoal("99th percentile of a load beside 100 sorters / alone", beside / alone, Bound::AtMost, 50);
    reportGoal("MiB written to the disk while 100 clients sort", written / (1 << 20), Bound::AtMost, 1);
}

void measureWriters() {
    constexpr std::int64_t budget = 4 << 20;
    // The writers connect from this machine, so loopback must not be exempt from the budget.
    Site site(1000, {.bytesPerHour = budget, .sparesLoopback = false});
    // The checkpoint moves the write-ahead log into the database file first; without it the growth
    // could still lie in the log and be missed.
    const auto size = [&] {
        site.service().sql("PRAGMA wal_checkpoint(TRUNCATE)");
        return static_cast<double>(std::filesystem::file_size(site.file()));
    };
    const double before = size();
    const auto start = Stopwatch::now();
    {
        std::vector<std::jthread> writers;
        // Without this the threads would be stopped and joined one by one, and the later ones
        // would go on writing meanwhile.
        const auto stopAll = [&] {
            for (std::jthread& writer : writers) writer.request_stop();
        };
        // Shared by the writers, and atomic, so that no two saves have the same pid.
        std::atomic<int> turn = 0;
        for (int n = 0; n < 16; ++n) {
            writers.emplace_back([&](const std::stop_token& stop) {
                SocketClient client(site.port());
                const std::string longest(16000, 'x');
                while (!stop.stop_requested()) {
                    // Three long values make a little over 48,000 bytes, so 4 MiB is the size of
                    // about 87 saves.
                    client.post(wire::Save{
                        wire::Table::products,
                        std::nullopt,
                        {{"mid", 1}, {"pid", std::to_string(turn++) + longest}, {"data", longest}, {"sig", longest}},
                        false});
                }
            });
        }
        std::this_thread::sleep_for(10s);
        stopAll();
    }
    const double seconds = std::chrono::duration<double>(Stopwatch::now() - start).count();
    // The whole budget may be used at once, and it is renewed evenly over the hour: after 10 s,
    // 4,194,304 bytes have become about 4,205,955.
    const double allowed = static_cast<double>(budget) * (1 + seconds / 3600);
    fmt::print("{:<48} {:>12.0f} bytes {:>12.0f} bytes\n", "growth under 16 writers, and allowed", size() - before,
               allowed);
    reportGoal("growth of the database under 16 writers from one address / its budget", (size() - before) / allowed,
               Bound::AtMost, 1);
}

} // namespace
} // namespace pebpeb::server

int main() {
    using namespace pebpeb::server;
    // Line buffering shows each result as soon as it is printed, even when the output goes to a
    // pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Site small(fewAccounts);
    // The same size as small, so one can bear the crowd while the other gives the undisturbed
    // time.
    const Site twin(fewAccounts);
    measureRates(small, twin);
    measureCrowd(small, twin);
    measureTrickling(small, twin);
    measureMemory();

    const Site large(manyAccounts);
    // The twin stands for the small size here, being the one that no crowd has visited.
    measureGrowth(twin, large);
    measureRanking(large, twin);

    // A site of its own, because measureScanners rewrites rows. It has to run before
    // measureSorters, which sorts by a column that it widens.
    Site hostile(fewAccounts);
    measureScanners(hostile);
    measureSorters(hostile);
    measureWriters();
}
