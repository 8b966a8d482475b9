#pragma once

#include "catalogue/language.h"
#include "engine/node.h"
#include "engine/platform/system.h"

#include <initializer_list>

// Putting pictures, texts and covers on the screen, and taking them off again.
namespace pebpeb {

namespace colors {
inline constexpr Color white{255, 255, 255};
/// The tint of what cannot be used at present.
inline constexpr Color disabled{150, 150, 150};
/// A darker tint, for a button that must not be taken for one that is lit.
inline constexpr Color dimmed{100, 100, 100};
/// The darkest, for what a higher proficiency level will open.
inline constexpr Color locked{50, 50, 50};
/// What the guide says.
inline constexpr Color speech{220, 0, 0};
/// Ordinary text on a panel.
inline constexpr Color ink{40, 0, 0};
inline constexpr Color darkRed{80, 0, 0};
} // namespace colors

/// A picture at its file's size; a plain white one when the file cannot be read.
Node setImage(Node parent, const std::string& path);
/// The path of a language's variant of a picture that carries text.
std::string localizedPath(std::string path, Language language);
/// A picture that carries text, in a language's variant.
Node setImage(Node parent, std::string path, Language language);
/// A picture under "image/document/", which lies in the documents folder; on Android its name ends in ".txt".
Node setImage(Node parent, const std::string& path, OperatingSystem os);
/// The name of a picture that exists in Japanese and in one other wording.
std::string setImgName(const std::string& base, Language language);

struct TextStyle {
    double size = 12;
    Color color = colors::white;
    /// A width above 0 wraps the text.
    Size box;
};

/// A drop shadow lies as far off as the platform's custom has it.
struct Shadow {
    OperatingSystem os;
};

/// A text centred on its position.
Node drawText(Node parent, std::string text, const TextStyle& style);
/// A group of a text and its shadow. Opaque black casts none.
Node drawText(Node parent, const std::string& text, const TextStyle& style, Shadow shadow);

/// A black sheet over the screen and beyond, which takes all input. An alpha of 1 makes one that cannot be seen.
Node addCover(Node parent, std::uint8_t alpha);
/// A picture stretched over the whole screen.
Node addBackground(Node parent, const std::string& path);

// Fitting and placing a node by what it covers in its parent. Scale first, then place.

/// Scales it down, in proportion, if it is wider.
Node shrinkToWidth(Node node, double width);
Node placeLeft(Node node, double left, double y);
Node placeRight(Node node, double right, double y);
Node placeBottomRight(Node node, Point corner);

/// Removes a node and empties the handle.
void del(Node& node);
/// Empties a group at every depth. The group stays.
void allDelete(Node group);
inline constexpr auto& resetViewB = allDelete;
void resetView(std::initializer_list<Node> groups);

} // namespace pebpeb
