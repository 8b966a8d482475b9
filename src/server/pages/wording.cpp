/*
 * Holds the pages' words as one constant set for each language, and picks the set that fits a
 * request. The sets live as long as the program, so the reference that is returned stays valid
 * after the request is gone.
 */
#include "server/pages/wording.h"

namespace pebpeb::server {
namespace {

constexpr Wording japanese{
    .tag = "ja",
    .close = "とじる",
    .home = "ホームへ",
    .community = "ひろば",
    .newcomers = "最近はじめたプレイヤーです。フレンドになって、ハートを送りあいましょう！",
    .befriend = "フレンド申請",
    .you = "あなた",
    .rewards = "ごほうびページ",
    .noOffers = "いまはお知らせがありません。",
    .comeBack = "また見にきてくださいね。",
    .look = "見る",
};

constexpr Wording simplifiedChinese{
    .tag = "zh-Hans",
    .close = "关闭",
    .home = "回到主页",
    .community = "广场",
    .newcomers = "这些是最近加入的玩家。成为好友，互相赠送爱心吧！",
    .befriend = "申请好友",
    .you = "你自己",
    .rewards = "奖励页面",
    .noOffers = "目前没有活动。",
    .comeBack = "欢迎下次再来看看。",
    .look = "查看",
};

constexpr Wording traditionalChinese{
    .tag = "zh-Hant",
    .close = "關閉",
    .home = "回到主頁",
    .community = "廣場",
    .newcomers = "這些是最近加入的玩家。成為好友，互相贈送愛心吧！",
    .befriend = "申請好友",
    .you = "你自己",
    .rewards = "獎勵頁面",
    .noOffers = "目前沒有活動。",
    .comeBack = "歡迎下次再來看看。",
    .look = "查看",
};

constexpr Wording english{
    .tag = "en",
    .close = "Close",
    .home = "Home",
    .community = "Plaza",
    .newcomers = "These players joined last. Make friends and send each other hearts!",
    .befriend = "Add friend",
    .you = "You",
    .rewards = "Rewards",
    .noOffers = "There are no offers at present.",
    .comeBack = "Do look in again.",
    .look = "Open",
};

} // namespace

const Wording& wordingFor(const Request& request) {
    // These go before the plain "zh" test, which they also match: "zh-TW" would get the simplified
    // characters otherwise.
    for (const char* tag : {"zh-Hant", "zh-TW", "zh-HK"}) {
        if (request.language.starts_with(tag)) return traditionalChinese;
    }
    if (request.language.starts_with("zh")) return simplifiedChinese;
    // The field outranks the browser: "ui" of "en" gives English even when the browser's language
    // is "ja". Any language without a set of its own, such as "fr", ends here as English too.
    return request.parameter("ui").value_or(request.language).starts_with("ja") ? japanese : english;
}

} // namespace pebpeb::server
