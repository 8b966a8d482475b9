/*
 * Gives the word, in three languages, that stands for a spawn code in the names of equipment and
 * start items.
 */
#include "catalogue/custom_common.h"

namespace pebpeb {

Translated targetWord(SpawnCode target) {
    switch (target) {
    case 1: return {"シラペブ", "咘小白", "咘小白"};
    case 2: return {"アカペブ", "咘小红", "咘小紅"};
    case 3: return {"キラペブ", "闪亮咘", "閃亮咘"};
    case 4: return {"ウオペブ", "咘咘鱼", "咘咘魚"};
    case 5: return {"カチペブ", "冰丸咘", "冰丸咘"};
    case 6: return {"コケペブ", "咘小灰", "咘小灰"};
    case 7: return {"ペブムスビ", "饭团咘", "飯團咘"};
    case 8: return {"ペブミドリ", "咘小绿", "咘小綠"};
    case 9: return {"ペブーバ", "粘土咘", "粘土咘"};
    case 10: return {"カルペブ", "咘小古", "咘小古"};
    case fireworksNo: return {"ペブハナビ", "爆竹咘", "爆竹咘"};
    case leafCode: return {"葉っぱ", "叶子", "葉子"};
    case meatCode: return {"お肉", "肉", "肉"};
    case candyCode: return {"キャンディ", "糖果", "糖果"};
    case metalCode: return {"金属", "金属", "金屬"};
    case medicineCode: return {"薬", "药", "藥"};
    case stoneCode: return {"虹色の石", "虹色石", "虹色石"};
    // A code without a case ends here, so a new target needs its own case before a name that uses
    // it can be complete.
    default: return {};
    }
}

} // namespace pebpeb
