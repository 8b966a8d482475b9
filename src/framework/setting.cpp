/*
 * Derives one build's settings from the operating system, the back end's address and the
 * deployment. Hosts that the deployment leaves empty fall back to the back end.
 */
#include "framework/setting.h"

#include "wire/request.h"
#include "wire/web.h"

namespace pebpeb {

Setting Setting::choose(OperatingSystem os, std::string backendUrl, const Deployment& deployment) {
    while (backendUrl.ends_with('/')) backendUrl.pop_back();
    const bool google = os == OperatingSystem::Android;
    const auto hostOr = [&](const std::string& host) { return host.empty() ? backendUrl : host; };
    // The iOS value comes first in each pair.
    const auto pick = [&](const PerStore& value) { return google ? value.google : value.iOS; };
    // The "amazon" case outranks the operating system here, while `pick` still goes by the system
    // alone.
    const std::string_view endpoint = deployment.deviceCase == "amazon" ? wire::amazonEndpoint
                                      : google                          ? wire::googleEndpoint
                                                                        : wire::iosEndpoint;

    // `caseNum` is 1 for iOS and 2 for Android, plus 4 for the other store: an Android build for
    // it gets 2 + 4 = 6.
    return {
        .otherStore = deployment.otherStore,
        .deviceCase = deployment.deviceCase.empty() ? pick({"iOS", "Google"}) : deployment.deviceCase,
        .caseNum = (google ? 2 : 1) + (deployment.otherStore ? 4 : 0),
        .comMark = pick({"i", "A"}),
        .AppVersion = PEBPEB_VERSION,
        .backendHost = backendUrl,
        .webHost = hostOr(deployment.webHost),
        .bannerHost = hostOr(deployment.bannerHost),
        .url_main = backendUrl + std::string(endpoint),
        .comurl = hostOr(deployment.webHost) + std::string(wire::communityPath),
        .appurl = hostOr(deployment.appHost) + "/main/recapp/" + pick({"iOS", "Android"}) + "/14/",
        .reward_URL = hostOr(deployment.rewardHost) + std::string(wire::rewardPath),
        .AdMobID = pick(deployment.bannerUnit),
        .AdMobScreenID = pick({"", deployment.interstitialUnit}),
        .nendID = backendUrl + pick({"/php/ad-nend-ios.html", "/php/ad-nend-android.html"}),
        .sponsorPayAppID = pick(deployment.offerWallApp),
        .sponsorPayToken = pick(deployment.offerWallToken),
        .define = Define::from(deployment),
    };
}

} // namespace pebpeb
