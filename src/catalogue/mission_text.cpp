/*
 * Turns a mission into one sentence by filling the text table's wording for its type. missionText
 * picks the entry and passes the values in the order which that entry expects, while the two
 * helpers turn a number into a name in the same language. An empty string comes back where there
 * is nothing to ask.
 */
#include "catalogue/mission_text.h"

#include "catalogue/chara_data.h"
#include "catalogue/text_data.h"

namespace pebpeb {
namespace {

std::string itemName(Language language, SpawnCode item) {
    switch (item) {
    case stoneCode: return getTextData(language, Text::RainbowStone);
    case fireworksNo: return getTextData(language, Text::Fireworks);
    case leafCode: return getTextData(language, Text::Leaf);
    case meatCode: return getTextData(language, Text::Meat);
    case candyCode: return getTextData(language, Text::Candy);
    case metalCode: return getTextData(language, Text::Metal);
    case medicineCode: return getTextData(language, Text::Medicine);
    default: return {};
    }
}

std::string_view creatureName(Language language, int no) {
    return charaData(no).names.in(language);
}

} // namespace

std::string missionText(Language language, const MissionData& mission, int easeStep) {
    using enum MissionType;
    // What this number means depends on the type: a game level for score, a creature for the catch
    // types, a spawn code for useItemInRound, the hearts for buyHearts. The other types leave it
    // unread.
    const int no = mission.no;
    const int target = mission.target(easeStep);
    switch (mission.type) {
    case none: break;
    case score: return getTextData(language, Text::MissionScore, no, target);
    case catchCreature: return getTextData(language, Text::MissionCatch, creatureName(language, no), target);
    case catchInRound: return getTextData(language, Text::MissionCatchInRound, creatureName(language, no), target);
    case useItemInRound: return getTextData(language, Text::MissionUseItem, itemName(language, no), target);
    case comboInRound: return getTextData(language, Text::MissionCombo, target);
    // The entry takes diamonds before hearts, so the target goes first: target 30 with no 5 puts
    // 30 at {1} and 5 at {2}.
    case buyHearts: return getTextData(language, Text::MissionBuyHearts, target, no);
    case friendRequests: return getTextData(language, Text::MissionFriendRequests, target);
    case friends: return getTextData(language, Text::MissionFriends, target);
    case sendHearts: return getTextData(language, Text::MissionSendHearts, target);
    case receiveHearts: return getTextData(language, Text::MissionReceiveHearts, target);
    case mutationsInRound: return getTextData(language, Text::MissionMutations, target);
    }
    return {};
}

} // namespace pebpeb
