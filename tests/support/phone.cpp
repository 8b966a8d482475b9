/*
 * Runs the real app frame by frame against the simulated world, network and devices, and plays its
 * user. What a test does ends in step(), which moves the world's clock, hands over due answers and
 * lets the engine run one frame; without such a call no time passes. Looking goes through the tree
 * of visible nodes, while the stored rows are read straight from the world's database. What must
 * survive a restart belongs to the phone, the rest to its Run.
 */
#include "support/phone.h"

#include "app/app.h"
#include "desktop/dialogs/node_dialogs.h"
#include "desktop/drawing/snapshot.h"
#include "desktop/web/node_web.h"
#include "support/sight.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pebpeb::test {
namespace {

constexpr std::array allTips{1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 200, 201, 202, 203, 204, 300};
/// Where no opening view has a button.
constexpr Point bareSpot{160, 470};

desktop::AssetFolder assets() {
    return {PEBPEB_ASSETS, [](const std::string& path) { ADD_FAILURE() << "missing asset: " << path; }};
}

// The world is filled in before the other members are built, because the network and the system
// clock already need it.
PhoneOptions withWorld(PhoneOptions options) {
    if (!options.world) options.world = std::make_shared<World>();
    return options;
}

desktop::LayoutPlace layoutPlaceFor(const PhoneOptions& options) {
    return options.trustsPages ? desktop::LayoutPlace::Here : desktop::LayoutPlace::AsideAndAwaited;
}

Node firstTextWith(Node top, std::string_view part) {
    const auto holdsPart = [&](Node node) { return node.text().find(part) != std::string_view::npos; };
    const std::vector<Node> found = visibleNodes(top, holdsPart);
    return found.empty() ? Node{} : found.front();
}

} // namespace

// Members are built in the order of their declaration and destroyed in reverse. The app therefore
// comes last: it finds its platform complete, and is gone before the engine and the dialogs it
// uses.
struct Phone::Run {
    explicit Run(Phone& phone)
        : metrics(assets(), phone.options_.device.uiLanguage), engine(metrics, phone.options_.seed),
          dialogs(engine, metrics.font()),
          store(engine, phone.options_.device, phone.system, phone.documents, dialogs, phone.options_.store),
          adverts(engine),
          web(engine.overlay(), {phone.network, phone.options_.device.uiLanguage, layoutPlaceFor(phone.options_)}),
          platform{phone.options_.device,
                   phone.system,
                   phone.audio,
                   phone.documents,
                   phone.network,
                   dialogs,
                   store,
                   web,
                   adverts},
          app(engine, platform, "http://backend.test", phone.options_.deployment) {}

    desktop::AssetMetrics metrics;
    Engine engine;
    desktop::NodeDialogs dialogs;
    desktop::SandboxStore store;
    desktop::PlaceholderAdverts adverts;
    desktop::NodeWeb web;
    Platform platform;
    App app;
};

// The clock holds its own share of the world, so it does not depend on the phone's address. The
// run is built last, as it reads the options and refers to the network, system, audio and
// documents.
Phone::Phone(PhoneOptions options)
    : options_(withWorld(std::move(options))), network(world().service),
      system(options_.seed, [world = options_.world] { return world->now(); }), audio(assets()),
      run_(std::make_unique<Run>(*this)) {}

// The delegated constructor has already built the app, so these files come after its construction
// but before its first frame.
Phone::Phone(const AccountSeed& seed, PhoneOptions options) : Phone(std::move(options)) {
    documents.files["uuid"] = world().add(seed).oudid;
    if (!seed.tipsToCome) skipTips();
}

Phone::~Phone() = default;

// The old run must end before the new one is built, or two apps would share the same devices.
// Answers under way are dropped in between, because their callbacks belong to the app that has
// ended. The files, the world and the network's log stay; the list of played sounds starts afresh.
void Phone::restart() {
    run_.reset();
    network.hangUp();
    audio.played.clear();
    run_ = std::make_unique<Run>(*this);
}

// Tip 100, for example, is noted as the file "navi100" with the content "true".
void Phone::skipTips() {
    for (const int tip : allTips) documents.files["navi" + std::to_string(tip)] = "true";
}

