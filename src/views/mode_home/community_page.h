#pragma once

namespace pebpeb {
class Game;
}

namespace pebpeb::mode_home {

/// Slides the community's page down over the whole app, unless it is open. Only its own links close it.
void openCommunityPage(Game& game);

} // namespace pebpeb::mode_home
