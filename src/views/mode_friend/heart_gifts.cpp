/*
 * Keeps one gift record per receiver and derives from its time whether the next heart may be
 * given. load() fills the records, drawGiftArea() shows a button or a countdown from them, and a
 * tap updates the record and saves it. The confirmation and onGiven_ follow only after the save
 * has been answered and while the owner still exists.
 */
#include "views/mode_friend/heart_gifts.h"

#include "framework/alerts.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "framework/saves.h"
#include "services/countdown.h"
#include "services/mission_progress.h"

#include <algorithm>

namespace pebpeb::mode_friend {
namespace {

constexpr UnixTime giftInterval = 3600;
constexpr TextStyle lineStyle{14, colors::darkRed};

wire::Save saveOf(const Present& gift) {
    wire::Values values{{"qty", gift.qty}, {"modified", gift.modified}};
    // A record without an id is a new row and must name receiver and giver; a known row gets just
    // its count and time.
    if (!gift.id) values.insert(values.begin(), {{"mid", gift.mid}, {"eid", gift.eid}});
    return {.table = wire::Table::presents, .id = gift.id, .values = values, .autoTime = false};
}

} // namespace

void HeartGifts::load(RowLoader& loader) {
    const wire::Load given{.table = wire::Table::presents,
                           .type = wire::LoadType::all,
                           .where = wire::where("eid", game_.AID),
                           .limit = 500};
    loader.all<Present>(given, [this](const std::vector<Present>& gifts) {
        for (const Present& gift : gifts) present_[gift.mid] = gift;
        // Set even if no gifts came back, since callers wait for the answer and not for a record.
        loaded_ = true;
    });
}

UnixTime HeartGifts::secondsLeft(AccountId receiver) const {
    const auto gift = present_.find(receiver);
    // No record counts as given at time 0, which leaves nothing to wait for.
    const UnixTime lastGiven = gift == present_.end() ? 0 : gift->second.modified;
    // A gift at 10000 seen at 10600 leaves 3000 seconds. The clamp gives 0 once the hour is over,
    // and at most 3600 if the record's time is ahead of the clock.
    return std::clamp<UnixTime>(lastGiven + giftInterval - game_.TimeMaster, 0, giftInterval);
}

void HeartGifts::drawGiftArea(Node card, AccountId receiver, Node icon) {
    const Node area = card.addGroup();
    const Node button = setImage(area, "image/ui/button_present_list.png").at(160, 190).scaled(0.5);
    if (canGive(receiver)) {
        shrinkToWidth(drawText(area, game_.text(Text::CanSendHeart), lineStyle), 220).at(160, 235);
        Push(game_, button, [this, card, receiver] { heartPresentFunc(card, receiver); });
        icon.set({.alpha = 1});
        return;
    }

    button.setColor(colors::dimmed);
    drawText(area, game_.text(Text::UntilNextHeart), lineStyle).at(160, 225);
    drawText(area, makeCountDown(secondsLeft(receiver)), lineStyle).at(160, 245);
    // Each second the area is replaced by a fresh one. The chain ends when the hour is up, as the
    // branch above sets no timer, or with the card that carries it.
    card.after(1s, [=, this] {
        area.remove();
        drawGiftArea(card, receiver, icon);
    });
}

void HeartGifts::heartPresentFunc(Node card, AccountId receiver) {
    game_.sound.play(se::crick);
    game_.loading.playFunc();

    // An existing record is reused, so its count goes on; a new one is made only for a first gift.
    Present& gift = present_.try_emplace(receiver, Present{.mid = receiver, .eid = game_.AID}).first->second;
    ++gift.qty;
    // The hour starts here, before the save is answered, so canGive() turns false at once.
    gift.modified = game_.TimeMaster;

    // The gift counts for the missions even if the view has been left meanwhile.
    const auto onSaved = [this, &game = game_, owner = owner_, card] {
        card.remove();
        addMissionProgress(game, MissionType::sendHearts, 1);
        if (owner) confirm();
    };
    saveDB(game_, saveOf(gift), orNetworkError(game_, Accept::AnyAnswer, onSaved));
}

void HeartGifts::confirm() {
    const Callback onOk = owner_.whileAlive(onGiven_);
    owner_.after(200ms, [this, onOk] { showNotice(game_, Text::HeartSentTitle, Text::HeartSent, onOk); });
}

} // namespace pebpeb::mode_friend
