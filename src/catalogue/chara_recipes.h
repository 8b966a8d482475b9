#pragma once

#include <optional>
#include <variant>
#include <vector>

namespace pebpeb {

/// Where a recipe is meant to hold. These are carried with the data; in a round every recipe holds everywhere.
struct RecipeConditions {
    std::vector<int> environCage;  ///< environment codes of the container
    std::vector<int> environRoom;  ///< environment codes of the room
    std::vector<int> pinpointCage; ///< container numbers
    std::vector<int> pinpointRoom; ///< room numbers

    bool operator==(const RecipeConditions&) const = default;
};

/// A mutation of the waiting creature when a partner lands on it.
struct MixEntry {
    int partner = 0;
    int birth = 0; ///< the creature that results
    RecipeConditions conditions;
    int flag = 10;
    int birthWeight = 1;

    bool operator==(const MixEntry&) const = default;
};

/// An evolution of a creature that is fed.
struct EvolEntry {
    int eat = 0; ///< the food's number
    int count = 0;
    int flag = 0;
    int birth = 0; ///< the creature that results
    RecipeConditions conditions;
    std::optional<int> timeFlag; ///< a month, 1 to 12

    bool operator==(const EvolEntry&) const = default;
};

enum class RecipeCase { mix, evol };

/// Points at the recipe that produces a creature.
struct RecipeHint {
    int data = 0; ///< the creature that holds the recipe
    RecipeCase recipeCase = RecipeCase::mix;
    int index = 0; ///< the recipe's place in that creature's list, counted from 1

    bool operator==(const RecipeHint&) const = default;
};

/// Tells where a basic creature is found.
struct EnvironHint {
    std::vector<int> codes;

    bool operator==(const EnvironHint&) const = default;
};

/// One way of obtaining a creature.
using HintEntry = std::variant<RecipeHint, EnvironHint>;

struct BirthWeight {
    int no = 0;
    int weight = 0;

    bool operator==(const BirthWeight&) const = default;
};

/// What a creature breeds, by container and room. Carried, and read by nothing.
struct BirthRule {
    std::vector<BirthWeight> birth;
    RecipeConditions conditions;

    bool operator==(const BirthRule&) const = default;
};

/// The recipe lists of one creature, each in the order that hints count by; empty where it has none.
std::vector<MixEntry> mutationsOf(int no);
std::vector<EvolEntry> evolutionsOf(int no);
std::vector<HintEntry> hintsOf(int no);
std::vector<BirthRule> birthRulesOf(int no);

} // namespace pebpeb
