#pragma once

#include "engine/node.h"

#include <cstdint>

// What the ranking view and the daily top eight after a round have in common.
namespace pebpeb {

/// The ranks of scores that are listed best first. Equal scores share a rank and use up the next ones: 900, 800, 800
/// and 700 rank 1, 2, 2 and 4. A score of 0 stands for a vacant place, and those are ranked one after another.
std::vector<std::int64_t> competitionRanks(const std::vector<std::int64_t>& scores);

/// The word in the upper left corner of the screen.
void addRankingHeading(Node parent);

/// One line of a ranking. As it is made, it is a vacant place.
struct RankingRow {
    std::optional<std::int64_t> rank;
    std::string name = "-----";
    std::int64_t score = 0;
    /// Whether it is the player's own.
    bool own = false;

    bool hasMedal() const { return rank >= 1 && rank <= 3; }
};

/// From the centre of a row.
inline constexpr double rankingNameLeft = -45;

/// Draws the row as place `index`, counted from 0, of a list that begins at the origin's height. Gives its group.
Node drawRankingRow(Node list, int index, const RankingRow& row, double nameLeft = rankingNameLeft);

// The pieces of a row, drawn about the origin of its group.
void drawRankDigits(Node group, std::int64_t rank);
void drawNameAndScore(Node group, const RankingRow& row, double nameLeft = rankingNameLeft);

} // namespace pebpeb
