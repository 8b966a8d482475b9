#include "services/list_frame.h"

#include "framework/digits.h"
#include "framework/display.h"

namespace pebpeb {
namespace {

constexpr Color cream{255, 253, 206};

Node addBar(Node parent, const std::string& path) {
    const Node bar = setImage(parent, path);
    return bar.scaled(screen.width / bar.width()).swallowInput();
}

} // namespace

void addListPaper(Node parent) {
    parent.addRect(screen, cream);
}

void addListBars(Node parent, const std::string& stem) {
    const Node top = addBar(parent, stem + "_top.png");
    top.at(screen.centre().x, top.shownHeight() / 2);
    placeBottomRight(addBar(parent, stem + "_bottom.png"), {screen.right(), screen.bottom()});
}

void drawBarBalance(Node parent, std::int64_t diamonds) {
    const Node digits = parent.addGroup().at(276, 35);
    drawNumOld(digits, diamonds, {}, Align::Center, {"book", 12, 0.4});
    shrinkToWidth(digits, 50);
}

} // namespace pebpeb
