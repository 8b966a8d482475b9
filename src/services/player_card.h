#pragma once

#include "services/row_loader.h"

#include <map>

namespace pebpeb {

struct PlayerCardOptions {
    double badgeY = 0;
    /// What the badge shows for a player who has no missions row; nothing for no badge.
    std::optional<Missions> withoutRow;
};

/// The popups of one view that show another player's id, name and proficiency.
class PlayerCards {
public:
    /// `layer` must end no later than this object.
    PlayerCards(Game& game, RowLoader& loader, Node layer, PlayerCardOptions options)
        : game_(game), loader_(loader), layer_(layer), options_(std::move(options)) {}

    /// Adds what the view offers to do. Removing the card closes it.
    using Furnish = std::function<void(Node card)>;

    /// Opens the card as soon as the player's missions are known, unless the layer is in use by then.
    void viewUserData(const Account& player, Furnish furnish);

private:
    void draw(const Account& player, const std::optional<Missions>& missions, const Furnish& furnish) const;

    Game& game_;
    RowLoader& loader_;
    const Node layer_;
    const PlayerCardOptions options_;
    std::map<AccountId, Missions> missions_;
};

} // namespace pebpeb
