#pragma once

#include "engine/node.h"
#include "engine/platform/system.h"
#include "framework/records.h"

// Small tools that are offered to views, though none uses them at present.
namespace pebpeb {

constexpr int makeMaxExp(int level) {
    return 5 * (level + 1) + (level - 2);
}

struct Course {
    double distance = 0;
    double degrees = 0;
    Point step;
};

/// The way from one point to another, in `steps` equal steps; a number that is not above 0 is minus a step's length.
Course getAngle(Point from, Point to, double steps);

/// Puts a bar and its backing on the group's origin, and gives the bar.
Node makeGauge(Node group, Size size, Color back, Color bar);
/// Shows `value` out of `max` from the left edge. The gauge's group moves to `at`.
void updateGauge(double value, double max, Node bar, std::optional<Point> at = {}, std::optional<Color> color = {});

enum class MenuAction { set, del };

/// Makes `menu` a group of `front_ui` unless it is one, or removes it with all that it holds.
void makeMenu(Node front_ui, Node& menu, MenuAction action);

/// Saves how a node looks in the documents folder.
void screenshot(System& system, Node node, const std::string& fileName = "screenshot.jpg");

struct LocalTime {
    // Those of `today`, when they are not given.
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;

    int hour = 0;
    int minute = 0;
    int second = 0;
};

UnixTime mkTime(UnixTime today, const LocalTime& time);

} // namespace pebpeb
