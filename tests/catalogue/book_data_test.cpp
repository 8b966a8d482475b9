/*
 * Checks the book's entries in each of the three languages: that they are complete and distinct,
 * how they classify two sample creatures, and that a stray number gets no entry. Creatures are
 * asked for by number and by text, which must both work.
 */
#include "catalogue/book_data.h"
#include "catalogue/chara_data.h"

#include <gmock/gmock.h>

#include <set>

namespace pebpeb {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::Optional;

TEST(BookData, EveryCreatureHasADescriptionOfItsOwnInEachLanguage) {
    for (const Language language : {Language::ja, Language::zHs, Language::zHt}) {
        std::set<std::string> descriptions;
        for (int no = 1; no <= charaCount; ++no) {
            // value() throws for a missing entry, which fails the test at once.
            const BookEntry entry = getBookData(no, language).value();
            EXPECT_THAT(entry.genus, HasSubstr(std::string{getCharaData(no, language).name}));
            descriptions.insert(entry.description);
        }
        // Two creatures with the same text would leave the set short.
        EXPECT_THAT(descriptions, testing::SizeIs(charaCount));
    }
}

TEST(BookData, ClassifiesACreatureByItsBirthAndItsBasicAncestor) {
    // The last field is the description, which may be anything here.
    EXPECT_THAT(getBookData("56", Language::ja),
                Optional(FieldsAre("ペブ綱", "進化目", "アカペブ科", "ウシオニペブ属", testing::_)));
    EXPECT_THAT(getBookData(14, Language::zHt),
                Optional(FieldsAre("咘綱", "變異目", "小魚咘科", "企鵝咘屬", testing::_)));
}

TEST(BookData, HasNoEntryForWhatNamesNoCreature) {
    for (const EntryNumber no : std::initializer_list<EntryNumber>{0, 113, -1, 2.5, "pebpeb"}) {
        EXPECT_EQ(getBookData(no, Language::ja), std::nullopt);
    }
}

} // namespace
} // namespace pebpeb
