#include "services/purchase_record.h"

#include "framework/game.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pebpeb {
namespace {

enum class Form { Plain, Google, Amazon };

Form formOf(const Game& game) {
    const std::string& deviceCase = game.setting.deviceCase;
    if (game.isSimulator) return Form::Plain;
    // A build for Amazon is otherwise an Android build, whose store case says "Google". Its receipts are not Google's,
    // and read as Google's they would credit nothing.
    if (deviceCase == "amazon" || game.platform.device.targetStore == TargetStore::Amazon) return Form::Amazon;
    return deviceCase == "Google" || deviceCase == "ausp" ? Form::Google : Form::Plain;
}

/// Each field is read on its own, and one that is missing or of another kind reads as nothing.
struct GoogleReceipt {
    std::string orderId;
    std::string productId;
    bool paid = false;
};

GoogleReceipt readReceipt(const std::string& text) {
    const nlohmann::json receipt = nlohmann::json::parse(text, nullptr, false);
    if (!receipt.is_object()) return {};
    const auto field = [&](const char* name) { return receipt.value(name, nlohmann::json{}); };

    GoogleReceipt read;
    if (const nlohmann::json order = field("orderId"); order.is_string()) {
        read.orderId = order;
    } else if (order.is_number()) {
        read.orderId = order.dump();
    }
    if (const nlohmann::json product = field("productId"); product.is_string()) read.productId = product;
    read.paid = field("purchaseState") == 0;
    return read;
}

std::string toJson(const Transaction& transaction) {
    const nlohmann::json whole{{"state", "purchased"},
                               {"identifier", transaction.identifier},
                               {"productIdentifier", transaction.productIdentifier},
                               {"receipt", transaction.receipt},
                               {"signature", transaction.signature},
                               {"date", transaction.date}};
    return whole.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int diamondsIn(int pack) {
    return pack == 0 ? 0 : packDiamonds.at(pack - 1);
}

void addGoogleProof(PurchaseRecord& record, const Define& define, const Transaction& transaction) {
    const GoogleReceipt receipt = readReceipt(transaction.receipt);
    record.diamonds = receipt.paid ? diamondsIn(define.packOf(receipt.productId)) : 0;

    std::string data = transaction.receipt;
    std::ranges::replace(data, '_', '*');
    // The back end refuses a purchase without a `pid`, so one whose receipt names no order takes the transaction's.
    record.values.emplace_back("pid", receipt.orderId.empty() ? transaction.identifier : receipt.orderId);
    record.values.emplace_back("data", data);
    record.values.emplace_back("sig", transaction.signature);
}

} // namespace

PurchaseRecord recordOf(const Game& game, const Transaction& transaction) {
    const int pack = game.setting.define.packOf(transaction.productIdentifier);
    PurchaseRecord record{
        .pack = pack,
        .diamonds = diamondsIn(pack),
        .values = {{"mid", game.AID}, {"inappid", pack}, {"case", pack == 0 ? -1 : 1}, {"created", game.TimeMaster}},
    };

    const Form form = formOf(game);
    if (form == Form::Google) {
        addGoogleProof(record, game.setting.define, transaction);
    } else {
        record.values.emplace_back("pid", transaction.identifier);
    }
    if (form == Form::Amazon) {
        record.values.emplace_back("data", transaction.receipt);
        record.values.emplace_back("sig", toJson(transaction));
    }
    return record;
}

} // namespace pebpeb
