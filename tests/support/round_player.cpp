/*
 * Plays a round by looking at the node tree and touching the screen. A loop checks for the end and
 * then plays one frame, in which the player lifts its finger, presses a newly chosen spot or just
 * waits. Pictures are turned into spawn codes, and these decide what is worth pressing. The loop
 * needs the play view to be open, since the layers are found by their position in it.
 */
#include "support/round_player.h"

#include "support/sight.h"

#include <algorithm>
#include <utility>

namespace pebpeb::test {
namespace {

/// Nearly four presses a second.
constexpr int framesPerPress = 8;
/// Bursts win seconds back, but not for ever.
constexpr Millis longestRound = 20min;

// Among the play view's layers.
constexpr std::size_t fieldLayer = 2;
constexpr std::size_t textLayer = 14;

Node layerOf(const Phone& phone, std::size_t layer) {
    return phone.game().gm.camera.children().back().children().at(layer);
}

bool isCreature(SpawnCode code) {
    return code > 0 && code != fireworksNo;
}

/// A food that has been picked is half clear.
bool isUnusedItem(Node thing) {
    return !isCreature(codeOf(thing)) && thing.alpha() == 1;
}

/// Larger than a new creature is at any game level.
bool looksBig(Node thing) {
    return isCreature(codeOf(thing)) && thing.xScale() > 0.74;
}

// Things that are no creatures enter with a count of 0, so the map has an entry even when only
// items are left. On a tie the lowest code wins: two of kind 3 and two of kind 5 give 3. The list
// must not be empty.
SpawnCode commonestKind(const std::vector<Node>& things) {
    std::map<SpawnCode, int> counts;
    for (const Node thing : things) counts[codeOf(thing)] += isCreature(codeOf(thing));
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
}

} // namespace

// Settles first, so that requests still under way are answered before the rows are read.
void enterRound(Phone& phone, int level) {
    phone.settle();
    Game& game = phone.game();
    game.MASTERS = phone.storedAccount();
    game.AID = game.MASTERS->id;
    game.PLAYERS = phone.storedPlayer();
    game.CUSTOMS = phone.storedCustoms();
    game.MISSIONS = phone.storedMissions();
    phone.enter(ViewId::mode_game, {.rank = level});
}

void playRound(Phone& phone) {
    RoundPlayer{phone}.playToCurtain();
    phone.settle();
}

// The number starts the file name and std::stoi stops at the first character that is no digit:
// "image/food/12.png" gives -12, and a 12 in another folder gives 12.
SpawnCode codeOf(Node thing) {
    const std::string path{thing.picture()};
    if (path.starts_with("image/effect/stone")) return stoneCode;
    const int number = std::stoi(path.substr(path.rfind('/') + 1));
    return path.starts_with("image/food/") ? -number : number;
}

void RoundPlayer::awaitStart() {
    phone_.waitUntil([this] { return phone_.shows("ui/start"); });
}

// `done` is asked before the curtain, so it wins if both come in the same frame. The view is
// checked before the curtain, because the search for it relies on the play view's layers.
bool RoundPlayer::playUntil(const std::function<bool()>& done) {
    const Time deadline = phone_.engine().now() + longestRound;
    while (!done()) {
        if (phone_.view() != ViewId::mode_game) throw std::runtime_error("no round is on the screen");
        if (curtainHasLanded()) return false;
        if (phone_.engine().now() > deadline) throw std::runtime_error("the round does not end");
        playFrame();
    }
    return true;
}

void RoundPlayer::playToCurtain() {
    playUntil([] { return false; });
}

std::vector<Node> RoundPlayer::things() const {
    return layerOf(phone_, fieldLayer).children();
}

// While the curtain moves, its height differs from the centre of the screen; only the exact match
// counts as landed.
bool RoundPlayer::curtainHasLanded() const {
    const auto hangs = [](Node node) {
        return node.picture() == "image/ui/curtain.png" && node.y() == screen.centre().y;
    };
    return !visibleNodes(layerOf(phone_, textLayer), hangs).empty();
}

// Passes exactly one frame on each branch. Presses fall on frames 0, 8, 16 and so on, and the
// finger lifts one frame later at the same spot. If there is nothing to press, the next try comes
// 8 frames later.
void RoundPlayer::playFrame() {
    if (finger_) {
        phone_.touch(Phase::Ended, *std::exchange(finger_, std::nullopt));
    } else if (frame_ % framesPerPress == 0 && (finger_ = chooseSpot())) {
        phone_.touch(Phase::Began, *finger_);
    } else {
        phone_.step();
    }
    ++frame_;
    if (onFrame_) onFrame_();
}

// The order is the priority: no new press once time is up, then an open "ok", then a waiting
// fever, and only then the things in the container.
std::optional<Point> RoundPlayer::chooseSpot() {
    if (timeIsUp()) return std::nullopt;
    if (phone_.shows("ok")) return phone_.find("ok").position();
    if (phone_.shows("effect_fever") && !inFever()) return phone_.find("button_fever").position();
    const Node thing = chooseThing();
    return thing ? std::optional{thing.position()} : std::nullopt;
}

Node RoundPlayer::chooseThing() {
    std::vector<Node> inReach = things();
    // What lies under the frame may lie under a button.
    std::erase_if(inReach, [](Node thing) { return thing.y() < 60; });
    if (inReach.empty()) return {};

    // Every other press, so that an item which cannot be used at present does not hold up the game.
    if (frame_ / framesPerPress % 2 == 0) {
        // Unused items are looked for first, and big creatures only when there is none. This
        // happens on frames 0, 16, 32; the presses between them go by kind alone.
        for (const auto wanted : {isUnusedItem, looksBig}) {
            if (const auto found = std::ranges::find_if(inReach, wanted); found != inReach.end()) return *found;
        }
    }
    // The kind changes only when none of it is in reach. Afterwards the search below cannot fail,
    // as the new kind comes from the same list.
    if (std::ranges::find(inReach, kind_, codeOf) == inReach.end()) kind_ = commonestKind(inReach);
    return *std::ranges::find(inReach, kind_, codeOf);
}

} // namespace pebpeb::test
