#pragma once

#include "catalogue/entry_number.h"
#include "catalogue/spawn_code.h"

#include <optional>
#include <string>
#include <vector>

namespace pebpeb {

/// What a mission counts.
enum class MissionType {
    none = 0,
    score = 1,             ///< the best score at game level `no`
    catchCreature = 2,     ///< creatures of kind `no`
    catchInRound = 3,      ///< the same, within one round
    useItemInRound = 4,    ///< uses of the thing whose spawn code is `no`
    comboInRound = 5,      ///< the best combo
    buyHearts = 6,         ///< diamonds paid for the pack of `no` hearts
    friendRequests = 7,    ///< requests sent
    friends = 8,           ///< friends that the player has
    sendHearts = 9,        ///< hearts sent to friends
    receiveHearts = 10,    ///< hearts taken from presents
    mutationsInRound = 11, ///< mutations of any creature
};

/// How a creature is bred: a creature `first` mutates when `second` lands on it, or a food `first` is fed to `second`.
struct MissionHint {
    SpawnCode first = 0;
    int second = 0;

    bool operator==(const MissionHint&) const = default;
};

/// The record of one mission. The members' initial values are the empty record, which stands for no mission.
struct MissionData {
    MissionType type = MissionType::none;
    int no = 0;           ///< the mission's object, as its type says; 0 where it has none
    std::vector<int> qty; ///< the targets, hardest first: one for each ease step
    int reward = 0;       ///< diamonds
    std::optional<MissionHint> hint;

    int max = 0;      ///< only in the record for `missionSummary`: the number of missions
    std::string text; ///< only in the record for `missionListing`

    /// The target after some ease steps. A stored step outside the list counts as the nearest one; 0 without targets.
    int target(int easeStep) const;
    /// Whether an easier target follows the one of this step.
    bool canEase(int easeStep) const;
    /// Whether the progress starts from 0 in every round.
    bool perRound() const;

    bool operator==(const MissionData&) const = default;
};

/// Asks for the empty record with `max`.
inline constexpr int missionSummary = 0;

/// Asks for the empty record with all missions in `text`, for designers to read. The first line holds 0 and the number
/// of missions; each other line a mission's number, type, object, targets, reward and hint, between tabs.
inline constexpr int missionListing = -1;

/// The mission of a number from 1 on. Any other but the two above gives the empty record.
MissionData getMissionData(EntryNumber no);

/// The diamonds that all missions pay together.
int totalMissionReward();

} // namespace pebpeb
