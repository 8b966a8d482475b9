#pragma once

#include "desktop/dialogs/control_key.h"
#include "desktop/platform/placeholder_adverts.h"
#include "desktop/platform/sandbox_store.h"
#include "framework/game.h"
#include "support/headless.h"
#include "support/network.h"
#include "support/world.h"

namespace pebpeb::test {

/// A frame's pixels as red, green and blue, row by row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Color> rgb;

    Color at(int x, int y) const { return rgb.at(static_cast<std::size_t>(y * width + x)); }
};

struct PhoneOptions {
    /// Phones that share a world can meet. Without one, the phone gets a world of its own.
    std::shared_ptr<World> world;
    Device device;
    Deployment deployment = Deployment::ofThisBuild();
    std::uint64_t seed = 1;
    /// How the store is at each start.
    desktop::StoreConditions store;
    /// Spares each page the side process, which is slow to start under the sanitizers.
    bool trustsPages = false;
};

/// The real game on a headless platform, and a player who holds it. A missing picture or sound fails the test, and
/// so does asking for something that is not on the screen.
class Phone {
public:
    /// A fresh installation.
    explicit Phone(PhoneOptions options = {});
    /// The installation that registered this account.
    explicit Phone(const AccountSeed& seed, PhoneOptions options = {});
    ~Phone();

    /// Ends the app without warning and starts it again. Its files stay.
    void restart();
    /// Notes every tip as shown.
    void skipTips();

    // Time.

    void step(int frames = 1);
    void wait(Millis time);
    void waitUntil(const std::function<bool()>& done, Millis limit = 60s);
    /// Until no request is under way and no view is changing.
    void settle();
    /// Suspends the app while the world's clock runs on.
    void putAway(std::chrono::seconds time);

    // The way through the opening views, by taps.

    void openTitle();
    void openHub();
    /// Changes the view as a view would, and settles.
    void enter(ViewId id, const Post& post = {});

    // Looking. A picture's `name` is the end of its path without ".png": "ok", "chara/1_2". Pictures and texts count
    // from 1 in reading order, and only those that are visible.

    std::vector<Node> findAll(std::string_view name) const;
    Node find(std::string_view name, int nth = 1) const;
    bool shows(std::string_view name) const { return !findAll(name).empty(); }
    /// The game's texts, without the alert's.
    std::vector<std::string> texts() const;
    /// The first text that holds `part`; dead when there is none.
    Node findText(std::string_view part) const;
    bool showsText(std::string_view part) const { return findText(part).alive(); }
    bool showsWebView() const;
    bool showsOwnBanner() const;
    /// Like `findText`, in the web view on top or else the banner.
    Node findWebText(std::string_view part) const;
    /// The numbers that stand in digit pictures of a font, such as "book".
    std::vector<std::string> numbers(std::string_view font) const;
    std::optional<ViewId> view() const { return game().gm.nowView(); }
    std::optional<Alert> alert() const;
    bool showsNetworkError() const;

    /// Saves the frame as "<name>.png" in the folder that PEBPEB_SHOTS names, if it names one.
    void screenshot(const std::string& name) const;
    /// The frame as a window `pixelsPerUnit` times the size of the screen shows it.
    Pixels pixels(double pixelsPerUnit) const;

    // Acting, always through the real hit test.

    /// One phase of a touch, and one frame.
    void touch(Phase phase, Point at);
    /// Two frames.
    void tapAt(Point at);
    /// Taps the middle of a node, and waits until buttons take input again.
    void tap(Node node);
    void tap(std::string_view name, int nth = 1) { tap(find(name, nth)); }
    void drag(Point from, Point to, int frames = 8);
    /// Presses a button of the open alert, counted from 0.
    void pressAlertButton(int button);
    /// The same, and settles.
    void answerAlert(int button = 0);
    void type(std::string_view text);
    void press(desktop::ControlKey key);
    /// An event, and one frame.
    void send(const Event& event);

    // The player's rows as the server has them.

    Account storedAccount() const;
    Player storedPlayer() const;
    Customs storedCustoms() const;
    Missions storedMissions() const;
    /// The player's ledger, oldest first, as "qty|after|case".
    std::vector<std::string> ledger() const;

    desktop::PlaceholderAdverts& adverts() const;
    Game& game() const;
    Engine& engine() const { return game().engine; }
    desktop::SandboxStore& store() const;
    World& world() const { return *options_.world; }

private:
    /// What lives from the start of the app to its end.
    struct Run;

    wire::Row ownRow(const std::string& table) const;

    PhoneOptions options_;

public:
    Network network;
    HeadlessSystem system;
    HeadlessAudio audio;
    HeadlessDocuments documents;

private:
    std::unique_ptr<Run> run_;
};

} // namespace pebpeb::test
