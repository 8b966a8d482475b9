/*
 * Puts seven catalogues through one shared check, expectSound(), and then looks at the order in
 * which three of them are listed. Each catalogue is reached through two functions of the same
 * name, one that returns a record and one that returns the listed numbers.
 */
#include "catalogue/bg_data.h"
#include "catalogue/cage_data.h"
#include "catalogue/custom_equip_data.h"
#include "catalogue/custom_item_data.h"
#include "catalogue/food_data.h"
#include "catalogue/help_data.h"
#include "catalogue/shopetc_data.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace pebpeb {
namespace {

// The same name is passed for both parameters of expectSound(), and the pointer types pick the
// right overload. Record must be spelled out in the call for that.
template <typename Record>
using Accessor = Record (*)(EntryNumber, Language);

template <typename Record>
std::string nameOf(const Record& record) {
    return std::string{record.name};
}

// Help pages have a title instead of a name. This overload wins over the template because it
// matches as well and is no template.
std::string nameOf(const HelpData& record) {
    return std::string{record.title};
}

/// Holds a catalogue to what all have in common: rows in number order, each listed once and with a name of its own.
template <typename Record>
void expectSound(Accessor<Record> get, std::vector<int> (*list)(DisplayOrder), int count) {
    SCOPED_TRACE(nameOf(get(1, Language::ja)));
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    // Any order will do here, but a gap, a repeat or a stray number fails.
    EXPECT_THAT(list(displayOrder), testing::UnorderedElementsAreArray(numbers));

    std::set<std::set<std::string>> wordings;
    for (const Language language : {Language::ja, Language::zHs, Language::zHt}) {
        std::set<std::string> names;
        for (const int no : numbers) {
            const Record record = get(std::to_string(no), language);
            EXPECT_EQ(record.no.whole(), no);
            names.insert(nameOf(record));
        }
        EXPECT_THAT(names, testing::SizeIs(count));
        // A set of sets: if two languages had exactly the same names, they would fall together and
        // leave fewer than three.
        wordings.insert(names);
    }
    EXPECT_THAT(wordings, testing::SizeIs(3));

    for (const EntryNumber stray : {EntryNumber{count + 1}, {0}, {-1}, {1.5}, {"first"}}) {
        const Record record = get(stray, Language::zHs);
        // The empty record still carries the number that was asked for.
        EXPECT_EQ(record.no, stray);
        EXPECT_EQ(nameOf(record), "");
    }
}

TEST(ListedCatalogues, ListAndNameEveryEntryAndNothingElse) {
    // The counts are fixed here, so a new entry needs its count raised too.
    expectSound<CageData>(getCageData, getCageData, 31);
    expectSound<CustomEquipData>(getCustomEquipData, getCustomEquipData, 29);
    expectSound<CustomItemData>(getCustomItemData, getCustomItemData, 14);
    expectSound<BgData>(getBgData, getBgData, 31);
    expectSound<FoodData>(getFoodData, getFoodData, 6);
    expectSound<HelpData>(getHelpData, getHelpData, 9);
    expectSound<ShopetcData>(getShopetcData, getShopetcData, 4);
}

TEST(ListedCatalogues, ListFirstWhatThePlayerCanHaveFirst) {
    // Pairs compare the level first and the price only within a level: (3, 500) comes before (4,
    // 100).
    const auto rank = [](const auto& record) { return std::pair{record.lv, record.price}; };
    EXPECT_TRUE(std::ranges::is_sorted(getCageData(displayOrder), {}, [&](int no) { return rank(getCageData(no)); }));
    EXPECT_TRUE(std::ranges::is_sorted(getBgData(displayOrder), {}, [&](int no) { return rank(getBgData(no)); }));
    EXPECT_TRUE(std::ranges::is_sorted(getCustomEquipData(displayOrder), {},
                                       [](int no) { return getCustomEquipData(no).open; }));
}

} // namespace
} // namespace pebpeb
