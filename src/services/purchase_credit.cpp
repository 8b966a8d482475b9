#include "services/purchase_credit.h"

#include "framework/alerts.h"
#include "framework/game.h"
#include "framework/saves.h"

#include <nlohmann/json.hpp>

#include <set>
#include <vector>

namespace pebpeb {
namespace {

constexpr const char* journalFile = "purchaseJournal";

/// More than a `JournalNote`: it outlasts its credits, since a store may report a purchase again at any time.
struct PurchaseJournal {
    /// A credit that has begun, and that the back end may or may not have.
    struct Open {
        Credit credit;
        std::int64_t after = 0;
    };
    /// The ledger row of a credit that is closed, until the back end has stored it. A resend bears the same time.
    struct Row {
        AccountId mid = 0;
        std::int64_t qty = 0;
        std::int64_t after = 0;
        UnixTime created = 0;

        bool operator==(const Row&) const = default;
    };

    static PurchaseJournal read(Documents& documents);
    [[nodiscard]] bool write(Documents& documents) const;

    bool isOpen(const Credit& credit) const { return open && open->credit.purchase == credit.purchase; }

    std::optional<Open> open;
    std::set<std::string> credited;
    std::vector<Row> rowsToSend;
};

PurchaseJournal PurchaseJournal::read(Documents& documents) {
    const std::optional<std::string> text = documents.read(journalFile);
    if (!text) return {};
    try {
        const nlohmann::json stored = nlohmann::json::parse(*text);
        PurchaseJournal journal{.credited = stored.at("credited")};
        if (stored.contains("purchase")) {
            journal.open = Open{{stored.at("purchase"), stored.at("diamonds")}, stored.at("after")};
        }
        for (const nlohmann::json& row : stored.value("ledger", nlohmann::json::array())) {
            journal.rowsToSend.push_back({row.at("mid"), row.at("qty"), row.at("after"), row.at("created")});
        }
        return journal;
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

bool PurchaseJournal::write(Documents& documents) const {
    nlohmann::json stored{{"credited", credited}};
    if (open) {
        stored.update(
            {{"purchase", open->credit.purchase}, {"diamonds", open->credit.diamonds}, {"after", open->after}});
    }
    if (!rowsToSend.empty()) {
        nlohmann::json& rows = stored["ledger"];
        for (const Row& row : rowsToSend) {
            rows.push_back({{"mid", row.mid}, {"qty", row.qty}, {"after", row.after}, {"created", row.created}});
        }
    }
    return documents.write(journalFile, stored.dump());
}

/// Makes the balance in memory hold the credit. False when the journal cannot be written.
bool addOnce(Game& game, const Credit& credit) {
    std::int64_t& balance = game.PLAYERS.value().diamond;
    PurchaseJournal journal = PurchaseJournal::read(game.platform.documents);
    if (journal.isOpen(credit) && journal.open->after == balance) return true;

    journal.open = {credit, balance + credit.diamonds};
    if (!journal.write(game.platform.documents)) return false;
    balance = journal.open->after;
    return true;
}

/// Sends the player's ledger rows that the back end has not yet stored in their order, each once the one before it is
/// stored, and strikes each out once it is stored. The back end knows a row that comes again only while it is the
/// account's latest, so after a failure the rest wait for the next hub entry.
void sendLedgerRows(Game& game, std::vector<PurchaseJournal::Row> rows) {
    std::erase_if(rows, [&game](const PurchaseJournal::Row& row) { return row.mid != game.AID; });
    if (rows.empty()) return;
    const PurchaseJournal::Row row = rows.front();
    const LedgerEntry entry{LedgerCase::Purchase, row.qty, row.after};
    writeLedger(game, entry, row.created, [&game, rows = std::move(rows)](const BackendAnswer& answer) mutable {
        if (!answer.stored()) return;
        PurchaseJournal now = PurchaseJournal::read(game.platform.documents);
        if (std::erase(now.rowsToSend, rows.front()) > 0) static_cast<void>(now.write(game.platform.documents));
        rows.erase(rows.begin());
        sendLedgerRows(game, std::move(rows));
    });
}

void closeCredit(Game& game, const Credit& credit, const Callback& onSaved, const Callback& onConfirmed) {
    PurchaseJournal journal = PurchaseJournal::read(game.platform.documents);
    // A player who gives up waiting makes the hub send the save again, and only the first answer may close the credit.
    if (!journal.isOpen(credit)) return onSaved();

    const LedgerEntry entry{LedgerCase::Purchase, credit.diamonds, journal.open->after};
    journal.open.reset();
    journal.credited.insert(credit.purchase);
    journal.rowsToSend.push_back({game.AID, entry.qty, entry.after, game.TimeMaster});
    if (!journal.write(game.platform.documents)) return showNetworkError(game);

    game.store.settle(credit.purchase);
    sendLedgerRows(game, journal.rowsToSend);
    game.sound.play(se::buy);
    showNotice(game, Text::DiamondsBoughtTitle, game.text(Text::DiamondsBought, credit.diamonds), onConfirmed);
    onSaved();
}

} // namespace

bool wasCredited(const Game& game, const std::string& purchase) {
    return PurchaseJournal::read(game.platform.documents).credited.contains(purchase);
}

void creditPurchase(Game& game, const Credit& credit, Callback onSaved, Callback onConfirmed) {
    if (wasCredited(game, credit.purchase)) {
        game.store.settle(credit.purchase);
        return onSaved();
    }
    // The journal has room for one. The other purchase stays held until the open one has been confirmed.
    if (const PurchaseJournal journal = PurchaseJournal::read(game.platform.documents);
        journal.open && !journal.isOpen(credit))
        return;
    if (!addOnce(game, credit)) return showNetworkError(game);

    const Callback close = [&game, credit, onSaved = std::move(onSaved), onConfirmed = std::move(onConfirmed)] {
        closeCredit(game, credit, onSaved, onConfirmed);
    };
    savePlayer(game, {PlayerColumn::diamond}, orNetworkError(game, Accept::Update, close));
}

void finishOpenCredit(Game& game, Callback next) {
    const PurchaseJournal journal = PurchaseJournal::read(game.platform.documents);
    if (!journal.open) {
        sendLedgerRows(game, journal.rowsToSend);
        return next();
    }
    game.loading.playFunc();
    creditPurchase(game, journal.open->credit, std::move(next));
}

} // namespace pebpeb
