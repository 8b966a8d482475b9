/*
 * Queues four timers on `layer` at once, one for each digit and one for the start. They hold the
 * sound player by reference, so it must outlive the last of them.
 */
#include "views/mode_game/countdown.h"

#include "framework/display.h"
#include "framework/sounds.h"

#include <fmt/core.h>

namespace pebpeb::mode_game {
namespace {

constexpr Point place{160, 130};

void showDigit(Node layer, int digit) {
    const Node picture = setImage(layer, fmt::format("image/font/t{}.png", digit)).at(place);
    picture.after(1s, [picture] { picture.remove(); });
}

void slideBanner(Node layer) {
    const Node banner = setImage(layer, "image/ui/start.png").scaled(0.5);
    // Half the shown width on either side puts the banner just out of sight at both ends.
    const double half = banner.shownWidth() / 2;
    banner.at(-half, place.y).animate().to(1s, {.x = screen.width + half}, Ease::OutInCirc).thenRemove();
}

} // namespace

void countDown(const SEPlayer& sound, Node layer, Callback onStart) {
    Millis time{};
    for (const int digit : {3, 2, 1}) {
        // `time` grows before it is used: the digits come at 1, 2 and 3 seconds, the start at 4.
        layer.after(time += 1s, [&sound, layer, digit] {
            sound.play(se::create);
            showDigit(layer, digit);
        });
    }
    layer.after(time + 1s, [&sound, layer, onStart = std::move(onStart)] {
        sound.play(se::start);
        slideBanner(layer);
        onStart();
    });
}

} // namespace pebpeb::mode_game
