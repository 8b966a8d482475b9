/*
 * Paints the buttons of the interface and adds each to the portfolio under image/ui/. drawButtons
 * runs one function per kind of button, and these share nothing but the portfolio they are handed.
 * A button is mostly a coloured slab with a word, an icon or both on it, joined with + so that
 * later parts cover earlier ones. Where a kind has many members, a local table holds what differs
 * and a loop draws the rows; the others are laid out by hand in canvas pixels.
 */
#include "families.h"
#include "icons.h"

#include <cctype>

namespace pebpeb::art {
namespace {

using namespace palette;

// The rounding follows the height alone, so buttons of one height match whatever their width: 68
// pixels give 28.56, 76 give 31.92.
Svg pill(Canvas canvas, Colour colour) {
    return slab(canvas.box(), canvas.height * 0.42, colour);
}

/// Roughly how wide a letter is, as a share of its size.
double advance(char character) {
    // M has to be tested before the capitals, or it would count as 0.68 like the others. Digits
    // and the remaining small letters fall through to 0.56.
    if (character == 'm' || character == 'M') return 0.92;
    if (character == 'i' || character == ' ') return 0.26;
    return std::isupper(character) != 0 ? 0.68 : 0.56;
}

/// A word, with an icon to its left if it has one.
Svg wording(Canvas canvas, std::string_view word, double size, const Svg& icon) {
    const Point middle = faceCentre(canvas.box());
    if (icon.empty()) return caption(word, middle, size);

    // Icon and word are centred as one.
    double wordWidth = 0;
    // An estimate, since no font is measured here: "Exit" at 36 gives (0.68 + 0.56 + 0.26 + 0.56)
    // * 36 = 74.16.
    for (const char character : word) wordWidth += size * advance(character);
    // Icons are drawn about 100 units wide, hence the division by 100 below: a height of 76 gives
    // 36.48 pixels, a scale of 0.3648.
    const double iconWidth = canvas.height * 0.48;
    const double gap = size * 0.2;
    // Each part moves aside by half of what the other part and the gap take up. For "Exit", with a
    // gap of 7.2, the icon's centre goes 40.68 to the left and the word's 21.84 to the right, so
    // the group reaches 58.92 to either side of the middle.
    return at({middle.x - (wordWidth + gap) / 2, middle.y}, icon, iconWidth / 100) +
           caption(word, {middle.x + (iconWidth + gap) / 2, middle.y}, size);
}

void drawWordButtons(Portfolio& portfolio) {
    struct Button {
        std::string name;
        Canvas canvas;
        Colour colour;
        std::string_view word;
        double size;
        // Rows that leave this out get an empty drawing, which makes wording centre the word
        // alone.
        Svg icon = {};
    };
    // The arrow icon points up, so -90 turns it to the left for Exit and 180 turns it down for
    // More.
    const Button buttons[] = {
        {"ok", {140, 68}, green, "OK", 38},
        {"button_start", {220, 84, true}, orange, "START", 46},
        {"button_exit", {176, 76}, red, "Exit", 36, at({}, icon::arrow(), 1, -90)},
        {"button_retry", {176, 76}, orange, "Retry", 33, icon::retry()},
        {"button_title", {176, 76}, blue, "Home", 32, icon::house()},
        {"button_more", {176, 76}, plum, "More", 33, at({}, icon::arrow(), 1, 180)},
        {"button_result_mission", {176, 76}, green, "Mission", 34},
        {"button_lv1", {220, 76, true}, green, "Level 1", 40},
        {"button_lv2", {220, 76, true}, orange, "Level 2", 40},
        {"button_lv3", {220, 76, true}, plum, "Level 3", 40},
        {"button_trade", {150, 68}, rose, "Trade", 35},
        {"button_buy", {150, 68}, orange, "Buy", 35},
        {"button_free", {150, 68}, green, "Free", 35},
        {"button_se_on", {170, 76}, blue, "SE", 36, icon::speaker()},
        {"button_bgm_on", {170, 76}, blue, "BGM", 36, icon::note()},
        {"button_friend", {210, 88}, rose, "Friends", 38},
        {"button_friend_delete", {210, 88}, grey, "Remove", 36},
        {"button_send", {260, 72}, green, "Add friend", 32, icon::plus()},
        {"button_add_friend", {368, 100}, green, "Add friend", 44, icon::plus()},
        {"custom_equip", {130, 76}, blue, "Equip", 33},
        {"custom_item", {130, 76}, rose, "Item", 33},
        {"custom_lv_up", {96, 68}, orange, "UP", 35},
        {"ranking_time_24h", {104, 72}, blue, "24h", 31},
        {"ranking_time_all", {104, 72}, blue, "Ever", 31},
        {"ranking_order_frontback", {104, 72}, teal, "Near", 31},
        {"ranking_order_all", {104, 72}, teal, "Top", 31},
        {"ranking_order_friend", {104, 72}, teal, "Pals", 31},
    };
    for (const Button& button : buttons)
        portfolio.add("image/ui/" + button.name, button.canvas,
                      pill(button.canvas, button.colour) +
                          wording(button.canvas, button.word, button.size, button.icon));
}

/// The word keeps to the left, since the mark of waiting requests hops on the right.
void drawRequestsTab(Portfolio& portfolio) {
    // By the widths in advance, "Requests" at 27 is about 124 wide and spans 14 to 138, while the
    // icon spans about 144 to 192. A longer word or a larger size would run into the icon.
    const Canvas canvas{210, 88};
    const double y = faceCentre(canvas.box()).y;
    portfolio.add("image/ui/button_friend_send", canvas,
                  pill(canvas, blue) + caption("Requests", {76, y}, 27) + at({168, y}, icon::friends(), 0.44));
}

/// Only the icon is struck through, so that the word stays legible.
void drawMutedSwitches(Portfolio& portfolio) {
    const Canvas canvas{170, 76};
    // The strike is drawn in the icon's own units and joined to it before wording scales the two
    // together, so it shrinks with the icon. Canvas, word and size equal those of the "on" rows in
    // drawWordButtons, so both states of a switch line up.
    const Shape strike{"M-46 44L46 -44"};
    const Svg struck = stroke(strike, ink, 24) + stroke(strike, red, 13);
    portfolio.add("image/ui/button_se_off", canvas,
                  pill(canvas, grey) + wording(canvas, "SE", 36, icon::speaker() + struck));
    portfolio.add("image/ui/button_bgm_off", canvas,
                  pill(canvas, grey) + wording(canvas, "BGM", 36, icon::note() + struck));
}

void drawRoundButtons(Portfolio& portfolio) {
    struct Button {
        std::string name;
        int diameter;
        Colour colour;
        Svg icon;
    };
    // Offsets and scales in this table are in icon units and are multiplied by the button's own
    // scale afterwards. For button_pause-like rows such as the 80 pixel one, 0.85 * 0.448 gives
    // 0.38 in the end.
    const Button buttons[] = {
        {"batsu", 64, red, icon::cross()},
        {"button_plus", 54, green, icon::plus()},
        {"button_pose", 80, blue, at({}, icon::pause(), 0.85)},
        {"button_back", 84, blue, at({-2, 0}, icon::arrow(), 0.95, -90)},
        {"button_setting", 84, teal, icon::cog()},
        {"button_fever", 88, mix(red, orange, 0.4), at({}, icon::flame(), 1.2)},
        {"button_help", 52, blue, caption("?", {}, 108)},
        {"button_missionhelp", 52, orange, at({0, 3}, icon::arrow(), 1, 180)},
    };
    for (const Button& button : buttons) {
        const Canvas canvas{button.diameter, button.diameter};
        // The factor 0.0056 lets an icon of 100 units cover 56% of the diameter: 84 pixels give a
        // scale of 0.47. The "?" is a caption set at 108 because it is scaled down in the same
        // way, to about 31 on its 52 pixel button.
        portfolio.add("image/ui/" + button.name, canvas,
                      slab(canvas.box(), button.diameter, button.colour) +
                          at(faceCentre(canvas.box()), button.icon, button.diameter * 0.0056));
    }
}

void drawHubTiles(Portfolio& portfolio) {
    struct Tile {
        std::string name;
        Colour colour;
        std::string_view word;
        Svg icon;
    };
    // The arrow comes second because it overlaps the flask's right side and has to lie in front of
    // it.
    const Svg upgrade = at({-10, 0}, icon::flask()) + at({36, -12}, icon::arrow(vertical(cream, yellow)), 0.55);
    const Tile tiles[] = {
        {"mission", green, "Mission", at({}, icon::checklist(), 1, -6)},
        {"custom", blue, "Upgrade", upgrade},
        {"friend", pink, "Friends", at({}, icon::friends(), 1.2)},
        {"ranking", plum, "Ranking", icon::trophy()},
        {"community", teal, "Plaza", icon::chat()},
    };
    const Canvas canvas{150, 150};
    for (const Tile& tile : tiles)
        portfolio.add("image/ui/home_" + tile.name, canvas,
                      slab(canvas.box(), 34, tile.colour) + glow({75, 56}, 50, white, 0.55) +
                          at({75, 55}, tile.icon, 0.76) + caption(tile.word, {75, 113}, 27));
}

void drawPlayButton(Portfolio& portfolio) {
    const Canvas canvas{360, 150};
    // The circles are joined into one shape and filled once. They lie in the lower corners, clear
    // of the icon and the word.
    const Svg bubbles = fill(circle({46, 100}, 8) + circle({66, 120}, 5) + circle({306, 108}, 10) +
                                 circle({328, 84}, 6) + circle({282, 124}, 4),
                             white, 0.25);
    portfolio.add("image/ui/home_play", canvas,
                  slab(canvas.box(), 68, orange) + bubbles + at({84, 70}, icon::play(), 0.66) +
                      caption("Play", {216, 66}, 80) + glint({316, 36}, 12));
}

void drawPictureButtons(Portfolio& portfolio) {
    // The positions below are pixels of each canvas, not offsets from its middle, so a change of
    // canvas size means moving the contents too.
    const Canvas diamonds{160, 72};
    portfolio.add("image/ui/button_dia", diamonds,
                  pill(diamonds, plum) + at({57, 34}, icon::diamond(), 0.52) + at({110, 33}, icon::plus(), 0.4));

    const Canvas all{92, 84};
    portfolio.add("image/ui/button_present_all", all,
                  slab(all.box(), 22, yellow) + at({46, 28}, icon::heart(), 0.42) + caption("ALL", {46, 58}, 24));

    const Canvas one{110, 72};
    portfolio.add("image/ui/button_present_list", one,
                  pill(one, lighter(blue, 0.2)) + at({55, 34}, icon::giftHeart(), 0.54));

    // There is no slab here: the box itself is the button, which is why it nearly fills its
    // canvas.
    const Canvas box{100, 100};
    portfolio.add("image/ui/home_present", box, at({50, 51}, icon::giftBox(), 0.94));
}

} // namespace

void drawButtons(Portfolio& portfolio) {
    drawWordButtons(portfolio);
    drawRequestsTab(portfolio);
    drawMutedSwitches(portfolio);
    drawRoundButtons(portfolio);
    drawHubTiles(portfolio);
    drawPlayButton(portfolio);
    drawPictureButtons(portfolio);
}

} // namespace pebpeb::art
