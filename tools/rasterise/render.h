#pragma once

#include <string>

namespace pebpeb::rasterise {

/// Renders the SVG text into a PNG file, at `scale` times its own size. Throws if it is malformed or shows nothing.
/// Several threads may render at once.
void renderPng(const std::string& svg, int scale, const std::string& file);

} // namespace pebpeb::rasterise
