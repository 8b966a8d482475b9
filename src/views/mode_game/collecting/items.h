#pragma once

#include "views/mode_game/effects.h"
#include "views/mode_game/fever/fever.h"
#include "views/mode_game/field/field.h"

namespace pebpeb::mode_game {

/// What fireworks, the rainbow stone and food do when they are taken.
class Items {
public:
    Items(Game& game, Field& field, Effects& effects, Fever& fever, PlayTips& tips, AutoCollect autoCollect)
        : game_(game), field_(field), effects_(effects), fever_(fever), tips_(tips),
          autoCollect_(std::move(autoCollect)) {}

    /// After a moment they turn every creature around them into a fever orb.
    void lightFireworks(const ThingRef& fireworks);
    /// Collects all creatures of a kind that it draws from the field. Where it finds none, it stays.
    void useStone(const Thing& stone);

    /// Keeps a food for the next creature that is touched.
    void pickFood(const ThingRef& food);
    bool foodFlag() const { return touchFood_ != nullptr; }
    /// Gives the picked food to all creatures of a kind, and collects them.
    void feed(int no);

private:
    void explode(const Thing& fireworks);
    void markAndCollect(const std::vector<ThingRef>& creatures);

    Game& game_;
    Field& field_;
    Effects& effects_;
    Fever& fever_;
    PlayTips& tips_;
    const AutoCollect autoCollect_;
    ThingRef touchFood_;
};

} // namespace pebpeb::mode_game
