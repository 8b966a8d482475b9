#pragma once

#include "catalogue/text.h"
#include "views/mode_friend/friendships.h"

namespace pebpeb::mode_friend {

/// Answers requests and dissolves friendships, asking and reporting in alerts.
class LinkActions {
public:
    /// `onChanged` runs when the player has been told of a change. This object must live as long as `owner`.
    LinkActions(Game& game, Node owner, Friendships& friendships, Callback onChanged)
        : game_(game), owner_(owner), friendships_(friendships), onChanged_(std::move(onChanged)) {}

    void askToAnswer(const Account& requester);
    void askToDissolve(const Account& other);

private:
    /// A link's new state, and the words that tell the player of it.
    struct Change {
        LinkCase state;
        Text title;
        std::string message;
    };

    void ask(Text title, const Account& other, std::vector<std::string> choices, std::function<void(int)> onChoice);
    std::optional<Link> beginWith(const Account& other);
    void answer(const Account& requester, bool accept);
    void dissolve(const Account& other);
    void confirmDissolving(const Link& link, const std::string& name);
    void save(const Link& link, const Change& change);
    void report(const Change& change);

    Game& game_;
    const Node owner_;
    Friendships& friendships_;
    const Callback onChanged_;
};

} // namespace pebpeb::mode_friend
