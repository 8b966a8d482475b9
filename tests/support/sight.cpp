#include "support/sight.h"

#include <algorithm>
#include <cmath>

namespace pebpeb::test {
namespace {

void collect(Node node, const std::function<bool(Node)>& wanted, std::vector<Node>& found) {
    if (!node.visible() || node.alpha() <= 0) return;
    if (wanted(node)) found.push_back(node);
    for (const Node child : node.children()) collect(child, wanted, found);
}

std::pair<double, double> readingPlace(Node node) {
    const Point centre = node.boundsOnScreen().centre();
    return {std::round(centre.y), centre.x};
}

} // namespace

std::vector<Node> visibleNodes(Node top, const std::function<bool(Node)>& wanted) {
    std::vector<Node> found;
    collect(top, wanted, found);
    std::ranges::stable_sort(found, {}, readingPlace);
    return found;
}

std::vector<std::string> visibleNumbers(Node top, std::string_view font) {
    const std::string prefix = "image/font/" + std::string(font);
    const auto isDigit = [&](Node node) {
        return node.picture().starts_with(prefix) && node.picture().size() == prefix.size() + std::size("0.png") - 1;
    };

    std::vector<std::string> numbers;
    Node last;
    for (const Node digit : visibleNodes(top, isDigit)) {
        if (!last || digit.parent() != last.parent() || digit.y() != last.y()) numbers.emplace_back();
        numbers.back() += digit.picture()[prefix.size()];
        last = digit;
    }
    return numbers;
}

} // namespace pebpeb::test
