#pragma once

#include "materials.h"

// Every icon is centred on the origin and about 100 across, so `at(place, icon, 0.4)` shows it 40 pixels wide.
namespace pebpeb::art::icon {

// Signs, white with an ink outline.
Svg plus();
Svg cross();
Svg pause();
Svg play();
Svg cog();
Svg speaker();
Svg house();
Svg retry();
/// Points up.
Svg arrow(const Paint& paint = palette::white);
Svg note(const Paint& paint = palette::white);

// Things, in their own colours.
Shape heartShape();
Svg heart();
Svg giftHeart();
Svg giftBox();
Svg diamond();
Svg crown(Colour metal);
Svg fivePointedStar(Colour colour);
Svg flame();
Svg padlock();
Svg stopwatch();
Svg checklist();
Shape flaskShape();
Svg flask();
Svg trophy();
Svg chat();
/// Two creatures, cheek to cheek.
Svg friends();

} // namespace pebpeb::art::icon
