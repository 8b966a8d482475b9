/*
 * Exercises the game's traffic with a simulated back end, from the bytes of a request to the rows
 * stored. The fixture signs in first, then hands the stored account and player to the game and
 * empties the network log, so that a test sees its own requests. A fate set on the network decides
 * what becomes of a request, and settle() lets the exchange finish before anything is checked. The
 * remaining tests read rows and choose addresses, mostly without a phone.
 */
#include "framework/saves.h"
#include "support/phone.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using wire::Table;

class Client : public testing::Test {
protected:
    Client() {
        phone.settle();
        // Indexes and counts of the log in the tests rely on the requests of the start being gone.
        phone.network.log.clear();
        game.AID = phone.storedAccount().id;
        game.PLAYERS = phone.storedPlayer();
    }

    // Declared before `game`, which refers into it: members are initialised in the order they are
    // declared.
    Phone phone{account().diamonds(150)};
    Game& game = phone.game();
};

TEST_F(Client, PostsTheEscapedPayloadWithItsHeaders) {
    loadDB(game, Table::players, 12, ignoreAnswer);
    const HttpRequest& request = phone.network.log.at(0).request;
    EXPECT_EQ(request.url, "http://backend.test/php/prod/dbiopebpeb3i.php");
    // The whole payload is escaped, its separators included: @ becomes %40, & becomes %26 and a
    // space becomes +. Content-Length counts the escaped text, 112 bytes.
    EXPECT_EQ(request.body,
              "type%40first%26findCase%40load%26table%40players%26key%40%60id%60%3D12%26limit%401%26offset"
              "%400%26order%40id+ASC");
    EXPECT_THAT(request.headers, ElementsAre(Pair("Content-Type", "application/x-www-form-urlencoded"),
                                             Pair("Accept-Language", "en-US"), Pair("Content-Length", "112")));
}

TEST_F(Client, SendsUpToFiveTimesAndAnswersOnce) {
    // The body reads UPDATE, but the status 503 decides: the request counts as failed and is sent
    // again.
    const Fate errorPage{.answer = HttpResponse{.status = 503, .body = "UPDATE"}};
    const struct {
        Fate fate;
        std::size_t failures;
        std::size_t sends;
        bool isError;
    } cases[] = {
        {Fate::dropped(), 4, 5, false},
        {Fate::dropped(), 9, 5, true},
        {errorPage, 9, 5, true},
        {Fate::answered("<html>"), 9, 1, false},
    };
    for (const auto& each : cases) {
        phone.network.log.clear();
        phone.network.fate = [&](const Sent&) {
            // The log already holds the present request when its fate is asked. With 4 failures
            // the fifth send finds a size of 5 and gets through.
            return phone.network.log.size() <= each.failures ? each.fate : Fate{};
        };
        std::vector<bool> errors;
        loadDB(game, Table::players, 1, [&](const BackendAnswer& answer) { errors.push_back(answer.isError); });
        phone.settle();
        EXPECT_EQ(phone.network.log.size(), each.sends);
        // Exactly one answer arrives whatever the number of sends. The page "<html>" is not sent
        // for again and is no error at this level, so making sense of it is left to the receiver.
        EXPECT_THAT(errors, ElementsAre(each.isError));
    }
}

TEST_F(Client, SendsOnceWhenNobodyWaitsForTheAnswer) {
    phone.network.spoil("");
    // No callback is given, unlike in the test above, so a failed save is not repeated.
    saveDB(game, {.table = Table::players, .id = 1, .values = {{"play", 4}}});
    phone.settle();
    EXPECT_EQ(phone.network.log.size(), 1);
}

TEST_F(Client, ABalanceIsSavedBeforeItsLedgerRowAndOnceEachThoughAnswersAreLost) {
    // Every odd send is carried out but its answer is lost, so it is sent again. The repeat must
    // neither take the 50 diamonds twice, which would leave 50 instead of 100, nor add a second
    // ledger row.
    phone.network.fate = [&](const Sent&) { return phone.network.log.size() % 2 ? Fate::answerLost() : Fate{}; };
    game.PLAYERS->stock = 5;
    int saved = 0;
    saveBalance(game, changeDiamonds(game, -50, LedgerCase::Hearts), [&] { ++saved; }, {PlayerColumn::stock});
    phone.settle();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(phone.storedPlayer().diamond, 100);
    EXPECT_EQ(phone.storedPlayer().stock, 5);
    EXPECT_THAT(phone.ledger(), ElementsAre("-50|100|2"));
}

TEST_F(Client, ARefusedBalanceWritesNoLedgerRowAndLeadsToTheTitle) {
    phone.network.spoil("table@players", Fate::answered("INSERT"));
    // The callback must not run: a caller may go on only when the balance is known to be stored.
    saveBalance(game, changeDiamonds(game, 10, LedgerCase::LoginBonus), [] { FAIL(); });
    phone.settle();
    ASSERT_TRUE(phone.showsNetworkError());
    phone.answerAlert();
    EXPECT_EQ(phone.view(), ViewId::mode_title);
    EXPECT_THAT(phone.ledger(), IsEmpty());
}

