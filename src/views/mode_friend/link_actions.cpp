/*
 * Leads the player through a chain of alerts that ends in a new state for one link. ask() opens
 * the chain, beginWith() starts the loading indicator and finds the link, save() writes the state
 * and report() tells the outcome. The indicator runs from beginWith() on, so each way out of the
 * chain has to stop it. Alert callbacks are bound to the owner where they use this object.
 */
#include "views/mode_friend/link_actions.h"

#include "framework/alerts.h"
#include "framework/game.h"
#include "framework/saves.h"
#include "services/player_name.h"

namespace pebpeb::mode_friend {
namespace {

/// Lets one alert go before the next comes.
constexpr Millis betweenAlerts = 200ms;

} // namespace

void LinkActions::askToAnswer(const Account& requester) {
    // Buttons are numbered in the order given: 0 accepts, 1 refuses, and the back button that
    // ask() adds is 2.
    ask(Text::Confirmation, requester, {game_.text(Text::Accept), game_.text(Text::Refuse)},
        [this, requester](int choice) { answer(requester, choice == 0); });
}

void LinkActions::askToDissolve(const Account& other) {
    ask(Text::Unfriend, other, {game_.text(Text::Unfriend)}, [this, other](int) { dissolve(other); });
}

/// Shows who the other player is, with the choices and a last button that does nothing.
void LinkActions::ask(Text title, const Account& other, std::vector<std::string> choices,
                      std::function<void(int)> onChoice) {
    game_.sound.play(se::crick);
    // The size is taken before the back button is appended, so it equals that button's index: two
    // choices make it 2. Taken afterwards, it would match no button, and going back would count as
    // a choice.
    const auto onButton = [back = std::ssize(choices), onChoice = std::move(onChoice)](int button) {
        if (button != back) onChoice(button);
    };
    choices.push_back(game_.text(Text::Back));
    showAlert(game_, {game_.text(title), game_.text(Text::PlayerCard, other.id, showableName(other.name)), choices},
              owner_.whileAlive(onButton));
}

/// Starts the loading indicator and gives the pair's link. Without one the list is out of date, and the view is left.
std::optional<Link> LinkActions::beginWith(const Account& other) {
    game_.loading.playFunc();
    const std::optional<Link> link = friendships_.linkWith(other.id);
    if (link) return link;

    // The callback holds the game and not this object, which it does not need for changing the
    // view.
    const Callback toHub = [&game = game_] {
        game.loading.stopFunc();
        game.gm.setView(ViewId::mode_home);
    };
    owner_.after(betweenAlerts, [this, toHub] { showNetworkError(game_, toHub); });
    return std::nullopt;
}

void LinkActions::answer(const Account& requester, bool accept) {
    const std::optional<Link> link = beginWith(requester);
    if (!link) return;

    // Only accepting is subject to the limit; a request can be refused with a full list. The count
    // already includes requests accepted since the friends tab was last loaded.
    if (accept && friendships_.friendQty >= mostFriends) {
        const Callback onOk = [&game = game_] { game.loading.stopFunc(); };
        owner_.after(betweenAlerts, [this, onOk] { showNotice(game_, Text::Error, Text::FriendLimitReached, onOk); });
        return;
    }
    save(*link, {accept ? LinkCase::Friends : LinkCase::Ended, Text::RequestAnsweredTitle,
                 game_.text(accept ? Text::RequestAccepted : Text::RequestRefused, showableName(requester.name))});
}

void LinkActions::dissolve(const Account& other) {
    const std::optional<Link> link = beginWith(other);
    // The link is looked up before the second question, so a stale list shows itself before the
    // player confirms.
    if (link) owner_.after(betweenAlerts, [=, this] { confirmDissolving(*link, showableName(other.name)); });
}

void LinkActions::confirmDissolving(const Link& link, const std::string& name) {
    const Alert question{game_.text(Text::Confirmation),
                         game_.text(Text::UnfriendQuestion, name),
                         {game_.text(Text::Ok), game_.text(Text::Cancel)}};
    const auto onButton = [this, link, name](int button) {
        // Cancelling changes nothing, but the indicator started by beginWith() has to stop.
        if (button != 0) return game_.loading.stopFunc();
        save(link, {LinkCase::Ended, Text::Unfriend, game_.text(Text::Unfriended, name)});
    };
    showAlert(game_, question, owner_.whileAlive(onButton));
}

void LinkActions::save(const Link& link, const Change& change) {
    // Accepting, refusing and dissolving differ only in this number; the link's row is updated and
    // not deleted.
    const wire::Values values{{"case", static_cast<std::int64_t>(change.state)}};
    saveDB(game_, {.table = wire::Table::coops, .id = link.id, .values = values, .autoTime = false},
           orNetworkError(game_, Accept::AnyAnswer, owner_.whileAlive([this, change] { report(change); })));
}

void LinkActions::report(const Change& change) {
    // Counted by hand because reloading the requests tab does not renew friendQty, and the next
    // acceptance is checked against it. An ended link is not subtracted here; loading the friends
    // tab sets the count anew.
    if (change.state == LinkCase::Friends) ++friendships_.friendQty;
    const auto onOk = [this] {
        game_.loading.stopFunc();
        // The rosters must go before onChanged_() runs, or opening a tab again would find the old
        // list and load nothing.
        friendships_.forget();
        onChanged_();
    };
    showNotice(game_, change.title, change.message, owner_.whileAlive(onOk));
}

} // namespace pebpeb::mode_friend
