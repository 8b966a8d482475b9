#pragma once

#include "framework/view.h"

namespace pebpeb {

class ModeHome : public View {
public:
    using View::View;
};

} // namespace pebpeb
