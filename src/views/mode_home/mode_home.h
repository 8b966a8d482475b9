#pragma once

#include "framework/view.h"
#include "services/adverts.h"
#include "views/mode_home/hub_tips.h"
#include "views/mode_home/layers.h"

namespace pebpeb {

class HeartBar;

/// The hub, to which every round and every side view returns. It loads the player's records and ties its screens
/// together; each of those is a file of this folder.
class ModeHome : public View {
public:
    using View::View;

    void init(const Post& post) override;
    void play() override;
    void final() override;

private:
    enum class Mode { Idle, WaitingForRecords, Build, MainScreen };

    struct Departure {
        ViewId view;
        Post post;
    };

    void waitForRecords();
    void registerName();
    /// Goes idle and changes views.
    void leaveFor(ViewId view, const Post& post = {});
    /// Changes views, at once or as soon as the scene manager allows.
    void depart(ViewId view, const Post& post);

    void build();
    void rebuild();
    void addHeartBar();
    void payLoginBonus();
    void addButtons();
    void notifyRewardService() const;
    void greet();
    void onIdleTick();
    void makeStory(mode_home::HubTip tip);

    void presentIconFunc();
    void coopSendQtyDraw();

    void openHeartExchange();
    void openInbox();
    void visit(ViewId view, const Post& post = {});
    void showPlayMenu();
    void closePlayMenu();
    void showStartMenu(int level);
    void startGame(int level, Point startButton);

    const mode_home::Layers layers_{gameGroup};
    Tips tips_{game, layers_.storyGroup};
    AdvertBanner banner_{game, layers_.bannerGroup};
    std::shared_ptr<HeartBar> heartBar_;

    Mode mode_ = Mode::Idle;
    /// The change of views that has been asked for, until the scene manager accepts it.
    std::optional<Departure> departure_;
    /// The game level whose start menu the next build is to open.
    std::optional<int> rank_;
    /// How many presents wait.
    std::int64_t presents_ = 0;
    Node presentsIcon_;
    Node markFriendSend_;

    bool gameStartFlag_ = false;
    /// The log-in bonus may still be running.
    bool loginBonusFlag_ = true;
    /// The heart bar has been idle since the last build.
    bool firstFlag_ = false;
};

} // namespace pebpeb
