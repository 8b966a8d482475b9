#pragma once

#include "art/svg.h"

#include <initializer_list>

namespace pebpeb::art::scenes {

/// The creatures that the scenes show, by their numbers in the catalogue.
enum class Kind {
    White = 1,
    Red,
    Star,
    Fish,
    Ice,
    Moss,
    RiceBall,
    Bean,
    Amoeba,
    Fossil,
    StarAndRed = 12,
    WhiteFedOnLeaf = 31,
    Fireworks = 96
};

/// A mood's value is the number of the frame that shows it.
enum class Mood { Calm = 1, Happy };

enum class Food { Leaf = 1, Meat, Candy, Metal, Medicine };

struct Pose {
    Kind kind = Kind::White;
    Point centre;
    /// The body's longer extent.
    double size = 60;
    double degrees = 0;
    Mood mood = Mood::Calm;
};

// These embed the game's own drawings, so a scene always shows what the player meets in a round.
Svg creature(const Pose& pose);
/// Later poses stand in front of earlier ones.
Svg crowd(std::initializer_list<Pose> poses);
Svg food(Food which, Point centre, double size);
Svg rainbowStone(Point centre, double size);
Svg feverButton(Point centre, double size);
Svg feverOrb(Point centre, double size);
Svg stopwatch(Point centre, double size);
/// Points `degrees` clockwise from straight up.
Svg arrow(Point centre, double length, double degrees = 0);

} // namespace pebpeb::art::scenes
