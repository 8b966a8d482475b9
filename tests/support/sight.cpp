/*
 * Reads the screen from the node tree. One walk gathers the visible nodes that meet a condition
 * and sorts them from top to bottom and left to right; numbers and faults in the layout are worked
 * out from that sorted list.
 */
#include "support/sight.h"

#include <algorithm>
#include <cmath>

namespace pebpeb::test {
namespace {

// A hidden or fully clear node ends the walk for its whole branch, so its children do not count
// either.
void collect(Node node, const std::function<bool(Node)>& wanted, std::vector<Node>& found) {
    if (!node.visible() || node.alpha() <= 0) return;
    if (wanted(node)) found.push_back(node);
    for (const Node child : node.children()) collect(child, wanted, found);
}

// Heights are rounded so that tiny differences do not break up a line: 99.8 and 100.2 both become
// 100, and x decides.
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
        // Exactly one character may stand between the font's name and ".png". For "book",
        // "book7.png" counts, but a longer font name that starts the same way does not.
        return node.picture().starts_with(prefix) && node.picture().size() == prefix.size() + std::size("0.png") - 1;
    };

    std::vector<std::string> numbers;
    Node last;
    for (const Node digit : visibleNodes(top, isDigit)) {
        // A new number starts at another parent or another height. Digits 1 and 2 under one parent
        // and a 5 under the next give "12" and "5".
        if (!last || digit.parent() != last.parent() || digit.y() != last.y()) numbers.emplace_back();
        numbers.back() += digit.picture()[prefix.size()];
        last = digit;
    }
    return numbers;
}

std::vector<std::string> crowdedTexts(Node top) {
    // Boxes that only touch, or lie a hair into each other, look apart.
    constexpr double slack = 1;
    // Both directions must overlap by more than the slack: boxes from 0 to 50 and from 49.5 to 90
    // share only half a unit and pass.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return std::min(a.right(), b.right()) - std::max(a.left, b.left) > slack &&
               std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top) > slack;
    };

    std::vector<std::string> faults;
    const std::vector<Node> texts = visibleNodes(top, [](Node node) { return !node.text().empty(); });
    for (auto one = texts.begin(); one != texts.end(); ++one) {
        const Rect box = one->boundsOnScreen();
        if (!screen.contains({box.left, box.top}) || !screen.contains({box.right(), box.bottom()})) {
            faults.push_back("off the screen: " + std::string(one->text()));
        }
        // Starting behind `one` compares each pair once and no text with itself.
        for (auto other = std::next(one); other != texts.end(); ++other) {
            const Rect otherBox = other->boundsOnScreen();
            // The same text drawn again less than 3 units away in both directions is taken for a
            // shadow, not a fault.
            const bool shadow = one->text() == other->text() && std::abs(box.left - otherBox.left) < 3 &&
                                std::abs(box.top - otherBox.top) < 3;
            if (!shadow && overlap(box, otherBox))
                faults.push_back(std::string(one->text()) + " over " + std::string(other->text()));
        }
    }
    return faults;
}

} // namespace pebpeb::test
