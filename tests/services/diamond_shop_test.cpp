/*
 * Buys diamond packs on a simulated phone and checks that a paid pack is credited once, whatever
 * goes wrong on the way. A purchase sends three saves in order: the record in `products`, the new
 * balance in `players` and the ledger row in `red`. The tests spoil one of these, kill the app,
 * overlap purchases or tamper with what the store sells. Then they compare the server's rows, the
 * balance and the transactions that the store still keeps. Buyer supplies the steps, and
 * `comeBackTwice` is the common ending that would expose a second credit.
 */
#include "services/diamond_shop.h"
#include "support/phone.h"

#include <gmock/gmock.h>

namespace pebpeb::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using State = Transaction::State;

// These are positions of buttons in an alert, as `answerAlert` takes them: 0 and 1 on the store's
// sheet as well as on the consent question.
constexpr int sheetCancel = 0;
constexpr int sheetBuy = 1;
constexpr int no = 0;
constexpr int yes = 1;
const std::string pack600 = "sandbox.pebpeb.0600";

// Google and Amazon both run on Android, so the store has to be given beside the system.
PhoneOptions on(TargetStore store) {
    return {.device = {store == TargetStore::Apple ? OperatingSystem::iOS : OperatingSystem::Android, store}};
}

/// A player with 40 diamonds in the hub, who has given consent for good.
class Buyer : public Phone {
public:
    explicit Buyer(PhoneOptions options = {}) : Phone(account().proficiency(1).diamonds(40), std::move(options)) {
        // Without this content the shop asks for consent before it sells, as the Consent test
        // shows by erasing the file. It has to be there before the shop is opened.
        documents.files["paymentCheck1"] = "OK";
        openHub();
    }

    void openShop() {
        // The callback holds a pointer to this Buyer, so a Buyer must stay where it was made while
        // its shop is open.
        inappMenu(game(), {}, [this] { ++confirmed; });
        settle();
    }

    void buy(int pack) {
        tap("button_buy", pack);
        answerAlert(sheetBuy);
    }

    /// Presses the sheet's buy button, without waiting for what follows.
    void startBuying(int pack) {
        tap("button_buy", pack);
        pressSecondButton();
    }

    void pressSecondButton() {
        // Tab moves on to the second button and Enter presses it. Nothing here waits for the app
        // to settle, so a test can count frames or let time pass from this very moment.
        press(desktop::ControlKey::Tab);
        press(desktop::ControlKey::Enter);
    }

    /// Closes every alert, and gives their messages.
    std::vector<std::string> readAlerts() {
        std::vector<std::string> messages;
        // Settles before the first look, since an alert may still be on its way. An answer can
        // bring up the next alert, so the loop goes on until none is left; the messages come in
        // the order of their showing.
        for (settle(); alert(); answerAlert()) messages.push_back(alert()->message);
        return messages;
    }

    std::string bought(int diamonds) const { return game().text(Text::DiamondsBought, diamonds); }
    // Columns are joined by a bar, so "2|1" is pack 2 with `case` 1. The backticks are needed
    // because CASE is a keyword in SQL.
    std::vector<std::string> products(const std::string& columns = "inappid, `case`") const {
        return world().lines("SELECT " + columns + " FROM products");
    }

    // The 40 diamonds at the start and the 600 of the pack make 640, which must stand both on the
    // server and in the game. A transaction still kept by the store could be credited again later,
    // so none may remain.
    void expectOnePackOf600() {
        EXPECT_THAT(products(), ElementsAre("2|1"));
        EXPECT_EQ(storedPlayer().diamond, 640);
        EXPECT_EQ(game().PLAYERS->diamond, 640);
        EXPECT_EQ(store().keptCount(), 0U);
        EXPECT_FALSE(game().loading.shown());
    }

    void expectNoPurchase() {
        EXPECT_THAT(products(), IsEmpty());
        EXPECT_EQ(storedPlayer().diamond, 40);
        EXPECT_FALSE(game().loading.shown());
        EXPECT_FALSE(game().store.allIsProc());
    }

    // Counts the calls that the shop makes back to its opener. It is still 0 while the message
    // about a first purchase is open, and 3 after three completed purchases.
    int confirmed = 0;
};

class EveryStore : public testing::TestWithParam<TargetStore> {};

