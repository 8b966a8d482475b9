/*
 * Checks how other players' names are made fit to show and how their scores are ranked. Names are
 * cut by characters, not bytes, and a line break of two characters becomes two spaces.
 */
#include "services/player_name.h"
#include "services/ranking_row.h"

#include <gmock/gmock.h>

namespace pebpeb {
namespace {

using testing::ElementsAre;

TEST(PlayerName, IsOneShortLineThatSteersNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"ぺぶ😀<b>&", "ぺぶ😀<b>&"},
        {"a\r\nb\tc\u2028d", "a  b c d"},
        {"\xE2\x80\xAEok\xE2\x80\x8F\xE2\x81\xA7", "ok"},
        {"一二三四五六七八九十百", "一二三四五六七八九十"},
        {"cut\xE3\x81", "cut"},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(showableName(name), shown);
}

// Three equal scores share rank 2 and use up 3 and 4, so 700 comes fifth; scores of zero count as
// vacant and go on counting singly.
TEST(CompetitionRanks, AreSharedByEqualScoresButNotByVacantPlaces) {
    EXPECT_THAT(competitionRanks({900, 800, 800, 800, 700}), ElementsAre(1, 2, 2, 2, 5));
    EXPECT_THAT(competitionRanks({500, 500, 0, 0}), ElementsAre(1, 1, 3, 4));
}

} // namespace
} // namespace pebpeb
