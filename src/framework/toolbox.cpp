/*
 * Independent helpers for courses, gauges, menus, screenshots and local times.
 */
#include "framework/toolbox.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace pebpeb {

Course getAngle(Point from, Point to, double steps) {
    const double length = distance(from, to);
    const double radians = std::atan2(to.y - from.y, to.x - from.x);
    // Over a distance of 100, 4 steps make each 25 long, while -5 asks for a length of 5.
    const double step = steps > 0 ? length / steps : -steps;
    return {length, toDegrees(radians), {step * std::cos(radians), step * std::sin(radians)}};
}

Node makeGauge(Node group, Size size, Color back, Color bar) {
    // Added first, so that the bar lies over it.
    group.addRect(Rect::around({}, size), back);
    return group.addRect(Rect::around({}, size), bar);
}

void updateGauge(double value, double max, Node bar, std::optional<Point> at, std::optional<Color> color) {
    if (at) bar.parent().at(*at);
    if (color) bar.setColor(*color);
    const double share = max > 0 ? std::max(value / max, 0.0) : 0;
    // Scaling works about the centre, so the bar is shifted to keep its left edge. At width 200
    // and share 0.25, x is -75 and the bar spans -100 to -50.
    bar.setVisible(share > 0).set({.x = (share - 1) * bar.width() / 2, .xScale = share});
}

void makeMenu(Node front_ui, Node& menu, MenuAction action) {
    if (action == MenuAction::del) {
        menu.remove();
    } else if (!menu) {
        menu = front_ui.addGroup();
    }
}

void screenshot(System& system, Node node, const std::string& fileName) {
    if (node) system.saveScreenshot(node, fileName);
}

// Fields of `tm` count years from 1900 and months from 0. `mktime` carries excess over, so 32
// January becomes 1 February.
UnixTime mkTime(UnixTime today, const LocalTime& time) {
    const std::time_t now = today;
    std::tm local{};
    localtime_r(&now, &local);
    if (time.year) local.tm_year = *time.year - 1900;
    if (time.month) local.tm_mon = *time.month - 1;
    if (time.day) local.tm_mday = *time.day;
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    local.tm_sec = time.second;
    // Lets `mktime` work out summer time for the new date instead of keeping that of `today`.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

} // namespace pebpeb
