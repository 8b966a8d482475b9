#pragma once

#include "support/phone.h"

#include <gmock/gmock.h>

namespace pebpeb::test {

/// Goes to the hub and waits for its banner.
inline void openHubWithBanner(Phone& phone) {
    phone.openHub();
    phone.waitUntil([&] { return phone.showsOwnBanner(); }, 2s);
}

inline void openCommunity(Phone& phone) {
    phone.tap("home_community");
    phone.wait(400ms);
}

/// Taps a link by its words, and waits for what comes of it.
inline void follow(Phone& phone, std::string_view words) {
    phone.tap(phone.findWebText(words));
    phone.wait(200ms);
    phone.settle();
}

/// A page with nothing on it but the link "go".
inline Fate pageLinkingTo(const std::string& url) {
    return Fate::page("<a href='" + url + "'>go</a>");
}

/// The addresses asked for so far that hold `part`.
inline std::vector<std::string> urls(const Phone& phone, std::string_view part) {
    std::vector<std::string> found;
    for (const Sent& sent : phone.network.log) {
        if (sent.request.url.find(part) != std::string::npos) found.push_back(sent.request.url);
    }
    return found;
}

} // namespace pebpeb::test
