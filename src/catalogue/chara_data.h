#pragma once

#include "catalogue/chara_recipes.h"
#include "catalogue/collision_filter.h"
#include "catalogue/entry_number.h"
#include "catalogue/language.h"
#include "catalogue/translated.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pebpeb {

/// Creatures are numbered from 1 to this.
inline constexpr int charaCount = 112;

/// The creature that bursts instead of being collected.
inline constexpr int fireworksNo = 96;

/// The record of one kind of creature. The members' initial values are the default record.
struct CharaData {
    EntryNumber no;
    std::string_view name; ///< in the language that was asked for
    Translated names;      ///< in all three

    std::vector<std::string> file;  ///< paths of the frames, in the order of the animation
    std::vector<std::string> fileB; ///< paths of the fireworks' burst
    int animFPS = 0;                ///< for how many of the game's frames each picture is held; 0 to stay on the first

    bool shape = false;              ///< whether the body is an outline (see outlines.h) rather than a circle
    std::optional<double> radiusSet; ///< the circle's radius at scale 1; every creature without an outline has one
    CollisionFilter filterSet{.categoryBits = 2, .maskBits = 3};
    double soft = 0; ///< how much it squashes as it hops away
    int spMax = 0;   ///< how fast a shake throws it

    double ScaleBase = 0.2;                           ///< the scale at size level 1
    int lvmax = 10;                                   ///< the size level at which the scale is 1
    double ScaleOnce = (1 - ScaleBase) / (lvmax - 1); ///< the scale added by each size level

    std::vector<MixEntry> mix;
    std::vector<EvolEntry> evol;
    std::vector<HintEntry> hint;

    // The rest is carried with the data and read by nothing.
    std::vector<BirthRule> birth;
    std::string_view name_en;
    std::optional<Translated> localImg; ///< suffixes of the pictures' names
    std::vector<std::string> anim;
    bool noMove = false;
    int linearDamping = 0;
    int lvmin = 6;
    int price = 0;
    int plv = 1;
    int timerBase = 100;
    int create = 1;
    double densitySet = 1;
    double frictionSet = 1;
    double bounceSet = 0;

    /// The scale of the picture and of the body at a size level.
    double scaleAt(double level) const { return ScaleBase + ScaleOnce * (level - 1); }
};

/// The shared record of a creature, with its Japanese `name`, for those who ask on every frame: nothing is copied.
/// A number that names no creature gives the default record, without `no`.
const CharaData& charaData(EntryNumber no);

/// A record of the caller's own, named in a language. A number that names no creature gives the default record.
CharaData getCharaData(EntryNumber no, Language language);

/// How creatures come to be.
enum class CharaGroup { basic = -1, mutationBorn = -2, evolutionBorn = -3 };

/// The group of a creature that exists.
CharaGroup charaGroupOf(int no);

/// The numbers of a group's creatures, ascending.
std::vector<int> getCharaData(CharaGroup group);

/// The path of one frame of a creature. Every creature has frame 1, calm, and frame 2, happy.
std::string charaImage(int no, int frame);

} // namespace pebpeb
