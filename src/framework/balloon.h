#pragma once

#include "engine/node.h"

namespace pebpeb {

struct NaviOptions {
    /// Whether the guide stands beside the balloon.
    bool figure = true;
    /// Moves the balloon's pointer, and the guide with it.
    Point pointerOffset;
};

/// Puts a speech balloon around a node that is placed and centred on its position. The balloon becomes its sibling,
/// just beneath it, and takes its opacity; the two jolt once.
Node makeNavi(Node target, const NaviOptions& options = {});

/// The guide's words in their balloon, with the text's lower right corner at `corner`. Lines too wide for the room
/// left of it are scaled to fit. Gives the text, whose parent holds it all.
Node addSpeech(Node parent, std::string words, Point corner = {220, 250});
/// The same, with the text's upper right corner at `corner`.
Node addSpeechBelow(Node parent, std::string words, Point corner);

} // namespace pebpeb
