#pragma once

namespace pebpeb {

class Game;

/// Shows the memory in use over everything else, from now on.
void monitorMem(Game& game);

} // namespace pebpeb
