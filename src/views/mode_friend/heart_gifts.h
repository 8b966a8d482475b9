#pragma once

#include "services/row_loader.h"
#include "services/social_records.h"

#include <map>

namespace pebpeb::mode_friend {

/// The hearts that the player gives: one an hour to each friend.
class HeartGifts {
public:
    /// `onGiven` runs when the player has been told of a gift. This object must live as long as `owner`.
    HeartGifts(Game& game, Node owner, Callback onGiven) : game_(game), owner_(owner), onGiven_(std::move(onGiven)) {}

    /// Learns when the player last gave to whom.
    void load(RowLoader& loader);
    bool loaded() const { return loaded_; }

    bool canGive(AccountId receiver) const { return secondsLeft(receiver) == 0; }

    /// Puts the heart button on a friend's card, or the time until it may be used. `icon` appears when it may.
    void drawGiftArea(Node card, AccountId receiver, Node icon);

private:
    UnixTime secondsLeft(AccountId receiver) const;
    void heartPresentFunc(Node card, AccountId receiver);
    void confirm();

    Game& game_;
    const Node owner_;
    const Callback onGiven_;
    /// By receiver.
    std::map<AccountId, Present> present_;
    bool loaded_ = false;
};

} // namespace pebpeb::mode_friend