std::string storeName(const testing::TestParamInfo<TargetStore>& store) {
    // Goes by position, so the names must stand in the same order as the stores in the list below.
    // A store without a name makes `at` throw.
    return std::array{"Apple", "Google", "Amazon"}.at(store.index);
}

INSTANTIATE_TEST_SUITE_P(Purchase, EveryStore,
                         testing::Values(TargetStore::Apple, TargetStore::Google, TargetStore::Amazon), storeName);

TEST_P(EveryStore, RecordsThenCreditsThenWritesTheLedgerAndSellsThePackAgain) {
    Buyer phone{on(GetParam())};
    phone.openShop();
    // Opening the shop a second time must not add a second set of buttons: three are expected, not
    // six.
    phone.openShop();
    ASSERT_EQ(phone.findAll("button_buy").size(), 3U);
    // Drops the requests made on the way to the shop, so that the list checked below holds those
    // of the purchase alone.
    phone.network.log.clear();

    const Point button = phone.find("button_buy", 1).position();
    phone.tapAt(button);
    // The second tap lands on the same spot before the sheet is answered. It must not start
    // another purchase, which would show as a second message and three more requests.
    phone.tapAt(button);
    EXPECT_THAT(phone.alert()->message, HasSubstr("ダイヤ100個"));
    phone.wait(15s);
    phone.answerAlert(sheetBuy);
    EXPECT_EQ(phone.confirmed, 0);
    EXPECT_THAT(phone.readAlerts(), ElementsAre(phone.bought(100)));
    EXPECT_THAT(phone.network.payloads(),
                ElementsAre(HasSubstr("table@products"), HasSubstr("values@diamond=140&"), HasSubstr("table@red")));

    for (const int pack : {1, 3}) {
        phone.buy(pack);
        phone.answerAlert();
    }
    phone.tap("batsu");
    EXPECT_FALSE(phone.shows("button_buy"));
    EXPECT_EQ(phone.confirmed, 3);
    EXPECT_THAT(phone.products(), ElementsAre("1|1", "1|1", "3|1"));
    // A ledger row is the quantity, the balance after it and the kind, where 1 is a purchase. The
    // balance runs on from 40: plus 100 is 140, plus 100 is 240, plus 3000 is 3240.
    EXPECT_THAT(phone.ledger(), ElementsAre("100|140|1", "100|240|1", "3000|3240|1"));
    EXPECT_EQ(phone.audio.timesPlayed(se::buy), 3);
    EXPECT_EQ(phone.store().keptCount(), 0U);
}

/// Comes back through the title and the hub to the shop, and then does it all again in a new run.
void comeBackTwice(Buyer& phone) {
    // The fault has to end first, or the attempts to finish the purchase would meet it again.
    phone.network.heal();
    for (int run = 0; run < 2; ++run) {
        if (run > 0) phone.restart();
        phone.openHub();
        // An unfinished purchase may be completed in the hub or on opening the shop, so messages
        // are cleared in both places. The check comes after both, in each run.
        phone.readAlerts();
        phone.openShop();
        phone.readAlerts();
        phone.expectOnePackOf600();
    }
}

TEST_P(EveryStore, CreditsOnceWhicheverRequestFails) {
    // The three fates differ in what the server knows. A dropped request never arrives, a lost
    // answer leaves the row stored while the app sees a failure, and the third stands for a
    // network that answers with its own page.
    const std::map<std::string, Fate> fates{{"dropped", Fate::dropped()},
                                            {"answer lost", Fate::answerLost()},
                                            {"nonsense", Fate::answered("<html>Sign in to this network</html>")}};
    for (const std::string table : {"products", "players", "red"}) {
        for (const auto& [name, fate] : fates) {
            for (const bool killed : {false, true}) {
                SCOPED_TRACE(table + ", " + name + (killed ? ", killed" : ""));
                Buyer phone{on(GetParam())};
                phone.openShop();
                phone.network.spoil("save&table@" + table, fate);
                phone.buy(2);
                // A failed ledger row does not stop the player, while a failed record or balance
                // does.
                EXPECT_EQ(phone.showsNetworkError(), table != "red");
                if (killed) {
                    phone.restart();
                } else {
                    phone.answerAlert();
                    // The network error of the other two tables leads to the title by itself. Here
                    // no error came up, so the test has to go there before `comeBackTwice` can
                    // open the hub.
                    if (table == "red") phone.enter(ViewId::mode_title);
                }
                comeBackTwice(phone);
                EXPECT_THAT(phone.ledger(), ElementsAre("600|640|1"));
            }
        }
    }
}

