/*
 * Checks reviewMissions() by itself, without a phone, from a table of records before and after.
 * Each case compares the three results that callers rely on: which missions are open, which number
 * comes next and how many diamonds are due.
 */
#include "services/mission_panel/review.h"

#include <gtest/gtest.h>

namespace pebpeb::mission_panel {
namespace {

TEST(MissionReview, ClearsWhatIsReachedAndFillsTheFreePlaces) {
    struct Case {
        const char* name;
        Missions::Open open;
        int next;
        Missions::Open openAfter;
        int nextAfter;
        int reward;
    };
    // Mission 1 asks for 100, or 80 once eased, and pays 50. Mission 3 asks for 15 and pays 10.
    const Missions::Open nearly{{1, {99}}, {2, {}}, {3, {14}}};
    // In "two at once" missions 1 and 3 pay 50 + 10, 4 and 5 fill up and next becomes 6. A next of
    // 0 is raised past the highest known open number, 3 + 1 = 4, but the unknown 900 does not push
    // it.
    const Case cases[] = {
        {"just short", nearly, 4, nearly, 4, 0},
        {"two at once", {{1, {100}}, {2, {7, 1}}, {3, {20}}}, 4, {{2, {7, 1}}, {4, {}}, {5, {}}}, 6, 60},
        {"an eased target", {{1, {80, 1}}, {2, {}}, {3, {}}}, 4, {{2, {}}, {3, {}}, {4, {}}}, 5, 50},
        {"places left empty", {{2, {7}}}, 9, {{2, {7}}, {9, {}}, {10, {}}}, 11, 0},
        {"the last to hand out", {{1, {100}}, {2, {}}, {3, {15}}}, 249, {{2, {}}, {249, {}}}, 250, 60},
        {"none left", {}, 250, {}, 250, 0},
        {"a row without next", nearly, 0, nearly, 4, 0},
        {"mission 0", {{0, {}}, {1, {100}}, {2, {}}}, 4, {{2, {}}, {4, {}}}, 5, 50},
        {"a next that lags", {{2, {}}, {3, {15}}, {4, {2}}}, 3, {{2, {}}, {4, {2}}, {5, {}}}, 6, 10},
        {"unknown numbers", {{1, {100}}, {2, {3, 9}}, {900, {5}}}, 4, {{2, {3, 9}}, {4, {}}, {900, {5}}}, 5, 50},
        {"a fourth mission", {{1, {100}}, {2, {}}, {3, {}}, {4, {9}}}, 5, {{2, {}}, {3, {}}, {4, {9}}}, 5, 50},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Review review = reviewMissions({.data = each.open, .next = each.next});
        // The JSON covers number, progress and ease step in one comparison.
        EXPECT_EQ(toJson(review.after.data), toJson(each.openAfter));
        EXPECT_EQ(review.after.next, each.nextAfter);
        EXPECT_EQ(review.getDiamond, each.reward);
    }
}

} // namespace
} // namespace pebpeb::mission_panel
