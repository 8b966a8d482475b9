/*
 * Pins the list of missions, whose numbers must keep their meaning. allMissions() gathers the list
 * by number, and the tests compare its totals, sample rows, hints, easing, listing and wording.
 * Special keys of getMissionData() give the summary and the listing instead of a mission.
 */
#include "catalogue/chara_data.h"
#include "catalogue/mission_data.h"
#include "catalogue/mission_text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <climits>

namespace pebpeb {
namespace {

using enum MissionType;

std::vector<MissionData> allMissions() {
    std::vector<MissionData> missions;
    // The summary's max is the last number, so this loop grows with the catalogue.
    for (int no = 1; no <= getMissionData(missionSummary).max; ++no) missions.push_back(getMissionData(no));
    return missions;
}

// The sign of `first` tells the kind of recipe. Above 0 it is a parent, whose mix list must hold
// `second` as partner. Otherwise it is a food, negated, and `second` is the eater: {-4, 80} for
// creature 78 needs a row in creature 80's evol list with eat 4 and birth 78.
bool breeds(const MissionHint& hint, int creature) {
    if (hint.first > 0) {
        return std::ranges::any_of(charaData(hint.first).mix, [&](const MixEntry& recipe) {
            return recipe.partner == hint.second && recipe.birth == creature;
        });
    }
    return std::ranges::any_of(charaData(hint.second).evol, [&](const EvolEntry& recipe) {
        return recipe.eat == -hint.first && recipe.birth == creature;
    });
}

TEST(Missions, MeetTheirTotals) {
    std::array<int, 12> ofType{};
    for (const MissionData& mission : allMissions()) ++ofType.at(static_cast<int>(mission.type));

    // Indexed by the type's own value; no mission has type 0. The counts add up to the 249 of the
    // next check.
    EXPECT_THAT(ofType, testing::ElementsAre(0, 35, 66, 58, 21, 48, 1, 1, 4, 4, 1, 10));
    EXPECT_EQ(getMissionData(missionSummary), MissionData{.max = 249});
    EXPECT_EQ(totalMissionReward(), 7900);
    // These are the counts of types 3, 4, 5 and 11 above.
    EXPECT_EQ(std::ranges::count_if(allMissions(), &MissionData::perRound), 58 + 21 + 48 + 10);
}

TEST(Missions, KeepTheNumbersThatPlayersHaveStored) {
    // Each row holds type, object, targets from hardest to easiest, reward and perhaps a hint. The
    // samples run from the first mission to the last, so one put in between would shift those
    // after it and show up here.
    const std::pair<int, MissionData> landmarks[] = {
        {1, {score, 1, {100, 80, 60, 50}, 50}},
        {3, {catchInRound, 2, {15, 12, 9, 8}, 10}},
        {5, {buyHearts, 5, {50}, 50}},
        {6, {friendRequests, 0, {1}, 20}},
        {7, {score, 1, {2500, 2000, 1500, 1250}, 10}},
        {14, {comboInRound, 0, {8, 7, 5, 4}, 5}},
        {64, {useItemInRound, stoneCode, {3, 2}, 15}},
        {116, {score, 3, {1000000, 800000, 600000, 500000}, 30}},
        {120, {catchInRound, 12, {100, 80, 60, 50}, 50, MissionHint{3, 2}}},
        {147, {useItemInRound, fireworksNo, {9, 8, 6, 5}, 25}},
        {165, {mutationsInRound, 0, {5, 4, 3}, 5}},
        {173, {useItemInRound, medicineCode, {9, 8, 6, 5}, 25}},
        {211, {mutationsInRound, 0, {50, 40, 30, 25}, 50}},
        {247, {comboInRound, 0, {100, 80, 60, 50}, 50}},
        {249, {catchCreature, 78, {100, 80, 60, 50}, 50, MissionHint{metalCode, 80}}},
    };
    for (const auto& [no, mission] : landmarks) EXPECT_EQ(getMissionData(no), mission) << no;
}

TEST(Missions, HintAtARecipeThatBreedsTheCreature) {
    int hints = 0;
    for (const MissionData& mission : allMissions()) {
        if (!mission.hint) continue;
        ++hints;
        // `no` inside a mission is its object, here a creature, and not the mission's own number:
        // mission 249 has 78.
        EXPECT_TRUE(breeds(*mission.hint, mission.no)) << "creature " << mission.no;
        if (mission.no == 27) {
            EXPECT_EQ(mission.hint, (MissionHint{metalCode, 2}));
        }
    }
    // Guards the loop above, which would pass if the hints were lost.
    EXPECT_EQ(hints, 94);
}

TEST(Missions, AreEmptyForANumberThatNamesNone) {
    EXPECT_EQ(getMissionData("17"), getMissionData(17));
    for (const EntryNumber stray : {EntryNumber{250}, {-2}, {1.5}, {"first"}}) {
        EXPECT_EQ(getMissionData(stray), MissionData{});
    }
    // Without targets there is nothing to index, so 0 is the answer.
    EXPECT_EQ(MissionData{}.target(0), 0);
    EXPECT_FALSE(MissionData{}.canEase(0));
}

TEST(Missions, EaseNoFurtherThanTheirLastTarget) {
    // Its targets are 5, 4 and 3. Eased once, it can still go on to 3; eased twice, it is at the
    // end. Counts outside the range are held to the nearest target.
    const MissionData mission = getMissionData(165);
    EXPECT_TRUE(mission.canEase(1));
    EXPECT_FALSE(mission.canEase(2));
    EXPECT_EQ(mission.target(1), 4);
    EXPECT_EQ(mission.target(INT_MAX), 3);
    EXPECT_EQ(mission.target(-1), 5);
}

TEST(Missions, AreListedOneToALine) {
    const std::string text = getMissionData(missionListing).text;
    EXPECT_THAT(text, testing::StartsWith("0\t249\n1\t1\t1\t100,80,60,50\t50\t\n"));
    EXPECT_THAT(text, testing::HasSubstr("\n4\t5\t\t6,5,4,3\t5\t\n"));
    // This 0 is the stone's code and must be written out, whereas a mission without an object
    // leaves the column blank.
    EXPECT_THAT(text, testing::HasSubstr("\n64\t4\t0\t3,2\t15\t\n"));
    EXPECT_THAT(text, testing::HasSubstr("\n69\t4\thanabi\t3,2\t15\t\n"));
    EXPECT_THAT(text, testing::EndsWith("\n249\t2\t78\t100,80,60,50\t50\t-4,80\n"));
}

TEST(Missions, TellTheirObjectAndPresentTarget) {
    EXPECT_EQ(missionText(Language::ja, getMissionData(11), 0), "Level2でScore5000以上出す");
    EXPECT_EQ(missionText(Language::zHt, getMissionData(8), 1), "累計採集咘小紅80隻");
    // The last argument is how often the mission was eased: the targets 9, 8, 6, 5 give 5 after
    // three times.
    EXPECT_EQ(missionText(Language::ja, getMissionData(173), 3), "1ゲームの間に薬を5回使用する");
    EXPECT_EQ(missionText(Language::zHs, getMissionData(5), 0), "用50颗钻石兑换5颗爱心");
    EXPECT_EQ(missionText(Language::ja, MissionData{}, 0), "");
}

} // namespace
} // namespace pebpeb
