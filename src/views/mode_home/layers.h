#pragma once

#include "engine/node.h"

namespace pebpeb::mode_home {

/// The hub's groups, bottom to top.
struct Layers {
    Node gameGroup;

    Node bgGroup = gameGroup.addGroup();
    /// The main screen's buttons and badges.
    Node buttonGroup = gameGroup.addGroup();
    /// The play menu and the start menu.
    Node popGroup = gameGroup.addGroup();
    /// The heart bar.
    Node frontGroup = gameGroup.addGroup();
    /// Dialogs.
    Node textGroup = gameGroup.addGroup();
    /// The inbox of presents.
    Node messageGroup = gameGroup.addGroup();
    /// Tips and the board of the log-in bonus.
    Node storyGroup = gameGroup.addGroup();
    Node heartTradeGroup = gameGroup.addGroup();
    /// What blocks all input once a round is starting.
    Node noTouchGroup = gameGroup.addGroup();
    Node bannerGroup = gameGroup.addGroup();
};

} // namespace pebpeb::mode_home
