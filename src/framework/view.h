#pragma once

#include "engine/node.h"
#include "framework/records.h"

namespace pebpeb {

class Game;

/// How views name one another.
enum class ViewId {
    mode_logo,
    mode_title_message,
    mode_title,
    mode_home,
    mode_game,
    mode_mission,
    mode_custom,
    mode_friend,
    mode_ranking,
};

/// The two halves of `Customs`.
enum class CustomKind { equip, item };

/// What one view tells the next.
struct Post {
    /// To the hub: the game level whose start menu is to open again.
    std::optional<int> play;
    /// To the play view and the ranking view: the game level.
    std::optional<int> rank;
    /// To the friends view: the player to send a request to.
    std::optional<AccountId> coopSend;
    /// To the upgrade shop: the tab to open on, and the game level whose start menu it returns to.
    std::optional<CustomKind> tab;
    std::optional<int> back;
};

struct Collision {
    Node first;
    Node second;
};

/// One screen. Every entry makes a new object, owned by its `gameGroup`, so nothing of an earlier visit is left.
///
/// The listeners, transitions and timers of the view's nodes end with it and may capture `this`. Whatever may come
/// later, such as an answer or an alert's button, captures `this` only inside `whileOpen`.
class View {
public:
    View(Game& owner, Node group) : game(owner), gameGroup(group) {}
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() = default;

    virtual void init(const Post&) {}
    /// Once a frame, from the frame after `init`.
    virtual void play() {}
    /// The last call; after it `gameGroup` is removed.
    virtual void final() {}

    // None of these is called while a fade runs.

    /// A touch that no node consumed.
    virtual void touch(const Touch&) {}
    virtual void onOrientationChange(const OrientationEvent&) {}
    virtual void onShake(const AccelerometerEvent&) {}
    virtual void onSystem(SystemEvent) {}
    virtual void onTilt(const AccelerometerEvent&) {}
    virtual void onCollision(const Collision&) {}
    virtual void ButtonAction(const Tap&) {}

protected:
    template <class Function>
    auto whileOpen(Function function) const {
        return gameGroup.whileAlive(std::move(function));
    }

    /// For `onSystem`: on the exit event, ends this view and, on a device, the app.
    void endOnExit(SystemEvent event) const;

    Game& game;
    const Node gameGroup;
};

} // namespace pebpeb
