#pragma once

#include "framework/view.h"
#include "services/drag_list.h"
#include "services/player_card.h"
#include "views/mode_ranking/board_tabs.h"

namespace pebpeb {

/// The score boards, with the player's own standing in a bar beneath them.
class ModeRanking : public View {
public:
    using View::View;

    void init(const Post& post) override;
    void play() override;
    void onSystem(SystemEvent event) override { endOnExit(event); }

private:
    void drawScreen();
    void drawOwnBar();
    void loadBoard();

    void drawBoard(const mode_ranking::Standings& standings);
    Node drawStanding(int index, const mode_ranking::Standing& standing);
    void drawOwnScore() const;

    void viewUserData(const Account& player);
    void addRequestButton(Node card, AccountId id);
    void sendRequest(AccountId id) const;

    // The layers, bottom to top.
    const Node bgGroup_ = gameGroup.addGroup();
    const Node baseGroup_ = gameGroup.addGroup();
    const Node scrollGroup_ = gameGroup.addGroup();
    const Node touchGroup_ = gameGroup.addGroup();
    const Node buttonGroup_ = gameGroup.addGroup();
    const Node popGroup_ = gameGroup.addGroup();
    const Node myscoreBaseGroup_ = gameGroup.addGroup();
    const Node myscoreGroup_ = gameGroup.addGroup();
    const Node textGroup_ = gameGroup.addGroup();

    RowLoader loader_{game, gameGroup};
    mode_ranking::Boards boards_{game, loader_, gameGroup};
    PlayerCards cards_{game, loader_, textGroup_, {.badgeY = 280, .withoutRow = Missions{}}};
    std::optional<mode_ranking::BoardTabs> tabs_;
    std::optional<DragList> list_;
    /// The chosen board is to be drawn as soon as it has arrived.
    bool drawDue_ = false;
};

} // namespace pebpeb