TEST_F(Client, NumbersThatNoCatalogueKnowsSurviveASaveAndALoad) {
    game.CUSTOMS = Customs{.equip = {{2, 1}, {999, 77}}, .itemset = {-1, 0, 99}};
    // 5'000'000'000 does not fit in 32 bits, so the first number of a mission has to travel as a
    // wider type.
    game.MISSIONS = Missions{.data = {{10, {2, 0}}, {4000, {5'000'000'000, 9}}}, .next = 4001};
    saveCustoms(game, {CustomsColumn::equip, CustomsColumn::itemset}, ignoreAnswer);
    saveMissions(game, {MissionsColumn::data, MissionsColumn::next}, ignoreAnswer);
    phone.settle();
    EXPECT_EQ(phone.storedCustoms().equip, game.CUSTOMS->equip);
    EXPECT_EQ(phone.storedCustoms().itemset, game.CUSTOMS->itemset);
    EXPECT_EQ(phone.storedMissions().data, game.MISSIONS->data);
}

std::optional<Missions> missionsFrom(std::string data, std::string next) {
    // Columns arrive as text, numbers included, so the row is filled with strings.
    wire::Row row;
    row.add("id", "1");
    row.add("data", std::move(data));
    row.add("next", std::move(next));
    return Missions::from(row);
}

TEST(Records, ReadEveryFormThatStoredRowsTake) {
    // The level is one below the lowest mission in the data, 7 - 1 = 6, and without missions one
    // below next, 250 - 1 = 249. Mission 0 is passed over, giving 5 - 1 = 4. Numbers may come as
    // text or with a fraction.
    const struct {
        std::string data;
        std::string next;
        int level;
    } cases[] = {
        {R"({"7":[0,0],"8":["12","1"],"9":[2.5,0]})", "10", 6},
        {R"({"0":[0,0]})", "5", 4},
        {"", "250", 249},
        {"[]", "250", 249},
        {R"({"1":[0,0]})", "-3", 0},
    };
    for (const auto& [data, next, level] : cases) EXPECT_EQ(getSLV(missionsFrom(data, next).value()), level) << data;
}

TEST(Records, RefuseNonsense) {
    // Brackets nested 30,000 deep must be refused without using up the stack.
    const std::string endless = std::string(30'000, '[') + std::string(30'000, ']');
    // c_str() gives the long text the same type as the literals, which the list needs for its type
    // to be deduced. "[1]" is refused although the empty "[]" passes above, and 99999999999 is too
    // large for a mission's second number.
    for (const std::string data : {"{", "7", "[1]", R"({"x":[0,0]})", R"({"1":5})", R"({"1":[0]})", R"({"1":["a",0]})",
                                   R"({"1":[1e300,0]})", R"({"1":[0,99999999999]})", endless.c_str()}) {
        EXPECT_FALSE(missionsFrom(data, "4")) << data.substr(0, 40);
    }
    EXPECT_FALSE(missionsFrom("{}", "four"));
    // A row with just two columns is not enough for a Player.
    EXPECT_FALSE(BackendAnswer{.response = R"({"id":"1","play":"5"})"}.record<Player>());
}

TEST(Setting, FollowsTheStoreCaseAndFallsBackOnTheBackEndsHost) {
    const Setting setting =
        Setting::choose(OperatingSystem::Android, "http://db:1/", {.otherStore = true, .webHost = "https://web"});
    EXPECT_EQ(setting.deviceCase, "Google");
    EXPECT_EQ(setting.caseNum, 6);
    EXPECT_EQ(setting.url_main, "http://db:1/php/prod/dbiopebpeb3a.php");
    EXPECT_EQ(setting.comurl, "https://web/main/community/");
    EXPECT_EQ(setting.reward_URL, "http://db:1/app/php/reward/");
}

TEST(Setting, PostsToTheEndpointOfItsStoreCase) {
    // The device case alters the path only for "amazon"; "ausp" keeps the general Android one.
    const struct {
        OperatingSystem os;
        std::string deviceCase;
        std::string path;
    } cases[] = {
        {OperatingSystem::iOS, "", "/php/prod/dbiopebpeb3i.php"},
        {OperatingSystem::Android, "", "/php/prod/dbiopebpeb3a.php"},
        {OperatingSystem::Android, "amazon", "/php/prod/dbiopebpeb3z.php"},
        {OperatingSystem::Android, "ausp", "/php/prod/dbiopebpeb3a.php"},
    };
    for (const auto& [os, deviceCase, path] : cases) {
        EXPECT_EQ(Setting::choose(os, "http://db:1", {.deviceCase = deviceCase}).url_main, "http://db:1" + path)
            << deviceCase;
    }
}

TEST(Setting, AnAmazonBuildIsServedAtItsOwnEndpoint) {
    PhoneOptions options{.device = {OperatingSystem::Android, TargetStore::Amazon}};
    options.deployment.deviceCase = "amazon";
    Phone phone{account().proficiency(1), options};
    phone.openHub();
    EXPECT_FALSE(phone.showsNetworkError());
    EXPECT_EQ(phone.view(), ViewId::mode_home);
    EXPECT_TRUE(phone.game().PLAYERS);
    // Makes sure that requests were really sent, since the loop below would pass on an empty log.
    EXPECT_THAT(phone.network.payloads("getTime"), testing::SizeIs(testing::Gt(0)));
    for (const Sent& sent : phone.network.log) {
        if (sent.request.url.find("/php/prod/") != std::string::npos) {
            EXPECT_THAT(sent.request.url, testing::EndsWith("/php/prod/dbiopebpeb3z.php"));
        }
    }
}

} // namespace
} // namespace pebpeb::test
