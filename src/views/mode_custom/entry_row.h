#pragma once

#include "views/mode_custom/entry.h"

namespace pebpeb {

struct RowActions {
    /// The icon of an owned entry has been tapped.
    Callback onIcon;
    /// The button that offers the next level has been tapped.
    Callback onUp;
};

/// Draws an entry's row around the origin of `row`. Below the proficiency that the entry needs, it is locked.
void drawEntryRow(Game& game, Node row, const ShopEntry& entry, int slv, const RowActions& actions);

/// Celebrates a new level on the row whose centre is `at`. What it draws removes itself.
void playLevelUp(Node group, Point at);

} // namespace pebpeb
