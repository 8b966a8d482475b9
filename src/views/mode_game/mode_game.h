#pragma once

#include "framework/view.h"

namespace pebpeb {

class ModeGame : public View {
public:
    using View::View;
};

} // namespace pebpeb
