/*
 * Writes a remaining time as text and draws a pie sector for a given angle. makeCountDown takes
 * the units off one shared remainder from the largest down, so the order of its steps matters, and
 * a part that the mode leaves out at the top stays in the remainder for the next.
 */
#include "services/countdown.h"

#include "wire/decimal.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace pebpeb {
namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;
constexpr std::int64_t day = 24 * hour;

Point onDial(double degrees, double radius) {
    return {radius * std::sin(toRadians(degrees)), -radius * std::cos(toRadians(degrees))};
}

} // namespace

std::string makeCountDown(std::int64_t seconds, int mode, bool units, std::string_view suffix) {
    std::int64_t left = std::max<std::int64_t>(seconds, 0);
    const auto takeOff = [&left](std::int64_t unit) {
        const std::int64_t whole = left / unit;
        left %= unit;
        return whole;
    };

    std::string text;
    // 90061 seconds give 1日01:01:01 in mode 0 and 25:01:01 in mode 2. The hours are tested after
    // the days have been taken off, so 86400 seconds give 1日00:00.
    if (mode >= -3 && mode <= 1 && left >= day) text += fmt::format("{}日{}", takeOff(day), suffix);
    if (mode >= -2 && mode <= 2 && left >= hour) text += fmt::format("{:02}{}", takeOff(hour), units ? "時間" : ":");
    if (mode >= -1 && mode <= 3) text += fmt::format("{:02}{}", takeOff(minute), units ? "分" : ":");
    if (mode >= 0) text += fmt::format("{:02}{}", left, units ? "秒" : "");
    return text;
}

std::string makeCountDown(std::string_view seconds, int mode, bool units, std::string_view suffix) {
    return makeCountDown(wire::parseInteger(seconds).value_or(0), mode, units, suffix);
}

Node makePieChart(Node parent, double degrees, double radius, Color color, double step) {
    const Node chart = parent.addGroup();
    const double end = std::min(degrees, 360.0);
    if (end <= 0 || step <= 0) return chart;

    std::vector<Point> corners{Point{}};
    // For 12 degrees in steps of 5 the rim has corners at 0, 5 and 10, and the line after the loop
    // adds the one at 12.
    for (int i = 0; i * step < end; ++i) corners.push_back(onDial(i * step, radius));
    corners.push_back(onDial(end, radius));
    chart.addPolygon(std::move(corners), color);
    return chart;
}

} // namespace pebpeb
