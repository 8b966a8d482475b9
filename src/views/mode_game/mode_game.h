#pragma once

#include "framework/view.h"
#include "views/mode_game/layers.h"

namespace pebpeb {

struct BackendAnswer;

namespace mode_game {
class Round;
}

/// The play view: it readies the player's account and loadout, runs one round, and hands over to the results.
class ModeGame : public View {
public:
    ModeGame(Game& owner, Node group);
    ~ModeGame() override;

    void init(const Post& post) override;
    void play() override;
    void touch(const Touch& event) override;
    void onShake(const AccelerometerEvent& event) override;
    void onSystem(SystemEvent event) override;

private:
    void startLoad();
    void takeAccount(const BackendAnswer& answer);
    void takeLoadout();
    void startRound();
    void showResults();

    const mode_game::Layers layers_{gameGroup};
    std::unique_ptr<mode_game::Round> round_;
    int rank_ = 1;
    /// The proficiency level at entry.
    int slv_ = 0;
    bool loadStarted_ = false;
    /// Keeps the player's hands off until the countdown has ended.
    Node cover_;
};

} // namespace pebpeb
