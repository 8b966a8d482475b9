#pragma once

#include "catalogue/text.h"
#include "engine/platform/dialogs.h"
#include "services/row_loader.h"
#include "services/social_records.h"

namespace pebpeb::mode_friend {

/// Takes another player's id and, if the back end's rows allow it, sends that player a friend request.
class RequestDialog {
public:
    /// Draws into `group`, which must own this object. `onCancelled` runs when it is closed with its cross.
    RequestDialog(Game& game, Node group, std::optional<AccountId> id, Callback onCancelled);

private:
    void onInput(Editing editing, const std::string& text);
    void showOkState() const;
    void cancel();
    void submit();

    void findPlayer(AccountId id);
    void countRequests(AccountId other);
    void findLink(AccountId other);
    void createLink(AccountId other);
    void reopenLink(const Link& link);
    Callback onSent() const;
    void refuse(Text reason);

    Game& game_;
    const Node group_;
    const Callback onCancelled_;
    RowLoader loader_{game_, group_};
    std::string entry_;
    Node ok_;
};

} // namespace pebpeb::mode_friend
