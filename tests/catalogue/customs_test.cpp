/*
 * Checks the equipment and the start items that a player can buy, by samples from each catalogue.
 * Prices and effects are asked for by level, counted from 1, and a level that does not exist must
 * give nothing instead of a zero or the nearest level. Number 0 stands for an empty slot.
 */
#include "catalogue/custom_equip_data.h"
#include "catalogue/custom_item_data.h"

#include <gtest/gtest.h>

namespace pebpeb {
namespace {

TEST(Equipment, HasAPriceAndAnEffectForEachOfItsLevelsAndNoOther) {
    // Price and effect are those of the top level, so the level above it must have neither.
    const struct {
        int no, topLevel, price;
        std::string_view sign;
        double affect;
    } cases[] = {{1, 5, 250, "×", 3}, {27, 5, 250, "×", 5}, {28, 30, 155, "＋", 30}, {29, 10, 500, "＋", 10}};

    for (const auto& [no, topLevel, price, sign, affect] : cases) {
        SCOPED_TRACE(no);
        const CustomEquipData piece = getCustomEquipData(no);
        EXPECT_EQ(piece.priceAt(topLevel), price);
        EXPECT_EQ(piece.affectCase, sign);
        EXPECT_EQ(piece.affectAt(topLevel), affect);
        EXPECT_EQ(piece.priceAt(topLevel + 1), std::nullopt);
        EXPECT_EQ(piece.affectAt(topLevel + 1), std::nullopt);
        EXPECT_EQ(piece.affectAt(0), std::nullopt);
    }
}

TEST(Equipment, IsNamedAfterItsTargetAndEffect) {
    EXPECT_EQ(getCustomEquipData(7, Language::zHt).name, "咘咘魚的出現幾率上升");
    EXPECT_EQ(getCustomEquipData(28, Language::zHs).name, "剩余时间增加");

    const CustomEquipData piece = getCustomEquipData("18", Language::zHs);
    // This name stays Japanese whatever language is asked for.
    EXPECT_EQ(piece.name_en, "ペブーバのスコアアップ");
    EXPECT_EQ(piece.effectCase, EquipEffect::pebScore);
    EXPECT_EQ(piece.caseNo, 9);
}

TEST(StartItems, ArePaidEitherByTheRoundOrOnce) {
    const CustomItemData byTheRound = getCustomItemData(7);
    EXPECT_EQ(byTheRound.name, "虹色の石(1回ダイヤ-10)");
    // The two ways to pay mirror each other: this item costs nothing to get and 10 for each use,
    // while item 13 costs 3000 once and then nothing.
    EXPECT_EQ(byTheRound.priceAt(1), 0);
    EXPECT_EQ(byTheRound.usePriceAt(1), 10);
    EXPECT_EQ(byTheRound.usePriceAt(2), std::nullopt);

    const CustomItemData forGood = getCustomItemData(13, Language::zHt);
    EXPECT_EQ(forGood.name, "爆竹咘(不消費鑽石)");
    EXPECT_EQ(forGood.affect, "附帶爆竹咘開始遊戲");
    EXPECT_EQ(forGood.priceAt(1), 3000);
    EXPECT_EQ(forGood.usePriceAt(1), 0);
}

TEST(Slots, GiveNothingWhileEmpty) {
    // The rainbow stone's code is 0 as well, so an empty slot must not seem to hold one.
    EXPECT_EQ(getCustomItemData(0).caseNo, std::nullopt);
    EXPECT_EQ(getCustomEquipData(0).effectCase, EquipEffect::none);
}

} // namespace
} // namespace pebpeb
