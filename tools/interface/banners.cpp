// Pictures that are mostly a word: announcements and headings.

#include "families.h"
#include "icons.h"

namespace pebpeb::art {
namespace {

using namespace palette;

/// Stars at both ends of a word, mirrored about the canvas's middle.
Svg flankingStars(Canvas canvas) {
    // Every offset and size is a fraction of the height, so the stars fit the lettering's height
    // and ignore the width. On a canvas 120 high the star stands at (26.4, 67.2) with a scale of
    // 0.432.
    const double size = canvas.height;
    const Svg side = at({size * 0.22, size * 0.56}, icon::fivePointedStar(yellow), size * 0.0036, -14) +
                     glint({size * 0.3, size * 0.2}, size * 0.1);
    // The flip about x = 0 sends the stars to negative x, and the shift by the full width brings
    // them back, so x becomes width - x. On a canvas 480 wide, 26.4 lands at 453.6.
    return side + at({canvas.box().width, 0}, stretched(-1, 1, side));
}

void drawAnnouncements(Portfolio& portfolio) {
    struct Announcement {
        // A std::string, because the name is joined to a path prefix below; the words are only
        // passed on and can stay views of literals.
        std::string name;
        Canvas canvas;
        std::string_view words;
        double size;
        Colour colour;
    };
    // The lettering size is set by hand for each row and not derived from the canvas, so a longer
    // word needs a new size as well.
    const Announcement announcements[] = {
        {"start", {480, 120}, "START!", 98, orange},       {"timeup", {560, 140}, "TIME UP!", 90, red},
        {"bonus", {400, 110}, "BONUS", 78, gold},          {"highscore", {440, 90}, "HIGH SCORE!", 52, rose},
        {"custom_up_a", {300, 70}, "LEVEL UP!", 43, gold},
    };
    for (const auto& [name, canvas, words, size, colour] : announcements)
        portfolio.add("image/ui/" + name, canvas,
                      flankingStars(canvas) + headline(words, faceCentre(canvas.box()), size, colour));
}

void drawMissionClear(Portfolio& portfolio) {
    const Canvas canvas{560, 180};
    // The band's middle is 110 + 170 = 280, half the canvas width and the x of the headline below.
    // Move one and the others must follow.
    const Box band{110, 2, 340, 72};
    portfolio.add("image/ui/mission_clear", canvas,
                  flankingStars(canvas) + ribbon(band, green) + caption("MISSION", faceCentre(band), 44) +
                      headline("CLEAR!", {280, 119}, 108, gold));
}

void drawRibbons(Portfolio& portfolio) {
    // The ribbon takes the whole canvas, and the lettering stays at 31 whatever the canvas or the
    // word.
    const auto add = [&](const std::string& name, Canvas canvas, std::string_view word, Colour colour) {
        portfolio.add("image/ui/" + name, canvas,
                      ribbon(canvas.box(), colour) + caption(word, faceCentre(canvas.box()), 31));
    };
    add("button_mode_mission", {340, 56}, "MISSION", green);
    add("mission_help", {320, 60}, "EASIER", orange);
    add("name", {200, 60}, "NAME", blue);
}

/// They hang from the screen's corner, so their top and left edges lie outside the canvas.
void drawCornerHeadings(Portfolio& portfolio) {
    // The parameter right is the x of the tab's visible right edge: the box starts at -30 and is
    // right + 30 wide, so 156 gives an edge at 156 and a caption centred on 75. The corners have a
    // radius of 24, less than the 30 that lies outside, so only the lower right one shows.
    const auto add = [&](const std::string& name, std::string_view word, Colour colour, double right) {
        const Box tab{-30, -30, right + 30, 106};
        portfolio.add("image/ui/" + name, {170, 80},
                      outlined(rectangle(tab, 24), vertical(lighter(colour, 0.3), darker(colour, 0.08))) +
                          stitches(rectangle(tab.inset(7), 18), lighter(colour, 0.6), 1.5) +
                          caption(word, {right - 81, 35}, 28));
    };
    // The count of friends stands to the right of this one.
    add("title_friend", "FRIENDS", rose, 156);
    add("title_ranking", "RANKING", plum, 166);
}

void drawEffectWords(Portfolio& portfolio) {
    struct Word {
        std::string name;
        Colour colour;
        std::string_view japanese;
        std::string_view simplified;
        std::string_view traditional;
        /// It shrinks towards the middle of the canvas, just above its lower edge, which its outline must not cross.
        double scale = 1;
    };
    // Some words are spelled alike in two scripts, as 合体 is in Japanese and simplified Chinese, so
    // the typeface has to be passed beside the text.
    const Word words[] = {
        // This one shows all through a combo, just under the score, which it must not hide.
        {"union", gold, "合体!", "合体!", "合體!", 0.65},
        {"mix", violet, "変異!", "变异!", "變異!"},
        {"evol", Colour{0x7fe06a}, "進化!", "进化!", "進化!"},
    };
    const Canvas canvas{120, 44, true};
    for (const Word& word : words) {
        // Moves a point towards (60, 41) by the word's scale, and leaves it alone at a scale of 1.
        // At 0.65 the text's centre (62, 21) becomes (61.3, 28).
        const auto at = [&](double x, double y) {
            return Point{60 + (x - 60) * word.scale, 41 + (y - 41) * word.scale};
        };
        const auto add = [&](const std::string& suffix, std::string_view text, Typeface typeface) {
            // The size is scaled here because the helper above moves positions only; at 0.65 it is
            // 21.45. The lip and the spacing keep their values at every scale.
            const Lettering style{.size = 33 * word.scale,
                                  .paint = linear({{0.2, white}, {0.75, word.colour}}),
                                  .lip = 1.5,
                                  .weight = typeface == Typeface::Japanese ? 0.045 : 0,
                                  .spacing = 1,
                                  .typeface = typeface};
            portfolio.add("image/effect/" + word.name + suffix, canvas,
                          glint(at(10, 13), 7 * word.scale, word.colour) +
                              glint(at(110, 31), 7 * word.scale, word.colour) + letter(text, at(62, 21), style));
        };
        // The Japanese picture has the plain name, and the Chinese ones add a suffix to it.
        add("", word.japanese, Typeface::Japanese);
        add("_zHs", word.simplified, Typeface::SimplifiedChinese);
        add("_zHt", word.traditional, Typeface::TraditionalChinese);
    }
}

} // namespace

void drawBanners(Portfolio& portfolio) {
    drawAnnouncements(portfolio);
    drawMissionClear(portfolio);
    drawRibbons(portfolio);
    drawCornerHeadings(portfolio);
    drawEffectWords(portfolio);
}

} // namespace pebpeb::art
