#pragma once

#include "engine/node.h"

#include <variant>

namespace pebpeb {

class Game;

/// One message of a story scene, with what happens to the pictures as it begins. Places are those of a landscape stage
/// of 480 x 320. A name that no picture has is skipped.
struct StoryEntry {
    struct NewImage {
        /// Under "image/", without ".png".
        std::string file;
        std::string name;
        Pose params;
    };
    struct Tint {
        std::string name;
        Color params;
    };
    struct Move {
        Millis time;
        Pose target;
        Ease ease = Ease::Linear;
    };
    struct Jump {};
    struct Transition {
        std::string name;
        std::variant<Move, Jump> params;
    };
    /// An x, or the name of the picture to follow.
    using Pointer = std::variant<double, std::string>;

    std::string text;
    std::vector<std::string> del;
    std::vector<NewImage> newimg;
    std::vector<Tint> color;
    std::vector<Transition> transition;
    std::vector<Pointer> pos;
};

/// Plays a scene over everything, a tap for each entry. The scene manager stands still until it is over.
void makeADV(Game& game, std::vector<StoryEntry> script);

} // namespace pebpeb
