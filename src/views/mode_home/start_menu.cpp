/*
 * Builds the screen before a round and reports the player's choices to a `StartMenuListener`.
 * `openStartMenu` gives the `StartMenu` to the group it draws in, so the object stays as long as
 * the nodes whose callbacks use it. `open` sends the parts in from the sides, and the start button
 * rises last; only then does `becomeReady` add the back button and let the start button be tapped.
 * A start first tells the listener and then animates what the round will cost.
 */
#include "views/mode_home/start_menu.h"

#include "framework/display.h"
#include "framework/game.h"
#include "services/buttons.h"
#include "services/diamond_count.h"
#include "services/mission_panel.h"
#include "services/slot_row.h"
#include "services/start_items.h"
#include "views/mode_home/menu_parts.h"

namespace pebpeb::mode_home {
namespace {

constexpr double shelfY = 130;
constexpr Point fromLeft{-screen.width, 0};
constexpr Point fromRight{screen.width, 0};

class StartMenu {
public:
    StartMenu(Game& game, Node menu, StartMenuListener listener)
        : game_(game), menu_(menu), listener_(std::move(listener)) {}

    void open(int level, Node textGroup) {
        addShelf();
        addDiamonds();
        addMissions(textGroup);
        slideIn(addLevelPicture(menu_, level).at(262, 187).scaled(0.45), fromRight);

        startButton_ = setImage(menu_, "image/ui/button_start.png").at(160, 520).scaled(0.75);
        // The button waits 400 ms and rises for 400 ms, so a round can be started 800 ms after the
        // menu opens at the earliest.
        startButton_.animate().wait(400ms).to(400ms, {.y = 435}, Ease::OutExpo).then([this] { becomeReady(); });
    }

private:
    void addShelf() {
        const Node shelf = setImage(menu_, "image/ui/startitem_base.png").at(160, shelfY);
        // The scales are worked out from the picture's own size, so it ends as wide as the screen
        // and 60 high. A picture 120 high, for example, grows from a scale of 0.01 to 0.5.
        shelf.set({.xScale = screen.width / shelf.width(), .yScale = 0.01})
            .animate()
            .to(400ms, {.yScale = 60 / shelf.height()}, Ease::OutExpo);

        const Node row = menu_.addGroup().at(46, shelfY);
        // Kept for `previewCost`, which finds the pictures of the used items by their slot number.
        slotimg_ = makeSlot(game_, CustomKind::item, row);
        slideIn(row, fromLeft);

        const Node shopButton = setImage(menu_, "image/ui/custom_item.png").at(37, shelfY).scaled(0.5);
        // The button answers taps only after its slide, so the shop cannot be opened while it is
        // still moving.
        slideIn(shopButton, fromLeft).then([this, shopButton] { makeLively(game_, shopButton, listener_.onItemShop); });
    }

    void addDiamonds() {
        nowDiamond_ = drawDiamondCount(menu_, {268, shelfY}, game_.PLAYERS.value().diamond);
        slideIn(nowDiamond_, fromRight);
    }

    void addMissions(Node textGroup) const {
        const Node missions = menu_.addGroup();
        setImage(missions, "image/ui/button_mode_mission.png").at(92, 189).scaled(0.5);
        mission(game_, missions.addGroup().at(0, 177), textGroup, MissionContext::title, listener_.onMissionsChanged);
        slideIn(missions, fromLeft);
    }

    void becomeReady() {
        addBackButton(game_, menu_, listener_.onBack);
        makeLively(game_, startButton_, [this] { start(); });
    }

    void start() {
        // `onStart` must leave this menu standing, as `previewCost` still works with its nodes
        // afterwards.
        listener_.onStart(startButton_.position());
        previewCost();
    }

    /// Works on copies: it is the round that takes the items and their price.
    void previewCost() const {
        Customs customs = game_.CUSTOMS.value();
        std::int64_t left = game_.PLAYERS.value().diamond;
        // `left` goes in as the player's diamonds and comes back as what remains after the price,
        // which is the number the count rolls to below. `game_` keeps its values.
        const StartItems taken = takeStartItems(customs, left);
        for (const std::size_t slot : taken.slots) {
            slotimg_.at(slot).animate().to(2500ms, {.scale = 0.01, .rotation = 3600}, Ease::InQuad);
        }
        if (taken.paid) rollDiamondCount(nowDiamond_, left);
    }

    Game& game_;
    Node menu_;
    StartMenuListener listener_;
    std::array<Node, 3> slotimg_;
    Node nowDiamond_;
    Node startButton_;
};

} // namespace

void openStartMenu(Game& game, const Layers& layers, int level, StartMenuListener listener) {
    const Node menu = layers.popGroup.addGroup();
    menu.own<StartMenu>(game, menu, std::move(listener))->open(level, layers.textGroup);
}

} // namespace pebpeb::mode_home
