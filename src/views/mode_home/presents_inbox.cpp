/*
 * Shows the waiting presents in a window and lets the player take them. Once the window has slid
 * in, `open` starts a chain: the presents are loaded, then their givers' names, then the rows are
 * drawn. Both ways of taking meet in `take`, which removes the picked presents from `presents_`,
 * hands them to `claimPresents` and comes back through `confirm` to redraw what is left. From
 * `take` to that redraw `claiming_` holds off a second claim and the closing of the window.
 */
#include "views/mode_home/presents_inbox.h"

#include "framework/alerts.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/hearts.h"
#include "services/player_name.h"

#include <fmt/core.h>

#include <utility>

namespace pebpeb::mode_home {
namespace {

constexpr int mostListed = 100;
constexpr AccountId theOperators = 0;
constexpr TextStyle lineStyle{14, colors::ink};

} // namespace

PresentsInbox::PresentsInbox(Game& game, Node group, OnClosed onClosed)
    : game_(game), group_(group), onClosed_(std::move(onClosed)) {
    game.sound.play(se::crick);
    setImage(presentList_, "image/ui/present_base.png").at(screen.centre()).scaled(0.5);
    presentList_.set({.y = 240, .alpha = 0}).animate().to(400ms, {.y = 0, .alpha = 1}, Ease::OutExpo).then([this] {
        open();
    });
}

void PresentsInbox::open() {
    game_.loading.playFunc();
    loadPresents();

    const Node header = setImage(messageFrontGroup_, "image/ui/present_top.png").scaled(0.5).swallowInput();
    header.at(160, header.shownHeight() / 2 - 1);
    Push(game_, setImage(messageFrontGroup_, "image/ui/button_present_all.png").at(23, 28).scaled(0.45),
         [this] { takeAll(); });
    Push(game_, setImage(messageFrontGroup_, "image/ui/batsu.png").at(300, 28).scaled(0.45), [this] { close(); });
}

void PresentsInbox::loadPresents() {
    const wire::Load waiting{.table = wire::Table::presents,
                             .type = wire::LoadType::all,
                             .where = wire::whereOpenPresents(game_.AID),
                             .limit = mostListed,
                             .order = wire::descending("modified")};
    const auto onAnswer = [this](const BackendAnswer& answer) {
        // A count of zero gives an empty list, which is a valid result. An absent count does not
        // equal 0, so such an answer goes on to `records`, and only an empty optional ends the
        // loading here.
        const std::optional<Presents> found = answer.count() == 0 ? Presents{} : answer.records<Present>();
        // After a failure the loading indicator runs on, until it offers the way back to the title.
        if (!found) return;
        presents_ = *found;
        // Without presents there are no names to ask for, so the empty list is drawn at once.
        presents_.empty() ? makePresentList() : loadNames();
    };
    loadDB(game_, waiting, group_.whileAlive(onAnswer));
}

void PresentsInbox::loadNames() {
    std::vector<AccountId> givers;
    // The ids go in as they come, with repeats and the operators' 0. That does no harm to the
    // names, as the map holds one entry per id.
    for (const Present& present : presents_) givers.push_back(present.eid);
    loader_.all<Account>(rowsWithIds(wire::Table::masters, givers), [this](const std::vector<Account>& accounts) {
        for (const Account& account : accounts) presentsMasters_[account.id] = account.name;
        makePresentList();
    });
}

void PresentsInbox::makePresentList() {
    claiming_ = false;
    allDelete(messageGroup_);
    int index = 0;
    for (const Present& present : presents_) drawRow(index++, present);
    list_.scrollTo(list_.y());

    if (presents_.empty()) {
        drawText(messageFrontGroup_, game_.text(Text::NoPresents), lineStyle).at(screen.centre());
        // Set only once the list has been drawn empty, and handed to the owner by `close`.
        allGet_ = true;
    }
    game_.loading.stopFunc();
}

void PresentsInbox::drawRow(int index, const Present& present) {
    const Node row = messageGroup_.addGroup();
    const Node plate = setImage(row, "image/ui/present_list.png").scaled(0.5);
    // Rows are placed by their middle: with plates 50 high, row 0 stands at 25 and row 1 at 75.
    row.at(160, (index + 0.5) * plate.shownHeight());
    placeLeft(shrinkToWidth(drawText(row, lineOf(present), lineStyle), 200), -120, 0);
    // The button keeps its own copy of the present, because `take` erases the entry from
    // `presents_` while the row still stands.
    addButton(game_, row, "image/ui/button_present_list.png", {110, 0}, [this, present] { takeOne(present); });
}

std::string PresentsInbox::lineOf(const Present& present) const {
    if (present.eid == theOperators) return game_.text(Text::PresentFromOperators, present.qty);
    const auto giver = presentsMasters_.find(present.eid);
    // A giver whose account was not among the loaded names still gets a line, with the hearts but
    // no name.
    if (giver == presentsMasters_.end()) return fmt::format("ハートが{}ｺ届きました！", present.qty);
    return game_.text(Text::PresentFromPlayer, showableName(giver->second), present.qty);
}

void PresentsInbox::takeOne(const Present& present) {
    game_.sound.play(se::plvup);
    // Stricter than "take all": with room for 3 hearts a single present of 5 is refused here,
    // whereas there the last one picked may overfill the stock.
    if (game_.PLAYERS.value().stock + present.qty > fullStock) {
        return showNotice(game_, Text::TakePresentsTitle, Text::TooManyHeartsToTake);
    }
    take({present});
}

void PresentsInbox::takeAll() {
    game_.sound.play(se::crick);
    const std::int64_t stock = game_.PLAYERS.value().stock;
    if (stock >= fullStock) return showNotice(game_, Text::TakePresentsTitle, Text::TooManyHeartsToTake);
    if (!presents_.empty()) take(pickPresents(presents_, stock));
}

void PresentsInbox::take(const Presents& picked) {
    // Tests and sets the flag in one step, so a second tap on any row or on "take all" ends here
    // until `makePresentList` clears it.
    if (std::exchange(claiming_, true)) return;
    game_.loading.playFunc();
    // `picked` must be a list of its own, as both callers provide. If it were `presents_` itself,
    // erasing would upset this loop.
    for (const Present& present : picked) std::erase(presents_, present);
    // The sum is taken now and travels with the callback, since `confirm` has no other access to
    // the picked presents.
    claimPresents(game_, picked, group_.whileAlive([this, hearts = heartsIn(picked)] { confirm(hearts); }));
}

void PresentsInbox::confirm(std::int64_t hearts) {
    showNotice(game_, Text::TakePresentsTitle, game_.text(Text::HeartsTaken, hearts),
               group_.whileAlive([this] { makePresentList(); }));
}

// Does nothing during a claim, so the group that owns this object stays until the list has been
// redrawn and `allGet_` is up to date.
void PresentsInbox::close() {
    if (claiming_) return;
    game_.sound.play(se::crick);
    group_.remove();
    onClosed_(allGet_);
}

} // namespace pebpeb::mode_home
