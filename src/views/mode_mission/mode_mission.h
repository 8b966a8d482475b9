#pragma once

#include "framework/view.h"

namespace pebpeb {

class ModeMission : public View {
public:
    using View::View;
};

} // namespace pebpeb
