/*
 * Holds the creature records to the rules that the rest of the catalogue builds on. The first
 * tests look at frames, names and the default record, and the later ones follow the recipes. A
 * hint does not name its result: it points at a row in another creature's record, and resultOf()
 * follows it there.
 */
#include "catalogue/chara_data.h"
#include "catalogue/custom_common.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>

namespace pebpeb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// `data` names the creature whose record holds the recipe, recipeCase picks the mix or the evol
// list, and index counts from 1. So {2, evol, 1} reads the first evolution of creature 2, which
// gives 27. An index of 0 or past the end makes at() throw.
int resultOf(const RecipeHint& hint) {
    const CharaData& holder = charaData(hint.data);
    return hint.recipeCase == RecipeCase::mix ? holder.mix.at(hint.index - 1).birth
                                              : holder.evol.at(hint.index - 1).birth;
}

TEST(CharaData, EveryCreatureHasItsNumberTwoFramesAndABody) {
    for (int no = 1; no <= charaCount; ++no) {
        SCOPED_TRACE(no);
        const CharaData& record = charaData(no);
        EXPECT_EQ(record.no, no);
        // Only a superset is asked for, as an animation may repeat frames or hold more than two:
        // creature 68 lists four and uses a third picture.
        EXPECT_THAT(record.file, testing::IsSupersetOf({charaImage(no, 1), charaImage(no, 2)}));
        EXPECT_TRUE(record.shape || record.radiusSet > 0);
        // Comparing the two truths checks both ways: the fireworks must have a second list, and no
        // other creature may have one.
        EXPECT_EQ(record.fileB.empty(), no != fireworksNo);
    }
}

TEST(CharaData, FramesStandInTheOrderOfTheAnimation) {
    EXPECT_THAT(charaData("68").file, ElementsAre("image/chara/68_1.png", "image/chara/68_3.png",
                                                  "image/chara/68_1.png", "image/chara/68_2.png"));
    EXPECT_THAT(charaData(27).file, SizeIs(10));
    EXPECT_THAT(charaData(fireworksNo).fileB, ElementsAre("image/chara/96_3.png", "image/chara/96_4.png"));
}

TEST(CharaData, NamesFollowTheLanguageAndAreAllDifferent) {
    EXPECT_EQ(getCharaData(2, Language::ja).name, "アカペブ");
    EXPECT_EQ(getCharaData(2, Language::zHs).name, "咘小红");
    EXPECT_EQ(getCharaData(2, Language::zHt).name, "咘小紅");

    for (const Language language : {Language::ja, Language::zHs, Language::zHt}) {
        std::set<std::string_view> names;
        for (int no = 1; no <= charaCount; ++no) names.insert(getCharaData(no, language).name);
        EXPECT_THAT(names, SizeIs(charaCount));
    }
}

TEST(CharaData, TheBasicKindsAndTheFireworksGoByTheShopsNames) {
    // In Traditional Chinese the shop keeps older words for four of them.
    constexpr std::array ownTraditionalName{4, 5, 7, 9};
    for (const int no : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, fireworksNo}) {
        SCOPED_TRACE(no);
        const Translated word = targetWord(no);
        EXPECT_EQ(getCharaData(no, Language::ja).name, word.ja);
        EXPECT_EQ(getCharaData(no, Language::zHs).name, word.zHs);
        // Both sides are truths, so the names must differ for 4, 5, 7 and 9 and agree for the
        // others. Bringing one of the four into line with the shop means taking it off the list.
        EXPECT_EQ(getCharaData(no, Language::zHt).name == word.zHt,
                  std::ranges::find(ownTraditionalName, no) == ownTraditionalName.end());
    }
}

TEST(CharaData, WhatNamesNoCreatureGivesTheDefaultRecord) {
    // 1e300 fits no int, so a lookup that converted before checking the range would have undefined
    // behaviour.
    for (const EntryNumber no : std::initializer_list<EntryNumber>{0, 113, -4, 2.5, 1e300, "pebpeb"}) {
        const CharaData record = getCharaData(no, Language::zHt);
        // The default record keeps the number that was asked for, even a text, and still has a
        // usable scale.
        EXPECT_EQ(record.no, no);
        EXPECT_THAT(record.name, IsEmpty());
        EXPECT_THAT(record.file, IsEmpty());
        EXPECT_DOUBLE_EQ(record.scaleAt(1), 0.2);
        EXPECT_DOUBLE_EQ(record.scaleAt(10), 1);
    }
}

TEST(CharaData, TheGroupsTellHowTheirCreaturesAreBorn) {
    EXPECT_THAT(getCharaData(CharaGroup::basic), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(getCharaData(CharaGroup::mutationBorn), SizeIs(42));
    EXPECT_THAT(getCharaData(CharaGroup::evolutionBorn), SizeIs(60));

    for (const auto& [group, recipeCase] : {std::pair{CharaGroup::mutationBorn, RecipeCase::mix},
                                            std::pair{CharaGroup::evolutionBorn, RecipeCase::evol}}) {
        for (const int no : getCharaData(group)) {
            // The first hint decides. at(0) throws for a creature without hints, and std::get
            // throws if the first is not a recipe.
            EXPECT_EQ(std::get<RecipeHint>(charaData(no).hint.at(0)).recipeCase, recipeCase) << no;
        }
    }
}

TEST(CharaRecipes, PointAtCreaturesAndFoodsThatExist) {
    const auto isCreature = testing::AllOf(testing::Ge(1), testing::Le(charaCount));
    for (int no = 1; no <= charaCount; ++no) {
        SCOPED_TRACE(no);
        for (const MixEntry& entry : charaData(no).mix) {
            EXPECT_THAT(entry.partner, isCreature);
            EXPECT_THAT(entry.birth, isCreature);
        }
        for (const EvolEntry& entry : charaData(no).evol) {
            // The foods are numbered 1 to 6.
            EXPECT_THAT(entry.eat, testing::AnyOf(1, 2, 3, 4, 5, 6));
            EXPECT_THAT(entry.birth, isCreature);
        }
    }
}

TEST(CharaRecipes, EveryHintLeadsToItsCreature) {
    // Starts after the ten basic creatures, which need no recipe: 8 has an EnvironHint, on which
    // std::get would throw, and 6 has no hint at all.
    for (int no = 11; no <= charaCount; ++no) {
        for (const HintEntry& hint : charaData(no).hint) EXPECT_EQ(resultOf(std::get<RecipeHint>(hint)), no);
    }
}

TEST(CharaRecipes, HintsStandInTheOrderThatTheMissionsRelyOn) {
    using enum RecipeCase;
    // ElementsAre fixes the order as well as the content, so swapping two hints fails here
    // although each would still lead to its creature.
    EXPECT_THAT(charaData(20).hint, ElementsAre(RecipeHint{10, mix, 1}, RecipeHint{10, mix, 2}));
    EXPECT_THAT(charaData(27).hint, ElementsAre(RecipeHint{19, mix, 1}, RecipeHint{2, evol, 1}));
    EXPECT_THAT(charaData(60).hint, ElementsAre(RecipeHint{14, evol, 1}));
    EXPECT_THAT(charaData(8).hint, ElementsAre(EnvironHint{{11, 13}}));
    EXPECT_THAT(charaData(6).hint, IsEmpty());
}

} // namespace
} // namespace pebpeb
