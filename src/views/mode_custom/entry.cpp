/*
 * Joins a player's customs with the catalogue into the entries of the upgrade shop, and puts a
 * chosen entry into a slot. The entries follow the catalogue's display order, and each holds the
 * present level and, where a further one has a price, the offer for it. Filling a slot changes the
 * given customs in place and saves nothing, and entries built earlier do not follow the change.
 */
#include "views/mode_custom/entry.h"

#include "catalogue/custom_equip_data.h"
#include "catalogue/custom_item_data.h"
#include "catalogue/text_data.h"
#include "services/customs.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace pebpeb {
namespace {

/// A stored level beyond the catalogue's counts as the last one.
int levelOf(const Customs::Levels& owned, int no, int lastLevel) {
    const auto found = owned.find(no);
    // With three levels in the catalogue, a stored 9 counts as 3 and a stored -1 as 0.
    return found == owned.end() ? 0 : std::clamp(found->second, 0, lastLevel);
}

std::string effectAt(const CustomEquipData& data, int level) {
    const std::optional<double> value = data.affectAt(level);
    if (!value) return "--";
    // Factors keep two decimals and other effects none: 1.5 is written as 1.50 after the times
    // sign, and 12.0 as 12 after any other.
    return fmt::format("{}{:.{}f}", data.affectCase, *value, data.affectCase == timesSign ? 2 : 0);
}

std::string titleOfNextLevel(const ShopEntry& entry) {
    // The list name of owned equipment already ends in its level, so one called Bell at level 2
    // gives "Bell Lv2→3". At level 0 the name carries no level, and Lv0 is added.
    return fmt::format("{}{}→{}", entry.listName, entry.level == 0 ? "Lv0" : "", entry.level + 1);
}

ShopEntry equipEntry(const Customs& customs, int no, Language language) {
    const CustomEquipData data = getCustomEquipData(no, language);
    const int level = levelOf(customs.equip, no, std::ssize(data.affect));
    ShopEntry entry{
        .kind = CustomKind::equip,
        .no = no,
        .level = level,
        .open = data.open,
        .inUse = std::ranges::count(customs.equipset, no) > 0,
        .listName = level == 0 ? data.name : fmt::format("{} Lv{}", data.name, level),
        .listAffect = getTextData(language, Text::EffectLabel) + " " + effectAt(data, level),
    };
    // The offer is made after the entry, because its title and effect are built from the entry's
    // own name, level and effect.
    if (const std::optional<int> price = data.priceAt(level + 1)) {
        entry.next = {*price, titleOfNextLevel(entry), entry.listAffect + " → " + effectAt(data, level + 1)};
    }
    return entry;
}

ShopEntry itemEntry(const Customs& customs, int no, Language language) {
    const CustomItemData data = getCustomItemData(no, language);
    ShopEntry entry{
        .kind = CustomKind::item,
        .no = no,
        .level = levelOf(customs.item, no, std::ssize(data.price)),
        .open = data.open,
        .listName = data.name,
        .listAffect = data.affect,
    };
    if (const std::optional<int> price = data.priceAt(entry.level + 1)) {
        entry.next = {*price, titleOfNextLevel(entry), entry.listAffect};
    }
    return entry;
}

} // namespace

std::vector<ShopEntry> shopEntries(const Customs& customs, CustomKind kind, Language language) {
    std::vector<ShopEntry> entries;
    if (kind == CustomKind::equip) {
        for (const int no : getCustomEquipData(displayOrder)) entries.push_back(equipEntry(customs, no, language));
    } else {
        for (const int no : getCustomItemData(displayOrder)) entries.push_back(itemEntry(customs, no, language));
    }
    return entries;
}

bool fillSlot(Customs& customs, CustomKind kind, int no) {
    const CustomsHalf half = halfOf(customs, kind);
    // Only unlocked slots are searched. The clamp is needed because first() must not be asked for
    // more slots than there are, or for a negative number.
    const auto unlocked = std::span{half.slots}.first(std::clamp<int>(half.unlocked, 0, std::ssize(half.slots)));
    if (kind == CustomKind::equip && std::ranges::count(unlocked, no) > 0) return false;

    // Zero or less marks an empty slot. With 5, 0 and 0 held and two slots unlocked, the new
    // number goes into the second; with one unlocked, nothing changes and the result is false.
    const auto free = std::ranges::find_if(unlocked, [](int held) { return held <= 0; });
    if (free == unlocked.end()) return false;
    *free = no;
    return true;
}

} // namespace pebpeb
