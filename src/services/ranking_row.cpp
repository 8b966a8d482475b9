/*
 * Works out ranks and draws the lines of a ranking. `drawRankingRow` makes a group for each line,
 * puts the plate, rank digits, name and score around its origin, and then moves the whole group to
 * its place in the list.
 */
#include "services/ranking_row.h"

#include "framework/digits.h"
#include "services/player_name.h"
#include "services/side_list.h"

namespace pebpeb {
namespace {

// A medal goes before ownership: the player's own row at rank 2 gets plate 2, not "my". `hasMedal`
// is false for an empty rank, so the rank is read only when there is one.
std::string plateOf(const RankingRow& row) {
    const std::string kind = row.hasMedal() ? std::to_string(*row.rank) : row.own ? "my" : "4";
    return "image/ui/ranking_list_" + kind + ".png";
}

} // namespace

std::vector<std::int64_t> competitionRanks(const std::vector<std::int64_t>& scores) {
    std::vector<std::int64_t> ranks;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // Comparing neighbours is enough because the scores come sorted. For 500, 0, 0 the zeros
        // do not tie, which gives 1, 2, 3.
        const bool tied = i > 0 && scores[i] != 0 && scores[i] == scores[i - 1];
        ranks.push_back(tied ? ranks.back() : std::ssize(ranks) + 1);
    }
    return ranks;
}

void addRankingHeading(Node parent) {
    const Node heading = setImage(parent, "image/ui/title_ranking.png").scaled(0.5);
    placeLeft(heading, -5, heading.shownHeight() / 2);
}

Node drawRankingRow(Node list, int index, const RankingRow& row, double nameLeft) {
    const Node group = list.addGroup();
    const Node plate = setImage(group, plateOf(row)).scaled(0.5);
    if (row.rank && !row.hasMedal()) drawRankDigits(group, *row.rank);
    drawNameAndScore(group, row, nameLeft);
    // The half centres the row in its slot: with a plate shown 40 high, index 2 lies at 100.
    return group.at(sideListX, (index + 0.5) * plate.shownHeight());
}

void drawRankDigits(Node group, std::int64_t rank) {
    const Node digits = group.addGroup();
    drawNumOld(digits, rank, {}, Align::Center, {"combo", 7, 0.25});
    // A long rank must not run into the name.
    placeLeft(shrinkToWidth(digits, 18), -64, -7);
}

void drawNameAndScore(Node group, const RankingRow& row, double nameLeft) {
    placeLeft(drawName(group, row.name, {14, colors::ink}, 110), nameLeft, -9);
    placeRight(shrinkToWidth(drawText(group, std::to_string(row.score), {14}), 110), 65, 7);
}

} // namespace pebpeb
