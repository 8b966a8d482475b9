/*
 * Gathers the paths of the pictures that a round uses and hands them to the platform one by one,
 * after the sounds. The paths come from the same helpers and catalogue entries that name the
 * pictures elsewhere, so a renamed frame needs no second edit here. Only the single pictures and
 * the digit fonts are spelled out.
 */
#include "views/mode_game/preload.h"

#include "catalogue/spawn_code.h"
#include "framework/display.h"
#include "framework/sounds.h"
#include "views/mode_game/pictures.h"
#include "views/mode_game/rules/scoring.h"

#include <fmt/core.h>

namespace pebpeb::mode_game {
namespace {

using Paths = std::vector<std::string>;

constexpr std::array sounds{se::create, se::crick, se::end,   se::esaget, se::fever, se::fevermax,
                            se::get,    se::mix,   se::start, se::stone,  se::tap,   se::unite};

// Written without folder root and ending, which `effectPictures` adds: "ui/clock" becomes
// "image/ui/clock.png".
constexpr std::array singlePictures{
    "effect/clean_pinset",
    "effect/effect_timeup",
    "effect/feverpower",
    "effect/fever_catinA",
    "effect/fever_catinC",
    "effect/fever_screenA",
    "effect/fever_screenB",
    "effect/fever_screenC",
    "effect/fever_screenD",
    "font/t1",
    "font/t2",
    "font/t3",
    "font/+",
    "font/++",
    "ui/bonus",
    "ui/clock",
    "ui/combo_base",
    "ui/curtain",
    "ui/effect_fever",
    "ui/start",
    "ui/timeup",
};

void append(Paths& paths, const Paths& more) {
    paths.insert(paths.end(), more.begin(), more.end());
}

Paths thingPictures() {
    Paths paths = stoneFrames();
    for (int no = 1; no <= basicKinds; ++no) append(paths, charaData(no).file);
    // The fireworks are loaded with both of their picture sets, the basic kinds above with `file`
    // alone.
    append(paths, charaData(fireworksNo).file);
    append(paths, charaData(fireworksNo).fileB);
    // Food codes are negative, so the loop counts down, from `leafCode` to `medicineCode` with
    // both included.
    for (SpawnCode food = leafCode; food >= medicineCode; --food) paths.push_back(foodPicture(food));
    return paths;
}

Paths effectPictures(Language language) {
    Paths paths;
    for (const Paths& frames : {smokeFrames(), burstFrames(), sparkleFrames()}) append(paths, frames);
    // Only these words go through `localizedPath`, so the language matters to them alone.
    for (const char* word : {"union", "mix", "evol"}) paths.push_back(localizedPath(wordPicture(word), language));
    for (const char* name : singlePictures) paths.push_back(fmt::format("image/{}.png", name));
    // Four fonts of ten digits make 40 paths. The empty name gives "image/font/0.png", and "book"
    // gives "image/font/book0.png".
    for (const char* font : {"", "+", "book", "combo"}) {
        for (int digit = 0; digit <= 9; ++digit) paths.push_back(fmt::format("image/font/{}{}.png", font, digit));
    }
    return paths;
}

} // namespace

void preloadRound(const Platform& platform, Language language) {
    for (const std::string_view sound : sounds) platform.audio.load(std::string(sound));
    for (const std::string& path : thingPictures()) platform.system.preloadPicture(path);
    for (const std::string& path : effectPictures(language)) platform.system.preloadPicture(path);
}

} // namespace pebpeb::mode_game
