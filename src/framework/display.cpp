/*
 * Helpers here create nodes, fit them by scaling, and move them by the edges they show in their
 * parent. The placing functions measure a node as it stands, so its scale and rotation must be
 * final before they are called. Pictures and texts come back as handles, so that calls can be
 * chained.
 */
#include "framework/display.h"

#include <algorithm>
#include <utility>

namespace pebpeb {
namespace {

constexpr Rect beyondScreen{-50, -50, 420, 580};

// Black text that is partly transparent passes its own alpha on, up to 220: 100 stays 100 and 240
// becomes 220. Any other colour gets 220, and opaque black 0, for which drawText makes no shadow.
std::uint8_t shadowAlpha(Color text) {
    constexpr std::uint8_t darkest = 220;
    if (text.red != 0 || text.green != 0 || text.blue != 0) return darkest;
    return text.alpha < 255 ? std::min(text.alpha, darkest) : 0;
}

Rect boundsInParent(Node node) {
    return Transform::placing(node.position(), node.rotation(), node.xScale(), node.yScale()).apply(node.bounds());
}

} // namespace

Node setImage(Node parent, const std::string& path) {
    const Node picture = parent.addPicture(path);
    return picture ? picture : parent.addPicture("image/ui/white.png");
}

std::string localizedPath(std::string path, Language language) {
    const std::size_t ending = path.rfind(".png");
    // A path without ".png" stays as it is. Otherwise "a.png" becomes "a_zHs.png" for `zHs` and
    // "a_zHt.png" for every other language but Japanese.
    if (language != Language::ja && ending != path.npos)
        path.insert(ending, language == Language::zHs ? "_zHs" : "_zHt");
    return path;
}

Node setImage(Node parent, std::string path, Language language) {
    return setImage(parent, localizedPath(std::move(path), language));
}

Node setImage(Node parent, const std::string& path, OperatingSystem os) {
    const bool disguised = os == OperatingSystem::Android && path.find("image/document/") != path.npos;
    return setImage(parent, disguised ? path + ".txt" : path);
}

std::string setImgName(const std::string& base, Language language) {
    return base + (language == Language::ja ? ".png" : "_e.png");
}

Node drawText(Node parent, std::string text, const TextStyle& style) {
    return parent.addText({std::move(text), style.size, style.box}, style.color);
}

Node drawText(Node parent, const std::string& text, const TextStyle& style, Shadow shadow) {
    const Node group = parent.addGroup();
    if (const std::uint8_t alpha = shadowAlpha(style.color)) {
        const bool severalPlainLines = style.box == Size{} && text.find('\n') != text.npos;
        // A size of 30 gives an offset of 2, or 1.5 on Android and for unwrapped text with line
        // breaks. The shadow is drawn first, so that it lies beneath the text.
        const double offset = style.size / (shadow.os == OperatingSystem::Android || severalPlainLines ? 20 : 15);
        drawText(group, text, {style.size, {20, 10, 0, alpha}, style.box}).at(offset, offset);
    }
    drawText(group, text, style);
    return group;
}

Node addCover(Node parent, std::uint8_t alpha) {
    return parent.addRect(beyondScreen, {0, 0, 0, alpha}).swallowInput();
}

Node addBackground(Node parent, const std::string& path) {
    const Node picture = setImage(parent, path).at(screen.centre());
    // Each axis has its own factor, so the picture's proportions may change.
    return picture.set({.xScale = screen.width / picture.width(), .yScale = screen.height / picture.height()});
}

Node shrinkToWidth(Node node, double width) {
    if (node.shownWidth() <= width) return node;
    const double factor = width / node.shownWidth();
    // The factor multiplies the present scale, so a mirrored node stays mirrored.
    return node.set({.xScale = node.xScale() * factor, .yScale = node.yScale() * factor});
}

Node placeLeft(Node node, double left, double y) {
    // The node moves by the gap between its edge and the wanted one, wherever its origin lies:
    // with x at 50, its edge at 30 and `left` at 10, x becomes 30.
    return node.at(node.x() + left - boundsInParent(node).left, y);
}

Node placeRight(Node node, double right, double y) {
    return node.at(node.x() + right - boundsInParent(node).right(), y);
}

Node placeBottomRight(Node node, Point corner) {
    return placeRight(node, corner.x, node.y() + corner.y - boundsInParent(node).bottom());
}

void del(Node& node) {
    std::exchange(node, {}).remove();
}

void allDelete(Node group) {
    group.removeChildren();
}

void resetView(std::initializer_list<Node> groups) {
    for (const Node group : groups) allDelete(group);
}

} // namespace pebpeb
