/*
 * Looks up what two creatures, or a creature and its food, turn into, and works out the score that
 * the new one carries.
 */
#include "views/mode_game/rules/breeding.h"

#include "catalogue/chara_data.h"

#include <algorithm>

namespace pebpeb::mode_game {

std::optional<Creature> mutationOf(const Creature& waiting, const Creature& landed) {
    const std::vector<MixEntry>& recipes = charaData(waiting.no).mix;
    const auto recipe = std::ranges::find(recipes, landed.no, &MixEntry::partner);
    if (recipe == recipes.end()) return std::nullopt;

    // Two creatures worth 10 each, the waiting one with count 1, give count 2 and a score of (10 +
    // 10) * 2 = 40.
    const int count = waiting.count + 1;
    return Creature{.no = recipe->birth, .score = (waiting.score + landed.score) * count, .count = count};
}

int drawEvolution(int no, int food, Random& random) {
    std::vector<int> births;
    for (const EvolEntry& recipe : charaData(no).evol) {
        // A birth listed twice for the same food is twice as likely.
        if (recipe.eat == food) births.push_back(recipe.birth);
    }
    return births.empty() ? 0 : births[random.between(0, static_cast<int>(births.size()) - 1)];
}

Creature evolutionOf(const Creature& fed) {
    return {.no = fed.after, .score = 2 * fed.score, .count = fed.count};
}

} // namespace pebpeb::mode_game
