/*
 * Each balloon is put together from a plain rectangle, stretched edge strips, mirrored corners and
 * a pointer, all laid out from the size and position that the target shows at the time of the
 * call. The speech functions therefore shrink and place their text before makeNavi measures it; a
 * text moved or scaled later leaves its balloon behind.
 */
#include "framework/balloon.h"

#include "framework/display.h"

namespace pebpeb {
namespace {

// The strip runs along the picture's height, so `yScale` alone follows the length. Ten units stay
// free at each end for the corners: a paper 120 wide gets strips 100 long.
void addEdges(Node frame, const Rect& paper) {
    const auto addEdge = [&](Point at, double length, double rotation, double xScale) {
        const Node edge = setImage(frame, "image/navi/bl2_2.png").at(at);
        edge.set({.xScale = xScale, .yScale = (length - 20) / edge.height(), .rotation = rotation});
    };
    const Point centre = paper.centre();
    addEdge({centre.x, paper.top - 5}, paper.width, 90, 0.5);
    addEdge({centre.x, paper.bottom() + 5}, paper.width, 270, 0.5);
    addEdge({paper.left - 5, centre.y}, paper.height, 0, 0.5);
    addEdge({paper.right() + 5, centre.y}, paper.height, 0, -0.5);
}

/// Gives the place of the lower right one.
Point addCorners(Node frame, const Rect& paper) {
    // Overwritten on every pass. The last pass has both sides at 1, so the lower right place is
    // what remains.
    Point at;
    for (const double sideX : {-1, 1}) {
        for (const double sideY : {-1, 1}) {
            at = {paper.centre().x + sideX * (paper.width / 2 - 1.5),
                  paper.centre().y + sideY * (paper.height / 2 - 0.9)};
            // A negative scale mirrors the picture, so that one file serves all four corners.
            setImage(frame, "image/navi/bl2_1.png").at(at).set({.xScale = -sideX / 2, .yScale = -sideY / 2});
        }
    }
    return at;
}

void jolt(Node node) {
    node.animate().by(40ms, {.x = -2}).by(40ms, {.y = -2}).by(30ms, {.x = 2}).by(30ms, {.y = 2});
}

Node addWords(Node parent, std::string words, double right) {
    constexpr double roomForFrame = 18;
    return shrinkToWidth(drawText(parent.addGroup(), std::move(words), {14, colors::speech}), right - roomForFrame);
}

} // namespace

Node makeNavi(Node target, const NaviOptions& options) {
    const Node balloon = target.parent().addGroup();
    const Node frame = balloon.addGroup().set({.alpha = target.alpha()});
    const Rect paper = Rect::around(target.position(), {target.shownWidth() + 10, target.shownHeight() + 10});

    // Reaching a little under the edges leaves no seam at any window size.
    frame.addRect(Rect::around(paper.centre(), {paper.width + 2, paper.height + 2}), colors::white);
    addEdges(frame, paper);
    const Point corner = addCorners(frame, paper);
    const Point pointer{corner.x + 8 + options.pointerOffset.x, corner.y + 5 + options.pointerOffset.y};
    setImage(frame, "image/navi/bl2_3.png").at(pointer).scaled(0.5);
    if (options.figure) setImage(balloon, "image/navi/t_1.png").at(pointer.x + 40, pointer.y - 10).scaled(0.5).toBack();

    jolt(frame);
    // The balloon joined the parent after the target, so without `toFront` the paper would cover
    // it.
    jolt(target.toFront());
    return balloon;
}

Node addSpeech(Node parent, std::string words, Point corner) {
    const Node text = addWords(parent, std::move(words), corner.x);
    makeNavi(placeBottomRight(text, corner));
    return text;
}

Node addSpeechBelow(Node parent, std::string words, Point corner) {
    const Node text = addWords(parent, std::move(words), corner.x);
    // The y given is the text's centre: with a corner at 100 and a text 30 high it is 115, which
    // puts the top at 100.
    makeNavi(placeRight(text, corner.x, corner.y + text.shownHeight() / 2));
    return text;
}

} // namespace pebpeb
