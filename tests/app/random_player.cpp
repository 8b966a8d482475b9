#include "random_player.h"

#include "engine/stage.h"
#include "support/round_player.h"
#include "support/sight.h"
#include "support/society.h"
#include "support/way_home.h"

#include <fmt/format.h>

#include <numeric>
#include <utility>

namespace pebpeb::test {
namespace {

constexpr std::size_t actsRemembered = 40;

/// The first picture or text in a node, by which a player would know it again.
std::string lookOf(Node node) {
    if (!node.picture().empty()) return std::string{node.picture()};
    if (!node.text().empty()) return std::string{node.text()};
    for (const Node child : node.children()) {
        if (std::string look = lookOf(child); !look.empty()) return look;
    }
    return {};
}

/// Draws an index with these odds.
std::size_t draw(Random& random, const std::vector<int>& weights) {
    int lot = random.between(1, std::accumulate(weights.begin(), weights.end(), 0));
    std::size_t index = 0;
    while ((lot -= weights[index]) > 0) ++index;
    return index;
}

} // namespace

RandomPlayer::RandomPlayer(Phone& phone, std::uint64_t seed) : phone_(phone), random_(~seed) {
    phone_.network.fate = [this](const Sent&) { return decideFate(); };
}

void RandomPlayer::act() {
    static constexpr Act repertoire[] = {
        {"tap", 520, &RandomPlayer::tapListener},
        {"two quick taps", 60, &RandomPlayer::tapTwice},
        {"stray tap", 70, &RandomPlayer::tapAnywhere},
        {"drag", 50, &RandomPlayer::drag},
        {"finger", 40, &RandomPlayer::moveFinger},
        {"collect", 50, &RandomPlayer::collect},
        {"linger", 70, &RandomPlayer::linger},
        {"type", 50, &RandomPlayer::type},
        {"control key", 25, &RandomPlayer::pressControlKey},
        {"back key", 3, &RandomPlayer::pressBackKey},
        {"shake", 10, &RandomPlayer::shake},
        {"turn", 2, &RandomPlayer::turn},
        {"suspend", 12, &RandomPlayer::suspend},
        {"quit", 1, &RandomPlayer::quit},
        {"crash", 2, &RandomPlayer::crash},
        {"weather", 25, &RandomPlayer::changeWeather},
        {"others", 10, &RandomPlayer::meetOthers},
    };
    std::vector<int> weights;
    for (const Act& each : repertoire) weights.push_back(each.weight);
    const Act& chosen = repertoire[draw(random_, weights)];

    if (acts_.size() == actsRemembered) acts_.pop_front();
    acts_.emplace_back(chosen.name);
    (this->*chosen.perform)();
    if (std::exchange(phone_.system.exited, false)) quit();
}

void RandomPlayer::calmDown() {
    liftFinger();
    weather_ = Weather::Fair;
}

std::string RandomPlayer::recentActs() const {
    return fmt::to_string(fmt::join(acts_, "\n"));
}

// The hand.

void RandomPlayer::tapListener() {
    liftFinger();
    phone_.tapAt(aim());
    phone_.step(random_.between(0, 24));
}

/// The second comes while the first button still bounces, or just as its action has run.
void RandomPlayer::tapTwice() {
    liftFinger();
    const Point first = aim();
    const Point second = oneIn(2) ? first : aim();
    phone_.tapAt(first);
    phone_.step(random_.between(0, 10));
    phone_.tapAt(second);
}

void RandomPlayer::tapAnywhere() {
    liftFinger();
    phone_.tapAt(anywhere());
}

void RandomPlayer::drag() {
    liftFinger();
    const Point from = anywhere();
    const Point to = anywhere();
    phone_.drag(from, to, random_.between(1, 10));
}

/// Leaves the finger down while other things happen.
void RandomPlayer::moveFinger() {
    const Phase phase = finger_ ? Phase::Moved : Phase::Began;
    finger_ = oneIn(2) ? anywhere() : aim();
    phone_.touch(phase, *finger_);
}

/// Random taps alone would never fill the fever gauge.
void RandomPlayer::collect() {
    liftFinger();
    if (phone_.view() != ViewId::mode_game) return;
    const Time end = phone_.engine().now() + Millis{random_.between(1000, 40'000)};
    RoundPlayer{phone_}.playUntil([&] {
        return phone_.engine().now() > end || phone_.view() != ViewId::mode_game || phone_.alert() ||
               phone_.shows("batsu");
    });
    phone_.touch(Phase::Cancelled, {});
}

void RandomPlayer::linger() {
    phone_.wait(Millis{random_.between(1, oneIn(10) ? 20'000 : 2000)});
}

void RandomPlayer::type() {
    static const std::vector<std::string> oddities{"0", "-1",          "99999999999", "１２",
                                                   " ", "a&b;c@d=%41", "'; --",       "\xFF"};
    const int kind = random_.between(1, 4);
    phone_.type(kind == 1 ? pick(hostileNames) : kind == 2 ? pick(oddities) : std::to_string(random_.between(1, 20)));
}

void RandomPlayer::pressControlKey() {
    using desktop::ControlKey;
    phone_.press(static_cast<ControlKey>(random_.between(0, static_cast<int>(ControlKey::Delete))));
}

void RandomPlayer::pressBackKey() {
    for (const bool released : {false, true}) phone_.send(KeyEvent{Key::Back, released});
}

void RandomPlayer::shake() {
    phone_.send(AccelerometerEvent{.isShake = true});
}

void RandomPlayer::turn() {
    phone_.send(OrientationEvent{.landscape = oneIn(2)});
}

Node RandomPlayer::chooseListener() {
    const auto tappable = [this](Node node) { return Stage::listens(node) && withinReach(phone_, node); };
    std::vector<Node> found = visibleNodes(phone_.engine().overlay(), tappable);
    std::ranges::copy(visibleNodes(phone_.engine().root(), tappable), std::back_inserter(found));
    if (found.empty()) return {};

    std::vector<int> weights;
    for (const Node node : found) weights.push_back(1 + 1000 / (1 + timesTapped_[lookOf(node)]));
    const Node chosen = found[draw(random_, weights)];
    ++timesTapped_[lookOf(chosen)];
    acts_.back() += ' ' + lookOf(chosen);
    return chosen;
}

/// One listener serves a whole web page, so the finger goes for one of the texts that it holds, if there are any.
Point RandomPlayer::aim() {
    const Node listener = chooseListener();
    if (!listener) return anywhere();
    const std::vector<Node> texts =
        visibleNodes(listener, [this](Node node) { return !node.text().empty() && withinReach(phone_, node); });
    return (texts.empty() ? listener : pick(texts)).boundsOnScreen().centre();
}

Point RandomPlayer::anywhere() {
    return {static_cast<double>(random_.between(0, 319)), static_cast<double>(random_.between(0, 479))};
}

void RandomPlayer::liftFinger() {
    if (finger_) phone_.touch(oneIn(4) ? Phase::Cancelled : Phase::Ended, *std::exchange(finger_, std::nullopt));
}

// The phone.

void RandomPlayer::suspend() {
    constexpr std::array<std::chrono::seconds, 4> absences{1s, 16min, 61min, 25h};
    phone_.send(SystemEvent::Suspend);
    phone_.world().pass(pick(absences));
    phone_.send(SystemEvent::Resume);
}

/// As the host does it: the game steps on for a moment, so that its saves can end.
void RandomPlayer::quit() {
    phone_.send(SystemEvent::Exit);
    phone_.wait(2s);
    phone_.system.exited = false;
    crash();
}

void RandomPlayer::crash() {
    finger_.reset();
    phone_.restart();
}

// The world.

void RandomPlayer::changeWeather() {
    using enum Weather;
    weather_ = pick(std::array{Fair, Fair, Fair, Fair, Slow, Slow, Slow, Flaky, Flaky, Garbling, Down});
    acts_.back() += fmt::format(" {}", static_cast<int>(weather_));
}

void RandomPlayer::meetOthers() {
    World& world = phone_.world();
    const AccountId me = phone_.game().AID;
    const AccountId other = world.number(fmt::format(
        "SELECT coalesce(max(id), 0) FROM masters WHERE id <= {} AND id <> {}", random_.between(1, 60), me));
    if (me == 0 || other == 0) return;

    // As the other's game does it: rows are changed, never deleted, so that the ids this game holds stay good.
    const std::string gift = fmt::format("WHERE mid = {} AND eid = {}", me, other);
    if (world.lines("SELECT id FROM presents " + gift).empty()) {
        addPresent(world, other, me, random_.between(1, 5), world.now());
    } else {
        world.sql(fmt::format("UPDATE presents SET qty = qty + 1, modified = {} {}", world.now(), gift));
    }
    const LinkCase state = pick(std::array{LinkCase::Pending, LinkCase::Friends, LinkCase::Ended});
    const std::string pair = fmt::format("WHERE ida = {} AND idb = {}", std::min(me, other), std::max(me, other));
    if (world.lines("SELECT id FROM coops " + pair).empty()) {
        addLink(world, other, me, state);
    } else {
        world.sql(fmt::format("UPDATE coops SET `case` = {}, send = {} {}", static_cast<int>(state), other, pair));
    }
}

Fate RandomPlayer::decideFate() {
    switch (weather_) {
    case Weather::Fair: return Fate::slow(random_.between(1, 3));
    case Weather::Slow: return Fate::slow(random_.between(1, oneIn(6) ? 10 * framesPerSecond : 45));
    case Weather::Flaky: return oneIn(2) ? failure() : Fate{};
    case Weather::Garbling: return oneIn(4) ? nonsense() : Fate{};
    case Weather::Down: break;
    }
    return failure();
}

Fate RandomPlayer::failure() {
    Fate fate = oneIn(2) ? Fate::dropped() : Fate::answerLost();
    fate.frames = oneIn(8) ? 10 * framesPerSecond : random_.between(1, 10);
    return fate;
}

Fate RandomPlayer::nonsense() {
    static const std::vector<std::string> texts{"",
                                                "<html>",
                                                "null",
                                                "-1",
                                                "1e999",
                                                "{}",
                                                "[]",
                                                "[{}]",
                                                "[[1],null]",
                                                "\xFF\xFE",
                                                R"({"id":"x"})",
                                                R"([{"id":"1"}])",
                                                R"({"id":"1","play":"5")"};
    Fate fate = Fate::answered(pick(texts));
    fate.reachesServer = oneIn(2);
    return fate;
}

} // namespace pebpeb::test
