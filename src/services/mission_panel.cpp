/*
 * Draws the open missions as rows and stores what a review of `MISSIONS` changes in them.
 * `mission` reviews the record once, gives the rows a `Panel` to own, draws the list and then
 * settles rewards and new missions. Changes lead to `reportChange`, which has the caller rebuild
 * its screen, so the next review starts from the changed record. Steps that may come late are
 * bound to the life of `rows_`, since the panel ends with that group.
 */
#include "services/mission_panel.h"

#include "framework/display.h"
#include "framework/game.h"
#include "framework/push.h"
#include "services/mission_journal.h"
#include "services/mission_panel/celebration.h"
#include "services/mission_panel/plate.h"
#include "services/mission_panel/popups.h"

namespace pebpeb {
namespace {

using namespace mission_panel;

constexpr double rowPitch = 60;

/// One drawing of the panel, owned by the group of its rows.
class Panel {
public:
    Panel(Game& game, Node rows, Node popupGroup, MissionContext context, Callback onDone)
        : game_(game), rows_(rows), popupGroup_(popupGroup), context_(context), onDone_(std::move(onDone)) {}

    void draw(const std::vector<ListedMission>& listed);
    void settle(const Review& review);

private:
    void drawRow(const ListedMission& mission, double y);
    void drawNoMissions() const;
    void offerEaseStep(const ListedMission& mission);
    void buyEaseStep(const ListedMission& mission);
    void reachAtOnce(const ListedMission& mission);
    void celebrate(const std::vector<ListedMission>& getList);
    void blockInput();
    void reportChange();

    /// A step that does nothing once the rows are gone.
    template <class... Arguments>
    Callback later(void (Panel::*step)(const Arguments&...), const Arguments&... arguments) {
        // The arguments are copied, because `settle` gets a review that ends with the call of
        // `mission`, while its save may answer later.
        return rows_.whileAlive([this, step, arguments...] { (this->*step)(arguments...); });
    }

    Game& game_;
    const Node rows_;
    const Node popupGroup_;
    const MissionContext context_;
    const Callback onDone_;
    /// Keeps the player waiting for a save, and then holds the celebration.
    Node cover_;
    Timer waitForFade_;
};

void Panel::draw(const std::vector<ListedMission>& listed) {
    double y = 0;
    for (const ListedMission& mission : listed) drawRow(mission, y += rowPitch);
    if (listed.empty()) drawNoMissions();
}

void Panel::drawRow(const ListedMission& mission, double y) {
    const Node row = drawPlate(game_, rows_, mission).at(screen.centre().x, y);
    drawProgress(game_, row, mission);
    if (const std::optional<MissionHint> hint = mission.record.hint) {
        addButton(game_, row, "image/ui/button_help.png", {137, -13},
                  [this, hint] { openHint(game_, popupGroup_, *hint); });
    }
    if (context_ != MissionContext::result && mission.record.canEase(mission.open.easeStep)) {
        addButton(game_, row, "image/ui/button_missionhelp.png", {137, 13}, later(&Panel::offerEaseStep, mission));
    }
    if (game_.isSimulator) Push(game_, row, later(&Panel::reachAtOnce, mission), PressFeedback::No);
}

void Panel::drawNoMissions() const {

    const std::string words = game_.text(Text::NoMissions);
    const Node text = context_ == MissionContext::mission
                          ? drawText(rows_, words, {18, colors::darkRed})
                          : drawText(rows_, words, {18}, Shadow{game_.platform.device.os});
    text.at(screen.centre().x, 2 * rowPitch);
}

void Panel::settle(const Review& review) {
    // One save covers both kinds of change, because `after` already holds the new missions as
    // well. Rewards of 30 and 50 make one ledger entry of 80.
    if (!review.getList.empty()) {
        blockInput();
        game_.MISSIONS = review.after;
        const LedgerEntry rewards = changeDiamonds(game_, review.getDiamond, LedgerCase::MissionRewards);
        saveMissionChange(game_, rewards, later(&Panel::celebrate, review.getList));
    } else if (review.handedOut) {
        game_.MISSIONS = review.after;
        saveMissionChange(game_, {}, rows_.whileAlive([this] {
            game_.loading.stopFunc();
            reportChange();
        }));
    } else {
        game_.loading.stopFunc();
    }
}

void Panel::offerEaseStep(const ListedMission& mission) {
    openEaseOffer(game_, popupGroup_, mission, later(&Panel::buyEaseStep, mission), later(&Panel::reportChange));
}

void Panel::buyEaseStep(const ListedMission& mission) {
    game_.sound.play(se::crick);
    // Comes before the change, so that a second tap does not pay again while the save is under
    // way.
    blockInput();
    // A stored step of 0 or less becomes 1, and 1 becomes 2. The progress stays, so the next
    // review may find the easier target reached already.
    game_.MISSIONS->data[mission.number].easeStep = mission.easedStep();
    saveMissionChange(game_, changeDiamonds(game_, -easePrice, LedgerCase::EaseStep), later(&Panel::reportChange));
}

/// The simulator's short cut through the missions.
void Panel::reachAtOnce(const ListedMission& mission) {
    // Changes the record in memory alone. Paying and storing are left to the review after the
    // rebuild.
    game_.MISSIONS->data[mission.number].progress = mission.record.target(0);
    reportChange();
}

void Panel::celebrate(const std::vector<ListedMission>& getList) {
    game_.loading.stopFunc();
    cover_.own<Celebration>(game_, cover_, getList, later(&Panel::reportChange));
}

void Panel::blockInput() {
    game_.loading.playFunc();
    // The indicator is not enough, since the hub's heart bar may stop it while a save is under way.
    cover_ = popupGroup_.addGroup();
    addCover(cover_, 1);
    // The cover lies in `popupGroup_` and would outlive the rows, so it watches them itself. It
    // captures copies of the nodes instead of `this`, because the panel is gone when the rows are.
    cover_.everyFrame([rows = rows_, cover = cover_] {
        if (!rows) cover.remove();
    });
}

void Panel::reportChange() {
    // Callers rebuild by entering their view again, which is refused while the fade that brought them is still running.
    waitForFade_.cancel();
    waitForFade_ = rows_.everyFrame([this] {
        if (game_.gm.fading()) return;
        waitForFade_.cancel();
        // Comes last, since it may remove the rows and with them this panel.
        onDone_();
    });
}

} // namespace

bool mission(Game& game, Node listGroup, Node popupGroup, MissionContext context, Callback onDone) {
    Missions& missions = game.MISSIONS.value();
    // The live record gets the repaired `next` too, since a bought ease step changes that record
    // and does not take over `after`.
    missions.next = nextMission(missions);
    const Review review = reviewMissions(missions);

    const Node rows = listGroup.addGroup();
    const auto panel = rows.own<Panel>(game, rows, popupGroup, context, std::move(onDone));
    // The rows still show the cleared missions and not yet the new ones, which appear with the
    // rebuild.
    panel->draw(review.listed);
    panel->settle(review);
    return !review.getList.empty();
}

} // namespace pebpeb
