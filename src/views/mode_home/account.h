#pragma once

#include "framework/backend.h"

// Finding this installation's account, and keeping what the back end knows of its device up to date.
namespace pebpeb::mode_home {

/// Loads the `masters` row: by the install id until `AID` is known.
void loadAccount(Game& game, OnAnswer onAnswer);

/// Makes the row in the answer, if there is one, the game's `MASTERS` and `AID`.
bool adoptAccount(Game& game, const BackendAnswer& answer);

/// Saves the store case, language and version where they differ from `PLAYERS`. This is also what makes a new
/// player's row, so it saves them all until the row is known to exist. A failure is silent.
void refreshProfile(Game& game);

} // namespace pebpeb::mode_home