TEST_P(EveryStore, CreditsOnceInWhicheverFrameTheAppIsKilled) {
    // The cases run from a kill right after the press, with no ledger row yet, to one after five
    // frames, when the row is written. Should the exchange take more frames, the check at 5 fails
    // and the range has to grow.
    for (int frames = 0; frames < 6; ++frames) {
        SCOPED_TRACE(frames);
        Buyer phone{on(GetParam())};
        phone.openShop();
        phone.startBuying(2);
        phone.step(frames);
        if (frames == 0) {
            EXPECT_THAT(phone.ledger(), IsEmpty());
        }
        if (frames == 5) {
            EXPECT_THAT(phone.ledger(), ElementsAre("600|640|1")) << "the frames must span it all";
        }
        phone.restart();
        comeBackTwice(phone);
        EXPECT_THAT(phone.ledger(), ElementsAre("600|640|1"));
    }
}

TEST_P(EveryStore, CreditsOnceWhenThePlayerGivesUpWaiting) {
    for (const std::string table : {"products", "players"}) {
        SCOPED_TRACE(table);
        Buyer phone{on(GetParam())};
        phone.openShop();
        // Twenty seconds, longer than the game waits before it offers to give up.
        phone.network.spoil("save&table@" + table, Fate::slow(20 * framesPerSecond));
        phone.startBuying(2);
        phone.waitUntil([&] { return phone.alert() && phone.alert()->message == phone.game().text(Text::Busy); });
        phone.pressSecondButton();
        phone.waitUntil([&] { return phone.view() == ViewId::mode_title; }, 1s);
        // Back in the hub while the first answer is still on its way.
        phone.network.heal();
        phone.enter(ViewId::mode_home);
        // With the balance on its way, the purchase is already recorded and the hub reports one
        // message. With the record itself on its way there is nothing to report yet, and the
        // credit comes later, in `comeBackTwice`.
        EXPECT_EQ(phone.readAlerts().size(), table == "players" ? 1U : 0U);
        phone.enter(ViewId::mode_title);
        comeBackTwice(phone);
        EXPECT_THAT(phone.ledger(), ElementsAre("600|640|1"));
    }
}

TEST(Purchase, ItsLedgerRowIsWrittenOnceWhenItsSendFailsOrItsAnswerIsLost) {
    const struct {
        std::string name;
        /// The next credit comes before the hub does.
        bool another;
        /// The first row meets the same fate when the next credit sends it again.
        bool firstRowAgain;
    } nexts[] = {{"", false, false}, {", another", true, false}, {", another, first row again", true, true}};
    for (const Fate& fate : {Fate::dropped(), Fate::answerLost()}) {
        for (const auto& [next, another, firstRowAgain] : nexts) {
            for (const bool restart : {false, true}) {
                SCOPED_TRACE(std::string(fate.reachesServer ? "stored" : "dropped") + next +
                             (restart ? ", restart" : ""));
                Buyer phone;
                phone.openShop();
                phone.network.spoil("table@red", fate);
                phone.buy(2);
                // The player hears of the diamonds although the ledger row has failed, so the row
                // has to be sent again later without a word.
                EXPECT_THAT(phone.readAlerts(), ElementsAre(phone.bought(600)));
                phone.network.heal();
                // Matches the content of the first row, so the row of the next credit, 100 with
                // 740 after it, still gets through.
                if (firstRowAgain) phone.network.spoil("qty=600;after=640", fate);
                if (another) phone.buy(1);
                phone.readAlerts();
                phone.network.heal();
                phone.world().pass(5s);
                if (restart) phone.restart();
                for (int visit = 0; visit < 2; ++visit) {
                    // A restart already leads to the title, so the first visit goes there by hand
                    // just when there was none. The second visit would show a row that is sent
                    // twice.
                    if (visit > 0 || !restart) phone.enter(ViewId::mode_title);
                    phone.openHub();
                    phone.readAlerts();
                }
                std::vector<std::string> rows{"600|640|1"};
                if (another) rows.emplace_back("100|740|1");
                EXPECT_EQ(phone.ledger(), rows);
            }
        }
    }
}

