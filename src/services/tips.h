#pragma once

#include "catalogue/text.h"
#include "engine/node.h"

#include <set>

namespace pebpeb {

class Game;

struct TipPage {
    Text text;
    /// The place and rotation of an arrow that points at what the page is about.
    std::optional<Pose> arrow;
};

struct Tip {
    int number = 0;
    std::vector<TipPage> pages;
    /// Shown above the text; empty for none.
    std::string picture;
};

/// Whether this installation has shown the tip.
bool tipWasShown(const Game& game, int number);

/// The guide's tips of one view. Each is shown once per installation, and one at a time.
class Tips {
public:
    /// `storyGroup` must end no later than this object. A tip that closes takes only itself away, since a view may
    /// have drawn more there meanwhile.
    Tips(Game& game, Node storyGroup) : game_(game), storyGroup_(storyGroup) {}

    /// Shows the tip unless it has been shown or another is open, and tells whether it does. `onClosed` runs once
    /// it has faded out.
    bool makeStory(Tip tip, Callback onClosed = {});
    bool open() const { return layer_.alive(); }
    /// Runs `next` at once when no tip is open, or else once the open one has faded out.
    void afterOpenTip(Callback next);

private:
    void showFirstPage();
    void showPage();
    void turnPage();
    void close();

    Game& game_;
    Node storyGroup_;
    /// Spares the key files a reading at every request, and holds even when they cannot be written.
    std::set<int> shown_;

    Tip tip_;
    Callback onClosed_;
    std::size_t page_ = 0;
    Node layer_;
    Node pageGroup_;
};

} // namespace pebpeb
