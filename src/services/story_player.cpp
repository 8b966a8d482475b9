/*
 * Plays a scripted scene, entry by entry, while the game loop is paused. The scene belongs to its
 * own group, whose frame and touch handlers work together through the mode. An entry starts in
 * NewEntry, which changes the pictures, goes through Typing, which shows one more character each
 * frame, and rests in Typed until a touch ends. After the last entry, Closing starts the fade-out,
 * and its end removes the group and resumes the loop.
 */
#include "services/story_player.h"

#include "framework/display.h"
#include "framework/game.h"
#include "wire/utf8.h"

#include <algorithm>
#include <map>

namespace pebpeb {
namespace {

/// The area that a scene is laid out on, from the screen's top-left corner.
constexpr Rect stageArea{0, 0, 480, 320};

constexpr Millis fadeTime = 500ms;
constexpr Millis halfJump = 100ms;
constexpr double jumpHeight = 50;

constexpr Color windowColor{240, 240, 180};
constexpr Point windowCentre{240, 280};
constexpr double pointerY = 300;

/// The outline of a line 20 units thick that runs from (0, 0) up to (15, -50) and down to (30, 0).
std::vector<Point> pointerShape() {
    // The tip lies 34.8 above the line's corner at -50: half the thickness, 10, divided by
    // 15/52.2, the sine of half the angle there. The inner corner lies as far below it, at -15.2.
    return {{15, -84.8}, {39.6, -2.9}, {20.4, 2.9}, {15, -15.2}, {9.6, 2.9}, {-9.6, -2.9}};
}

class StoryScene {
public:
    StoryScene(Game& game, Node group, std::vector<StoryEntry> script)
        : game_(game), group_(group), script_(std::move(script)) {
        const Node cover = group_.addRect(stageArea, {0, 0, 0, 200});
        pictureLayer_ = group_.addGroup();
        pointerLayer_ = group_.addGroup();
        window_ = group_.addRect(Rect::around(windowCentre, {480, 90}), windowColor).setVisible(false);
        message_ = drawText(group_, "", {15, {50, 25, 0}, {400, 80}}).at(windowCentre);

        group_.swallowInput().onTouch([this](const Touch& touch) {
            if (touch.phase == Phase::Ended) goOn();
            return true;
        });
        group_.everyFrame([this] { messageLoop(); });
        // Until the cover has faded in, the mode stays Fading, so no entry begins and taps do
        // nothing.
        cover.set({.alpha = 0}).animate().to(fadeTime, {.alpha = 1}).then([this] { mode_ = Mode::NewEntry; });
        // The destructor clears this flag, so it also falls when the scene is destroyed before its
        // last entry.
        game_.storyPlaying = true;
    }
    ~StoryScene() { game_.storyPlaying = false; }

private:
    enum class Mode { Fading, NewEntry, Typing, Typed, Closing };

    void messageLoop() {
        // An entry must begin before the pointers are moved: those that follow a picture are
        // created without a place and get it in the same frame. The first character appears in
        // that frame too.
        if (mode_ == Mode::NewEntry) begin(script_[entry_]);
        for (const auto& [pointer, picture] : followers_) pointer.at(picture.x(), pointerY);
        if (mode_ == Mode::Typing) type(script_[entry_].text);
        if (mode_ == Mode::Closing) fadeOut();
    }

    void begin(const StoryEntry& entry) {
        // Deletions come first, so that one entry can remove a picture and give its name to a new
        // one. Tints and transitions come after the new pictures, and so can name them.
        for (const std::string& name : entry.del) picture(name).remove();
        for (const StoryEntry::NewImage& image : entry.newimg) {
            pictures_[image.name] =
                setImage(pictureLayer_, "image/" + image.file + ".png").scaled(0.75).set(image.params);
        }
        for (const StoryEntry::Tint& tint : entry.color) picture(tint.name).setColor(tint.params);
        // Only the motions of the current entry can hold back the next tap.
        motions_.clear();
        for (const StoryEntry::Transition& transition : entry.transition) motions_.push_back(start(transition));
        placePointers(entry.pos);

        window_.setVisible(true);
        typed_ = 0;
        mode_ = Mode::Typing;
    }

    Animation start(const StoryEntry::Transition& transition) const {
        const Animation motion = picture(transition.name).animate();
        if (const auto* move = std::get_if<StoryEntry::Move>(&transition.params)) {
            return motion.to(move->time, move->target, move->ease);
        }
        // Both steps are relative, so the picture goes up 50 and lands where it started, 200 ms
        // later.
        return motion.by(halfJump, {.y = -jumpHeight}).by(halfJump, {.y = jumpHeight});
    }

    void placePointers(const std::vector<StoryEntry::Pointer>& pointers) {
        allDelete(pointerLayer_);
        followers_.clear();
        for (const StoryEntry::Pointer& pointer : pointers) {
            if (const double* x = std::get_if<double>(&pointer)) {
                pointerLayer_.addPolygon(pointerShape(), windowColor).at(*x, pointerY);
            } else if (const Node followed = picture(std::get<std::string>(pointer))) {
                followers_.emplace_back(pointerLayer_.addPolygon(pointerShape(), windowColor), followed);
            }
        }
    }

    void type(const std::string& text) {
        message_.setText(wire::utf8sub(text, 1, ++typed_));
        // The count has to pass the length, so Typed comes one frame after the last character: on
        // the fourth frame for three characters, and on the first for an empty text.
        if (typed_ > wire::utf8len(text)) mode_ = Mode::Typed;
    }

    void goOn() {
        // A tap does not hurry the typing or a motion along; it is ignored until both are over.
        if (mode_ != Mode::Typed || std::ranges::any_of(motions_, &Animation::running)) return;
        if (++entry_ < script_.size()) {
            mode_ = Mode::NewEntry;
            return;
        }
        // The last line stays, and fades with the scene from the next frame on.
        mode_ = Mode::Closing;
        for (const Node part : {pointerLayer_, window_}) part.remove();
    }

    void fadeOut() {
        // Leaving Closing at once keeps the next frame from starting a second fade.
        mode_ = Mode::Fading;
        group_.animate().to(fadeTime, {.alpha = 0}).then([this] { end(); });
    }

    void end() const {
        group_.remove();
        game_.gameLoop.resume();
    }

    /// Dead for a name that no picture has.
    Node picture(const std::string& name) const {
        const auto found = pictures_.find(name);
        return found == pictures_.end() ? Node{} : found->second;
    }

    Game& game_;
    Node group_;
    Node pictureLayer_;
    Node pointerLayer_;
    Node window_;
    Node message_;

    std::vector<StoryEntry> script_;
    std::size_t entry_ = 0;
    Mode mode_ = Mode::Fading;
    int typed_ = 0;
    std::map<std::string, Node> pictures_;
    std::vector<Animation> motions_;
    /// Each pointer that follows a picture, with that picture.
    std::vector<std::pair<Node, Node>> followers_;
};

} // namespace

void makeADV(Game& game, std::vector<StoryEntry> script) {
    // An empty script must return before the pause, since no scene would resume the loop, and the
    // first entry is read without a check.
    if (script.empty()) return;
    game.gameLoop.pause();
    const Node group = game.engine.root().addGroup();
    game.gameFrontFrame.toFront();
    group.own<StoryScene>(game, group, std::move(script));
}

} // namespace pebpeb
