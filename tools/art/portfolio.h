#pragma once

#include "art/svg.h"

#include <functional>
#include <string>

namespace pebpeb::art {

struct Canvas {
    int width = 0;
    int height = 0;
    /// Whether an @2x twin is rendered as well.
    bool twin = false;

    Box box() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
    Point centre() const { return box().centre(); }
};

/// The folder into which a generator puts its drawings.
class Portfolio {
public:
    explicit Portfolio(std::string folder) : folder_(std::move(folder)) {}

    /// Writes the drawing `name`, such as "image/ui/ok". The content's origin is the canvas's top left corner.
    /// Throws if the name is taken or the file cannot be written.
    void add(const std::string& name, Canvas canvas, const Svg& content);

private:
    std::string folder_;
};

/// The whole of a generator's `main`: lets `draw` fill the folder named on the command line, and reports any failure.
int runGenerator(int argc, char** argv, const std::function<void(Portfolio&)>& draw);

} // namespace pebpeb::art
