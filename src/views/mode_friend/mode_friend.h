#pragma once

#include "framework/view.h"

namespace pebpeb {

class ModeFriend : public View {
public:
    using View::View;
};

} // namespace pebpeb
