#pragma once

#include "framework/view.h"

namespace pebpeb {

class ModeRanking : public View {
public:
    using View::View;
};

} // namespace pebpeb
