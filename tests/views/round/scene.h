#pragma once

#include "support/round_player.h"
#include "views/mode_game/round.h"

namespace pebpeb::test {

struct SceneOptions {
    int rank = 1;
    Missions::Open missions;
    Customs customs;
    bool tips = false;
    std::string language = "ja";
};

/// A running round whose container starts empty, so that a test decides what there is to press.
class Scene {
public:
    explicit Scene(const SceneOptions& options = {});

    /// Drops a thing and waits until it can be pressed.
    Node drop(SpawnCode code);
    /// The same at a place of the test's choosing.
    Node place(SpawnCode code, Point at);
    void press(Node thing) { phone.tapAt(thing.position()); }
    /// Drops and presses things of one kind.
    void take(SpawnCode code, int times = 1);
    /// Collects a kind until it drops back big, and gives that creature.
    Node growBig(int no);
    /// The next creature to come back from the waiting spot.
    Node awaitDropBack();
    /// Lights one fireworks after another until the gauge is full.
    void chargeFever();
    void tapFeverButton() { phone.tapAt(phone.find("button_fever").position()); }

    std::vector<Node> things() const { return layers_.charaGroup.children(); }
    std::vector<Node> things(SpawnCode code) const;
    mode_game::Points score() const { return round_->score(); }
    /// The seconds on the clock.
    int seconds() const { return std::stoi(phone.numbers("book").back()); }
    std::int64_t progress(int mission) const { return round_->missions().missionData().at(mission).progress; }
    int timesPlayed(std::string_view sound) const { return phone.audio.timesPlayed(sound); }
    bool inFever() const { return phone.shows("fever_screenA"); }
    /// Whether the clock takes its seconds off now.
    bool secondsRun() const { return round_->clock().counting(); }

    Phone phone;
    bool curtainLanded = false;

private:
    const mode_game::Layers layers_;
    std::shared_ptr<mode_game::Round> round_;
};

/// The number of the first mission that counts this.
int missionFor(MissionType type, int no = 0);

} // namespace pebpeb::test
