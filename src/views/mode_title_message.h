#pragma once

#include "framework/view.h"

namespace pebpeb {

/// The notice to minors and the warning about uninstalling, until a tap.
class ModeTitleMessage : public View {
public:
    using View::View;

    void init(const Post& post) override;
    void touch(const Touch& event) override;
};

} // namespace pebpeb
