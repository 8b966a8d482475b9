#include "server/back_end.h"

namespace pebpeb::server {
namespace {

using enum wire::Table;
using wire::Load;
using wire::Values;
using wire::where;

/// The accounts between whom the rows of a test are.
void addAccounts(BackEnd& backEnd) {
    backEnd.sql("INSERT INTO masters (id, oudid) VALUES (7, 'a-7'), (8, 'a-8'), (12, 'a-12'), (13, 'a-13')");
}

TEST(Saving, AFirstSaveMakesTheRowWithItsDefaults) {
    BackEnd backEnd;
    backEnd.sql("INSERT INTO masters (id, oudid) VALUES (12, 'a-12')");
    EXPECT_EQ(backEnd.ask(Load{.table = players, .where = where("id", 12)}), "NoData");

    EXPECT_EQ(backEnd.save(players, 12, {{"ui", "ja"}, {"ver", "1.10"}}, true), "INSERT");
    EXPECT_EQ(backEnd.save(customs, 12, {{"equiplv", 2}}), "INSERT");
    EXPECT_EQ(backEnd.save(missions, 12, {}), "INSERT");

    EXPECT_EQ(backEnd.ask(Load{.table = players, .where = where("id", 12)}),
              R"({"id":"12","play":"5","stock":"0","timebase":"1000","diamond":"0","login":"0","logincount":"0",)"
              R"("device":"0","ui":"ja","country":"","ver":"1.10","created":"1000","modified":"1000"})");
    EXPECT_EQ(backEnd.ask(Load{customs}),
              R"({"id":"12","equiplv":"2","itemlv":"0","equip":"{}","item":"{}","equipset":"[0,0,0]",)"
              R"("itemset":"[0,0,0]"})");
    EXPECT_EQ(backEnd.sql("SELECT * FROM missions"), R"(12|{"1":[0,0],"2":[0,0],"3":[0,0]}|4)");
}

TEST(Saving, ALaterSaveChangesOnlyWhatItSendsAndStampsOnlyWhenAsked) {
    BackEnd backEnd;
    const std::string query = "SELECT id, play, diamond, timebase, created, modified FROM players";
    backEnd.sql("INSERT INTO masters (oudid) VALUES ('a-1'), ('a-2')");
    backEnd.save(players, 1, {{"timebase", 7}});
    backEnd.save(players, 2, {{"diamond", 40}}, true);

    backEnd.now = 2000;
    EXPECT_EQ(backEnd.save(players, 2, {{"play", 4}}, true), "UPDATE");
    EXPECT_EQ(backEnd.sql(query), "1|5|0|7|0|0 2|4|40|1000|1000|2000");

    backEnd.now = 3000;
    EXPECT_EQ(backEnd.save(players, 2, {{"play", 3}}), "UPDATE");
    EXPECT_EQ(backEnd.save(players, 2, {}), "UPDATE");
    EXPECT_EQ(backEnd.sql(query), "1|5|0|7|0|0 2|3|40|1000|1000|2000");
}

TEST(Saving, NamesAndReceiptsAreStoredAsTyped) {
    BackEnd backEnd;
    backEnd.sql("INSERT INTO masters (oudid) VALUES ('a-1')");
    for (const std::string name : {"a&b;c=d@e", "100% +1", "');--`\"\\", "あいうえおかきくけこ", "007"}) {
        backEnd.save(masters, 1, {{"name", name}});
        EXPECT_EQ(backEnd.columns(Load{masters, wire::LoadType::all, where("id", 1)}, {"name"}), name);
    }
    backEnd.save(products, newRow, {{"pid", "T1"}, {"data", R"({"a":"b;c"})"}, {"sig", "x+y/z=="}});
    EXPECT_EQ(backEnd.sql("SELECT data, sig FROM products"), R"({"a":"b;c"}|x+y/z==)");
}

TEST(Saving, AResentInsertMakesNoSecondRow) {
    const struct {
        wire::Table table;
        Values first;
        Values other;
    } cases[] = {
        {masters, {{"oudid", "a-1"}, {"name", "Ann"}}, {{"oudid", "a-2"}, {"name", "Ann"}}},
        {coops, {{"ida", 7}, {"idb", 12}, {"send", 12}}, {{"ida", 7}, {"idb", 13}, {"send", 7}}},
        {products, {{"mid", 7}, {"pid", "T1"}}, {{"mid", 7}, {"pid", "T2"}}},
        {presents, {{"mid", 7}, {"eid", 8}, {"modified", 5}}, {{"mid", 8}, {"eid", 7}, {"modified", 5}}},
        {red, {{"mid", 7}, {"qty", -100}, {"after", 50}}, {{"mid", 8}, {"qty", -100}, {"after", 50}}},
    };
    for (const auto& [table, first, other] : cases) {
        BackEnd backEnd;
        addAccounts(backEnd);
        const auto rowsOf = [&] { return std::stoi(backEnd.ask(wire::Count{table})); };
        const int before = rowsOf();
        for (const Values& values : {first, first, other, first}) {
            EXPECT_EQ(backEnd.save(table, newRow, values), "INSERT");
        }
        EXPECT_EQ(rowsOf() - before, 2) << tableName(table);
    }
}

TEST(Saving, ALateResendUndoesNothing) {
    BackEnd backEnd;
    addAccounts(backEnd);
    const Values request{{"ida", 7}, {"idb", 12}, {"case", 0}, {"send", 12}};
    backEnd.save(coops, newRow, request);
    backEnd.save(coops, 1, {{"case", 1}});
    backEnd.save(coops, newRow, request);
    EXPECT_EQ(backEnd.sql("SELECT * FROM coops"), "1|7|12|1|12");
}

TEST(Saving, RowsThatOnlyLookAlikeAreAllKept) {
    BackEnd backEnd;
    for (const int change : {10, -10, 10}) backEnd.save(red, newRow, {{"mid", 7}, {"qty", change}});
    EXPECT_EQ(backEnd.sql("SELECT qty FROM red"), "10 -10 10");
}

TEST(Saving, EachGiftAddsOneHeartToWhatIsStored) {
    const auto asNewRow = [](int qty, int at) {
        return Values{{"mid", 7}, {"eid", 8}, {"qty", qty}, {"modified", at}};
    };
    const struct {
        const char* what;
        std::optional<std::int64_t> id;
        Values values;
        const char* answer;
        const char* stored;
    } steps[] = {
        {"the first gift", newRow, asNewRow(1, 100), "INSERT", "1|100"},
        {"its resend", newRow, asNewRow(1, 100), "INSERT", "1|100"},
        {"a gift by one who has no row id", newRow, asNewRow(1, 200), "INSERT", "2|200"},
        {"the receiver takes them", 1, {{"qty", 0}}, "UPDATE", "0|200"},
        {"a resend after the taking", newRow, asNewRow(1, 200), "INSERT", "0|200"},
        {"a gift with a stale count", 1, {{"qty", 3}, {"modified", 300}}, "UPDATE", "1|300"},
        {"an overtaken gift", 1, {{"qty", 9}, {"modified", 250}}, "UPDATE", "1|300"},
        {"a count without a time", 1, {{"qty", 4}}, "UPDATE", "4|300"},
        {"a gift after the receiver has seen those four", 1, {{"qty", 5}, {"modified", 400}}, "UPDATE", "5|400"},
        {"the receiver takes the four", 1, {{"qty", -4}, {"modified", 300}}, "UPDATE", "1|400"},
        {"a resend of that taking", 1, {{"qty", -4}, {"modified", 300}}, "UPDATE", "1|400"},
        {"the receiver takes the last", 1, {{"qty", -1}, {"modified", 400}}, "UPDATE", "0|400"},
        {"a very late resend", 1, {{"qty", -4}, {"modified", 300}}, "UPDATE", "0|400"},
    };
    BackEnd backEnd;
    addAccounts(backEnd);
    for (const auto& [what, id, values, answer, stored] : steps) {
        EXPECT_EQ(backEnd.save(presents, id, values), answer) << what;
        EXPECT_EQ(backEnd.sql("SELECT qty, modified FROM presents"), stored) << what;
    }
}

TEST(Saving, TheOperatorsMayGiveManyPresentsAndThePlayerTakesEach) {
    BackEnd backEnd;
    backEnd.sql("INSERT INTO presents (mid, eid, qty, modified) VALUES (7, 0, 5, 100), (7, 0, 3, 200)");
    const Load inbox{presents, wire::LoadType::all, wire::whereOpenPresents(7), 100, 0, wire::descending("modified")};
    EXPECT_EQ(backEnd.columns(inbox, {"qty"}), "3 5");

    EXPECT_EQ(backEnd.save(presents, 2, {{"qty", 0}}), "UPDATE");
    EXPECT_EQ(backEnd.columns(inbox, {"qty"}), "5");
    EXPECT_EQ(backEnd.save(presents, 1, {{"qty", -5}, {"modified", 100}}), "UPDATE");
    EXPECT_EQ(backEnd.sql("SELECT qty FROM presents"), "0 0");
}

} // namespace
} // namespace pebpeb::server
