#pragma once

#include "art/svg.h"

namespace pebpeb::art::scenes {

// Props are about 100 pixels tall and stand on the origin.
Svg conicalFlask(Colour liquid);
Svg roundFlask(Colour liquid);
Svg testTubes();
Svg jar(Colour lid, const Svg& content);
Svg books();
Svg pottedPlant();
Svg microscope();

/// Hangs from the origin.
Svg pendantLamp(double cord, Colour shade);
/// A board on two brackets, whose top edge is at `y`.
Svg shelf(double left, double right, double y);
/// The wooden work top, from `y` to the bottom of the screen.
Svg bench(double y);
/// Striped paper over the whole screen.
Svg wallpaper(Colour top, Colour bottom);

} // namespace pebpeb::art::scenes
