#pragma once

#include "engine/time.h"
#include "framework/backend.h"

// Saving columns of the player's records, as they stand in memory at the call. A save waits for the answers to
// earlier ones of its row, since a late resend of theirs would bring back an old balance or a cleared mission.
namespace pebpeb {

enum class PlayerColumn { play, stock, timebase, diamond, login, logincount, device, ui, country, ver };
enum class CustomsColumn { equiplv, equip, equipset, itemlv, item, itemset };
enum class MissionsColumn { data, next };

void savePlayer(Game& game, const std::vector<PlayerColumn>& columns, OnAnswer onAnswer);
void saveCustoms(Game& game, const std::vector<CustomsColumn>& columns, OnAnswer onAnswer);
void saveMissions(Game& game, const std::vector<MissionsColumn>& columns, OnAnswer onAnswer);

/// Which answers count as saved.
enum class Accept { Update, InsertOrUpdate, AnyAnswer };

/// Handles a save's answer in the usual way: `onSaved`, or the network-error alert.
OnAnswer orNetworkError(Game& game, Accept accept, Callback onSaved = {});

/// Why a balance changed.
enum class LedgerCase {
    Purchase = 1,
    Hearts = 2,
    MissionRewards = 3,
    SlotUnlocked = 4,
    LevelBought = 5,
    OfferWall = 6,
    EaseStep = 7,
    LoginBonus = 8,
};

/// One change of the diamond balance.
struct LedgerEntry {
    LedgerCase reason;
    std::int64_t qty;
    std::int64_t after;
};

/// Adds `qty`, which is negative for a payment, to the balance in memory.
[[nodiscard]] LedgerEntry changeDiamonds(Game& game, std::int64_t qty, LedgerCase reason);

/// Adds the entry to the ledger, without looking at the answer.
void writeLedger(Game& game, const LedgerEntry& entry);
/// The same, bearing the time `created`. The back end knows a resend only as a row equal to the latest, time and all.
void writeLedger(Game& game, const LedgerEntry& entry, UnixTime created, OnAnswer onAnswer);

/// Saves the balance with any other columns. Once that is accepted it calls `onSaved`, writes the ledger row and then
/// calls `afterLedger`: each change has its own order.
void saveBalance(Game& game, const LedgerEntry& entry, Callback onSaved, std::vector<PlayerColumn> others = {},
                 Accept accept = Accept::Update, Callback afterLedger = {});

} // namespace pebpeb
