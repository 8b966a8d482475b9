#pragma once

#include "catalogue/language.h"
#include "framework/animation_clip.h"
#include "views/mode_game/layers.h"
#include "views/mode_game/rules/scoring.h"

namespace pebpeb::mode_game {

/// What flashes up around the field and goes again by itself. None of it bears on the game.
class Effects {
public:
    /// From a puff of smoke until it has cleared.
    static constexpr Millis smokeTime = 400ms;

    Effects(const Layers& layers, Language language) : layers_(layers), language_(language) {}

    /// Steps the image sequences, once a frame.
    void animFuncEffect();

    /// Points gained or lost, floating over their place.
    void makeGetNumEff(Points value, Point at) const;
    /// A word that rises a little: "union", "mix" or "evol".
    void textImgEffectFunc(const std::string& name, Point at, double scale = 0.5) const;
    /// Tweezers over a creature's place. There is one pair.
    void tweezers(Point at);
    /// A stopwatch that flies to the round's clock.
    void timeBonus(int seconds, Point at) const;
    void smoke(Point at);
    void burst(Point at);
    /// The burst of fireworks that had this pose.
    void fireworks(Pose pose);
    /// The rainbow stone's sparkle, and in it the kind that it has chosen.
    void sparkle(int no, Point at);

private:
    Node addLoop(const std::vector<std::string>& frames, int fps);

    const Layers& layers_;
    const Language language_;
    std::vector<AnimationClip> clips_;
    Node pinset_;
};

} // namespace pebpeb::mode_game