// The clock moves first, so the game sees the new time during its step. A request sent in that
// step is first counted down in the next frame, which is when an answer of one frame arrives.
void Phone::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        world().pass(frameTime);
        for (Callback& answer : network.advance()) engine().post(std::move(answer));
        engine().step();
    }
}

// Rounds up to whole frames: an exact multiple stays as it is, the smallest bit more costs another
// frame, and zero passes none.
void Phone::wait(Millis time) {
    step(static_cast<int>((Time{time} + frameTime - Time{1}) / frameTime));
}

// The condition is tested before the deadline, so one that already holds costs no frame, and one
// that comes true in the last frame still counts. The limit is measured on the engine's clock, not
// the world's.
void Phone::waitUntil(const std::function<bool()>& done, Millis limit) {
    const Time deadline = engine().now() + limit;
    while (!done()) {
        if (engine().now() >= deadline) throw std::runtime_error("waited in vain");
        step();
    }
}

// Counts quiet checks in a row, and any request or fade sets the count back to 0. The fourth quiet
// check ends the wait, so even an idle phone passes three frames.
void Phone::settle() {
    // An answer may lead to the next request or to a change of views only a frame or two later.
    constexpr int quietFrames = 3;
    int quiet = 0;
    waitUntil([&] {
        quiet = network.idle() && !game().gm.fading() ? quiet + 1 : 0;
        return quiet > quietFrames;
    });
}

// The engine takes no step while the time passes, so only the world's clock jumps; the app gets
// one frame for each of the two events.
void Phone::putAway(std::chrono::seconds time) {
    send(SystemEvent::Suspend);
    world().pass(time);
    send(SystemEvent::Resume);
    settle();
}

// Taps through as many opening views as come up, settling after each tap so that the next one
// meets a view that is ready for it.
void Phone::openTitle() {
    const auto prompted = [this] { return view() == ViewId::mode_title && shows("screen/start"); };
    settle();
    while (view() == ViewId::mode_logo || view() == ViewId::mode_title_message) {
        tapAt(bareSpot);
        settle();
    }
    // A tap skips the animation; any later it would start the game.
    if (find("screen/top").alpha() < 1) tapAt(bareSpot);
    waitUntil(prompted);
}

void Phone::openHub() {
    openTitle();
    tapAt(bareSpot);
    settle();
}

// The condition acts as well as asks: the change is requested again in each frame until setView()
// accepts it.
void Phone::enter(ViewId id, const Post& post) {
    waitUntil([&] { return game().gm.setView(id, post); });
    settle();
}

std::vector<Node> Phone::findAll(std::string_view name) const {
    // The slash keeps "ok" from also finding "book.png".
    const std::string ending = fmt::format("/{}.png", name);
    return visibleNodes(engine().root(), [&](Node node) { return node.picture().ends_with(ending); });
}

// Throws when there are fewer than `nth` such pictures, so a test stops here and not at a dead
// node later on.
Node Phone::find(std::string_view name, int nth) const {
    const std::vector<Node> found = findAll(name);
    if (nth > std::ssize(found)) throw std::runtime_error(fmt::format("no {} number {} on the screen", name, nth));
    return found.at(nth - 1);
}

std::vector<std::string> Phone::texts() const {
    std::vector<std::string> found;
    for (const Node node : visibleNodes(engine().root(), [](Node each) { return !each.text().empty(); })) {
        found.emplace_back(node.text());
    }
    return found;
}

Node Phone::findText(std::string_view part) const {
    return firstTextWith(engine().root(), part);
}

bool Phone::showsWebView() const {
    return run_->web.viewLayer().childCount() > 0;
}

bool Phone::showsOwnBanner() const {
    return !visibleNodes(run_->web.popupLayer(), [](Node node) { return !node.text().empty(); }).empty();
}

Node Phone::findWebText(std::string_view part) const {
    // Of pages opened over each other, only the last is in view.
    return firstTextWith(showsWebView() ? run_->web.viewLayer().children().back() : run_->web.popupLayer(), part);
}

std::vector<std::string> Phone::numbers(std::string_view font) const {
    return visibleNumbers(engine().root(), font);
}

// Returns a copy, which a test can still read after the alert has closed.
std::optional<Alert> Phone::alert() const {
    const Alert* open = run_->dialogs.openAlert();
    return open ? std::optional{*open} : std::nullopt;
}

