#pragma once

#include "catalogue/spawn_code.h"
#include "support/phone.h"

namespace pebpeb::test {

/// Enters the play view without the way through the hub, with the account's stored records loaded as the hub would.
void enterRound(Phone& phone, int level);

/// Plays the round that is on the screen, from wherever it is until the curtain has landed and the results are up.
void playRound(Phone& phone);

/// What a picture in the container shows.
SpawnCode codeOf(Node thing);

/// A fair player, who goes by what is on the screen and acts through real touches: reads tips, starts every fever,
/// takes items and big creatures first, and otherwise keeps to one kind while there is any.
class RoundPlayer {
public:
    /// `onFrame` runs after every frame that the player lets pass.
    explicit RoundPlayer(Phone& phone, Callback onFrame = {}) : phone_(phone), onFrame_(std::move(onFrame)) {}

    /// Sits through the countdown.
    void awaitStart();
    /// Stops in the very frame in which `done` holds, and tells whether that was before the curtain landed.
    bool playUntil(const std::function<bool()>& done);
    void playToCurtain();

    /// What lies in the container, oldest first.
    std::vector<Node> things() const;
    bool inFever() const { return phone_.shows("fever_screenA"); }
    bool timeIsUp() const { return phone_.shows("ui/timeup"); }
    bool curtainHasLanded() const;

private:
    void playFrame();
    std::optional<Point> chooseSpot();
    Node chooseThing();

    Phone& phone_;
    Callback onFrame_;
    int frame_ = 0;
    std::optional<Point> finger_;
    SpawnCode kind_ = 1;
};

} // namespace pebpeb::test