TEST(Purchase, ThatWasCutOffIsFinishedBeforeTheNextDaysBonus) {
    for (const Fate& fate : {Fate::dropped(), Fate::answerLost()}) {
        Buyer phone;
        phone.openShop();
        phone.network.spoil("save&table@players", fate);
        phone.buy(2);
        phone.network.heal();
        phone.world().pass(24h);
        phone.restart();
        phone.openHub();
        EXPECT_THAT(phone.readAlerts(), ElementsAre(phone.bought(600)));
        phone.wait(5s);
        // The purchase comes first: 40 + 600 = 640, and then the bonus of 10 makes 650, with 8 as
        // its kind. In the other order the rows would read 10|50 and 600|650.
        EXPECT_THAT(phone.ledger(), ElementsAre("600|640|1", "10|650|8"));
    }
}

TEST(Purchase, CreditsEachOnceWhenTwoOverlap) {
    Buyer phone;
    phone.openShop();
    // Both saves are slowed, so the first purchase is still open when the second one starts.
    phone.network.spoil("table@products", Fate::slow(60));
    phone.network.spoil("save&table@players", Fate::slow(90));
    for (const int pack : {1, 2}) {
        phone.startBuying(pack);
        phone.wait(300ms);
        // As a heart's refill does.
        phone.game().loading.stopFunc();
    }
    phone.wait(2s);
    phone.tap("batsu");
    EXPECT_TRUE(phone.shows("button_buy")) << "the shop cannot be left while a credit is open";
    EXPECT_THAT(phone.readAlerts(), ElementsAre(phone.bought(100), phone.bought(600)));
    // The second credit builds on the first: 140 + 600 = 740. Had it started from the balance of
    // 40, it would read 640 and the first pack would be lost.
    EXPECT_THAT(phone.ledger(), ElementsAre("100|140|1", "600|740|1"));
    EXPECT_EQ(phone.store().keptCount(), 0U);
}

TEST(Purchase, ThatNobodyWaitsForIsCreditedOnceWhenTheShopNextOpens) {
    Buyer phone;
    phone.openShop();
    phone.tap("button_buy", 1);
    // Ends a first purchase by hand, so that the shop is open but waits for no transaction when
    // the reports come in.
    phone.answerAlert(sheetCancel);
    phone.answerAlert();

    const Transaction late{.state = State::Purchased, .identifier = "late", .productIdentifier = pack600};
    for (int visit = 0; visit < 2; ++visit) {
        // The same identifier is reported four times in all, twice before each reopening of the
        // shop. One credit follows the first reopening and none the second.
        phone.store().report(late);
        phone.store().report(late);
        EXPECT_THAT(phone.readAlerts(), IsEmpty());
        phone.tap("batsu");
        phone.openShop();
        EXPECT_EQ(phone.readAlerts().size(), visit == 0 ? 1U : 0U);
        phone.expectOnePackOf600();
    }
}

TEST(Purchase, ThatTheStoreReportsAgainBeforeItsCreditStaysWithTheStore) {
    Buyer phone;
    phone.openShop();
    phone.network.spoil("save&table@products");
    phone.buy(2);
    EXPECT_TRUE(phone.showsNetworkError());
    // Hands the app the very transaction that it already holds, while the error is still on the
    // screen. If this made the store let go of it, nothing would be left to credit after the
    // restart.
    phone.store().report(phone.game().store.held().at(0));
    phone.step(2);
    phone.restart();
    comeBackTwice(phone);
}

TEST(Purchase, ThatIsTakenBackBeforeItsCreditIsNeverCredited) {
    for (const State state : {State::Revoked, State::Refunded}) {
        Buyer phone;
        phone.openShop();
        Transaction late{.state = State::Purchased, .identifier = "late", .productIdentifier = pack600};
        phone.store().report(late);
        // The same transaction comes again with a new state, which must cancel the one that waits.
        // Opening the shop, which credits a late purchase otherwise, then finds nothing.
        late.state = state;
        phone.store().report(late);
        EXPECT_THAT(phone.readAlerts(), IsEmpty());
        phone.tap("batsu");
        phone.openShop();
        EXPECT_THAT(phone.readAlerts(), IsEmpty());
        phone.expectNoPurchase();
        EXPECT_THAT(phone.game().store.held(), IsEmpty());
    }
}

