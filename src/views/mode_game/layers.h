#pragma once

#include "engine/node.h"

namespace pebpeb::mode_game {

/// The play view's layers, bottom to top. They all lie at the screen's origin.
struct Layers {
    const Node gameGroup;

    const Node bgGroup = gameGroup.addGroup();
    const Node cageGroup = gameGroup.addGroup();
    /// The field: every thing that has a body.
    const Node charaGroup = gameGroup.addGroup();
    /// Things that are still growing in.
    const Node charaMakeGroup = gameGroup.addGroup();
    const Node frontCageGroup = gameGroup.addGroup();
    const Node feverGaugeGroup = gameGroup.addGroup();
    const Node screenEffectGroup = gameGroup.addGroup();
    const Node buttonGroup = gameGroup.addGroup();
    const Node comboGaugeGroup = gameGroup.addGroup();
    const Node scoreGroup = gameGroup.addGroup();
    /// Effects, flying creatures and the waiting one.
    const Node effectGroup = gameGroup.addGroup();
    /// Covers, the countdown and floating points.
    const Node frontGroup = gameGroup.addGroup();
    /// The pause menu and the fever's cut-in.
    const Node poseGroup = gameGroup.addGroup();
    const Node storyGroup = gameGroup.addGroup();
    /// Banners, the curtain and the results.
    const Node textGroup = gameGroup.addGroup();
};

} // namespace pebpeb::mode_game
