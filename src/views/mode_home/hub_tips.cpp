/*
 * Gives each of the hub's tips its number and its pages of text.
 */
#include "views/mode_home/hub_tips.h"

namespace pebpeb::mode_home {
namespace {

std::vector<TipPage> pagesOf(HubTip tip) {
    switch (tip) {
    case HubTip::welcome: return {{Text::WelcomeTip1}, {Text::WelcomeTip2}, {Text::WelcomeTip3}};
    case HubTip::proficiency: return {{Text::ProficiencyTip1}, {Text::ProficiencyTip2}, {Text::ProficiencyTip3}};
    case HubTip::level2Open: return {{Text::Level2OpenTip}};
    case HubTip::level3Open: return {{Text::Level3OpenTip1}, {Text::Level3OpenTip2}, {Text::Level3OpenTip3}};
    // Leaves the switch for the return below, so that the function returns pages on every path,
    // even for a value outside the enumeration.
    case HubTip::noHearts: break;
    }
    return {{Text::NoHeartsTip1}, {Text::NoHeartsTip2}, {Text::NoHeartsTip3}};
}

} // namespace

Tip tipOf(HubTip tip) {
    return {.number = static_cast<int>(tip), .pages = pagesOf(tip)};
}

} // namespace pebpeb::mode_home
