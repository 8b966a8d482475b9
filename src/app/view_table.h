#pragma once

#include "framework/view.h"

namespace pebpeb {

/// Makes the view that an id stands for, owned by `gameGroup`.
std::shared_ptr<View> makeView(Game& game, ViewId id, Node gameGroup);

} // namespace pebpeb
