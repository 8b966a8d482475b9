/*
 * Chains three repairs, purchase, mission reward and presents, so that each begins only after the
 * one before. The steps are built last to first because each needs its follower.
 */
#include "views/mode_home/cut_off_changes.h"

#include "services/mission_journal.h"
#include "services/purchase_credit.h"
#include "views/mode_home/present_claims.h"

namespace pebpeb::mode_home {

void finishCutOffChanges(Game& game, Node hub, Callback onFinished) {
    const Callback last = hub.whileAlive(std::move(onFinished));
    const Callback presents = hub.whileAlive([&game, last] { finishOpenClaim(game, last); });
    const Callback missions = hub.whileAlive([&game, presents] { finishMissionChange(game, presents); });
    finishOpenCredit(game, missions);
}

} // namespace pebpeb::mode_home
