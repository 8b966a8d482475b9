#pragma once

#include "views/mode_ranking/boards.h"

namespace pebpeb::mode_ranking {

/// The tabs for the game level, the period and the scope. In each of the three rows the chosen one is lit.
class BoardTabs {
public:
    /// `group` must end no later than this object.
    BoardTabs(Game& game, Node group, const Choice& first, Callback onChange);
    BoardTabs(const BoardTabs&) = delete;
    BoardTabs& operator=(const BoardTabs&) = delete;

    const Choice& choice() const { return choice_; }

private:
    struct Tab {
        Node node;
        /// What a choice becomes when the tab is tapped.
        std::function<Choice(Choice)> apply;
    };

    double addLevelTabs();
    double addPeriodTabs(double y);
    void addScopeTabs(double y);

    enum class Side { Left = -1, Right = 1 };
    template <class Value>
    Node addSmallTab(const std::string& name, Side side, double y, Value Choice::*part, Value value);
    template <class Value>
    Callback makeTab(Node node, Value Choice::*part, Value value);

    void choose(const Choice& choice);
    void tint() const;

    Game& game_;
    const Node group_;
    Choice choice_;
    const Callback onChange_;
    std::vector<Tab> tabs_;
};

} // namespace pebpeb::mode_ranking
