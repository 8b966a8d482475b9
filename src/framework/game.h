#pragma once

#include "catalogue/text_data.h"
#include "engine/engine.h"
#include "engine/platform.h"
#include "framework/bgm_player.h"
#include "framework/now_loading.h"
#include "framework/records.h"
#include "framework/scene_manager.h"
#include "framework/se_player.h"
#include "framework/setting.h"
#include "framework/sounds.h"
#include "framework/store_info.h"
#include "wire/table.h"

namespace pebpeb {

/// The language of the texts on a device.
Language chooseLanguage(const Device& device);

/// Everything that the views and services of one running game share. It outlives every callback.
class Game {
public:
    Game(Engine& itsEngine, Platform& itsPlatform, Setting itsSetting, ViewFactory makeView);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// An entry of the text table in the player's language.
    std::string text(Text no, const TextArg& first = {}, const TextArg& second = {}) const;

    // The records of an account for which the back end has no row yet.
    void PLAYERS_DEF();
    void CUSTOMS_DEF();
    void MISSIONS_DEF();

    /// Sets `TimeMaster`, which from the first call on advances by itself.
    void setClock(UnixTime time);
    /// Ends the app; the simulator runs on.
    void exitApp() const;

    Engine& engine;
    Platform& platform;
    const Setting setting;
    const bool isSimulator;
    const Language LangMaster;
    /// "ja" on a Japanese device, otherwise the device's own word for its language.
    const std::string LangMasterMaster;

    /// The server's time; 0 until it is known.
    UnixTime TimeMaster = 0;
    /// How often the app has come back from a suspension.
    int resumes = 0;
    /// 0 while no account is known.
    AccountId AID = 0;
    // Empty until the hub has loaded them.
    std::optional<Account> MASTERS;
    std::optional<Player> PLAYERS;
    std::optional<Customs> CUSTOMS;
    std::optional<Missions> MISSIONS;
    std::optional<AppMaster> APPMASTERS;
    /// How many friend requests wait for the player's answer.
    std::int64_t COOP_SEND_ALERT = 0;

    /// The sends of each of the player's rows, oldest first. The first is under way and the others wait for its answer.
    std::map<wire::Table, std::vector<Callback>> rowSaves;
    /// By game level, the scores of the latest post, which the back end may hold even if `MASTERS` does not.
    std::map<int, Account::Scores> scoresSent;

    /// How many alerts of views and services are open or waiting their turn.
    int ALERT = 0;
    /// The button whose tap is being handled.
    Node tapPushFlag;
    /// The heart exchange, while it is open.
    Node heartMenuFlag;
    /// The diamond shop, until it is closed or a purchase is confirmed.
    Node inappMenuFlag;
    /// The community page, while it is open.
    Node webView;
    /// The reward page's backdrop, while that is open or about to open.
    Node rewardGroup;

    /// Hides the adverts in every frame while it runs.
    Timer adsNoMake;
    std::optional<std::string> advertisingId;
    /// Turns the offer wall on, which no build does at present.
    bool SponsorPayFlag = false;

    // These three are also the order of the layers, bottom to top.
    SceneManager gm;
    NowLoading loading;
    /// Holds the frame around the screen. Whoever adds a layer on top brings this to the front again.
    const Node gameFrontFrame;

    SEPlayer sound;
    BGMPlayer bgm;
    StoreInfo store;
    /// Calls the scene manager once a frame. Pausing it halts views and fades, but no timer or transition.
    Timer gameLoop;
    /// While a story scene plays, it holds `gameLoop` and alone resumes it.
    bool storyPlaying = false;

private:
    void timeMasterFnc() { ++TimeMaster; }

    /// The clock's ticker.
    Timer tmObj_;
};

} // namespace pebpeb
