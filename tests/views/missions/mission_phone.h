#pragma once

#include "catalogue/mission_text.h"
#include "support/phone.h"

namespace pebpeb::test {

/// A player who goes to the mission view.
struct MissionPhone : Phone {
    explicit MissionPhone(const AccountSeed& seed, PhoneOptions options = {}) : Phone(seed, std::move(options)) {
        visitHub();
        network.log.clear();
    }

    void visitHub() {
        settle();
        enter(ViewId::mode_home);
    }

    void openMissions() { enter(ViewId::mode_mission); }

    std::string textOf(int number, int easeStep = 0) const {
        return missionText(game().LangMaster, getMissionData(number), easeStep);
    }

    /// Lets a card of the celebration come to rest, and taps it away.
    void takeCard() {
        wait(1800ms);
        tapAt({160, 400});
        wait(450ms);
        settle();
    }

    void buyEaseStep(int row = 1) {
        tap("button_missionhelp", row);
        tap("ok");
        settle();
    }
};

} // namespace pebpeb::test
