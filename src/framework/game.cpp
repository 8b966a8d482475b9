/*
 * Builds the shared state of one running game, starts the frame loop and asks the store for its
 * products. Account records stay empty until they are loaded or a `_DEF` method fills in defaults.
 * Those for the player copy `AID` and `TimeMaster` as they are at the call, so both must be set
 * before.
 */
#include "framework/game.h"

namespace pebpeb {
namespace {

bool isJapanese(const Device& device) {
    return device.uiLanguage == "ja" || device.uiLanguage == "日本語";
}

} // namespace

Language chooseLanguage(const Device& device) {
    if (device.isSimulator) return Language::ja;
    if (device.uiLanguage == "zh-Hans") return Language::zHs;
    if (device.uiLanguage == "zh-Hant") return Language::zHt;
    // The bare word does not tell the script, so the country decides: "CN" gives `zHs`, any other,
    // such as "TW", gives `zHt`.
    if (device.uiLanguage == "中文") return device.country == "CN" ? Language::zHs : Language::zHt;
    return Language::ja;
}

Game::Game(Engine& itsEngine, Platform& itsPlatform, Setting itsSetting, ViewFactory makeView)
    : engine(itsEngine), platform(itsPlatform), setting(std::move(itsSetting)),
      isSimulator(platform.device.isSimulator), LangMaster(chooseLanguage(platform.device)),
      LangMasterMaster(isJapanese(platform.device) ? "ja" : platform.device.uiLanguage),
      gm(engine.root(), std::move(makeView)), loading(*this, engine.root()), gameFrontFrame(engine.root().addGroup()),
      sound(platform), bgm(platform, engine.root()), store(platform, setting.define),
      gameLoop(engine.root().everyFrame([this] { gm.play(); })) {
    store.initProduct();
    store.updateValidProduct();
    // The answer to the request above comes later, so at start these find nothing.
    for (int pack = 1; pack <= std::ssize(packDiamonds); ++pack) static_cast<void>(store.getProduct(pack));
}

Game::~Game() {
    // The engine's nodes and timers refer to this game.
    engine.clear();
}

std::string Game::text(Text no, const TextArg& first, const TextArg& second) const {
    return getTextData(LangMaster, no, first, second);
}

void Game::PLAYERS_DEF() {
    PLAYERS = Player{.id = AID, .timebase = TimeMaster};
}

void Game::CUSTOMS_DEF() {
    // The id stays 0 here. Saves still reach the right row, since they address it by `AID`.
    CUSTOMS = Customs{};
}

void Game::MISSIONS_DEF() {
    MISSIONS = Missions{.id = AID};
}

void Game::setClock(UnixTime time) {
    TimeMaster = time;
    // A later call corrects the time but keeps the ticker that is already running.
    if (!tmObj_.pending()) tmObj_ = engine.root().every(1s, [this] { timeMasterFnc(); });
}

void Game::exitApp() const {
    if (!isSimulator) platform.system.exit();
}

} // namespace pebpeb
