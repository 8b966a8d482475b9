/*
 * Draws the game levels, the player's proficiency and a hint, and slides them in together. The
 * proficiency is read once, when the menu is made, and decides which levels are open. The level
 * buttons exist from the start, but a choice counts only after the slide, when becomeReady() also
 * adds the back button.
 */
#include "views/mode_home/play_menu.h"

#include "framework/balloon.h"
#include "framework/display.h"
#include "framework/game.h"
#include "services/buttons.h"
#include "services/proficiency_badge.h"
#include "views/mode_home/menu_parts.h"

namespace pebpeb::mode_home {
namespace {

/// From this proficiency on, the guide has no level left to introduce.
constexpr int seasoned = 23;

// Tests the thresholds from the lowest up, so the first one not yet reached picks the hint. From
// 23 on, chance picks one of two hints.
Text chooseHint(int slv, Random& random) {
    if (slv < slvList[1]) return Text::PlayMenuLevel1;
    if (slv < slvList[2]) return Text::PlayMenuLevel2;
    if (slv < seasoned) return Text::PlayMenuLevel3;
    return random.between(0, 1) == 0 ? Text::PlayMenuHighScore : Text::PlayMenuRanking;
}

class PlayMenu {
public:
    PlayMenu(Game& game, Node menu, PlayMenuListener listener)
        : game_(game), menu_(menu), listener_(std::move(listener)), slv_(getSLV(game.MISSIONS.value())) {}

    void open() {
        const Node badge = menu_.addGroup().at(160, 115);
        makeSLVview(badge, game_.MISSIONS.value());
        // The badge moves sideways within a menu that itself moves vertically, so the two motions
        // add up. It arrives 5 ms before the menu does.
        slideIn(badge, {screen.width, 0}, 395ms);

        for (int level = 1; level <= std::ssize(slvList); ++level) addLevel(level);
        addSpeech(menu_, game_.text(chooseHint(slv_, game_.engine.random)), {220, 412});
        slideIn(menu_, {0, 240}).then([this] { becomeReady(); });
    }

private:
    void addLevel(int level) {
        // Puts levels 1, 2 and 3 at y 192, 248 and 304.
        const Node button = addLevelPicture(menu_, level).at(160, 136 + 56 * level).scaled(0.6);
        const int needed = slvList.at(level - 1);
        // Reaching the threshold exactly is enough. A locked level gets no tap handler at all.
        if (slv_ >= needed) {
            makeLively(game_, button, [this, level] { choose(level); });
        } else {
            lock(button, needed);
        }
    }

    void lock(Node button, int needed) const {
        // The key, the mark and the number line up 2 above the button's centre, which is y 246 for
        // level 2.
        const double y = button.setColor(colors::locked).y() - 2;
        setImage(menu_, "image/ui/key.png").at(76, y).scaled(0.5);
        setImage(menu_, "image/ui/mark_slv.png").at(243, y).scaled(0.5);
        placeLeft(drawText(menu_, std::to_string(needed), {16}), 255, y);
    }

    void becomeReady() {
        ready_ = true;
        addBackButton(game_, menu_, listener_.onBack);
    }

    void choose(int level) const {
        // Open levels can be tapped while the menu is still sliding, and such taps are ignored.
        if (!ready_) return;
        game_.sound.play(se::crick);
        listener_.onLevel(level);
    }

    Game& game_;
    Node menu_;
    PlayMenuListener listener_;
    int slv_;
    bool ready_ = false;
};

} // namespace

void openPlayMenu(Game& game, Node popGroup, PlayMenuListener listener) {
    const Node menu = popGroup.addGroup();
    menu.own<PlayMenu>(game, menu, std::move(listener))->open();
}

} // namespace pebpeb::mode_home
