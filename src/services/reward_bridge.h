#pragma once

#include "engine/platform/web.h"

// The bridge to the makers' reward service.
namespace pebpeb {

class Game;

/// Once known, it is kept until the app ends.
std::optional<std::string> getAdvertisingId(Game& game);

/// Where the bridge hands its debug texts to be shown on the screen, which no build does at present.
void dovo_drawText(std::string_view text);

// These tell the service which device, and which account, uses the game. `onAnswer` runs whatever the answer is.
// Without an advertising id nothing is sent and it never runs.
void brelReeardsphp(Game& game, Callback onAnswer = {});
/// Answers true at once, whether it sends or not.
bool brelReeardsCheckphp(Game& game, Callback onAnswer = {});

/// Hears of each address that the page asks for, before it is acted on.
using UrlWatcher = std::function<void(const std::string& url)>;

/// Opens the reward page over everything, and answers false when it is open already.
bool brelRewardsPageFunc(Game& game, UrlWatcher watcher = {});
/// Shows any address as the reward page is shown.
void webViewFuncReward(Game& game, std::string url, UrlWatcher watcher = {});

} // namespace pebpeb
