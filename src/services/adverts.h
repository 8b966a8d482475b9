#pragma once

#include "engine/node.h"

namespace pebpeb {

class Game;
struct BackendAnswer;

/// The strip at the foot of a view: the operators' own banner, alone or in turns with the advert network's.
class AdvertBanner {
public:
    /// It works for as long as `owner` lives, and must not end before that.
    AdvertBanner(Game& game, Node owner) : game_(game), owner_(owner) {}

    /// Asks the back end which banners to show, and starts them. Any failure leaves the strip empty.
    void makeAds();
    /// Stops and hides both banners. `removeAds` alone would leave the network's over the buttons of a menu.
    void withdraw();

private:
    /// Whether the banner of one `makeAds` is on the screen.
    using Shown = std::shared_ptr<bool>;

    void start(const BackendAnswer& answer);
    void alternate(const Shown& shown);

    Game& game_;
    Node owner_;
    Timer aplvn_;
    /// Whether the network's banner came last.
    bool aplvinFlag_ = false;
};

/// Hides the own banner and the platform's adverts, now and in every frame until the next `makeAds`.
void removeAds(Game& game);

/// One chance of an interstitial.
void makeAdsScreen(Game& game);

/// While the offer wall is on, credits the coins earned there as diamonds.
void checkSponsorPay(Game& game);

} // namespace pebpeb
