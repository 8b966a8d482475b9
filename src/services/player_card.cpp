/*
 * Loads a player's missions, remembers them by id and draws the card from them, so a second look
 * at the same player needs no request.
 */
#include "services/player_card.h"

#include "framework/game.h"
#include "services/buttons.h"
#include "services/player_name.h"
#include "services/proficiency_badge.h"
#include "services/windows.h"

#include <fmt/core.h>

namespace pebpeb {

void PlayerCards::viewUserData(const Account& player, Furnish furnish) {
    if (missions_.contains(player.id)) return draw(player, missions_.at(player.id), furnish);

    // Takes copies, because the answer may come after the caller's references have ended.
    const auto onRow = [this, player, furnish = std::move(furnish)](const std::optional<wire::Row>& row) {
        if (!row) return draw(player, options_.withoutRow, furnish);
        const std::optional<Missions> missions = Missions::from(*row);
        // A row that cannot be read is not remembered either, and its card has no badge.
        if (missions) missions_[player.id] = *missions;
        draw(player, missions, furnish);
    };
    loader_.first(wire::Table::missions, wire::where("id", player.id), onRow);
}

void PlayerCards::draw(const Account& player, const std::optional<Missions>& missions, const Furnish& furnish) const {
    // Nothing holds the player back while the missions are loaded, so another popup may have come first.
    if (layer_.childCount() > 0) return;

    game_.sound.play(se::crick);
    const Node card = layer_.addGroup();
    addCover(card, 150);
    addSmallWindow(card);
    const std::string heading = fmt::format("(id:{}) {}", player.id, showableName(player.name));
    shrinkToWidth(drawText(card, heading, {16, colors::ink}), 220).at(160, 150);
    furnish(card);
    if (missions) makeSLVview(card.addGroup().at(160, options_.badgeY), *missions);
    addCloseButton(game_, card, {275, 120}, [card] { card.remove(); });
}

} // namespace pebpeb