bool Phone::showsNetworkError() const {
    return alert() && alert()->message == game().text(Text::NetworkError);
}

void Phone::screenshot(const std::string& name) const {
    const char* folder = std::getenv("PEBPEB_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(desktop::saveSnapshot(engine(), run_->metrics, std::filesystem::path(folder) / (name + ".png")));
}

// Takes the way through a temporary PNG file, whose name holds this object's address so that two
// living phones do not share one. If saving or loading fails, the result is an empty frame of size
// 0 by 0.
Pixels Phone::pixels(double pixelsPerUnit) const {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("pebpeb-frame-{}.png", static_cast<const void*>(this));
    Pixels frame;
    if (!desktop::saveSnapshot(engine(), run_->metrics, file, {}, pixelsPerUnit)) return frame;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded{IMG_Load(file.c_str()), SDL_FreeSurface};
    std::filesystem::remove(file);
    if (!loaded) return frame;
    // After this, a pixel is four bytes in the order red, green, blue, alpha, which the loop below
    // relies on.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    frame.width = surface->w;
    frame.height = surface->h;
    for (int y = 0; y < surface->h; ++y) {
        // Rows may be padded, so the pitch and not four times the width leads from one to the
        // next.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) frame.rgb.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2]});
    }
    return frame;
}

void Phone::touch(Phase phase, Point at) {
    send(Touch{phase, at});
}

void Phone::tapAt(Point at) {
    touch(Phase::Began, at);
    touch(Phase::Ended, at);
}

// A dead node throws, so tapping the result of a search for a text that is not there fails at
// once.
void Phone::tap(Node node) {
    const Point middle = node.boundsOnScreen().centre();
    if (!node || !screen.contains(middle)) throw std::runtime_error("the node to tap is not on the screen");
    tapAt(middle);
    wait(400ms);
}

// Takes frames + 2 frames in all, 10 by default. From x = 0 to 80 in 8 frames, the moves go to 10,
// 20 and so on up to 80, and the finger lifts there.
void Phone::drag(Point from, Point to, int frames) {
    touch(Phase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        const double share = static_cast<double>(frame) / frames;
        touch(Phase::Moved, {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    touch(Phase::Ended, to);
}

void Phone::answerAlert(int button) {
    pressAlertButton(button);
    settle();
}

void Phone::pressAlertButton(int button) {
    // The card may still be on its way in.
    wait(300ms);
    const std::optional<Point> centre = run_->dialogs.alertButtonCentre(button);
    if (!centre) throw std::runtime_error("no alert with such a button is open");
    tapAt(*centre);
}

// Text and control keys go straight to the dialogs, not through the engine's events; the step lets
// the game react.
void Phone::type(std::string_view text) {
    run_->dialogs.type(text);
    step();
}

void Phone::press(desktop::ControlKey key) {
    run_->dialogs.press(key);
    step();
}

// Touches and system events alike pass through here, which is why each of them costs exactly one
// frame.
void Phone::send(const Event& event) {
    engine().post(event);
    step();
}

Account Phone::storedAccount() const {
    return Account::from(ownRow("masters")).value();
}

Player Phone::storedPlayer() const {
    return Player::from(ownRow("players")).value();
}

Customs Phone::storedCustoms() const {
    return Customs::from(ownRow("customs")).value();
}

Missions Phone::storedMissions() const {
    return Missions::from(ownRow("missions")).value();
}

// The backquotes are needed because "case" is a keyword in SQL.
std::vector<std::string> Phone::ledger() const {
    return world().lines(
        fmt::format("SELECT qty, after, `case` FROM red WHERE mid = {} ORDER BY id", storedAccount().id));
}

desktop::PlaceholderAdverts& Phone::adverts() const {
    return run_->adverts;
}

Game& Phone::game() const {
    return run_->app.game();
}

desktop::SandboxStore& Phone::store() const {
    return run_->store;
}

// The tables read this way share the account's id as their own. The account is found by the "uuid"
// file, so this throws while the phone has no such file or the server no such row.
wire::Row Phone::ownRow(const std::string& table) const {
    const std::string id = fmt::format("(SELECT id FROM masters WHERE oudid = '{}')", documents.files.at("uuid"));
    return world().sql(fmt::format("SELECT * FROM {} WHERE id = {}", table, id)).at(0);
}

} // namespace pebpeb::test
