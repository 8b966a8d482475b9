/*
 * Keeps recipes, birth rules and hand-written hints as flat tables, each row naming the creature
 * it belongs to, and picks out one creature's rows on request. Most hints are not stored: they are
 * found by searching the recipe tables backwards, from a result to the creature that holds the
 * recipe and the recipe's place in that creature's list. The order of the rows is therefore part
 * of the data, and moving one can change the hints. Callers get copies, so the tables stay as they
 * are.
 */
#include "catalogue/chara_recipes.h"

namespace pebpeb {
namespace {

/// A recipe and the creature that holds it. The rows of one creature stand together, in the order of its list.
template <typename Entry>
struct Row {
    // In the recipe tables this is the creature that changes, and the result is the entry's
    // `birth`. In the table of hints it is the creature being hinted at.
    int no;
    Entry entry;
};

// Two rows may share partner and result and differ only in their conditions, as the two for 4 with
// 5 giving 14 do. Both take a place in the list: the rows of 4 put 14 at 1 and 2, 15 at 3 and 4,
// and 90 at 5. `flag` and `birthWeight` keep their defaults of 10 and 1 throughout.
const std::vector<Row<MixEntry>>& mutations() {
    // The waiting creature, then its partner and the result.
    static const std::vector<Row<MixEntry>> rows = {
        {2, {2, 11, {.pinpointCage = {22}}}},
        {2, {17, 19, {.pinpointCage = {6}}}},
        {3, {2, 12, {.pinpointRoom = {6, 8, 14}}}},
        {3, {8, 13, {.environCage = {0, 2, 3}, .environRoom = {2, 3}}}},
        {4, {5, 14, {.environCage = {7}, .pinpointRoom = {4, 7, 12}}}},
        {4, {5, 14, {.pinpointCage = {9, 16, 20}, .pinpointRoom = {11}}}},
        {4, {9, 15, {.environCage = {0, 1}, .pinpointRoom = {11}}}},
        {4, {9, 15, {.environCage = {7}, .environRoom = {1}}}},
        {4, {60, 90, {.pinpointCage = {14}, .pinpointRoom = {11}}}},
        {5, {8, 16, {.environCage = {0, 4, 9, 14}, .environRoom = {14}}}},
        {5, {5, 22, {.environCage = {6}, .environRoom = {6}}}},
        {7, {7, 17, {.pinpointCage = {13}}}},
        {7, {17, 25, {.environCage = {9, 13}}}},
        {8, {9, 18, {.environCage = {7}, .environRoom = {1}}}},
        {8, {9, 18, {.pinpointRoom = {11}}}},
        {10, {14, 20, {.environCage = {7}}}},
        {10, {14, 20, {.pinpointRoom = {11}}}},
        {10, {11, 21, {.environCage = {13}, .environRoom = {1}}}},
        {12, {22, 23, {.pinpointRoom = {13, 14}}}},
        {12, {22, 23, {.environCage = {12}, .environRoom = {14}}}},
        {13, {16, 24, {.environCage = {0, 4, 5, 9}, .pinpointRoom = {10, 16}}}},
        {15, {18, 26, {.pinpointRoom = {13, 14}}}},
        {19, {23, 27, {.pinpointCage = {18}}}},
        {19, {19, 92, {.pinpointRoom = {25}}}},
        {21, {23, 29, {.pinpointCage = {23}, .pinpointRoom = {18}}}},
        {22, {70, 82, {.environCage = {6}, .pinpointRoom = {7}}}},
        {24, {25, 28, {.environCage = {13}, .environRoom = {1, 13}}}},
        {24, {59, 80, {.environRoom = {17}}}},
        {28, {29, 30, {.pinpointCage = {24}, .pinpointRoom = {19}}}},
        {31, {12, 83, {.environRoom = {1}}}},
        {32, {32, 84, {.environCage = {18}}}},
        {32, {23, 87, {.pinpointRoom = {10}}}},
        {33, {61, 93, {.environCage = {7}, .pinpointRoom = {11}}}},
        {35, {76, 99, {.pinpointCage = {28}, .pinpointRoom = {21}}}},
        {36, {94, 95, {.environCage = {14}, .environRoom = {3}}}},
        {39, {41, 94, {.environCage = {14}, .environRoom = {14}}}},
        {49, {48, 91, {.pinpointCage = {26}}}},
        {50, {8, 79, {.pinpointCage = {27}, .pinpointRoom = {21}}}},
        {55, {53, 97, {.pinpointRoom = {26}}}},
        {63, {62, 81, {.pinpointRoom = {23}}}},
        {64, {38, 85, {.environCage = {7}}}},
        {64, {38, 85, {.pinpointRoom = {11}}}},
        {73, {84, 89, {}}},
        {85, {58, 86, {.environCage = {16}, .environRoom = {3}}}},
        {87, {56, 88, {.pinpointRoom = {24}}}},
        {95, {86, 96, {.environCage = {12}, .pinpointRoom = {13}}}},
        {97, {29, 98, {.pinpointRoom = {26}}}},
        {98, {75, 100, {.environCage = {18}, .environRoom = {18}}}},
    };
    return rows;
}

// The twelve rows for food 6 are the ones with a month. They have a count of 0 and a flag of 100,
// and their result is 100 plus the month: creature 1 with month 2 gives 102. A row put in ahead of
// a creature's others shifts the places of those that follow.
const std::vector<Row<EvolEntry>>& evolutions() {
    // The creature that is fed, then the food, its count, the flag and the result; a month may follow the conditions.
    static const std::vector<Row<EvolEntry>> rows = {
        {1, {1, 1, 30, 31, {}}},
        {1, {2, 1, 30, 32, {}}},
        {1, {3, 1, 30, 33, {}}},
        {1, {4, 1, 30, 34, {}}},
        {1, {5, 1, 30, 35, {}}},
        {1, {6, 0, 100, 102, {.pinpointCage = {31}}, 2}},
        {2, {4, 20, 30, 27, {.pinpointCage = {30}}}},
        {2, {1, 1, 30, 36, {}}},
        {2, {2, 1, 30, 37, {}}},
        {2, {5, 1, 30, 38, {}}},
        {3, {3, 1, 30, 39, {}}},
        {3, {4, 20, 30, 40, {.pinpointCage = {30}}}},
        {3, {5, 1, 30, 41, {.environCage = {8}}}},
        {4, {2, 1, 30, 42, {.environCage = {7}}}},
        {4, {2, 1, 30, 42, {.pinpointRoom = {11}}}},
        {4, {4, 1, 30, 43, {.environCage = {7}, .pinpointRoom = {11}}}},
        {5, {3, 1, 30, 44, {.environCage = {6}, .pinpointRoom = {12}}}},
        {5, {4, 20, 30, 45, {.pinpointCage = {30}}}},
        {6, {5, 10, 30, 46, {.environCage = {17}, .environRoom = {17}}}},
        {7, {2, 1, 30, 47, {}}},
        {7, {3, 1, 30, 48, {.environCage = {12}}}},
        {8, {1, 1, 30, 49, {.pinpointCage = {26}}}},
        {8, {3, 1, 30, 50, {.pinpointCage = {27}}}},
        {8, {4, 20, 30, 51, {.pinpointCage = {30}}}},
        {9, {1, 1, 30, 52, {.environCage = {7}}}},
        {9, {5, 1, 30, 53, {.pinpointRoom = {28}}}},
        {10, {4, 20, 30, 54, {.pinpointCage = {30}}}},
        {10, {5, 1, 30, 55, {.pinpointRoom = {16}}}},
        {11, {2, 5, 30, 56, {.pinpointRoom = {24}}}},
        {11, {6, 0, 100, 112, {.pinpointCage = {31}}, 12}},
        {12, {2, 5, 30, 57, {.pinpointRoom = {8}}}},
        {12, {4, 5, 30, 58, {.pinpointCage = {10}}}},
        {13, {1, 5, 30, 59, {.environCage = {3}}}},
        {14, {3, 5, 30, 60, {.environCage = {18}}}},
        {14, {3, 5, 30, 60, {.environRoom = {18}}}},
        {15, {5, 5, 30, 61, {.environCage = {7}, .environRoom = {1}}}},
        {16, {1, 5, 30, 62, {.pinpointRoom = {22}}}},
        {17, {2, 5, 30, 63, {.pinpointRoom = {23}}}},
        {18, {5, 5, 30, 64, {.environCage = {7}, .environRoom = {5}}}},
        {19, {4, 5, 30, 65, {}}},
        {20, {3, 5, 30, 66, {.environCage = {7}, .pinpointRoom = {11}}}},
        {21, {4, 5, 30, 67, {.environCage = {2}, .pinpointRoom = {9}}}},
        {22, {1, 5, 30, 68, {.pinpointCage = {16}, .pinpointRoom = {7}}}},
        {23, {2, 5, 30, 69, {.pinpointRoom = {13, 14, 19}}}},
        {25, {1, 5, 30, 70, {}}},
        {25, {6, 0, 100, 105, {.pinpointCage = {31}, .pinpointRoom = {31}}, 5}},
        {26, {4, 5, 30, 71, {.environCage = {16}}}},
        {27, {4, 20, 30, 72, {.environRoom = {3}, .pinpointCage = {30}}}},
        {28, {3, 5, 30, 73, {}}},
        {29, {2, 5, 30, 74, {.pinpointCage = {23}, .pinpointRoom = {18}}}},
        {30, {5, 10, 30, 75, {.environCage = {18}, .environRoom = {18}}}},
        {31, {6, 0, 100, 103, {.environCage = {15}}, 3}},
        {32, {3, 10, 30, 76, {.environCage = {0}, .environRoom = {1}}}},
        {32, {6, 0, 100, 108, {.pinpointCage = {15}}, 8}},
        {37, {6, 0, 100, 111, {.pinpointCage = {31}}, 11}},
        {38, {6, 0, 100, 107, {.pinpointRoom = {9}}, 7}},
        {55, {6, 0, 100, 104, {.environCage = {14}, .pinpointRoom = {31}}, 4}},
        {67, {1, 10, 30, 77, {.environCage = {13}, .environRoom = {2}}}},
        {76, {6, 0, 100, 101, {.pinpointCage = {31}}, 1}},
        {79, {6, 0, 100, 109, {.pinpointRoom = {31}}, 9}},
        {80, {4, 10, 30, 78, {.environCage = {14}}}},
        {83, {6, 0, 100, 110, {.pinpointRoom = {31}}, 10}},
        {99, {6, 0, 100, 106, {.pinpointCage = {15}}, 6}},
    };
    return rows;
}

// Only 1 and 6 have rules. A rule starts with pairs of creature and weight, and its conditions
// follow. The one rule of 1 without conditions has weights that add up to 34: 10 for 1 itself and
// 3 for each of eight others.
const std::vector<Row<BirthRule>>& birthRules() {
    static const std::vector<Row<BirthRule>> rows = {
        {1, {{{2, 1}}, {.environRoom = {1, 2}}}},
        {1, {{{3, 1}}, {.environCage = {8}}}},
        {1, {{{4, 1}}, {.environCage = {7}}}},
        {1, {{{4, 1}}, {.environRoom = {7}}}},
        {1, {{{5, 1}}, {.environRoom = {5, 6}}}},
        {1, {{{5, 1}}, {.environCage = {5, 6}}}},
        {1, {{{7, 1}}, {.environCage = {12}}}},
        {1, {{{8, 1}}, {.environCage = {11, 13}}}},
        {1, {{{8, 1}}, {.environRoom = {13}}}},
        {1, {{{9, 1}}, {.environCage = {7, 9}}}},
        {1, {{{9, 1}}, {.environRoom = {9}}}},
        {1, {{{10, 1}}, {.environCage = {10}}}},
        {1, {{{10, 1}}, {.environRoom = {10, 14}}}},
        {1, {{{1, 10}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}, {}}},
        {6, {{{6, 1}}, {}}},
    };
    return rows;
}

/// The hints that do not follow from the recipes: where the basic kinds live, and the one creature that is hinted at by
/// only the first of its two recipes.
const std::vector<Row<HintEntry>>& writtenHints() {
    // 1 and 6 are basic too but have no row here, and no recipe results in them, so their hints
    // come out empty. The place of 60's recipe is written by hand and must be kept in step with
    // the rows of 14.
    static const std::vector<Row<HintEntry>> rows = {
        {2, EnvironHint{{1, 2}}}, {3, EnvironHint{{8}}},       {4, EnvironHint{{7}}},
        {5, EnvironHint{{5, 6}}}, {7, EnvironHint{{12}}},      {8, EnvironHint{{11, 13}}},
        {9, EnvironHint{{7, 9}}}, {10, EnvironHint{{10, 14}}}, {60, RecipeHint{14, RecipeCase::evol, 1}},
    };
    return rows;
}

// Goes through the whole table and keeps its order, so the first recipe returned is the one that
// hints call 1. A creature without rows gets an empty list.
template <typename Entry>
std::vector<Entry> entriesOf(int no, const std::vector<Row<Entry>>& rows) {
    std::vector<Entry> entries;
    for (const Row<Entry>& row : rows) {
        if (row.no == no) entries.push_back(row.entry);
    }
    return entries;
}

template <typename Entry>
void addHints(std::vector<HintEntry>& hints, int result, RecipeCase recipeCase, const std::vector<Row<Entry>>& rows) {
    // 0 is no creature's number, so the first row starts its count at 1.
    int holder = 0;
    int index = 0;
    for (const Row<Entry>& row : rows) {
        // Every row moves the count, not just those with the wanted result, since the place is one
        // in the holder's whole list. For result 92, the rows of 19 count 1 for 27 and 2 for 92,
        // which gives a hint to place 2. If a creature's rows were split up, the count would start
        // again at 1 and no longer match `entriesOf`.
        index = row.no == holder ? index + 1 : 1;
        holder = row.no;
        if (row.entry.birth == result) hints.push_back(RecipeHint{holder, recipeCase, index});
    }
}

} // namespace

std::vector<MixEntry> mutationsOf(int no) {
    return entriesOf(no, mutations());
}

std::vector<EvolEntry> evolutionsOf(int no) {
    return entriesOf(no, evolutions());
}

std::vector<HintEntry> hintsOf(int no) {
    std::vector<HintEntry> hints = entriesOf(no, writtenHints());
    // Written hints replace the ones found by search instead of adding to them. Otherwise 60 would
    // get a hint for each of its two recipes in the list of 14.
    if (!hints.empty()) return hints;

    // Mutations go before evolutions, and the order matters to `getBookData`, which follows the
    // first hint to find the family. So 27 is hinted at through 19 first and through 2 second.
    addHints(hints, no, RecipeCase::mix, mutations());
    addHints(hints, no, RecipeCase::evol, evolutions());
    return hints;
}

std::vector<BirthRule> birthRulesOf(int no) {
    return entriesOf(no, birthRules());
}

} // namespace pebpeb
