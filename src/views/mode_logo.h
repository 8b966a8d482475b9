#pragma once

#include "framework/view.h"

namespace pebpeb {

/// The makers' logo, for two seconds or until a tap.
class ModeLogo : public View {
public:
    using View::View;

    void init(const Post& post) override;
    void play() override;
    void touch(const Touch& event) override;

private:
    int wait_ = 60;
};

} // namespace pebpeb
