/*
 * Opens a window with a number field and turns the entered id into a friend request. submit()
 * checks the entry, hides the window and starts a chain of back-end reads: the player's row, the
 * count of requests waiting for them, then the link row of the pair. The chain ends in
 * createLink() or reopenLink(), or in refuse(), which brings the window back with the entry kept.
 */
#include "views/mode_friend/request_dialog.h"

#include "framework/alerts.h"
#include "framework/balloon.h"
#include "framework/display.h"
#include "framework/game.h"
#include "framework/saves.h"
#include "services/buttons.h"
#include "services/mission_progress.h"
#include "services/windows.h"
#include "wire/decimal.h"
#include "wire/utf8.h"

#include <algorithm>

namespace pebpeb::mode_friend {
namespace {

constexpr std::size_t longestId = 10;
constexpr double outOfSight = 1000;
constexpr auto pending = static_cast<std::int64_t>(LinkCase::Pending);

// Length and characters are tested before parsing, so an entry of eleven digits yields nothing
// without being parsed.
std::optional<AccountId> idIn(const std::string& entry) {
    return entry.size() <= longestId && wire::isHanAlphaNum(entry) ? wire::parseInteger(entry) : std::nullopt;
}

} // namespace

RequestDialog::RequestDialog(Game& game, Node group, std::optional<AccountId> id, Callback onCancelled)
    : game_(game), group_(group), onCancelled_(std::move(onCancelled)), entry_(id ? std::to_string(*id) : "") {
    game.loading.stopFunc();
    addCover(group, 150);
    addLargeWindow(group, 180);
    setImage(group, "image/ui/button_send.png").at(160, 75).scaled(0.5);
    game.platform.dialogs.openTextField(
        group, {.frame = {75, 120, 170, 32},
                .color = colors::darkRed,
                .keyboard = Keyboard::Number,
                .text = entry_,
                .onInput = [this](Editing editing, const std::string& text) { onInput(editing, text); }});
    ok_ = addClickButton(game, group, "image/ui/ok.png", {160, 195}, [this] { submit(); });
    // Needs ok_, so it comes after the button is made; it gives a dialog opened without an id its
    // disabled tint.
    showOkState();

    addSpeechBelow(group, game.text(Text::FriendIdPrompt), {220, 235});
    addCloseButton(game, group, {280, 80}, [this] { cancel(); });
}

void RequestDialog::onInput(Editing editing, const std::string& text) {
    entry_ = text;
    showOkState();
    // Finishing the entry on the keyboard only puts the keyboard away; the request goes out
    // through the OK button.
    if (editing == Editing::Submitted) game_.platform.dialogs.dropKeyboardFocus();
}

void RequestDialog::showOkState() const {
    // Just the tint changes; a click still reaches submit(), which returns on an empty entry.
    ok_.setColor(entry_.empty() ? colors::disabled : colors::white);
}

void RequestDialog::cancel() {
    group_.remove();
    onCancelled_();
}

void RequestDialog::submit() {
    const std::string& entry = entry_.empty() && game_.isSimulator ? game_.setting.testSearch : entry_;
    if (entry.empty()) return;

    game_.platform.dialogs.dropKeyboardFocus();
    const std::optional<AccountId> id = idIn(entry);
    if (!id) return showNotice(game_, Text::InputError, Text::AtMostTenCharacters);

    group_.set({.y = outOfSight});
    game_.loading.playFunc();
    findPlayer(*id);
}

void RequestDialog::findPlayer(AccountId id) {
    loader_.first(wire::Table::masters, wire::where("id", id), [this, id](const std::optional<wire::Row>& row) {
        row ? countRequests(id) : refuse(Text::PlayerNotFound);
    });
}

void RequestDialog::countRequests(AccountId other) {
    loader_.count(wire::Table::coops, wire::whereWaitingRequests(other), [this, other](std::int64_t waiting) {
        if (waiting >= mostFriends) return refuse(Text::FriendRequestsFull);
        // An id of 0 on either side is refused like the player's own id.
        if (other == game_.AID || other == 0 || game_.AID == 0) return refuse(Text::CannotBefriend);
        findLink(other);
    });
}

void RequestDialog::findLink(AccountId other) {
    // A pair is stored with the smaller id in ida, so one row serves both directions: players 70
    // and 12 are looked up as ida 12, idb 70, whoever asks.
    const auto pair = wire::where("ida", std::min(game_.AID, other)) && wire::where("idb", std::max(game_.AID, other));
    loader_.first(wire::Table::coops, pair, [this, other](const std::optional<wire::Row>& row) {
        if (!row) return createLink(other);
        const std::optional<Link> link = Link::from(*row);
        link ? reopenLink(*link) : loader_.fail();
    });
}

void RequestDialog::createLink(AccountId other) {
    // The sorted ids do not tell who asked, so send records it.
    const wire::Values values{{"ida", std::min(game_.AID, other)},
                              {"idb", std::max(game_.AID, other)},
                              {"case", pending},
                              {"send", game_.AID}};
    // The callback captures the game and a ready onSent instead of this, as the answer may come
    // after the dialog is gone.
    saveDB(game_, {.table = wire::Table::coops, .values = values, .autoTime = false},
           [&game = game_, onSent = onSent()](const BackendAnswer& answer) {
               answer.inserted() ? onSent() : showNetworkError(game);
           });
}

void RequestDialog::reopenLink(const Link& link) {
    if (link.state == LinkCase::Friends) return refuse(Text::AlreadyFriends);
    // A request of the player's own that still waits passes this check and is written again with
    // the same values.
    if (link.state == LinkCase::Pending && link.send != game_.AID) return refuse(Text::FriendRequestWaiting);

    const wire::Values values{{"case", pending}, {"send", game_.AID}};
    saveDB(game_, {.table = wire::Table::coops, .id = link.id, .values = values, .autoTime = false},
           orNetworkError(game_, Accept::AnyAnswer, onSent()));
}

/// The request counts for the missions even if the view has been left meanwhile.
Callback RequestDialog::onSent() const {
    // The group handle is captured by value and tests false once the group is gone; then just the
    // mission is counted.
    return [&game = game_, group = group_] {
        if (group) {
            showNotice(game, Text::FriendRequestTitle, Text::FriendRequestSent);
            game.loading.stopFunc();
            group.remove();
        }
        addMissionProgress(game, MissionType::friendRequests, 1);
    };
}

void RequestDialog::refuse(Text reason) {
    const auto comeBack = [this] {
        group_.set({.y = 0});
        game_.loading.stopFunc();
    };
    // whileAlive() ties comeBack to the group, since it uses this and the dialog dies with its
    // group.
    showNotice(game_, Text::FriendRequestTitle, reason, group_.whileAlive(comeBack));
}

} // namespace pebpeb::mode_friend
