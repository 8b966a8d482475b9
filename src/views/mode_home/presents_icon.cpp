/*
 * Adds the gift box to `buttonGroup` and sets three sparkles pulsing around it. Only the icon's
 * node is returned, so the sparkles are not within the caller's reach through it.
 */
#include "views/mode_home/presents_icon.h"

#include "framework/display.h"
#include "framework/motion.h"
#include "framework/push.h"

#include <fmt/core.h>

namespace pebpeb::mode_home {
namespace {

void addSparkle(Node parent, char kind, Point at, double scale, double pulsedScale) {
    const Node sparkle = setImage(parent, fmt::format("image/effect/fever_screen{}.png", kind)).at(at).scaled(scale);
    roopMotion(sparkle, 200ms, {{.scale = pulsedScale}});
}

} // namespace

Node addPresentsIcon(Game& game, Node buttonGroup, Callback onTap) {
    const Node icon = addButton(game, buttonGroup, "image/ui/home_present.png", {285, 210}, std::move(onTap));
    repeatMotionB(icon, 300ms, {.y = icon.y() + 1, .xScale = 0.49, .yScale = 0.48});
    addSparkle(buttonGroup, 'C', {260, 200}, 0.4, 0.5);
    // This one pulses inward, from 0.3 to 0.2, while the other two grow from 0.4 to 0.5.
    addSparkle(buttonGroup, 'B', {255, 230}, 0.3, 0.2);
    addSparkle(buttonGroup, 'B', {315, 235}, 0.4, 0.5);
    return icon;
}

} // namespace pebpeb::mode_home
