#pragma once

namespace pebpeb::server {

class Service;

/// Adds the least that the game's web views need: the community page, the reward service and the banner.
void addPages(Service& service);

} // namespace pebpeb::server
