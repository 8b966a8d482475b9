#pragma once

#include "framework/digits.h"
#include "views/mode_game/layers.h"
#include "views/mode_game/rules/scoring.h"

namespace pebpeb::mode_game {

/// The frame around the round, with the score, the combo, the seconds and the warning that they are running out.
class Hud {
public:
    explicit Hud(const Layers& layers);

    /// Once a frame, since the score that is shown climbs towards the real one.
    void showScore(Points score);
    /// Nothing while no combo runs.
    void showCombo(std::optional<int> combo);
    void showSeconds(int seconds) { seconds_.show(seconds); }
    void warn(bool warning) const { lastFlashing_.setVisible(warning); }

private:
    /// A number that is drawn anew when it changes.
    struct Readout {
        void show(std::optional<std::int64_t> value);

        Node group;
        DigitFont font;
        std::optional<std::int64_t> shown;
    };

    const Node scoreGroup_;
    Readout score_{scoreGroup_.addGroup().at(150, 31), {"book", 13, 0.45}};
    Readout combo_{scoreGroup_.addGroup().at(192, 78), {"combo", 14, 0.5}};
    Readout seconds_{scoreGroup_.addGroup().at(278, 37), {"book", 15, 0.5}};
    /// How far the score that is shown has climbed.
    Points scoreTmp_ = 0;
    Node comboBase_;
    Node lastFlashing_;
};

} // namespace pebpeb::mode_game
