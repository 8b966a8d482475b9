#pragma once

#include "catalogue/text.h"
#include "engine/platform/dialogs.h"

// The alerts of views and services. While one is open, the loading indicator does not count the time as waiting.
namespace pebpeb {

class Game;

/// `onButton` gets the button's index, from 0.
void showAlert(Game& game, Alert alert, std::function<void(int button)> onButton = {});

/// An alert whose one button says OK.
void showNotice(Game& game, Text title, std::string message, Callback onOk = {});
void showNotice(Game& game, Text title, Text message, Callback onOk = {});

/// What nearly every failed request ends in. Its button leads to the title, unless `instead` is given.
void showNetworkError(Game& game, Callback instead = {});

} // namespace pebpeb
