/*
 * Places the main screen's buttons and ties them to the listener's callbacks. The proficiency is
 * read once at the start and decides which of them work, so a change of it shows only when the
 * buttons are drawn again.
 */
#include "views/mode_home/main_buttons.h"

#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/buttons.h"

namespace pebpeb::mode_home {

void addMainButtons(Game& game, Node buttonGroup, const MainButtonsListener& listener) {
    const int slv = getSLV(game.MISSIONS.value());
    // A tap ends a button's breathing, as on every button; only play and settings take it up again.
    const auto add = [&](const std::string& name, Point at, double scale, bool active, Callback action,
                         bool breathesOn = false) {
        const Node button = setImage(buttonGroup, "image/ui/" + name + ".png").at(at).scaled(scale);
        // A disabled button breathes but gets no Push, so a tap on it does nothing.
        if (!active) {
            breathe(button.setColor(colors::disabled));
        } else if (breathesOn) {
            makeLively(game, button, std::move(action));
        } else {
            breathe(button);
            Push(game, button, std::move(action));
        }
    };
    // The view is bound to a copy of onSideView, so the button's action does not depend on the
    // listener, which may be gone by the time of a tap.
    const auto toView = [&](ViewId view) { return std::bind_front(listener.onSideView, view); };

    add("home_mission", {43, 366}, 0.5, slv > 0, toView(ViewId::mode_mission));
    add("home_custom", {121, 366}, 0.5, slv > 0, toView(ViewId::mode_custom));
    add("home_friend", {277, 366}, 0.5, slv > 0, toView(ViewId::mode_friend));
    // Below the last threshold this button is left out, not drawn grey.
    if (slv >= slvList.back()) add("home_ranking", {286, 112}, 0.4, true, toView(ViewId::mode_ranking));
    add("home_community", {199, 366}, 0.5, slv > 0, listener.onCommunity);
    add("button_setting", {32, 106}, 0.5, true, listener.onSettings, true);
    add("home_play", {160, 268}, 0.5, true, listener.onPlay, true);
}

} // namespace pebpeb::mode_home
