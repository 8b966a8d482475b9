#pragma once

#include "catalogue/mission_data.h"
#include "support/phone.h"
#include "support/society.h"

#include <gmock/gmock.h>

namespace pebpeb::test {

/// A player with the account id 1, whom the test may surround with others before it opens a view.
class SocialFixture : public testing::Test {
protected:
    static constexpr AccountId me = 1;

    explicit SocialFixture(const AccountSeed& seed) : phone(seed) {}

    void enter(ViewId id, const Post& post = {}) {
        if (phone.game().AID == 0) phone.openHub();
        phone.enter(id, post);
    }
    AccountId add(const std::string& name) { return world.add(account().named(name)).id; }

    void tap(std::string_view picture, int nth = 1) {
        phone.tap(picture, nth);
        phone.settle();
    }
    void tapText(std::string_view part) {
        phone.tap(phone.findText(part));
        phone.settle();
    }
    /// Presses a button of the alert that is open or about to come, and gives its message.
    std::string readAlert(int button = 0) {
        phone.waitUntil([this] { return phone.alert().has_value(); }, 5s);
        const std::string message = phone.alert()->message;
        phone.answerAlert(button);
        return message;
    }
    void scrollToEnd() {
        for (int i = 0; i < 14; ++i) phone.drag({200, 400}, {200, 20}, 2);
        phone.wait(1s);
    }

    std::string text(Text no, const TextArg& first = {}, const TextArg& second = {}) const {
        return phone.game().text(no, first, second);
    }
    std::int64_t progressOf(int mission) const { return phone.storedMissions().data.at(mission).progress; }

    Phone phone;
    World& world = phone.world();
};

/// The first mission of a type.
inline int missionOf(MissionType type) {
    int number = 1;
    while (getMissionData(number).type != type) ++number;
    return number;
}

/// A player far enough on to have every view, whose open missions are of these types.
inline AccountSeed playerWith(std::initializer_list<MissionType> types) {
    Missions::Open open;
    for (const MissionType type : types) open[missionOf(type)] = {};
    return account().openMissions(open, 200);
}

} // namespace pebpeb::test
