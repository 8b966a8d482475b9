/*
 * Lays out three sets of tabs from top to bottom and keeps what they select in one `Choice`. Each
 * tab stores a function that sets a single field of a choice and leaves the others alone. A tap
 * applies it to the current choice, and `tint` applies it to find out which tabs to light. The
 * owner hears of a change through `onChange_` and reads the result from `choice()`.
 */
#include "views/mode_ranking/board_tabs.h"

#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/buttons.h"

namespace pebpeb::mode_ranking {
namespace {

/// From the lower edge of a row of tabs to the middle of the next.
constexpr double rowGap = 40;

double lowerEdge(Node tab) {
    return tab.y() + tab.shownHeight() / 2;
}

} // namespace

BoardTabs::BoardTabs(Game& game, Node group, const Choice& first, Callback onChange)
    : game_(game), group_(group), choice_(first), onChange_(std::move(onChange)) {
    // Each set starts from the lower edge of the one above, so the three must be added in this
    // order.
    const double levelsEnd = addLevelTabs();
    const double periodsEnd = addPeriodTabs(levelsEnd + rowGap);
    addScopeTabs(periodsEnd + rowGap);
    tint();
}

/// Gives what a tap on the tab must do.
template <class Value>
Callback BoardTabs::makeTab(Node node, Value Choice::*part, Value value) {
    const auto apply = [part, value](Choice choice) {
        choice.*part = value;
        return choice;
    };
    tabs_.push_back({node, apply});
    return [this, apply] { choose(apply(choice_)); };
}

template <class Value>
Node BoardTabs::addSmallTab(const std::string& name, Side side, double y, Value Choice::*part, Value value) {
    const Node tab = setImage(group_, "image/ui/ranking_" + name + ".png").scaled(0.5);
    // `side` is -1 or 1, so a tab 60 wide stands 32 to the left or right of 65, which leaves a gap
    // of 4 between the pair.
    tab.at(65 + static_cast<int>(side) * (tab.shownWidth() / 2 + 2), y);
    return Push(game_, tab, makeTab(tab, part, value));
}

double BoardTabs::addLevelTabs() {
    Node tab;
    for (int level = 1; level <= std::ssize(slvList); ++level) {
        // Level 1 stands at 64 and each further level 39 lower, so level 2 is at 103.
        tab = addLevelPicture(group_, level).at(64, 25 + 39 * level).scaled(0.5);
        tab.onTap([action = makeTab(tab, &Choice::level, level)](const Tap&) {
            action();
            return true;
        });
    }
    // `tab` is now the last level's. `slvList` must have at least one entry, or there would be no
    // picture to measure.
    return lowerEdge(tab);
}

double BoardTabs::addPeriodTabs(double y) {
    addSmallTab("time_24h", Side::Left, y, &Choice::caseTime, Period::Day);
    return lowerEdge(addSmallTab("time_all", Side::Right, y, &Choice::caseTime, Period::AllTime));
}

void BoardTabs::addScopeTabs(double y) {
    const Node nearby = addSmallTab("order_frontback", Side::Left, y, &Choice::caseOrder, Scope::Nearby);
    addSmallTab("order_all", Side::Right, y, &Choice::caseOrder, Scope::Top);
    addSmallTab("order_friend", Side::Left, y + nearby.shownHeight(), &Choice::caseOrder, Scope::Friends);
}

void BoardTabs::choose(const Choice& choice) {
    // A tap on a lit tab yields the choice already held, so it makes no sound and causes no
    // reload.
    if (choice == choice_) return;
    game_.sound.play(se::crick);
    choice_ = choice;
    tint();
    // Comes last, so that the owner already finds the new choice and the new colours.
    onChange_();
}

void BoardTabs::tint() const {
    // A tab is lit if applying it would change nothing. With level 2 chosen, the tab for level 2
    // returns an equal choice, while the one for level 3 does not.
    for (const Tab& tab : tabs_) tab.node.setColor(tab.apply(choice_) == choice_ ? colors::white : colors::dimmed);
}

} // namespace pebpeb::mode_ranking
