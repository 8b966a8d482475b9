#pragma once

#include "server/message.h"

namespace pebpeb::server {

/// What the pages say, in one language.
struct Wording {
    std::string_view tag;
    std::string_view close;
    std::string_view home;

    std::string_view community;
    std::string_view newcomers;
    std::string_view befriend;
    std::string_view you;

    std::string_view rewards;
    std::string_view noOffers;
    std::string_view comeBack;
    std::string_view look;
};

/// Chinese when the browser asks for it, which the game's own field "ui" cannot do. Otherwise Japanese when that field
/// or, without it, the browser says so, and English for everyone else.
const Wording& wordingFor(const Request& request);

} // namespace pebpeb::server
