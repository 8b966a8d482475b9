#pragma once

#include <cstdint>

// What collects and bursts are worth.
namespace pebpeb::mode_game {

using Points = std::int64_t;

/// The kinds from 1 to this drop by themselves; all others are bred from them.
inline constexpr int basicKinds = 10;

constexpr bool isBasicKind(int no) {
    return no >= 1 && no <= basicKinds;
}

/// A round's score.
class Score {
public:
    /// Gives the points as they are credited.
    Points addScore(Points points);
    Points total() const { return total_; }

private:
    Points total_ = 0;
};

/// Collects of one kind in a row.
class ComboChain {
public:
    struct Link {
        Points points = 0;
        /// The counter at this collect; 0 for the one that starts a chain.
        int count = 0;
    };

    /// Takes in a collect. A creature `marked` by the stone or by food adds a step that counts from the next one on.
    Link collect(int no, Points score, bool marked, bool feverFlag);
    void end() { *this = {}; }

    int counter() const { return topWaitScaleCombo_; }

private:
    int topWaitNum_ = 0;
    int topWaitScaleCombo_ = 0;
};

/// How much larger than usual a creature of this count is.
double growthAt(int count);

/// What a big creature gives when it bursts.
struct BurstYield {
    Points points = 0;
    /// New creatures, and as many fever orbs.
    int pieces = 0;
    int seconds = 0;

    bool operator==(const BurstYield&) const = default;
};

BurstYield burstYield(int no, Points score, int count);

/// The displayed score a frame later, on its climb to the real one.
Points climbTowards(Points shown, Points score);

} // namespace pebpeb::mode_game
