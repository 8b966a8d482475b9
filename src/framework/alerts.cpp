/*
 * Shows alerts through the platform's dialogs and counts the open ones in `game.ALERT`. The
 * notices all end in `showAlert`, which keeps that count right.
 */
#include "framework/alerts.h"

#include "framework/game.h"

namespace pebpeb {

// The count drops before `onButton` runs, so a listener that opens another alert does not find
// this one still counted. `game` is held by reference and must outlive the alert.
void showAlert(Game& game, Alert alert, std::function<void(int)> onButton) {
    ++game.ALERT;
    game.platform.dialogs.showAlert(std::move(alert), [&game, onButton = std::move(onButton)](int button) {
        --game.ALERT;
        if (onButton) onButton(button);
    });
}

void showNotice(Game& game, Text title, std::string message, Callback onOk) {
    showAlert(game, {game.text(title), std::move(message), {game.text(Text::Ok)}}, [onOk = std::move(onOk)](int) {
        if (onOk) onOk();
    });
}

void showNotice(Game& game, Text title, Text message, Callback onOk) {
    showNotice(game, title, game.text(message), std::move(onOk));
}

void showNetworkError(Game& game, Callback instead) {
    Callback toTitle = [&game] { game.gm.setView(ViewId::mode_title, Post{}); };
    showNotice(game, Text::Error, Text::NetworkError, instead ? std::move(instead) : std::move(toTitle));
}

} // namespace pebpeb