TEST(Purchase, IsRecordedInTheFormOfItsStore) {
    const auto recordOn = [](PhoneOptions options) {
        options.store.tamper = [](Transaction& sold) {
            // The store sells the pack of 600 while the receipt names the one of 100, so the
            // credit shows which of the two was believed. The signature contains separators that
            // must reach the database unchanged.
            sold = {State::Purchased, "T1", pack600,
                    R"({"orderId":"o_1","productId":"sandbox.pebpeb.0100","purchaseState":0})", "a;b&c=%"};
        };
        Buyer phone{options};
        phone.openShop();
        phone.buy(2);
        EXPECT_EQ(phone.world().number("SELECT mid FROM products"), phone.game().AID);
        return phone.products("pid, inappid, data, sig").at(0) + " -> " + phone.ledger().at(0);
    };
    // For Apple the transaction's own identifier is recorded, data and signature stay empty, and
    // the credit follows the product identifier.
    EXPECT_EQ(recordOn(on(TargetStore::Apple)), "T1|2|| -> 600|640|1");
    // For Google the order id in the receipt becomes the pid, and the receipt's product decides
    // the credit: 100, not 600. Inside the data the underscore of the order id is stored as an
    // asterisk.
    EXPECT_EQ(recordOn(on(TargetStore::Google)),
              R"(o_1|2|{"orderId":"o*1","productId":"sandbox.pebpeb.0100","purchaseState":0}|a;b&c=% -> 100|140|1)");
    // For Amazon the receipt sits in a larger JSON object, the signature column holds another with
    // the identifier, and the credit follows the product identifier.
    EXPECT_THAT(recordOn(on(TargetStore::Amazon)),
                testing::MatchesRegex(R"(T1\|2\|\{"orderId":"o_1".*\}\|\{.*"identifier":"T1".*\} -> 600\|640\|1)"));
}

TEST(Purchase, WithAnUnpaidOrUnreadableReceiptCreditsNothing) {
    // Pairs a receipt with the pid expected in the record. A usable order id is taken, even the
    // number 1; an empty or unreadable one gives way to the transaction's identifier, T1. A
    // missing purchaseState does not count as paid.
    const std::pair<std::string, std::string> receiptsAndIds[] = {
        {R"({"orderId":"o_1","productId":"sandbox.pebpeb.0600","purchaseState":1})", "o_1"},
        {R"({"orderId":"o_1","productId":"sandbox.pebpeb.0600"})", "o_1"},
        {R"({"orderId":1,"productId":[],"purchaseState":0})", "1"},
        {R"({"orderId":"","productId":"sandbox.pebpeb.0600","purchaseState":2})", "T1"},
        {"[]", "T1"},
        {"", "T1"},
        {"no JSON ÿ", "T1"},
    };
    for (const auto& [receipt, pid] : receiptsAndIds) {
        SCOPED_TRACE(receipt);
        PhoneOptions options = on(TargetStore::Google);
        options.store.tamper = [&](Transaction& sold) {
            sold.identifier = "T1";
            sold.receipt = receipt;
        };
        Buyer phone{options};
        phone.openShop();
        phone.buy(2);
        // The purchase still ends as a completed one of 0 diamonds: it is recorded and the store
        // keeps nothing, so it will not come back at the next start.
        EXPECT_THAT(phone.readAlerts(), ElementsAre(phone.bought(0)));
        EXPECT_THAT(phone.products("inappid, `case`, pid"), ElementsAre("2|1|" + pid));
        EXPECT_EQ(phone.storedPlayer().diamond, 40);
        EXPECT_EQ(phone.store().keptCount(), 0U);
    }
}

TEST(Purchase, OfAnUnknownProductIsRecordedAndLeadsToTheTitle) {
    Buyer phone{{.store = {.tamper = [](Transaction& sold) { sold.productIdentifier = "other"; }}}};
    phone.openShop();
    phone.buy(1);
    EXPECT_TRUE(phone.showsNetworkError());
    phone.answerAlert();
    EXPECT_EQ(phone.view(), ViewId::mode_title);
    // No pack matches, which is recorded as pack 0 with `case` -1.
    EXPECT_THAT(phone.products(), ElementsAre("0|-1"));
    EXPECT_EQ(phone.storedPlayer().diamond, 40);
    EXPECT_EQ(phone.store().keptCount(), 0U);
}

