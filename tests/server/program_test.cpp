#include "server/back_end.h"
#include "server/checks.h"
#include "server_rig/scratch_folder.h"
#include "server_rig/server_process.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <future>

namespace pebpeb::server {
namespace {

using enum wire::Table;
using testing::HasSubstr;

/// The program that the build has just made.
class Program : public ServerProcess {
public:
    explicit Program(const std::filesystem::path& database, std::uint16_t port = 0)
        : ServerProcess(PEBPEB_SERVER, database, port) {}
};

wire::Save ledgerEntry(int number) {
    return {red, newRow, {{"mid", 1}, {"after", number}}, false};
}

class ServerProgram : public testing::Test {
protected:
    std::string stored(const std::string& query) const {
        Service service(database);
        EXPECT_EQ(lineOf(service.sql("PRAGMA integrity_check")), "ok");
        return lineOf(service.sql(query));
    }

    const ScratchFolder folder;
    const std::filesystem::path database = folder / "backend.db";
};

TEST_F(ServerProgram, AnnouncesItselfEndsCleanlyAndStartsAgainOnTheSamePort) {
    Program first(database);
    EXPECT_THAT(first.firstLine(), HasSubstr("http://127.0.0.1:"));
    SocketClient client(first.port());
    EXPECT_NEAR(std::stod(client.post(wire::GetTime{}).body), systemTime(), 60);
    EXPECT_EQ(client.post(ledgerEntry(1)).body, "INSERT");
    EXPECT_EQ(client.post(wire::Count{red}).body, "1");

    EXPECT_EQ(first.stop(SIGTERM), 0);
    EXPECT_FALSE(exists(folder / "backend.db-wal"));

    const Program second(database, first.port());
    EXPECT_EQ(SocketClient(first.port()).post(wire::Count{red}).body, "1");
}

TEST_F(ServerProgram, ReportsAFileThatIsNoDatabase) {
    std::ofstream(database) << "Dear diary";
    Program program(database);
    EXPECT_THAT(program.firstLine(), HasSubstr("backend.db\": file is not a database"));
    EXPECT_EQ(WEXITSTATUS(program.stop(SIGTERM)), EXIT_FAILURE);
}

TEST_F(ServerProgram, EveryAnsweredSaveSurvivesAKill) {
    Program program(database);
    std::atomic<int> answered = 0;
    auto saving = std::async(std::launch::async, [&, port = program.port()] {
        SocketClient client(port);
        while (client.post(ledgerEntry(answered + 1)).body == "INSERT") ++answered;
    });
    while (answered < 50) ASSERT_EQ(saving.wait_for(std::chrono::milliseconds(1)), std::future_status::timeout);
    program.stop(SIGKILL);
    saving.get();

    EXPECT_EQ(stored(fmt::format("SELECT count(*) FROM red WHERE after <= {}", answered.load())),
              std::to_string(answered));
}

TEST_F(ServerProgram, AFullDiskFailsSavesUntilThereIsRoomAgain) {
    Program program(database);
    SocketClient client(program.port());
    ASSERT_TRUE(program.limitFileSize(file_size(folder / "backend.db-wal") + 50'000));

    int saved = 0;
    Response response;
    while (saved < 100 && (response = client.post(ledgerEntry(saved))).status == status::ok) ++saved;
    EXPECT_EQ(response.status, status::unavailable);
    EXPECT_EQ(client.post(wire::Count{red}).body, std::to_string(saved));

    ASSERT_TRUE(program.limitFileSize(RLIM_INFINITY));
    EXPECT_EQ(client.post(ledgerEntry(saved)).body, "INSERT");
    program.stop(SIGKILL);
    EXPECT_EQ(stored("SELECT count(*) FROM red"), std::to_string(saved + 1));
}

TEST_F(ServerProgram, LoadsOfLongRowsAtOnceTakeLittleMemory) {
    Service(database).sql(fmt::format(
        "WITH RECURSIVE ids(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM ids WHERE id < 1000)"
        "INSERT INTO missions (id, data) SELECT id, '\"' || replace(hex(zeroblob({})), '0', 'x') || '\"' FROM ids",
        (longestValue - 2) / 2));
    Program program(database);
    const std::size_t before = program.peakMemory();

    std::vector<std::future<int>> loads;
    for (int n = 0; n < 30; ++n) {
        loads.push_back(std::async(std::launch::async, [port = program.port()] {
            return SocketClient(port).post(wire::Load{missions, wire::LoadType::all, {}, mostRows}).status;
        }));
    }
    for (auto& load : loads) EXPECT_EQ(load.get(), status::tooLarge);
    EXPECT_LT(program.peakMemory() - before, 250'000'000U);
}

TEST_F(ServerProgram, TwoOnOneFileCountEverySaveOnce) {
    const Program one(database);
    const Program other(database);
    const auto sendAll = [](std::uint16_t port) {
        SocketClient client(port);
        for (int n = 1; n <= 40; ++n) {
            const wire::Save account{masters, newRow, {{"oudid", n}}};
            const wire::Save gift{presents, newRow, {{"mid", 1}, {"eid", 2}, {"qty", 1}, {"modified", n}}, false};
            for (const wire::Save& save : {account, gift}) EXPECT_EQ(client.post(save).body, "INSERT");
        }
    };
    // The gifts are between the first two accounts.
    SocketClient first(one.port());
    for (const int n : {1, 2}) EXPECT_EQ(first.post(wire::Save{masters, newRow, {{"oudid", n}}}).body, "INSERT");

    std::vector<std::future<void>> senders;
    for (const Program* program : {&one, &other, &one, &other}) {
        senders.push_back(std::async(std::launch::async, sendAll, program->port()));
    }
    for (auto& sender : senders) sender.get();

    EXPECT_EQ(stored("SELECT count(*) FROM masters; SELECT qty FROM presents"), "40 40");
}

} // namespace
} // namespace pebpeb::server
