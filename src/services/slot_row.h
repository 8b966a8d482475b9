#pragma once

#include "framework/view.h"

namespace pebpeb {

/// What the upgrade shop adds to a slot row. None of its callbacks runs once `popupGroup` is gone.
struct SlotShop {
    /// Receives the popup that sells the next slot. The shop empties it in `onBought` and `onClose`.
    Node popupGroup;
    /// A slot has been unlocked and saved, or diamonds have been bought from the popup.
    Callback onBought;
    Callback onClose;
    /// A filled slot has been tapped. Slots count from 0.
    std::function<void(int slot)> onTap;
};

/// Draws the three slots of a kind from `CUSTOMS`, at x 50, 100 and 150 of the group, and gives their pictures.
/// Without `shop` they are only shown.
std::array<Node, 3> makeSlot(Game& game, CustomKind kind, Node group, const std::optional<SlotShop>& shop = {});

} // namespace pebpeb