TEST(Purchase, ThatTheStoreDoesNotCompleteChangesNothing) {
    const std::map<State, Text> notices{{State::Cancelled, Text::PurchaseCancelled},
                                        {State::Revoked, Text::PurchaseCancelled},
                                        {State::Failed, Text::PurchaseFailed}};
    // One phone goes through all the states, so a purchase that was not completed must also leave
    // the shop able to sell the next.
    Buyer phone;
    phone.openShop();
    for (const auto& [state, notice] : notices) {
        phone.store().conditions.tamper = [state = state](Transaction& sold) { sold.state = state; };
        phone.buy(2);
        EXPECT_THAT(phone.readAlerts(), ElementsAre(phone.game().text(notice)));
        phone.expectNoPurchase();
    }

    // This state brings no notice of its own. The test waits until an alert appears and leaves by
    // its second button.
    phone.store().conditions.tamper = [](Transaction& sold) { sold.state = State::Other; };
    phone.buy(2);
    EXPECT_FALSE(phone.game().store.isPurchase());
    phone.waitUntil([&] { return phone.alert().has_value(); });
    phone.answerAlert(1);
    phone.expectNoPurchase();
}

TEST(Purchase, FailsWhereTheStoreCannotSellThePack) {
    const std::vector<desktop::StoreConditions> stores{
        {.reachable = false}, {.allowsPurchases = false}, {.withdrawn = {pack600}}};
    for (const TargetStore target : {TargetStore::Apple, TargetStore::Google}) {
        for (const desktop::StoreConditions& conditions : stores) {
            Buyer phone{{.device = on(target).device, .store = conditions}};
            phone.openShop();
            phone.tap("button_buy", 2);
            const std::vector<std::string> messages = phone.readAlerts();
            // Must stop the test on a mismatch, as `front` below needs at least one message. A
            // device that does not allow purchases gets a second message.
            ASSERT_EQ(messages.size(), conditions.allowsPurchases ? 1U : 2U);
            EXPECT_EQ(messages.front(), phone.game().text(Text::PurchaseFailed));
            phone.expectNoPurchase();
        }
    }
}

TEST(Purchase, InTheSimulatorNeedsNoStore) {
    Buyer phone{{.device = {OperatingSystem::Android, TargetStore::Google, true}}};
    phone.system.clock = [] { return 1'234'567'890; };
    phone.openShop();
    // No sheet has to be answered here: the tap alone buys the pack.
    phone.tap("button_buy", 2);
    EXPECT_THAT(phone.readAlerts(), ElementsAre(phone.bought(600)));
    phone.expectOnePackOf600();
    EXPECT_THAT(phone.products("pid, data, created"),
                ElementsAre(testing::MatchesRegex("SimTest00000:1234567890:[0-9]{2}\\|\\|17[0-9]{8}")))
        << "the id goes by the device's clock, the record by the server's";
}

TEST(Consent, IsAskedUntilThePlayerDeclinesToSeeItAgain) {
    Buyer phone;
    phone.documents.files.erase("paymentCheck1");
    phone.openShop();
    EXPECT_EQ(phone.documents.files.at("paymentCheck1"), "") << "written before the notice";
    phone.answerAlert(no);
    EXPECT_EQ(phone.view(), ViewId::mode_title);

    phone.openHub();
    // The first answer agrees, the second says whether to ask again. After yes the question
    // returns at the next opening, after no it stays away.
    for (const int again : {yes, no}) {
        phone.openShop();
        EXPECT_EQ(phone.alert().value().message, phone.game().text(Text::ConsentQuestion));
        phone.answerAlert(yes);
        phone.answerAlert(again);
        phone.tap("batsu");
    }
    phone.openShop();
    EXPECT_FALSE(phone.alert());
    EXPECT_FALSE(phone.game().loading.shown());
}

TEST(DiamondShop, SellsNoPacksInTheVariantBuilds) {
    PhoneOptions options;
    options.deployment.otherStore = true;
    Buyer otherStore{options};
    otherStore.openShop();
    EXPECT_TRUE(otherStore.shows("button_free"));
    EXPECT_FALSE(otherStore.shows("button_buy"));

    // Replaces the whole deployment, so `otherStore` is back at its default for this second phone.
    options.deployment = {.deviceCase = "ausp"};
    Buyer appPass{options};
    appPass.openShop();
    EXPECT_THAT(appPass.readAlerts(), ElementsAre(appPass.game().text(Text::NoAddOnsInAppPass)));
    EXPECT_EQ(appPass.view(), ViewId::mode_title);
}

} // namespace
} // namespace pebpeb::test
