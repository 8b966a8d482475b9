#include "families.h"
#include "materials.h"

namespace pebpeb::art {
namespace {

using namespace palette;

struct Font {
    std::string prefix;
    Canvas canvas;
    /// The characters that it has besides the ten digits.
    std::string signs;
    Colour top;
    Colour bottom;
};

void drawFont(Portfolio& portfolio, const Font& font) {
    // Lettered large and scaled down, since small text snaps to whole pixels and would sit off centre.
    const Lettering style{
        .size = 400, .paint = linear({{0.3, font.top}, {0.8, font.bottom}}), .outline = 24, .lip = 14, .weight = 0.055};
    const double across = (font.canvas.width - 3) / 298.0;
    const double down = font.canvas.height / 400.0;
    // The typeface sets its figures a little left of their middle, which put the outline of 0 and 4 off the canvas.
    const Point centre{font.canvas.centre().x + 1, font.canvas.centre().y};
    for (const char character : "0123456789" + font.signs) {
        const Svg glyph = letter(std::string(1, character), {0, -style.lip / 2}, style);
        portfolio.add("image/font/" + font.prefix + character, font.canvas, at(centre, stretched(across, down, glyph)));
    }
}

void drawCountdown(Portfolio& portfolio) {
    const Canvas canvas{96, 128, true};
    int number = 1;
    for (const Colour colour : {red, gold, green}) {
        const std::string digit = std::to_string(number++);
        portfolio.add("image/font/t" + digit, canvas, headline(digit, {48, 61}, 112, colour));
    }
}

} // namespace

void drawDigits(Portfolio& portfolio) {
    const Font fonts[] = {
        {"book", {30, 40}, "", white, cream},
        {"combo", {30, 40}, "", lighter(yellow, 0.6), gold},
        {"+", {26, 34, true}, "+", lighter(yellow, 0.5), mix(orange, gold, 0.4)},
        {"-", {26, 34}, "", lighter(ice, 0.6), blue},
        {"", {22, 30, true}, "+", white, white},
        {"shop_", {22, 30}, "-", white, ice},
        {"shop_l_", {30, 40}, "-", white, ice},
    };
    for (const Font& font : fonts) drawFont(portfolio, font);
    drawCountdown(portfolio);
}

} // namespace pebpeb::art
