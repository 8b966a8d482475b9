/*
 * Builds the terms of a round from its level and then lets equipment alter them in place. Effects
 * pile up with each call, so a slot must be applied once only.
 */
#include "views/mode_game/rules/round_rules.h"

#include "catalogue/custom_equip_data.h"

namespace pebpeb::mode_game {

RoundRules RoundRules::ofLevel(int rank) {
    switch (rank) {
    case 2: return {rank, 60, 6, 30, SpawnTable{10, SpawnTable::Extras::fireworks}};
    case 3: return {rank, 60, 5.5, 40, SpawnTable{10, SpawnTable::Extras::fireworksAndFood}};
    // Takes in level 1 and any level without a case of its own; only level 1 is cut to 30 seconds.
    default: return {rank, rank == 1 ? 30 : 60, 7, 20, SpawnTable{5, SpawnTable::Extras::none}};
    }
}

void RoundRules::equip(const Customs& myCostoms) {
    for (std::size_t slot = 0; slot < myCostoms.equipset.size(); ++slot) equip(myCostoms, slot);
}

void RoundRules::equip(const Customs& myCostoms, std::size_t slot) {
    const int no = myCostoms.equipset.at(slot);
    const auto owned = myCostoms.equip.find(no);
    if (owned == myCostoms.equip.end()) return;
    const CustomEquipData piece = getCustomEquipData(no);
    const std::optional<double> affect = piece.affectAt(owned->second);
    if (!affect) return;

    switch (piece.effectCase) {
    // Factors multiply: two pieces of 1.5 for the same kind make 2.25.
    case EquipEffect::pebAppear: spawnTable.multiplyWeight(piece.caseNo.value(), *affect); break;
    case EquipEffect::pebScore: spawnTable.multiplyScore(piece.caseNo.value(), *affect); break;
    case EquipEffect::addTimer: roundTimerMax += static_cast<int>(*affect); break;
    // A smaller maximum fills sooner: an effect of 5 lowers 35 orbs to 30. Fractions are dropped.
    case EquipEffect::feverGauge: feverMax -= static_cast<int>(*affect); break;
    case EquipEffect::none: break;
    }
}

} // namespace pebpeb::mode_game
