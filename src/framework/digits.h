#pragma once

#include "engine/node.h"

// Numbers drawn from one picture per character, "image/font/<prefix><character>.png".
namespace pebpeb {

/// Which way a number lies from its anchor.
enum class Align {
    /// Its last character is one step left of the anchor.
    Left,
    Center,
    /// Its first character is on the anchor.
    Right,
};

struct DigitFont {
    std::string prefix;
    /// Between the centres of two characters.
    double spacing = 16;
    double scale = 0.8;
};

/// Draws the characters into the group as they are.
void drawNumOld(Node group, std::string_view characters, Point anchor, Align align, const DigitFont& font = {});
/// A negative number has no sign but in the shop fonts; without a prefix it is drawn in the font of losses.
void drawNumOld(Node group, std::int64_t value, Point anchor, Align align, DigitFont font = {});

struct DrawNumOptions {
    std::string prefix;
    double scaleX = 1;
    double scaleY = 1;
    /// Leaves what the group holds.
    bool keep = false;
    /// Left starts one step right of the anchor, and Right ends on it.
    Align align = Align::Center;
    /// Receives the pictures in place of the group.
    Node holder;
    /// Receives their handles, for a caller that must tell them from the group's other children.
    std::vector<Node>* marked = nullptr;
};

/// Draws from left to right at a fixed pitch, and gives the x of the last character.
double drawNum(Node group, std::string_view characters, Point anchor, const DrawNumOptions& options = {});

} // namespace pebpeb
