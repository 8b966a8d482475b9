#pragma once

#include "engine/platform/system.h"
#include "framework/define.h"
#include "framework/deployment.h"

#include <string>

namespace pebpeb {

/// The settings that differ between builds and store cases.
struct Setting {
    /// `backendUrl` is the back end's scheme and host, such as "http://127.0.0.1:4711".
    static Setting choose(OperatingSystem os, std::string backendUrl, const Deployment& deployment);

    // Developer switches.
    bool debug = false;
    bool iapTest = false;
    /// The variant build for another store.
    bool otherStore = false;

    // What the simulator uses in place of typing.
    std::string testID = "name";
    std::string testSearch = "157";
    std::string testPASS = "0";

    /// "iOS" or "Google", unless the build names another.
    std::string deviceCase;
    int caseNum = 0;
    std::string comMark;
    std::string AppVersion;

    std::string backendHost;
    std::string webHost;
    std::string bannerHost;
    std::string url_main;
    std::string comurl;
    std::string appurl;
    std::string reward_URL;
    std::string reward_appname = "peb3";

    /// An interstitial is tried when a draw from 1 to 100 is below this.
    int interstitialPer = 35;
    std::string inmobiID;
    std::string AdMobID;
    std::string AdMobScreenID;
    std::string nendID;
    std::string sponsorPayAppID;
    std::string sponsorPayToken;

    Define define;
};

} // namespace pebpeb
