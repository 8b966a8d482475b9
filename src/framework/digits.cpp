/*
 * Both ways of drawing a number find a starting place just outside the row, then step before each
 * character. drawNumOld walks from the right and drawNum from the left, so the same alignment puts
 * their rows on opposite sides of the anchor.
 */
#include "framework/digits.h"

#include "framework/display.h"

namespace pebpeb {
namespace {

Node addDigit(Node group, const std::string& prefix, char character) {
    return setImage(group, "image/font/" + prefix + character + ".png");
}

/// How many steps lie between the anchor and the place just past one end of a row.
double stepsFromAnchor(std::string_view characters, Align align) {
    // Three centred characters give 2 steps, so that after the first step they stand at 1, 0 and
    // -1 steps from the anchor.
    const auto count = static_cast<double>(characters.size());
    if (align == Align::Center) return (count + 1) / 2;
    return align == Align::Right ? count : 0;
}

} // namespace

void drawNumOld(Node group, std::string_view characters, Point anchor, Align align, const DigitFont& font) {
    // From the right, so that each character overlaps the next.
    double x = anchor.x + stepsFromAnchor(characters, align) * font.spacing;
    for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
        x -= font.spacing;
        addDigit(group, font.prefix, *character).at(x, anchor.y).scaled(font.scale);
    }
}

void drawNumOld(Node group, std::int64_t value, Point anchor, Align align, DigitFont font) {
    std::string characters = std::to_string(value);
    // With no prefix, -25 becomes "25" in the font "-", so its first picture is
    // "image/font/-2.png". The shop fonts keep the minus as a character.
    if (value < 0 && font.prefix != "shop_" && font.prefix != "shop_l_") {
        characters.erase(0, 1);
        if (font.prefix.empty()) font.prefix = "-";
    }
    drawNumOld(group, characters, anchor, align, font);
}

double drawNum(Node group, std::string_view characters, Point anchor, const DrawNumOptions& options) {
    // The group is emptied even when a holder receives the pictures, so a holder inside the group
    // needs `keep`.
    if (!options.keep) allDelete(group);
    const double step = 19 * options.scaleX;
    double x = anchor.x - stepsFromAnchor(characters, options.align) * step;
    for (const char character : characters) {
        x += step;
        const Node digit = addDigit(options.holder ? options.holder : group, options.prefix, character);
        digit.set({.x = x, .y = anchor.y, .xScale = options.scaleX / 2, .yScale = options.scaleY / 2});
        if (options.marked) options.marked->push_back(digit);
    }
    return x;
}

} // namespace pebpeb
