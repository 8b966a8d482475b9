/*
 * Runs Service on real database files in scratch folders: files it must refuse, a second start, a
 * lock held by another Service, and four starts at once. Calls to `sql` play the operator's shell,
 * while `handle` and `load` do the work of the game's requests. The last test leaves the database
 * aside and checks the waiting line of Turns with two threads.
 */
#include "server/back_end.h"
#include "server/errors.h"
#include "server/storage/turns.h"
#include "server_rig/scratch_folder.h"

#include <fstream>
#include <future>
#include <thread>

namespace pebpeb::server {
namespace {

using namespace std::chrono_literals;
using enum wire::Table;
using testing::HasSubstr;

std::string contentOf(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

void expectRefusedAndUntouched(const std::filesystem::path& file) {
    const std::string before = contentOf(file);
    EXPECT_THAT([&] { Service{file}; }, testing::ThrowsMessage<StorageError>(HasSubstr(file.string())));
    EXPECT_TRUE(contentOf(file) == before);
}

TEST(Storage, AFileThatIsNotOurDatabaseIsReportedAndLeftAsItIs) {
    const ScratchFolder folder;
    for (const std::size_t length : {1, 20, 9000}) {
        std::ofstream(folder / "letter") << std::string(length, 'x');
        expectRefusedAndUntouched(folder / "letter");
    }
    // A valid SQLite file, but without one of the expected tables. Its journal mode goes back to
    // DELETE because a switch to WAL alters the file's header, which the comparison of bytes would
    // then reveal.
    Service(folder / "other.db").sql("DROP TABLE players; PRAGMA journal_mode = DELETE");
    expectRefusedAndUntouched(folder / "other.db");
    expectRefusedAndUntouched(folder / "missing/backend.db");
    expectRefusedAndUntouched("");
}

TEST(Storage, ALaterStartKeepsTheOperatorsRowsAndCommitsDurably) {
    const ScratchFolder folder;
    Service(folder / "backend.db").sql("UPDATE appMasters SET veriOS = '1.10'");
    Service service(folder / "backend.db");
    // The 2 is synchronous FULL, and 1.10 shows that the version is kept as text, since a number
    // would read 1.1.
    EXPECT_EQ(lineOf(service.sql("SELECT veriOS FROM appMasters; PRAGMA journal_mode; PRAGMA synchronous")),
              "1.10 wal 2");
}

TEST(Storage, ALockFailsSavesButNotLoads) {
    const ScratchFolder folder;
    Service service(folder / "backend.db", systemTime, 50ms);
    Service shell(folder / "backend.db");
    const Request save = posted(wire::Save{players, 1, {{"diamond", 5}}});
    shell.sql("INSERT INTO masters (oudid) VALUES ('a-1')");

    // IMMEDIATE takes the write lock at once. In WAL mode a reader still gets the last committed
    // state, so the load below gives 0 until the COMMIT.
    shell.sql("BEGIN IMMEDIATE; UPDATE setting SET adbanner = 1");
    const Response refusal = service.handle(save);
    EXPECT_EQ(refusal.status, status::unavailable);
    EXPECT_EQ(refusal.body, "database is locked\n");
    EXPECT_EQ(service.load({setting}).at(0).text("adbanner"), "0");

    shell.sql("COMMIT");
    EXPECT_EQ(service.handle(save).body, "INSERT");
    EXPECT_EQ(service.load({setting}).at(0).text("adbanner"), "1");
}

TEST(Storage, ServicesThatStartTogetherAllOpenTheNewFile) {
    const ScratchFolder folder;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const auto start = [&] { return Service(folder / std::to_string(attempt), systemTime, 60s).load({setting}); };
        std::vector<std::future<wire::Rows>> starts;
        for (int n = 0; n < 4; ++n) starts.push_back(std::async(std::launch::async, start));
        for (auto& rows : starts) EXPECT_EQ(rows.get().size(), 1U);
    }
}

TEST(Storage, NoMoreWaitForAPlaceThanTheLineAllows) {
    Turns turns(1);
    ASSERT_TRUE(turns.take(0ms));
    std::jthread first([&] {
        EXPECT_TRUE(turns.take(1h, 1));
        turns.give();
    });
    while (turns.waiting() == 0) std::this_thread::yield();
    EXPECT_FALSE(turns.take(1h, 1)) << "refused at once, with one already in line";
    // Lets the first thread take its place. Without it the jthread's join at the end of the test
    // could wait for an hour.
    turns.give();
}

} // namespace
} // namespace pebpeb::server
