#pragma once

#include <map>
#include <string>
#include <vector>

namespace pebpeb::rasterise {

struct Drawing {
    /// Where it was read, for messages.
    std::string file;
    std::string text;

    bool wantsTwin() const;
};

/// Drawings by their path below the folder that held them, without the extension.
using Drawings = std::map<std::string, Drawing>;

/// Reads every SVG file below the folders. Throws if two have the same name.
Drawings readDrawings(const std::vector<std::string>& folders);

/// The drawing's text with each `<image>` replaced by the drawing that it names. librsvg would load these itself, but
/// as bitmaps, and it passes over broken references in silence; this throws on them.
std::string assemble(const Drawing& drawing, const Drawings& all);

} // namespace pebpeb::rasterise
