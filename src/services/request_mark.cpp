/*
 * Places a friend-request mark and gives it an endless motion. Heights are worked out from `at.y`,
 * with smaller values higher up: at 50 with a `Hop` of 10 and 14, the mark goes through 55, 50, 40
 * and 36, then back through 40 to 50.
 */
#include "services/request_mark.h"

#include "framework/display.h"
#include "framework/motion.h"

namespace pebpeb {

Node addRequestMark(Node parent, Point at, Hop hop) {
    const Node mark = setImage(parent, "image/ui/mark_friend_send.png").at(at).scaled(0.5);
    roopMotion(mark, 100ms,
               {{.y = at.y + 5, .xScale = 0.6, .yScale = 0.35},
                {.y = at.y, .scale = 0.5},
                {.y = at.y - hop.onTheWay},
                {.y = at.y - hop.top},
                {.rotation = 90},
                {.rotation = 180},
                {.rotation = 270},
                {.rotation = 0},
                {.y = at.y - hop.onTheWay},
                {.y = at.y}});
    return mark;
}

} // namespace pebpeb
