#pragma once

#include "framework/view.h"

namespace pebpeb {

class ModeCustom : public View {
public:
    using View::View;
};

} // namespace pebpeb
